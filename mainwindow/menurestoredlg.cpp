#include "menurestoredlg.h"

#include "backupfile.h"
#include "broadcastsocket.h"
#include "globals.h"
#include "replysender.h"
#include "settings.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPushButton>

#include <algorithm>
#include <cstring>

namespace {

constexpr ushort remarkRead = 0x000E;
constexpr ushort blockCountWrite = 0xDC16;
constexpr ushort blockWrite = 0xDC1A;

} // namespace

MenuRestoreDlg::MenuRestoreDlg(QWidget *parent)
    : DeviceMemoryDlg({tr("Device Restore"),
                       tr("Target Address"),
                       tr("Subnet ID:"),
                       tr("Device ID:"),
                       tr("Restore File Location"),
                       tr("Select..."),
                       QStringLiteral("pushButtonSelect"),
                       tr("Start Restore"),
                       tr("Stop Restore"),
                       tr("Exit"),
                       tr("Please input subnet id and device id!"),
                       tr("Please select file to to restore!"),
                       tr("warning"),
                       tr("Restoring..., are you sure to end restore and exit?")},
                      parent)
{
    setObjectName(QStringLiteral("MenuRestoreDlg"));
    connect(fileButton(), &QPushButton::clicked, this, &MenuRestoreDlg::pushButtonSelect_clicked);
}

void MenuRestoreDlg::pushButtonSelect_clicked()
{
    QString folder;
    readIniSetting(QStringLiteral("getOpenFileName"), QStringLiteral("menuRestore"), folder);
    const QString chosen = UserPrompt::openFileName(this, tr("Open"), folder, QStringLiteral("sbd(*.sbd)"));
    if (chosen.isEmpty())
        return;
    writeIniSetting(QStringLiteral("getOpenFileName"), QStringLiteral("menuRestore"),
                    QFileInfo(chosen).absolutePath());
    path->setText(chosen);
}

void MenuRestoreDlg::run()
{
    if (job == 1)
        restore();
}

QString MenuRestoreDlg::stoppedMessage(int firstUnwritten, int blockCount, int unconfirmed)
{
    // The blocks from firstUnwritten on never went out.
    QString unsent;
    if (firstUnwritten < blockCount)
        unsent = tr("The [%1] To [%2] Flash Data Have Not Been Written").arg(firstUnwritten).arg(blockCount);
    else if (firstUnwritten == blockCount)
        unsent = tr("The [%1] Flash Data Has Not Been Written").arg(blockCount);
    // The write cut awaiting its answer went out: the device may have taken it.
    QString sent;
    if (unconfirmed == 0)
        sent = tr("TotalQTY Has Been Sent, The Device Has Not Confirmed It");
    else if (unconfirmed > 0)
        sent = tr("The [%1] Flash Data Has Been Sent, The Device Has Not Confirmed It").arg(unconfirmed);
    if (sent.isEmpty() && unsent.isEmpty())
        return tr("Restore Stopped: TotalQTY Has Not Been Written!");
    if (sent.isEmpty())
        return tr("Restore Stopped: %1!").arg(unsent);
    if (unsent.isEmpty())
        return tr("Restore Stopped: %1!").arg(sent);
    return tr("Restore Stopped: %1; %2!").arg(sent, unsent);
}

void MenuRestoreDlg::restore()
{
    const uchar subnetId = uchar(targetSubnet);
    const uchar deviceId = uchar(targetDevice);
    // The write in hand: -1 before the count goes out, 0 the count, n block
    // n; sent, once it went and awaits its answer. A Stop says what went
    // unconfirmed and what was not sent, or that nothing was written.
    int writing = -1;
    bool sent = false;
    qint64 blockCount = 0;
    const auto fail = [&](const QString &message) {
        // After a Stop, what the device has not confirmed is said, also when
        // the write let end found no answer.
        if (!BroadcastSocket::stopRequested() && !stopWasAsked())
            emit signalsMessage(message, InfoFailure);
        else if (writing >= 0)
            emit signalsMessage(stoppedMessage(sent ? writing + 1 : qMax(writing, 1), int(blockCount),
                                               sent ? writing : -1),
                                InfoFailure);
        else
            emit signalsMessage(tr("Restore Stopped: Nothing Has Been Written!"), InfoFailure);
    };

    BackupFileReader file;
    QString error;
    if (!file.load(targetPath, &error))
        return fail(tr("Cannot open file: ") + error);
    const qint64 started = QDateTime::currentSecsSinceEpoch();
    const auto showElapsed = [this, started]() { showElapsedSince(started); };

    // The whole file is read and checked first: a file that would stop
    // half-way is refused before the device is touched.
    const QString base = QStringLiteral("[Base]");
    using Checked = BackupFileReader::Checked;
    const auto invalid = [](const QString &section, const QString &key, const Checked &value, qint64 max) {
        return tr("Line %1: the %2 %3 value \"%4\" is not a number from 0 to %5!")
            .arg(value.line).arg(section, key, value.text).arg(max);
    };
    constexpr qint64 anyCount = 999999999999;
    const Checked fileType = file.readCheckedNumber(base, QStringLiteral("DeviceType"), 0xFFFF);
    if (fileType.state == Checked::Missing)
        return fail(tr("Failed To Get Device Type!"));
    if (fileType.state == Checked::Invalid)
        return fail(invalid(base, QStringLiteral("DeviceType"), fileType, 0xFFFF));
    const Checked total = file.readCheckedNumber(base, QStringLiteral("TotalQTY"), anyCount);
    if (total.state == Checked::Missing)
        return fail(tr("Failed To Get TotalQTY!"));
    blockCount = total.number;
    if (total.state == Checked::Invalid || blockCount > BackupFile::maxBlockCount)
        return fail(invalid(base, QStringLiteral("TotalQTY"), total, BackupFile::maxBlockCount));
    QVector<Block> blocks;
    blocks.reserve(int(blockCount));
    for (int n = 1; n <= blockCount; ++n) {
        const QString section = QStringLiteral("[%1]").arg(n);
        const QString lengthKey = QStringLiteral("LenOfFlashData");
        const Checked length = file.readCheckedNumber(section, lengthKey, anyCount);
        if (length.state == Checked::Missing)
            return fail(tr("Get the [%1] LenOfFlashData Error!").arg(n));
        if (length.state == Checked::Invalid)
            return fail(invalid(section, lengthKey, length, BackupFile::maxBlockData));
        if (length.number > BackupFile::maxBlockData)
            return fail(tr("The [%1] Flash Data Is Too Long!").arg(n));
        const QString flagKey = QStringLiteral("FlagOfMemory");
        const Checked flag = file.readCheckedNumber(section, flagKey, 0xFF);
        if (flag.state == Checked::Missing)
            return fail(tr("Get the [%1] FlagOfMemory Error!").arg(n));
        if (flag.state == Checked::Invalid)
            return fail(invalid(section, flagKey, flag, 0xFF));
        const QString startKey = QStringLiteral("StartAddress");
        const Checked start = file.readCheckedNumber(section, startKey, 0xFFFFFF);
        if (start.state == Checked::Missing)
            return fail(tr("Get the [%1] StartAddress Error!").arg(n));
        if (start.state == Checked::Invalid)
            return fail(invalid(section, startKey, start, 0xFFFFFF));
        QByteArray data;
        const Checked values = file.readCheckedData(section, data);
        if (values.state == Checked::Missing)
            return fail(tr("Get the [%1] FlashData Error!").arg(n));
        if (values.state == Checked::Invalid)
            return fail(invalid(section, QStringLiteral("FlashData"), values, 0xFF));
        // Exactly LenOfFlashData bytes go out; missing values are sent as 0.
        const int held = data.size();
        data.resize(int(length.number));
        if (data.size() > held)
            std::fill(data.begin() + held, data.end(), '\0');
        blocks << Block{int(flag.number), int(start.number), data};
    }

    const Bus::DeclaredKind reads(Bus::Kind::Read);
    if (!busSocket.sendAndWait(11, remarkRead, subnetId, deviceId, nullptr, 0, 0, 3, 2000, -1))
        return fail(tr("Get Device Type (Time Out)!"));
    const int deviceType = ReplySender::ofLastReply().type;
    if (deviceType != fileType.number)
        return fail(tr("The Device Type Doesn't Match!"));
    showElapsed();

    const uchar count[2] = {uchar(blockCount >> 8), uchar(blockCount & 0xFF)};
    writing = 0;
    const Bus::DeclaredKind writes(Bus::Kind::Write);
    sent = true;
    if (!busSocket.sendAndWait(13, blockCountWrite, subnetId, deviceId, count, 2, 0, 3, 2000, -1))
        return fail(tr("Write TotalQTY (Time Out)!"));
    if (busSocket.replyStatus(25) != 1)
        return fail(tr("Failed To Write TotalQTY!"));
    showElapsed();

    for (int n = 1; n <= blocks.size(); ++n) {
        writing = n;
        sent = false;
        // The user's Stop ends the restore between blocks, never inside one.
        if (stopsBeforeSending(QString()))
            return fail(QString());
        const Block &block = blocks.at(n - 1);
        const int length = block.data.size();
        // Length byte, operation, target, block header, data, echo length and position.
        uchar command[5 + 6 + BackupFile::maxBlockData + 2] = {};
        command[0] = uchar(17 + length);
        command[1] = uchar(blockWrite >> 8);
        command[2] = uchar(blockWrite & 0xFF);
        command[3] = subnetId;
        command[4] = deviceId;
        command[5] = uchar(n >> 8);
        command[6] = uchar(n & 0xFF);
        command[7] = uchar(block.memoryFlag);
        command[8] = uchar(block.startAddress >> 16);
        command[9] = uchar(block.startAddress >> 8);
        command[10] = uchar(block.startAddress);
        std::memcpy(command + 11, block.data.constData(), size_t(length));
        command[11 + length] = 2;       // the block number comes back ...
        command[12 + length] = 1;       // ... after the status byte
        sent = true;
        if (!busSocket.sendCommandAndWait(command, 13 + length, 3, 4000, -1))
            return fail(tr("Restore the [%1] Flash Data (Time Out)!").arg(n));
        if (busSocket.replyStatus(25) != 1)
            return fail(tr("Restore the [%1] Flash Data Error!").arg(n));
        progress->setValue((n - 1) * 100 / int(blockCount));
        showElapsed();
    }

    progress->setValue(100);
    emit signalsMessage(tr("Restore Flash Successfully!"), InfoSuccess);
}
