#include "dalihmldlg.h"

#include "broadcastsocket.h"
#include "globals.h"
#include "multilistctrl.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

enum Column { StatusColumn, LongColumn, ShortColumn };

const QString unassigned = QStringLiteral("Unassigned");
const QString grayIcon = QStringLiteral(":/myImages/icons/gray.ico");
const QString greenIcon = QStringLiteral(":/myImages/icons/green.ico");
const QString blueIcon = QStringLiteral(":/myImages/icons/blue.ico");
const QString redIcon = QStringLiteral(":/myImages/icons/red.ico");
constexpr int packetEntries = 16;

bool listed(const Dali::DeviceList *list, const Dali::DeviceEntry &entry)
{
    return list && std::any_of(list->cbegin(), list->cend(), [&entry](const Dali::DeviceEntry &other) {
               return other.sameDevice(entry);
           });
}

int shortAddressByte(const QString &text)
{
    return text == unassigned ? Dali::noValue : text.toInt() - 1;
}

} // namespace

DaliHMLDlg::DaliHMLDlg(QWidget *parent)
    : DevicePage(parent)
{
    setObjectName(QStringLiteral("DaliHMLDlg"));
    setWindowTitle(tr("Dali Device"));
    resize(400, 300);
    setMinimumSize(qMin(availableScreenWidth, 1280), qMin(availableScreenHeight, 728));

    auto *list = new QGroupBox(tr("Dali Device List"), this);
    auto *listGrid = new QGridLayout(list);
    daliTableWidget = Dali::threeColumnTable(list, {tr("Status"), tr("Long Address"), tr("Short Address")}, 150, 200);
    labelTotal = new ThreadLabel(list);
    labelTotal->setTextFormat(Qt::PlainText);
    labelTotal->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    listGrid->addWidget(daliTableWidget, 0, 0);
    listGrid->addWidget(labelTotal, 1, 0);
    listGrid->setRowStretch(0, 1);

    labelLamp = new ThreadLabel(this);
    labelLamp->setFixedSize(16, 16);
    labelLamp->setScaledContents(true);
    labelLamp->QLabel::setPixmap(QIcon(grayIcon).pixmap(16, 16));
    pushButtonIndentify = new QPushButton(tr("Indentify"), this);
    pushButtonOk = new QPushButton(tr("Save"), this);
    pushButtonStop = new QPushButton(tr("Stop"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(labelLamp);
    buttons->addWidget(pushButtonIndentify);
    buttons->addWidget(pushButtonOk);
    buttons->addWidget(pushButtonStop);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(list, 1);
    outer->addLayout(buttons);

    addJob(SaveJob, [this] { saveAddresses(); });
    addJob(IdentifyJob, [this] { identify(); });
    addJob(DeleteJob, [this] { deleteDevice(); });

    connect(daliTableWidget, &QTableWidget::itemClicked, this, &DaliHMLDlg::daliTableWidgetItemClicked);
    connect(daliTableWidget, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
            &DaliHMLDlg::cellWidgetComboBoxCurrentIndexChanged);
    connect(pushButtonOk, &QPushButton::clicked, this, &DaliHMLDlg::pushButtonOk_clicked);
    connect(pushButtonStop, &QPushButton::clicked, this, &DaliHMLDlg::pushButtonStop_clicked);
    connect(pushButtonIndentify, &QPushButton::clicked, this, &DaliHMLDlg::pushButtonIndentify_clicked);
}

void DaliHMLDlg::setLists(const Dali::DeviceList *held, const Dali::DeviceList *scanned)
{
    information = held;
    found = scanned;
}

QString DaliHMLDlg::longAddressText(const Dali::DeviceEntry &entry)
{
    return QString::asprintf("0x%02x%02x%02x", entry.longHigh, entry.longMiddle, entry.longLow).toUpper();
}

QString DaliHMLDlg::shortAddressText(int shortAddress)
{
    return shortAddress < Dali::channels ? QString::number(shortAddress + 1) : unassigned;
}

void DaliHMLDlg::appendRow(const QString &status, const QString &icon, const Dali::DeviceEntry &entry)
{
    const int row = daliTableWidget->rowCount();
    daliTableWidget->insertRow(row);
    daliTableWidget->QTableWidget::setItem(row, StatusColumn, new QTableWidgetItem(QIcon(icon), status));
    daliTableWidget->QTableWidget::setItem(row, LongColumn, new QTableWidgetItem(longAddressText(entry)));
    daliTableWidget->QTableWidget::setItem(row, ShortColumn, new QTableWidgetItem(shortAddressText(entry.shortAddress)));
}

void DaliHMLDlg::fillDeviceTable()
{
    daliTableWidget->closeOpenEditors();
    selectedRow = -1;
    daliTableWidget->QTableWidget::setRowCount(0);
    const Dali::DeviceList none;
    const Dali::DeviceList &held = information ? *information : none;
    const Dali::DeviceList &scanned = found ? *found : none;
    int ok = 0;
    int offline = 0;
    int fresh = 0;
    for (const Dali::DeviceEntry &entry : scanned) {
        if (listed(information, entry)) {
            appendRow(tr("Ok"), greenIcon, entry);
            ++ok;
        }
    }
    for (const Dali::DeviceEntry &entry : held) {
        if (!listed(found, entry)) {
            appendRow(tr("Offline"), grayIcon, entry);
            ++offline;
        }
    }
    for (const Dali::DeviceEntry &entry : scanned) {
        if (!listed(information, entry)) {
            appendRow(tr("New"), blueIcon, entry);
            ++fresh;
        }
    }
    labelTotal->QLabel::setText(QString::asprintf("Total Devices:%d(Ok Devices-%d,Offline Devices-%d,New Devices-%d);",
                                                  daliTableWidget->rowCount(), ok, offline, fresh));
    shownShortAddresses.clear();
    for (int row = 0; row < daliTableWidget->rowCount(); ++row) {
        const QString text = shortTextOf(row);
        if (text != unassigned) {
            for (int later = row + 1; later < daliTableWidget->rowCount(); ++later) {
                if (shortTextOf(later) != text)
                    continue;
                for (int conflicting : {row, later}) {
                    QTableWidgetItem *status = daliTableWidget->QTableWidget::item(conflicting, StatusColumn);
                    status->setText(tr("Conflict"));
                    status->setIcon(QIcon(redIcon));
                }
            }
        }
        shownShortAddresses << text;
    }
}

QString DaliHMLDlg::shortTextOf(int row) const
{
    if (row == selectedRow && daliTableWidget->editingRow() == row) {
        const QString editing = daliTableWidget->comboCurrentText(ShortColumn);
        if (!editing.isEmpty())
            return editing;
    }
    const QTableWidgetItem *item = daliTableWidget->QTableWidget::item(row, ShortColumn);
    return item ? item->text() : QString();
}

Dali::DeviceEntry DaliHMLDlg::entryOf(int row) const
{
    Dali::DeviceEntry entry;
    const QTableWidgetItem *item = daliTableWidget->QTableWidget::item(row, LongColumn);
    const uint value = item ? item->text().mid(2).toUInt(nullptr, 16) : 0;
    entry.longHigh = int(value >> 16 & 0xFF);
    entry.longMiddle = int(value >> 8 & 0xFF);
    entry.longLow = int(value & 0xFF);
    entry.shortAddress = shortAddressByte(shortTextOf(row));
    return entry;
}

QStringList DaliHMLDlg::shortAddressChoices(int row) const
{
    QStringList choices{shortTextOf(row)};
    QSet<QString> taken;
    for (int other = 0; other < daliTableWidget->rowCount(); ++other)
        taken << shortTextOf(other);
    for (int n = 1; n <= Dali::channels; ++n) {
        if (!taken.contains(QString::number(n)))
            choices << QString::number(n);
    }
    return choices;
}

void DaliHMLDlg::daliTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0 || pressWaitsForJob(sender()))
        return;
    if (selectedRow != -1) {
        daliTableWidget->closeRowEditors(selectedRow);
        selectedRow = -1;
    }
    selectedRow = item->row();
    const QStringList choices = shortAddressChoices(selectedRow);
    daliTableWidget->setColumnEditor(ShortColumn, 0, 0, 255, QString(), 0, QString(), 0, 59, 0, 59, 0, 9, 0);
    daliTableWidget->createCellEditor(selectedRow, ShortColumn, MultiListCtrl::ComboBoxEditor);
    daliTableWidget->addComboItems(ShortColumn, choices);
    daliTableWidget->selectComboItemByText(selectedRow, ShortColumn);
}

void DaliHMLDlg::cellWidgetComboBoxCurrentIndexChanged()
{
    dataChanged = true;
}

bool DaliHMLDlg::closeSelectedEditors()
{
    if (selectedRow < 0)
        return false;
    daliTableWidget->closeRowEditors(selectedRow);
    return true;
}

void DaliHMLDlg::pushButtonOk_clicked()
{
    if (daliTableWidget->rowCount() == 0) {
        emit signalsMessage(tr("No items!"), InfoFailure);
        return;
    }
    if (closeSelectedEditors())
        selectedRow = -1;
    if (pressWaitsForJob(sender()))
        return;
    // Nothing picked: nothing would go out.
    bool picked = false;
    for (int row = 0; !picked && row < daliTableWidget->rowCount() && row < shownShortAddresses.size(); ++row)
        picked = shortAddressPicked(row, shortTextOf(row));
    if (!picked) {
        emit signalsMessage(nothingToSave(), InfoTip);
        return;
    }
    startSaveJob(SaveJob);
}

bool DaliHMLDlg::rowChosen(const QString &noSelection)
{
    if (daliTableWidget->rowCount() == 0) {
        emit signalsMessage(tr("No items!"), InfoFailure);
        return false;
    }
    if (selectedRow < 0) {
        emit signalsMessage(noSelection, InfoFailure);
        return false;
    }
    return true;
}

void DaliHMLDlg::pushButtonIndentify_clicked()
{
    if (!rowChosen(tr("Please select item you want to indentify!")))
        return;
    if (shortTextOf(selectedRow) == unassigned) {
        emit signalsMessage(tr("Unassigned short address!"), InfoFailure);
        return;
    }
    closeSelectedEditors();
    if (pressWaitsForJob(sender()))
        return;
    labelLamp->QLabel::setPixmap(QIcon(grayIcon).pixmap(16, 16));
    startSaveJob(IdentifyJob);
}

void DaliHMLDlg::onDelete()
{
    if (!rowChosen(tr("Please select item you want to delete!")))
        return;
    closeSelectedEditors();
    // Only what the gateway holds can be deleted from it.
    if (!listed(information, entryOf(selectedRow))) {
        emit signalsMessage(tr("The device is not in the gateway's list,it can not be deleted!"), InfoFailure);
        return;
    }
    startSaveJob(DeleteJob);
}

void DaliHMLDlg::pushButtonStop_clicked()
{
    stopByUser();
}

void DaliHMLDlg::setBusy(bool busy)
{
    DevicePage::setBusy(busy);
    pushButtonStop->setEnabled(true);
}

void DaliHMLDlg::closeEvent(QCloseEvent *event)
{
    // A running save is let end first; its question would come over it.
    if (closeWaitsForJob(event))
        return;
    // Its reject asks about the changes (closeKeptForChanges).
    DevicePage::closeEvent(event);
}

bool DaliHMLDlg::closeKeptForChanges()
{
    if (!dataChanged)
        return false;
    if (UserPrompt::question(this, tr("warning"), tr("The data has been changed,do you want to save it?"))
        != QMessageBox::Yes)
        return false;
    pushButtonOk_clicked();
    return true;
}

void DaliHMLDlg::contextMenuEvent(QContextMenuEvent *event)
{
    if (daliTableWidget->rowCount() == 0 || selectedRow < 0)
        return;
    QMenu menu(this);
    menu.addAction(tr("&Delete Selected Device"), this, &DaliHMLDlg::onDelete);
    menu.exec(event->globalPos());
}

bool DaliHMLDlg::shortAddressPicked(int row, const QString &shown) const
{
    // A short address the user picked goes out, also one picked as it was.
    return shown != shownShortAddresses.at(row) || daliTableWidget->cellEdited(row, ShortColumn);
}

void DaliHMLDlg::captureInputs(int job)
{
    changedRows.clear();
    QStringList texts;
    for (int row = 0; row < daliTableWidget->rowCount(); ++row)
        texts << shortTextOf(row);
    if (job == SaveJob) {
        for (int row = 0; row < texts.size() && row < shownShortAddresses.size(); ++row) {
            if (shortAddressPicked(row, texts.at(row)))
                changedRows << Row{row, texts.at(row), entryOf(row)};
        }
    } else if (selectedRow >= 0) {
        jobRow = Row{selectedRow, texts.value(selectedRow), entryOf(selectedRow)};
        if (job == DeleteJob && information) {
            for (const Dali::DeviceEntry &held : *information) {
                if (held.sameDevice(jobRow.entry))
                    jobRow.entry.shortAddress = held.assigned() ? held.shortAddress : Dali::noValue;
            }
        }
    }
}

void DaliHMLDlg::saveAddresses()
{
    if (!dataChanged && changedRows.isEmpty())
        return;
    const BusOperation operation = Dali::Ops::assignAddresses(true);
    const int packets = (changedRows.size() + packetEntries - 1) / packetEntries;
    for (int packet = 0; packet < packets; ++packet) {
        const QVector<Row> part = changedRows.mid(packet * packetEntries, packetEntries);
        QByteArray content;
        content.append(char(packet)).append(char(packets)).append(char(part.size()));
        for (const Row &row : part)
            content += Dali::entryBytes(row.entry, row.entry.shortAddress);
        if (!check(call(operation, content), operation))
            return;
        // What the gateway took is what it shows now.
        QVector<int> taken;
        for (const Row &row : part) {
            shownShortAddresses[row.index] = row.shortText;
            taken << row.index;
        }
        QMetaObject::invokeMethod(
            this,
            [this, taken] {
                for (const int row : taken)
                    daliTableWidget->setCellEdited(row, ShortColumn, false);
            },
            Qt::QueuedConnection);
    }
    dataChanged = false;
    savedFlag = true;
    report(QStringLiteral("Success!"), InfoSuccess);
}

bool DaliHMLDlg::pause()
{
    for (int waited = 0; waited < Dali::waits().blinkMs; waited += 20) {
        if (BroadcastSocket::stopRequested())
            return false;
        QThread::msleep(20);
    }
    return !BroadcastSocket::stopRequested();
}

void DaliHMLDlg::showLamp(const QString &icon)
{
    labelLamp->setPixmap(QIcon(icon).pixmap(16, 16));
}

void DaliHMLDlg::identify()
{
    const BusOperation assign = Dali::Ops::assignAddresses(false);
    QByteArray content;
    content.append(char(0)).append(char(1)).append(char(1));
    if (!check(call(assign, content + Dali::entryBytes(jobRow.entry, jobRow.entry.shortAddress)), assign))
        return;
    shownShortAddresses[jobRow.index] = jobRow.shortText;
    savedFlag = true;
    // The blinking keeps nothing: a Stop during it cuts no save.
    noteSaveSent();
    const int address = Dali::commandAddress(jobRow.entry.shortAddress + 1);
    const BusOperation max = Dali::Ops::frame(BusOperation::Writes, QStringLiteral("Send Max Value"));
    const BusOperation off = Dali::Ops::frame(BusOperation::Writes, QStringLiteral("Send Off Value"));
    for (int blink = 0; blink < 5; ++blink) {
        if (!check(Dali::sendFrame(this, max, address, Dali::Command::recallMax), max))
            return;
        showLamp(greenIcon);
        if (!pause() || !check(Dali::sendFrame(this, off, address, Dali::Command::off), off))
            return;
        showLamp(grayIcon);
        if (!pause())
            return;
    }
    report(QStringLiteral("Success!"), InfoSuccess);
}

void DaliHMLDlg::deleteDevice()
{
    const BusOperation operation = Dali::Ops::deleteDevice;
    if (!check(call(operation, Dali::entryBytes(jobRow.entry, jobRow.entry.shortAddress)), operation))
        return;
    const int removed = jobRow.index;
    shownShortAddresses.removeAt(removed);
    savedFlag = true;
    QMetaObject::invokeMethod(
        this,
        [this, removed] {
            daliTableWidget->closeOpenEditors();
            daliTableWidget->removeRow(removed);
            const int rows = daliTableWidget->rowCount();
            selectedRow = rows == 0 ? -1 : qMax(0, removed - 1);
            if (selectedRow >= 0)
                daliTableWidget->selectRow(selectedRow);
        },
        Qt::QueuedConnection);
    report(QStringLiteral("Success!"), InfoSuccess);
}
