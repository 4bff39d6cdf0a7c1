#include "craftedarchives.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QtTest>

// An archive of about 1 MB whose one big entry says it expands to 1 GiB: the
// deflated bytes are written as they are, with the size they claim.
void craftExpandingArchive(const QString &path)
{
    QuaZip zip(path);
    QVERIFY(zip.open(QuaZip::mdCreate));
    {
        QuaZipFile file(&zip);
        QVERIFY(file.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("version.xml"))));
        file.write("<general/>");
        file.close();
    }
    QuaZipNewInfo info(QStringLiteral("Home/Home.db3"));
    info.uncompressedSize = 1024ul * 1024 * 1024;
    // qCompress: 4 length bytes and a 2-byte zlib head before the deflate
    // stream, 4 check bytes after it.
    const QByteArray deflated = qCompress(QByteArray(1024 * 1024, '\0'), 9).mid(6).chopped(4);
    QuaZipFile file(&zip);
    QVERIFY(file.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, 9, true));
    for (int i = 0; i < 1000; ++i)
        file.write(deflated.left(deflated.size() / 1000 + 1));
    file.close();
    zip.close();
    QCOMPARE(zip.getZipError(), 0);
}

void craftArchive(const QString &path, const QList<CraftedEntry> &entries)
{
    QuaZip zip(path);
    QVERIFY(zip.open(QuaZip::mdCreate));
    for (const CraftedEntry &entry : entries) {
        QuaZipNewInfo info(entry.name);
        info.externalAttr = (entry.symlink ? 0120777u : 0100644u) << 16;
        QuaZipFile file(&zip);
        QVERIFY(file.open(QIODevice::WriteOnly, info));
        file.write(entry.content);
        file.close();
        QCOMPARE(file.getZipError(), 0);
    }
    zip.close();
    QCOMPARE(zip.getZipError(), 0);
}

