#include "builtinircodes.h"

#include "textcut.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QtEndian>

const QString BuiltInIRCodes::brandListPath = QStringLiteral(":/myFiles/xml/brand.xml");
const QString BuiltInIRCodes::tablePath = QStringLiteral(":/myFiles/ir/ircodes.bin");

namespace {

constexpr int kindCount = 6;
const char *const elements[kindCount] = {"ARC", "TV", "TVBOX", "IPTV", "DVD", "PJT"};
// Where a test takes the test key from in a record of kinds 3 to 7.
const int testKeyAt[kindCount] = {0, 1, 37, 5, 33, 3};

// Kinds 3 to 7 have data of their own; all others read the AC data.
int tableOf(int kind)
{
    return kind >= 3 && kind <= 7 ? kind - 2 : 0;
}

bool hasMessages(int kind)
{
    return kind >= 1 && kind <= 7;
}

struct KindTable
{
    int recordLength = 0;
    int rowLength = 0;
    int codeSets = 0;
    QVector<QVector<int>> rows;
    QByteArray records;
};

// The tables as the resource holds them (see resources/tools/make_ir_codes.py);
// a damaged resource gives no data at all.
class Tables
{
public:
    static const Tables &instance()
    {
        static const Tables tables;
        return tables;
    }
    const KindTable &of(int kind) const { return kinds[tableOf(kind)]; }

private:
    Tables()
    {
        QFile file(BuiltInIRCodes::tablePath);
        if (!file.open(QIODevice::ReadOnly) || !parse(qUncompress(file.readAll()))) {
            qWarning("The built-in IR code tables cannot be read.");
            for (KindTable &table : kinds)
                table = KindTable();
        }
    }

    bool parse(const QByteArray &data)
    {
        int at = 0;
        auto u16 = [&](int &value) {
            if (at + 2 > data.size())
                return false;
            value = qFromLittleEndian<quint16>(data.constData() + at);
            at += 2;
            return true;
        };
        auto u8 = [&](int &value) {
            if (at + 1 > data.size())
                return false;
            value = uchar(data.at(at++));
            return true;
        };
        int version = 0;
        int count = 0;
        if (!data.startsWith("KIRC") || (at = 4, !u16(version) || !u16(count)) || version != 1 || count != kindCount)
            return false;
        int brands[kindCount] = {};
        for (int i = 0; i < kindCount; ++i) {
            int code = 0;
            KindTable &table = kinds[i];
            if (!u8(code) || !u8(table.recordLength) || !u16(brands[i]) || !u16(table.rowLength)
                || !u16(table.codeSets) || code != (i == 0 ? 1 : i + 2))
                return false;
        }
        for (int i = 0; i < kindCount; ++i) {
            KindTable &table = kinds[i];
            for (int brand = 0; brand < brands[i]; ++brand) {
                int length = 0;
                if (!u16(length) || length > table.rowLength)
                    return false;
                QVector<int> row(length);
                for (int &number : row) {
                    if (!u16(number))
                        return false;
                }
                table.rows << row;
            }
            const int bytes = table.recordLength * table.codeSets;
            if (at + bytes > data.size())
                return false;
            table.records = data.mid(at, bytes);
            at += bytes;
        }
        return at == data.size();
    }

    KindTable kinds[kindCount];
};

// Text of an item: what the parentheses hold, if any, trimmed and upper-cased.
QString shownName(const QString &text)
{
    QString name = text;
    const int open = name.indexOf(QLatin1Char('('));
    if (open >= 0) {
        name = name.mid(open + 1);
        const int close = name.indexOf(QLatin1Char(')'));
        if (close >= 0)
            name.truncate(close);
    }
    return name.trimmed().toUpper();
}

quint8 checksum(const QByteArray &bytes)
{
    quint8 sum = 0;
    for (char byte : bytes)
        sum = quint8(sum + uchar(byte));
    return sum;
}

} // namespace

QString BuiltInIRCodes::elementName(int kind)
{
    return QLatin1String(elements[tableOf(kind)]);
}

QVector<BrandEntry> BuiltInIRCodes::brandEntries(int kind)
{
    QFile file(brandListPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return brandEntries(kind, file.readAll());
}

QVector<BrandEntry> BuiltInIRCodes::brandEntries(int kind, const QByteArray &xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return {};
    const QDomElement list = document.documentElement().firstChildElement(elementName(kind));
    QVector<BrandEntry> entries;
    QHash<QString, int> seen;
    int position = 0;
    for (QDomElement item = list.firstChildElement(); !item.isNull(); item = item.nextSiblingElement(), ++position) {
        const QString name = shownName(item.text());
        const int count = ++seen[name];
        // A name met before carries the count of its meetings so far.
        const QString shown = count > 1 ? QStringLiteral("%1 %2").arg(name).arg(count) : name;
        entries << BrandEntry{position, TextCut::withinUtf8Bytes(shown, 127)};
    }
    return entries;
}

int BuiltInIRCodes::brandCount(int kind)
{
    return Tables::instance().of(kind).rows.size();
}

int BuiltInIRCodes::rowLength(int kind)
{
    return qMax(0, Tables::instance().of(kind).rowLength - 1);
}

int BuiltInIRCodes::codeCount(int kind, int brand)
{
    const KindTable &table = Tables::instance().of(kind);
    return brand >= 0 && brand < table.rows.size() ? table.rows.at(brand).size() : 0;
}

int BuiltInIRCodes::codeSetNumber(int kind, int brand, int sequence)
{
    const KindTable &table = Tables::instance().of(kind);
    if (brand < 0 || brand >= table.rows.size())
        return -1;
    const QVector<int> &row = table.rows.at(brand);
    return sequence >= 1 && sequence <= row.size() ? row.at(sequence - 1) : -1;
}

int BuiltInIRCodes::codeSetCount(int kind)
{
    return Tables::instance().of(kind).codeSets;
}

int BuiltInIRCodes::recordLength(int kind)
{
    return Tables::instance().of(kind).recordLength;
}

QByteArray BuiltInIRCodes::record(int kind, int codeSet)
{
    const KindTable &table = Tables::instance().of(kind);
    if (codeSet < 0 || codeSet >= table.codeSets)
        return QByteArray();
    return table.records.mid(codeSet * table.recordLength, table.recordLength);
}

QByteArray BuiltInIRCodes::buildTestMessage(int kind, int codeSet)
{
    return testMessage(kind, codeSet, record(kind, codeSet));
}

QByteArray BuiltInIRCodes::buildSaveMessage(int kind, int codeSet)
{
    return saveMessage(kind, codeSet, record(kind, codeSet));
}

QByteArray BuiltInIRCodes::testMessage(int kind, int codeSet, const QByteArray &record)
{
    if (!hasMessages(kind) || record.isEmpty())
        return QByteArray();
    QByteArray message;
    const int table = tableOf(kind);
    if (table == 0) {
        const int n = uchar(record.at(0));
        // A length past the record would read beyond it.
        if (n + 1 > record.size())
            return QByteArray();
        message = QByteArray::fromHex("3001") + char(codeSet >> 8 & 0xFF) + char(codeSet & 0xFF)
            + QByteArray::fromHex("19010201010101") + char(n + 1) + record.mid(1, n) + char(0xFF);
    } else {
        const int n = record.size();
        const int key = testKeyAt[table];
        if (n < 5 || key + 1 >= n - 4)
            return QByteArray();
        const int format = uchar(record.at(0));
        const char mark = format == 4 ? 0x20 : format == 10 ? 0x08 : 0x00;
        message = QByteArray::fromHex("3000") + record.at(0) + record.mid(key, 2) + char(record.at(n - 4) ^ mark)
            + record.mid(n - 3, 3);
    }
    return message + char(checksum(message));
}

QByteArray BuiltInIRCodes::saveMessage(int kind, int codeSet, const QByteArray &record)
{
    if (tableOf(kind) == 0)
        return testMessage(kind, codeSet, record);
    return hasMessages(kind) ? record : QByteArray();
}
