#include "digitalinputdialogs.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "closeafterjob.h"
#include "digitalinputoperations.h"
#include "globals.h"
#include "multilistctrl.h"
#include "queryhelpers.h"
#include "textcut.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString pageCell(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table ? table->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

// The byte the device holds for a page cell, -1 where none was read.
int heldByte(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table ? table->item(row, column) : nullptr;
    const QVariant held = item ? item->data(DigitalInputPage::heldByteRole) : QVariant();
    return held.isValid() ? held.toInt() : -1;
}

QString translated(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

// --- the edit frame -------------------------------------------------------

DigitalInputEditDlg::DigitalInputEditDlg(Kind chosen, const char *names, const char *title, QWidget *parent)
    : TableDialogFrame(names, translated(names, title),
                       chosen == Kind::Comment ? QStringList{translated(names, "Digital Input NO."), translated(names, "Status"),
                                                             translated(names, "Comment")}
                       : chosen == Kind::Delay ? QStringList{translated(names, "Digital Input NO."), translated(names, "Status"),
                                                             QStringLiteral("Delay(mm:ss)")}
                       : chosen == Kind::Mode  ? QStringList{translated(names, "Digital Input NO."), translated(names, "Mode")}
                                               : QStringList{translated(names, "Digital Input NO."), translated(names, "Type")},
                       parent)
    , kind(chosen)
{
    const char *sync[] = {nullptr, "Synchronously Modify Delay", "Synchronously Modify Mode", "Synchronously Modify Type"};
    const char *box[] = {"Modify Comment", "Modify Mode For Mechanical Switch Only", "Modify Mode", "Modify Type"};
    if (sync[int(kind)])
        syncBox = addSyncBox(translated(names, sync[int(kind)]), 0, 0);
    modifyBox->setTitle(translated(names, box[int(kind)]));
    setColumnWidths({150, 100});
    setStrategy(Strategy::Own);
    // A save is never cut short by closing: the page gets what it wrote.
    new CloseAfterJob(this);
    connect(commandTableWidget, &MultiListCtrl::cellWidgetTimeCtrlExValueChanged, this, [this](int column, QString value) {
        timeEdited(column, value);
        markChanged();
    });
}

void DigitalInputEditDlg::initDevice()
{
    showDevice();
    if (kind == Kind::Delay)
        commandTableWidget->setHorizontalHeaderItem(2, new QTableWidgetItem(DigitalInputPage::delayHeader(format)));
    if (kind == Kind::Type)
        queryStringList(QStringLiteral("select item from tbl_mode_data where type=5 order by [index] asc"),
                        QStringLiteral("item"), typeItems);
    if (!inputTable)
        return;
    const QString mechanical = tr("Mechanical Switch");
    const int rows = inputTable->QTableWidget::rowCount();
    // The rows are the page's as it shows them now.
    pageRows.clear();
    heldTypes.clear();
    heldModes = QByteArray(qMax(0, inputCount), '\0');
    for (int page = 0; page < rows; ++page) {
        const bool isMechanical = pageCell(inputTable, page, 1) == mechanical;
        const int input = pageCell(inputTable, page, 0).toInt() - 1;
        const int mode = heldByte(inputTable, page, 2);
        if (input >= 0 && input < heldModes.size() && mode >= 0)
            heldModes[input] = char(mode);
        QVector<int> columns;
        switch (kind) {
        case Kind::Comment: columns = {0, 3, 4}; break;
        case Kind::Delay: if (isMechanical) columns = {0, 3, 5}; break;
        case Kind::Mode: if (!isMechanical) columns = {0, 2}; break;
        case Kind::Type: columns = {0, 1}; break;
        }
        if (!columns.isEmpty()) {
            const int row = commandTableWidget->rowCount();
            commandTableWidget->insertRow(row);
            for (int c = 0; c < columns.size(); ++c)
                commandTableWidget->setItem(row, c, new QTableWidgetItem(pageCell(inputTable, page, columns.at(c))));
            pageRows << page;
            heldTypes << heldByte(inputTable, page, 1);
        }
        // A mechanical switch is one type: its Off contact is skipped.
        if (kind == Kind::Type && isMechanical)
            ++page;
    }
    markUnchanged();
}

void DigitalInputEditDlg::openRowEditors(int row)
{
    switch (kind) {
    case Kind::Comment:
        commandTableWidget->setColumnEditor(2, 0, 0, 0, QString(), 20, QString(), 0, 0, 0, 0, 0, 0, 0);
        commandTableWidget->createCellEditor(row, 2, MultiListCtrl::LineEditEditor);
        break;
    case Kind::Delay: {
        using F = DigitalInputPage::DelayFormat;
        const bool three = format != F::MinutesSeconds;
        const int firstMax = format == F::HoursMinutesSeconds ? 7 : 59;
        const int lastMax = format == F::Tenths ? 9 : 59;
        commandTableWidget->setColumnEditor(2, 0, 0, 0, QString(), 0, tr(":"), 0, firstMax, 0, 59, 0,
                                            three ? lastMax : 59, 0);
        commandTableWidget->createCellEditor(row, 2, three ? MultiListCtrl::TimeCtrlExEditor : MultiListCtrl::TimeCtrlEditor);
        break;
    }
    case Kind::Mode:
    case Kind::Type:
        commandTableWidget->setColumnEditor(1, 0, 0, 0, QString(), 0, QString(), 0, 0, 0, 0, 0, 0, 0);
        commandTableWidget->createCellEditor(row, 1, MultiListCtrl::ComboBoxEditor);
        commandTableWidget->addComboItems(1, kind == Kind::Mode ? QStringList{tr("On/Off"), tr("Dimming")} : typeItems);
        commandTableWidget->selectComboItemByText(row, 1);
        break;
    }
}

// A value the user picked (the one shown too) is given to every other row
// while the sync box is ticked: those rows are changed by the user too. A
// box only filled or shown as the row opens changes nothing.
void DigitalInputEditDlg::comboPicked(int column, int index)
{
    if (column != 1 || !syncBox || !syncBox->isChecked() || index < 0)
        return;
    const QStringList items = kind == Kind::Mode ? QStringList{tr("On/Off"), tr("Dimming")} : typeItems;
    for (int row = 0; row < commandTableWidget->rowCount(); ++row) {
        if (row == editedRow())
            continue;
        setCellText(row, 1, items.value(index));
        commandTableWidget->setCellEdited(row, 1, true);
    }
}

void DigitalInputEditDlg::timeEdited(int column, const QString &value)
{
    if (kind != Kind::Delay || column != 2 || !syncBox || !syncBox->isChecked()
        || !commandTableWidget->cellEdited(editedRow(), 2))
        return;
    for (int row = 0; row < commandTableWidget->rowCount(); ++row) {
        if (row == editedRow())
            continue;
        setCellText(row, 2, value);
        commandTableWidget->setCellEdited(row, 2, true);
    }
}

// Comment and delay: the record of a contact the user changed, else nothing.
// Mode and type: the row's byte of the one record, as the device holds it
// unless the user changed it, and whether the user did.
QByteArray DigitalInputEditDlg::rowContent(int row)
{
    const int index = cellText(row, 0).toInt() - 1;
    const int column = kind == Kind::Comment || kind == Kind::Delay ? 2 : 1;
    const bool edited = commandTableWidget->cellEdited(row, column);
    switch (kind) {
    case Kind::Comment: {
        const QString text = cellText(row, 2);
        if (!edited)
            return {};
        // Edited: the code of what the cell holds, also a text typed back to
        // what the read showed.
        return QByteArray(1, char(index)) + char(cellText(row, 1) == QLatin1String("Off") ? 0 : 1)
            + TextCut::withinUtf8Bytes(text, 20).toUtf8().leftJustified(20, '\0');
    }
    case Kind::Delay: {
        const QString text = cellText(row, 2);
        if (!edited)
            return {};
        const int value = DigitalInputPage::delayValue(format, text);
        return QByteArray(1, char(index)) + char(cellText(row, 1) == tr("On") ? 1 : 0) + char(value >> 8)
            + char(value & 0xFF);
    }
    case Kind::Mode: {
        const int held = index >= 0 && index < heldModes.size() ? uchar(heldModes.at(index)) : 0;
        return QByteArray(1, char(index)) + char(edited ? (cellText(row, 1) == tr("Dimming") ? 1 : 0) : held)
            + char(edited ? 1 : 0);
    }
    case Kind::Type: {
        const int held = heldTypes.value(row, -1);
        const int value = edited || held < 0
            ? queryInt(QStringLiteral("select value from tbl_mode_data where type=5 and item=?"),
                       QStringLiteral("value"), {cellText(row, 1)})
            : held;
        // Whether any row was changed rides along in the second byte.
        return QByteArray(1, char(value)) + char(edited ? 1 : 0);
    }
    }
    return {};
}

void DigitalInputEditDlg::saveOwn(const QVector<QByteArray> &rows)
{
    const auto fail = [this](WriteResult result, const QString &timeout, const QString &refused) {
        if (result == WriteResult::NoReply)
            emit signalsMessage(timeout, InfoFailure);
        else if (result == WriteResult::Refused)
            emit signalsMessage(refused, InfoFailure);
        return result != WriteResult::Ok;
    };
    if (kind == Kind::Mode || kind == Kind::Type) {
        // Inputs without a row (a mechanical switch's mode) go back as held.
        QByteArray record = kind == Kind::Mode ? heldModes.leftJustified(inputCount, '\0', true) : QByteArray();
        bool differs = false;
        for (const QByteArray &row : rows) {
            if (kind == Kind::Mode) {
                if (uchar(row.at(0)) < record.size())
                    record[uchar(row.at(0))] = row.at(1);
                differs = differs || row.at(2);
            } else {
                record += row.at(0);
                differs = differs || row.at(1);
            }
        }
        if (differs) {
            const quint16 code = kind == Kind::Mode ? DigitalInputOps::writeModes.code : DigitalInputOps::writeTypes.code;
            const QString what = kind == Kind::Mode ? QStringLiteral("Mode") : QStringLiteral("Type");
            const QString timeout = QStringLiteral("Save %1 (Time Out)!").arg(what);
            if (fail(sendWrite(RowWrite{code, 0, true}, record, QStringList{timeout}), timeout,
                     QStringLiteral("Failed To Save %1!").arg(what)))
                return;
            QMetaObject::invokeMethod(this, [this, record] {
                saved = true;
                if (kind == Kind::Mode) {
                    heldModes = record;
                } else {
                    for (int row = 0; row < heldTypes.size() && row < record.size(); ++row)
                        heldTypes[row] = uchar(record.at(row));
                }
                commandTableWidget->clearEdited();
            }, Qt::QueuedConnection);
            finishSave();
        } else {
            nothingSent();
        }
        return;
    }
    const bool comment = kind == Kind::Comment;
    if (std::all_of(rows.cbegin(), rows.cend(), [](const QByteArray &record) { return record.isEmpty(); })) {
        nothingSent();
        return;
    }
    const auto timeoutOf = [comment](const QByteArray &record) {
        const int number = uchar(record.at(0)) + 1;
        return comment ? QString::asprintf("Save the %dth Comment (Time Out)!", number)
                       : QString::asprintf("Save %dth Delay (Time Out)!", number);
    };
    for (int row = 0; row < rows.size(); ++row) {
        const QByteArray &record = rows.at(row);
        if (record.isEmpty())
            continue;
        const int number = uchar(record.at(0)) + 1;
        // The rows still to go, this one first: what a Stop here leaves unsent.
        QStringList timeouts;
        for (int left = row; left < rows.size(); ++left) {
            if (!rows.at(left).isEmpty())
                timeouts << timeoutOf(rows.at(left));
        }
        const QString refused = comment ? QString::asprintf("Failed To Save the %dth Comment!", number)
                                        : QString::asprintf("Failed To Save %dth Delay!", number);
        const quint16 code = comment ? DigitalInputOps::writeComment : DigitalInputOps::writeDelay;
        if (fail(sendWrite(RowWrite{code, 0, true}, record, timeouts), timeouts.first(), refused))
            return;
        // The page shows what the device accepted.
        QPointer<QTableWidget> page = inputTable;
        const int pageRow = pageRows.value(row);
        QMetaObject::invokeMethod(this, [this, page, pageRow, row, comment] {
            if (page && pageRow < page->rowCount())
                page->setItem(pageRow, comment ? 4 : 5, new QTableWidgetItem(cellText(row, 2)));
            commandTableWidget->setCellEdited(row, 2, false);
        }, Qt::QueuedConnection);
    }
    finishSave();
}

// No row holds a change the user made (an edit Escaped, a value only opened):
// nothing went out, and the dialog says so.
void DigitalInputEditDlg::nothingSent()
{
    QMetaObject::invokeMethod(this, [this] { markUnchanged(); }, Qt::QueuedConnection);
    emit signalsMessage(nothingToSave(), InfoTip);
}

DigitalInputCommentDlg::DigitalInputCommentDlg(QWidget *parent)
    : DigitalInputEditDlg(Kind::Comment, "DigitalInputCommentDlg", "Comment", parent)
{
}

DigitalInputDelayDlg::DigitalInputDelayDlg(QWidget *parent)
    : DigitalInputEditDlg(Kind::Delay, "DigitalInputDelayDlg", "Delay", parent)
{
}

DigitalInputModeDlg::DigitalInputModeDlg(QWidget *parent)
    : DigitalInputEditDlg(Kind::Mode, "DigitalInputModeDlg", "Mode", parent)
{
}

DigitalInputTypeDlg::DigitalInputTypeDlg(QWidget *parent)
    : DigitalInputEditDlg(Kind::Type, "DigitalInputTypeDlg", "Type", parent)
{
}

// --- enable ---------------------------------------------------------------

DigitalInputEnableDlg::DigitalInputEnableDlg(QWidget *parent)
    : MyDialog(parent)
    , enableRead(this, DevicePage::notReadYet)
{
    setObjectName(QStringLiteral("DigitalInputEnableDlg"));
    auto *layout = new QVBoxLayout(this);
    auto *box = new QGroupBox(tr("Enable Digital Input"), this);
    auto *grid = new QGridLayout(box);
    for (int i = 0; i < 22; ++i) {
        boxes[i] = new ThreadCheckBox(tr("Enable Digital Input %1").arg(i + 1), box);
        held[i].bind(boxes[i]);
        grid->addWidget(boxes[i], i / 2, i % 2);
    }
    enableRead.showIn(QVector<QWidget *>(std::begin(boxes), std::end(boxes)));
    layout->addWidget(box, 1);
    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton(tr("Save"), this);
    auto *exit = new QPushButton(tr("Exit"), this);
    buttons->addWidget(save);
    buttons->addWidget(exit);
    layout->addLayout(buttons);
    setFixedSizeScaled(400, 500);
    setWindowTitle(tr("Enable"));
    connect(save, &QPushButton::clicked, this, &DigitalInputEnableDlg::pushButtonOk_clicked);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

DigitalInputEnableDlg::~DigitalInputEnableDlg()
{
    threadStop();
}

void DigitalInputEnableDlg::initDevice()
{
    const int h = height() / 5;
    setFixedHeight(int(double(inputCount) / 22 * 4 * h + h));
    for (int i = qMax(0, inputCount); i < 22; ++i)
        boxes[i]->hide();
    refresh();
}

void DigitalInputEnableDlg::refresh()
{
    // Met by a job only from the Refresh menu, which is told why not.
    if (pressWaitsForJob(sender()))
        return;
    for (ThreadCheckBox *box : boxes)
        box->setChecked(false);
    for (HeldValue &value : held)
        value.clear();
    enableRead.forget();
    setBusy(true);
    job = 1;
    startThread(true);
}

void DigitalInputEnableDlg::pushButtonOk_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    if (inputCount > 0 && enableRead.refusesSave())
        return;
    flags = QByteArray(qMax(0, inputCount), '\0');
    serialsAtSave.clear();
    for (int i = 0; i < qMin(22, inputCount); ++i) {
        flags[i] = held[i].outByte(char(boxes[i]->isChecked() ? 1 : 0));
        serialsAtSave << held[i].serial();
    }
    setBusy(true);
    job = 2;
    startSave(true);
}

void DigitalInputEnableDlg::run()
{
    if (job == 1) {
        // A flag for every box shown, or none of them is.
        const int shown = qBound(0, inputCount, 22);
        const BusReply reply = callDevice(DigitalInputOps::readEnable.replying(shown), subnetId, deviceId);
        if (reply.state() == BusReply::NoReply) {
            emit signalsMessage(tr("Get Enable (Time Out)!"), InfoFailure);
            return;
        }
        if (!reply.ok()) {
            emit signalsMessage(reply.message(DigitalInputOps::readEnable), InfoFailure);
            return;
        }
        const QByteArray read = reply.content().left(shown);
        for (int i = 0; i < shown; ++i)
            boxes[i]->setChecked(read.at(i) != 0);
        QMetaObject::invokeMethod(
            this,
            [this, read] {
                for (int i = 0; i < read.size(); ++i)
                    held[i].read(read.mid(i, 1));
            },
            Qt::QueuedConnection);
        enableRead.landed();
        return;
    }
    if (job != 2)
        return;
    const BusOperation *const writes[] = {&DigitalInputOps::writeEnable, &DigitalInputOps::confirmEnable};
    for (int k = 0; k < 2; ++k) {
        const BusOperation *write = writes[k];
        // The second write follows only an accepted first.
        const QByteArray content = k == 0 ? flags : QByteArray(flags.size(), '\0');
        const BusReply reply = callDevice(*write, subnetId, deviceId, content);
        if (reply.state() == BusReply::Cancelled) {
            noteNotSent({writes[0]->name, writes[1]->name}, k);
            return;
        }
        if (!reply.ok()) {
            emit signalsMessage(reply.message(*write), InfoFailure);
            return;
        }
        // The flags the device took are the next baseline.
        if (write == &DigitalInputOps::writeEnable) {
            const QByteArray taken = flags.left(qBound(0, inputCount, 22));
            const QVector<quint64> serials = serialsAtSave;
            QMetaObject::invokeMethod(
                this,
                [this, taken, serials] {
                    for (int i = 0; i < taken.size() && i < serials.size(); ++i)
                        held[i].saved(taken.mid(i, 1), serials.at(i));
                },
                Qt::QueuedConnection);
        }
    }
    emit signalsMessage(tr("Success!"), InfoSuccess);
}

// --- status ---------------------------------------------------------------

DigitalInputStatusDlg::DigitalInputStatusDlg(QWidget *parent)
    : MyDialog(parent)
    , statusView(new ThreadTextEdit(this))
{
    setObjectName(QStringLiteral("DigitalInputStatusDlg"));
    statusView->setReadOnly(true);
    auto *layout = new QVBoxLayout(this);
    auto *box = new QGroupBox(tr("Status"), this);
    (new QVBoxLayout(box))->addWidget(statusView);
    layout->addWidget(box);
    setFixedSizeScaled(300, 450);
    setWindowTitle(tr("Status"));
    pollTimer.setInterval(2000);
    takeDatagrams([this](const QByteArray &data, const QHostAddress &addr, ushort) { dataIsComming(data, addr); });
    connect(&pollTimer, &QTimer::timeout, this, &DigitalInputStatusDlg::getStatus);
}

void DigitalInputStatusDlg::startPolling()
{
    getStatus();
    pollTimer.start();
}

void DigitalInputStatusDlg::getStatus()
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    busSocket.sendPacket(11, DigitalInputOps::pollStatus, uchar(subnetId), uchar(deviceId), nullptr, 0);
}

QString DigitalInputStatusDlg::statusText(const QByteArray &received) const
{
    // At most 8192 bytes are looked at.
    const Bus::HeardPacket heard = Bus::heardPacket(received.left(Bus::maxDatagram));
    const QByteArray &content = heard.content;
    const auto at = [&content](int i) { return i < content.size() ? int(uchar(content.at(i))) : -1; };
    if (!heard.valid || heard.subnet != subnetId || heard.device != deviceId || heard.targetSubnet != subId.toInt()
        || heard.targetDevice != devId.toInt() || heard.operation != 0x012D || at(0) != 0xF8)
        return QString();
    const int count = at(1);
    const int shown = inputCount >= 1 && inputCount < count ? inputCount : count;
    const int extra = (deviceType == 7040 || deviceType == 7050 || deviceType == 7060 || deviceType == 7070) ? 1 : 0;
    // A reply that does not carry every status it counts is dropped whole,
    // like any other unusable datagram: the view keeps the last good one.
    if (shown > 0 && 2 + 2 * shown + extra > content.size())
        return QString();
    QString text;
    for (int i = 0; i < shown; ++i) {
        const int offset = 2 + shown + i + extra;
        const int status = at(offset);
        const char *word = status == 1 ? "Dry Contact %d Status:Disconnect!\r\n\n"
                         : status == 2 ? "Dry Contact %d Status:Disable!\r\n\n"
                                       : "Dry Contact %d Status:Connect!\r\n\n";
        text += QString::asprintf(word, i + 1);
    }
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

void DigitalInputStatusDlg::dataIsComming(QByteArray recv_data, QHostAddress addr)
{
    if (!busSocket.acceptsSender(addr))
        return;
    const QString text = statusText(recv_data);
    if (text.isEmpty())
        return;
    // A user who scrolled keeps the view while it refreshes.
    const int position = statusView->verticalScrollBar()->value();
    statusView->clear();
    statusView->append(text.trimmed().isEmpty() ? QString() : text);
    statusView->verticalScrollBar()->setValue(position);
}

void DigitalInputStatusDlg::closeEvent(QCloseEvent *event)
{
    pollTimer.stop();
    MyDialog::closeEvent(event);
}
