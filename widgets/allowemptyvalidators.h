#pragma once

#include <QIntValidator>
#include <QRegExpValidator>

// Validators for table and page fields that may be left empty while typing:
// an empty text is Acceptable, anything else is judged as usual. The field
// fills in its minimum itself when editing finishes.

class AllowEmptyIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    AllowEmptyIntValidator(int bottom, int top, QObject *parent);

    State validate(QString &input, int &pos) const override;
};

class AllowEmptyRegExpValidator : public QRegExpValidator
{
    Q_OBJECT

public:
    AllowEmptyRegExpValidator(const QRegExp &regExp, QObject *parent);
    // The pattern as a case-sensitive regular expression.
    AllowEmptyRegExpValidator(const QString &pattern, QObject *parent);

    State validate(QString &input, int &pos) const override;
};
