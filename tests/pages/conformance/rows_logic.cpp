// The logic pages on the block operations of 0x2024: job 1 reads the status
// of every block, the comments of blocks 1 to 5, then block 1's condition,
// its live state and its eight commands. The status Save sends the status
// bytes of every block; "Save Logic" sends block 1's condition as read.
#include "rows_logic.h"
#include "rows_logiceditor.h"

#include "commandtypes.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "projectwrites.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableWidget>

#include <algorithm>
#include <memory>

namespace Conformance {

namespace {

// The flags of block 1 name universal switches 201 and 202.
const uchar flagNumbers[2] = {201, 202};

// The command editor, should it open, is left unchanged.
bool leaveEditor(QWidget *modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    return true;
}

// The first command row picked, as before a person's "Modify Command".
void pickFirstCommand(MyDialog *page)
{
    for (QGroupBox *box : page->findChildren<QGroupBox *>()) {
        if (box->title() != QLatin1String("Commands"))
            continue;
        for (QTableWidget *table : box->findChildren<QTableWidget *>()) {
            if (table->rowCount() > 0)
                table->setCurrentCell(0, 0);
        }
    }
}

// The writing buttons of the logic frame beyond its Saves: the command
// editor, refused after any command read failed, and the "Save Comment" of
// each input and flag (in groups without a title), refused after the
// condition or a comment beside it failed.
// Each command of the odd pattern: type 0x5A, which no command type of the
// general numbering names, to subnet 0x7F and device 0xA4, shown as their
// numbers; in the older layout (subnet and device first, the type last)
// subnet 0x5A and device 0x7F.
void showCommands(Row &r, bool typeLast = false)
{
    r.shows << Shown{QStringLiteral("Commands"), typeLast ? QStringLiteral("90") : QStringLiteral("127")}
            << Shown{QStringLiteral("Commands"), typeLast ? QStringLiteral("127") : QStringLiteral("164")};
}

// The block list shows the status of blocks 1 to 5, each Valid when not 0.
QVector<FieldAt> listedStatus()
{
    return {choiceAt(0), choiceAt(1), choiceAt(2), choiceAt(3), choiceAt(4)};
}


// The list's own edits, for its two Saves: the status picked, the comment
// retyped. The range fields come first in the group but are none of the
// Saves' values: they choose the blocks the next read lists.
void pickOtherStatus(QWidget *group, bool)
{
    if (auto *status = group->findChild<QComboBox *>())
        PageFixture::pick(status, status->currentIndex() == 0 ? 1 : 0);
}

std::function<void(QWidget *, bool)> retypeComment()
{
    auto was = std::make_shared<QString>();
    return [was](QWidget *group, bool back) {
        const QList<QLineEdit *> edits = group->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        if (edits.isEmpty())
            return;
        QLineEdit *comment = edits.last();
        if (!back)
            *was = comment->text();
        // A plain text over all of it: a comment read from bytes the editor
        // shows otherwise (above 0x7F) goes out as typed, within its bytes.
        const QString other = *was == QLatin1String("Hall") ? QStringLiteral("Lobby") : QStringLiteral("Hall");
        PageFixture::typeInto(comment, back ? *was : other);
    };
}

// The two Saves of the block list with their edits.
void addListSaves(Row &r, Save status, Save comment)
{
    status.edit = pickOtherStatus;
    comment.buttonIndex = 1;
    comment.edit = retypeComment();
    r.saves << status << comment;
}

void nameFrameButtons(Row &r, const QVector<int> &commentReads, int saveComments)
{
    r.buttons << Button{QStringLiteral("Commands"), QStringLiteral("Modify Command"), {}, pickFirstCommand,
                        leaveEditor};
    // One "Save Comment" per input or flag shown.
    for (int i = 0; i < saveComments; ++i)
        r.buttons << Button{QString(), QStringLiteral("Save Comment"), commentReads, {}, {}, i};
}

// What a page on the block operations shows for the odd pattern: its
// commands, flag A's number where the record keeps it (read with its
// comment), and with timed the running time of 0x5A7F seconds in the
// status reply's bytes 3 and 4.
Row shown(Row r, bool timed = true)
{
    showCommands(r);
    for (const Read &read : qAsConst(r.reads)) {
        if (read.operation == 0xDB34) {
            r.shows << Shown{QStringLiteral("Edit Condition"), QStringLiteral("edit 201")};
            break;
        }
    }
    if (timed)
        r.shows << Shown{QStringLiteral("Condition Status"), QStringLiteral("label Running time is 23167 seconds")};
    return r;
}

// The fields block 1's condition record shows (offsets from the record's
// byte 1, as the read counts them) and those of its live state.
Row showingCondition(Row r, const QVector<FieldAt> &condition, const QVector<FieldAt> &status = {})
{
    for (Read &read : r.reads) {
        if (read.operation != 0x2024)
            continue;
        if (read.key == bytes("1200"))
            read.showing(condition);
        else if (read.key == bytes("1400") && !status.isEmpty())
            read.showing(status);
    }
    return r;
}

// The pages of three relays and/or three digital inputs, two flags, a time
// window from clock, sun or prayer times and weekdays: the mask, relation,
// delay, the relays' and the inputs' states, each flag's number and state,
// the window's start and end (source and offset, 2: Sunrise, Before; the
// minutes) and the weekdays; live, the running time, the relays, the inputs,
// the flags, the clock and the weekday (1 Monday, any other Sunday); then
// what a page has beyond.
Row relaysAndInputs(Row r, bool relays, bool inputs, const QVector<FieldAt> &moreCondition = {},
                    const QVector<FieldAt> &moreStatus = {})
{
    QVector<FieldAt> condition{ticksAt(5), ticksAt(6), choiceAt(7), numberAt(8, 2)};
    QVector<FieldAt> status{numberAt(0, 2)};
    for (int i = 0; i < 3; ++i) {
        if (relays)
            condition << choiceAt(10 + i);
        if (inputs)
            condition << choiceAt(13 + i);
        if (relays)
            status << choiceAt(2 + i);
        if (inputs)
            status << choiceAt(5 + i);
    }
    condition << numberAt(16) << choiceAt(17) << numberAt(18) << choiceAt(19) << choiceAt(20, 2) << choiceAt(21, 2)
              << numberAt(22, 2) << choiceAt(24, 2) << choiceAt(25, 2) << numberAt(26, 2) << ticksAt(28);
    status << numberAt(8) << choiceAt(9) << numberAt(10) << choiceAt(11);
    for (int clock = 12; clock < 18; ++clock)
        status << numberAt(clock);
    status << choiceAt(18);
    return showingCondition(r, condition + moreCondition, status + moreStatus);
}

// The pages of four temperatures or analogue inputs: the mask's two bytes,
// relation, delay, the eight bounds, each flag's number and state, the time
// point (mode, offset, minutes), weekdays, the time and date windows and the
// two compares (channels A and B, the difference); live, the running time,
// the four readings, the flags, the clock and the weekday.
QVector<FieldAt> fourInputsCondition()
{
    QVector<FieldAt> fields{ticksAt(5), ticksAt(6), choiceAt(7), numberAt(8, 2)};
    for (int bound = 10; bound < 18; ++bound)
        fields << numberAt(bound);
    fields << numberAt(18) << choiceAt(19) << numberAt(20) << choiceAt(21) << choiceAt(22, 2) << choiceAt(23, 2)
           << numberAt(24, 2) << ticksAt(26) << numberAt(27, 2) << numberAt(29, 2) << numberAt(31) << numberAt(32)
           << numberAt(33) << numberAt(34) << choiceAt(35) << choiceAt(36) << numberAt(37) << choiceAt(38)
           << choiceAt(39) << numberAt(40);
    return fields;
}

QVector<FieldAt> fourInputsStatus()
{
    QVector<FieldAt> fields{numberAt(0, 2), numberAt(2), numberAt(3), numberAt(4), numberAt(5),
                            numberAt(6), choiceAt(7), numberAt(8), choiceAt(9)};
    for (int clock = 10; clock < 16; ++clock)
        fields << numberAt(clock);
    fields << choiceAt(16);
    return fields;
}

// The page saves nothing until its command table holds the list (read with
// operation) whole: job 1 stopping before or within the commands leaves every
// Save refused.
void guardUpToTheCommands(Row &r, quint16 operation)
{
    bool reached = false;
    for (Read &one : r.reads) {
        reached = reached || one.operation == operation;
        if (!reached || one.operation == operation)
            one.guardingSaves();
    }
}

// Flag A's number typed as 205 and flag B's as 206 (each tick set first:
// the number takes input only then), the page's selectors after the block
// list: the comment of the flag typed is read beside it.
void flagNumberPicked(Row &r, const QString &condition)
{
    for (int which = 0; which < 2; ++which) {
        const QString flag = which == 0 ? QStringLiteral("Flag A") : QStringLiteral("Flag B");
        Selector number{condition, QStringLiteral("flag %1's number").arg(which == 0 ? 'A' : 'B'), 0, 204 + which, -1};
        number.registered = 1 + which;
        number.before = [flag](MyDialog *page) {
            for (QCheckBox *tick : page->findChildren<QCheckBox *>()) {
                if (tick->text() == flag && tick->isEnabled() && !tick->isChecked())
                    tick->click();
            }
        };
        // Flag A's "Save Comment" sends the comment of the number shown, as
        // read, under that number; the device takes flag 205's.
        int commentRead = -1;
        for (int i = 0; which == 0 && i < r.reads.size() && commentRead < 0; ++i) {
            if (r.reads.at(i).operation == 0xDB34 && r.reads.at(i).key == QByteArray(1, char(flagNumbers[0])))
                commentRead = i;
        }
        if (commentRead >= 0) {
            Save comment = save(condition, {write(0xDB36, QByteArray(1, char(flagNumbers[0])), commentRead)});
            comment.button = QStringLiteral("Save Comment");
            // The comment left as shown: its bytes go as the number's read.
            comment.edit = [](QWidget *, bool) {};
            number.saves << comment;
            const bool answered = std::any_of(r.answers.cbegin(), r.answers.cend(), [](const Row::Answer &one) {
                return one.operation == 0xDB36 && one.key == QByteArray(1, char(205));
            });
            if (!answered)
                r.answers << Row::Answer{0xDB36, QByteArray(1, char(205)), bytes("F8")};
        }
        r.selectors << number;
        r.pickReads << read(0xDB34, QByteArray(1, char(205 + which)), 20, condition,
                            QStringLiteral("Failed To Get Flag Comment!"), bytes("F8"))
                           .showing({textAt(0, 20)});
    }
}

} // namespace

// A command row of the general numbering, type first; in the older layout
// and numbering the type last.
QVector<FieldAt> commandShown(bool older)
{
    return commandFields(older ? typeLast(Numbering::Older) : typeFirst(Numbering::General));
}

namespace {

// Block 2 picked in the block list: block 1's records beside the list read
// under block 2's index (the index after a sub-command, or a command's key
// one higher; an index the record repeats at its byte 0 too; the reads of
// indexAlone keyed by the index alone).
QVector<Read> blockTwoReads(const QVector<Read> &reads, const QString &list, quint16 commands,
                            const QVector<quint16> &indexAlone = {})
{
    QVector<Read> out;
    for (const Read &one : reads) {
        if (one.group == list)
            continue;
        if (indexAlone.contains(one.operation)) {
            out << underKey({one}, 0, 1);
        } else if (one.operation == commands) {
            out << underKey({one}, 0, uchar(one.key.at(0) + 1));
        } else if (one.key.size() >= 2 && one.key.at(1) == 0) {
            Read two = underKey({one}, 1, 1).first();
            for (ByteAt &fixed : two.fixed) {
                if (fixed.first == 0 && fixed.second == 0)
                    fixed.second = 1;
            }
            out << two;
        }
    }
    return out;
}

Row::RowsRoad flagDisplacesAnother(const QString &condition);

} // namespace

Row blockListPage(const LogicShape &shape)
{
    const QString list = QStringLiteral("Logic");
    const QString condition = QStringLiteral("Edit Condition");
    Row r{QString::fromLatin1(shape.pageClass), shape.type, {}, {}};
    r.firmware = shape.firmware;
    // Block 1 is valid, so its condition can be edited.
    r.reads << read(0x2024, bytes("18"), shape.blocks, list, QStringLiteral("Failed To Get Logic Status!"),
                    bytes("F8"))
                   .withFixed(0, 0x01)
                   .showing(listedStatus());
    for (int n = 1; n <= 5; ++n)
        r.reads << read(0x2024, QByteArray(1, char(0x16)) + char(n - 1), 20, list,
                        QStringLiteral("Failed To Get %1th Logic Comment!").arg(n), bytes("F8"))
                       .showing({textAt(0, 20)});
    // The record from its byte 1 on: the block's index, four bytes the page
    // writes as 00 01 01 and the index again, then the item mask, whose top
    // bit a valid block carries.
    const int condition_ = r.reads.size();
    r.reads << read(0x2024, bytes("1200"), shape.recordLength - 1, condition,
                    QStringLiteral("Failed To Get Edit Condition!"), bytes("F8"))
                   .withFixed(0, 0x00)
                   .completedBy([](QByteArray &record) { record[5] = char(uchar(record.at(5)) | 0x80); });
    const int inputComments = r.reads.size();
    if (shape.inputComments) {
        for (int index = 0; index < 2; ++index)
            r.reads << read(0xDB0A, QByteArray(1, char(index)), 20, condition,
                            QStringLiteral("Failed To Get Digital Input %1 Comment!").arg(index + 1))
                           .keyNotEchoed()
                           .showing({textAt(0, 20)});
    }
    const int flagComments = r.reads.size();
    if (shape.flagAt >= 0) {
        // The flags' numbers within the range their field keeps; then the
        // comment of each flag's universal switch.
        for (int which = 0; which < 2; ++which) {
            r.reads[condition_].withFixed(shape.flagAt - 1 + 2 * which, flagNumbers[which]);
            r.reads << read(0xDB34, QByteArray(1, char(flagNumbers[which])), 20, condition,
                            QStringLiteral("Failed To Get Flag Comment!"), bytes("F8"))
                           .showing({textAt(0, 20)});
        }
    }
    r.reads << read(0x2024, bytes("1400"), shape.statusLength, QStringLiteral("Condition Status"),
                    QStringLiteral("Failed To Get Condition Status!"), bytes("F8"));
    const QString commandFailed =
        shape.commandFailed.isEmpty() ? QStringLiteral("Failed To Refresh Command!") : shape.commandFailed;
    for (int i = 1; i <= 8; ++i) {
        Read command = read(0xDC2B, QByteArray(1, char(1 + shape.commandKey)) + char(i), 7,
                            QStringLiteral("Commands"), commandFailed)
                           .showing(commandShown());
        r.reads << command;
    }
    guardUpToTheCommands(r, 0xDC2B);
    QVector<int> commentReads;
    if (shape.inputComments || shape.flagAt >= 0) {
        commentReads << condition_;
        for (int i = inputComments; i < r.reads.size() && r.reads.at(i).operation != 0x2024; ++i)
            commentReads << i;
    }
    nameFrameButtons(r, commentReads, qMax(0, int(commentReads.size()) - 1));
    // The status of every block, then the list's second "Save": block 1's comment.
    addListSaves(r, save(list, {write(0x2024, bytes("19"), 0).padded(shape.statusPadding)}),
                 save(list, {write(0x2024, bytes("1700"), 1)}));
    Save logic = save(condition, {write(0x2024, bytes("1300"), condition_)
                                      .range(1)
                                      .fixes(1, 0x00)
                                      .fixes(2, 0x01)
                                      .fixes(3, 0x01)
                                      .fixes(4, 0x00)});
    // Each input's comment goes out with its index after it.
    if (shape.inputComments) {
        for (int index = 0; index < 2; ++index)
            logic.writes << write(0xDB08, QByteArray(), inputComments + index)
                                .followedBy(QByteArray(1, char(index)))
                                .answeredWith(bytes("00F8"));
    }
    if (shape.flagAt >= 0) {
        for (int which = 0; which < 2; ++which)
            logic.writes << write(0xDB36, QByteArray(1, char(flagNumbers[which])), flagComments + which);
    }
    for (int offset : shape.zeroed)
        logic.writes[0].zeroes(offset);
    for (const ByteAt &bits : shape.maskBits)
        logic.writes[0].masks(bits.first, bits.second);
    logic.button = QStringLiteral("Save Logic");
    r.saves << logic;
    // Flag A renumbered: its universal switch's row moves with it.
    if (shape.flagAt >= 0) {
        r.rowsRoads << flagDisplacesAnother(condition);
        r.renumbers << Row::Renumber{condition, QStringLiteral("tbl_project_universal_switch"),
                                     QStringLiteral("universal_switch_no"), flagNumbers[0], 205};
        // The new flag's comment saved under its number (its read is the
        // number's pick's).
        r.answers << Row::Answer{0xDB36, QByteArray(1, char(205)), bytes("F8")};
    }
    // Block 2 picked in the block list (the group's status combo comes first).
    r.selectors << Selector{list, QStringLiteral("block list"), 1, 1, -1};
    r.pickReads << blockTwoReads(r.reads, list, 0xDC2B);
    if (shape.flagAt >= 0)
        flagNumberPicked(r, condition);
    // Set Function opens the function dialog, which reads the sensor status
    // (0xD994) and writes nothing of the page's records.
    r.unread << Unread{QStringLiteral("Edit Condition"), QStringLiteral("Set Function"),
                       QStringLiteral("opens the function dialog, which only reads the sensor status")};
    return r;
}

namespace {

// Flag A's room row and, beside it, the homepage tile the app editor makes
// of its number (room 0): another place, another thing. A Save Logic that
// leaves flag A as it was (untouched, flag B's comment typed, the
// temperature typed alone) goes through and leaves both rows as they stand.
Row::RowsRoad flagTileBesideRoom(const QString &condition)
{
    return {condition, QStringLiteral("flag-tile-beside-room"),
            [](MyDialog *page, const std::function<QString()> &save, QString *unreached, int *compared) -> QString {
                const auto boxOf = [page](const QString &check) -> QGridLayout * {
                    for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
                        if (box->text() == check && box->parentWidget())
                            return qobject_cast<QGridLayout *>(box->parentWidget()->layout());
                    }
                    return nullptr;
                };
                const auto at = [](QGridLayout *grid, int row, int column) {
                    QLayoutItem *item = grid->itemAtPosition(row, column);
                    return item ? item->widget() : nullptr;
                };
                QGridLayout *flags[2] = {boxOf(QStringLiteral("Flag A")), boxOf(QStringLiteral("Flag B"))};
                QGridLayout *temperature = boxOf(QStringLiteral("Temperature"));
                if (!flags[0] || !flags[1] || !temperature) {
                    *unreached = QStringLiteral("the page shows no flag A, flag B or temperature");
                    return QString();
                }
                // Both flags ticked in a room, the temperature ticked: saved,
                // the baseline of the Saves below.
                for (QGridLayout *flag : flags) {
                    auto *tick = qobject_cast<QCheckBox *>(at(flag, 0, 0));
                    auto *room = qobject_cast<QComboBox *>(at(flag, 3, 1));
                    if (!tick || !room) {
                        *unreached = QStringLiteral("a flag shows no tick or room");
                        return QString();
                    }
                    if (!tick->isChecked())
                        PageFixture::clickBox(tick);
                    if (room->currentData().toInt() <= 0) {
                        for (int i = 0; i < room->count(); ++i) {
                            if (room->itemData(i).toInt() > 0) {
                                PageFixture::pick(room, i);
                                break;
                            }
                        }
                    }
                }
                auto *tick = qobject_cast<QCheckBox *>(at(temperature, 0, 0));
                if (tick && !tick->isChecked())
                    PageFixture::clickBox(tick);
                const QString first = save();
                if (!first.contains(QStringLiteral("Success!"))) {
                    *unreached = QStringLiteral("both flags ticked in a room and saved: said ") + first;
                    return QString();
                }
                auto *number = qobject_cast<QLineEdit *>(at(flags[0], 1, 3));
                const QString rows = QStringLiteral(
                    "select id from tbl_project_universal_switch where subnet_id=1 and device_id=2 and "
                    "universal_switch_no=? and type=6 and room_id<>0");
                // Each query let go before a Save: one open holds the
                // database against the Save's write.
                QVector<int> ids;
                int tile = 101;
                {
                    QSqlQuery query = workDatabase.execQuery(rows, {number ? number->text().toInt() : -1});
                    while (query.next())
                        ids << query.value(0).toInt();
                    QSqlQuery top = workDatabase.execQuery(QStringLiteral("select max(id) from tbl_project_universal_switch"));
                    tile += top.next() ? top.value(0).toInt() : 0;
                }
                if (ids.size() != 1)
                    return QStringLiteral("flag A saved in a room: %1 room rows of its number").arg(ids.size());
                if (!workDatabase.execDML(QStringLiteral(
                        "insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,device_id,"
                        "universal_switch_no,type,room_id) select ?,universal_switch_id,'Flag tile',subnet_id,device_id,"
                        "universal_switch_no,type,0 from tbl_project_universal_switch where id=?"),
                                          {tile, ids.first()}))
                    return QStringLiteral("flag A's homepage tile could not be seeded");
                const QString roomWas = projectRowText(QStringLiteral("tbl_project_universal_switch"), ids.first());
                const QString tileWas = projectRowText(QStringLiteral("tbl_project_universal_switch"), tile);
                auto *commentA = qobject_cast<QLineEdit *>(at(flags[0], 2, 1));
                auto *commentB = qobject_cast<QLineEdit *>(at(flags[1], 2, 1));
                auto *from = qobject_cast<QLineEdit *>(at(temperature, 0, 1));
                QStringList faults;
                // Flag A's own comment typed last: its room row takes the
                // comment, its tile stays as it stood.
                const QString typedA = commentA && commentA->text() == QLatin1String("Tap") ? QStringLiteral("Spout")
                                                                                              : QStringLiteral("Tap");
                const QVector<QPair<QString, std::function<void()>>> edits{
                    {QStringLiteral("untouched"), [] {}},
                    {QStringLiteral("flag B's comment typed"),
                     [commentB] {
                         if (commentB)
                             PageFixture::typeInto(commentB, commentB->text() == QLatin1String("Basin")
                                                                 ? QStringLiteral("Sink")
                                                                 : QStringLiteral("Basin"));
                     }},
                    {QStringLiteral("the temperature typed alone"), [from] {
                         if (from)
                             PageFixture::typeInto(from, from->text().startsWith(QLatin1String("1"))
                                                             ? QStringLiteral("2,5")
                                                             : QStringLiteral("1,5"));
                     }},
                    {QStringLiteral("flag A's own comment typed"), [commentA, typedA] {
                         if (commentA)
                             PageFixture::typeInto(commentA, typedA);
                     }}};
                for (const auto &edit : edits) {
                    edit.second();
                    const bool ownTyped = edit.first.startsWith(QLatin1String("flag A's own"));
                    const QString said = save();
                    ++*compared;
                    QString roomNow = projectRowText(QStringLiteral("tbl_project_universal_switch"), ids.first());
                    const QString tileNow = projectRowText(QStringLiteral("tbl_project_universal_switch"), tile);
                    bool roomAsWanted = roomNow == roomWas;
                    if (ownTyped) {
                        QSqlQuery remark = workDatabase.execQuery(
                            QStringLiteral("select remark from tbl_project_universal_switch where id=?"), {ids.first()});
                        roomAsWanted = remark.next() && remark.value(0).toString() == typedA;
                        roomNow += QStringLiteral(" (wanted its remark %1)").arg(typedA);
                    }
                    if (!said.contains(QStringLiteral("Success!")) || !roomAsWanted || tileNow != tileWas)
                        faults << QStringLiteral("flag A's room row %1 beside its homepage tile %2, %3: said %4; "
                                                 "room row %5 -> %6, tile %7 -> %8")
                                      .arg(ids.first())
                                      .arg(tile)
                                      .arg(edit.first, said, roomWas, roomNow, tileWas, tileNow);
                }
                if (!commentA || !commentB || !from)
                    faults << QStringLiteral("a flag shows no comment or the temperature no field");
                if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_universal_switch where id=?"), {tile}))
                    faults << QStringLiteral("flag A's homepage tile could not be taken out again");
                return faults.join(QStringLiteral("; "));
            }};
}

// Flag A ticked in a room and saved, then renumbered onto 205, where the row
// of another block's flag of the module stands in a room under the name
// "Porch": the Save moves flag A's row there, the other gives its place up,
// and the Save says which beside its "Success!". Flag A then goes back.
Row::RowsRoad flagDisplacesAnother(const QString &condition)
{
    return {condition, QStringLiteral("flag-displaces-another"),
            [](MyDialog *page, const std::function<QString()> &save, QString *unreached, int *compared) -> QString {
                QGridLayout *flag = nullptr;
                for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
                    if (box->text() == QLatin1String("Flag A") && box->parentWidget())
                        flag = qobject_cast<QGridLayout *>(box->parentWidget()->layout());
                }
                const auto at = [flag](int row, int column) {
                    QLayoutItem *item = flag ? flag->itemAtPosition(row, column) : nullptr;
                    return item ? item->widget() : nullptr;
                };
                auto *tick = qobject_cast<QCheckBox *>(at(0, 0));
                auto *room = qobject_cast<QComboBox *>(at(3, 1));
                auto *number = qobject_cast<QLineEdit *>(at(1, 3));
                if (!tick || !room || !number) {
                    *unreached = QStringLiteral("flag A shows no tick, room or number");
                    return QString();
                }
                if (!tick->isChecked())
                    PageFixture::clickBox(tick);
                for (int i = 0; room->currentData().toInt() <= 0 && i < room->count(); ++i) {
                    if (room->itemData(i).toInt() > 0)
                        PageFixture::pick(room, i);
                }
                const QString first = save();
                const QString from = number->text();
                if (!first.contains(QStringLiteral("Success!")) || from == QLatin1String("205")) {
                    *unreached = QStringLiteral("flag A ticked in a room and saved: said %1, its number %2").arg(first, from);
                    return QString();
                }
                int id = 0;
                int roomId = 0;
                QString roomName;
                {
                    QSqlQuery top = workDatabase.execQuery(QStringLiteral("select max(id) from tbl_project_universal_switch"));
                    id = (top.next() ? top.value(0).toInt() : 0) + 101;
                    QSqlQuery rooms = workDatabase.execQuery(
                        QStringLiteral("select room_id,room_name from tbl_project_room where room_id>0 order by id"));
                    if (rooms.next()) {
                        roomId = rooms.value(0).toInt();
                        roomName = rooms.value(1).toString();
                    }
                }
                if (roomId <= 0
                    || !workDatabase.execDML(QStringLiteral("delete from tbl_project_universal_switch where subnet_id=1 "
                                                            "and device_id=2 and universal_switch_no=205"))
                    || !workDatabase.execDML(QStringLiteral(
                                                 "insert into tbl_project_universal_switch(id,universal_switch_id,remark,"
                                                 "subnet_id,device_id,universal_switch_no,type,room_id) "
                                                 "values(?,?,'Porch',1,2,205,6,?)"),
                                             {id, id, roomId}))
                    return QStringLiteral("another block's flag 205 could not be seeded in a room");
                // Typed and left as a person leaves it: flag 205's comment is read.
                const auto enter = [page, number](const QString &text) {
                    PageFixture::typeInto(number, text);
                    emit number->textEdited(number->text());
                    QMetaObject::invokeMethod(number, "editingFinished");
                    PageFixture::waitIdle(page);
                };
                enter(QStringLiteral("205"));
                const QString said = save();
                ++*compared;
                const QString words = QStringLiteral("Flag NO.205 \"Porch\" gave up the room %1.").arg(roomName);
                bool standing = false;
                {
                    QSqlQuery left = workDatabase.execQuery(
                        QStringLiteral("select 1 from tbl_project_universal_switch where id=?"), {id});
                    standing = left.next();
                }
                QString fault;
                if (!said.split(QStringLiteral(" | ")).contains(QStringLiteral("Success!"))
                    || !said.split(QStringLiteral(" | ")).contains(words) || standing)
                    fault = QStringLiteral("flag A renumbered %1 -> 205 over another block's flag \"Porch\" in %2: "
                                           "said %3, where it says \"%4\" beside \"Success!\"; its row %5")
                                .arg(from, roomName, said, words,
                                     standing ? QStringLiteral("stands") : QStringLiteral("went"));
                // Flag A back on its number.
                enter(from);
                const QString back = save();
                if (fault.isEmpty() && !back.contains(QStringLiteral("Success!")))
                    fault = QStringLiteral("flag A back on %1: said %2").arg(from, back);
                return fault;
            }};
}

// The weather station's logic page, on sub-commands of 0x2020: the wind
// speed unit, the status and comments, block 1's condition in a general
// record (its mask, top bit valid, bit 6 unused; the flags) and a sensor
// record read after the flags' comments, the live state and the commands
// under the block's own number. "Save Logic" sends the general record, the
// flags' comments, then the sensor record.
Row weatherStationPage()
{
    const QString list = QStringLiteral("Logic");
    const QString condition = QStringLiteral("Edit Condition");
    Row r{QStringLiteral("LogicTemplate0"), 32855, {}, {}};
    // The unit: 3 miles per hour, any other kilometres per hour.
    r.reads << read(0x2020, bytes("10"), 1, list, QStringLiteral("Failed To Get Wind Speed Unit!"), bytes("F8"))
                   .showing({choiceAt(0, 3)});
    r.reads << read(0x2020, bytes("0C"), 32, list, QStringLiteral("Failed To Get Logic Status!"), bytes("F8"))
                   .withFixed(0, 0x01)
                   .showing(listedStatus());
    for (int n = 1; n <= 5; ++n)
        r.reads << read(0x2020, QByteArray(1, char(0x0A)) + char(n - 1), 20, list,
                        QStringLiteral("Failed To Get %1th Logic Comment!").arg(n), bytes("F8"))
                       .showing({textAt(0, 20)});
    const int general = r.reads.size();
    r.reads << read(0x2020, bytes("0600"), 17, condition, QStringLiteral("Failed To Get Edit Condition!"), bytes("F8"))
                   .withFixed(5, flagNumbers[0])
                   .withFixed(7, flagNumbers[1])
                   .completedBy([](QByteArray &record) { record[0] = char(uchar(record.at(0)) | 0x80); })
                   // The mask's two bytes, relation, delay, each flag's number
                   // and state, the time window's start and end minutes and
                   // the date window.
                   .showing({ticksAt(0), ticksAt(1), choiceAt(2), numberAt(3, 2), numberAt(5), choiceAt(6), numberAt(7),
                             choiceAt(8), numberAt(9, 2), numberAt(11, 2), numberAt(13), numberAt(14), numberAt(15),
                             numberAt(16)});
    for (int which = 0; which < 2; ++which)
        r.reads << read(0xDB34, QByteArray(1, char(flagNumbers[which])), 20, condition,
                        QStringLiteral("Failed To Get Flag Comment!"), bytes("F8"))
                       .showing({textAt(0, 20)});
    // The sensor record: wind directions, temperature range, humidity
    // range, wind and gust speed ranges, daily rainfall range, light range,
    // UV index range, battery, instantaneous rainfall amount and time.
    r.reads << read(0x2020, bytes("0700"), 44, condition, QStringLiteral("Failed To Get Edit Condition!"), bytes("F8"))
                   .showing({ticksAt(0), floatHighFirstAt(1), floatHighFirstAt(5), numberAt(9), numberAt(10),
                             floatHighFirstAt(11), floatHighFirstAt(15), floatHighFirstAt(19), floatHighFirstAt(23),
                             numberAt(27, 2), numberAt(29, 2), floatHighFirstAt(31), floatHighFirstAt(35),
                             numberAt(39), numberAt(40), choiceAt(41), numberAt(42), numberAt(43)});
    // The live state: wind direction, temperature, humidity, wind and gust
    // speed, daily rainfall, light, UV index, battery, the two flags'
    // numbers and states, the station's six clock numbers, the
    // instantaneous rainfall.
    QVector<FieldAt> live{ticksAt(0),   floatHighFirstAt(1), numberAt(5),  floatHighFirstAt(6),
                          floatHighFirstAt(10), numberAt(14, 2), floatHighFirstAt(16), numberAt(20),
                          choiceAt(21), numberAt(22),        choiceAt(23), numberAt(24),
                          choiceAt(25)};
    for (int offset = 26; offset <= 32; ++offset)
        live << numberAt(offset);
    r.reads << read(0x2020, bytes("0400"), 33, QStringLiteral("Condition Status"),
                    QStringLiteral("Failed To Get Condition Status!"), bytes("F8"))
                   .showing(live);
    for (int i = 1; i <= 8; ++i)
        r.reads << read(0xDC2B, QByteArray(1, char(1)) + char(i), 7, QStringLiteral("Commands"),
                        QStringLiteral("Failed To Refresh Command!"))
                       .showing(commandShown());
    guardUpToTheCommands(r, 0xDC2B);
    nameFrameButtons(r, {general, general + 1, general + 2}, 2);
    showCommands(r);
    r.shows << Shown{condition, QStringLiteral("edit 201")} << Shown{condition, QStringLiteral("edit 202")};
    addListSaves(r, save(list, {write(0x2020, bytes("0D"), 1)}), save(list, {write(0x2020, bytes("0B00"), 2)}));
    Save logic = save(condition, {write(0x2020, bytes("0800"), general).masks(0, 0xBF),
                                  write(0xDB36, QByteArray(1, char(flagNumbers[0])), general + 1),
                                  write(0xDB36, QByteArray(1, char(flagNumbers[1])), general + 2),
                                  write(0x2020, bytes("0900"), general + 3)});
    logic.button = QStringLiteral("Save Logic");
    r.saves << logic;
    r.rowsRoads << flagTileBesideRoom(condition) << flagDisplacesAnother(condition);
    // Block 2 picked in the block list (the group's status combo comes first).
    r.selectors << Selector{list, QStringLiteral("block list"), 1, 1, -1};
    r.pickReads << blockTwoReads(r.reads, list, 0xDC2B);
    flagNumberPicked(r, condition);
    // Set Function opens the function dialog, which reads the sensor status
    // (0xD994) and writes nothing of the page's records.
    r.unread << Unread{QStringLiteral("Edit Condition"), QStringLiteral("Set Function"),
                       QStringLiteral("opens the function dialog, which only reads the sensor status")};
    return r;
}

// The multi-sensor with an operation for each piece of a block: per block
// its validity and its comment in two halves; block 1's condition in two
// parts (bits of items, states and the relation, then the flag numbers),
// the inputs' and flags' comments, the light-level range; the brightness,
// the live state and the commands. The status Save sends block 1's
// validity; "Save Logic" both parts, the comments and the range.
Row sensorOperationsPage()
{
    const QString list = QStringLiteral("Logic");
    const QString condition = QStringLiteral("Edit Condition");
    Row r{QStringLiteral("LogicTemplate15"), 309, {}, {}};
    for (int n = 1; n <= 5; ++n) {
        // Byte 1 the status (byte 0 is not looked at).
        Read valid = read(0xDB32, QByteArray(1, char(n - 1)), 2, list,
                          QStringLiteral("Failed To Get %1th Logic Status!").arg(n))
                         .keyNotEchoed()
                         .showing({choiceAt(1)});
        if (n == 1)
            valid.withFixed(1, 0x01);
        r.reads << valid;
        // The comment's first ten bytes in the first half from its byte 4,
        // its last ten in the second; the second shows only after ten bytes
        // of the first, none of them zero: the first rests at 'a'.
        for (int half = 0; half < 2; ++half) {
            r.reads << read(0xD986, QByteArray(1, char(0)) + char(n - 1) + char(half), 14, list,
                            QStringLiteral("Failed To Get %1th Logic Comment!").arg(n))
                           .keyNotEchoed()
                           .showing({half == 0 ? FieldAt{4, 10, 'A', true, 'a'} : textAt(4, 10)});
        }
    }
    const int parts = r.reads.size();
    // Part 0 carries the valid bit of a valid block; part 1 the flags' numbers.
    // Part 0 from its byte 3: the mask, flag B's enable bit, the states,
    // flag B's state bit, the delay; part 1 the flags' numbers at 3 and 6.
    r.reads << read(0xD982, bytes("0000"), 9, condition, QStringLiteral("Failed To Get Edit Condition!"))
                   .keyNotEchoed()
                   .completedBy([](QByteArray &record) { record[5] = char(uchar(record.at(5)) | 0x80); })
                   .showing({ticksAt(3), ticksAt(4), ticksAt(5), ticksAt(6), numberAt(7, 2)});
    r.reads << read(0xD982, bytes("0100"), 9, condition, QStringLiteral("Failed To Get Edit Condition!"))
                   .keyNotEchoed()
                   .withFixed(3, flagNumbers[0])
                   .withFixed(6, flagNumbers[1])
                   .showing({numberAt(3), numberAt(6)});
    for (int index = 0; index < 2; ++index)
        r.reads << read(0xDB0A, QByteArray(1, char(index)), 20, condition,
                        QStringLiteral("Failed To Get Digital Input %1 Comment!").arg(index + 1))
                       .keyNotEchoed()
                       .showing({textAt(0, 20)});
    for (int which = 0; which < 2; ++which)
        r.reads << read(0xDB34, QByteArray(1, char(flagNumbers[which])), 20, condition,
                        QStringLiteral("Failed To Get Flag Comment!"), bytes("F8"))
                       .showing({textAt(0, 20)});
    // The upper and lower bound after a byte not looked at.
    r.reads << read(0xD990, bytes("00"), 5, condition, QStringLiteral("Failed To Get LUX Meter!"))
                   .keyNotEchoed()
                   .showing({numberAt(1, 2), numberAt(3, 2)});
    r.reads << read(0xD992, QByteArray(), 2, QStringLiteral("Condition Status"),
                    QStringLiteral("Failed To Get Room Brightness!"))
                   .showing({numberAt(0, 2)});
    // The inputs, the brightness range, motion, the flags (1 Off, 2 On) and
    // the running time.
    r.reads << read(0xDB00, bytes("00"), 8, QStringLiteral("Condition Status"),
                    QStringLiteral("Failed To Get Condition Status!"))
                   .keyNotEchoed()
                   .showing({choiceAt(0), choiceAt(1), choiceAt(2), choiceAt(3), choiceAt(4), choiceAt(5),
                             numberAt(6, 2)});
    for (int i = 1; i <= 8; ++i)
        r.reads << read(0xD98A, QByteArray(1, char(0)) + char(i), 7, QStringLiteral("Commands"),
                        QStringLiteral("Failed To Refresh Command!"))
                       .showing(commandShown(true));
    guardUpToTheCommands(r, 0xD98A);
    nameFrameButtons(r, {parts, parts + 1, parts + 2, parts + 3, parts + 4, parts + 5}, 4);
    showCommands(r, true);
    r.shows << Shown{condition, QStringLiteral("edit 201")} << Shown{condition, QStringLiteral("edit 202")};
    // The second "Save" of the list: block 1's comment, each half as read
    // (its bytes from the fifth on), the reply repeating the half's key and 0xF8.
    // The two halves are one text: the comment's field.
    Save comment = save(list, {write(0xD988, bytes("000000"), 1).range(4).answeredWithItself(3, bytes("F8")),
                               write(0xD988, bytes("000001"), 2).range(4).answeredWithItself(3, bytes("F8"))});
    comment.splitTexts << Save::SplitText{{0, 1}, 3};
    addListSaves(r, save(list, {write(0xDB30, bytes("00"), 0).range(1, 2).answeredWithItself(2, bytes("F8"))}),
                 comment);
    Save logic = save(condition,
                      {write(0xD984, bytes("0000"), parts).range(3).masks(3, 0x3F).masks(4, 0x80).masks(5, 0x9B).masks(6, 0x80),
                       write(0xD984, bytes("0100"), parts + 1).range(3).zeroes(4).zeroes(5).zeroes(7).zeroes(8),
                       write(0xDB08, QByteArray(), parts + 2).followedBy(bytes("00")).answeredWith(bytes("00F8")),
                       write(0xDB08, QByteArray(), parts + 3).followedBy(bytes("01")).answeredWith(bytes("00F8")),
                       write(0xDB36, QByteArray(1, char(flagNumbers[0])), parts + 4),
                       write(0xDB36, QByteArray(1, char(flagNumbers[1])), parts + 5),
                       write(0xD98E, bytes("00"), parts + 6).range(1)});
    logic.button = QStringLiteral("Save Logic");
    r.saves << logic;
    // Block 2 picked in the block list (the group's status combo comes first).
    r.selectors << Selector{list, QStringLiteral("block list"), 1, 1, -1};
    r.pickReads << blockTwoReads(r.reads, list, 0xD98A, {0xD990, 0xDB00});
    flagNumberPicked(r, condition);
    // Set Function opens the function dialog, which reads the sensor status
    // (0xD994) and writes nothing of the page's records.
    r.unread << Unread{QStringLiteral("Edit Condition"), QStringLiteral("Set Function"),
                       QStringLiteral("opens the function dialog, which only reads the sensor status")};
    return r;
}

} // namespace

QVector<Row> logicRowsF()
{
    return {sensorOperationsPage()};
}

QVector<Row> logicDiagramRows()
{
    // The logic-diagram device: its equipment activation flag (saved back as
    // read), the comments of its twenty logic numbers, then logic number 1's
    // diagram: the tables' activation, the table list (one table, number 1),
    // that table's record, comment and output comment. The diagram's replies
    // lead with the status, then repeat the request.
    const QString devices = QStringLiteral("Select Devices");
    const QString logic = QStringLiteral("Select Logic");
    Row r{QStringLiteral("LogicTemplate18"), 1108, {}, {}};
    r.reads << read(0xF112, bytes("01"), 1, devices, QStringLiteral("Get Equipment Activation Status (Time Out)!"))
                   .showing({ticksAt(0)});
    const auto diagram = [&r, &logic](quint16 operation, const QByteArray &key, int length, const char *failed,
                                      bool repeated = true) {
        r.reads << read(operation, key, length, logic, QString::fromLatin1(failed),
                        bytes("F8") + (repeated ? key : QByteArray()))
                       .keyNotEchoed()
                       .paintedOutsideGroups();
    };
    for (int n = 1; n <= 20; ++n)
        r.reads << read(0xDA2C, QByteArray(1, '\0') + char(n), 20, logic,
                        QStringLiteral("Failed To Get %1th Logic Comment!").arg(n),
                        bytes("F800") + char(n))
                       .keyNotEchoed()
                       // Each comment names its item of the logic chooser.
                       .showing({textAt(0, 20)});
    // Logic number 1 is named "Kez", its text ending at the zero byte: what
    // follows it shows nothing.
    r.reads[1].withFixed(0, 'K').withFixed(1, 'e').withFixed(2, 'z').withFixed(3, 0).showing({textAt(0, 4)});
    // The canvas says what it paints: only table 1 is listed, so only its
    // activation status shows; it rests with every pin marked.
    diagram(0xDA3C, bytes("0001"), 10, "Failed To Get Activation Status!");
    r.reads.last().showing({FieldAt{0, 1, 0x00, false, 0xFF}});
    diagram(0xDA14, bytes("0001"), 2, "Failed To Get Table NO!");
    r.reads.last().list(0, 1, 1).withFixed(1, 1).showingEachItem({numberAt(0)});
    diagram(0xDA18, bytes("000101"), 53, "Failed To Get Logic Status!", false);
    // Table 1 is an OR (relation 2); pin 1 a channel status (type 11), pin 2
    // a scene status (type 8), their sources and parameters the pattern's.
    // Shown: the table number, the relation, the delay; of pins 1 and 2 the
    // source and three parameters (subnet, device and channel or area,
    // on/off or scene), their sources resting at 1 so that a pin shows; of
    // pin 4 the source (the pattern's types of pins 3 and 4 have no text,
    // a pin with a source shows its mark). The position is where the box
    // is painted, not a value the canvas says; the reserved bytes, the
    // unused parameters and pin 3 (unmarked here) show nothing.
    r.reads.last().withFixed(3, 2).withFixed(21, 11).withFixed(29, 8);
    r.reads.last().showing({numberAt(2), choiceAt(3, 2), numberAt(9, 2), FieldAt{22, 1, 'A', false, 1},
                            numberAt(23), numberAt(24), choiceAt(25), FieldAt{30, 1, 'A', false, 1}, numberAt(31),
                            numberAt(32), numberAt(33), numberAt(46)});
    diagram(0xDA38, bytes("000101"), 20, "Failed To Get Table Comment!");
    r.reads.last().showing({textAt(0, 20)});
    diagram(0xDA30, bytes("0001"), 20, "Failed To Get Table Output Comment!");
    r.reads.last().showing({textAt(0, 20)});
    r.saves << save(devices, {write(0xF116, bytes("01"), 0).anyAnswerSucceeds()});
    // "Modify Logic Diagram" of the canvas's menu opens the editor on the
    // logic picked, as a window of its own; the user drags the table and
    // saves: the table list, then each listed table's record, each answered
    // with the status alone.
    r.answers << Row::Answer{0xDA16, QByteArray(), bytes("F8"), true}
              << Row::Answer{0xDA1A, QByteArray(), bytes("F8"), true};
    r.canvasWindows << Row::CanvasWindow{
        QStringLiteral("&Modify Logic Diagram"), [](QWidget *window) { dragFirstTable(window, false); },
        logicCanvas, logicFirstTable, logicEditorSave, logicCanvasTables};
    // Pin 3 of table 1 held as a panel's "LCD Status Light" (type 13, subnet
    // 1, device 20, control kind 14) at level 150, past its 0-100 slider.
    r.pinsPastReach << Row::PinPastReach{0, QStringLiteral("&Pin Setup"), 3, 23, 37, bytes("0d01140e96000000"), 41,
                                          QStringLiteral("150%"), QStringLiteral("100%"), 0x64};
    // Logic number 2 picked in the chooser: its diagram, read as number 1's
    // under its own number (which the replies repeat); the output comment
    // counts the tables of every logic before it (ten each).
    for (int i = 21; i < r.reads.size(); ++i) {
        Read two = underKey({r.reads.at(i)}, 1, r.reads.at(i).operation == 0xDA30 ? 11 : 2).first();
        if (two.lead.size() > 1)
            two.lead = bytes("F8") + two.key;
        r.pickReads << two;
    }
    // The flag byte 0x5A checks the box; the chooser names logic number 1 by its comment.
    r.shows << Shown{devices, QStringLiteral("tick 1")} << Shown{logic, QStringLiteral("combo 0 1 : Kez")};
    // The canvas stands below the groups. The record names table 164 (byte
    // 2), its delay is 0xA7CC seconds; pin 1 reads subnet 136, device 173,
    // channel 210, on (247); pin 2 subnet 176, device 213, area 250, scene
    // 31, and is marked: the activation byte of table 1 is 0x5A (pins 2 and
    // 4). Pin 3's type 179 has no text; pin 4 has source 0. The table's
    // comment and its output comment are the odd pattern's 20 bytes.
    const QString comment = QString::fromUtf8(bytes("5a7fa4c9ee13385d82a7ccf1163b6085aacff419"));
    r.shows << Shown{QString(), QStringLiteral("painted table 164 ") + comment
                                    + QStringLiteral(" OR, Delay(S):42956; pin 1 136-173 Channel.210 On; "
                                                     "pin 2 \u221A 176-213Area: 250 Scene.31; output ")
                                    + comment};
    return {r};
}

QVector<Row> logicRowsA()
{
    QVector<Row> rows;
    // Time point and weekdays: a 12-byte record, the clock and weekday live.
    rows << weatherStationPage();
    // The mask, the time point's mode and offset (2: Sunrise, Before; 0 and
    // 1 both show the first), its minutes and the weekdays; live, the clock
    // and the weekday (1 Monday, any other Sunday).
    rows << showingCondition(shown(blockListPage({"LogicTemplate2", 32807, "Kez V2.05", 32, 12, 7, 50, {}, {{5, 0x83}}}), false),
                             {ticksAt(5), choiceAt(6, 2), choiceAt(7, 2), numberAt(8, 2), ticksAt(10)},
                             {numberAt(0), numberAt(1), numberAt(2), numberAt(3), numberAt(4), numberAt(5), choiceAt(6)});
    // Two flags, a time point and weekdays, relation and
    // delay: a 20-byte record; running time, flags and the clock live.
    // The enable word's low byte (its high byte only the valid bit, not
    // read), relation, delay, each flag's number and state, the time mode
    // and offset, the minutes and the weekdays; live, the running time, the
    // flags, the clock and the weekday.
    rows << showingCondition(shown(blockListPage({"LogicTemplate13", 32852, "Kez V2.05", 32, 20, 13, 50, {}, {{5, 0x80}, {6, 0x0F}}, 11})),
                             {ticksAt(6), choiceAt(7), numberAt(8, 2), numberAt(10), choiceAt(11), numberAt(12),
                              choiceAt(13), choiceAt(14, 2), choiceAt(15, 2), numberAt(16, 2), ticksAt(18)},
                             {numberAt(0, 2), numberAt(2), choiceAt(3), numberAt(4), choiceAt(5), numberAt(6),
                              numberAt(7), numberAt(8), numberAt(9), numberAt(10), numberAt(11), choiceAt(12)});
    // Four temperatures or four analogue inputs, two flags, a time point,
    // weekdays, time and date windows and two compares: 42 bytes; the
    // running time, the four readings, the flags and the clock live.
    rows << showingCondition(shown(blockListPage({"LogicTemplate16", 32815, "Kez V2.05", 32, 42, 17, 50, {}, {{5, 0x8F}}, 19})),
                             fourInputsCondition(), fourInputsStatus());
    rows << showingCondition(shown(blockListPage({"LogicTemplate17", 32939, "Kez V2.05", 32, 42, 17, 50, {}, {{5, 0x8F}}, 19})),
                             fourInputsCondition(), fourInputsStatus());
    return rows;
}

QVector<Row> logicRowsB()
{
    QVector<Row> rows;
    // Six temperatures (bit 14 of the mask unused): 46 bytes; the sixth
    // reading live after the clock.
    // The four-input record with the bounds of the fifth and sixth after it;
    // live, their readings after the weekday.
    rows << showingCondition(shown(blockListPage({"LogicTemplate22", 32797, "Kez V2.05", 32, 46, 19, 50, {}, {{5, 0xBF}}, 19})),
                             fourInputsCondition() << numberAt(41) << numberAt(42) << numberAt(43) << numberAt(44),
                             fourInputsStatus() << numberAt(17) << numberAt(18));
    // Air quality (mask bits 11 to 13 unused), flags after the motion state:
    // 45 bytes.
    // The mask, relation, delay, the ranges of lux, noise, eCO2, TVOC,
    // temperature and humidity, motion, each flag's number and state, the
    // time and date windows, the noise time and the CO range; live, the
    // running time and readings, motion, the flags, the clock and CO.
    QVector<FieldAt> airQuality{ticksAt(5),      ticksAt(6),      choiceAt(7),     numberAt(8, 2),
                                numberAt(10, 2), numberAt(12, 2), numberAt(14),    numberAt(15),
                                numberAt(16, 2), numberAt(18, 2), numberAt(20, 2), numberAt(22, 2)};
    for (int bound = 24; bound < 28; ++bound)
        airQuality << numberAt(bound);
    airQuality << choiceAt(28) << numberAt(29) << choiceAt(30) << numberAt(31) << choiceAt(32) << numberAt(33, 2)
               << numberAt(35, 2);
    for (int tail = 37; tail < 44; ++tail)
        airQuality << numberAt(tail);
    QVector<FieldAt> airStatus{numberAt(0, 2), numberAt(2, 2), numberAt(4), numberAt(5, 2), numberAt(7, 2),
                               numberAt(9), numberAt(10), choiceAt(11), numberAt(12), choiceAt(13), numberAt(14),
                               choiceAt(15)};
    for (int clock = 16; clock < 22; ++clock)
        airStatus << numberAt(clock);
    airStatus << numberAt(22);
    rows << showingCondition(shown(blockListPage({"LogicTemplate23", 33076, "Kez V2.05", 32, 45, 23, 50, {}, {{5, 0xC7}}, 30})),
                             airQuality, airStatus);
    // Six digital inputs, flags, a time span and weekdays: 33 bytes, three
    // reserved bytes saved as zero.
    // Inputs 4 to 6 after the weekdays, live after the weekday.
    rows << relaysAndInputs(
        shown(blockListPage(
            {"LogicTemplate24", 33081, "Kez V2.05", 32, 33, 22, 50, {}, {{5, 0xBE}, {6, 0x3B}}, 17, {10, 11, 12}})),
        false, true, {choiceAt(29), choiceAt(30), choiceAt(31)}, {choiceAt(19), choiceAt(20), choiceAt(21)});
    // A multi-sensor with two digital inputs: 45 bytes, unused bytes zero;
    // the inputs' comments read with the condition.
    LogicShape sensor{"LogicTemplate20", 32944, "Kez V2.05", 32, 45, 25, 50, {}, {{5, 0xB8}, {6, 0xFB}}, 25,
                      {14, 15, 16, 17, 18, 19, 22, 23, 36, 39, 40, 41}};
    sensor.inputComments = true;
    // The mask, relation, delay, the lux and temperature windows, each flag's
    // number and state, the time and date windows, occupancy, motion and the
    // two inputs; live, the running time, brightness, temperature, the flags,
    // the clock, occupancy, motion and the inputs.
    QVector<FieldAt> sensorCondition{ticksAt(5),   ticksAt(6),   choiceAt(7),  numberAt(8, 2), numberAt(10, 2),
                                     numberAt(12, 2), numberAt(20), numberAt(21), numberAt(24),  choiceAt(25),
                                     numberAt(26), choiceAt(27), numberAt(28, 2), numberAt(30, 2)};
    for (int date = 32; date < 36; ++date)
        sensorCondition << numberAt(date);
    sensorCondition << choiceAt(37) << choiceAt(38) << choiceAt(42) << choiceAt(43);
    QVector<FieldAt> sensorStatus{numberAt(0, 2), numberAt(2, 2), numberAt(6), numberAt(8), choiceAt(9), numberAt(10),
                                  choiceAt(11)};
    for (int clock = 12; clock < 18; ++clock)
        sensorStatus << numberAt(clock);
    sensorStatus << choiceAt(19) << choiceAt(20) << choiceAt(23) << choiceAt(24);
    rows << showingCondition(shown(blockListPage(sensor)), sensorCondition, sensorStatus);
    return rows;
}

QVector<Row> logicRowsC()
{
    QVector<Row> rows;
    // The multi-sensor of 51 record bytes (every mask bit an item's).
    // The mask, relation, delay, the ranges of lux, noise, eCO2, TVOC (in
    // numbers on this firmware), temperature and humidity, the three
    // inputs, motion, each flag's number and state, the time and date
    // windows, the noise time and the CO range; live, the running time and
    // readings, the inputs, motion, the flags, the clock and CO (the three
    // levels after it show only in the level form).
    QVector<FieldAt> multiSensor{ticksAt(5), ticksAt(6), choiceAt(7)};
    for (int range = 8; range < 26; range += 2)
        multiSensor << numberAt(range, 2);
    multiSensor << numberAt(26) << numberAt(27) << numberAt(28) << numberAt(29) << choiceAt(30) << choiceAt(31)
                << choiceAt(32) << choiceAt(33) << numberAt(34) << choiceAt(35) << numberAt(36) << choiceAt(37)
                << numberAt(38, 2) << numberAt(40, 2) << numberAt(42) << numberAt(43) << numberAt(44) << numberAt(45)
                << numberAt(46) << numberAt(47, 2) << numberAt(49, 2);
    QVector<FieldAt> multiSensorStatus;
    for (int reading = 0; reading < 10; reading += 2)
        multiSensorStatus << numberAt(reading, 2);
    multiSensorStatus << numberAt(10) << numberAt(11) << choiceAt(12) << choiceAt(13) << choiceAt(14) << choiceAt(15)
                      << numberAt(16) << choiceAt(17) << numberAt(18) << choiceAt(19);
    for (int clock = 20; clock < 26; ++clock)
        multiSensorStatus << numberAt(clock);
    multiSensorStatus << numberAt(26, 2);
    rows << showingCondition(shown(blockListPage({"LogicTemplate14", 32802, "Kez V2.05", 32, 52, 31, 50, {}, {}, 35})),
                             multiSensor, multiSensorStatus);
    // Three relays, flags, a time span from clock or sun and weekdays: 30
    // bytes, three of them zero.
    rows << relaysAndInputs(
        shown(blockListPage({"LogicTemplate12", 32827, "Kez V2.05", 32, 30, 19, 50, {}, {{5, 0xC7}, {6, 0x1C}}, 17, {13, 14, 15}})),
        true, false);
    // Eight blocks, their status saved with 24 zero bytes after it: motion
    // and lux (bit 2 of the mask unused, two reserved bytes) ...
    // Both show the mask (its high byte only with relay 2's bit), relation,
    // delay, the lux range, the motion state, (the relays'), each flag's
    // number and state and the time and date windows; live, the running
    // time, the brightness, the motion, (the relays), the flags and the clock.
    const auto motionAndLux = [](bool relayBytes) {
        QVector<FieldAt> condition{ticksAt(6), choiceAt(7), numberAt(8, 2), numberAt(10, 2), numberAt(12, 2),
                                   choiceAt(14)};
        QVector<FieldAt> status{numberAt(0, 2), numberAt(2, 2), choiceAt(4)};
        if (relayBytes) {
            condition << ticksAt(5) << choiceAt(15) << choiceAt(16);
            status << choiceAt(5) << choiceAt(6);
        }
        condition << numberAt(17) << choiceAt(18) << numberAt(19) << choiceAt(20) << numberAt(21, 2)
                  << numberAt(23, 2) << numberAt(25) << numberAt(26) << numberAt(27) << numberAt(28);
        status << numberAt(7) << choiceAt(8) << numberAt(9) << choiceAt(10);
        for (int clock = 11; clock < 17; ++clock)
            status << numberAt(clock);
        return qMakePair(condition, status);
    };
    LogicShape motionLux{"LogicTemplate11", 32823, "Kez V2.05", 8, 30, 17, 50, {}, {{5, 0x80}, {6, 0x7B}}, 18, {15, 16}};
    motionLux.statusPadding = 24;
    rows << showingCondition(shown(blockListPage(motionLux)), motionAndLux(false).first, motionAndLux(false).second);
    // ... and motion, lux and two relays.
    LogicShape relays{"LogicTemplate10", 32834, "Kez V2.05", 8, 30, 17, 50, {}, {{5, 0x81}, {6, 0x7F}}, 18};
    relays.statusPadding = 24;
    rows << showingCondition(shown(blockListPage(relays)), motionAndLux(true).first, motionAndLux(true).second);
    return rows;
}

QVector<Row> logicRowsD()
{
    QVector<Row> rows;
    // Three digital inputs, flags, a time span from clock or sun and
    // weekdays (30 bytes, the relay bytes zero) ...
    rows << relaysAndInputs(
        shown(blockListPage({"LogicTemplate3", 32846, "Kez V2.05", 32, 30, 19, 50, {}, {{5, 0xBE}, {6, 0x18}}, 17, {10, 11, 12}})),
        false, true);
    // ... with three relays too.
    rows << relaysAndInputs(
        shown(blockListPage({"LogicTemplate4", 32847, "Kez V2.05", 32, 30, 19, 50, {}, {{5, 0xFF}, {6, 0x1C}}, 17})), true,
        true);
    // Motion, a temperature window, flags, a time span and weekdays: 27 bytes.
    // The mask, relation, delay, motion, the temperature window, each
    // flag's number and state, the time window (source, offset, minutes of
    // start and end) and the weekdays; live, the running time, motion, the
    // temperature, the flags, the clock and the weekday.
    QVector<FieldAt> motionStatus{numberAt(0, 2), choiceAt(2), numberAt(3), numberAt(4), choiceAt(5), numberAt(6),
                                  choiceAt(7)};
    for (int clock = 8; clock < 14; ++clock)
        motionStatus << numberAt(clock);
    motionStatus << choiceAt(14);
    rows << showingCondition(
        shown(blockListPage({"LogicTemplate25", 33075, "Kez V2.05", 32, 27, 15, 50, {}, {{5, 0x86}, {6, 0x9A}}, 14})),
        {ticksAt(5), ticksAt(6), choiceAt(7), numberAt(8, 2), choiceAt(10), numberAt(11), numberAt(12), numberAt(13),
         choiceAt(14), numberAt(15), choiceAt(16), choiceAt(17, 2), choiceAt(18, 2), numberAt(19, 2), choiceAt(21, 2),
         choiceAt(22, 2), numberAt(23, 2), ticksAt(25)},
        motionStatus);
    // Light, motion, inputs, gases, temperature, humidity, flags, time and
    // date windows: 43 bytes; the gas readings live after the clock.
    // The mask, relation, delay, the lux, temperature and humidity windows,
    // the three inputs, motion, each flag's number and state, the time and
    // date windows and the two gas windows; live, the running time, the
    // brightness, temperature, humidity, inputs, motion, the flags, the clock
    // and each gas sensor's kind (0x1C hydrogen sulphide), its reading shown
    // only beside a kind that names a sensor.
    QVector<FieldAt> gases{ticksAt(5), ticksAt(6), choiceAt(7), numberAt(8, 2), numberAt(10, 2), numberAt(12, 2)};
    for (int bound = 14; bound < 18; ++bound)
        gases << numberAt(bound);
    gases << choiceAt(18) << choiceAt(19) << choiceAt(20) << choiceAt(21) << numberAt(22) << choiceAt(23)
          << numberAt(24) << choiceAt(25) << numberAt(26, 2) << numberAt(28, 2);
    for (int date = 30; date < 34; ++date)
        gases << numberAt(date);
    for (int bound = 34; bound < 42; bound += 2)
        gases << numberAt(bound, 2);
    QVector<FieldAt> gasStatus{numberAt(0, 2), numberAt(2, 2), numberAt(4), numberAt(5), choiceAt(6), choiceAt(7),
                               choiceAt(8), choiceAt(9), numberAt(10), choiceAt(11), numberAt(12), choiceAt(13)};
    for (int clock = 14; clock < 20; ++clock)
        gasStatus << numberAt(clock);
    gasStatus << choiceAt(20, 0x1C) << choiceAt(23, 0x1C);
    rows << showingCondition(shown(blockListPage({"LogicTemplate26", 33097, "Kez V2.05", 32, 43, 26, 50, {}, {{5, 0xBB}}, 23})),
                             gases, gasStatus);
    return rows;
}

QVector<Row> logicRowsE()
{
    // Each shows its mask, relation and delay, then its items' states and
    // ranges, each flag's number and state, the time (mode and offset, 2:
    // Sunrise, Before; the minutes) and the weekdays, bytes a page keeps zero
    // left out; live, the running time, its items' states and readings, the
    // flags and the clock (with the weekday on some).
    QVector<Row> rows;
    // Relays, inputs, flags, a time span and weekdays: 30 bytes, two zero.
    rows << showingCondition(
        shown(blockListPage(
            {"LogicTemplate5", 32833, "Kez V2.05", 32, 30, 19, 50, {}, {{5, 0x9F}, {6, 0x1C}}, 17, {12, 15}})),
        {ticksAt(5), ticksAt(6), choiceAt(7), numberAt(8, 2), choiceAt(10), choiceAt(11), choiceAt(13), choiceAt(14),
         numberAt(16), choiceAt(17), numberAt(18), choiceAt(19), choiceAt(20, 2), choiceAt(21, 2), numberAt(22, 2),
         choiceAt(24, 2), choiceAt(25, 2), numberAt(26, 2), ticksAt(28)},
        {numberAt(0, 2), choiceAt(2), choiceAt(3), choiceAt(5), choiceAt(6), numberAt(8), choiceAt(9), numberAt(10),
         choiceAt(11), numberAt(12), numberAt(13), numberAt(14), numberAt(15), numberAt(16), numberAt(17),
         choiceAt(18)});
    // Inputs, flags, a temperature window, a time point and weekdays: 24 bytes.
    rows << showingCondition(
        shown(blockListPage({"LogicTemplate6", 32822, "Kez V2.05", 32, 24, 15, 50, {}, {{5, 0x9E}, {6, 0x98}}, 13})),
        {ticksAt(5), ticksAt(6), choiceAt(7), numberAt(8, 2), choiceAt(10), choiceAt(11), numberAt(12), choiceAt(13),
         numberAt(14), choiceAt(15), numberAt(16), numberAt(17), choiceAt(18, 2), choiceAt(19, 2), numberAt(20, 2),
         ticksAt(22)},
        {numberAt(0, 2), choiceAt(2), choiceAt(3), numberAt(4), choiceAt(5), numberAt(6), choiceAt(7), numberAt(8),
         numberAt(9), numberAt(10), numberAt(11), numberAt(12), numberAt(13), numberAt(14)});
    // A temperature window, a time point and weekdays: 18 bytes, no flags.
    rows << showingCondition(
        shown(blockListPage({"LogicTemplate7", 32829, "Kez V2.05", 32, 18, 9, 50, {}, {{5, 0x86}, {6, 0x80}}})),
        {ticksAt(5), ticksAt(6), choiceAt(7), numberAt(8, 2), numberAt(10), numberAt(11), choiceAt(12, 2),
         choiceAt(13, 2), numberAt(14, 2), ticksAt(16)},
        {numberAt(0, 2), numberAt(2), numberAt(3), numberAt(4), numberAt(5), numberAt(6), numberAt(7), numberAt(8)});
    // Lux, motion, flags, temperature, a time span and weekdays: 34 bytes ...
    rows << showingCondition(
        shown(blockListPage(
            {"LogicTemplate8", 32831, "Kez V2.05", 32, 34, 20, 50, {}, {{5, 0x86}, {6, 0x9B}}, 19, {15, 16, 17}})),
        {ticksAt(5),      ticksAt(6),      choiceAt(7),     numberAt(8, 2),  numberAt(10, 2),
         numberAt(12, 2), choiceAt(14),    numberAt(18),    choiceAt(19),    numberAt(20),
         choiceAt(21),    numberAt(22),    numberAt(23),    choiceAt(24, 2), choiceAt(25, 2),
         numberAt(26, 2), choiceAt(28, 2), choiceAt(29, 2), numberAt(30, 2), ticksAt(32)},
        {numberAt(0, 2), numberAt(2, 2), choiceAt(4), numberAt(8), choiceAt(9), numberAt(10), choiceAt(11),
         numberAt(12), numberAt(13), numberAt(14), numberAt(15), numberAt(16), numberAt(17), numberAt(18),
         choiceAt(19)});
    // ... and two digital inputs with their comments.
    LogicShape inputs{"LogicTemplate9", 32824, "Kez V2.05", 32, 34, 20, 50, {}, {{5, 0x9E}, {6, 0x9B}}, 19, {15}};
    inputs.inputComments = true;
    rows << showingCondition(shown(blockListPage(inputs)),
                             {ticksAt(5),      ticksAt(6),      choiceAt(7),     numberAt(8, 2),  numberAt(10, 2),
                              numberAt(12, 2), choiceAt(14),    choiceAt(16),    choiceAt(17),    numberAt(18),
                              choiceAt(19),    numberAt(20),    choiceAt(21),    numberAt(22),    numberAt(23),
                              choiceAt(24, 2), choiceAt(25, 2), numberAt(26, 2), choiceAt(28, 2), choiceAt(29, 2),
                              numberAt(30, 2), ticksAt(32)},
                             {numberAt(0, 2), numberAt(2, 2), choiceAt(4), choiceAt(6), choiceAt(7), numberAt(8),
                              choiceAt(9), numberAt(10), choiceAt(11), numberAt(12), numberAt(13), numberAt(14),
                              numberAt(15), numberAt(16), numberAt(17), numberAt(18), choiceAt(19)});
    return rows;
}

} // namespace Conformance
