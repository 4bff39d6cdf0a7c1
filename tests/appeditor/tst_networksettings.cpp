// The network pages of the app project editor against a simulated network
// module: the device join, the server and domain reads, the synchronizing
// save and what it stores, the project switch from the page, and the app's
// own bus address.
#include "appprojects.h"
#include "broadcastsocket.h"
#include "busframes.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "networkmodule.h"
#include "pagesettingchangedeviceaddress.h"
#include "pagesettingnetwork.h"
#include "projectstorage.h"
#include "projectxml.h"
#include "qtmaterialcombobox.h"
#include "qtmateriallineedit.h"
#include "qtmaterialradiobutton.h"
#include "simdevice.h"
#include "testenv.h"
#include "workingschema.h"

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QHostAddress moduleAddress(QStringLiteral("127.0.65.2"));
constexpr uchar moduleSubnet = 1;
constexpr uchar moduleDevice = 100;

QString sql(const QString &statement)
{
    return TestEnv::sqliteSays(workDatabase.databaseName(), statement);
}

// A network module's announcement: a 20-byte remark, the kind byte, four
// bytes, then the 8-byte MAC; length byte 11 + 33 = 44 unless cut.
QByteArray announcement(uchar kind, int contentBytes = 33, uchar device = moduleDevice)
{
    QByteArray content(20, 'r');
    content += char(kind);
    content += QByteArray(4, '\0');
    content += QByteArray::fromHex("0a1b2c3d4e5f6071");
    return Bus::buildDatagram(moduleAddress.toString(), moduleSubnet, device, 0x000F, 255, 255,
                              content.left(contentBytes));
}

// The content of each request of operation 0x2024 the module saw.
QStringList parameterRequests(const SimDevice &module)
{
    QStringList seen;
    for (const QByteArray &request : module.requests()) {
        if (request.size() > 25 && uchar(request.at(21)) == 0x20 && uchar(request.at(22)) == 0x24)
            seen << QString::fromLatin1(request.mid(25, uchar(request.at(16)) - 11).toHex(' '));
    }
    return seen;
}

int all()
{
    return BroadcastSocket::CheckLength | BroadcastSocket::CheckTarget | BroadcastSocket::CheckOpcode
           | BroadcastSocket::CheckSource | BroadcastSocket::CheckCrc;
}

QByteArray domainReply(const QByteArray &lead, const QByteArray &name)
{
    return QByteArray::fromHex("bc01") + lead + name + QByteArray(48 - name.size(), '\0');
}

} // namespace

class TestNetworkSettings : public QObject
{
    Q_OBJECT

    QString home;
    int round = 0;
    SimDevice *module = nullptr;
    // The module's answers to 0x2024, by sub-command byte.
    QHash<uchar, QByteArray> answers;

    PageSettingNetwork *newPage()
    {
        auto *page = new PageSettingNetwork(QStringLiteral("Network Setting"), QStringLiteral("Network Setting"));
        page->show();
        page->slotsPageEnter();
        return page;
    }

    // A page whose Save is confirmed with the synchronize tick.
    PageSettingNetwork *newSynchronizingPage()
    {
        PageSettingNetwork *page = newPage();
        page->confirmSave = [](bool &synchronize) {
            synchronize = true;
            return true;
        };
        return page;
    }

    // The module's answer to 0x2024 as the test case set it.
    QByteArray answerFor(const QByteArray &request) const
    {
        const uchar sub = uchar(request.at(25));
        return answers.value(sub, QByteArray(1, char(sub)) + char(0xF5));
    }

    QtMaterialComboBox *combo(PageSettingNetwork &page, int index)
    {
        // Project, MAC, server, domain, in the order they were made.
        return page.findChildren<QtMaterialComboBox *>().at(index);
    }

    QtMaterialLineEdit *edit(QWidget &page, int index)
    {
        // Subnet, device, password, domain by router.
        QList<QtMaterialLineEdit *> edits;
        for (QtMaterialLineEdit *e : page.findChildren<QtMaterialLineEdit *>())
            edits << e;
        return edits.at(index);
    }

    QtMaterialRadioButton *radio(PageSettingNetwork &page, const QString &text)
    {
        for (QtMaterialRadioButton *button : page.findChildren<QtMaterialRadioButton *>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    void join(PageSettingNetwork &page)
    {
        page.labelSearch_pressed();
        page.dataIsComming(announcement(0xFB));
    }

private slots:
    void initTestCase()
    {
        home = TestEnv::isolate();
        appDirPath = home;
        QVERIFY(QDir().mkpath(projectStorageFolder()));
        QVERIFY(TestEnv::openLoopbackBus(moduleAddress.toString()));
        module = new SimDevice(moduleAddress, TestEnv::busPort(), moduleSubnet, moduleDevice, 0x0170, this);
        QVERIFY(module->isListening());
        module->setResponder(0x2024, [this](const QByteArray &request) { return answerFor(request); });
    }

    void init()
    {
        ++round;
        currentProjectPath = QStringLiteral("%1/set%2/").arg(projectStorageFolder()).arg(round);
        QVERIFY(QDir().mkpath(currentProjectPath));
        createDefaultProjectXml();
        QVERIFY(addProjectToXml(QStringLiteral("B"), appDatabaseVersionText()));
        QVERIFY(createAppProject(QStringLiteral("Home")));
        QVERIFY(createAppProject(QStringLiteral("B")));
        TestEnv::openProgramDatabase(QStringLiteral("%1/work%2.db3").arg(home).arg(round));
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_server_ip(alias, ip) values('Main', '127.0.0.9')")));
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_domain(domain) values('first.example')")));
        answers.clear();
        answers.insert(0x08, QByteArray::fromHex("08f87f00000517703132333401"));
        answers.insert(0xBC, domainReply(QByteArray::fromHex("f8"), "kez.example"));
        answers.insert(0x09, QByteArray::fromHex("09f8"));
        answers.insert(0xBD, QByteArray::fromHex("bd01f8"));
        module->setBehaviourWhen(0x2024, SimDevice::Behaviour::Answer, [](const QByteArray &) { return false; });
        module->clearRequests();
    }

    void cleanupTestCase()
    {
        workDatabase.close();
        receiveDatabase.close();
        busSocket.closeSockets();
    }

    void entryInsertsTheDefaultRow()
    {
        std::unique_ptr<PageSettingNetwork> page(newPage());
        QCOMPARE(sql(QStringLiteral("select subnet_id, device_id, priority, project_subnet_id, project_device_id, server_type "
                                    "from tbl_project_network")),
                 QStringLiteral("0|0|1|186|186|0"));
        QCOMPARE(edit(*page, 0)->text(), QString());
        QCOMPARE(edit(*page, 1)->text(), QString());
        QVERIFY(radio(*page, QStringLiteral("Disable"))->isChecked());
        QVERIFY(radio(*page, QStringLiteral("Auto"))->isChecked());
        QVERIFY(radio(*page, QStringLiteral("TCP"))->isChecked());
        QCOMPARE(combo(*page, 1)->currentIndex(), -1);
        QCOMPARE(combo(*page, 0)->currentText(), QStringLiteral("Home"));
    }

    void domainRecordsRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("domain");
        const QByteArray name = "kez.example";
        QTest::newRow("after status") << QByteArray("\xF8" + name + QByteArray(37, '\0')) << true << "kez.example";
        QTest::newRow("no status") << QByteArray(name + QByteArray(37, '\0')) << true << "kez.example";
        QTest::newRow("all 0xFF") << QByteArray(48, char(0xFF)) << true << "";
        QTest::newRow("short") << QByteArray(name + QByteArray(10, '\0')) << false << "";
    }

    void domainRecordsRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, read);
        QFETCH(QString, domain);
        QString got;
        QCOMPARE(NetworkModule::decodeDomain(content, got), read);
        QCOMPARE(got, domain);
    }

    void domainIsCutAtACharacter()
    {
        // 47 ASCII bytes and a two-byte letter: the letter does not fit.
        const QString domain = QString(47, QLatin1Char('d')) + QString::fromUtf8("\u00e9");
        const QByteArray field = NetworkModule::encodeDomain(domain);
        QCOMPARE(field.size(), 48);
        QCOMPARE(field, QByteArray(47, 'd') + QByteArray(1, '\0'));
    }

    void joinCapturesTheModule()
    {
        answers.insert(0xBC, domainReply(QByteArray(), "plain.example"));
        std::unique_ptr<PageSettingNetwork> page(newPage());
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        // Not armed: nothing.
        page->dataIsComming(announcement(0xFB));
        QCOMPARE(edit(*page, 0)->text(), QString());
        page->labelSearch_pressed();
        QVERIFY(page->isJoinArmed());
        // The wrong kind, or a packet too short to hold the MAC, leaves join armed.
        page->dataIsComming(announcement(0xFA));
        page->dataIsComming(announcement(0xFB, 32));
        QVERIFY(page->isJoinArmed());
        QCOMPARE(edit(*page, 0)->text(), QString());
        page->dataIsComming(announcement(0xFB));
        QVERIFY(!page->isJoinArmed());
        QCOMPARE(edit(*page, 0)->text(), QStringLiteral("1"));
        QCOMPARE(edit(*page, 1)->text(), QStringLiteral("100"));
        QCOMPARE(combo(*page, 1)->currentText(), QStringLiteral("0A-1B-2C-3D-4E-5F-60-71"));
        QTRY_VERIFY(!page->isThreadRunning());
        QCOMPARE(parameterRequests(*module), (QStringList{"08", "bc 01"}));
        QTRY_COMPARE(edit(*page, 2)->text(), QStringLiteral("1234"));
        QVERIFY(radio(*page, QStringLiteral("Server IP"))->isChecked());
        QCOMPARE(combo(*page, 2)->currentText(), QStringLiteral("127.0.0.5"));
        QCOMPARE(combo(*page, 3)->currentText(), QStringLiteral("plain.example"));
        QCOMPARE(page->moduleServerPort(), quint16(6000));
        QCOMPARE(messages.size(), 1);   // the hint only
        // Captured once: the same announcement again changes nothing.
        module->clearRequests();
        edit(*page, 0)->clear();
        page->dataIsComming(announcement(0xFB));
        QCOMPARE(edit(*page, 0)->text(), QString());
        QVERIFY(parameterRequests(*module).isEmpty());
    }

    void readFailuresAreSaid_data()
    {
        QTest::addColumn<QByteArray>("server");
        QTest::addColumn<QString>("said");
        QTest::newRow("refused") << QByteArray::fromHex("08f5") << "Failed To Get Server Information!";
        QTest::newRow("short") << QByteArray::fromHex("08f87f000005") << "Failed To Get Server Information!";
    }

    void readFailuresAreSaid()
    {
        QFETCH(QByteArray, server);
        QFETCH(QString, said);
        answers.insert(0x08, server);
        std::unique_ptr<PageSettingNetwork> page(newPage());
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        join(*page);
        QTRY_VERIFY(!page->isThreadRunning());
        QCOMPARE(messages.last().first().toString(), said);
        QCOMPARE(edit(*page, 2)->text(), QString());
        QCOMPARE(parameterRequests(*module), QStringList{"08"});
    }

    void synchronizingSaveWritesFirst_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("serverAnswer");
        QTest::addColumn<QByteArray>("domainAnswer");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("said");
        const QString written = QStringLiteral("09 7f 00 00 09 17 70 31 32 33 34 01");
        const QString domainWrite = QStringLiteral("bd 01 6b 65 7a 2e 65 78 61 6d 70 6c 65") + QString(" 00").repeated(37);
        QTest::newRow("server ip, alias") << "Server IP" << "Main" << "1234" << QByteArray::fromHex("09f8") << QByteArray()
                                          << QStringList{"08", written} << "Synchronize successfully";
        QTest::newRow("no password") << "Server IP" << "127.0.0.9" << "" << QByteArray::fromHex("09f8") << QByteArray()
                                     << QStringList{"08", "09 7f 00 00 09 17 70 00 00 00 00 01"} << "Synchronize successfully";
        QTest::newRow("domain") << "Domain" << "" << "1234" << QByteArray::fromHex("09f8") << QByteArray::fromHex("bd01f8")
                                << QStringList{"08", "09 00 00 00 00 17 70 31 32 33 34 02", domainWrite}
                                << "Synchronize successfully";
        QTest::newRow("server refused") << "Server IP" << "Main" << "1234" << QByteArray::fromHex("09f5") << QByteArray()
                                        << QStringList{"08", written} << "Failed To Save Server Information!";
        QTest::newRow("domain refused") << "Domain" << "" << "1234" << QByteArray::fromHex("09f8")
                                        << QByteArray::fromHex("bd01f5")
                                        << QStringList{"08", "09 00 00 00 00 17 70 31 32 33 34 02", domainWrite}
                                        << "Failed To Save Domain Name!";
    }

    void synchronizingSaveWritesFirst()
    {
        QFETCH(QString, style);
        QFETCH(QString, server);
        QFETCH(QString, password);
        QFETCH(QByteArray, serverAnswer);
        QFETCH(QByteArray, domainAnswer);
        QFETCH(QStringList, sent);
        QFETCH(QString, said);
        answers.insert(0x09, serverAnswer);
        answers.insert(0xBD, domainAnswer);
        std::unique_ptr<PageSettingNetwork> page(newSynchronizingPage());
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        QSignalSpy pages(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged));
        edit(*page, 0)->setText(QStringLiteral("1"));
        edit(*page, 1)->setText(QStringLiteral("100"));
        edit(*page, 2)->setText(password);
        radio(*page, style)->click();
        combo(*page, 2)->setEditText(server);
        combo(*page, 3)->setEditText(QStringLiteral("kez.example"));
        combo(*page, 1)->setEditText(QStringLiteral("0A-1B-2C-3D-4E-5F-60-71"));
        page->pushButtonSave_clicked();
        QTRY_VERIFY(!page->isThreadRunning());
        QTRY_VERIFY(!messages.isEmpty());
        QCOMPARE(messages.last().first().toString(), said);
        QCOMPARE(parameterRequests(*module), sent);
        const bool stored = said == QLatin1String("Synchronize successfully");
        QCOMPARE(pages.size(), stored ? 1 : 0);
        const QString row = sql(QStringLiteral("select subnet_id, device_id, ip_port_mac, password, server_type, server_ip, "
                                               "static_server_ip from tbl_project_network"));
        if (!stored) {
            QCOMPARE(row, QStringLiteral("0|0|||0||"));
            QCOMPARE(sql(QStringLiteral("select count(*) from tbl_ip_port_mac")), QStringLiteral("0"));
            return;
        }
        const QString address = style == QLatin1String("Domain") ? QStringLiteral("kez.example") : QStringLiteral("127.0.0.9");
        QCOMPARE(row, QStringLiteral("1|100|0A-1B-2C-3D-4E-5F-60-71|%1|%2|%3|%4")
                          .arg(password)
                          .arg(style == QLatin1String("Domain") ? 2 : 1)
                          .arg(address, style == QLatin1String("Domain") ? QString() : QStringLiteral("127.0.0.9")));
        // The MAC list keeps the password protected, and hands it back clear.
        const QString kept = sql(QStringLiteral("select password from tbl_ip_port_mac"));
        QCOMPARE(kept.startsWith(QLatin1String("kezpw1:")), !password.isEmpty());
        QVERIFY(!kept.contains(QLatin1String("1234")));
        std::unique_ptr<PageSettingNetwork> again(newPage());
        QCOMPARE(edit(*again, 2)->text(), password);
    }

    // The port and password a join read are that module's: a Save to
    // another address (typed, or joined but not read well) asks its own
    // port first and never moves it to the first module's.
    void moduleReadIsForgottenForAnotherAddress_data()
    {
        QTest::addColumn<bool>("joinedAgain");
        QTest::addColumn<QByteArray>("otherServer");
        QTest::addColumn<QStringList>("sentToOther");
        QTest::addColumn<QString>("said");
        // The second module keeps port 8000 (0x1F40).
        QTest::newRow("typed") << false << QByteArray::fromHex("08f87f0000051f403132333401")
                               << QStringList{"08", "09 7f 00 00 05 1f 40 31 32 33 34 01"} << "Synchronize successfully";
        QTest::newRow("joined, read refused") << true << QByteArray::fromHex("08f5") << QStringList{"08", "08"}
                                              << "Failed To Get Server Information!";
    }

    void moduleReadIsForgottenForAnotherAddress()
    {
        QFETCH(bool, joinedAgain);
        QFETCH(QByteArray, otherServer);
        QFETCH(QStringList, sentToOther);
        QFETCH(QString, said);
        constexpr uchar other = moduleDevice + 1;
        // The first module keeps port 7000 (0x1B58).
        answers.insert(0x08, QByteArray::fromHex("08f87f0000051b583132333401"));
        module->answerAlsoAs({qMakePair(moduleSubnet, other)});
        QStringList toOther;
        module->setResponder(0x2024, [&](const QByteArray &request) {
            if (uchar(request.at(24)) != other)
                return answerFor(request);
            const uchar sub = uchar(request.at(25));
            toOther << QString::fromLatin1(request.mid(25, uchar(request.at(16)) - 11).toHex(' '));
            return sub == 0x08 ? otherServer : QByteArray::fromHex("09f8");
        });
        const auto restore = qScopeGuard([this] {
            module->answerAlsoAs({});
            module->setResponder(0x2024, [this](const QByteArray &request) { return answerFor(request); });
        });
        std::unique_ptr<PageSettingNetwork> page(newSynchronizingPage());
        join(*page);
        QTRY_VERIFY(!page->isThreadRunning());
        QTRY_COMPARE(edit(*page, 2)->text(), QStringLiteral("1234"));
        if (joinedAgain) {
            page->labelSearch_pressed();
            page->dataIsComming(announcement(0xFB, 33, other));
            QTRY_VERIFY(!page->isThreadRunning());
        } else {
            edit(*page, 1)->setText(QString::number(other));
        }
        QCOMPARE(edit(*page, 1)->text(), QString::number(other));
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        page->pushButtonSave_clicked();
        QTRY_VERIFY(!page->isThreadRunning());
        QTRY_VERIFY(!messages.isEmpty());
        QCOMPARE(messages.last().first().toString(), said);
        QCOMPARE(toOther, sentToOther);
    }

    // A module that announces itself while a synchronizing Save runs joins
    // once the Save has ended: the Save stores and writes the form it took,
    // and the form shows that form until then. Also where the page stands
    // back at the settings menu by then (as a synchronizing Save leaves it):
    // the module is read there, and shows over the project's row once the
    // page is entered again, read anew.
    void joinDuringASaveWaitsForIt_data()
    {
        QTest::addColumn<bool>("leftForTheMenu");
        QTest::newRow("the page shown") << false;
        QTest::newRow("the page back at the settings menu") << true;
    }

    void joinDuringASaveWaitsForIt()
    {
        QFETCH(bool, leftForTheMenu);
        constexpr uchar other = moduleDevice + 1;
        module->answerAlsoAs({qMakePair(moduleSubnet, other)});
        module->setHoldWhen([](const QByteArray &request) { return request.size() > 25 && uchar(request.at(25)) == 0x09; });
        const auto restore = qScopeGuard([this] {
            module->answerAlsoAs({});
            module->setHoldWhen(nullptr);
            module->releaseHeld();
        });
        std::unique_ptr<PageSettingNetwork> page(newSynchronizingPage());
        join(*page);
        QTRY_VERIFY(!page->isThreadRunning());
        QTRY_COMPARE(edit(*page, 2)->text(), QStringLiteral("1234"));
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        page->labelSearch_pressed();
        page->pushButtonSave_clicked();
        QTRY_COMPARE(module->heldCount(), 1);
        page->dataIsComming(announcement(0xFB, 33, other));
        QCOMPARE(edit(*page, 1)->text(), QString::number(moduleDevice));
        if (leftForTheMenu)
            page->hide();
        module->setHoldWhen(nullptr);
        module->releaseHeld();
        QTRY_COMPARE(edit(*page, 1)->text(), QString::number(other));
        QTRY_VERIFY(!page->isThreadRunning());
        QVERIFY(messages.contains({QStringLiteral("Synchronize successfully")}));
        QCOMPARE(sql(QStringLiteral("select device_id from tbl_project_network")), QString::number(moduleDevice));
        // The module joined is read as any join reads it.
        QCOMPARE(parameterRequests(*module).mid(3), (QStringList{"08", "bc 01"}));
        if (!leftForTheMenu)
            return;
        page->show();
        page->slotsPageEnter();
        QCOMPARE(edit(*page, 1)->text(), QString::number(other));
        QTRY_VERIFY(!page->isThreadRunning());
        QCOMPARE(parameterRequests(*module).mid(5), (QStringList{"08", "bc 01"}));
        QCOMPARE(edit(*page, 1)->text(), QString::number(other));
    }

    void synchronizingSaveChecksFirst_data()
    {
        QTest::addColumn<QString>("subnet");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("said");
        QTest::newRow("no subnet") << "" << "Server IP" << "Main" << "1234" << "Please input subnet id and device id!";
        QTest::newRow("no server") << "1" << "Server IP" << "" << "1234" << "Please input server ip address!";
        QTest::newRow("no domain") << "1" << "Domain" << "" << "1234" << "Please input domain name!";
        QTest::newRow("three characters") << "1" << "Server IP" << "Main" << "123"
                                          << "The length of password is 4 characters,please input again!";
        const QString printable = QStringLiteral("The password can only hold printable ASCII characters (letters, digits, "
                                                 "space and symbols), please input again!");
        QTest::newRow("not ASCII") << "1" << "Server IP" << "Main" << QString::fromUtf8("12\u00e93") << printable;
        QTest::newRow("control character") << "1" << "Server IP" << "Main" << QStringLiteral("12\x07" "3") << printable;
        QTest::newRow("delete") << "1" << "Server IP" << "Main" << QStringLiteral("12\x7f" "3") << printable;
    }

    void synchronizingSaveChecksFirst()
    {
        QFETCH(QString, subnet);
        QFETCH(QString, style);
        QFETCH(QString, server);
        QFETCH(QString, password);
        QFETCH(QString, said);
        std::unique_ptr<PageSettingNetwork> page(newSynchronizingPage());
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        edit(*page, 0)->setText(subnet);
        edit(*page, 1)->setText(QStringLiteral("100"));
        edit(*page, 2)->setText(password);
        radio(*page, style)->click();
        combo(*page, 2)->setEditText(server);
        combo(*page, 3)->setEditText(QString());
        page->pushButtonSave_clicked();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), said);
        QVERIFY(!page->isThreadRunning());
        QVERIFY(parameterRequests(*module).isEmpty());
    }

    // The four requests as the module takes them: sub-command bytes, echo,
    // tries and wait, and the checks of the reply. The domain write waits
    // 8000 ms a try and takes a reply addressed elsewhere.
    void operationsAreTheModules()
    {
        struct Row { const BusOperation &operation; QByteArray subCommand; int echo, tries, waitMs, checks; };
        const Row rows[] = {
            {NetworkModuleOps::readServer, QByteArray("\x08"), 1, 3, 2000, all()},
            {NetworkModuleOps::writeServer, QByteArray("\x09"), 1, 3, 2000, all()},
            {NetworkModuleOps::readDomain, QByteArray("\xbc\x01"), 2, 3, 2000, all()},
            {NetworkModuleOps::writeDomain, QByteArray("\xbd\x01"), 2, 3, 8000, all() & ~BroadcastSocket::CheckTarget},
        };
        for (const Row &row : rows) {
            QCOMPARE(row.operation.code, quint16(0x2024));
            QCOMPARE(row.operation.subCommand, row.subCommand);
            QCOMPARE(row.operation.echoLength, row.echo);
            QCOMPARE(row.operation.tries, row.tries);
            QCOMPARE(row.operation.waitMs, row.waitMs);
            // -1 is every check.
            QCOMPARE(row.operation.checkFlags == -1 ? all() : row.operation.checkFlags, row.checks);
        }
    }

    void domainWriteTakesAReplyAddressedElsewhere()
    {
        const auto isDomainWrite = [](const QByteArray &content) { return content.startsWith("\xbd\x01"); };
        module->setBehaviourWhen(0x2024, SimDevice::Behaviour::WrongTarget, isDomainWrite);
        std::unique_ptr<PageSettingNetwork> page(newSynchronizingPage());
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        edit(*page, 0)->setText(QStringLiteral("1"));
        edit(*page, 1)->setText(QStringLiteral("100"));
        edit(*page, 2)->setText(QStringLiteral("1234"));
        radio(*page, QStringLiteral("Domain"))->click();
        combo(*page, 3)->setEditText(QStringLiteral("kez.example"));
        page->pushButtonSave_clicked();
        QTRY_VERIFY(!page->isThreadRunning());
        QCOMPARE(messages.last().first().toString(), QStringLiteral("Synchronize successfully"));
        QCOMPARE(parameterRequests(*module).size(), 3);
        QCOMPARE(module->requestCount(0x2024), 3); // one try each
    }

    // Password bytes are Latin-1, one character per byte: a password read
    // and left as shown goes back as its bytes, control characters and all;
    // a typed one must be four printable ASCII characters.
    void passwordReadGoesBackAsItsBytes()
    {
        answers.insert(0x08, QByteArray::fromHex("08f87f0000051770" "3107e900" "01"));
        std::unique_ptr<PageSettingNetwork> page(newSynchronizingPage());
        join(*page);
        QTRY_VERIFY(!page->isThreadRunning());
        QTRY_COMPARE(edit(*page, 2)->text(), QString::fromLatin1("1\x07\xe9"));
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        module->clearRequests();
        page->pushButtonSave_clicked();
        QTRY_VERIFY(!page->isThreadRunning());
        QTRY_VERIFY(!messages.isEmpty());
        QCOMPARE(messages.last().first().toString(), QStringLiteral("Synchronize successfully"));
        QCOMPARE(parameterRequests(*module), QStringList{"09 7f 00 00 05 17 70 31 07 e9 00 01"});

        // Typed over: the printable rule holds, and its message says so.
        std::unique_ptr<PageSettingNetwork> again(newPage());
        again->confirmSave = page->confirmSave;
        join(*again);
        QTRY_VERIFY(!again->isThreadRunning());
        QTRY_COMPARE(edit(*again, 2)->text(), QString::fromLatin1("1\x07\xe9"));
        edit(*again, 2)->setText(QString::fromLatin1("1\x07\xe9" "4"));
        messages.clear();
        module->clearRequests();
        again->pushButtonSave_clicked();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(),
                 QStringLiteral("The password can only hold printable ASCII characters (letters, digits, space and "
                                "symbols), please input again!"));
        QVERIFY(parameterRequests(*module).isEmpty());
    }

    void plainSaveStoresTheForm()
    {
        std::unique_ptr<PageSettingNetwork> page(newPage());
        page->confirmSave = [](bool &synchronize) {
            synchronize = false;
            return true;
        };
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_ip_port_mac(ip_port_mac, password, update_time) "
                                                    "values('01-02-03-04-05-06-07-08', 'abcd', '20260101000000')")));
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        edit(*page, 2)->setText(QStringLiteral("123"));
        radio(*page, QStringLiteral("Domain"))->click();
        combo(*page, 3)->setEditText(QStringLiteral("d.example"));
        combo(*page, 1)->setEditText(QStringLiteral("0A-1B"));
        page->pushButtonSave_clicked();
        QCOMPARE(messages.last().first().toString(), QStringLiteral("Save successfully"));
        QCOMPARE(sql(QStringLiteral("select ip_port_mac, password, server_type, server_ip, static_domain from tbl_project_network")),
                 QStringLiteral("|123|2|d.example|d.example"));
        QCOMPARE(sql(QStringLiteral("select count(*) from tbl_ip_port_mac")), QStringLiteral("1"));
        // With Disable the domain box stays shown, disabled; server_ip goes empty.
        radio(*page, QStringLiteral("Disable"))->click();
        QVERIFY(combo(*page, 3)->isVisible() && !combo(*page, 3)->isEnabled());
        page->pushButtonSave_clicked();
        QCOMPARE(sql(QStringLiteral("select server_type, server_ip, static_domain from tbl_project_network")),
                 QStringLiteral("0||d.example"));
        // A listed MAC brings its password (an older clear one too).
        std::unique_ptr<PageSettingNetwork> again(newPage());
        combo(*again, 1)->setCurrentIndex(combo(*again, 1)->findText(QStringLiteral("01-02-03-04-05-06-07-08")));
        QCOMPARE(edit(*again, 2)->text(), QStringLiteral("abcd"));
    }

    void addressesAreDigitsUpTo255_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "12" << "12";
        QTest::newRow("above") << "300" << "255";
        QTest::newRow("letters") << "1a2" << "12";
        QTest::newRow("sign") << "-5" << "5";
    }

    void addressesAreDigitsUpTo255()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        std::unique_ptr<PageSettingNetwork> page(newPage());
        PageSettingChangeDeviceAddress address(QStringLiteral("Device Address"), QStringLiteral("Device Address"));
        for (QtMaterialLineEdit *field : {edit(*page, 0), address.subnetEdit()}) {
            field->clear();
            QTest::keyClicks(field, typed);
            QCOMPARE(field->text(), shown);
        }
    }

    void deviceAddressIsTheAppsOwn_data()
    {
        QTest::addColumn<QString>("subnet");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("stored");
        QTest::newRow("saved") << "12" << "34" << "Change successfully" << "12|34";
        QTest::newRow("empty") << "12" << "" << "Please input the complete content" << "186|186";
        QTest::newRow("zero") << "0" << "34" << "The ID must be between 1 and 254!" << "186|186";
        QTest::newRow("broadcast") << "12" << "255" << "The ID must be between 1 and 254!" << "186|186";
    }

    void deviceAddressIsTheAppsOwn()
    {
        QFETCH(QString, subnet);
        QFETCH(QString, device);
        QFETCH(QString, said);
        QFETCH(QString, stored);
        PageSettingChangeDeviceAddress page(QStringLiteral("Device Address"), QStringLiteral("Device Address"));
        page.show();
        page.slotsPageEnter();
        QCOMPARE(page.subnetEdit()->text(), QStringLiteral("186"));
        QVERIFY(workDatabase.execDML(QStringLiteral("update tbl_project_network set ip_port_mac='keep'")));
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        QSignalSpy pages(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged));
        page.subnetEdit()->setText(subnet);
        page.deviceEdit()->setText(device);
        page.pushButtonSave_clicked();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), said);
        QCOMPARE(sql(QStringLiteral("select project_subnet_id, project_device_id from tbl_project_network")), stored);
        QCOMPARE(sql(QStringLiteral("select ip_port_mac from tbl_project_network")), QStringLiteral("keep"));
        QCOMPARE(pages.size(), stored == QLatin1String("12|34") ? 1 : 0);
    }

    void storedAddressAboveTheRangeShowsCapped()
    {
        PageSettingChangeDeviceAddress page(QStringLiteral("Device Address"), QStringLiteral("Device Address"));
        page.show();
        page.slotsPageEnter();
        QVERIFY(workDatabase.execDML(QStringLiteral("update tbl_project_network set project_subnet_id='300'")));
        page.slotsPageEnter();
        QCOMPARE(page.subnetEdit()->text(), QStringLiteral("255"));
        QCOMPARE(sql(QStringLiteral("select project_subnet_id from tbl_project_network")), QStringLiteral("300"));
    }

    void projectComboSwitchesTheProject()
    {
        std::unique_ptr<PageSettingNetwork> page(newPage());
        QVERIFY(workDatabase.execDML(QStringLiteral("update tbl_project_network set subnet_id=7")));
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        QSignalSpy state(&busSocket, &BroadcastSocket::signalsProjectStateChanged);
        combo(*page, 0)->setCurrentIndex(combo(*page, 0)->findText(QStringLiteral("B")));
        QTRY_VERIFY(!page->isThreadRunning());
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("Change project successfully"));
        QString current;
        readCurrentProjectName(current);
        QCOMPARE(current, QStringLiteral("B"));
        QCOMPARE(state.first().first().toString(), QStringLiteral("B"));
        // Home's rows went into its app database; B's (the default row) are shown.
        QCOMPARE(TestEnv::sqliteSays(currentProjectPath + QStringLiteral("Home/Home.db3"),
                                     QStringLiteral("select SubnetID from tbl_Network")),
                 QStringLiteral("7"));
        QCOMPARE(edit(*page, 0)->text(), QString());
    }

    void projectComboRefusesDuringAJob()
    {
        answers.insert(0x08, QByteArray());   // the module stays silent: the read runs on
        module->setSilentWhen(0x2024, [](const QByteArray &content) { return uchar(content.at(0)) == 0x08; });
        std::unique_ptr<PageSettingNetwork> page(newPage());
        QSignalSpy messages(&busSocket, &BroadcastSocket::signalsInformation);
        join(*page);
        QVERIFY(page->isThreadRunning());
        combo(*page, 0)->setCurrentIndex(combo(*page, 0)->findText(QStringLiteral("B")));
        QCOMPARE(combo(*page, 0)->currentText(), QStringLiteral("Home"));
        QTRY_VERIFY_WITH_TIMEOUT(!page->isThreadRunning(), 15000);
        module->setSilentWhen(0x2024, nullptr);
        QCOMPARE(messages.last().first().toString(), QStringLiteral("Get Server Information (Time Out)!"));
        QString current;
        readCurrentProjectName(current);
        QCOMPARE(current, QStringLiteral("Home"));
    }
};

QTEST_MAIN(TestNetworkSettings)
#include "tst_networksettings.moc"
