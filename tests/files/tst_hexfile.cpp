// The Intel HEX loader against good and broken files, checked against what
// objcopy makes of the same files.
#include "hexfile.h"
#include "namedpipe.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <vector>

namespace {

QByteArray hexByte(uint value, bool lower)
{
    const QByteArray digits = QByteArray::number(value & 0xFF, 16).rightJustified(2, '0');
    return lower ? digits : digits.toUpper();
}

// One record with its checksum (off by checksumError) and a CR LF.
QByteArray record(uint type, uint address, const QByteArray &data, bool lower = false, int checksumError = 0)
{
    QByteArray bytes;
    bytes.append(char(data.size()));
    bytes.append(char(address >> 8));
    bytes.append(char(address));
    bytes.append(char(type));
    bytes.append(data);
    uint sum = 0;
    for (const char c : qAsConst(bytes))
        sum += uchar(c);
    bytes.append(char((0x100 - (sum & 0xFF) + checksumError) & 0xFF));
    QByteArray line(":");
    for (const char c : qAsConst(bytes))
        line += hexByte(uchar(c), lower);
    return line + "\r\n";
}

QByteArray pattern(int count, int seed)
{
    QByteArray data;
    for (int i = 0; i < count; ++i)
        data.append(char(seed + i * 7));
    return data;
}

QByteArray word(uint value)
{
    QByteArray data;
    data.append(char(value >> 8));
    data.append(char(value));
    return data;
}

QByteArray longWord(uint value)
{
    return word(value >> 16) + word(value & 0xFFFF);
}

const QByteArray endOfFile = record(1, 0, QByteArray());

QByteArray threeRecords()
{
    return record(0, 0x0000, pattern(16, 1)) + record(0, 0x0010, pattern(16, 2)) + record(0, 0x0020, pattern(16, 3))
        + endOfFile;
}

} // namespace

class TestHexFile : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    std::vector<uchar> image = std::vector<uchar>(hexImageBufferSize);

    QString writeFile(const QString &name, const QByteArray &text)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
            return QString();
        return path;
    }

    int load(const QString &path, uint &size, uint capacity = hexImageBufferSize)
    {
        std::fill(image.begin(), image.end(), uchar(0xFF));
        return loadHexFile(toAnsiString(path).c_str(), image.data(), size, capacity);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("code");
        QTest::addColumn<uint>("size");

        QTest::newRow("three records of 16 bytes") << threeRecords() << 0 << 48u;
        QTest::newRow("gap between records")
            << record(0, 0x0000, pattern(16, 1)) + record(0, 0x0020, pattern(16, 3)) + endOfFile << 0 << 48u;
        QTest::newRow("records out of order")
            << record(0, 0x0020, pattern(8, 5)) + record(0, 0x0004, pattern(4, 9)) + endOfFile << 0 << 36u;
        QTest::newRow("extended linear address")
            << record(4, 0, word(0x0800)) + record(0, 0x0000, pattern(16, 4)) + endOfFile << 0 << 16u;
        QTest::newRow("second segment replaces the first")
            << record(2, 0, word(0x1000)) + record(0, 0x0000, pattern(8, 6)) + record(2, 0, word(0x2000))
                   + record(0, 0x0004, pattern(8, 7)) + endOfFile
            << 0 << 0x1000Cu;
        QTest::newRow("start addresses, lower-case digits, no final line end")
            << record(3, 0, longWord(0x12345678), true) + record(5, 0, longWord(0x08000123), true)
                   + record(0, 0x0100, pattern(122, 8), true) + record(1, 0, QByteArray(), true).trimmed()
            << 0 << 122u;

        QTest::newRow("empty file") << QByteArray() << 1 << 0u;
        QTest::newRow("only an end record") << endOfFile << 1 << 0u;
        QTest::newRow("no colon at the start") << threeRecords().mid(1) << 1 << 0u;
        QTest::newRow("junk between records")
            << record(0, 0, pattern(4, 1)) + "X" + record(0, 4, pattern(4, 2)) + endOfFile << 1 << 0u;
        QTest::newRow("data record of 0 bytes") << record(0, 0, QByteArray()) + endOfFile << 1 << 0u;
        QTest::newRow("record type 6") << record(0, 0, pattern(4, 1)) + record(6, 0, QByteArray()) + endOfFile
                                        << 2 << 0u;
        QTest::newRow("wrong checksum in the last record")
            << record(0, 0, pattern(16, 1)) + record(1, 0, QByteArray(), false, 1) << 5 << 0u;
        QByteArray withG = threeRecords();
        withG[12] = 'G';
        QTest::newRow("G in a data field") << withG << 8 << 0u;
        QByteArray badAddress = threeRecords();
        badAddress[4] = '/';
        QTest::newRow("no digit in the address") << badAddress << 8 << 0u;
        QTest::newRow("line feeds only") << QByteArray(threeRecords()).replace("\r\n", "\n") << 8 << 0u;
        QTest::newRow("other character before the line feed")
            << QByteArray(threeRecords()).replace("\r\n", "0\n") << 8 << 0u;
        QByteArray shortLine = record(0, 0, pattern(16, 1));
        shortLine.remove(20, 1);
        QTest::newRow("one digit missing") << shortLine + endOfFile << 8 << 0u;
        QTest::newRow("123 data bytes") << record(0, 0, pattern(123, 1)) + endOfFile << 8 << 0u;
        QTest::newRow("address record of one byte")
            << record(4, 0, QByteArray(1, char(8))) + record(0, 0, pattern(4, 1)) + endOfFile << 8 << 0u;
        QTest::newRow("record cut off at the end") << threeRecords() + ":10000000" << 8 << 0u;
    }

    void load()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, code);
        QFETCH(uint, size);

        const QString path = writeFile(QStringLiteral("load.hex"), text);
        QVERIFY(!path.isEmpty());
        uint loadedSize = 12345;
        QCOMPARE(load(path, loadedSize), code);
        if (code != 0) {
            // Nothing reaches the caller's buffer from a refused file.
            QVERIFY(std::all_of(image.begin(), image.end(), [](uchar b) { return b == 0xFF; }));
            return;
        }
        QCOMPARE(loadedSize, size);

        const QString objcopy = QStandardPaths::findExecutable(QStringLiteral("objcopy"));
        if (objcopy.isEmpty())
            QSKIP("objcopy (binutils) is not installed");
        const QString binary = folder.filePath(QStringLiteral("load.bin"));
        QFile::remove(binary);
        QProcess process;
        process.start(objcopy, {QStringLiteral("-I"), QStringLiteral("ihex"), QStringLiteral("-O"),
                                QStringLiteral("binary"), QStringLiteral("--gap-fill"), QStringLiteral("0xff"), path,
                                binary});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QFile expected(binary);
        QVERIFY(expected.open(QIODevice::ReadOnly));
        const QByteArray loaded(reinterpret_cast<const char *>(image.data()), int(loadedSize));
        QCOMPARE(loaded, expected.readAll());
        // Beyond the image the buffer is as the caller left it.
        QVERIFY(std::all_of(image.begin() + loadedSize, image.end(), [](uchar b) { return b == 0xFF; }));
    }

    void range_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<uint>("lowest");
        QTest::addColumn<uint>("size");
        QTest::addColumn<uint>("start");

        QTest::newRow("plain") << threeRecords() << 0u << 48u << 0u;
        QTest::newRow("extended linear 0x0800")
            << record(4, 0, word(0x0800)) + record(0, 0x0000, pattern(16, 4)) + endOfFile << 0x08000000u << 16u << 0u;
        QTest::newRow("segments replace each other")
            << record(2, 0, word(0x1000)) + record(0, 0x0000, pattern(8, 6)) + record(2, 0, word(0x2000))
                   + record(0, 0x0004, pattern(8, 7)) + endOfFile
            << 0x10000u << 0x1000Cu << 0u;
        QTest::newRow("last start address counts")
            << record(5, 0, longWord(0x11111111)) + record(0, 0x10, pattern(2, 1)) + record(5, 0, longWord(0x08000123))
                   + endOfFile
            << 0x10u << 2u << 0x08000123u;
    }

    void range()
    {
        QFETCH(QByteArray, text);
        QFETCH(uint, lowest);
        QFETCH(uint, size);
        QFETCH(uint, start);

        QCOMPARE(checkHexText(text.constData(), text.size()), 0);
        uint foundLowest = 0, foundSize = 0, foundStart = 0;
        QCOMPARE(findHexRange(text.constData(), text.size(), foundLowest, foundSize, foundStart), 0);
        QCOMPARE(foundLowest, lowest);
        QCOMPARE(foundSize, size);
        QCOMPARE(foundStart, start);
    }

    void gapKeepsCallersBytes()
    {
        const QByteArray text = record(0, 0x0000, pattern(16, 1)) + record(0, 0x0020, pattern(16, 3)) + endOfFile;
        std::vector<uchar> buffer(64, 0xA5);
        QCOMPARE(fillHexImage(text.constData(), text.size(), buffer.data(), 48, 0), 0);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer.data()), 16), pattern(16, 1));
        QVERIFY(std::all_of(buffer.begin() + 16, buffer.begin() + 32, [](uchar b) { return b == 0xA5; }));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer.data() + 32), 16), pattern(16, 3));
    }

    void imageLargerThanBuffer_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<uint>("capacity");

        QTest::newRow("one byte past 1 MiB")
            << record(0, 0, pattern(4, 1)) + record(4, 0, word(0x0010)) + record(0, 0, pattern(1, 2)) + endOfFile
            << hexImageBufferSize;
        QTest::newRow("48 bytes into 47") << threeRecords() << 47u;
        QTest::newRow("data past the 32-bit address space")
            << record(0, 0, pattern(1, 1)) + record(4, 0, word(0xFFFF)) + record(0, 0xFFF8, pattern(16, 2)) + endOfFile
            << hexImageBufferSize;
    }

    void imageLargerThanBuffer()
    {
        QFETCH(QByteArray, text);
        QFETCH(uint, capacity);

        const QString path = writeFile(QStringLiteral("large.hex"), text);
        uint size = 0;
        QCOMPARE(load(path, size, capacity), int(HexTooLarge));
        QVERIFY(std::all_of(image.begin(), image.end(), [](uchar b) { return b == 0xFF; }));
    }

    void fillRefusesRecordPastSize()
    {
        const QByteArray text = threeRecords();
        std::vector<uchar> buffer(64, 0x5A);
        // The last record would reach 8 bytes past the given size.
        QCOMPARE(fillHexImage(text.constData(), text.size(), buffer.data(), 40, 0), int(HexBadRecord));
        QVERIFY(std::all_of(buffer.begin() + 40, buffer.end(), [](uchar b) { return b == 0x5A; }));
        // A lowest above the data would put it before the buffer.
        QCOMPARE(fillHexImage(text.constData(), text.size(), buffer.data(), 48, 0x10), int(HexBadRecord));
    }

    void fileCannotBeOpened()
    {
        uint size = 0;
        QCOMPARE(load(folder.filePath(QStringLiteral("missing.hex")), size), int(HexCannotOpen));
        QCOMPARE(load(folder.path(), size), int(HexCannotOpen));
        QCOMPARE(loadHexFile(nullptr, image.data(), size, hexImageBufferSize), int(HexCannotOpen));
        // A named pipe is refused without waiting for a writer.
        const NamedPipe pipe(folder.filePath(QStringLiteral("pipe.hex")));
        QVERIFY(pipe.isMade());
        int code = HexLoaded;
        QVERIFY(pipe.returnsWithoutOpening([&]() { code = load(folder.filePath(QStringLiteral("pipe.hex")), size); }));
        QCOMPARE(code, int(HexCannotOpen));
    }

    void ansiPath()
    {
        QCOMPARE(toAnsiString(QStringLiteral("/tmp/fw.hex")), std::string("/tmp/fw.hex"));
        QCOMPARE(toAnsiString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")), std::string());

        const QString name = QStringLiteral("Firmware \u00fcber.hex");
        QTextCodec *codec = QTextCodec::codecForLocale();
        if (!codec || !codec->canEncode(name))
            QSKIP("the locale's code page has no \u00fc");
        const QString path = writeFile(name, threeRecords());
        QVERIFY(!path.isEmpty());
        uint size = 0;
        QCOMPARE(load(path, size), 0);
        QCOMPARE(size, 48u);
    }

    // Damaged files give a code, never a crash or a write past the image.
    void damagedFilesNeverOverrun()
    {
        const QByteArray good = record(4, 0, word(0x0001)) + threeRecords();
        QRandomGenerator random(20240611);
        std::vector<uchar> buffer(64 + 16);
        const QList<int> codes{0, 1, 2, 5, 8};
        for (int round = 0; round < 2000; ++round) {
            QByteArray text = good;
            const int changes = 1 + random.bounded(4);
            for (int i = 0; i < changes; ++i) {
                const int at = random.bounded(text.size());
                switch (random.bounded(3)) {
                case 0:
                    text[at] = char(random.bounded(256));
                    break;
                case 1:
                    text.remove(at, 1 + random.bounded(3));
                    break;
                default:
                    text.insert(at, ":0123456789ABCDEF\r\n"[random.bounded(19)]);
                    break;
                }
            }
            const int checked = checkHexText(text.constData(), text.size());
            QVERIFY2(codes.contains(checked), qPrintable(QString::number(checked)));
            if (checked != 0)
                continue;
            uint lowest = 0, size = 0, start = 0;
            if (findHexRange(text.constData(), text.size(), lowest, size, start) != 0 || size > 64)
                continue;
            std::fill(buffer.begin(), buffer.end(), uchar(0xEE));
            fillHexImage(text.constData(), text.size(), buffer.data(), size, lowest);
            QVERIFY(std::all_of(buffer.begin() + size, buffer.end(), [](uchar b) { return b == 0xEE; }));
        }
    }
};

QTEST_GUILESS_MAIN(TestHexFile)
#include "tst_hexfile.moc"
