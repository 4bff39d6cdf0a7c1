// Which project tables each family's Saves write, and what the app editor
// keeps in them: written out from the project's table layout, not taken from
// the pages' writers.
#include "projectwrites.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "pagefixture.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace Conformance {

namespace {

struct Writes
{
    const char *pageClass;
    QStringList tables;
};

const QString light = QStringLiteral("tbl_project_light");
const QString curtain = QStringLiteral("tbl_project_curtain");
const QString sensor = QStringLiteral("tbl_project_sensor");
const QString ac = QStringLiteral("tbl_project_air_conditioner");
const QString room = QStringLiteral("tbl_project_room");
const QString security = QStringLiteral("tbl_project_security");
const QString securityCommand = QStringLiteral("tbl_project_security_easy_command");
const QString universalSwitch = QStringLiteral("tbl_project_universal_switch");
const QString audio = QStringLiteral("tbl_project_audio");
const QString healthSensor = QStringLiteral("tbl_project_health_sensor");
const QString area = QStringLiteral("tbl_project_area");
const QString scene = QStringLiteral("tbl_project_scene");
const QString relayShutters = QStringLiteral("tbl_project_relay_shutters");
const QString powerMeter = QStringLiteral("tbl_project_power_meter");
const QString remote = QStringLiteral("tbl_project_remote_control");
const QString tv = QStringLiteral("tbl_project_tv");

// By the class's whole name.
const QVector<Writes> &writes()
{
    static const QVector<Writes> list = {
        // The Zigbee gateway's and converter's device dialogs (the
        // environment, lock and alarm dialogs keep no project row).
        {"Kez(Light.*|Curtain|Security|SecuritySensor|Temperature.*|PowerManagement)Dlg"
         "|Zigbee(Light.*|Curtain|SecuritySensor)Dlg|ZigbeeDeviceTemplate[01]",
         {light, curtain, sensor, ac, room}},
        {"CombinationTemplate[0-7]", {curtain, relayShutters}},
        // PublicSceneTemplate0, SecurityTemplate0 and the Other pages read
        // project rows but keep none.
        {"DryInputSecurityTemplate[01]", {sensor}},
        // The General frame's rows.
        {"GeneralTemplate[0-9]+", {light, curtain, security, securityCommand, universalSwitch, audio, healthSensor, room}},
        {"(Message|Music)Template[0-9]", {securityCommand, universalSwitch, audio}},
        {"LogicTemplate[0-9]+", {universalSwitch}},
        {"SceneTemplate[0-9]+", {area, scene}},
        {"DaliGroupTemplate[0-9]+|DaliScene.*", {area, scene, light, room}},
        {"IREmitterTemplate[0-9]+|AutoIREmitter.*", {ac, remote, tv, universalSwitch, room}},
        {"FloorHeat.*|TemperatureTemplate[0-9]+", {ac}},
        {"EnergyMeterTemplate[01]", {powerMeter, universalSwitch}},
    };
    return list;
}

const QVector<AppEditorColumns> &columns()
{
    static const QVector<AppEditorColumns> list = {
        {light, QStringLiteral("light_id"), {"brightness", "fade", "us_id", "rgb"},
         {"icon_name_of_light_on", "icon_name_of_light_off"}, QStringLiteral("tbl_project_mood_light_status")},
        {curtain, QStringLiteral("curtain_id"), {"reverse_control", "percentage", "connect_stop"},
         {"icon_name", "tuya_id"}, QStringLiteral("tbl_project_mood_curtain_status")},
        {sensor, QStringLiteral("sensor_id"), {"condition"}, {"icon_name"}, QString()},
        {ac, QString(), {}, {}, QString()},
        {room, QString(), {"display_type"}, {"icon_name"}, QString()},
        {security, QString(), {"unlock_pwd", "security_pwd"}, {}, QString()},
        {securityCommand, QStringLiteral("security_id"), {}, {}, QString()},
        {universalSwitch, QStringLiteral("universal_switch_id"), {}, {}, QString()},
        {audio, QString(), {}, {}, QString()},
        {healthSensor, QStringLiteral("health_sensor_id"), {}, {}, QString()},
        {area, QStringLiteral("area_id"), {}, {}, QString()},
        {scene, QStringLiteral("scene_id"), {}, {}, QString()},
        {relayShutters, QString(), {}, {}, QString()},
        {powerMeter, QString(), {}, {}, QString()},
        {remote, QString(), {"tv_version"}, {}, QString()},
        {tv, QString(), {"button_id"}, {"fav_icon_name"}, QString()},
    };
    return list;
}

struct ReadsOf
{
    const char *pageClass;
    QVector<ReadFollows> tables;
};

// By the class's whole name: what its read takes from the device.
const QVector<ReadsOf> &reads()
{
    static const QVector<ReadsOf> list = {
        // The AC status widget keeps the row's live state; an AC whose
        // enable flag reads 0 is no longer the device's.
        {"AirConditionerTemplate[1-6]|AirConditionerTemplate9",
         {{ac,
           {"status", "mode", "speed", "current_temperature", "current_cool_temperature", "current_heat_temperature",
            "current_auto_temperature", "current_dry_temperature", "temperature_unit", "function", "high_limit",
            "low_limit", "room_temperature", "room_temperature_type", "original_type"},
           {Pattern::Zeros},
           QStringLiteral("the AC's enable flag reads 0")}}},
        // A ready code whose enable flag reads 0 is no longer the device's.
        {"IREmitterTemplate[12]",
         {{ac, {}, {Pattern::Zeros}, QStringLiteral("the AC code's enable flag reads 0")},
          {universalSwitch, {}, {Pattern::Zeros}, QStringLiteral("the code's enable flag reads 0")},
          {remote, {}, {Pattern::Zeros}, QStringLiteral("the code's enable flag reads 0")}}},
        // The comment is the page's own; an empty one is no area or scene
        // of the device's, a named one has a row.
        {"AreaCommentDlg",
         {{area, {"area_remark"}, {Pattern::Zeros}, QStringLiteral("the device's area has no name")}}},
        {"SceneCommentDlg",
         {{area, {"area_remark"}, {Pattern::Zeros}, QStringLiteral("the device's area has no name"), {Pattern::Odd},
           QStringLiteral("the device names areas the project has no row of")},
          {scene, {"scene_remark"}, {Pattern::Zeros}, QStringLiteral("the device's scene has no name"),
           {Pattern::Odd}, QStringLiteral("the device names scenes the project has no row of")}}},
    };
    return list;
}

bool matches(const char *classes, const QString &pageClass)
{
    return QRegularExpression(QStringLiteral("^(%1)$").arg(QLatin1String(classes))).match(pageClass).hasMatch();
}

} // namespace

Save projectOnlySave(const QString &group)
{
    Save out = save(group, {});
    out.edit = [](QWidget *box, bool) {
        for (QLineEdit *edit : box->findChildren<QLineEdit *>()) {
            if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly()
                || qobject_cast<QComboBox *>(edit->parentWidget()) || qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
                continue;
            PageFixture::typeInto(edit, edit->text() == QLatin1String("Kez 1") ? QStringLiteral("Kez 2")
                                                                                : QStringLiteral("Kez 1"));
            emit edit->textEdited(edit->text());
            return;
        }
    };
    return out;
}

QString keepsNoProjectRow(const QString &pageClass, const QString &group)
{
    struct None
    {
        const char *pageClass;
        const char *group;
        const char *why;
    };
    static const None list[] = {
        {"Kez(Light.*|PowerManagement)Dlg", "Power On Status",
         "the power-on value is the load's own, kept in no project table; the light's row is kept by the Save of "
         "the record handed over"},
        {"FloorHeatTemplate[0-3]|EnergyMeterTemplate0", "(?!Select Devices$).*",
         "the settings are the device's own, kept in no project table; the row is kept by the project's Save "
         "beside the device combo"},
        // The General frame keeps its rows by the comment's Save (room,
        // homepage, a channel's light), the channel comments, the serial
        // gateway's RS232 zone and the music panel's zone.
        {"GeneralTemplate[0-9]+", "(?!Device Comment$|Channel Comment$|RS232 Parameter$|Music Zone Address$).*",
         "a value of the device's own, kept in no project table"},
        {"GeneralTemplate5[39]", "RS232 Parameter",
         "its RS232 port has no amplifier mode, the only one that keeps a zone's audio row"},
        {"DaliGroupTemplate0", "Group Information",
         "this page has no group names, and an area row is kept only for a group's name"},
        {"KezTemperatureAirConditionerDlg", "Temperature Type|AirConditioner Control|Temperature Range",
         "the unit, control flags and ranges are the AC's own, kept in no project table; the AC's row is kept by "
         "the Save of the record handed over"},
    };
    for (const None &one : list) {
        if (matches(one.pageClass, pageClass) && matches(one.group, group))
            return QString::fromLatin1(one.why);
    }
    return QString();
}

bool seedRooms()
{
    return workDatabase.execDML(QStringLiteral("insert into tbl_project_room(id,room_id,display_type,icon_name,room_name) "
                                               "values(7,3,2,'room_kitchen_3','Kitchen'),(9,5,1,'room_hall_2','Hall')"));
}

QStringList projectTablesWrittenBy(const QString &pageClass)
{
    QStringList out;
    for (const Writes &one : writes()) {
        if (matches(one.pageClass, pageClass)) {
            for (const QString &table : one.tables) {
                if (!out.contains(table))
                    out << table;
            }
        }
    }
    return out;
}

QVector<ReadFollows> readFollows(const QString &pageClass)
{
    QVector<ReadFollows> out;
    for (const ReadsOf &one : reads()) {
        if (matches(one.pageClass, pageClass))
            out << one.tables;
    }
    return out;
}

QVector<UnnamedCode> unnamedCodes(const QString &pageClass)
{
    // Mode 7: no mode of the page's, shown "None".
    if (matches("DigitalOutputTemplate9", pageClass))
        return {{0xA10D, 0, 7}};
    return {};
}

bool ofPagesDevice(const QString &subnet, const QString &device)
{
    return subnet == QLatin1String("1") && device == QLatin1String("2");
}

const AppEditorColumns *appEditorColumns(const QString &table)
{
    for (const AppEditorColumns &one : columns()) {
        if (one.table == table)
            return &one;
    }
    return nullptr;
}

bool editAsTheAppEditor(const QStringList &tables)
{
    for (const QString &table : tables) {
        const AppEditorColumns *own = appEditorColumns(table);
        // Ids moved past every other, highest first, so none meets another.
        if (!workDatabase.execDML(QStringLiteral("update %1 set id = id + 1000").arg(table)))
            return false;
        if (!own)
            continue;
        QSqlQuery query = workDatabase.execQuery(QStringLiteral("select * from %1 order by id").arg(table));
        QVector<QVariantList> rows;
        // (A table without the device's address names no mood step's device.)
        const auto column = [&query](const char *name) {
            const int at = query.record().indexOf(QString::fromLatin1(name));
            return at < 0 ? QVariant() : query.value(at);
        };
        while (query.next())
            rows << QVariantList{column("id"), column("subnet_id"), column("device_id")};
        for (int i = 0; i < rows.size(); ++i) {
            QStringList sets;
            QVariantList values;
            // A number no allocator gives first, a value of the editor's own.
            if (!own->number.isEmpty()) {
                sets << own->number + QStringLiteral("=?");
                values << 77 + i;
            }
            for (const QString &column : own->integers) {
                sets << column + QStringLiteral("=?");
                values << 7 + i;
            }
            for (const QString &column : own->texts) {
                sets << column + QStringLiteral("=?");
                values << QStringLiteral("%1_7%2").arg(column).arg(i);
            }
            if (sets.isEmpty())
                continue;
            values << rows.at(i).at(0);
            if (!workDatabase.execDML(QStringLiteral("update %1 set %2 where id=?").arg(table, sets.join(QLatin1Char(','))),
                                      values))
                return false;
            if (!own->moodTable.isEmpty()
                && !workDatabase.execDML(QStringLiteral("insert into %1(mood_id,%2,subnet_id,device_id) values(3,?,?,?)")
                                             .arg(own->moodTable, own->number),
                                         {77 + i, rows.at(i).at(1), rows.at(i).at(2)}))
                return false;
        }
    }
    return true;
}

} // namespace Conformance
