#pragma once

#include <QString>
#include <QList>
#include <QStringList>
#include <functional>

class CppSQLite3DB;

// One of the two IR code libraries of the working database: named devices
// (tbl_remote_device, told apart by version: 0 the emitter library, 1 the
// learner library), each holding named codes (tbl_remote_code) as hex byte
// text. Devices are found by name and library, codes by name and device,
// names compared exactly; every name and code goes in as a bound value.
// Writers return false when a statement failed; an action of several
// statements runs in one transaction and is rolled back whole.
class IrCodeLibrary
{
public:
    enum Version { EmitterLibrary = 0, LearnerLibrary = 1 };

    explicit IrCodeLibrary(int version);
    IrCodeLibrary(int version, CppSQLite3DB &database);

    int version() const { return libraryVersion; }

    QStringList devices() const;
    bool deviceExists(const QString &name) const;
    int findDevice(const QString &name) const;   // 0 when there is none
    int addDevice(const QString &name);          // the new id, 0 on failure
    bool renameDevice(const QString &oldName, const QString &newName);
    bool deleteDevice(const QString &name);      // its codes first

    QStringList codes(const QString &device) const;
    bool codeExists(const QString &device, const QString &code) const;
    QString readCode(const QString &device, const QString &code) const;   // empty when there is none
    bool addCode(const QString &device, const QString &code, const QString &text);
    bool replaceCode(const QString &device, const QString &code, const QString &text);
    bool renameCode(const QString &device, const QString &oldName, const QString &newName);
    bool deleteCode(const QString &device, const QString &code);

    // Runs fn in one transaction; false (and nothing kept) when it returns false.
    bool transaction(const std::function<bool()> &fn);

    // What a typed name must not be: the message, or empty when it is fine.
    // A ':' would not survive a backup line.
    static QString nameProblem(const QString &name, const QString &emptyText);
    // What a user action says when a statement of it failed (nothing kept).
    static const char *const updateFailedText;

    // Backup files: one line per code, "device:code:text" and CR LF.
    QByteArray backupText(const QStringList &devices) const;
    // Written to a temporary file renamed into place; false with the reason.
    bool writeBackup(const QString &path, const QStringList &devices, QString *error = nullptr) const;
    // The device names of a backup text, in the order they first appear
    // (on the lines that can be read).
    static QStringList backupDevices(const QByteArray &text);
    // The numbers (from 1) of the lines that cannot be read: a zero byte, or
    // bytes that are no UTF-8.
    static QList<int> unreadableBackupLines(const QByteArray &text);
    // Adds each name as a new device (under the next free "name N" when the
    // library has it) with every code line of it, all or nothing; false, with
    // nothing added, for a text with a line that cannot be read.
    bool restore(const QByteArray &text, const QStringList &names);
    // The name a restored device gets.
    QString freeDeviceName(const QString &name) const;

private:
    CppSQLite3DB &db;
    int libraryVersion;
};
