#include "securitylog.h"

#include "devicetext.h"

#include <QDateTime>

#include <algorithm>

namespace SecurityLog {

namespace {

constexpr quint32 black = 0xFF000000;
constexpr quint32 red = 0xFFFF0000;
constexpr quint32 blue = 0xFF0000FF;

QString nameAt(const uchar *bytes, int at, int length)
{
    char text[32] = {};
    copyDeviceText(text, bytes + at, length, false);
    return QString::fromUtf8(text);
}

} // namespace

Decoded decode(const uchar *bytes, LogRecord &record)
{
    const int kind = bytes[0] >> 4;
    if (kind < 1 || kind > 3)
        return Decoded::End;
    record = LogRecord();
    record.timestamp = qint32(quint32(bytes[12]) << 24 | quint32(bytes[13]) << 16 | quint32(bytes[14]) << 8 | bytes[15]);
    if (record.timestamp == 0)
        return Decoded::None;
    record.timeText = QDateTime::fromSecsSinceEpoch(record.timestamp, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString crlf = QStringLiteral("\r\n");
    switch (kind) {
    case 1: {
        static const char *const words[] = {"Normal", "Detected", "Tampered"};
        const int status = bytes[0] & 0x0F;
        if (status > 2)
            return Decoded::None;
        record.lineText = record.timeText + QLatin1Char(' ') + nameAt(bytes, 2, 10) + QLatin1Char(' ')
                          + QLatin1String(words[status]) + crlf;
        record.colour = status == 1 ? red : black;
        return Decoded::Line;
    }
    case 2: {
        QString mode;
        switch (bytes[3]) {
        case 1: mode = QStringLiteral("%1-%2 Ask for Vacation Mode"); break;
        case 2: mode = QStringLiteral("%1-%2 Ask for Away Mode"); break;
        case 3: mode = QStringLiteral("%1-%2 Ask for Night Mode"); break;
        case 6: mode = QStringLiteral("%1-%2 Ask for DisArm Mode"); break;
        default: return Decoded::None;
        }
        record.lineText = record.timeText + QLatin1Char(' ') + mode.arg(bytes[1]).arg(bytes[2]) + crlf;
        record.colour = blue;
        return Decoded::Line;
    }
    default:
        record.lineText = record.timeText + QStringLiteral(" %1-%2 ").arg(bytes[1]).arg(bytes[2]) + nameAt(bytes, 4, 8)
                          + QStringLiteral(" Detected") + crlf;
        record.colour = blue;
        return Decoded::Line;
    }
}

QVector<LogRecord> decodePage(const QByteArray &data, bool &ended)
{
    ended = false;
    QVector<LogRecord> records;
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    for (int at = 0; at + recordLength <= data.size(); at += recordLength) {
        LogRecord record;
        switch (decode(bytes + at, record)) {
        case Decoded::Line: records << record; break;
        case Decoded::None: break;
        case Decoded::End: ended = true; return records;
        }
    }
    return records;
}

void sortNewestFirst(QVector<LogRecord> &records)
{
    std::stable_sort(records.begin(), records.end(),
                     [](const LogRecord &a, const LogRecord &b) { return a.timestamp > b.timestamp; });
}

QVector<LogRecord> search(const QVector<LogRecord> &records, const QString &start, const QString &end,
                          const QString &text)
{
    QVector<LogRecord> found;
    const QString wanted = text.toLower();
    for (const LogRecord &record : records) {
        if (start > record.timeText || end < record.timeText)
            continue;
        if (!wanted.isEmpty() && !record.lineText.toLower().contains(wanted))
            continue;
        found << record;
    }
    return found;
}

QString html(const QVector<LogRecord> &records)
{
    QString text;
    for (const LogRecord &record : records) {
        text += QString::asprintf("<font style='font-size:20px;color:#%02x%02x%02x;'>", (record.colour >> 16) & 0xFF,
                                  (record.colour >> 8) & 0xFF, record.colour & 0xFF)
                + record.lineText.toHtmlEscaped() + QStringLiteral("</font>");
    }
    return QStringLiteral("<pre>") + text + QStringLiteral("</pre>");
}

} // namespace SecurityLog
