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
    // A number read beyond the range, which the field shows as it came until
    // the user types: it is Acceptable as it stands, so that leaving the
    // field or Return ends the edit. An empty text accepts nothing more.
    void acceptAsRead(const QString &read) { asRead = read; }

private:
    QString asRead;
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

// A dotted IPv4 address as it is typed: up to four numbers of 0 to 255, the
// last of which may still be missing. Every address edit and server combo
// takes this one; the saves check that the address is whole.
class AddressValidator : public AllowEmptyRegExpValidator
{
    Q_OBJECT

public:
    explicit AddressValidator(QObject *parent);
};
