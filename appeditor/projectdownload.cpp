#include "projectdownload.h"

#include "busnetwork.h"
#include "cloudserver.h"
#include "devicecommon.h"
#include "httpclient.h"
#include "httpserver.h"
#include "projectarchive.h"
#include "projectfolders.h"
#include "qtmaterialflatbutton.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"

#include <QGridLayout>
#include <QPushButton>
#include <QHostAddress>
#include <QTimer>

#include <limits>

ProjectDownloadDlg::ProjectDownloadDlg(QWidget *parent)
    : ProjectTransferDlg(QStringLiteral("ProjectDownloadDlg"), tr("Project Download"),
                         QStringLiteral(":/myImages/png/project/icon-projectsettings-download.png"),
                         tr("Enter the code from sending device"), tr("Download Server"), tr("Download Device"), parent),
      serverPort(HttpServer::defaultPort),
      timer(new QTimer(this)),
      client(new HttpClient(this))
{
    lineEditCode = new QtMaterialLineEdit;
    lineEditCode->setAlignment(Qt::AlignCenter);
    middle()->addWidget(lineEditCode, 0, 0);

    timer->setInterval(1000);
    connect(firstButton(), &QPushButton::clicked, this, &ProjectDownloadDlg::pushButtonDownloadServer_clicked);
    connect(secondButton(), &QPushButton::clicked, this, &ProjectDownloadDlg::pushButtonDownloadDevice_clicked);
    connect(client, &HttpClient::signalsReplyPercent, this, &ProjectDownloadDlg::slotsReplyPercent);
    connect(client, &HttpClient::signalsReplyFinished, this, &ProjectDownloadDlg::slotsDownloadServer);
    connect(client, &HttpClient::signalsReplyErrorString, this, &ProjectDownloadDlg::slotsReplyErrorString);
    connect(timer, &QTimer::timeout, this, &ProjectDownloadDlg::slotsDownloadDB);
}

ProjectDownloadDlg::~ProjectDownloadDlg()
{
    timer->stop();
    dropServer();
}


bool ProjectDownloadDlg::checkCode(qint64 &value)
{
    const QString code = lineEditCode->text();
    if (code.isEmpty()) {
        emit signalsInformation(tr("Please input the complete content!"));
        return false;
    }
    value = 0;
    for (const QChar c : code) {
        if (!c.isDigit()) {
            emit signalsInformation(tr("Invalid code,please input new value!"));
            return false;
        }
        // Past five digits the number only has to stay above 9999.
        value = qMin<qint64>(value * 10 + c.digitValue(), 100000);
    }
    return true;
}

void ProjectDownloadDlg::dropServer()
{
    if (!server)
        return;
    // The server may be answering its sender still: it stops listening and
    // stays, silent, until the dialog goes.
    disconnect(server, nullptr, this, nullptr);
    server->close();
    server = nullptr;
}

bool ProjectDownloadDlg::beginDownload(qint64 &value, qint64 limit)
{
    if (!checkCode(value))
        return false;
    if (value >= limit) {
        emit signalsInformation(tr("Invalid code,please input new value!"));
        return false;
    }
    if (busy) {
        emit signalsInformation(tr("Downloading...,please wait a moment"));
        return false;
    }
    timer->stop();
    dropServer();
    clearPercent();
    return true;
}

void ProjectDownloadDlg::pushButtonDownloadServer_clicked()
{
    qint64 value = 0;
    // Any number of digits: the cloud keeps its codes as texts.
    if (!beginDownload(value, std::numeric_limits<qint64>::max()))
        return;
    zipPath = newArchivePath();
    if (zipPath.isEmpty()) {
        emit signalsInformation(tr("Failed to open file!"));
        return;
    }
    busy = true;
    client->postToken(CloudRequests::dbDownloadUrl(), lineEditCode->text());
}

void ProjectDownloadDlg::pushButtonDownloadDevice_clicked()
{
    qint64 value = 0;
    // The request carries the code in two bytes; the sender shows four digits.
    if (!beginDownload(value, 10000))
        return;
    server = new HttpServer(this);
    if (!server->listen(QHostAddress(hostIp), serverPort)) {
        dropServer();
        emit signalsInformation(tr("Failed to start server(%1:%2)!").arg(hostIp).arg(serverPort));
        return;
    }
    zipPath = newArchivePath();
    if (zipPath.isEmpty()) {
        dropServer();
        emit signalsInformation(tr("Failed to open file!"));
        return;
    }
    // The body goes to a file beside the archive path and is renamed into
    // place only once all of it arrived.
    server->setTargetFile(zipPath);
    connect(server, &HttpServer::signalsReplyPercent, this, &ProjectDownloadDlg::slotsReplyPercent);
    connect(server, &HttpServer::signalsReplyFinished, this, &ProjectDownloadDlg::slotsReplyFinished);
    connect(server, &HttpServer::signalsReplyErrorString, this, &ProjectDownloadDlg::slotsReplyErrorString);
    busy = true;
    requestCode = int(value);
    slotsDownloadDB();
    timer->start(1000);
}

void ProjectDownloadDlg::slotsDownloadDB()
{
    requestProjectUpload(requestCode, hostIp, serverPort);
}

void ProjectDownloadDlg::slotsDownloadServer(QByteArray data)
{
    if (!writeFileReplacing(zipPath, data)) {
        emit signalsInformation(tr("Failed to open file!"));
        timer->stop();
        busy = false;
        dropArchive();
        return;
    }
    slotsReplyFinished();
}

void ProjectDownloadDlg::slotsReplyFinished()
{
    timer->stop();
    dropServer();
    busy = false;
    const ArchiveImportResult imported = importProjectArchive(zipPath);
    dropArchive();
    switch (imported.outcome) {
    case ArchiveImport::Imported:
        received = true;
        emit signalsInformation(tr("Receive the data successfully."));
        break;
    case ArchiveImport::Invalid:
        emit signalsInformation(tr("The receiving database is invalid."));
        break;
    case ArchiveImport::Failed:
        emit signalsInformation(tr("Failed to import the projects!"));
        break;
    }
}

void ProjectDownloadDlg::slotsReplyErrorString(QString errorString)
{
    timer->stop();
    dropServer();
    busy = false;
    dropArchive();
    emit signalsInformation(errorString);
}
