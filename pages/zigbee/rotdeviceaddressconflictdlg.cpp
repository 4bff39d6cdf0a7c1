#include "rotdeviceaddressconflictdlg.h"

#include "broadcastsocket.h"
#include "busoperation.h"
#include "byteedits.h"
#include "bytelist.h"
#include "globals.h"
#include "spinreach.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "zigbeedialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// [F6, record NO, old subnet, old device, new subnet, new device] → [F6, record NO, status].
const BusOperation saveAddress{BusOperation::Writes, QStringLiteral("Save Address"), 0x2024, QByteArray(1, char(0xF6)), 3, 0};

} // namespace

ROTDeviceAddressConflictDlg::ROTDeviceAddressConflictDlg(QWidget *parent)
    : MyDialog(parent)
    , lineEditSubnetId(new ThreadLineEdit(this))
    , lineEditDeviceId(new ThreadLineEdit(this))
    , labelOffline(new ThreadLabel(tr("Device is offline and can not be modified."), this))
    , pushButtonOk(new QPushButton(tr("Save"), this))
    , pushButtonExit(new QPushButton(tr("Exit"), this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ROTDeviceAddressConflictDlg"));
    setWindowTitle(tr("Device Address Conflict"));
    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->addWidget(new QLabel(tr("Subnet ID:"), this), 0, 0);
    grid->addWidget(lineEditSubnetId, 0, 1);
    grid->addWidget(new QLabel(tr("Device ID:"), this), 1, 0);
    grid->addWidget(lineEditDeviceId, 1, 1);
    labelOffline->setPalette(textPaletteRed);
    labelOffline->hide();
    grid->addWidget(labelOffline, 2, 0, 1, 2, Qt::AlignCenter);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pushButtonOk);
    buttons->addWidget(pushButtonExit);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    setFixedSizeScaled(400, 130);
    for (ThreadLineEdit *edit : {lineEditSubnetId, lineEditDeviceId}) {
        connect(edit, &QLineEdit::textChanged, this, &ROTDeviceAddressConflictDlg::textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &ROTDeviceAddressConflictDlg::editingFinished);
    }
    connect(pushButtonOk, &QPushButton::clicked, this, &ROTDeviceAddressConflictDlg::pushButtonOk_clicked);
    connect(pushButtonExit, &QPushButton::clicked, this, &QWidget::close);
}

ROTDeviceAddressConflictDlg::~ROTDeviceAddressConflictDlg()
{
    threadStop();
}

bool ROTDeviceAddressConflictDlg::offlineShown() const
{
    return !labelOffline->isHidden();
}

void ROTDeviceAddressConflictDlg::showRecord()
{
    // The address as read goes as it came until the user's edit, which the cap
    // then meets.
    const std::pair<ThreadLineEdit *, int> fills[] = {{lineEditSubnetId, deviceRecord.busSubnetId},
                                                      {lineEditDeviceId, deviceRecord.busDeviceId}};
    for (const auto &fill : fills) {
        ThreadLineEdit *edit = fill.first;
        SpinReach::showRead(edit, QString::number(fill.second),
                            [edit] { ByteEdits::capTyped(edit, edit->text()); });
    }
    labelOffline->setVisible(deviceRecord.online == 0);
    pushButtonOk->setEnabled(deviceRecord.online != 0);
}

void ROTDeviceAddressConflictDlg::textChanged(const QString &text)
{
    ByteEdits::capTyped(qobject_cast<QLineEdit *>(sender()), text);
}

void ROTDeviceAddressConflictDlg::editingFinished()
{
    ByteEdits::zeroWhenLeftEmpty(qobject_cast<QLineEdit *>(sender()));
}

void ROTDeviceAddressConflictDlg::pushButtonOk_clicked()
{
    const int subnet = lineEditSubnetId->text().toInt();
    const int device = lineEditDeviceId->text().toInt();
    // 0 wraps and 255 is everyone: neither is an address a panel can take.
    if (lineEditSubnetId->text().isEmpty() || lineEditDeviceId->text().isEmpty() || subnet < 1 || subnet > 254
        || device < 1 || device > 254) {
        emit signalsMessage(QStringLiteral("Please input subnet id and device id!"), InfoFailure);
        return;
    }
    if (pressWaitsForJob(sender()))
        return;
    newSubnet = subnet;
    newDevice = device;
    sent = deviceRecord;
    setBusy(true);
    job = 1;
    startSave(true);
}

void ROTDeviceAddressConflictDlg::run()
{
    if (job != 1)
        return;
    const BusReply reply = callDevice(saveAddress, subnetId, deviceId,
                                      byteList({sent.recordNo >> 8, sent.recordNo & 0xFF, sent.busSubnetId,
                                                sent.busDeviceId, newSubnet, newDevice}));
    if (reply.state() == BusReply::Cancelled)
        return;
    if (!reply.ok()) {
        emit signalsMessage(reply.message(saveAddress), InfoFailure);
        return;
    }
    const int subnet = newSubnet;
    const int device = newDevice;
    QMetaObject::invokeMethod(
        this,
        [this, subnet, device] {
            deviceRecord.busSubnetId = quint8(subnet);
            deviceRecord.busDeviceId = quint8(device);
            addressSaved = true;
        },
        Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoSuccess);
}

unsigned ROTDeviceAddressConflictDlg::resolve(QWidget *parent, const ZigbeeDialogContext &context, RotRecord &record)
{
    ROTDeviceAddressConflictDlg dialog(parent);
    dialog.setDeviceContext(context.gateway.subnetId, context.gateway.deviceId, context.gateway.deviceType,
                            context.info, context.model, context.description);
    dialog.firmwareVersion = context.gateway.firmwareVersion;
    dialog.deviceRecord = record;
    dialog.showRecord();
    UserPrompt::exec(dialog);
    record = dialog.deviceRecord;
    return dialog.addressSaved ? 1u : 0u;
}
