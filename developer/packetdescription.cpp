#include "packetdescription.h"

#include "cppsqlite3db.h"
#include "monitorsettings.h"
#include "queryhelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QtDebug>

#include <atomic>

namespace Monitor {

namespace {

// Whether the working database holds the reference tables, as found for
// the packet being described.
thread_local bool tablesThere = true;

// Without the working database (KezQuarnet never ran here, or its file went)
// every query of every packet would fail and log: the failure is logged once
// (again only after the tables were back meanwhile), and packets are
// described without the names the tables hold.
bool referenceTablesThere()
{
    static std::atomic<bool> told{false};
    const QString path = monitorDatabase.databaseName();
    // Asked before a query, so a missing file is not made empty by opening it.
    if (QFileInfo::exists(path) && monitorDatabase.tableExists(QStringLiteral("tbl_map_type"))) {
        told = false;
        return true;
    }
    if (!told.exchange(true))
        qWarning().noquote() << QStringLiteral("The working database %1 cannot be read: the monitor shows packets "
                                               "without the names it holds.")
                                    .arg(QDir::toNativeSeparators(path));
    return false;
}

// One row of a reference table, found by policy and value.
struct Lookup
{
    bool found = false;
    QString item;
    int index = 0;
};

Lookup lookupWithIndex(const QString &table, int policy, int value)
{
    if (!tablesThere)
        return Lookup();
    // The table name is one of the program's own; the numbers come from the bus.
    const QString sql = QStringLiteral("select item, [index] from %1 where policy = ? and value = ?").arg(table);
    const QVariantList values{policy, value};
    Lookup row;
    if (!queryExistsIn(sql, monitorDatabase, values))
        return row;
    row.found = true;
    queryStringIn(sql, QStringLiteral("item"), row.item, monitorDatabase, values);
    row.index = queryIntIn(sql, QStringLiteral("index"), monitorDatabase, values);
    return row;
}

Lookup lookupItem(const QString &table, int policy, int value)
{
    if (!tablesThere)
        return Lookup();
    const QString sql = QStringLiteral("select item from %1 where policy = ? and value = ?").arg(table);
    const QVariantList values{policy, value};
    Lookup row;
    if (!queryExistsIn(sql, monitorDatabase, values))
        return row;
    row.found = true;
    queryStringIn(sql, QStringLiteral("item"), row.item, monitorDatabase, values);
    return row;
}

const QString fntPrm1 = QStringLiteral("tbl_fnt_prm1");
const QString comp2 = QStringLiteral("tbl_comp2_item");
const QString comp3 = QStringLiteral("tbl_comp3_item");

QString onOff(int value)
{
    return value != 0 ? QStringLiteral("On") : QStringLiteral("Off");
}

QString curtain(int value)
{
    if (value == 1)
        return QStringLiteral("On");
    if (value == 2)
        return QStringLiteral("Off");
    return QStringLiteral("Stop");
}

QString number(int value)
{
    return QString::number(value);
}

// The fields of one packet, read from the zero-filled copy.
struct Packet
{
    int lengthByte = 0;
    int sourceSubnet = 0;
    int sourceDevice = 0;
    int type = 0;
    int operation = 0;
    int targetSubnet = 0;
    int targetDevice = 0;
    int c[5] = {0, 0, 0, 0, 0};

    QString src() const { return QStringLiteral("%1-%2").arg(sourceSubnet).arg(sourceDevice); }
    QString dst() const { return QStringLiteral("%1-%2").arg(targetSubnet).arg(targetDevice); }
};

// Up to four parts: the first in parentheses, the others each after "-".
QString composeParts(const QStringList &parts)
{
    QString text;
    for (int i = 0; i < parts.size(); ++i) {
        if (parts.at(i).isEmpty())
            continue;
        text += (i == 0 ? QStringLiteral("(") : QStringLiteral("-(")) + parts.at(i) + QLatin1Char(')');
    }
    return text;
}

QString audioText(const Packet &p)
{
    QStringList parts;
    const Lookup kind = lookupWithIndex(fntPrm1, 3, p.c[0]);
    if (!kind.found)
        return QString();
    parts << kind.item;
    const int L = p.lengthByte;
    switch (kind.index) {
    case 0:
    case 1:
    case 3:
        parts << lookupItem(comp2, kind.index + 8, p.c[1]).item;
        break;
    case 2: {
        const Lookup item = lookupWithIndex(comp2, 10, p.c[1]);
        if (!item.found)
            break;
        parts << item.item;
        if (L >= 14 && (item.index == 2 || item.index == 5))
            parts << number(p.c[2]);
        break;
    }
    case 4: {
        if (L < 14)
            break;
        parts << lookupItem(comp2, 12, p.c[1]).item;
        if (p.c[1] == 1) {
            parts << lookupItem(comp3, 3, p.c[2]).item;
            if (L >= 15) {
                const int c2 = p.c[2];
                if (c2 == 3 || c2 == 13 || c2 == 23 || c2 == 33)
                    parts << lookupItem(comp3, 4, p.c[3]).item;
                else if (c2 == 4 || c2 == 14 || c2 == 24 || c2 == 34)
                    parts << lookupItem(comp3, 5, p.c[3]).item;
            }
        } else if (p.c[2] == 1) {
            parts << QStringLiteral("Reduce VOL");
        } else if (p.c[2] == 2) {
            parts << QStringLiteral("Raise VOL");
        }
        break;
    }
    case 5:
        if (L < 15)
            break;
        parts << number(p.c[1]) << number(p.c[2] * 256 + p.c[3]);
        break;
    default:
        break;
    }
    return composeParts(parts);
}

// An item followed by its unit when the row exists, else empty.
QString itemWithUnit(int policy, int value, const QString &unit)
{
    const Lookup row = lookupItem(comp2, policy, value);
    return row.found ? row.item + unit : QString();
}

QString panelText(const Packet &p, bool reply)
{
    static const QString switchStatus = QStringLiteral("(Switch Status)");
    static const QString temperature = QStringLiteral("(Temperature)");
    static const QString fanSpeed = QStringLiteral("(FAN Speed)");
    static const QString mode = QStringLiteral("(Mode)");

    QStringList parts;
    const Lookup kind = lookupWithIndex(fntPrm1, 2, p.c[0]);
    if (!kind.found)
        return QString();
    parts << kind.item;
    const int L = p.lengthByte;
    const int K = kind.index;
    if (K == 1 || K == 2 || K == 3 || K == 11 || K == 12 || K == 20) {
        parts << onOff(p.c[1]) + switchStatus;
    } else if (K == 4 || K == 7 || K == 8 || K == 19 || K == 23 || K == 24) {
        parts << QString::number(p.c[1]) + QString::fromUtf8("\u00B0C") + temperature;
    } else if (K == 5) {
        const Lookup row = lookupItem(comp2, 4, p.c[1]);
        parts << (reply && row.found ? row.item + fanSpeed : row.item);
    } else if (K == 6) {
        const Lookup row = lookupItem(comp2, 5, p.c[1]);
        parts << (reply && row.found ? row.item + mode : row.item);
    } else if (K == 9 || K == 10 || K == 22) {
        parts << number(p.c[1]);
    } else if (K == 14) {
        parts << QStringLiteral("%1(Intensity %)").arg(p.c[1]);
    } else if (K >= 15 && K <= 18) {
        if (L >= 14)
            parts << number(p.c[1]) << (p.c[2] != 0 ? QStringLiteral("Valid") : QStringLiteral("Invalid"));
    } else if (K == 21) {
        parts << lookupItem(comp2, 6, p.c[1]).item;
    } else if (K >= 25 && K <= 33) {
        const Lookup row = L >= 14 ? lookupItem(comp2, 13, p.c[1]) : Lookup();
        if (row.found) {
            parts << row.item;
            switch (p.c[1]) {
            case 3: parts << onOff(p.c[2]) + switchStatus; break;
            case 4: parts << itemWithUnit(3, p.c[2], temperature); break;
            case 5: parts << itemWithUnit(4, p.c[2], fanSpeed); break;
            case 6: parts << itemWithUnit(5, p.c[2], mode); break;
            default: break;
            }
        }
    } else if (K >= 34 && K <= 36) {
        const Lookup row = L >= 14 ? lookupItem(comp2, 14, p.c[1]) : Lookup();
        if (row.found) {
            parts << row.item;
            if (p.c[1] == 20)
                parts << onOff(p.c[2]) + switchStatus;
            else if (p.c[1] == 24)
                parts << itemWithUnit(3, p.c[2], temperature);
        }
    } else if (K == 37 || K == 38) {
        if (L >= 15) {
            const bool ac = K == 37;
            const QString label = ac ? (reply ? QStringLiteral("AC NO.") : QStringLiteral("AC NO"))
                                     : (reply ? QStringLiteral("FH NO.") : QStringLiteral("FH NO"));
            parts << number(p.c[1]) + QLatin1Char('(') + label + QLatin1Char(')');
            const Lookup row = lookupItem(comp2, ac ? 13 : 15, p.c[2]);
            if (row.found) {
                parts << row.item;
                switch (p.c[2]) {
                case 3: parts << onOff(p.c[3]) + switchStatus; break;
                case 4: parts << itemWithUnit(3, p.c[3], temperature); break;
                case 5:
                    if (ac)
                        parts << itemWithUnit(4, p.c[3], fanSpeed);
                    break;
                case 6:
                    if (ac)
                        parts << itemWithUnit(5, p.c[3], mode);
                    break;
                case 9:
                case 10: parts << number(p.c[3]); break;
                default: break;
                }
            }
        }
    }
    return composeParts(parts);
}

int minimumLength(int operation)
{
    switch (operation) {
    case 0x0031: case 0x0218: case 0x0219: case 0xE01C: case 0xE01D:
    case 0xE3D8: case 0xE3D9: case 0xE3E0: case 0xE3E1:
        return 13;
    case 0x0032:
        return 14;
    default:
        return -1;
    }
}

bool isCommand(int operation)
{
    return operation == 0x0031 || operation == 0x0218 || operation == 0xE01C || operation == 0xE3D8
        || operation == 0xE3E0;
}

// The name of a sender without a model row, by its device type.
QString senderByType(int type)
{
    switch (type) {
    case 0xCCB0: return QStringLiteral("iPad");
    case 0xCCB1: return QStringLiteral("iPhone");
    case 0xCCB2: return QStringLiteral("aPhone");
    case 0xCCB3: return QStringLiteral("aPad");
    default: return QStringLiteral("PC");
    }
}

} // namespace

QString describePacket(const uchar *d, qint64 length, const QString &base)
{
    if (!d || length <= 27)
        return base;
    Packet p;
    p.lengthByte = d[16];
    p.sourceSubnet = d[17];
    p.sourceDevice = d[18];
    p.type = (d[19] << 8) | d[20];
    p.operation = (d[21] << 8) | d[22];
    p.targetSubnet = d[23];
    p.targetDevice = d[24];
    for (int i = 0; i < 5; ++i)
        p.c[i] = d[25 + i];

    const int minimum = minimumLength(p.operation);
    if (minimum < 0 || p.lengthByte < minimum)
        return base;

    const QString modelSql = QStringLiteral("select model from tbl_map_type where type = ?");
    const QVariantList typeValue{p.type};
    tablesThere = referenceTablesThere();
    const bool hasModel = tablesThere && queryExistsIn(modelSql, monitorDatabase, typeValue);
    QString sender;
    if (hasModel)
        queryStringIn(modelSql, QStringLiteral("model"), sender, monitorDatabase, typeValue);
    else if (isCommand(p.operation))
        sender = senderByType(p.type);
    else
        return base;

    // One pass over all values, so a "%1" inside a database text stays as it is.
    const int L = p.lengthByte;
    const QString src = p.src();
    const QString dst = p.dst();
    const QString c0 = number(p.c[0]);
    const QString c1 = number(p.c[1]);
    QString sentence;
    switch (p.operation) {
    case 0x0031:
        if (p.type == 0x2332 && hasModel) {
            if (L >= 16)
                sentence = QStringLiteral("%1 %2 Key%3 Single Channel Light %4 CH%5 %6%")
                               .arg(sender, src, number(p.c[4]), dst, c0, c1);
        } else {
            sentence = QStringLiteral("%1 %2 Single Channel Light %3 CH%4 %5%").arg(sender, src, dst, c0, c1);
        }
        break;
    case 0x0032:
        sentence = QStringLiteral("%1 %2 Single Channel Light Feedback CH%3 %4%")
                       .arg(sender, src, c0, number(p.c[2]));
        break;
    case 0x0218:
        sentence = QStringLiteral("%1 %2 Audio Player %3 %4").arg(sender, src, dst, audioText(p));
        break;
    case 0x0219:
        sentence = QStringLiteral("%1 %2 Audio Player Feedback %3").arg(sender, src, audioText(p));
        break;
    case 0xE01C:
        if (L >= 14)
            sentence = QStringLiteral("%1 %2 Universal Switch %3 CH%4 %5 Delay %6 Seconds")
                           .arg(sender, src, dst, c0, onOff(p.c[1]), number(p.c[2]));
        else
            sentence = QStringLiteral("%1 %2 Universal Switch %3 CH%4 %5").arg(sender, src, dst, c0, onOff(p.c[1]));
        break;
    case 0xE01D:
        sentence = QStringLiteral("%1 %2 Universal Switch Feedback CH%3 %4").arg(sender, src, c0, onOff(p.c[1]));
        break;
    case 0xE3D8:
        sentence = QStringLiteral("%1 %2 Panel Control %3 %4").arg(sender, src, dst, panelText(p, false));
        break;
    case 0xE3D9:
        sentence = QStringLiteral("%1 %2 Panel Control Feedback %3").arg(sender, src, panelText(p, true));
        break;
    case 0xE3E0:
        sentence = QStringLiteral("%1 %2 Curtain Switch %3 CH%4 %5").arg(sender, src, dst, c0, curtain(p.c[1]));
        break;
    case 0xE3E1:
        sentence = QStringLiteral("%1 %2 Curtain Switch Feedback CH%3 %4").arg(sender, src, c0, curtain(p.c[1]));
        break;
    default:
        return base;
    }
    return base + QStringLiteral(" (") + sentence + QLatin1Char(')');
}

} // namespace Monitor
