// The Zigbee gateway's scene page and its setup dialog against a simulated
// gateway: the device lists read over the bus (server style) and as raw
// gateway frames on the local network, where a frame with a wrong CRC, from
// another gateway or whose records overrun it is never taken; the channel
// entries by kind and firmware; and the channel scene saves byte by byte.
#include "broadcastsocket.h"
#include "busframes.h"
#include "crc16.h"
#include "buspeer.h"
#include "cellkeys.h"
#include "gatewaylists.h"
#include "globals.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "zigbeepeers.h"
#include "zigbeescenepage.h"
#include "zigbeescenesetupdlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using namespace ZigbeePeers;

const QHostAddress gatewayAddress(QStringLiteral("127.0.0.2"));
// The server the tool reaches in server style: this test's own address.
const QHostAddress serverAddress(QStringLiteral("127.0.0.83"));

QByteArray stored(const QByteArray &text)
{
    return text + QByteArray(20 - text.size(), char(0xFF));
}

QStringList row(const QTableWidget *table, int r)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem *item = table->item(r, c);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

void choose(QTableWidget *table, int r, int c, int index)
{
    auto *combo = qobject_cast<QComboBox *>(table->cellWidget(r, c));
    QVERIFY(combo);
    PageFixture::pick(combo, index);
}

const QList<QStringList> expectedChannels{
    {"5", "Lamp", "Cool Warm", "Enable", "Level:40%;Temperature:4600(Kelvin);"},
    {"7", "", "On Off", "Disable", "On"}};

} // namespace

class TestZigbeeScenes : public QObject
{
    Q_OBJECT

    // The setup of scene 1 of area 1 as the page opens it.
    template<class Page>
    static void prepareSetup(ZigbeeSceneSetupDlg &dialog, Page &page)
    {
        dialog.setDeviceContext(1, 2, 32949, page.info, page.model, QString());
        dialog.srcTable = page.channelTable;
        dialog.areaNo = 1;
        dialog.sceneNo = 1;
        dialog.initDevice();
    }

    SimDevice *gateway = nullptr;
    GatewayLists served;
    QList<QByteArray> frameRequests;
    QList<QByteArray> busContents;     // 0x2024 contents, in order
    // The frames that answer the first request of a category in place of its list.
    QHash<int, QList<QByteArray>> firstFrames;
    QTcpServer server;
    QByteArray stream;
    QUdpSocket frameSender;
    int channelStatus7 = 0xF8;
    // Channel 5's entry after its type: action, level, hue, saturation, step.
    QByteArray channel5Entry = hex("01280000" "32");
    bool wrongNumbersPage = false;   // the record-number reply names another page

    QByteArray answer(quint16 operation, const QByteArray &content)
    {
        switch (operation) {
        case 0xEFFD: return QByteArray("Kez V1.00");
        case 0xF00A: return content.left(1) + stored("Area" + QByteArray::number(content.at(0)));
        case 0xF024: return content.left(2) + stored("Scene" + QByteArray::number(content.at(1)));
        case 0x2024: break;
        default: return QByteArray();
        }
        busContents << content;
        const QByteArray sub = content.left(2);
        if (sub == hex("f701"))
            return hex("f701f80002");
        if (sub == hex("f702"))
            return hex("f702f800020507");
        if (sub == hex("f705"))
            return content.at(2) == 5 ? hex("f705f803") + channel5Entry : hex("f705f80702010000" "00");
        if (sub == hex("f706"))
            return content.left(2) + QByteArray(1, char(content.at(2) == 7 ? channelStatus7 : 0xF8));
        if (uchar(content.at(0)) == 0x7A)
            return served.numbersReply(uchar(content.at(1)), uchar(content.at(2)) + (wrongNumbersPage ? 1 : 0));
        if (uchar(content.at(0)) == 0x7B)
            return served.detailReply(uchar(content.at(1)) << 8 | uchar(content.at(2)));
        return QByteArray();
    }

    QByteArray listFrame(int subnet, int device, int category, int page, int pages, const QList<QByteArray> &records,
                         int count = -1) const
    {
        QByteArray data = hex("0010");
        data.append(char(subnet)).append(char(device)).append(char(category)).append(char(page));
        data.append(char(pages)).append(char(count < 0 ? records.size() : count));
        for (const QByteArray &record : records)
            data.append(record);
        return Bus::buildGatewayFrame(0x00B9, data);
    }

    void frameArrived(const QByteArray &frame)
    {
        if (frame.size() < 14 || uchar(frame.at(0)) != 0xCC)
            return;
        frameRequests << frame;
        const int category = uchar(frame.at(10));
        const int page = uchar(frame.at(11));
        // A try answered by frames that are no answer gets no answer besides.
        QList<QByteArray> replies = firstFrames.take(category);
        if (replies.isEmpty())
            replies << listFrame(1, 2, category, page, served.pages(category), served.page(category, page));
        for (const QByteArray &reply : replies)
            frameSender.writeDatagram(reply, QHostAddress::LocalHost, TestEnv::busPort());
    }

    std::unique_ptr<SceneTemplate2> readPage(int type)
    {
        auto page = std::make_unique<SceneTemplate2>();
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-Gateway"), QStringLiteral("GW"), QString());
        page->refresh();
        if (!waitIdle(page.get()))
            return nullptr;
        return page;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        connect(&server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *client = server.nextPendingConnection();
            connect(client, &QTcpSocket::readyRead, client, [this, client] {
                stream += client->readAll();
                while (stream.size() > 16 && stream.size() >= 16 + uchar(stream.at(16))) {
                    const QByteArray datagram = stream.left(16 + uchar(stream.at(16)));
                    stream.remove(0, datagram.size());
                    const quint16 operation = quint16(uchar(datagram.at(21)) << 8 | uchar(datagram.at(22)));
                    const QByteArray reply = answer(operation, datagram.mid(25, uchar(datagram.at(16)) - 11));
                    if (!reply.isEmpty())
                        client->write(gateway->buildReply(datagram, operation + 1, reply, 1, 2));
                }
            });
        });
        QVERIFY(server.listen(serverAddress, 6010));
    }

    void init()
    {
        netStyle = 0;
        channel5Entry = hex("01280000" "32");
        QVERIFY(TestEnv::openLoopbackBus(gatewayAddress.toString()));
        gateway = new SimDevice(gatewayAddress, TestEnv::busPort(), 1, 2, 32949, this);
        for (quint16 operation : {0xEFFD, 0xF00A, 0xF024, 0x2024})
            gateway->setResponder(operation, [this, operation](const QByteArray &d) {
                return answer(operation, d.mid(25, uchar(d.at(16)) - 11));
            });
        connect(gateway, &SimDevice::requestReceived, this, &TestZigbeeScenes::frameArrived);
        zigbeeGatewayLists().clear(BusAddress{1, 2});
        served = GatewayLists();
        served.wires[0x11] = {gatewayWire(93, 0x0101, "00AA", "0005", "Bulb", "Lamp", 1, {{75, hex("05")}, {76, hex("01")}})};
        frameRequests.clear();
        busContents.clear();
        firstFrames.clear();
        channelStatus7 = 0xF8;
        wrongNumbersPage = false;
    }

    void cleanup()
    {
        delete gateway;
        gateway = nullptr;
        busSocket.closeSockets();
        netStyle = 0;
    }

    // On the local network the lists come as frames, one per page of each
    // category; frames that are not a sound answer from this gateway are dropped.
    void listsOverFrames()
    {
        const QByteArray lamp = served.wires.value(0x11).first();
        QByteArray badCrc = listFrame(1, 2, 0x11, 0, 1, {lamp});
        badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 0x5A);
        // Another gateway's answer, then one that claims two records but holds one.
        firstFrames[0x11] = {badCrc, listFrame(1, 3, 0x11, 0, 1, {lamp}), listFrame(1, 2, 0x11, 0, 1, {lamp}, 2)};
        auto page = readPage(32949);
        QVERIFY(page);
        QCOMPARE(row(page->channelTable, 0), expectedChannels.at(0));
        QCOMPARE(row(page->channelTable, 1), expectedChannels.at(1));
        // Power management, lighting twice (the overrun used up a try), curtain.
        QStringList asked;
        for (const QByteArray &frame : qAsConst(frameRequests))
            asked << QString::fromLatin1(frame.mid(8, 4).toHex());
        QCOMPARE(asked, (QStringList{"01021000", "01021100", "01021100", "01021300"}));
        QCOMPARE(frameRequests.first(), Bus::buildGatewayFrame(0x00B8, hex("0010") + hex("01021000")).left(12)
                                            + frameRequests.first().right(2));
        QVERIFY(checkCrc(reinterpret_cast<const uchar *>(frameRequests.first().constData()), 12));
        for (const QByteArray &content : qAsConst(busContents))
            QVERIFY(uchar(content.at(0)) != 0x7A && uchar(content.at(0)) != 0x7B);
        // A list once read is not read again while it holds devices; the empty ones are.
        frameRequests.clear();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        asked.clear();
        for (const QByteArray &frame : qAsConst(frameRequests))
            asked << QString::fromLatin1(frame.mid(8, 4).toHex());
        QCOMPARE(asked, (QStringList{"01021000", "01021300"}));
    }

    // Through a server the lists come by record numbers and details; no frame.
    void listsOverTheBus()
    {
        netStyle = 1;
        serverIp = serverAddress.toString();
        ipPortMac = QStringLiteral("127.0.0.2:6000:00-00-00-00-00-00-00-01");
        QVERIFY(busSocket.openNetwork());
        QTRY_VERIFY(busSocket.isNetworkOpen());
        auto page = readPage(32949);
        QVERIFY(page);
        QCOMPARE(row(page->channelTable, 0), expectedChannels.at(0));
        QCOMPARE(frameRequests.size(), 0);
        QStringList lists;
        for (const QByteArray &content : qAsConst(busContents)) {
            if (uchar(content.at(0)) == 0x7A || uchar(content.at(0)) == 0x7B)
                lists << QString::fromLatin1(content.toHex());
        }
        QCOMPARE(lists, (QStringList{"7a1000", "7a1100", "7b0101", "7a1300"}));
    }

    // A failure of the device-list read is worded in the page's own words.
    void listFailureTranslated()
    {
        // Marks what is translated in the page's context, and only that.
        struct Marking : QTranslator
        {
            QString translate(const char *context, const char *text, const char *, int) const override
            {
                return qstrcmp(context, "SceneTemplate2") == 0 ? QStringLiteral("<%1>").arg(QLatin1String(text))
                                                                 : QString();
            }
        } marking;
        QCoreApplication::installTranslator(&marking);
        netStyle = 1;
        serverIp = serverAddress.toString();
        ipPortMac = QStringLiteral("127.0.0.2:6000:00-00-00-00-00-00-00-01");
        QVERIFY(busSocket.openNetwork());
        QTRY_VERIFY(busSocket.isNetworkOpen());
        wrongNumbersPage = true;
        auto page = std::make_unique<SceneTemplate2>();
        page->setDeviceContext(1, 2, 32949, QStringLiteral("1-2-Gateway"), QStringLiteral("GW"), QString());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        const bool idle = waitIdle(page.get());
        QCoreApplication::removeTranslator(&marking);
        QVERIFY(idle);
        QCOMPARE(PageFixture::messages(said), QStringList{"<Failed To Get Record NO!>"});
    }

    // The older gateway before 1.3 sends the channel scene read without the area.
    void channelSceneRequest_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QString>("request");
        QTest::newRow("32943 at 1.2") << 32943 << QByteArray("Kez V1.20") << "f7050501";
        QTest::newRow("32943 at 1.3") << 32943 << QByteArray("Kez V1.30") << "f705050101";
        QTest::newRow("32949") << 32949 << QByteArray("Kez V1.00") << "f705050101";
    }

    void channelSceneRequest()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(QString, request);
        gateway->setResponder(0xEFFD, [firmware](const QByteArray &) { return firmware; });
        auto page = readPage(type);
        QVERIFY(page);
        QStringList entries;
        for (const QByteArray &content : qAsConst(busContents)) {
            if (content.startsWith(hex("f705")))
                entries << QString::fromLatin1(content.toHex());
        }
        QCOMPARE(entries.first(), request);
        // Scenes 1 to 10: typing more gives 10.
        page->sceneToEdit->setText(QStringLiteral("12"));
        QCOMPARE(page->sceneToEdit->text(), QStringLiteral("10"));
    }

    void entryTexts_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("dimmer") << hex("010128000000") << QStringList{"Dimmer", "Enable", "40(Intensity %)"};
        QTest::newRow("hsl") << hex("02021e781400") << QStringList{"HSL", "Disable", "Level:30%;Hue:120;Saturation:20;"};
        QTest::newRow("cool warm 2700") << hex("030164000064")
                                        << QStringList{"Cool Warm", "Enable", "Level:100%;Temperature:2700(Kelvin);"};
        QTest::newRow("on off, off") << hex("070100000000") << QStringList{"On Off", "Enable", "Off"};
    }

    void entryTexts()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QStringList, texts);
        QCOMPARE(SceneTemplate2::entryTexts(entry), texts);
    }

    void saveContent_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("content");
        QTest::newRow("dimmer 40") << "Dimmer" << "Enable" << "40(Intensity %)" << "f7060902030128000000";
        QTest::newRow("2700 K") << "Cool Warm" << "Enable" << "Level:60%;Temperature:2700(Kelvin);"
                                << "f706090203013c000064";
        QTest::newRow("6500 K") << "Cool Warm" << "Enable" << "Level:60%;Temperature:6500(Kelvin);"
                                << "f706090203013c000000";
        QTest::newRow("4000 K") << "Cool Warm" << "Enable" << "Level:60%;Temperature:4000(Kelvin);"
                                << "f706090203013c000041";
        QTest::newRow("hsl") << "HSL" << "Enable" << "Level:30%;Hue:120;Saturation:20;" << "f706090203011e781400";
        QTest::newRow("on") << "On Off" << "Enable" << "On" << "f7060902030164000000";
        QTest::newRow("disabled off") << "On Off" << "Disable" << "Off" << "f7060902030000000000";
    }

    void saveContent()
    {
        QFETCH(QString, type);
        QFETCH(QString, action);
        QFETCH(QString, state);
        QFETCH(QString, content);
        QCOMPARE(QString::fromLatin1(ZigbeeSceneSetupDlg::saveContent(9, 2, 3, type, action, state).toHex()), content);
    }

    // A key typed on channel 5's cells as a person types it: its number
    // clicked, Right to the cell, the key. The colour temperature's control
    // leaves the key: it is dropped and the dialog stays; the action's box
    // finds no action by these keys. Left, the cell shows what goes: the
    // channel as read, enabled at 40% and 4600 K.
    void aKeyTypedOnASceneChannelCell_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        for (const auto &key : CellKeys::typedKeys()) {
            QTest::newRow(qPrintable(QStringLiteral("colour temperature, %1").arg(key.first)))
                << 4 << key.second << "Level:40%;Temperature:4600(Kelvin);";
            // Space opens the box's list.
            if (key.second != Qt::Key_Space)
                QTest::newRow(qPrintable(QStringLiteral("action, %1").arg(key.first))) << 3 << key.second << "Enable";
        }
    }

    void aKeyTypedOnASceneChannelCell()
    {
        QFETCH(int, column);
        QFETCH(int, key);
        QFETCH(QString, shown);
        auto page = readPage(32949);
        QVERIFY(page);
        ZigbeeSceneSetupDlg dialog(page.get());
        dialog.resize(1000, 500);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        prepareSetup(dialog, *page);
        QVERIFY(waitIdle(&dialog));
        const QString typed = CellKeys::typeAt(dialog.table(), 0, column, key);
        QVERIFY2(typed.isEmpty(), qPrintable(typed));
        QVERIFY(dialog.isVisible());
        QCOMPARE(CellKeys::shownAfterLeaving(dialog.table(), 0, column), shown);
    }

    // An action picked away and back is the user's: the row goes out with
    // the action it shows, the rest as the gateway holds it.
    void actionPickedBack()
    {
        auto page = readPage(32949);
        QVERIFY(page);
        busContents.clear();
        ZigbeeSceneSetupDlg dialog(page.get());
        prepareSetup(dialog, *page);
        emit dialog.table()->itemClicked(dialog.table()->item(0, 0));
        choose(dialog.table(), 0, 3, 0);
        choose(dialog.table(), 0, 3, 1);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QStringList sent;
        for (const QByteArray &content : qAsConst(busContents))
            sent << QString::fromLatin1(content.toHex());
        QCOMPARE(sent, QStringList{"f7060501010128000032"});
    }

    // A cool-warm entry beyond the editor's bars (a level past 100, a step
    // past 100: below 2700 K): the row and its editor show it as read; a key
    // at one bar's end sends that part as the bar holds it and the other as
    // the gateway's byte.
    void coolWarmBeyondReach_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("bar"); // 0 the level's, 1 the temperature's
        QTest::addColumn<QString>("sent");
        // Step 120: 6500 - 120 × 38 = 1940 K.
        QTest::newRow("1940 K, the level at its end") << hex("01280000" "78") << "Level:40%;Temperature:1940(Kelvin);"
                                                      << 0 << "f7060501010164000078";
        QTest::newRow("level 150, the kelvin at its end") << hex("01960000" "32")
                                                          << "Level:150%;Temperature:4600(Kelvin);" << 1
                                                          << "f7060501010196000000";
    }

    void coolWarmBeyondReach()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, state);
        QFETCH(int, bar);
        QFETCH(QString, sent);
        channel5Entry = entry;
        auto page = readPage(32949);
        QVERIFY(page);
        QCOMPARE(row(page->channelTable, 0).at(4), state);
        busContents.clear();
        ZigbeeSceneSetupDlg dialog(page.get());
        prepareSetup(dialog, *page);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        emit dialog.table()->itemClicked(dialog.table()->item(0, 0));
        QWidget *editor = dialog.table()->cellWidget(0, 4);
        QVERIFY(editor);
        const QList<QScrollBar *> bars = editor->findChildren<QScrollBar *>();
        QCOMPARE(bars.size(), 2);
        PageFixture::pressSlider(bars.at(bar), Qt::Key_End);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QStringList contents;
        for (const QByteArray &content : qAsConst(busContents))
            contents << QString::fromLatin1(content.toHex());
        QCOMPARE(contents, QStringList{sent});
    }

    // A cool-warm step past the bar's 100 (2700 K): said as read, by the
    // formula's kelvin while it is one (6500 - 38 × step), else by the step;
    // the row and the editor say the same. Untouched (only the level's bar
    // keyed) the step goes as read; the temperature bar keyed to its end
    // sends 6500 K (step 0), which the editor then says.
    void coolWarmStepsPastTheBar_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("kelvin");
        QTest::addColumn<int>("bar"); // 0 the level's, 1 the temperature's
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("shownAfter");
        const QList<std::pair<QByteArray, QString>> steps{{hex("64"), "2700(Kelvin)"},
                                                          {hex("65"), "2662(Kelvin)"},
                                                          {hex("96"), "800(Kelvin)"},
                                                          {hex("ff"), "step 255"}};
        for (const auto &step : steps) {
            const QString name = QString::number(uchar(step.first.at(0)));
            QTest::newRow(qPrintable("step " + name + ", untouched"))
                << hex("01280000") + step.first << step.second << 0
                << "f70605010101640000" + QString::fromLatin1(step.first.toHex()) << step.second;
            QTest::newRow(qPrintable("step " + name + ", touched"))
                << hex("01280000") + step.first << step.second << 1 << "f7060501010128000000" << "6500(Kelvin)";
        }
    }

    void coolWarmStepsPastTheBar()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, kelvin);
        QFETCH(int, bar);
        QFETCH(QString, sent);
        QFETCH(QString, shownAfter);
        channel5Entry = entry;
        auto page = readPage(32949);
        QVERIFY(page);
        QCOMPARE(row(page->channelTable, 0).at(4), "Level:40%;Temperature:" + kelvin + ";");
        busContents.clear();
        ZigbeeSceneSetupDlg dialog(page.get());
        prepareSetup(dialog, *page);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        emit dialog.table()->itemClicked(dialog.table()->item(0, 0));
        QWidget *editor = dialog.table()->cellWidget(0, 4);
        QVERIFY(editor);
        const QList<QLineEdit *> fields = editor->findChildren<QLineEdit *>();
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields.at(3)->text(), kelvin);
        const QList<QScrollBar *> bars = editor->findChildren<QScrollBar *>();
        QCOMPARE(bars.size(), 2);
        PageFixture::pressSlider(bars.at(bar), Qt::Key_End);
        QCOMPARE(fields.at(3)->text(), shownAfter);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QStringList contents;
        for (const QByteArray &content : qAsConst(busContents))
            contents << QString::fromLatin1(content.toHex());
        QCOMPARE(contents, QStringList{sent});
    }

    // A full channel (0xF9) stops the save after the rows before it, which the
    // page's table then holds.
    void fullChannelStopsTheSave()
    {
        auto page = readPage(32949);
        QVERIFY(page);
        channelStatus7 = 0xF9;
        busContents.clear();
        ZigbeeSceneSetupDlg dialog(page.get());
        prepareSetup(dialog, *page);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QVERIFY(busContents.isEmpty());
        QCOMPARE(messages(said), QStringList{"The data has not been changed!"});
        said.clear();
        emit dialog.table()->itemClicked(dialog.table()->item(0, 0));
        choose(dialog.table(), 0, 3, 0);
        emit dialog.table()->itemClicked(dialog.table()->item(1, 0));
        choose(dialog.table(), 1, 3, 1);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"The 7th channel supports up to 10 scenes,can't add anymore!"});
        QStringList sent;
        for (const QByteArray &content : qAsConst(busContents))
            sent << QString::fromLatin1(content.toHex());
        // Channel 7 enabled: its level, left alone, goes back as the gateway's byte (1), not as "On".
        QCOMPARE(sent, (QStringList{"f7060501010028000032", "f7060701010101000000"}));
        QCOMPARE(row(page->channelTable, 0).at(3), QStringLiteral("Disable"));
        QCOMPARE(row(page->channelTable, 1).at(3), QStringLiteral("Disable"));
        QVERIFY(dialog.isChanged());
    }
};

QTEST_MAIN(TestZigbeeScenes)
#include "tst_zigbeescenes.moc"
