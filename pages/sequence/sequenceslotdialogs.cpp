#include "sequenceslotdialogs.h"

#include "areatabpage.h"
#include "broadcastsocket.h"
#include "bytelist.h"
#include "channelpage.h"
#include "globals.h"
#include "queryhelpers.h"
#include "sequenceoperations.h"
#include "textnumbers.h"
#include "threadtablewidget.h"
#include "wholelistrows.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SequenceSlotDialog::SequenceSlotDialog(const char *className, const QString &title, QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QString::fromLatin1(className));
    setWindowTitle(title);
    resize(400, 300);
    setMinimumSize(qMin(availableScreenWidth > 0 ? availableScreenWidth : 1280, 1280),
                   qMin(availableScreenHeight > 0 ? availableScreenHeight : 728, 728));
    outer = new QVBoxLayout(this);
    auto *box = new QGroupBox(tr("General"), this);
    general = new QGridLayout(box);
    outer->addWidget(box);
    buttons = new QHBoxLayout;
    saveButton = new QPushButton(tr("Save"), this);
    auto *exitButton = new QPushButton(tr("Exit"), this);
    buttons->addWidget(saveButton);
    buttons->addWidget(exitButton);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
}

SequenceSlotDialog::~SequenceSlotDialog()
{
    threadStop();
}

ThreadLabel *SequenceSlotDialog::addValue(const QString &label, int row, int column)
{
    auto *value = new ThreadLabel(this);
    value->setTextFormat(Qt::PlainText);
    value->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    general->addWidget(new QLabel(label, this), row, column * 2);
    general->addWidget(value, row, column * 2 + 1);
    return value;
}

void SequenceSlotDialog::initDevice()
{
    QString remark;
    queryString(QStringLiteral("select remark from tbl_online where subnet_id=? and dev_id=?"),
                QStringLiteral("remark"), remark, {subnetId, deviceId});
    addValue(tr("Subnet ID:"), 0, 0)->QLabel::setText(QString::number(subnetId));
    addValue(tr("Device ID:"), 0, 1)->QLabel::setText(QString::number(deviceId));
    addValue(tr("Model:"), 0, 2)->QLabel::setText(model);
    addValue(tr("Comment:"), 1, 0)->QLabel::setText(remark);
    addValue(tr("Current Area:"), 1, 1)->QLabel::setText(currentAreaText);
    refresh();
}

void SequenceSlotDialog::startDialogJob(int number)
{
    if (pressWaitsForJob(sender()))
        return;
    setBusy(true);
    job = number;
    startThread(true);
}

void SequenceSlotDialog::gui(std::function<void()> fn)
{
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void SequenceSlotDialog::run()
{
    if (job == 1)
        readShown();
    else if (job == 2)
        change();
}

bool SequenceSlotDialog::readSlots(int &count, QVector<int> &used)
{
    const BusReply reply = callDevice(SequenceOps::readSequenceCount, subnetId, deviceId, byteList({areaNo}));
    if (!reply.ok() || !SequenceOps::usedSlots(reply.content(), used)) {
        if (reply.state() != BusReply::Cancelled)
            emit signalsMessage(tr("Get sequence in current area (Time Out)!"), InfoFailure);
        return false;
    }
    count = reply.byte(0);
    return true;
}

// ------------------------------------------------------------------ add

SequenceAddDlg::SequenceAddDlg(QWidget *parent)
    : SequenceSlotDialog("SequenceAddDlg", tr("Add Sequence In Current Area"), parent)
    , countsRead(this, tr("Data have not been read yet,it can not be modified,Please read again!"))
{
    auto *box = new QGroupBox(tr("Add Sequence In Current Area"), this);
    auto *grid = new QGridLayout(box);
    grid->setSpacing(20);
    inputEdit = new ThreadLineEdit(box);
    grid->addWidget(new QLabel(tr("Input New-Added Sequence NO:"), box), 0, 0);
    grid->addWidget(inputEdit, 0, 1);
    ThreadLabel **values[] = {&usedLabel, &inactiveLabel, &totalityLabel, &spaceLabel};
    const QStringList labels{tr("Used Sequence NO:"), tr("Inactivate Sequence NO:"), tr("Surplus Sequence Totality:"),
                             tr("Surplus Sequence Space:")};
    for (int i = 0; i < 4; ++i) {
        *values[i] = new ThreadLabel(box);
        (*values[i])->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
        grid->addWidget(new QLabel(labels.at(i), box), i + 1, 0);
        grid->addWidget(*values[i], i + 1, 1);
    }
    grid->setRowStretch(5, 1);
    outer->addWidget(box, 1);
    outer->addLayout(buttons);
    connect(inputEdit, &QLineEdit::textChanged, this, &SequenceAddDlg::textChanged);
    connect(inputEdit, &QLineEdit::editingFinished, this, &SequenceAddDlg::editingFinished);
    connect(saveButton, &QPushButton::clicked, this, &SequenceAddDlg::pushButtonOk_clicked);
    countsRead.showIn({inputEdit}, [this] { inputEdit->setEnabled(totality() > 0); });
}

int SequenceAddDlg::totality() const
{
    return TextNumbers::leadingInt(totalityLabel->text());
}

void SequenceAddDlg::clearShown()
{
    for (ThreadLabel *label : {usedLabel, inactiveLabel, totalityLabel, spaceLabel})
        label->QLabel::setText(QString());
}

void SequenceAddDlg::refresh()
{
    // Reached by a pick or a tab shown, which the base makes once no job
    // runs; the Refresh menu is refused with words during a job.
    if (isThreadRunning())
        return;
    clearShown();
    countsRead.forget();
    startDialogJob(1);
}

void SequenceAddDlg::textChanged(QString text)
{
    if (TextNumbers::leadingInt(text) > totality())
        inputEdit->QLineEdit::setText(QString::number(totality()));
}

void SequenceAddDlg::editingFinished()
{
    if (TextNumbers::leadingInt(inputEdit->text()) < 1 && totality() > 1)
        inputEdit->QLineEdit::setText(QStringLiteral("1"));
}

void SequenceAddDlg::pushButtonOk_clicked()
{
    if (countsRead.refusesSave())
        return;
    const int count = TextNumbers::leadingInt(inputEdit->text());
    if (count < 1 || count > totality()) {
        emit signalsMessage(tr("Please input new added sequence no."), InfoFailure);
        return;
    }
    slotCount = TextNumbers::leadingInt(usedLabel->text()) + TextNumbers::leadingInt(inactiveLabel->text());
    // New sequences follow the last slot; a number past 255 would wrap onto sequence 0, 1, ...
    if (slotCount + count > SequenceOps::lastSequenceNumber) {
        emit signalsMessage(tr("Sequence numbers end at %1: at most %2 more can be added!")
                                .arg(SequenceOps::lastSequenceNumber)
                                .arg(qMax(0, SequenceOps::lastSequenceNumber - slotCount)),
                            InfoFailure);
        return;
    }
    toAdd = count;
    startDialogJob(2);
}

bool SequenceAddDlg::readCounts()
{
    countsRead.failed();
    int count = 0;
    QVector<int> used;
    if (!readSlots(count, used))
        return false;
    const int inUse = used.size();
    gui([this, inUse, count] {
        usedLabel->QLabel::setText(QString::number(inUse));
        inactiveLabel->QLabel::setText(QString::number(count - inUse));
    });
    const BusReply space = callDevice(SequenceOps::readSequenceSpace, subnetId, deviceId);
    if (!space.ok()) {
        if (space.state() != BusReply::Cancelled)
            emit signalsMessage(tr("Get surplus sequence space (Time Out)!"), InfoFailure);
        return false;
    }
    const int surplus = space.byte(0);
    const int total = surplus - (count - inUse);
    gui([this, surplus, total] {
        spaceLabel->QLabel::setText(QString::number(surplus));
        totalityLabel->QLabel::setText(QString::number(total));
    });
    countsRead.landed();
    return true;
}

void SequenceAddDlg::readShown()
{
    readCounts();
}

void SequenceAddDlg::change()
{
    QStringList adds;
    for (int i = 0; i < toAdd; ++i)
        adds << QStringLiteral("Add sequence no.%1").arg(slotCount + i + 1);
    for (int i = 0; i < toAdd; ++i) {
        const int sequence = slotCount + i + 1;
        for (const BusOperation *operation : {&SequenceOps::addSequence, &SequenceOps::writeSequence}) {
            const QByteArray content = operation == &SequenceOps::addSequence ? byteList({areaNo, sequence})
                                                                              : byteList({areaNo, sequence, 0, 0, 0});
            const BusReply reply = callDevice(*operation, subnetId, deviceId, content);
            if (reply.state() == BusReply::Cancelled) {
                // The sequence cut and every later one are named.
                noteNotSent(adds, i);
                return;
            }
            if (!reply.ok()) {
                emit signalsMessage(reply.state() == BusReply::NoReply
                                        ? QStringLiteral("Add sequence no.%1 (Time Out)!").arg(sequence)
                                        : QStringLiteral("Failed to add sequence no.%1!").arg(sequence),
                                    InfoFailure);
                return;
            }
        }
    }
    gui([this] { clearShown(); });
    if (readCounts())
        emit signalsMessage(tr("Success!"), InfoSuccess);
}

// --------------------------------------------------------------- delete

SequenceDeleteDlg::SequenceDeleteDlg(QWidget *parent)
    : SequenceSlotDialog("SequenceDeleteDlg", tr("Delete Sequence"), parent)
    , listRead(this, tr("Data have not been read yet,it can not be modified,Please read again!"))
{
    slotCountLabel = addValue(tr("Sequence Number:"), 1, 2);
    auto *box = new QGroupBox(tr("Select Sequence To Delete"), this);
    sequenceTable = new ThreadTableWidget(0, 3, box);
    sequenceTable->setHorizontalHeaderLabels({tr("Sequence NO."), tr("Comment"), tr("Status")});
    sequenceTable->setColumnWidth(0, 150);
    sequenceTable->setColumnWidth(1, 250);
    sequenceTable->setSortable(false);
    (new QVBoxLayout(box))->addWidget(sequenceTable);
    outer->addWidget(box, 1);
    auto *all = new QPushButton(tr("Select All"), this);
    auto *none = new QPushButton(tr("Select None"), this);
    buttons->insertWidget(0, all);
    buttons->insertWidget(1, none);
    outer->addLayout(buttons);
    connect(sequenceTable, &QTableWidget::itemClicked, this, &SequenceDeleteDlg::sequenceTableWidgetItemClicked);
    connect(all, &QPushButton::clicked, this, &SequenceDeleteDlg::pushButtonSelectAll_clicked);
    connect(none, &QPushButton::clicked, this, &SequenceDeleteDlg::pushButtonSelectNone_clicked);
    connect(saveButton, &QPushButton::clicked, this, &SequenceDeleteDlg::pushButtonOk_clicked);
    listRead.showIn({sequenceTable, all, none});
}

void SequenceDeleteDlg::clearShown()
{
    slotCountLabel->QLabel::setText(QString());
    sequenceTable->QTableWidget::setRowCount(0);
}

void SequenceDeleteDlg::refresh()
{
    // Reached by a pick or a tab shown, which the base makes once no job
    // runs; the Refresh menu is refused with words during a job.
    if (isThreadRunning())
        return;
    clearShown();
    listRead.forget();
    startDialogJob(1);
}

void SequenceDeleteDlg::sequenceTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item)
        return;
    QTableWidgetItem *box = sequenceTable->QTableWidget::item(item->row(), 0);
    if (box)
        box->setCheckState(box->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void SequenceDeleteDlg::checkAll(bool checked)
{
    for (int row = 0; row < sequenceTable->QTableWidget::rowCount(); ++row) {
        if (QTableWidgetItem *box = sequenceTable->QTableWidget::item(row, 0))
            box->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

void SequenceDeleteDlg::pushButtonSelectAll_clicked()
{
    checkAll(true);
}

void SequenceDeleteDlg::pushButtonSelectNone_clicked()
{
    checkAll(false);
}

void SequenceDeleteDlg::pushButtonOk_clicked()
{
    if (listRead.refusesSave())
        return;
    const int rows = sequenceTable->QTableWidget::rowCount();
    QVector<bool> checked;
    for (int row = 0; row < rows; ++row) {
        const QTableWidgetItem *box = sequenceTable->QTableWidget::item(row, 0);
        checked << (box && box->checkState() == Qt::Checked);
    }
    if (!checked.contains(true)) {
        emit signalsMessage(QStringLiteral("Please select item you want to delete!"), InfoFailure);
        return;
    }
    int first = rows;
    while (first > 0 && checked.at(first - 1))
        --first;
    if (first == rows || checked.mid(0, first).contains(true)) {
        emit signalsMessage(QStringLiteral("Delete start from the outmost in sequence without interval!"), InfoFailure);
        return;
    }
    pending.clear();
    for (int row = rows - 1; row >= first; --row)
        pending.append(Pending{TextNumbers::leadingInt(AreaTabPage::cellText(sequenceTable, row, 0)),
                               AreaTabPage::cellText(sequenceTable, row, 2) == tr("Useable")});
    startDialogJob(2);
}

bool SequenceDeleteDlg::readSequenceList()
{
    listRead.failed();
    int count = 0;
    QVector<int> used;
    if (!readSlots(count, used))
        return false;
    gui([this, count] { slotCountLabel->QLabel::setText(QString::number(count)); });
    // A list cut part-way shows none of its rows.
    WholeListRows rows(sequenceTable);
    for (int slot = 1; slot <= count; ++slot) {
        QString comment;
        const bool inUse = used.contains(slot);
        if (inUse) {
            const BusReply reply = callDevice(SequenceOps::readSequenceComment, subnetId, deviceId,
                                              byteList({areaNo, slot}));
            if (!reply.ok()) {
                if (reply.state() != BusReply::Cancelled)
                    emit signalsMessage(QStringLiteral("Get %1th Sequence (Time Out)!").arg(slot), InfoFailure);
                return false;
            }
            comment = ChannelComments::decode(reply.content());
        }
        gui([this, slot, comment, inUse] {
            const int row = sequenceTable->QTableWidget::rowCount();
            sequenceTable->QTableWidget::insertRow(row);
            auto *number = new QTableWidgetItem(QString::number(slot));
            number->setCheckState(Qt::Unchecked);
            sequenceTable->QTableWidget::setItem(row, 0, number);
            sequenceTable->QTableWidget::setItem(row, 1, new QTableWidgetItem(comment));
            sequenceTable->QTableWidget::setItem(row, 2, new QTableWidgetItem(inUse ? tr("Useable") : tr("Free")));
        });
    }
    if (!rows.keep())
        return false;
    listRead.landed();
    return true;
}

void SequenceDeleteDlg::readShown()
{
    readSequenceList();
}

void SequenceDeleteDlg::change()
{
    QStringList deletes;
    for (const Pending &slot : qAsConst(pending))
        deletes << QStringLiteral("Delete sequence no.%1").arg(slot.sequence);
    for (int i = 0; i < pending.size(); ++i) {
        const Pending &slot = pending.at(i);
        QVector<const BusOperation *> operations;
        if (slot.used)
            operations << &SequenceOps::clearSequence;
        operations << &SequenceOps::deleteSequence;
        for (const BusOperation *operation : qAsConst(operations)) {
            const BusReply reply = callDevice(*operation, subnetId, deviceId, byteList({areaNo, slot.sequence}));
            if (reply.state() == BusReply::Cancelled) {
                // The sequence cut and every later one are named.
                noteNotSent(deletes, i);
                return;
            }
            if (!reply.ok()) {
                emit signalsMessage(reply.state() == BusReply::NoReply
                                        ? QStringLiteral("Delete sequence no.%1 (Time Out)!").arg(slot.sequence)
                                        : QStringLiteral("Failed to delete sequence no.%1!").arg(slot.sequence),
                                    InfoFailure);
                return;
            }
        }
    }
    gui([this] { clearShown(); });
    if (readSequenceList())
        emit signalsMessage(tr("Success!"), InfoSuccess);
}
