/*
 * Asks for confirmation and then disbands a Zigbee network, with one base dialog doing the work
 * and two subclasses choosing the operations. Continue marks the dialog as disbanding and starts
 * the job; run() sends the operation and then, if one is set, the follow-up. Success sets done and
 * closes the dialog, while a failure leaves it open for another try. The disbanding flag links the
 * job to closeEvent(), which may warn while it is set.
 */
#include "disbanddialog.h"

#include "bytelist.h"
#include "globals.h"

#include "userprompt.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

const BusOperation KezDisbindNetworkDlg::disbandNetwork{BusOperation::Writes, QStringLiteral("Disbind Zigbee Network"), 0x2024,
                                                        byteList({0x76}), 1, 0};

DisbandDialog::DisbandDialog(const BusOperation &disband, QWidget *parent)
    : MyDialog(parent)
    , operation(disband)
{
    setWindowTitle(tr("Disbind Zigbee Network"));
    resize(400, 300);
    auto *grid = new QGridLayout(this);
    warning = new QLabel(tr("The zigbee network will be disbanded,all devices will leave the network,this will "
                                  "cause the device to be uncontrollable and unable to obtain status,Continue to do "
                                  "this?"),
                               this);
    warning->setTextFormat(Qt::PlainText);
    warning->setWordWrap(true);
    warning->setPalette(textPaletteRed);
    grid->addWidget(warning, 0, 0);
    auto *buttons = new QHBoxLayout;
    continueButton = new QPushButton(tr("Continue"), this);
    exitButton = new QPushButton(tr("Exit"), this);
    buttons->addWidget(continueButton);
    buttons->addWidget(exitButton);
    grid->addLayout(buttons, 1, 0);
    grid->setRowStretch(2, 1);
    connect(continueButton, &QPushButton::clicked, this, &DisbandDialog::pushButtonOk_clicked);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    setFixedSizeScaled(300, 140);
}

void DisbandDialog::pushButtonOk_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    setBusy(true);
    // Set before the job starts, so a close right after the press already finds it.
    disbanding = true;
    job = 1;
    startSave(true);
}

void DisbandDialog::closeEvent(QCloseEvent *event)
{
    // Yes means keep waiting, so the close is ignored; No lets it go on. The question appears only
    // where the subclass asked for it and a disband is under way.
    if (warnOnClose && disbanding
        && UserPrompt::warning(this, tr("warning"), tr("Disbinding...,please wait for moment!"),
                               QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes) {
        event->ignore();
        return;
    }
    MyDialog::closeEvent(event);
}

void DisbandDialog::run()
{
    if (job != 1)
        return;
    // The follow-up is sent only after the first operation succeeded. An absent one is a null
    // pointer and is skipped, so the dialog then ends after one step.
    for (const BusOperation *step : {&operation, followUp ? &*followUp : nullptr}) {
        if (!step)
            continue;
        const BusReply reply = callDevice(*step, subnetId, deviceId);
        if (!reply.ok()) {
            // Cleared on failure too, or a later close would still warn of a disband in progress.
            disbanding = false;
            const QString text = reply.message(*step);
            if (!text.isEmpty())
                emit signalsMessage(text, InfoFailure);
            return;
        }
    }
    // Cleared before the close is queued, so the dialog's own close does not raise the warning.
    disbanding = false;
    done = true;
    emit signalsMessage(tr("Disband successfully!"), InfoSuccess);
    // Queued because run() works in the job's thread, while a widget must be closed in the GUI
    // thread.
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

KezDisbindNetworkDlg::KezDisbindNetworkDlg(QWidget *parent)
    : DisbandDialog(disbandNetwork, parent)
{
}

const BusOperation ZigbeeDisbindNetworkDlg::disbandNetwork{BusOperation::Writes, QStringLiteral("Disbind Zigbee Network"), 0x2024,
                                                           byteList({0x76}), 1, 0, 1, 20000};
const BusOperation ZigbeeDisbindNetworkDlg::initializeModule{BusOperation::Writes, QStringLiteral("Initialize Zigbee Module"), 0x2024,
                                                             byteList({0x77}), 1, 0};

ZigbeeDisbindNetworkDlg::ZigbeeDisbindNetworkDlg(QWidget *parent)
    : DisbandDialog(disbandNetwork, parent)
{
    setObjectName(QStringLiteral("ZigbeeDisbindNetworkDlg"));
    // Makes this a two-step disband: the module is initialized once the network is gone, and
    // success is reported only after both.
    followUp = initializeModule;
    warnOnClose = true;
    warning->setText(tr("The zigbee network will be disbanded,all devices will leave the network,and short addresses "
                        "in the current network will no longer be available.The operation takes 20 seconds.Continue "
                        "to do this?"));
}
