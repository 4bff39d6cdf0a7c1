/*
 * Shows a device's equipment activation flag and the diagram of one of its twenty logics, and
 * opens an editor for the selected one. A full read takes the flag, the logic comments and diagram
 * 1 in that order, and stops at the first failure; job 2 saves the flag and job 3 rereads the
 * selected diagram. Inputs are copied into members by captureInputs for the jobs to use, and
 * results return to the page through queued calls. diagramWhole and diagramLogicNo together tell
 * whether the canvas holds a complete read of the selected logic.
 */
#include "logictemplate18.h"

#include "logicdiagramoperations.h"
#include "logicdiagramtransfer.h"
#include "logictopoctrl.h"
#include "logictopomainplatform.h"
#include "threadwidgets.h"

#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

using namespace LogicDiagramOps;

LogicTemplate18::LogicTemplate18(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("LogicTemplate18");
    QGridLayout *selectGrid = nullptr;
    QGroupBox *select = buildDeviceSelector(&selectGrid);
    selectGrid->setSpacing(20);
    activationBox = new ThreadCheckBox(tr("Equipment Activation"), select);
    saveButton = new QPushButton(tr("Save"), select);
    activation.bind(activationBox);
    // The flag shows its read: no input until it came whole.
    keepEditorsUntilRead({activationBox}, [this] { return activation.isRead(); });
    selectGrid->addWidget(activationBox, 0, 2);
    selectGrid->addWidget(saveButton, 0, 3);
    selectGrid->setColumnStretch(2, 0);
    selectGrid->setColumnStretch(4, 1);

    auto *logicGroup = new QGroupBox(tr("Select Logic"), this);
    auto *logicGrid = new QGridLayout(logicGroup);
    logicGrid->setSpacing(20);
    logicCombo = new ThreadComboBox(logicGroup);
    logicCombo->setEditable(false);
    logicCombo->setMinimumWidth(200);
    logicGrid->addWidget(new QLabel(tr("Logic NO:"), logicGroup), 0, 0);
    logicGrid->addWidget(logicCombo, 0, 1);
    logicGrid->setColumnStretch(2, 1);
    logicGrid->setRowStretch(1, 1);

    // Created without a parent; it becomes a child of the page when its layout is added to the
    // page's grid below.
    canvas = new LogicTopoCtrl;
    canvas->setContextMenuPolicy(Qt::CustomContextMenu);
    progressBar = new ThreadProgressBar(this);
    progressBar->setRange(0, 100);
    // The qualified calls run the plain Qt methods directly, bypassing any override in the thread
    // widget.
    progressBar->QProgressBar::setValue(0);
    progressBar->QProgressBar::setVisible(false);
    auto *canvasGrid = new QGridLayout;
    canvasGrid->addWidget(canvas, 0, 0);
    canvasGrid->addWidget(progressBar, 1, 0);
    canvasGrid->setRowStretch(0, 1);

    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    grid->addWidget(select, 0, 0);
    grid->addWidget(logicGroup, 0, 1);
    grid->addLayout(canvasGrid, 1, 0, 1, 2);
    grid->setRowStretch(1, 1);

    // The && chain skips the later reads once one fails. Diagram 1 matches the first entry, which
    // a freshly filled combo box selects.
    addReadStep([this] { return readActivation() && readLogicComments() && readDiagram(1); });
    addJob(2, [this] { saveActivation(); });
    addJob(3, [this] { readDiagram(readingLogicNo); });

    // The canvas shows one logic's read: the logic cannot change under a job.
    declareSelector(
        logicCombo, [this] { return diagramWhole && diagramLogicNo == logicCombo->currentIndex() + 1; },
        [this](int) {
            // The old picture goes at once, so the previous logic's tables are not shown under the
            // new number while the job runs.
            canvas->clearTables();
            startJob(3);
        });
    connect(saveButton, &QPushButton::clicked, this, &LogicTemplate18::pushButtonEquipmentActivation_clicked);
    connect(canvas, &QWidget::customContextMenuRequested, this, &LogicTemplate18::customContextMenuRequested);
    connect(canvas, &LogicTopoCtrl::onMenuModify, this, &LogicTemplate18::onMenuModify);
    connect(this, &MyDialog::dlgChanged, this, &LogicTemplate18::setDlgChanged);
}

LogicTemplate18::~LogicTemplate18()
{
    // The worker has to stop here, while the members still exist: the jobs capture this and use
    // them, and a base destructor would run too late.
    threadStop();
}

LogicTopoMainPlatform *LogicTemplate18::openEditor() const
{
    // Null when no editor is open, as the guarded pointer clears itself once the window is
    // deleted.
    return editor.data();
}

void LogicTemplate18::clearFields()
{
    activationBox->QCheckBox::setChecked(false);
    activation.clear();
    {
        const SelectorFill fill(this);
        logicCombo->QComboBox::clear();
    }
    canvas->clearTables();
    // Until the next complete read, the selector's check then fails for every logic number.
    diagramWhole = false;
    progressBar->QProgressBar::setValue(0);
    progressBar->QProgressBar::setVisible(false);
}

void LogicTemplate18::captureInputs(int job)
{
    // The flag is written as one byte, 0xFF for on and 0 for off, while a read takes any nonzero
    // byte as on. The serial is taken together with the bytes and handed back with them after the
    // save.
    savingActivation = activation.out(QByteArray(1, activationBox->isChecked() ? char(0xFF) : '\0'));
    savingSerial = activation.serial();
    // Index 0 is logic 1. An empty combo box has index -1 and gives 0, which readDiagram rejects.
    readingLogicNo = logicCombo->currentIndex() + 1;
    // The size is taken here so that the read job does not have to ask the widget for it.
    readingCanvas = canvas->canvasSize();
    Q_UNUSED(job)
}

void LogicTemplate18::updateStatus()
{
    refresh();
}

void LogicTemplate18::onMenuRefresh()
{
    startJob(3);
}

void LogicTemplate18::pushButtonEquipmentActivation_clicked()
{
    // A flag never read has nothing to save.
    if (!activation.isRead()) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    startSaveJob(2);
}

void LogicTemplate18::customContextMenuRequested()
{
    auto *menu = new QMenu(canvas);
    // popup() returns at once, so the menu must live on the heap and delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("&Modify Logic Diagram"), this, &LogicTemplate18::onMenuModify);
    menu->addAction(tr("&Refresh(Clear Buffer Memory Data,Reread Data From Device)"), this,
                    &LogicTemplate18::onMenuRefresh);
    menu->popup(QCursor::pos());
}

void LogicTemplate18::onMenuModify()
{
    if (logicCombo->currentIndex() < 0) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    // One editor at a time: asking again while it is open does nothing.
    if (editor)
        return;
    editor = new LogicTopoMainPlatform(this);
    connect(editor, &LogicTopoMainPlatform::updateStatus, this, &LogicTemplate18::updateStatus);
    // The device and the logic number are set before showLogic, so that they are in place when it
    // runs.
    handDeviceTo(*editor);
    editor->logicNo = logicCombo->currentIndex() + 1;
    editor->showLogic();
    editor->showMaximized();
}

// ---------------------------------------------------------------- jobs

bool LogicTemplate18::readActivation()
{
    const BusReply reply = call(readEquipmentActivation);
    if (!reply.ok()) {
        // Any failure here reads as no answer.
        if (reply.state() != BusReply::Cancelled)
            report(readEquipmentActivation.timeoutText());
        return false;
    }
    activationBox->setChecked(reply.byte(0) != 0);
    // After the box shows it.
    QMetaObject::invokeMethod(this, [this, held = reply.content().left(1)] { activation.read(held); },
                              Qt::QueuedConnection);
    return true;
}

bool LogicTemplate18::readLogicComments()
{
    // The list is rebuilt as the replies arrive, so a failure at logic 5 leaves four entries.
    logicCombo->clear();
    for (int n = 1; n <= 20; ++n) {
        const BusOperation operation = readNumberedLogicComment.numbered(n);
        const BusReply reply = call(operation, QByteArray(1, '\0') + char(n));
        if (!check(reply, operation))
            return false;
        const QString comment = LogicDiagramTransfer::decodeText(reply.content().mid(2, textWidth));
        // Entries must stay in number order, because the page takes index plus one as the logic
        // number. The comment is inserted last, so a "%1" inside it is not replaced.
        logicCombo->addItem(QStringLiteral("%1 : %2").arg(n).arg(comment));
    }
    return true;
}

bool LogicTemplate18::readDiagram(int logicNo)
{
    if (logicNo < 1)
        return false;
    // Queued calls to objects of one thread run in posting order: the canvas is emptied and the
    // flag dropped before the new tables arrive. If the read fails, that empty state remains.
    QMetaObject::invokeMethod(canvas, &LogicTopoCtrl::clearTables, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, [this] { diagramWhole = false; }, Qt::QueuedConnection);
    LogicDiagramTransfer::Owner owner;
    owner.subnetId = target().subnetId;
    owner.deviceId = target().deviceId;
    owner.canvas = readingCanvas;
    owner.report = [this](const QString &text) { report(text); };
    owner.progress = LogicDiagramTransfer::progressOn(progressBar);
    LogicDiagramTransfer transfer(owner);
    LogicTopoDiagram tables;
    if (!transfer.readDiagram(logicNo, tables))
        return false;
    QPointer<LogicTopoCtrl> shown(canvas);
    // The tables are captured by value, since the local diagram is gone by the time this runs.
    QMetaObject::invokeMethod(canvas, [shown, tables] {
        if (shown)
            shown->setTables(tables);
    }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, [this, logicNo] {
        // Posted after the tables, so the diagram counts as whole only once the canvas has been
        // given it.
        diagramLogicNo = logicNo;
        diagramWhole = true;
    }, Qt::QueuedConnection);
    return true;
}

void LogicTemplate18::saveActivation()
{
    const BusReply reply = call(writeEquipmentActivation, savingActivation);
    // A cancelled save reports neither success nor failure; any other failure gets the timeout
    // text.
    if (reply.state() == BusReply::Cancelled)
        return;
    if (reply.ok()) {
        // The bytes and the serial are copied into the call, so a later captureInputs cannot
        // change which save it confirms.
        QMetaObject::invokeMethod(this, [this, held = savingActivation, serial = savingSerial] {
            activation.saved(held, serial);
        }, Qt::QueuedConnection);
        report(QStringLiteral("Success!"), InfoSuccess);
    } else
        report(writeEquipmentActivation.timeoutText());
}
