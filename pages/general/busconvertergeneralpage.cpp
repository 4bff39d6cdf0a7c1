/*
 * Reads a whitelist from the device, checks it against its checksum and shows one table row per
 * entry. The raw bytes of each entry are kept in the row beside the decoded texts. A double click
 * hands the table and the device's details to a dialog. An empty table means that there is no good
 * read to work on, and the dialog is then not opened.
 */
#include "busconvertergeneralpage.h"

#include "editwhitelistdlg.h"
#include "threadtablewidget.h"
#include "userprompt.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

// 0x2024 with 0x68 0x02: the reply echoes both, then gives the status.
const BusOperation readList{BusOperation::Reads, QStringLiteral("Get Whitelist Address Information"), 0x2024, QByteArray("\x68\x02", 2), 2,
                            0};

// The list after the status: 16 entries of enable flag, subnet and device,
// then the checksum over them.
namespace Whitelist {
// Entries lie one after another: entry 2 has its flag in byte 6, its subnet in byte 7 and its
// device in byte 8. With 16 entries the list takes 48 bytes, so the checksum is byte 48.
constexpr int entryWidth = 3;
constexpr int listBytes = GeneralTemplate78::entries * entryWidth;
Field enabled(int entry) { return Field::flag(entryWidth * entry); }
Field subnet(int entry) { return Field::u8(entryWidth * entry + 1); }
Field device(int entry) { return Field::u8(entryWidth * entry + 2); }
const Field checksum = Field::u8(listBytes);
} // namespace Whitelist

} // namespace

GeneralTemplate78::GeneralTemplate78(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate78"));
    auto *box = new QGroupBox(tr("Whitelist Address Information"), this);
    auto *column = new QVBoxLayout(box);
    whitelistTable = ThreadTableWidget::withColumns({tr("SN"), tr("Status"), tr("Subnet ID"), tr("Device ID")},
                                                    {80, 150, 150, 150}, box);
    whitelistTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    whitelistTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    whitelistTable->verticalHeader()->hide();
    column->addWidget(whitelistTable);
    addGroup(box);
    connect(whitelistTable, &QTableWidget::itemDoubleClicked, this,
            &GeneralTemplate78::whitelistTableWidgetItemDoubleClicked);
    addReadStep([this] { return readWhitelist(); });
}

// Adds the bytes modulo 256 and inverts the result. The bytes 1, 1 and 5 add up to 7 and give 248;
// an empty list gives 255.
uchar GeneralTemplate78::checksum(const QByteArray &entryBytes)
{
    uchar sum = 0;
    for (const char byte : entryBytes)
        sum = uchar(sum + uchar(byte));
    return uchar(~sum);
}

void GeneralTemplate78::clearFields()
{
    GeneralPage::clearFields();
    whitelistTable->setRowCount(0);
}

bool GeneralTemplate78::readWhitelist()
{
    // Emptied before the request, so a failed read leaves no old rows and the double click is
    // refused.
    whitelistTable->setRowCount(0);
    // The expected length includes the checksum byte. A mismatch is turned into a refused reply,
    // so that the one check() below handles it together with bus failures.
    BusReply reply = call(readList.replying(Whitelist::checksum.end()));
    // A list whose checksum does not match is not the device's list.
    if (reply.ok()
        && Whitelist::checksum.decode(reply.content()).toInt() != checksum(reply.content().left(Whitelist::listBytes)))
        reply = BusReply(BusReply::Refused);
    if (!check(reply, readList))
        return false;
    const QByteArray &list = reply.content();
    for (int i = 0; i < entries; ++i) {
        whitelistTable->insertRow(i);
        const QString texts[4] = {QString::number(i + 1),
                                  Whitelist::enabled(i).decode(list).toBool() ? tr("Enable") : tr("Disable"),
                                  QString::number(Whitelist::subnet(i).decode(list).toInt()),
                                  QString::number(Whitelist::device(i).decode(list).toInt())};
        // Only the first cell of a row carries the raw entry, so code that needs the bytes has to
        // ask column 0. Row 2 holds the three bytes from offset 6.
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(texts[c]);
            // The entry as held, for what the dialog's user leaves alone.
            if (c == 0)
                item->setData(TableDialogFrame::heldRecordRole, list.mid(Whitelist::entryWidth * i, Whitelist::entryWidth));
            whitelistTable->setItem(i, c, item);
        }
    }
    return true;
}

void GeneralTemplate78::whitelistTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    Q_UNUSED(item)
    if (pressWaitsForJob(sender()))
        return;
    if (whitelistTable->QTableWidget::rowCount() == 0) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    // The dialog gets its device context, firmware version and source table before initDevice() is
    // called. It borrows the page's own table rather than a copy, and it lives on the stack, so it
    // is gone when this slot returns.
    EditWhitelistDlg dialog(this);
    dialog.setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    dialog.firmwareVersion = firmwareVersion;
    dialog.srcTable = whitelistTable;
    dialog.initDevice();
    UserPrompt::exec(dialog);
}
