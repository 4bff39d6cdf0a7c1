#include "smstosbusdlg.h"

#include "commandrows.h"
#include "commandtabledialogs.h"
#include "commandtexts.h"
#include "devicetext.h"
#include "smsdialogs.h"
#include "tabledialogframe.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "utilities.h"
#include "zigbeecommandread.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// An SMS command: its status (non-zero enabled), then its text.
const Field smsStatus = Field::flag(0);
constexpr int smsText = 1;
} // namespace

SMSToSBUSDlg::SMSToSBUSDlg(QWidget *parent)
    : MasterDetailPage(parent)
{
    nameTabPage("SMSToSBUSDlg");
    setLimits(SmsOps::commandCount, SmsOps::commandCount);
    QGroupBox *select = buildDeviceSelector();

    auto *smsGroup = new QGroupBox(tr("SMS Commands"), this);
    smsTable = ThreadTableWidget::withColumns({tr("NO."), tr("Status"), tr("Character String")}, {80, 150}, smsGroup);
    (new QVBoxLayout(smsGroup))->addWidget(smsTable);
    auto *left = new QVBoxLayout;
    left->addWidget(select);
    left->addLayout(rangeRow(new QLabel(tr("SMS Command NO(1~20):"), this), smsFrom, smsTo, readSmsButton));
    left->addWidget(smsGroup, 1);

    auto *status = new QGroupBox(tr("Status"), this);
    auto *statusRow = new QHBoxLayout(status);
    currentNumberLabel = valueLabel(status);
    statusRow->addWidget(new QLabel(tr("Current SMS Command NO:"), status));
    statusRow->addWidget(currentNumberLabel);
    statusRow->addStretch(1);
    auto *busGroup = new QGroupBox(tr("Corresponding Kez-BUS Commands Of Current SMS Command"), this);
    busTable = ThreadTableWidget::withColumns({tr("NO."), tr("Type"), tr("SubID"), tr("DevID"), tr("Prm1"), tr("Prm2"), tr("Prm3"), tr("Prm4")},
                         {80, 200, 120, 120, 150, 150, 150}, busGroup);
    (new QVBoxLayout(busGroup))->addWidget(busTable);
    auto *middle = new QVBoxLayout;
    middle->addWidget(status);
    middle->addLayout(rangeRow(new QLabel(tr("Kez-BUS Command NO(1~20):"), this), busFrom, busTo, readBusButton));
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

    setTables(smsTable, busTable);
    connect(this, &MyDialog::dlgChanged, this, &SMSToSBUSDlg::setDlgChanged);
    connect(smsTable, &QTableWidget::itemDoubleClicked, this, &SMSToSBUSDlg::smsTableWidgetItemDoubleClicked);
    connect(busTable, &QTableWidget::itemDoubleClicked, this, &SMSToSBUSDlg::sbusTableWidgetItemDoubleClicked);
    connect(smsButton, &QPushButton::clicked, this, &SMSToSBUSDlg::pushButtonSMS_clicked);
    connect(busButton, &QPushButton::clicked, this, &SMSToSBUSDlg::pushButtonSBUS_clicked);
}

void SMSToSBUSDlg::clearFields()
{
    currentNumberLabel->setText(QString());
    MasterDetailPage::clearFields();
}

void SMSToSBUSDlg::showCurrent(int row)
{
    currentNumberLabel->setText(masterText(row, 0));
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

void SMSToSBUSDlg::pushButtonSMS_clicked()
{
    openEditor<SMSCommandDlg>([this](SMSCommandDlg &dialog) { prepareSmsEditor(dialog); });
}

void SMSToSBUSDlg::prepareSmsEditor(SMSCommandDlg &dialog)
{
    handDeviceTo(dialog);
    dialog.srcTable = smsTable;
    dialog.loadSmsCommandTable();
}

void SMSToSBUSDlg::pushButtonSBUS_clicked()
{
    openEditor<ZigbeeEditFunctionDlg>([this](ZigbeeEditFunctionDlg &dialog) { prepareBusEditor(dialog); });
}

void SMSToSBUSDlg::prepareBusEditor(ZigbeeEditFunctionDlg &dialog)
{
    handDeviceTo(dialog);
    {
        // The commands go back under the SMS command they were read for.
        QMutexLocker locked(&hiddenLock);
        dialog.entryNumber = busEntry >= 0 ? busEntry : masterText(detailOwner(), 0).toInt() - 1;
        dialog.readComplete = busWhole;
        dialog.keptRecords = hiddenRecords;
    }
    dialog.srcTable = busTable;
    dialog.loadCommandTable();
}

bool SMSToSBUSDlg::readMasterRows(const Range &range)
{
    for (int n = range.from; n <= range.to; ++n) {
        // These two texts are formatted as they stand.
        BusOperation operation = SmsOps::readCommand;
        operation.timeoutOverride = QStringLiteral("Get %1th SMS Command (Time Out)!").arg(n);
        operation.failedOverride = QStringLiteral("Failed To Get %1th SMS Command!").arg(n);
        const BusReply reply = call(operation, QByteArray(1, char(n - 1)));
        if (!check(reply, operation))
            return false;
        const QByteArray content = reply.content();
        char text[256] = {};
        copyDeviceText(text, reinterpret_cast<const uchar *>(content.constData()) + smsText, SmsOps::textWidth,
                       false);
        const int row = smsTable->rowCount();
        smsTable->insertRow(row);
        auto *number = new QTableWidgetItem(QString::number(n));
        // The command as its write carries it: the dialog sends back what the
        // user leaves alone as these bytes.
        number->setData(TableDialogFrame::heldRecordRole,
                        QByteArray(1, char(SmsOps::writeSubCommand)) + char(n - 1)
                            + content.left(smsText + SmsOps::textWidth));
        smsTable->setItem(row, 0, number);
        smsTable->setItem(row, 1, new QTableWidgetItem(smsStatus.decode(content).toBool() ? tr("Enable") : tr("Disable")));
        smsTable->setItem(row, 2, new QTableWidgetItem(QString::fromUtf8(text)));
    }
    return true;
}

bool SMSToSBUSDlg::readDetailRows(int row, const Range &range)
{
    const int entry = masterText(row, 0).toInt() - 1;
    QVector<QByteArray> records;
    const bool whole = ZigbeeCommandRead::read(*this, SmsOps::readBusCommands, entry, records);
    QVector<QByteArray> hidden;
    for (const QByteArray &record : qAsConst(records)) {
        const int k = ZigbeeCommandRead::commandNumber.decode(record).toInt();
        if (k + 1 >= range.from && k < range.to)
            appendCommandRow(busTable, reinterpret_cast<const uchar *>(record.constData()), 1, false, QString());
        else
            hidden << record;
    }
    {
        QMutexLocker locked(&hiddenLock);
        hiddenRecords = hidden;
        busEntry = entry;
        busWhole = whole;
    }
    QMetaObject::invokeMethod(busTable, [this] {
        if (busTable->rowCount() > 0)
            busTable->selectRow(0);
    }, Qt::QueuedConnection);
    return whole;
}
