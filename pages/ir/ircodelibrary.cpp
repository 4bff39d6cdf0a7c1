#include "ircodelibrary.h"

#include "cppsqlite3db.h"
#include "globals.h"

#include <QSaveFile>
#include <QTextCodec>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString findDeviceSql = QStringLiteral("select id from tbl_remote_device where item=? and version=?");
const QString codeWhere = QStringLiteral(" where item=? and remote_device_id=?");

// Lines of a backup text: each ends at a line feed or at the end, carriage
// returns are dropped wherever they stand, and each is decoded as UTF-8 on
// its own. A line holding a zero byte or bytes that are no UTF-8 is not
// decoded but counted in unreadable (line numbers from 1).
QStringList backupLines(const QByteArray &text, QList<int> *unreadable = nullptr)
{
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    QStringList lines;
    const QList<QByteArray> raw = text.split('\n');
    for (int i = 0; i < raw.size(); ++i) {
        QByteArray bytes = raw.at(i);
        bytes.replace('\r', QByteArray());
        if (bytes.isEmpty())
            continue;
        QTextCodec::ConverterState state;
        const QString line = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
        if (bytes.contains('\0') || state.invalidChars > 0 || state.remainingChars > 0) {
            if (unreadable)
                unreadable->append(i + 1);
            continue;
        }
        lines << line;
    }
    return lines;
}

} // namespace

const char *const IrCodeLibrary::updateFailedText = "The IR library could not be updated!";

IrCodeLibrary::IrCodeLibrary(int version)
    : IrCodeLibrary(version, workDatabase)
{
}

IrCodeLibrary::IrCodeLibrary(int version, CppSQLite3DB &database)
    : db(database)
    , libraryVersion(version)
{
}

QStringList IrCodeLibrary::devices() const
{
    QStringList names;
    QSqlQuery query = db.execQuery(QStringLiteral("select item from tbl_remote_device where version=? order by id"),
                                   {libraryVersion});
    while (query.next())
        names << query.value(0).toString();
    return names;
}

bool IrCodeLibrary::deviceExists(const QString &name) const
{
    return findDevice(name) != 0;
}

int IrCodeLibrary::findDevice(const QString &name) const
{
    QSqlQuery query = db.execQuery(findDeviceSql + QStringLiteral(" order by id limit 1"), {name, libraryVersion});
    return query.next() ? query.value(0).toInt() : 0;
}

int IrCodeLibrary::addDevice(const QString &name)
{
    if (!db.execDML(QStringLiteral("insert into tbl_remote_device(item,version) values(?,?)"), {name, libraryVersion}))
        return 0;
    QSqlQuery query = db.execQuery(QStringLiteral("select last_insert_rowid()"));
    return query.next() ? query.value(0).toInt() : 0;
}

bool IrCodeLibrary::renameDevice(const QString &oldName, const QString &newName)
{
    return db.execDML(QStringLiteral("update tbl_remote_device set item=? where item=? and version=?"),
                      {newName, oldName, libraryVersion});
}

bool IrCodeLibrary::deleteDevice(const QString &name)
{
    const int id = findDevice(name);
    return transaction([&] {
        return db.execDML(QStringLiteral("delete from tbl_remote_code where remote_device_id=?"), {id})
            && db.execDML(QStringLiteral("delete from tbl_remote_device where item=? and version=?"),
                          {name, libraryVersion});
    });
}

QStringList IrCodeLibrary::codes(const QString &device) const
{
    QStringList names;
    const int id = findDevice(device);
    if (id == 0)
        return names;
    QSqlQuery query =
        db.execQuery(QStringLiteral("select item from tbl_remote_code where remote_device_id=? order by id"), {id});
    while (query.next())
        names << query.value(0).toString();
    return names;
}

bool IrCodeLibrary::codeExists(const QString &device, const QString &code) const
{
    const int id = findDevice(device);
    QSqlQuery query = db.execQuery(QStringLiteral("select id from tbl_remote_code") + codeWhere, {code, id});
    return id != 0 && query.next();
}

QString IrCodeLibrary::readCode(const QString &device, const QString &code) const
{
    const int id = findDevice(device);
    if (id == 0)
        return QString();
    QSqlQuery query =
        db.execQuery(QStringLiteral("select code from tbl_remote_code") + codeWhere + QStringLiteral(" order by id"),
                     {code, id});
    return query.next() ? query.value(0).toString() : QString();
}

bool IrCodeLibrary::addCode(const QString &device, const QString &code, const QString &text)
{
    const int id = findDevice(device);
    return id != 0
        && db.execDML(QStringLiteral("insert into tbl_remote_code(item,code,remote_device_id) values(?,?,?)"),
                      {code, text, id});
}

bool IrCodeLibrary::replaceCode(const QString &device, const QString &code, const QString &text)
{
    const int id = findDevice(device);
    return id != 0 && db.execDML(QStringLiteral("update tbl_remote_code set code=?") + codeWhere, {text, code, id});
}

bool IrCodeLibrary::renameCode(const QString &device, const QString &oldName, const QString &newName)
{
    const int id = findDevice(device);
    return id != 0
        && db.execDML(QStringLiteral("update tbl_remote_code set item=?") + codeWhere, {newName, oldName, id});
}

bool IrCodeLibrary::deleteCode(const QString &device, const QString &code)
{
    const int id = findDevice(device);
    return id != 0 && db.execDML(QStringLiteral("delete from tbl_remote_code") + codeWhere, {code, id});
}

bool IrCodeLibrary::transaction(const std::function<bool()> &fn)
{
    return db.transaction(fn);
}

QString IrCodeLibrary::nameProblem(const QString &name, const QString &emptyText)
{
    if (name.isEmpty())
        return emptyText;
    if (name.contains(QLatin1Char(':')))
        return QStringLiteral("The name can not contain ':'!");
    return QString();
}

QByteArray IrCodeLibrary::backupText(const QStringList &names) const
{
    QByteArray text;
    for (const QString &device : names) {
        for (const QString &code : codes(device))
            text += (device + QLatin1Char(':') + code + QLatin1Char(':') + readCode(device, code)).toUtf8() + "\r\n";
    }
    return text;
}

bool IrCodeLibrary::writeBackup(const QString &path, const QStringList &names, QString *error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(backupText(names)) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

QStringList IrCodeLibrary::backupDevices(const QByteArray &text)
{
    QStringList names;
    for (const QString &line : backupLines(text)) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon >= 0 && !names.contains(line.left(colon)))
            names << line.left(colon);
    }
    return names;
}

QList<int> IrCodeLibrary::unreadableBackupLines(const QByteArray &text)
{
    QList<int> numbers;
    backupLines(text, &numbers);
    return numbers;
}

QString IrCodeLibrary::freeDeviceName(const QString &name) const
{
    if (!deviceExists(name))
        return name;
    for (int counter = 1;; ++counter) {
        const QString candidate = QStringLiteral("%1 %2").arg(name).arg(counter);
        if (!deviceExists(candidate))
            return candidate;
    }
}

bool IrCodeLibrary::restore(const QByteArray &text, const QStringList &names)
{
    QList<int> unreadable;
    const QStringList lines = backupLines(text, &unreadable);
    // A line that cannot be read may be a code of a ticked device.
    if (!unreadable.isEmpty())
        return false;
    return transaction([&] {
        for (const QString &name : names) {
            const QString newName = freeDeviceName(name);
            if (addDevice(newName) == 0)
                return false;
            for (const QString &line : lines) {
                const int first = line.indexOf(QLatin1Char(':'));
                const int second = first < 0 ? -1 : line.indexOf(QLatin1Char(':'), first + 1);
                if (second < 0 || line.left(first) != name)
                    continue;
                if (!addCode(newName, line.mid(first + 1, second - first - 1), line.mid(second + 1)))
                    return false;
            }
        }
        return true;
    });
}
