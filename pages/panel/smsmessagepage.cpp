/*
 * Builds a tab with two setting blocks and two record tables, phone numbers and SMS texts, which
 * one read step fills record by record. Each row's number cell carries the record in the form a
 * write needs, so a dialog can send back untouched bytes. A double click hands the whole table to
 * a dialog as its srcTable. Rows in both tables are the sign that the page has been read: without
 * them the blocks' guard and the double clicks refuse to go on.
 */
#include "smsmessagepage.h"

#include "smsdialogs.h"
#include "tabledialogframe.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "wholelistrows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

// A record of the two tables after its echo and status: the enabled byte,
// then its text fields.
const Field recordEnabled = Field::flag(0);
// Offsets count from the enabled byte: the number fills bytes 1 to 16, the comment 17 to 36.
// readRecords() takes the end of the last entry as the record length, so the field that ends
// furthest must stay last.
const QVector<Field> phoneTexts{Field::text(1, 16).mayBeEmpty(), Field::text(17, 20).mayBeEmpty()};
const QVector<Field> smsTexts{Field::text(1, 32).mayBeEmpty()};
// A phone number's record as the dialog writes it back: its comment takes
// 32 bytes there.
constexpr int phoneWritten = 1 + 16 + 32;

} // namespace

MessageTemplate4::MessageTemplate4(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("MessageTemplate4");
    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(buildDeviceSelector(), 0, 0);

    // Both blocks share this guard, which also tells the user when the tables are still empty.
    const auto tablesGuard = [this] { return tablesRead(); };
    // The number starts at offset 1, after a leading byte, hence the length of 1 + 16 = 17.
    Block &centre = addBlock(Block(tr("SMS Centre NO Setting"), GsmSmsOps::readCentre, GsmSmsOps::saveCentre, 2)
                                 .field(tr("SMS Centre NO:"), Field::text(1, 16).mayBeEmpty())
                                 .length(17)
                                 .writeWithout(0)
                                 .guard(tablesGuard));
    left->addWidget(centre.group(), 1, 0);
    // Three bytes: the flag at 1 and the minutes, 1 to 10, at 2.
    Block &reply = addBlock(Block(tr("SMS Reply Setting"), GsmSmsOps::readReply, GsmSmsOps::saveReply, 3)
                                .field(tr("SMS Relpy After Receiving The Correct Command"),
                                       Field::flag(1).shownAs(EditorKind::Check))
                                .field(tr("Ignore The Time Of Any Messages After The Device Is Powered On:"),
                                       Field::u8(2).range(1, 10).shownAs(EditorKind::LineEdit))
                                .caption(1, 2, tr("(1~10mins)"))
                                .length(3)
                                .writeWithout(0)
                                .guard(tablesGuard));
    left->addWidget(reply.group(), 2, 0);
    // Fields are numbered from 0 in the order declared above, so 1 is the minutes editor; a field
    // put before it would shift this index.
    ignoreTime = reply.widgetAs<ThreadLineEdit>(1);

    auto *phoneGroup = new QGroupBox(tr("SMS Phone NO"), this);
    phoneNOTableWidget =
        ThreadTableWidget::withColumns({tr("SN"), tr("Status"), tr("Phone NO"), tr("Comment")}, {80, 150, 200}, phoneGroup);
    (new QVBoxLayout(phoneGroup))->addWidget(phoneNOTableWidget);
    left->addWidget(phoneGroup, 3, 0);
    left->setRowStretch(3, 1);

    auto *contentGroup = new QGroupBox(tr("SMS Content"), this);
    smsContentTableWidget = ThreadTableWidget::withColumns({tr("SN"), tr("Status"), tr("Comment")}, {80, 150}, contentGroup);
    (new QVBoxLayout(contentGroup))->addWidget(smsContentTableWidget);

    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 1);
    outer->addWidget(contentGroup, 1);

    // The phone numbers come first; if one of them fails, the && ends the step and no SMS text is
    // requested.
    addReadStep([this] {
        return readRecords(GsmSmsOps::readPhone, GsmSmsOps::phoneRecords, phoneNOTableWidget)
               && readRecords(GsmSmsOps::readText, GsmSmsOps::textRecords, smsContentTableWidget);
    });
    connect(this, &MyDialog::dlgChanged, this, &MessageTemplate4::setDlgChanged);
    connect(phoneNOTableWidget, &QTableWidget::itemDoubleClicked, this,
            &MessageTemplate4::phoneNOTableWidgetItemDoubleClicked);
    connect(smsContentTableWidget, &QTableWidget::itemDoubleClicked, this,
            &MessageTemplate4::smsContentTableWidgetItemDoubleClicked);
}

// Emptying the tables also makes tablesRead() false, so saving and editing stay refused until the
// next read.
void MessageTemplate4::clearFields()
{
    phoneNOTableWidget->setRowCount(0);
    smsContentTableWidget->setRowCount(0);
}

bool MessageTemplate4::tablesRead()
{
    if (phoneNOTableWidget->QTableWidget::rowCount() > 0 && smsContentTableWidget->QTableWidget::rowCount() > 0)
        return true;
    emit signalsMessage(notReadYet, InfoFailure);
    return false;
}

// Sends one request per record and adds its row as soon as the reply passes check(). The first
// failure returns before keep(), so the rows are kept only when all records came. Indexes go out
// from 0, while the names and the SN column count from 1.
bool MessageTemplate4::readRecords(const BusOperation &readOperation, int count, ThreadTableWidget *table)
{
    const QVector<Field> &texts = table == phoneNOTableWidget ? phoneTexts : smsTexts;
    // 37 bytes for a phone number, 33 for an SMS text.
    const int length = texts.last().end();
    table->setRowCount(0);
    WholeListRows whole(table);
    for (int index = 0; index < count; ++index) {
        // These texts are formatted as they stand.
        const BusOperation operation = readOperation.numbered(index + 1);
        const BusReply reply = call(operation, QByteArray(1, char(index)));
        if (!check(reply, operation))
            return false;
        table->insertRow(index);
        QTableWidgetItem *number = ThreadTableWidget::readOnlyItem(QString::number(index + 1));
        // The record as its write carries it (the write's sub-command follows
        // the read's): the dialog sends back what the user leaves alone as
        // these bytes.
        QByteArray held = QByteArray(1, char(uchar(readOperation.subCommand.at(0)) + 1)) + char(index)
                          + reply.content().left(length);
        // A phone record is 2 + 37 = 39 bytes so far; 12 zeros bring it to the 2 + 49 = 51 of its
        // write, where the comment is 32 bytes wide instead of 20. An SMS text needs no padding.
        if (table == phoneNOTableWidget)
            held.append(QByteArray(2 + phoneWritten - held.size(), '\0'));
        // The held bytes start with the write's sub-command, 0xA9 for a read by 0xA8 or 0xAD for
        // one by 0xAC, then the index from 0.
        number->setData(TableDialogFrame::heldRecordRole, held);
        table->setItem(index, 0, number);
        table->setItem(index, 1,
                       ThreadTableWidget::readOnlyItem(recordEnabled.decode(reply.content()).toBool() ? tr("Enable") : tr("Disable")));
        // Texts start at column 2, after SN and Status: two columns for a phone number, one for an
        // SMS text.
        for (int i = 0; i < texts.size(); ++i)
            table->setItem(index, 2 + i, ThreadTableWidget::readOnlyItem(texts.at(i).decode(reply.content()).toString()));
    }
    return whole.keep();
}

// A double click on any cell opens the dialog on the whole table; the item itself is not passed
// on. tablesRead() is tested last because it emits a message, which should appear only when
// nothing else stops the click.
void MessageTemplate4::phoneNOTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0 || pressWaitsForJob() || !tablesRead())
        return;
    SMSPhoneNODlg dialog(this);
    handDeviceTo(dialog);
    // The source table is set before the load that follows it.
    dialog.srcTable = phoneNOTableWidget;
    dialog.loadPhoneNOTable();
    UserPrompt::exec(dialog);
}

void MessageTemplate4::smsContentTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0 || pressWaitsForJob() || !tablesRead())
        return;
    SMSContentDlg dialog(this);
    handDeviceTo(dialog);
    dialog.srcTable = smsContentTableWidget;
    dialog.loadSmsContentTable();
    UserPrompt::exec(dialog);
}
