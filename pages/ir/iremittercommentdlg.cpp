#include "iremittercommentdlg.h"

#include "irslotops.h"
#include "textcut.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

IrNameForm buildIrNameForm(MyDialog *dialog, const QString &valueCaption, const QString &nameCaption)
{
    auto *grid = new QGridLayout(dialog);
    IrNameForm form;
    form.value = new QLabel(dialog);
    form.value->setTextFormat(Qt::PlainText);
    form.value->setPalette(textPaletteForBackground(dialog->palette().color(QPalette::Base), 0));
    form.name = new ThreadLineEdit(dialog);
    form.name->setMaxLength(20);
    form.save = new QPushButton(QCoreApplication::translate("IREmitterCommentDlg", "Save"), dialog);
    form.exit = new QPushButton(QCoreApplication::translate("IREmitterCommentDlg", "Exit"), dialog);
    grid->addWidget(new QLabel(valueCaption, dialog), 0, 0);
    grid->addWidget(form.value, 0, 1);
    grid->addWidget(new QLabel(nameCaption, dialog), 1, 0);
    grid->addWidget(form.name, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(form.save);
    buttons->addWidget(form.exit);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    dialog->setFixedSizeScaled(300, 110);
    return form;
}

IREmitterCommentDlg::IREmitterCommentDlg(QWidget *parent)
    : MyDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("IREmitterCommentDlg"));
    setWindowTitle(tr("Comment"));
    const IrNameForm form = buildIrNameForm(this, tr("Current IR NO:"), tr("Comment:"));
    labelIRNO = form.value;
    lineEditComment = form.name;
    pushButtonOk = form.save;
    pushButtonExit = form.exit;
    held.bind(lineEditComment);
    // The slot holds 20 bytes of UTF-8.
    TextCut::capUtf8Bytes(lineEditComment, IrSlotOps::commentBytes(QString()).size());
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
    // The editor holds what the slot can: a read text longer in UTF-8 (bytes
    // that are no UTF-8 show as longer signs) is shown cut to whole
    // characters; left so, it still goes back as the bytes read.
    lineEditComment->QLineEdit::setText(TextCut::withinUtf8Bytes(commentText, IrSlotOps::commentBytes(QString()).size()));
    if (commentRaw.size() == IrSlotOps::commentBytes(QString()).size())
        held.read(commentRaw);
}

void IREmitterCommentDlg::pushButtonOk_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    slot = IrSlotOps::slotOf(labelIRNO->text());
    comment = lineEditComment->text();
    bytes = held.out(IrSlotOps::commentBytes(comment));
    sentSerial = held.serial();
    sentTouched = !held.isRead() || held.isTouched();
    setBusy(true);
    startSave(true);
}

void IREmitterCommentDlg::run()
{
    IrSlotOps ops = IrSlotOps::forDialog(this);
    if (!ops.writeComment(slot, comment, bytes))
        return;
    const QString text = comment;
    const QByteArray sent = bytes;
    const quint64 serial = sentSerial;
    const bool touched = sentTouched;
    QMetaObject::invokeMethod(
        this,
        [this, text, sent, serial, touched] {
            // What the device now holds is the next save's baseline.
            held.saved(sent, serial);
            if (!irTable)
                return;
            const QList<QTableWidgetItem *> selected = irTable->selectedItems();
            if (selected.isEmpty())
                return;
            QTableWidgetItem *cell = irTable->item(selected.first()->row(), 1);
            if (!cell) {
                cell = new QTableWidgetItem;
                irTable->setItem(selected.first()->row(), 1, cell);
            }
            // Left as read, the page's text of those bytes stays.
            if (touched)
                cell->setText(text);
            cell->setData(Qt::UserRole, sent);
        },
        Qt::QueuedConnection);
    emit signalsMessage(QStringLiteral("Success!"), InfoSuccess);
}
