#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Zip files made by hand for the archive tests: entries named and typed as a
// damaged or hostile archive would have them.

struct CraftedEntry
{
    QString name;
    QByteArray content;
    bool symlink;
};

// Writes each entry as a plain file (mode 0644) or a symbolic link.
void craftArchive(const QString &path, const QList<CraftedEntry> &entries);

// An archive of about 1 MB whose one big entry says it expands to 1 GiB.
void craftExpandingArchive(const QString &path);
