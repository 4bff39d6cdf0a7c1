// The network configuration dialog: loading and saving the six network
// settings, the stored gateway MACs, and the registration request posted
// to a loopback HTTP peer.
#include "cppsqlite3db.h"
#include "globals.h"
#include "networkconfigdlg.h"
#include "passwordprotection.h"
#include "queryhelpers.h"
#include "settings.h"
#include "testenv.h"
#include "userprompt.h"
#include "workingdatabase.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// initTestCase stores this address under the alias "Kez Server AUS", so a dialog set to that alias
// sends its request to CloudPeer. The okSaves row "cloud by alias" spells the same address out in
// its expected text, so both have to change together.
const QHostAddress cloudAddress(QStringLiteral("127.0.0.51"));
// init stores this gateway with the password "pw12". Upper case matters: macList types the same
// digits in lower case and expects the removal to find no such entry.
const QString macA = QStringLiteral("0A-1B-2C-3D-4E-5F-60-71");

// Takes the first argument of each recorded signal, in the order of emission. Comparing the whole
// list therefore also catches an extra message or a wrong order.
QStringList messages(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &call : spy)
        texts << call.at(0).toString();
    return texts;
}

// Writes the global settings directly and leaves tbl_network alone, so a test can choose what
// loadNetworkSettings finds without saving anything first.
void setSettings(int style, const QString &server, const QString &router, const QString &mac,
                 const QString &password, const QString &host)
{
    netStyle = style;
    serverIp = server;
    domainName = router;
    ipPortMac = mac;
    networkPassword = password;
    hostIp = host;
}

// The one row of tbl_network as "style|server|router|mac|password|host", password in clear.
QString networkRow()
{
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select net_style,server_ip,domain_name,ip_port_mac,password,host_ip from tbl_network"));
    // An empty table gives a null string, which compares equal to an empty one.
    if (!query.next())
        return QString();
    // The style fills %1 first. The five texts then go in with one call, which replaces their
    // markers in a single pass, so a percent sign inside a password or name is not taken for
    // another marker.
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(query.value(0).toInt())
        .arg(query.value(1).toString(), query.value(2).toString(), query.value(3).toString(),
             revealPassword(query.value(4).toString()), query.value(5).toString());
}

// A loopback HTTP peer that records each request and answers with a body,
// or not at all when the body is null.
struct CloudPeer
{
    // Each accepted socket is a child of the server, so connections still open at the end of a
    // test go away with it.
    QTcpServer server;
    QList<QByteArray> bodies;
    QList<QByteArray> heads;
    // Null and empty differ here: a null answer leaves the request hanging, while an empty but
    // non-null one would still be sent as a reply with Content-Length 0.
    QByteArray answer;

    // The port is fixed, so this returns false while something else holds it on that address.
    // Callers have to check the result before they start a request.
    bool listen() { return server.listen(cloudAddress, 6001); }

    CloudPeer()
    {
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            QTcpSocket *peer = server.nextPendingConnection();
            // The bytes of one connection must survive from one readyRead to the next, so they
            // live on the heap, one buffer per socket, and are freed when that socket is
            // destroyed.
            auto *buffer = new QByteArray;
            QObject::connect(peer, &QTcpSocket::destroyed, [buffer] { delete buffer; });
            // TCP may deliver a request in pieces. Each call appends what has arrived and returns
            // until both the header block and the announced body are complete.
            QObject::connect(peer, &QTcpSocket::readyRead, peer, [this, peer, buffer] {
                buffer->append(peer->readAll());
                const int end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const QByteArray head = buffer->left(end);
                int length = 0;
                // Splitting at the line feed leaves a carriage return at the end of each line,
                // which trimmed() removes. "Content-Length: 58" is cut after its 15-character name
                // and gives 58; without such a header the length stays 0.
                for (const QByteArray &line : head.split('\n')) {
                    if (line.toLower().startsWith("content-length:"))
                        length = line.mid(15).trimmed().toInt();
                }
                // The 4 stands for the blank line that ends the header. With a header of 120 bytes
                // and a body of 50, the request is complete at 174 bytes.
                if (buffer->size() < end + 4 + length)
                    return;
                // Head and body are appended together, so the same index in both lists belongs to
                // one request. This happens before the answer is looked at, so unanswered requests
                // are counted too.
                heads << head;
                bodies << buffer->mid(end + 4, length);
                buffer->clear();
                if (answer.isNull())
                    return;
                peer->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                            + QByteArray::number(answer.size()) + "\r\n\r\n" + answer);
                // Closes only after the pending bytes have been written, so the answer is not cut
                // off.
                peer->disconnectFromHost();
            });
        });
    }
};

} // namespace

// Each test drives a real dialog through its widgets and slots, then compares the messages it
// emitted, the global settings and the database rows. The working database is opened once and
// shared, so a test may rely only on what init restores.
class TestNetworkConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        appDirPath = TestEnv::isolate();
        // The type must be known to the meta-object system before a queued signal or a signal spy
        // can carry it.
        qRegisterMetaType<InfoAudioType>("InfoAudioType");
        openWorkingDatabase();
        workDatabase.execDML(QStringLiteral("update tbl_server_ip set ip=? where alias=?"),
                             {cloudAddress.toString(), QStringLiteral("Kez Server AUS")});
    }

    // Runs before each test function and again before each data row. It leaves exactly one stored
    // gateway, so index 0 of the MAC box is macA, and it resets the global settings that an
    // earlier row may have saved.
    void init()
    {
        workDatabase.execDML(QStringLiteral("delete from tbl_ip_port_mac"));
        workDatabase.execDML(
            QStringLiteral("insert into tbl_ip_port_mac(ip_port_mac,password,update_time) values(?,?,?)"),
            {macA, protectPassword(QStringLiteral("pw12")), QStringLiteral("20240101000000")});
        setSettings(0, QString(), QString(), QString(), QString(), QStringLiteral("127.0.0.1"));
    }

    // The server text decides the mode. A name selects the domain mode, an address the static one,
    // and an empty text falls back to the domain mode with its default entry. An address listed in
    // the server table is shown by its alias, another one as it stands. The box not in use shows
    // its default.
    void loadSettings_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("byDomain");
        QTest::addColumn<QString>("domainText");
        QTest::addColumn<QString>("serverText");
        QTest::newRow("domain") << 1 << "asia.localhost" << true << "asia.localhost" << "Kez Server AUS";
        QTest::newRow("known ip") << 2 << "127.0.0.23" << false << "aus.localhost" << "Kez Server USA";
        QTest::newRow("other ip") << 0 << "10.1.2.3" << false << "aus.localhost" << "10.1.2.3";
        QTest::newRow("none") << 0 << "" << true << "aus.localhost" << "Kez Server AUS";
    }

    void loadSettings()
    {
        QFETCH(int, style);
        QFETCH(QString, server);
        QFETCH(bool, byDomain);
        QFETCH(QString, domainText);
        QFETCH(QString, serverText);
        // The host address given here is not one of the loopback addresses, so the host box has to
        // fall back to 127.0.0.1. The password differs from the "pw12" stored for macA, which
        // shows that the settings win over the stored gateway when the dialog loads.
        setSettings(style, server, QStringLiteral("router.lan"), macA, QStringLiteral("abcd"),
                    QStringLiteral("192.0.2.77"));
        NetworkConfigDlg dialog;
        dialog.loadNetworkSettings();
        // The order is that of the net style numbers: 0 local network, 1 cloud server, 2 DNS
        // server. okSaves builds the same list.
        const QList<QRadioButton *> types = {dialog.localNetworkButton(), dialog.cloudServerButton(),
                                             dialog.dnsServerButton()};
        QVERIFY(types.at(style)->isChecked());
        QCOMPARE(dialog.byDomainButton()->isChecked(), byDomain);
        QCOMPARE(dialog.byStaticIpButton()->isChecked(), !byDomain);
        QCOMPARE(dialog.domainBox()->isEnabled(), byDomain);
        QCOMPARE(dialog.serverIpBox()->isEnabled(), !byDomain);
        QCOMPARE(dialog.domainBox()->currentText(), domainText);
        QCOMPARE(dialog.serverIpBox()->currentText(), serverText);
        QCOMPARE(dialog.macBox()->currentText(), macA);
        QCOMPARE(dialog.passwordField()->text(), QStringLiteral("abcd"));
        QCOMPARE(dialog.routerDomainField()->text(), QStringLiteral("router.lan"));
        // Loopback only here: the one address the bus can use.
        QCOMPARE(dialog.hostIpBox()->currentText(), QStringLiteral("127.0.0.1"));
    }

    // An empty message means that the save must succeed and leave the given row, written in the
    // format of networkRow. Otherwise the save must be refused with that message. The server
    // column is used only when staticIp is true.
    void okSaves_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("staticIp");
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("router");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("row");
        QTest::newRow("local, short password kept")
            << 0 << false << "01-02-03-04-05-06-07-08" << "ab" << "" << "r.lan" << ""
            << "0|aus.localhost|r.lan|01-02-03-04-05-06-07-08|ab|127.0.0.1";
        // The alias is saved as the address behind it, while the MAC with one-digit groups is
        // saved as typed. An empty password passes for the cloud type, whereas "abc" further down
        // is refused.
        QTest::newRow("cloud by alias")
            << 1 << true << "1-2-3-4-5-6-7-8" << "" << "Kez Server AUS" << "" << ""
            << "1|127.0.0.51||1-2-3-4-5-6-7-8||127.0.0.1";
        QTest::newRow("cloud by typed ip") << 1 << true << macA << "wxyz" << "127.0.0.9" << "" << ""
                                           << "1|127.0.0.9||" + macA + "|wxyz|127.0.0.1";
        QTest::newRow("dns") << 2 << false << "" << "" << "" << "home.lan" << "" << "2|aus.localhost|home.lan|||127.0.0.1";
        QTest::newRow("cloud without mac") << 1 << false << "" << "" << "" << "" << "Please input mac address!" << "";
        // The trailing hyphen leaves the eighth group empty, so this must count as invalid and not
        // as missing.
        QTest::newRow("cloud, seven groups") << 1 << false << "1-2-3-4-5-6-7-" << "" << "" << ""
                                             << "The mac address is invalid,please input again!" << "";
        QTest::newRow("cloud, short password") << 1 << false << macA << "abc" << "" << ""
                                               << "The length of password is 4 characters,please input again!" << "";
        QTest::newRow("cloud, no server ip") << 1 << true << macA << "" << "" << ""
                                             << "Please input server ip address!" << "";
        QTest::newRow("dns without router") << 2 << false << "" << "" << "" << ""
                                            << "Please input domain name by router!" << "";
    }

    void okSaves()
    {
        QFETCH(int, style);
        QFETCH(bool, staticIp);
        QFETCH(QString, mac);
        QFETCH(QString, password);
        QFETCH(QString, server);
        QFETCH(QString, router);
        QFETCH(QString, message);
        QFETCH(QString, row);
        // No data row uses style 9, so a refused save can be told from one that wrote the same
        // values again: the 9 must still be there afterwards.
        workDatabase.execDML(QStringLiteral("update tbl_network set net_style=9"));
        const QString before = networkRow();
        NetworkConfigDlg dialog;
        dialog.loadNetworkSettings();
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        QList<QRadioButton *>{dialog.localNetworkButton(), dialog.cloudServerButton(), dialog.dnsServerButton()}
            .at(style)
            ->setChecked(true);
        (staticIp ? dialog.byStaticIpButton() : dialog.byDomainButton())->click();
        // The MAC goes in before the password because choosing a stored gateway can fill the
        // password field, as macList shows. In the reverse order the typed password could be
        // replaced by "pw12".
        dialog.macBox()->setEditText(mac);
        dialog.passwordField()->setText(password);
        if (staticIp)
            dialog.serverIpBox()->setEditText(server);
        dialog.routerDomainField()->setText(router);
        dialog.pushButtonOk_clicked();
        if (!message.isEmpty()) {
            QCOMPARE(messages(spy), QStringList{message});
            // Rejected is also the initial result of a QDialog, so this proves only that the
            // dialog was not accepted.
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QCOMPARE(networkRow(), before);
            return;
        }
        QVERIFY(spy.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(networkRow(), row);
        const QStringList values = row.split(QLatin1Char('|'));
        QCOMPARE(netStyle, style);
        QCOMPARE(serverIp, values.at(1));
        QCOMPARE(domainName, values.at(2));
        QCOMPARE(ipPortMac, values.at(3));
        QCOMPARE(networkPassword, values.at(4));
        QCOMPARE(hostIp, values.at(5));
        // A valid MAC is kept with its password, whatever the type.
        if (!mac.isEmpty()) {
            QString stored;
            queryString(QStringLiteral("select password from tbl_ip_port_mac where ip_port_mac=?"),
                        QStringLiteral("password"), stored, {mac});
            // A password must not be stored in clear; an empty one may be stored unprotected.
            QVERIFY(isProtectedPassword(stored) || password.isEmpty());
            QCOMPARE(revealPassword(stored), password);
        }
    }

    // Covers both uses of the MAC box: choosing a stored gateway fills in its password, and Remove
    // deletes the gateway whose text is in the field.
    void macList()
    {
        NetworkConfigDlg dialog;
        dialog.loadNetworkSettings();
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        // The untouched field shows only the mask's hyphens: empty.
        QCOMPARE(dialog.macBox()->currentIndex(), 0);
        dialog.passwordField()->clear();
        // Selecting the index that is already current emits no change signal. The detour over -1
        // makes the return to 0 a real change, which has to fill the cleared password field again.
        dialog.macBox()->setCurrentIndex(-1);
        dialog.macBox()->setCurrentIndex(0);
        QCOMPARE(dialog.passwordField()->text(), QStringLiteral("pw12"));

        dialog.macBox()->setEditText(QStringLiteral("0a-1b-2c-3d-4e-5f-60-71"));
        QCOMPARE(dialog.passwordField()->text(), QStringLiteral("pw12"));
        dialog.pushButtonRemove_clicked();
        dialog.macBox()->clearEditText();
        dialog.pushButtonRemove_clicked();
        dialog.macBox()->setEditText(QStringLiteral("1-2-3"));
        dialog.pushButtonRemove_clicked();
        // One message for each of the three attempts above, in order: the lower-case MAC, the
        // empty field and the incomplete "1-2-3". None of them may delete the stored row.
        QCOMPARE(messages(spy), QStringList({"The mac address has not been added yet!", "The mac address is empty!",
                                             "The mac address is invalid!"}));
        QVERIFY(queryExists(QStringLiteral("select id from tbl_ip_port_mac")));

        // Puts the entry's exact text back into the edit line, even if the current index never
        // left 0, so Remove now finds a stored MAC.
        dialog.macBox()->setCurrentIndex(0);
        dialog.pushButtonRemove_clicked();
        QVERIFY(!queryExists(QStringLiteral("select id from tbl_ip_port_mac")));
        QCOMPARE(dialog.macBox()->count(), 0);
        QVERIFY(dialog.passwordField()->text().isEmpty());
    }

    // An empty message means that the dialog stays silent. Code 0 with a token counts as success,
    // and a code that is not a number is treated like 0. Another code shows the text of "msg".
    // Code 0 without data, or an answer that is not JSON, gives neither message nor token.
    void registration_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("token");
        QTest::newRow("token") << QByteArray("{\"code\":0,\"msg\":\"ok\",\"data\":{\"token\":\"T0K3N\"}}") << "success."
                               << "T0K3N";
        QTest::newRow("refused") << QByteArray("{\"code\":17,\"msg\":\"gateway unknown\"}") << "gateway unknown" << "";
        QTest::newRow("no data") << QByteArray("{\"code\":0}") << "" << "";
        QTest::newRow("code as text") << QByteArray("{\"code\":\"x\",\"data\":{\"token\":\"A\"}}") << "success." << "A";
        QTest::newRow("not json") << QByteArray("<html>") << "" << "";
        // A default-constructed QByteArray is null, which makes CloudPeer record the request and
        // stay silent.
        QTest::newRow("no answer") << QByteArray() << "Get Registration Token (Time Out)!" << "";
    }

    void registration()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        QFETCH(QString, token);
        // Declared before the dialog, so it is destroyed after it and outlives any request the
        // dialog still has open.
        CloudPeer peer;
        peer.answer = answer;
        QVERIFY(peer.listen());
        NetworkConfigDlg dialog;
        // Keeps the "no answer" row short and well below the five seconds that QTRY_VERIFY waits
        // by default.
        dialog.registrationTimeoutMs = 500;
        dialog.loadNetworkSettings();
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.byStaticIpButton()->click();
        dialog.serverIpBox()->setCurrentIndex(dialog.serverIpBox()->findText(QStringLiteral("Kez Server AUS")));
        dialog.macBox()->setEditText(macA);
        dialog.pushButtonRegister_clicked();
        // The slot returns while the request is still on its way. Peer and dialog share this
        // thread, so nothing can be answered until the event loop runs below.
        QVERIFY(dialog.registering);
        // One request at a time.
        dialog.pushButtonRegister_clicked();
        QCOMPARE(messages(spy), QStringList{"Registering...,please wait a moment"});
        // Drops the progress message, so the later comparison sees only the outcome.
        spy.clear();
        QTRY_VERIFY(!dialog.registering);
        // Leaves the event loop a little more time, so that a second request or a late message
        // would still be noticed.
        QTest::qWait(20);

        QCOMPARE(peer.bodies.size(), 1);
        QVERIFY(peer.heads.first().startsWith("POST /v1/getRegistrationToken HTTP/1.1"));
        QVERIFY(peer.heads.first().toLower().contains("content-type: application/json"));
        // The expected cid is the machine ID reduced to letters and digits and cut to 32
        // characters. An ID such as "ab-12" would become "ab12".
        QString cid = machineUniqueId();
        cid.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
        // Compared byte for byte, so the key order and the compact form without spaces count as
        // well. The MAC is sent in lower case with underscores for its hyphens.
        QCOMPARE(peer.bodies.first(), QByteArray("{\"cid\":\"") + cid.left(32).toLatin1()
                                          + "\",\"mac\":\"0a_1b_2c_3d_4e_5f_60_71\"}");
        QCOMPARE(messages(spy), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(dialog.accessTokenField()->text(), token);
    }

    void registrationRefusals_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<bool>("staticIp");
        QTest::addColumn<QString>("message");
        QTest::newRow("no mac") << "" << false << "Please input mac address!";
        QTest::newRow("bad mac") << "1-2" << false << "The mac address is invalid,please input again!";
        QTest::newRow("no server") << macA << true << "Please input server ip address!";
    }

    // loadNetworkSettings is not called here, so the checks have to work on a freshly built
    // dialog. No peer listens either, because a refused registration must end before a request
    // starts.
    void registrationRefusals()
    {
        QFETCH(QString, mac);
        QFETCH(bool, staticIp);
        QFETCH(QString, message);
        NetworkConfigDlg dialog;
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.macBox()->setEditText(mac);
        if (staticIp) {
            dialog.byStaticIpButton()->click();
            dialog.serverIpBox()->setEditText(QString());
        }
        dialog.pushButtonRegister_clicked();
        // The refusal must be the only message: "Registering..." in the list would mean that the
        // request had been started.
        QCOMPARE(messages(spy), QStringList{message});
        QVERIFY(!dialog.registering);
    }
};

// The dialogs are widgets, so the generated main has to create a QApplication.
QTEST_MAIN(TestNetworkConfig)
#include "tst_networkconfig.moc"
