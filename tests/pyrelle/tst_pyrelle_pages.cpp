// The transfer pages' own rules: the start checks in their order, the
// settings in System.cfg, the ID edits, the operation-type rule and drops.
#include "ciapcomdlg.h"
#include "ciapindirectdlg.h"
#include "ciapnetdlg.h"
#include "textutil.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

enum class Route { Serial, Network, Indirect };

std::unique_ptr<CIAPPageDlg> makePage(Route route)
{
    switch (route) {
    case Route::Serial:
        return std::make_unique<CIAPComDlg>();
    case Route::Network:
        return std::make_unique<CIAPNetDlg>();
    case Route::Indirect:
        break;
    }
    return std::make_unique<CIAPIndirectDlg>();
}

int addressId(Route route)
{
    return route == Route::Serial ? 1032 : 1046;
}

QStringList messages(const CIAPPageDlg &page)
{
    QStringList texts;
    const QStringList lines = page.logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const int arrow = line.indexOf(QStringLiteral("->>"));
        if (arrow >= 0)
            texts << line.mid(arrow + 3);
    }
    return texts;
}

QComboBox *list(CIAPPageDlg &page, int id)
{
    return page.controlAs<QComboBox>(id);
}

QLineEdit *edit(CIAPPageDlg &page, int id)
{
    return page.controlAs<QLineEdit>(id);
}

// Gives the address list an item to choose when the machine has none.
void chooseAddress(CIAPPageDlg &page, Route route, int index)
{
    QComboBox *addresses = list(page, addressId(route));
    if (addresses->count() == 0)
        addresses->addItem(route == Route::Serial ? QStringLiteral("ttyNone") : QStringLiteral("127.0.0.1"));
    addresses->setCurrentIndex(index);
}

void waitForWorker(CIAPPageDlg &page)
{
    QTRY_VERIFY_WITH_TIMEOUT(!page.isTransferActive(), 30000);
    QCoreApplication::processEvents();
}

QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

Q_DECLARE_METATYPE(Route)

class PyrellePagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startChecks_data();
    void startChecks();
    void sendWhileATransferRuns();
    void emptySettings_data();
    void emptySettings();
    void settingsAfterClosing();
    void noChoiceIsKeptAsNoChoice();
    void idEdits_data();
    void idEdits();
    void operationType();
    void drops_data();
    void drops();
    void logLines();

private:
    std::unique_ptr<QTemporaryDir> folder;
};

void PyrellePagesTest::initTestCase()
{
    qputenv("KEZ_BUS_TARGET", "127.0.0.2");
}

// Every test starts from an empty program folder, so no settings linger.
void PyrellePagesTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    qputenv("KEZ_HOME", folder->path().toUtf8());
    setProgramFolder(folder->path());
}

void PyrellePagesTest::startChecks_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("object");
    QTest::addColumn<QString>("ids");
    QTest::addColumn<QString>("expected");

    const QString invalid = QStringLiteral("Invalid subnet id or device id!!!");
    const QString ids = QStringLiteral("1 2 3 4");
    QTest::newRow("serial: no port") << Route::Serial << -1 << 0 << 1 << 1 << ids
                                     << QStringLiteral("Please select a COM port!!!");
    QTest::newRow("network: no address") << Route::Network << -1 << 0 << 1 << 1 << ids
                                         << QStringLiteral("Please select a ip address!!!");
    QTest::newRow("gateway: no address") << Route::Indirect << -1 << 0 << 1 << 1 << ids
                                         << QStringLiteral("Please select a ip address!!!");
    QTest::newRow("no transfer mode") << Route::Serial << 0 << -1 << 1 << 1 << ids
                                      << QStringLiteral("Please select a transfer mode!!!");
    QTest::newRow("no operation type") << Route::Network << 0 << 0 << -1 << 1 << ids
                                       << QStringLiteral("Please select a operation type!!!");
    QTest::newRow("no operation object") << Route::Indirect << 0 << 0 << 1 << -1 << ids
                                         << QStringLiteral("Please select a operation object!!!");
    QTest::newRow("subnet 0") << Route::Serial << 0 << 0 << 1 << 1 << QStringLiteral("0 2 3 4") << invalid;
    QTest::newRow("device 0") << Route::Network << 0 << 0 << 1 << 1 << QStringLiteral("1 0 3 4") << invalid;
    QTest::newRow("gateway: target subnet 0") << Route::Indirect << 0 << 0 << 1 << 1 << QStringLiteral("1 2 0 4") << invalid;
    QTest::newRow("gateway: target device 0") << Route::Indirect << 0 << 0 << 1 << 1 << QStringLiteral("1 2 3 0") << invalid;
    QTest::newRow("backup of firmware") << Route::Serial << 0 << 0 << 0 << 0 << ids
                                        << QStringLiteral("Firmware don't support backup!!!");
    // The first failing check in the order wins.
    QTest::newRow("port before the IDs") << Route::Serial << -1 << 0 << 1 << 1 << QStringLiteral("0 0 0 0")
                                         << QStringLiteral("Please select a COM port!!!");
    QTest::newRow("mode before the object") << Route::Network << 0 << -1 << 1 << -1 << ids
                                            << QStringLiteral("Please select a transfer mode!!!");
    QTest::newRow("IDs before the firmware backup") << Route::Network << 0 << 0 << 0 << 0 << QStringLiteral("0 2 3 4")
                                                    << invalid;
    // Past the checks the worker runs and makes its own.
    QTest::newRow("backup of config data starts") << Route::Network << 0 << 0 << 0 << 2 << ids
                                                  << QStringLiteral("The path of recv file is invalid,please select file again!!!");
    QTest::newRow("serial restore without a file") << Route::Serial << 0 << 0 << 1 << 1 << ids
                                                   << QStringLiteral("Load file failed,please load file again!!!");
    QTest::newRow("gateway restore without a file") << Route::Indirect << 0 << 0 << 1 << 1 << ids
                                                    << QStringLiteral("Load file failed,please reload file!!!");
}

void PyrellePagesTest::startChecks()
{
    QFETCH(Route, route);
    QFETCH(int, address);
    QFETCH(int, mode);
    QFETCH(int, type);
    QFETCH(int, object);
    QFETCH(QString, ids);
    QFETCH(QString, expected);

    auto page = makePage(route);
    chooseAddress(*page, route, address);
    list(*page, 1033)->setCurrentIndex(mode);
    list(*page, 1034)->setCurrentIndex(type);
    list(*page, 1035)->setCurrentIndex(object);
    const QStringList values = ids.split(QLatin1Char(' '));
    edit(*page, 1036)->setText(values[0]);
    edit(*page, 1037)->setText(values[1]);
    if (route == Route::Indirect) {
        edit(*page, 1047)->setText(values[2]);
        edit(*page, 1048)->setText(values[3]);
    }
    page->OnClear();
    page->OnSend();
    waitForWorker(*page);
    QCOMPARE(messages(*page), QStringList({expected}));
    QVERIFY(page->controlAs<QPushButton>(1)->isEnabled());
}

void PyrellePagesTest::sendWhileATransferRuns()
{
    CIAPNetDlg page;
    chooseAddress(page, Route::Network, 0);
    list(page, 1033)->setCurrentIndex(1);
    list(page, 1034)->setCurrentIndex(0);
    list(page, 1035)->setCurrentIndex(2);
    edit(page, 1036)->setText(QStringLiteral("1"));
    edit(page, 1037)->setText(QStringLiteral("2"));
    const QString target = folder->filePath(QStringLiteral("never.bin"));
    edit(page, 1039)->setText(target);
    page.OnClear();
    // Nothing answers: the worker waits for the first block.
    page.OnSend();
    QVERIFY(page.isTransferActive());
    QVERIFY(!page.controlAs<QPushButton>(1)->isEnabled());
    page.OnSend();
    QCOMPARE(messages(page).constLast(), QStringLiteral("Thread is working...,please stop in the first!!!"));
    page.OnStop();
    waitForWorker(page);
    QVERIFY(page.controlAs<QPushButton>(1)->isEnabled());
    QVERIFY(!QFile::exists(target));
    QVERIFY(!messages(page).contains(QStringLiteral("Backup successfully!!!")));
}

void PyrellePagesTest::emptySettings_data()
{
    QTest::addColumn<Route>("route");
    QTest::newRow("serial") << Route::Serial;
    QTest::newRow("network") << Route::Network;
    QTest::newRow("gateway") << Route::Indirect;
}

void PyrellePagesTest::emptySettings()
{
    QFETCH(Route, route);
    QFile file(settingsFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    auto page = makePage(route);
    QCOMPARE(list(*page, 1033)->currentText(), QStringLiteral("Normal"));
    QCOMPARE(list(*page, 1034)->currentText(), QStringLiteral("Backup"));
    QCOMPARE(list(*page, 1035)->currentText(), QStringLiteral("Firmware"));
    QComboBox *addresses = list(*page, addressId(route));
    QCOMPARE(addresses->currentIndex(), addresses->count() > 0 ? 0 : -1);
    QCOMPARE(edit(*page, 1036)->text(), QStringLiteral("0"));
    QCOMPARE(edit(*page, 1037)->text(), QStringLiteral("0"));
    QCOMPARE(page->fillByte(), uchar(0));
    QCOMPARE(page->controlAs<QPushButton>(1)->text(), QStringLiteral("Read"));
    chooseAddress(*page, route, 0);
    page->OnClear();
    page->OnSend();
    QCOMPARE(messages(*page), QStringList({QStringLiteral("Invalid subnet id or device id!!!")}));
}

// Closing the pages writes every key of their sections as plain key=value
// lines, and the next pages come up with the same choices.
void PyrellePagesTest::settingsAfterClosing()
{
    const QString sendFile = folder->filePath(QStringLiteral("image file.bin"));
    const QString receiveFile = folder->filePath(QStringLiteral("backup.bin"));
    for (Route route : {Route::Serial, Route::Network, Route::Indirect}) {
        auto page = makePage(route);
        chooseAddress(*page, route, 0);
        list(*page, 1033)->setCurrentIndex(1);
        list(*page, 1034)->setCurrentIndex(1);
        list(*page, 1035)->setCurrentIndex(3);
        edit(*page, 1036)->setText(QStringLiteral("12"));
        edit(*page, 1037)->setText(QStringLiteral("34"));
        if (route == Route::Indirect) {
            edit(*page, 1047)->setText(QStringLiteral("56"));
            edit(*page, 1048)->setText(QStringLiteral("78"));
        }
        edit(*page, 1038)->setText(sendFile);
        edit(*page, 1039)->setText(receiveFile);
    }

    const QString text = fileText(settingsFilePath());
    const auto section = [&](const QString &name) {
        const int start = text.indexOf(QStringLiteral("[%1]\n").arg(name));
        const int end = text.indexOf(QLatin1Char('['), start + 1);
        return start < 0 ? QStringList() : text.mid(start, end < 0 ? -1 : end - start).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
    };
    const QStringList common{QStringLiteral("TransMode=1"), QStringLiteral("OprType=1"),
                             QStringLiteral("SubID=12"), QStringLiteral("DevID=34"),
                             QStringLiteral("OprObj=3"), QStringLiteral("SendFile=") + sendFile,
                             QStringLiteral("RecvFile=") + receiveFile, QStringLiteral("InitData=0")};
    QCOMPARE(section(QStringLiteral("COM")), QStringList{QStringLiteral("Port=0")} + common);
    QCOMPARE(section(QStringLiteral("NetWork")), QStringList{QStringLiteral("IPAddress=0")} + common);
    QStringList indirect = QStringList{QStringLiteral("IPAddress=0")} + common;
    indirect.insert(5, QStringLiteral("TSubID=56"));
    indirect.insert(6, QStringLiteral("TDevID=78"));
    QCOMPARE(section(QStringLiteral("Indirect")), indirect);

    CIAPIndirectDlg again;
    QCOMPARE(list(again, 1033)->currentText(), QStringLiteral("Continue"));
    QCOMPARE(list(again, 1034)->currentText(), QStringLiteral("Restore"));
    QCOMPARE(list(again, 1035)->currentText(), QStringLiteral("Command Data"));
    QCOMPARE(edit(again, 1047)->text(), QStringLiteral("56"));
    QCOMPARE(edit(again, 1038)->text(), sendFile);
    QCOMPARE(again.controlAs<QPushButton>(1)->text(), QStringLiteral("Send"));
}

void PyrellePagesTest::noChoiceIsKeptAsNoChoice()
{
    {
        CIAPNetDlg page;
        list(page, 1035)->setCurrentIndex(-1);
    }
    QString value;
    ReadSetting(QStringLiteral("NetWork"), QStringLiteral("OprObj"), value);
    QCOMPARE(value, QStringLiteral("-1"));
    CIAPNetDlg again;
    QCOMPARE(list(again, 1035)->currentIndex(), -1);
}

void PyrellePagesTest::idEdits_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("gateway subnet") << 1036;
    QTest::newRow("gateway device") << 1037;
    QTest::newRow("target subnet") << 1047;
    QTest::newRow("target device") << 1048;
}

void PyrellePagesTest::idEdits()
{
    QFETCH(int, id);
    CIAPIndirectDlg page;
    QLineEdit *field = edit(page, id);
    field->clear();
    QTest::keyClicks(field, QStringLiteral("300"));
    QCOMPARE(field->text(), QStringLiteral("255"));
    field->clear();
    QTest::keyClicks(field, QStringLiteral("25"));
    QCOMPARE(field->text(), QStringLiteral("25"));
    QTest::keyClicks(field, QStringLiteral("x"));
    QCOMPARE(field->text(), QStringLiteral("25"));

    field->clear();
    QFocusEvent leaving(QEvent::FocusOut);
    QCoreApplication::sendEvent(field, &leaving);
    QCOMPARE(field->text(), QStringLiteral("1"));
    field->setText(QStringLiteral("0"));
    QCoreApplication::sendEvent(field, &leaving);
    QCOMPARE(field->text(), QStringLiteral("1"));
}

void PyrellePagesTest::operationType()
{
    CIAPComDlg page;
    list(page, 1034)->setCurrentIndex(0);
    QCOMPARE(page.controlAs<QPushButton>(1)->text(), QStringLiteral("Read"));
    QVERIFY(!page.control(1038)->isEnabled());
    QVERIFY(!page.control(1040)->isEnabled());
    QVERIFY(page.control(1039)->isEnabled());
    QVERIFY(page.control(1041)->isEnabled());
    list(page, 1034)->setCurrentIndex(1);
    QCOMPARE(page.controlAs<QPushButton>(1)->text(), QStringLiteral("Send"));
    QVERIFY(page.control(1038)->isEnabled());
    QVERIFY(page.control(1040)->isEnabled());
    QVERIFY(!page.control(1039)->isEnabled());
    QVERIFY(!page.control(1041)->isEnabled());
}

void PyrellePagesTest::drops_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<bool>("taken");
    QTest::newRow("one bin file") << QStringList{QStringLiteral("data.bin")}
                                  << QStringLiteral("The path of send file is invalid,please select file again!!!") << true;
    QTest::newRow("another suffix") << QStringList{QStringLiteral("data.txt")}
                                    << QStringLiteral("The file format is incorrect, and the bin suffix file is limited.") << false;
    QTest::newRow("upper-case suffix") << QStringList{QStringLiteral("DATA.BIN")}
                                       << QStringLiteral("The file format is incorrect, and the bin suffix file is limited.") << false;
    QTest::newRow("two files") << QStringList{QStringLiteral("a.bin"), QStringLiteral("b.bin")}
                               << QStringLiteral("Only one file can be dragged and dropped at a time.") << false;
}

void PyrellePagesTest::drops()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, logged);
    QFETCH(bool, taken);
    CIAPNetDlg page;
    list(page, 1035)->setCurrentIndex(1);
    QStringList full;
    for (const QString &name : qAsConst(paths))
        full << folder->filePath(name);
    page.OnClear();
    page.dropPaths(full);
    QCOMPARE(messages(page), QStringList({logged}));
    QCOMPARE(edit(page, 1038)->text(), taken ? full.constFirst() : QString());
}

void PyrellePagesTest::logLines()
{
    const QString line = CIAPPageDlg::formatLogLine(QStringLiteral("Upgrading..."));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\]->>Upgrading\\.\\.\\.\r\n\n$"))
                 .match(line)
                 .hasMatch(),
             qPrintable(line));
    CIAPComDlg page;
    page.appendLog(QStringLiteral("one"));
    page.appendLog(QStringLiteral("two"));
    QCOMPARE(messages(page).mid(messages(page).size() - 2), QStringList({QStringLiteral("one"), QStringLiteral("two")}));
    page.OnClear();
    QVERIFY(page.logText().isEmpty());
}

QTEST_MAIN(PyrellePagesTest)
#include "tst_pyrelle_pages.moc"
