// The list table: header presses that sort once, keys that move the row
// picking it as a click does, and the selected rows.
#include "editlistctrl.h"
#include "multilistctrl.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "sorttablewidget.h"
#include "userprompt.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QScroller>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Opens the protected state for the checks.
class ProbeTable : public SortTableWidget
{
public:
    using SortTableWidget::SortTableWidget;
    using SortTableWidget::sortable;
    using SortTableWidget::sortOffTimer;
};

// Column 0 takes the texts and column 1 the row marks, so the table needs two columns and the
// texts a column other than 1, where the marks would replace them. Sorting must still be off: with
// it on, setItem can move a row while the loop counts by row number. The table owns the items.
void fillColumn(QTableWidget &table, int column, const QStringList &texts)
{
    table.setRowCount(texts.size());
    for (int row = 0; row < texts.size(); ++row) {
        // A null text stands for a cell without an item.
        if (!texts.at(row).isNull())
            table.setItem(row, column, new QTableWidgetItem(texts.at(row)));
        // The other column remembers where each row came from.
        table.setItem(row, 1, new QTableWidgetItem(QStringLiteral("row%1").arg(row)));
    }
}

// A cell without item comes back as a null string. QString counts null and empty as equal, so a
// comparison of these lists does not tell a missing item from an item with empty text.
QStringList columnTexts(const QTableWidget &table, int column)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts << (table.item(row, column) ? table.item(row, column)->text() : QString());
    return texts;
}

// A dialog whose table's row picks what it reads, six rows named "a" to "f";
// only a click on a name (column 0) picks.
class PickingDialog : public MyDialog
{
public:
    // The layout hands the table to the dialog as its child, so a table made with new needs no
    // delete of its own: it goes when the dialog does.
    explicit PickingDialog(SortTableWidget *table)
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(table);
        table->setColumnCount(2);
        table->setRowCount(6);
        for (int row = 0; row < 6; ++row) {
            table->setItem(row, 0, new QTableWidgetItem(QString(QChar('a' + row))));
            table->setItem(row, 1, new QTableWidgetItem(QStringLiteral("x")));
        }
        resize(400, 400);
        // The first callback gives out shown and the last one changes it, so the dialog's idea of
        // the row read and the log in reads move together.
        declareSelector(
            table, [this] { return shown; }, [] { return true; },
            [this](int row) {
                shown = row;
                reads << row;
            });
        pickInColumn(table, 0);
    }

    // -1 until a row has been read.
    int shown = -1;
    // Kept in order with repeats, so a row read twice for one key shows up as an extra entry.
    QList<int> reads;
};

// Keys sent to a widget depend on focus, and setFocus takes effect only in an active window; false
// means the window did not become active in time.
bool showActive(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// Clicks the middle of the section, away from the edges where a press would start a resize. The
// position is in viewport coordinates, and the viewport, not the header itself, receives the
// mouse. A section at 0, 100 wide under a header 24 high, is clicked at (50, 12).
void pressHeader(QTableWidget &table, int column)
{
    QHeaderView *header = table.horizontalHeader();
    const QPoint point(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

} // namespace

// Qt Test runs each private slot as a case. A slot with a partner ending in _data runs once per
// row of that partner, and QFETCH reads the row's columns by name and type.
class TestSortTableWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test gives this name no special meaning: it is a case like the others, checking a new
    // table's state, and does not run before each of them.
    void setUp()
    {
        ProbeTable table(2, 3);
        QVERIFY(table.verticalHeader()->isHidden());
        QVERIFY(table.horizontalHeader()->stretchLastSection());
        QCOMPARE(table.editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table.selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table.selectionMode(), QAbstractItemView::SingleSelection);
        // Compared as plain text, so even a changed space in the style sheet fails here.
        QCOMPARE(table.styleSheet(), QStringLiteral("QTableWidget{selection-background-color:blue;selection-color:white}"));
        QVERIFY(!table.isSortingEnabled());
        QCOMPARE(table.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QCOMPARE(table.horizontalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QVERIFY(QScroller::hasScroller(table.viewport()));
        QVERIFY(table.sortable);
        QVERIFY(!table.leftButtonPressed);
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.columnCount(), 3);
    }

    // The flag numeric says whether the press turns the cells into integers. That takes a column
    // whose cells are all digits; one other cell keeps the whole column text.
    void headerPressSorts_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("sorted");
        QTest::addColumn<bool>("numeric");
        // As text the order would be 10, 100, 9, so this row passes only if the cells are compared
        // as numbers.
        QTest::newRow("numbers") << QStringList{"10", "9", "100"} << QStringList{"9", "10", "100"} << true;
        // The "1a" keeps the column text: "10" comes before "1a" because 0 sorts before a, and
        // both come before "9".
        QTest::newRow("one not a number") << QStringList{"10", "9", "1a"} << QStringList{"10", "1a", "9"} << false;
        QTest::newRow("an empty cell") << QStringList{"5", "", "3"} << QStringList{"", "3", "5"} << false;
        // Text order puts "20" before "3", and the row without an item goes last.
        QTest::newRow("a cell without item") << QStringList{"20", QString(), "3"} << QStringList{"20", "3", QString()}
                                             << false;
        // Both orders give -5 before 3 here; it is the numeric flag that shows the column stayed
        // text.
        QTest::newRow("a sign is no digit") << QStringList{"-5", "3"} << QStringList{"-5", "3"} << false;
        // Digits of other scripts pass the test but are not numbers to read.
        QTest::newRow("arabic-indic digits") << QStringList{QString::fromUtf8("\u0663"), "2"}
                                             << QStringList{"0", "2"} << true;
        // 99999999999 is above the largest int, 2147483647, so reading it gives 0, which then
        // sorts before 7.
        QTest::newRow("beyond 32 bits") << QStringList{"7", "99999999999"} << QStringList{"0", "7"} << true;
    }

    void headerPressSorts()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, sorted);
        QFETCH(bool, numeric);
        ProbeTable table(0, 2);
        fillColumn(table, 0, texts);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // The spy has to exist before the press, as it records only signals sent after its
        // creation.
        QSignalSpy clicked(&table, &SortTableWidget::listSectionClicked);

        pressHeader(table, 0);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().at(0).toInt(), 0);
        // Sorting is still on straight after the press; the timer that ends it has not run yet.
        QVERIFY(table.isSortingEnabled());
        QCOMPARE(columnTexts(table, 0), sorted);
        // Rows move whole, and a converted cell holds the number of its old text.
        for (int row = 0; row < table.rowCount(); ++row) {
            // Column 1 leads back to the input: "row2" without its first three letters is 2, the
            // index into texts. This holds only while rows move whole, so a column sorted apart
            // from its neighbour would fail the checks below.
            const QString original = texts.at(table.item(row, 1)->text().mid(3).toInt());
            const QTableWidgetItem *cell = table.item(row, 0);
            // A missing cell is right only where the input text was null. The loop must go on to
            // the next row here, as the checks below read the cell.
            if (!cell) {
                QVERIFY(original.isNull());
                continue;
            }
            // The type is checked apart from the text, since the number 9 and the text "9" look
            // the same in a cell.
            QCOMPARE(cell->data(Qt::DisplayRole).userType() == QMetaType::Int, numeric);
            bool ok = false;
            const int value = original.toInt(&ok);
            // A text that toInt cannot read is expected as 0 in a numeric column: 99999999999
            // becomes "0", while "7" stays "7". In a text column the cell keeps its input
            // unchanged.
            QCOMPARE(cell->text(), numeric ? QString::number(ok ? value : 0) : original);
        }

        // Sorting switches itself off; a row added then stays at the end.
        QTRY_VERIFY(!table.isSortingEnabled());
        QVERIFY(!table.sortOffTimer.isActive());
        // The count taken before the insert is the new row's index. A "0" would sort ahead of 9,
        // 10 and 100, so with sorting still on, setItem could move the row away from the end.
        const int last = table.rowCount();
        table.insertRow(last);
        table.setItem(last, 0, new QTableWidgetItem(QStringLiteral("0")));
        QCOMPARE(table.item(last, 0)->text(), QStringLiteral("0"));
    }

    void secondPressReversesAndRestartsTimer()
    {
        ProbeTable table(0, 2);
        fillColumn(table, 0, {"10", "9", "100"});
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));

        pressHeader(table, 0);
        QCOMPARE(columnTexts(table, 0), (QStringList{"9", "10", "100"}));
        pressHeader(table, 0);
        // The cells are numbers since the first press. Reversed as text they would read 9, 100,
        // 10.
        QCOMPARE(columnTexts(table, 0), (QStringList{"100", "10", "9"}));
        QVERIFY(table.isSortingEnabled());
        // The second press must leave the timer running again, or sorting would stay on and later
        // rows would move as they are filled in.
        QVERIFY(table.sortOffTimer.isActive());
        QCOMPARE(table.sortOffTimer.interval(), 100);
        QTRY_VERIFY(!table.isSortingEnabled());
    }

    void notSortableWarns()
    {
        ProbeTable table(0, 2);
        fillColumn(table, 0, {"10", "9", "100"});
        table.setSortable(false);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QSignalSpy clicked(&table, &SortTableWidget::listSectionClicked);

        QString title;
        QString text;
        // The responder answers the warning in place of a user. It holds references to title and
        // text, so it must not outlive this function.
        UserPrompt::setResponder([&](const UserPrompt::Request &request) {
            title = request.title;
            text = request.text;
            return UserPrompt::Answer{QMessageBox::Ok, QString()};
        });
        pressHeader(table, 0);
        // Cleared before the comparisons, because a failed QCOMPARE returns at once and would
        // leave the responder installed with references to dead locals.
        UserPrompt::clearResponder();
        QCOMPARE(title, QStringLiteral("warning"));
        QCOMPARE(text, QStringLiteral("The tableWidget doesn't support sorting!"));
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!table.isSortingEnabled());
        QCOMPARE(columnTexts(table, 0), (QStringList{"10", "9", "100"}));
        // The refused press must not convert the cells either; an unchanged order alone would not
        // show that.
        QCOMPARE(table.item(0, 0)->data(Qt::DisplayRole).userType(), int(QMetaType::QString));
    }

    void emptyTableDoesNothing()
    {
        ProbeTable table(0, 2);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QSignalSpy clicked(&table, &SortTableWidget::listSectionClicked);
        pressHeader(table, 0);
        // Calls the slot directly with a section number that no header press on a column can give.
        table.sectionClicked(-1);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!table.isSortingEnabled());
        QVERIFY(!table.sortOffTimer.isActive());
    }

    // A key that moves the current row picks the row it reaches as a left
    // click does: the row is current and selected first, then pressed and
    // clicked in the column that was current. A key onto a cell without
    // item, or one that keeps the row, moves no row and picks nothing.
    void keysPickTheRowTheyReach_data()
    {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");   // a letter typed instead of key
        // Also decides leftButtonPressed: the flag is expected true when a row was picked and
        // false otherwise.
        QTest::addColumn<int>("picked");      // -1: nothing
        // Expected as the current row and as the one selected row, whether or not the key picked
        // anything.
        QTest::addColumn<int>("endRow");
        // Held as int because the value streamed into a row must have exactly the type its column
        // was added with; the enum itself would not match.
        const int none = Qt::NoModifier;
        const int control = Qt::ControlModifier;
        const auto key = [](const char *name, int start, int key, int modifiers, int picked, int end) {
            QTest::newRow(name) << start << key << modifiers << QString() << picked << end;
        };
        key("up from the first row", 0, Qt::Key_Up, none, -1, 0);
        key("down from the first row", 0, Qt::Key_Down, none, 1, 1);
        key("up from the last row", 4, Qt::Key_Up, none, 3, 3);
        key("down from the last row", 4, Qt::Key_Down, none, -1, 4);
        // Row 2 of the table has no item, so Down from row 1 leaves the current row at 1.
        key("down onto a cell without item", 1, Qt::Key_Down, none, -1, 1);
        // Five rows fit in the height the case gives the table, so one page reaches the last row,
        // 4.
        key("page down", 0, Qt::Key_PageDown, none, 4, 4);
        key("page up", 3, Qt::Key_PageUp, none, 0, 0);
        key("page up from the first row", 0, Qt::Key_PageUp, none, -1, 0);
        key("ctrl+end", 1, Qt::Key_End, control, 4, 4);
        key("ctrl+home", 3, Qt::Key_Home, control, 0, 0);
        key("home keeps the row", 3, Qt::Key_Home, none, -1, 3);
        key("end keeps the row", 3, Qt::Key_End, none, -1, 3);
        key("right keeps the row", 1, Qt::Key_Right, none, -1, 1);
        key("tab keeps the row", 1, Qt::Key_Tab, none, -1, 1);
        // The texts are a, b, a missing cell, d and e: typing d passes over the gap to row 3. The
        // key 0 is not sent, because typed is not empty.
        QTest::newRow("a letter finds its row") << 0 << 0 << none << "d" << 3 << 3;
        QTest::newRow("a letter found nowhere") << 0 << 0 << none << "z" << -1 << 0;
    }

    void keysPickTheRowTheyReach()
    {
        QFETCH(int, startRow);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        QFETCH(int, picked);
        QFETCH(int, endRow);
        ProbeTable table(0, 2);
        fillColumn(table, 0, {"a", "b", QString(), "d", "e"});
        table.resize(300, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.setFocus();
        table.setCurrentCell(startRow, 0);
        // Cleared after the start cell is set, so a true value later comes from the key.
        table.leftButtonPressed = false;
        // Each signal with the row current as it came.
        QStringList said;
        // Both signals write to one list, so comparing it checks their order as well as their
        // number.
        connect(&table, &QTableWidget::itemPressed, this, [&](QTableWidgetItem *item) {
            said << QStringLiteral("pressed %1 at %2").arg(item->row()).arg(table.currentRow());
        });
        connect(&table, &QTableWidget::itemClicked, this, [&](QTableWidgetItem *item) {
            said << QStringLiteral("clicked %1,%2 at %3").arg(item->row()).arg(item->column()).arg(table.currentRow());
        });

        if (typed.isEmpty())
            QTest::keyClick(&table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        else
            QTest::keyClicks(&table, typed);
        // Down from row 0 must give "pressed 1 at 1" and then "clicked 1,0 at 1". The number after
        // "at" is the current row read inside the handler, so a signal sent before the row moved
        // would show the old one.
        if (picked < 0)
            QCOMPARE(said, QStringList());
        else
            QCOMPARE(said, (QStringList{QStringLiteral("pressed %1 at %1").arg(picked),
                                        QStringLiteral("clicked %1,0 at %1").arg(picked)}));
        QCOMPARE(table.leftButtonPressed, picked >= 0);
        QCOMPARE(table.currentRow(), endRow);
        QCOMPARE(table.selectedRows(), QList<int>{endRow});
    }

    // A table of several selected rows (the device list): Shift with the
    // keys still widens the selection while each row reached is picked.
    void shiftWidensTheSelectionOfAnExtendedTable()
    {
        ProbeTable table(0, 2);
        fillColumn(table, 0, {"a", "b", "c", "d", "e"});
        table.setSelectionMode(QAbstractItemView::ExtendedSelection);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.setFocus();
        table.setCurrentCell(0, 0);
        QList<int> clicked;
        connect(&table, &QTableWidget::itemClicked, this, [&](QTableWidgetItem *item) { clicked << item->row(); });
        QTest::keyClick(&table, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&table, Qt::Key_Down, Qt::ShiftModifier);
        // Each key press must click once, for the row it reached; the start row 0 is selected but
        // not clicked.
        QCOMPARE(clicked, (QList<int>{1, 2}));
        QCOMPARE(table.currentRow(), 2);
        QList<int> selected = table.selectedRows();
        // Sorted first, so the check does not depend on the order selectedRows gives.
        std::sort(selected.begin(), selected.end());
        QCOMPARE(selected, (QList<int>{0, 1, 2}));
    }

    // In a table of several selected rows Ctrl with a key that moves the
    // row picks as the key alone does: the row reached is current, the one
    // selected and clicked. With Shift too the selection widens to it.
    void ctrlKeysPickInAnExtendedTable_data()
    {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("endRow");
        QTest::addColumn<QList<int>>("selected");
        const int control = Qt::ControlModifier;
        const int both = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("ctrl+end") << 1 << int(Qt::Key_End) << control << 4 << QList<int>{4};
        QTest::newRow("ctrl+home") << 3 << int(Qt::Key_Home) << control << 0 << QList<int>{0};
        QTest::newRow("ctrl+page down") << 0 << int(Qt::Key_PageDown) << control << 4 << QList<int>{4};
        QTest::newRow("ctrl+page up") << 3 << int(Qt::Key_PageUp) << control << 0 << QList<int>{0};
        QTest::newRow("ctrl+down") << 0 << int(Qt::Key_Down) << control << 1 << QList<int>{1};
        QTest::newRow("ctrl+up") << 4 << int(Qt::Key_Up) << control << 3 << QList<int>{3};
        // The start row stays the fixed end of the range: from row 2 to the last row, 4, gives 2,
        // 3 and 4.
        QTest::newRow("ctrl+shift+end") << 2 << int(Qt::Key_End) << both << 4 << QList<int>{2, 3, 4};
    }

    void ctrlKeysPickInAnExtendedTable()
    {
        QFETCH(int, startRow);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, endRow);
        QFETCH(QList<int>, selected);
        ProbeTable table(0, 2);
        fillColumn(table, 0, {"a", "b", "c", "d", "e"});
        table.setSelectionMode(QAbstractItemView::ExtendedSelection);
        table.resize(300, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.setFocus();
        // A real click makes the start row current, selected and the anchor from which Shift
        // extends. The signal is connected after it, so this click is not counted below.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier,
                          table.visualRect(table.model()->index(startRow, 0)).center());
        QCOMPARE(table.selectedRows(), QList<int>{startRow});
        QList<int> clicked;
        connect(&table, &QTableWidget::itemClicked, this, [&](QTableWidgetItem *item) { clicked << item->row(); });
        QTest::keyClick(&table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicked, QList<int>{endRow});
        QCOMPARE(table.currentRow(), endRow);
        QList<int> now = table.selectedRows();
        std::sort(now.begin(), now.end());
        QCOMPARE(now, selected);
    }

    // A dialog's declared table reads the row each key picks, whichever
    // table of the program's it is, and a key whose row is no pick (outside
    // the column that picks) leaves the row read where it was.
    void aDeclaredTableReadsTheRowAKeyPicks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("column");   // the current column
        // The whole log, beginning with the 1 that the case's opening click reads. A list of just
        // {1} therefore means the key read nothing.
        QTest::addColumn<QList<int>>("reads");
        const int none = Qt::NoModifier;
        // The eight keys run for each of the three tables, and the table's name leads the row's
        // name, as in "MultiListCtrl, down", to keep the names distinct.
        for (const char *kind : {"ThreadTableWidget", "MultiListCtrl", "EditListCtrl"}) {
            const auto row = [kind](const char *name, int key, int modifiers, const char *typed, int column,
                                    const QList<int> &reads) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(kind, name)))
                    << kind << key << modifiers << QString::fromLatin1(typed) << column << reads;
            };
            row("down", Qt::Key_Down, none, "", 0, {1, 2});
            row("page down", Qt::Key_PageDown, none, "", 0, {1, 5});
            row("page up", Qt::Key_PageUp, none, "", 0, {1, 0});
            row("ctrl+end", Qt::Key_End, Qt::ControlModifier, "", 0, {1, 5});
            row("ctrl+home", Qt::Key_Home, Qt::ControlModifier, "", 0, {1, 0});
            row("a letter", 0, none, "e", 0, {1, 4});
            row("tab", Qt::Key_Tab, none, "", 0, {1});
            // Page Down would reach row 5, but column 1 does not pick, so the log stays {1} and
            // the current row must be 1 again at the end.
            row("page down outside the picking column", Qt::Key_PageDown, none, "", 1, {1});
        }
    }

    void aDeclaredTableReadsTheRowAKeyPicks()
    {
        QFETCH(QString, kind);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        QFETCH(int, column);
        QFETCH(QList<int>, reads);
        SortTableWidget *table = nullptr;
        if (kind == QLatin1String("MultiListCtrl"))
            table = new MultiListCtrl(2);
        else if (kind == QLatin1String("EditListCtrl"))
            table = new EditListCtrl(2);
        else
            table = new ThreadTableWidget(0, 2);
        // From here the dialog owns the table and gives it its two columns and six rows, whatever
        // size it was made with.
        PickingDialog dialog(table);
        QVERIFY(showActive(dialog));
        PageFixture::clickCell(table, 1, 0);
        QCOMPARE(dialog.reads, QList<int>{1});
        // The row stays 1 and only the column may change, so this step must add no read of its
        // own.
        table->setCurrentCell(1, column);
        table->setFocus();
        if (typed.isEmpty())
            QTest::keyClick(table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        else
            QTest::keyClicks(table, typed);
        // Lets work queued by the key run before the log is compared.
        QCoreApplication::processEvents();
        QCOMPARE(dialog.reads, reads);
        // The row shown as current and selected must agree with the row last read, also after a
        // key that picked nothing.
        QCOMPARE(table->currentRow(), reads.last());
        QCOMPARE(table->selectedRows(), QList<int>{reads.last()});
    }

    void selectedRows()
    {
        ProbeTable table(6, 3);
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 3; ++column)
                table.setItem(row, column, new QTableWidgetItem(QString::number(row * 10 + column)));
        QVERIFY(table.selectedRows().isEmpty());
        // Selecting the row selects its three cells, yet the row must be listed once.
        table.selectRow(4);
        QCOMPARE(table.selectedRows(), QList<int>{4});
        table.clearSelection();
        QVERIFY(table.selectedRows().isEmpty());
    }

    void leftButtonPressed_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("left");
        // Cast to int to match the column's type; the case turns it back into a mouse button.
        QTest::newRow("left") << int(Qt::LeftButton) << true;
        QTest::newRow("right") << int(Qt::RightButton) << false;
    }

    void leftButtonPressed()
    {
        QFETCH(int, button);
        QFETCH(bool, left);
        ProbeTable table(3, 2);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // Starts from the opposite value, so the check passes only if the click really sets the
        // flag: the right button must turn true into false.
        table.leftButtonPressed = !left;
        // The point lies in the first cell, and the table has no items, so the flag must follow
        // the button even on an empty cell.
        QTest::mouseClick(table.viewport(), Qt::MouseButton(button), Qt::NoModifier, QPoint(5, 5));
        QTRY_COMPARE(table.leftButtonPressed, left);
    }
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestSortTableWidget)
#include "tst_sorttablewidget.moc"
