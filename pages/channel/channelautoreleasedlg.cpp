#include "channelautoreleasedlg.h"

#include "channeloperations.h"
#include "channelpage.h"
#include "multilistctrl.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

const QStringList minuteSteps{QStringLiteral("5mins"),  QStringLiteral("10mins"), QStringLiteral("15mins"),
                              QStringLiteral("30mins"), QStringLiteral("45mins"), QStringLiteral("60mins")};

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
    connect(table, &MultiListCtrl::cellWidgetTextChanged, this, &ChannelAutoReleaseDlg::cellWidgetTextChanged);
    addJob(1, [this] { read(); });
    addJob(2, [this] { save(); });
}

QPair<QString, QString> ChannelAutoReleaseDlg::timeTexts(int code)
{
    if (code <= 180)
        return {tr("Second"), QString::number(code)};
    const int step = code <= 186 ? code - 181 : 0;
    return {tr("Minute"), minuteSteps.at(step)};
}

int ChannelAutoReleaseDlg::timeCode(const QString &type, const QString &time)
{
    if (type == tr("Minute")) {
        const int step = minuteSteps.indexOf(time);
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
    if (isThreadRunning())
        return;
    endRowEdit();
    table->QTableWidget::setRowCount(0);
    loaded.clear();
    changed = false;
    startJob(1);
}

void ChannelAutoReleaseDlg::captureInputs(int job)
{
    if (job == 1) {
        reading.clear();
        return;
    }
    // Rows left as they were go back with the bytes read.
    const int count = table->QTableWidget::rowCount();
    QByteArray flags;
    QByteArray codes;
    for (int row = 0; row < count; ++row) {
        const QStringList texts{text(row, 0), text(row, 1), text(row, 2), text(row, 3), text(row, 4)};
        const bool same = row < loaded.size() && loaded.at(row).texts == texts;
        flags.append(char(same ? loaded.at(row).flag : (texts.at(2) == tr("Enable") ? 1 : 0)));
        codes.append(char(same ? loaded.at(row).code : timeCode(texts.at(3), texts.at(4))));
    }
    sending = QByteArray(1, char(count)) + flags + codes;
}

void ChannelAutoReleaseDlg::read()
{
    BusReply reply = call(ChannelOperations::readAutoRelease);
    const int count = reply.byte(0);
    if (!reply.need(1 + 2 * qMax(count, 0))) {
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
        if (!ChannelComments::read(ChannelOperations::readChannelComment, target().subnetId, target().deviceId, number,
                                   comment)
                 .ok()) {
            report(QStringLiteral("Get %1th Channel Comment (Time Out)!").arg(number));
            break;
        }
        const auto time = timeTexts(channel.code);
        channel.texts = QStringList{QString::number(number), comment, channel.flag ? tr("Enable") : tr("Disable"),
                                    time.first, time.second};
        reading << channel;
    }
    const QVector<Channel> rows = reading;
    onGuiThread([this, rows] {
        loaded = rows;
        for (const Channel &channel : rows)
            appendRow(channel.texts);
    });
}

void ChannelAutoReleaseDlg::pushButtonOk_clicked()
{
    endRowEdit();
    startJob(2);
}

void ChannelAutoReleaseDlg::save()
{
    if (!changed)
        return;
    if (!check(call(ChannelOperations::writeAutoRelease, sending), ChannelOperations::writeAutoRelease))
        return;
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
        if (synchronous(0))
            copyToOtherRows(2, table->comboCurrentText(2));
    } else if (column == 3) {
        table->commitCellEditor(row, 4);
        openTimeEditor(row);
        if (synchronous(1))
            copyToOtherRows(3, table->comboCurrentText(3));
    } else if (column == 4 && synchronous(2)) {
        copyToOtherRows(4, table->comboCurrentText(4), 3, table->comboCurrentText(3));
    }
    changed = true;
}

void ChannelAutoReleaseDlg::cellWidgetTextChanged(int column, QString value)
{
    if (column == 4 && synchronous(2))
        copyToOtherRows(4, value, 3, table->comboCurrentText(3));
    changed = true;
}
