#include "plantedlist.h"

#include "delaypage.h"

#include <QDialog>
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
        if (fault == Fault::None) {
            // Over a failed read the list shows nothing and takes no input.
            keepEditorsUntilRead({values}, [this] { return delay->isRead(); });
            delay->onCleared([this] {
                QMetaObject::invokeMethod(values, [this] { values->setRowCount(0); }, Qt::QueuedConnection);
            });
        }
        delay->onShown([this](const QByteArray &record) {
            QMetaObject::invokeMethod(values, [this, record] { list(record); }, Qt::QueuedConnection);
        });
        connect(values, &QTableWidget::itemDoubleClicked, this, [this](QTableWidgetItem *item) { open(item->row()); });
        column->addStretch(1);
    }

private:
    void list(const QByteArray &record)
    {
        values->setRowCount(2);
        const QStringList names{QStringLiteral("Delay (min)"), QStringLiteral("Steps")};
        for (int i = 0; i < 2 && i < record.size(); ++i) {
            values->setItem(i, 0, new QTableWidgetItem(names.at(i)));
            values->setItem(i, 1, new QTableWidgetItem(QString::number(uchar(record.at(i)))));
        }
    }

    // The row's value in a window of its own.
    void open(int row)
    {
        if (fault == Fault::None && !delay->isRead()) {
            emit signalsMessage(notReadYet);
            return;
        }
        QDialog window(this);
        window.setWindowTitle(QStringLiteral("Value"));
        auto *value = new QSpinBox(&window);
        value->setRange(0, 255);
        if (QTableWidgetItem *item = values->item(row, 1))
            value->setValue(item->text().toInt());
        (new QVBoxLayout(&window))->addWidget(value);
        window.exec();
    }

    const Fault fault;
    Block *delay = nullptr;
    QTableWidget *values = nullptr;
};

} // namespace

QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedListSound");
    case Fault::WindowLiveOverFailedList: return QStringLiteral("PlantedWindowLiveOverFailedList");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::None, Fault::WindowLiveOverFailedList};
}

Conformance::Row row(Fault fault)
{
    return PlantedDelay::delayRow(pageName(fault), [fault] { return new ListPage(fault); });
}

} // namespace PlantedList
