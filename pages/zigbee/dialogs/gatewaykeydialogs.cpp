#include "gatewaykeydialogs.h"

#include "bytelist.h"
#include "commandrows.h"
#include "commandtabledialogs.h"
#include "multilistctrl.h"
#include "tabledialogframe.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

} // namespace

ThreadTableWidget *KeyCommandTable::readTable(QWidget *parent)
{
    auto *table = ThreadTableWidget::withColumns({QStringLiteral("NO."), QStringLiteral("Type"), QStringLiteral("SubID"),
                                                  QStringLiteral("DevID"), QStringLiteral("Prm1"), QStringLiteral("Prm2"),
                                                  QStringLiteral("Prm3"), QStringLiteral("Prm4")},
                                                 {}, parent);
    table->hide();
    return table;
}

bool KeyCommandTable::saveWanted(ZigbeeEditFunctionDlg *commands, QWidget *dialog, const char *context)
{
    return commands->isChanged() && TableDialogFrame::saveWantedOnClose(dialog, context);
}

KezSceneSwitchDlg::KezSceneSwitchDlg(QWidget *parent)
    : GatewayRecordDialog(GatewayDialogSpec{tr("Scene Switch Device"), tr("Key NO:"), 255,
                                            DeviceSaveLayout{DeviceCategory::sceneSwitch, 27, true},
                                            tr("The key no has existed,please input new value!"), 2, tr("General")},
                          parent)
    , reverseCheck(new ThreadCheckBox(frameGroup))
    , commands(new ZigbeeEditFunctionDlg(this, Vocabularies::gatewayKey))
    , readTable(KeyCommandTable::readTable(this))
    , commandsRead(this, notRead)
{
    reverseCheck->setText(tr("On/Off Status Reverse"));
    grid->addWidget(reverseCheck, 2, 1);
    grid->setRowStretch(3, 1);
    commands->embed();
    auto *outer = new QGridLayout(this);
    outer->addWidget(frameGroup, 0, 0);
    outer->addWidget(commands, 1, 0);
    outer->setRowStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(exitButton);
    outer->addLayout(buttons, 2, 0);
    setMinimumSize(1280, 728);
    connect(commands, &MyDialog::signalsMessage, this, &MyDialog::signalsMessage);
    reverseHeld.bind(reverseCheck);
    commandsRead.showIn({commands});
}

void KezSceneSwitchDlg::loadDeviceRecord()
{
    GatewayDeviceDialog::loadDeviceRecord();
    reverseCheck->QCheckBox::setChecked(record.statusReverse != 0);
    reverseHeld.read(QByteArray(1, char(record.statusReverse)));
    handDeviceTo(*commands);
    commands->entryNumber = record.keyNo;
    commands->srcTable = readTable;
    commands->loadCommandTable();
    refresh();
}

void KezSceneSwitchDlg::refresh()
{
    // Reached by a pick or a tab shown, which the base makes once no job
    // runs; the Refresh menu is refused with words during a job.
    if (isThreadRunning())
        return;
    commands->reload(nullptr);
    readTable->QTableWidget::setRowCount(0);
    commandsRead.forget();
    setBusy(true);
    job = readJob;
    startThread(true);
}

void KezSceneSwitchDlg::runJob(int number)
{
    if (number == readJob)
        readKeyCommands();
}

namespace {

// The command read's reply after the echo and the status: packet count,
// record count, the records.
const Field packetCountField = Field::u8(0);
const Field recordCountField = Field::u8(1);
constexpr int recordsAt = 2;

} // namespace

bool KezSceneSwitchDlg::readKeyCommands()
{
    commandsRead.failed();
    const quint16 number = keyNow();
    const QByteArray key = byteList({number >> 8, number});
    // The packets gather here and reach the table only when the last one
    // came: a list read short shows none of its packets.
    QVector<QByteArray> gathered;
    int packets = 1;
    bool whole = true;
    for (int packet = 0; packet < packets; ++packet) {
        const BusReply reply = callDevice(GatewayKeyOps::readCommands, subnetId, deviceId, key + char(packet));
        const int records = recordCountField.decode(reply.content()).toInt();
        if (!reply.ok()) {
            report(reply, GatewayKeyOps::readCommands);
            whole = false;
            gathered.clear();
            break;
        }
        packets = packetCountField.decode(reply.content()).toInt();
        for (int k = 0; k < records; ++k)
            gathered << reply.content().mid(recordsAt + GatewayKeyOps::recordLength * k, GatewayKeyOps::recordLength);
    }
    for (const QByteArray &bytes : qAsConst(gathered))
        appendCommandRow(readTable, reinterpret_cast<const uchar *>(bytes.constData()), 1, false, QString());
    QMetaObject::invokeMethod(this, [this] { commands->reload(readTable); }, Qt::QueuedConnection);
    if (whole)
        commandsRead.landed();
    return whole;
}

bool KezSceneSwitchDlg::acceptSave(int)
{
    if (commands->table()->rowCount() == 0) {
        emit signalsMessage(notRead, InfoFailure);
        return false;
    }
    // Commands read short of their last packet would drop the rest on the
    // gateway; refused before the key record goes out, so that nothing of
    // the save is sent.
    if (commands->isChanged() && commandsRead.refusesSave())
        return false;
    // Nothing typed, ticked or edited: the record and the commands stay as
    // the gateway holds them.
    if (!commands->isChanged() && !reverseHeld.isTouched() && !identityTouched()) {
        emit signalsMessage(nothingToSave(), InfoTip);
        return false;
    }
    pendingRecords.clear();
    const QVector<QByteArray> records = commands->rowRecords();
    if (commands->isChanged())
        pendingRecords = records;
    // Left alone, the flag goes back as the record holds it.
    pendingReverse = quint8(reverseHeld.outByte(char(reverseCheck->isChecked() ? 1 : 0)));
    pendingReverseSerial = reverseHeld.serial();
    return true;
}

QByteArray KezSceneSwitchDlg::tailBytes(int)
{
    return QByteArray(1, char(pendingReverse));
}

bool KezSceneSwitchDlg::saved(const PendingSave &)
{
    record.statusReverse = pendingReverse;
    const QByteArray reverse(1, char(pendingReverse));
    const quint64 serial = pendingReverseSerial;
    QMetaObject::invokeMethod(this, [this, reverse, serial] { reverseHeld.saved(reverse, serial); }, Qt::QueuedConnection);
    if (pendingRecords.isEmpty())
        return true;
    const quint16 number = keyNow();
    const QByteArray key = byteList({number >> 8, number});
    const int rows = pendingRecords.size();
    const int packets = (rows + GatewayKeyOps::perPacket - 1) / GatewayKeyOps::perPacket;
    for (int packet = 0; packet < packets; ++packet) {
        const int first = packet * GatewayKeyOps::perPacket;
        const int count = qMin(GatewayKeyOps::perPacket, rows - first);
        QByteArray data = key + char(packet) + char(packets) + char(count);
        for (int row = first; row < first + count; ++row)
            data += pendingRecords.at(row);
        const BusReply reply = callDevice(GatewayKeyOps::saveCommands, subnetId, deviceId, data);
        if (!reply.ok()) {
            report(reply, GatewayKeyOps::saveCommands);
            return false;
        }
    }
    const QVector<QByteArray> sent = pendingRecords;
    QMetaObject::invokeMethod(this, [this, sent] { commands->rowsSaved(sent); }, Qt::QueuedConnection);
    return true;
}

bool KezSceneSwitchDlg::closeKeptForChanges()
{
    if (!KeyCommandTable::saveWanted(commands, this, "KezSceneSwitchDlg"))
        return false;
    pushButtonOk_clicked();
    return true;
}
