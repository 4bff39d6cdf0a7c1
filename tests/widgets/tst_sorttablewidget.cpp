// The list table: header presses that sort once, Up/Down reporting the
// neighbour row, and the selected rows.
#include "sorttablewidget.h"
#include "userprompt.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QScroller>
#include <QSignalSpy>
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

QStringList columnTexts(const QTableWidget &table, int column)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts << (table.item(row, column) ? table.item(row, column)->text() : QString());
    return texts;
}

void pressHeader(QTableWidget &table, int column)
{
    QHeaderView *header = table.horizontalHeader();
    const QPoint point(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

} // namespace

class TestSortTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void setUp()
    {
        ProbeTable table(2, 3);
        QVERIFY(table.verticalHeader()->isHidden());
        QVERIFY(table.horizontalHeader()->stretchLastSection());
        QCOMPARE(table.editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table.selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table.selectionMode(), QAbstractItemView::SingleSelection);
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

    void headerPressSorts_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("sorted");
        QTest::addColumn<bool>("numeric");
        QTest::newRow("numbers") << QStringList{"10", "9", "100"} << QStringList{"9", "10", "100"} << true;
        QTest::newRow("one not a number") << QStringList{"10", "9", "1a"} << QStringList{"10", "1a", "9"} << false;
        QTest::newRow("an empty cell") << QStringList{"5", "", "3"} << QStringList{"", "3", "5"} << false;
        QTest::newRow("a cell without item") << QStringList{"20", QString(), "3"} << QStringList{"20", "3", QString()}
                                             << false;
        QTest::newRow("a sign is no digit") << QStringList{"-5", "3"} << QStringList{"-5", "3"} << false;
        // Digits of other scripts pass the test but are not numbers to read.
        QTest::newRow("arabic-indic digits") << QStringList{QString::fromUtf8("\u0663"), "2"}
                                             << QStringList{"0", "2"} << true;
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
        QSignalSpy clicked(&table, &SortTableWidget::listSectionClicked);

        pressHeader(table, 0);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().at(0).toInt(), 0);
        QVERIFY(table.isSortingEnabled());
        QCOMPARE(columnTexts(table, 0), sorted);
        // Rows move whole, and a converted cell holds the number of its old text.
        for (int row = 0; row < table.rowCount(); ++row) {
            const QString original = texts.at(table.item(row, 1)->text().mid(3).toInt());
            const QTableWidgetItem *cell = table.item(row, 0);
            if (!cell) {
                QVERIFY(original.isNull());
                continue;
            }
            QCOMPARE(cell->data(Qt::DisplayRole).userType() == QMetaType::Int, numeric);
            bool ok = false;
            const int value = original.toInt(&ok);
            QCOMPARE(cell->text(), numeric ? QString::number(ok ? value : 0) : original);
        }

        // Sorting switches itself off; a row added then stays at the end.
        QTRY_VERIFY(!table.isSortingEnabled());
        QVERIFY(!table.sortOffTimer.isActive());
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
        QCOMPARE(columnTexts(table, 0), (QStringList{"100", "10", "9"}));
        QVERIFY(table.isSortingEnabled());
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
        UserPrompt::setResponder([&](const UserPrompt::Request &request) {
            title = request.title;
            text = request.text;
            return UserPrompt::Answer{QMessageBox::Ok, QString()};
        });
        pressHeader(table, 0);
        UserPrompt::clearResponder();
        QCOMPARE(title, QStringLiteral("warning"));
        QCOMPARE(text, QStringLiteral("The tableWidget doesn't support sorting!"));
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!table.isSortingEnabled());
        QCOMPARE(columnTexts(table, 0), (QStringList{"10", "9", "100"}));
        QCOMPARE(table.item(0, 0)->data(Qt::DisplayRole).userType(), int(QMetaType::QString));
    }

    void emptyTableDoesNothing()
    {
        ProbeTable table(0, 2);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QSignalSpy clicked(&table, &SortTableWidget::listSectionClicked);
        pressHeader(table, 0);
        table.sectionClicked(-1);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!table.isSortingEnabled());
        QVERIFY(!table.sortOffTimer.isActive());
    }

    void arrowKeysReportNeighbour_data()
    {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("reported");   // -1: nothing
        QTest::addColumn<int>("endRow");
        QTest::newRow("up from the first row") << 0 << int(Qt::Key_Up) << -1 << 0;
        QTest::newRow("down from the first row") << 0 << int(Qt::Key_Down) << 1 << 1;
        QTest::newRow("up from the last row") << 4 << int(Qt::Key_Up) << 3 << 3;
        QTest::newRow("down from the last row") << 4 << int(Qt::Key_Down) << -1 << 4;
        // Row 2 has no item in the current column: the cursor moves, nothing is reported.
        QTest::newRow("down onto a cell without item") << 1 << int(Qt::Key_Down) << -1 << 2;
        QTest::newRow("other keys") << 1 << int(Qt::Key_Right) << -1 << 1;
    }

    void arrowKeysReportNeighbour()
    {
        QFETCH(int, startRow);
        QFETCH(int, key);
        QFETCH(int, reported);
        QFETCH(int, endRow);
        ProbeTable table(0, 2);
        fillColumn(table, 0, {"a", "b", QString(), "d", "e"});
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.setFocus();
        table.setCurrentCell(startRow, 0);
        QList<QTableWidgetItem *> clicked;
        connect(&table, &QTableWidget::itemClicked, this, [&](QTableWidgetItem *item) { clicked << item; });

        QTest::keyClick(&table, Qt::Key(key));
        if (reported < 0) {
            QCOMPARE(clicked.size(), 0);
        } else {
            QCOMPARE(clicked.size(), 1);
            QCOMPARE(clicked.first(), table.item(reported, 0));
        }
        // The key is not consumed: the cursor moves as usual.
        QCOMPARE(table.currentRow(), endRow);
    }

    void selectedRows()
    {
        ProbeTable table(6, 3);
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 3; ++column)
                table.setItem(row, column, new QTableWidgetItem(QString::number(row * 10 + column)));
        QVERIFY(table.selectedRows().isEmpty());
        table.selectRow(4);
        QCOMPARE(table.selectedRows(), QList<int>{4});
        table.clearSelection();
        QVERIFY(table.selectedRows().isEmpty());
    }

    void leftButtonPressed_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("left");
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
        table.leftButtonPressed = !left;
        QTest::mouseClick(table.viewport(), Qt::MouseButton(button), Qt::NoModifier, QPoint(5, 5));
        QTRY_COMPARE(table.leftButtonPressed, left);
    }
};

QTEST_MAIN(TestSortTableWidget)
#include "tst_sorttablewidget.moc"
