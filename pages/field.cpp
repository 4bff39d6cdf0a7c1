#include "field.h"

#include "textcut.h"

#include <QStringList>

#include <cstring>
#include <limits>

namespace {

// A flag shown as choices carries its byte as a code, not as on/off: a code
// no choice names is then said as read and goes back as it came.
bool codeShown(const Field &field)
{
    const EditorKind kind = field.editor();
    return !field.choiceList().isEmpty() && (kind == EditorKind::Combo || kind == EditorKind::Radio);
}

} // namespace

Gate Gates::firmwareAtLeast(float version)
{
    return [version](const DeviceState &device) { return device.version >= version; };
}

Gate Gates::firmwareAtLeastFor(const QVector<int> &types, float version)
{
    return [types, version](const DeviceState &device) {
        return !types.contains(device.type) || device.version >= version;
    };
}

Field Field::hex(int offset, int width, const QString &separator)
{
    Field field(Codec::Hex, offset, width);
    field.joiner = separator;
    return field;
}

Field Field::date(int offset, const QDate &shownForNone)
{
    Field field(Codec::Date, offset, 3);
    field.noDay = shownForNone;
    return field;
}

Field Field::bcdDate(int offset, const QDate &shownForNone)
{
    Field field(Codec::BcdDate, offset, 3);
    field.noDay = shownForNone;
    return field;
}

Field &Field::noDaySaidAsRead()
{
    noDaySaid = true;
    return *this;
}

Field Field::bit(int offset, int bit)
{
    Field field(Codec::Bit, offset, 1);
    field.bitIndex = bit;
    return field;
}

Field &Field::range(int minimum, int maximum)
{
    low = minimum;
    high = maximum;
    ranged = true;
    return *this;
}

Field &Field::choices(QVector<Choice> list)
{
    items = std::move(list);
    return *this;
}

Field &Field::plus(int amount)
{
    shift = amount;
    return *this;
}

Field &Field::secondsAsMinutes()
{
    divisor = 60;
    return *this;
}

Field &Field::endsWithNul()
{
    nulEnded = true;
    return *this;
}

Field &Field::mayBeEmpty()
{
    emptyAllowed = true;
    return *this;
}

Field &Field::latin1()
{
    byteChars = true;
    return *this;
}

Field &Field::gate(Gate condition_)
{
    condition = std::move(condition_);
    return *this;
}

Field &Field::encodedAs(Gate when, Field encoding)
{
    encoding.encodings.clear();
    encodings.push_back(Encoding{std::move(when), std::make_shared<const Field>(std::move(encoding))});
    return *this;
}

Field &Field::visibleWhen(Gate condition_)
{
    shownWhen = std::move(condition_);
    return *this;
}

Field &Field::required(const QString &message)
{
    requiredText = message;
    return *this;
}

Field &Field::numberOrEmpty(const QString &message)
{
    notNumberText = message;
    return *this;
}

Field &Field::busNumber(const QString &message)
{
    busNumberText = message;
    return *this;
}

Field Field::encodingFor(const DeviceState &device) const
{
    for (const Encoding &encoding : encodings) {
        if (!encoding.when || encoding.when(device)) {
            Field chosen = *encoding.as;
            // What the page sees of the field stays the declared field's.
            chosen.condition = condition;
            chosen.shownWhen = shownWhen;
            chosen.requiredText = requiredText;
            chosen.notNumberText = notNumberText;
            chosen.shown = shown;
            return chosen;
        }
    }
    Field declared = *this;
    declared.encodings.clear();
    return declared;
}

Field &Field::shownAs(EditorKind kind_)
{
    shown = kind_;
    return *this;
}

Field &Field::format(const QString &text)
{
    printfFormat = text;
    return *this;
}

EditorKind Field::editor() const
{
    if (shown != EditorKind::Automatic)
        return shown;
    if (!items.isEmpty())
        return EditorKind::Combo;
    if (kind == Codec::Flag || kind == Codec::InvertedFlag || kind == Codec::Bit)
        return EditorKind::Check;
    if (kind == Codec::BigEndianFloat || kind == Codec::Hex)
        return EditorKind::Label;
    if (kind == Codec::Date || kind == Codec::BcdDate)
        return EditorKind::Date;
    return EditorKind::LineEdit;
}

int Field::needed() const
{
    if (kind == Codec::Text)
        return emptyAllowed ? start : start + 1;
    return end();
}

qint64 Field::wireNumber(const QByteArray &record) const
{
    quint64 value = 0;
    for (int i = 0; i < size; ++i) {
        const int index = bigEndian ? start + i : start + size - 1 - i;
        value = (value << 8) | uchar(record.at(index));
    }
    if (kind == Codec::Signed && size < 8 && (value & (quint64(1) << (size * 8 - 1))))
        return qint64(value) - (qint64(1) << (size * 8));
    return qint64(value);
}

QDate Field::dayNamed(const QByteArray &record) const
{
    const bool yearFirst = kind == Codec::Date;
    int parts[3] = {0, 0, 0};   // year, month, day
    for (int i = 0; i < 3; ++i) {
        const uchar byte = uchar(record.at(start + i));
        const int part = yearFirst ? i : 2 - i;
        if (yearFirst)
            parts[part] = byte;
        else if ((byte >> 4) > 9 || (byte & 0x0F) > 9)
            return QDate();
        else
            parts[part] = (byte >> 4) * 10 + (byte & 0x0F);
    }
    return QDate(2000 + parts[0], parts[1], parts[2]);
}

QString Field::unshownText(const QByteArray &record) const
{
    // A byte that is no digit pair (0x5A) is said as its two hex digits.
    if (kind == Codec::Bcd && record.size() >= needed()) {
        const uchar byte = uchar(record.at(start));
        return (byte >> 4) > 9 || (byte & 0x0F) > 9 ? QString::asprintf("%02X", byte) : QString();
    }
    if (!noDaySaid || (kind != Codec::Date && kind != Codec::BcdDate) || record.size() < needed()
        || dayNamed(record).isValid())
        return QString();
    const auto byteAt = [&](int index) { return uchar(record.at(start + index)); };
    // BCD bytes read as their digits, a pair BCD has not as it came.
    if (kind == Codec::BcdDate)
        return QString::asprintf("%02X/%02X/20%02X", byteAt(0), byteAt(1), byteAt(2));
    return QString::asprintf("%02d/%02d/%d", byteAt(2), byteAt(1), 2000 + byteAt(0));
}

QVariant Field::decode(const QByteArray &record) const
{
    if (record.size() < needed())
        return QVariant();
    switch (kind) {
    case Codec::Unsigned:
    case Codec::Signed:
        return int(wireNumber(record) / divisor + shift);
    case Codec::Bcd: {
        const int high = uchar(record.at(start)) >> 4;
        const int low = uchar(record.at(start)) & 0x0F;
        return high > 9 || low > 9 ? 0 : high * 10 + low;
    }
    case Codec::Date:
    case Codec::BcdDate: {
        const QDate date = dayNamed(record);
        return date.isValid() ? date : noDay;
    }
    case Codec::Flag:
        // Shown as choices, the byte is a code: one no choice names is said as read.
        if (codeShown(*this))
            return int(uchar(record.at(start)));
        return record.at(start) != 0;
    case Codec::InvertedFlag:
        return record.at(start) == 0;
    case Codec::Bit:
        return (uchar(record.at(start)) >> bitIndex & 1) != 0;
    case Codec::DaySet: {
        const int wire = uchar(record.at(start));
        return (wire >> 1 & 0x3F) | (wire & 1) << 6;
    }
    case Codec::MinuteOfDay: {
        const int minutes = int(wireNumber(record));
        return QVariantList{minutes / 60, minutes % 60};
    }
    case Codec::BigEndianFloat: {
        const quint32 bits = quint32(wireNumber(record));
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return double(value);
    }
    case Codec::Ipv4:
        return QString::asprintf("%d.%d.%d.%d", uchar(record.at(start)), uchar(record.at(start + 1)),
                                 uchar(record.at(start + 2)), uchar(record.at(start + 3)));
    case Codec::Hex: {
        QStringList pairs;
        for (int i = start; i < end(); ++i)
            pairs << QString::asprintf("%02X", uchar(record.at(i)));
        return pairs.join(joiner);
    }
    case Codec::Text: {
        QByteArray bytes = record.mid(start, size);
        const int nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        if (byteChars)
            return QString::fromLatin1(bytes);
        while (!bytes.isEmpty() && uchar(bytes.back()) == 0xFF)
            bytes.chop(1);
        return QString::fromUtf8(bytes);
    }
    }
    return QVariant();
}

void Field::encode(QByteArray &record, const QVariant &value) const
{
    if (record.size() < end())
        record.append(QByteArray(end() - record.size(), '\0'));
    char *bytes = record.data() + start;
    switch (kind) {
    case Codec::Unsigned:
    case Codec::Signed: {
        qint64 number = qint64(value.toLongLong() - shift) * divisor;
        // An unsigned field has no negative values: below 0 is 0, not a wrap.
        if (kind == Codec::Unsigned && number < 0)
            number = 0;
        const quint64 wire = quint64(number);
        for (int i = 0; i < size; ++i) {
            const int shiftBits = 8 * (bigEndian ? size - 1 - i : i);
            bytes[i] = char((wire >> shiftBits) & 0xFF);
        }
        break;
    }
    case Codec::Bcd: {
        const int number = qBound(0, value.toInt(), 99);
        bytes[0] = char(number / 10 << 4 | number % 10);
        break;
    }
    case Codec::Date:
    case Codec::BcdDate: {
        const QDate date = value.toDate();
        const bool yearFirst = kind == Codec::Date;
        const int parts[3] = {yearFirst ? date.year() - 2000 : date.day(), date.month(),
                              yearFirst ? date.day() : date.year() - 2000};
        for (int i = 0; i < 3; ++i) {
            if (yearFirst)
                bytes[i] = char(parts[i] & 0xFF);
            else
                bcd(start + i).encode(record, parts[i]);
        }
        break;
    }
    case Codec::Flag:
        if (codeShown(*this) && value.type() != QVariant::Bool)
            bytes[0] = char(value.toInt() & 0xFF);
        else
            bytes[0] = char(value.toBool() ? 1 : 0);
        break;
    case Codec::InvertedFlag:
        bytes[0] = char(value.toBool() ? 0 : 1);
        break;
    case Codec::Bit: {
        const uchar mask = uchar(1u << bitIndex);
        bytes[0] = char(value.toBool() ? uchar(bytes[0]) | mask : uchar(bytes[0]) & ~mask);
        break;
    }
    case Codec::DaySet: {
        const int shown = value.toInt();
        bytes[0] = char((shown & 0x3F) << 1 | (shown >> 6 & 1));
        break;
    }
    case Codec::MinuteOfDay: {
        const QVariantList parts = value.toList();
        const int minutes = qBound(0, parts.value(0).toInt() * 60 + parts.value(1).toInt(), 65535);
        bytes[0] = char(minutes >> 8);
        bytes[1] = char(minutes & 0xFF);
        break;
    }
    case Codec::BigEndianFloat: {
        const float number = float(value.toDouble());
        quint32 bits;
        std::memcpy(&bits, &number, sizeof bits);
        for (int i = 0; i < 4; ++i)
            bytes[i] = char((bits >> (24 - 8 * i)) & 0xFF);
        break;
    }
    case Codec::Ipv4: {
        // Up to four decimal numbers separated by dots; missing ones are 0 and
        // each keeps its low byte.
        const QStringList parts = value.toString().split(QLatin1Char('.'));
        for (int i = 0; i < 4; ++i)
            bytes[i] = char(i < parts.size() ? parts.at(i).trimmed().toInt() & 0xFF : 0);
        break;
    }
    case Codec::Hex: {
        const QByteArray parsed = QByteArray::fromHex(value.toString().remove(joiner).toLatin1());
        for (int i = 0; i < size; ++i)
            bytes[i] = i < parsed.size() ? parsed.at(i) : '\0';
        break;
    }
    case Codec::Text: {
        const QByteArray text = TextCut::withinUtf8Bytes(value.toString(), size).toUtf8();
        std::memcpy(bytes, text.constData(), size_t(text.size()));
        if (nulEnded) {
            if (text.size() < size)
                bytes[text.size()] = '\0';
        } else
            std::memset(bytes + text.size(), 0, size_t(size - text.size()));
        break;
    }
    }
}

QVariant Field::emptyValue() const
{
    switch (kind) {
    case Codec::Unsigned:
    case Codec::Signed:
    case Codec::Bcd:
        return ranged ? qMax(0, low) : 0;
    case Codec::Flag:
    case Codec::InvertedFlag:
    case Codec::Bit:
        return false;
    case Codec::DaySet:
        return 0;
    case Codec::MinuteOfDay:
        return QVariantList{0, 0};
    case Codec::BigEndianFloat:
        return 0.0;
    case Codec::Date:
    case Codec::BcdDate:
        return firstDay();
    default:
        return QString();
    }
}

void Field::copyRaw(QByteArray &record, const QByteArray &read) const
{
    if (record.size() < end())
        record.append(QByteArray(end() - record.size(), '\0'));
    const QByteArray bytes = read.mid(start, size);
    record.replace(start, bytes.size(), bytes);
}

int countedItems(const QByteArray &record, int countOffset, int first, int itemWidth)
{
    if (countOffset >= record.size() || itemWidth <= 0)
        return 0;
    const int arrived = qMax(0, record.size() - first) / itemWidth;
    return qMin(int(uchar(record.at(countOffset))), arrived);
}
