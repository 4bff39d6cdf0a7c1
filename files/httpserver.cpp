#include "httpserver.h"

#include "httprequest.h"

#include <QSaveFile>
#include <QTcpSocket>
#include <QTimer>

namespace {

const QByteArray answerOk = QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nPOST data received!");

QByteArray errorAnswer(const QByteArray &status)
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n";
}

} // namespace

HttpServer::HttpServer(QObject *parent, qint64 maxBodySize, int idleTimeoutMs)
    : QTcpServer(parent)
    , bodyLimit(maxBodySize)
    , idleMs(idleTimeoutMs)
{
    connect(this, &QTcpServer::newConnection, this, &HttpServer::socketNewConnection);
}

HttpServer::~HttpServer()
{
    // The sockets go with the server; none may call back into a half-gone one.
    for (auto it = connections.constBegin(); it != connections.constEnd(); ++it)
        it.key()->disconnect(this);
    abandonTarget();
}

void HttpServer::setMaxBodySize(qint64 bytes)
{
    bodyLimit = bytes;
}

qint64 HttpServer::maxBodySize() const
{
    return bodyLimit;
}

void HttpServer::setIdleTimeout(int ms)
{
    idleMs = ms;
    for (auto it = connections.begin(); it != connections.end(); ++it)
        it.value()->idleTimer->setInterval(ms);
}

int HttpServer::idleTimeout() const
{
    return idleMs;
}

void HttpServer::setTargetFile(const QString &path)
{
    targetPath = path;
}

QString HttpServer::targetFile() const
{
    return targetPath;
}

void HttpServer::socketNewConnection()
{
    QTcpSocket *socket = nextPendingConnection();
    if (!socket) {
        emit signalsReplyErrorString(tr("no clientSocket connect"));
        return;
    }
    auto connection = std::make_shared<Connection>();
    connection->idleTimer = new QTimer(socket);
    connection->idleTimer->setSingleShot(true);
    connection->idleTimer->setInterval(idleMs);
    connect(connection->idleTimer, &QTimer::timeout, this, [this, socket]() { idleTimedOut(socket); });
    connection->idleTimer->start();
    connections.insert(socket, connection);
    connect(socket, &QTcpSocket::readyRead, this, &HttpServer::socketReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, &HttpServer::socketDisconnected);
}

void HttpServer::socketReadyRead()
{
    QTcpSocket *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    const QByteArray data = socket->readAll();
    const std::shared_ptr<Connection> connection = connections.value(socket);
    if (!connection || connection->closed)
        return;
    connection->idleTimer->start();
    if (!connection->headerDone)
        readHeader(socket, *connection, data);
    else
        takeBody(socket, *connection, data, false);
}

void HttpServer::readHeader(QTcpSocket *socket, Connection &connection, const QByteArray &data)
{
    connection.header += data;
    const HttpRequest::PostHeader parsed = HttpRequest::parsePostHeader(connection.header, maxHeaderSize);
    switch (parsed.state) {
    case HttpRequest::PostHeader::NeedMore:
        return;
    case HttpRequest::PostHeader::NotPost:
        refuse(socket, connection, "400 Bad Request", tr("Invalid data."));
        return;
    case HttpRequest::PostHeader::TooLarge:
        refuse(socket, connection, "431 Request Header Fields Too Large", tr("Invalid data."));
        return;
    default:
        break;
    }
    const QByteArray firstPiece = connection.header.mid(parsed.headerSize);
    connection.header.clear();
    connection.headerDone = true;

    if (parsed.state == HttpRequest::PostHeader::UnsafePath) {
        refuse(socket, connection, "400 Bad Request", tr("Invalid data."));
        return;
    }
    connection.contentLength = parsed.contentLength;
    if (parsed.state == HttpRequest::PostHeader::LengthRequired) {
        refuse(socket, connection, "411 Length Required", tr("Invalid data."));
        return;
    }
    if (connection.contentLength > quint64(qMax<qint64>(bodyLimit, 0))) {
        refuse(socket, connection, "413 Payload Too Large", tr("Upload too large."));
        return;
    }
    if (transferSocket && transferSocket != socket) {
        refuse(socket, connection, "503 Service Unavailable", QString());
        return;
    }
    transferSocket = socket;
    if (!targetPath.isEmpty()) {
        target = std::make_unique<QSaveFile>(targetPath);
        if (!target->open(QIODevice::WriteOnly)) {
            refuse(socket, connection, "500 Internal Server Error", tr("Failed to save the received file."));
            return;
        }
    }
    takeBody(socket, connection, firstPiece, true);
}

void HttpServer::takeBody(QTcpSocket *socket, Connection &connection, const QByteArray &data, bool first)
{
    // Bytes past the declared length belong to no archive.
    const quint64 missing = connection.contentLength - connection.received;
    const QByteArray piece = quint64(data.size()) > missing ? data.left(int(missing)) : data;
    if (target && !piece.isEmpty() && target->write(piece) != piece.size()) {
        refuse(socket, connection, "500 Internal Server Error", tr("Failed to save the received file."));
        return;
    }
    connection.received += quint64(piece.size());
    if (first || !piece.isEmpty())
        emit signalsDownloadData(piece);
    emit signalsReplyPercent(int(connection.received * 100 / connection.contentLength));
    if (connection.received >= connection.contentLength)
        complete(socket, connection);
}

void HttpServer::complete(QTcpSocket *socket, Connection &connection)
{
    if (target) {
        const bool saved = target->commit();
        target.reset();
        if (!saved) {
            refuse(socket, connection, "500 Internal Server Error", tr("Failed to save the received file."));
            return;
        }
    }
    connection.closed = true;
    // Still armed, so a peer that never takes the answer is cut off later.
    connection.idleTimer->start();
    transferSocket = nullptr;
    // The answer tells the sender that everything arrived; closing ends its
    // body, which has no length of its own.
    socket->write(answerOk);
    socket->disconnectFromHost();
    emit signalsReplyFinished();
}

void HttpServer::refuse(QTcpSocket *socket, Connection &connection, const QByteArray &status,
                        const QString &message)
{
    connection.closed = true;
    // Another connection's transfer goes on undisturbed and unreported.
    const bool report = !message.isEmpty() && (!transferSocket || transferSocket == socket);
    if (transferSocket == socket) {
        transferSocket = nullptr;
        abandonTarget();
    }
    // Still armed, so a peer that never reads the answer is cut off later.
    connection.idleTimer->start();
    socket->write(errorAnswer(status));
    socket->disconnectFromHost();
    if (report)
        emit signalsReplyErrorString(message);
}

void HttpServer::idleTimedOut(QTcpSocket *socket)
{
    const std::shared_ptr<Connection> connection = connections.value(socket);
    if (!connection)
        return;
    if (connection->closed || (connection->header.isEmpty() && !connection->headerDone)) {
        // Answered already, or never said a word: just let it go.
        connection->closed = true;
        socket->abort();
        return;
    }
    refuse(socket, *connection, "408 Request Timeout", tr("Upload timed out."));
}

void HttpServer::socketDisconnected()
{
    QTcpSocket *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    const std::shared_ptr<Connection> connection = connections.take(socket);
    if (connection) {
        const bool cutShort = !connection->closed && transferSocket == socket;
        if (cutShort) {
            transferSocket = nullptr;
            abandonTarget();
            emit signalsReplyErrorString(tr("Upload incomplete."));
        }
    }
    socket->deleteLater();
}

void HttpServer::abandonTarget()
{
    if (target) {
        target->cancelWriting();
        target.reset();
    }
}
