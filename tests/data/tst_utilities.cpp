// The shared conversions, ranges, palettes, device-type sets, translation,
// font and sound helpers.
#include "cppsqlite3db.h"
#include "globals.h"
#include "testenv.h"
#include "utilities.h"
#include "workingschema.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

namespace {

// Two compiled translations of the context "Test": A has "Hello" and "Bye",
// B only "Hello".
const char translationA[] =
    "3cb86418caef9c95cd211cbf60a1bddda70000000265734200000010000049f500000000004ec32f00000026690000004c030000000a"
    "004100640069006f0073080000000006000000034279650700000004546573740103000000080048006f006c0061080000000006000000"
    "0548656c6c6f0700000004546573740188000000020101";
// Leaving out "Bye" lets the translation test tell replacement from stacking: if A stayed
// installed beneath B, "Bye" would still come out as "Adios".
const char translationB[] =
    "3cb86418caef9c95cd211cbf60a1bddda700000002656c4200000008004ec32f000000006900000026030000000800470065006900610800"
    "000000060000000548656c6c6f0700000004546573740188000000020101";

// Returns the path only if the file opened and took every byte, otherwise a null QString, which
// the caller tests with isEmpty(). The local QFile closes on return, so the data is flushed before
// anyone reads the path.
QString writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return QString();
    return path;
}

} // namespace

// Qt Test runs initTestCase() first, then the test slots in order of declaration, then
// cleanupTestCase(). A slot with a _data() partner runs once per row, and its QFETCH names and
// types must match the columns declared there. The directory in home and the global workDatabase
// are shared by the whole run, as are the application font and the installed translation that some
// slots change.
class TestUtilities : public QObject
{
    Q_OBJECT

    QString home;

private slots:
    // Fills the table that temperatureLimits() reads. A failed QVERIFY here stops the test slots
    // from running, so they never see a half-filled table.
    void initTestCase()
    {
        // Must come first, because the database name below and the files written by later tests
        // are built from this directory.
        home = TestEnv::isolate();
        workDatabase.setDatabaseName(home + QStringLiteral("/utilities.db3"));
        const QString create = createTableStatement(QStringLiteral("tbl_temperature_range"));
        QVERIFY(!create.isEmpty());
        QVERIFY(workDatabase.execDML(create));
        // The position in this list becomes the index column, which the temperatureLimits rows
        // pass as kind: 2 is Heat_Low and 7 is Floor_High. Reordering the items would change which
        // limits those rows find.
        const QStringList items = {"Cool_Low", "Cool_High", "Heat_Low",  "Heat_High",
                                   "Auto_Low", "Auto_High", "Floor_Low", "Floor_High"};
        for (int unit = 0; unit < 2; ++unit) {
            for (int index = 0; index < items.size(); ++index) {
                // Unit 0 is Celsius and unit 1 holds the same limits in Fahrenheit: 15 to 30
                // becomes 59 to 86 for the two Cool items, and 15 to 35 becomes 59 to 95 for the
                // rest. None of these equals the 0 to 60 or 32 to 140 expected elsewhere, so a
                // result shows whether it came from the table.
                const int min = unit == 0 ? 15 : 59;
                const int max = index < 2 ? (unit == 0 ? 30 : 86) : (unit == 0 ? 35 : 95);
                // The column name index is an SQL keyword and has to stay in brackets.
                QVERIFY(workDatabase.execDML(
                    QStringLiteral("insert into tbl_temperature_range(temperature_type,[index],item,min,max) "
                                   "values(?,?,?,?,?)"),
                    {unit, index, items[index], min, max}));
            }
        }
    }

    void cleanupTestCase() { workDatabase.close(); }

    void formatBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("decimal");
        // 0a shows that hex is padded to two digits while decimal is not, and ff must read as 255,
        // not as a negative char.
        const QByteArray bytes = QByteArray::fromHex("0aff");
        QTest::newRow("blank") << bytes << 2 << " " << "0A FF" << "10 255";
        QTest::newRow("one byte") << bytes << 1 << " " << "0A" << "10";
        // Upper-casing covers the whole text, separator included, and applies to the decimal form
        // as well.
        QTest::newRow("letter separator upper-cased") << bytes << 2 << "x" << "0AXFF" << "10X255";
        QTest::newRow("comma") << bytes << 2 << "," << "0A,FF" << "10,255";
        QTest::newRow("no separator") << bytes << 2 << "" << "0AFF" << "10255";
        // The array still holds two bytes here, so it is count that decides how many are written.
        QTest::newRow("none") << bytes << 0 << " " << "" << "";
    }

    void formatBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QFETCH(QString, separator);
        QFETCH(QString, hex);
        QFETCH(QString, decimal);
        const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
        QCOMPARE(bytesToHexText(data, count, separator), hex);
        QCOMPARE(bytesToDecimalText(data, count, separator), decimal);
    }

    void parseBytes_data()
    {
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QByteArray>("written");
        // Empty pieces produce no byte, the blank before 1ff is skipped, and 1ff keeps only its
        // low byte, ff.
        QTest::newRow("hex pieces, empty ones skipped") << true << "aa,,0b, 1ff," << 16 << QByteArray::fromHex("aa0bff");
        // A piece that has characters but no digits still yields a byte, 0, unlike an empty piece.
        QTest::newRow("hex without a number") << true << "zz" << 16 << QByteArray::fromHex("00");
        QTest::newRow("hex empty") << true << "" << 16 << QByteArray();
        QTest::newRow("hex separators only") << true << ",,," << 16 << QByteArray();
        QTest::newRow("hex prefix") << true << "0x1f,0X2e" << 16 << QByteArray::fromHex("1f2e");
        QTest::newRow("hex prefix without digits") << true << "0xg" << 16 << QByteArray::fromHex("00");
        // Reading stops at the first character that does not fit, so 1g5 gives 01, and -1 wraps to
        // ff.
        QTest::newRow("hex stops at unfit") << true << "1g5,-1" << 16 << QByteArray::fromHex("01ff");
        // 300 is 0x12c, of which the low byte 2c remains.
        QTest::newRow("decimal low bits") << false << "300,-1" << 16 << QByteArray::fromHex("2cff");
        QTest::newRow("decimal blanks and sign") << false << " +7, \t12abc" << 16 << QByteArray::fromHex("070c");
        QTest::newRow("decimal blank piece") << false << "1, ,2" << 16 << QByteArray::fromHex("010002");
        // This number is ten to the twentieth less one, whose low bits are all ones. The largest
        // signed integer ends the same way, so wrapping and clamping both give ff.
        QTest::newRow("decimal overlong keeps low bits") << false << "99999999999999999999" << 16
                                                         << QByteArray::fromHex("ff");
        QTest::newRow("buffer holds two") << false << "1,2,3" << 2 << QByteArray::fromHex("0102");
    }

    void parseBytes()
    {
        QFETCH(bool, hex);
        QFETCH(QString, text);
        QFETCH(int, capacity);
        QFETCH(QByteArray, written);
        // One byte more than the largest capacity in the rows, so that buffer[count] exists even
        // when 16 bytes are written. A row with a larger capacity needs a larger buffer.
        uchar buffer[17];
        // No row expects the byte a5, so a changed filler byte cannot go unnoticed.
        memset(buffer, 0xA5, sizeof buffer);
        const QString before = text;
        const int count = hex ? parseHexBytes(text, buffer, capacity, QLatin1Char(','))
                              : parseDecimalBytes(text, buffer, capacity, QLatin1Char(','));
        // Compared first because a failed QCOMPARE leaves the function, so the lines below index
        // the buffer only with the expected count.
        QCOMPARE(count, written.size());
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer), count), written);
        QCOMPARE(buffer[count], uchar(0xA5)); // nothing past the pieces, nor past the capacity
        QCOMPARE(text, before);
    }

    void temperatureLimits_data()
    {
        QTest::addColumn<int>("deviceType");
        // The column is float, so the row values need the f suffix; a plain 4.01 is a double and
        // would not match the column type.
        QTest::addColumn<float>("version");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        // Type 119 takes its limits from the table below version 4.02, and the fixed 0 to 60 or 32
        // to 140 from that version on.
        QTest::newRow("old firmware heat low") << 119 << 4.01f << 0 << 2 << 15 << 35;
        QTest::newRow("old firmware cool high fahrenheit") << 119 << 4.01f << 1 << 1 << 59 << 86;
        QTest::newRow("at the version celsius") << 119 << 4.02f << 0 << 2 << 0 << 60;
        QTest::newRow("at the version fahrenheit") << 119 << 4.02f << 1 << 2 << 32 << 140;
        QTest::newRow("other type, old firmware") << 120 << 1.0f << 0 << 2 << 0 << 60;
        QTest::newRow("other type, fahrenheit") << 120 << 1.0f << 1 << 0 << 32 << 140;
        QTest::newRow("other unit counts as fahrenheit") << 120 << 1.0f << 5 << 0 << 32 << 140;
        // The threshold depends on the type: for 9010 it is 2.3, and a version equal to the
        // threshold already counts as new.
        QTest::newRow("2.3 threshold below") << 9010 << 2.29f << 1 << 7 << 59 << 95;
        QTest::newRow("2.3 threshold at") << 9010 << 2.3f << 1 << 7 << 32 << 140;
        QTest::newRow("last listed type") << 32845 << 1.16f << 0 << 6 << 15 << 35;
        // The table ends at index 7, so kind 9 finds nothing and both limits become 0.
        QTest::newRow("no such row") << 426 << 4.0f << 0 << 9 << 0 << 0;
    }

    void temperatureLimits()
    {
        QFETCH(int, deviceType);
        QFETCH(float, version);
        QFETCH(int, unit);
        QFETCH(int, kind);
        QFETCH(int, min);
        QFETCH(int, max);
        // No row expects -1, so an output that was never written fails the comparison. The call
        // below needs its leading :: because this slot hides the free function of the same name.
        int foundMin = -1;
        int foundMax = -1;
        ::temperatureLimits(deviceType, version, unit, kind, foundMin, foundMax);
        QCOMPARE(foundMin, min);
        QCOMPARE(foundMax, max);
    }

    void celsiusToFahrenheit_data()
    {
        QTest::addColumn<int>("celsius");
        QTest::addColumn<int>("fahrenheit");
        // Results round to the nearest degree. 1 gives 33.8 and so 34, where cutting off would
        // give 33; -21 gives -5.8 and so -6, where adding a half and cutting off would give -5.
        QTest::newRow("25") << 25 << 77;
        QTest::newRow("1") << 1 << 34;
        QTest::newRow("-1") << -1 << 30;
        QTest::newRow("-21") << -21 << -6;
        QTest::newRow("-40") << -40 << -40;
        QTest::newRow("100") << 100 << 212;
    }

    void celsiusToFahrenheit()
    {
        QFETCH(int, celsius);
        QFETCH(int, fahrenheit);
        QCOMPARE(::celsiusToFahrenheit(celsius), fahrenheit);
    }

    void textPalette_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("dark edge, window text") << QColor(100, 100, 100) << 2 << int(QPalette::WindowText) << QColor(Qt::white);
        // One colour part above 100 is enough to make the background light, however dark the
        // others are; 100 in all three is still dark.
        QTest::newRow("one part light") << QColor(101, 0, 0) << 2 << int(QPalette::WindowText) << QColor(Qt::black);
        // Kind 1 colours the Text role, while the other kinds tested set WindowText. Kind 2
        // chooses black or white, the rest blue or yellow.
        QTest::newRow("item text light") << QColor(Qt::white) << 1 << int(QPalette::Text) << QColor(Qt::blue);
        QTest::newRow("item text dark") << QColor(Qt::black) << 1 << int(QPalette::Text) << QColor(Qt::yellow);
        QTest::newRow("kind 0 light") << QColor(200, 200, 200) << 0 << int(QPalette::WindowText) << QColor(Qt::blue);
        QTest::newRow("other kind dark") << QColor(0, 0, 100) << 7 << int(QPalette::WindowText) << QColor(Qt::yellow);
    }

    void textPalette()
    {
        QFETCH(QColor, background);
        QFETCH(int, kind);
        QFETCH(int, role);
        QFETCH(QColor, colour);
        const QPalette palette = textPaletteForBackground(background, kind);
        const auto colourRole = QPalette::ColorRole(role);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(palette.color(group, colourRole), colour);
        // The other text role keeps the application's colour.
        const auto otherRole = colourRole == QPalette::Text ? QPalette::WindowText : QPalette::Text;
        QCOMPARE(palette.color(otherRole), QPalette().color(otherRole));
    }

    void macText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("seven groups") << "01-02-03-04-05-06-07" << false;
        // Exactly eight non-empty groups are accepted. Extra dashes make empty groups that do not
        // count, and the content of a group is not looked at.
        QTest::newRow("eight groups") << "01-02-03-04-05-06-07-08" << true;
        QTest::newRow("trailing dash") << "01-02-03-04-05-06-07-08-" << true;
        QTest::newRow("leading and doubled dashes") << "-01-02--03-04-05-06-07-08" << true;
        QTest::newRow("nine groups") << "01-02-03-04-05-06-07-08-09" << false;
        QTest::newRow("no separators") << "0102030405060708" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("groups are not checked") << "a-b-c-d-e-f-g-h" << true;
    }

    void macText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(isValidMacText(text), valid);
    }

    void deviceTypeSets_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<bool>("zigbee");
        QTest::addColumn<bool>("modeDiagram");
        QTest::newRow("first zigbee") << 0x8032 << true << false;
        QTest::newRow("last zigbee") << 0x8144 << true << false;
        // The sets are lists of single values, not ranges: 0x8135 lies between the first and last
        // member yet is in neither set.
        QTest::newRow("zigbee gap") << 0x8135 << false << false;
        // Only the low 16 bits are compared, so 0x18032 counts as 0x8032.
        QTest::newRow("zigbee, high bits ignored") << 0x18032 << true << false;
        QTest::newRow("first output") << 0x8041 << false << true;
        QTest::newRow("last output") << 0x808D << false << true;
        QTest::newRow("output gap") << 0x8042 << false << false;
        QTest::newRow("output, high bits ignored") << 0x28053 << false << true;
        QTest::newRow("neither") << 0x0077 << false << false;
        QTest::newRow("negative") << -1 << false << false;
    }

    void deviceTypeSets()
    {
        QFETCH(int, deviceType);
        QFETCH(bool, zigbee);
        QFETCH(bool, modeDiagram);
        QCOMPARE(isZigbeeDeviceType(deviceType), zigbee);
        QCOMPARE(isModeDiagramDeviceType(deviceType), modeDiagram);
    }

    void hardwareMark_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("marked");
        // H1, H2 or H3 anywhere in the text counts, with a capital H only.
        QTest::newRow("H2") << "V1.02_H2" << true;
        QTest::newRow("lower-case h2") << "V1.02_h2" << false;
        QTest::newRow("H1 at start") << "H1V3" << true;
        QTest::newRow("H3 alone") << "H3" << true;
        QTest::newRow("H4") << "V1.02_H4" << false;
        QTest::newRow("empty") << "" << false;
    }

    void hardwareMark()
    {
        QFETCH(QString, version);
        QFETCH(bool, marked);
        QCOMPARE(versionHasHMark(version), marked);
    }

    // A good file replaces the previous translation; a bad one keeps it.
    void translation()
    {
        const QString pathA = writeFile(home + QStringLiteral("/a.qm"), QByteArray::fromHex(translationA));
        const QString pathB = writeFile(home + QStringLiteral("/b.qm"), QByteArray::fromHex(translationB));
        QVERIFY(!pathA.isEmpty() && !pathB.isEmpty());

        QVERIFY(installTranslationFile(pathA));
        QCOMPARE(QCoreApplication::translate("Test", "Hello"), QStringLiteral("Hola"));
        QCOMPARE(QCoreApplication::translate("Test", "Bye"), QStringLiteral("Adios"));

        QVERIFY(installTranslationFile(pathB));
        QCOMPARE(QCoreApplication::translate("Test", "Hello"), QStringLiteral("Geia"));
        QCOMPARE(QCoreApplication::translate("Test", "Bye"), QStringLiteral("Bye")); // A was removed

        languageSetting = QStringLiteral("klingon");
        // Has to precede the call that logs the warning. The text must match exactly, and the test
        // fails if the message never appears.
        QTest::ignoreMessage(QtWarningMsg,
                             "Failed to load translation file: :/myImages/language/klingon.qm");
        loadTranslation();
        QCOMPARE(QCoreApplication::translate("Test", "Hello"), QStringLiteral("Geia"));
    }

    void font_data()
    {
        QTest::addColumn<QString>("pointSize");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("expectedSize");
        QTest::addColumn<bool>("styled");
        QTest::newRow("all set") << "14" << "1" << 14 << true;
        // An expected size of -2 marks rows whose size text is unusable, where the 11 points set
        // beforehand must survive.
        QTest::newRow("size not a number") << "big" << "0" << -2 << false;
        QTest::newRow("size 0") << "0" << "x" << -2 << false;
        // A flag of 2 switches the styles on just as 1 does, while 0 and text that is no number
        // leave them off.
        QTest::newRow("negative size") << "-3" << "2" << -2 << true;
    }

    void font()
    {
        QFETCH(QString, pointSize);
        QFETCH(QString, flags);
        QFETCH(int, expectedSize);
        QFETCH(bool, styled);
        // The font belongs to the whole application, so each row starts again from 11 points;
        // otherwise the 14 of the first row would carry over.
        QFont start = QApplication::font();
        start.setPointSize(11);
        QApplication::setFont(start);

        fontFamily = QStringLiteral("Liberation Sans");
        fontPointSize = pointSize;
        fontItalic = fontBold = fontStrikeOut = fontUnderline = flags;
        applyFontSettings();

        const QFont font = QApplication::font();
        QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(font.pointSize(), expectedSize > 0 ? expectedSize : 11);
        QCOMPARE(font.italic(), styled);
        // 75 and 50 are bold and normal on QFont's weight scale of 0 to 99.
        QCOMPARE(font.weight(), styled ? 75 : 50);
        QCOMPARE(font.strikeOut(), styled);
        QCOMPARE(font.underline(), styled);
    }

    // Without an audio output (as here) or with one, playing returns at once,
    // also when called from a job.
    void soundNeverBlocks()
    {
        playSound(QStringLiteral(":/myFiles/audio/tip.wav"));
        // A missing file must be tolerated just like a present one.
        playSound(home + QStringLiteral("/no such file.wav"));
        QVERIFY(TestEnv::runJob([]() {
            playSound(QStringLiteral(":/myFiles/audio/success.wav"));
            return true;
        }));
        // Runs whatever the calls may have queued for this thread, so that trouble there shows up
        // in this test.
        QCoreApplication::processEvents();
    }
};

// The font and palette tests need the application object that this macro creates before running
// the class. The moc include has to follow because a Q_OBJECT class is defined in this source
// file.
QTEST_MAIN(TestUtilities)
#include "tst_utilities.moc"
