#include "allowemptyvalidators.h"

AllowEmptyIntValidator::AllowEmptyIntValidator(int bottom, int top, QObject *parent)
    : QIntValidator(bottom, top, parent)
{
}

QValidator::State AllowEmptyIntValidator::validate(QString &input, int &pos) const
{
    if (input.isEmpty())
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
