#include "masterdetailpage.h"

#include "threadtablewidget.h"
#include "threadwidgetcall.h"
#include "threadwidgets.h"
#include "utilities.h"
#include "wholelistrows.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

MasterDetailPage::MasterDetailPage(QWidget *parent)
    : DevicePage(parent)
    , masterFrom(new ThreadLineEdit(QStringLiteral("1"), this))
    , masterTo(new ThreadLineEdit(QStringLiteral("5"), this))
    , detailFrom(new ThreadLineEdit(QStringLiteral("1"), this))
    , detailTo(new ThreadLineEdit(QStringLiteral("5"), this))
    , readMasterButton(new QPushButton(tr("Read"), this))
    , readDetailButton(new QPushButton(tr("Read"), this))
{
    for (ThreadLineEdit *field : {masterFrom, masterTo, detailFrom, detailTo}) {
        connect(field, &QLineEdit::textChanged, this, &MasterDetailPage::textChanged);
        connect(field, &QLineEdit::editingFinished, this, &MasterDetailPage::editingFinished);
    }
    connect(readMasterButton, &QPushButton::clicked, this, &MasterDetailPage::pushButtonReadMaster_clicked);
    connect(readDetailButton, &QPushButton::clicked, this, &MasterDetailPage::pushButtonReadDetail_clicked);
}

ThreadLabel *MasterDetailPage::valueLabel(QWidget *parent)
{
    auto *label = new ThreadLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setPalette(textPaletteForBackground(parent->palette().color(QPalette::Base), 0));
    return label;
}

QHBoxLayout *MasterDetailPage::rangeRow(QLabel *label, ThreadLineEdit *from, ThreadLineEdit *to, QPushButton *read)
{
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(from);
    row->addWidget(new QLabel(tr("To"), this));
    row->addWidget(to);
    row->addStretch(1);
    row->addWidget(read);
    return row;
}

void MasterDetailPage::setTables(ThreadTableWidget *master, ThreadTableWidget *detail)
{
    masterTable = master;
    detailTable = detail;
    // The row shown is read again while its detail rows are not; a row
    // clicked while a job runs is read once it has ended.
    declareSelector(
        masterTable, [this] { return int(current); }, [this] { return owner == current && detailWhole; },
        [this](int row) { followRow(row); });
    addReadStep([this] { return readMaster() && readDetail(current); });
    addJob(2, [this] { readMaster() && readDetail(current); });
    addJob(3, [this] { readDetail(jobRow); });
}

void MasterDetailPage::setLimits(int masterLimit, int detailLimit)
{
    masterMax = masterLimit;
    detailMax = detailLimit;
}

void MasterDetailPage::textChanged(QString text)
{
    auto *field = qobject_cast<QLineEdit *>(sender());
    if (!field)
        return;
    const int limit = field == masterFrom || field == masterTo ? masterMax : detailMax;
    if (text.toInt() > limit)
        field->setText(QString::number(limit));
}

void MasterDetailPage::editingFinished()
{
    if (auto *field = qobject_cast<QLineEdit *>(sender()); field && field->text().toInt() < 1)
        field->setText(QStringLiteral("1"));
    if (masterFrom->text().toInt() > masterTo->text().toInt())
        masterFrom->setText(masterTo->text());
    if (detailFrom->text().toInt() > detailTo->text().toInt())
        detailFrom->setText(detailTo->text());
}

void MasterDetailPage::clearFields()
{
    masterTable->setRowCount(0);
    detailTable->setRowCount(0);
    owner = -1;
}

void MasterDetailPage::captureInputs(int job)
{
    jobRow = job == 3 ? int(current) : -1;
    masterRange = Range{masterFrom->text().toInt(), masterTo->text().toInt()};
    detailRange = Range{detailFrom->text().toInt(), detailTo->text().toInt()};
}

void MasterDetailPage::pushButtonReadMaster_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    masterTable->setRowCount(0);
    detailTable->setRowCount(0);
    owner = -1;
    startJob(2);
}

void MasterDetailPage::pushButtonReadDetail_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    detailTable->setRowCount(0);
    startJob(3);
}

void MasterDetailPage::masterTableWidgetItemClicked(QTableWidgetItem *item)
{
    pickSelector(masterTable, item && item->tableWidget() ? item->row() : -1);
}

void MasterDetailPage::followRow(int row)
{
    if (row < 0 || row >= masterTable->rowCount())
        return;
    current = row;
    showCurrent(row);
    detailTable->setRowCount(0);
    startJob(3);
    // Further rows may be clicked while the detail rows are read: the base
    // keeps such a pick and reads it once this job has ended.
    masterTable->setEnabled(true);
    detailTable->setEnabled(true);
}

bool MasterDetailPage::editorsMayOpen()
{
    if (pressWaitsForJob())
        return false;
    const int rows = masterTable->rowCount();
    const int row = owner;
    if (rows > 0 && row >= 0 && row < rows && detailTable->rowCount() > 0)
        return true;
    emit signalsMessage(notReadYet, InfoFailure);
    return false;
}

QString MasterDetailPage::masterText(int row, int column) const
{
    return ThreadWidgetCall::read<QString>(
        masterTable,
        [this, row, column] {
            const QTableWidgetItem *item = row >= 0 ? masterTable->QTableWidget::item(row, column) : nullptr;
            return item ? item->text() : QString();
        },
        QString());
}

bool MasterDetailPage::readMaster()
{
    masterTable->setRowCount(0);
    WholeListRows whole(masterTable);
    if (!readMasterRows(masterRange))
        return false;
    whole.keep();
    const int rows = masterTable->rowCount();
    if (rows > 0) {
        int row = current;
        if (row < 0 || row >= rows)
            current = row = 0;
        QMetaObject::invokeMethod(
            this,
            [this, row] {
                masterTable->selectRow(row);
                showCurrent(row);
            },
            Qt::QueuedConnection);
    }
    return true;
}

bool MasterDetailPage::readDetail(int row)
{
    detailWhole = false;
    if (row < 0 || row >= masterTable->rowCount())
        return false;
    // From here the detail table belongs to this row, whatever is clicked meanwhile.
    owner = row;
    detailTable->setRowCount(0);
    WholeListRows whole(detailTable);
    detailWhole = readDetailRows(row, detailRange) && whole.keep();
    return detailWhole;
}
