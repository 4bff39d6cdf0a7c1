#include "rotupgradedlg.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "byteedits.h"
#include "globals.h"
#include "hexfile.h"
#include "longframepager.h"
#include "queryhelpers.h"
#include "replysender.h"
#include "settings.h"
#include "spinreach.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSaveFile>
#include <QThread>
#include <QUrl>

namespace {

const QString group = QStringLiteral("rotUpgrade");
const QByteArray infoMarker("KezIAP-b");
constexpr int infoBlockSize = 52;
constexpr int pageTries = 10;
constexpr int pageWaitMs = 1000;

QString textUpTo(const QByteArray &bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}

qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

ROTUpgradeDlg::ROTUpgradeDlg(QWidget *parent)
    : MyDialog(parent)
    , labelIapVersion(new ThreadLabel(this))
    , labelSoftwareVersion(new ThreadLabel(this))
    , labelDeviceType(new ThreadLabel(this))
    , labelEstimatedTime(new ThreadLabel(this))
    , comboBoxTransferMode(new ThreadComboBox(this))
    , comboBoxOperationType(new ThreadComboBox(this))
    , lineEditSubnetId(new ThreadLineEdit(this))
    , lineEditDeviceId(new ThreadLineEdit(this))
    , comboBoxOperationObject(new ThreadComboBox(this))
    , lineEditBackupFilePath(new ThreadLineEdit(this))
    , lineEditRestoreFilePath(new ThreadLineEdit(this))
    , pushButtonBackupSelect(new QPushButton(QStringLiteral("..."), this))
    , pushButtonRestoreSelect(new QPushButton(QStringLiteral("..."), this))
    , labelStatus(new ThreadLabel(this))
    , pushButtonSend(new QPushButton(tr("Send"), this))
    , labelTime(new ThreadLabel(this))
    , pushButtonStop(new QPushButton(tr("Stop"), this))
    , progressBar(new ThreadProgressBar(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ROTUpgradeDlg"));
    resize(400, 300);
    setWindowTitle(tr("ROT Upgrade"));
    setAcceptDrops(true);
    const QPalette palette = textPaletteForBackground(this->palette().color(QPalette::Base), 0);

    auto *info = new QGroupBox(tr("File Information"), this);
    auto *infoGrid = new QGridLayout(info);
    infoGrid->setSpacing(20);
    infoGrid->setSizeConstraint(QLayout::SetNoConstraint);
    const QString infoLabels[] = {tr("IAP Version:"), tr("Software Version:"), tr("Device Type:"), tr("Estimated Time:")};
    ThreadLabel *infoValues[] = {labelIapVersion, labelSoftwareVersion, labelDeviceType, labelEstimatedTime};
    for (int row = 0; row < 4; ++row) {
        infoGrid->addWidget(new QLabel(infoLabels[row], info), row, 0);
        infoValues[row]->setTextFormat(Qt::PlainText);
        infoValues[row]->setPalette(palette);
        infoGrid->addWidget(infoValues[row], row, 1);
    }
    QFont estimate = labelEstimatedTime->font();
    estimate.setPointSize(16);
    estimate.setItalic(true);
    labelEstimatedTime->setFont(estimate);
    infoGrid->setColumnStretch(2, 1);
    infoGrid->setRowStretch(4, 1);

    auto *upgrade = new QGroupBox(tr("Upgrade Information"), this);
    auto *grid = new QGridLayout(upgrade);
    grid->setSpacing(20);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    comboBoxTransferMode->addItems({tr("Normal"), tr("Continue")});
    comboBoxOperationType->addItems({tr("Backup"), tr("Restore")});
    comboBoxOperationObject->addItem(tr("Firmware"));
    lineEditBackupFilePath->setReadOnly(true);
    lineEditRestoreFilePath->setReadOnly(true);
    const QString labels[] = {tr("Transfer Mode:"), tr("Operation Type:"), tr("Subnet ID:"), tr("Device ID:"),
                              tr("Operation Object:"), tr("Backup File Path:"), tr("Restore File Path:")};
    QWidget *fields[] = {comboBoxTransferMode, comboBoxOperationType, lineEditSubnetId, lineEditDeviceId,
                         comboBoxOperationObject, lineEditBackupFilePath, lineEditRestoreFilePath};
    for (int row = 0; row < 7; ++row) {
        grid->addWidget(new QLabel(labels[row], upgrade), row, 0);
        grid->addWidget(fields[row], row, 1);
    }
    grid->addWidget(pushButtonBackupSelect, 5, 2);
    grid->addWidget(pushButtonRestoreSelect, 6, 2);
    for (ThreadLabel *label : {labelStatus, labelTime}) {
        label->setTextFormat(Qt::PlainText);
        label->setPalette(palette);
    }
    grid->addWidget(labelStatus, 7, 0, 1, 2);
    grid->addWidget(pushButtonSend, 7, 2);
    grid->addWidget(labelTime, 8, 0, 1, 2);
    grid->addWidget(pushButtonStop, 8, 2);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->QProgressBar::setVisible(false);
    grid->addWidget(progressBar, 9, 0, 1, 2);
    grid->setRowStretch(10, 1);

    auto *layout = new QGridLayout(this);
    layout->setSpacing(20);
    layout->addWidget(info, 0, 0);
    layout->addWidget(upgrade, 1, 0);
    layout->setRowStretch(1, 1);

    connect(comboBoxOperationType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ROTUpgradeDlg::comboBoxChange);
    for (ThreadLineEdit *edit : {lineEditSubnetId, lineEditDeviceId}) {
        connect(edit, &QLineEdit::textChanged, this, &ROTUpgradeDlg::textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &ROTUpgradeDlg::editingFinished);
    }
    connect(pushButtonBackupSelect, &QPushButton::clicked, this, &ROTUpgradeDlg::pushButtonBackupSelect_clicked);
    connect(pushButtonRestoreSelect, &QPushButton::clicked, this, &ROTUpgradeDlg::pushButtonRestoreSelect_clicked);
    connect(pushButtonSend, &QPushButton::clicked, this, &ROTUpgradeDlg::pushButtonSend_clicked);
    connect(pushButtonStop, &QPushButton::clicked, this, &ROTUpgradeDlg::pushButtonStop_clicked);
    connect(this, &ROTUpgradeDlg::signalsVerifyDeviceType, this, &ROTUpgradeDlg::slotsVerifyDeviceType);
    askStop = [this] {
        return UserPrompt::warning(this, tr("warning"),
                                    tr("Initialization error,failed to verify device type,do you want to stop?"),
                                    QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
    };
}

ROTUpgradeDlg::~ROTUpgradeDlg()
{
    threadStop();
}

QString ROTUpgradeDlg::statusText() const
{
    return labelStatus->text();
}

QString ROTUpgradeDlg::labelText(int which) const
{
    const ThreadLabel *labels[] = {labelIapVersion, labelSoftwareVersion, labelDeviceType, labelEstimatedTime};
    return labels[qBound(0, which, 3)]->text();
}

void ROTUpgradeDlg::initDialog()
{
    fillingDeviceCombo = true;
    QString mode, type, backup, restore;
    readIniSetting(group, QStringLiteral("transferMode"), mode);
    readIniSetting(group, QStringLiteral("operationType"), type);
    readIniSetting(group, QStringLiteral("backupFilePath"), backup);
    readIniSetting(group, QStringLiteral("restoreFilePath"), restore);
    if (mode.isEmpty()) {
        mode = QStringLiteral("0");
        writeIniSetting(group, QStringLiteral("transferMode"), mode);
    }
    if (type.isEmpty()) {
        type = QStringLiteral("1");
        writeIniSetting(group, QStringLiteral("operationType"), type);
    }
    comboBoxTransferMode->setCurrentIndex(qBound(0, mode.toInt(), 1));
    comboBoxOperationType->setCurrentIndex(qBound(0, type.toInt(), 1));
    // The panel's address as given goes as it came until the user's edit, which the cap
    // then meets.
    const std::pair<ThreadLineEdit *, int> fills[] = {{lineEditSubnetId, targetSubnetId},
                                                      {lineEditDeviceId, targetDeviceId}};
    for (const auto &fill : fills) {
        ThreadLineEdit *edit = fill.first;
        SpinReach::showRead(edit, QString::number(fill.second),
                            [edit] { ByteEdits::capTyped(edit, edit->text()); });
    }
    lineEditBackupFilePath->setText(backup);
    lineEditRestoreFilePath->setText(restore);
    pushButtonSend->setText(comboBoxOperationType->currentIndex() < 1 ? tr("Read") : tr("Send"));
    restoreFileValid = checkRestoreFile();
    if (restoreFileValid)
        labelStatus->setText(QString());
    else
        labelStatus->setText(tr("Invalid restore file,please select again!"));
    fillingDeviceCombo = false;
}

void ROTUpgradeDlg::comboBoxChange(int index)
{
    if (sender() != comboBoxOperationType || fillingDeviceCombo || index < 0)
        return;
    pushButtonSend->setText(index >= 1 ? tr("Send") : tr("Read"));
}

void ROTUpgradeDlg::textChanged(const QString &text)
{
    ByteEdits::capTyped(qobject_cast<QLineEdit *>(sender()), text);
}

void ROTUpgradeDlg::editingFinished()
{
    ByteEdits::zeroWhenLeftEmpty(qobject_cast<QLineEdit *>(sender()));
}

QString ROTUpgradeDlg::modelText(int type)
{
    QString model;
    const QString sql = QStringLiteral("select model from tbl_map_type where type=?");
    if (queryExistsIn(sql, receiveDatabase, {type})) {
        queryStringIn(sql, QStringLiteral("model"), model, receiveDatabase, {type});
        return (model + QString::asprintf("(0x%04x)", type)).toUpper();
    }
    return QString::asprintf("0x%04x", type).toUpper();
}

QByteArray ROTUpgradeDlg::loadImage(const QString &path, QString &error)
{
    QByteArray image;
    if (path.contains(QStringLiteral(".hex"), Qt::CaseInsensitive)) {
        QByteArray buffer(int(hexImageBufferSize), char(0xFF));
        uint size = 0;
        const int result = loadHexFile(toAnsiString(path).c_str(), reinterpret_cast<uchar *>(buffer.data()), size,
                                       hexImageBufferSize);
        if (result == HexTooLarge) {
            error = tr("The upgrade file is too large!");
            return QByteArray();
        }
        if (result != HexLoaded) {
            error = tr("failed to convert hex file %1").arg(path);
            return QByteArray();
        }
        image = buffer.left(int(size));
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            error = tr("failed to open file %1").arg(path);
            return QByteArray();
        }
        if (file.size() > qint64(maxPackets) * packetSize) {
            error = tr("The upgrade file is too large!");
            return QByteArray();
        }
        image = file.readAll();
    }
    // Whole packets; the last one is padded.
    const int packets = (image.size() + packetSize - 1) / packetSize;
    image.append(QByteArray(packets * packetSize - image.size(), char(0xFF)));
    return image;
}

bool ROTUpgradeDlg::checkRestoreFile()
{
    for (ThreadLabel *label : {labelIapVersion, labelSoftwareVersion, labelDeviceType, labelEstimatedTime, labelStatus,
                               labelTime})
        label->setText(QString());
    progressBar->setValue(0);
    progressBar->QProgressBar::setVisible(false);
    restoreTooLarge = false;
    const QString path = lineEditRestoreFilePath->text();
    if (path.isEmpty()) {
        labelStatus->setText(tr("The restore file path is empty!"));
        return false;
    }
    if (!QFile::exists(path)) {
        labelStatus->setText(tr("The restore file path is invalid,please select again!"));
        return false;
    }
    QString error;
    const QByteArray image = loadImage(path, error);
    if (!error.isEmpty()) {
        labelStatus->setText(error);
        restoreTooLarge = error == tr("The upgrade file is too large!");
        return false;
    }
    // The first marker; one too near the end leaves no room for a block anywhere after it.
    const int at = image.indexOf(infoMarker);
    if (at < 0 || at + infoBlockSize > image.size())
        return false;
    labelIapVersion->setText(textUpTo(image.mid(at, 16)));
    labelSoftwareVersion->setText(textUpTo(image.mid(at + 16, 24)));
    const auto *type = reinterpret_cast<const uchar *>(image.constData() + at + 48);
    const quint32 deviceType = quint32(type[0]) | quint32(type[1]) << 8 | quint32(type[2]) << 16 | quint32(type[3]) << 24;
    imageDeviceType = int(deviceType);
    labelDeviceType->setText(modelText(int(deviceType & 0xFFFF)));
    const int packets = image.size() / packetSize;
    const int seconds = int(packets / 3.7);
    labelEstimatedTime->setText(tr("%1(minutes)").arg(seconds / 60 + (seconds % 60 ? 1 : 0)));
    return true;
}

void ROTUpgradeDlg::takeRestoreFile(const QString &path)
{
    lineEditRestoreFilePath->setText(path);
    restoreFileValid = checkRestoreFile();
    if (restoreFileValid)
        labelStatus->setText(QString());
    else
        labelStatus->setText(tr("Invalid restore file,please select again!"));
}

void ROTUpgradeDlg::setRestorePath(const QString &path)
{
    takeRestoreFile(path);
}

void ROTUpgradeDlg::pushButtonBackupSelect_clicked()
{
    const QString proposed = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".bin");
    const QString path = UserPrompt::saveFileName(this, tr("Save As"), proposed, tr("Backup Files(*.bin)"));
    if (!path.isEmpty())
        lineEditBackupFilePath->setText(path);
}

void ROTUpgradeDlg::pushButtonRestoreSelect_clicked()
{
    QString folder;
    readIniSetting(QStringLiteral("getOpenFileName"), QStringLiteral("rotRestore"), folder);
    const QString path = UserPrompt::openFileName(this, tr("Open"), folder, tr("Restore Files(*.bin *.hex)"));
    if (path.isEmpty())
        return;
    writeIniSetting(QStringLiteral("getOpenFileName"), QStringLiteral("rotRestore"), QFileInfo(path).dir().path());
    takeRestoreFile(path);
}

void ROTUpgradeDlg::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    const QString name = urls.isEmpty() ? QString() : urls.first().fileName();
    if (!urls.isEmpty()
        && (name.contains(QStringLiteral(".bin"), Qt::CaseInsensitive) || name.contains(QStringLiteral(".hex"), Qt::CaseInsensitive)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ROTUpgradeDlg::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && !urls.first().toLocalFile().isEmpty())
        takeRestoreFile(urls.first().toLocalFile());
}

void ROTUpgradeDlg::pushButtonSend_clicked()
{
    if (netStyle != 0) {
        emit signalsMessage(tr("Please select local network!"), InfoFailure);
        return;
    }
    const int subnet = lineEditSubnetId->text().toInt();
    const int device = lineEditDeviceId->text().toInt();
    // 255 is everyone: a panel is never there.
    if (subnet < 1 || device < 1 || subnet > 254 || device > 254) {
        emit signalsMessage(tr("Please input subnet id and device id!"), InfoFailure);
        return;
    }
    if (!restoreFileValid) {
        emit signalsMessage(restoreTooLarge ? tr("The upgrade file is too large!")
                                            : tr("Invalid restore file,please select again!"),
                            InfoFailure);
        return;
    }
    if (pressWaitsForJob(sender()))
        return;
    reached = Reached();
    inputs = JobInputs{subnet,
                       device,
                       comboBoxOperationObject->currentIndex() + 1,
                       comboBoxTransferMode->currentIndex() == 1,
                       comboBoxOperationType->currentIndex() < 1,
                       lineEditBackupFilePath->text(),
                       lineEditRestoreFilePath->text(),
                       imageDeviceType};
    setBusy(true);
    labelStatus->setText(QString());
    labelTime->setText(QString());
    progressBar->setValue(0);
    progressBar->QProgressBar::setVisible(false);
    job = 1;
    // A restore writes the panel; a backup only reads it.
    if (inputs.backup)
        startThread(true);
    else
        startSave(true);
}

QString ROTUpgradeDlg::stoppedMessage() const
{
    if (reached.ended)
        return QString();
    // Before the boot loader the panel was only asked its type.
    if (!reached.bootLoader)
        return inputs.backup ? tr("Backup Stopped: The Backup File Has Not Been Written!")
                             : tr("Restore Stopped: Nothing Has Been Sent To The Panel!");
    if (inputs.backup)
        return tr("Backup Stopped: The Panel Waits In Its Boot Loader, The Backup File Has Not Been Written!");
    if (reached.sent >= reached.total)
        return QString();
    if (reached.sent == 0)
        return tr("Restore Stopped: The Panel Waits In Its Boot Loader, None Of The %1 Packets Has Been Sent!")
            .arg(reached.total);
    if (reached.sent + 1 == reached.total)
        return tr("Restore Stopped: The [%1] Packet Has Not Been Sent, The Panel Holds Part Of An Image!")
            .arg(reached.total);
    return tr("Restore Stopped: The [%1] To [%2] Packets Have Not Been Sent, The Panel Holds Part Of An Image!")
        .arg(reached.sent + 1)
        .arg(reached.total);
}

QString ROTUpgradeDlg::stopTransfer()
{
    if (!isThreadRunning())
        return QString();
    // The page awaiting its answer is given up at once: no further tries go.
    threadStop();
    const QString said = stoppedMessage();
    // After the job's own label updates, still queued.
    if (!said.isEmpty())
        QMetaObject::invokeMethod(this, [this, said] { labelStatus->setText(said); }, Qt::QueuedConnection);
    return said;
}

void ROTUpgradeDlg::pushButtonStop_clicked()
{
    const QString said = stopTransfer();
    if (!said.isEmpty())
        emit signalsMessage(said, InfoFailure);
}

void ROTUpgradeDlg::setBusy(bool busy)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{comboBoxTransferMode, comboBoxOperationType, lineEditSubnetId,
                                                            lineEditDeviceId, comboBoxOperationObject})
        widget->setEnabled(!busy);
    MyDialog::setBusy(busy);
    pushButtonStop->setEnabled(true);
}

void ROTUpgradeDlg::reject()
{
    close();
}

void ROTUpgradeDlg::closeEvent(QCloseEvent *event)
{
    // Ended as the Stop ends it, when the user says so.
    if (!closeEndsUpgrade(event, [this] { return stopTransfer(); }))
        return;
    writeIniSetting(group, QStringLiteral("transferMode"), QString::number(comboBoxTransferMode->currentIndex()));
    writeIniSetting(group, QStringLiteral("operationType"), QString::number(comboBoxOperationType->currentIndex()));
    writeIniSetting(group, QStringLiteral("backupFilePath"), lineEditBackupFilePath->text());
    writeIniSetting(group, QStringLiteral("restoreFilePath"), lineEditRestoreFilePath->text());
}

void ROTUpgradeDlg::slotsVerifyDeviceType()
{
    stopAnswer = askStop ? askStop() : false;
    waitingForAnswer = false;
}

void ROTUpgradeDlg::showElapsed(bool withDot)
{
    labelTime->setText(QStringLiteral("%1 s%2").arg(now() - startTime).arg(withDot ? QStringLiteral(".") : QString()));
}

bool ROTUpgradeDlg::verifyDeviceType()
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    if (!busSocket.sendAndWait(11, 0x000E, uchar(inputs.subnet), uchar(inputs.device), nullptr, 0, 0, 3, 2000, -1)) {
        if (!BroadcastSocket::stopRequested())
            labelStatus->setText(tr("Initialization error,the device(%1-%2) is offline.").arg(inputs.subnet).arg(inputs.device));
        return false;
    }
    const quint32 panelType = quint32(ReplySender::ofLastReply().type);
    // All 32 bits count: a type with its upper half set matches no panel.
    if (panelType == quint32(inputs.imageType))
        return true;
    waitingForAnswer = true;
    emit signalsVerifyDeviceType();
    while (waitingForAnswer && !BroadcastSocket::stopRequested())
        QThread::msleep(10);
    return !BroadcastSocket::stopRequested() && !stopAnswer;
}

bool ROTUpgradeDlg::enterBootLoader()
{
    const Bus::DeclaredKind writes(Bus::Kind::Write);
    const int type = inputs.imageType;
    const uchar content[] = {uchar((type >> 8) & 0xFF), uchar(type & 0xFF), uchar(inputs.subnet), uchar(inputs.device)};
    reached.bootLoader = true;
    // The device leaves its program for the boot loader: the upgrade writes from here on.
    if (busSocket.sendAndWait(15, 0xA154, uchar(inputs.subnet), uchar(inputs.device), content, 4, 0, 3, 2000, -1))
        return true;
    if (!BroadcastSocket::stopRequested())
        labelStatus->setText(tr("Initialization error,failed to enter boot loader."));
    return false;
}

bool ROTUpgradeDlg::restoreFirmware()
{
    QString error;
    QByteArray image = loadImage(inputs.restorePath, error);
    if (!error.isEmpty()) {
        labelStatus->setText(error);
        if (error == tr("The upgrade file is too large!"))
            emit signalsMessage(error, InfoFailure);
        return false;
    }
    startTime = now();
    reached.total = image.size() / packetSize;
    // Continuing, the panel waits in its boot loader already.
    reached.bootLoader = inputs.continueMode;
    if (!inputs.continueMode) {
        labelStatus->setText(tr("Prepare for verifying device type."));
        labelTime->setText(QStringLiteral("0 s."));
        if (!verifyDeviceType())
            return false;
        labelStatus->setText(tr("Enter boot loader."));
        showElapsed();
        if (!enterBootLoader())
            return false;
    }
    labelStatus->setText(tr("Sending restore file in progress."));
    showElapsed(false);
    progressBar->setValue(0);
    progressBar->setVisible(true);
    const LongFramePager pager(inputs.subnet, inputs.device, inputs.object);
    const int total = image.size() / packetSize;
    for (int packet = 1; packet <= total; ++packet) {
        if (!pager.write(packet, total, image.mid((packet - 1) * packetSize, packetSize), pageTries, pageWaitMs)) {
            // A Stop says itself what was not sent.
            if (BroadcastSocket::stopRequested())
                return false;
            emit signalsMessage(tr("Initialization error,failed to write data of verification area,current packet no.%1.")
                                    .arg(packet),
                                InfoFailure);
            return false;
        }
        reached.sent = packet;
        labelStatus->setText(tr("Sending restore file in progress(%1/%2).").arg(packet).arg(total));
        showElapsed();
        progressBar->setValue(packet * 100 / total);
    }
    progressBar->setVisible(false);
    labelStatus->setText(tr("Restore successfully."));
    showElapsed();
    return true;
}

bool ROTUpgradeDlg::backupFirmware()
{
    if (inputs.backupPath.isEmpty()) {
        labelStatus->setText(tr("The backup file path is empty!"));
        return false;
    }
    startTime = now();
    reached.bootLoader = inputs.continueMode;
    if (!inputs.continueMode) {
        labelStatus->setText(tr("Enter boot loader."));
        showElapsed();
        if (!enterBootLoader())
            return false;
    }
    labelStatus->setText(tr("Backuping data in progress."));
    showElapsed();
    progressBar->setValue(0);
    progressBar->setVisible(true);
    const LongFramePager pager(inputs.subnet, inputs.device, inputs.object);
    QByteArray backup;
    int total = 1;
    bool done = true;
    for (int packet = 1; packet <= total; ++packet) {
        QByteArray data;
        if (!pager.read(packet, total, data, pageTries, pageWaitMs)) {
            if (BroadcastSocket::stopRequested())
                return false;
            labelStatus->setText(tr("Initialization error,failed to backup data,current packet no.%1.").arg(packet));
            done = false;
            break;
        }
        backup.append(data);
        labelStatus->setText(tr("Backuping data in progress(%1/%2).").arg(packet).arg(total));
        showElapsed();
        progressBar->setValue(packet * 100 / total);
    }
    if (done) {
        // Written beside and put in place whole: a failure leaves no part of a backup.
        QSaveFile file(inputs.backupPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(backup) != backup.size() || !file.commit()) {
            labelStatus->setText(tr("failed to open file %1.").arg(inputs.backupPath));
            done = false;
        } else {
            progressBar->setVisible(false);
            labelStatus->setText(tr("Backup successfully."));
        }
    }
    showElapsed();
    return done;
}

void ROTUpgradeDlg::run()
{
    if (job != 1)
        return;
    const bool done = inputs.backup ? backupFirmware() : restoreFirmware();
    reached.ended = !BroadcastSocket::stopRequested();
    if (done)
        emit signalsMessage(tr("Success!"), InfoSuccess);
}
