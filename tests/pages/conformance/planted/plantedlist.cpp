/*
 * Repeats the delay record's two bytes in one or two tables and opens a value window over a
 * double-clicked row. Shown records fill the tables and a cleared block empties the held ones,
 * both through queued calls, while a double-click may first ask the block whether it is read. The
 * variant given at construction decides which tables are held and emptied and which double-clicks
 * are checked; the row uses it to name the radio that shows the second table.
 */
#include "plantedlist.h"

#include "delaypage.h"

#include <QDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

namespace PlantedList {

namespace {

// The delay block, its group listing both values in a table.
class ListPage : public PlantedDelay::ColumnPage
{
public:
    explicit ListPage(Fault fault)
        : ColumnPage(pageName(fault))
        , fault(fault)
    {
        delay = &addBlock(PlantedDelay::delayBlock());
        values = new QTableWidget(0, 2, delay->group());
        values->setEditTriggers(QAbstractItemView::NoEditTriggers);
        delay->grid()->addWidget(values, 9, 0, 1, 2);
        const bool second = fault == Fault::SecondListSound || fault == Fault::SecondListLiveOverFailedList;
        if (second) {
            // The same values in a second table, each table shown by its radio.
            others = new QTableWidget(0, 2, delay->group());
            others->setEditTriggers(QAbstractItemView::NoEditTriggers);
            others->hide();
            auto *first = new QRadioButton(QStringLiteral("First"), delay->group());
            auto *next = new QRadioButton(QStringLiteral("Second"), delay->group());
            first->setChecked(true);
            delay->grid()->addWidget(first, 8, 0);
            delay->grid()->addWidget(next, 8, 1);
            delay->grid()->addWidget(others, 10, 0, 1, 2);
            // The two radios share a parent and exclude each other, so this one signal serves both
            // ways: choosing First toggles Second off.
            connect(next, &QRadioButton::toggled, this, [this](bool on) {
                values->setVisible(!on);
                others->setVisible(on);
            });
            connect(others, &QTableWidget::itemDoubleClicked, this, [this, fault](QTableWidgetItem *item) {
                open(others, item->row(), fault == Fault::SecondListSound);
            });
        }
        // WindowLiveOverFailedList skips this block, so its table is neither held nor emptied and
        // keeps its rows after a failure.
        if (fault == Fault::None || second) {
            // Over a failed read the lists show nothing and take no input
            // (the faulty second list keeps its rows).
            const QVector<QWidget *> held = fault == Fault::SecondListLiveOverFailedList || !others
                                                ? QVector<QWidget *>{values}
                                                : QVector<QWidget *>{values, others};
            keepEditorsUntilRead(held, [this] { return delay->isRead(); });
            delay->onCleared([this, held] {
                for (QWidget *one : held) {
                    auto *table = static_cast<QTableWidget *>(one);
                    // Queued, so the rows change in the table's own thread whichever thread clears
                    // the block. Clears and fills run in the order they were posted, so a clear
                    // followed by a new record ends with the new rows.
                    QMetaObject::invokeMethod(table, [table] { table->setRowCount(0); }, Qt::QueuedConnection);
                }
            });
        }
        // The record is captured by value, since the queued call runs after this handler has
        // returned.
        delay->onShown([this](const QByteArray &record) {
            QMetaObject::invokeMethod(values, [this, record] {
                list(values, record);
                if (others)
                    list(others, record);
            }, Qt::QueuedConnection);
        });
        connect(values, &QTableWidget::itemDoubleClicked, this, [this, fault](QTableWidgetItem *item) {
            open(values, item->row(), fault != Fault::WindowLiveOverFailedList);
        });
        column->addStretch(1);
    }

private:
    // Both rows are made even for a shorter record: one byte leaves the second row without items.
    // Bytes 5A 7F are listed as 90 and 127. The table owns the items and deletes those they
    // replace.
    void list(QTableWidget *table, const QByteArray &record)
    {
        table->setRowCount(2);
        const QStringList names{QStringLiteral("Delay (min)"), QStringLiteral("Steps")};
        for (int i = 0; i < 2 && i < record.size(); ++i) {
            table->setItem(i, 0, new QTableWidgetItem(names.at(i)));
            table->setItem(i, 1, new QTableWidgetItem(QString::number(uchar(record.at(i)))));
        }
    }

    // The row's value in a window of its own (held: none while the read
    // stands failed).
    void open(QTableWidget *table, int row, bool held)
    {
        // Here held means that this call obeys the read state; a caller passing false gets the
        // window whatever the block says.
        if (held && !delay->isRead()) {
            emit signalsMessage(notReadYet);
            return;
        }
        QDialog window(this);
        window.setWindowTitle(QStringLiteral("Value"));
        auto *value = new QSpinBox(&window);
        value->setRange(0, 255);
        // A row without an item, as a one-byte record leaves the second, opens at the spin box's
        // initial 0.
        if (QTableWidgetItem *item = table->item(row, 1))
            value->setValue(item->text().toInt());
        (new QVBoxLayout(&window))->addWidget(value);
        window.exec();
    }

    const Fault fault;
    Block *delay = nullptr;
    QTableWidget *values = nullptr;
    QTableWidget *others = nullptr;
};

} // namespace

QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedListSound");
    case Fault::WindowLiveOverFailedList: return QStringLiteral("PlantedWindowLiveOverFailedList");
    case Fault::SecondListSound: return QStringLiteral("PlantedSecondListSound");
    case Fault::SecondListLiveOverFailedList: return QStringLiteral("PlantedSecondListLive");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::None, Fault::WindowLiveOverFailedList, Fault::SecondListSound, Fault::SecondListLiveOverFailedList};
}

Conformance::Row row(Fault fault)
{
    Conformance::Row out = PlantedDelay::delayRow(pageName(fault), [fault] { return new ListPage(fault); });
    // Only these two variants build the radio labelled Second, so only their rows name it.
    if (fault == Fault::SecondListSound || fault == Fault::SecondListLiveOverFailedList)
        out.listsShownBy = QStringList{QStringLiteral("Second")};
    return out;
}

} // namespace PlantedList
