#include "projectupload.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "busnetwork.h"
#include "cloudrequests.h"
#include "cloudserver.h"
#include "editorwidgets.h"
#include "httpclient.h"
#include "projectarchive.h"
#include "qtmaterialflatbutton.h"
#include "qtmateriallabel.h"
#include "settings.h"

#include <QDateTime>
#include <QGridLayout>
#include <QPushButton>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>

namespace {

const QString uploadGroup = QStringLiteral("project");
const QString codeKey = QStringLiteral("upload_code");
const QString timeKey = QStringLiteral("upload_time");
constexpr quint16 transferRequest = 0x2025;
constexpr uchar transferSubCommand = 0x38;

} // namespace

ProjectUploadDlg::ProjectUploadDlg(QWidget *parent)
    : ProjectTransferDlg(QStringLiteral("ProjectUploadDlg"), tr("Project Upload"),
                         QStringLiteral(":/myImages/png/project/icon-projectsettings-upload.png"),
                         tr("Please select upload method"), tr("Send To Server"), tr("Send To Other Device"), parent),
      client(new HttpClient(this))
{
    secondsNow = [] { return QDateTime::currentSecsSinceEpoch(); };
    labelCode = editorLabel(QString(), 12);
    labelCode->setText(tr("Code:"));
    labelTransferCode = editorLabel(QString(), 0);
    labelTransferCode->setTextColor(QColor(0, 255, 0));
    labelTransferCode->hide();
    labelTime = editorLabel(QString(), 12);
    middle()->addWidget(labelCode, 0, 0, Qt::AlignLeft);
    middle()->addWidget(labelTransferCode, 0, 0, Qt::AlignCenter);
    middle()->addWidget(labelTime, 1, 0, Qt::AlignLeft);
    middle()->setRowStretch(2, 1);

    connect(firstButton(), &QPushButton::clicked, this, &ProjectUploadDlg::pushButtonSendToServer_clicked);
    connect(secondButton(), &QPushButton::clicked, this, &ProjectUploadDlg::pushButtonSendToOtherDevice_clicked);
    connect(client, &HttpClient::signalsReplyPercent, this, &ProjectUploadDlg::slotsReplyPercent);
    connect(client, &HttpClient::signalsReplyFinished, this, &ProjectUploadDlg::slotsReplyFinished);
    connect(client, &HttpClient::signalsReplyErrorString, this, &ProjectUploadDlg::slotsReplyErrorString);
    connect(&busSocket, &BroadcastSocket::dataIsComming, this, &ProjectUploadDlg::dataIsComming);
}

ProjectUploadDlg::~ProjectUploadDlg() = default;

QString ProjectUploadDlg::transferCode() const
{
    return labelTransferCode->isHidden() ? QString() : labelTransferCode->text();
}

QString ProjectUploadDlg::codeText() const
{
    return labelCode->text();
}

QString ProjectUploadDlg::timeText() const
{
    return labelTime->text();
}

void ProjectUploadDlg::showLastUpload()
{
    QString code;
    QString time;
    readIniSetting(uploadGroup, codeKey, code);
    readIniSetting(uploadGroup, timeKey, time);
    if (code.isEmpty() || time.isEmpty())
        return;
    labelCode->setText(tr("Code:%1").arg(code));
    labelTime->setText(time);
}

QString ProjectUploadDlg::makeTransferCode()
{
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    return QString::number(micros).right(4).rightJustified(4, QLatin1Char('0'));
}

bool ProjectUploadDlg::acceptRequest(const AcceptedRequest &request)
{
    for (AcceptedRequest &known : acceptedRequests) {
        if (known.address == request.address && known.port == request.port) {
            if (request.time - known.time <= 9)
                return false;
            known = request;
            return true;
        }
    }
    acceptedRequests << request;
    return true;
}

bool ProjectUploadDlg::upload(const QString &url)
{
    clearPercent();
    const QString archive = newArchivePath();
    if (archive.isEmpty() || !zipProjects(projectNames, archive)) {
        dropArchive();
        emit signalsInformation(tr("Failed to pack the projects!"));
        return false;
    }
    uploading = true;
    // The client has the archive in memory once the call returns.
    client->uploadFile(url, archive, CloudRequests::projectDeviceType);
    dropArchive();
    return true;
}

void ProjectUploadDlg::pushButtonSendToServer_clicked()
{
    if (uploading) {
        emit signalsInformation(tr("Uploading...,please wait a moment"));
        return;
    }
    serverMode = true;
    upload(CloudRequests::dbUploadUrl());
}

void ProjectUploadDlg::pushButtonSendToOtherDevice_clicked()
{
    if (uploading) {
        emit signalsInformation(tr("Uploading...,please wait a moment"));
        return;
    }
    serverMode = false;
    setPrompt(tr("Enter this code in receiving device"));
    clearPercent();
    labelTransferCode->setText(makeTransferCode());
    labelTransferCode->show();
    labelCode->hide();
    labelTime->hide();
    firstButton()->hide();
    secondButton()->hide();
    acceptedRequests.clear();
}

void ProjectUploadDlg::dataIsComming(QByteArray recv_data, QHostAddress addr, ushort)
{
    if (!isVisible())
        return;
    // Sub-command, code, address and port: a packet that stops short of the
    // port asks for nothing (the CRC after it is no port).
    const Bus::HeardPacket heard = Bus::heardPacket(recv_data);
    if (!heard.valid || heard.operation != transferRequest || heard.content.size() < 9)
        return;
    const QByteArray &asked = heard.content;
    const auto at = [&asked](int index) { return uchar(asked.at(index)); };
    if (at(0) != transferSubCommand)
        return;
    const QString shown = transferCode();
    if (shown.isEmpty() || uploading || (at(1) << 8 | at(2)) != shown.toInt())
        return;
    // The archive goes only to the PC that asked for it: the address in the
    // request must be the one it came from.
    const QString address = QStringLiteral("%1.%2.%3.%4").arg(at(3)).arg(at(4)).arg(at(5)).arg(at(6));
    bool isIpv4 = false;
    const quint32 source = addr.toIPv4Address(&isIpv4);
    if (!isIpv4 || QHostAddress(source).toString() != address)
        return;
    AcceptedRequest request;
    request.time = secondsNow ? secondsNow() : QDateTime::currentSecsSinceEpoch();
    request.port = quint16(at(7) << 8 | at(8));
    request.address = address;
    if (!acceptRequest(request))
        return;
    if (upload(CloudRequests::projectPushUrl(address, request.port)))
        emit signalsInformation(tr("Sending to %1").arg(address));
}

void ProjectUploadDlg::slotsReplyFinished(QByteArray data)
{
    uploading = false;
    if (!serverMode) {
        emit signalsInformation(tr("success."));
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isObject())
        return;
    const QJsonObject reply = document.object();
    if (!reply.contains(QStringLiteral("code")))
        return;
    if (reply.value(QStringLiteral("code")).toInt() != 0) {
        const QJsonValue message = reply.value(QStringLiteral("msg"));
        if (message.isString())
            emit signalsInformation(message.toString());
        return;
    }
    const QJsonValue token = reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("token"));
    if (!token.isString())
        return;
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    writeIniSetting(uploadGroup, codeKey, token.toString());
    writeIniSetting(uploadGroup, timeKey, time);
    labelCode->setText(tr("Code:%1").arg(token.toString()));
    labelTime->setText(time);
    emit signalsInformation(tr("success."));
}

void ProjectUploadDlg::slotsReplyErrorString(QString errorString)
{
    uploading = false;
    emit signalsInformation(errorString);
}
