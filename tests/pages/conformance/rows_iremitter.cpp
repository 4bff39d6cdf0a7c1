// The IR emitter pages. Job 1 reads the slot table: the enabled count and the
// first list position (0xD914: status, count, position), the enabled list
// (0xD916 [position, count asked]: status, two unused, k, k slot numbers,
// the next position), each enabled slot's comment in two parts (0xD90C
// [slot, part]: status, three unused, ten bytes); then the AC target where
// the page has one (0x2024 [36]: 36, the target), the free space (0xD978:
// total and free, no status) and, on the Auto IR pages, the ready codes'
// enabled flags (0xD906 [07]: status, then a flag per kind code k at 3 + k)
// and each kind's comment (0xD906 [05, kind]: status, three unused, 20
// bytes). The AC target and the ready codes' comments are saved; the other
// buttons delete, send or upload codes (the slot comment dialog writes the
// text the page hands it and reads nothing of its own).
#include "rows_iremitter.h"
#include "rows_outputs.h"

#include "mydialog.h"
#include "pagefixture.h"
#include "cppsqlite3db.h"
#include "globals.h"

#include <algorithm>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace Conformance {

namespace {

const QString slotTable = QStringLiteral("IR Information");
const QString readyCodes = QStringLiteral("Infrared Library-Ready Integration");

struct EmitterPage
{
    const char *pageClass;
    int type;
    bool acTarget;
    bool readyCodes;
};

// A room holding the emitter's AC and TV (its switch, remote and a channel
// of the app's own), and another device's TV. TVBOX (switch type 1) and
// IPTV (type 2) share the remote type 4, each with its remote in its own
// room (Bed, Den), named by the app editor; in Loft another device's box
// (its switch and remote) stands, which gives the room up to the one the
// user moves there.
void seedReadyCodeRows()
{
    const QStringList rows{
        "insert into tbl_project_room(id,room_id,display_type,icon_name,room_name) values(4,3,2,'room_07','Hall'),"
        "(9405,5,1,'room_02','Bed'),(9406,6,3,'room_05','Den'),(9407,7,2,'room_09','Loft')",
        "insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,device_id,"
        "universal_switch_no,type,room_id) values(9501,9601,'Sky box',1,2,2,1,5),(9502,9602,'Stream',1,2,3,2,6)",
        "insert into tbl_project_remote_control(id,remark,subnet_id,device_id,type,tv_version,room_id) "
        "values(9511,'Sky box',1,2,4,3,5),(9512,'Stream',1,2,4,2,6)",
        "insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,device_id,"
        "universal_switch_no,type,room_id) values(9503,9603,'Loft box',1,9,0,1,7)",
        "insert into tbl_project_remote_control(id,remark,subnet_id,device_id,type,tv_version,room_id) "
        "values(9513,'Loft box',1,9,4,1,7)",
        "insert into tbl_project_air_conditioner(id,air_conditioner_no,air_conditioner_type,remark,subnet_id,"
        "device_id,channel,status,mode,function,version,room_id) values(7,0,2,'Cool',1,2,1,1,2,'f1','v7',3)",
        "insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,device_id,"
        "universal_switch_no,type,room_id) values(5,21,'Telly',1,2,4,0,3),(6,22,'Other',1,9,0,1,3)",
        "insert into tbl_project_remote_control(id,remark,subnet_id,device_id,type,tv_version,room_id) "
        "values(5,'Telly',1,2,3,2,3)",
        "insert into tbl_project_tv(id,fav_icon_name,subnet_id,device_id,channel,channel_type,status,button_id,type,"
        "room_id) values(5,'fav_03',1,2,7,1,1,12,0,3)"};
    for (const QString &sql : rows)
        QVERIFY(workDatabase.execDML(sql));
}

// IPTV moved from Den to the Loft, where 1-9's TV box stands with its
// remote, the type the TV box and the IPTV of a room share: 1-9's box gives
// the room up whole, its switch with its remote, and the Save names it by
// its own kind; or it keeps both.
Row::RowsRoad iptvOverAnotherBox()
{
    return {readyCodes, QStringLiteral("shared-remote-whole"),
            [](MyDialog *page, const std::function<QString()> &save, QString *unreached, int *compared) -> QString {
                const auto standing = [](const char *table, int id) {
                    QSqlQuery query = workDatabase.execQuery(
                        QStringLiteral("select room_id from %1 where id=?").arg(QLatin1String(table)), {id});
                    return query.next() ? query.value(0).toInt() : -1;
                };
                // 1-9's box and its remote in the Loft, as seeded; the
                // page's own box elsewhere.
                const auto seedOtherBox = [] {
                    return workDatabase.execDML(QStringLiteral("delete from tbl_project_universal_switch where id=9503"))
                           && workDatabase.execDML(QStringLiteral("delete from tbl_project_remote_control where id=9513"))
                           && workDatabase.execDML(QStringLiteral(
                               "insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,"
                               "device_id,universal_switch_no,type,room_id) values(9503,9603,'Loft box',1,9,0,1,7)"))
                           && workDatabase.execDML(QStringLiteral(
                               "insert into tbl_project_remote_control(id,remark,subnet_id,device_id,type,tv_version,"
                               "room_id) values(9513,'Loft box',1,9,4,1,7)"));
                };
                if (!seedOtherBox())
                    return QStringLiteral("1-9's box in the Loft could not be seeded");
                QTableWidget *table = nullptr;
                for (QGroupBox *box : page->findChildren<QGroupBox *>()) {
                    if (box->title() == readyCodes)
                        table = box->findChild<QTableWidget *>();
                }
                int iptv = -1;
                bool boxInLoft = false;
                for (int row = 0; table && row < table->rowCount(); ++row) {
                    const QTableWidgetItem *kind = table->item(row, 0);
                    const QTableWidgetItem *room = table->item(row, 3);
                    if (kind && kind->text() == QLatin1String("IPTV"))
                        iptv = row;
                    if (kind && kind->text() == QLatin1String("TVBOX") && room && room->text() == QLatin1String("Loft"))
                        boxInLoft = true;
                }
                if (iptv < 0 || boxInLoft) {
                    *unreached = iptv < 0 ? QStringLiteral("no IPTV row") : QStringLiteral("the page's TV box stands in the Loft");
                    return QString();
                }
                PageFixture::clickCell(table, iptv, 0);
                QApplication::processEvents();
                auto *rooms = qobject_cast<QComboBox *>(table->cellWidget(iptv, 3));
                const int loft = rooms ? rooms->findText(QStringLiteral("Loft")) : -1;
                if (loft < 0 || rooms->currentIndex() == loft) {
                    *unreached = QStringLiteral("the IPTV's room offers no Loft to move to");
                    return QString();
                }
                const int was = rooms->currentIndex();
                PageFixture::pick(rooms, loft);
                QApplication::processEvents();
                const QString said = save();
                if (!said.contains(QStringLiteral("Success!"))) {
                    *unreached = QStringLiteral("the IPTV moved to the Loft and saved: said ") + said;
                    return QString();
                }
                ++*compared;
                const int boxRoom = standing("tbl_project_universal_switch", 9503);
                const int remoteRoom = standing("tbl_project_remote_control", 9513);
                QString fault;
                if ((boxRoom < 0) != (remoteRoom < 0))
                    fault = QStringLiteral("the IPTV moved into the Loft beside 1-9's TV box: its switch %1, its "
                                           "remote %2; said %3")
                                .arg(boxRoom < 0 ? QStringLiteral("gone") : QStringLiteral("stays"),
                                     remoteRoom < 0 ? QStringLiteral("gone") : QStringLiteral("stays"), said);
                else if (boxRoom < 0) {
                    // The Save's words whole: its success and the one room
                    // given up, named by the kind the table shows.
                    QStringList words = said.split(QStringLiteral(" | "));
                    QStringList wanted{QStringLiteral("Success!"),
                                       QStringLiteral("The TVBOX of 1-9 gave up the room Loft.")};
                    std::sort(words.begin(), words.end());
                    std::sort(wanted.begin(), wanted.end());
                    if (words != wanted)
                        fault = QStringLiteral("1-9's TV box gave up the Loft to the IPTV: said %1, not %2")
                                    .arg(said, wanted.join(QStringLiteral(" | ")));
                }
                // The IPTV back where it stood and 1-9's box again in the
                // Loft, for the steps after this one.
                PageFixture::clickCell(table, iptv, 0);
                QApplication::processEvents();
                if (auto *back = qobject_cast<QComboBox *>(table->cellWidget(iptv, 3))) {
                    PageFixture::pick(back, was);
                    QApplication::processEvents();
                    const QString saidBack = save();
                    if (fault.isEmpty() && !saidBack.contains(QStringLiteral("Success!")))
                        fault = QStringLiteral("the IPTV moved back: said ") + saidBack;
                }
                if (!seedOtherBox() && fault.isEmpty())
                    fault = QStringLiteral("1-9's box in the Loft could not be seeded again");
                return fault;
            }};
}

Row emitterPage(const EmitterPage &page)
{
    Row r{QString::fromLatin1(page.pageClass), page.type, {}, {}};
    // One enabled slot, IR NO. 1, listed from position 0.
    r.reads << read(0xD914, QByteArray(), 3, slotTable, QStringLiteral("Failed To Get IR Number!"))
                   .withFixed(0, 0xF8)
                   .withFixed(1, 1)
                   .withFixed(2, 0)
                   .showingNothing();
    // The count names slot numbers, each carried here with the next
    // position behind the last: two bytes for the one number. It names
    // every slot 0xD914 counted.
    r.reads << read(0xD916, bytes("0001"), 6, slotTable, QStringLiteral("Failed To Get IR List!"))
                   .withFixed(0, 0xF8)
                   .withFixed(4, 1)
                   .list(3, 4, 2)
                   .countedByAnEarlierRead()
                   .keyNotEchoed()
                   .showingNothing();
    // The slot's comment, its first ten bytes then the next ten, behind the
    // status and three bytes not used. The second part shows only behind a
    // first without its end (the text stops at its first zero): the first
    // is "ABCDEFGHIJ" here.
    // The slot enabled is the second: the first's row (disabled, no comment
    // of its own) stands before its comment is read, and a comment that
    // fails leaves neither row.
    for (int part = 0; part < 2; ++part)
        r.reads << read(0xD90C, QByteArray(1, 1) + char(part), 14, slotTable, QStringLiteral("Failed To Get 2th Comment!"))
                       .withFixed(0, 0xF8)
                       .keyNotEchoed()
                       .pageOfList()
                       .showing({textAt(4, 10)});
    for (int at = 0; at < 10; ++at)
        r.reads[2].withFixed(4 + at, uchar('A' + at));
    const QString target = QStringLiteral("AC Target");
    if (page.acTarget) {
        // 1: "Patch A", 2: "Patch B", else the automatic code.
        r.reads << read(0x2024, bytes("36"), 1, target, QStringLiteral("Failed To Get AC Target!")).showing({choiceAt(0)});
        r.saves << save(target, {write(0x2024, bytes("37"), r.reads.size() - 1).answeredWith(bytes("37f8"))});
    }
    // The free space shares its group with the current slot's labels, which
    // the slot table fills: its failure is told by its message. It shows as
    // the ratio of free to total, the free space only with a total: of 400.
    r.reads << read(0xD978, QByteArray(), 4, slotTable, QStringLiteral("Failed To Get Free Space!"))
                   .withFixed(0, 0x01)
                   .withFixed(1, 0x90)
                   .showing({numberAt(2, 2)});
    // Free 0xA4C9 of a total 0x0190, high bytes first, as a percentage; the
    // comment's second part (EE 13 38 5D 82 A7 CC F1 16 3B) as UTF-8.
    r.shows << Shown{QStringLiteral("Current IR Information"), QStringLiteral("label 10546.25%")}
            << Shown{slotTable, QString::fromUtf8(QByteArray("ABCDEFGHIJ") + bytes("ee13385d82a7ccf1163b"))};
    // Delete, Delete All and Send act on the slot table (its current row,
    // the first after a read): they need its reads, not the free space's.
    const QVector<int> table{0, 1, 2, 3};
    const QString current = QStringLiteral("Current IR Information");
    r.buttons << Button{current, QStringLiteral("Delete Current IR"), table, {}, {}}
              << Button{current, QStringLiteral("Delete All IR"), table, {}, {}}
              << Button{page.readyCodes ? QStringLiteral("Upload Code To Current IR NO")
                                        : QStringLiteral("Test IR Code You Have Download"),
                        QStringLiteral("Send IR Now"), table, {}, {}};
    r.selectors << Selector{slotTable, QStringLiteral("slot list"), 0, 1, 1};
    // The list's Read over a list that came short reads it again.
    r.readsAgain << Row::ReadAgain{1, QStringLiteral("Read")};
    if (!page.readyCodes)
        return r;
    // The enabled flag of each kind k at 3 + k: AC 1, TV 3, TV box 4, IPTV
    // 5, DVD 6, projector 7.
    r.reads << read(0xD906, bytes("07"), 11, readyCodes, QStringLiteral("Failed To Get IR Code Status!"))
                   .withFixed(0, 0xF8)
                   .keyNotEchoed()
                   .showing({choiceAt(4), choiceAt(6), choiceAt(7), choiceAt(8), choiceAt(9), choiceAt(10)});
    // TVBOX and IPTV enabled, so that their rows are theirs.
    r.projectBytes << Row::HeldBytes{int(r.reads.size()) - 1, 7, bytes("0101")};
    // "Save" writes the comments that changed (0xD906 [06, kind, 00, 14, 01,
    // 01, 20 bytes]: status) and keeps the project's rows in step.
    Save comments = save(readyCodes, {});
    for (int kind : {1, 3, 4, 5, 6, 7}) {
        r.reads << read(0xD906, QByteArray(1, 0x05) + char(kind), 24, readyCodes,
                        QStringLiteral("Failed To Get IR Code Comment!"))
                       .withFixed(0, 0xF8)
                       .keyNotEchoed()
                       .showing({textAt(4, 20)});
        comments.writes << write(0xD906, bytes("06") + char(kind) + bytes("00140101"), r.reads.size() - 1)
                               .range(4)
                               .answeredWith(bytes("f8"));
    }
    comments.onlyChanged = true;
    // The AC row's comment, in the editor its row opens.
    auto was = std::make_shared<QString>();
    comments.edit = [was](QWidget *group, bool back) {
        auto *table = group->findChild<QTableWidget *>();
        if (!table || table->rowCount() == 0)
            return;
        emit table->itemClicked(table->item(0, 0));
        auto *edit = qobject_cast<QLineEdit *>(table->cellWidget(0, 1));
        if (!edit)
            return;
        if (!back)
            *was = edit->text();
        PageFixture::typeInto(edit, back ? *was : (*was == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A")));
    };
    // TVBOX moved from Bed to Loft: IPTV's remote of the same type in Den
    // stays.
    comments.sharedKeyRoom = [](QWidget *group) {
        auto *table = group->findChild<QTableWidget *>();
        for (int row = 0; table && row < table->rowCount(); ++row) {
            if (!table->item(row, 0) || table->item(row, 0)->text() != QLatin1String("TVBOX"))
                continue;
            PageFixture::clickCell(table, row, 0);
            QApplication::processEvents();
            auto *rooms = qobject_cast<QComboBox *>(table->cellWidget(row, 3));
            if (!rooms || rooms->currentText() != QLatin1String("Bed"))
                return false;
            const int loft = rooms->findText(QStringLiteral("Loft"));
            if (loft < 0)
                return false;
            PageFixture::pick(rooms, loft);
            QApplication::processEvents();
            return rooms->currentIndex() == loft;
        }
        return false;
    };
    r.saves << comments;
    r.rowsRoads << iptvOverAnotherBox();
    // The Save keeps each kind's rows of the project (the AC, the TV's
    // switch, remote and channels) in step.
    keepsProject(r,
                 {QStringLiteral("tbl_project_room"), QStringLiteral("tbl_project_air_conditioner"),
                  QStringLiteral("tbl_project_universal_switch"), QStringLiteral("tbl_project_remote_control"),
                  QStringLiteral("tbl_project_tv")},
                 seedReadyCodeRows);
    // Delete clears the ready code of the row picked: an enabled one.
    r.buttons << Button{readyCodes, QStringLiteral("Delete"), {}, [](MyDialog *page) {
                            for (QGroupBox *box : page->findChildren<QGroupBox *>()) {
                                auto *table = box->title() == readyCodes ? box->findChild<QTableWidget *>() : nullptr;
                                for (int row = 0; table && row < table->rowCount(); ++row) {
                                    const QTableWidgetItem *status = table->item(row, 2);
                                    if (status && status->text() == QLatin1String("Enable")) {
                                        table->selectRow(row);
                                        return;
                                    }
                                }
                            }
                        }, {}};
    return r;
}

} // namespace

QVector<Row> irEmitterRows()
{
    QVector<Row> rows;
    for (const EmitterPage &page : {EmitterPage{"IREmitterTemplate0", 306, false, false},
                                    EmitterPage{"IREmitterTemplate1", 33074, true, true},
                                    EmitterPage{"IREmitterTemplate2", 6010, false, true}})
        rows << emitterPage(page);
    return rows;
}

} // namespace Conformance
