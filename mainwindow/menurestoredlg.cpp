#include "menurestoredlg.h"

#include "backupfile.h"
#include "broadcastsocket.h"
#include "bytefield.h"
#include "globals.h"
#include "settings.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

namespace {

constexpr ushort remarkRead = 0x000E;
constexpr ushort blockCountWrite = 0xDC16;
constexpr ushort blockWrite = 0xDC1A;

} // namespace

MenuRestoreDlg::MenuRestoreDlg(QWidget *parent)
    : MyDialog(parent)
    , subnet(new ThreadLineEdit(this))
    , device(new ThreadLineEdit(this))
    , path(new QLabel(this))
    , progress(new ThreadProgressBar(this))
    , elapsed(new ThreadLabel(this))
    , stop(new QPushButton(tr("Stop Restore"), this))
{
    setObjectName(QStringLiteral("MenuRestoreDlg"));
    setWindowTitle(tr("Device Restore"));

    auto *targetBox = new QGroupBox(tr("Target Address"), this);
    auto *targetRow = new QHBoxLayout(targetBox);
    targetRow->addWidget(new QLabel(tr("Subnet ID:"), targetBox));
    targetRow->addWidget(subnet);
    targetRow->addWidget(new QLabel(tr("Device ID:"), targetBox));
    targetRow->addWidget(device);

    auto *fileBox = new QGroupBox(tr("Restore File Location"), this);
    auto *fileRow = new QHBoxLayout(fileBox);
    path->setMinimumWidth(320);
    path->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    auto *select = new QPushButton(tr("Select..."), fileBox);
    select->setObjectName(QStringLiteral("pushButtonSelect"));
    fileRow->addWidget(path, 1);
    fileRow->addWidget(select);

    auto *start = new QPushButton(tr("Start Restore"), this);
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
        connect(field, &QLineEdit::textChanged, this, &MenuRestoreDlg::textChanged);
        connect(field, &QLineEdit::editingFinished, this, &MenuRestoreDlg::editingFinished);
    }
    connect(select, &QPushButton::clicked, this, &MenuRestoreDlg::pushButtonSelect_clicked);
    connect(start, &QPushButton::clicked, this, &MenuRestoreDlg::pushButtonStart_clicked);
    connect(stop, &QPushButton::clicked, this, &MenuRestoreDlg::pushButtonStop_clicked);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    setFixedSizeScaled(450, 250);
}

void MenuRestoreDlg::textChanged(QString)
{
    ByteField::capAt255(qobject_cast<QLineEdit *>(sender()));
}

void MenuRestoreDlg::editingFinished()
{
    ByteField::fillEmpty(qobject_cast<QLineEdit *>(sender()));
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

void MenuRestoreDlg::pushButtonStart_clicked()
{
    if (subnet->text().isEmpty() || device->text().isEmpty()) {
        emit signalsMessage(tr("Please input subnet id and device id!"), InfoFailure);
        return;
    }
    if (path->text().isEmpty()) {
        emit signalsMessage(tr("Please select file to to restore!"), InfoFailure);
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

void MenuRestoreDlg::run()
{
    if (job == 1)
        restore();
}

void MenuRestoreDlg::restore()
{
    const uchar subnetId = uchar(targetSubnet);
    const uchar deviceId = uchar(targetDevice);
    const auto fail = [this](const QString &message) {
        if (!BroadcastSocket::stopRequested())
            emit signalsMessage(message, InfoFailure);
    };

    BackupFileReader file;
    QString error;
    if (!file.load(targetPath, &error))
        return fail(tr("Cannot open file: ") + error);
    const qint64 started = QDateTime::currentSecsSinceEpoch();
    const auto showElapsed = [this, started]() {
        elapsed->setText(QStringLiteral("%1 s").arg(QDateTime::currentSecsSinceEpoch() - started));
    };

    // The whole file is read and checked first: a file that would stop
    // half-way is refused before the device is touched.
    const QString base = QStringLiteral("[Base]");
    const qint64 fileType = file.readNumber(base, QStringLiteral("DeviceType"));
    if (fileType < 0)
        return fail(tr("Failed To Get Device Type!"));
    const qint64 blockCount = file.readNumber(base, QStringLiteral("TotalQTY"));
    if (blockCount < 0 || blockCount > BackupFile::maxBlockCount)
        return fail(tr("Failed To Get TotalQTY!"));
    QVector<Block> blocks;
    blocks.reserve(int(blockCount));
    for (int n = 1; n <= blockCount; ++n) {
        const QString section = QStringLiteral("[%1]").arg(n);
        const qint64 length = file.readNumber(section, QStringLiteral("LenOfFlashData"));
        if (length < 0)
            return fail(tr("Get the [%1] LenOfFlashData Error!").arg(n));
        if (length > BackupFile::maxBlockData)
            return fail(tr("The [%1] Flash Data Is Too Long!").arg(n));
        const qint64 flag = file.readNumber(section, QStringLiteral("FlagOfMemory"));
        if (flag < 0)
            return fail(tr("Get the [%1] FlagOfMemory Error!").arg(n));
        const qint64 start = file.readNumber(section, QStringLiteral("StartAddress"));
        if (start < 0)
            return fail(tr("Get the [%1] StartAddress Error!").arg(n));
        uchar data[BackupFile::maxBlockData] = {};
        if (file.readData(section, data, BackupFile::maxBlockData) == 0)
            return fail(tr("Get the [%1] FlashData Error!").arg(n));
        // Exactly LenOfFlashData bytes go out; missing values are sent as 0.
        blocks << Block{int(flag & 0xFF), int(start & 0xFFFFFF),
                        QByteArray(reinterpret_cast<const char *>(data), int(length))};
    }

    if (!busSocket.sendAndWait(11, remarkRead, subnetId, deviceId, nullptr, 0, 0, 3, 2000, -1))
        return fail(tr("Get Device Type (Time Out)!"));
    const int deviceType = (busSocket.reply()[19] << 8) | busSocket.reply()[20];
    if (deviceType != fileType)
        return fail(tr("The Device Type Doesn't Match!"));
    showElapsed();

    const uchar count[2] = {uchar(blockCount >> 8), uchar(blockCount & 0xFF)};
    if (!busSocket.sendAndWait(13, blockCountWrite, subnetId, deviceId, count, 2, 0, 3, 2000, -1))
        return fail(tr("Write TotalQTY (Time Out)!"));
    if (busSocket.replyStatus(25) != 1)
        return fail(tr("Failed To Write TotalQTY!"));
    showElapsed();

    for (int n = 1; n <= blocks.size(); ++n) {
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

void MenuRestoreDlg::pushButtonStop_clicked()
{
    if (!isThreadRunning())
        return;
    if (UserPrompt::warning(this, tr("warning"), tr("Restoring..., are you sure to end restore and exit?"),
                            QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        threadStop();
}

void MenuRestoreDlg::setBusy(bool busy)
{
    MyDialog::setBusy(busy);
    stop->setEnabled(true);
}

void MenuRestoreDlg::reject()
{
    close();
}

void MenuRestoreDlg::closeEvent(QCloseEvent *event)
{
    if (isThreadRunning()) {
        if (UserPrompt::warning(this, tr("warning"), tr("Restoring..., are you sure to end restore and exit?"),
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
