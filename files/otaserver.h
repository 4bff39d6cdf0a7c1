#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTcpServer>

class QTcpSocket;
class QTimer;

// Hands one firmware file to one Wi-Fi device over HTTP: the device GETs a
// path ending in ".bin" and receives the configured file, sent in chunks
// paced by how fast the device reads. The server stops listening once a
// device has connected.
class OtaServer : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr quint16 defaultPort = 8081;
    static constexpr int defaultIdleTimeoutMs = 60000;
    static constexpr qint64 chunkSize = 8192;
    static constexpr qint64 maxQueued = 0x8000;
    static constexpr int maxRequestLine = 8192;

    explicit OtaServer(const QString &firmwarePath, QObject *parent = nullptr,
                       int idleTimeoutMs = defaultIdleTimeoutMs);

    // A device that neither asks nor reads for this long is dropped.
    void setIdleTimeout(int ms);
    int idleTimeout() const;

signals:
    void logMessage(QString msg, bool isError);
    void taskFinished();

public slots:
    void readClient();
    void sendFileAsync(QTcpSocket *socket);
    void handleClientDisconnected();
    void onSocketError(QAbstractSocket::SocketError);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void answer(QTcpSocket *socket, const QByteArray &statusLine);
    void handleRequest(QTcpSocket *socket, const QByteArray &requestLine);
    void idleTimedOut();

    QString firmwarePath;
    qint64 fileSize = 0;
    qint64 bytesSent = 0;
    QFile file;
    int lastLoggedPercent = 0;

    QTcpSocket *client = nullptr;
    QByteArray request;        // until the request line is complete
    bool requestTaken = false;
    bool sentCompletely = false;
    QTimer *idleTimer;
};
