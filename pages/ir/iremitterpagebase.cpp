#include "iremitterpagebase.h"

#include "iremittercommentdlg.h"
#include "ircodelibrary.h"
#include "irlearnerwindow.h"
#include "textnumbers.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"
#include "wholelistrows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>

using TextNumbers::leadingInt;

namespace {

enum Jobs { ReadJob = 2, FreeSpaceJob, DeleteJob, DeleteAllJob, UploadJob, SendJob };

const char *const notReadText = "Data have not been read yet,it can not be modified,Please read again!";

} // namespace

IREmitterPageBase::IREmitterPageBase(const char *className, int libraryVersion, QWidget *parent, Frame frame)
    : DevicePage(parent)
    , irNameList(IrSlotOps::irNameList())
    , library(libraryVersion)
{
    nameTabPage(className);
    QGroupBox *select = buildDeviceSelector();

    auto *range = new QHBoxLayout;
    lineEditFrom = new ThreadLineEdit(this);
    lineEditFrom->QLineEdit::setText(QStringLiteral("1"));
    lineEditTo = new ThreadLineEdit(this);
    lineEditTo->QLineEdit::setText(QStringLiteral("5"));
    pushButtonIRNORead = new QPushButton(tr("Read"), this);
    range->addWidget(new QLabel(tr("Input IR NO From:"), this));
    range->addWidget(lineEditFrom);
    range->addWidget(new QLabel(tr("To"), this));
    range->addWidget(lineEditTo);
    range->addWidget(pushButtonIRNORead);

    auto *information = new QGroupBox(tr("IR Information"), this);
    auto *informationLayout = new QVBoxLayout(information);
    irEmitterTableWidget = new ThreadTableWidget(0, 3, information);
    irEmitterTableWidget->setHorizontalHeaderLabels({tr("IR NO."), tr("Comment"), tr("Status")});
    irEmitterTableWidget->setColumnWidth(0, 150);
    irEmitterTableWidget->setColumnWidth(1, 250);
    irEmitterTableWidget->horizontalHeader()->setStretchLastSection(true);
    irEmitterTableWidget->setSortingEnabled(false);
    irEmitterTableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    irEmitterTableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    irEmitterTableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    informationLayout->addWidget(irEmitterTableWidget);

    const QPalette valuePalette = textPaletteForBackground(palette().color(QPalette::Base), 0);
    auto valueLabel = [this, &valuePalette] {
        auto *label = new ThreadLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->QLabel::setPalette(valuePalette);
        return label;
    };
    auto *current = new QGroupBox(tr("Current IR Information"), this);
    auto *currentGrid = new QGridLayout(current);
    labelCurrentIRNO = valueLabel();
    labelEnableCount = valueLabel();
    labelDisableCount = valueLabel();
    labelFreeSpace = valueLabel();
    const QStringList captions{tr("Current IR NO:"), tr("Total QTY For Enable IR:"), tr("Total QTY For Disable IR:"),
                               tr("Current Free Space:")};
    const QList<ThreadLabel *> values{labelCurrentIRNO, labelEnableCount, labelDisableCount, labelFreeSpace};
    for (int row = 0; row < captions.size(); ++row) {
        currentGrid->addWidget(new QLabel(captions.at(row), current), row, 0);
        currentGrid->addWidget(values.at(row), row, 1);
    }
    pushButtonFreeSpace = new QPushButton(tr("Free Space"), current);
    pushButtonComment = new QPushButton(tr("Comment"), current);
    pushButtonDeleteCurrentIR = new QPushButton(tr("Delete Current IR"), current);
    pushButtonDeleteAllIR = new QPushButton(tr("Delete All IR"), current);
    int row = captions.size();
    for (QPushButton *button : {pushButtonFreeSpace, pushButtonComment, pushButtonDeleteCurrentIR, pushButtonDeleteAllIR})
        currentGrid->addWidget(button, row++, 1);

    auto *upload = new QGroupBox(tr("Upload Code To Current IR NO"), this);
    auto *uploadGrid = new QGridLayout(upload);
    comboBoxRemoteDevice = new ThreadComboBox(upload);
    comboBoxRemoteDevice->setEditable(false);
    comboBoxRemoteCode = new ThreadComboBox(upload);
    comboBoxRemoteCode->setEditable(false);
    pushButtonLearnIR = new QPushButton(tr("Learn IR"), upload);
    pushButtonUploadCode = new QPushButton(tr("Upload Code"), upload);
    uploadGrid->addWidget(new QLabel(tr("Select Device:"), upload), 0, 0);
    uploadGrid->addWidget(comboBoxRemoteDevice, 0, 1);
    uploadGrid->addWidget(new QLabel(tr("Select Code:"), upload), 1, 0);
    uploadGrid->addWidget(comboBoxRemoteCode, 1, 1);
    QGroupBox *test = nullptr;
    if (frame == Frame::AutoEmitter) {
        pushButtonSendIR = new QPushButton(tr("Send IR Now"), upload);
        auto *buttons = new QHBoxLayout;
        for (QPushButton *button : {pushButtonLearnIR, pushButtonUploadCode, pushButtonSendIR})
            buttons->addWidget(button);
        uploadGrid->addLayout(buttons, 2, 0, 1, 2);
    } else {
        uploadGrid->addWidget(pushButtonLearnIR, 2, 1);
        uploadGrid->addWidget(pushButtonUploadCode, 3, 1);
        test = new QGroupBox(tr("Test IR Code You Have Download"), this);
        auto *testLayout = new QVBoxLayout(test);
        pushButtonSendIR = new QPushButton(tr("Send IR Now"), test);
        testLayout->addWidget(pushButtonSendIR);
    }

    for (QPushButton *button : {pushButtonFreeSpace, pushButtonComment, pushButtonDeleteCurrentIR,
                                pushButtonDeleteAllIR, pushButtonLearnIR, pushButtonUploadCode, pushButtonSendIR})
        button->setMinimumWidth(150);

    auto *left = new QVBoxLayout;
    left->setSpacing(20);
    left->addWidget(select);
    left->addLayout(range);
    left->addWidget(information, 1);
    rightColumn = new QVBoxLayout;
    rightColumn->setSpacing(20);
    rightColumn->addWidget(current);
    rightColumn->addWidget(upload);
    if (test) {
        rightColumn->addWidget(test);
        rightColumn->addStretch(1);
    }
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 1);
    outer->addLayout(rightColumn, 1);

    addReadStep([this] { return readIRTable(); });
    addReadStep([this] { return readBeforeFreeSpace(); });
    addReadStep([this] { return readFreeSpace(); });
    addJob(ReadJob, [this] { readIRTable(); });
    addJob(FreeSpaceJob, [this] { readFreeSpace(); });
    addJob(DeleteJob, [this] {
        IrSlotOps ops = IrSlotOps::forPage(this);
        afterChange(ops.deleteSlot(inputs.slot));
    });
    addJob(DeleteAllJob, [this] {
        IrSlotOps ops = IrSlotOps::forPage(this);
        afterChange(ops.deleteAll());
    });
    addJob(UploadJob, [this] { uploadFromLibrary(); });
    addJob(SendJob, [this] {
        IrSlotOps ops = IrSlotOps::forPage(this);
        if (ops.sendIR(inputs.slot))
            report(QStringLiteral("Success!"), InfoSuccess);
    });

    connect(pushButtonIRNORead, &QPushButton::clicked, this, &IREmitterPageBase::pushButtonIRNORead_clicked);
    connect(pushButtonFreeSpace, &QPushButton::clicked, this, &IREmitterPageBase::pushButtonFreeSpace_clicked);
    connect(pushButtonComment, &QPushButton::clicked, this, &IREmitterPageBase::pushButtonComment_clicked);
    connect(pushButtonDeleteCurrentIR, &QPushButton::clicked, this,
            &IREmitterPageBase::pushButtonDeleteCurrentIR_clicked);
    connect(pushButtonDeleteAllIR, &QPushButton::clicked, this, &IREmitterPageBase::pushButtonDeleteAllIR_clicked);
    connect(pushButtonLearnIR, &QPushButton::clicked, this, &IREmitterPageBase::pushButtonLearnIR_clicked);
    connect(pushButtonUploadCode, &QPushButton::clicked, this, &IREmitterPageBase::pushButtonUploadCode_clicked);
    connect(pushButtonSendIR, &QPushButton::clicked, this, &IREmitterPageBase::pushButtonSendIR_clicked);
    connect(irEmitterTableWidget, &QTableWidget::itemClicked, this,
            &IREmitterPageBase::irEmitterTableWidgetItemClicked);
    connect(irEmitterTableWidget, &QTableWidget::itemDoubleClicked, this,
            &IREmitterPageBase::irEmitterTableWidgetItemDoubleClicked);
    for (ThreadLineEdit *edit : {lineEditFrom, lineEditTo}) {
        connect(edit, &QLineEdit::textChanged, this, &IREmitterPageBase::textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &IREmitterPageBase::editingFinished);
    }
    connect(comboBoxRemoteDevice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &IREmitterPageBase::comboBoxChange);
    connect(this, &MyDialog::dlgChanged, this, &IREmitterPageBase::setDlgChanged);
    loadRemoteDevice();
}

IREmitterPageBase::~IREmitterPageBase()
{
    threadStop();
}

int IREmitterPageBase::maxIRNumber() const
{
    return IrSlotOps::maxIRNumber(deviceType, firmwareVersion);
}

void IREmitterPageBase::setDlgChanged()
{
}

void IREmitterPageBase::clearFields()
{
    for (ThreadLabel *label : {labelCurrentIRNO, labelEnableCount, labelDisableCount, labelFreeSpace})
        label->setText(QString());
    irEmitterTableWidget->setRowCount(0);
    tableWhole = false;
}

void IREmitterPageBase::captureInputs(int job)
{
    Q_UNUSED(job)
    inputs.from = qMax(1, leadingInt(lineEditFrom->text()));
    inputs.to = leadingInt(lineEditTo->text());
    const QTableWidgetItem *number = irEmitterTableWidget->QTableWidget::item(currentIRRow, 0);
    inputs.slot = number ? IrSlotOps::slotOf(number->text()) : -1;
    inputs.device = comboBoxRemoteDevice->currentText();
    inputs.code = comboBoxRemoteCode->currentText();
}

// ---------------------------------------------------------------- jobs

bool IREmitterPageBase::readIRTable()
{
    tableWhole = false;
    irEmitterTableWidget->setRowCount(0);
    int rows = 0;
    int enabled = 0;
    IrSlotOps ops = IrSlotOps::forPage(this);
    // The slots stand only as a whole list: one that does not come leaves
    // none of the rows read before it.
    WholeListRows whole(irEmitterTableWidget);
    const bool read = ops.readTable(inputs.from, inputs.to, [&](const IrSlotOps::Slot &slot) {
        irEmitterTableWidget->insertRow(rows);
        irEmitterTableWidget->setItem(rows, 0, new QTableWidgetItem(irNameList.value(slot.number - 1)));
        auto *comment = new QTableWidgetItem(slot.comment);
        // The bytes read, for a comment the dialog saves unchanged.
        comment->setData(Qt::UserRole, slot.commentRaw);
        irEmitterTableWidget->setItem(rows, 1, comment);
        irEmitterTableWidget->setItem(rows, 2, new QTableWidgetItem(slot.enabled ? tr("Enable") : tr("Disable")));
        ++rows;
        enabled += slot.enabled ? 1 : 0;
    });
    if (!read) {
        // The counts were of the table the failed read emptied.
        for (ThreadLabel *label : {labelCurrentIRNO, labelEnableCount, labelDisableCount})
            label->setText(QString());
        return false;
    }
    whole.keep();
    tableWhole = true;
    if (rows > 0) {
        QMetaObject::invokeMethod(
            this,
            [this, rows, enabled] {
                if (currentIRRow < 0 || currentIRRow >= rows)
                    currentIRRow = 0;
                irEmitterTableWidget->selectRow(currentIRRow);
                const QTableWidgetItem *number = irEmitterTableWidget->QTableWidget::item(currentIRRow, 0);
                labelCurrentIRNO->setText(number ? number->text() : QString());
                labelEnableCount->setText(QString::number(enabled));
                labelDisableCount->setText(QString::number(rows - enabled));
            },
            Qt::QueuedConnection);
    }
    return true;
}

bool IREmitterPageBase::readFreeSpace()
{
    IrSlotOps ops = IrSlotOps::forPage(this);
    const QString text = ops.readFreeSpace();
    if (text.isEmpty())
        return false;
    labelFreeSpace->setText(text);
    return true;
}

void IREmitterPageBase::afterChange(bool done)
{
    if (done && readIRTable())
        report(QStringLiteral("Success!"), InfoSuccess);
}

bool IREmitterPageBase::uploadCode(IrSlotOps &ops, int slot, const QString &code)
{
    return ops.uploadCode(slot, code);
}

void IREmitterPageBase::uploadFromLibrary()
{
    const IrCodeLibrary codes(library);
    // The library may have changed since the combos were filled.
    if (!codes.codeExists(inputs.device, inputs.code)) {
        report(tr("Please select code!"));
        return;
    }
    const QString code = codes.readCode(inputs.device, inputs.code);
    IrSlotOps ops = IrSlotOps::forPage(this);
    if (!uploadCode(ops, inputs.slot, code))
        return;
    // A comment that was not taken keeps its own message.
    afterChange(ops.writeComment(inputs.slot, QStringLiteral("%1_%2").arg(inputs.device, inputs.code)));
}

// ---------------------------------------------------------------- the GUI thread

bool IREmitterPageBase::dataRead()
{
    if (tableWhole && irEmitterTableWidget->rowCount() > 0 && currentIRRow >= 0
        && currentIRRow < irEmitterTableWidget->rowCount())
        return true;
    emit signalsMessage(tr(notReadText), InfoFailure);
    return false;
}

bool IREmitterPageBase::currentEnabled() const
{
    const QTableWidgetItem *status = irEmitterTableWidget->QTableWidget::item(currentIRRow, 2);
    return status && status->text() == tr("Enable");
}

void IREmitterPageBase::startSlotJob(int job)
{
    if (pressWaitsForJob(sender()))
        return;
    // A delete, an upload and a code sent change what the emitter holds or does.
    if (job == DeleteJob || job == DeleteAllJob || job == UploadJob || job == SendJob)
        startSaveJob(job);
    else
        startJob(job);
}

void IREmitterPageBase::pushButtonIRNORead_clicked()
{
    // The button that reads reads again what failed: the list, or the whole
    // device when its read did not come whole (the list in it, or the
    // firmware).
    if (pressWaitsForJob(sender()))
        return;
    if (deviceReadWell())
        startJob(ReadJob);
    else
        refresh();
}

void IREmitterPageBase::pushButtonFreeSpace_clicked()
{
    if (dataRead())
        startSlotJob(FreeSpaceJob);
}

bool IREmitterPageBase::enabledSlotReady(const QString &disabledText)
{
    if (!dataRead())
        return false;
    if (currentEnabled())
        return true;
    emit signalsMessage(disabledText, InfoFailure);
    return false;
}

bool IREmitterPageBase::confirmed(const QString &question)
{
    return UserPrompt::warning(this, tr("warning"), question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void IREmitterPageBase::pushButtonDeleteCurrentIR_clicked()
{
    if (enabledSlotReady(tr("The ir is disable,can not be deleted!")) && confirmed(tr("Are you sure to delete the ir code?")))
        startSlotJob(DeleteJob);
}

void IREmitterPageBase::pushButtonDeleteAllIR_clicked()
{
    if (dataRead() && confirmed(tr("Are you sure to delete all ir code?")))
        startSlotJob(DeleteAllJob);
}

void IREmitterPageBase::pushButtonLearnIR_clicked()
{
    if (dataRead())
        openLearner();
}

void IREmitterPageBase::openLearner()
{
    auto *window = IREmitterMainPlatform::create(this, library == IrCodeLibrary::LearnerLibrary);
    connect(window, &IREmitterMainPlatform::updateStatus, this, &IREmitterPageBase::loadRemoteDevice);
    window->buildPages();
    window->show();
    learnerWindow = window;
}

void IREmitterPageBase::pushButtonUploadCode_clicked()
{
    if (!dataRead())
        return;
    if (comboBoxRemoteDevice->currentIndex() < 0) {
        emit signalsMessage(tr("Please select device!"), InfoFailure);
        return;
    }
    if (comboBoxRemoteCode->currentIndex() < 0) {
        emit signalsMessage(tr("Please select code!"), InfoFailure);
        return;
    }
    startSlotJob(UploadJob);
}

void IREmitterPageBase::pushButtonSendIR_clicked()
{
    if (enabledSlotReady(tr("The status of current button is not available!")))
        startSlotJob(SendJob);
}

void IREmitterPageBase::pushButtonComment_clicked()
{
    if (!enabledSlotReady(tr("The status of current button is not available,so the comment can not be modified!")))
        return;
    IREmitterCommentDlg dialog(this);
    dialog.setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    dialog.irTable = irEmitterTableWidget;
    dialog.irNoText = irEmitterTableWidget->QTableWidget::item(currentIRRow, 0)->text();
    const QTableWidgetItem *comment = irEmitterTableWidget->QTableWidget::item(currentIRRow, 1);
    dialog.commentText = comment ? comment->text() : QString();
    dialog.commentRaw = comment ? comment->data(Qt::UserRole).toByteArray() : QByteArray();
    dialog.showSlotTexts();
    UserPrompt::exec(dialog);
}

void IREmitterPageBase::irEmitterTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || item->row() == currentIRRow)
        return;
    currentIRRow = item->row();
    const QTableWidgetItem *number = irEmitterTableWidget->QTableWidget::item(currentIRRow, 0);
    labelCurrentIRNO->setText(number ? number->text() : QString());
}

void IREmitterPageBase::irEmitterTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0 && item->row() < irEmitterTableWidget->rowCount())
        pushButtonComment_clicked();
}

void IREmitterPageBase::textChanged(QString text)
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit && leadingInt(text) > maxIRNumber())
        edit->setText(QString::number(maxIRNumber()));
}

void IREmitterPageBase::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit && leadingInt(edit->text()) < 1)
        edit->setText(QStringLiteral("1"));
    if (leadingInt(lineEditTo->text()) < leadingInt(lineEditFrom->text()))
        lineEditFrom->QLineEdit::setText(lineEditTo->text());
}

void IREmitterPageBase::comboBoxChange(int index)
{
    if (fillingDeviceCombo || index < 0)
        return;
    fillingDeviceCombo = true;
    comboBoxRemoteCode->QComboBox::clear();
    comboBoxRemoteCode->QComboBox::addItems(IrCodeLibrary(library).codes(comboBoxRemoteDevice->currentText()));
    comboBoxRemoteCode->QComboBox::setCurrentIndex(-1);
    fillingDeviceCombo = false;
}

void IREmitterPageBase::loadRemoteDevice()
{
    fillingDeviceCombo = true;
    comboBoxRemoteDevice->QComboBox::clear();
    comboBoxRemoteCode->QComboBox::clear();
    comboBoxRemoteDevice->QComboBox::addItems(IrCodeLibrary(library).devices());
    comboBoxRemoteDevice->QComboBox::setCurrentIndex(-1);
    fillingDeviceCombo = false;
}
