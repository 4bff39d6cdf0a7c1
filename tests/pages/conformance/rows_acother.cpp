// The AC pages of relay modules and of the HVAC module, and the VRF
// gateways' unit lists: their reads, records and saves.
#include "commandtypes.h"
#include "familyrows.h"
#include "generalrows.h"
#include "rows_acother.h"
#include "rows_logic.h"

#include "airconditionerinfopages.h"
#include "mydialog.h"
#include "pagefixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));
const QString select = QStringLiteral("Select Devices");
const QString status = QStringLiteral("AC Status");
const QString statusFailed = QStringLiteral("Failed To Get AC Status!");

Row row(const char *pageClass, int type, const char *firmware = "Kez V2.05")
{
    Row r{QString::fromLatin1(pageClass), type, {}, {}};
    r.firmware = QByteArray(firmware);
    return r;
}

// The fields of sensor entries of four bytes from offset on: the enable
// tick, then subnet, device and channel.
QVector<FieldAt> sensorEntries(int offset, int count)
{
    QVector<FieldAt> out;
    for (int entry = offset; entry < offset + 4 * count; entry += 4)
        out << ticksAt(entry) << numberAt(entry + 1) << numberAt(entry + 2) << numberAt(entry + 3);
    return out;
}

// Sets the first line edit of the group to a text of its own (back: as it was).
std::function<void(QWidget *, bool)> retypeEdit()
{
    auto was = std::make_shared<QString>();
    return [was](QWidget *group, bool back) {
        auto *edit = group->findChildren<QLineEdit *>().value(0);
        if (!edit)
            return;
        if (!back)
            *was = edit->text();
        // Typed (a text no key types is pasted) as the user enters it.
        PageFixture::typeInto(edit, back ? *was : (*was == QLatin1String("AC 7") ? QStringLiteral("AC 8") : QStringLiteral("AC 7")));
        QMetaObject::invokeMethod(edit, "editingFinished");
    };
}

// Sets the first line edit of the group to a number within 1 to 10 other
// than its own (back: as it was); value + 1 would stop at the cap.
std::function<void(QWidget *, bool)> renumberEdit()
{
    auto was = std::make_shared<QString>();
    return [was](QWidget *group, bool back) {
        auto *edit = group->findChildren<QLineEdit *>().value(0);
        if (!edit)
            return;
        if (!back)
            *was = edit->text();
        // Typed as the user types it.
        PageFixture::typeInto(edit, back ? *was : (*was == QLatin1String("3") ? QStringLiteral("4") : QStringLiteral("3")));
    };
}

// Types a text of its own into the comment cell of the list's first row, as
// the user does: the cell picked, its editor opened with F2, all of it
// selected, the text typed (or pasted, when no key types it) and the editor
// left with Tab; the job a pick starts is waited for, as the user waits
// (back: as it was). (Not Enter: the runner shows the page as a window of
// its own, where Enter presses the window's first button, a Save; in its
// tab the page has no such button.)
std::function<void(QWidget *, bool)> retypeFirstComment()
{
    auto was = std::make_shared<QString>();
    return [was](QWidget *group, bool back) {
        auto *table = group->findChild<QTableWidget *>();
        if (!table || table->rowCount() == 0 || !table->item(0, 1))
            return;
        MyDialog *page = nullptr;
        for (QWidget *up = group; up && !page; up = up->parentWidget())
            page = qobject_cast<MyDialog *>(up);
        if (!back)
            *was = table->item(0, 1)->text();
        PageFixture::clickCell(table, 0, 1);
        if (page)
            PageFixture::waitIdle(page);
        QTest::keyClick(table, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(table->cellWidget(0, 1));
        if (!editor)
            return;
        PageFixture::typeInto(editor, back ? *was : (*was == QLatin1String("Hall") ? QStringLiteral("Lobby") : QStringLiteral("Hall")));
        QTest::keyClick(editor, Qt::Key_Tab);
        // The editor closes right after and leaves its text in the cell.
        QTest::qWaitFor([table] { return !table->cellWidget(0, 1); }, 2000);
        if (page)
            PageFixture::waitIdle(page);
    };
}

// The Save of a list whose changed comments go out, one write per row.
Save commentSave(const QString &group, QVector<Write> writes, const QString &button)
{
    Save pressed = save(group, std::move(writes));
    pressed.button = button;
    pressed.onlyChanged = true;
    pressed.edit = retypeFirstComment();
    return pressed;
}

// A relay module's AC 1 (of two on type 426): the relay combination [count,
// records of 4 bytes, their first byte the AC's use] and the AC
// configuration (a byte per AC) decide whether it is enabled; both say so
// here. Then the AC's index and 8-byte name, and the widget's reads.
Row relayModulePage()
{
    Row r = row("AirConditionerTemplate0", 426);
    // Of the combination only each record's first byte counts, and of both
    // reads only whether the AC is enabled (kept so here).
    r.reads << read(0x2024, bytes("56"), 9, select, QStringLiteral("Failed To Check AC Enable!"))
                   .list(0, 1, 4)
                   .withFixed(1, 1)
                   .withFixed(5, 1)
                   .showingNothing()
            << read(0xA103, QByteArray(), 2, select, QStringLiteral("Failed To Check AC Enable!"))
                   .withFixed(0, 1)
                   .withFixed(1, 1)
                   .showingNothing()
            << read(0xA13C, QByteArray(), 9, select, QStringLiteral("Failed To Get AC Name!")).showing({textAt(1, 8)});
    // The status block with its cool set point at 255: the slider shows
    // the cool limits.
    r.reads << statusWidgetReads(true, {-1, true});
    r.pickReads << acTwoReads(r.reads);
    Save name = save(select, {acked(0xA13A, QByteArray(1, '\0'), 2).range(1)});
    name.edit = retypeEdit();
    r.saves << name;
    // The odd pattern: the name is bytes 1 to 8 (7F A4 C9 EE 13 38 5D 82) as
    // UTF-8; the status widget has unit 0x5A (°F), cool set point 255, mode
    // 0xA4 (none named: the cool range, 0x5A to 0x7F) and room 0xEE (-18).
    r.shows << Shown{select, QStringLiteral("edit ") + QString::fromUtf8(bytes("7fa4c9ee13385d82"))}
            << Shown{status, QStringLiteral("label Room Temperature(-18 °F)")}
            << Shown{status, QStringLiteral("label 255 °F")} << Shown{status, QStringLiteral("slider 127")};
    keepsAcRows(r);
    return r;
}

// The HVAC module's one AC: the stand-alone flag ([0x46] -> flag, saved
// with [0x47, flag] and answered [0x47, flag, F8]), the AC name, the
// broadcast record [enable, target subnet, device, calibration + 10, unit].
Row hvacModulePage()
{
    const QString broadcast = QStringLiteral("Temperature Calibration && Broadcast Temperature");
    Row r = row("AirConditionerTemplate8", 119, "Kez V4.03");
    r.reads << read(0x2024, bytes("46"), 1, select, QStringLiteral("Failed To Get HVAC Stand Alone Setting!"))
                   .showing({ticksAt(0)})
            << read(0xA13C, QByteArray(), 9, select, QStringLiteral("Failed To Get AC Name!")).showing({textAt(1, 8)})
            << read(0xE0F8, QByteArray(), 5, broadcast, QStringLiteral("Failed To Get Broadcast Temperature Setting!"))
                   .showing({ticksAt(0), numberAt(1), numberAt(2), numberAt(3), choiceAt(4)});
    // The status block in heat with its set point at 255: the slider shows
    // the heat limits.
    r.reads << statusWidgetReads(true, {1, true});
    r.saves << statusAndName({write(0x2024, bytes("47"), 0).answeredWithItself(-1, f8),
                              acked(0xA13A, QByteArray(1, '\0'), 1).range(1)})
            << save(broadcast, {acked(0xE0FA, QByteArray(), 2)});
    // The odd pattern: broadcast to subnet 0x7F, device 0xA4.
    r.shows << Shown{broadcast, QStringLiteral("edit 127")} << Shown{broadcast, QStringLiteral("edit 164")};
    // The project-row steps find the module stand-alone: its AC has a room.
    r.projectBytes << Row::HeldBytes{0, 0, QByteArray(1, 1)};
    keepsAcRows(r);
    return r;
}

// A VRF gateway's list of two units, numbers 0 and 1 (the list read's reply
// after its echo: firstItem bytes, the count at countAt, then records of
// itemSize bytes led by the unit's number); each unit's 20-byte comment
// ([0x90, unit] -> echoed, comment), saved when changed with [0x91, unit,
// comment] and answered [0x91, unit, F8]; the widget reads unit 0's group
// status ([0x00, 0x01, unit] -> echoed, power, mode, fan, set point, two
// bytes, room temperature).
Row vrfListPage(const char *pageClass, int type, const QByteArray &listKey, int countAt, int itemSize,
                const QString &listFailed, const QString &commentFailed, const QString &saveText)
{
    const QString list = QStringLiteral("AC List Information");
    Row r = row(pageClass, type);
    Read units = read(0x2024, listKey, countAt + 1 + 2 * itemSize, list, listFailed).list(countAt, countAt + 1, itemSize);
    units.withFixed(countAt + 1, 0).withFixed(countAt + 1 + itemSize, 1);
    // Past the unit number (kept here): the VRF gateway and indoor
    // addresses; the state shows only as the number's icon.
    if (itemSize == 4)
        units.showingEachItem({numberAt(1), numberAt(2)});
    else
        units.showingNothing();
    r.reads << units;
    for (int unit = 0; unit < 2; ++unit)
        r.reads << read(0x2024, QByteArray(1, char(0x90)) + char(unit), 20, list, commentFailed.arg(unit + 1))
                       .showing({textAt(0, 20)});
    // Unit 0's comment starts as a text the user can type back, bytes no
    // text shows after its zero: typed back, it goes as the text's code.
    r.reads[r.reads.size() - 2].startingWithText(0, "Hall");
    // The group status: power (kept on: the set point shows only then, and
    // in a mode other than fan), mode, fan speed, set point, two bytes
    // skipped, room temperature.
    r.reads << read(0x201E, bytes("000100"), 7, status, statusFailed)
                   .withFixed(0, 1)
                   .showing({choiceAt(1), choiceAt(2), numberAt(3), numberAt(6)});
    QVector<Write> comments;
    for (int unit = 0; unit < 2; ++unit)
        comments << write(0x2024, QByteArray(1, char(0x91)) + char(unit), 1 + unit).answeredWithItself(2, f8);
    r.saves << commentSave(list, comments, saveText);
    // Unit 1 picked: its group status read ([0x00, 0x01, 1], answered as
    // unit 0's is) while the list takes a comment typed on its row.
    r.answers << Row::Answer{0x201E, bytes("000101"), bytes("01010219000016")};
    // Unit 0 picked again meanwhile: its status is read next, and shows.
    r.typedDuringPick << Row::TypedDuringPick{list, 1, 1, 0, 0x201E, bytes("000100"),
                                              Shown{status, QStringLiteral("label Room Temperature(56 °C)")}};
    // The odd pattern's comment (5A 7F A4 ... 19) as UTF-8; the group status
    // of unit 1 (protocol 1, °C): set point 0xC9, room 0x38.
    r.shows << Shown{list, QString::fromUtf8(bytes("5a7fa4c9ee13385d82a7ccf1163b6085aacff419"))}
            << Shown{status, QStringLiteral("label Room Temperature(56 °C)")}
            << Shown{status, QStringLiteral("label 201 °C")};
    return r;
}

// The information window's "Temperature Model" page of AC 1 of a panel
// from 2.16 on (separate fan-off boxes, the enable form of the temperature
// source): the broadcast record, its unit last, which the unit's save sends
// back whole;
// then per AC, behind [F8, AC]: cooling fan-off, tolerance, heating fan-off;
// the black-out value; the four fan and four mode flags (saved with a zero
// after them); then the long source record [temperature enable, subnet,
// device, channel, humidity enable, subnet, device, channel].
Row temperatureModelDialog()
{
    const QString unit = QStringLiteral("Temperature Type");
    const QString power = QStringLiteral("Power-Saving Setting");
    const QString blackOut = QStringLiteral("Black Out Setting");
    const QString control = QStringLiteral("AirConditioner Control");
    const QString source = QStringLiteral("Temperature Source Setting");
    const QByteArray ac1(1, '\0');
    Row r = row("AirConditionerInfoPage0", 32812, "Kez V2.16");
    r.make = [] { return new AirConditionerInfoPage0; };
    // Of the broadcast record only the unit shows; a tolerance of 2 checks
    // "2°C/°F", a black-out value of 1 "A/C Off Upon Power Restore".
    r.reads << read(0xE0F8, QByteArray(), 5, unit, QStringLiteral("Failed To Get AC Temperature Type!"))
                   .showing({choiceAt(4)})
            << keyed(0x190F, 0, 3, power, QStringLiteral("Failed To Get Power-Saving Setting!"))
                   .showing({ticksAt(0), choiceAt(1, 2), ticksAt(2)})
            << keyed(0xA116, 0, 1, blackOut, QStringLiteral("Failed To Get Black Out Setting!")).showing({choiceAt(0)})
            << keyed(0xE124, 0, 8, control, QStringLiteral("Failed To Get AirConditioner Control Setting!"))
                   .showing({ticksAt(0), ticksAt(1), ticksAt(2), ticksAt(3), ticksAt(4), ticksAt(5), ticksAt(6), ticksAt(7)})
            << read(0xA11E, QByteArray(), 8, source, QStringLiteral("Failed To Get Temperature Source Setting!"))
                   .showing({ticksAt(0), numberAt(1), numberAt(2), numberAt(3), ticksAt(4), numberAt(5), numberAt(6),
                             numberAt(7)});
    r.saves << save(unit, {acked(0xE0FA, QByteArray(), 0)}) << save(power, {acked(0x1911, ac1, 1)})
            << save(blackOut, {acked(0xA118, ac1, 2)}) << save(control, {acked(0xE126, ac1, 3).padded(1)})
            << save(source, {acked(0xA120, QByteArray(), 4)});
    // The odd pattern: the temperature sensor at 0x7F/0xA4, channel 0xC9.
    r.shows << Shown{source, QStringLiteral("edit 127")} << Shown{source, QStringLiteral("edit 164")}
            << Shown{source, QStringLiteral("edit 201")};
    return r;
}

// The sensor monitor of AC 1 of a panel that offers the VRF room
// temperature and the show-room switch: behind [F8, AC] the source mode and
// four sensors of enable, subnet, device, channel; the device's switch
// ([0xC0] -> echoed, F8, switch; saved [0xC1, switch], answered [0xC1, F8])
// follows the record's save.
Row temperatureMonitorDialog()
{
    const QString group = QStringLiteral("Temperature Sensor Monitor Settings");
    Row r = row("AirConditionerInfoPage2", 32812, "Kez V2.30");
    r.make = [] { return new AirConditionerInfoPage2; };
    r.reads << keyed(0x1913, 0, 17, group, QStringLiteral("Failed To Get Temperature Sensor Monitor Setting!"))
                   .showing(QVector<FieldAt>{choiceAt(0)} + sensorEntries(1, 4))
            << read(0x2024, bytes("C0"), 1, group, QStringLiteral("Failed To Get Show Room Temperature!"), f8)
                   .showing({ticksAt(0)});
    r.saves << save(group, {acked(0x1915, QByteArray(1, '\0'), 0),
                            write(0x2024, bytes("C1"), 1).answeredWith(bytes("C1F8"))});
    // Its sensors' subnets and devices (all four shown in mode 1).
    r.busNumbers << busNumbersOf(0, 0, {2, 3, 6, 7, 10, 11, 14, 15});
    r.busNumbers.last().with = {ByteAt(0, 1)};
    // The odd pattern: sensor 1 at subnet 0xA4, device 0xC9, channel 0xEE.
    r.shows << Shown{group, QStringLiteral("edit 164")} << Shown{group, QStringLiteral("edit 201")}
            << Shown{group, QStringLiteral("edit 238")};
    return r;
}

// The humidity monitor of AC 1: [0x98, AC] -> echoed 0x98, F8, AC, the
// source mode and four sensors of four bytes; saved [0x99, AC, record],
// answered [0x99, F8, AC].
Row humidityMonitorDialog()
{
    const QString group = QStringLiteral("Humidity Sensor Monitor Settings");
    Row r = row("AirConditionerInfoPage4", 33076);
    r.make = [] { return new AirConditionerInfoPage4; };
    r.reads << read(0x2024, bytes("98"), 17, group, QStringLiteral("Failed To Get Humidity Sensor Monitor Setting!"),
                    bytes("F800"))
                   .showing(QVector<FieldAt>{choiceAt(0)} + sensorEntries(1, 4));
    r.saves << save(group, {write(0x2024, bytes("9900"), 0).answeredWith(bytes("99F800"))});
    // Its sensors' subnets and devices (all four shown in mode 1).
    r.busNumbers << busNumbersOf(0, 0, {2, 3, 6, 7, 10, 11, 14, 15});
    r.busNumbers.last().with = {ByteAt(0, 1)};
    // The odd pattern: sensor 1 at subnet 0xA4, device 0xC9, channel 0xEE.
    r.shows << Shown{group, QStringLiteral("edit 164")} << Shown{group, QStringLiteral("edit 201")}
            << Shown{group, QStringLiteral("edit 238")};
    return r;
}

// The sensor moods of AC 1 of the 4.3-inch panel: five blocks of two moods,
// [0x4A, block] -> echoed, F8, two bytes not looked at, the moods switch,
// the current mood, 64 bytes of eight sensors per mood; saved [0x4B, block,
// switch, mood, the 64 bytes], answered [0x4B, block, F8].
Row sensorMoodsDialog()
{
    const QString group = QStringLiteral("Temperature Sensor Moods Settings");
    const QString failed = QStringLiteral("Failed To Get Temperature Sensor Moods Setting!");
    Row r = row("AirConditionerInfoPage3", 9010, "Kez V2.30");
    r.make = [] { return new AirConditionerInfoPage3; };
    Save pressed = save(group, {});
    for (int block = 0; block < 5; ++block) {
        r.reads << read(0x2024, QByteArray(1, char(0x4A)) + char(block), 68, group, failed, f8);
        pressed.writes << write(0x2024, QByteArray(1, char(0x4B)) + char(block), block)
                              .range(2)
                              .answeredWithItself(2, f8);
    }
    // The last block's switch and mood stand; the mood shown is then mood 1,
    // the first half of block 0 (the other moods show once picked).
    r.reads[0].showing(sensorEntries(4, 8));
    for (int block = 1; block < 4; ++block)
        r.reads[block].showingNothing();
    r.reads[4].showing({ticksAt(2), choiceAt(3)});
    // Each block's write carries the last block's switch and mood (bytes 2
    // and 3 from the key): one value for all five.
    pressed.carriedBytes = {2, 3};
    r.saves << pressed;
    // The shown mood's sensors name a subnet and a device each.
    QVector<int> sensors;
    for (int sensor = 0; sensor < 8; ++sensor)
        sensors << 5 + 4 * sensor << 6 + 4 * sensor;
    r.busNumbers << busNumbersOf(0, 0, sensors);
    // The odd pattern: the shown mood (byte 3, 0xC9: 10 or more, mood 1)
    // has sensor 1 at subnet 0x13, device 0x38, channel 0x5D.
    r.shows << Shown{group, QStringLiteral("edit 19")} << Shown{group, QStringLiteral("edit 56")}
            << Shown{group, QStringLiteral("edit 93")};
    return r;
}

// An appliance's status record after the echoed [0x16]: its kind byte, the
// settings and read-outs, the 16-byte MCU version. The settings go out one
// at a time as they change: no record is saved back.
Row appliancePage(const char *pageClass, int type, const QString &group, uchar kind, int length,
                  const QString &failed)
{
    Row r = row(pageClass, type);
    r.reads << read(0x2024, bytes("16"), length, group, failed).withFixed(0, kind);
    return r;
}

} // namespace

QVector<Row> climateDeviceRows()
{
    QVector<Row> rows;
    const QString dehumidifier = QStringLiteral("Dehumidifier Status");
    const QString purifier = QStringLiteral("Air Purifier Status");
    rows << appliancePage("AirDehumidifierTemplate0", 33095, dehumidifier, 3, 26,
                          QStringLiteral("Failed To Get Dehumidity Status!"))
         << appliancePage("AirFilterTemplate0", 33093, purifier, 0xA8, 34,
                          QStringLiteral("Failed To Get Air Purifier Status!"));
    // The switch (record byte 1) is on: the functions' states show only as
    // switch pictures (their accessible name, which the runner does not
    // read) and in the summary, which names them only while it is on. A mode,
    // fan speed or humidity past its last item shows the first item.
    rows[0].reads[0].withFixed(1, 1).showing({choiceAt(2), choiceAt(3), ticksAt(4), choiceAt(5), ticksAt(6),
                                              numberAt(7), numberAt(8), choiceAt(9), textAt(10, 16)});
    // Two bytes not used after the functions, and two before the version.
    // The count-down hours (9, 10) past 12 show the first item, as 0 does:
    // their high byte is kept 0, so the low byte can show alone.
    rows[1].reads[0].withFixed(1, 1).withFixed(9, 0).showing({choiceAt(2), choiceAt(3), ticksAt(4), ticksAt(5), ticksAt(6),
                                              choiceAt(10), numberAt(11, 2), numberAt(13), numberAt(14, 2),
                                              textAt(18, 16)});
    // The odd pattern, behind the kind: room humidity 0x5D, error code 0x82.
    rows[0].shows << Shown{dehumidifier, QStringLiteral("label 93%")} << Shown{dehumidifier, QStringLiteral("label 82")};
    // PM2.5 0xF116, life time 0x3B, running time 0x6085 hours.
    rows[1].shows << Shown{purifier, QStringLiteral("label 61718")} << Shown{purifier, QStringLiteral("label 59%")}
                  << Shown{purifier, QStringLiteral("label 24709 Hours")};
    // A panel's weather station ([0x14] -> echoed, F8, subnet, device; saved
    // [0x15, subnet, device], answered [0x15, F8]) and health sensor ([0x4C]
    // -> echoed, F8, enable, subnet, device; saved [0x4D, ...]).
    const QString weather = QStringLiteral("Weather Station Setting");
    const QString health = QStringLiteral("Health Sensor Setting");
    Row app = row("AppTemplate0", 32812);
    app.reads << read(0x2020, bytes("14"), 2, weather, QStringLiteral("Failed To Get Weather Station Setting!"), f8)
                     .showing({numberAt(0), numberAt(1)})
              << read(0x2024, bytes("4C"), 3, health, QStringLiteral("Failed To Get Health Sensor Setting!"), f8)
                     .showing({ticksAt(0), numberAt(1), numberAt(2)});
    app.saves << save(weather, {write(0x2020, bytes("15"), 0).answeredWithItself(1, f8)})
              << save(health, {write(0x2024, bytes("4D"), 1).answeredWithItself(1, f8)});
    // The odd pattern: the weather station at 0x5A/0x7F, the health sensor
    // enabled (0x5A) at device 0xA4.
    app.shows << Shown{weather, QStringLiteral("edit 90")} << Shown{weather, QStringLiteral("edit 127")}
              << Shown{health, QStringLiteral("edit 164")};
    rows << app;
    // Two fans behind [0x58] -> echoed, F8: their count, then per fan its
    // mode, subnet, device, channel, low, medium, high; saved [0x59, count,
    // the two fans], answered [0x59, F8].
    const QString fans = QStringLiteral("Ceiling Fan Setting");
    Row fan = row("CeilingFanTemplate0", 32788);
    fan.reads << read(0x2024, bytes("58"), 15, fans, QStringLiteral("Failed To Get Ceiling Fan Setting!"), f8)
                     .list(0, 1, 7)
                     .showingEachItem({choiceAt(0), numberAt(1), numberAt(2), numberAt(3), numberAt(4), numberAt(5),
                                       numberAt(6)});
    fan.saves << save(fans, {write(0x2024, bytes("59"), 0).answeredWithItself(1, f8)});
    // The odd pattern: fan 1 at subnet 0xA4, device 0xC9, low 0x13.
    fan.shows << Shown{fans, QStringLiteral("edit 164")} << Shown{fans, QStringLiteral("edit 201")}
              << Shown{fans, QStringLiteral("edit 19")};
    rows << fan;
    return rows;
}

namespace {

// The eight commands of RF list 1 ("DETECT"): [1, number] -> a byte not
// looked at and the number, then type, subnet, device, parameters 1 to 4.
// The command editor writes them; the page saves none.
QVector<Read> rfList(const QString &group)
{
    QVector<Read> out;
    for (int number = 1; number <= 8; ++number)
        out << read(0xDC2B, QByteArray(1, char(1)) + char(number), 7, group,
                    QStringLiteral("Failed To Get %1th Command!").arg(number), QByteArray(1, '\0') + char(number))
                   .keyNotEchoed()
                   .showing(commandFields(typeFirst(Numbering::General)));
    return out;
}

// A door-side unit: the bell object behind F8 (subnet, device, channel),
// the LED colours of state Off ([0] -> a byte not looked at, then red,
// green, blue per indicator; saved [0, colours]), the RF list.
Row doorPanelPage(const char *pageClass, int type, int indicators)
{
    const QString bell = QStringLiteral("Bell Object ID");
    const QString led = QStringLiteral("LED Color");
    Row r = row(pageClass, type);
    // Behind the LED colours' first byte (not looked at): red, green, blue
    // of each indicator.
    QVector<FieldAt> colours;
    for (int offset = 1; offset < 1 + 3 * indicators; ++offset)
        colours << numberAt(offset);
    r.reads << read(0xA15C, QByteArray(), 3, bell, QStringLiteral("Failed To Get Bell Object ID!"), f8)
                   .showing({numberAt(0), numberAt(1), numberAt(2)})
            << read(0xA138, bytes("00"), 1 + 3 * indicators, led, QStringLiteral("Failed To Get LED Color!"))
                   .keyNotEchoed()
                   .showing(colours)
            << rfList(QString());
    r.saves << save(bell, {acked(0xA15E, QByteArray(), 0)}) << save(led, {acked(0xA136, bytes("00"), 1).range(1)});
    // "On" picked in the state combo: the colours of that state.
    r.pickReads << underKey(r.reads, 0, 1, r.reads.size() - 9, 1);
    // RF list 2 picked: its commands, read as list 1's.
    r.pickReads << underKey(readsOf(r.reads, 0xDC2B), 0, 2);
    // Typed as the user types: the generic edit of a colour at 255 is capped back.
    r.saves.last().edit = numberRetyped();
    // The odd pattern: the bell at subnet 0x5A, device 0x7F, channel 0xA4.
    r.shows << Shown{bell, QStringLiteral("edit 90")} << Shown{bell, QStringLiteral("edit 127")}
            << Shown{bell, QStringLiteral("edit 164")};
    return r;
}

// The TRV gateway's sixteen channels: per channel its 20-byte comment
// ([index] -> echoed, comment; saved when changed [index, comment],
// answered F8) and its information ([0x6F, index] -> echoed, F8, five bytes
// not looked at, in use, TRV ID, product ID, version, on/off, set and room
// temperatures, battery).
Row trvGatewayPage()
{
    const QString channels = QStringLiteral("TRV Channels");
    Row r = row("OtherTemplate2", 32866);
    QVector<Write> comments;
    for (int index = 0; index < 16; ++index) {
        const QByteArray channel(1, char(index));
        comments << acked(0xA13A, channel, r.reads.size());
        r.reads << read(0xA13C, channel, 20, channels, QStringLiteral("Failed To Get %1th Comment!").arg(index + 1))
                << read(0x2024, bytes("6F") + channel, 40, channels,
                        QStringLiteral("Failed To Get %1th TRV Information!").arg(index + 1), f8);
        // Each channel's values, where its description puts them (reply
        // byte 3 is record byte 0; bytes 0 to 4 are not looked at).
        r.reads[r.reads.size() - 2].showing({textAt(0, 20)});
        // The first channel's comment starts as a text the user can type
        // back, its ending zero followed by bytes no text shows: typed back,
        // it goes as the code of the text, not as the bytes first read.
        if (index == 0)
            r.reads[r.reads.size() - 2].startingWithText(0, "Hall");
        r.reads.last().showing({choiceAt(5), textAt(6, 4), textAt(10, 16), textAt(26, 10), choiceAt(36), numberAt(37),
                                numberAt(38), numberAt(39)});
    }
    r.saves << commentSave(channels, comments, QStringLiteral("Save Comment"));
    // After the echo and status: the TRV ID from reply byte 9 (record 6,
    // "8]" up to 0x82), the setting temperature (byte 40, record 37: 179)
    // and the battery (byte 42, record 39: 253 tenths of a volt).
    r.shows << Shown{channels, QStringLiteral("8]")} << Shown{channels, QStringLiteral("179")}
            << Shown{channels, QStringLiteral("25.3")};
    // Delete removes the TRVs picked: the first row, when the list was read.
    Button remove{channels, QStringLiteral("Delete"), {}, {}, {}};
    remove.before = [channels](MyDialog *page) {
        QGroupBox *box = PageFixture::group(page, channels);
        if (auto *table = box ? box->findChild<QTableWidget *>() : nullptr) {
            if (table->rowCount() > 0)
                table->selectRow(0);
        }
    };
    r.buttons << remove;
    return r;
}

// The HVAC unit from 4.18 on (wide delays, the fan-on delay, the CPH time,
// the reverse valve): unit protection [delay (2), off delay, on delay (2),
// fan-on delay (2)]; the three VAV voltages; the CPH time ([0x24] -> echoed,
// F8, a byte saved as 0, the time; saved [0x25, 0, time], answered [0x25,
// F8]); per switch n ([F8, n] -> F8, a byte not looked at, function, four
// steps; saved [F8, n, function, steps]).
Row hvacUnitPage()
{
    const QString unit = QStringLiteral("Unit Protection");
    const QString vav = QStringLiteral("VAV Opening Voltage Setting");
    const QString cph = QStringLiteral("CPH Time Setting");
    Row r = row("OtherTemplate3", 119, "Kez V4.18");
    // The protection delay; the off delay's index; the on and fan-on delays
    // as the items 5 to 900 named by their value, each of two bytes told
    // apart (a high byte of 1 is item "256", a low byte alone no item).
    r.reads << read(0xE3F4, QByteArray(), 7, unit, QStringLiteral("Failed To Get Unit Protection!"))
                   .showing({numberAt(0, 2), choiceAt(2), choiceAt(3), numberAt(4), choiceAt(5), numberAt(6)})
            << read(0xE3F8, QByteArray(), 3, vav, QStringLiteral("Failed To Get VAV Opening Voltage Setting!"))
                   .showing({choiceAt(0), choiceAt(1), choiceAt(2)})
            << read(0x2024, bytes("24"), 2, cph, QStringLiteral("Failed To Get CPH Time!"), f8).showing({numberAt(1)});
    Save time = save(cph, {write(0x2024, bytes("25"), 2).zeroes(0).answeredWithItself(1, f8)});
    time.edit = renumberEdit();
    // The protection delay typed as the user types: the generic edit of one
    // held at its cap (600) types 601, which the editor caps back.
    Save protection = save(unit, {acked(0xE3F6, QByteArray(), 0)});
    protection.edit = renumberEdit();
    r.saves << protection << save(vav, {acked(0xE3FA, QByteArray(), 1)}) << time;
    for (int n = 1; n <= 3; ++n) {
        const QString group = QStringLiteral("Switch%1(Sequence Running Time(min))").arg(n);
        const QByteArray key = QByteArray(1, char(0xF8)) + char(n);
        r.saves << save(group, {acked(0xE3FE, key, r.reads.size()).range(1)});
        // A byte not looked at, the function (switch 2: "Heat" is 2), the
        // four steps.
        r.reads << read(0xE3FC, key, 6, group, QStringLiteral("Failed To Get AC Mode Switch%1!").arg(n), f8)
                       .keyNotEchoed()
                       .showing({choiceAt(1, n == 2 ? 2 : 1), choiceAt(2), choiceAt(3), choiceAt(4), choiceAt(5)});
    }
    // Switch 1's function 0x7F, which no item names, is said as read, no
    // item current; its 4th step (record byte 5) 19 minutes. The protection
    // delay 5A 7F (23167 s), past its edit's 600, is shown as read.
    const QString switch1 = QStringLiteral("Switch1(Sequence Running Time(min))");
    r.shows << Shown{switch1, QStringLiteral("combo -1 said 127")} << Shown{switch1, QStringLiteral("combo 19 19")}
            << Shown{unit, QStringLiteral("edit 23167")};
    return r;
}

// The ceiling motion sensor's reads with "Motion" chosen: the two delays
// (seconds, big-endian), then commands 1 to 5 ([0, 0, index] -> echoed,
// subnet, device, parameters 1 to 4, type). Each delay goes back with a save
// of its own (0xD822 for the report delay, 0xD80C for the action delay),
// taken only while "Motionless" is chosen.
Row motionSensorPage()
{
    const QString commands = QStringLiteral("Object Of Current Action Type");
    const QString report = QStringLiteral("Report Time Delay");
    const QString action = QStringLiteral("Action Time Delay");
    Row r = row("OtherTemplate5", 133);
    r.reads << read(0xD824, QByteArray(), 2, report, QStringLiteral("Failed To Get Report Time Delay!"))
                   .showing({numberAt(0, 2)})
            << read(0xD818, QByteArray(), 2, action, QStringLiteral("Failed To Get Action Time Delay!"))
                   .showing({numberAt(0, 2)});
    for (int index = 0; index < 5; ++index)
        // Subnet, device, parameters 1 to 4, then the type.
        r.reads << read(0xD814, bytes("0000") + char(index), 7, commands,
                        QStringLiteral("Failed To Get %1th Command!").arg(index + 1))
                       .showing(commandFields(typeLast(Numbering::Inputs)));
    // Action type 2 picked: its commands, read as type 1's.
    r.pickReads << underKey(readsOf(r.reads, 0xD814), 1, 1);
    // Picked as the user picks it, one step down from "Motion": the page
    // enables the delays on the pick (and reads that type's commands).
    const auto motionless = [](MyDialog *page) {
        QComboBox *type = PageFixture::group(page, QStringLiteral("Select Devices"))->findChildren<QComboBox *>().value(1);
        // (While a job runs the page takes no pick.)
        if (!type || type->currentIndex() == 1 || page->isThreadRunning())
            return;
        type->setFocus();
        QTest::keyClick(type, Qt::Key_Down);
        PageFixture::waitIdle(page);
    };
    // The delays are edited only once "Motionless" is chosen: the edit
    // chooses it first, then moves the report delay's text or the seconds.
    const auto pageOf = [](QWidget *group) {
        QWidget *page = group;
        while (page && !qobject_cast<MyDialog *>(page))
            page = page->parentWidget();
        return qobject_cast<MyDialog *>(page);
    };
    const auto editing = [motionless, pageOf](std::function<void(QWidget *, bool)> change) {
        return [motionless, pageOf, change](QWidget *group, bool back) {
            if (MyDialog *page = pageOf(group)) {
                motionless(page);
                PageFixture::waitIdle(page);
            }
            change(group, back);
        };
    };
    auto second = std::make_shared<int>(0);
    Save reportSave = save(report, {acked(0xD822, QByteArray(), 0)});
    reportSave.edit = editing(renumberEdit());
    Save actionSave = save(action, {acked(0xD80C, QByteArray(), 1)});
    actionSave.edit = editing([second](QWidget *group, bool back) {
        QSpinBox *seconds = group->findChildren<QSpinBox *>().value(2);
        if (!seconds)
            return;
        if (!back)
            *second = seconds->value();
        // Stepped by key, as the user steps it.
        PageFixture::stepTo(seconds, back ? *second : (*second == 0 ? 1 : *second - 1));
    });
    reportSave.before = actionSave.before = motionless;
    r.saves << reportSave << actionSave;
    // The action delay 5A 7F, 23167 s: 6 hours, 26 minutes, 7 seconds.
    r.shows << Shown{action, QStringLiteral("spin 6")} << Shown{action, QStringLiteral("spin 26")}
            << Shown{action, QStringLiteral("spin 7")};
    return r;
}

} // namespace

QVector<Row> otherDeviceRows()
{
    QVector<Row> rows;
    Row rf = row("OtherTemplate0", 32868);
    rf.reads << rfList(QString());
    // The next key picked: its eight commands, read as the first's.
    rf.pickReads << underKey(rf.reads, 0, 2);
    // Each command's target subnet (record byte 1) and device (byte 2).
    rf.shows << Shown{QString(), QStringLiteral("127")} << Shown{QString(), QStringLiteral("164")};
    rows << rf;
    // The door bell's object held as broadcast subnet and device (FF FF),
    // which the edits show as 255.
    Row doorBell = doorPanelPage("OtherTemplate4", 32941, 2);
    doorBell.heldBytes << Row::HeldBytes{0, 0, bytes("ffff")};
    rows << doorPanelPage("OtherTemplate1", 32871, 3) << doorBell << doorPanelPage("OtherTemplate6", 32819, 3);
    rows << trvGatewayPage() << hvacUnitPage() << motionSensorPage();
    return rows;
}

QVector<Row> acOtherRows()
{
    QVector<Row> rows;
    rows << relayModulePage() << hvacModulePage();
    // The unit numbers alone, behind a byte not looked at.
    rows << vrfListPage("AirConditionerTemplate7", 32905, bytes("8E"), 1, 1,
                        QStringLiteral("Failed To Get Indoor AC Number!"),
                        QStringLiteral("Failed To Get %1th Indoor AC Comment!"), QStringLiteral("Save"));
    // Records of the number, VRF gateway and indoor addresses, and state.
    rows << vrfListPage("AirConditionerTemplate10", 32906, bytes("8E00"), 0, 4,
                        QStringLiteral("Failed To Get AC List Information!"), QStringLiteral("Failed To Get %1th AC Comment!"),
                        QStringLiteral("Save Comment"));
    // Its comment, then unit 1's record in place of the status: VRF address
    // 0xA4, indoor 0xC9, so control register (164 x 32 + 201) x 4 + 4001.
    rows.last().shows.resize(1);
    rows.last().shows << Shown{QStringLiteral("AC List Information"), QStringLiteral("164-201")}
                      << Shown{QStringLiteral("AC List Information"), QStringLiteral("25797")};
    rows << temperatureModelDialog() << temperatureMonitorDialog() << sensorMoodsDialog() << humidityMonitorDialog();
    return rows;
}

} // namespace Conformance
