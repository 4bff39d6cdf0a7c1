#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The rich text of a device table's State cell: "{", entries of a grey quoted
// name, ":" and a bold quoted value, the last-update time, "}". Values from
// devices and the database are escaped, so a device's text never becomes markup.
class StateText
{
public:
    // A value fragment: orange bold, or red for alarms; each with its trailing comma.
    static QString value(const QString &text);
    static QString alarm(const QString &text);

    // name: shown in quotes ("Consumption"); fragment: a value() or alarm() text.
    StateText &entry(const QString &name, const QString &fragment);
    // An entry whose value is the list of the fragments ("[a,b],"); none: no entry.
    StateText &alarms(const QString &name, const QStringList &fragments);
    // Raw text put in as it stands (a picture before the first entry).
    StateText &markup(const QString &text);

    // Closes with the last-update time (year high byte first, month, day, hour, minute, second).
    QString finish(const quint8 (&time)[7]) const;
    // Closes without a time entry.
    QString finish() const;

private:
    QString text = QStringLiteral("{");
};
