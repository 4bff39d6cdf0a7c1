#include "plantedkeytable.h"

#include "commandrows.h"
#include "converterkeydialog.h"
#include "commandtabledialogs.h"
#include "multilistctrl.h"
#include "rows_zbdialogs.h"

#include <QPointer>
#include <QPushButton>
#include <QTableWidgetItem>

namespace PlantedKeyTable {

namespace {

class Dialog : public ZigbeeRemoteKeyDlg
{
public:
    Dialog(Fault fault)
        : fault(fault)
    {
        setObjectName(pageName(fault));
        for (QPushButton *save : {keySaveButton, pushButtonOk})
            connect(save, &QPushButton::pressed, this, [this] { savePressed = true; });
    }

    void setBusy(bool busy) override
    {
        ZigbeeRemoteKeyDlg::setBusy(busy);
        if (busy || fault != Fault::BaselineAsRead)
            return;
        // After the job's own queued work (the saved rows shown): the first
        // row's command as the device holds it put back to the one first read.
        QPointer<Dialog> self(this);
        QMetaObject::invokeMethod(this, [self] {
            if (self)
                self->holdFirstRead();
        }, Qt::QueuedConnection);
    }

private:
    // Each read before the first Save is the table first read; after it,
    // the table is loaded again from that read and its rows given the
    // texts and bytes saved: they show what was sent over the old baseline.
    void holdFirstRead()
    {
        MultiListCtrl *table = commands->findChild<MultiListCtrl *>();
        if (!table || !commands->srcTable)
            return;
        if (!savePressed) {
            copyRows(commands->srcTable, &firstRead);
            return;
        }
        QTableWidget saved;
        copyRows(table, &saved);
        QTableWidget *source = commands->srcTable;
        commands->reload(&firstRead);
        commands->srcTable = source;
        for (int row = 0; row < saved.rowCount() && row < table->rowCount(); ++row) {
            for (int column = 1; column < saved.columnCount(); ++column) {
                QTableWidgetItem *cell = table->QTableWidget::item(row, column);
                if (cell && saved.item(row, column))
                    cell->setText(saved.item(row, column)->text());
            }
            RawCommand::copy(saved.item(row, 1), table->QTableWidget::item(row, 1));
        }
    }

    static void copyRows(const QTableWidget *from, QTableWidget *to)
    {
        to->clear();
        to->setRowCount(from->rowCount());
        to->setColumnCount(from->columnCount());
        for (int row = 0; row < from->rowCount(); ++row) {
            for (int column = 0; column < from->columnCount(); ++column) {
                if (const QTableWidgetItem *cell = from->item(row, column))
                    to->setItem(row, column, cell->clone());
            }
        }
    }

    Fault fault;
    bool savePressed = false;
    QTableWidget firstRead;
};

} // namespace

QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedKeyTableSound");
    case Fault::BaselineAsRead: return QStringLiteral("PlantedKeyTableBaselineAsRead");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::None, Fault::BaselineAsRead};
}

Conformance::Row row(Fault fault)
{
    using namespace Conformance;
    Row out;
    for (const Row &one : zigbeeConverterDialogRows()) {
        if (one.pageClass == QLatin1String("ZigbeeRemoteKeyDlg"))
            out = one;
    }
    out.pageClass = pageName(fault);
    out.make = [fault] { return new Dialog(fault); };
    return out;
}

} // namespace PlantedKeyTable
