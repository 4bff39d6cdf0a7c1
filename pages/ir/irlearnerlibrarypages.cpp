#include "irlearnerlibrarypages.h"

#include "ircodelibrary.h"
#include "irlearnerdialogs.h"
#include "irlearnerport.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

using IrLearnerPort::wideButton;

enum Jobs { TestJob = 1 };


} // namespace

IRCodeListPage::IRCodeListPage(const Variant &variant, QWidget *parent)
    : MyDialog(parent)
    , library(variant.library)
{
    if (objectName().isEmpty())
        setObjectName(QLatin1String(variant.className));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Dialog"));
    auto *outer = new QVBoxLayout(this);

    if (variant.tester) {
        const IrLearnerPort::PortGroup port = IrLearnerPort::addPortGroup(outer, tr("Select a COM Port"), this);
        comboBoxComPort = port.list;
        pushButtonRescan = port.rescan;
    }

    auto *select = new QGroupBox(tr("Select Code"), this);
    auto *selectGrid = new QGridLayout(select);
    auto *lists = new QGridLayout;
    comboBoxDevice = new ThreadComboBox(select);
    comboBoxDevice->setEditable(false);
    comboBoxCode = new ThreadComboBox(select);
    comboBoxCode->setEditable(false);
    lists->addWidget(new QLabel(tr("Select Device:"), select), 0, 0);
    lists->addWidget(comboBoxDevice, 0, 1);
    lists->addWidget(new QLabel(tr("Select Code:"), select), 1, 0);
    lists->addWidget(comboBoxCode, 1, 1);
    lists->setColumnStretch(2, 1);
    lists->setRowStretch(2, 1);
    QList<QPushButton *> buttons;
    if (!variant.tester) {
        pushButtonSetup = wideButton(tr("Device Setup"), select);
        buttons << pushButtonSetup;
    }
    pushButtonDelete = wideButton(tr("Delete Code"), select);
    pushButtonComment = wideButton(tr("Edit Code Comment"), select);
    buttons << pushButtonDelete << pushButtonComment;
    selectGrid->addLayout(lists, 0, 0, 2, 1);
    for (int row = 0; row < buttons.size(); ++row)
        selectGrid->addWidget(buttons.at(row), row, 1, Qt::AlignRight);
    selectGrid->setRowStretch(buttons.size(), 1);
    outer->addWidget(select);

    auto *current = new QGroupBox(tr("Current Code In The Current Device"), this);
    auto *currentLayout = new QVBoxLayout(current);
    if (variant.tester) {
        pushButtonTest = wideButton(tr("Test Code"), current);
        currentLayout->addWidget(pushButtonTest, 0, Qt::AlignRight);
    }
    textEditCode = new ThreadTextEdit(current);
    textEditCode->setReadOnly(true);
    textEditCode->setAcceptRichText(false);
    currentLayout->addWidget(textEditCode);
    outer->addWidget(current, variant.tester ? 0 : 1);
    if (variant.tester)
        outer->addStretch(1);

    connect(comboBoxDevice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &IRCodeListPage::comboBoxChange);
    connect(comboBoxCode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &IRCodeListPage::comboBoxChange);
    connect(pushButtonDelete, &QPushButton::clicked, this, &IRCodeListPage::pushButtonDelete_clicked);
    connect(pushButtonComment, &QPushButton::clicked, this, &IRCodeListPage::pushButtonComment_clicked);
}

IRCodeListPage::~IRCodeListPage()
{
    threadStop();
}

void IRCodeListPage::refresh()
{
    loadDevices();
}

void IRCodeListPage::loadDevices()
{
    listsLoading = true;
    textEditCode->QTextEdit::clear();
    comboBoxDevice->QComboBox::clear();
    comboBoxCode->QComboBox::clear();
    comboBoxDevice->QComboBox::addItems(IrCodeLibrary(library).devices());
    comboBoxDevice->QComboBox::setCurrentIndex(-1);
    listsLoading = false;
}

void IRCodeListPage::loadCodes()
{
    listsLoading = true;
    textEditCode->QTextEdit::clear();
    comboBoxCode->QComboBox::clear();
    comboBoxCode->QComboBox::addItems(IrCodeLibrary(library).codes(comboBoxDevice->currentText()));
    comboBoxCode->QComboBox::setCurrentIndex(-1);
    listsLoading = false;
}

void IRCodeListPage::comboBoxChange(int index)
{
    if (listsLoading || index < 0)
        return;
    if (sender() == comboBoxDevice) {
        loadCodes();
        return;
    }
    textEditCode->QTextEdit::clear();
    QString code = IrCodeLibrary(library).readCode(comboBoxDevice->currentText(), comboBoxCode->currentText());
    if (!code.isEmpty())
        textEditCode->QTextEdit::setPlainText(code.replace(QLatin1Char(';'), QStringLiteral("\r\n")));
}

bool IRCodeListPage::codeChosen()
{
    if (comboBoxDevice->currentIndex() < 0) {
        emit signalsMessage(tr("Please select device!"), InfoFailure);
        return false;
    }
    if (comboBoxCode->currentIndex() < 0) {
        emit signalsMessage(tr("Please select code!"), InfoFailure);
        return false;
    }
    return true;
}

void IRCodeListPage::pushButtonDelete_clicked()
{
    if (!codeChosen())
        return;
    if (UserPrompt::warning(this, tr("warning"), tr("Are you sure to delete current code?"),
                            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    IrCodeLibrary codes(library);
    const QString device = comboBoxDevice->currentText();
    // Gone meanwhile: nothing to delete, the lists show what is there.
    if (codes.findDevice(device) == 0) {
        loadDevices();
        return;
    }
    const bool done = codes.deleteCode(device, comboBoxCode->currentText());
    loadDevices();
    if (done)
        emit signalsMessage(tr("Success!"), InfoSuccess);
    else
        emit signalsMessage(tr(IrCodeLibrary::updateFailedText), InfoFailure);
}

void IRCodeListPage::pushButtonComment_clicked()
{
    if (!codeChosen())
        return;
    IREmitterCodeCommentDlg dialog(this);
    dialog.setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    dialog.deviceItem = comboBoxDevice->currentText();
    dialog.codeItem = comboBoxCode->currentText();
    dialog.libraryVersion = library;
    dialog.loadFields();
    if (UserPrompt::exec(dialog) == QDialog::Accepted)
        loadCodes();
}

// ---------------------------------------------------------------- library mode

IREmitterPage0::IREmitterPage0(QWidget *parent)
    : IRCodeListPage({"IREmitterPage0", IrCodeLibrary::EmitterLibrary, false}, parent)
{
    connect(pushButtonSetup, &QPushButton::clicked, this, &IREmitterPage0::pushButtonSetup_clicked);
}

void IREmitterPage0::pushButtonSetup_clicked()
{
    IREmitterDeviceSetupDlg dialog(this);
    dialog.setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    dialog.libraryVersion = libraryVersion();
    dialog.loadDevices();
    UserPrompt::exec(dialog);
    loadDevices();
}

// ---------------------------------------------------------------- learner mode

IREmitterPage2::IREmitterPage2(QWidget *parent)
    : IRCodeListPage({"IREmitterPage2", IrCodeLibrary::LearnerLibrary, true}, parent)
{
    connect(pushButtonRescan, &QPushButton::clicked, this, &IREmitterPage2::pushButtonRescan_clicked);
    connect(pushButtonTest, &QPushButton::clicked, this, &IREmitterPage2::pushButtonTest_clicked);
    scanComPorts();
}

IREmitterPage2::~IREmitterPage2()
{
    threadStop();
}

void IREmitterPage2::scanComPorts()
{
    IrLearnerPort::scanComPorts(comboBoxComPort);
}

void IREmitterPage2::pushButtonRescan_clicked()
{
    scanComPorts();
}

void IREmitterPage2::pushButtonTest_clicked()
{
    if (!IrLearnerPort::openForSend(this, comboBoxComPort, textEditCode->toPlainText(),
                                    tr("Code context can not be empty!"), tr("Failed To Test The Code!"),
                                    &testBytes))
        return;
    setBusy(true);
    job = TestJob;
    startSave(true);
}

void IREmitterPage2::run()
{
    if (job != TestJob)
        return;
    if (IrLearnerPort::sendCode(testBytes))
        emit signalsMessage(tr("Success!"), InfoSuccess);
    else if (!QThread::currentThread()->isInterruptionRequested())
        emit signalsMessage(tr("Failed To Test The Code!"), InfoFailure);
}
