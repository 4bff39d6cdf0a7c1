/*
 * Shows one table's comment and output comment for editing and sends them to the device as two
 * writes, one after the other. The caller fills in the logic number and the table record, then
 * calls initDevice to show them. A press on Modify copies texts, bytes and serials into the saving
 * fields and starts the job, and run() sends those copies instead of reading the edit boxes. Each
 * write that succeeds is posted back as a queued call, which updates the record and the held
 * value.
 */
#include "logictopocommentdlg.h"

#include "broadcastsocket.h"
#include "logicdiagramoperations.h"
#include "logicdiagramtransfer.h"
#include "textcut.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace LogicDiagramOps;

LogicTopoCommentDlg::LogicTopoCommentDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("LogicTopoCommentDlg"));
    setWindowTitle(tr("Modify Comment"));
    setFixedSizeScaled(350, 200);
    const QPalette valuePalette = textPaletteForBackground(palette().color(QPalette::Base), 0);

    auto *general = new QGroupBox(tr("General"), this);
    auto *generalGrid = new QGridLayout(general);
    logicValue = new QLabel(general);
    tableValue = new QLabel(general);
    for (QLabel *value : {logicValue, tableValue}) {
        value->setTextFormat(Qt::PlainText);
        value->setPalette(valuePalette);
    }
    generalGrid->addWidget(new QLabel(tr("Logic NO:"), general), 0, 0);
    generalGrid->addWidget(logicValue, 0, 1);
    generalGrid->addWidget(new QLabel(tr("Table NO:"), general), 0, 2);
    generalGrid->addWidget(tableValue, 0, 3);

    auto *comments = new QGroupBox(tr("Modify Comment"), this);
    auto *commentGrid = new QGridLayout(comments);
    tableCommentEdit = new ThreadLineEdit(comments);
    outputCommentEdit = new ThreadLineEdit(comments);
    heldTableComment.bind(tableCommentEdit);
    heldOutputComment.bind(outputCommentEdit);
    // Each comment holds textWidth bytes of UTF-8.
    TextCut::capUtf8Bytes(tableCommentEdit, textWidth);
    TextCut::capUtf8Bytes(outputCommentEdit, textWidth);
    commentGrid->addWidget(new QLabel(tr("Table Comment:"), comments), 0, 0);
    commentGrid->addWidget(tableCommentEdit, 0, 1);
    commentGrid->addWidget(new QLabel(tr("Output Comment:"), comments), 1, 0);
    commentGrid->addWidget(outputCommentEdit, 1, 1);

    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(tr("Modify"), this);
    auto *exit = new QPushButton(tr("Exit"), this);
    buttons->addWidget(ok);
    buttons->addWidget(exit);

    auto *grid = new QGridLayout(this);
    grid->addWidget(general, 0, 0);
    grid->addWidget(comments, 1, 0);
    grid->addLayout(buttons, 2, 0);
    grid->setRowStretch(3, 1);

    connect(ok, &QPushButton::clicked, this, &LogicTopoCommentDlg::pushButtonOk_clicked);
    connect(exit, &QPushButton::clicked, this, &QDialog::close);
}

// The job reads members of this class, so it has to end here, before they are destroyed and the
// base destructor runs.
LogicTopoCommentDlg::~LogicTopoCommentDlg()
{
    threadStop();
}

void LogicTopoCommentDlg::initDevice()
{
    logicValue->setText(QString::number(logicNo));
    tableValue->setText(QString::number(table.tableNo));
    // The title has the form "NO.3:Kitchen", of which the user edits "Kitchen". Only the first
    // colon splits, so a comment may hold colons of its own; a title without one is shown whole.
    const int colon = table.titleText.indexOf(QLatin1Char(':'));
    const QString comment = colon >= 0 ? table.titleText.mid(colon + 1) : table.titleText;
    tableCommentEdit->QLineEdit::setText(comment);
    outputCommentEdit->QLineEdit::setText(table.outputCommentText);
    // Only a full field of textWidth bytes counts as read from the device; a shorter or empty
    // array is not handed to the held value.
    if (table.commentBytes.size() == textWidth)
        heldTableComment.read(table.commentBytes);
    if (table.outputCommentBytes.size() == textWidth)
        heldOutputComment.read(table.outputCommentBytes);
}

void LogicTopoCommentDlg::pushButtonOk_clicked()
{
    // Leaving here keeps a running job's saving fields from being overwritten while run() reads
    // them.
    if (pressWaitsForJob(sender()))
        return;
    savingTableComment = tableCommentEdit->text();
    savingOutputComment = outputCommentEdit->text();
    savingTableBytes = heldTableComment.out(LogicDiagramTransfer::encodeText(savingTableComment));
    savingOutputBytes =
        heldOutputComment.out(LogicDiagramTransfer::encodeText(savingOutputComment));
    // The serials are taken together with the bytes and go back with them to saved(), so the held
    // value can tell which state was sent.
    savingTableSerial = heldTableComment.serial();
    savingOutputSerial = heldOutputComment.serial();
    setBusy(true);
    // run() does nothing unless job is 1, so this is set before the start.
    job = 1;
    startSave(true);
}

void LogicTopoCommentDlg::run()
{
    if (job != 1)
        return;
    LogicDiagramTransfer bus(this);
    // After a Stop the write cut and the one after it are named.
    const QStringList writes{writeTableComment.name, writeOutputComment.name};
    // The argument is the position in writes of the call that failed: 0 for the table comment, 1
    // for the output comment. A call that fails without a Stop adds no note here.
    const auto cut = [this, &writes](int write) {
        if (BroadcastSocket::stopRequested())
            noteNotSent(writes, write);
    };
    const int number = table.tableNo;
    // A zero byte, the logic, the table, then the text: logic 2, table 3 starts 00 02 03.
    QByteArray content = QByteArray(1, '\0') + char(logicNo) + char(number) + savingTableBytes;
    if (!bus.call(writeTableComment, content)) {
        cut(0);
        return;
    }
    // The queued call gets its own copies, since the saving fields belong to whichever job was
    // started last.
    const QString tableComment = savingTableComment;
    const QByteArray tableBytes = savingTableBytes;
    const quint64 tableSerial = savingTableSerial;
    QMetaObject::invokeMethod(
        this,
        [this, number, tableComment, tableBytes, tableSerial] {
            // The number goes back in front, in the form initDevice splits.
            table.titleText = QStringLiteral("NO.%1:").arg(number) + tableComment;
            table.commentBytes = tableBytes;
            heldTableComment.saved(tableBytes, tableSerial);
        },
        Qt::QueuedConnection);
    // Output comments are numbered across all logics, ten to each: logic 2, table 3 gives (2 - 1)
    // * 10 + 3 = 13. Table numbers must stay within 1 to 10 for this to be unique.
    const int output = (logicNo - 1) * 10 + number;
    content = QByteArray(1, '\0') + char(output) + savingOutputBytes;
    if (!bus.call(writeOutputComment, content)) {
        cut(1);
        return;
    }
    const QString outputComment = savingOutputComment;
    const QByteArray outputBytes = savingOutputBytes;
    const quint64 outputSerial = savingOutputSerial;
    QMetaObject::invokeMethod(
        this,
        [this, outputComment, outputBytes, outputSerial] {
            table.outputCommentText = outputComment;
            table.outputCommentBytes = outputBytes;
            heldOutputComment.saved(outputBytes, outputSerial);
            // Set only after the second write has succeeded too; a failed output comment returns
            // before this.
            saved = true;
        },
        Qt::QueuedConnection);
    emit signalsMessage(QStringLiteral("Success!"), InfoSuccess);
}
