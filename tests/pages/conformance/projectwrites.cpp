// Which project tables each family's Saves write, and what the app editor
// keeps in them: written out from the project's table layout, not taken from
// the pages' writers.
#include "projectwrites.h"

#include "placesheld.h"
#include "conformancep6parts.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "multilistctrl.h"
#include "mydialog.h"
#include "pagehands.h"
#include "pagefixture.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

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

// The ids the app editor's rows beside the page's own take: below every row
// moved off the lowest free ids, so a row found by its lowest id finds one
// of them first.
const int besideFirstId = 501;
const int besideLastId = 599;
// The ids of the rows of other things standing where the user may put the
// page's thing: below every other row.
const int standingFirstId = 401;


// By the class's whole name.
const QVector<Writes> &writes()
{
    static const QVector<Writes> list = {
        // The Zigbee gateway's and converter's device dialogs (the
        // environment and alarm dialogs keep no project row; a lock's Save
        // moves the app editor's sensor rows with its zone).
        {"Kez(Light.*|Curtain|Security|SecuritySensor|SecurityLock|SecurityLockHarvane|Temperature.*|PowerManagement)Dlg"
         "|Zigbee(Light.*|Curtain|SecuritySensor)Dlg|ZigbeeDeviceTemplate[01]",
         {light, curtain, sensor, ac, room}},
        {"CombinationTemplate[0-7]", {curtain, relayShutters}},
        // PublicSceneTemplate0, SecurityTemplate0 and the Other pages read
        // project rows but keep none.
        {"DryInputSecurityTemplate[01]( .*)?", {sensor}},
        // The General frame's rows.
        {"GeneralTemplate[0-9]+", {light, curtain, security, securityCommand, universalSwitch, audio, healthSensor, room}},
        {"(Message|Music)Template[0-9]", {securityCommand, universalSwitch, audio}},
        {"LogicTemplate[0-9]+", {universalSwitch}},
        // The relay module's scene page keeps no area or scene row on any
        // type; the dimmer page keeps them on the DMX controller.
        {"SceneTemplate1", {area, scene}},
        {"DaliGroupTemplate[0-9]+|DaliScene.*", {area, scene, light, room}},
        {"IREmitterTemplate[0-9]+|AutoIREmitter.*", {ac, remote, tv, universalSwitch, room}},
        {"FloorHeat.*|TemperatureTemplate[0-9]+", {ac}},
        {"EnergyMeterTemplate[01]", {powerMeter, universalSwitch}},
    };
    return list;
}

const QVector<AppEditorColumns> &columns()
{
    // The remark is the name the app shows: a page sets it only from a
    // comment the user typed.
    static const QVector<AppEditorColumns> list = {
        {light, QStringLiteral("light_id"), {"brightness", "fade", "us_id", "rgb"},
         {"icon_name_of_light_on", "icon_name_of_light_off"}, QStringLiteral("tbl_project_mood_light_status"),
         QStringLiteral("light_remark")},
        {curtain, QStringLiteral("curtain_id"), {"reverse_control", "percentage", "connect_stop"},
         {"icon_name", "tuya_id"}, QStringLiteral("tbl_project_mood_curtain_status"), QStringLiteral("curtain_remark")},
        {sensor, QStringLiteral("sensor_id"), {"condition"}, {"icon_name"}, QString(), QStringLiteral("sensor_remark")},
        // The AC's number is its place in the room (0 or 1; a floor heater
        // 2 or 3): the app editor swaps it within its kind.
        {ac, QString(), {}, {"version"}, QString(), QStringLiteral("remark"), QStringLiteral("air_conditioner_no"),
         QStringLiteral("room_id")},
        {room, QString(), {"display_type"}, {"icon_name"}, QString()},
        {security, QString(), {"unlock_pwd", "security_pwd"}, {}, QString()},
        {securityCommand, QStringLiteral("security_id"), {}, {}, QString(), QStringLiteral("remark")},
        {universalSwitch, QStringLiteral("universal_switch_id"), {}, {}, QString(), QStringLiteral("remark")},
        {audio, QString(), {"music_num", "file_num", "volume"}, {"nuvo_ip", "arylic_name", "arylic_ip"}, QString()},
        {healthSensor, QStringLiteral("health_sensor_id"), {}, {}, QString(), QStringLiteral("health_sensor_remark")},
        {area, QStringLiteral("area_id"), {}, {}, QString(), QStringLiteral("area_remark")},
        {scene, QStringLiteral("scene_id"), {}, {}, QString(), QStringLiteral("scene_remark")},
        {relayShutters, QString(), {}, {}, QString()},
        // The homepage meter's prices and tiers (its remark is the page's:
        // the comments of the meters it shows).
        {powerMeter, QString(), {}, {"degree", "ladder", "price_unit"}, QString()},
        {remote, QString(), {"tv_version"}, {}, QString(), QStringLiteral("remark")},
        {tv, QString(), {"button_id"}, {"fav_icon_name"}, QString()},
    };
    return list;
}

struct ReadsOf
{
    const char *pageClass;
    QVector<ReadFollows> tables;
};

// By the class's whole name: what its read takes from the device. A read
// removes no row: a thing the device shows blank, off or disabled is still
// the user's until a Save sends it absent.
const QVector<ReadsOf> &reads()
{
    // An AC's live state, which its status read keeps (the kind of its room
    // sensor is the app editor's: only a new row gets one).
    const QStringList acState{"status", "mode", "speed", "current_temperature", "current_cool_temperature",
                              "current_heat_temperature", "current_auto_temperature", "current_dry_temperature",
                              "temperature_unit", "function", "high_limit", "low_limit", "room_temperature",
                              "original_type"};
    static const QVector<ReadsOf> list = {
        // The AC status widget, the floor heaters and the Zigbee AC dialog
        // keep the row's live state.
        {"AirConditionerTemplate[0-9]|FloorHeatTemplate[0-9]+|KezTemperatureAirConditionerDlg",
         {{ac, acState}}},
        // The remark is the app editor's name: a read leaves it, and only
        // gives a named area or scene the project lacks a row.
        {"SceneCommentDlg|SceneTemplate[01]",
         {{area, {}, {Pattern::Odd}, QStringLiteral("the device names areas the project has no row of")},
          {scene, {}, {Pattern::Odd}, QStringLiteral("the device names scenes the project has no row of")}}},
    };
    return list;
}

bool matches(const char *classes, const QString &pageClass)
{
    return QRegularExpression(QStringLiteral("^(%1)$").arg(QLatin1String(classes))).match(pageClass).hasMatch();
}

// The user's text typed into the group's first free text field (a comment,
// a name); false: none.
bool typeIntoFreeText(QWidget *group)
{
    for (QLineEdit *edit : group->findChildren<QLineEdit *>()) {
        if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly()
            || qobject_cast<QComboBox *>(edit->parentWidget()) || qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            continue;
        PageFixture::typeInto(edit, edit->text() == QLatin1String("Kez 1") ? QStringLiteral("Kez 2")
                                                                            : QStringLiteral("Kez 1"));
        emit edit->textEdited(edit->text());
        return true;
    }
    return false;
}

} // namespace

Save projectOnlySave(const QString &group)
{
    Save out = save(group, {});
    out.edit = [](QWidget *box, bool) { typeIntoFreeText(box); };
    return out;
}

QVector<Save> projectSavesOf(const Row &row)
{
    QVector<Save> out = row.projectSaves;
    bool named = false;
    for (const Save &one : row.saves + row.projectSaves)
        named = named || one.group == QLatin1String("Device Comment");
    if (!named && matches("GeneralTemplate[0-9]+", row.pageClass)) {
        out << projectOnlySave(QStringLiteral("Device Comment"));
    }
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
        {"DigitalOutputTemplate[0-9]+", "(?!Mode$).*",
         "the lists and timings are the device's own; the channels' light and curtain rows are kept by the Mode "
         "Save"},
        {"DigitalOutputTemplate[05-8]", "Mode",
         "the air cooler and the thermostat wirings drive no light or curtain: no channel of theirs has a project "
         "row"},
        {"DaliGroupTemplate0", "Group Information",
         "this page has no group names, and an area row is kept only for a group's name"},
        {"AirConditionerTemplate[0-9]+",
         "AC Type Setting|Kez Thermostat AC Control|Slave Setting|Temperature Calibration && Broadcast Temperature",
         "the AC's wiring, control flag, slave number and calibration are the device's own, kept in no project table; "
         "the AC's row is kept by the Save of its name, enable and room"},
        {"KezSecuritySensorDlg", "Security Setting",
         "the setting is the sensor's own, kept in no project table; its homepage row is kept by the comment and "
         "\"Add To Homepage\" beside it, the frame's part of the same Save"},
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

bool refusesTwoRowsOfOne(const QString &pageClass, const QString &group)
{
    struct Asked
    {
        const char *pageClass;
        const char *group;
    };
    static const Asked list[] = {
        {"DryInputSecurityTemplate0", "Security Setting"},
        {"AirConditionerTemplate[1-69]", "Select Devices"},
        {"IREmitterTemplate[12]", "Infrared Library-Ready Integration"},
        {"EnergyMeterTemplate1", "Energy Meter Parameters"},
        {"FloorHeatTemplate[0-3]", "Select Devices"},
        // Member 7's first pair reads enabled: the edit made again ticks it
        // back in after its rows went, before the copies, and the Save writes
        // no row of the pairs copied (its own test refuses one that does).
        {"CombinationTemplate[0-6]", "Combination"},
        // The output modules with channels: two room lights of the first.
        {"DigitalOutputTemplate([1-49]|1[0-8])", "Mode"},
        // A channel's comment typed is its light's remark: over two rows of
        // the light, sent with neither changed, it would say "Success!".
        {"ChannelCommentDlg", "Modify Channel Comment"},
        {"DaliControlDlg|DaliChannelCommentTemplate[01]", "Channel Comment"},
        // A lock's Save moves its room rows with the zone, shown or not: two
        // rows of it under its zone, it cannot tell which one moves.
        {"KezSecurityLock(Harvane)?Dlg", ""},
    };
    for (const Asked &one : list) {
        if (matches(one.pageClass, pageClass) && matches(one.group, group))
            return true;
    }
    return false;
}

QStringList homepageTablesOf(const QString &pageClass)
{
    // The dry contacts and motion sensors, the security modules, the health
    // sensor, the panel's and the gateway's meters.
    static const QVector<Writes> list = {
        {"DryInputSecurityTemplate[01]( .*)?", {sensor}},
        {"GeneralTemplate(12|55|57|80)", {security}},
        {"GeneralTemplate47", {healthSensor}},
        {"EnergyMeterTemplate[01]", {powerMeter}},
    };
    for (const Writes &one : list) {
        if (matches(one.pageClass, pageClass))
            return one.tables;
    }
    return {};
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
    // A mode byte no member names (7, or FF where 7 may be a wiring's);
    // "On/Off Channel" picked over it and saved.
    const QString mode = QStringLiteral("Mode");
    const auto onOff = [](MyDialog *page) {
        for (QRadioButton *radio : page->findChildren<QRadioButton *>()) {
            if (radio->text() == QLatin1String("On/Off Channel") && radio->isVisible() && !radio->isChecked()) {
                radio->setFocus();
                QTest::keyClick(radio, Qt::Key_Space);
            }
        }
    };
    // The first channel's comment typed in the channel table (the channel
    // the seeded light stands on).
    const auto commentTyped = [](MyDialog *page) {
        for (MultiListCtrl *table : page->findChildren<MultiListCtrl *>()) {
            const QTableWidgetItem *header = table->horizontalHeaderItem(2);
            if (!table->isVisible() || table->rowCount() < 1 || !header
                || !header->text().contains(QLatin1String("Comment")))
                continue;
            if (auto *edit = qobject_cast<QLineEdit *>(openCell(table, 0, 2, page))) {
                PageFixture::typeInto(edit, QStringLiteral("Porch"));
                return;
            }
        }
    };
    const QStringList curtains{QStringLiteral("tbl_project_curtain")};
    // Beside it, each mode of the member's list that makes the first channel
    // (the seeded light's) no light: "None" and the thermostat wirings, which
    // give no channel a part (each is what the project holds), and the
    // curtain modes, whose first pair it heads (the seeded curtain's
    // channels then a pair's tail or lights).
    struct Modes
    {
        const char *members;
        QVector<uchar> noPart;
        QVector<uchar> curtains;
    };
    static const QVector<Modes> noLight{
        {"DigitalOutputTemplate0", {0, 5}, {}},
        {"DigitalOutputTemplate1", {0, 2, 3}, {4}},
        {"DigitalOutputTemplate(2|3|1[1238])", {0}, {4}},
        {"DigitalOutputTemplate4", {0}, {14, 13}},
        {"DigitalOutputTemplate(5|9|15)", {0, 2, 15, 5}, {4}},
        {"DigitalOutputTemplate6", {0, 16, 7, 8}, {}},
        {"DigitalOutputTemplate7", {0, 17, 18, 19}, {}},
        {"DigitalOutputTemplate8", {0, 17, 18}, {}},
        {"DigitalOutputTemplate(10|14)", {0}, {4, 13, 15}},
        {"DigitalOutputTemplate16", {0}, {4, 13, 15, 20}},
        {"DigitalOutputTemplate17", {0}, {}}};
    // Every channel can show a light (a curtain only where it may head one).
    // The members without channels show no room; 13 numbers its channels
    // from 71, so the seeded light on channel 1 is none of its.
    const QString showsRooms = matches("DigitalOutputTemplate([05-8]|13)", pageClass) ? QString()
                                                                                     : QStringLiteral("tbl_project_light");
    const auto withNamed = [&](uchar unnamed) {
        QVector<UnnamedCode> out{{0xA10D, 0, unnamed, onOff, mode, curtains, {}, commentTyped, showsRooms}};
        for (const Modes &member : noLight) {
            if (!matches(member.members, pageClass))
                continue;
            for (const uchar code : member.noPart)
                out << UnnamedCode{0xA10D, 0, code, onOff, mode, curtains, {}, commentTyped, showsRooms};
            for (const uchar code : member.curtains)
                out << UnnamedCode{0xA10D, 0, code, onOff, mode, curtains, {}, commentTyped};
        }
        return out;
    };
    if (matches("DigitalOutputTemplate(1|9|1[012])", pageClass))
        return withNamed(7);
    if (matches("DigitalOutputTemplate[0-9]+", pageClass))
        return withNamed(0xFF);
    // A contact's trigger condition and zone type named by none of their
    // lists, and its enable byte neither on (F8) nor off (F5). The codes
    // stay set one after another: the enable byte last, so that the others
    // are read with security on and the homepage row a typed comment renames.
    if (matches("DryInputSecurityTemplate0", pageClass))
        return {{0x0124, 1, 0x7E}, {0x0124, 5, 0x7E}, {0x0124, 0, 0x00}};
    // The motion sensor's trigger condition and zone type.
    if (matches("DryInputSecurityTemplate1( .*)?", pageClass))
        return {{0xDB06, 0, 0x7E}, {0xDB06, 4, 0x7E}};
    // An AC's enable flag neither off (0) nor on (1).
    if (matches("AirConditionerTemplate[1-69]", pageClass))
        return {{0xA12E, 0, 0x05}};
    // The HVAC module's stand-alone flag, which enables its AC.
    if (matches("AirConditionerTemplate8", pageClass))
        return {{0x2024, 0, 0x05}};
    // The AC's and TVBOX's ready-code flags neither disabled (0) nor enabled
    // (1).
    if (matches("IREmitterTemplate[12]", pageClass))
        return {{0xD906, 4, 0x07}, {0xD906, 7, 0x07}};
    // The first channel's kind in the list the comment Save reads, named by
    // no kind (its light row's type is the app's).
    if (matches("DaliChannelCommentTemplate[01]", pageClass))
        return {{0x2004, 2, 0x7E}};
    // A curtain's device type, and a power management device's type code,
    // named by no Zigbee kind.
    if (matches("ZigbeeDeviceTemplate0", pageClass))
        return {{0x2024, 45, 0x7E, nullptr, QString(), {}, QByteArray("\x7b\x02\x01", 3)}};
    if (matches("ZigbeeDeviceTemplate1", pageClass))
        return {{0x2024, 91, 0x7E, nullptr, QString(), {}, QByteArray("\x7b\x01\x01", 3)}};
    return {};
}

namespace {

// A table's columns by name, with their declared types.
QVector<QPair<QString, QString>> columnsOfTable(const QString &table)
{
    QVector<QPair<QString, QString>> out;
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("pragma table_info(%1)").arg(table));
    while (query.next())
        out << qMakePair(query.value(1).toString(), query.value(2).toString().toLower());
    return out;
}

bool hasColumn(const QVector<QPair<QString, QString>> &columns, const char *name)
{
    for (const auto &one : columns) {
        if (one.first == QLatin1String(name))
            return true;
    }
    return false;
}

// The numbers a thing of a device is found by: one of 40 is past every
// device's count.
const char *const thingNumbers[] = {"channel", "switch_no", "area_no", "scene_no"};

bool addressed(const QVector<QPair<QString, QString>> &columns)
{
    return hasColumn(columns, "subnet_id") && hasColumn(columns, "device_id");
}

} // namespace

bool seedUnshown(const QStringList &tables)
{
    int id = 8801;
    for (const QString &table : tables) {
        const auto columns = columnsOfTable(table);
        if (table.startsWith(QLatin1String("tbl_project_mood")) || !addressed(columns))
            continue;
        bool numbered = false;
        for (const char *number : thingNumbers)
            numbered = numbered || hasColumn(columns, number);
        // Devices 9 and 10 in rooms 3 and 5, then the device's own thing 40.
        struct Unshown
        {
            int device;
            int room;
            int number;
        };
        QVector<Unshown> rows{{9, 3, 1}, {10, 5, 1}};
        if (numbered)
            rows << Unshown{2, 3, 40};
        for (const Unshown &one : rows) {
            QStringList names;
            QVariantList values;
            for (const auto &column : columns) {
                const QString &name = column.first;
                names << name;
                if (name == QLatin1String("id"))
                    values << id++;
                else if (name == QLatin1String("subnet_id"))
                    values << 1;
                else if (name == QLatin1String("device_id"))
                    values << one.device;
                else if (name == QLatin1String("room_id"))
                    values << one.room;
                else if (std::find_if(std::begin(thingNumbers), std::end(thingNumbers),
                                      [&name](const char *n) { return name == QLatin1String(n); })
                         != std::end(thingNumbers))
                    values << one.number;
                else if (column.second.contains(QLatin1String("int")))
                    values << 7 + id % 5;
                else
                    values << QStringLiteral("Unshown %1").arg(id);
            }
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            if (!workDatabase.execDML(QStringLiteral("insert into %1(%2) values(%3)")
                                          .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                                      values))
                return false;
        }
    }
    return true;
}

QString unshownWhere(const QString &table)
{
    const auto columns = columnsOfTable(table);
    if (!addressed(columns))
        return QString();
    // Devices 9 and 10 are the seeds' others (a page may write rows of a
    // device it names, such as an audio player).
    QStringList numbers;
    for (const char *number : thingNumbers) {
        if (hasColumn(columns, number))
            numbers << QStringLiteral("%1=40").arg(QLatin1String(number));
    }
    QString where = QStringLiteral("(subnet_id=1 and device_id in (9,10))");
    if (!numbers.isEmpty())
        where += QStringLiteral(" or (subnet_id=1 and device_id=2 and (%1))").arg(numbers.join(QStringLiteral(" or ")));
    // The app editor's rows beside the device's own.
    return where + QStringLiteral(" or id between %1 and %2").arg(besideFirstId).arg(besideLastId);
}

QString roomHeldBy(const QString &table)
{
    // A room holds one audio player, and one universal switch of a type: a
    // player or switch the user puts in a room takes it from another's row
    // (the app's room shows one, and a command to the room's player names
    // the first row there).
    if (table == QLatin1String("tbl_project_audio"))
        return QStringLiteral("room_id");
    if (table == QLatin1String("tbl_project_universal_switch") || table == QLatin1String("tbl_project_remote_control"))
        return QStringLiteral("room_id,type");
    return QString();
}

QString roomNamedBy(const QString &table, const QString &where)
{
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select r.room_name from %1 t left join tbl_project_room r on r.room_id=t.room_id where %2 "
                       "order by t.id limit 1")
            .arg(table, where));
    const QString name = query.next() ? query.value(0).toString() : QString();
    return name.isEmpty() ? QStringLiteral("N/A") : name;
}

QStringList ownerColumns(const QString &table)
{
    if (table == QLatin1String("tbl_project_audio"))
        return {QStringLiteral("subnet_id"), QStringLiteral("device_id"), QStringLiteral("music_type"),
                QStringLiteral("zone_no"), QStringLiteral("zone_subnet_id"), QStringLiteral("zone_device_id")};
    if (table == QLatin1String("tbl_project_universal_switch"))
        return {QStringLiteral("subnet_id"), QStringLiteral("device_id"), QStringLiteral("remark")};
    if (table == QLatin1String("tbl_project_remote_control"))
        return {QStringLiteral("subnet_id"), QStringLiteral("device_id")};
    return {};
}

const AppEditorColumns *appEditorColumns(const QString &table)
{
    for (const AppEditorColumns &one : columns()) {
        if (one.table == table)
            return &one;
    }
    return nullptr;
}

namespace {

// A copy of row id of table, under a new id, with the columns of set
// changed; false when a statement failed.
bool copyRow(const QString &table, const QVariant &id, int newId, const QVector<QPair<QString, QVariant>> &set)
{
    QStringList names;
    QStringList picks;
    QVariantList values;
    for (const auto &column : columnsOfTable(table)) {
        names << column.first;
        int changed = -1;
        for (int i = 0; i < set.size(); ++i) {
            if (set.at(i).first == column.first)
                changed = i;
        }
        if (column.first == QLatin1String("id")) {
            picks << QStringLiteral("?");
            values << newId;
        } else if (changed >= 0) {
            picks << QStringLiteral("?");
            values << set.at(changed).second;
        } else {
            picks << column.first;
        }
    }
    values << id;
    return workDatabase.execDML(QStringLiteral("insert into %1(%2) select %3 from %1 where id=?")
                                    .arg(table, names.join(QLatin1Char(',')), picks.join(QLatin1Char(','))),
                                values);
}

// The ids of table's rows that where names, lowest first.
QVector<QVariant> idsWhere(const QString &table, const QString &where, const QVariantList &values = {})
{
    QVector<QVariant> out;
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select id from %1 where %2 order by id").arg(table, where),
                                             values);
    while (query.next())
        out << query.value(0);
    return out;
}

} // namespace

// A homepage tile beside a channel's room light or curtain, a room meter
// row beside the homepage meter row, an area or scene of another scene type
// under the same number, another zone of the player in the zone's room.
bool seedBesideTheDevicesRows(const QStringList &tables)
{
    int id = besideFirstId;
    const QString own = QStringLiteral("subnet_id=1 and device_id=2");
    const auto copy = [&id](const QString &table, const QVariant &of, const QVector<QPair<QString, QVariant>> &set) {
        return id <= besideLastId && copyRow(table, of, id++, set);
    };
    // A light by its channel, a curtain by the switch it starts on.
    const struct
    {
        QString table;
        const char *channel;
        const char *number;
        const char *remark;
    } tiled[] = {{light, "channel", "light_id", "light_remark"}, {curtain, "switch_no", "curtain_id", "curtain_remark"}};
    for (const auto &kind : tiled) {
        if (!tables.contains(kind.table))
            continue;
        QSqlQuery query = workDatabase.execQuery(
            QStringLiteral("select min(id) from %1 where %2 and room_id<>0 and %3 not in "
                           "(select %3 from %1 where %2 and room_id=0) group by %3 order by %3")
                .arg(kind.table, own, QLatin1String(kind.channel)));
        QVector<QVariant> rooms;
        while (query.next())
            rooms << query.value(0);
        for (int i = 0; i < rooms.size(); ++i) {
            if (!copy(kind.table, rooms.at(i),
                      {{QStringLiteral("room_id"), 0}, {QLatin1String(kind.number), 301 + i},
                       {QLatin1String(kind.remark), QStringLiteral("Tile %1").arg(i + 1)}}))
                return false;
        }
    }
    if (tables.contains(powerMeter)) {
        for (const QVariant &homepage : idsWhere(powerMeter, QStringLiteral("subnet_id='1' and device_id='2' and room_id=0"))) {
            if (!copy(powerMeter, homepage, {{QStringLiteral("room_id"), 3},
                                             {QStringLiteral("power_meter_remark"), QStringLiteral("Room meter")}}))
                return false;
        }
    }
    // Another scene type (DALI 1, DMX 2) under each number the page's rows
    // hold, where the project has none of that type and number (a gateway
    // numbers its scenes across the device, in no area).
    for (const QString &table : {area, scene}) {
        if (!tables.contains(table))
            continue;
        const QString number = table == area ? QStringLiteral("area_no") : QStringLiteral("scene_no");
        const QString remark = table == area ? QStringLiteral("area_remark") : QStringLiteral("scene_remark");
        QSqlQuery query = workDatabase.execQuery(
            QStringLiteral("select id, case when scene_type=1 then 2 else 1 end, %3 from %1 a where %2 and device_id=2 "
                           "and not exists (select 1 from %1 b where b.subnet_id=a.subnet_id and b.device_id=a.device_id "
                           "and b.%3=a.%3 and b.scene_type=case when a.scene_type=1 then 2 "
                           "else 1 end) order by id")
                .arg(table, QStringLiteral("subnet_id=1"), number));
        QVector<QVariantList> rows;
        QVector<QPair<int, int>> given;
        while (query.next()) {
            const QPair<int, int> numbered(query.value(1).toInt(), query.value(2).toInt());
            if (!given.contains(numbered))
                rows << QVariantList{query.value(0), query.value(1)};
            given << numbered;
        }
        for (int i = 0; i < rows.size(); ++i) {
            if (!copy(table, rows.at(i).at(0),
                      {{QStringLiteral("scene_type"), rows.at(i).at(1)},
                       {table == area ? QStringLiteral("area_id") : QStringLiteral("scene_id"), 301 + i},
                       {remark, QStringLiteral("Other type %1").arg(i + 1)}}))
                return false;
        }
    }
    // The zone's player's other zone in its room (zones 1 to 4: the next
    // one the project holds none of).
    if (tables.contains(audio)) {
        QSqlQuery query = workDatabase.execQuery(
            QStringLiteral("select id, zone_no from %1 a where zone_subnet_id=1 and zone_device_id=2 and zone_no>0 "
                           "and room_id<>0 order by id")
                .arg(audio));
        QVector<QPair<QVariant, int>> zones;
        while (query.next())
            zones << qMakePair(query.value(0), query.value(1).toInt());
        for (const auto &zone : qAsConst(zones)) {
            for (int other = 1; other <= 4; ++other) {
                if (other == zone.second
                    || !idsWhere(audio, QStringLiteral("zone_subnet_id=1 and zone_device_id=2 and zone_no=?"), {other})
                            .isEmpty())
                    continue;
                if (!copy(audio, zone.first, {{QStringLiteral("zone_no"), other}}))
                    return false;
                break;
            }
        }
    }
    // In each room, where the user may put the page's player: another
    // player and another player's zone, with the app editor's columns of
    // their own; under the devices of things the page does not show, and ids
    // below every other row, so that the room's first row is theirs.
    int standingId = standingFirstId;
    const auto standing = [&standingId](const QString &table, const QVariant &of,
                                        const QVector<QPair<QString, QVariant>> &set) {
        return copyRow(table, of, standingId++, set);
    };
    // And on the homepage (room 0), which is no room the pick gives: those
    // stay as they stand.
    if (tables.contains(audio)) {
        QSqlQuery query = workDatabase.execQuery(
            QStringLiteral("select min(a.id), r.room_id from (select * from %1 where not (%2)) a join "
                           "(select room_id from tbl_project_room union select 0) r group by r.room_id")
                .arg(audio, unshownWhere(audio)));
        while (query.next()) {
            const QVariant room = query.value(1);
            if (!standing(audio, query.value(0),
                          {{QStringLiteral("room_id"), room}, {QStringLiteral("subnet_id"), 1},
                           {QStringLiteral("device_id"), 9}, {QStringLiteral("music_type"), 1},
                           {QStringLiteral("zone_no"), 0}, {QStringLiteral("zone_subnet_id"), 0},
                           {QStringLiteral("zone_device_id"), 0}, {QStringLiteral("volume"), 61}})
                || !standing(audio, query.value(0),
                             {{QStringLiteral("room_id"), room}, {QStringLiteral("subnet_id"), 1},
                              {QStringLiteral("device_id"), 10}, {QStringLiteral("music_type"), 2},
                              {QStringLiteral("zone_no"), 1}, {QStringLiteral("zone_subnet_id"), 1},
                              {QStringLiteral("zone_device_id"), 10}, {QStringLiteral("volume"), 62}}))
                return false;
        }
    }
    return seedStandingSwitches(tables, &standingId);
}

bool seedRoomRowsBesideHomepage(const QString &table, int firstId, QVector<qint64> *ids)
{
    const AppEditorColumns *own = appEditorColumns(table);
    int id = firstId;
    for (const QVariant &homepage : idsWhere(table, QStringLiteral("subnet_id='1' and device_id='2' and room_id=0"))) {
        QVector<QPair<QString, QVariant>> set{{QStringLiteral("room_id"), 3}};
        if (own && !own->number.isEmpty())
            set << qMakePair(own->number, QVariant(id - firstId + 311));
        if (own && !own->remark.isEmpty())
            set << qMakePair(own->remark, QVariant(QStringLiteral("Room row %1").arg(id - firstId + 1)));
        if (!copyRow(table, homepage, id, set))
            return false;
        *ids << id++;
    }
    return true;
}

QString besideRowsTakenForOne(const QString &said)
{
    static const QRegularExpression refusal(QStringLiteral("Nothing was saved: the project holds (.*) of one thing\\."));
    const QRegularExpressionMatch found = refusal.match(said);
    if (!found.hasMatch())
        return QString();
    QStringList named;
    for (const QString &rows : found.captured(1).split(QStringLiteral("; "))) {
        for (const QString &id : rows.section(QStringLiteral(" rows "), 1).split(QStringLiteral(", "))) {
            if (id.toInt() >= besideFirstId && id.toInt() <= besideLastId && !named.contains(rows))
                named << rows;
        }
    }
    return named.join(QStringLiteral("; "));
}

bool listsRoomsOfThings(const QString &pageClass)
{
    return matches("DaliChannelCommentTemplate[01]", pageClass);
}

namespace {

// The rows of the page's things (its device's, none the page does not
// show): the table and id of each.
QVector<QPair<QString, QVariant>> pageThingRows(const QStringList &tables)
{
    QVector<QPair<QString, QVariant>> out;
    for (const QString &table : tables) {
        const QString unshown = unshownWhere(table);
        if (unshown.isEmpty())
            continue;
        for (const QVariant &of : idsWhere(table, QStringLiteral("not (%1)").arg(unshown))) {
            // Another device's thing standing where the user may put the
            // page's is not the page's.
            if (of.toInt() < standingFirstId || of.toInt() >= besideFirstId)
                out << qMakePair(table, of);
        }
    }
    return out;
}

// Beside each row, a copy of it under the next second id.
bool copiesOf(const QVector<QPair<QString, QVariant>> &rows, QStringList *pairs)
{
    int id = secondFirstId;
    for (const auto &of : rows) {
        const AppEditorColumns *own = appEditorColumns(of.first);
        QVector<QPair<QString, QVariant>> set;
        if (own && !own->number.isEmpty())
            set << qMakePair(own->number, QVariant(id));
        if (!copyRow(of.first, of.second, id, set))
            return false;
        *pairs << QStringLiteral("%1 rows %2, %3").arg(of.first, of.second.toString()).arg(id++);
    }
    return true;
}

// The columns that tell one thing of a device from another in a table
// (channel, switch, area, scene, flag): empty where it holds one thing of
// the device, or its things differ by no number. An AC's number is its
// place in the room, not which AC it is.
const char *const thingNumbersBeside[] = {"channel", "switch_no", "area_no", "scene_no", "universal_switch_no"};

QStringList thingNumbersIn(const QString &table)
{
    QStringList out;
    const auto columns = columnsOfTable(table);
    // A number kept as text (a meter's channel) tells no thing apart.
    for (const char *number : thingNumbersBeside) {
        for (const auto &column : columns) {
            if (column.first == QLatin1String(number) && column.second.contains(QLatin1String("int")))
                out << QLatin1String(number);
        }
    }
    return out;
}

// A row's thing numbers ("channel=1,switch_no=2") out of its columns.
QString thingOf(const QStringList &numbers, const QMap<QString, QString> &columns)
{
    QStringList out;
    for (const QString &number : numbers)
        out << number + QLatin1Char('=') + columns.value(number);
    return out.join(QLatin1Char(','));
}

} // namespace

bool seedSecondRows(const QStringList &tables, QStringList *pairs)
{
    return copiesOf(pageThingRows(tables), pairs);
}

QStringList rowsToCopy(const QStringList &tables)
{
    QStringList out;
    for (const auto &of : pageThingRows(tables))
        out << QStringLiteral("%1 %2").arg(of.first, of.second.toString());
    return out;
}

namespace {

// The tables of which one edit changed more than one row: the parts of one
// thing written together (a colour light's channels), no thing beside
// another.
QSet<QString> partsWrittenTogether(const QStringList &edited)
{
    QMap<QString, int> changed;
    for (const QString &one : edited)
        ++changed[one.section(QLatin1Char(' '), 0, 0)];
    QSet<QString> out;
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        if (it.value() > 1)
            out << it.key();
    }
    return out;
}

} // namespace

QStringList rowsBesideEdited(const QStringList &tables, const QStringList &edited)
{
    // What a row was and is names its thing (renumbered by the edit, it is
    // still the one thing), and the room place it held or takes: a row
    // holding that place is the edit's to give up, not a thing beside it.
    QMap<QString, QSet<QString>> things;
    QMap<QString, QSet<QString>> places;
    const QSet<QString> together = partsWrittenTogether(edited);
    for (const QString &one : edited) {
        const QString table = one.section(QLatin1Char(' '), 0, 0);
        const QStringList numbers = thingNumbersIn(table);
        if (numbers.isEmpty() || together.contains(table))
            continue;
        const QString rows = one.section(QLatin1Char(' '), 1).section(QStringLiteral(": "), 1);
        for (const QString &row : rows.split(QStringLiteral(" -> "))) {
            const auto columns = P6::columnsOf(row);
            things[table] << thingOf(numbers, columns);
            const QStringList place = roomHeldBy(table).split(QLatin1Char(','), Qt::SkipEmptyParts);
            if (!place.isEmpty())
                places[table] << thingOf(place, columns);
        }
    }
    QStringList out;
    for (const auto &of : pageThingRows(tables)) {
        if (!things.contains(of.first))
            continue;
        const QStringList numbers = thingNumbersIn(of.first);
        const QStringList place = roomHeldBy(of.first).split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QStringList asked = numbers + place;
        QSqlQuery query = workDatabase.execQuery(
            QStringLiteral("select %1 from %2 where id=?").arg(asked.join(QLatin1Char(',')), of.first), {of.second});
        if (!query.next())
            continue;
        QMap<QString, QString> columns;
        for (int c = 0; c < asked.size(); ++c)
            columns.insert(asked.at(c), query.value(c).isNull() ? QStringLiteral("NULL") : query.value(c).toString());
        if (!things.value(of.first).contains(thingOf(numbers, columns))
            && (place.isEmpty() || !places.value(of.first).contains(thingOf(place, columns))))
            out << QStringLiteral("%1 %2").arg(of.first, of.second.toString());
    }
    return out;
}

namespace {

// A row of table from its columns as projectRowsIn writes them.
bool insertColumns(const QString &table, const QMap<QString, QString> &columns)
{
    QStringList marks;
    QVariantList values;
    for (const QString &value : columns) {
        marks << QStringLiteral("?");
        values << (value == QLatin1String("NULL") ? QVariant() : QVariant(value));
    }
    return workDatabase.execDML(QStringLiteral("insert into %1(%2) values(%3)")
                                    .arg(table, columns.keys().join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                                values);
}

} // namespace

bool putBackAsRead(const QStringList &rows, const QMap<QString, QMap<qint64, QString>> &asRead, QStringList *back)
{
    for (const QString &one : rows) {
        const QString table = one.section(QLatin1Char(' '), 0, 0);
        const qint64 id = one.section(QLatin1Char(' '), 1).toLongLong();
        if (!idsWhere(table, QStringLiteral("id=?"), {id}).isEmpty() || !asRead.value(table).contains(id))
            continue;
        if (!insertColumns(table, P6::columnsOf(asRead.value(table).value(id))))
            return false;
        *back << one;
    }
    return true;
}

QString projectRowText(const QString &table, int id)
{
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select * from %1 where id=?").arg(table), {id});
    if (!query.next())
        return QString();
    QStringList values;
    for (int i = 0; i < query.record().count(); ++i)
        values << query.value(i).toString();
    return values.join(QLatin1Char('|'));
}

bool seedAnotherThing(const QStringList &tables, const QStringList &edited, QStringList *seeded, QStringList *why)
{
    const auto tell = [why](const QString &said) {
        if (!why->contains(said))
            *why << said;
    };
    int id = anotherThingFirstId;
    for (const QString &one : edited) {
        const QString table = one.section(QLatin1Char(' '), 0, 0);
        const QStringList numbers = thingNumbersIn(table);
        if (!tables.contains(table) || numbers.isEmpty())
            continue;
        // A row the edit made or took out came of a choice (a mode, an
        // enable) that may make the device's other things something else.
        if (!one.section(QLatin1Char(' '), 1).startsWith(QLatin1String("changed: "))) {
            tell(QStringLiteral("the edit made or took out a row of %1: its choice may reach the device's other things")
                     .arg(table));
            continue;
        }
        if (partsWrittenTogether(edited).contains(table)) {
            tell(QStringLiteral("the edit changed more than one row of %1: parts of one thing").arg(table));
            continue;
        }
        // The row as the edit left it, under the next free number: the last
        // number tells it from the edited one (a scene of the same area); a
        // curtain's second switch follows its first.
        const QString rows = one.section(QLatin1Char(' '), 1).section(QStringLiteral(": "), 1);
        auto columns = P6::columnsOf(rows.section(QStringLiteral(" -> "), -1));
        // Where a room holds one thing of a kind, another room no row of
        // that kind holds (nor the edited one did): the edit's own place
        // is its to take over.
        const QStringList place = roomHeldBy(table).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (!place.isEmpty()) {
            QStringList taken{QStringLiteral("0"), P6::columnsOf(rows.section(QStringLiteral(" -> "), 0, 0)).value(
                                                       QStringLiteral("room_id"))};
            QStringList same;
            QVariantList values;
            for (const QString &column : place) {
                if (column != QLatin1String("room_id")) {
                    same << QStringLiteral(" and t.%1=?").arg(column);
                    values << columns.value(column);
                }
            }
            QSqlQuery free = workDatabase.execQuery(
                QStringLiteral("select room_id from tbl_project_room r where room_id not in (%1) and not exists "
                               "(select 1 from %2 t where t.room_id=r.room_id%3) order by room_id limit 1")
                    .arg(taken.join(QLatin1Char(',')), table, same.join(QString())),
                values);
            // Every room holding one: a room the project names not (the
            // page shows it as none), which no row holds.
            QString room;
            if (free.next()) {
                room = free.value(0).toString();
            } else {
                QSqlQuery above = workDatabase.execQuery(
                    QStringLiteral("select max(room_id) from (select room_id from tbl_project_room union all "
                                   "select room_id from %1)").arg(table));
                room = QString::number((above.next() ? above.value(0).toInt() : 0) + 1);
            }
            columns.insert(QStringLiteral("room_id"), room);
        }
        const QString number = numbers.last();
        int other = columns.value(number).toInt();
        const bool twoSwitches = columns.contains(QStringLiteral("switch_no_2"));
        do
            other += twoSwitches ? 2 : 1;
        while (other == 40
               || !idsWhere(table, QStringLiteral("subnet_id=1 and device_id=2 and %1=%2").arg(number).arg(other)).isEmpty());
        if (twoSwitches && columns.value(QStringLiteral("switch_no_2")) != QLatin1String("0"))
            columns.insert(QStringLiteral("switch_no_2"), QString::number(other + 1));
        columns.insert(number, QString::number(other));
        columns.insert(QStringLiteral("id"), QString::number(id));
        const AppEditorColumns *own = appEditorColumns(table);
        if (own && !own->number.isEmpty())
            columns.insert(own->number, QString::number(id));
        if (!insertColumns(table, columns))
            return false;
        *seeded << QStringLiteral("%1 row %2 (%3=%4)").arg(table).arg(id).arg(number).arg(other);
        ++id;
    }
    return true;
}

bool seedSecondRowsOf(const QStringList &rows, QStringList *pairs)
{
    QVector<QPair<QString, QVariant>> listed;
    for (const QString &one : rows)
        listed << qMakePair(one.section(QLatin1Char(' '), 0, 0), QVariant(one.section(QLatin1Char(' '), 1).toLongLong()));
    return copiesOf(listed, pairs);
}

bool removeSecondRows(const QStringList &tables)
{
    for (const QString &table : tables) {
        if (!unshownWhere(table).isEmpty()
            && !workDatabase.execDML(QStringLiteral("delete from %1 where id>=?").arg(table), {secondFirstId}))
            return false;
    }
    return true;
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
            rows << QVariantList{column("id"), column("subnet_id"), column("device_id"),
                                 own->number.isEmpty() ? QVariant() : query.value(own->number)};
        // Rows that share a number are one thing's (a colour light's four
        // channels): they keep sharing the one the editor gives.
        QVector<QVariant> numbers;
        for (const QVariantList &one : qAsConst(rows)) {
            if (!numbers.contains(one.at(3)))
                numbers << one.at(3);
        }
        for (int i = 0; i < rows.size(); ++i) {
            QStringList sets;
            QVariantList values;
            // A number no allocator gives first, a value of the editor's own.
            const int number = 77 + int(numbers.indexOf(rows.at(i).at(3)));
            if (!own->number.isEmpty()) {
                sets << own->number + QStringLiteral("=?");
                values << number;
            }
            for (const QString &column : own->integers) {
                sets << column + QStringLiteral("=?");
                values << 7 + i;
            }
            for (const QString &column : own->texts) {
                sets << column + QStringLiteral("=?");
                values << QStringLiteral("%1_7%2").arg(column).arg(i);
            }
            if (!own->remark.isEmpty()) {
                sets << own->remark + QStringLiteral("=?");
                values << QStringLiteral("App %1").arg(i);
            }
            if (!own->swappedNumber.isEmpty())
                sets << QStringLiteral("%1 = case when %1 <= 1 then 1 - %1 else 5 - %1 end").arg(own->swappedNumber);
            if (sets.isEmpty())
                continue;
            values << rows.at(i).at(0);
            if (!workDatabase.execDML(QStringLiteral("update %1 set %2 where id=?").arg(table, sets.join(QLatin1Char(','))),
                                      values))
                return false;
            if (!own->moodTable.isEmpty()
                && !workDatabase.execDML(QStringLiteral("insert into %1(mood_id,%2,subnet_id,device_id) values(3,?,?,?)")
                                             .arg(own->moodTable, own->number),
                                         {number, rows.at(i).at(1), rows.at(i).at(2)}))
                return false;
        }
    }
    return seedBesideTheDevicesRows(tables);
}

namespace {

// The room the app editor makes and moves things to.
const int movedRoomId = 8;

} // namespace

const QString movedRoomName = QStringLiteral("Studio");

bool moveAsTheAppEditor(const QStringList &tables, QStringList *moved)
{
    bool roomMade = false;
    for (const QString &table : tables) {
        const AppEditorColumns *own = appEditorColumns(table);
        if (!own || own->room.isEmpty())
            continue;
        // The device's own things in a room; not another thing standing
        // where the user may put the page's, nor those the page does not show.
        QString where = QStringLiteral("subnet_id=1 and device_id=2 and %1>0 and id not between %2 and %3")
                            .arg(own->room)
                            .arg(standingFirstId)
                            .arg(besideFirstId - 1);
        const QString unshown = unshownWhere(table);
        if (!unshown.isEmpty())
            where += QStringLiteral(" and not (%1)").arg(unshown);
        const QVector<QVariant> ids = idsWhere(table, where);
        if (ids.isEmpty())
            continue;
        if (!roomMade
            && !workDatabase.execDML(QStringLiteral("insert into tbl_project_room(id,room_id,display_type,icon_name,room_name) "
                                                    "select 8971,?,1,'room_studio',? where not exists "
                                                    "(select 1 from tbl_project_room where room_id=?)"),
                                     {movedRoomId, movedRoomName, movedRoomId}))
            return false;
        roomMade = true;
        for (const QVariant &id : ids) {
            if (!workDatabase.execDML(QStringLiteral("update %1 set %2=? where id=?").arg(table, own->room),
                                      {movedRoomId, id}))
                return false;
            *moved << QStringLiteral("%1 %2").arg(table, id.toString());
        }
    }
    return true;
}

QStringList notWhereMoved(const QStringList &moved)
{
    QStringList out;
    for (const QString &one : moved) {
        const QString table = one.section(QLatin1Char(' '), 0, 0);
        const QString room = appEditorColumns(table)->room;
        QSqlQuery query = workDatabase.execQuery(QStringLiteral("select %1 from %2 where id=?").arg(room, table),
                                                 {one.section(QLatin1Char(' '), 1)});
        if (!query.next())
            out << one + QStringLiteral(" gone");
        else if (query.value(0).toInt() != movedRoomId)
            out << QStringLiteral("%1 in room %2").arg(one, query.value(0).toString());
    }
    return out;
}

bool renameAsTheAppEditor(const QStringList &tables)
{
    for (const QString &table : tables) {
        const AppEditorColumns *own = appEditorColumns(table);
        if (!own || own->remark.isEmpty())
            continue;
        // The page's own rows: those of things it does not show stay as seeded.
        const QString unshown = unshownWhere(table);
        const QString where = unshown.isEmpty() ? QString() : QStringLiteral(" where not (%1)").arg(unshown);
        if (!workDatabase.execDML(QStringLiteral("update %1 set %2 = 'Renamed ' || id%3").arg(table, own->remark, where)))
            return false;
    }
    return true;
}

} // namespace Conformance
