#include "channelautoreleasedlg.h"

#include "channeloperations.h"
#include "channelpage.h"
#include "multilistctrl.h"
#include "textnumbers.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

const QStringList minuteSteps{QStringLiteral("5mins"),  QStringLiteral("10mins"), QStringLiteral("15mins"),
                              QStringLiteral("30mins"), QStringLiteral("45mins"), QStringLiteral("60mins")};

// A minute time given the Second type: its step's number of seconds, the
// first step's for a code no step names (said as read).
QString secondsOfMinutes(const QString &time)
{
    const QString step = minuteSteps.contains(time) ? time : minuteSteps.first();
    return QString::number(qBound(1, TextNumbers::leadingInt(step), 180));
}

} // namespace

ChannelAutoReleaseDlg::ChannelAutoReleaseDlg(ChannelPage *opener)
    : ChannelDialog(opener, {tr("Auto Release"),
                             {tr("Synchronously Modify Release Switch"), tr("Synchronously Modify Release Time Type"),
                              tr("Synchronously Modify Release Time")},
                             tr("Modify Auto Release In Current Area"),
                             {{tr("Channel NO."), 150}, {tr("Comment"), 250}, {tr("Release Enable/Disable"), 250},
                              {tr("Time Type"), 150}, {tr("Time(s/min)"), 0}}})
{
    auto *noteRow = new QHBoxLayout;
    auto *note = new QLabel(
        tr("When the curtain or air conditioner function is on,the automatic release function will not work!"), this);
    QPalette red = note->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    note->setPalette(red);
    noteRow->addWidget(note);
    addInputRow(noteRow);
    saveJobNumber = 2;
    connect(table, &QTableWidget::itemClicked, this, &ChannelAutoReleaseDlg::autoReleaseTableWidgetItemClicked);
    connect(table, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
            &ChannelAutoReleaseDlg::cellWidgetComboBoxCurrentIndexChanged);
    connect(table, &MultiListCtrl::cellWidgetComboBoxPicked, this, &ChannelAutoReleaseDlg::cellWidgetComboBoxPicked);
    connect(table, &MultiListCtrl::cellWidgetTextCommitted, this, &ChannelAutoReleaseDlg::cellWidgetTextCommitted);
    addJob(1, [this] { read(); });
    addJob(2, [this] { save(); });
}

QPair<QString, QString> ChannelAutoReleaseDlg::timeTexts(int code)
{
    if (code <= 180)
        return {tr("Second"), QString::number(code)};
    // A minute code no step names is said as read.
    return {tr("Minute"), code <= 186 ? minuteSteps.at(code - 181) : QString::number(code)};
}

int ChannelAutoReleaseDlg::timeCode(const QString &type, const QString &time)
{
    if (type == tr("Minute")) {
        const int step = minuteSteps.indexOf(time);
        // A code past the steps, said as read, is what shows.
        const int said = time.toInt();
        if (step < 0 && said > 186 && said <= 255)
            return said;
        return 181 + qMax(step, 0);
    }
    return time.toInt() & 0xFF;
}

void ChannelAutoReleaseDlg::loadHeader()
{
    ChannelDialog::loadHeader();
    refresh();
}

void ChannelAutoReleaseDlg::refresh()
{
    // Met by a job only from the Refresh menu, which is told why not.
    if (pressWaitsForJob(sender()))
        return;
    endRowEdit();
    table->QTableWidget::setRowCount(0);
    loaded.clear();
    readDone = false;
    changed = false;
    startJob(1);
}

void ChannelAutoReleaseDlg::captureInputs(int job)
{
    if (job == 1) {
        reading.clear();
        return;
    }
    // Every channel read goes back; a flag or time the user did not change
    // keeps the byte held, one the user set goes out as what its cell shows.
    sending = loaded;
    for (int row = 0; row < sending.size() && row < table->QTableWidget::rowCount(); ++row) {
        Channel &channel = sending[row];
        channel.flag = heldOrEdited(row, 2, channel.flag,
                                    [](const QString &shown) { return shown == tr("Enable") ? 1 : 0; });
        if (edited(row, 3) || edited(row, 4))
            channel.code = timeCode(text(row, 3), text(row, 4));
        channel.texts = QStringList{text(row, 0), text(row, 1), text(row, 2), text(row, 3), text(row, 4)};
    }
}

void ChannelAutoReleaseDlg::read()
{
    const BusReply reply = call(ChannelOperations::readAutoRelease);
    const int count = reply.byte(0);
    if (!reply.ok()) {
        report(reply.message(ChannelOperations::readAutoRelease));
        return;
    }
    const int first = ChannelConditions::firstChannel(target().deviceType);
    for (int i = 0; i < count; ++i) {
        Channel channel;
        channel.flag = reply.byte(1 + i);
        channel.code = reply.byte(1 + count + i);
        const int number = first + i;
        QString comment;
        // Rows of some channels only would save a shorter record: nothing is shown.
        if (!ChannelComments::read(ChannelOperations::readChannelComment, target().subnetId, target().deviceId, number,
                                   comment)
                 .ok()) {
            report(QStringLiteral("Get %1th Channel Comment (Time Out)!").arg(number));
            return;
        }
        const auto time = timeTexts(channel.code);
        channel.texts = QStringList{QString::number(number), comment, channel.flag ? tr("Enable") : tr("Disable"),
                                    time.first, time.second};
        reading << channel;
    }
    const QVector<Channel> rows = reading;
    onGuiThread([this, rows] {
        loaded = rows;
        readDone = true;
        for (const Channel &channel : rows)
            appendRow(channel.texts);
    });
}

void ChannelAutoReleaseDlg::pushButtonOk_clicked()
{
    endRowEdit();
    if (!readDone) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    startSave(2);
}

void ChannelAutoReleaseDlg::save()
{
    if (!changed)
        return;
    QByteArray flags;
    QByteArray codes;
    for (const Channel &channel : qAsConst(sending)) {
        flags.append(char(channel.flag));
        codes.append(char(channel.code));
    }
    const QByteArray record = QByteArray(1, char(sending.size())) + flags + codes;
    if (!check(call(ChannelOperations::writeAutoRelease, record), ChannelOperations::writeAutoRelease))
        return;
    const QVector<Channel> saved = sending;
    onGuiThread([this, saved] { loaded = saved; });
    savedAsBaseline();
    changed = false;
    report(QStringLiteral("Success!"), InfoSuccess);
}

void ChannelAutoReleaseDlg::openTimeEditor(int row)
{
    if (table->comboCurrentText(3) == tr("Minute")) {
        table->setColumnEditor(4, 0, 0, 255, QString(), 0, QString(), 0, 59, 0, 59, 0, 9, 0);
        table->createCellEditor(row, 4, MultiListCtrl::ComboBoxEditor);
        table->addComboItems(4, minuteSteps);
        table->selectComboItemByText(row, 4);
    } else {
        table->setColumnEditor(4, 0, 1, 180, QString(), 0, QString(), 0, 59, 0, 59, 0, 9, 0);
        table->createCellEditor(row, 4, MultiListCtrl::LineEditEditor);
    }
}

void ChannelAutoReleaseDlg::openTimeEditors(int row)
{
    table->setColumnEditor(3, 0, 0, 255, QString(), 0, QString(), 0, 59, 0, 59, 0, 9, 0);
    table->createCellEditor(row, 3, MultiListCtrl::ComboBoxEditor);
    table->addComboItems(3, {tr("Second"), tr("Minute")});
    table->selectComboItemByText(row, 3);
    openTimeEditor(row);
}

void ChannelAutoReleaseDlg::autoReleaseTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || !beginRowEdit(item->row()))
        return;
    const int row = item->row();
    table->setColumnEditor(2, 0, 0, 255, QString(), 0, QString(), 0, 59, 0, 59, 0, 9, 0);
    table->createCellEditor(row, 2, MultiListCtrl::ComboBoxEditor);
    table->addComboItems(2, {tr("Disable"), tr("Enable")});
    table->selectComboItemByText(row, 2);
    if (table->comboCurrentIndex(2) == 1)
        openTimeEditors(row);
}

void ChannelAutoReleaseDlg::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    const int row = table->editingRow();
    if (column == 2) {
        table->commitCellEditor(row, 3);
        table->commitCellEditor(row, 4);
        if (index == 1)
            openTimeEditors(row);
    } else if (column == 3) {
        table->commitCellEditor(row, 4);
        // The time follows the type the user chose: the new editor's value is
        // the one chosen, not the old type's text given back.
        const bool minutes = table->comboCurrentText(3) == tr("Minute");
        if (!minutes)
            setText(row, 4, secondsOfMinutes(text(row, 4)));
        openTimeEditor(row);
        if (minutes)
            table->adoptComboItem(4);
        else
            table->setCellEdited(row, 4, true);
    }
    changed = true;
}

// The user's pick, the item shown too, goes to the other rows. A time type
// copied onto a row of the other type gives its time as the pick there
// does: a second count within 1 to 180, a minute step named, else the first.
void ChannelAutoReleaseDlg::cellWidgetComboBoxPicked(int column, int)
{
    if (column == 2 && synchronous(0)) {
        copyToOtherRows(2, table->comboCurrentText(2));
    } else if (column == 3 && synchronous(1)) {
        const QString type = table->comboCurrentText(3);
        const bool minutes = type == tr("Minute");
        for (int row = 0; row < table->QTableWidget::rowCount(); ++row) {
            if (row == table->editingRow() || text(row, 3) == type)
                continue;
            const QString time = text(row, 4);
            setText(row, 4, minutes ? (minuteSteps.contains(time) ? time : minuteSteps.first())
                                    : secondsOfMinutes(time));
            table->setCellEdited(row, 4, true);
        }
        copyToOtherRows(3, type);
    } else if (column == 4 && synchronous(2)) {
        copyToOtherRows(4, table->comboCurrentText(4), 3, table->comboCurrentText(3));
    }
    changed = true;
}

void ChannelAutoReleaseDlg::cellWidgetTextCommitted(int column, QString value)
{
    if (column == 4 && synchronous(2))
        copyToOtherRows(4, value, 3, table->comboCurrentText(3));
    changed = true;
}
