// P6 over a thing's room (Row::roomMovedBehind): the thing's row seeded in
// a room, another room picked and saved moves it there; then the app editor
// moves the row to a third room behind the window, and the group's Save
// pressed again untouched leaves it there: the pick went with its Save.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "pagehands.h"
#include "projectwrites.h"
#include "runnerparts.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "mydialog.h"
#include "pagefixture.h"

#include <QApplication>
#include <QComboBox>
#include <QtTest>

namespace Conformance {

using namespace P6;

namespace {

// The rooms the project holds beside the thing's own: picked, then moved to.
const QString pickedRoom = QStringLiteral("Kitchen");
constexpr int pickedRoomId = 6;
constexpr int movedRoomId = 8;

} // namespace

void Runner::roomMovedBehind_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("index");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.roomMovedBehind.size(); ++i)
            QTest::addRow("%s %s room saved, its row moved behind the window, saved again", qPrintable(row.pageClass),
                          qPrintable(row.roomMovedBehind.at(i).group))
                << row.pageClass << i;
    }
}

void Runner::roomMovedBehind()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, index);
    const Row &row = rowNamed(page);
    const Row::RoomMovedBehind &entry = row.roomMovedBehind.at(index);
    const QString check = QStringLiteral("P6 a room saved, its row moved behind");
    pendingClass = page;
    pending = QStringLiteral("P6");
    if (!checks(page, check, entry.group))
        return;
    const ProjectTablesKept restored;
    // The project as the page opens on it: the row's seed and two rooms more.
    Row seeded = row;
    seeded.beforeOpen = [&row] {
        if (row.beforeOpen)
            row.beforeOpen();
        if (row.seedProject)
            row.seedProject();
        QVERIFY(workDatabase.execDML(
            QStringLiteral("insert into tbl_project_room(id,room_id,display_type,icon_name,room_name) values"
                           "(21,%1,2,'room_kitchen_3','%2'),(22,%3,1,'room_hall_2','Porch')")
                .arg(pickedRoomId)
                .arg(pickedRoom)
                .arg(movedRoomId)));
    };
    const auto roomOfRow = [&] {
        return PageFixture::sqliteRows(
            QStringLiteral("select room_id from %1 where id=%2").arg(entry.table).arg(entry.id));
    };
    OpenPage shown = begin(seeded, p6Pattern, Opening::Read);
    QVERIFY2(shown, "the read did not end");
    const QString seededRoom = roomOfRow();
    QVERIFY2(!seededRoom.isEmpty() && seededRoom != QLatin1String("0"),
             qPrintable(QStringLiteral("row %1 of %2 stands in no room").arg(entry.id).arg(entry.table)));
    QWidget *box = Parts::groupNamed(shown.get(), entry.group);
    QComboBox *rooms = nullptr;
    for (QComboBox *combo : box ? box->findChildren<QComboBox *>() : QList<QComboBox *>()) {
        if (combo->findText(pickedRoom) >= 0 && combo->isEnabled())
            rooms = combo;
    }
    QVERIFY2(rooms, qPrintable(QStringLiteral("no combo of %1 offers %2").arg(entry.group, pickedRoom)));
    const QString shownAtRead = rooms->currentText();
    QVERIFY(enterValue(rooms, rooms->findText(pickedRoom)));
    Save pressed = save(entry.group, {});
    for (const Save &one : row.saves) {
        if (one.group == entry.group)
            pressed = one;
    }
    pressed.before = nullptr;
    QStringList said;
    press(shown.get(), pressed, &said);
    const QString picked = roomOfRow();
    QVERIFY2(savedWell(pressed, said) && picked == QString::number(pickedRoomId),
             qPrintable(QStringLiteral("%1 picked over %2 (read as \"%3\") and saved: said %4, the row stands in room %5")
                            .arg(pickedRoom, seededRoom, shownAtRead, said.join(QStringLiteral(" | ")), picked)));
    // Behind the window: the app editor moves the row.
    QVERIFY(workDatabase.execDML(QStringLiteral("update %1 set room_id=%2 where id=%3")
                                     .arg(entry.table)
                                     .arg(movedRoomId)
                                     .arg(entry.id)));
    press(shown.get(), pressed, &said);
    const QString after = roomOfRow();
    QVERIFY2(after == QString::number(movedRoomId),
             qPrintable(QStringLiteral("%1: %2 picked and saved, row %3 of %4 then moved behind the window to room %5: "
                                       "\"%6\" pressed again untouched said %7 and left the row in room %8, where the "
                                       "user's pick went with its Save")
                            .arg(check, pickedRoom)
                            .arg(entry.id)
                            .arg(entry.table)
                            .arg(movedRoomId)
                            .arg(pressed.button, said.join(QStringLiteral(" | ")), after)));
    pendingRecords = 1;
}

} // namespace Conformance
