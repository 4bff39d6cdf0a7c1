// The General pages of the gateways, converters, motors, security and the
// other modules: serial ports, network parameters, address ranges,
// whitelists, card numbers and the small records.
#include "generalrows.h"

#include "cppsqlite3db.h"
#include "globals.h"

#include "multilistctrl.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "projectwrites.h"
#include "serialgatewaypage.h"
#include "threadwidgets.h"

#include <QApplication>
#include <QLabel>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));

QByteArray key(uchar a)
{
    return QByteArray(1, char(a));
}

Row made(const char *name, int type, const char *firmware = "Kez V2.05")
{
    Row row;
    row.pageClass = QString::fromLatin1(name);
    row.type = type;
    row.firmware = QByteArray(firmware);
    return row;
}

int last(const Row &row)
{
    return row.reads.size() - 1;
}

// An hour or a minute in a time edit: 'A' (65) is no time of day, 19 is.
FieldAt timePartAt(int offset)
{
    return FieldAt{offset, 1, 19, false};
}

// The network parameters: the IP and route IP addresses and the six MAC
// bytes, a number each, then the port (high byte first); the DMX
// controller's record adds the DMX value and the DMX port.
QVector<FieldAt> networkShown(bool dmx)
{
    QVector<FieldAt> out = numbersAt(0, 14);
    out << numberAt(14, 2);
    if (dmx)
        out << numberAt(16) << numberAt(17, 2);
    return out;
}

} // namespace

namespace {

// The page a group stands on.
MyDialog *pageOf(QWidget *group)
{
    for (QWidget *up = group; up; up = up->parentWidget()) {
        if (auto *page = qobject_cast<MyDialog *>(up))
            return page;
    }
    return nullptr;
}

// What the user's hands set off lands: the job it starts ends (a job that
// runs already is left running).
void settle(QWidget *widget)
{
    MyDialog *page = pageOf(widget);
    if (page && !page->isThreadRunning())
        PageFixture::waitIdle(page);
    else
        QCoreApplication::processEvents();
}

// The editor over a table's cell as the user opens it: a list whose rows
// carry editors opens them on a click, another table on a double-click. A
// disabled table opens none.
QWidget *cellEditor(QTableWidget *table, int row, int column)
{
    if (QWidget *open = table->cellWidget(row, column))
        return open;
    if (!table->isEnabled())
        return nullptr;
    table->scrollToItem(table->item(row, column));
    QApplication::setActiveWindow(table->window());
    if (qobject_cast<MultiListCtrl *>(table)) {
        PageFixture::clickCell(table, row, column);
        settle(table);
        return table->cellWidget(row, column);
    }
    return PageFixture::openCellEditor(table, row, column);
}

// What a cell shows, also with its editor open over it.
QString cellShown(QTableWidget *table, int row, int column)
{
    QWidget *editor = table->cellWidget(row, column);
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        return combo->currentText();
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        return edit->text();
    return table->item(row, column)->text();
}

// The first row's cell of column given the text next makes of its own, then
// the one it had, by the user's hands: its editor opened, the text typed
// over what it holds, or its item picked. A cell whose editor opens only with another choice of its
// row (a black-out value beside its mode) is reached as the user reaches
// it: that choice is picked away, then back.
std::function<void(QWidget *, bool)> firstRowCellChange(int column, std::function<QString(const QString &)> next)
{
    auto was = std::make_shared<QString>();
    auto choice = std::make_shared<QPair<int, int>>(-1, -1);
    return [column, next, was, choice](QWidget *group, bool back) {
        QTableWidget *table = group->findChild<QTableWidget *>();
        if (!table || table->rowCount() == 0 || !table->item(0, column))
            return;
        // Set back through the choice it was reached by.
        if (back && choice->first >= 0) {
            if (auto *combo = qobject_cast<QComboBox *>(cellEditor(table, 0, choice->first)))
                PageFixture::pick(combo, choice->second);
            settle(table);
            return;
        }
        if (!back)
            *was = cellShown(table, 0, column);
        const QString text = back ? *was : next(*was);
        QWidget *editor = cellEditor(table, 0, column);
        *choice = qMakePair(-1, -1);
        if (!editor && qobject_cast<MultiListCtrl *>(table) && !back) {
            for (int other = 0; other < table->columnCount(); ++other) {
                auto *combo = qobject_cast<QComboBox *>(table->cellWidget(0, other));
                if (combo && combo->count() > 1) {
                    *choice = qMakePair(other, combo->currentIndex());
                    PageFixture::pick(combo, (combo->currentIndex() + 1) % combo->count());
                    break;
                }
            }
        } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            if (combo->findText(text) >= 0)
                PageFixture::pick(combo, combo->findText(text));
        } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            // Left open: a Save commits it (Return would press the
            // dialog's default button).
            edit->setFocus();
            PageFixture::typeInto(edit, text);
        }
        settle(table);
    };
}

// The audio matrix player: the zone record (a count of zone bytes, then
// four; the save leaves the count out) and the volume mode and volume. With
// volumeShown the device holds the mode that shows the volume slider
// ("Volume Restore To Last Setting From Panel", 0), so the slider is judged
// at its ends; else the mode moves with the other bytes.
Row audioMatrixRow(bool volumeShown)
{
    Row row = made("GeneralTemplate52", 32891);
    const QString zones = QStringLiteral("Zone Setting");
    const QString volume = QStringLiteral("Volume Setting");
    // The zone type is one choice coded in the four zone bytes: the
    // device answers 01 01 02 for the first three, so the last alone
    // picks the type (03: "Zone Type 3"). The volume mode (0: restored
    // from the panel), then the volume.
    row.reads << statusRead(0x2024, 0x84, 5, zones, QStringLiteral("Failed To Get Zone Setting!"))
                     .list(0, 1, 1)
                     .withFixed(1, 0x01)
                     .withFixed(2, 0x01)
                     .withFixed(3, 0x02)
                     .showing({choiceAt(4, 3)})
              << statusRead(0x2024, 0xA0, 2, volume, QStringLiteral("Failed To Get Volume Setting!"));
    if (volumeShown)
        row.reads.last().withFixed(0, 0x00).showing({numberAt(1)});
    else
        row.reads.last().showing({choiceAt(0), numberAt(1)});
    row.saves << save(zones, {write(0x2024, key(0x85), 0).leavesOut(0)})
              << save(volume, {write(0x2024, key(0xA1), 1)});
    // The zone bytes 01 01 02 EE are no zone type's: said as read (the
    // number 0x010102EE), its outputs as read; the volume (byte 1) is shown
    // as it came.
    row.shows << Shown{zones, QStringLiteral("combo -1 said 16843502")} << Shown{zones, QStringLiteral("label Zone 238")}
              << Shown{volume, QStringLiteral("label 127")};
    return row;
}

} // namespace

// Another text in a table's first row, then the one it had.
std::function<void(QWidget *, bool)> firstRowCellEdit(int column, QStringList texts)
{
    return firstRowCellChange(column, [texts](const QString &was) {
        for (const QString &text : texts) {
            if (text != was)
                return text;
        }
        return was;
    });
}

// A card number in a list's first row one off (its lowest bit turned over),
// then the one it had: a number four bytes wide that changes in its lowest byte.
std::function<void(QWidget *, bool)> cardNumberEdit(int column)
{
    return firstRowCellChange(column, [](const QString &was) { return QString::number(was.toULongLong() ^ 1u); });
}

// The group's first line edit typed one up (255 wraps to 0), then typed back
// to the text it had: an edit of a byte the editor takes whatever it holds.
std::function<void(QWidget *, bool)> numberRetyped()
{
    auto was = std::make_shared<QString>();
    return [was](QWidget *group, bool back) {
        auto *edit = group->findChild<QLineEdit *>();
        if (!edit)
            return;
        if (!back)
            *was = edit->text();
        PageFixture::typeInto(edit, back ? *was : QString::number((was->toInt() + 1) % 256));
        QMetaObject::invokeMethod(edit, "editingFinished");
    };
}

// A Save's before that picks, as the user does, the first mode of the serial
// ports that shows group (the console shows only for the modes that use it).
std::function<void(MyDialog *)> pickModeShowing(const QString &group)
{
    return [group](MyDialog *page) {
        QWidget *box = PageFixture::group(page, group);
        if (!box)
            return;
        for (const QString &port : {QStringLiteral("RS232 Parameter"), QStringLiteral("RS485 Parameter")}) {
            QGroupBox *modes = PageFixture::group(page, port);
            auto *mode = modes ? modes->findChild<QComboBox *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
            for (int i = 0; mode && i < mode->count() && !box->isVisibleTo(page); ++i) {
                PageFixture::pick(mode, i);
                PageFixture::waitIdle(page);
            }
            if (box->isVisibleTo(page))
                return;
        }
    };
}

// The combo of a group (the first, or the n-th) set to a text, then back.
std::function<void(QWidget *, bool)> comboEdit(const QString &text, int nth)
{
    auto was = std::make_shared<int>(-1);
    return [text, nth, was](QWidget *group, bool back) {
        const QList<QComboBox *> combos = group->findChildren<QComboBox *>();
        if (combos.size() <= nth)
            return;
        QComboBox *combo = combos.at(nth);
        if (back) {
            PageFixture::pick(combo, *was);
            return;
        }
        *was = combo->currentIndex();
        PageFixture::pick(combo, combo->findText(text));
    };
}

// The first tick box of a group turned over, shown or not.
std::function<void(QWidget *, bool)> tickEdit()
{
    return [](QWidget *group, bool) {
        if (QCheckBox *box = group->findChild<QCheckBox *>())
            box->click();
    };
}

// The serial converters: RS232 (mode, baud, parity, stop), the UPB
// network ID, RS485 (the same, waiting time, AC brand), then the console
// and lighting bridge; no reply but the console's carries a status.
void serialPorts(Row &row, bool networkId, uchar amplifierCode)
{
    const QString rs232 = QStringLiteral("RS232 Parameter");
    const QString rs485 = QStringLiteral("RS485 Parameter");
    // The mode, baud, parity and stop-bit indexes. Every mode but "Convert"
    // (code 3, and the gateway's "Paradox", 10) presets the other three, so
    // the mode rests at 3 while they are moved.
    row.reads << read(0x201C, key(0x00), 4, rs232, QStringLiteral("Failed To Get RS232 Parameter!"))
                     .showing({choiceResting(0, 3, 0), choiceAt(1), choiceAt(2), choiceAt(3)});
    // The device holds what a mode of fixed parameters fixes, as the page
    // shows and sends it: the baud rate the mode names (or the record's, a
    // code of no such mode), no parity, one stop bit.
    const bool cBus = row.pageClass == QLatin1String("GeneralTemplate59");
    const bool paradox = row.pageClass == QLatin1String("GeneralTemplate7");
    row.reads.last().completed = [cBus, paradox](QByteArray &record) {
        const int mode = uchar(record.at(0));
        if (mode == 3 || (paradox && mode == 10))
            return;
        const QHash<int, int> bauds = cBus ? QHash<int, int>{{10, 5}} : QHash<int, int>{{1, 4}, {2, 5}, {6, 9}, {9, 9}};
        record[1] = char(bauds.value(mode, uchar(record.at(1))));
        record[2] = 0;
        record[3] = 1;
    };
    row.reads.last().completedValues = true;
    // The project-row steps find the port in amplifier mode: its Save keeps
    // the zone's audio row.
    if (amplifierCode)
        row.projectBytes << Row::HeldBytes{last(row), 0, QByteArray(1, char(amplifierCode))};
    // A mode of the user's parameters, so no network ID goes with it.
    // The serial saves read no status: a reply echoing the sub-command is one.
    Save port = save(rs232, {write(0x201C, key(0x01), last(row)).anyAnswerSucceeds()});
    port.edit = comboEdit(QStringLiteral("Convert"));
    if (paradox) {
        // Under "Paradox" the group's status line tells the gateway's link to
        // the panel, tested after the read and after a good Save: the
        // device says the link is up. It shows no byte the Save sends.
        row.answers << Row::Answer{0x2024, key(0xC6), QByteArray("\xF8\x00", 2)};
        port.showsStatus = [](const QWidget *widget) {
            const auto *label = qobject_cast<const QLabel *>(widget);
            return label && label->buddy() == nullptr
                   && (label->text().isEmpty() || label->text() == QLatin1String("Link Successfully!")
                       || label->text() == QLatin1String("Link Fail!"));
        };
    }
    row.saves << port;
    if (networkId)
        // The RS232 Save sends the network ID under UPB: a failed read of it
        // refuses that Save.
        row.reads << read(0x201A, key(0x64), 1, rs232, QStringLiteral("Failed To Get Network ID!"))
                         .showing({numberAt(0)})
                         .guardingSaves();
    // The mode (3: "Convert"), baud, parity and stop bits, the waiting time
    // (high byte first) and the AC brand.
    row.reads << read(0x201C, key(0x02), 7, rs485, QStringLiteral("Failed To Get RS485 Parameter!"))
                     .showing({choiceAt(0, 3), choiceAt(1), choiceAt(2), choiceAt(3), numberAt(4, 2), choiceAt(6)});
    row.saves << save(rs485, {write(0x201C, key(0x03), last(row)).anyAnswerSucceeds()});
}

void consoleSetting(Row &row)
{
    const QString group = QStringLiteral("Console Setting");
    // The console's enable, subnet and device, then the lighting's.
    row.reads << statusRead(0x2024, 0x81, 6, group, QStringLiteral("Failed To Get Console Setting!"))
                     .showing({ticksAt(0), numberAt(1), numberAt(2), ticksAt(3), numberAt(4), numberAt(5)});
    // The group shows only for the modes that use it.
    Save saved = save(group, {write(0x2024, key(0x82), last(row))});
    saved.edit = tickEdit();
    saved.before = pickModeShowing(group);
    row.saves << saved;
    // The console's subnet and device IDs (bytes 1 and 2), the lighting
    // subnet ID (byte 4), in decimal.
    row.shows << Shown{group, QStringLiteral("edit 127")} << Shown{group, QStringLiteral("edit 164")}
              << Shown{group, QStringLiteral("edit 238")};
}

QVector<Row> gatewayGeneralRows()
{
    QVector<Row> rows;
    const QString manual = QStringLiteral("Manual Programming");

    // The motor controller: no record of its own; the frame's comment Save
    // keeps its curtain row (room, type, name). The comment (20 bytes, any
    // reply a text) and its Save are declared here, so that the Saves of
    // one window, the room taken away and given again among them, are
    // stepped with the curtain type and room beside the comment.
    {
        Row row = made("GeneralTemplate10", 32784);
        const QString comment = QStringLiteral("Device Comment");
        row.reads << read(0x000E, QByteArray(), 20, comment, QStringLiteral("Get Comment (Time Out)!"))
                         .mayBeShort(0)
                         .showing({textAt(0, 20)});
        row.saves << save(comment, {write(0x0010, QByteArray(), last(row))});
        // The odd pattern's 20 bytes as the comment's text.
        row.shows << Shown{comment, QStringLiteral("edit ")
                                        + QString::fromUtf8(bytes("5a7fa4c9ee13385d82a7ccf1163b6085aacff419"))};
        const QString test = QStringLiteral("Device Test");
        for (const char *button : {"Open", "Stop", "Close"})
            row.unread << Unread{test, QString::fromLatin1(button),
                                 QStringLiteral("a test of the motor, sent without a reply")};
        rows << row;
    }

    // The dimmer with leading- or trailing-edge channels: manual programming,
    // the modes of its four channels, then its working status (no save).
    {
        Row row = made("GeneralTemplate2", 7094);
        const QString dimming = QStringLiteral("Dimming Setting");
        // "Enable" is ticked when the byte is 0.
        row.reads << read(0x0280, QByteArray(), 1, manual, QStringLiteral("Failed To Get Manual Programming!"))
                         .showing({choiceAt(0)});
        row.saves << save(manual, {write(0x0282, QByteArray(), 0).answeredWith(f8)});
        row.reads << statusRead(0x2024, 0x0A, 5, dimming, QStringLiteral("Failed To Get Dimming Setting!"))
                         .list(0, 1, 1)
                         .showingEachItem({choiceAt(0)});
        Save modes = save(dimming, {write(0x2024, key(0x0B), 1)});
        modes.edit = firstRowCellEdit(1, {QStringLiteral("LE Mode"), QStringLiteral("TE Mode")});
        row.saves << modes;
        // The mains half period (two bytes), the temperature, the
        // over-temperature flag and the four channels' over-current flags.
        row.reads << statusRead(0x2024, 0x89, 8, QStringLiteral("Working Status"),
                                QStringLiteral("Failed To Get Working Status!"))
                         .showing({numberAt(0, 2), numberAt(2), choiceAt(3), choiceAt(4), choiceAt(5), choiceAt(6),
                                   choiceAt(7)});
        // 50000 / (90 x 256 + 127) hertz, and the temperature byte 164.
        row.shows << Shown{QStringLiteral("Working Status"), QStringLiteral("label Frequence:2.16(HZ)")}
                  << Shown{QStringLiteral("Working Status"), QStringLiteral("label Temperature:164(°C)")};
        rows << row;
    }

    // The DMX controller: the network parameters with the two DMX values.
    {
        Row row = made("GeneralTemplate5", 32);
        const QString network = QStringLiteral("Network Parameters");
        row.reads << read(0xF037, QByteArray(), 19, network, QStringLiteral("Failed To Get Network Parameters!"))
                         .showing(networkShown(true));
        row.saves << save(network, {write(0xF039, QByteArray(), 0).answeredWith(f8)});
        // The IP address (bytes 0-3), the port (14-15, high byte first) and
        // the DMX port (17-18).
        row.shows << Shown{network, QStringLiteral("edit 90.127.164.201")} << Shown{network, QStringLiteral("edit 24709")}
                  << Shown{network, QStringLiteral("edit 53236")};
        rows << row;
    }

    // The DALI controller: the network power supply (sub-command, no status).
    {
        Row row = made("GeneralTemplate6", 7080);
        const QString supply = QStringLiteral("Network Power Supply");
        // The supply byte: 0 internal, 1 external; any other is said as read
        // beside the radios, none ticked (the pattern's 90).
        row.reads << read(0x2004, key(0x00), 1, supply, QStringLiteral("Failed To Get Network Power Supply Type!"))
                         .showing({choiceAt(0)});
        row.shows << Shown{supply, QStringLiteral("label 90")};
        // The answer repeats the sub-command and the value.
        row.saves << save(supply, {write(0x2004, key(0x01), 0).answeredWithItself()});
        rows << row;
    }

    // The older COM-port gateway: its mode, RS232 and RS485 codes (each
    // reply led by the status), then the 16-byte network parameters.
    {
        Row row = made("GeneralTemplate53", 1201);
        const QString mode = QStringLiteral("RS232<->Kez-BUS Mode");
        const QString rs232 = QStringLiteral("RS232 Parameter");
        const QString rs485 = QStringLiteral("RS485 Parameter");
        const QString network = QStringLiteral("Network Parameters");
        // The baud and stop/parity codes count from 1 (0 shows as 1 does).
        row.reads << read(0xE42C, QByteArray(), 1, mode, QStringLiteral("Failed To Get Mode!"), f8).showing({choiceAt(0)})
                  << read(0xE41C, QByteArray(), 2, rs232, QStringLiteral("Failed To Get RS232 Parameter!"), f8)
                         .showing({choiceAt(0, 2), choiceAt(1, 2)})
                  << read(0xDA5D, QByteArray(), 2, rs485, QStringLiteral("Failed To Get RS485 Parameter!"), f8)
                         .showing({choiceAt(0, 2), choiceAt(1, 2)})
                  << read(0xF037, QByteArray(), 16, network, QStringLiteral("Failed To Get Network Parameters!"))
                         .showing(networkShown(false));
        // The route IP address (bytes 4-7) and the port (14-15, high byte first).
        row.shows << Shown{network, QStringLiteral("edit 238.19.56.93")} << Shown{network, QStringLiteral("edit 24709")};
        // The mode's answer carries its status second.
        row.saves << save(mode, {write(0xE42E, QByteArray(), 0).answeredWith(bytes("00f8"))})
                  << save(rs232, {write(0xE41E, QByteArray(), 1).answeredWith(f8)})
                  << save(rs485, {write(0xDA5F, QByteArray(), 2).answeredWith(f8)})
                  << save(network, {write(0xF039, QByteArray(), 3).answeredWith(f8)});
        rows << row;
    }

    {
        Row row = made("GeneralTemplate8", 32912);
        serialPorts(row, true, 9);
        consoleSetting(row);
        // The amplifier's zones 1 and 2: zone 1 in the project's first
        // room, zone 2 in a room the project no longer has.
        row.thingRooms.seed = [] {
            QVERIFY(workDatabase.execDML(
                QStringLiteral("delete from tbl_project_audio where zone_subnet_id=1 and zone_device_id=2")));
            QVERIFY(workDatabase.execDML(QStringLiteral(
                "insert into tbl_project_audio(id,room_id,subnet_id,device_id,volume,version,music_type,zone_no,"
                "zone_subnet_id,zone_device_id) values(4401,(select min(room_id) from tbl_project_room),0,0,30,'v3',"
                "2,1,1,2),(4402,(select max(room_id)+7 from tbl_project_room),0,0,12,'v3',2,2,1,2)")));
        };
        row.thingRooms.shown = [](MyDialog *page) {
            QVector<QPair<QString, QString>> out;
            auto *gateway = qobject_cast<SerialGatewayPage *>(page);
            if (!gateway || !gateway->zoneCombo() || !gateway->roomCombo())
                return out;
            for (int zone = 0; zone < gateway->zoneCombo()->count(); ++zone) {
                PageFixture::pick(gateway->zoneCombo(), zone);
                PageFixture::waitIdle(page);
                out << qMakePair(gateway->roomCombo()->currentText(),
                                 roomNamedBy(QStringLiteral("tbl_project_audio"),
                                             QStringLiteral("zone_subnet_id=1 and zone_device_id=2 and zone_no=%1")
                                                 .arg(zone + 1)));
            }
            return out;
        };
        rows << row;
    }
    {
        Row row = made("GeneralTemplate59", 32952);
        serialPorts(row, false);
        consoleSetting(row);
        rows << row;
    }

    // The security module: its clock (set, not a record: the year goes back
    // in another numbering with the weekday after it), the daylight-saving
    // dates and the broadcasting flag; each reply leads with the status.
    {
        Row row = made("GeneralTemplate12", 3049);
        const QString clock = QStringLiteral("Date Time Of Logic Module");
        const QString daylight = QStringLiteral("Daylight Saving Date");
        const QString broadcast = QStringLiteral("Broadcasting Time");
        // The clock's year, month, day, hour, minute and second. The year
        // moves the date only beside a real month and day, so those rest at
        // 1 March while the others move, and each case starts on 18 May; the
        // device may hold date bytes that name no day, which the page says
        // as read. The daylight-saving enable and the start and end months
        // and days; the flag.
        row.reads << read(0xDA00, QByteArray(), 6, clock, QStringLiteral("Failed To Get Device Time!"), f8)
                         .startingWith(1, 5)
                         .startingWith(2, 18)
                         .showing(dateAt(0, 1, 2) + QVector<FieldAt>{numberAt(3), numberAt(4), numberAt(5)})
                  << read(0xDA04, QByteArray(), 5, daylight, QStringLiteral("Failed To Get Daylight Saving Date!"), f8)
                         .showing({ticksAt(0), numberAt(1), numberAt(2), numberAt(3), numberAt(4)})
                  << read(0xDA40, QByteArray(), 1, broadcast, QStringLiteral("Failed To Get Broadcasting Time!"), f8)
                         .showing({ticksAt(0)});
        // Refused after a failed clock read.
        row.buttons << Button{clock, QStringLiteral("Save"), {0}, {}, {}};
        // The clock's Save sets it from what the group shows, with the
        // weekday of the day it sends (Sunday 0).
        row.saves << save(clock, {write(0xDA02, QByteArray(), 0).range(0, 6).followedByWorkedOut(clockWeekday).answeredWith(f8)})
                  << save(daylight, {write(0xDA06, QByteArray(), 1).answeredWith(f8)})
                  << save(broadcast, {write(0xDA42, QByteArray(), 2).answeredWith(f8)});
        // The odd pattern's clock: the year byte 90, so 18 May 2090, a
        // Thursday; the second 0x13.
        row.shows << Shown{clock, QStringLiteral("label Thursday")} << Shown{clock, QStringLiteral("spin 19")};
        rows << row;
    }

    // The KNX gateway: five address ranges of an index and six bytes (the
    // save numbers the ranges 0 to 4), then the setting of AC 1.
    {
        Row row = made("GeneralTemplate51", 32865);
        const QString ranges = QStringLiteral("Address Range");
        const QString ac = QStringLiteral("AC Setting");
        // Each range's index byte leads its six numbers and is not shown.
        QVector<FieldAt> rangeFields;
        for (int range = 0; range < 5; ++range)
            rangeFields << numbersAt(7 * range + 1, 7 * range + 7);
        // The enable flag, the control method (1: "LEARN IR"), the target
        // device and the six group addresses.
        row.reads << read(0x2024, key(0x3E), 35, ranges, QStringLiteral("Failed To Get Address Range Setting!"))
                         .showing(rangeFields)
                  << read(0x2024, bytes("4400"), 22, ac, QStringLiteral("Failed To Get AC Setting!"))
                         .showing(QVector<FieldAt>{ticksAt(0), choiceAt(1)} + numbersAt(2, 22));
        Write numbered = write(0x2024, key(0x3F), 0).answeredWith(bytes("3ff8"));
        for (int range = 0; range < 5; ++range)
            numbered.fixes(7 * range, uchar(range));
        row.saves << save(ranges, {numbered}) << save(ac, {write(0x2024, bytes("4500"), 1).answeredWith(bytes("4500f8"))});
        // AC 2's setting, read as AC 1's.
        row.pickReads << underKey(row.reads, 1, 1, 1, 1);
        // The control range's start sub (byte 3), the feedback range's own
        // start sub (byte 10) and the curtain range's end sub (byte 34).
        row.shows << Shown{ranges, QStringLiteral("edit 201")} << Shown{ranges, QStringLiteral("edit 204")}
                  << Shown{ranges, QStringLiteral("edit 68")};
        rows << row;
    }

    // The audio matrix player: the zone record (a count of zone bytes, then
    // four; the save leaves the count out) and the volume mode and volume.
    rows << audioMatrixRow(false);

    // The Zigbee bus converter: 16 whitelist entries (flag, subnet, device)
    // and their checksum, saved only through its dialog.
    {
        Row row = made("GeneralTemplate78", 33078);
        // Each entry's enable flag, subnet ID and device ID; the checksum
        // after them is not shown.
        QVector<FieldAt> entries;
        for (int entry = 0; entry < 16; ++entry)
            entries << choiceAt(3 * entry) << numberAt(3 * entry + 1) << numberAt(3 * entry + 2);
        row.reads << read(0x2024, bytes("6802"), 49, QStringLiteral("Whitelist Address Information"),
                          QStringLiteral("Failed To Get Whitelist Address Information!"), f8)
                         .showing(entries)
                         .completedBy([](QByteArray &record) {
                             uchar sum = 0;
                             for (int i = 0; i < 48; ++i)
                                 sum = uchar(sum + uchar(record.at(i)));
                             record[48] = char(~sum);
                         });
        // Entry 1's subnet ID (byte 1) and entry 16's device ID (byte 47).
        row.shows << Shown{QStringLiteral("Whitelist Address Information"), QStringLiteral("127")} << Shown{QStringLiteral("Whitelist Address Information"), QStringLiteral("37")};
        rows << row;
    }

    // The hotel unit with a card reader: the card now in it (no save), the
    // valid card numbers (a count, four bytes each) and the valid ranges
    // (a count, a start and an end each); a save echoes its selector and
    // count, then gives the status.
    {
        Row row = made("GeneralTemplate79", 32938);
        const QString cards = QStringLiteral("Valid Card NO");
        const QString ranges = QStringLiteral("Valid Card NO Range");
        // A card is in the reader (presence 1), or its validity and number
        // show nothing.
        row.reads << read(0x2024, bytes("6810"), 6, QStringLiteral("Current Card NO"),
                          QStringLiteral("Failed To Get Current Card NO!"))
                         .withFixed(0, 1)
                         .showing({choiceAt(0), choiceAt(1), numberAt(2, 4)})
                  << read(0x2024, bytes("6812"), 9, cards, QStringLiteral("Failed To Get Valid Card NO!"))
                         .list(0, 1, 4)
                         .showingEachItem({numberAt(0, 4)})
                  << read(0x2024, bytes("6814"), 17, ranges, QStringLiteral("Failed To Get Valid Card NO Range!"))
                         .list(0, 1, 8)
                         .showingEachItem({numberAt(0, 4), numberAt(4, 4)})
                         // Each range ends at or after its start, or no save takes it.
                         .withFixed(8, 0xFF)
                         .withFixed(16, 0xFF);
        Save cardList = save(cards, {write(0x2024, bytes("6813"), 1).answeredWithItself(3, f8)});
        cardList.edit = cardNumberEdit(1);
        Save rangeList = save(ranges, {write(0x2024, bytes("6815"), 2).answeredWithItself(3, f8)});
        rangeList.edit = cardNumberEdit(1);
        // Card numbers travel least significant byte first: the first card is
        // bytes 1-4 (0xEEC9A47F), the second 5-8; the first range ends at
        // bytes 5-8 with byte 8 fixed at 0xFF.
        row.shows << Shown{cards, QStringLiteral("4006192255")} << Shown{cards, QStringLiteral("2187147283")}
                  << Shown{ranges, QStringLiteral("4284299283")};
        // The card in the reader: validity 0x7F is not 1, the number bytes
        // 2-5 (0x13EEC9A4).
        row.shows << Shown{QStringLiteral("Current Card NO"), QStringLiteral("label 334416292;Invalid Card;")};
        row.saves << cardList << rangeList;
        rows << row;
    }

    // The thermostats with a server link: the current address and the server
    // in its enable form (their saves belong to the server block's rows),
    // then the LED luminance with its reduce time.
    {
        Row row = made("GeneralTemplate25", 32845);
        const QString ip = QStringLiteral("IP Address");
        const QString luminance = QStringLiteral("LED Luminance Setting");
        row.reads << currentAddress(ip) << serverRecord(ip, QStringLiteral("Failed To Get Server Ip Address!"))
                  // The reduce time (30: its first step) and the brightness;
                  // bytes 0, 1 and 4 are kept.
                  << read(0xE010, QByteArray(), 5, luminance, QStringLiteral("Failed To Get LED Luminance Setting!"), f8)
                         .showing({choiceAt(2, 30), numberAt(3)});
        row.saves << save(luminance, {write(0xE012, QByteArray(), last(row)).answeredWith(f8)})
                  << save(ip, {serverWrite(1)});
        serverShown(row, ip, false);
        // The password (record bytes 6-9) with a byte above 0x7F ("Abéz" read as Latin-1).
        row.heldBytes << Row::HeldBytes{1, 6, bytes("4162e97a")};
        rows << row;
    }

    // The RGBW 0-10 V dimmer: the server block in its style form (the
    // server Save sends the record, then the domain name; the DNS Save asks
    // for the unlock password); the room is a project row.
    {
        Row row = made("GeneralTemplate74", 32846);
        const QString ip = QStringLiteral("IP Address");
        row.reads << currentAddress(ip) << serverRecord(ip, QStringLiteral("Failed To Get Server Information!"))
                  << domainName(ip) << dnsServer();
        row.saves << save(ip, {serverWrite(1), write(0x2024, bytes("bd01"), 2)});
        Save dns = save(QStringLiteral("DNS Server Information"), {write(0x2024, bytes("bd00"), 3)});
        dns.answer = unlockDns;
        row.saves << dns;
        serverShown(row, ip, true);
        // Two parts of the colour light the app editor left, each of its
        // own type, rgb and light id: a comment typed or a room picked
        // changes those in place and adds none of the two it lacks.
        row.seededParts = true;
        row.projectSetUp = [](MyDialog *) {
            QVERIFY(workDatabase.execDML(QStringLiteral(
                "insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,channel,"
                "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) "
                "select 44,2,'Strip',1,2,1,'strip_on','strip_off',60,0,2,1,0,'2.0',3 union all "
                "select 45,1,'Spot',1,2,3,'light_on_3','light_off_3',30,0,1,0,0,'2.0',3")));
        };
        rows << row;
    }

    // The SMS security module: the device lock (read before the comment;
    // locking is a command of its tick), the arming schedules (three
    // auto-arming and three auto-disarming slots after the area byte), the
    // battery and mains voltages and the information text (no saves).
    {
        Row row = made("GeneralTemplate55", 32935);
        const QString arming = QStringLiteral("Arming Setting");
        // The auto-arming slots the page opens on: each an enable flag, the
        // hour, the minute and the mode (2: "Night"); the auto-disarming
        // half shows only in the other view of the mode combo.
        QVector<FieldAt> armingFields;
        for (int slot = 0; slot < 3; ++slot)
            armingFields << ticksAt(4 * slot) << timePartAt(4 * slot + 1) << timePartAt(4 * slot + 2)
                         << choiceAt(4 * slot + 3, 2);
        // The battery and mains voltages: single-precision numbers, high
        // byte first, shown to two decimals, so their lower three bytes come
        // as 0 (alone they show nothing).
        Read voltages = statusRead(0x2024, 0x88, 8, QStringLiteral("Voltage Parameters"),
                                   QStringLiteral("Failed To Get Voltage Parameters!"));
        for (int low : {1, 2, 3, 5, 6, 7})
            voltages.withFixed(low, 0);
        row.reads << read(0x201C, key(0x14), 1, QStringLiteral("Select Devices"), QStringLiteral("Failed To Get Device Lock!"))
                         .beforeFrame()
                         .showing({ticksAt(0)})
                  << read(0x010E, key(0x01), 24, arming, QStringLiteral("Failed To Get Arming Setting!")).showing(armingFields)
                  << voltages.showing({numberAt(0, 4), numberAt(4, 4)})
                  << read(0x2024, bytes("6806"), 241, QStringLiteral("Information"), QStringLiteral("Failed To Get Information!"), f8)
                         .mayBeShort(0)
                         .showing({textAt(0, 241)});
        row.saves << save(arming, {write(0x0110, key(0x01), 1).answeredWith(f8)});
        // The second auto-arming slot: hour 19 (byte 5) and minute 56 (byte 6).
        row.shows << Shown{arming, QStringLiteral("spin 19:56")};
        rows << row;
    }
    return rows;
}

QVector<Row> audioMatrixVolumeShownRows()
{
    return {audioMatrixRow(true)};
}

QVector<Exemption> gatewayGeneralExemptions()
{
    return {
        {QStringLiteral("GeneralTemplate0"), QStringLiteral("no device record of its own: the frame's comment, MAC and address")},
    };
}

} // namespace Conformance
