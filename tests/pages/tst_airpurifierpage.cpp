// The air purifier's upgrade over the air, with a real HTTP client on
// loopback: the bus request that sends the device to its boot loader, the
// refusals before it, the one file served once, and the server's end.
#include "airpurifierpage.h"
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "globals.h"
#include "otaserver.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QDragEnterEvent>
#include <QEventLoop>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using PageFixture::button;
using PageFixture::messages;
using PageFixture::waitIdle;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
// The page's server listens on the host address: one of its own on loopback.
const QString pcAddress = QStringLiteral("127.0.0.3");

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A GET as the device makes it; empty with the error when there is no answer.
QByteArray fetch(const QString &url, QNetworkReply::NetworkError *error = nullptr)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl::fromEncoded(url.toLatin1())));
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &wait, &QEventLoop::quit);
    guard.start(10000);
    wait.exec();
    const QByteArray body = reply->readAll();
    if (error)
        *error = reply->error();
    delete reply;
    return body;
}

QString logText(const GeneralTemplate82 &page)
{
    return page.logView()->toPlainText();
}

} // namespace

class TestAirPurifierPage : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    QTemporaryDir files;
    QString firmware;
    QByteArray firmwareBytes;

    std::unique_ptr<GeneralTemplate82> openPage()
    {
        auto page = std::make_unique<GeneralTemplate82>();
        page->setDeviceContext(1, 2, 33093, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        return page;
    }

    void choose(GeneralTemplate82 &page, const QString &path)
    {
        UserPrompt::setResponder([path](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Ok, path}; });
        page.pushButtonSelect_clicked();
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        firmware = files.filePath(QStringLiteral("fw(1).bin"));
        for (int i = 0; i < 40000; ++i)
            firmwareBytes.append(char(i * 7));
        QFile file(firmware);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(firmwareBytes);
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 33093, this);
        device->setReply(0xA154, hex("f8"));
        hostIp = pcAddress;
        netStyle = 0;
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        netStyle = 0;
        delete device;
        busSocket.closeSockets();
    }

    // The name is percent-encoded into a URL that must fit one packet.
    void firmwareUrl()
    {
        const QByteArray url = GeneralTemplate82::firmwareUrl(QStringLiteral("192.168.1.10"), firmware);
        QCOMPARE(url, QByteArray("http://192.168.1.10:8081/fw%281%29.bin"));
        QCOMPARE(url.size(), 38);
        QCOMPARE(GeneralTemplate82::firmwareUrl(QStringLiteral("192.168.1.10"), QString::fromUtf8("/a/\u03b1.bin")),
                 QByteArray("http://192.168.1.10:8081/%CE%B1.bin"));
        // 25 bytes of address and port leave 213 for the name.
        QCOMPARE(GeneralTemplate82::firmwareUrl(QStringLiteral("192.168.1.10"), QString(209, 'a') + ".bin").size(), 238);
        QVERIFY(GeneralTemplate82::firmwareUrl(QStringLiteral("192.168.1.10"), QString(210, 'a') + ".bin").isEmpty());
    }

    // Each refusal is said before anything goes on the bus.
    void refusals_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("said");
        QTest::newRow("not on the LAN") << 1 << "fw(1).bin" << "Please select local network!";
        QTest::newRow("no file") << 0 << "" << "Please select upgrade file!";
        QTest::newRow("file gone") << 0 << "gone.bin" << "The upgrade file is invalid!";
        QTest::newRow("name too long") << 0 << QString(230, 'n') + ".bin" << "The name of the upgrade file is too long!";
    }

    void refusals()
    {
        QFETCH(int, style);
        QFETCH(QString, file);
        QFETCH(QString, said);
        if (file.startsWith(QLatin1Char('n'))) {
            QFile longName(files.filePath(file));
            QVERIFY(longName.open(QIODevice::WriteOnly));
        }
        auto page = openPage();
        if (!file.isEmpty())
            choose(*page, files.filePath(file));
        netStyle = style;
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        button(page.get(), "OTA Upgrade", "Upgrade")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spoken), QStringList{said});
        QCOMPARE(device->requestCount(0xA154), 0);
    }

    // A file dropped on the page while its upgrade job runs is refused with
    // the words every action during a job hears, and the path shown stays
    // the one being sent; at rest the same drop is taken.
    void aDropDuringTheUpgradeChangesNothing()
    {
        const QString other = files.filePath(QStringLiteral("other.bin"));
        {
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        auto page = openPage();
        choose(*page, firmware);
        device->holdOperation(0xA154);
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        button(page.get(), "OTA Upgrade", "Upgrade")->click();
        QTRY_COMPARE(device->heldCount(), 1);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(other)});
        const auto dropOnPage = [&] {
            const QPoint at = page->pathLabel()->mapTo(page.get(), page->pathLabel()->rect().center());
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(page.get(), &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(page.get(), &drop);
        };
        dropOnPage();
        QCOMPARE(page->pathLabel()->text(), firmware);
        QVERIFY(messages(spoken).contains(QStringLiteral("Working...,please wait for moment!")));
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(page.get()));
        dropOnPage();
        QCOMPARE(page->pathLabel()->text(), other);
    }

    // The device is told where to fetch; the file goes to it once; a second
    // Upgrade replaces the server; a refresh stops it.
    void upgradeServesOnce()
    {
        auto page = openPage();
        choose(*page, firmware);
        QCOMPARE(page->pathLabel()->text(), firmware);
        button(page.get(), "OTA Upgrade", "Upgrade")->click();
        QVERIFY(waitIdle(page.get()));
        const QByteArray request = device->requests().last();
        const QByteArray url = "http://127.0.0.3:8081/fw%281%29.bin";
        QCOMPARE(int(uchar(request.at(16))), 17 + url.size());
        QCOMPARE(request.mid(25, 6 + url.size()).toHex(), (hex("8145010201") + char(url.size()) + url).toHex());
        QTRY_VERIFY(page->fileServer() && page->fileServer()->isListening());
        QVERIFY(logText(*page).contains(QStringLiteral("The server has started,port: 8081")));
        QCOMPARE(fetch(QString::fromLatin1(url)), firmwareBytes);
        QTRY_VERIFY(!page->fileServer());
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QVERIFY(fetch(QString::fromLatin1(url), &error).isEmpty());
        QVERIFY(error != QNetworkReply::NoError);

        button(page.get(), "OTA Upgrade", "Upgrade")->click();
        QVERIFY(waitIdle(page.get()));
        QTRY_VERIFY(page->fileServer());
        const OtaServer *first = page->fileServer();
        QPointer<const OtaServer> gone(first);
        button(page.get(), "OTA Upgrade", "Upgrade")->click();
        QVERIFY(waitIdle(page.get()));
        QTRY_VERIFY(page->fileServer() && page->fileServer() != first);
        QTRY_VERIFY(gone.isNull());
        QVERIFY(page->fileServer()->isListening());
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
        page->refresh();
        QVERIFY(!page->fileServer());
        QVERIFY(waitIdle(page.get()));
    }

    // No reply: a red line and no server; a server no device asks stops by itself.
    void noReplyAndNoFetch()
    {
        auto page = openPage();
        choose(*page, firmware);
        device->setBehaviour(0xA154, SimDevice::Behaviour::Silent);
        button(page.get(), "OTA Upgrade", "Upgrade")->click();
        QVERIFY(waitIdle(page.get()));
        QTRY_VERIFY(logText(*page).contains(QStringLiteral("Enter boot loader timeout.")));
        QVERIFY(!page->fileServer());
        device->setBehaviour(0xA154, SimDevice::Behaviour::Answer);
        page->setFetchWait(50);
        button(page.get(), "OTA Upgrade", "Upgrade")->click();
        QVERIFY(waitIdle(page.get()));
        QTRY_VERIFY(page->fileServer());
        QTRY_VERIFY(!page->fileServer());
        QVERIFY(logText(*page).contains(QStringLiteral("the server has stopped")));
        // The log keeps what it is told as text.
        page->logMessage(QStringLiteral("<b>x</b>"), false);
        QVERIFY(logText(*page).contains(QStringLiteral("<b>x</b>")));
    }
};

QTEST_MAIN(TestAirPurifierPage)
#include "tst_airpurifierpage.moc"
