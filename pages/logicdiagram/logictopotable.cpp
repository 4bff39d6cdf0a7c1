#include "logictopotable.h"

#include <QRect>

QByteArray LogicTopoPin::bytes() const
{
    QByteArray out;
    out += char(type);
    out += char(source);
    for (quint8 value : parameter)
        out += char(value);
    return out;
}

LogicTopoPin LogicTopoPin::fromBytes(const QByteArray &eight)
{
    LogicTopoPin pin;
    if (eight.size() < 8)
        return pin;
    pin.type = quint8(eight.at(0));
    pin.source = quint8(eight.at(1));
    for (int i = 0; i < 6; ++i)
        pin.parameter[i] = quint8(eight.at(2 + i));
    return pin;
}

LogicTopoPin LogicTopoTable::pin(int i) const
{
    LogicTopoPin out;
    out.type = pinType[i];
    out.source = pinSource[i];
    for (int p = 0; p < 6; ++p)
        out.parameter[p] = pinParameter[i][p];
    return out;
}

void LogicTopoTable::setPin(int i, const LogicTopoPin &pin)
{
    pinType[i] = pin.type;
    pinSource[i] = pin.source;
    for (int p = 0; p < 6; ++p)
        pinParameter[i][p] = pin.parameter[p];
}

bool LogicTopoTable::contains(const QPoint &point) const
{
    return QRect(x, y, width, height).contains(point);
}

int LogicTopoTable::delaySeconds() const
{
    const int colon = delayText.indexOf(QLatin1Char(':'));
    const QString number = colon >= 0 ? delayText.mid(colon + 1) : delayText;
    return number.trimmed().toInt();
}

namespace LogicTopoRecord {

namespace {
const char *const relationNames[] = {"NoRelation", "AND", "OR", "NAND", "NOR"};
}

QString relationText(int code)
{
    return QString::fromLatin1(relationNames[code >= 1 && code <= 4 ? code : 0]);
}

int relationCode(const QString &text)
{
    for (int code = 1; code <= 4; ++code) {
        if (text == QLatin1String(relationNames[code]))
            return code;
    }
    return 0;
}

QByteArray pack(const LogicTopoTable &table, int logicNo)
{
    QByteArray record(recordLength, '\0');
    const int storedY = table.y + yOffset;
    const int delay = table.delaySeconds();
    record[1] = char(logicNo);
    record[2] = char(table.tableNo);
    record[3] = char(relationCode(table.relationText));
    record[5] = char(table.x >> 8);
    record[6] = char(table.x);
    record[7] = char(storedY >> 8);
    record[8] = char(storedY);
    record[9] = char(delay >> 8);
    record[10] = char(delay);
    for (int i = 0; i < LogicTopoTable::pinCount; ++i)
        record.replace(21 + 8 * i, 8, table.pin(i).bytes());
    return record;
}

bool unpack(const QByteArray &record, LogicTopoTable &table)
{
    if (record.size() < recordLength)
        return false;
    const auto u8 = [&record](int i) { return int(uchar(record.at(i))); };
    table.tableNo = quint8(u8(2));
    table.relationText = relationText(u8(3));
    table.x = u8(5) << 8 | u8(6);
    table.y = (u8(7) << 8 | u8(8)) - yOffset;
    table.delayText = QStringLiteral("Delay(S):%1").arg(u8(9) << 8 | u8(10));
    for (int i = 0; i < LogicTopoTable::pinCount; ++i)
        table.setPin(i, LogicTopoPin::fromBytes(record.mid(21 + 8 * i, 8)));
    return true;
}

QByteArray packList(int logicNo, const LogicTopoDiagram &tables)
{
    QByteArray list;
    list += '\0';
    list += char(logicNo);
    list += char(tables.size());
    for (const LogicTopoTable &table : tables)
        list += char(table.tableNo);
    return list;
}

} // namespace LogicTopoRecord
