#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

// The security log of the Zigbee gateways: 16-byte records, the kind in the
// high half of byte 0 and the time (seconds since 1970, UTC) big-endian in
// bytes 12 to 15. Kind 1 is a sensor's status with its name, kind 2 a mode
// request, kind 3 a detection with a name.
struct LogRecord
{
    quint32 colour = 0xFF000000;   // 0xFF000000 plus the line's 0xRRGGBB
    qint32 timestamp = 0;
    QString timeText;              // "yyyy-MM-dd HH:mm:ss", UTC
    QString lineText;              // the whole line, ending in CR LF
};

namespace SecurityLog {

constexpr int recordLength = 16;

enum class Decoded {
    Line,     // record holds a line
    None,     // a record that shows nothing (no time, a status or mode unknown)
    End,      // a kind the log does not have: the log ends here
};

Decoded decode(const uchar *bytes, LogRecord &record);

// The records of a page's data, in order, until the first of another kind
// (ended is then set).
QVector<LogRecord> decodePage(const QByteArray &data, bool &ended);

// Newest first; records of the same second keep the order they came in.
void sortNewestFirst(QVector<LogRecord> &records);

// The records within [start, end] (times as "yyyy-MM-dd HH:mm:ss", both
// ends included) whose line holds text, ignoring case (any line when empty).
QVector<LogRecord> search(const QVector<LogRecord> &records, const QString &start, const QString &end,
                          const QString &text);

// The log view's text: a coloured line per record (device names escaped).
QString html(const QVector<LogRecord> &records);

} // namespace SecurityLog
