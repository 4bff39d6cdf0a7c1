#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace FuzzSupport {

namespace {

QTemporaryDir *folder()
{
    static QTemporaryDir *dir = new QTemporaryDir();
    return dir;
}

} // namespace

QString initialise()
{
    static bool done = false;
    if (!done) {
        done = true;
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "fuzz";
            static char *argv[] = {name, nullptr};
            new QCoreApplication(argc, argv);
        }
        const QString home = folder()->path() + QStringLiteral("/home");
        QDir().mkpath(home);
        qputenv("KEZ_HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder()->path() + QStringLiteral("/config")));
    }
    return folder()->path() + QStringLiteral("/home");
}

QString writeScratch(const QByteArray &bytes, const QString &suffix)
{
    const QString path = folder()->path() + QStringLiteral("/scratch") + suffix;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

} // namespace FuzzSupport
