#include "airpurifierpage.h"

#include "blackoutblock.h"
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "otaserver.h"
#include "settings.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHostAddress>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Enter the boot loader and fetch the firmware; the reply's content is not read.
const BusOperation enterBootLoaderOperation{BusOperation::Writes, QStringLiteral("Enter Boot Loader"), 0xA154};
// The length byte is 17 plus the URL.
constexpr int maxUrlBytes = 255 - 17;

} // namespace

GeneralTemplate82::GeneralTemplate82(QWidget *parent)
    : ServerGeneralPage(parent)
    , fetchWait(new QTimer(this))
{
    setObjectName(QStringLiteral("GeneralTemplate82"));
    setAcceptDrops(true);

    auto *ota = new QGroupBox(tr("OTA Upgrade"), this);
    auto *grid = new QGridLayout(ota);
    path = new ThreadLabel(ota);
    path->setTextFormat(Qt::PlainText);
    path->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    auto *select = new QPushButton(tr("Select..."), ota);
    auto *upgrade = new QPushButton(tr("Upgrade"), ota);
    log = new ThreadTextEdit(ota);
    log->setReadOnly(true);
    log->setAcceptDrops(false);
    grid->addWidget(new QLabel(tr("Upgrade File Path:"), ota), 0, 0);
    grid->addWidget(path, 0, 1);
    grid->addWidget(select, 0, 2);
    grid->addWidget(upgrade, 0, 3);
    grid->addWidget(log, 1, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    addGroup(ota);
    connect(select, &QPushButton::clicked, this, &GeneralTemplate82::pushButtonSelect_clicked);
    connect(upgrade, &QPushButton::clicked, this, &GeneralTemplate82::pushButtonUpgrade_clicked);
    connect(this, &GeneralTemplate82::signalsStartTask, this, &GeneralTemplate82::slotsStartTask);
    addJob(4, [this] { enterBootLoader(); });

    blackOutBlock = new BlackOutBlock(this, {BlackOutBlock::Form::OnOff, 5, {}, Gate()});
    blackOutBlock->addTo([this](Block &&declared) -> Block & { return addBlock(std::move(declared)); });

    // Read only after the black-out read got its reply.
    auto *network = new QGroupBox(tr("Network Interface"), this);
    auto *networkColumn = new QVBoxLayout(network);
    networkColumn->addWidget(addHelpIcon(helpText), 0, Qt::AlignRight);
    addServerBlock(ServerBlock::Layout::gatewayWhen([](const DeviceState &) { return true; }, 6, 7),
                   [networkColumn](QGroupBox *group) { networkColumn->addWidget(group); });
    networkColumn->addStretch(1);
    addGroup(network, RightColumn);

    fetchWait->setSingleShot(true);
    fetchWait->setInterval(fetchWaitMs);
    connect(fetchWait, &QTimer::timeout, this, &GeneralTemplate82::fetchWaitOver);
}

GeneralTemplate82::~GeneralTemplate82()
{
    taskFinished();
}

QString GeneralTemplate82::helpText()
{
    return tr("Server Function\r\n\n")
        + tr("By configuring the server function, you can link your system to the internet,and you can use your mobile "
             "app to control your system.You can also program your devices remotely.\r\n")
        + tr("To do that, configure the server information as the following:\r\n")
        + tr("In server information, enable the server function by clicking on Enable, and select one Kez server from "
             "the Server IP Address List.\r\n")
        + tr("Create any 4-digitServer Password; then press Save.\r\n\n")
        + tr("You need to press the PRG button on the module for 7 seconds to allow the new network setting to be saved "
             "by the software.\r\n");
}

QByteArray GeneralTemplate82::firmwareUrl(const QString &host, const QString &file)
{
    const QByteArray name = QFileInfo(file).fileName().toUtf8().toPercentEncoding();
    const QByteArray url = QStringLiteral("http://%1:%2/").arg(host).arg(serverPort).toLatin1() + name;
    return url.size() <= maxUrlBytes ? url : QByteArray();
}

void GeneralTemplate82::setFetchWait(int ms)
{
    fetchWait->setInterval(ms);
}

void GeneralTemplate82::pushButtonSelect_clicked()
{
    QString folder;
    readIniSetting(QStringLiteral("getOpenFileName"), QStringLiteral("Kez_Air_Filter_OTA"), folder);
    const QString chosen = UserPrompt::openFileName(this, tr("Open"), folder, tr("BIN(*.bin)"));
    if (chosen.isEmpty())
        return;
    writeIniSetting(QStringLiteral("getOpenFileName"), QStringLiteral("Kez_Air_Filter_OTA"),
                    QFileInfo(chosen).absolutePath());
    path->setText(chosen);
}

void GeneralTemplate82::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty()) {
        event->ignore();
        return;
    }
    if (urls.first().fileName(QUrl::FullyDecoded).contains(QLatin1String(".bin"), Qt::CaseInsensitive))
        event->acceptProposedAction();
    else
        event->ignore();
}

void GeneralTemplate82::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    const QString local = urls.first().toLocalFile();
    if (!local.isEmpty() && QFileInfo(local).isFile())
        path->setText(local);
}

void GeneralTemplate82::pushButtonUpgrade_clicked()
{
    if (netStyle != 0) {
        emit signalsMessage(QStringLiteral("Please select local network!"), InfoFailure);
        return;
    }
    if (path->text().isEmpty()) {
        emit signalsMessage(QStringLiteral("Please select upgrade file!"), InfoFailure);
        return;
    }
    if (!QFileInfo::exists(path->text())) {
        emit signalsMessage(QStringLiteral("The upgrade file is invalid!"), InfoFailure);
        return;
    }
    // One bus packet holds the URL: a longer one would be cut off.
    if (firmwareUrl(hostIp, path->text()).isEmpty()) {
        emit signalsMessage(tr("The name of the upgrade file is too long!"), InfoFailure);
        return;
    }
    log->clear();
    startSaveJob(4);
}

void GeneralTemplate82::captureInputs(int job)
{
    ServerGeneralPage::captureInputs(job);
    if (job == 4)
        url = firmwareUrl(hostIp, path->text());
}

void GeneralTemplate82::enterBootLoader()
{
    QMetaObject::invokeMethod(
        this, [this] { logMessage(tr("Preparing to enter boot loader."), false); }, Qt::QueuedConnection);
    const Target &device = target();
    QByteArray content;
    content.append(char((device.deviceType >> 8) & 0xFF));
    content.append(char(device.deviceType & 0xFF));
    content.append(char(device.subnetId));
    content.append(char(device.deviceId));
    content.append(char(0x01));
    content.append(char(url.size()));
    content.append(url);
    if (call(enterBootLoaderOperation, content).ok()) {
        emit signalsStartTask();
        return;
    }
    if (!BroadcastSocket::stopRequested())
        QMetaObject::invokeMethod(
            this, [this] { logMessage(tr("Enter boot loader timeout."), true); }, Qt::QueuedConnection);
}

void GeneralTemplate82::slotsStartTask()
{
    taskFinished();
    otaServer = new OtaServer(path->text());
    connect(otaServer, &OtaServer::logMessage, this, &GeneralTemplate82::logMessage);
    connect(otaServer, &OtaServer::taskFinished, this, &GeneralTemplate82::taskFinished);
    if (otaServer->listen(QHostAddress(hostIp), serverPort)) {
        logMessage(QStringLiteral("The server has started,port: %1").arg(serverPort), false);
        fetchWait->start();
        return;
    }
    logMessage(QString::asprintf("Failed to start server(%s:%d).", hostIp.toUtf8().constData(), serverPort), true);
    taskFinished();
}

void GeneralTemplate82::fetchWaitOver()
{
    // A transfer under way has its own idle limit.
    if (!otaServer || !otaServer->isListening())
        return;
    logMessage(tr("No device fetched the firmware in time: the server has stopped."), true);
    taskFinished();
}

void GeneralTemplate82::taskFinished()
{
    fetchWait->stop();
    if (!otaServer)
        return;
    if (otaServer->isListening())
        otaServer->close();
    // This may run inside the server's own signal.
    otaServer->deleteLater();
    otaServer = nullptr;
}

void GeneralTemplate82::logMessage(QString msg, bool failed)
{
    const QString colour = failed ? QStringLiteral("red") : QStringLiteral("blue");
    const QString time = QDateTime::currentDateTime().toString(tr("hh:mm:ss"));
    QTextCursor cursor = log->textCursor();
    cursor.movePosition(QTextCursor::Start);
    // What the server or a device said is text, never markup.
    cursor.insertHtml(QStringLiteral("<font style='color:%1;'>%2 : </font>").arg(colour, time)
                      + QStringLiteral("<font style='color:%1;'>%2</font><br>").arg(colour, msg.toHtmlEscaped()));
    log->setTextCursor(cursor);
}

void GeneralTemplate82::clearFields()
{
    ServerGeneralPage::clearFields();
    taskFinished();
    log->clear();
}
