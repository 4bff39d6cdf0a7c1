#include "menubackupdlg.h"

#include "backupfile.h"
#include "broadcastsocket.h"
#include "globals.h"
#include "replysender.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QDateTime>
#include <QPushButton>
#include <QSaveFile>
#include <QTextStream>

namespace {

constexpr ushort remarkRead = 0x000E;
constexpr ushort blockCountRead = 0xDC10;
constexpr ushort blockRead = 0xDC14;

} // namespace

MenuBackupDlg::MenuBackupDlg(QWidget *parent)
    : DeviceMemoryDlg({tr("Device Backup"),
                       tr("Target Address"),
                       tr("Subnet ID:"),
                       tr("Device ID:"),
                       tr("Desired Location To Save Backup File"),
                       tr("Save As..."),
                       QStringLiteral("pushButtonSaveAs"),
                       tr("Start Backup"),
                       tr("Stop Backup"),
                       tr("Exit"),
                       tr("Please input subnet id and device id!"),
                       tr("Please select file to to backup!"),
                       tr("warning"),
                       tr("Backuping..., are you sure to end backup flash?")},
                      parent)
{
    setObjectName(QStringLiteral("MenuBackupDlg"));
    connect(fileButton(), &QPushButton::clicked, this, &MenuBackupDlg::pushButtonSaveAs_clicked);
}

void MenuBackupDlg::pushButtonSaveAs_clicked()
{
    const QString proposed = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"))
                             + QStringLiteral(".sbd");
    const QString chosen = UserPrompt::saveFileName(this, tr("Save As"), proposed, QStringLiteral("sbd(*.sbd)"));
    if (!chosen.isEmpty())
        path->setText(chosen);
}

void MenuBackupDlg::run()
{
    if (job == 1)
        backup();
}

QString MenuBackupDlg::stoppedMessage(int firstUnread, int blockCount)
{
    if (firstUnread < 1)
        return tr("Backup Stopped: The Backup File Has Not Been Written!");
    if (firstUnread >= blockCount)
        return tr("Backup Stopped: The [%1] Flash Data Has Not Been Read, The Backup File Has Not Been Written!")
            .arg(blockCount);
    return tr("Backup Stopped: The [%1] To [%2] Flash Data Have Not Been Read, The Backup File Has Not Been Written!")
        .arg(firstUnread)
        .arg(blockCount);
}

void MenuBackupDlg::backup()
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    const uchar subnetId = uchar(targetSubnet);
    const uchar deviceId = uchar(targetDevice);
    // Nothing replaces the chosen file unless every block was read.
    QSaveFile file(targetPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        emit signalsMessage(tr("Cannot open file: ") + file.errorString(), InfoFailure);
        return;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    const auto writeLines = [&out](const QStringList &lines) {
        for (const QString &line : lines)
            out << line << '\n';
    };
    const qint64 started = QDateTime::currentSecsSinceEpoch();
    const auto showElapsed = [this, started]() { showElapsedSince(started); };
    // The block being read when a Stop came: 0 before the count was known.
    int reading = 0;
    int blockCount = 0;
    // A stopped backup says which blocks it did not read; either way the
    // earlier file stays as it was.
    const auto fail = [&](const QString &message) {
        file.cancelWriting();
        if (BroadcastSocket::stopRequested() || stopWasAsked())
            emit signalsMessage(stoppedMessage(reading, blockCount), InfoFailure);
        else
            emit signalsMessage(message, InfoFailure);
    };

    writeLines(BackupFile::baseLines(targetSubnet, targetDevice));
    showElapsed();

    if (!busSocket.sendAndWait(11, remarkRead, subnetId, deviceId, nullptr, 0, 0, 3, 2000, -1))
        return fail(tr("Get Device Type (Time Out)!"));
    const int deviceType = ReplySender::ofLastReply().type;
    writeLines({BackupFile::deviceTypeLine(deviceType)});
    showElapsed();

    if (!busSocket.sendAndWait(11, blockCountRead, subnetId, deviceId, nullptr, 0, 0, 3, 2000, -1))
        return fail(tr("Get TotalQTY (Time Out)!"));
    const int countHigh = busSocket.replyByte(26);
    const int countLow = busSocket.replyByte(27);
    if (busSocket.replyStatus(25) != 1 || countHigh < 0 || countLow < 0)
        return fail(tr("Failed To Get TotalQTY!"));
    blockCount = (countHigh << 8) | countLow;
    writeLines({BackupFile::blockCountLine(blockCount)});
    showElapsed();

    for (int n = 1; n <= blockCount; ++n) {
        reading = n;
        const uchar command[] = {13, uchar(blockRead >> 8), uchar(blockRead & 0xFF), subnetId, deviceId,
                                 uchar(n >> 8), uchar(n & 0xFF), 2, 0};
        // A reply too short for the block header is a failed read, not a block.
        const bool read = busSocket.sendCommandAndWait(command, int(sizeof command), 3, 4000, -1);
        const QByteArray content = read ? busSocket.replyContent() : QByteArray();
        if (content.size() < 6)
            return fail(tr("Backup the [%1] flash data error!").arg(n));
        const auto byteAt = [&content](int i) { return int(uchar(content.at(i))); };
        const int memoryFlag = byteAt(2);
        const int startAddress = byteAt(3) * 65536 + byteAt(4) * 256 + byteAt(5);
        writeLines(BackupFile::blockLines(n, content.mid(6), memoryFlag, startAddress));
        progress->setValue((n - 1) * 100 / blockCount);
        showElapsed();
    }

    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        emit signalsMessage(tr("Cannot save file: ") + file.errorString(), InfoFailure);
        return;
    }
    progress->setValue(100);
    emit signalsMessage(tr("Backup Flash Successfully!"), InfoSuccess);
}
