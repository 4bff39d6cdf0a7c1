#include "irlearningpage.h"

#include "busnetwork.h"
#include "ircodelibrary.h"
#include "irlearnerdialogs.h"
#include "irlearnerport.h"
#include "serialport.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

using IrLearnerPort::wideButton;

enum Jobs { LearnJob = 1, TryJob = 2 };

struct StateLook
{
    const char *icon;
    const char *text;
};

StateLook lookOf(IREmitterPage1::State state)
{
    switch (state) {
    case IREmitterPage1::State::Ready:
        return {":/myImages/icons/green.ico", QT_TRANSLATE_NOOP("IREmitterPage1", "Status Of Learning Code")};
    case IREmitterPage1::State::Received:
        return {":/myImages/icons/red.ico", QT_TRANSLATE_NOOP("IREmitterPage1", "Ready For Getting Data")};
    case IREmitterPage1::State::Trying:
        return {":/myImages/icons/blue.ico", QT_TRANSLATE_NOOP("IREmitterPage1", "Try The Button")};
    case IREmitterPage1::State::Idle:
        break;
    }
    return {":/myImages/icons/gray.ico", QT_TRANSLATE_NOOP("IREmitterPage1", "Wait")};
}


// One numbered step: a group whose grid stretches its free column.
QGridLayout *stepGrid(QVBoxLayout *outer, const QString &title, QWidget *page)
{
    auto *group = new QGroupBox(title, page);
    auto *grid = new QGridLayout(group);
    outer->addWidget(group);
    return grid;
}

bool stopRequested()
{
    return QThread::currentThread()->isInterruptionRequested();
}

} // namespace

IREmitterPage1::IREmitterPage1(QWidget *parent)
    : MyDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("IREmitterPage1"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Dialog"));
    auto *outer = new QVBoxLayout(this);

    const IrLearnerPort::PortGroup port = IrLearnerPort::addPortGroup(outer, tr("Step 1 Select a COM Port"), this);
    comboBoxComPort = port.list;
    pushButtonRescan = port.rescan;

    QGridLayout *ready = stepGrid(outer, tr("Step 2 Ready For Learning The Code"), this);
    labelStatusIcon = new ThreadLabel(this);
    labelStatusIcon->setFixedSize(16, 16);
    labelStatusIcon->setScaledContents(true);
    labelStatus = new ThreadLabel(this);
    labelStatus->setTextFormat(Qt::PlainText);
    labelStatus->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    pushButtonReady = wideButton(tr("Ready For Learning The Code"), this);
    ready->addWidget(labelStatusIcon, 0, 0);
    ready->addWidget(labelStatus, 0, 1);
    ready->addWidget(pushButtonReady, 0, 3, Qt::AlignRight);
    ready->setColumnStretch(2, 1);

    QGridLayout *learning = stepGrid(outer, tr("Step 3 Learning The Code"), this);
    pushButtonClear = wideButton(tr("Clear/Stop"), this);
    textEditCode = new ThreadTextEdit(this);
    textEditCode->setReadOnly(true);
    textEditCode->setAcceptRichText(false);
    learning->addWidget(pushButtonClear, 0, 1, Qt::AlignRight);
    learning->addWidget(textEditCode, 1, 0, 1, 2);
    learning->setColumnStretch(0, 1);

    QGridLayout *test = stepGrid(outer, tr("Step 4 Test Learning Result"), this);
    pushButtonTry = wideButton(tr("Try The Button"), this);
    test->addWidget(pushButtonTry, 0, 1, Qt::AlignRight);
    test->setColumnStretch(0, 1);

    QGridLayout *upload = stepGrid(outer, tr("Step 5 Upload The Learning Code To The Database"), this);
    comboBoxDevice = new ThreadComboBox(this);
    comboBoxDevice->setEditable(false);
    lineEditComment = new ThreadLineEdit(this);
    lineEditComment->setMaxLength(20);
    pushButtonSetup = wideButton(tr("Device Setup..."), this);
    pushButtonUpload = wideButton(tr("Upload To The Database"), this);
    upload->addWidget(new QLabel(tr("Select Device:"), this), 0, 0);
    upload->addWidget(comboBoxDevice, 0, 1);
    upload->addWidget(pushButtonSetup, 0, 3, Qt::AlignRight);
    upload->addWidget(new QLabel(tr("Comment Of Current:"), this), 1, 0);
    upload->addWidget(lineEditComment, 1, 1);
    upload->addWidget(pushButtonUpload, 1, 3, Qt::AlignRight);
    upload->setColumnStretch(2, 1);
    outer->addStretch(1);

    connect(pushButtonRescan, &QPushButton::clicked, this, &IREmitterPage1::pushButtonRescan_clicked);
    connect(pushButtonReady, &QPushButton::clicked, this, &IREmitterPage1::pushButtonReady_clicked);
    connect(pushButtonClear, &QPushButton::clicked, this, &IREmitterPage1::pushButtonClear_clicked);
    connect(pushButtonTry, &QPushButton::clicked, this, &IREmitterPage1::pushButtonTry_clicked);
    connect(pushButtonSetup, &QPushButton::clicked, this, &IREmitterPage1::pushButtonSetup_clicked);
    connect(pushButtonUpload, &QPushButton::clicked, this, &IREmitterPage1::pushButtonUpload_clicked);

    showState(State::Idle);
    scanComPorts();
}

IREmitterPage1::~IREmitterPage1()
{
    threadStop();
}

void IREmitterPage1::refresh()
{
    loadDevices();
}

void IREmitterPage1::setBusy(bool busy)
{
    MyDialog::setBusy(busy);
    // A running job can always be stopped.
    pushButtonClear->setEnabled(true);
}

void IREmitterPage1::loadDevices()
{
    comboBoxDevice->QComboBox::clear();
    comboBoxDevice->QComboBox::addItems(IrCodeLibrary(IrCodeLibrary::LearnerLibrary).devices());
    comboBoxDevice->QComboBox::setCurrentIndex(-1);
}

void IREmitterPage1::scanComPorts()
{
    IrLearnerPort::scanComPorts(comboBoxComPort);
}

void IREmitterPage1::showState(State state)
{
    const StateLook look = lookOf(state);
    labelStatusIcon->QLabel::setPixmap(QPixmap(QLatin1String(look.icon)));
    stateIcon = QLatin1String(look.icon);
    labelStatus->QLabel::setText(tr(look.text));
}

void IREmitterPage1::showFromJob(State state, const QString &code)
{
    // Pixmaps belong to the GUI thread; and what a job says after Clear/Stop
    // (or a new start) has reset the page is no longer true.
    const int run = jobRun;
    QMetaObject::invokeMethod(
        this,
        [this, state, code, run] {
            if (run != learningRun)
                return;
            if (!code.isNull())
                textEditCode->QTextEdit::setPlainText(code);
            showState(state);
        },
        Qt::QueuedConnection);
}

void IREmitterPage1::resetLearning()
{
    ++learningRun;
    showState(State::Idle);
    textEditCode->QTextEdit::clear();
}

// ---------------------------------------------------------------- buttons

void IREmitterPage1::pushButtonRescan_clicked()
{
    resetLearning();
    scanComPorts();
}

bool IREmitterPage1::jobSaves(int number) const
{
    return number == TryJob;
}

void IREmitterPage1::startJobNumber(int number)
{
    jobRun = learningRun;
    setBusy(true);
    job = number;
    startThread(true);
}

void IREmitterPage1::pushButtonReady_clicked()
{
    if (!IrLearnerPort::portChosen(this, comboBoxComPort))
        return;
    // Opening closes whatever port is held: not under a running job.
    if (pressWaitsForJob(sender()))
        return;
    resetLearning();
    if (IrLearnerPort::openChosen(this, comboBoxComPort))
        startJobNumber(LearnJob);
}

void IREmitterPage1::pushButtonClear_clicked()
{
    threadStop();
    resetLearning();
}

void IREmitterPage1::pushButtonTry_clicked()
{
    if (IrLearnerPort::openForSend(this, comboBoxComPort, textEditCode->toPlainText(), tr("Please Learn IR Code!"),
                                   tr("Failed To Try The Button!"), &tryBytes))
        startJobNumber(TryJob);
}

void IREmitterPage1::pushButtonSetup_clicked()
{
    IREmitterDeviceSetupDlg dialog(this);
    dialog.setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    dialog.libraryVersion = IrCodeLibrary::LearnerLibrary;
    dialog.loadDevices();
    UserPrompt::exec(dialog);
    loadDevices();
}

void IREmitterPage1::pushButtonUpload_clicked()
{
    if (comboBoxDevice->currentIndex() < 0) {
        emit signalsMessage(tr("Please select device!"), InfoFailure);
        return;
    }
    const QString code = textEditCode->toPlainText();
    if (code.isEmpty()) {
        emit signalsMessage(tr("Please Learn IR Code!"), InfoFailure);
        return;
    }
    const QString comment = lineEditComment->text();
    const QString problem = IrCodeLibrary::nameProblem(comment, tr("Comment can not be empty!"));
    if (!problem.isEmpty()) {
        emit signalsMessage(problem, InfoFailure);
        return;
    }
    IrCodeLibrary library(IrCodeLibrary::LearnerLibrary);
    const QString device = comboBoxDevice->currentText();
    if (library.findDevice(device) == 0)
        return;
    bool done;
    if (library.codeExists(device, comment)) {
        if (UserPrompt::warning(this, tr("warning"), tr("The comment has existed,do you want to cover it?"),
                                QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return;
        done = library.replaceCode(device, comment, code);
    } else {
        done = library.addCode(device, comment, code);
    }
    if (!done) {
        emit signalsMessage(tr(IrCodeLibrary::updateFailedText), InfoFailure);
        return;
    }
    resetLearning();
    lineEditComment->QLineEdit::clear();
    emit signalsMessage(tr("Success!"), InfoSuccess);
}

// ---------------------------------------------------------------- jobs

void IREmitterPage1::run()
{
    if (job == LearnJob)
        learn();
    else if (job == TryJob)
        tryCode();
}

void IREmitterPage1::learn()
{
    if (!serialPort.startLearning(3, 2000)) {
        if (!stopRequested())
            emit signalsMessage(tr("Failed To Ready For Learning The Code!"), InfoFailure);
        IrLearnerPort::closeFromJob();
        return;
    }
    showFromJob(State::Ready);
    if (serialPort.waitLearnedCode(codeWaitMs))
        showFromJob(State::Received, IrLearnerPort::codeText(serialPort.learnedCode()));
    else
        showFromJob(State::Idle);
    IrLearnerPort::closeFromJob();
}

void IREmitterPage1::tryCode()
{
    showFromJob(State::Trying);
    if (IrLearnerPort::sendCode(tryBytes))
        showFromJob(State::Idle);
    else if (!stopRequested())
        emit signalsMessage(tr("Failed To Try The Button!"), InfoFailure);
}
