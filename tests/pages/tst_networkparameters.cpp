// The network-parameter group of the DMX controller and the older gateway:
// the 16- and 19-byte records both ways against the simulated device.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "globals.h"
#include "devicepage.h"
#include "dmxgeneralpage.h"
#include "settings.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "generalpage.h"
#include "networkparameters.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using namespace BusRequests;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// A General page holding only the group, as the two pages add it.
class NetworkPage : public GeneralPage
{
public:
    explicit NetworkPage(bool dmx)
    {
        network = &addBlock(NetworkParameters::block(dmx, dmx ? 4 : 7));
        NetworkParameters::finish(*network);
    }
    QStringList texts() const
    {
        QStringList out;
        for (int i = 0; i < network->fieldCount(); ++i)
            out << network->widgetAs<QLineEdit>(i)->text();
        return out;
    }
    QLineEdit *edit(int i) const { return network->widgetAs<QLineEdit>(i); }
    Block *network;
};

} // namespace

class TestNetworkParameters : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

private slots:
    void initTestCase() { PageFixture::prepare(); }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 32, this);
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
        device->setReply(0x000E, QByteArray("Unit"));
        device->setReply(0xF003, hex("0102030405060708"));
    }

    void cleanup()
    {
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    void bothRecords_data()
    {
        QTest::addColumn<bool>("dmx");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<int>("lengthByte");
        QTest::newRow("DMX controller")
            << true << hex("c0a800ff0a0000010102030405061f90070050")
            << QStringList{"192.168.0.255", "8080", "10.0.0.1", "1", "2", "3", "4", "5", "6", "7", "80"}
            << hex("c0a800ffc0a800000102030405ff1f90ff0050") << 30;
        QTest::newRow("older gateway")
            << false << hex("c0a800ff0a0000010102030405061f90")
            << QStringList{"192.168.0.255", "8080", "10.0.0.1", "1", "2", "3", "4", "5", "6"}
            << hex("c0a800ffc0a800000102030405ff1f90") << 27;
    }

    void bothRecords()
    {
        QFETCH(bool, dmx);
        QFETCH(QByteArray, record);
        QFETCH(QStringList, shown);
        QFETCH(QByteArray, saved);
        QFETCH(int, lengthByte);
        NetworkPage page(dmx);
        page.setDeviceContext(1, 2, dmx ? 32 : 1201, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page.show();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        // Before a good read a save is refused.
        page.network->saveButton()->click();
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
        device->setReply(0xF037, record);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.texts(), shown);
        // The port and the first three MAC bytes are shown only.
        QVERIFY(!page.edit(1)->isEnabled() && !page.edit(3)->isEnabled() && page.edit(6)->isEnabled());
        // An incomplete route address fills up with zeros; typed values are capped.
        PageFixture::typeInto(page.edit(2), QStringLiteral("192.168"));
        page.edit(8)->clear();
        QTest::keyClicks(page.edit(8), "300");
        if (dmx) {
            page.edit(9)->clear();
            QTest::keyClicks(page.edit(9), "300");
        }
        said.clear();
        page.network->saveButton()->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xF039), QList<QByteArray>{saved});
        for (const QByteArray &datagram : device->requests()) {
            if (operationOf(datagram) == 0xF039)
                QCOMPARE(int(uchar(datagram.at(16))), lengthByte);
        }
        // No reply to the read: the group stays empty.
        device->setBehaviour(0xF037, SimDevice::Behaviour::Silent);
        said.clear();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Get Network Parameters (Time Out)!"});
        QCOMPARE(page.edit(0)->text(), QString());
    }

    void intensityScaleIsAskedAndStored()
    {
        QMessageBox::StandardButton answer = QMessageBox::Yes;
        int asked = 0;
        UserPrompt::setResponder([&](const UserPrompt::Request &) {
            ++asked;
            return UserPrompt::Answer{answer, {}};
        });
        auto stored = [] {
            QString value;
            readIniSetting(QStringLiteral("kez_name"), QStringLiteral("intenstiy_change_to_255"), value);
            return value;
        };
        GeneralTemplate5 page;
        page.setDeviceContext(1, 2, 32, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QVERIFY(!page.intensityBox()->isChecked());
        QCOMPARE(asked, 0);
        QCOMPARE(stored(), QString());
        page.intensityBox()->click();
        QCOMPARE(stored(), QStringLiteral("1"));
        // No keeps the stored scale, and the box shows it again.
        answer = QMessageBox::No;
        page.intensityBox()->click();
        QCOMPARE(stored(), QStringLiteral("1"));
        QVERIFY(page.intensityBox()->isChecked());
        QCOMPARE(asked, 2);
        // A later refresh does not read the setting again nor ask.
        writeIniSetting(QStringLiteral("kez_name"), QStringLiteral("intenstiy_change_to_255"), QStringLiteral("0"));
        page.refresh();
        QVERIFY(waitIdle(&page));
        QVERIFY(page.intensityBox()->isChecked());
        QCOMPARE(asked, 2);
        // A new page starts from what is stored.
        GeneralTemplate5 next;
        next.setDeviceContext(1, 2, 32, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        next.refresh();
        QVERIFY(waitIdle(&next));
        QVERIFY(!next.intensityBox()->isChecked());
        UserPrompt::clearResponder();
    }
};

QTEST_MAIN(TestNetworkParameters)
#include "tst_networkparameters.moc"
