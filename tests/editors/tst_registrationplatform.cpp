// The gateway's app accounts: the list from a registration server on
// loopback port 6001 (a reply table of successes, error codes, malformed
// bodies and silence), the address built so that no host text reaches the
// path, and the three bus actions with their bytes.
#include "broadcastsocket.h"
#include "buspeer.h"
#include "editregistrationplatformdlg.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingschema.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// The simulated gateway answers on this loopback address, so the bus traffic stays apart from the
// HTTP traffic of the registration server.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
// Port 6001 is fixed: this address is used by no other test.
const QHostAddress serverHostAddress(QStringLiteral("127.0.20.6"));
// Eight bytes that must turn up in two forms: as text joined by underscores in the list request
// (01_02_0a_ff_00_10_20_80) and as raw bytes after the action byte in each bus write.
const QByteArray mac = QByteArray::fromHex("01020aff00102080");

// A registration server: records each request and answers with the reply
// it was given, or holds the answer back until told.
class RegistrationServer : public QObject
{
public:
    // One complete request: head is everything before the blank line, without the line end that
    // closes it, and body is exactly as many bytes as Content-Length announced.
    struct Request
    {
        QByteArray head;
        QByteArray body;
    };

    // Goes into the status line straight after "HTTP/1.1 ", so it needs both the number and the
    // reason text, as in "500 Internal Server Error".
    QByteArray status = "200 OK";
    QByteArray reply;
    // Looked at when a request has arrived whole. While it is set, the socket is parked in held
    // and stays there until answerHeld() runs.
    bool holdBack = false;
    QList<Request> requests;

    // Returns false when the address and port cannot be bound, for instance because the port is
    // taken. init() checks this, so a test does not go on to wait for a server that is not there.
    bool listen()
    {
        // One newConnection signal may stand for several waiting connections, so the loop takes
        // them until none is left. The lambdas use this object as context, which ends the
        // connections when it is destroyed.
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        });
        return server.listen(serverHostAddress, EditRegistrationPlatformDlg::serverPort);
    }

    // Sends the status and reply as they are at the moment of release, not as they were when the
    // request came in. The list is emptied afterwards, so a second call answers just the requests
    // held since the first.
    void answerHeld()
    {
        for (QTcpSocket *socket : qAsConst(held))
            answer(socket);
        held.clear();
    }

private:
    void readFrom(QTcpSocket *socket)
    {
        // TCP may deliver a request in pieces, so bytes are collected per socket. The lookup
        // creates an empty entry for a new socket, and buffer refers to that entry until it is
        // removed below.
        QByteArray &buffer = buffers[socket];
        buffer += socket->readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        // The head is not complete yet; the next readyRead continues with what has been kept.
        if (end < 0)
            return;
        const QByteArray head = buffer.left(end);
        QByteArray length;
        // Splitting at the line feed leaves a carriage return at the end of each line, which
        // trimmed() removes along with the blank after the colon. The name "content-length:" is 15
        // characters long, hence mid(15).
        for (const QByteArray &line : head.split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed();
        }
        // The 4 skips the blank line's "\r\n\r\n". Without a Content-Length header, length is
        // empty and toInt() gives 0, so the request counts as complete with an empty body.
        if (buffer.size() < end + 4 + length.toInt())
            return;
        // The parts are copied before the entry is removed, because buffer refers into the hash
        // and is invalid after the removal.
        requests.append(Request{head, buffer.mid(end + 4, length.toInt())});
        buffers.remove(socket);
        if (holdBack)
            held.append(socket);
        else
            answer(socket);
    }

    // Content-Length is taken from the reply's real size, so even a malformed body arrives as a
    // well-formed HTTP message and the dialog's JSON handling is what gets tested.
    void answer(QTcpSocket *socket)
    {
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: "
                      + QByteArray::number(reply.size()) + "\r\nConnection: close\r\n\r\n" + reply);
        // Closes after the written bytes have gone out; abort() would drop them.
        socket->disconnectFromHost();
    }

    // Parent of the accepted sockets, which therefore live until the server is deleted. That keeps
    // the pointers in held valid even after the dialog has given up and closed its end.
    QTcpServer server;
    QHash<QTcpSocket *, QByteArray> buffers;
    QList<QTcpSocket *> held;
};

// Turns each table row into "token|name|frozen" so that a whole table can be compared in one step.
// A missing cell reads as empty text, so such a row fails the comparison instead of crashing the
// test.
QStringList rows(const QTableWidget *table)
{
    QStringList out;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 3; ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

// Every test function, and every data row of one, gets a new simulated gateway and registration
// server from init(). Tests set the server's reply first, then open() a dialog, which asks for the
// list at once, and wait with waitReply() before they look at the page.
class TestRegistrationPlatform : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    RegistrationServer *server = nullptr;

    // The host, the MAC and the device context have to be set before initDevice(), because that
    // call starts the list request with them. The context's 1, 2 and 0x80AF match the simulated
    // gateway made in init().
    void open(EditRegistrationPlatformDlg &dialog, const QString &host = serverHostAddress.toString())
    {
        dialog.setDeviceContext(1, 2, 0x80AF, QStringLiteral("1-2-Gateway"), QStringLiteral("Gateway"), QString());
        dialog.serverHost = host;
        dialog.macAddress = mac;
        dialog.initDevice();
    }

    // The server runs in this same thread, so the wait must keep the event loop turning with
    // qWait(); a plain sleep would stop the answer from ever being sent. Gives false if the
    // request is still out after 30 seconds.
    bool waitReply(EditRegistrationPlatformDlg &dialog)
    {
        QElapsedTimer clock;
        clock.start();
        while (dialog.isRequestPending() && clock.elapsed() < 30000)
            QTest::qWait(5);
        return !dialog.isRequestPending();
    }

    // Calls a button's slot directly and waits until the page has finished with the bus. True
    // means that the page became idle, not that the action succeeded; callers check messages and
    // bytes for that.
    bool run(EditRegistrationPlatformDlg &dialog, void (EditRegistrationPlatformDlg::*button)())
    {
        (dialog.*button)();
        return PageFixture::waitIdle(&dialog);
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        // Gives the alias "Europe" an address, which the "alias" row of opening_data() expects
        // back as host. The address is that of the test's own server.
        QVERIFY(workDatabase.execDML(
            QStringLiteral("insert into tbl_server_ip(alias,ip) values('Europe','127.0.20.6')")));
    }

    void init()
    {
        // The bus is opened before the gateway is made, since the gateway is given the bus port.
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 0x80AF, this);
        // A gateway reply is f2, the action byte and a result: f8 for success, f5 for refused.
        // This default accepts the verify action 01; tests of other actions set their own.
        device->setReply(0x201C, QByteArray::fromHex("f201f8"));
        server = new RegistrationServer;
        QVERIFY(server->listen());
    }

    void cleanup()
    {
        // The responder set in closePrompt() holds references to that function's local variables,
        // so it must not outlive the test. cleanup() also runs after a failed check, which makes
        // this the reliable place to drop it.
        UserPrompt::clearResponder();
        delete server;
        delete device;
        busSocket.closeSockets();
    }

    // What the gateway page checks before it opens the dialog, and the
    // server it hands over.
    void opening_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("firmware");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("macRead");
        QTest::addColumn<bool>("byStaticIp");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("domain");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("refusal");
        // 32943 is 0x80AF, the type that needs firmware 1.33 or later. Below that the dialog stays
        // shut without a refusal text, unlike the later rows that explain themselves.
        QTest::newRow("old firmware") << 32943 << 1.32f << 0 << true << true << "Europe" << "" << false << "" << "";
        // Exactly the lowest firmware accepted, so the limit itself is included. The domain "d" is
        // ignored because the static address is chosen.
        QTest::newRow("alias") << 32943 << 1.33f << 0 << true << true << "Europe" << "d" << true << "127.0.20.6" << "";
        // 32944 is 0x80B0, which opens with 1.0 although 0x80AF would not. A server text that is
        // no known alias is handed over as it stands.
        QTest::newRow("address") << 32944 << 1.0f << 0 << true << true << "127.0.0.9" << "" << true << "127.0.0.9"
                                 << "";
        // With byStaticIp false the domain is the host, and the alias "Europe" is not used.
        QTest::newRow("domain") << 32943 << 2.0f << 0 << true << false << "Europe" << "gw.example.com" << true
                                << "gw.example.com" << "";
        QTest::newRow("not the local network") << 32943 << 2.0f << 1 << true << true << "Europe" << "" << false << ""
                                               << "Please select local network!";
        QTest::newRow("MAC not read") << 32943 << 2.0f << 0 << false << true << "Europe" << "" << false << ""
                                      << "Data have not been read yet,it can not be modified,Please read again!";
        // A filled domain does not make up for an empty server while the static address is chosen;
        // the next row shows the same the other way round.
        QTest::newRow("no server") << 32943 << 2.0f << 0 << true << true << "" << "d" << false << ""
                                   << "Please input server ip address!";
        QTest::newRow("no domain") << 32943 << 2.0f << 0 << true << false << "Europe" << "" << false << ""
                                   << "Please select domain name!";
    }

    void opening()
    {
        QFETCH(int, type);
        QFETCH(float, firmware);
        QFETCH(int, style);
        QFETCH(bool, macRead);
        QFETCH(bool, byStaticIp);
        QFETCH(QString, server);
        QFETCH(QString, domain);
        QFETCH(bool, opens);
        QFETCH(QString, host);
        QFETCH(QString, refusal);
        netStyle = style;
        const auto result = EditRegistrationPlatformDlg::opening(type, firmware, macRead, byStaticIp, server, domain);
        // The global is put back before the comparisons, because a failing QCOMPARE leaves the
        // function at once and would carry the changed value into later tests.
        netStyle = 0;
        QCOMPARE(result.opens, opens);
        QCOMPARE(result.host, host);
        QCOMPARE(result.refusal, refusal);
    }

    // The list request, and what each kind of reply shows.
    void replies_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("verify");
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QString>("message");   // a pattern; empty for none
        QTest::newRow("one account")
            << QByteArray("200 OK")
            << QByteArray(R"({"code":0,"data":{"basic":{"security_verify":1},)"
                          R"("account":[{"token":"123456","account_name":"Anna","freeze":0}]}})")
            << true << QStringList{"123456|Anna|NO"} << "^success\\.$";
        // Each list entry gives a row, even the bare 5, which has no fields to show. A freeze of
        // 256 or true is not taken as frozen, and a name that is a number is shown empty. Any
        // markup in a name must appear as plain text, and security_verify 2 still switches verify
        // on.
        QTest::newRow("odd accounts")
            << QByteArray("200 OK")
            << QByteArray(R"({"code":0,"data":{"basic":{"security_verify":2},"account":[)"
                          R"({"token":"1","account_name":"B","freeze":256},{"token":"2","account_name":"C"},)"
                          R"({"token":"3","account_name":"<b>D</b>","freeze":1},5,{"account_name":7,"freeze":true}]}})")
            << true << QStringList{"1|B|NO", "2|C|NO", "3|<b>D</b>|YES", "||NO", "||NO"} << "^success\\.$";
        // A code that is text passes for 0, so the reply counts as a success. A security_verify of
        // -1 leaves the switch off.
        QTest::newRow("code not a number, verify below 1")
            << QByteArray("200 OK") << QByteArray(R"({"code":"x","data":{"basic":{"security_verify":-1}}})") << false
            << QStringList() << "^success\\.$";
        // 1.5 is not a whole number and is also taken as 0. The data member exists, though it is
        // no object, so the outcome is a success with an empty list; compare "no data" below,
        // which reports nothing.
        QTest::newRow("code a fraction, data not an object")
            << QByteArray("200 OK") << QByteArray(R"({"code":1.5,"data":3})") << false << QStringList()
            << "^success\\.$";
        QTest::newRow("account not a list")
            << QByteArray("200 OK") << QByteArray(R"({"code":0,"data":{"account":{"token":"1"}}})") << false
            << QStringList() << "^success\\.$";
        QTest::newRow("error code, its text as it is")
            << QByteArray("200 OK") << QByteArray(R"({"code":3,"msg":"<b>Gateway unknown</b>"})") << false
            << QStringList() << "^<b>Gateway unknown</b>$";
        // The error text is the only thing that could be shown; when it is not a string, no
        // message appears at all.
        QTest::newRow("error code, text not a string")
            << QByteArray("200 OK") << QByteArray(R"({"code":2,"msg":5})") << false << QStringList() << QString();
        // Code 0 alone is not enough for the success message: data has to be there as well.
        QTest::newRow("no data") << QByteArray("200 OK") << QByteArray(R"({"code":0})") << false << QStringList()
                                 << QString();
        QTest::newRow("malformed JSON") << QByteArray("200 OK") << QByteArray(R"({"code":0,"data":{)") << false
                                        << QStringList() << QString();
        QTest::newRow("not an object") << QByteArray("200 OK") << QByteArray("[0]") << false << QStringList()
                                       << QString();
        QTest::newRow("no code") << QByteArray("200 OK") << QByteArray(R"({"data":{}})") << false << QStringList()
                                 << QString();
        // The body claims success, yet the HTTP status decides. The pattern has no anchors because
        // the message may hold more than the reason text.
        QTest::newRow("HTTP error") << QByteArray("500 Internal Server Error") << QByteArray(R"({"code":0})")
                                    << false << QStringList() << "Internal Server Error";
    }

    void replies()
    {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, verify);
        QFETCH(QStringList, table);
        QFETCH(QString, message);
        server->status = status;
        server->reply = reply;
        EditRegistrationPlatformDlg dialog;
        // The spy is attached before open(), so a message given while the dialog starts up is
        // counted too.
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        open(dialog);
        // Holds for certain here, since no event has been processed since open() and so no answer
        // can have been read.
        QVERIFY(dialog.isRequestPending());
        QVERIFY(!dialog.securityVerifySaveButton()->isEnabled());
        QVERIFY(waitReply(dialog));
        QVERIFY(dialog.securityVerifySaveButton()->isEnabled());
        QCOMPARE(server->requests.size(), 1);
        const RegistrationServer::Request request = server->requests.first();
        QVERIFY(request.head.startsWith("POST /v1/getRegistrationList HTTP/1.1\r\n"));
        // The port belongs in the Host header because 6001 is not HTTP's default port.
        QVERIFY(request.head.contains("\r\nHost: 127.0.20.6:6001"));
        QVERIFY(request.head.toLower().contains("\r\ncontent-type: application/json"));
        QCOMPARE(request.body, QByteArray(R"({"mac":"01_02_0a_ff_00_10_20_80"})"));
        QCOMPARE(dialog.securityVerify()->isChecked(), verify);
        QCOMPARE(rows(dialog.registrationTable()), table);
        const QStringList texts = PageFixture::messages(said);
        // Comparing the count first also guards texts.first() below, which must not be called on
        // an empty list.
        QCOMPARE(texts.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QVERIFY2(texts.first().contains(QRegularExpression(message)), qPrintable(texts.first()));
        // Setting the switch and the table from the server's reply must not count as the user's
        // change, or closing would ask to save it.
        QVERIFY(!dialog.isModified());
        // True for the "odd accounts" row alone, which therefore provides the screenshot.
        if (table.size() > 1)
            dialog.grab().save(TestEnv::screenshotPath(QStringLiteral("registrationplatform.png")));
    }

    // No answer: the request is given up after its time, the busy state
    // ends, and an answer that comes later fills nothing. A refresh while
    // the request is out only says so.
    void unanswered()
    {
        server->reply = R"({"code":0,"data":{"account":[{"token":"1","account_name":"Late"}]}})";
        server->holdBack = true;
        EditRegistrationPlatformDlg dialog;
        // Has to be set before open(), which starts the request.
        dialog.replyTimeoutMs = 200;
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        open(dialog);
        QVERIFY(waitReply(dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{"Get Registration List (Time Out)!"});
        QVERIFY(dialog.securityVerifySaveButton()->isEnabled());
        server->answerHeld();
        // Gives the late answer time to travel and be handled, if anything still listened. Without
        // this pause the next two checks would pass before it could do harm.
        QTest::qWait(100);
        QCOMPARE(dialog.registrationTable()->rowCount(), 0);
        QCOMPARE(said.size(), 1);

        // A long time limit from here on, so that the second request cannot expire while the test
        // looks at the busy state.
        dialog.replyTimeoutMs = 30000;
        said.clear();
        dialog.refresh();
        // holdBack is still set, so once the server has this second request the dialog is sure to
        // be waiting.
        QTRY_COMPARE(server->requests.size(), 2);
        dialog.tokenEdit()->setText(QStringLiteral("123"));
        // Refreshing while the request is out clears the editors and gives a notice, but leaves
        // the running request and the disabled button alone: the server's count stays at 2.
        dialog.refresh();
        QCOMPARE(PageFixture::messages(said), QStringList{"Reading...,please wait a moment"});
        QVERIFY(dialog.tokenEdit()->text().isEmpty());
        QVERIFY(!dialog.securityVerifySaveButton()->isEnabled());
        QCOMPARE(server->requests.size(), 2);
        // Answers the second request only, as the first was taken off the held list above. This
        // one is still wanted, so the account appears.
        server->answerHeld();
        QVERIFY(waitReply(dialog));
        QCOMPARE(rows(dialog.registrationTable()), QStringList{"1|Late|NO"});
        QVERIFY(dialog.securityVerifySaveButton()->isEnabled());
    }

    // The host goes into the host part alone: a text that would add a path,
    // a port, a query or credentials is refused, and nothing is asked.
    void serverAddress_data()
    {
        QTest::addColumn<QString>("host");
        // The expected address; empty means that the host must be refused, since an empty QUrl
        // turns into empty text.
        QTest::addColumn<QString>("url");
        QTest::newRow("address") << "127.0.20.6" << "http://127.0.20.6:6001/v1/getRegistrationList";
        // Blanks around the host are cut off, whereas the blank inside a host further down makes
        // it invalid.
        QTest::newRow("domain") << " gw.example.com " << "http://gw.example.com:6001/v1/getRegistrationList";
        QTest::newRow("path") << "127.0.20.6/v1/deleteAll#" << "";
        QTest::newRow("credentials") << "admin:secret@127.0.20.6" << "";
        QTest::newRow("port") << "127.0.20.6:80" << "";
        QTest::newRow("query") << "127.0.20.6?x=1" << "";
        QTest::newRow("blank inside") << "127.0.20.6 evil" << "";
        QTest::newRow("empty") << "" << "";
    }

    void serverAddress()
    {
        QFETCH(QString, host);
        QFETCH(QString, url);
        QCOMPARE(EditRegistrationPlatformDlg::listUrl(host).toString(), url);
        // Accepted hosts end here. Opening a dialog with gw.example.com would send a lookup out of
        // the test machine, so the dialog is tried with refused hosts alone.
        if (!url.isEmpty())
            return;
        EditRegistrationPlatformDlg dialog;
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        open(dialog, host);
        QVERIFY(!dialog.isRequestPending());
        QCOMPARE(PageFixture::messages(said), QStringList{"Please input a valid server address!"});
        QVERIFY(dialog.securityVerifySaveButton()->isEnabled());
        // A request sent by mistake would need the event loop to reach the server, so it is given
        // a moment before the list is checked.
        QTest::qWait(50);
        QVERIFY(server->requests.isEmpty());
    }

    // The three actions' bytes (length: content) and what a success does to
    // the list; failures change neither the list nor the editors.
    void actions_data()
    {
        QTest::addColumn<int>("action");   // 1 verify, 2 save account, 3 delete
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("frozen");
        QTest::addColumn<QByteArray>("reply");
        // The datagram's length byte, a colon and the content in hex. The length counts 11 bytes
        // more than the content: verify has 13 content bytes, so it is 24, written "18".
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("table");
        const QByteArray ok = QByteArray::fromHex("f202f8");
        // The content's common start: f2, the action byte in place of %1, the eight MAC bytes and
        // the device type 0x80AF, high byte first. That makes 12 bytes before the action's own
        // data.
        const QString head = "f2 %1 01 02 0a ff 00 10 20 80 80 af";
        const QStringList before = {"111111|Anna|NO", "222222|Bert|YES"};
        QTest::newRow("verify on") << 1 << "" << "" << false << QByteArray::fromHex("f201f8")
                                   << "18: " + head.arg("01") + " 01" << "Success!" << before;
        QTest::newRow("verify refused") << 1 << "" << "" << false << QByteArray::fromHex("f201f5")
                                        << "18: " + head.arg("01") + " 01" << "Failed To Save Security Verify Status!"
                                        << before;
        // 1 + 19 two-byte characters: cut to 19 bytes at a character, then a zero.
        QString name = QStringLiteral("a");
        // In UTF-8 the name takes 1 + 38 = 39 bytes. Nine of the two-byte characters fit, 1 + 18 =
        // 19, while a tenth would need 21.
        for (int i = 0; i < 19; ++i)
            name += QChar(0xE4);
        // The content is 12 + 6 token + 20 name + 1 freeze = 39 bytes, and 39 + 11 = 50 is the
        // "32" in front. An unknown token is added at the end of the table, with the name as cut
        // for the gateway and not as typed.
        QTest::newRow("new account, name cut") << 2 << "123456" << name << true << ok
                                               << "32: " + head.arg("02") + " 31 32 33 34 35 36 61"
                                                      + QString(" c3 a4").repeated(9) + " 00 01"
                                               << "Success!"
                                               << QStringList(before) + QStringList{"123456|a" + QString(9, QChar(0xE4)) + "|YES"};
        // "Carl" takes 4 bytes and 16 zeros fill the name field to 20; the last 00 is the freeze
        // byte. A token already listed keeps its row, and its name and frozen state are replaced.
        QTest::newRow("account changed in place")
            << 2 << "222222" << "Carl" << false << ok
            << "32: " + head.arg("02") + " 32 32 32 32 32 32 43 61 72 6c" + QString(" 00").repeated(16) + " 00"
            << "Success!" << QStringList{"111111|Anna|NO", "222222|Carl|NO"};
        QTest::newRow("account refused") << 2 << "222222" << "Carl" << false << QByteArray::fromHex("f202f5")
                                         << "32: " + head.arg("02") + " 32 32 32 32 32 32 43 61 72 6c"
                                                + QString(" 00").repeated(16) + " 00"
                                         << "Failed To Save Registration Account!" << before;
        // Only the token follows the common start: 12 + 6 = 18 bytes, and 18 + 11 = 29 is "1d".
        QTest::newRow("delete") << 3 << "111111" << "" << false << QByteArray::fromHex("f203f8")
                                << "1d: " + head.arg("03") + " 31 31 31 31 31 31" << "Success!"
                                << QStringList{"222222|Bert|YES"};
        QTest::newRow("delete of a token not listed")
            << 3 << "999999" << "" << false << QByteArray::fromHex("f203f8")
            << "1d: " + head.arg("03") + " 39 39 39 39 39 39" << "Success!" << before;
        // The empty reply tells actions() to keep the gateway silent.
        QTest::newRow("delete unanswered") << 3 << "111111" << "" << false << QByteArray()
                                           << "1d: " + head.arg("03") + " 31 31 31 31 31 31"
                                           << "Delete Account (Time Out)!" << before;
    }

    void actions()
    {
        QFETCH(int, action);
        QFETCH(QString, token);
        QFETCH(QString, name);
        QFETCH(bool, frozen);
        QFETCH(QByteArray, reply);
        QFETCH(QString, written);
        QFETCH(QString, message);
        QFETCH(QStringList, table);
        server->reply = R"({"code":0,"data":{"account":[{"token":"111111","account_name":"Anna","freeze":0},)"
                        R"({"token":"222222","account_name":"Bert","freeze":1}]}})";
        device->setReply(0x201C, reply);
        if (reply.isEmpty())
            device->setBehaviour(0x201C, SimDevice::Behaviour::Silent);
        EditRegistrationPlatformDlg dialog;
        open(dialog);
        QVERIFY(waitReply(dialog));
        // Attached after the list has arrived, so its "success." is not mixed with the action's
        // own message.
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.securityVerify()->setChecked(true);
        dialog.tokenEdit()->setText(token);
        dialog.nameEdit()->setText(name);
        dialog.freezeCombo()->setCurrentIndex(frozen ? 1 : 0);
        QVERIFY(run(dialog, action == 1   ? &EditRegistrationPlatformDlg::pushButtonSecurityVerify_clicked
                                : action == 2 ? &EditRegistrationPlatformDlg::pushButtonAccount_clicked
                                              : &EditRegistrationPlatformDlg::pushButtonDelete_clicked));
        QCOMPARE(PageFixture::messages(said), QStringList{message});
        QStringList sent;
        // Byte 16 of a datagram is its length and the content starts at byte 25. The cast to uchar
        // keeps a length of 128 or more from turning negative where char is signed.
        for (const QByteArray &datagram : device->requests())
            sent << QString::fromLatin1(datagram.mid(16, 1).toHex()) + ": "
                    + QString::fromLatin1(datagram.mid(25, uchar(datagram[16]) - 11).toHex(' '));
        // An unanswered write is sent ten times in all, each time with the same bytes, before the
        // time-out is reported; an answered one is sent once, even if the answer is a refusal.
        QCOMPARE(sent, QStringList(QVector<QString>(reply.isEmpty() ? 10 : 1, written).toList()));
        QCOMPARE(rows(dialog.registrationTable()), table);
        // The editors are emptied after a successful account save or delete. The verify action
        // leaves them alone, and so does any failure, so the user can try again without typing.
        const bool accountDone = action != 1 && message == QLatin1String("Success!");
        QCOMPARE(dialog.tokenEdit()->text(), accountDone ? QString() : token);
        QCOMPARE(dialog.nameEdit()->text(), accountDone ? QString() : name);
    }

    // An account's Save or Delete pressed while the verify save waits for
    // the gateway is pressed again once that save has ended: its write
    // follows the verify's.
    void aPressDuringTheVerifySaveRunsAfterIt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("action");   // the written action byte
        QTest::newRow("account Save") << "Save" << "02";
        QTest::newRow("Delete") << "Delete" << "03";
    }

    void aPressDuringTheVerifySaveRunsAfterIt()
    {
        QFETCH(QString, button);
        QFETCH(QString, action);
        server->reply = R"({"code":0,"data":{"account":[{"token":"111111","account_name":"Anna","freeze":0}]}})";
        // Byte 26 is the second content byte, the action. Echoing it gives each write a success
        // reply of its own kind, which one fixed reply could not do for two different actions.
        device->setResponder(0x201C, [](const QByteArray &request) {
            return QByteArray::fromHex("f2") + request.mid(26, 1) + QByteArray::fromHex("f8");
        });
        EditRegistrationPlatformDlg dialog;
        open(dialog);
        // A kept press is made again on a button shown.
        dialog.show();
        QVERIFY(waitReply(dialog));
        dialog.tokenEdit()->setText(QStringLiteral("111111"));
        dialog.nameEdit()->setText(QStringLiteral("Anna"));
        QPushButton *pressed = nullptr;
        for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
            // The account's button is found by its text. The verify button is left out so that a
            // search for "Save" cannot end on it.
            if (candidate->text() == button && candidate != dialog.securityVerifySaveButton())
                pressed = candidate;
        }
        QVERIFY(pressed);
        device->holdOperation(0x201C);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.securityVerifySaveButton()->click();
        // Waits until the verify write has reached the gateway and is being held, so the second
        // press surely falls within the save.
        QTRY_COMPARE(device->heldCount(), 1);
        // Emits the signal itself, because click() does nothing on a disabled button and the press
        // has to arrive whatever state the button is in.
        emit pressed->clicked();
        device->releaseHeld();
        QTRY_COMPARE(PageFixture::messages(said), (QStringList{"Success!", "Success!"}));
        QVERIFY(PageFixture::waitIdle(&dialog));
        QStringList actions;
        for (const QByteArray &datagram : device->requests())
            actions << QString::fromLatin1(datagram.mid(26, 1).toHex());
        // Exactly two writes, verify first: the second press was neither lost nor sent ahead or
        // twice.
        QCOMPARE(actions, (QStringList{"01", action}));
    }

    // Wrong input is refused before anything is sent; a row clicked fills
    // the editors.
    void accountInput()
    {
        server->reply = R"({"code":0,"data":{"account":[{"token":"222222","account_name":"Bert","freeze":1}]}})";
        EditRegistrationPlatformDlg dialog;
        open(dialog);
        QVERIFY(waitReply(dialog));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        const QString shortToken = "The length of access token is 6 characters,please input again!";
        // setText() is not subject to what the field accepts from the keyboard, so this reaches
        // the check made by the buttons.
        dialog.tokenEdit()->setText(QStringLiteral("12345"));
        dialog.nameEdit()->setText(QStringLiteral("Anna"));
        QVERIFY(run(dialog, &EditRegistrationPlatformDlg::pushButtonAccount_clicked));
        QVERIFY(run(dialog, &EditRegistrationPlatformDlg::pushButtonDelete_clicked));
        dialog.tokenEdit()->setText(QStringLiteral("123456"));
        dialog.nameEdit()->setText(QString());
        QVERIFY(run(dialog, &EditRegistrationPlatformDlg::pushButtonAccount_clicked));
        QCOMPARE(PageFixture::messages(said),
                 (QStringList{shortToken, shortToken,
                              "The account name can not be empty,please input a valid string!"}));
        QCOMPARE(device->requestCount(0x201C), 0);
        device->setReply(0x201C, QByteArray::fromHex("f203f8"));
        // The name is still empty here: Delete needs a valid token but no name, so it goes through
        // where Save was refused.
        QVERIFY(run(dialog, &EditRegistrationPlatformDlg::pushButtonDelete_clicked));
        QCOMPARE(device->requestCount(0x201C), 1);

        // Digits only.
        dialog.tokenEdit()->setText(QString());
        // Typed key by key, because the field's filter acts on keyboard input. The letter is
        // dropped and the digits around it stay.
        QTest::keyClicks(dialog.tokenEdit(), QStringLiteral("12a3"));
        QCOMPARE(dialog.tokenEdit()->text(), QStringLiteral("123"));

        // The click is on the name column, yet all three editors are filled, so the row counts and
        // not the column.
        dialog.registrationTableWidgetItemClicked(dialog.registrationTable()->item(0, 1));
        QCOMPARE(dialog.tokenEdit()->text(), QStringLiteral("222222"));
        QCOMPARE(dialog.nameEdit()->text(), QStringLiteral("Bert"));
        QCOMPARE(dialog.freezeCombo()->currentIndex(), 1);
    }

    // A token taken from a row of the server's list is checked like a typed
    // one before Delete (or Save) sends it: six of the digits 0 to 9.
    void tokenFromRowChecked_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("sent");
        QTest::newRow("six digits") << "654321" << true;
        QTest::newRow("a letter") << "12a456" << false;
        QTest::newRow("a blank") << "12 456" << false;
        // Six full-width digits, each three bytes in UTF-8. They have the right number of
        // characters and are digits in Unicode terms, so a check of length or of QChar::isDigit()
        // alone would let them through.
        QTest::newRow("wide digits") << QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93\xef\xbc\x94\xef\xbc\x95\xef\xbc\x96") << false;
        // Six characters but seven bytes in UTF-8, as the last one takes two.
        QTest::newRow("beyond ASCII") << QString::fromUtf8("12345\xc3\xa9") << false;
        QTest::newRow("seven digits") << "1234567" << false;
    }

    void tokenFromRowChecked()
    {
        QFETCH(QString, token);
        QFETCH(bool, sent);
        server->reply = QStringLiteral(R"({"code":0,"data":{"account":[{"token":"%1","account_name":"Bert","freeze":0}]}})")
                            .arg(token)
                            .toUtf8();
        EditRegistrationPlatformDlg dialog;
        open(dialog);
        QVERIFY(waitReply(dialog));
        // The table shows the server's token unchanged even if it is unusable; the check comes
        // when it is about to be sent.
        QCOMPARE(dialog.registrationTable()->item(0, 0)->text(), token);
        dialog.registrationTableWidgetItemClicked(dialog.registrationTable()->item(0, 0));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        // Save first: a successful action empties the editors, so the row is
        // taken again before Delete.
        device->setReply(0x201C, QByteArray::fromHex("f202f8"));
        QVERIFY(run(dialog, &EditRegistrationPlatformDlg::pushButtonAccount_clicked));
        QCOMPARE(device->requestCount(0x201C), sent ? 1 : 0);
        // After a refusal the editors still hold the row's values, so Delete then meets the same
        // bad token without another click.
        if (sent)
            dialog.registrationTableWidgetItemClicked(dialog.registrationTable()->item(0, 0));
        device->setReply(0x201C, QByteArray::fromHex("f203f8"));
        QVERIFY(run(dialog, &EditRegistrationPlatformDlg::pushButtonDelete_clicked));
        QCOMPARE(device->requestCount(0x201C), sent ? 2 : 0);
        if (!sent) {
            const QString refused = "The length of access token is 6 characters,please input again!";
            QCOMPARE(PageFixture::messages(said), (QStringList{refused, refused}));
        }
    }

    // Closing asks while the switch or the account editors hold unsaved
    // input; Yes saves the switch and keeps the dialog open.
    void closePrompt()
    {
        int asked = 0;
        QMessageBox::StandardButton answer = QMessageBox::Yes;
        // Both variables are captured by reference, so changing answer later changes the next
        // reply. A prompt with any other title or text gets Cancel, so that an unexpected question
        // is not answered as if it were the expected one.
        UserPrompt::setResponder([&](const UserPrompt::Request &request) {
            ++asked;
            UserPrompt::Answer reply;
            reply.button = request.title == QLatin1String("warning")
                    && request.text == QLatin1String("The data has been changed,do you want to save it?")
                ? answer
                : QMessageBox::Cancel;
            return reply;
        });
        server->reply = R"({"code":0,"data":{"basic":{"security_verify":0}}})";
        EditRegistrationPlatformDlg dialog;
        open(dialog);
        QVERIFY(waitReply(dialog));
        dialog.show();
        // Nothing differs from what the server sent, so the dialog closes without a question. It
        // is shown again afterwards because close() hides it.
        QVERIFY(dialog.close());
        QCOMPARE(asked, 0);
        dialog.show();
        dialog.securityVerify()->setChecked(true);
        // Yes starts the save and close() is refused, since the outcome is not known yet. The
        // gateway's default reply from init() then accepts the write.
        QVERIFY(!dialog.close());
        QCOMPARE(asked, 1);
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(BusPeer::contentsHex(*device, 0x201C).size(), 1);
        // The saved state is now the reference, which is why the close that follows asks nothing
        // and asked stays at 1.
        QVERIFY(!dialog.isModified());
        QVERIFY(dialog.close());
        QCOMPARE(asked, 1);

        dialog.show();
        answer = QMessageBox::No;
        QTest::keyClicks(dialog.nameEdit(), QStringLiteral("Anna"));
        // No lets the dialog close and drops the typed name: the question came once more, but the
        // count of writes below is still the one from the verify save.
        QVERIFY(dialog.close());
        QCOMPARE(asked, 2);
        QCOMPARE(device->requestCount(0x201C), 1);
    }
};

// Supplies main() with an application object that can show widgets. The moc include after it is
// needed because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRegistrationPlatform)
#include "tst_registrationplatform.moc"
