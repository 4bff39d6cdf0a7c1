// Dravic's Intel HEX reader: result codes and images for a table of good and
// broken files, and files that address more than the caller's buffer.
#include "hexreader.h"
#include "namedpipe.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <vector>

using namespace dravic;

namespace {

// One record with its checksum: count, address, type and data bytes.
QByteArray record(int type, quint16 address, const QByteArray &data, bool lowerCase = false)
{
    QByteArray bytes;
    bytes.append(char(data.size())).append(char(address >> 8)).append(char(address & 0xFF)).append(char(type));
    bytes.append(data);
    int sum = 0;
    for (const char c : bytes)
        sum += uchar(c);
    bytes.append(char((0x100 - (sum & 0xFF)) & 0xFF));
    QByteArray text = ":" + bytes.toHex();
    return lowerCase ? text : text.toUpper();
}

QByteArray lines(const QList<QByteArray> &records, const QByteArray &end = "\r\n")
{
    QByteArray text;
    for (const QByteArray &r : records)
        text += r + end;
    return text;
}

QByteArray bytes(int count, int seed)
{
    QByteArray data(count, '\0');
    for (int i = 0; i < count; ++i)
        data[i] = char((i * 7 + seed) & 0xFF);
    return data;
}

QByteArray word(quint16 value)
{
    return QByteArray(1, char(value >> 8)) + QByteArray(1, char(value & 0xFF));
}

const QByteArray endRecord = ":00000001FF";

} // namespace

// (offset in the image, expected bytes) pairs.
using Parts = QList<QPair<int, QByteArray>>;

class DravicHexReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void codes_data();
    void codes();
    void images_data();
    void images();
    void missingFileAndFolder();
    void fileLargerThanTheBufferIsRefused_data();
    void fileLargerThanTheBufferIsRefused();

private:
    QString write(const QString &name, const QByteArray &text);

    QString home;
};

void DravicHexReaderTest::initTestCase()
{
    home = TestEnv::isolate();
}

QString DravicHexReaderTest::write(const QString &name, const QByteArray &text)
{
    const QString path = QDir(home).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

void DravicHexReaderTest::codes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("size");

    const QByteArray data = record(0, 0, bytes(16, 1));
    QTest::newRow("data and end") << lines({data, endRecord}) << 0 << 16;
    QTest::newRow("no line end after the last record") << (lines({data}) + endRecord) << 0 << 16;
    QTest::newRow("empty line after the last record") << (lines({data, endRecord}) + "\r\n") << 1 << 0;
    // A line feed alone hides the checksum's last digit from the length test.
    QTest::newRow("LF line ends") << lines({data, endRecord}, "\n") << 8 << 0;
    QTest::newRow("LF line end on the last line only") << (lines({data}) + endRecord + "\n") << 8 << 0;
    QTest::newRow("record type 6") << lines({data, record(6, 0, QByteArray())}) << 2 << 0;
    QByteArray badSum = lines({data});
    badSum[badSum.size() - 3] = badSum[badSum.size() - 3] == '0' ? '1' : '0';
    QTest::newRow("wrong checksum") << badSum << 5 << 0;
    QByteArray letterG = lines({data});
    letterG[12] = 'G';
    QTest::newRow("G among the digits") << letterG << 8 << 0;
    QTest::newRow("empty file") << QByteArray() << 1 << 0;
    QTest::newRow("no colon") << QByteArray("0400000001020304F2\r\n") << 1 << 0;
    QTest::newRow("count does not match the line") << QByteArray(":0500000001020304F2\r\n") << 8 << 0;
    QTest::newRow("only an end record") << lines({endRecord}) << 1 << 0;
    QTest::newRow("a data record of no bytes") << lines({record(0, 0x10, QByteArray()), endRecord}) << 1 << 0;
    // 123 data bytes make a line of 257 characters, 1 in eight bits.
    QTest::newRow("record of 123 bytes") << lines({record(0, 0, bytes(123, 3))}) << 8 << 0;
    QTest::newRow("record of 122 bytes") << lines({record(0, 0, bytes(122, 3))}) << 0 << 122;
    QTest::newRow("lower-case digits") << lines({record(0, 0, bytes(16, 1), true), endRecord}) << 0 << 16;
    QTest::newRow("records after the end record") << lines({data, endRecord, record(0, 0x20, bytes(4, 0))}) << 0
                                                  << 36;
}

void DravicHexReaderTest::codes()
{
    QFETCH(QByteArray, text);
    QFETCH(int, code);
    QFETCH(int, size);
    const QString path = write(QStringLiteral("codes.hex"), text);
    QVERIFY(!path.isEmpty());
    std::vector<uchar> image(hexImageBufferSize, 0xFF);
    quint32 imageSize = 0;
    QCOMPARE(loadHexFile(QFile::encodeName(path).constData(), image.data(), imageSize), code);
    if (code == HexLoaded)
        QCOMPARE(int(imageSize), size);
}

void DravicHexReaderTest::images_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<Parts>("expected");

    // 0x08000000-0x0800FFFF after an extended linear address 0800.
    QList<QByteArray> flash{record(4, 0, word(0x0800))};
    QByteArray flashBytes;
    for (int address = 0; address < 0x10000; address += 64) {
        const QByteArray chunk = bytes(64, address / 64);
        flash << record(0, quint16(address), chunk);
        flashBytes += chunk;
    }
    flash << endRecord;
    QTest::newRow("extended linear address") << lines(flash) << 65536
                                             << Parts{{0, flashBytes}};

    const QByteArray a = bytes(16, 1);
    const QByteArray b = bytes(16, 2);
    QTest::newRow("two records with a gap")
        << lines({record(0, 0x0000, a), record(0, 0x0100, b), endRecord}) << 272
        << Parts{{0, a}, {16, QByteArray(240, '\xEE')}, {256, b}};

    QTest::newRow("extended segment addresses")
        << lines({record(2, 0, word(0x1000)), record(0, 0x0000, a), record(2, 0, word(0x2000)),
                  record(0, 0x0000, b), endRecord})
        << (0x10000 + 16) << Parts{{0, a}, {0x10000, b}};

    QTest::newRow("start linear address before the data")
        << lines({record(5, 0, QByteArray("\x08\x00\x01\x00", 4)), record(0, 0x0040, a), endRecord}) << 16
        << Parts{{0, a}};

    QTest::newRow("records out of order")
        << lines({record(0, 0x0010, b), record(0, 0x0000, a), endRecord}) << 32
        << Parts{{0, a}, {16, b}};
}

void DravicHexReaderTest::images()
{
    QFETCH(QByteArray, text);
    QFETCH(int, size);
    QFETCH(Parts, expected);
    const QString path = write(QStringLiteral("image.hex"), text);
    std::vector<uchar> image(hexImageBufferSize, 0xEE);
    quint32 imageSize = 0;
    QCOMPARE(loadHexFile(QFile::encodeName(path).constData(), image.data(), imageSize), int(HexLoaded));
    QCOMPARE(int(imageSize), size);
    for (const auto &part : expected)
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(image.data()) + part.first, part.second.size()),
                 part.second);
    // Beyond the image the fill byte stays.
    QCOMPARE(image[size_t(size)], uchar(0xEE));
}

void DravicHexReaderTest::missingFileAndFolder()
{
    std::vector<uchar> image(16, 0);
    quint32 size = 0;
    QCOMPARE(loadHexFile(QFile::encodeName(QDir(home).filePath(QStringLiteral("none.hex"))).constData(),
                         image.data(), size, 16),
             int(HexCannotOpen));
    QCOMPARE(loadHexFile(QFile::encodeName(home).constData(), image.data(), size, 16), int(HexCannotOpen));
    QCOMPARE(loadHexFile(nullptr, image.data(), size, 16), int(HexCannotOpen));
    // A named pipe is refused without waiting for a writer.
    const QString pipePath = QDir(home).filePath(QStringLiteral("pipe.hex"));
    const NamedPipe pipe(pipePath);
    QVERIFY(pipe.isMade());
    int code = HexLoaded;
    QVERIFY(pipe.returnsWithoutOpening(
        [&]() { code = loadHexFile(QFile::encodeName(pipePath).constData(), image.data(), size, 16); }));
    QCOMPARE(code, int(HexCannotOpen));
}

void DravicHexReaderTest::fileLargerThanTheBufferIsRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("capacity");

    const QByteArray a = bytes(16, 1);
    QTest::newRow("one byte beyond a small buffer") << lines({record(0, 0, bytes(17, 1))}) << 16;
    QTest::newRow("far apart records") << lines({record(0, 0, a), record(4, 0, word(0x0010)), record(0, 0, a)})
                                       << 1024;
    // 2 MB apart: beyond the 1 MB buffer of every Dravic caller.
    QTest::newRow("beyond the megabyte") << lines({record(0, 0, a), record(4, 0, word(0x0020)), record(0, 0, a)})
                                         << int(hexImageBufferSize);
    // The address wraps at 32 bits: lowest 0, highest end 0xFFFFFFFF + 16.
    QTest::newRow("both ends of the address space")
        << lines({record(0, 0, a), record(4, 0, word(0xFFFF)), record(0, 0xFFF0, bytes(32, 2))})
        << int(hexImageBufferSize);
}

void DravicHexReaderTest::fileLargerThanTheBufferIsRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(int, capacity);
    const QString path = write(QStringLiteral("large.hex"), text);
    // A guard after the buffer must stay untouched.
    std::vector<uchar> image(size_t(capacity) + 64, 0xA5);
    quint32 size = 0;
    const int code = loadHexFile(QFile::encodeName(path).constData(), image.data(), size, quint32(capacity));
    QCOMPARE(code, int(HexTooLarge));
    for (size_t i = 0; i < image.size(); ++i)
        QCOMPARE(image[i], uchar(0xA5));
}

QTEST_GUILESS_MAIN(DravicHexReaderTest)
#include "tst_dravic_hexreader.moc"
