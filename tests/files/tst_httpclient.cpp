// The HTTP client against a small server on loopback that answers like the
// cloud server: the exact requests on the wire, the replies handed over, the
// error and progress reports.
#include "cloudrequests.h"
#include "fakecloud.h"
#include "cloudserver.h"
#include "httpclient.h"
#include "settings.h"
#include "testenv.h"

#include <QJsonDocument>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QHostAddress cloudAddress(QStringLiteral("127.0.0.41"));

// Names the client call a row of requests_data() stands for. The rows hold plain values, and the
// switch in requests() turns this value into the actual call.
enum class Call { Upload, Token, RegistrationToken, RegistrationList, WithHeaders };

} // namespace

// Lets QTest store a Call in a data column and QFETCH read it back. The macro has to stand at
// global scope, after the enum and before its first use as a column type.
Q_DECLARE_METATYPE(Call)

class TestHttpClient : public QObject
{
    Q_OBJECT

    FakeCloud cloud;
    QTemporaryDir folder;

    // Returns the path, or an empty string when the file can't be opened. The QFile is destroyed
    // on return, which flushes and closes it, so a client that opens the path afterwards finds all
    // the bytes. Writing the same name again replaces the old contents.
    QString writeFile(const QString &name, const QByteArray &data)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(data);
        return path;
    }

    // A request that must go through, to show what came before it did not.
    void expectOnlyThisRequest(HttpClient &client)
    {
        // The client works asynchronously, so a request wrongly started earlier would show up
        // late. These spies and the request list would then count two instead of one. This relies
        // on init() having emptied cloud.requests before the test began.
        QSignalSpy finished(&client, &HttpClient::signalsReplyFinished);
        QSignalSpy failed(&client, &HttpClient::signalsReplyErrorString);
        client.postJson(CloudRequests::registrationTokenUrl(cloudAddress.toString()), QJsonObject());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(cloud.requests.size(), 1);
        QCOMPARE(cloud.requests.at(0).requestLine, QByteArray("POST /v1/getRegistrationToken HTTP/1.1"));
    }

private slots:
    void initTestCase()
    {
        TestEnv::isolate();
        QVERIFY(folder.isValid());
        // Requests go straight to loopback whatever the surroundings say.
        qunsetenv("http_proxy");
        qunsetenv("HTTP_PROXY");
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        writeIniSetting(QStringLiteral("cloud"), QStringLiteral("server"), cloudAddress.toString());
        // The URLs built by CloudRequests carry this same port, so the fake server has to listen
        // on it before the first test runs.
        QVERIFY(cloud.listen(cloudAddress, CloudRequests::cloudPort));
    }

    // QTest runs this before each test function and each data row. Clearing the list is what lets
    // the tests read their own request at index 0, and the default reply suits tests that don't
    // set one.
    void init()
    {
        cloud.requests.clear();
        cloud.reply = httpReply("200 OK", R"({"code":0,"msg":"","data":{}})");
    }

    void cloudServerSetting()
    {
        QCOMPARE(CloudRequests::dbUploadUrl(), QStringLiteral("http://127.0.0.41:6001/v1/dbUpload"));
        QCOMPARE(CloudRequests::dbDownloadUrl(), QStringLiteral("http://127.0.0.41:6001/v1/dbDownload"));
        // With an empty setting the URL falls back to 127.0.0.1. The changed result also shows
        // that the setting is read again on each call, not kept from the first.
        writeIniSetting(QStringLiteral("cloud"), QStringLiteral("server"), QString());
        QCOMPARE(CloudRequests::dbUploadUrl(), QStringLiteral("http://127.0.0.1:6001/v1/dbUpload"));
        // A value with a path or query in it gives no URL at all, and
        // nothingSentWithoutUrlOrFile() shows that the client sends nothing for an empty URL.
        writeIniSetting(QStringLiteral("cloud"), QStringLiteral("server"), QStringLiteral("cloud.example/x?y"));
        QCOMPARE(CloudRequests::dbUploadUrl(), QString());
        // The later tests build their URLs from this shared setting, so the fake server's address
        // has to be put back.
        writeIniSetting(QStringLiteral("cloud"), QStringLiteral("server"), cloudAddress.toString());
        // The push URL takes host and port from its arguments; the cloud setting has no part in
        // it.
        QCOMPARE(CloudRequests::projectPushUrl(QStringLiteral("127.0.0.20"), 8080),
                 QStringLiteral("http://127.0.0.20:8080"));
    }

    // The headers column lists lines that must be among those sent, and others may be there too.
    // The body column is both what an upload is given and what must arrive on the wire.
    void requests_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("requestLine");
        QTest::addColumn<QList<QByteArray>>("headers");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("replyBody");

        // Binary data of 4 + 3000 + 1 = 3005 bytes. The closing zero byte would be lost if any
        // step treated the body as a C string.
        const QByteArray zip = QByteArray("PK\x03\x04", 4) + QByteArray(3000, 'z') + QByteArray(1, '\0');
        QTest::newRow("project upload")
            << Call::Upload << QByteArray("POST /v1/dbUpload HTTP/1.1")
            << QList<QByteArray>{"Content-Type: application/zip", "deviceType: 2"} << zip
            << QByteArray(R"({"code":0,"msg":"","data":{"token":"483920"}})");
        QTest::newRow("project download")
            << Call::Token << QByteArray("POST /v1/dbDownload HTTP/1.1")
            << QList<QByteArray>{"Content-Type: application/json"} << QByteArray(R"({"token":"483920"})") << zip;
        // The refusal is in the JSON only, the HTTP status is still 200. The client must hand the
        // body over as a finished reply and leave the code field to its caller.
        QTest::newRow("download refused by the server")
            << Call::Token << QByteArray("POST /v1/dbDownload HTTP/1.1")
            << QList<QByteArray>{"Content-Type: application/json"} << QByteArray(R"({"token":"483920"})")
            << QByteArray(R"({"code":1,"msg":"no such code","data":{}})");
        QTest::newRow("registration token")
            << Call::RegistrationToken << QByteArray("POST /v1/getRegistrationToken HTTP/1.1")
            << QList<QByteArray>{"Content-Type: application/json"}
            << QByteArray(R"({"cid":"3F2504E04F8911D39A0C0305E82C3301","mac":"aa_bb_cc_dd_ee_ff"})")
            << QByteArray(R"({"code":0,"msg":"","data":{"token":"t-1"}})");
        QTest::newRow("gateway account list")
            << Call::RegistrationList << QByteArray("POST /v1/getRegistrationList HTTP/1.1")
            << QList<QByteArray>{"Content-Type: application/json"}
            << QByteArray(R"({"mac":"01_02_0a_0b_c0_d0_fe_ff"})")
            << QByteArray(R"({"code":0,"msg":"","data":[{"account":"a@b","freeze":0}]})");
        QTest::newRow("extra headers")
            << Call::WithHeaders << QByteArray("POST /v1/getRegistrationToken HTTP/1.1")
            << QList<QByteArray>{"Content-Type: application/json", "X-Kez: \xc3\xa9t\xc3\xa9"}
            << QByteArray(R"({"mac":"x"})") << QByteArray();
    }

    void requests()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, requestLine);
        QFETCH(QList<QByteArray>, headers);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, replyBody);

        cloud.reply = httpReply("200 OK", replyBody);
        HttpClient client;
        QSignalSpy finished(&client, &HttpClient::signalsReplyFinished);
        QSignalSpy failed(&client, &HttpClient::signalsReplyErrorString);
        const QString server = cloudAddress.toString();
        // The eight bytes become "01_02_0a_0b_c0_d0_fe_ff" in the body: two lower case hex digits
        // per byte, leading zero kept, joined by underscores.
        const uchar gatewayMac[8] = {0x01, 0x02, 0x0A, 0x0B, 0xC0, 0xD0, 0xFE, 0xFF};
        switch (call) {
        case Call::Upload:
            client.uploadFile(CloudRequests::dbUploadUrl(), writeFile(QStringLiteral("project.zip"), body),
                              CloudRequests::projectDeviceType);
            break;
        case Call::Token:
            client.postToken(CloudRequests::dbDownloadUrl(), QStringLiteral("483920"));
            break;
        case Call::RegistrationToken:
            // The MAC is sent in lower case with underscores for dashes. The id loses its braces,
            // its dashes and the "abcdefgh" behind the closing brace, which leaves the 32 digits
            // 3F2504E0...3301.
            client.postJson(CloudRequests::registrationTokenUrl(server),
                            CloudRequests::registrationTokenBody(
                                QStringLiteral("AA-BB-CC-DD-EE-FF"),
                                QStringLiteral("{3F2504E0-4F89-11D3-9A0C-0305E82C3301}abcdefgh")));
            break;
        case Call::RegistrationList:
            client.postJson(CloudRequests::registrationListUrl(server), CloudRequests::registrationListBody(gatewayMac));
            break;
        case Call::WithHeaders:
            client.postJsonWithHeaders(CloudRequests::registrationTokenUrl(server),
                                       QJsonObject{{QStringLiteral("mac"), QStringLiteral("x")}},
                                       {{QStringLiteral("X-Kez"), QStringLiteral("\u00e9t\u00e9")}});
            break;
        }
        // The reply arrives through the event loop, which QTRY_COMPARE keeps running while it
        // waits. A plain QCOMPARE here would still see a count of 0.
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(finished.at(0).at(0).toByteArray(), replyBody);

        QCOMPARE(cloud.requests.size(), 1);
        const SeenRequest &seen = cloud.requests.at(0);
        QCOMPARE(seen.requestLine, requestLine);
        for (const QByteArray &header : qAsConst(headers))
            QVERIFY2(seen.headerLines.contains(header), header.constData());
        QCOMPARE(seen.body, body);
    }

    void errorReplies_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("reply");

        // The reply has a body, "oops", but the 500 status must lead to the error signal and not
        // to signalsReplyFinished.
        QTest::newRow("server error status") << CloudRequests::dbDownloadUrl()
                                             << httpReply("500 Internal Server Error", "oops", "text/plain");
        // The fake server listens on 6001, so port 6002 of the same address is expected to refuse
        // the connection. The reply column is not used in this row.
        QTest::newRow("connection refused") << QStringLiteral("http://127.0.0.41:6002/v1/dbDownload") << QByteArray();
    }

    void errorReplies()
    {
        QFETCH(QString, url);
        QFETCH(QByteArray, reply);

        cloud.reply = reply;
        HttpClient client;
        QSignalSpy finished(&client, &HttpClient::signalsReplyFinished);
        QSignalSpy failed(&client, &HttpClient::signalsReplyErrorString);
        // Has to be registered before the call that logs. QTest also fails the test if the message
        // does not come, so this checks the debug output as well.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^QNetworkReply::NetworkError::\\d+$")));
        client.postToken(url, QStringLiteral("1"));
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(!failed.at(0).at(0).toString().isEmpty());
        // Gives a second error report or a late finished signal the chance to arrive before the
        // counts are checked again.
        QCoreApplication::processEvents();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(finished.count(), 0);
    }

    // A reply without a body is still a success: the signal must come, carrying an empty array.
    void emptyReplyBody()
    {
        cloud.reply = httpReply("200 OK", QByteArray());
        HttpClient client;
        QSignalSpy finished(&client, &HttpClient::signalsReplyFinished);
        client.postToken(CloudRequests::dbDownloadUrl(), QStringLiteral("1"));
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toByteArray(), QByteArray());
    }

    void nothingSentWithoutUrlOrFile()
    {
        HttpClient client;
        // The spy also covers the request made in expectOnlyThisRequest(), so a plain postJson()
        // exchange must not report progress either.
        QSignalSpy percent(&client, &HttpClient::signalsReplyPercent);
        const QString zip = writeFile(QStringLiteral("some.zip"), "PK");
        client.postToken(QString(), QStringLiteral("1"));
        client.postJson(QString(), QJsonObject());
        client.postJsonWithHeaders(QString(), QJsonObject(), {});
        client.uploadFile(QString(), zip, 2);
        client.uploadFile(CloudRequests::dbUploadUrl(), QString(), 2);
        QTest::ignoreMessage(QtDebugMsg, "file open failed");
        // A file of zero bytes is refused with the same message as one that does not exist. One
        // ignoreMessage() covers one message, so it is repeated before the next call.
        client.uploadFile(CloudRequests::dbUploadUrl(), writeFile(QStringLiteral("empty.zip"), QByteArray()), 2);
        QTest::ignoreMessage(QtDebugMsg, "file open failed");
        client.uploadFile(CloudRequests::dbUploadUrl(), folder.filePath(QStringLiteral("missing.zip")), 2);
        expectOnlyThisRequest(client);
        QCOMPARE(percent.count(), 0);
    }

    void percent_data()
    {
        QTest::addColumn<qlonglong>("done");
        QTest::addColumn<qlonglong>("total");
        QTest::addColumn<int>("percent");

        QTest::newRow("nothing sent yet") << 0LL << 4000LL << 100;
        QTest::newRow("half") << 2000LL << 4000LL << 50;
        // 1 * 100 / 3 is 33.3, and the fraction is dropped.
        QTest::newRow("a third, truncated") << 1LL << 3LL << 33;
        QTest::newRow("all") << 4000LL << 4000LL << 100;
        // Qt passes -1 as the total when the size is unknown. Such a total, like the zero in the
        // next row, can't be divided by and is reported as 100.
        QTest::newRow("total not known") << 500LL << -1LL << 100;
        QTest::newRow("total zero") << 500LL << 0LL << 100;
        // Both values exceed 2147483647, so the calculation has to stay in 64 bits to arrive at
        // 50.
        QTest::newRow("beyond 32 bits") << 3000000000LL << 6000000000LL << 50;
    }

    void percent()
    {
        QFETCH(qlonglong, done);
        QFETCH(qlonglong, total);
        QFETCH(int, percent);

        HttpClient client;
        QSignalSpy spy(&client, &HttpClient::signalsReplyPercent);
        // The two slots are called directly, without any network traffic. Both report through the
        // same signal and must agree on the percentage.
        client.onLoadProgress(done, total);
        client.onDownloadProgress(done, total);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), percent);
        QCOMPARE(spy.at(1).at(0).toInt(), percent);
    }

    void progressOnTheWire_data()
    {
        QTest::addColumn<bool>("upload");
        QTest::newRow("upload") << true;
        QTest::newRow("download") << false;
    }

    void progressOnTheWire()
    {
        QFETCH(bool, upload);

        // 3145728 bytes, far more than a single socket read or write usually carries, so that the
        // transfer goes through in parts.
        const QByteArray big(3 * 1024 * 1024, 'k');
        HttpClient client;
        QSignalSpy percent(&client, &HttpClient::signalsReplyPercent);
        QSignalSpy finished(&client, &HttpClient::signalsReplyFinished);
        if (upload) {
            client.uploadFile(CloudRequests::dbUploadUrl(), writeFile(QStringLiteral("big.zip"), big), 2);
        } else {
            cloud.reply = httpReply("200 OK", big, "application/zip");
            client.postToken(CloudRequests::dbDownloadUrl(), QStringLiteral("1"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        // value(0) gives a default SeenRequest if nothing was recorded, so the comparison fails in
        // the normal way where at(0) would stop the program.
        if (upload)
            QCOMPARE(cloud.requests.value(0).body, big);
        else
            QCOMPARE(finished.at(0).at(0).toByteArray(), big);
        QVERIFY(percent.count() > 0);
        for (const QList<QVariant> &report : qAsConst(percent))
            QVERIFY(report.at(0).toInt() >= 0 && report.at(0).toInt() <= 100);
        QCOMPARE(percent.last().at(0).toInt(), 100);
    }
};

QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_httpclient.moc"
