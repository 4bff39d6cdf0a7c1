#include "backupfile.h"

#include "bytefield.h"
#include "utilities.h"

#include <QFile>
#include <QTextStream>

namespace BackupFile {

QStringList baseLines(int subnetId, int deviceId)
{
    return {QStringLiteral("[Base]"), QStringLiteral("SubnetID=%1").arg(subnetId),
            QStringLiteral("DeviceID=%1").arg(deviceId)};
}

QString deviceTypeLine(int deviceType)
{
    return QStringLiteral("DeviceType=%1").arg(deviceType);
}

QString blockCountLine(int blockCount)
{
    return QStringLiteral("TotalQTY=%1").arg(blockCount);
}

QStringList blockLines(int block, const QByteArray &data, int memoryFlag, int startAddress)
{
    QStringList values;
    for (const char byte : data)
        values << QString::number(uchar(byte));
    if (values.isEmpty())
        values << QStringLiteral("0");
    return {QStringLiteral("[%1]").arg(block), QStringLiteral("LenOfFlashData=%1").arg(data.size()),
            QStringLiteral("FlagOfMemory=%1").arg(memoryFlag), QStringLiteral("StartAddress=%1").arg(startAddress),
            QStringLiteral("FlashData=") + values.join(QLatin1Char(','))};
}

} // namespace BackupFile

bool BackupFileReader::load(const QString &path, QString *errorText)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    if (file.size() > BackupFile::maxFileSize) {
        if (errorText)
            *errorText = QStringLiteral("the file is too large");
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    setText(stream.readAll());
    return true;
}

void BackupFileReader::setText(const QString &text)
{
    lines = text.split(QLatin1Char('\n'));
    sectionStart.clear();
    for (int i = 0; i < lines.size(); ++i) {
        QString &line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!sectionStart.contains(line))
            sectionStart.insert(line, i + 1);
    }
}

bool BackupFileReader::findLine(const QString &section, const QString &key, const QString &skip,
                                QString &value) const
{
    const auto start = sectionStart.constFind(section);
    if (start == sectionStart.constEnd())
        return false;
    for (int i = start.value(); i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.contains(QLatin1Char('[')) && line.contains(QLatin1Char(']')))
            return false;
        if (line.contains(key) && (skip.isEmpty() || !line.contains(skip))) {
            value = line.mid(key.size() + 1);
            return true;
        }
    }
    return false;
}

bool BackupFileReader::findValue(const QString &section, const QString &key, QString &value) const
{
    return findLine(section, key, QString(), value);
}

qint64 BackupFileReader::readNumber(const QString &section, const QString &key) const
{
    QString value;
    if (!findValue(section, key, value))
        return -1;
    return ByteField::decimalValue(value);
}

int BackupFileReader::readData(const QString &section, uchar *buffer, int capacity) const
{
    QString value;
    if (!findLine(section, QStringLiteral("FlashData"), QStringLiteral("LenOfFlashData"), value))
        return 0;
    return parseDecimalBytes(value, buffer, capacity, QLatin1Char(','));
}
