// The push alarm pages: the eight app address slots (status, subnet, device,
// a 20-byte comment; saved by their own dialog) and the messages of 64 bytes
// of text, of which Save writes those the user changed.
#include "rows_misc75.h"

#include "commandtypes.h"
#include "familyrows.h"
#include "generalrows.h"
#include "pagefixture.h"
#include "rows75b.h"
#include "rows_logic.h"
#include "scenesetupdlg.h"
#include "cppsqlite3db.h"
#include "globals.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QStringList>
#include <QTableWidget>

#include <memory>

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));
const QString apps = QStringLiteral("External App Address Information");
const QString messages = QStringLiteral("Message Content");

// An app address slot's record from at: status, subnet, device, comment.
QVector<FieldAt> appSlot(int at)
{
    return {choiceAt(at), numberAt(at + 1), numberAt(at + 2), textAt(at + 3, 20)};
}

QByteArray sub(uchar command, uchar index)
{
    return QByteArray(1, char(command)) + char(index);
}

// The 32 messages, read one by one from first, and their Save.
void messageList(Row &row, bool statusTested)
{
    const int first = row.reads.size();
    Save all = save(messages, {});
    for (int i = 0; i < 32; ++i) {
        const QString failed = statusTested ? QStringLiteral("Failed To Get Message Comment!")
                                            : QStringLiteral("Failed To Get %1th Message Comment!").arg(i + 1);
        row.reads << read(0x201C, sub(0x12, uchar(i)), 64, messages, failed, statusTested ? f8 : QByteArray())
                         .showing({textAt(0, 64)});
        all.writes << write(0x201C, sub(0x13, uchar(i)), first + i);
    }
    all.onlyChanged = true;
    all.edit = firstRowCellEdit(1, {QStringLiteral("A"), QStringLiteral("B")});
    row.saves << all;
}

// The eight commands of the key first chosen: key and command number, then
// type, subnet, device and four parameters. The editor saves them, not the page.
void keyCommands(Row &row, uchar key)
{
    QVector<Read> commands = keyedItems(0xDC2B, QByteArray(1, char(key)), 1, 8, 7, QStringLiteral("Command"),
                                        QStringLiteral("Failed To Get %1th Command!"));
    for (Read &command : commands) {
        command.guardsSaves = false;
        command.showing(commandFields(typeFirst(Numbering::General)));
    }
    row.reads << commands;
    // The next key picked: its commands, read as the first's.
    row.pickReads << underKey(commands, 0, uchar(key + 1));
}

// The music zone (subnet, device and, where shown, the audio player model)
// and the music status, saved in that order by one button.
void musicZone(Row &row, bool audioPlayer)
{
    const QString group = QStringLiteral("Music Zone Address Setting");
    const int zone = row.reads.size();
    QVector<FieldAt> player{numberAt(0), numberAt(1)};
    if (audioPlayer)
        player << choiceAt(2);
    row.reads << read(0x1934, QByteArray(), audioPlayer ? 3 : 2, group, QStringLiteral("Failed To Get Music Zone Address!"))
                     .showing(player)
              << read(0xA126, QByteArray(), 1, group, QStringLiteral("Failed To Get Music Status!")).showing({ticksAt(0)});
    row.saves << save(group, {write(0x1936, QByteArray(), zone), write(0xA128, QByteArray(), zone + 1)});
}

// The air conditioner (after the status an unused byte, subnet, device,
// enabled; asked for with 0x00, which the reply does not repeat) and the
// floor heat (enabled, subnet, device).
void climateTargets(Row &row)
{
    const QString ac = QStringLiteral("AirConditioner Address Setting");
    const QString fh = QStringLiteral("Floor Heat Address Settting");
    const int first = row.reads.size();
    row.reads << read(0xE0E4, bytes("00"), 4, ac, QStringLiteral("Failed To Get AirConditioner Address!"), f8)
                     .keyNotEchoed()
                     .showing({numberAt(1), numberAt(2), ticksAt(3)})
              << read(0x1940, QByteArray(), 3, fh, QStringLiteral("Failed To Get Floor Heat Address!"), f8)
                     .showing({ticksAt(0), numberAt(1), numberAt(2)});
    row.saves << save(ac, {write(0xE0E6, bytes("00"), first).range(1).answeredWith(f8)})
              << save(fh, {write(0x1942, QByteArray(), first + 1).answeredWith(f8)});
}

// The audio player's subnet (90) and device (127), and the music status
// (not 0: ticked).
void musicShown(Row &row)
{
    const QString group = QStringLiteral("Music Zone Address Setting");
    row.shows << Shown{group, QStringLiteral("edit 90")} << Shown{group, QStringLiteral("edit 127")}
              << Shown{group, QStringLiteral("tick 1")};
}

// After the unused byte the air conditioner's subnet (127); after the
// enabled byte the floor heat's device (164); the music status ticked.
void climateShown(Row &row)
{
    row.shows << Shown{QStringLiteral("AirConditioner Address Setting"), QStringLiteral("edit 127")}
              << Shown{QStringLiteral("Floor Heat Address Settting"), QStringLiteral("edit 164")}
              << Shown{QStringLiteral("Music Zone Address Setting"), QStringLiteral("tick 1")};
}

// The page's two scene rows (running time 0:0) and two channels, handed to a
// scene setup dialog of area 1 with scene 1 current.
template<typename Dialog>
MyDialog *sceneSetupDialog()
{
    auto *dialog = new Dialog;
    auto *scenes = new QTableWidget(2, 3, dialog);
    auto *channels = new QTableWidget(2, 3, dialog);
    for (int row = 0; row < 2; ++row) {
        const QString number = QString::number(row + 1);
        scenes->setItem(row, 0, new QTableWidgetItem(number));
        scenes->setItem(row, 1, new QTableWidgetItem(QStringLiteral("Scene ") + number));
        scenes->setItem(row, 2, new QTableWidgetItem(QStringLiteral("0:0")));
        channels->setItem(row, 0, new QTableWidgetItem(number));
        channels->setItem(row, 1, new QTableWidgetItem(QStringLiteral("Channel ") + number));
        channels->setItem(row, 2, new QTableWidgetItem(QStringLiteral("0")));
    }
    scenes->hide();
    channels->hide();
    dialog->pageSceneTable = scenes;
    dialog->pageChannelTable = channels;
    dialog->currentAreaText = QStringLiteral("1");
    dialog->areaNo = 1;
    dialog->sceneEditRow = 0;
    dialog->channelEditRow = 0;
    return dialog;
}

// Opens the level editor of the first channel row and moves it by one (back:
// to the value it held).
std::function<void(QWidget *, bool)> stepTableLevel(int column)
{
    auto was = std::make_shared<int>(-1);
    return [column, was](QWidget *group, bool back) {
        QWidget *cell = openFirstRowEditor(group, column);
        auto *slider = cell ? (qobject_cast<QAbstractSlider *>(cell) ? qobject_cast<QAbstractSlider *>(cell)
                                                                     : cell->findChild<QAbstractSlider *>())
                            : nullptr;
        if (!slider)
            return;
        if (!back) {
            *was = slider->value();
            slider->setValue(*was == slider->minimum() ? *was + 1 : *was - 1);
        } else {
            slider->setValue(*was);
        }
    };
}

// The scene setup dialogs: the channel values of each scene of the area
// (after the running time, one byte per channel of the device), and one
// Save that writes the scenes edited with the page's running time.
template<typename Dialog>
Row sceneSetupRow(const QString &name, std::function<void(QWidget *, bool)> edit)
{
    const QString group = QStringLiteral("Modify On/Off Status Of Current Scene");
    Row row{name, 424, {}, {}};
    row.make = [] { return sceneSetupDialog<Dialog>(); };
    row.opened = [](MyDialog *dialog) { static_cast<SceneSetupDlg *>(dialog)->initDevice(); };
    Save scenes = save(group, {});
    // The channel values follow the running time, which the dialog takes
    // from the page; only the current scene's values are shown.
    const QVector<FieldAt> values = name == QLatin1String("SceneDimmerSetupDlg")
                                        ? QVector<FieldAt>{numberAt(2), numberAt(3)}
                                        : QVector<FieldAt>{choiceAt(2), choiceAt(3)};
    for (int scene = 1; scene <= 2; ++scene) {
        const QByteArray key = QByteArray(1, 1) + char(scene);
        row.reads << read(0x0000, key, 4, group, QStringLiteral("Failed To Get %1th Scene Channel Status!").arg(scene))
                         .showing(scene == 1 ? values : QVector<FieldAt>{});
        scenes.writes << write(0x0008, key, scene - 1).fixes(0, 0).fixes(1, 0).answeredWith(f8);
    }
    scenes.onlyChanged = true;
    scenes.buttonOutside = true;
    scenes.edit = std::move(edit);
    scenes.editsAfterFailure = true;
    row.saves << scenes;
    // For the odd pattern: channel 1's value in scene 1 is byte 2, A4 (164;
    // on a relay module "On"), channel 2's byte 3, C9 (201).
    if (name == QLatin1String("SceneDimmerSetupDlg"))
        row.shows = {{group, QStringLiteral("164")}, {group, QStringLiteral("201")}};
    else
        row.shows = {{group, QStringLiteral("On")}};
    return row;
}

} // namespace

QVector<Row> sceneSetupRows()
{
    return {sceneSetupRow<SceneSetupDlg>(QStringLiteral("SceneSetupDlg"), stepTableCombo(2)),
            sceneSetupRow<SceneDimmerSetupDlg>(QStringLiteral("SceneDimmerSetupDlg"), stepTableLevel(2))};
}

QVector<Row> remoteControlRows()
{
    QVector<Row> rows;
    {
        Row row = rowOf(QStringLiteral("RemoteControlTemplate0"), 0x801F);
        keyCommands(row, 1);
        // A command's type, then target subnet (127) and device (164).
        row.shows << Shown{QStringLiteral("Command"), QStringLiteral("127")}
                  << Shown{QStringLiteral("Command"), QStringLiteral("164")};
        rows << row;
    }
    {
        Row row = rowOf(QStringLiteral("RemoteControlTemplate1"), 0x2396);
        musicZone(row, false);
        keyCommands(row, 1);
        musicShown(row);
        rows << row;
    }
    {
        // From firmware 2.02 this type has the audio player row.
        Row row = rowOf(QStringLiteral("RemoteControlTemplate2"), 0x1B80);
        musicZone(row, true);
        keyCommands(row, 1);
        musicShown(row);
        rows << row;
    }
    {
        // "ARM" is key 131 on the wire.
        Row row = rowOf(QStringLiteral("RemoteControlTemplate3"), 0x8038);
        keyCommands(row, 131);
        musicZone(row, true);
        climateTargets(row);
        climateShown(row);
        rows << row;
    }
    {
        // "PANIC" alone, key 1; below firmware 2.12 without the audio player row.
        Row row = rowOf(QStringLiteral("RemoteControlTemplate4"), 0x0135);
        keyCommands(row, 1);
        musicZone(row, false);
        climateTargets(row);
        climateShown(row);
        Selector key{QStringLiteral("Select Devices"), QStringLiteral("key combo"), 1};
        key.noPick = QStringLiteral("the remote has one key, PANIC: its combo lists it alone");
        row.selectors << key;
        rows << row;
    }
    return rows;
}

QVector<Row> temperatureRows()
{
    QVector<Row> rows;
    {
        // Broadcast, subnet, device, calibration + 10, unit; then the measured
        // temperature, which nothing saves.
        const QString setting = QStringLiteral("Temperature Calibration && Broadcast Temperature");
        const QString measured = QStringLiteral("Temperature");
        Row row = rowOf(QStringLiteral("TemperatureTemplate0"), 32791);
        row.reads << read(0xE0F8, QByteArray(), 5, setting, QStringLiteral("Failed To Get Broadcast Temperature Setting!"))
                         .showing({ticksAt(0), numberAt(1), numberAt(2), numberAt(3), choiceAt(4)})
                  << read(0xE3E7, bytes("00"), 1, measured, QStringLiteral("Failed To Get Temperature!"))
                         .showing({numberAt(0)});
        row.saves << save(setting, {write(0xE0FA, QByteArray(), 0).answeredWith(f8)});
        // Broadcast (not 0: ticked), then target subnet (127) and device (164).
        row.shows << Shown{setting, QStringLiteral("tick 1")} << Shown{setting, QStringLiteral("edit 127")}
                  << Shown{setting, QStringLiteral("edit 164")};
        rows << row;
    }
    {
        // The unit, then logic 1 (its index repeated, enabled, minimum,
        // maximum, flag enabled, flag number, flag status) and its eight
        // commands under key 2; Save needs the commands read.
        const QString logic = QStringLiteral("Temperature Logic");
        Row row = rowOf(QStringLiteral("TemperatureTemplate1"), 309);
        row.reads << read(0xE120, QByteArray(), 1, logic, QStringLiteral("Failed To Get Temperature Unit!"))
                         .showing({choiceAt(0)})
                  << read(0xA162, bytes("00"), 6, logic, QStringLiteral("Failed To Get Temperature Logic!"))
                         .refusesOtherKey()
                         .showing({ticksAt(0), numberAt(1), numberAt(2), ticksAt(3), numberAt(4), choiceAt(5)});
        for (Read &command : keyedItems(0xDC2B, bytes("02"), 1, 8, 7, QStringLiteral("Command"),
                                        QStringLiteral("Failed To Get %1th Command!")))
            row.reads << command.showing(commandFields(typeFirst(Numbering::General)));
        row.saves << save(logic, {write(0xA164, bytes("00"), 1).answeredWith(f8)});
        // Logic 2 and its commands, read as logic 1's.
        row.pickReads << underKey(row.reads, 0, 1, 1, 1) << underKey(row.reads, 0, 3, 2, 8);
        // Minimum and maximum, the group's first combos: judged as they go
        // out, an inverted pair left alone is refused too. The logic is
        // enabled (its combos take picks) with flag 200 off.
        Pair limits = temperaturePair(0, 1, 1, 0, 1);
        limits.refusedUntouched = true;
        limits.with = {ByteAt(0, 1), ByteAt(4, 200)};
        row.pairs << limits;
        // After enabled, minimum, maximum and flag enabled: the flag number
        // (238) and its status (19, which no item names: said as read).
        row.shows << Shown{logic, QStringLiteral("edit 238")} << Shown{logic, QStringLiteral("combo -1 said 19")};
        rows << row;
    }
    return rows;
}

// The audio player's sources: one byte of source bits after the status, then
// the radio's information, a series of replies with the volume. The channel
// requests and the radio commands are left unanswered.
QVector<Row> sourceRadioRows()
{
    const QString group = QStringLiteral("Enable/Disable Source");
    Row row = rowOf(QStringLiteral("SourceRadioTemplate0"), 32848);
    row.reads << read(0x0222, QByteArray(), 1, group, QStringLiteral("Failed To Get Source (Time Out)!"), f8)
                     .showing({ticksAt(0)});
    row.saves << save(group, {write(0x0224, QByteArray(), 0).answeredWith(f8)});
    // The information: 2012 [05] answered by a series of 2013 replies, each
    // led by 21 04 and its kind: 04 with the volume (one byte), then 05, then
    // 81 with two texts, the first naming no channel after its "/".
    row.reads << read(0x2012, bytes("05"), 1, QStringLiteral("Control"),
                      QStringLiteral("Get Basic Information (Time Out)!"), bytes("210404"))
                     .keyNotEchoed()
                     .inSeriesWith({bytes("210405"), bytes("210481") + QByteArray("1/0\x03" "87.5")})
                     .showing({numberAt(0)});
    row.notices << 0x0218 << 0x2012;
    // The channels' comments are saved from the channel list, read after
    // the sources: a failed sources read leaves none to save.
    row.buttons << Button{QStringLiteral("Radio Channels"), QStringLiteral("Save"), {0}};
    // The source bits 0x5A: "Radio" and "AUX-2" set, "SD-Card", "USB" and
    // "AUX-1" clear.
    row.shows << Shown{group, QStringLiteral("tick 1")} << Shown{group, QStringLiteral("tick 0")};
    // The volume (read 1): the slider's own key or wheel sends 2012 [04,
    // volume] at once; its reach is 0 to 100, the label tells the volume in
    // decimal.
    Row::SentAtOnce volume;
    volume.group = QStringLiteral("Control");
    volume.read = 1;
    volume.writeOperation = 0x2012;
    volume.writeKey = bytes("04");
    volume.past = 150;
    volume.end = 100;
    volume.shownRead = QStringLiteral("150");
    volume.shownAtEnd = QStringLiteral("100");
    row.sentAtOnce << volume;
    return {row};
}

// The RGB lamp page: lamp 1 held at kind code 1 ("Kez RGB", enabled), the
// rest of both records the pattern.
QVector<Row> rgbRows()
{
    // A type with the lamp kind: lamp 1, part 0 (the kind and enable code,
    // then four channel targets or the controller's) and part 1 (the comment).
    const QString group = QStringLiteral("RGB Setting");
    Row row = rowOf(QStringLiteral("RgbSettingTemplate0"), 0x8096);
    row.reads << read(0xA160, bytes("00 00"), 13, group, QStringLiteral("Failed To Get RGB Setting!"))
              << read(0xA160, bytes("00 01"), 20, group, QStringLiteral("Failed To Get RGB Setting!"));
    row.reads[0].withFixed(0, 0x01);
    // After the code the red, green, blue and white targets (net ID,
    // device ID, channel each).
    QVector<FieldAt> targets;
    for (int at = 1; at <= 12; ++at)
        targets << numberAt(at);
    row.reads[0].showing(targets);
    row.reads[1].showing({textAt(0, 20)});
    row.saves << save(group, {write(0xA162, bytes("00 00"), 0), write(0xA162, bytes("00 01"), 1)});
    // Part 0 after the code: red net ID byte 1 (0x5A + 37 = 0x7F, 127),
    // green net ID byte 4 (0xEE, 238), white channel byte 12 (0x16, 22);
    // part 1 the comment, the odd pattern's 20 bytes (5A 7F A4 ... 19) as
    // UTF-8.
    const QString comment = QString::fromUtf8(bytes("5a7fa4c9ee13385d82a7ccf1163b6085aacff419"));
    row.shows << Shown{QStringLiteral("Red"), QStringLiteral("edit 127")}
              << Shown{QStringLiteral("Green"), QStringLiteral("edit 238")}
              << Shown{QStringLiteral("White"), QStringLiteral("edit 22")}
              << Shown{group, QStringLiteral("edit ") + comment};
    // Lamp 2 picked in the lamp combo (both lamps stand from the start) once
    // lamp 1's kind came.
    row.selectors << Selector{group, QStringLiteral("lamp combo"), 0, 1, 0};
    // Lamp 2's parts, read as lamp 1's.
    row.pickReads << underKey(row.reads, 0, 1);
    return {row};
}

// The water meter page: the device date, the 32 Modbus DevIDs, then each
// slot's 20-byte comment, all after the status; the readings of the first
// row's meter follow, keyed by that row's DevID (held at 0x5A: a DevID of 0
// or 255 is refused before it is asked; the second row's at 0x5B). Save
// writes the DevIDs and the comments the user changed.
QVector<Row> waterMeterRows()
{
    const QString group = QStringLiteral("Water Meter General Information");
    Row row = rowOf(QStringLiteral("WaterMeterTemplate0"), 32912);
    // Each slot's DevID in its row; the chart's months end on the device
    // date (the day only replaces a date out of range), at rest 1 March
    // 2002, as a reading of year 2000 (byte 0) is no reading.
    QVector<FieldAt> devIds;
    for (int slot = 0; slot < 32; ++slot)
        devIds << numberAt(slot);
    row.reads << read(0xDA00, QByteArray(), 3, group, QStringLiteral("Failed To Get Device Time!"), f8)
                     .showing({numberResting(0, 2), numberResting(1, 3), numberResting(2, 1)})
              << read(0x2024, bytes("5C"), 32, group, QStringLiteral("Failed To Get Water Meter Modbus DevID!"), f8)
                     .withFixed(0, 0x5A)
                     .withFixed(1, 0x5B)
                     .showing(devIds);
    Save general = save(group, {});
    for (int slot = 0; slot < 32; ++slot) {
        row.reads << read(0x2024, sub(0x5E, uchar(slot)), 20, group,
                          QStringLiteral("Failed To Get %1th Comment (Time Out)!").arg(slot + 1), f8)
                         .showing({textAt(0, 20)});
        // The first slot's comment starts as a text the user can type back,
        // bytes no text shows after its zero: typed back, it goes as the
        // text's code.
        if (slot == 0)
            row.reads.last().startingWithText(0, "Hall");
        general.writes << write(0x2024, sub(0x5F, uchar(slot)), 2 + slot);
    }
    general.writes << write(0x2024, bytes("5D"), 1);
    general.onlyChanged = true;
    general.edit = firstRowCellEdit(2, {QStringLiteral("A"), QStringLiteral("B")});
    row.saves << general;
    // Shown in the chart only, never saved: the current reading, then 13
    // of the history, each year, month and a value in hundredths (high byte
    // first). A month's bar is the difference of two readings, so at rest
    // the history climbs 2.56 a month from March 2001 to March 2002 and the
    // current reading of March 2002 2.56 above its last: each of the 13
    // bars charted stands on two readings, and any byte moved alone
    // changes one.
    QVector<FieldAt> readings;
    for (int reading = 0; reading < 14; ++reading) {
        // The current reading is dated like the last of the history.
        const int month = reading == 0 ? 12 : reading - 1;
        const int value = (reading == 0 ? 14 : reading) * 256;
        const int at = 6 * reading;
        readings << numberResting(at, uchar(1 + (2 + month) / 12)) << numberResting(at + 1, uchar(1 + (2 + month) % 12));
        for (int i = 0; i < 4; ++i)
            readings << numberResting(at + 2 + i, uchar(value >> (24 - 8 * i)));
    }
    // A chart read that fails is said under the meter's DevID (0x5A, shown
    // in hex).
    row.reads << read(0x2024, bytes("60"), 84, QStringLiteral("Chart"),
                      QStringLiteral("Modbus DevID 5A:Failed To Get Water Meter Consumption!"), bytes("5A F8"))
                     .showing(readings);
    // The meter of the second row (its DevID held at 0x5B) picked in the
    // list reads its own chart: the same read under its DevID.
    row.pickReads << read(0x2024, bytes("60 5B"), 84, QStringLiteral("Chart"), QString(), f8).showing(readings);
    // The meter list picks the chart's meter; it stays live while a chart is
    // read (a DevID is edited meanwhile), and a meter picked then is read
    // after it.
    row.selectors << Selector{group, QStringLiteral("meter list"), 0, 1};
    // Every read is spoiled, the chart's too.
    for (int i = 0; i < row.reads.size(); ++i)
        row.spoiledReads << i;
    // The odd pattern: the Modbus DevIDs of slots 3 and 4, 0xA4 and 0xC9,
    // in hex (the box is checked from the start).
    row.shows << Shown{group, QStringLiteral("A4")} << Shown{group, QStringLiteral("C9")};
    // The deletes remove the records of the meter picked in the list: the
    // list's reads stand in their way, not the chart's.
    QVector<int> list;
    for (int i = 0; i < 34; ++i)
        list << i;
    for (const char *text : {"Delete Record", "Delete All"})
        row.buttons << Button{QStringLiteral("Chart"), QString::fromLatin1(text), list, {}, {}};
    return {row};
}

// The public scene page: a dimmer on channel 0 and an on/off channel on
// channel 1 (held fixed: the scene reads follow the kinds), their comments,
// then the scene records by kind, on/off first, each reply led by the
// sub-command, the status, the record count and a byte not interpreted. Save
// sends each batch back behind 24 scenes.
QVector<Row> publicSceneRows()
{
    const QString channelGroup = QStringLiteral("Channel List Information");
    // The scene group is titled by the scene chosen once read, untitled before.
    const QString scene;
    Row row = rowOf(QStringLiteral("PublicSceneTemplate0"), 0x814E);
    row.reads << read(0x201C, bytes("16"), 5, channelGroup, QStringLiteral("Failed To Get Channel Information!"), f8)
                     .list(0, 1, 2)
                     .withFixed(1, 0x00)
                     .withFixed(2, 0x12)
                     .withFixed(3, 0x01)
                     .withFixed(4, 0x11)
                     .showingEachItem({numberAt(0), choiceAt(1)});
    row.reads << read(0xF00E, bytes("01"), 20, channelGroup, QStringLiteral("Failed To Get 1th Channel Comment!"))
                     .showing({textAt(0, 20)})
              << read(0xF00E, bytes("02"), 20, channelGroup, QStringLiteral("Failed To Get 2th Channel Comment!"))
                     .showing({textAt(0, 20)});
    // Of each channel's record the scene chosen (scene 1) shows: its action
    // bit among those of scenes 1 to 8, and its state bit or its level.
    row.reads << read(0x201C, bytes("18 01 01"), 2 + 8, scene, QStringLiteral("Failed To Get Scene Information!"),
                      bytes("18 F8"))
                     .keyNotEchoed()
                     .list(0, 2, 8)
                     .withFixed(2, 0x01)
                     .withFixed(3, 0x11)
                     .showingEachItem({ticksAt(2), ticksAt(5)})
              << read(0x201C, bytes("18 01 00"), 2 + 29, scene, QStringLiteral("Failed To Get Scene Information!"),
                      bytes("18 F8"))
                     .keyNotEchoed()
                     .list(0, 2, 29)
                     .withFixed(2, 0x00)
                     .withFixed(3, 0x12)
                     .showingEachItem({ticksAt(2), numberAt(5)});
    Save scenes = save(QStringLiteral("Channel Scene Setting"),
                       {write(0x201C, bytes("19 01 18 01 11"), 3).range(4).answeredWith(bytes("19 F8")),
                        write(0x201C, bytes("19 01 18 00 12"), 4).range(4).answeredWith(bytes("19 F8"))});
    // Scene 1's action of the first row, set the other way and back.
    auto was = std::make_shared<int>(0);
    scenes.edit = [was](QWidget *group, bool back) {
        for (QTableWidget *table : group->window()->findChildren<QTableWidget *>()) {
            const QTableWidgetItem *header = table->horizontalHeaderItem(2);
            if (!header || header->text() != QStringLiteral("Action") || table->rowCount() == 0)
                continue;
            emit table->itemClicked(table->item(0, 0));
            auto *action = qobject_cast<QComboBox *>(table->cellWidget(0, 2));
            if (!action)
                return;
            if (!back)
                *was = action->currentIndex();
            PageFixture::pick(action, back ? *was : 1 - *was);
        }
    };
    row.saves << scenes;
    // Scene 1 of each channel: the action bit of byte 2 of its record clear
    // ("Disable"); the on/off channel's state bit set ("On"); the dimmer's
    // level byte 93.
    const QString evening = QStringLiteral("Evening");
    row.shows << Shown{evening, QStringLiteral("Disable")} << Shown{evening, QStringLiteral("On")}
              << Shown{evening, QStringLiteral("93(Intensity %)")};
    return {row};
}

void publicSceneTables()
{
    // The first two of the program's public scenes named, as the app editor
    // leaves them; the scene combo has the others to pick.
    workDatabase.execDML(QStringLiteral("update tbl_project_scene set scene_remark='Evening' where scene_no=1 "
                                        "and scene_type=0"));
    workDatabase.execDML(QStringLiteral("update tbl_project_scene set scene_remark='Night' where scene_no=2 "
                                        "and scene_type=0"));
}

// The radar page speaks to its module in frames inside 0x2024: a request
// C3, n, BB BB, L, command, data, 55 55; an answer C3, n, AA AA, L, the
// command, data and a tail of two bytes the page does not look at. Job 1
// reads the module version, the basic setting (7 bytes) and the three gate
// tables (a leading byte and 12 gates); each Save writes its records back.
// An answer carrying fewer bytes than its n claims is none, the tail's too,
// so a cut reply ends in the read's "(Time Out)!" after the tries.
QVector<Row> radarRows()
{
    const QString basic = QStringLiteral("Basic Setting");
    const QString advanced = QStringLiteral("Advanced Setting");
    const auto ask = [](uchar command) { return bytes("C3 06 BB BB 01") + char(command) + bytes("55 55"); };
    const auto answer = [](uchar length, uchar command) {
        return bytes("C3") + char(length + 5) + bytes("AA AA") + char(length) + char(command);
    };
    // Each answer's data, then its tail: the seven version bytes; the
    // presence flag, the four gates and the delay (a minimum shows only up
    // to its maximum: the maximum gates start at the odd pattern's C9 and
    // EE, beyond the last gate, and are the device's to change); a table's
    // leading byte (kept, not shown), then its twelve gates.
    const auto numbers = [](int from, int to) {
        QVector<FieldAt> out;
        for (int at = from; at <= to; ++at)
            out << numberAt(at);
        return out;
    };
    Row row = rowOf(QStringLiteral("RadarConfigTemplate0"), 0x80BA);
    row.reads << read(0x2024, ask(0xF0), 9, QStringLiteral("System Setting"),
                      QStringLiteral("Get Firmware Version NO (Time Out)!"), answer(8, 0xF0))
                     .keyNotEchoed()
                     .showing(numbers(0, 6))
              << read(0x2024, ask(0xF4), 9, basic, QStringLiteral("Get Basic Setting (Time Out)!"), answer(8, 0xF4))
                     .keyNotEchoed()
                     .startingWith(3, 0xC9)
                     .startingWith(4, 0xEE)
                     .showing({ticksAt(0), numberAt(1), numberAt(2), numberAt(3), numberAt(4), numberAt(5, 2)});
    const char *tables[3] = {"Get Motion Sensitivity (Time Out)!", "Get Stationary Sensitivity (Time Out)!",
                             "Get Stationary Energy Coefficient (Time Out)!"};
    Save gates = save(advanced, {});
    gates.edit = firstRowCellEdit(1, {QStringLiteral("5"), QStringLiteral("6")});
    for (int t = 0; t < 3; ++t) {
        row.reads << read(0x2024, ask(uchar(0xF1 + t)), 15, advanced, QString::fromLatin1(tables[t]),
                          answer(14, uchar(0xF1 + t)))
                         .keyNotEchoed()
                         .showing(numbers(1, 12));
        gates.writes << write(0x2024, bytes("C3 13 BB BB 0E") + char(0x01 + t), 2 + t)
                            .range(0, 13)
                            .followedBy(bytes("55 55"))
                            .answeredWith(answer(14, uchar(0x01 + t)) + QByteArray(15, '\0'));
    }
    row.saves << save(basic, {write(0x2024, bytes("C3 0D BB BB 08 04"), 1)
                                  .range(0, 7)
                                  .followedBy(bytes("55 55"))
                                  .answeredWith(answer(8, 0x04) + QByteArray(9, '\0'))})
              << gates;
    row.notices << 0x2024;
    // Presence detection (not 0: ticked) and the delay, 16 bits low byte
    // first from bytes 5 and 6 (19 + 56 x 256).
    row.shows << Shown{basic, QStringLiteral("tick 1")} << Shown{basic, QStringLiteral("edit 14355")};
    return {row};
}

QVector<Row> pushAlarmRows(int pageNumber)
{
    QVector<Row> rows;
    if (pageNumber == 0) {
        Row row = rowOf(QStringLiteral("PushAlarmTemplate0"), 0x802D);
        for (int slot = 0; slot < 8; ++slot)
            row.reads << read(0x201C, sub(0x10, uchar(slot)), 23, apps,
                              QStringLiteral("Failed To Get %1th App Address Information!").arg(slot + 1))
                             .showing(appSlot(0));
        messageList(row, false);
        // Each slot: status (not 0: "Enable"), subnet (127), device (164).
        row.shows << Shown{apps, QStringLiteral("Enable")} << Shown{apps, QStringLiteral("127")}
                  << Shown{apps, QStringLiteral("164")};
        rows << row;
    } else {
        // Every slot in one reply after the status.
        Row row = rowOf(QStringLiteral("PushAlarmTemplate1"), 0x80AF);
        QVector<FieldAt> everySlot;
        for (int slot = 0; slot < 8; ++slot)
            everySlot << appSlot(23 * slot);
        row.reads << read(0x201C, sub(0x10, 0xFF), 8 * 23, apps, QStringLiteral("Failed To Get App Address Information!"),
                          f8)
                         .showing(everySlot);
        messageList(row, true);
        // The third slot's record at 46: status 0 ("Disable"); the second's
        // subnet (210) and device (247) at 24 and 25.
        row.shows << Shown{apps, QStringLiteral("Disable")} << Shown{apps, QStringLiteral("210")}
                  << Shown{apps, QStringLiteral("247")};
        rows << row;
    }
    return rows;
}

QVector<Exemption> misc75Exemptions()
{
    return {{QStringLiteral("SMSToSBUSDlg"),
             QStringLiteral("writes nothing itself: its SMS commands and their bus commands are saved by the SMS "
                            "command dialog and the command editor it opens")}};
}

} // namespace Conformance
