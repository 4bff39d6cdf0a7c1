// The Zigbee command table's rows as the 8-byte records they go out as:
// [NO. - 1, type, subnet, device, p1..p4], written out byte by byte, and the
// records a device reports shown and encoded again unchanged.
#include "commandrows.h"
#include "commandtabledialogs.h"
#include "commandvocabulary.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "threadtablewidget.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include <memory>

class TestZigbeeCommandRecords : public QObject
{
    Q_OBJECT

    static QByteArray recordOf(QTableWidget *source)
    {
        ZigbeeEditFunctionDlg editor;
        editor.setDeviceContext(1, 100, 32943, QStringLiteral("1-100-Gateway"), QStringLiteral("ZB"), QString());
        editor.srcTable = source;
        editor.loadCommandTable();
        return editor.record(0);
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
    }

    void rowsToRecords_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("lighting 02:05")
            << QStringList{"3", "Single Channel Lighting", "1", "12", "5(Channel NO.)", "80(Intensity %)",
                           "02:05(Running Time(mm:ss))", "N/A"}
            << QByteArray("02 59 01 0c 05 50 00 7d");
        QTest::newRow("modbus register")
            << QStringList{"1", "Modbus Holding Register", "1(IPPort DevID)", "2(Modbus DevID)", "1000(Address NO.)",
                           "4660", "N/A", "N/A"}
            << QByteArray("00 74 01 02 03 e8 12 34");
        QTest::newRow("broadcast scene") << QStringList{"2", "Broadcast Scene", "1", "20", "All Areas", "7(Scene NO.)", "N/A", "N/A"}
                                         << QByteArray("01 55 01 14 ff 07 00 00");
        QTest::newRow("broadcast scene, an area shown")
            << QStringList{"2", "Broadcast Scene", "1", "20", "3(Area NO.)", "7(Scene NO.)", "N/A", "N/A"}
            << QByteArray("01 55 01 14 ff 07 00 00");
        QTest::newRow("specify song 300") << QStringList{"1", "Audio Player", "1", "50", "Play Specify Song", "2", "300", "N/A"}
                                          << QByteArray("00 67 01 32 06 02 01 2c");
        QTest::newRow("upb scene activate")
            << QStringList{"1", "UPB Scene", "1", "2", "5(Scene ID)", "Scene", "Activate", "3(Fade)"}
            << QByteArray("00 71 01 02 05 00 01 03");
        QTest::newRow("upb go to level")
            << QStringList{"1", "UPB Scene", "1", "2", "5(Scene ID)", "Go To Level", "40(Level)", "3(Fade)"}
            << QByteArray("00 71 01 02 05 01 28 03");
        QTest::newRow("unknown type") << QStringList{"1", "Nothing Known", "1", "2", "7", "8", "N/A", "N/A"}
                                      << QByteArray("00 00 01 02 07 08 00 00");
    }

    void rowsToRecords()
    {
        QFETCH(QStringList, row);
        QFETCH(QByteArray, record);
        auto source = PageFixture::sourceTable({row});
        QCOMPARE(recordOf(source.get()).toHex(' '), record);
    }

    // A record as the device reports it comes back byte for byte.
    void recordsComeBack_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("lighting") << QByteArray("02 59 01 0c 05 50 00 7d");
        QTest::newRow("modbus register") << QByteArray("00 74 01 02 03 e8 12 34");
        QTest::newRow("broadcast scene") << QByteArray("01 55 01 14 ff 07 00 00");
        QTest::newRow("specify song") << QByteArray("00 67 01 32 06 02 01 2c");
        QTest::newRow("bytes no text names") << QByteArray("04 55 01 14 03 07 09 0a");
    }

    void recordsComeBack()
    {
        QFETCH(QByteArray, record);
        const QByteArray bytes = QByteArray::fromHex(record);
        ThreadTableWidget source;
        source.setColumnCount(8);
        appendCommandRow(&source, reinterpret_cast<const uchar *>(bytes.constData()), 1, false, QString());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(source.QTableWidget::rowCount(), 1);
        QCOMPARE(recordOf(&source).toHex(' '), record);
    }

    // A gateway's and a converter's key tables word one hint apart from the
    // Zigbee editor's (a number typed takes the hint); the bytes are the same.
    void hintsWordedApart_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<QString>("cell");
        QTest::newRow("zigbee editor") << 0 << "5(Sequene NO.)";
        QTest::newRow("gateway key") << 1 << "5(Sequence NO.)";
        QTest::newRow("converter remote key") << 2 << "5(Sequence NO.)";
    }

    void hintsWordedApart()
    {
        QFETCH(int, words);
        QFETCH(QString, cell);
        const CommandVocabulary *vocabularies[] = {&Vocabularies::zigbee, &Vocabularies::gatewayKey,
                                                   &Vocabularies::remoteKey};
        auto source = PageFixture::sourceTable({{"1", "Sequence Switch", "1", "2", "1(Area NO.)", "5", "N/A", "N/A"}});
        ZigbeeEditFunctionDlg editor(nullptr, *vocabularies[words]);
        editor.setDeviceContext(1, 100, 32943, QStringLiteral("1-100-Gateway"), QStringLiteral("ZB"), QString());
        editor.srcTable = source.get();
        editor.loadCommandTable();
        editor.commandTableWidgetItemClicked(editor.table()->QTableWidget::item(0, 0));
        auto *scene = qobject_cast<QLineEdit *>(editor.table()->cellWidget(0, 5));
        scene->clear();
        PageFixture::typeInto(scene, QStringLiteral("5"));
        const QVector<QByteArray> records = editor.rowRecords();
        QCOMPARE(editor.table()->QTableWidget::item(0, 5)->text(), cell);
        QCOMPARE(records.value(0).toHex(' '), QByteArray("00 56 01 02 01 05 00 00"));
    }
};

QTEST_MAIN(TestZigbeeCommandRecords)
#include "tst_zigbeecommandrecords.moc"
