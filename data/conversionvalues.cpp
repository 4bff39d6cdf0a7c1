#include "conversionvalues.h"

#include <limits>

bool conversionIntChecked(const QVariant &value, int *number)
{
    if (value.isNull())
        return false;
    bool ok = false;
    switch (value.type()) {
    case QVariant::String:
    case QVariant::ByteArray: {
        const int parsed = value.toString().toInt(&ok, 10);
        if (ok)
            *number = parsed;
        return ok;
    }
    case QVariant::Double: {
        // A real outside the 32-bit range is no integer of ours; converting
        // it would be undefined.
        const double real = value.toDouble();
        const double below = double(std::numeric_limits<int>::min()) - 1.0;
        const double above = double(std::numeric_limits<int>::max()) + 1.0;
        if (!(real > below && real < above)) // NaN too
            return false;
        *number = int(real);
        return true;
    }
    case QVariant::ULongLong: {
        const qulonglong big = value.toULongLong(&ok);
        if (!ok || big > qulonglong(std::numeric_limits<int>::max()))
            return false;
        *number = int(big);
        return true;
    }
    default: {
        const qlonglong whole = value.toLongLong(&ok);
        if (!ok || whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
            return false;
        *number = int(whole);
        return true;
    }
    }
}

int conversionInt(const QVariant &value)
{
    int number = 0;
    return conversionIntChecked(value, &number) ? number : 0;
}

bool isRoomNumberValue(const QVariant &value)
{
    int room = 0;
    return conversionIntChecked(value, &room) && room >= 0;
}

QVariant itemRoomValue(const QVariant &value)
{
    int room = 0;
    if (conversionIntChecked(value, &room) && room >= 0)
        return room;
    return QVariant(QVariant::Int);
}

QString conversionText(const QVariant &value)
{
    const QString text = value.toString();
    return text.isNull() ? QStringLiteral("") : text;
}

double conversionReal(const QVariant &value)
{
    const float number = value.isNull() ? 0.0f : value.toFloat();
    return QString::number(double(number), 'f', 6).toDouble();
}

QVariant convertedValue(const QVariant &value, char kind)
{
    switch (kind) {
    case 'i':
        return conversionInt(value);
    case 'r':
        return conversionReal(value);
    default:
        return conversionText(value);
    }
}

char conversionKindOfType(const QString &declaredType)
{
    const QString type = declaredType.trimmed().section(QLatin1Char(' '), 0, 0).toLower();
    if (type.contains(QLatin1String("int")))
        return 'i';
    if (type == QLatin1String("float") || type == QLatin1String("real") || type == QLatin1String("double"))
        return 'r';
    return 't';
}
