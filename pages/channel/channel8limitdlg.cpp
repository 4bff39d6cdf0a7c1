/*
 * Edits the lowest and highest limit of channel 8, which the device keeps as one byte each in two
 * lists covering its channels. Job 1 reads both lists whole and hands them to the GUI thread as
 * the baseline. A save copies that baseline, replaces the channel 8 byte where the user typed, and
 * job 2 writes both lists back, so the other channels' bytes return as read. A save therefore
 * needs both lists read first.
 */
#include "channel8limitdlg.h"

#include "byteedits.h"
#include "channeloperations.h"
#include "threadwidgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int channel8 = 7;   // its index in the lists
}

Channel8LimitDlg::Channel8LimitDlg(QWidget *parent)
    : DevicePage(parent)
    , limitsRead(this, notReadYet)
{
    setWindowTitle(tr("Channel 8 Limit"));
    setFixedSizeScaled(300, 80);
    auto *grid = new QGridLayout(this);
    from = new ThreadLineEdit(this);
    to = new ThreadLineEdit(this);
    grid->addWidget(new QLabel(tr("From"), this), 0, 0);
    grid->addWidget(from, 0, 1);
    grid->addWidget(new QLabel(tr("To"), this), 0, 2);
    grid->addWidget(to, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("(0~100)"), this), 0, 4);
    auto *save = new QPushButton(tr("Save"), this);
    auto *exitButton = new QPushButton(tr("Exit"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(exitButton);
    grid->addLayout(buttons, 1, 0, 1, 5);
    grid->setRowStretch(2, 1);
    for (ThreadLineEdit *field : {from, to}) {
        ByteEdits::digitsOnly(field);
        connect(field, &QLineEdit::textChanged, this, &Channel8LimitDlg::textChanged);
        connect(field, &QLineEdit::editingFinished, this, &Channel8LimitDlg::editingFinished);
    }
    // textEdited fires for the user's input but not for setText, so filling the field from a read
    // leaves the flag false.
    connect(from, &QLineEdit::textEdited, this, [this] { fromEdited = true; });
    connect(to, &QLineEdit::textEdited, this, [this] { toEdited = true; });
    limitsRead.showIn({from, to});
    connect(save, &QPushButton::clicked, this, &Channel8LimitDlg::pushButtonOk_clicked);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    addJob(1, [this] { readLimits(); });
    addJob(2, [this] { saveLimits(); });
}

Channel8LimitDlg::~Channel8LimitDlg()
{
    // The jobs use this object's fields and lists, so this runs while those members still exist.
    threadStop();
}

void Channel8LimitDlg::refresh()
{
    // Met by a job only from the Refresh menu, which is told why not.
    if (pressWaitsForJob(sender()))
        return;
    from->QLineEdit::clear();
    to->QLineEdit::clear();
    // With the lists empty, Save's size check refuses until a new read has delivered both.
    lowest.clear();
    highest.clear();
    fromEdited = false;
    toEdited = false;
    limitsRead.forget();
    startJob(1);
}

void Channel8LimitDlg::textChanged(QString text)
{
    auto *field = qobject_cast<QLineEdit *>(sender());
    if (field && text.toInt() > 100)
        field->setText(QStringLiteral("100"));
}

void Channel8LimitDlg::editingFinished()
{
    auto *field = qobject_cast<QLineEdit *>(sender());
    if (field && field->text().isEmpty())
        field->setText(QStringLiteral("0"));
}

void Channel8LimitDlg::readLimits()
{
    struct Read
    {
        const BusOperation &operation;
        ThreadLineEdit *field;
        const char *timeout;
    };
    // Set to failed up front, so each early return below leaves it that way; landed is reached
    // only after both lists arrived.
    limitsRead.failed();
    for (const Read &read : {Read{ChannelOperations::readLowestLimits, from, "Get Lowest Limit(Time Out)!"},
                             Read{ChannelOperations::readHighestLimits, to, "Get Highest Limit(Time Out)!"}}) {
        BusReply reply = call(read.operation);
        if (reply.state() == BusReply::NoReply) {
            report(QString::fromLatin1(read.timeout));
            return;
        }
        // A device with fewer than eight channels has no channel 8 to show.
        reply.need(channel8 + 1);
        // An Ok reply of fewer than 8 bytes has become TooShort by now, so byte(channel8) below
        // cannot return -1.
        if (!reply.ok()) {
            report(reply.message(read.operation));
            return;
        }
        read.field->setText(QString::number(reply.byte(channel8)));
        const QByteArray values = reply.content();
        const bool low = read.field == from;
        // The lists are assigned on the GUI thread, where Save reads them; the lambda carries its
        // own copy of the bytes.
        QMetaObject::invokeMethod(
            this, [this, values, low] { (low ? lowest : highest) = values; }, Qt::QueuedConnection);
    }
    limitsRead.landed();
}

void Channel8LimitDlg::pushButtonOk_clicked()
{
    if (limitsRead.refusesSave())
        return;
    // Equal limits pass: 50 and 50 is accepted, 60 and 40 is refused.
    if (from->text().toInt() > to->text().toInt()) {
        emit signalsMessage(tr("The Lowest Limit Can Not Be More Than Highest Limit!"), InfoFailure);
        return;
    }
    // Nothing read, nothing to keep for channels 1 to 7.
    if (lowest.size() <= channel8 || highest.size() <= channel8) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    startSaveJob(2);
}

// Fills the copies that job 2 sends, so the job need not touch the editors. Indexing byte 7 relies
// on the size check made before startSaveJob. An unedited limit keeps its raw byte: a stored 150
// goes back as 150 even where the field shows 100.
void Channel8LimitDlg::captureInputs(int job)
{
    if (job != 2)
        return;
    sendLowest = lowest;
    sendHighest = highest;
    if (fromEdited)
        sendLowest[channel8] = char(from->text().toInt());
    if (toEdited)
        sendHighest[channel8] = char(to->text().toInt());
}

void Channel8LimitDlg::saveLimits()
{
    if (!call(ChannelOperations::writeLowestLimits, sendLowest).ok()) {
        report(QStringLiteral("Save Lowest Limit(Time Out)!"));
        return;
    }
    if (!call(ChannelOperations::writeHighestLimits, sendHighest).ok()) {
        report(QStringLiteral("Save Highest Limit(Time Out)!"));
        return;
    }
    const QByteArray low = sendLowest;
    const QByteArray high = sendHighest;
    // The baseline moves only after both writes succeeded, so a later save starts from what was
    // sent here.
    QMetaObject::invokeMethod(
        this, [this, low, high] { lowest = low; highest = high; }, Qt::QueuedConnection);
    report(QStringLiteral("Success!"), InfoSuccess);
}
