#include "allowemptyvalidators.h"

AllowEmptyIntValidator::AllowEmptyIntValidator(int bottom, int top, QObject *parent)
    : QIntValidator(bottom, top, parent)
{
}

QValidator::State AllowEmptyIntValidator::validate(QString &input, int &pos) const
{
    if (input.isEmpty() || (!asRead.isEmpty() && input == asRead))
        return Acceptable;
    return QIntValidator::validate(input, pos);
}

AllowEmptyRegExpValidator::AllowEmptyRegExpValidator(const QRegExp &regExp, QObject *parent)
    : QRegExpValidator(regExp, parent)
{
}

AllowEmptyRegExpValidator::AllowEmptyRegExpValidator(const QString &pattern, QObject *parent)
    : QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp), parent)
{
}

QValidator::State AllowEmptyRegExpValidator::validate(QString &input, int &pos) const
{
    if (input.isEmpty())
        return Acceptable;
    return QRegExpValidator::validate(input, pos);
}

AddressValidator::AddressValidator(QObject *parent)
    : AllowEmptyRegExpValidator(
          QStringLiteral("^((25[0-5]|2[0-4]\\d|[01]?\\d\\d?)\\.){0,3}(25[0-5]|2[0-4]\\d|[01]?\\d\\d?)?$"), parent)
{
}
