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
                                QString &value, int *lineIndex) const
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
            if (lineIndex)
                *lineIndex = i;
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

namespace {

// A whole decimal number from 0 to max (blanks around it allowed), or -1.
qint64 checkedNumber(const QString &text, qint64 max)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 12)
        return -1;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value <= max ? value : -1;
}

} // namespace

BackupFileReader::Checked BackupFileReader::readCheckedNumber(const QString &section, const QString &key,
                                                              qint64 max) const
{
    Checked result;
    int index = 0;
    if (!findLine(section, key, QString(), result.text, &index))
        return result;
    result.line = index + 1;
    result.number = checkedNumber(result.text, max);
    result.state = result.number < 0 ? Checked::Invalid : Checked::Ok;
    return result;
}

BackupFileReader::Checked BackupFileReader::readCheckedData(const QString &section, QByteArray &data) const
{
    Checked result;
    QString value;
    int index = 0;
    data.clear();
    if (!findLine(section, QStringLiteral("FlashData"), QStringLiteral("LenOfFlashData"), value, &index))
        return result;
    result.line = index + 1;
    for (const QString &piece : value.split(QLatin1Char(','))) {
        if (piece.isEmpty())
            continue;
        const qint64 byte = checkedNumber(piece, 255);
        if (byte < 0) {
            result.state = Checked::Invalid;
            result.text = piece;
            return result;
        }
        data.append(char(byte));
    }
    result.state = data.isEmpty() ? Checked::Missing : Checked::Ok;
    return result;
}
