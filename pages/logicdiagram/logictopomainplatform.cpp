#include "logictopomainplatform.h"

#include "broadcastsocket.h"
#include "closeaftersave.h"
#include "globals.h"
#include "logicdiagramoperations.h"
#include "logictopocommanddlg.h"
#include "logictopocommentdlg.h"
#include "logictopoctrl.h"
#include "logictopolinkdlg.h"
#include "logictopopinsetupdlg.h"
#include "seenplace.h"
#include "textcut.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QStatusBar>
#include <QVBoxLayout>

#include <utility>

using namespace LogicDiagramOps;

namespace {

const char *const paletteIcons[] = {"logic_invalid", "logic_noRelation", "logic_and",
                                    "logic_or",      "logic_nand",       "logic_nor"};

QIcon paletteIcon(int tool, bool hot)
{
    return QIcon(QStringLiteral(":/myImages/bmp/%1%2.bmp")
                     .arg(QLatin1String(paletteIcons[tool]), hot ? QStringLiteral("_hot") : QString()));
}

} // namespace

LogicTopoMainPlatform::LogicTopoMainPlatform(QWidget *parent)
    : MyMainWindow(parent)
    , commentRead(this, tr("Data have not been read yet,it can not be modified,Please read again!"))
    , diagramRead(this, tr("Data have not been read yet,it can not be modified,Please read again!"))
{
    setObjectName(QStringLiteral("LogicTopoMainPlatform"));
    setWindowTitle(tr("Modify Logic Diagram"));
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 600);
    const int screenWidth = availableScreenWidth > 0 ? availableScreenWidth : 1280;
    const int screenHeight = availableScreenHeight > 0 ? availableScreenHeight : 728;
    setMinimumSize(qMin(1280, screenWidth), qMin(728, screenHeight));
    setMenuBar(new QMenuBar(this));
    setStatusBar(new QStatusBar(this));

    auto *central = new QWidget(this);
    auto *grid = new QGridLayout(central);
    grid->setSpacing(20);
    setCentralWidget(central);

    auto *top = new QHBoxLayout;
    saveButton = new QPushButton(central);
    saveButton->setFixedSize(32, 32);
    saveButton->setIcon(QIcon(QStringLiteral(":/myImages/bmp/save.bmp")));
    saveButton->setIconSize(QSize(32, 32));
    logicCombo = new ThreadComboBox(central);
    logicCombo->setEditable(false);
    for (int n = 1; n <= 20; ++n)
        logicCombo->QComboBox::addItem(QString::number(n));
    commentEdit = new ThreadLineEdit(central);
    TextCut::capUtf8Bytes(commentEdit, textWidth);
    modifyCommentButton = new QPushButton(tr("Modify Comment"), central);
    top->addWidget(saveButton);
    top->addWidget(new QLabel(tr("Input Logic NO#"), central));
    top->addWidget(logicCombo);
    top->addWidget(new QLabel(tr("Current Logic Comment:"), central));
    top->addWidget(commentEdit);
    top->addWidget(modifyCommentButton);
    top->addStretch(1);
    grid->addLayout(top, 0, 0, 1, 2);

    auto *tools = new QVBoxLayout;
    for (int tool = 0; tool < 6; ++tool) {
        palette[tool] = new QPushButton(central);
        palette[tool]->setFixedSize(64, 64);
        palette[tool]->setIconSize(QSize(64, 64));
        palette[tool]->setProperty("logicType", tool);
        tools->addWidget(palette[tool]);
        connect(palette[tool], &QPushButton::clicked, this, &LogicTopoMainPlatform::pushButtonLogicType_clicked);
    }
    tools->addStretch(1);
    grid->addLayout(tools, 1, 0);
    setTool(SelectTool);

    canvas = new LogicTopoCtrl;
    canvas->setContextMenuPolicy(Qt::CustomContextMenu);
    scrollArea = new QScrollArea(central);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(canvas);
    QScroller::grabGesture(scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    progressBar = new ThreadProgressBar(central);
    progressBar->setRange(0, 100);
    progressBar->QProgressBar::setValue(0);
    progressBar->QProgressBar::setVisible(false);
    auto *right = new QVBoxLayout;
    right->addWidget(scrollArea, 1);
    right->addWidget(progressBar);
    grid->addLayout(right, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    canvas->viewport()->installEventFilter(this);
    connect(saveButton, &QPushButton::clicked, this, &LogicTopoMainPlatform::pushButtonLogic_clicked);
    connect(modifyCommentButton, &QPushButton::clicked, this,
            &LogicTopoMainPlatform::pushButtonModifyComment_clicked);
    connect(logicCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LogicTopoMainPlatform::comboBoxChange);
    // The item chosen from the list also when it is the one shown: read
    // again after its read failed.
    connect(logicCombo, QOverload<int>::of(&QComboBox::activated), this, &LogicTopoMainPlatform::comboBoxChange);
    connect(canvas, &QWidget::customContextMenuRequested, this,
            &LogicTopoMainPlatform::customContextMenuRequested);
    connect(canvas, &LogicTopoCtrl::onMenuModify, this, [] {});
    connect(this, &MyMainWindow::jobFinished, this, [this] {
        if (std::exchange(pickWaits, false) && !closeAfterSave)
            QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
        if (!std::exchange(closeAfterSave, false))
            return;
        // Queued: the job's last messages and updates land first.
        QMetaObject::invokeMethod(this, [this] { closeAfterSaveEnded(); }, Qt::QueuedConnection);
    });

    // Nothing is read yet: held until the first read comes whole.
    commentRead.showIn({commentEdit, modifyCommentButton});
    QVector<QWidget *> diagramEditors{canvas, saveButton};
    for (QPushButton *tool : palette)
        diagramEditors << tool;
    diagramRead.showIn(diagramEditors);
}

LogicTopoMainPlatform::~LogicTopoMainPlatform()
{
    threadStop();
}

void LogicTopoMainPlatform::showLogic()
{
    armed = false;
    if (logicNo >= 1 && logicNo <= 20)
        logicCombo->QComboBox::setCurrentIndex(logicNo - 1);
    armed = true;
    refresh();
}

void LogicTopoMainPlatform::report(const QString &text, InfoAudioType type)
{
    if (BroadcastSocket::stopRequested())
        return;
    jobSaid << qMakePair(text, type);
    emit signalsMessage(text, type);
}

LogicDiagramTransfer LogicTopoMainPlatform::transfer()
{
    LogicDiagramTransfer::Owner owner;
    owner.subnetId = subnetId;
    owner.deviceId = deviceId;
    owner.canvas = jobCanvas;
    owner.report = [this](const QString &text) { report(text); };
    owner.progress = LogicDiagramTransfer::progressOn(progressBar);
    return LogicDiagramTransfer(owner);
}

void LogicTopoMainPlatform::startJob(int number)
{
    // One job at a time: its presses ask pressWaitsForJob first, its
    // refresh runs once no job does.
    if (isThreadRunning())
        return;
    jobLogicNo = logicCombo->currentIndex() + 1;
    jobComment = commentEdit->text();
    jobCanvas = canvas->canvasSize();
    if (number == 1)
        readLogicNo = jobLogicNo;
    setBusy(true);
    job = number;
    jobSaid.clear();
    startThread();
}

bool LogicTopoMainPlatform::jobWrites() const
{
    // Job 1 writes the diagram kept from the change prompt before it reads.
    return isThreadRunning() && (job == 2 || job == 3 || (job == 1 && !packed.list.isEmpty()));
}

void LogicTopoMainPlatform::closeAfterSaveEnded()
{
    for (const auto &said : qAsConst(jobSaid)) {
        if (said.second != InfoFailure)
            continue;
        // What was not written is shown here: the window stays.
        raise();
        activateWindow();
        return;
    }
    if (!close())
        return;
    // The window's bar goes with it: how the save ended is said with its opener.
    for (const auto &said : qAsConst(jobSaid))
        SeenPlace::tellOpenerOf(this, SeenPlace::from(info, windowTitle(), said.first), said.second);
}

// ---------------------------------------------------------------- jobs

void LogicTopoMainPlatform::run()
{
    LogicDiagramTransfer bus = transfer();
    QPointer<LogicTopoMainPlatform> self(this);
    // A write went through: nothing is pending any more.
    const auto clearFlags = [self] {
        if (self) {
            self->tablesChanged = self->pinsChanged = false;
            self->packed = LogicDiagramTransfer::Packed();
        }
    };
    switch (job) {
    case 1: {
        if (!packed.list.isEmpty()) {
            if (!bus.writeDiagram(packed)) {
                // The edits stay on the canvas over the read they were made
                // on, for the next save under their own number.
                if (jobKeepsDiagram)
                    diagramRead.landed();
                return;
            }
            QMetaObject::invokeMethod(this, clearFlags, Qt::QueuedConnection);
            QMetaObject::invokeMethod(canvas, &LogicTopoCtrl::clearTables, Qt::QueuedConnection);
        }
        // A comment that did not come (said) leaves its field empty; the
        // diagram of the same number is read all the same.
        QString comment;
        if (bus.readLogicComment(jobLogicNo, comment)) {
            commentEdit->setText(comment);
            commentRead.landed();
        } else if (BroadcastSocket::stopRequested()) {
            return;
        }
        const int logic = jobLogicNo;
        QMetaObject::invokeMethod(this, [self, logic] {
            if (self)
                self->diagramLogicNo = logic;
        }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(canvas, &LogicTopoCtrl::clearTables, Qt::QueuedConnection);
        LogicTopoDiagram tables;
        if (!bus.readDiagram(logic, tables))
            return;
        QPointer<LogicTopoCtrl> shown(canvas);
        QMetaObject::invokeMethod(canvas, [shown, tables] {
            if (shown)
                shown->setTables(tables);
        }, Qt::QueuedConnection);
        diagramRead.landed();
        break;
    }
    case 2:
        if (!bus.writeDiagram(packed))
            return;
        QMetaObject::invokeMethod(this, clearFlags, Qt::QueuedConnection);
        report(QStringLiteral("Success!"), InfoSuccess);
        break;
    case 3: {
        const QByteArray content = QByteArray(1, '\0') + char(jobLogicNo)
                                   + LogicDiagramTransfer::encodeText(jobComment);
        if (bus.call(writeLogicComment, content))
            report(QStringLiteral("Success!"), InfoSuccess);
        break;
    }
    default: break;
    }
}

void LogicTopoMainPlatform::askToSave()
{
    if (!diagramChanged())
        return;
    const auto answer = UserPrompt::warning(this, tr("warning"),
                                             tr("The data has been changed,do you want to save it?"),
                                             QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        packed = LogicDiagramTransfer::packDiagram(diagramLogicNo, canvas->tables());
    } else {
        tablesChanged = pinsChanged = false;
        packed = LogicDiagramTransfer::Packed();
    }
}

void LogicTopoMainPlatform::refresh()
{
    // While a job runs nothing is read, and the diagram it may be writing
    // stays as packed; a logic picked meanwhile is read after it.
    if (isThreadRunning())
        return;
    askToSave();
    startTableNo = endTableNo = -1;
    setTool(SelectTool);
    progressBar->QProgressBar::setVisible(false);
    if (packed.list.isEmpty())
        canvas->clearTables();
    // Nothing of the last read stands for this one until it has come whole.
    jobKeepsDiagram = diagramRead.isRead();
    commentRead.forget();
    diagramRead.forget();
    commentEdit->setText(QString());
    startJob(1);
}

void LogicTopoMainPlatform::comboBoxChange(int index)
{
    if (!armed || index < 0)
        return;
    const int logic = index + 1;
    // The number read last, whole: nothing new to read.
    const bool readWell = logic == readLogicNo && diagramLogicNo == logic && commentRead.isRead()
                          && diagramRead.isRead();
    if (isThreadRunning()) {
        // The number being read, or the one read well, needs no read after
        // the job; another one is read once it has ended.
        pickWaits = !(logic == readLogicNo && (job == 1 || readWell));
        return;
    }
    if (!readWell)
        refresh();
}

void LogicTopoMainPlatform::pushButtonLogic_clicked()
{
    if (pressWaitsForJob() || diagramRead.refusesSave())
        return;
    if (!diagramChanged()) {
        emit signalsMessage(tr("No need to save the data!"), InfoFailure);
        return;
    }
    packed = LogicDiagramTransfer::packDiagram(diagramLogicNo, canvas->tables());
    startJob(2);
}

void LogicTopoMainPlatform::pushButtonModifyComment_clicked()
{
    if (pressWaitsForJob() || commentRead.refusesSave())
        return;
    startJob(3);
}

void LogicTopoMainPlatform::pushButtonLogicType_clicked()
{
    if (auto *button = qobject_cast<QPushButton *>(sender()))
        setTool(button->property("logicType").toInt());
}

void LogicTopoMainPlatform::setTool(int tool)
{
    currentLogicType = tool;
    for (int i = 0; i < 6; ++i)
        palette[i]->setIcon(paletteIcon(i, i == tool));
}

// ---------------------------------------------------------------- mouse

void LogicTopoMainPlatform::placeTable(const QPoint &point)
{
    if (canvas->tables().size() >= maxTables) {
        emit signalsMessage(tr("The max table number is 10!"), InfoFailure);
    } else {
        canvas->addNewTable(currentLogicType, point.x(), point.y());
        tablesChanged = true;
    }
    setTool(SelectTool);
}

bool LogicTopoMainPlatform::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != canvas->viewport())
        return MyMainWindow::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A held canvas (its read failed or runs) takes nothing, a drag's
        // moves neither; during a save the tables it writes are not edited.
        if (!canvas->isEnabled() || isThreadRunning()) {
            dragIndex = -1;
            if (canvas->isEnabled() && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease
                && mouse->button() == Qt::LeftButton)
                pressWaitsForJob();
            return MyMainWindow::eventFilter(watched, event);
        }
        const QPoint point = mouse->localPos().toPoint();
        const int under = canvas->tableAt(point);
        if (type == QEvent::MouseButtonPress && mouse->buttons() == Qt::LeftButton) {
            dragIndex = -1;
            if (under >= 0) {
                dragIndex = under;
                const LogicTopoTable &table = canvas->tables().at(under);
                dragOffset = point - QPoint(table.x, table.y);
            }
            if (currentLogicType != SelectTool)
                placeTable(point);
        } else if (type == QEvent::MouseMove && mouse->buttons() == Qt::LeftButton && dragIndex >= 0
                   && dragIndex < canvas->tables().size()) {
            const QSize size = canvas->canvasSize();
            LogicTopoTable &table = canvas->tables()[dragIndex];
            table.x = qBound(0, point.x() - dragOffset.x(), qMax(0, size.width() - LogicTopoTable::width));
            table.y = qBound(0, point.y() - dragOffset.y(), qMax(0, size.height() - LogicTopoTable::height));
            canvas->updateLinks();
            tablesChanged = true;
        } else if (type == QEvent::MouseButtonRelease) {
            dragIndex = -1;
        } else if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton && under >= 0) {
            selectedIndex = under;
            QMetaObject::invokeMethod(this, &LogicTopoMainPlatform::onMenuPinSetup, Qt::QueuedConnection);
        }
    }
    return MyMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- table menu

void LogicTopoMainPlatform::customContextMenuRequested(const QPoint &position)
{
    const int under = canvas->tableAt(position);
    // The tables a job reads or writes take no edit meanwhile.
    if (under < 0 || !canvas->isEnabled() || pressWaitsForJob())
        return;
    selectedIndex = under;
    delete tableMenu;
    tableMenu = new QMenu(canvas);
    tableMenu->addAction(tr("&Modify Commands For Current Table"), this, &LogicTopoMainPlatform::onMenuModifyCommand);
    tableMenu->addAction(tr("&Pin Setup"), this, &LogicTopoMainPlatform::onMenuPinSetup);
    tableMenu->addAction(tr("&Modify Comment"), this, &LogicTopoMainPlatform::onMenuModifyComment);
    tableMenu->addAction(tr("&Confirm Starting Point"), this, &LogicTopoMainPlatform::onMenuConfirmStartPoint);
    tableMenu->addAction(tr("&Confirm Ending Point"), this, &LogicTopoMainPlatform::onMenuConfirmEndPoint);
    tableMenu->addAction(tr("&Delete Logic Table"), this, &LogicTopoMainPlatform::onMenuDeleteLogic);
    tableMenu->popup(canvas->viewport()->mapToGlobal(position));
}

bool LogicTopoMainPlatform::selectionValid() const
{
    return selectedIndex >= 0 && selectedIndex < canvas->tables().size();
}

void LogicTopoMainPlatform::onMenuModifyCommand()
{
    if (!selectionValid())
        return;
    LogicTopoCommandDlg dialog(this);
    handDeviceTo(dialog);
    dialog.logicNoText = QString::number(diagramLogicNo);
    dialog.tableNoText = QString::number(canvas->tables().at(selectedIndex).tableNo);
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

void LogicTopoMainPlatform::onMenuPinSetup()
{
    if (!selectionValid())
        return;
    const int index = selectedIndex;
    LogicTopoPinSetupDlg dialog(this);
    handDeviceTo(dialog);
    dialog.logicNoText = QString::number(diagramLogicNo);
    dialog.tableNoText = QString::number(canvas->tables().at(index).tableNo);
    dialog.tableRecord = canvas->tables().at(index);
    dialog.initDevice();
    UserPrompt::exec(dialog);
    if (!dialog.saved || index >= canvas->tables().size())
        return;
    pinsChanged = true;
    LogicTopoTable table = dialog.tableRecord;
    LogicTopoCtrl::buildPinTexts(table);
    canvas->tables()[index] = table;
    canvas->updateLinks();
}

void LogicTopoMainPlatform::onMenuModifyComment()
{
    if (!selectionValid())
        return;
    const int index = selectedIndex;
    LogicTopoCommentDlg dialog(this);
    handDeviceTo(dialog);
    dialog.logicNo = diagramLogicNo;
    dialog.table = canvas->tables().at(index);
    dialog.initDevice();
    UserPrompt::exec(dialog);
    if (!dialog.saved || index >= canvas->tables().size())
        return;
    canvas->tables()[index] = dialog.table;
    canvas->repaint();
}

void LogicTopoMainPlatform::onMenuConfirmStartPoint()
{
    if (selectionValid())
        startTableNo = canvas->tables().at(selectedIndex).tableNo;
}

void LogicTopoMainPlatform::onMenuConfirmEndPoint()
{
    if (!selectionValid())
        return;
    const LogicTopoTable &table = canvas->tables().at(selectedIndex);
    if (startTableNo < 0) {
        emit signalsMessage(tr("There is no starting table!"), InfoFailure);
        return;
    }
    if (table.tableNo == startTableNo) {
        emit signalsMessage(tr("The starting and ending table can not be the same!"), InfoFailure);
        return;
    }
    if (std::all_of(std::begin(table.pinType), std::end(table.pinType), [](quint8 type) { return type != 0; })) {
        emit signalsMessage(tr("Without any available position!"), InfoFailure);
        return;
    }
    endTableNo = table.tableNo;
    LogicTopoLinkDlg dialog(this);
    handDeviceTo(dialog);
    dialog.startTableNo = startTableNo;
    dialog.endTableNo = endTableNo;
    dialog.tables = canvas->tables();
    dialog.initDevice();
    if (UserPrompt::exec(dialog) != QDialog::Accepted)
        return;
    canvas->setTables(dialog.tables);
    tablesChanged = true;
}

void LogicTopoMainPlatform::onMenuDeleteLogic()
{
    if (!selectionValid())
        return;
    const int number = canvas->tables().at(selectedIndex).tableNo;
    if (number == startTableNo)
        startTableNo = -1;
    if (number == endTableNo)
        endTableNo = -1;
    canvas->tables().removeAt(selectedIndex);
    canvas->updateLinks();
    tablesChanged = true;
    selectedIndex = -1;
}

void LogicTopoMainPlatform::closeEvent(QCloseEvent *event)
{
    // A diagram being written is let end: the device is never left with
    // half of it. The window closes once the job has said how it went.
    if (jobWrites()) {
        closeAfterSave = true;
        event->ignore();
        return;
    }
    if (diagramChanged()) {
        const auto answer = UserPrompt::warning(this, tr("warning"),
                                                 tr("The data has been changed,do you want to save it?"),
                                                 QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            event->ignore();
            pushButtonLogic_clicked();
            return;
        }
        tablesChanged = pinsChanged = false;
    }
    // This window's jobs end; another window's go on.
    threadStop();
    CloseAfterSave::stopJobs(this);
    emit updateStatus();
    event->accept();
}
