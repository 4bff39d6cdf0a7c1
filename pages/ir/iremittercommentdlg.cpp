#include "iremittercommentdlg.h"

#include "irslotops.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

IREmitterCommentDlg::IREmitterCommentDlg(QWidget *parent)
    : MyDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("IREmitterCommentDlg"));
    setWindowTitle(tr("Comment"));
    auto *grid = new QGridLayout(this);
    labelIRNO = new QLabel(this);
    labelIRNO->setTextFormat(Qt::PlainText);
    labelIRNO->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    lineEditComment = new ThreadLineEdit(this);
    lineEditComment->setMaxLength(20);
    pushButtonOk = new QPushButton(tr("Save"), this);
    pushButtonExit = new QPushButton(tr("Exit"), this);
    grid->addWidget(new QLabel(tr("Current IR NO:"), this), 0, 0);
    grid->addWidget(labelIRNO, 0, 1);
    grid->addWidget(new QLabel(tr("Comment:"), this), 1, 0);
    grid->addWidget(lineEditComment, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pushButtonOk);
    buttons->addWidget(pushButtonExit);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    setFixedSizeScaled(300, 110);
    connect(pushButtonOk, &QPushButton::clicked, this, &IREmitterCommentDlg::pushButtonOk_clicked);
    connect(pushButtonExit, &QPushButton::clicked, this, &QDialog::close);
}

IREmitterCommentDlg::~IREmitterCommentDlg()
{
    threadStop();
}

void IREmitterCommentDlg::showSlotTexts()
{
    labelIRNO->setText(irNoText);
    lineEditComment->QLineEdit::setText(commentText);
}

void IREmitterCommentDlg::pushButtonOk_clicked()
{
    if (isThreadRunning())
        return;
    slot = IrSlotOps::slotOf(labelIRNO->text());
    comment = lineEditComment->text();
    setBusy(true);
    startThread(true);
}

void IREmitterCommentDlg::run()
{
    IrSlotOps ops = IrSlotOps::forDialog(this);
    if (!ops.writeComment(slot, comment))
        return;
    const QString text = comment;
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            if (!irTable)
                return;
            const QList<QTableWidgetItem *> selected = irTable->selectedItems();
            if (selected.isEmpty())
                return;
            QTableWidgetItem *cell = irTable->item(selected.first()->row(), 1);
            if (cell)
                cell->setText(text);
            else
                irTable->setItem(selected.first()->row(), 1, new QTableWidgetItem(text));
        },
        Qt::QueuedConnection);
    emit signalsMessage(QStringLiteral("Success!"), InfoSuccess);
}
