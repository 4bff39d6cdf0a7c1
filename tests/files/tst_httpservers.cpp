// The project receiver and the OTA file server on loopback sockets, driven by
// raw TCP clients (exact bytes, pieces, stalls), by the program's own client
// and by curl.
#include "cloudrequests.h"
#include "httpclient.h"
#include "httpserver.h"
#include "otaserver.h"
#include "testenv.h"

#include <QDir>
#include <QNetworkProxy>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

namespace {

// The two addresses also appear as literal text in the curl tests, and the first one in post() as
// well, so a change here has to be made there too.
const QHostAddress receiverAddress(QStringLiteral("127.0.0.42"));
const QHostAddress otaAddress(QStringLiteral("127.0.0.43"));

// Has no Content-Length, so the end of the body is marked by the server closing the connection.
// Tests therefore wait for the close before they compare the whole answer.
const QByteArray receivedAnswer("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nPOST data received!");
const QByteArray badRequest("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
const QByteArray notFound("HTTP/1.1 404 Not Found\r\nConnection: close\r\n\r\n");

// A TCP client that collects whatever the server answers.
class RawClient
{
public:
    QTcpSocket socket;
    QByteArray answer;

    RawClient()
    {
        // The lambda holds a pointer to this object, so a RawClient has to stay where it was
        // created. The QTcpSocket member already rules out copying.
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this]() { answer += socket.readAll(); });
    }

    // Waits without running the event loop. That still works with a server in the same thread,
    // because the system completes the connection for a listening socket before the server has
    // accepted it.
    bool open(const QHostAddress &address, quint16 port)
    {
        socket.connectToHost(address, port);
        return socket.waitForConnected(5000);
    }

    // The flush hands the data to the system at once instead of at the next turn of the event
    // loop, so two send() calls are not simply joined in Qt's own write buffer.
    void send(const QByteArray &data)
    {
        socket.write(data);
        socket.flush();
    }

    // True once the server has closed the connection.
    bool closed()
    {
        // Collects what the readyRead handler has not taken yet, so the answer is complete when
        // this returns true. readAll() removes what it returns, so no byte is added twice, however
        // often QTRY_VERIFY calls this.
        answer += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }
};

// Content-Length is worked out from the body, 5 for "hello". A row that needs a wrong or absent
// length appends bytes afterwards or spells out the request itself.
QByteArray post(const QByteArray &body, const QByteArray &path = "/")
{
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.42:8080\r\nContent-Type: application/zip\r\ndeviceType: 2\r\n"
        "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Repeatable contents in which lost or swapped blocks show. Within a block of 256 bytes all values
// occur once, and i / 256 shifts the next block by one: index 0 gives 0, index 256 gives (7936 +
// 1) & 0xFF = 1. The pattern repeats after 65536 bytes. At 16 MiB, the largest size used here, i *
// 31 still fits in an int.
QByteArray firmwareBytes(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 31 + i / 256) & 0xFF);
    return data;
}

// Puts the emitted pieces together in order. How a body is split depends on how the reads fall, so
// tests that don't control this compare the joined bytes.
QByteArray joined(const QSignalSpy &spy)
{
    QByteArray all;
    for (const QList<QVariant> &emitted : spy)
        all += emitted.at(0).toByteArray();
    return all;
}

// The spied signal carries a text and a flag that marks errors. Returns the texts whose flag
// equals the argument, in the order they were emitted.
QStringList logLines(const QSignalSpy &spy, bool errors)
{
    QStringList lines;
    for (const QList<QVariant> &emitted : spy) {
        if (emitted.at(1).toBool() == errors)
            lines << emitted.at(0).toString();
    }
    return lines;
}

} // namespace

// The receiver tests share the server and spies that init() makes anew for each test and data row.
// The OTA tests create their own OtaServer on another address, so the receiver running beside them
// does not get in the way.
class TestHttpServers : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    QString targetPath;
    std::unique_ptr<HttpServer> receiver;
    // The spies watch the receiver and are declared after it, so they are also destroyed before it
    // should cleanup() not have run.
    std::unique_ptr<QSignalSpy> pieces, percents, finished, errors;

    // Gives an empty array both for an empty file and for none at all, which is why tests that
    // expect no file check QFile::exists() as well.
    QByteArray targetContents() const
    {
        QFile file(targetPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Only the target itself: no temporary file is left behind.
    QStringList receiveFolderEntries() const
    {
        // Hidden files are listed too, so a leftover whose name starts with a dot would be
        // noticed.
        return QDir(QFileInfo(targetPath).path()).entryList(QDir::Files | QDir::Hidden);
    }

    void writeTarget(const QByteArray &data)
    {
        QFile file(targetPath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }

    // Keeps the firmware in its own subfolder, away from the folder that receiveFolderEntries()
    // lists. The file is closed on return, before the server opens it. An empty result means that
    // it could not be created.
    QString firmwareFile(const QString &name, const QByteArray &data)
    {
        const QString path = folder.filePath(QStringLiteral("firmware/") + name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(data);
        return path;
    }

    // The exact header the OTA server must send before the file. The name has to be passed in
    // already percent-encoded, since it is inserted as it stands.
    static QByteArray okHeader(qint64 size, const QByteArray &encodedName)
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
            + QByteArray::number(size) + "\r\nContent-Disposition: attachment; filename*=UTF-8''" + encodedName
            + "\r\nConnection: close\r\n\r\n";
    }

private slots:
    void initTestCase()
    {
        TestEnv::isolate();
        QVERIFY(folder.isValid());
        ::umask(022);
        qunsetenv("http_proxy");
        qunsetenv("HTTP_PROXY");
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // This folder is for the received file alone. The other test files go elsewhere under the
        // temporary folder, so that its listing can be compared with a fixed list.
        QDir().mkpath(folder.filePath(QStringLiteral("received")));
        targetPath = folder.filePath(QStringLiteral("received/project.zip"));
    }

    void init()
    {
        // The path is the same in all the tests, so a file saved by the previous one would
        // otherwise pass for a result of this one.
        QFile::remove(targetPath);
        // The upload limit is 1048576 bytes, and the "larger than allowed" row declares exactly
        // one more. Change the two together.
        receiver = std::make_unique<HttpServer>(nullptr, 1024 * 1024, 5000);
        receiver->setTargetFile(targetPath);
        // The spies are connected before listen(), so nothing the receiver reports about a
        // connection can be missed.
        pieces = std::make_unique<QSignalSpy>(receiver.get(), &HttpServer::signalsDownloadData);
        percents = std::make_unique<QSignalSpy>(receiver.get(), &HttpServer::signalsReplyPercent);
        finished = std::make_unique<QSignalSpy>(receiver.get(), &HttpServer::signalsReplyFinished);
        errors = std::make_unique<QSignalSpy>(receiver.get(), &HttpServer::signalsReplyErrorString);
        QVERIFY(receiver->listen(receiverAddress, HttpServer::defaultPort));
    }

    void cleanup()
    {
        // The spies go first, then the server they watch. Destroying the server also frees the
        // address and port, which the next init() needs again.
        pieces.reset();
        percents.reset();
        finished.reset();
        errors.reset();
        receiver.reset();
    }

    // ---- project receiver ----

    void receiveRequest_data()
    {
        // An empty error marks a row that must succeed; in the others it is the text the receiver
        // has to report. The answer is given by its start, since the refusals are told apart by
        // status code alone.
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answerStart");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("saved");

        QTest::newRow("whole body in one read") << post("PK\x03\x04 project") << receivedAnswer << QString()
                                                << QByteArray("PK\x03\x04 project");
        // Reading stops at the declared 5 bytes: "EXTRA" must reach neither the file nor the
        // reported pieces, and it doesn't spoil the upload.
        QTest::newRow("bytes past the declared length")
            << QByteArray(post("hello") + "EXTRA") << receivedAnswer << QString() << QByteArray("hello");
        QTest::newRow("no Content-Length")
            << QByteArray("POST / HTTP/1.1\r\nHost: x\r\n\r\nhello") << QByteArray("HTTP/1.1 411 ")
            << QStringLiteral("Invalid data.") << QByteArray();
        QTest::newRow("header name in lower case")
            << QByteArray("POST / HTTP/1.1\r\ncontent-length: 5\r\n\r\nhello") << receivedAnswer << QString()
            << QByteArray("hello");
        // A plain text search would find the 2 inside X-Note first and save "he". The name counts
        // only at the start of a header line.
        QTest::newRow("header name inside another header's value")
            << QByteArray("POST / HTTP/1.1\r\nX-Note: Content-Length: 2\r\nContent-Length: 5\r\n\r\nhello")
            << receivedAnswer << QString() << QByteArray("hello");
        // Here a search for the name would hit the end of X-Content-Length and again take 2. The
        // real header is in capitals with no space after the colon, and both must be accepted.
        QTest::newRow("header name ending another header's name")
            << QByteArray("POST / HTTP/1.1\r\nX-Content-Length: 2\r\nCONTENT-LENGTH:5\r\n\r\nhello")
            << receivedAnswer << QString() << QByteArray("hello");
        QTest::newRow("header name only inside a value")
            << QByteArray("POST / HTTP/1.1\r\nX-Note: Content-Length: 2\r\n\r\nhello") << QByteArray("HTTP/1.1 411 ")
            << QStringLiteral("Invalid data.") << QByteArray();
        QTest::newRow("length is no number")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: five\r\n\r\nhello") << QByteArray("HTTP/1.1 411 ")
            << QStringLiteral("Invalid data.") << QByteArray();
        QTest::newRow("GET request") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n")
                                     << QByteArray("HTTP/1.1 400 ") << QStringLiteral("Invalid data.") << QByteArray();
        QTest::newRow("method in lower case") << QByteArray(post("hello")).replace("POST", "post")
                                              << QByteArray("HTTP/1.1 400 ") << QStringLiteral("Invalid data.")
                                              << QByteArray();
        // The five bytes contain a zero, hence the explicit length. They hold no line end either,
        // so the receiver has to refuse on the first bytes and not wait for a complete header.
        QTest::newRow("no HTTP at all") << QByteArray("\x16\x03\x01\x02\x00", 5) << QByteArray("HTTP/1.1 400 ")
                                        << QStringLiteral("Invalid data.") << QByteArray();
        // Only two bytes of the body are sent, so the refusal must rest on the declared length and
        // come before the data.
        QTest::newRow("larger than allowed")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: 1048577\r\n\r\nPK") << QByteArray("HTTP/1.1 413 ")
            << QStringLiteral("Upload too large.") << QByteArray();
        QTest::newRow("climbing path") << post("hello", "/../x") << QByteArray("HTTP/1.1 400 ")
                                       << QStringLiteral("Invalid data.") << QByteArray();
        // %2e is an encoded dot, so the path reads "/../x" once decoded. It must be judged in its
        // decoded form.
        QTest::newRow("encoded climbing path") << post("hello", "/%2e%2e/x") << QByteArray("HTTP/1.1 400 ")
                                               << QStringLiteral("Invalid data.") << QByteArray();
        // %2F is an encoded slash: the path decodes to "/a/../../x". Splitting it at slashes
        // before decoding would miss the two upward steps.
        QTest::newRow("encoded separator") << post("hello", "/a/..%2F..%2Fx") << QByteArray("HTTP/1.1 400 ")
                                           << QStringLiteral("Invalid data.") << QByteArray();
    }

    void receiveRequest()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answerStart);
        QFETCH(QString, error);
        QFETCH(QByteArray, saved);

        RawClient client;
        QVERIFY(client.open(receiverAddress, HttpServer::defaultPort));
        client.send(request);
        // The server closes the connection in all the rows, accepted or refused, so the close is a
        // common signal that the answer is complete.
        QTRY_VERIFY(client.closed());
        QVERIFY2(client.answer.startsWith(answerStart), client.answer.constData());
        if (error.isEmpty()) {
            QCOMPARE(client.answer, receivedAnswer);
            QCOMPARE(finished->count(), 1);
            QCOMPARE(errors->count(), 0);
            QCOMPARE(joined(*pieces), saved);
            QCOMPARE(percents->last().at(0).toInt(), 100);
            QCOMPARE(targetContents(), saved);
            // The user's normal mode under the umask set above, not a private temporary file's.
            QCOMPARE(TestEnv::fileMode(targetPath), 0644);
        } else {
            QCOMPARE(errors->count(), 1);
            QCOMPARE(errors->at(0).at(0).toString(), error);
            QCOMPARE(finished->count(), 0);
            // A refused request must not hand on any data, not even the body bytes that arrived
            // together with its header.
            QCOMPARE(pieces->count(), 0);
            QVERIFY(!QFile::exists(targetPath));
        }
        QCOMPARE(receiveFolderEntries(), saved.isEmpty() ? QStringList() : QStringList{"project.zip"});
    }

    void receiveInTwoReads()
    {
        RawClient client;
        QVERIFY(client.open(receiverAddress, HttpServer::defaultPort));
        client.send("POST / HTTP/1.1\r\nContent-Length: 10\r\n\r\nPK12");
        // Waiting for the first report makes sure that the first part has been read before the
        // second is sent. Otherwise both could arrive in one read and the counts below would
        // differ.
        QTRY_COMPARE(percents->count(), 1);
        // 4 of 10 bytes are 40 percent. The header is not counted.
        QCOMPARE(percents->at(0).at(0).toInt(), 40);
        QCOMPARE(pieces->count(), 1);
        QCOMPARE(pieces->at(0).at(0).toByteArray(), QByteArray("PK12"));
        QCOMPARE(finished->count(), 0);
        // Nothing is confirmed before everything has arrived.
        QCoreApplication::processEvents();
        QCOMPARE(client.answer, QByteArray());
        // The target must not appear under its final name while the upload is still incomplete.
        QVERIFY(!QFile::exists(targetPath));

        client.send("345678");
        QTRY_COMPARE(finished->count(), 1);
        QCOMPARE(percents->count(), 2);
        QCOMPARE(percents->at(1).at(0).toInt(), 100);
        QCOMPARE(pieces->count(), 2);
        QCOMPARE(pieces->at(1).at(0).toByteArray(), QByteArray("345678"));
        QTRY_VERIFY(client.closed());
        QCOMPARE(client.answer, receivedAnswer);
        QCOMPARE(targetContents(), QByteArray("PK12345678"));
    }

    void headerInPieces()
    {
        RawClient client;
        QVERIFY(client.open(receiverAddress, HttpServer::defaultPort));
        // The cuts fall inside the method, inside the name of the length header and inside the
        // blank line that ends the header. "PO" must be taken as a possible start of POST and not
        // refused as another method.
        for (const QByteArray &piece : {QByteArray("PO"), QByteArray("ST / HTTP/1.1\r\nContent-Le"),
                                        QByteArray("ngth: 3\r\n\r"), QByteArray("\nabc")}) {
            client.send(piece);
            // Runs the event loop so that the receiver can read this piece before the next is
            // sent. Should two pieces be joined after all, the expected result is the same.
            QTest::qWait(30);
        }
        QTRY_VERIFY(client.closed());
        QCOMPARE(client.answer, receivedAnswer);
        QCOMPARE(finished->count(), 1);
        QCOMPARE(targetContents(), QByteArray("abc"));
    }

    void concurrentConnections()
    {
        RawClient first;
        QVERIFY(first.open(receiverAddress, HttpServer::defaultPort));
        first.send("POST / HTTP/1.1\r\nContent-Length: 10\r\n\r\nPK12");
        // The first upload has to be under way before the others connect; otherwise the second one
        // could be accepted in its place.
        QTRY_COMPARE(percents->count(), 1);

        // A connection that arrives meanwhile resets nothing.
        RawClient idle;
        QVERIFY(idle.open(receiverAddress, HttpServer::defaultPort));
        // A second upload meanwhile is turned away without reporting.
        RawClient second;
        QVERIFY(second.open(receiverAddress, HttpServer::defaultPort));
        second.send(post("intruder"));
        QTRY_VERIFY(second.closed());
        QVERIFY(second.answer.startsWith("HTTP/1.1 503 "));
        // The error signal belongs to the running upload. A report about the refused sender would
        // look like a failure of the first one.
        QCOMPARE(errors->count(), 0);

        first.send("345678");
        QTRY_COMPARE(finished->count(), 1);
        QCOMPARE(percents->last().at(0).toInt(), 100);
        // The body of the refused upload, "intruder", must not be mixed into the pieces of the
        // accepted one.
        QCOMPARE(joined(*pieces), QByteArray("PK12345678"));
        QTRY_VERIFY(first.closed());
        QCOMPARE(first.answer, receivedAnswer);
        QCOMPARE(targetContents(), QByteArray("PK12345678"));
        QCOMPARE(errors->count(), 0);
    }

    void interruptedUpload_data()
    {
        QTest::addColumn<bool>("stall");
        QTest::addColumn<QString>("error");
        QTest::newRow("sender stalls") << true << QStringLiteral("Upload timed out.");
        QTest::newRow("sender disconnects") << false << QStringLiteral("Upload incomplete.");
    }

    void interruptedUpload()
    {
        QFETCH(bool, stall);
        QFETCH(QString, error);

        // With an earlier file in place, the test can tell apart replacing the target on
        // completion and writing into it as data arrives.
        writeTarget("the project received before");
        // Short enough for the stall to end well within the time QTRY_VERIFY waits. It is set
        // before the client connects, so it applies from the start of the connection.
        receiver->setIdleTimeout(200);
        RawClient client;
        QVERIFY(client.open(receiverAddress, HttpServer::defaultPort));
        client.send("POST / HTTP/1.1\r\nContent-Length: 10\r\n\r\nPK12");
        QTRY_COMPARE(percents->count(), 1);
        // A stalled sender is still connected and gets a 408 answer. One that has hung up can't be
        // answered, so there only the reported error is checked.
        if (stall) {
            QTRY_VERIFY(client.closed());
            QVERIFY(client.answer.startsWith("HTTP/1.1 408 "));
        } else {
            client.socket.disconnectFromHost();
        }
        QTRY_COMPARE(errors->count(), 1);
        QCOMPARE(errors->at(0).at(0).toString(), error);
        QCOMPARE(finished->count(), 0);
        // The earlier file stays whole and no partial file is left.
        QCOMPARE(targetContents(), QByteArray("the project received before"));
        QCOMPARE(receiveFolderEntries(), QStringList{"project.zip"});
    }

    // Unlike a stalled upload, a connection that has sent no byte is closed without an error
    // report, because no upload had begun.
    void silentConnectionIsDropped()
    {
        receiver->setIdleTimeout(200);
        RawClient client;
        QVERIFY(client.open(receiverAddress, HttpServer::defaultPort));
        QTRY_VERIFY(client.closed());
        QCOMPARE(errors->count(), 0);
    }

    void noPendingConnection()
    {
        // Calls the slot directly while no connection is waiting. This must end in an error report
        // and not in the use of a null socket.
        receiver->socketNewConnection();
        QCOMPARE(errors->count(), 1);
        QCOMPARE(errors->at(0).at(0).toString(), QStringLiteral("no clientSocket connect"));
    }

    void pushFromAnotherPc()
    {
        // 307200 bytes, below the receiver's limit of 1048576 but large enough to take several
        // reads.
        const QByteArray archive = firmwareBytes(300 * 1024);
        QTemporaryDir sendFolder;
        const QString source = sendFolder.filePath(QStringLiteral("push.zip"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(archive);
        // Writes out what QFile still buffers. The object lives until the end of the test, so
        // without this the client could read a shortened file.
        file.close();

        HttpClient sender;
        QSignalSpy sent(&sender, &HttpClient::signalsReplyFinished);
        QSignalSpy failed(&sender, &HttpClient::signalsReplyErrorString);
        sender.uploadFile(CloudRequests::projectPushUrl(receiverAddress.toString(), HttpServer::defaultPort), source,
                          CloudRequests::projectDeviceType);
        // Sender and receiver run in the same thread, and the event loop that this wait keeps
        // running drives them both.
        QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 30000);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(sent.at(0).at(0).toByteArray(), QByteArray("POST data received!"));
        QCOMPARE(finished->count(), 1);
        QCOMPARE(targetContents(), archive);
        QCOMPARE(percents->last().at(0).toInt(), 100);
    }

    void pushWithCurl()
    {
        const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
        if (curl.isEmpty())
            QSKIP("curl is not installed");
        const QByteArray archive = firmwareBytes(100 * 1024);
        const QString source = folder.filePath(QStringLiteral("curl-push.zip"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(archive);
        file.close();

        QProcess process;
        // "--noproxy *" keeps curl off any proxy. The empty "Expect:" removes a header with which
        // curl may ask for an interim answer before it sends the body. "--data-binary" makes the
        // request a POST and sends the file unchanged.
        process.start(curl, {QStringLiteral("-sS"), QStringLiteral("--noproxy"), QStringLiteral("*"),
                             QStringLiteral("-H"), QStringLiteral("Expect:"), QStringLiteral("-H"),
                             QStringLiteral("Content-Type: application/zip"), QStringLiteral("--data-binary"),
                             QLatin1Char('@') + source, QStringLiteral("http://127.0.0.42:8080/")});
        // QProcess::waitForFinished() would block the thread in which the receiver has to answer,
        // and curl would wait in vain. This wait keeps the event loop running.
        QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 30000);
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardOutput(), QByteArray("POST data received!"));
        QCOMPARE(targetContents(), archive);
    }

    // ---- OTA file server ----

    void otaRequests_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");   // empty: the file

        // The path does not match the name of the firmware file, yet the file is expected: the
        // server hands out its one file for any acceptable path that ends in .bin.
        QTest::newRow("plain GET") << QByteArray("GET /firmware.bin HTTP/1.1\r\nHost: 127.0.0.43\r\n\r\n")
                                   << QByteArray();
        // The ending is compared without regard to case, and folders in the path make no
        // difference. The method, by contrast, must be in capitals, as the next row shows.
        QTest::newRow("capitals and folders") << QByteArray("GET /ota/v2/OTHER.BIN HTTP/1.1\r\n\r\n") << QByteArray();
        QTest::newRow("method in lower case") << QByteArray("get /firmware.bin HTTP/1.1\r\n\r\n") << badRequest;
        QTest::newRow("POST") << QByteArray("POST /firmware.bin HTTP/1.1\r\n\r\n") << badRequest;
        QTest::newRow("no path") << QByteArray("GET\r\n\r\n") << badRequest;
        // Kept as an array so that sizeof gives its full length; a pointer passed alone would end
        // at the leading zero and give an empty request. The 1 subtracted is for the terminating
        // zero that the compiler adds.
        static const char nulFirst[] = "\0GET /firmware.bin HTTP/1.1\r\n\r\n";
        QTest::newRow("NUL first") << QByteArray(nulFirst, int(sizeof(nulFirst)) - 1) << badRequest;
        // A well-formed request for something else gets 404, while the malformed or climbing ones
        // get 400.
        QTest::newRow("not a .bin") << QByteArray("GET /firmware.hex HTTP/1.1\r\n\r\n") << notFound;
        QTest::newRow("climbing path") << QByteArray("GET /../x.bin HTTP/1.1\r\n\r\n") << badRequest;
        QTest::newRow("encoded climbing path") << QByteArray("GET /%2e%2e/%2E%2E/etc/x.bin HTTP/1.1\r\n\r\n")
                                               << badRequest;
        // %5c is an encoded backslash, so the path decodes to "/..\x.bin". The backslash has to
        // count as a separator too.
        QTest::newRow("encoded backslash") << QByteArray("GET /..%5cx.bin HTTP/1.1\r\n\r\n") << badRequest;
    }

    void otaRequests()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);

        const QByteArray firmware = firmwareBytes(20000);
        // The name is chosen for its awkward characters: space, brackets and plus must appear as
        // %20, %28, %29 and %2B in the header, while the dot stays as it is.
        OtaServer server(firmwareFile(QStringLiteral("fw 1.0 (beta)+x.bin"), firmware));
        QSignalSpy log(&server, &OtaServer::logMessage);
        QSignalSpy done(&server, &OtaServer::taskFinished);
        QVERIFY(server.listen(otaAddress, OtaServer::defaultPort));

        RawClient device;
        QVERIFY(device.open(otaAddress, OtaServer::defaultPort));
        device.send(request);
        QTRY_VERIFY(device.closed());
        // A refused request also ends the task. The server does not go on listening for a better
        // one.
        QTRY_COMPARE(done.count(), 1);
        QVERIFY(!server.isListening());
        if (answer.isEmpty()) {
            QCOMPARE(device.answer, okHeader(firmware.size(), "fw%201.0%20%28beta%29%2Bx.bin") + firmware);
        } else {
            // For a refused request the closing line is the whole log: the line about sending
            // firmware must not appear.
            QCOMPARE(device.answer, answer);
            QCOMPARE(logLines(log, false), QStringList{"the server has been closed."});
        }
        QCOMPARE(logLines(log, true), QStringList());
    }

    void otaProgressLines_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("lines");

        // The file goes out in steps of 8192 bytes, the last one being 20000 - 16384 = 3616. The
        // percentage is rounded to the nearest whole number: 40.96 gives 41 and 81.92 gives 82.
        QTest::newRow("20000 bytes") << 20000
                                     << QStringList{"Device is connected,starting to send firmware...",
                                                    "8192/20000 (41%)",
                                                    "16384/20000 (82%)",
                                                    "20000/20000 (100%)",
                                                    "Firmware data sent completely. Waiting for disconnect...",
                                                    "the server has been closed."};
        // With no bytes to send there is no progress line, and so no division by a size of zero.
        // The header with length 0 and the closing lines still come.
        QTest::newRow("empty file") << 0
                                    << QStringList{"Device is connected,starting to send firmware...",
                                                   "Firmware data sent completely. Waiting for disconnect...",
                                                   "the server has been closed."};
    }

    void otaProgressLines()
    {
        QFETCH(int, size);
        QFETCH(QStringList, lines);

        const QByteArray firmware = firmwareBytes(size);
        OtaServer server(firmwareFile(QStringLiteral("progress.bin"), firmware));
        QSignalSpy log(&server, &OtaServer::logMessage);
        QSignalSpy done(&server, &OtaServer::taskFinished);
        QVERIFY(server.listen(otaAddress, OtaServer::defaultPort));
        RawClient device;
        QVERIFY(device.open(otaAddress, OtaServer::defaultPort));
        device.send("GET /progress.bin HTTP/1.1\r\n\r\n");
        QTRY_COMPARE(done.count(), 1);
        QTRY_VERIFY(device.closed());
        QCOMPARE(device.answer, okHeader(size, "progress.bin") + firmware);
        QCOMPARE(logLines(log, false), lines);
        QCOMPARE(logLines(log, true), QStringList());
    }

    void otaRequestLineInPieces()
    {
        const QByteArray firmware = firmwareBytes(3000);
        OtaServer server(firmwareFile(QStringLiteral("pieces.bin"), firmware));
        QVERIFY(server.listen(otaAddress, OtaServer::defaultPort));
        RawClient device;
        QVERIFY(device.open(otaAddress, OtaServer::defaultPort));
        // "/fw" on its own does not end in .bin and would get a 404, so the server has to wait for
        // the rest of the line before it judges the path.
        device.send("GET /fw");
        QTest::qWait(50);
        device.send(".bin HTTP/1.1\r\n\r\n");
        QTRY_VERIFY(device.closed());
        QCOMPARE(device.answer, okHeader(firmware.size(), "pieces.bin") + firmware);
    }

    void otaServesOneDevice()
    {
        const QByteArray firmware = firmwareBytes(1000);
        OtaServer server(firmwareFile(QStringLiteral("one.bin"), firmware));
        QVERIFY(server.listen(otaAddress, OtaServer::defaultPort));
        RawClient first;
        QVERIFY(first.open(otaAddress, OtaServer::defaultPort));
        // The server stops listening as soon as it accepts a device, before any request. Without
        // this wait the system could still queue the second connection, and it would appear to
        // succeed.
        QTRY_VERIFY(!server.isListening());

        QTcpSocket second;
        second.connectToHost(otaAddress, OtaServer::defaultPort);
        QVERIFY(!second.waitForConnected(5000));
        QCOMPARE(second.error(), QAbstractSocket::ConnectionRefusedError);

        // Closing the listening socket must not disturb the connection already accepted, which is
        // still served in full.
        first.send("GET /one.bin HTTP/1.1\r\n\r\n");
        QTRY_VERIFY(first.closed());
        QVERIFY(first.answer.endsWith(firmware));
    }

    void otaMissingFirmware()
    {
        // The path is put together without creating the file. listen() succeeds all the same; the
        // failure shows when the device asks, as a 404 to the device and an error line in the log.
        OtaServer server(folder.filePath(QStringLiteral("firmware/missing.bin")));
        QSignalSpy log(&server, &OtaServer::logMessage);
        QSignalSpy done(&server, &OtaServer::taskFinished);
        QVERIFY(server.listen(otaAddress, OtaServer::defaultPort));
        RawClient device;
        QVERIFY(device.open(otaAddress, OtaServer::defaultPort));
        device.send("GET /missing.bin HTTP/1.1\r\n\r\n");
        QTRY_VERIFY(device.closed());
        QCOMPARE(device.answer, notFound);
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(logLines(log, true), QStringList{"failed to open firmware."});
    }

    void otaStalledDevice_data()
    {
        QTest::addColumn<bool>("asks");
        QTest::newRow("never asks") << false;
        QTest::newRow("stops reading") << true;
    }

    void otaStalledDevice()
    {
        QFETCH(bool, asks);

        // Large enough that a device that does not read fills every buffer.
        const QByteArray firmware = asks ? firmwareBytes(16 * 1024 * 1024) : firmwareBytes(10);
        // The last argument is the time in milliseconds after which a silent device is given up,
        // kept short for the test.
        OtaServer server(firmwareFile(QStringLiteral("stall.bin"), firmware), nullptr, 300);
        QSignalSpy log(&server, &OtaServer::logMessage);
        QSignalSpy done(&server, &OtaServer::taskFinished);
        QVERIFY(server.listen(otaAddress, OtaServer::defaultPort));
        // A bare socket and not a RawClient, whose handler would read the data as it comes and so
        // keep the transfer going.
        QTcpSocket device;
        // Qt stops taking data from the system once its own buffer holds this one byte. The
        // system's buffers then fill up and the server can't write any further. It is set before
        // connecting, so it holds from the first byte.
        device.setReadBufferSize(1);
        device.connectToHost(otaAddress, OtaServer::defaultPort);
        QVERIFY(device.waitForConnected(5000));
        if (asks) {
            device.write("GET /stall.bin HTTP/1.1\r\n\r\n");
            device.flush();
        }
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
        QCOMPARE(logLines(log, true), QStringList{"the device stopped responding."});
        // Bytes handed to the socket but not yet taken by the device must not be logged as
        // completely sent.
        QVERIFY(!logLines(log, false).contains(QStringLiteral("Firmware data sent completely. Waiting for disconnect...")));
    }

    void otaDeviceGoesAway()
    {
        OtaServer server(firmwareFile(QStringLiteral("away.bin"), firmwareBytes(16 * 1024 * 1024)));
        QSignalSpy log(&server, &OtaServer::logMessage);
        QSignalSpy done(&server, &OtaServer::taskFinished);
        QVERIFY(server.listen(otaAddress, OtaServer::defaultPort));
        RawClient device;
        QVERIFY(device.open(otaAddress, OtaServer::defaultPort));
        // Gone in the middle of the file: abort as soon as part of it has come,
        // before a fast loopback can carry the whole file across.
        QObject::connect(&device.socket, &QTcpSocket::readyRead, &device.socket, [&device]() {
            // RawClient connected its own handler first, and Qt calls handlers in the order of
            // connection, so the answer already includes the new data here.
            if (device.answer.size() > 100000)
                device.socket.abort();
        });
        device.send("GET /away.bin HTTP/1.1\r\n\r\n");
        QTRY_VERIFY(device.socket.state() == QAbstractSocket::UnconnectedState);
        // Confirms that the connection broke off before the end of the file; otherwise the failure
        // checked below would not have been provoked.
        QVERIFY(device.answer.size() < 16 * 1024 * 1024);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
        const QStringList failures = logLines(log, true);
        QCOMPARE(failures.size(), 1);
        // The rest of the line is left unchecked, so the test doesn't depend on the exact wording
        // of the socket error.
        QVERIFY2(failures.at(0).startsWith(QStringLiteral("socket error: ")), qPrintable(failures.at(0)));
        QCOMPARE(logLines(log, false).last(), QStringLiteral("the server has been closed."));
    }

    void otaWithCurl()
    {
        const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
        if (curl.isEmpty())
            QSKIP("curl is not installed");
        // 716805 bytes, which is 87 full steps of 8192 and a remainder of 4101, so the last step
        // is a partial one.
        const QByteArray firmware = firmwareBytes(700 * 1024 + 5);
        OtaServer server(firmwareFile(QStringLiteral("curl.bin"), firmware));
        QSignalSpy done(&server, &OtaServer::taskFinished);
        QVERIFY(server.listen(otaAddress, OtaServer::defaultPort));
        const QString output = folder.filePath(QStringLiteral("downloaded.bin"));
        QProcess process;
        process.start(curl, {QStringLiteral("-sS"), QStringLiteral("--noproxy"), QStringLiteral("*"),
                             QStringLiteral("-o"), output, QStringLiteral("http://127.0.0.43:8081/device/fw.bin")});
        // As in pushWithCurl(), the event loop has to keep running here because the server that
        // curl talks to lives in this thread.
        QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 30000);
        QCOMPARE(process.exitCode(), 0);
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // curl has exited by now, so the output file is complete and can be compared as a whole.
        QCOMPARE(file.readAll(), firmware);
        QTRY_COMPARE(done.count(), 1);
    }
};

// The sockets, timers and QProcess used here need the event loop of a QCoreApplication, but no
// display.
QTEST_GUILESS_MAIN(TestHttpServers)
#include "tst_httpservers.moc"
