#pragma once

#include "httpserver.h"
#include "projecttransfer.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

class HttpClient;
class QTimer;
class QtMaterialLineEdit;

// "Project Download": fetches a project archive by the code the sending side
// shows, from the cloud server or from another PC of the installation (then
// a local HTTP server takes the archive, while a bus request with the code
// and this PC's address repeats every second), and adds its app projects.
class ProjectDownloadDlg : public ProjectTransferDlg
{
    Q_OBJECT

public:
    explicit ProjectDownloadDlg(QWidget *parent = nullptr);
    ~ProjectDownloadDlg() override;

    bool received = false;
    bool busy = false;
    // The port the local server listens on and the request names.
    quint16 serverPort;

    QtMaterialLineEdit *codeEdit() const { return lineEditCode; }
    QTimer *requestTimer() const { return timer; }
    HttpServer *localServer() const { return server; }
    QString archivePath() const { return zipPath; }

public slots:
    void pushButtonDownloadServer_clicked();
    void pushButtonDownloadDevice_clicked();
    void slotsDownloadDB();
    void slotsDownloadServer(QByteArray data);
    void slotsReplyFinished();
    void slotsReplyErrorString(QString errorString);

private:
    // The code's digits as a number; false (with the message said) when
    // the code is empty or holds anything but digits.
    bool checkCode(qint64 &value);
    // The checks of both buttons (the code, below limit, not busy) and the
    // end of any earlier wait; false when a check refused.
    bool beginDownload(qint64 &value, qint64 limit);
    void dropServer();

    QtMaterialLineEdit *lineEditCode;
    QTimer *timer;
    HttpClient *client;
    QPointer<HttpServer> server;
    QString zipPath;
    int requestCode = 0;
};
