#include "othertemplate2.h"

#include "devicetext.h"
#include "editlistctrl.h"
#include "field.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace TrvRecords {

namespace {

QString deviceText(const QByteArray &bytes, bool printableOnly)
{
    char text[256] = {};
    copyDeviceText(text, reinterpret_cast<const uchar *>(bytes.constData()), qMin(int(bytes.size()), 255),
                   printableOnly);
    return printableOnly ? QString::fromLatin1(text) : QString::fromUtf8(text);
}

QString tr(const char *text)
{
    return QCoreApplication::translate("OtherTemplate2", text);
}

} // namespace

QStringList infoCells(const QByteArray &info)
{
    const auto at = [&info](int index) { return int(uchar(info.at(index))); };
    return {at(5) == 1 ? tr("Yes") : tr("No"),
            deviceText(info.mid(6, 4), true),
            deviceText(info.mid(10, 16), true),
            deviceText(info.mid(26, 10), true),
            at(36) == 0 ? tr("Off") : tr("On"),
            QString::number(at(37)),
            QString::number(at(38)),
            QString::asprintf("%.1f", at(39) / 10.0)};
}

QString commentText(const QByteArray &bytes)
{
    return deviceText(bytes.left(commentBytes), false);
}

QByteArray commentRecord(const QString &text)
{
    QByteArray bytes;
    Field::text(0, commentBytes).encode(bytes, text);
    return bytes;
}

} // namespace TrvRecords

using namespace TrvRecords;

OtherTemplate2::OtherTemplate2(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("OtherTemplate2");
    auto *gateway = new QGroupBox(tr("TRV Gateway"), this);
    auto *gatewayGrid = new QGridLayout(gateway);
    auto *reset = new QPushButton(tr("Reset TRV Gateway"), gateway);
    auto *refreshAll = new QPushButton(tr("Refresh All TRV Devices"), gateway);
    gatewayGrid->addWidget(reset, 0, 0, Qt::AlignRight);
    gatewayGrid->addWidget(refreshAll, 1, 0, Qt::AlignRight);
    gatewayGrid->setRowStretch(2, 1);

    auto *channelGroup = new QGroupBox(tr("TRV Channels"), this);
    auto *channelGrid = new QGridLayout(channelGroup);
    auto *saveComment = new QPushButton(tr("Save Comment"), channelGroup);
    auto *remove = new QPushButton(tr("Delete"), channelGroup);
    trvTable = new EditListCtrl(EditListCtrl::maxColumns);
    trvTable->setParent(channelGroup);
    trvTable->setColumnCount(10);
    trvTable->setHorizontalHeaderLabels({tr("TRV NO."), tr("Comment"), tr("Use"), tr("TRV ID"), tr("Product ID"),
                                         tr("Version"), tr("On/Off"), tr("Setting Temperature(°C)"),
                                         tr("Room Temperature(°C)"), tr("Battery Voltage(V)")});
    const int widths[] = {80, 120, 80, 100, 100, 80, 80, 150, 150};
    for (int column = 0; column < 9; ++column)
        trvTable->setColumnWidth(column, widths[column]);
    trvTable->horizontalHeader()->setStretchLastSection(true);
    trvTable->setColumnEditor(1, 0, 0, 255, commentBytes, 0, 0);
    channelGrid->addWidget(saveComment, 0, 0, Qt::AlignRight);
    channelGrid->addWidget(remove, 1, 0, Qt::AlignRight);
    channelGrid->addWidget(trvTable, 2, 0);
    channelGrid->setRowStretch(2, 1);

    auto *column = new QGridLayout;
    column->setSpacing(20);
    column->addWidget(buildDeviceSelector(), 0, 0);
    column->addWidget(gateway, 1, 0);
    column->addWidget(channelGroup, 2, 0);
    column->setRowStretch(2, 1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(column, 6);
    outer->addLayout(new QVBoxLayout, 4);

    addReadStep([this] { return readAllTrvs(); });
    addJob(2, [this] { saveComments(); });
    addJob(3, [this] { deleteTrvs(); });
    addJob(4, [this] { simple(TrvOps::reset); });
    addJob(5, [this] { simple(TrvOps::refreshAll); });

    connect(this, &MyDialog::dlgChanged, this, &OtherTemplate2::setDlgChanged);
    connect(saveComment, &QPushButton::clicked, this, &OtherTemplate2::pushButtonComment_clicked);
    connect(remove, &QPushButton::clicked, this, &OtherTemplate2::pushButtonDelete_clicked);
    connect(reset, &QPushButton::clicked, this, &OtherTemplate2::pushButtonReset_clicked);
    connect(refreshAll, &QPushButton::clicked, this, &OtherTemplate2::pushButtonRefresh_clicked);
}

bool OtherTemplate2::tableRead()
{
    if (trvTable->QTableWidget::rowCount() > 0)
        return true;
    emit signalsMessage(notReadYet, InfoFailure);
    return false;
}

void OtherTemplate2::pushButtonComment_clicked()
{
    if (tableRead())
        startJob(2);
}

void OtherTemplate2::pushButtonDelete_clicked()
{
    if (!tableRead())
        return;
    if (trvTable->selectedRows().isEmpty()) {
        emit signalsMessage(tr("Please select the item you want to delete!"), InfoFailure);
        return;
    }
    startJob(3);
}

void OtherTemplate2::pushButtonReset_clicked()
{
    if (tableRead())
        startJob(4);
}

void OtherTemplate2::pushButtonRefresh_clicked()
{
    if (tableRead())
        startJob(5);
}

void OtherTemplate2::clearFields()
{
    savedComments.clear();
    trvTable->setRowCount(0);
}

void OtherTemplate2::captureInputs(int job)
{
    Q_UNUSED(job)
    jobRows.clear();
    jobTyped.clear();
    jobSelected.clear();
    for (int row = 0; row < trvTable->QTableWidget::rowCount(); ++row) {
        trvTable->commitCellEditor(row, 1);
        const QTableWidgetItem *number = trvTable->QTableWidget::item(row, 0);
        const QTableWidgetItem *comment = trvTable->QTableWidget::item(row, 1);
        jobRows << qMakePair(number ? number->text().toInt() : 0, comment ? comment->text() : QString());
        jobTyped << trvTable->cellEdited(row, 1);
    }
    for (int row : trvTable->selectedRows()) {
        if (row >= 0 && row < jobRows.size())
            jobSelected << qMakePair(row, jobRows.at(row).first);
    }
}

void OtherTemplate2::setInfo(int row, const QStringList &cells)
{
    for (int i = 0; i < cells.size(); ++i)
        trvTable->setItem(row, 2 + i, new QTableWidgetItem(cells.at(i)));
}

bool OtherTemplate2::readAllTrvs()
{
    savedComments.clear();
    trvTable->setRowCount(0);
    for (int index = 0; index < channels; ++index) {
        const BusOperation commentRead = TrvOps::readComment.numbered(index + 1);
        // A channel short or missing fails the whole list: no row is left to save.
        const auto failed = [this] {
            savedComments.clear();
                    trvTable->setRowCount(0);
            return false;
        };
        const BusReply comment = call(commentRead, QByteArray(1, char(index)));
        if (!check(comment, commentRead))
            return failed();
        const BusOperation infoRead = TrvOps::readInfo.numbered(index + 1);
        const BusReply info = call(infoRead, QByteArray(1, char(index)));
        if (!check(info, infoRead))
            return failed();
        const QString text = commentText(comment.content());
        const int row = trvTable->rowCount();
        trvTable->insertRow(row);
        trvTable->setItem(row, 0, new QTableWidgetItem(QString::number(index + 1)));
        trvTable->setItem(row, 1, new QTableWidgetItem(text));
        setInfo(row, infoCells(info.content()));
        savedComments.insert(index + 1, text);
    }
    return true;
}

void OtherTemplate2::saveComments()
{
    int sent = 0;
    for (int at = 0; at < jobRows.size(); ++at) {
        const auto &row = jobRows.at(at);
        const int number = row.first;
        // A comment the user typed goes out, also typed back to what it
        // showed; one left alone stays as the device holds it.
        if (number < 1 || number > channels || !jobTyped.value(at))
            continue;
        const BusOperation write = TrvOps::writeComment.numbered(number);
        // Touched, it goes as the code of what its cell holds.
        const QByteArray record = commentRecord(row.second);
        if (!check(call(write, QByteArray(1, char(number - 1)) + record), write))
            return;
        savedComments.insert(number, row.second);
        QMetaObject::invokeMethod(this, [this, at] { trvTable->setCellEdited(at, 1, false); }, Qt::QueuedConnection);
        ++sent;
    }
    if (sent == 0)
        report(nothingToSave(), InfoTip);
    else
        report(QStringLiteral("Success!"), InfoSuccess);
}

void OtherTemplate2::deleteTrvs()
{
    if (jobSelected.isEmpty())
        return;
    for (const auto &selected : qAsConst(jobSelected)) {
        const int number = selected.second;
        if (number < 1 || number > channels)
            continue;
        if (!check(call(TrvOps::deleteTrv, QByteArray(1, char(number - 1))), TrvOps::deleteTrv))
            return;
        const BusOperation infoRead = TrvOps::readInfo.numbered(number);
        const BusReply info = call(infoRead, QByteArray(1, char(number - 1)));
        if (!check(info, infoRead))
            return;
        setInfo(selected.first, infoCells(info.content()));
    }
    report(QStringLiteral("Success!"), InfoSuccess);
}

void OtherTemplate2::simple(const BusOperation &operation)
{
    if (check(call(operation), operation))
        report(QStringLiteral("Success!"), InfoSuccess);
}
