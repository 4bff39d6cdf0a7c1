#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The device backup file (.sbd): plain "key=value" lines in sections, the
// [Base] section (SubnetID, DeviceID, DeviceType, TotalQTY) followed by one
// section [n] per memory block (LenOfFlashData, FlagOfMemory, StartAddress,
// FlashData). All numbers decimal; FlashData is a comma-separated list.
namespace BackupFile {

constexpr int maxBlockData = 238;      // 255 - 17: what one write request carries
constexpr int maxBlockCount = 65535;   // the block count is 16 bits on the wire
constexpr qint64 maxFileSize = 128 * 1024 * 1024;

// The lines of [Base] and of one block, without line ends.
QStringList baseLines(int subnetId, int deviceId);
QString deviceTypeLine(int deviceType);
QString blockCountLine(int blockCount);
// FlashData always holds at least one value, so a block without data is
// written with a single 0 (readers take only LenOfFlashData values).
QStringList blockLines(int block, const QByteArray &data, int memoryFlag, int startAddress);

} // namespace BackupFile

// Reads a backup file the way the restore looks values up: a key belongs to
// the first section of that name, from its header line to the next line
// holding both "[" and "]"; the first line containing the key wins and its
// value is what follows "key=".
class BackupFileReader
{
public:
    bool load(const QString &path, QString *errorText = nullptr);
    void setText(const QString &text);

    bool findValue(const QString &section, const QString &key, QString &value) const;
    // The value as a decimal integer (0 when it is no number); -1 when absent.
    qint64 readNumber(const QString &section, const QString &key) const;
    // The FlashData values (their low 8 bits) into buffer, at most capacity;
    // the number stored, 0 when the section has no value.
    int readData(const QString &section, uchar *buffer, int capacity) const;

    // The same look-ups for a restore, which must not send a wrapped value:
    // a value is a whole decimal number from 0 to max, or it is refused with
    // the line (counted from 1) and the text that holds it.
    struct Checked
    {
        enum State { Ok, Missing, Invalid } state = Missing;
        qint64 number = 0;
        int line = 0;
        QString text;
    };
    Checked readCheckedNumber(const QString &section, const QString &key, qint64 max) const;
    // The FlashData values, each 0 to 255 (empty pieces skipped); Missing when
    // the line holds none.
    Checked readCheckedData(const QString &section, QByteArray &data) const;

private:
    bool findLine(const QString &section, const QString &key, const QString &skip, QString &value,
                  int *lineIndex = nullptr) const;

    QStringList lines;
    QHash<QString, int> sectionStart;   // the line after each section's first header
};
