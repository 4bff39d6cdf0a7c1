#include "smstosbusdlg.h"

#include "commandrows.h"
#include "commandtabledialogs.h"
#include "commandtexts.h"
#include "devicetext.h"
#include "smsdialogs.h"
#include "threadtablewidget.h"
#include "threadwidgetcall.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QHBoxLayout *rangeRow(const QString &label, ThreadLineEdit *from, ThreadLineEdit *to, QPushButton *read, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(label, parent));
    row->addWidget(from);
    row->addWidget(new QLabel(QObject::tr("To"), parent));
    row->addWidget(to);
    row->addStretch(1);
    row->addWidget(read);
    return row;
}

} // namespace

SMSToSBUSDlg::SMSToSBUSDlg(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("SMSToSBUSDlg");
    QGroupBox *select = buildDeviceSelector();
    smsFrom = new ThreadLineEdit(QStringLiteral("1"), this);
    smsTo = new ThreadLineEdit(QStringLiteral("5"), this);
    busFrom = new ThreadLineEdit(QStringLiteral("1"), this);
    busTo = new ThreadLineEdit(QStringLiteral("5"), this);
    readSmsButton = new QPushButton(tr("Read"), this);
    readBusButton = new QPushButton(tr("Read"), this);

    auto *smsGroup = new QGroupBox(tr("SMS Commands"), this);
    smsTable = ThreadTableWidget::withColumns({tr("NO."), tr("Status"), tr("Character String")}, {80, 150}, smsGroup);
    (new QVBoxLayout(smsGroup))->addWidget(smsTable);
    auto *left = new QVBoxLayout;
    left->addWidget(select);
    left->addLayout(rangeRow(tr("SMS Command NO(1~20):"), smsFrom, smsTo, readSmsButton, this));
    left->addWidget(smsGroup, 1);

    auto *status = new QGroupBox(tr("Status"), this);
    auto *statusRow = new QHBoxLayout(status);
    currentNumberLabel = new ThreadLabel(status);
    currentNumberLabel->setTextFormat(Qt::PlainText);
    currentNumberLabel->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    statusRow->addWidget(new QLabel(tr("Current SMS Command NO:"), status));
    statusRow->addWidget(currentNumberLabel);
    statusRow->addStretch(1);
    auto *busGroup = new QGroupBox(tr("Corresponding Kez-BUS Commands Of Current SMS Command"), this);
    busTable = ThreadTableWidget::withColumns({tr("NO."), tr("Type"), tr("SubID"), tr("DevID"), tr("Prm1"), tr("Prm2"), tr("Prm3"), tr("Prm4")},
                         {80, 200, 120, 120, 150, 150, 150}, busGroup);
    (new QVBoxLayout(busGroup))->addWidget(busTable);
    auto *middle = new QVBoxLayout;
    middle->addWidget(status);
    middle->addLayout(rangeRow(tr("Kez-BUS Command NO(1~20):"), busFrom, busTo, readBusButton, this));
    middle->addWidget(busGroup, 1);

    auto *smsEdit = new QGroupBox(tr("SMS Edit"), this);
    smsButton = new QPushButton(tr("SMS..."), smsEdit);
    (new QVBoxLayout(smsEdit))->addWidget(smsButton);
    auto *busEdit = new QGroupBox(tr("Kez-BUS Edit"), this);
    busButton = new QPushButton(tr("Kez-BUS Command"), busEdit);
    (new QVBoxLayout(busEdit))->addWidget(busButton);
    auto *right = new QVBoxLayout;
    right->addWidget(smsEdit);
    right->addWidget(busEdit);
    right->addStretch(1);

    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 4);
    outer->addLayout(middle, 4);
    outer->addLayout(right, 1);

    addReadStep([this] { return readSmsCommands() && readBusCommands(); });
    addJob(2, [this] { readSmsCommands() && readBusCommands(); });
    addJob(3, [this] { readBusCommands(); });

    connect(this, &MyDialog::dlgChanged, this, &SMSToSBUSDlg::setDlgChanged);
    for (ThreadLineEdit *field : {smsFrom, smsTo, busFrom, busTo}) {
        connect(field, &QLineEdit::textChanged, this, &SMSToSBUSDlg::textChanged);
        connect(field, &QLineEdit::editingFinished, this, &SMSToSBUSDlg::editingFinished);
    }
    connect(readSmsButton, &QPushButton::clicked, this, &SMSToSBUSDlg::pushButtonReadSMS_clicked);
    connect(readBusButton, &QPushButton::clicked, this, &SMSToSBUSDlg::pushButtonReadSBUS_clicked);
    connect(smsTable, &QTableWidget::itemClicked, this, &SMSToSBUSDlg::smsTableWidgetItemClicked);
    connect(smsTable, &QTableWidget::itemDoubleClicked, this, &SMSToSBUSDlg::smsTableWidgetItemDoubleClicked);
    connect(busTable, &QTableWidget::itemDoubleClicked, this, &SMSToSBUSDlg::sbusTableWidgetItemDoubleClicked);
    connect(smsButton, &QPushButton::clicked, this, &SMSToSBUSDlg::pushButtonSMS_clicked);
    connect(busButton, &QPushButton::clicked, this, &SMSToSBUSDlg::pushButtonSBUS_clicked);
}

void SMSToSBUSDlg::textChanged(QString text)
{
    if (auto *field = qobject_cast<QLineEdit *>(sender()); field && text.toInt() > SmsOps::commandCount)
        field->setText(QString::number(SmsOps::commandCount));
}

void SMSToSBUSDlg::editingFinished()
{
    if (auto *field = qobject_cast<QLineEdit *>(sender()); field && field->text().toInt() <= 0)
        field->setText(QStringLiteral("1"));
    if (smsFrom->text().toInt() > smsTo->text().toInt())
        smsFrom->setText(smsTo->text());
    if (busFrom->text().toInt() > busTo->text().toInt())
        busFrom->setText(busTo->text());
}

void SMSToSBUSDlg::clearFields()
{
    currentNumberLabel->setText(QString());
    smsTable->setRowCount(0);
    busTable->setRowCount(0);
}

void SMSToSBUSDlg::pushButtonReadSMS_clicked()
{
    if (isThreadRunning())
        return;
    smsTable->setRowCount(0);
    busTable->setRowCount(0);
    startJob(2);
}

void SMSToSBUSDlg::pushButtonReadSBUS_clicked()
{
    if (isThreadRunning())
        return;
    busTable->setRowCount(0);
    startJob(3);
}

void SMSToSBUSDlg::smsTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item && item->tableWidget() ? item->row() : -1;
    if (row == currentSmsRow)
        return;
    currentSmsRow = row;
    currentNumberLabel->setText(cellText(smsTable, row, 0));
    if (isThreadRunning())
        return;
    busTable->setRowCount(0);
    startJob(3);
    // Further rows may be clicked while the bus commands are read.
    smsTable->setEnabled(true);
    busTable->setEnabled(true);
}

void SMSToSBUSDlg::smsTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0)
        pushButtonSMS_clicked();
}

void SMSToSBUSDlg::sbusTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0)
        pushButtonSBUS_clicked();
}

bool SMSToSBUSDlg::editorsMayOpen()
{
    const int rows = smsTable->rowCount();
    if (rows > 0 && currentSmsRow >= 0 && currentSmsRow < rows && busTable->rowCount() > 0)
        return true;
    emit signalsMessage(notReadYet, InfoFailure);
    return false;
}

void SMSToSBUSDlg::pushButtonSMS_clicked()
{
    if (!editorsMayOpen())
        return;
    SMSCommandDlg dialog(this);
    prepareSmsEditor(dialog);
    dialog.exec();
}

void SMSToSBUSDlg::prepareSmsEditor(SMSCommandDlg &dialog)
{
    handDeviceTo(dialog);
    dialog.srcTable = smsTable;
    dialog.loadSmsCommandTable();
}

void SMSToSBUSDlg::pushButtonSBUS_clicked()
{
    if (!editorsMayOpen())
        return;
    ZigbeeEditFunctionDlg dialog(this);
    prepareBusEditor(dialog);
    dialog.exec();
}

void SMSToSBUSDlg::prepareBusEditor(ZigbeeEditFunctionDlg &dialog)
{
    handDeviceTo(dialog);
    dialog.entryNumber = cellText(smsTable, currentSmsRow, 0).toInt() - 1;
    {
        QMutexLocker locked(&hiddenLock);
        dialog.keptRecords = hiddenRecords;
    }
    dialog.srcTable = busTable;
    dialog.loadCommandTable();
}

int SMSToSBUSDlg::fieldValue(ThreadLineEdit *field) const
{
    return ThreadWidgetCall::read<int>(field, [field] { return field->text().toInt(); }, 0);
}

QString SMSToSBUSDlg::cellText(ThreadTableWidget *table, int row, int column) const
{
    return ThreadWidgetCall::read<QString>(
        table, [table, row, column] {
            const QTableWidgetItem *item = table->QTableWidget::item(row, column);
            return item ? item->text() : QString();
        },
        QString());
}

bool SMSToSBUSDlg::readSmsCommands()
{
    smsTable->setRowCount(0);
    for (int n = fieldValue(smsFrom); n <= fieldValue(smsTo); ++n) {
        // These two texts are formatted as they stand.
        BusOperation operation = SmsOps::readCommand;
        operation.timeoutOverride = QStringLiteral("Get %1th SMS Command (Time Out)!").arg(n);
        operation.failedOverride = QStringLiteral("Failed To Get %1th SMS Command!").arg(n);
        BusReply reply = call(operation, QByteArray(1, char(n - 1)));
        reply.need(1);
        if (!check(reply, operation))
            return false;
        const QByteArray content = reply.content();
        char text[256] = {};
        copyDeviceText(text, reinterpret_cast<const uchar *>(content.constData()) + 1,
                       qMin(SmsOps::textWidth, content.size() - 1), false);
        const int row = smsTable->rowCount();
        smsTable->insertRow(row);
        smsTable->setItem(row, 0, new QTableWidgetItem(QString::number(n)));
        smsTable->setItem(row, 1, new QTableWidgetItem(content.at(0) ? tr("Enable") : tr("Disable")));
        smsTable->setItem(row, 2, new QTableWidgetItem(QString::fromUtf8(text)));
    }
    const int rows = smsTable->rowCount();
    if (rows > 0) {
        if (currentSmsRow < 0 || currentSmsRow >= rows)
            currentSmsRow = 0;
        const int row = currentSmsRow;
        QMetaObject::invokeMethod(smsTable, [this, row] { smsTable->selectRow(row); }, Qt::QueuedConnection);
        currentNumberLabel->setText(cellText(smsTable, row, 0));
    }
    return true;
}

bool SMSToSBUSDlg::readBusCommands()
{
    const int rows = smsTable->rowCount();
    const int row = currentSmsRow;
    if (rows <= 0 || row < 0 || row >= rows)
        return false;
    busTable->setRowCount(0);
    const char entry = char(cellText(smsTable, row, 0).toInt() - 1);
    QVector<QByteArray> hidden;
    int pages = 0;
    int page = 0;
    do {
        BusReply reply = call(SmsOps::readBusCommands, QByteArray(1, entry) + char(page));
        const QByteArray content = reply.content();
        if (reply.ok()
            && (content.size() < 5 || uchar(content.at(0)) != 0xF8 || content.at(1) != entry || content.at(2) != char(page)))
            reply = BusReply(BusReply::Refused);
        if (!check(reply, SmsOps::readBusCommands))
            return false;
        pages = uchar(content.at(3));
        const int count = countedItems(content, 4, 5, SmsOps::recordWidth);
        for (int i = 0; i < count; ++i) {
            const QByteArray record = content.mid(5 + SmsOps::recordWidth * i, SmsOps::recordWidth);
            const int k = uchar(record.at(0));
            if (k + 1 >= fieldValue(busFrom) && k < fieldValue(busTo))
                appendCommandRow(busTable, reinterpret_cast<const uchar *>(record.constData()), 1, false, QString());
            else
                hidden << record;
        }
    } while (++page < pages);
    {
        QMutexLocker locked(&hiddenLock);
        hiddenRecords = hidden;
    }
    QMetaObject::invokeMethod(busTable, [this] {
        if (busTable->rowCount() > 0)
            busTable->selectRow(0);
    }, Qt::QueuedConnection);
    return true;
}
