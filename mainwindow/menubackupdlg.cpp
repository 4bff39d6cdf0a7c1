#include "menubackupdlg.h"

#include "backupfile.h"
#include "broadcastsocket.h"
#include "bytefield.h"
#include "globals.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

constexpr ushort remarkRead = 0x000E;
constexpr ushort blockCountRead = 0xDC10;
constexpr ushort blockRead = 0xDC14;

} // namespace

MenuBackupDlg::MenuBackupDlg(QWidget *parent)
    : MyDialog(parent)
    , subnet(new ThreadLineEdit(this))
    , device(new ThreadLineEdit(this))
    , path(new QLabel(this))
    , progress(new ThreadProgressBar(this))
    , elapsed(new ThreadLabel(this))
    , stop(new QPushButton(tr("Stop Backup"), this))
{
    setObjectName(QStringLiteral("MenuBackupDlg"));
    setWindowTitle(tr("Device Backup"));

    auto *targetBox = new QGroupBox(tr("Target Address"), this);
    auto *targetRow = new QHBoxLayout(targetBox);
    targetRow->addWidget(new QLabel(tr("Subnet ID:"), targetBox));
    targetRow->addWidget(subnet);
    targetRow->addWidget(new QLabel(tr("Device ID:"), targetBox));
    targetRow->addWidget(device);

    auto *fileBox = new QGroupBox(tr("Desired Location To Save Backup File"), this);
    auto *fileRow = new QHBoxLayout(fileBox);
    path->setMinimumWidth(320);
    path->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    auto *saveAs = new QPushButton(tr("Save As..."), fileBox);
    saveAs->setObjectName(QStringLiteral("pushButtonSaveAs"));
    fileRow->addWidget(path, 1);
    fileRow->addWidget(saveAs);

    auto *start = new QPushButton(tr("Start Backup"), this);
    auto *exit = new QPushButton(tr("Exit"), this);
    start->setObjectName(QStringLiteral("pushButtonStart"));
    stop->setObjectName(QStringLiteral("pushButtonStop"));
    exit->setObjectName(QStringLiteral("pushButtonExit"));
    progress->setRange(0, 100);
    progress->setValue(0);
    auto *grid = new QGridLayout;
    grid->addWidget(progress, 0, 0);
    grid->addWidget(start, 0, 1);
    grid->addWidget(elapsed, 1, 0);
    grid->addWidget(stop, 1, 1);
    grid->addWidget(exit, 2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(targetBox);
    layout->addWidget(fileBox);
    layout->addLayout(grid);

    for (ThreadLineEdit *field : {subnet, device}) {
        connect(field, &QLineEdit::textChanged, this, &MenuBackupDlg::textChanged);
        connect(field, &QLineEdit::editingFinished, this, &MenuBackupDlg::editingFinished);
    }
    connect(saveAs, &QPushButton::clicked, this, &MenuBackupDlg::pushButtonSaveAs_clicked);
    connect(start, &QPushButton::clicked, this, &MenuBackupDlg::pushButtonStart_clicked);
    connect(stop, &QPushButton::clicked, this, &MenuBackupDlg::pushButtonStop_clicked);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    setFixedSizeScaled(450, 250);
}

void MenuBackupDlg::textChanged(QString)
{
    ByteField::capAt255(qobject_cast<QLineEdit *>(sender()));
}

void MenuBackupDlg::editingFinished()
{
    ByteField::fillEmpty(qobject_cast<QLineEdit *>(sender()));
}

void MenuBackupDlg::pushButtonSaveAs_clicked()
{
    const QString proposed = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"))
                             + QStringLiteral(".sbd");
    const QString chosen = UserPrompt::saveFileName(this, tr("Save As"), proposed, QStringLiteral("sbd(*.sbd)"));
    if (!chosen.isEmpty())
        path->setText(chosen);
}

void MenuBackupDlg::pushButtonStart_clicked()
{
    if (subnet->text().isEmpty() || device->text().isEmpty()) {
        emit signalsMessage(tr("Please input subnet id and device id!"), InfoFailure);
        return;
    }
    if (path->text().isEmpty()) {
        emit signalsMessage(tr("Please select file to to backup!"), InfoFailure);
        return;
    }
    if (isThreadRunning())
        return;
    targetSubnet = int(ByteField::decimalValue(subnet->text()));
    targetDevice = int(ByteField::decimalValue(device->text()));
    targetPath = path->text();
    progress->setValue(0);
    elapsed->setText(QString());
    setBusy(true);
    job = 1;
    startThread(true);
}

void MenuBackupDlg::run()
{
    if (job == 1)
        backup();
}

void MenuBackupDlg::backup()
{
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
    const auto showElapsed = [this, started]() {
        elapsed->setText(QStringLiteral("%1 s").arg(QDateTime::currentSecsSinceEpoch() - started));
    };
    // A cancelled backup says nothing; the earlier file stays as it was.
    const auto fail = [this, &file](const QString &message) {
        file.cancelWriting();
        if (!BroadcastSocket::stopRequested())
            emit signalsMessage(message, InfoFailure);
    };

    writeLines(BackupFile::baseLines(targetSubnet, targetDevice));
    showElapsed();

    if (!busSocket.sendAndWait(11, remarkRead, subnetId, deviceId, nullptr, 0, 0, 3, 2000, -1))
        return fail(tr("Get Device Type (Time Out)!"));
    const int deviceType = (busSocket.reply()[19] << 8) | busSocket.reply()[20];
    writeLines({BackupFile::deviceTypeLine(deviceType)});
    showElapsed();

    if (!busSocket.sendAndWait(11, blockCountRead, subnetId, deviceId, nullptr, 0, 0, 3, 2000, -1))
        return fail(tr("Get TotalQTY (Time Out)!"));
    const int countHigh = busSocket.replyByte(26);
    const int countLow = busSocket.replyByte(27);
    if (busSocket.replyStatus(25) != 1 || countHigh < 0 || countLow < 0)
        return fail(tr("Failed To Get TotalQTY!"));
    const int blockCount = (countHigh << 8) | countLow;
    writeLines({BackupFile::blockCountLine(blockCount)});
    showElapsed();

    for (int n = 1; n <= blockCount; ++n) {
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

void MenuBackupDlg::pushButtonStop_clicked()
{
    if (!isThreadRunning())
        return;
    if (UserPrompt::warning(this, tr("warning"), tr("Backuping..., are you sure to end backup flash?"),
                            QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        threadStop();
}

void MenuBackupDlg::setBusy(bool busy)
{
    MyDialog::setBusy(busy);
    stop->setEnabled(true);
}

void MenuBackupDlg::reject()
{
    close();
}

void MenuBackupDlg::closeEvent(QCloseEvent *event)
{
    if (isThreadRunning()) {
        if (UserPrompt::warning(this, tr("warning"), tr("Backuping..., are you sure to end backup flash?"),
                                QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes) {
            event->ignore();
            return;
        }
        threadStop();
    }
    if (isVisible())
        QDialog::reject();
    event->accept();
}
