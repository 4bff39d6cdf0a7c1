#include "workingschema.h"

namespace {

const QVector<WorkingTable> tables = {
    {"tbl_online",
     {"id integer primary key", "status integer", "subnet_id integer", "dev_id integer",
      "type integer", "info nvarchar", "model nvarchar", "remark nvarchar", "desc nvarchar"}},
    {"tbl_network",
     {"id integer primary key", "net_style integer", "server_ip nvarchar", "domain_name nvarchar",
      "ip_port_mac nvarchar", "password nvarchar", "host_ip nvarchar"}},
    {"tbl_search",
     {"id integer primary key", "status integer", "subnet_id integer", "dev_id integer",
      "type integer", "info nvarchar", "model nvarchar", "remark nvarchar", "desc nvarchar"}},
    {"tbl_map_type",
     {"id integer primary key", "type integer", "model nvarchar", "desc nvarchar",
      "picture nvarchar"}},
    {"tbl_fnt_type",
     {"id integer primary key", "[index] integer", "flag integer", "value integer",
      "item nvarchar", "policy integer"}},
    {"tbl_fnt_prm1",
     {"id integer primary key", "policy integer", "[index] integer", "value integer",
      "item nvarchar"}},
    {"tbl_comp2_item",
     {"id integer primary key", "policy integer", "[index] integer", "value integer",
      "item nvarchar"}},
    {"tbl_comp3_item",
     {"id integer primary key", "policy integer", "[index] integer", "value integer",
      "item nvarchar"}},
    {"tbl_server_ip",
     {"id integer primary key", "alias nvarchar", "ip nvarchar"}},
    {"tbl_domain",
     {"id integer primary key", "domain nvarchar"}},
    {"tbl_ip_port_mac",
     {"id integer primary key", "ip_port_mac nvarchar", "password nvarchar",
      "update_time nvarchar"}},
    {"tbl_filter_subnet",
     {"id integer primary key", "subnet_id integer"}},
    {"tbl_time_zone",
     {"id integer primary key", "time_zone nvarchar"}},
    {"tbl_type_data",
     {"id integer primary key", "type integer", "sub_type integer", "model nvarchar",
      "number integer"}},
    {"tbl_digital_output_mode",
     {"id integer primary key", "mode integer", "sub_mode integer", "item nvarchar"}},
    {"tbl_mode_data",
     {"id integer primary key", "type integer", "[index] integer", "value integer",
      "item nvarchar"}},
    {"tbl_temperature_range",
     {"id integer primary key", "temperature_type integer", "[index] integer", "item nvarchar",
      "min integer", "max integer"}},
    {"tbl_version",
     {"id integer primary key", "name nvarchar", "version nvarchar", "date nvarchar"}},
    {"tbl_airconditioner_control",
     {"id integer primary key", "policy integer", "value integer", "item nvarchar"}},
    {"tbl_airconditioner_control_prm1_item",
     {"id integer primary key", "policy integer", "type integer", "[index] integer",
      "value integer", "item nvarchar"}},
    {"tbl_remote_device",
     {"id integer primary key", "item nvarchar", "version integer"}},
    {"tbl_remote_code",
     {"id integer primary key", "item nvarchar", "code nvarchar", "remote_device_id integer"}},
    {"tbl_channel",
     {"id integer primary key", "type integer", "model nvarchar", "channel integer"}},
    {"tbl_zigbee_gateway",
     {"id integer primary key", "type integer", "model nvarchar"}},
    {"tbl_language",
     {"id integer primary key", "iso_name nvarchar", "iso_639_1_name nvarchar"}},
    {"tbl_project_air_conditioner",
     {"id integer primary key", "air_conditioner_no integer", "air_conditioner_type integer",
      "remark nvarchar", "subnet_id integer", "device_id integer", "channel integer",
      "status integer", "mode integer", "speed integer", "current_temperature integer",
      "current_cool_temperature integer", "current_heat_temperature integer",
      "current_auto_temperature integer", "current_dry_temperature integer",
      "temperature_unit integer", "function nvarchar", "high_limit nvarchar",
      "low_limit nvarchar", "room_temperature integer", "room_temperature_type integer",
      "original_type integer", "version nvarchar", "room_id integer"}},
    {"tbl_project_appliance",
     {"id integer primary key", "appliance_id integer", "appliance_remark nvarchar",
      "subnet_id integer", "device_id integer", "channel integer",
      "appliance_image_name nvarchar", "brightness integer", "original_type integer",
      "room_id integer"}},
    {"tbl_project_area",
     {"id integer primary key", "area_id integer", "subnet_id integer", "device_id integer",
      "area_no integer", "area_remark nvarchar", "scene_type integer"}},
    {"tbl_project_audio",
     {"id integer primary key", "room_id integer", "subnet_id integer", "device_id integer",
      "music_num integer", "file_num integer", "status integer", "volume integer",
      "audio_type integer", "version nvarchar", "music_type integer", "nuvo_ip nvarchar",
      "arylic_name nvarchar", "arylic_type integer", "arylic_local nvarchar",
      "arylic_version nvarchar", "arylic_mac nvarchar", "arylic_ip nvarchar", "zone_no integer",
      "zone_subnet_id integer", "zone_device_id integer"}},
    {"tbl_project_bms",
     {"id integer primary key", "bms_id integer", "bms_type integer", "bms_remark nvarchar",
      "icon_name nvarchar", "subnet_id integer", "device_id integer", "channel integer",
      "unit nvarchar", "measure_low float", "measure_high float", "min_value float",
      "max_value float", "open nvarchar", "close nvarchar", "room_id integer"}},
    {"tbl_project_curtain",
     {"id integer primary key", "curtain_id integer", "curtain_type integer",
      "curtain_remark nvarchar", "subnet_id integer", "device_id integer", "switch_no integer",
      "switch_no_2 integer", "switch_no_3 integer", "icon_name nvarchar",
      "reverse_control integer", "percentage integer", "original_type integer",
      "version nvarchar", "tuya_id nvarchar", "connect_stop integer", "room_id integer"}},
    {"tbl_project_relay_shutters",
     {"id integer primary key", "subnet_id integer", "device_id integer", "open integer",
      "close integer"}},
    {"tbl_project_health_sensor",
     {"id integer primary key", "health_sensor_id integer", "health_sensor_remark nvarchar",
      "subnet_id integer", "device_id integer", "room_id integer"}},
    {"tbl_project_light",
     {"id integer primary key", "light_id integer", "light_type integer", "light_remark nvarchar",
      "subnet_id integer", "device_id integer", "channel integer",
      "icon_name_of_light_on nvarchar", "icon_name_of_light_off nvarchar", "brightness integer",
      "us_id integer", "fade integer", "rgb integer", "original_type integer", "version nvarchar",
      "room_id integer"}},
    {"tbl_project_mood",
     {"id integer primary key", "mood_id integer", "mood_name nvarchar",
      "mood_icon_name nvarchar", "light_bool integer", "ac1_bool integer", "ac2_bool integer",
      "floor_heat_bool integer", "curtain_bool integer", "audio_bool integer", "diy_bool integer",
      "room_id integer"}},
    {"tbl_project_mood_air_conditioner_status",
     {"id integer primary key", "mood_id integer", "air_conditioner_no integer",
      "air_conditioner_type integer", "remark nvarchar", "subnet_id integer", "device_id integer",
      "channel integer", "status integer", "mode integer", "speed integer",
      "current_temperature integer", "current_cool_temperature integer",
      "current_heat_temperature integer", "current_auto_temperature integer",
      "current_dry_temperature integer", "temperature_unit integer", "original_type integer",
      "room_id integer"}},
    {"tbl_project_mood_audio_status",
     {"id integer primary key", "mood_id integer", "file_num integer", "status integer",
      "volume integer", "audio_type integer", "music_num integer", "subnet_id integer",
      "device_id integer", "room_id integer"}},
    {"tbl_project_mood_command",
     {"id integer primary key", "command_id integer", "mood_id integer", "subnet_id integer",
      "device_id integer", "command_type integer", "prm1 integer", "prm2 integer", "prm3 integer",
      "prm4 integer", "room_id integer"}},
    {"tbl_project_mood_curtain_status",
     {"id integer primary key", "mood_id integer", "curtain_id integer", "curtain_type integer",
      "subnet_id integer", "device_id integer", "switch_no integer", "switch_no_2 integer",
      "switch_no_3 integer", "reverse_control integer", "percentage integer", "tuya_id nvarchar",
      "connect_stop integer", "room_id integer"}},
    {"tbl_project_mood_light_status",
     {"id integer primary key", "mood_id integer", "light_id integer", "light_type integer",
      "light_remark nvarchar", "subnet_id integer", "device_id integer", "channel integer",
      "icon_name_of_light_on nvarchar", "icon_name_of_light_off nvarchar", "brightness integer",
      "us_id integer", "fade integer", "rgb integer", "original_type integer", "room_id integer"}},
    {"tbl_project_network",
     {"id integer primary key", "subnet_id integer", "device_id integer", "ip_port_mac nvarchar",
      "password nvarchar", "server_ip nvarchar", "domain_name nvarchar",
      "celluar_data_switch integer", "priority integer", "house_name nvarchar",
      "priority_server integer", "version nvarchar", "original_type integer",
      "project_subnet_id nvarchar", "project_device_id nvarchar", "server_type integer",
      "static_server_ip nvarchar", "static_domain nvarchar"}},
    {"tbl_project_power_meter",
     {"id integer primary key", "type integer", "subnet_id nvarchar", "device_id nvarchar",
      "channel nvarchar", "degree nvarchar", "ladder nvarchar", "price_unit nvarchar",
      "power_meter_remark nvarchar", "room_id integer"}},
    {"tbl_project_remote_control",
     {"id integer primary key", "remark nvarchar", "subnet_id integer", "device_id integer",
      "type integer", "tv_version integer", "room_id integer"}},
    {"tbl_project_room",
     {"id integer primary key", "room_id integer", "display_type integer", "icon_name nvarchar",
      "room_name nvarchar"}},
    {"tbl_project_scene",
     {"id integer primary key", "scene_id integer", "subnet_id integer", "device_id integer",
      "area_no integer", "scene_no integer", "scene_remark nvarchar", "scene_type integer"}},
    {"tbl_project_security",
     {"id integer primary key", "room_id integer", "subnet_id integer", "device_id integer",
      "area_no integer", "unlock_pwd integer", "security_pwd integer"}},
    {"tbl_project_security_easy_command",
     {"id integer primary key", "security_id integer", "remark nvarchar", "subnet_id integer",
      "device_id integer"}},
    {"tbl_project_sensor",
     {"id integer primary key", "room_id integer", "sensor_id integer", "subnet_id integer",
      "device_id integer", "channel integer", "sensor_remark nvarchar", "sensor_type integer",
      "condition integer", "icon_name nvarchar"}},
    {"tbl_project_tv",
     {"id integer primary key", "fav_icon_name nvarchar", "subnet_id integer",
      "device_id integer", "channel integer", "channel_type integer", "status integer",
      "button_id integer", "type integer", "room_id integer"}},
    {"tbl_project_universal_switch",
     {"id integer primary key", "universal_switch_id integer", "remark nvarchar",
      "subnet_id integer", "device_id integer", "universal_switch_no integer", "type integer",
      "room_id integer"}},
    {"tbl_project_water_manager",
     {"id integer primary key", "water_manager_id integer", "water_manager_remark nvarchar",
      "water_meter_subnet_id integer", "water_meter_device_id integer",
      "water_meter_channel integer", "water_temp_subnet_id integer",
      "water_temp_device_id integer", "water_temp_channel integer",
      "water_tank_subnet_id integer", "water_tank_device_id integer",
      "water_tank_channel integer", "water_tank_type integer", "water_tank_unit nvarchar",
      "water_tank_max_capacity float", "water_tank_min_capacity float",
      "water_tank_max_value float", "water_tank_min_value float",
      "water_pump_subnet_id integer default 0", "water_pump_device_id integer default 0",
      "water_pump_channel integer default 0", "room_id integer"}},
    {"tbl_project_weather",
     {"id integer primary key", "type integer", "subnet_id integer", "device_id integer",
      "server_subnet_id integer", "server_device_id integer", "ip_port_mac nvarchar",
      "password nvarchar", "server_ip nvarchar", "room_id integer"}},
};

const WorkingTable *findTable(const QString &name)
{
    for (const WorkingTable &table : tables) {
        if (table.name == name)
            return &table;
    }
    return nullptr;
}

QStringList namesBetween(const QString &first, const QString &last)
{
    QStringList names;
    bool inside = false;
    for (const WorkingTable &table : tables) {
        if (table.name == first)
            inside = true;
        if (inside)
            names << table.name;
        if (table.name == last)
            break;
    }
    return names;
}

} // namespace

const QVector<WorkingTable> &workingTables()
{
    return tables;
}

QStringList workingTableNames()
{
    QStringList names;
    for (const WorkingTable &table : tables)
        names << table.name;
    return names;
}

QStringList referenceTableNames()
{
    QStringList names = namesBetween(QStringLiteral("tbl_map_type"), QStringLiteral("tbl_language"));
    // The runtime and IR-library tables interleaved with them in creation order.
    for (const char *other : {"tbl_ip_port_mac", "tbl_filter_subnet", "tbl_version", "tbl_remote_device",
                              "tbl_remote_code"})
        names.removeOne(QLatin1String(other));
    return names;
}

QStringList projectTableNames()
{
    return namesBetween(QStringLiteral("tbl_project_air_conditioner"), QStringLiteral("tbl_project_weather"));
}

QStringList workingTableColumns(const QString &table)
{
    const WorkingTable *found = findTable(table);
    return found ? found->columns : QStringList();
}

QStringList workingTableColumnNames(const QString &table)
{
    QStringList names;
    for (const QString &definition : workingTableColumns(table)) {
        QString name = definition.section(QLatin1Char(' '), 0, 0);
        if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
            name = name.mid(1, name.size() - 2);
        names << name;
    }
    return names;
}

QString createTableStatement(const QString &table)
{
    const WorkingTable *found = findTable(table);
    if (!found)
        return QString();
    return QStringLiteral("create table ") + found->name + QLatin1Char('(')
           + found->columns.join(QLatin1Char(',')) + QLatin1Char(')');
}

const WorkingTable &zigbeeRowDevicesTable()
{
    // The owner (gateway or converter), the kind of row, what names the
    // device among the owner's, the row's id and the number it stands under;
    // bound 1 on a homepage note made where its row's deletion takes it
    // along (a column added later: older tables lack it).
    static const WorkingTable table{QStringLiteral("tbl_zigbee_row_device"),
                                    {QStringLiteral("id integer primary key"), QStringLiteral("subnet_id integer"),
                                     QStringLiteral("device_id integer"), QStringLiteral("kind integer"),
                                     QStringLiteral("device nvarchar"), QStringLiteral("row_id integer"),
                                     QStringLiteral("number integer"), QStringLiteral("bound integer")}};
    return table;
}
