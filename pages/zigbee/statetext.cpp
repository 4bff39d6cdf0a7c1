#include "statetext.h"

namespace {

const QString valueOpen = QStringLiteral("<font style='font-size:18px;font-weight:bold;color:#ff8000;'>\"");
const QString alarmOpen = QStringLiteral("<font style='font-size:18px;font-weight:bold;color:red;'>\"");
const QString fragmentClose = QStringLiteral("\"</font>");

QString label(const QString &name)
{
    return QStringLiteral("<font style='color:darkGray;'>\"") + name.toHtmlEscaped() + fragmentClose + QLatin1Char(':');
}

} // namespace

QString StateText::value(const QString &text)
{
    return valueOpen + text.toHtmlEscaped() + fragmentClose + QLatin1Char(',');
}

QString StateText::alarm(const QString &text)
{
    return alarmOpen + text.toHtmlEscaped() + fragmentClose + QLatin1Char(',');
}

StateText &StateText::entry(const QString &name, const QString &fragment)
{
    text += label(name) + fragment;
    return *this;
}

StateText &StateText::alarms(const QString &name, const QStringList &fragments)
{
    if (fragments.isEmpty())
        return *this;
    QString list = fragments.join(QString());
    list.chop(1);   // the last fragment's comma
    return entry(name, QLatin1Char('[') + list + QStringLiteral("],"));
}

StateText &StateText::markup(const QString &raw)
{
    text += raw;
    return *this;
}

QString StateText::finish(const quint8 (&time)[7]) const
{
    const QString stamp = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", time[0] << 8 | time[1], time[2], time[3],
                                            time[4], time[5], time[6]);
    return text + label(QStringLiteral("LastUpdateTime")) + valueOpen + stamp + fragmentClose + QLatin1Char('}');
}

QString StateText::finish() const
{
    return text + QLatin1Char('}');
}
