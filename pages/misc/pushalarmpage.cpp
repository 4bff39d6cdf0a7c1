/*
 * Shows a device's app address slots and message texts, fills both from bus reads and writes
 * edited messages back. The read step loads the addresses first and the messages only if that
 * worked; each address row carries its raw record for PushAlarmAppDlg, which a double-click opens.
 * A Save press copies the message cells and their edited marks, and the job then works from these
 * copies alone. Row number, list index and the index byte on the bus all mean the same message, so
 * the rows must keep their order. The Variant chooses the bus operations and the message count.
 */
#include "pushalarmpage.h"

#include "broadcastsocket.h"
#include "editedcells.h"
#include "editlistctrl.h"
#include "field.h"
#include "pushalarmappdlg.h"
#include "pushalarmoperations.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "wholelistrows.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>

using namespace PushAlarmOperations;

namespace {

constexpr int gatewayType = 0x8058;

// Gives 64 only when the variant allows it, the type matches and the version is at least 1.8. The
// same gateway at version 1.7, or another type at 1.8, gets 32.
int messagesOf(const DeviceState &device, bool moreMessages)
{
    return moreMessages && device.type == gatewayType && device.version >= 1.8f ? 64 : 32;
}

} // namespace

PushAlarmPage::PushAlarmPage(const char *className, Variant variant, QWidget *parent)
    : DevicePage(parent)
    , variant(variant)
{
    nameTabPage(className);
    QGridLayout *selectGrid = nullptr;
    QGroupBox *select = buildDeviceSelector(&selectGrid);
    helpIcon = new ThreadLabel(select);
    helpIcon->setFixedSize(24, 24);
    const QPixmap help(QStringLiteral(":/myImages/png/help.png"));
    // Without the image the label still shows something to press for help.
    if (help.isNull())
        helpIcon->QLabel::setText(QStringLiteral("?"));
    else
        helpIcon->QLabel::setPixmap(help.scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // A label has no clicked signal, so its mouse press is caught in eventFilter.
    helpIcon->installEventFilter(this);
    selectGrid->addWidget(helpIcon, 0, 2);
    selectGrid->setColumnStretch(2, 0);
    selectGrid->setColumnStretch(3, 1);

    auto *apps = new QGroupBox(tr("External App Address Information"), this);
    auto *appsLayout = new QVBoxLayout(apps);
    appTable = new ThreadTableWidget(0, 5, apps);
    appTable->setHorizontalHeaderLabels({tr("SN"), tr("Status"), tr("Subnet ID"), tr("Device ID"), tr("Comment")});
    appTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    appTable->setSortable(false);
    const int widths[] = {80, 150, 150, 150};
    for (int column = 0; column < 4; ++column)
        appTable->setColumnWidth(column, widths[column]);
    appsLayout->addWidget(appTable);

    auto *messages = new QGroupBox(tr("Message Content"), this);
    auto *messageGrid = new QGridLayout(messages);
    saveButton = new QPushButton(tr("Save"), messages);
    messageTable = new EditListCtrl(2);
    messageTable->setParent(messages);
    messageTable->setColumnCount(2);
    messageTable->setHorizontalHeaderLabels({tr("SN"), tr("Comment")});
    // Row i must stay message i: captureInputs walks the rows in order, and saveMessages uses that
    // position as the index byte and to find the cell again.
    messageTable->setSortable(false);
    messageTable->setColumnWidth(0, 80);
    messageTable->setColumnEditor(1, 0, 0, 255, messageWidth, 0, 0);
    messageGrid->addWidget(saveButton, 0, 0, Qt::AlignRight);
    messageGrid->addWidget(messageTable, 1, 0);
    messageGrid->setRowStretch(1, 1);

    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(select, 0, 0);
    left->addWidget(apps, 1, 0);
    left->addWidget(messages, 2, 0);
    left->setRowStretch(2, 1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 1);
    outer->addLayout(new QVBoxLayout, 1);

    // The && keeps the messages from being read after a failed address read, so the step as a
    // whole fails at the first error.
    addReadStep([this] { return readAppAddresses() && readMessageComments(); });
    addJob(2, [this] { saveMessages(); });

    connect(this, &MyDialog::dlgChanged, this, &PushAlarmPage::setDlgChanged);
    connect(appTable, &QTableWidget::itemDoubleClicked, this, &PushAlarmPage::appTableWidgetItemDoubleClicked);
    connect(saveButton, &QPushButton::clicked, this, &PushAlarmPage::pushButtonMSG_clicked);
}

PushAlarmPage::~PushAlarmPage()
{
    // The read step and the save job capture this object and use its tables and lists, so the
    // thread is stopped here, before those members are destroyed.
    threadStop();
}

int PushAlarmPage::messageCount() const
{
    return messagesOf(deviceState(), variant.moreMessages);
}

void PushAlarmPage::clearFields()
{
    storedTexts.clear();
    // Makes Save refuse until a read has gone through all messages again.
    messagesRead = false;
    appTable->setRowCount(0);
    messageTable->setRowCount(0);
}

void PushAlarmPage::captureInputs(int job)
{
    if (job != 2)
        return;
    // saveMessages reads these copies instead of the cells, so typing after the press does not
    // change what this save sends.
    savingTexts.clear();
    savingEdited.clear();
    // Both lists get one entry per row, an empty text for a missing item included, so entry i of
    // each belongs to message i.
    for (int row = 0; row < messageTable->QTableWidget::rowCount(); ++row) {
        const QTableWidgetItem *item = messageTable->QTableWidget::item(row, 1);
        savingTexts << (item ? item->text() : QString());
        savingEdited << EditedCells::isEdited(messageTable, row, 1);
    }
}

// ---------------------------------------------------------------- reading

void PushAlarmPage::appendSlotRow(int slot, const QByteArray &record)
{
    // The record needs its three leading bytes, status, subnet and device, since at() does not
    // accept an index past the end. For slot 0 with a record starting 1, 1, 5 the row shows 1,
    // Enable, 1, 5, and the held bytes start 0x11, 0, 1, 1, 5. With the full 23-byte record the
    // held data has 25 bytes, the length rowContent in the dialog asks for.
    const int row = appTable->rowCount();
    if (row < 0)
        return;
    appTable->insertRow(row);
    auto *number = new QTableWidgetItem(QString::number(slot + 1));
    // The slot as its write carries it: the dialog sends back what the user
    // leaves alone as these bytes.
    number->setData(TableDialogFrame::heldRecordRole, QByteArray(1, char(0x11)) + char(slot) + record);
    appTable->setItem(row, 0, number);
    // Every nonzero status shows as Enable, so a status of 2 looks like 1 here; only the held
    // record keeps the difference.
    appTable->setItem(row, 1, new QTableWidgetItem(record.at(0) ? tr("Enable") : tr("Disable")));
    // Without the uchar cast a byte of 0xC8 would show as -56 instead of 200 where char is signed.
    appTable->setItem(row, 2, new QTableWidgetItem(QString::number(uchar(record.at(1)))));
    appTable->setItem(row, 3, new QTableWidgetItem(QString::number(uchar(record.at(2)))));
    appTable->setItem(row, 4, new QTableWidgetItem(Field::text(3, commentWidth).decode(record).toString()));
}

bool PushAlarmPage::readAppAddresses()
{
    appTable->setRowCount(0);
    if (variant.slotsAtOnce) {
        // 0xFF in place of a slot number asks for all slots. The answer holds 8 records of 23
        // bytes, 184 in all, so slot 3 starts at byte 69.
        const BusReply reply = call(readAllSlots, QByteArray(1, char(0xFF)));
        if (!check(reply, readAllSlots))
            return false;
        for (int slot = 0; slot < slotCount; ++slot)
            appendSlotRow(slot, reply.content().mid(slot * slotRecordWidth, slotRecordWidth));
        return true;
    }
    // A slot that fails leaves none of the slots before it shown.
    WholeListRows whole(appTable);
    for (int slot = 0; slot < slotCount; ++slot) {
        // The bus counts slots from 0 while the names shown to the user count from 1: slot byte 0
        // is reported as the 1th address.
        const BusOperation operation = readSlot.numbered(slot + 1);
        const BusReply reply = call(operation, QByteArray(1, char(slot)));
        if (!check(reply, operation))
            return false;
        appendSlotRow(slot, reply.content().left(slotRecordWidth));
    }
    // Reached only when all slots were read; the early return above skips this call and so gives
    // up the rows added so far.
    return whole.keep();
}

// Reads message after message and appends a row and a stored text for each, so the two grow in
// step. Both are emptied first, since saveMessages matches them by position.
bool PushAlarmPage::readMessageComments()
{
    messageTable->setRowCount(0);
    storedTexts.clear();
    // The count is taken from the job's target, whereas messageCount asks for the device the page
    // shows.
    const int count = messagesOf(target().state(), variant.moreMessages);
    const Field text = Field::text(0, messageWidth);
    // A message that fails leaves none of the messages before it shown.
    WholeListRows whole(messageTable);
    for (int index = 0; index < count; ++index) {
        // The checked operation has one name for all messages, so only the other one is numbered.
        const BusOperation operation = variant.statusTested ? readMessageChecked : readMessage.numbered(index + 1);
        const BusReply reply = call(operation, QByteArray(1, char(index)));
        if (!check(reply, operation))
            return false;
        const QByteArray record = reply.content().left(messageWidth);
        const QString comment = text.decode(record).toString();
        const int row = messageTable->rowCount();
        if (row < 0)
            return false;
        messageTable->insertRow(row);
        messageTable->setItem(row, 0, new QTableWidgetItem(QString::number(index + 1)));
        messageTable->setItem(row, 1, new QTableWidgetItem(comment));
        storedTexts << comment;
    }
    // Queued, so that the flag changes on the page's own thread, where the Save press tests it.
    // The loop returns on any failure and never gets here with messages missing.
    QMetaObject::invokeMethod(this, [this] { messagesRead = true; }, Qt::QueuedConnection);
    return whole.keep();
}

// ---------------------------------------------------------------- saving

void PushAlarmPage::pushButtonMSG_clicked()
{
    // Saving messages asks for both parts of the read: rows in the address table and a completed
    // run through the messages.
    if (appTable->QTableWidget::rowCount() == 0 || !messagesRead) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    // Text still in an open editor has to reach its cell before the job copies the cells, or the
    // save would miss it.
    for (int row = 0; row < messageTable->QTableWidget::rowCount(); ++row)
        messageTable->closeRowEditors(row);
    startSaveJob(2);
}

// Sends the edited messages one by one and stops at the first failure. Those already accepted have
// their stored text updated and their mark removed, so a second press sends only the rest.
void PushAlarmPage::saveMessages()
{
    const BusOperation &write = variant.statusTested ? writeMessageChecked : writeMessage;
    const Field text = Field::text(1, messageWidth);
    bool sent = false;
    // Both bounds matter: the captured rows and the stored texts are separate lists, and the loop
    // reads one and writes the other at the same index.
    for (int i = 0; i < savingTexts.size() && i < storedTexts.size(); ++i) {
        // Only a message the user edited since the last good read or save goes out.
        if (!savingEdited.value(i))
            continue;
        sent = true;
        // Edited: the code of what the cell holds, also a text typed back
        // to what the read showed.
        QByteArray content(1, char(i));
        // Byte 0 is the message index and the text is encoded from offset 1; the 0x13 sub-command
        // comes from the operation. The third message is sent with index 2 and named as number 3.
        text.encode(content, savingTexts.at(i));
        const BusOperation operation = write.numbered(i + 1);
        if (!check(call(operation, content), operation))
            return;
        storedTexts[i] = savingTexts.at(i);
        // The cell shows what the message holds now.
        QMetaObject::invokeMethod(this, [this, i] { EditedCells::mark(messageTable, i, 1, false); },
                                  Qt::QueuedConnection);
    }
    // Without any edited message nothing went on the bus, so the user gets a tip instead of a
    // success.
    if (sent)
        report(QStringLiteral("Success!"), InfoSuccess);
    else
        report(nothingToSave(), InfoTip);
}

// ---------------------------------------------------------------- the dialog and the help

void PushAlarmPage::appTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0 || pressWaitsForJob())
        return;
    // Both tables need rows, so the dialog does not open on a page whose read has not filled the
    // messages too.
    if (appTable->QTableWidget::rowCount() == 0 || messageTable->QTableWidget::rowCount() == 0) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    PushAlarmAppDlg dialog(this);
    // The device context and srcTable have to be set before initDevice, which shows the device and
    // copies the source rows. The dialog lives on the stack, so it is gone once exec returns.
    dialog.setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    dialog.srcTable = appTable;
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

bool PushAlarmPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == helpIcon && event->type() == QEvent::MouseButtonPress)
        UserPrompt::information(this, info, helpText());
    // The press is not swallowed: after the help it goes on to the base class, as do the events of
    // other watched objects.
    return DevicePage::eventFilter(watched, event);
}

QString PushAlarmPage::helpText() const
{
    // Each line, with an empty line after those that end a paragraph.
    const struct
    {
        const char *text;
        bool paragraphEnd;
    } lines[] = {
        {"You can also send messages to Kez's mobile application using the Push Message function, which is useful "
         "to alert you if you are away from home or outside.", false},
        {"Only devices configured as the main server can send push messages online.", true},
        {"To configure this function, double-click on the device and go to the Push Alarm tab.", false},
        {"You can configure 32 push messages to be sent to up to 8 mobile device applications.", false},
        {"To set application address:", false},
        {"In the Push Alarm tab, select any line, and double-click on it. Enable it, add the Subnet ID and Device ID "
         "of the mobile App, and then write a Comment to reference the mobile app owner.", true},
        {"To edit messages, double-click on any message in the Message Content List, and type the new message in "
         "the Comment field.", true},
        {"To trigger a message (send message to mobile app), you should follow this command:", false},
        {"Subnet ID:APP Subnet ID", false},
        {"Device ID:APP Device ID", false},
        {"Type:Universal Switch", false},
        {"Prm1:Message from 1-16", false},
        {"Prm2:OFF: Normal ,ON: Emergency", true},
        {"The Subnet ID / Device ID in the command should match the same one in the Push Alarm setting and the "
         "Mobile APP Subnet ID and Device ID.", true},
        {"Your mobile app should be on 3G (server mode connection) in order to receive the message alert.", false},
    };
    QString text;
    for (const auto &line : lines) {
        // Each line ends with a carriage return and line feed; a paragraph end adds one more line
        // feed, which makes the empty line.
        text += tr(line.text) + QStringLiteral("\r\n");
        if (line.paragraphEnd)
            text += QLatin1Char('\n');
    }
    return text;
}
