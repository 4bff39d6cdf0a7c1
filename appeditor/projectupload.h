#pragma once

#include "projecttransfer.h"

#include <QHostAddress>
#include <QList>
#include <QStringList>

#include <functional>

class HttpClient;

// "Project Upload": packs the given app projects into one archive and posts
// it to the cloud server, which answers with a download code, or to another
// PC of the installation: that PC's download dialog broadcasts a request with
// the four-digit code shown here and its own address, and the archive goes
// to the PC the request came from.
class ProjectUploadDlg : public ProjectTransferDlg
{
    Q_OBJECT

public:
    struct AcceptedRequest
    {
        qint64 time = 0;  // seconds since the epoch
        quint16 port = 0;
        QString address;  // dotted IPv4
    };

    explicit ProjectUploadDlg(QWidget *parent = nullptr);
    ~ProjectUploadDlg() override;

    QStringList projectNames;
    bool uploading = false;
    bool serverMode = false;
    // The clock of the repeat filter, in whole seconds; tests set their own.
    std::function<qint64()> secondsNow;

    void showLastUpload();
    static QString makeTransferCode();
    // The repeat filter: a receiver (address and port) is answered again only
    // when more than 9 seconds passed since it was last answered.
    bool acceptRequest(const AcceptedRequest &request);

    QString transferCode() const;
    QString codeText() const;
    QString timeText() const;

public slots:
    void pushButtonSendToServer_clicked();
    void pushButtonSendToOtherDevice_clicked();
    void dataIsComming(QByteArray recv_data, QHostAddress addr, ushort port);
    void slotsReplyFinished(QByteArray data);
    void slotsReplyErrorString(QString errorString);

private:
    // Packs the projects and posts them; false (and uploading stays false)
    // when the archive could not be built.
    bool upload(const QString &url);

    HttpClient *client;
    QList<AcceptedRequest> acceptedRequests;
    QtMaterialLabel *labelCode;
    QtMaterialLabel *labelTransferCode;
    QtMaterialLabel *labelTime;
};
