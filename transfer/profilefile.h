#pragma once

#include <QString>
#include <QStringList>

// A settings file of [sections] and key=value lines, read and written in its
// plain form (Pyrelle's System.cfg). Section and key names match without
// regard to case; blanks around names and values are ignored, and a value
// wrapped in quotes is read without them. Lines the program does not know
// (comments, other sections) are kept when a value is written.
class CProfileFile
{
public:
    explicit CProfileFile(const QString &path);

    // The value, or the empty text when the file, section or key is missing;
    // at most 1023 characters.
    QString read(const QString &section, const QString &key) const;
    // Writes the value, creating the file, the section or the key as needed.
    // The file is replaced only once the new content is complete.
    bool write(const QString &section, const QString &key, const QString &value) const;

    QString path() const { return filePath; }

    static constexpr int maxValueLength = 1023;

private:
    QStringList readLines() const;

    QString filePath;
};
