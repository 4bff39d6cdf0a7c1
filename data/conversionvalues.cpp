#include "conversionvalues.h"

int conversionInt(const QVariant &value)
{
    if (value.isNull())
        return 0;
    bool ok = false;
    switch (value.type()) {
    case QVariant::String:
    case QVariant::ByteArray: {
        const int number = value.toString().toInt(&ok, 10);
        return ok ? number : 0;
    }
    case QVariant::Double:
        return int(qint64(value.toDouble()));
    default: {
        const qlonglong number = value.toLongLong(&ok);
        return ok ? int(number) : 0;
    }
    }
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
