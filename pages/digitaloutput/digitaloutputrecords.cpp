#include "digitaloutputrecords.h"

#include "textcut.h"

#include <algorithm>

namespace DigitalOutputRecords {

QString commentText(const QByteArray &bytes)
{
    QByteArray text = bytes.left(commentWidth);
    while (text.endsWith(char(0xFF)))
        text.chop(1);
    const int end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    return QString::fromUtf8(text);
}

QByteArray commentBytes(const QString &text)
{
    QByteArray bytes = TextCut::withinUtf8Bytes(text, commentWidth).toUtf8();
    bytes.append(QByteArray(commentWidth - bytes.size(), '\0'));
    return bytes;
}

int cellNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QStringList hvacCells(const QByteArray &record)
{
    if (record.size() < 4)
        return {};
    const int protect = uchar(record.at(0)) * 256 + uchar(record.at(1));
    return {QString::number(protect / 60), QString::number(uchar(record.at(2))),
            QString::number(uchar(record.at(3)))};
}

QByteArray hvacRecord(const QStringList &cells)
{
    const int protect = cellNumber(cells.value(0)) * 60;
    QByteArray record;
    record.append(char((protect / 256) & 0xFF));
    record.append(char(protect % 256 & 0xFF));
    record.append(char(cellNumber(cells.value(1)) & 0xFF));
    record.append(char(cellNumber(cells.value(2)) & 0xFF));
    return record;
}

QVector<int> curtainTimes(const QByteArray &record, int curtains)
{
    QVector<int> seconds;
    for (int k = 0; k < curtains && 2 * k + 1 < record.size(); ++k) {
        const int high = uchar(record.at(2 * k));
        const int low = uchar(record.at(2 * k + 1));
        // Past the spin box's 180 the time is shown as it came (ThreadSpinBox).
        seconds << (high == 0xFF && low == 0xFF ? 30 : high * 256 + low);
    }
    return seconds;
}

QByteArray curtainRecord(const QVector<int> &seconds)
{
    QByteArray record;
    for (int value : seconds) {
        record.append('\0');
        record.append(char(qBound(0, value, 180)));
    }
    return record;
}

ChannelList channelList(const QByteArray &record)
{
    ChannelList list;
    if (record.isEmpty())
        return list;
    // The values follow all the flags the count announces; only channels
    // whose flag and value both arrived are taken.
    const int declared = uchar(record.at(0));
    const int count = qMax(0, std::min({declared, int(record.size()) - 1 - declared, maxListChannels}));
    for (int j = 0; j < count; ++j) {
        list.flags << (record.at(1 + j) != 0);
        list.values << uchar(record.at(1 + declared + j));
    }
    return list;
}

QByteArray channelListRecord(const ChannelList &list)
{
    const int count = qMin(list.size(), maxListChannels);
    QByteArray record(1, char(count));
    for (int j = 0; j < count; ++j)
        record.append(char(list.flags.at(j) ? 1 : 0));
    for (int j = 0; j < count; ++j)
        record.append(char(list.values.value(j) & 0xFF));
    return record;
}

namespace {
constexpr int fanLevels[] = {0, 30, 60, 100};
}

int fanLevelIndex(int level)
{
    for (int i = 1; i < 4; ++i) {
        if (fanLevels[i] == level)
            return i;
    }
    return 0;
}

int fanLevel(int index)
{
    return index >= 1 && index < 4 ? fanLevels[index] : 0;
}

} // namespace DigitalOutputRecords
