#include "profilefile.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {

bool isSectionLine(const QString &line, QString *name)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return false;
    const int end = trimmed.indexOf(QLatin1Char(']'));
    if (end < 0)
        return false;
    *name = trimmed.mid(1, end - 1).trimmed();
    return true;
}

bool isKeyLine(const QString &line, const QString &key, QString *value)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char(';')))
        return false;
    const int equals = trimmed.indexOf(QLatin1Char('='));
    if (equals < 0 || trimmed.left(equals).trimmed().compare(key, Qt::CaseInsensitive) != 0)
        return false;
    if (value)
        *value = trimmed.mid(equals + 1).trimmed();
    return true;
}

QString withoutQuotes(const QString &value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

} // namespace

CProfileFile::CProfileFile(const QString &path)
    : filePath(path)
{
}

QStringList CProfileFile::readLines() const
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QStringList lines;
    while (!stream.atEnd())
        lines << stream.readLine();
    return lines;
}

QString CProfileFile::read(const QString &section, const QString &key) const
{
    const QStringList lines = readLines();
    bool inSection = false;
    for (const QString &line : lines) {
        QString name;
        if (isSectionLine(line, &name)) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString value;
        if (inSection && isKeyLine(line, key, &value))
            return withoutQuotes(value).left(maxValueLength);
    }
    return QString();
}

bool CProfileFile::write(const QString &section, const QString &key, const QString &value) const
{
    QStringList lines = readLines();
    // A line break inside a value would start a line of its own.
    QString plain = value;
    plain.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString entry = key + QLatin1Char('=') + plain;

    int sectionLine = -1;
    int lastOfSection = -1;
    bool written = false;
    for (int i = 0; i < lines.size() && !written; ++i) {
        QString name;
        if (isSectionLine(lines[i], &name)) {
            if (sectionLine >= 0)
                break;
            if (name.compare(section, Qt::CaseInsensitive) == 0)
                sectionLine = lastOfSection = i;
            continue;
        }
        if (sectionLine < 0)
            continue;
        if (isKeyLine(lines[i], key, nullptr)) {
            lines[i] = entry;
            written = true;
        } else if (!lines[i].trimmed().isEmpty()) {
            lastOfSection = i;
        }
    }
    if (!written) {
        if (sectionLine >= 0) {
            lines.insert(lastOfSection + 1, entry);
        } else {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines << QString();
            lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
        }
    }

    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    for (const QString &line : qAsConst(lines))
        stream << line << '\n';
    stream.flush();
    return stream.status() == QTextStream::Ok && file.commit();
}
