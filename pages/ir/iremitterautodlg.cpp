#include "iremitterautodlg.h"

#include "broadcastsocket.h"
#include "globals.h"
#include "irpackets.h"
#include "irreadycodes.h"
#include "textnumbers.h"
#include "threadwidgets.h"

#include <QCompleter>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QThread>

#include <algorithm>

namespace {

enum Jobs { TestJob = 1, SaveJob, AutoSendJob };

// Between two code sets of an auto send, for the user to watch the appliance.
constexpr unsigned long autoSendPauseMs = 3000;

} // namespace

IREmitterAutoDlg::IREmitterAutoDlg(QWidget *parent)
    : MyDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("IREmitterAutoDlg"));
    setWindowTitle(tr("Auto IR Code"));
    setFixedSizeScaled(400, 300);

    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    labelSequence = new ThreadLabel(this);
    labelNote = new ThreadLabel(this);
    labelNote->QLabel::setPalette(textPaletteRed);
    for (ThreadLabel *label : {labelSequence, labelNote})
        label->setTextFormat(Qt::PlainText);
    comboBoxBrand = new ThreadComboBox(this);
    comboBoxBrand->setEditable(true);
    comboBoxBrand->setMinimumWidth(150);
    lineEditLocation = new ThreadLineEdit(this);
    lineEditLocation->setMinimumWidth(150);
    pushButtonGo = new QPushButton(tr("Go"), this);
    grid->addWidget(new QLabel(tr("Sequence:"), this), 0, 0);
    grid->addWidget(labelSequence, 0, 1);
    grid->addWidget(new QLabel(tr("Note:"), this), 1, 0);
    grid->addWidget(labelNote, 1, 1);
    grid->addWidget(new QLabel(tr("Brand:"), this), 2, 0);
    grid->addWidget(comboBoxBrand, 2, 1);
    grid->addWidget(new QLabel(tr("Location:"), this), 3, 0);
    grid->addWidget(lineEditLocation, 3, 1);
    grid->addWidget(pushButtonGo, 3, 2, Qt::AlignRight);

    auto *buttons = new QGridLayout;
    buttons->setSpacing(20);
    pushButtonAutoSend = new QPushButton(tr("Auto Send IR Code"), this);
    pushButtonOk = new QPushButton(tr("Save IR Code"), this);
    pushButtonPrev = new QPushButton(tr("Previous IR Code"), this);
    pushButtonNext = new QPushButton(tr("Next IR Code"), this);
    pushButtonTest = new QPushButton(tr("Test IR Code"), this);
    for (QPushButton *button : {pushButtonAutoSend, pushButtonOk})
        button->setMinimumWidth(150);
    for (QPushButton *button : {pushButtonPrev, pushButtonNext, pushButtonTest})
        button->setMinimumWidth(120);
    buttons->addWidget(pushButtonAutoSend, 0, 1);
    buttons->addWidget(pushButtonOk, 1, 1);
    buttons->addWidget(pushButtonPrev, 2, 0);
    buttons->addWidget(pushButtonNext, 2, 1);
    buttons->addWidget(pushButtonTest, 2, 2);
    buttons->setRowStretch(3, 1);
    grid->addLayout(buttons, 4, 0, 1, 3);
    grid->setRowStretch(5, 1);

    connect(comboBoxBrand, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &IREmitterAutoDlg::comboBoxChange);
    connect(pushButtonGo, &QPushButton::clicked, this, &IREmitterAutoDlg::pushButtonGo_clicked);
    connect(pushButtonAutoSend, &QPushButton::clicked, this, &IREmitterAutoDlg::pushButtonAutoSend_clicked);
    connect(pushButtonOk, &QPushButton::clicked, this, &IREmitterAutoDlg::pushButtonOk_clicked);
    connect(pushButtonPrev, &QPushButton::clicked, this, &IREmitterAutoDlg::pushButtonPrev_clicked);
    connect(pushButtonNext, &QPushButton::clicked, this, &IREmitterAutoDlg::pushButtonNext_clicked);
    connect(pushButtonTest, &QPushButton::clicked, this, &IREmitterAutoDlg::pushButtonTest_clicked);
}

IREmitterAutoDlg::~IREmitterAutoDlg()
{
    threadStop();
}

void IREmitterAutoDlg::setDeviceKind(int kind)
{
    deviceKind = kind;
    switch (kind) {
    case 3: labelNote->setText(tr("Check if volume decrease.")); break;
    case 4:
    case 5: labelNote->setText(tr("Check if volume increase.")); break;
    case 6: labelNote->setText(tr("Check if DVD turned on.")); break;
    case 7: labelNote->setText(tr("Check if PJT turned off.")); break;
    default: labelNote->setText(tr("Check if AC turned on.")); break;
    }
    loadBrandList();
}

void IREmitterAutoDlg::loadBrandList()
{
    comboBoxBrand->QComboBox::clear();
    brandList = BuiltInIRCodes::brandEntries(deviceKind);
    QStringList names;
    for (const BrandEntry &entry : qAsConst(brandList))
        names << entry.name;
    std::sort(names.begin(), names.end());
    auto *completer = new QCompleter(names, comboBoxBrand);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    comboBoxBrand->setCompleter(completer);
    // The first name becoming current selects its brand.
    comboBoxBrand->QComboBox::addItems(names);
}

void IREmitterAutoDlg::comboBoxChange(int index)
{
    if (sender() != comboBoxBrand || index < 0)
        return;
    selectBrand();
}

void IREmitterAutoDlg::selectBrand()
{
    const QString text = comboBoxBrand->currentText();
    if (text.isEmpty())
        return;
    brandNumber = 0;
    codeCount = 0;
    nextSequence = 1;
    currentSequence = 1;
    const auto entry = std::find_if(brandList.cbegin(), brandList.cend(),
                                    [&text](const BrandEntry &brand) { return brand.name == text; });
    if (entry == brandList.cend())
        return;
    brandNumber = entry->number;
    codeCount = BuiltInIRCodes::codeCount(deviceKind, brandNumber);
    showSequence();
}

void IREmitterAutoDlg::showSequence()
{
    labelSequence->setText(QString::asprintf("%d/%d", currentSequence, codeCount));
}

void IREmitterAutoDlg::setBusy(bool busy)
{
    MyDialog::setBusy(busy);
    comboBoxBrand->setEnabled(!busy);
    // A running auto send can be stopped.
    pushButtonAutoSend->setEnabled(true);
}

void IREmitterAutoDlg::startJob(int number)
{
    if (pressWaitsForJob())
        return;
    brandText = comboBoxBrand->currentText();
    setBusy(true);
    job = number;
    startSave(true);
}

void IREmitterAutoDlg::pushButtonTest_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    nextSequence = currentSequence;
    startJob(TestJob);
}

void IREmitterAutoDlg::pushButtonNext_clicked()
{
    startJob(TestJob);
}

void IREmitterAutoDlg::pushButtonPrev_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    nextSequence = currentSequence - 1 < 1 ? codeCount : currentSequence - 1;
    startJob(TestJob);
}

void IREmitterAutoDlg::pushButtonGo_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    const int value = TextNumbers::leadingInt(lineEditLocation->text());
    if (value < 1 || value > codeCount) {
        emit signalsMessage(tr("Invalid sequence no,please input again!"), InfoFailure);
        return;
    }
    currentSequence = nextSequence = value;
    startJob(TestJob);
}

void IREmitterAutoDlg::pushButtonOk_clicked()
{
    startJob(SaveJob);
}

void IREmitterAutoDlg::pushButtonAutoSend_clicked()
{
    // Pressed as "Stop" it ends its own job; else it waits for the one running.
    if (!autoSending && pressWaitsForJob())
        return;
    autoSending = !autoSending;
    pushButtonAutoSend->setText(autoSending ? tr("Stop") : tr("Auto Send IR Code"));
    if (autoSending)
        startJob(AutoSendJob);
    else
        threadStop();
}

// ---------------------------------------------------------------- jobs

void IREmitterAutoDlg::say(const QString &text, InfoAudioType type)
{
    if (!BroadcastSocket::stopRequested())
        emit signalsMessage(text, type);
}

void IREmitterAutoDlg::run()
{
    switch (job) {
    case TestJob:
        if (sendTestCode())
            say(QStringLiteral("Success!"), InfoSuccess);
        else
            say(tr("Failed To Send IR Code!"), InfoFailure);
        break;
    case SaveJob:
        if (!saveCode()) {
            say(tr("Failed To Save IR Code!"), InfoFailure);
            break;
        }
        if (saveCodeComment()) {
            codeSaved = true;
            say(QStringLiteral("Success!"), InfoSuccess);
        }
        break;
    case AutoSendJob:
        for (;;) {
            if (!sendTestCode()) {
                if (autoSending)
                    say(tr("Failed To Send IR Code!"), InfoFailure);
                break;
            }
            if (BroadcastSocket::stopRequested())
                break;
            QThread::msleep(autoSendPauseMs);
        }
        autoSending = false;
        QMetaObject::invokeMethod(
            this, [this] { pushButtonAutoSend->setText(tr("Auto Send IR Code")); }, Qt::QueuedConnection);
        break;
    default: break;
    }
}

bool IREmitterAutoDlg::sendCodeSet(int sequence, bool save)
{
    // Without a brand or a kind nothing stands for a code set: nothing is sent.
    if (deviceKind < 1 || deviceKind > 7 || codeCount <= 0 || sequence < 1 || sequence > codeCount)
        return false;
    const int codeSet = BuiltInIRCodes::codeSetNumber(deviceKind, brandNumber, sequence);
    messageBuffer = save ? BuiltInIRCodes::buildSaveMessage(deviceKind, codeSet)
                         : BuiltInIRCodes::buildTestMessage(deviceKind, codeSet);
    // A brand row may name a code set the table does not hold.
    if (messageBuffer.isEmpty())
        return false;
    IrReadyCodeOps ops(IrSlotOps::forDialog(this));
    return ops.sendPackets(save ? IrReadyCodes::savePacket : IrReadyCodes::testPacket,
                           save ? IrReadyCodes::saveLead : IrReadyCodes::testLead, save ? char(deviceKind) : '\0',
                           messageBuffer, IrPackets::packetSize(deviceType));
}

bool IREmitterAutoDlg::sendTestCode()
{
    if (!sendCodeSet(nextSequence, false))
        return false;
    currentSequence = nextSequence;
    nextSequence = currentSequence + 1 > codeCount ? 1 : currentSequence + 1;
    showSequence();
    return true;
}

bool IREmitterAutoDlg::saveCode()
{
    return sendCodeSet(currentSequence, true);
}

bool IREmitterAutoDlg::saveCodeComment()
{
    IrReadyCodeOps ops(IrSlotOps::forDialog(this));
    return ops.writeComment(deviceKind, QStringLiteral("%1-%2").arg(brandText).arg(currentSequence));
}
