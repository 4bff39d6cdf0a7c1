#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>

// A small HTTP server on loopback that answers like the cloud server: it
// keeps every request it read and answers each with the prepared reply.

struct SeenRequest
{
    QByteArray requestLine;
    QList<QByteArray> headerLines;
    QByteArray body;
};

QByteArray httpReply(const QByteArray &status, const QByteArray &body,
                     const QByteArray &contentType = QByteArrayLiteral("application/json"));

// Reads one request per connection and answers it with the prepared reply.
class FakeCloud : public QObject
{
public:
    QTcpServer server;
    QList<SeenRequest> requests;
    QByteArray reply = httpReply("200 OK", R"({"code":0,"msg":"","data":{}})");

    bool listen(const QHostAddress &address, quint16 port);

private:
    void read(QTcpSocket *socket, QByteArray &buffer);
};
