#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTcpServer>

#include <memory>

class QSaveFile;
class QTcpSocket;
class QTimer;

// Receives the one project archive that another PC of the installation posts
// after the bus request. It reads one HTTP POST per connection, hands the body
// on piece by piece, reports progress and answers once the declared length has
// arrived. Only one transfer runs at a time: a POST on another connection
// meanwhile is turned away without touching it.
class HttpServer : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr quint16 defaultPort = 8080;
    static constexpr qint64 defaultMaxBodySize = qint64(512) * 1024 * 1024;
    static constexpr int defaultIdleTimeoutMs = 30000;
    static constexpr int maxHeaderSize = 16 * 1024;

    explicit HttpServer(QObject *parent = nullptr, qint64 maxBodySize = defaultMaxBodySize,
                        int idleTimeoutMs = defaultIdleTimeoutMs);
    ~HttpServer() override;

    // A request declaring more body bytes than this is refused.
    void setMaxBodySize(qint64 bytes);
    qint64 maxBodySize() const;

    // A connection that sends nothing for this long is closed; a transfer
    // under way then ends with an error.
    void setIdleTimeout(int ms);
    int idleTimeout() const;

    // With a target file the body is also written there: into a temporary
    // file beside it, renamed into place only once the whole body arrived.
    void setTargetFile(const QString &path);
    QString targetFile() const;

signals:
    void signalsDownloadData(QByteArray downloadData);
    void signalsReplyPercent(int percent);
    void signalsReplyFinished();
    void signalsReplyErrorString(QString errorString);

public slots:
    void socketNewConnection();
    void socketReadyRead();
    void socketDisconnected();

private:
    struct Connection
    {
        QByteArray header;      // until the empty line has arrived
        bool headerDone = false;
        bool closed = false;    // answered; further bytes are dropped
        quint64 contentLength = 0;
        quint64 received = 0;
        QTimer *idleTimer = nullptr;
    };

    void readHeader(QTcpSocket *socket, Connection &connection, const QByteArray &data);
    void takeBody(QTcpSocket *socket, Connection &connection, const QByteArray &data, bool first);
    void complete(QTcpSocket *socket, Connection &connection);
    // Answers with status, closes the connection and, unless another
    // connection's transfer runs, reports message.
    void refuse(QTcpSocket *socket, Connection &connection, const QByteArray &status, const QString &message);
    void idleTimedOut(QTcpSocket *socket);
    void abandonTarget();

    // Shared, so a call that emits keeps its record even if the owner's slot
    // runs an event loop meanwhile.
    QHash<QTcpSocket *, std::shared_ptr<Connection>> connections;
    QTcpSocket *transferSocket = nullptr;   // the connection whose body is taken
    std::unique_ptr<QSaveFile> target;
    QString targetPath;
    qint64 bodyLimit;
    int idleMs;
};
