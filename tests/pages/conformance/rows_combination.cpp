// The relay combination pages: motor pairs (an enable mask, then one running
// time per pair), the AC relay groups, the fan-coil sensor source and the
// valve links, all saved by the one "Combination" Save.
#include "familyrows.h"

#include "combinationpage.h"
#include "conformancep6parts.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "pagefixture.h"
#include "threadwidgets.h"

#include <QPointer>
#include <QSpinBox>
#include <memory>
#include <QtTest>

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));
const QString motors = QStringLiteral("Relay Channels For Motor Control");
const QString acGroups = QStringLiteral("Relay Channels For Air-Condition Control");
const QString sensors = QStringLiteral("Temperature Sensor Source");
const QString valves = QStringLiteral("Valve Link");
const QString combination = QStringLiteral("Combination");

// The motor record: mask (one byte, or two high first), then a time per pair.
Read motorRead(int maskBytes, int pairs)
{
    // The mask's bits tick the pairs (a high byte of no pair's bit is not
    // shown); each time stands in its spin box.
    QVector<FieldAt> shown{maskBytes == 1 || pairs <= 8 ? ticksAt(maskBytes - 1) : ticksAt(0, 2)};
    for (int k = 0; k < pairs; ++k)
        shown << numberAt(maskBytes + k);
    return read(0xDC23, QByteArray(), maskBytes + pairs, motors, QStringLiteral("Failed To Get Motor Config!"))
        .showing(shown);
}
// The save sends the mask bits of pairs the device lacks back as read.
Write motorWrite(int read)
{
    return write(0xDC25, QByteArray(), read).answeredWith(f8);
}
// The AC record: one enable byte per group (nonzero: ticked), the rest
// kept as read (11 bytes).
Read acRead(int groups)
{
    QVector<FieldAt> shown;
    for (int g = 0; g < groups; ++g)
        shown << ticksAt(g);
    return read(0xA103, QByteArray(), 11, acGroups, QStringLiteral("Failed To Get Air-Condition Config!"))
        .showing(shown);
}
Write acWrite(int read)
{
    return write(0xA101, QByteArray(), read).answeredWith(f8);
}
// The sensor source: after the echoed 0x56 a byte not read, then four bytes
// per group (enable, subnet, device, channel); the save sends 0x57, the
// count of groups, then the entries.
Read sensorRead(int groups)
{
    QVector<FieldAt> shown;
    for (int g = 0; g < groups; ++g)
        shown << ticksAt(1 + 4 * g) << numberAt(2 + 4 * g) << numberAt(3 + 4 * g) << numberAt(4 + 4 * g);
    return read(0x2024, bytes("56"), 1 + 4 * groups, sensors,
                QStringLiteral("Failed To Get Temperature Sensor Source!"))
        .showing(shown);
}
Write sensorWrite(int read, int groups)
{
    return write(0x2024, bytes("57"), read).fixes(0, uchar(groups));
}

Row row(const char *pageClass, int type, const char *firmware = "Kez V2.05")
{
    Row out{QString::fromLatin1(pageClass), type, {}, {}};
    out.firmware = QByteArray(firmware);
    return out;
}

// For the odd pattern: the one-byte mask form puts pair 1's time at byte 1
// (7F: 127 s) and pair 2's at byte 2 (A4: 164 s); the two-byte form pair 1's
// at byte 2 (164 s) and pair 4's at byte 5 (13: 19 s). Sensor entry A is
// record bytes 1 to 4 (enable 7F, subnet A4 = 164, device C9 = 201).
const QVector<Shown> oneByteMaskShown{{motors, QStringLiteral("spin 127")}, {motors, QStringLiteral("spin 164")}};
const QVector<Shown> twoByteMaskShown{{motors, QStringLiteral("spin 164")}, {motors, QStringLiteral("spin 19")}};
const Shown sensorShown{sensors, QStringLiteral("edit 201")};

Save saveAll(QVector<Write> writes)
{
    return save(combination, std::move(writes));
}

// Steps a running time by one: the first that shows its cap (a time past
// 180 s read) down, else the first below it up; back: the same one the other
// way. Where the pages have AC groups the first editable widget is pair 1's
// tick, and ticking a pair unticks the AC groups sharing its relays: that is
// two values changed, so the Save's edit is a running time instead.
std::function<void(QWidget *, bool)> stepCappedTime()
{
    auto stepped = std::make_shared<QPointer<QSpinBox>>();
    auto down = std::make_shared<bool>(true);
    return [stepped, down](QWidget *group, bool back) {
        QSpinBox *spin = back ? stepped->data() : nullptr;
        if (!back) {
            const QList<QSpinBox *> spins = group->findChildren<QSpinBox *>();
            for (QSpinBox *each : spins) {
                if (each->isEnabled() && each->value() == each->maximum()) {
                    spin = each;
                    *down = true;
                    break;
                }
            }
            for (int i = 0; !spin && i < spins.size(); ++i) {
                if (spins.at(i)->isEnabled() && spins.at(i)->value() < spins.at(i)->maximum()) {
                    spin = spins.at(i);
                    *down = false;
                }
            }
            *stepped = spin;
        }
        if (!spin)
            return;
        // A person's key on the spin box.
        spin->setFocus();
        QTest::keyClick(spin, back == *down ? Qt::Key_Up : Qt::Key_Down);
    };
}

Save saveAllStepping(QVector<Write> writes)
{
    Save out = saveAll(std::move(writes));
    out.edit = stepCappedTime();
    return out;
}

// The app editor's curtain and shutter rows of every pair of the module
// (curtain numbers from base + 1, relays from channel first), put beside
// the page's once it has read: a pair the device reads disabled keeps them
// until the user unticks it and saves.
std::function<void(MyDialog *)> everyPairsRows(int pairs, int base = 40, int first = 1)
{
    return [pairs, base, first](MyDialog *) {
        for (int k = 0; k < pairs; ++k) {
            const int number = base + k + 1;
            const int close = first + 2 * k;
            QVERIFY(workDatabase.execDML(
                QStringLiteral("insert into tbl_project_curtain(curtain_id,curtain_type,curtain_remark,subnet_id,"
                               "device_id,switch_no,switch_no_2,switch_no_3,icon_name,reverse_control,percentage,"
                               "original_type,version,tuya_id,connect_stop,room_id) "
                               "select ?,2,?,1,2,?,0,0,'curtain_05',1,40,0,'','',1,5 where not exists "
                               "(select 1 from tbl_project_curtain where subnet_id=1 and device_id=2 and switch_no=?)"),
                {700 + k, QStringLiteral("Blind %1").arg(k + 1), number, number}));
            QVERIFY(workDatabase.execDML(
                QStringLiteral("insert into tbl_project_relay_shutters(subnet_id,device_id,close,open) "
                               "select 1,2,?,? where not exists (select 1 from tbl_project_relay_shutters where "
                               "subnet_id=1 and device_id=2 and close=? and open=?)"),
                {close, close + 1, close, close + 1}));
        }
    };
}

// Pairs 1 and 2 ticked and saved; then a second shutter row of pair 2's
// relays beside its own (two rows of one pair, as an old import leaves
// them), and pair 1's curtain name typed: the Save writes pair 1 alone, so
// it goes through and pair 2's two rows stand as they were.
Row::RowsRoad pairBesideTwoShutterRows(int first)
{
    return {combination, QStringLiteral("pair-beside-two-shutter-rows"),
            [first](MyDialog *dialog, const std::function<QString()> &save, QString *unreached,
                    int *compared) -> QString {
                auto *page = qobject_cast<CombinationPage *>(dialog);
                if (!page || page->declaration().pairs < 2 || page->activePairs() < 2) {
                    *unreached = QStringLiteral("the page shows fewer than two pairs");
                    return QString();
                }
                for (int k = 0; k < 2; ++k) {
                    if (!page->pairBox(k)->isEnabled()) {
                        *unreached = QStringLiteral("pair %1's box takes no tick").arg(k + 1);
                        return QString();
                    }
                    if (!page->pairBox(k)->isChecked())
                        PageFixture::clickBox(page->pairBox(k));
                }
                const QString ticked = save();
                if (!ticked.contains(QStringLiteral("Success!"))) {
                    *unreached = QStringLiteral("pairs 1 and 2 ticked and saved: said ") + ticked;
                    return QString();
                }
                const QString shutters = QStringLiteral("tbl_project_relay_shutters");
                const auto rowsOfPairTwo = [&shutters, first] {
                    return P6::projectRowsIn({shutters}, [first](const QString &) {
                               return QStringLiteral("subnet_id=1 and device_id=2 and close=%1 and open=%2")
                                   .arg(first + 2)
                                   .arg(first + 3);
                           })
                        .value(shutters)
                        .values();
                };
                // Pair 2's own row, then the second one.
                if (rowsOfPairTwo().isEmpty()
                    && !workDatabase.execDML(QStringLiteral("insert into tbl_project_relay_shutters(subnet_id,"
                                                            "device_id,close,open) values(1,2,?,?)"),
                                             {first + 2, first + 3}))
                    return QStringLiteral("pair 2's shutter row could not be seeded");
                if (!workDatabase.execDML(QStringLiteral("insert into tbl_project_relay_shutters(subnet_id,device_id,"
                                                         "close,open) values(1,2,?,?)"),
                                          {first + 2, first + 3}))
                    return QStringLiteral("pair 2's second shutter row could not be seeded");
                const QStringList was = rowsOfPairTwo();
                ThreadLineEdit *name = page->pairName(0);
                PageFixture::typeInto(name, name->text() == QLatin1String("Drape") ? QStringLiteral("Shade")
                                                                                  : QStringLiteral("Drape"));
                const QString said = save();
                ++*compared;
                const QStringList now = rowsOfPairTwo();
                QString fault;
                if (!said.contains(QStringLiteral("Success!")) || now != was)
                    fault = QStringLiteral("pair 1's name typed beside pair 2's two shutter rows: said %1; pair 2's "
                                           "rows [%2] -> [%3]")
                                .arg(said, was.join(QStringLiteral("; ")), now.join(QStringLiteral("; ")));
                // Pair 2 back to one row, for the steps after this one.
                if (!workDatabase.execDML(QStringLiteral(
                        "delete from tbl_project_relay_shutters where rowid in (select rowid from "
                        "tbl_project_relay_shutters where subnet_id=1 and device_id=2 and close=? and open=? "
                        "order by rowid desc limit %1)").arg(qMax(0, int(now.size()) - 1)),
                                          {first + 2, first + 3})
                    && fault.isEmpty())
                    fault = QStringLiteral("pair 2's second shutter row could not be taken out again");
                return fault;
            }};
}

} // namespace

QVector<Row> combinationRows()
{
    QVector<Row> rows;
    // Motor pairs only: two and four pairs with a one-byte mask, four relay
    // pairs CH71-CH78 with the two-byte mask.
    {
        Row r = row("CombinationTemplate0", 424);
        // Motor rows are kept from firmware 4.1 on.
        r.projectFirmware = QByteArrayLiteral("Kez V4.10");
        r.reads << motorRead(1, 2);
        r.saves << saveAll({motorWrite(0)});
        r.shows = oneByteMaskShown;
        r.projectSetUp = everyPairsRows(2);
        r.rowsRoads << pairBesideTwoShutterRows(1);
        rows << r;
    }
    {
        Row r = row("CombinationTemplate3", 428);
        // Motor rows are kept from firmware 4.1 on.
        r.projectFirmware = QByteArrayLiteral("Kez V4.10");
        r.reads << motorRead(1, 4);
        r.saves << saveAll({motorWrite(0)});
        r.shows = oneByteMaskShown;
        r.projectSetUp = everyPairsRows(4);
        r.rowsRoads << pairBesideTwoShutterRows(1);
        rows << r;
    }
    {
        Row r = row("CombinationTemplate7", 33102);
        r.reads << motorRead(2, 4);
        r.saves << saveAll({motorWrite(0)});
        r.shows = twoByteMaskShown;
        r.projectSetUp = everyPairsRows(4, 80, 71);
        r.rowsRoads << pairBesideTwoShutterRows(71);
        rows << r;
    }
    // Four pairs (firmware 1.2 on) and the AC groups A, B in the kept block.
    {
        Row r = row("CombinationTemplate1", 7098);
        r.reads << motorRead(1, 4) << acRead(2);
        r.saves << saveAllStepping({motorWrite(0), acWrite(1)});
        r.shows = oneByteMaskShown;
        r.projectSetUp = everyPairsRows(4);
        r.rowsRoads << pairBesideTwoShutterRows(1);
        rows << r;
    }
    // Three pairs, groups A, B in the kept block, two sensor rows.
    {
        Row r = row("CombinationTemplate2", 7099);
        r.reads << motorRead(1, 3) << acRead(2) << sensorRead(2);
        r.saves << saveAllStepping({motorWrite(0), acWrite(1), sensorWrite(2, 2)});
        r.shows = oneByteMaskShown + QVector<Shown>{sensorShown};
        r.projectSetUp = everyPairsRows(3);
        r.rowsRoads << pairBesideTwoShutterRows(1);
        rows << r;
    }
    // Six pairs, groups A-D sent with thirteen zero bytes, four sensor rows.
    {
        Row r = row("CombinationTemplate4", 440, "Kez V4.05");
        // Motor rows are kept from firmware 4.1 on.
        r.projectFirmware = QByteArrayLiteral("Kez V4.10");
        r.reads << motorRead(1, 6) << acRead(4) << sensorRead(4);
        r.saves << saveAllStepping({motorWrite(0), acWrite(1).range(0, 4).padded(13), sensorWrite(2, 4)});
        r.shows = oneByteMaskShown + QVector<Shown>{sensorShown};
        r.projectSetUp = everyPairsRows(6);
        r.rowsRoads << pairBesideTwoShutterRows(1);
        rows << r;
    }
    // Ten pairs on the two-byte mask, six groups, six sensor rows.
    {
        Row r = row("CombinationTemplate5", 32813);
        r.reads << motorRead(2, 10) << acRead(6) << sensorRead(6);
        r.saves << saveAllStepping({motorWrite(0), acWrite(1), sensorWrite(2, 6)});
        r.shows = twoByteMaskShown + QVector<Shown>{sensorShown};
        r.projectSetUp = everyPairsRows(10);
        r.rowsRoads << pairBesideTwoShutterRows(1);
        rows << r;
    }
    // Twelve pairs, eight groups, eight sensor rows, the valve links of
    // relays 9 to 12 (behind a status).
    {
        Row r = row("CombinationTemplate6", 32811);
        // A link flag per relay 9 to 12 (nonzero: ticked).
        r.reads << motorRead(2, 12) << acRead(8) << sensorRead(8)
                << statusRead(0x2024, 0x8C, 4, valves, QStringLiteral("Failed To Get Valve Link!"))
                       .showing({ticksAt(0), ticksAt(1), ticksAt(2), ticksAt(3)});
        r.saves << saveAllStepping({motorWrite(0), acWrite(1), sensorWrite(2, 8), write(0x2024, bytes("8d"), 3)});
        r.shows = twoByteMaskShown + QVector<Shown>{sensorShown};
        r.projectSetUp = everyPairsRows(12);
        r.rowsRoads << pairBesideTwoShutterRows(1);
        rows << r;
    }
    return rows;
}

} // namespace Conformance
