/*
 * Declares for LogicPage a form with two conditions only, a time point and the weekdays, in a
 * 12-byte record with a one-byte mask.
 */
#include "logictemplate2.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LogicTemplate2", text);
}

LogicPage::Declaration timeOnly()
{
    LogicPage::Declaration d;
    d.recordLength = 12;
    d.maskBytes = 1;
    d.validBit = 0x80;
    d.relation = false;
    d.items.push_back(LogicItem::timePoint(tr("Time"), 0x01, 7, tr("The time has been changed!")));
    // Byte 11 is the last of the record; the time point takes 7 to 10.
    d.items.push_back(LogicItem::week(0x02, 11));
    d.statusLines = {LogicStatus::clock("Current Time:", 3), LogicStatus::weekday(9)};
    d.statusReplyLength = 10;
    d.commandTimeout = QStringLiteral("Get %1th Command (Time Out)!");
    return d;
}

} // namespace

LogicTemplate2::LogicTemplate2(QWidget *parent)
    : LogicPage(timeOnly(), parent)
{
}
