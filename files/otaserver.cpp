#include "otaserver.h"

#include "httprequest.h"

#include <QFileInfo>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <unistd.h>

OtaServer::OtaServer(const QString &firmwarePath, QObject *parent, int idleTimeoutMs)
    : QTcpServer(parent)
    , firmwarePath(firmwarePath)
    , idleTimer(new QTimer(this))
{
    idleTimer->setSingleShot(true);
    idleTimer->setInterval(idleTimeoutMs);
    connect(idleTimer, &QTimer::timeout, this, &OtaServer::idleTimedOut);
}

void OtaServer::setIdleTimeout(int ms)
{
    idleTimer->setInterval(ms);
}

int OtaServer::idleTimeout() const
{
    return idleTimer->interval();
}

void OtaServer::incomingConnection(qintptr socketDescriptor)
{
    // One device only.
    if (isListening())
        close();
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
        ::close(int(socketDescriptor));
        socket->deleteLater();
        return;
    }
    client = socket;
    connect(socket, &QTcpSocket::readyRead, this, &OtaServer::readClient);
    connect(socket, &QTcpSocket::disconnected, this, &OtaServer::handleClientDisconnected);
    connect(socket, &QAbstractSocket::errorOccurred, this, &OtaServer::onSocketError);
    idleTimer->start();
}

void OtaServer::readClient()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    idleTimer->start();
    request += socket->readAll();
    if (requestTaken)
        return;
    // A request line may come in pieces.
    QByteArray line;
    if (!HttpRequest::takeRequestLine(request, maxRequestLine, &line))
        return;
    // Only this first request of the connection is looked at.
    requestTaken = true;
    disconnect(socket, &QTcpSocket::readyRead, this, &OtaServer::readClient);
    handleRequest(socket, line);
}

void OtaServer::handleRequest(QTcpSocket *socket, const QByteArray &requestLine)
{
    const int status = HttpRequest::firmwareRequestStatus(requestLine);
    if (status == 400) {
        answer(socket, QByteArrayLiteral("HTTP/1.1 400 Bad Request"));
        return;
    }
    if (status == 404) {
        answer(socket, QByteArrayLiteral("HTTP/1.1 404 Not Found"));
        return;
    }
    file.setFileName(firmwarePath);
    if (!file.open(QIODevice::ReadOnly)) {
        emit logMessage(tr("failed to open firmware."), true);
        answer(socket, QByteArrayLiteral("HTTP/1.1 404 Not Found"));
        return;
    }
    emit logMessage(tr("Device is connected,starting to send firmware..."), false);
    fileSize = file.size();
    bytesSent = 0;
    lastLoggedPercent = 0;
    const QByteArray name = QUrl::toPercentEncoding(QFileInfo(firmwarePath).fileName());
    const QString header = QStringLiteral("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                                          "Content-Length: %1\r\nContent-Disposition: attachment; "
                                          "filename*=UTF-8''%2\r\nConnection: close\r\n\r\n")
                               .arg(fileSize)
                               .arg(QString::fromLatin1(name));
    socket->write(header.toUtf8());
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket]() {
        idleTimer->start();
        if (socket->state() == QAbstractSocket::ConnectedState)
            sendFileAsync(socket);
    });
    sendFileAsync(socket);
}

void OtaServer::answer(QTcpSocket *socket, const QByteArray &statusLine)
{
    socket->write(statusLine + "\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
}

void OtaServer::sendFileAsync(QTcpSocket *socket)
{
    if (!socket || !file.isOpen() || socket->state() != QAbstractSocket::ConnectedState)
        return;
    // The device's reading speed sets the pace.
    if (socket->bytesToWrite() > maxQueued)
        return;
    const QByteArray chunk = file.read(chunkSize);
    if (chunk.isEmpty() && !file.atEnd()) {
        // A read error would otherwise leave the device waiting for ever.
        file.close();
        emit logMessage(tr("failed to read firmware."), true);
        socket->abort();
        return;
    }
    if (!chunk.isEmpty()) {
        socket->write(chunk);
        bytesSent += chunk.size();
        const int percent = fileSize > 0 ? int((bytesSent * 200 + fileSize) / (fileSize * 2)) : 0;
        if (percent - lastLoggedPercent > 4 || percent == 100) {
            emit logMessage(QStringLiteral("%1/%2 (%3%)").arg(bytesSent).arg(fileSize).arg(percent), false);
            lastLoggedPercent = percent;
        }
    }
    if (file.atEnd() && socket->bytesToWrite() == 0) {
        file.close();
        sentCompletely = true;
        emit logMessage(tr("Firmware data sent completely. Waiting for disconnect..."), false);
        socket->disconnectFromHost();
    }
}

void OtaServer::onSocketError(QAbstractSocket::SocketError error)
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    // The device closing once it has everything is the normal end.
    if (!(sentCompletely && error == QAbstractSocket::RemoteHostClosedError))
        emit logMessage(tr("socket error: %1").arg(socket->errorString()), true);
    socket->disconnectFromHost();
}

void OtaServer::handleClientDisconnected()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (socket)
        socket->deleteLater();
    if (socket == client)
        client = nullptr;
    idleTimer->stop();
    if (file.isOpen())
        file.close();
    if (isListening())
        close();
    emit taskFinished();
    emit logMessage(tr("the server has been closed."), false);
}

void OtaServer::idleTimedOut()
{
    if (!client)
        return;
    emit logMessage(tr("the device stopped responding."), true);
    client->abort();
}
