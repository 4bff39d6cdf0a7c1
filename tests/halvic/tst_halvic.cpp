// Halvic, the firmware-image library: CRC, header readers, packing for one
// device, package C display, SD and boot-loader check data, exported names.
#include "halvic.h"
#include "halvic_choices.h"
#include "../support/namedpipe.h"

#ifndef HALVIC_SANITIZED
#include "crc16.h"
#endif

#include <QDateTime>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>

namespace {

// Collects what the library reports through the caller's window.
struct Recorder
{
    QStringList texts;
    HalvicWindow window{&Recorder::post, this};

    static void post(void *context, const char *text)
    {
        static_cast<Recorder *>(context)->texts << QString::fromLatin1(text);
    }
    QString only() const { return texts.size() == 1 ? texts.first() : texts.join(QLatin1Char('|')); }
};

constexpr uint32_t unset = 0xDEADBEEF;

uchar *bytes(QByteArray &data)
{
    return reinterpret_cast<uchar *>(data.data());
}

const uchar *bytes(const QByteArray &data)
{
    return reinterpret_cast<const uchar *>(data.constData());
}

void setLe32(QByteArray &data, int at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        data[at + i] = char(value >> (8 * i));
}

void setLe16(QByteArray &data, int at, uint16_t value)
{
    data[at] = char(value);
    data[at + 1] = char(value >> 8);
}

uint32_t le32(const QByteArray &data, int at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | uchar(data[at + i]);
    return value;
}

uint16_t be16(const QByteArray &data, int at)
{
    return uint16_t(uchar(data[at]) << 8 | uchar(data[at + 1]));
}

uint16_t crcOf(const QByteArray &data, int at, int length)
{
    return uint16_t(Crc(data.constData() + at, uint32_t(length)));
}

uint32_t wordSum(const QByteArray &data, int at, int length)
{
    uint32_t sum = 0;
    for (int i = 0; i + 4 <= length; i += 4)
        sum += le32(data, at + i);
    return sum;
}

QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char(generator.bounded(256));
    return data;
}

// The package mask as the boot loaders apply it.
QByteArray masked(QByteArray package)
{
    for (int i = 2; i < package.size(); ++i)
        package[i] = (i % 2 == 0) ? char(package[i] ^ package[0]) : char(~(package[i] ^ package[1]));
    return package;
}

// A package as one of the reply forms carries it in a 6000-byte slot.
QByteArray inSlot(const QByteArray &package, int layout, int declaredLength = -1)
{
    QByteArray slot(6000, char(0xEE));
    const int length = declaredLength < 0 ? package.size() : declaredLength;
    int at = 0;
    if (layout == HALVIC_LAYOUT_LONG_FRAME || layout == HALVIC_LAYOUT_DATAGRAM) {
        const int lengthAt = layout == HALVIC_LAYOUT_LONG_FRAME ? 18 : 32;
        for (int i = 0; i < lengthAt; ++i)
            slot[i] = char(0x30 + i);
        slot[lengthAt] = char(length >> 8);
        slot[lengthAt + 1] = char(length);
        at = lengthAt + 2;
    }
    slot.replace(at, package.size(), package);
    return slot;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

struct Chip
{
    uint32_t type, size, appStart, areaKb;
};

const Chip stm8{1, 3, 0xA000, 24};
const Chip f103Small{2, 1, 0x08006000, 104};
const Chip f103Large{2, 2, 0x08006000, 488};
const Chip f401{3, 2, 0x0800C000, 464};

const QByteArray versionText("KQ-F103-V2.04-build17");

// A packed application image with its header at 2048.
QByteArray packedImage(int size, uint32_t type, uint32_t sizeCode, uint32_t encryptVersion = 1,
                       quint32 seed = 7)
{
    QByteArray image = randomBytes(qMax(size, 2088), seed);
    setLe32(image, 2048, type);
    setLe32(image, 2052, sizeCode);
    setLe32(image, 2056, 0x1A2B);
    QByteArray version = versionText.leftJustified(24, '\0');
    image.replace(2060, 24, version);
    setLe32(image, 2084, encryptVersion);
    return image.left(size);
}

// Out-values of a header reader, all starting unset.
struct HeaderOut
{
    uint32_t imageStart = unset, appStart = unset, fileSize = unset, areaKb = unset;
    uint32_t mcuType = unset, mcuSize = unset, deviceType = unset, encrypt = unset;
    uint32_t bootloader = unset;
    uint32_t version[6] = {unset, unset, unset, unset, unset, unset};
    uint32_t words[8] = {};

    QByteArray versionBytes() const { return QByteArray(reinterpret_cast<const char *>(version), 24); }
    bool versionUnset() const { return version[0] == unset && version[5] == unset; }
};

// Runs one reader by name over data (file readers get it as a file).
bool runReader(const QString &reader, const QByteArray &data, Recorder &recorder, HeaderOut &out)
{
    const HalvicWindow *w = &recorder.window;
    if (reader == QLatin1String("packed") || reader == QLatin1String("stm8 file")) {
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("image.bin"), data);
        QByteArray buffer(HALVIC_MAX_FILE_SIZE + 1, char(0xFF));
        const QByteArray local = QFile::encodeName(path);
        if (reader == QLatin1String("packed"))
            return Decrypt_IAP_STM_Agent(w, local.constData(), &out.imageStart, &out.appStart,
                                         &out.fileSize, &out.areaKb, &out.mcuType, &out.mcuSize,
                                         &out.deviceType, &out.encrypt, bytes(buffer),
                                         uint32_t(buffer.size()), out.version);
        return Decrypt_IAP_STM8_Factroy(w, local.constData(), &out.imageStart, &out.appStart,
                                        &out.fileSize, &out.areaKb, &out.mcuType, &out.mcuSize,
                                        &out.deviceType, &out.encrypt, bytes(buffer),
                                        uint32_t(buffer.size()), out.version, &out.bootloader);
    }
    // Memory readers get a heap copy of exactly the data's size, so a read
    // past its end is caught by the sanitizer build.
    std::unique_ptr<uchar[]> copy(new uchar[size_t(qMax(data.size(), 1))]);
    std::memcpy(copy.get(), data.constData(), size_t(data.size()));
    const uchar *d = copy.get();
    const uint32_t n = uint32_t(data.size());
    if (reader == QLatin1String("stvp"))
        return Decrypt_STVP_STM8_Factroy(w, d, n, out.version, &out.bootloader, &out.mcuType,
                                         &out.mcuSize, &out.deviceType, &out.encrypt);
    if (reader.startsWith(QLatin1String("stlink")))
        return Decrypt_STLINK_STM32_Factroy(w, d, n, out.version, &out.bootloader, &out.mcuType,
                                            &out.mcuSize, &out.deviceType, &out.encrypt);
    if (reader == QLatin1String("sd"))
        return Decrypt_STLINK_STM32SD_Agent(w, d, n, out.version, out.words, &out.mcuType,
                                            &out.mcuSize, &out.deviceType, &out.encrypt);
    if (reader == QLatin1String("mcu info"))
        return GetMCUInfo(w, d, n, &out.mcuType, &out.mcuSize);
    return false;
}

// A field a reader takes: its offset, the text posted when the data ends
// before it, and the out-value it fills.
enum class Out { None, Type, Size, Bootloader, Device, Version, Encrypt };

struct Field
{
    int offset;
    const char *text;
    Out out;
};

bool isSet(const HeaderOut &out, Out which)
{
    switch (which) {
    case Out::None:
        return false;
    case Out::Type:
        return out.mcuType != unset;
    case Out::Size:
        return out.mcuSize != unset;
    case Out::Bootloader:
        return out.bootloader != unset;
    case Out::Device:
        return out.deviceType != unset;
    case Out::Version:
        return !out.versionUnset();
    case Out::Encrypt:
        return out.encrypt != unset;
    }
    return false;
}

struct ReaderLayout
{
    const char *reader;
    QVector<Field> fields;
    std::function<QByteArray()> image; // a whole image with every field set
};

QByteArray factoryImage(int size, int bootAt, int appAt)
{
    QByteArray image = randomBytes(size, 11);
    setLe32(image, bootAt, 1);
    setLe32(image, bootAt + 4, 3);
    setLe32(image, bootAt + 12, 0x0107);
    setLe32(image, appAt + 2056, 0x1A2B);
    image.replace(appAt + 2060, 24, versionText.leftJustified(24, '\0'));
    setLe32(image, appAt + 2084, 1);
    return image;
}

const QByteArray f401Mark = QByteArray::fromHex("ae295702f289c6b4");

QVector<ReaderLayout> readerLayouts()
{
    const Field type{0, "Failed To Get MCU Type", Out::Type};
    const Field size{0, "Failed To Get MCU Size", Out::Size};
    const Field boot{0, "Failed To Get Bootloader Firmware Version", Out::Bootloader};
    const Field device{0, "Failed To Get Device Type", Out::Device};
    const Field version{0, "Failed To Get Device Firmware Version", Out::Version};
    const Field encrypt{0, "Failed To Get App Encrypt Version", Out::Encrypt};
    const Field model{6152, "Failed To Get MCU Model", Out::None};
    auto at = [](Field field, int offset) {
        field.offset = offset;
        return field;
    };
    const QVector<Field> stm8Fields = {at(type, 7512),    at(size, 7516),     at(boot, 7524),
                                       at(device, 10248), at(version, 10252), at(encrypt, 10276)};
    return {
        {"packed",
         {at(type, 2048), at(size, 2052), at(device, 2056), at(version, 2060), at(encrypt, 2084)},
         [] { return packedImage(4096, 2, 1); }},
        {"stm8 file", stm8Fields, [] { return factoryImage(12000, 7512, 8192); }},
        {"stvp", stm8Fields, [] { return factoryImage(12000, 7512, 8192); }},
        {"stlink f103",
         {model, at(type, 7512), at(size, 7516), at(boot, 7524), at(device, 26632), at(version, 26636),
          at(encrypt, 26660)},
         [] { return factoryImage(30000, 7512, 24576); }},
        {"stlink f401",
         {model, at(type, 47472), at(size, 47476), at(boot, 47484), at(device, 51208), at(version, 51212),
          at(encrypt, 51236)},
         [] {
             QByteArray image = factoryImage(52000, 47472, 49152);
             image.replace(6144, 8, f401Mark);
             return image;
         }},
        {"sd",
         {at(type, 2640), at(size, 2644), {2648, "Failed To Get IAP Size", Out::None}, at(device, 18440),
          at(version, 18444), at(encrypt, 18476)},
         [] {
             QByteArray image = randomBytes(20000, 13);
             for (int i = 0; i < 8; ++i)
                 setLe32(image, 2608 + 4 * i, 0x100 + uint32_t(i));
             setLe32(image, 2640, 1);
             setLe32(image, 2644, 3);
             setLe32(image, 2648, 16);
             setLe32(image, 16384 + 2056, 0x1A2B);
             image.replace(16384 + 2060, 24, versionText.leftJustified(24, '\0'));
             setLe32(image, 16384 + 2092, 1);
             return image;
         }},
        {"mcu info",
         {{7512, "Get mcu type error", Out::Type}, {7516, "Get mcu size error", Out::Size}},
         [] { return factoryImage(8000, 7512, 0); }},
    };
}

ReaderLayout readerLayout(const QString &reader)
{
    for (const ReaderLayout &layout : readerLayouts())
        if (reader == QLatin1String(layout.reader))
            return layout;
    return {};
}

// Synthetic packages A, B and C of a device with the given chip.
struct Packages
{
    QByteArray a, b, c;
};

Packages devicePackages(const Chip &chip, quint32 seed = 3)
{
    Packages p{randomBytes(528, seed), randomBytes(528, seed + 1), randomBytes(528, seed + 2)};
    p.a[2] = 0;
    p.a[3] = char(0xFF);
    QByteArray &record = (chip.type == 3 && chip.size == 2) ? p.a : p.c;
    const int at = (&record == &p.a) ? 336 : 40;
    setLe32(record, at + 48, chip.type);
    setLe32(record, at + 52, chip.size);
    if (&record == &p.a) {
        setLe32(p.c, 88, 0); // C's own record is not the one read
        setLe32(p.c, 92, 0);
    }
    setLe32(p.c, 96, 115200);
    for (int i = 0; i < 4; ++i)
        p.c[100 + i] = char(~"1.07"[i]);
    setLe16(p.c, 212, 0x0041);
    return p;
}

QByteArray packageArea(const Packages &p, int layout)
{
    return inSlot(masked(p.a), layout) + inSlot(masked(p.b), layout) + inSlot(masked(p.c), layout);
}

struct PackCall
{
    uint32_t encryptVersion = 1;
    uint32_t layout = HALVIC_LAYOUT_LONG_FRAME;
    uint32_t imageStart = 0;
    uint32_t type = 0, size = 0;
    uint32_t areaSize = HALVIC_PACKAGE_AREA_SIZE;
    int imageSize = -1; // the whole buffer
};

bool pack(Recorder &recorder, QByteArray &area, uint32_t lengths[3], QByteArray &image, const PackCall &call)
{
    const uint32_t imageSize = call.imageSize < 0 ? uint32_t(image.size()) : uint32_t(call.imageSize);
    return Encrypt_IAP_STM_Agent(&recorder.window, bytes(area), call.areaSize, lengths, call.encryptVersion,
                                 0x1A2B, call.layout, call.imageStart, call.type, call.size, bytes(image),
                                 imageSize, 0);
}

QTextCodec *gbk()
{
    return QTextCodec::codecForName("GBK");
}

QStringList displayLines(const char *text)
{
    QStringList lines = gbk()->toUnicode(text).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QDateTime decodeTime(const QByteArray &package, int at)
{
    const uchar m = uchar(package[at]);
    auto part = [&](int i) { return int(uchar(package[at + i]) ^ m); };
    return QDateTime(QDate(part(1) * 256 + part(2), part(3), part(4)), QTime(part(5), part(6), part(7)));
}

// A plain package C with one record, for the display.
QByteArray displayPackage()
{
    QByteArray c(528, '\0');
    c[0] = char(0x3C);
    c[1] = char(0xC5);
    setLe32(c, 88, 2);
    setLe32(c, 92, 1);
    setLe32(c, 96, uint32_t(-9600));
    for (int i = 0; i < 4; ++i)
        c[100 + i] = char(~"V3.1"[i]);
    const uchar times[3][8] = {{0x11, 0x07, 0xE6, 3, 14, 9, 26, 53},
                               {0x00, 0x07, 0xE7, 12, 31, 23, 59, 58},
                               {0xFF, 0x07, 0xE8, 2, 29, 0, 0, 1}};
    for (int t = 0; t < 3; ++t) {
        c[104 + 12 * t] = char(times[t][0]);
        for (int i = 1; i < 8; ++i)
            c[104 + 12 * t + i] = char(times[t][i] ^ times[t][0]);
    }
    setLe16(c, 212, 0x07A3);
    return c;
}

} // namespace

class TestHalvic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(gbk(), "the GBK codec is needed to read the display lines");
    }

    void crcValues_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<uint>("crc");
        QTest::newRow("check string") << QByteArray("123456789") << 0x31C3u;
        QTest::newRow("no bytes") << QByteArray() << 0u;
        // A firmware-version request from its length byte: the bus frame's own CRC.
        QTest::newRow("bus packet") << QByteArray::fromHex("0b01fefffeeffd0102") << 0x184Du;
        QTest::newRow("one zero byte") << QByteArray(1, '\0') << 0u;
    }

    void crcValues()
    {
        QFETCH(QByteArray, data);
        QFETCH(uint, crc);
        QCOMPARE(Crc(data.constData(), uint32_t(data.size())), uint32_t(crc));
        QCOMPARE(Crc(nullptr, 0), 0u);
    }

#ifndef HALVIC_SANITIZED
    void crcMatchesBusFrames()
    {
        for (int size : {1, 2, 17, 528, 4096}) {
            const QByteArray data = randomBytes(size, quint32(size));
            QCOMPARE(Crc(data.constData(), uint32_t(size)),
                     uint32_t(crc16(bytes(data), quint16(size))));
        }
    }
#endif

    // The chip table as the packed-image reader applies it.
    void chipTable_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<uint>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("appStart");
        QTest::addColumn<uint>("areaKb");
        QTest::newRow("STM8 32K") << 1u << 3u << QString() << 0xA000u << 24u;
        QTest::newRow("F103 128K") << 2u << 1u << QString() << 0x08006000u << 104u;
        QTest::newRow("F103 512K") << 2u << 2u << QString() << 0x08006000u << 488u;
        QTest::newRow("F401 512K") << 3u << 2u << QString() << 0x0800C000u << 464u;
        QTest::newRow("STM8 128K") << 1u << 1u << "Unknown STM8 Size" << unset << unset;
        QTest::newRow("F103 32K") << 2u << 3u << "Unknown STM32F103 Size" << unset << unset;
        QTest::newRow("F401 128K") << 3u << 1u << "Unknown STM32F401 Size" << unset << unset;
        QTest::newRow("type 0") << 0u << 3u << "Unknown MCU Type" << unset << unset;
        QTest::newRow("type 4") << 4u << 2u << "Unknown MCU Type" << unset << unset;
    }

    void chipTable()
    {
        QFETCH(uint, type);
        QFETCH(uint, size);
        QFETCH(QString, text);
        QFETCH(uint, appStart);
        QFETCH(uint, areaKb);
        Recorder recorder;
        HeaderOut out;
        const bool ok = runReader(QStringLiteral("packed"), packedImage(4096, type, size), recorder, out);
        QCOMPARE(ok, text.isEmpty());
        QCOMPARE(recorder.only(), text);
        QCOMPARE(out.mcuType, uint32_t(type));
        QCOMPARE(out.mcuSize, uint32_t(size));
        QCOMPARE(out.imageStart, uint32_t(appStart));
        QCOMPARE(out.appStart, uint32_t(appStart));
        QCOMPARE(out.areaKb, uint32_t(areaKb));
        QCOMPARE(out.fileSize, 4096u);
        if (ok) {
            QCOMPARE(out.deviceType, 0x1A2Bu);
            QCOMPARE(out.encrypt, 1u);
            QCOMPARE(out.versionBytes(), versionText.leftJustified(24, '\0'));
        } else {
            QCOMPARE(out.deviceType, unset);
            QVERIFY(out.versionUnset());
        }
    }

    // Each reader over data that ends just before each of its fields, in the
    // order the fields are read; then over the whole image.
    void headerReaders_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fieldsTaken");
        for (const ReaderLayout &layout : readerLayouts()) {
            const int whole = layout.image().size();
            for (int i = 0; i < layout.fields.size(); ++i) {
                const Field &field = layout.fields[i];
                QTest::addRow("%s, %d bytes", layout.reader, field.offset)
                    << layout.reader << field.offset << field.text << i;
            }
            QTest::addRow("%s, whole", layout.reader) << layout.reader << whole << QString()
                                                      << layout.fields.size();
            // One byte into the last field is enough to take it; the rest reads as zero.
            QTest::addRow("%s, ends in its last field", layout.reader)
                << layout.reader << layout.fields.last().offset + 1 << QString() << layout.fields.size();
        }
        QTest::newRow("packed, empty file") << "packed" << 0 << "Failed To Get MCU Type" << 0;
        // The first byte past a field's offset is enough to take it.
        QTest::newRow("packed, 2049 bytes") << "packed" << 2049 << "Failed To Get MCU Size" << 1;
        QTest::newRow("stlink, 100 bytes") << "stlink f103" << 100 << "Failed To Get MCU Model" << 0;
    }

    void headerReaders()
    {
        QFETCH(QString, reader);
        QFETCH(int, size);
        QFETCH(QString, text);
        QFETCH(int, fieldsTaken);
        const ReaderLayout layout = readerLayout(reader);
        const QByteArray image = layout.image();
        QVERIFY(size <= image.size());
        Recorder recorder;
        HeaderOut out;
        const bool ok = runReader(reader, image.left(size), recorder, out);
        QCOMPARE(ok, text.isEmpty());
        QCOMPARE(recorder.only(), text);
        if (reader == QLatin1String("packed") || reader == QLatin1String("stm8 file"))
            QCOMPARE(out.fileSize, uint32_t(size));
        // The fields before the failing one are written, none after it.
        for (int i = 0; i < layout.fields.size(); ++i)
            if (layout.fields[i].out != Out::None)
                QVERIFY2(isSet(out, layout.fields[i].out) == (i < fieldsTaken), layout.fields[i].text);
        if (ok && reader != QLatin1String("mcu info")) {
            QCOMPARE(out.deviceType, 0x1A2Bu);
            QCOMPARE(out.encrypt, 1u);
            QCOMPARE(out.versionBytes(), versionText.leftJustified(24, '\0'));
            QCOMPARE(out.mcuType, reader == QLatin1String("packed") ? 2u : 1u);
        }
    }

    void readerFieldValues()
    {
        Recorder recorder;
        HeaderOut out;
        QVERIFY(runReader(QStringLiteral("stm8 file"), factoryImage(12000, 7512, 8192), recorder, out));
        QCOMPARE(out.imageStart, 0x8000u);
        QCOMPARE(out.appStart, 0xA000u);
        QCOMPARE(out.areaKb, 24u);
        QCOMPARE(out.bootloader, 0x0107u);

        HeaderOut sd;
        QByteArray sdImage = readerLayout(QStringLiteral("sd")).image();
        QVERIFY(runReader(QStringLiteral("sd"), sdImage, recorder, sd));
        for (uint32_t i = 0; i < 8; ++i)
            QCOMPARE(sd.words[i], 0x100 + i);
        QCOMPARE(sd.mcuType, 1u);
        QCOMPARE(sd.mcuSize, 3u);

        // A boot-loader size that points far past the data is refused, not followed.
        setLe32(sdImage, 2648, 0xFFFFFFFFu);
        HeaderOut far;
        QVERIFY(!runReader(QStringLiteral("sd"), sdImage, recorder, far));
        QCOMPARE(recorder.texts.last(), QStringLiteral("Failed To Get Device Type"));
        QCOMPARE(recorder.texts.size(), 1);
    }

    // The STM8 factory reader tests the chip codes after the boot-loader words.
    void stm8FactoryCodes_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<uint>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("imageStart");
        QTest::newRow("STM32 type") << 2u << 3u << "Unknown MCU Type" << unset;
        QTest::newRow("STM8 128K") << 1u << 1u << "Unknown STM8 Size" << 0x8000u;
    }

    void stm8FactoryCodes()
    {
        QFETCH(uint, type);
        QFETCH(uint, size);
        QFETCH(QString, text);
        QFETCH(uint, imageStart);
        QByteArray image = factoryImage(12000, 7512, 8192);
        setLe32(image, 7512, type);
        setLe32(image, 7516, size);
        Recorder recorder;
        HeaderOut out;
        QVERIFY(!runReader(QStringLiteral("stm8 file"), image, recorder, out));
        QCOMPARE(recorder.only(), text);
        QCOMPARE(out.imageStart, uint32_t(imageStart));
        QCOMPARE(out.appStart, unset);
        QCOMPARE(out.bootloader, 0x0107u);
        // The memory reader takes any codes.
        HeaderOut memory;
        Recorder quiet;
        QVERIFY(runReader(QStringLiteral("stvp"), image, quiet, memory));
        QCOMPARE(memory.mcuType, uint32_t(type));
    }

    void packedEncryptVersionIsOnlyReported()
    {
        Recorder recorder;
        HeaderOut out;
        QVERIFY(runReader(QStringLiteral("packed"), packedImage(3000, 3, 2, 2), recorder, out));
        QCOMPARE(out.encrypt, 2u);
        QVERIFY(recorder.texts.isEmpty());
    }

    void fileRefusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("fileSize");
        QTest::newRow("missing file") << "missing" << "Failed To Open File" << unset;
        QTest::newRow("folder") << "folder" << "Failed To Open File" << unset;
        QTest::newRow("named pipe") << "pipe" << "Failed To Open File" << unset;
        QTest::newRow("one byte over the largest image") << "oversize" << "File Too Large"
                                                         << HALVIC_MAX_FILE_SIZE + 1;
        QTest::newRow("larger than the buffer") << "small buffer" << "Buffer Too Small" << 4096u;
        QTest::newRow("largest image") << "largest" << QString() << HALVIC_MAX_FILE_SIZE;
    }

    void fileRefusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(uint, fileSize);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("absent.bin"));
        int bufferSize = HALVIC_MAX_FILE_SIZE + 1;
        std::unique_ptr<NamedPipe> pipe;
        if (kind == QLatin1String("folder"))
            path = dir.path();
        else if (kind == QLatin1String("pipe")) {
            path = dir.filePath(QStringLiteral("pipe.bin"));
            pipe = std::make_unique<NamedPipe>(path);
            QVERIFY(pipe->isMade());
        }
        else if (kind == QLatin1String("oversize"))
            path = writeFile(dir, QStringLiteral("big.bin"), packedImage(HALVIC_MAX_FILE_SIZE + 1, 2, 2));
        else if (kind == QLatin1String("small buffer")) {
            path = writeFile(dir, QStringLiteral("image.bin"), packedImage(4096, 2, 2));
            bufferSize = 4095;
        } else if (kind == QLatin1String("largest"))
            path = writeFile(dir, QStringLiteral("image.bin"), packedImage(HALVIC_MAX_FILE_SIZE, 2, 2));
        QByteArray buffer(bufferSize, char(0x5A));
        const QByteArray before = buffer;
        HeaderOut out;
        Recorder recorder;
        const QByteArray local = QFile::encodeName(path);
        bool ok = false;
        const auto read = [&]() {
            ok = Decrypt_IAP_STM_Agent(&recorder.window, local.constData(), &out.imageStart, &out.appStart,
                                       &out.fileSize, &out.areaKb, &out.mcuType, &out.mcuSize, &out.deviceType,
                                       &out.encrypt, bytes(buffer), uint32_t(buffer.size()), out.version);
        };
        // A pipe is refused without being opened (opening it waits for a writer).
        if (pipe)
            QVERIFY(pipe->returnsWithoutOpening(read));
        else
            read();
        QCOMPARE(ok, text.isEmpty());
        QCOMPARE(recorder.only(), text);
        QCOMPARE(out.fileSize, uint32_t(fileSize));
        if (!ok) {
            QCOMPARE(buffer, before);
            QCOMPARE(out.mcuType, unset);
            QCOMPARE(out.imageStart, unset);
            QVERIFY(out.versionUnset());
        }
        // The factory reader shares the file checks.
        HeaderOut factory;
        Recorder second;
        if (kind != QLatin1String("largest")) {
            bool factoryOk = true;
            const auto readFactory = [&]() {
                factoryOk = Decrypt_IAP_STM8_Factroy(&second.window, local.constData(), nullptr, nullptr,
                                                     &factory.fileSize, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     bytes(buffer), uint32_t(buffer.size()), nullptr, nullptr);
            };
            if (pipe)
                QVERIFY(pipe->returnsWithoutOpening(readFactory));
            else
                readFactory();
            QVERIFY(!factoryOk);
            QCOMPARE(second.only(), text);
            QCOMPARE(factory.fileSize, uint32_t(fileSize));
        }
    }

    void nullWindowAndOutValues()
    {
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(writeFile(dir, QStringLiteral("i.bin"), packedImage(3000, 1, 3)));
        QByteArray buffer(HALVIC_MAX_FILE_SIZE + 1, '\0');
        QVERIFY(Decrypt_IAP_STM_Agent(nullptr, path.constData(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, bytes(buffer), uint32_t(buffer.size()), nullptr));
        const HalvicWindow silent{nullptr, nullptr};
        QVERIFY(!Decrypt_IAP_STM_Agent(&silent, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, bytes(buffer), uint32_t(buffer.size()), nullptr));
        QVERIFY(!GetMCUInfo(nullptr, nullptr, 100000, nullptr, nullptr));
    }

    // Packing for one device: packages taken from each reply form, checked,
    // given their check data and masked again; read back and decoded.
    void packRoundTrip_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<uint>("size");
        QTest::addColumn<uint>("appStart");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QVector<int>>("aTable"); // count, block size, package offset
        QTest::addColumn<QVector<int>>("bTable");
        QTest::addColumn<int>("bRegionsAt");
        QTest::addColumn<QString>("mcuLine");
        QTest::addColumn<QString>("flashLine");
        const struct
        {
            const char *name;
            Chip chip;
            QVector<int> a, b;
            int regionsAt;
            const char *mcu, *flash;
        } chips[] = {
            {"STM8", stm8, {24, 1024, 32}, {12, 2048, 40}, 64, "MCU类型: STM8", "MCU FLASH大小: 32K"},
            {"F103 128K", f103Small, {26, 4096, 80}, {52, 2048, 114}, 52, "MCU类型: STM32F103", "MCU FLASH大小: 128K"},
            {"F103 512K", f103Large, {122, 4096, 80}, {56, 8192, 220}, 52, "MCU类型: STM32F103", "MCU FLASH大小: 512K"},
            {"F401", f401, {0, 0, 0}, {58, 8192, 232}, 64, "MCU类型: STM32F401", "MCU FLASH大小: 512K"},
        };
        for (const auto &c : chips)
            for (int layout : {0, 1, 2})
                QTest::addRow("%s, layout %d", c.name, layout)
                    << c.chip.type << c.chip.size << c.chip.appStart << layout << c.a << c.b << c.regionsAt
                    << QString::fromUtf8(c.mcu) << QString::fromUtf8(c.flash);
    }

    void packRoundTrip()
    {
        QFETCH(uint, type);
        QFETCH(uint, size);
        QFETCH(uint, appStart);
        QFETCH(int, layout);
        QFETCH(QVector<int>, aTable);
        QFETCH(QVector<int>, bTable);
        QFETCH(int, bRegionsAt);
        QFETCH(QString, mcuLine);
        QFETCH(QString, flashLine);
        const Chip chip{type, size, appStart, 0};

        // The image as the transfer tool holds it: read by the header reader
        // into a buffer of the largest image plus one byte.
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("app.bin"), packedImage(60000, type, size));
        QByteArray image(HALVIC_MAX_FILE_SIZE + 1, char(0x33));
        HeaderOut header;
        Recorder recorder;
        QVERIFY(Decrypt_IAP_STM_Agent(&recorder.window, QFile::encodeName(path).constData(), &header.imageStart,
                                      &header.appStart, &header.fileSize, &header.areaKb, &header.mcuType,
                                      &header.mcuSize, &header.deviceType, &header.encrypt, bytes(image),
                                      uint32_t(image.size()), header.version));
        const QByteArray imageBefore = image;

        const Packages plain = devicePackages(chip);
        QByteArray area = packageArea(plain, layout);
        const QByteArray areaBefore = area;
        uint32_t lengths[3] = {unset, unset, unset};
        PackCall call;
        call.layout = uint32_t(layout);
        call.imageStart = header.imageStart;
        call.type = header.mcuType;
        call.size = header.mcuSize;
        call.encryptVersion = header.encrypt;
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY(pack(recorder, area, lengths, image, call));
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        QVERIFY2(recorder.texts.isEmpty(), qPrintable(recorder.texts.join(QLatin1Char(','))));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(lengths[i], 528u);
            // Slot bytes past the package keep what they held.
            QCOMPARE(area.mid(i * 6000 + 528, 6000 - 528), areaBefore.mid(i * 6000 + 528, 6000 - 528));
        }
        const QByteArray a = masked(area.mid(0, 528));
        const QByteArray b = masked(area.mid(6000, 528));
        const QByteArray c = masked(area.mid(12000, 528));
        QCOMPARE(a.left(16), plain.a.left(16));
        QCOMPARE(b.left(2), plain.b.left(2));

        // Block CRC tables over the image from the application start.
        if (aTable[0] > 0)
            for (int k = 0; k < aTable[0]; ++k)
                QCOMPARE(be16(a, aTable[2] + 2 * k), crcOf(imageBefore, k * aTable[1], aTable[1]));
        for (int k = 0; k < bTable[0]; ++k)
            QCOMPARE(be16(b, bTable[2] + 2 * k), crcOf(imageBefore, k * bTable[1], bTable[1]));
        const halvic::RegionRule rules[] = {halvic::packRegionsStm8, halvic::packRegionsF103Small,
                                            halvic::packRegionsF103Large, halvic::packRegionsF401};
        const halvic::RegionRule rule = rules[type == 1 ? 0 : type == 3 ? 3 : size == 1 ? 1 : 2];
        for (uint32_t i = 0; i < rule.count; ++i) {
            const halvic::Span region = rule.at(i);
            QCOMPARE(be16(b, bRegionsAt + 2 * int(i)), crcOf(imageBefore, int(region.offset), int(region.length)));
        }

        // Package C's check data.
        const QByteArray combined = a.mid(16, 512) + b.mid(16, 512);
        QCOMPARE(le32(c, 16), uint32_t(crcOf(a, 16, 512)));
        QCOMPARE(le32(c, 20), uint32_t(crcOf(b, 16, 512)));
        uint32_t byteSum = 0;
        for (char byte : combined)
            byteSum += uchar(byte);
        QCOMPARE(le32(c, 24), byteSum);
        QCOMPARE(le32(c, 28), uint32_t(crcOf(combined, 0, 1024)));
        uint32_t halfA = 0, halfB = 0;
        for (int i = 0; i < 512; i += 2) {
            halfA += uint32_t(uchar(a[16 + i]) | uchar(a[17 + i]) << 8);
            halfB += uint32_t(uchar(b[16 + i]) | uchar(b[17 + i]) << 8);
        }
        QCOMPARE(le32(c, 172), halfA);
        QCOMPARE(le32(c, 176), halfB);
        QCOMPARE(le32(c, 180), wordSum(combined, 0, 1024));
        QCOMPARE(c.mid(184, 8), plain.c.mid(184, 8)); // the device's own sums stay
        if (type == 3) {
            QCOMPARE(c.mid(192, 4), plain.c.mid(192, 4));
            for (int i = 0; i < 3; ++i)
                QCOMPARE(le32(c, 196 + 4 * i), wordSum(imageBefore, int(halvic::packAreasF401[i].offset),
                                                       int(halvic::packAreasF401[i].length)));
        } else {
            const halvic::Span *areas = type == 1 ? halvic::packAreasStm8
                                        : size == 1 ? halvic::packAreasF103 : halvic::packAreasF103Large;
            for (int i = 0; i < 4; ++i)
                QCOMPARE(le32(c, 192 + 4 * i), wordSum(imageBefore, int(areas[i].offset), int(areas[i].length)));
        }
        uint32_t total = 0;
        for (int at = 172; at < 208; at += 4)
            total += le32(c, at);
        QCOMPARE(le32(c, 208), total);
        QByteArray withFiller = c;
        setLe32(withFiller, 32, halvic::bodyCrcFiller);
        setLe32(withFiller, 36, halvic::bodyCrcFiller);
        QCOMPARE(le32(c, 32), uint32_t(crcOf(withFiller, 16, 512)));
        setLe32(withFiller, 32, halvic::bodySumFiller);
        setLe32(withFiller, 36, halvic::bodySumFiller);
        uint32_t cSum = 0;
        for (int i = 16; i < 528; ++i)
            cSum += uchar(withFiller[i]);
        QCOMPARE(le32(c, 36), cSum);
        const QDateTime upgraded = decodeTime(c, 128);
        QVERIFY2(upgraded >= before.addMSecs(-before.time().msec()) && upgraded <= after,
                 qPrintable(upgraded.toString(Qt::ISODate)));

        // Only the F401 image carries the bodies of B and C, at 0x0800E000.
        if (type == 3) {
            QCOMPARE(image.mid(8192, 512), b.mid(16, 512));
            QCOMPARE(image.mid(8704, 512), c.mid(16, 512));
            QCOMPARE(image.left(8192), imageBefore.left(8192));
            QCOMPARE(image.mid(9216), imageBefore.mid(9216));
        } else {
            QCOMPARE(image, imageBefore);
        }

        // The device's package C as packed, decoded for display.
        QByteArray source = area.mid(12000, 528);
        char text[HALVIC_DISPLAY_TEXT_SIZE];
        QVERIFY(Debug_IAP_STM_Agent(&recorder.window, bytes(source), uint32_t(source.size()),
                                    HALVIC_LAYOUT_PACKAGE, text, sizeof text));
        QCOMPARE(source, c);
        const QStringList lines = displayLines(text);
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines[0], QString::fromUtf8("引导码检验标志位:通过"));
        if (type != 3) {
            QCOMPARE(lines[1], mcuLine);
            QCOMPARE(lines[2], flashLine);
        }
        QCOMPARE(lines[3], QString::fromUtf8("波特率:115200"));
        QCOMPARE(lines[4], QString::fromUtf8("IAP 固件版本:1.07"));
        QCOMPARE(lines[7], QString::fromUtf8("升级时间:") + upgraded.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        QCOMPARE(lines[8], QString::fromUtf8("MCU品牌:ST"));
    }

    // Same packages and image twice: only the time record and C's own CRC and
    // sum (which cover it) may differ.
    void packTwiceDiffersOnlyInTime()
    {
        QByteArray image = packedImage(50000, 2, 1) + QByteArray(HALVIC_MAX_FILE_SIZE + 1 - 50000, '\0');
        const QByteArray area = packageArea(devicePackages(f103Small), HALVIC_LAYOUT_DATAGRAM);
        QByteArray first = area, second = area;
        uint32_t lengths[3];
        Recorder recorder;
        PackCall call;
        call.layout = HALVIC_LAYOUT_DATAGRAM;
        call.imageStart = f103Small.appStart;
        call.type = 2;
        call.size = 1;
        QVERIFY(pack(recorder, first, lengths, image, call));
        QVERIFY(pack(recorder, second, lengths, image, call));
        QCOMPARE(first.left(12000), second.left(12000));
        QByteArray c1 = masked(first.mid(12000, 528)), c2 = masked(second.mid(12000, 528));
        for (QByteArray *c : {&c1, &c2}) {
            c->replace(128, 12, QByteArray(12, '\0'));
            c->replace(32, 8, QByteArray(8, '\0'));
        }
        QCOMPARE(c1, c2);
    }

    void packShortPackage()
    {
        // An image buffer of exactly the STM8 application area.
        QByteArray image = randomBytes(24 * 1024, 31);
        image.squeeze();
        Packages p = devicePackages(stm8);
        p.b = p.b.left(300); // a short B: zero beyond its end while packing
        QByteArray area = packageArea(p, HALVIC_LAYOUT_LONG_FRAME);
        const QByteArray before = area;
        uint32_t lengths[3];
        Recorder recorder;
        PackCall call;
        call.imageStart = stm8.appStart;
        call.type = 1;
        call.size = 3;
        QVERIFY(pack(recorder, area, lengths, image, call));
        QCOMPARE(lengths[1], 300u);
        QCOMPARE(area.mid(6300, 5700), before.mid(6300, 5700));
        QByteArray fullB = masked(area.mid(6000, 300)) + QByteArray(228, '\0');
        const QByteArray c = masked(area.mid(12000, 528));
        QCOMPARE(le32(c, 20), uint32_t(crcOf(fullB, 16, 512)));
    }

    // Refusals of the packer, in the order of its tests; nothing is changed.
    void packRefusals_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("text");
        QTest::newRow("encryption version 0") << "version 0" << "File Not Support";
        QTest::newRow("encryption version 2") << "version 2" << "File Not Support";
        QTest::newRow("version before a bad frame") << "version 2,long A" << "File Not Support";
        QTest::newRow("A length 1025") << "long A" << "Failed To Get The Package A";
        QTest::newRow("B length 1025") << "long B" << "Failed To Get The Package B";
        QTest::newRow("C length 1025") << "long C" << "Failed To Get The Package C";
        QTest::newRow("A before C") << "long C,long A" << "Failed To Get The Package A";
        QTest::newRow("unknown layout") << "layout 7" << "MCU Type Not Match";
        QTest::newRow("IAP flag set") << "iap" << "IAP Not Support";
        QTest::newRow("IAP flag before chip codes") << "iap,type" << "IAP Not Support";
        QTest::newRow("device of another chip") << "type" << "MCU Type Not Match";
        QTest::newRow("type before size") << "type,size" << "MCU Type Not Match";
        QTest::newRow("device of another size") << "size" << "MCU Size Not Match";
        QTest::newRow("size before A check") << "size,crc" << "MCU Size Not Match";
        QTest::newRow("A check failed") << "crc" << "CRC of A Wrong";
        QTest::newRow("package area too small") << "area" << "Buffer Too Small";
        QTest::newRow("image buffer too small") << "image" << "Buffer Too Small";
        QTest::newRow("image starts after the application") << "start" << "Buffer Too Small";
    }

    void packRefusals()
    {
        QFETCH(QString, change);
        QFETCH(QString, text);
        const QStringList changes = change.split(QLatin1Char(','));
        Packages p = devicePackages(f103Large);
        if (changes.contains(QLatin1String("iap")))
            p.a[2] = 1;
        if (changes.contains(QLatin1String("type")))
            setLe32(p.c, 88, 3);
        if (changes.contains(QLatin1String("size")))
            setLe32(p.c, 92, 1);
        if (changes.contains(QLatin1String("crc")))
            p.a[3] = char(0xFE);
        QByteArray area = packageArea(p, HALVIC_LAYOUT_LONG_FRAME);
        const QByteArray *bodies[3] = {&p.a, &p.b, &p.c};
        const char *names[3] = {"long A", "long B", "long C"};
        for (int i = 0; i < 3; ++i)
            if (changes.contains(QLatin1String(names[i])))
                area.replace(i * 6000, 6000, inSlot(masked(*bodies[i]), HALVIC_LAYOUT_LONG_FRAME, 1025));
        QByteArray image = randomBytes(HALVIC_MAX_FILE_SIZE + 1, 5);
        PackCall call;
        call.imageStart = f103Large.appStart;
        call.type = 2;
        call.size = 2;
        if (changes.contains(QLatin1String("version 0")))
            call.encryptVersion = 0;
        if (changes.contains(QLatin1String("version 2")))
            call.encryptVersion = 2;
        if (changes.contains(QLatin1String("layout 7")))
            call.layout = 7;
        if (changes.contains(QLatin1String("area")))
            call.areaSize = HALVIC_PACKAGE_AREA_SIZE - 1;
        if (changes.contains(QLatin1String("image")))
            call.imageSize = 488 * 1024 - 1;
        if (changes.contains(QLatin1String("start")))
            call.imageStart = f103Large.appStart + 4;
        const QByteArray areaBefore = area, imageBefore = image;
        uint32_t lengths[3] = {7, 8, 9};
        Recorder recorder;
        QVERIFY(!pack(recorder, area, lengths, image, call));
        QCOMPARE(recorder.only(), text);
        QCOMPARE(area, areaBefore);
        QCOMPARE(image, imageBefore);
        QCOMPARE(lengths[0], 7u);
        QCOMPARE(lengths[2], 9u);
    }

    void packUnknownChipChangesNothing()
    {
        Packages p = devicePackages(Chip{5, 5, 0, 0});
        QByteArray area = packageArea(p, HALVIC_LAYOUT_PACKAGE);
        const QByteArray before = area;
        QByteArray image(1024, '\0');
        uint32_t lengths[3] = {1, 2, 3};
        Recorder recorder;
        PackCall call;
        call.layout = HALVIC_LAYOUT_PACKAGE;
        call.type = 5;
        call.size = 5;
        QVERIFY(pack(recorder, area, lengths, image, call));
        QVERIFY(recorder.texts.isEmpty());
        QCOMPARE(area, before);
        QCOMPARE(lengths[0], 1u);
        QCOMPARE(lengths[2], 3u);
    }

    // The display of package C, from a package the test masks itself.
    void displayLinesOfRecord()
    {
        const QByteArray plain = displayPackage();
        QByteArray source = inSlot(masked(plain), HALVIC_LAYOUT_DATAGRAM).left(34 + 528 + 5);
        const QByteArray before = source;
        char text[HALVIC_DISPLAY_TEXT_SIZE];
        Recorder recorder;
        QVERIFY(Debug_IAP_STM_Agent(&recorder.window, bytes(source), uint32_t(source.size()),
                                    HALVIC_LAYOUT_DATAGRAM, text, sizeof text));
        QCOMPARE(source.mid(34, 528), plain);
        QCOMPARE(source.left(34), before.left(34));
        QCOMPARE(source.mid(34 + 528), before.mid(34 + 528));
        QVERIFY(QByteArray(text).endsWith("\r\n"));
        const QStringList expected = {
            QString::fromUtf8("引导码检验标志位:通过"),
            QString::fromUtf8("MCU类型: STM32F103"),
            QString::fromUtf8("MCU FLASH大小: 128K"),
            QString::fromUtf8("波特率:-9600"),
            QString::fromUtf8("IAP 固件版本:V3.1"),
            QString::fromUtf8("生产时间:2022-03-14 09:26:53"),
            QString::fromUtf8("烧录时间:2023-12-31 23:59:58"),
            QString::fromUtf8("升级时间:2024-02-29 00:00:01"),
            QString::fromUtf8("MCU品牌:GD"),
        };
        QCOMPARE(displayLines(text), expected);
        // A second call masks the package again and shows the masked bytes.
        QVERIFY(Debug_IAP_STM_Agent(&recorder.window, bytes(source), uint32_t(source.size()),
                                    HALVIC_LAYOUT_DATAGRAM, text, sizeof text));
        QCOMPARE(source, before);
        QVERIFY(recorder.texts.isEmpty());
    }

    void displayFieldForms_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("boot check failed") << "flag" << 0 << "引导码检验标志位:不通过(0x5a)";
        QTest::newRow("STM8 type") << "stm8" << 1 << "MCU类型: STM8";
        QTest::newRow("STM8 flash") << "stm8" << 2 << "MCU FLASH大小: 32K";
        QTest::newRow("F401 type") << "f401" << 1 << "MCU类型: STM32F401";
        QTest::newRow("F401 flash") << "f401" << 2 << "MCU FLASH大小: 512K";
        QTest::newRow("unknown type") << "unknown chip" << 1 << "MCU类型: 未知";
        QTest::newRow("unknown flash") << "unknown chip" << 2 << "MCU FLASH大小: 未知";
        QTest::newRow("unknown maker") << "maker" << 8 << "MCU品牌:未知(0x410)";
        QTest::newRow("ST maker") << "st" << 8 << "MCU品牌:ST";
        QTest::newRow("time of mask bytes only") << "blank time" << 5 << "生产时间:0000-00-00 00:00:00";
        // An erased version byte would end the text here; it shows as '?'.
        QTest::newRow("erased version byte") << "erased version" << 4 << "IAP 固件版本:V?.1";
    }

    void displayFieldForms()
    {
        QFETCH(QString, change);
        QFETCH(int, line);
        QFETCH(QString, shown);
        QByteArray c = displayPackage();
        if (change == QLatin1String("flag"))
            c[23] = char(0x5A);
        if (change == QLatin1String("stm8")) {
            setLe32(c, 88, 1);
            setLe32(c, 92, 3);
        }
        if (change == QLatin1String("f401")) {
            setLe32(c, 88, 3);
            setLe32(c, 92, 2);
        }
        if (change == QLatin1String("unknown chip")) {
            setLe32(c, 88, 0x101);
            setLe32(c, 92, 4);
        }
        if (change == QLatin1String("maker"))
            setLe16(c, 212, 0x0410);
        if (change == QLatin1String("st"))
            setLe16(c, 212, 0x0041);
        if (change == QLatin1String("blank time"))
            c.replace(104, 12, QByteArray(12, char(0x6B)));
        if (change == QLatin1String("erased version"))
            c[101] = char(0xFF);
        QByteArray source = masked(c);
        char text[HALVIC_DISPLAY_TEXT_SIZE];
        Recorder recorder;
        QVERIFY(Debug_IAP_STM_Agent(&recorder.window, bytes(source), uint32_t(source.size()),
                                    HALVIC_LAYOUT_PACKAGE, text, sizeof text));
        const QStringList lines = displayLines(text);
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines[line], shown);
    }

    void displayWithoutPackage()
    {
        char text[HALVIC_DISPLAY_TEXT_SIZE];
        Recorder recorder;
        QByteArray source(600, char(0x77));
        const QByteArray before = source;
        QVERIFY(Debug_IAP_STM_Agent(&recorder.window, bytes(source), uint32_t(source.size()), 5, text,
                                    sizeof text));
        QCOMPARE(source, before);
        const QByteArray expected = "\xD2\xFD\xB5\xBC\xC2\xEB\xBC\xEC\xD1\xE9\xB1\xEA\xD6\xBE\xCE\xBB:\xCD\xA8\xB9\xFD\r\n"
                                    "MCU\xC0\xE0\xD0\xCD: \xCE\xB4\xD6\xAA\r\n"
                                    "MCU FLASH\xB4\xF3\xD0\xA1: \xCE\xB4\xD6\xAA\r\n"
                                    "\xB2\xA8\xCC\xD8\xC2\xCA:0\r\n"
                                    "IAP \xB9\xCC\xBC\xFE\xB0\xE6\xB1\xBE:\xFF\xFF\xFF\xFF\r\n";
        QVERIFY(QByteArray(text).startsWith(expected));
        QVERIFY(QByteArray(text).contains(":0000-00-00 00:00:00\r\n"));
        QVERIFY(displayLines(text).last() == QString::fromUtf8("MCU品牌:未知(0x0)"));
        // Unknown layouts need no source at all.
        QVERIFY(Debug_IAP_STM_Agent(&recorder.window, nullptr, 0, 9, text, sizeof text));
        QVERIFY(recorder.texts.isEmpty());
    }

    void displayRefusals_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("declared");
        QTest::addColumn<int>("sourceSize");
        QTest::addColumn<int>("outputSize");
        QTest::addColumn<QString>("text");
        QTest::newRow("long frame length 1025") << 0 << 1025 << 6000 << 1024 << "Get the package of C error";
        QTest::newRow("datagram length 1025") << 1 << 1025 << 6000 << 1024 << "Get the package of C error";
        QTest::newRow("frame cut before its package ends") << 0 << 528 << 547 << 1024 << "Get the package of C error";
        QTest::newRow("frame cut before its length") << 0 << 528 << 19 << 1024 << "Get the package of C error";
        QTest::newRow("package cut short") << 2 << 528 << 527 << 1024 << "Get the package of C error";
        QTest::newRow("output too small") << 2 << 528 << 528 << 100 << "Buffer Too Small";
        QTest::newRow("bad length before small output") << 0 << 1025 << 6000 << 10 << "Get the package of C error";
    }

    void displayRefusals()
    {
        QFETCH(int, layout);
        QFETCH(int, declared);
        QFETCH(int, sourceSize);
        QFETCH(int, outputSize);
        QFETCH(QString, text);
        QByteArray full = inSlot(masked(displayPackage()), layout, declared);
        std::unique_ptr<uchar[]> source(new uchar[size_t(sourceSize)]);
        std::memcpy(source.get(), full.constData(), size_t(sourceSize));
        std::unique_ptr<char[]> output(new char[size_t(outputSize)]);
        std::memset(output.get(), 'x', size_t(outputSize));
        Recorder recorder;
        QVERIFY(!Debug_IAP_STM_Agent(&recorder.window, source.get(), uint32_t(sourceSize), uint32_t(layout),
                                     output.get(), uint32_t(outputSize)));
        QCOMPARE(recorder.only(), text);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(source.get()), sourceSize), full.left(sourceSize));
        QCOMPARE(QByteArray(output.get(), outputSize), QByteArray(outputSize, 'x'));
    }

    void sdInformationBlock()
    {
        QByteArray image = randomBytes(70000, 17);
        const QByteArray before = image;
        const uint32_t seed = 12345;
        Recorder recorder;
        const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY(Encrypt_STLINK_STM32SD_Agent(&recorder.window, 0, 1, bytes(image), uint32_t(image.size()),
                                             nullptr, &seed));
        QVERIFY(recorder.texts.isEmpty());
        QCOMPARE(image.left(2048), before.left(2048));
        QCOMPARE(image.mid(3072), before.mid(3072));
        const QByteArray block = image.mid(2048, 1024);
        for (int k = 0; k < 64; ++k)
            QCOMPARE(be16(block, 2 * k), crcOf(before, 1024 * k, 1024));
        QCOMPARE(block.mid(512, 12), before.mid(2048 + 512, 12));
        QCOMPARE(block.mid(560), before.mid(2048 + 560, 1024 - 560));
        const QByteArray stamp = block.mid(524, 32);
        QCOMPARE(stamp.mid(19), QByteArray(13, '\0'));
        const QDateTime stamped = QDateTime::fromString(QString::fromLatin1(stamp.left(19)),
                                                        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY(stamped.isValid());
        QVERIFY(stamped >= start.addMSecs(-start.time().msec()) && stamped <= QDateTime::currentDateTime());
        QCOMPARE(le32(block, 556), wordSum(block, 0, 512));

        // The filler follows the seed and looks random.
        const QByteArray filler = block.mid(128, 384);
        QSet<char> distinct;
        for (char byte : filler)
            distinct.insert(byte);
        QVERIFY(distinct.size() > 128);
        QByteArray again = before;
        QVERIFY(Encrypt_STLINK_STM32SD_Agent(&recorder.window, 0, 1, bytes(again), uint32_t(again.size()),
                                             nullptr, &seed));
        QCOMPARE(again.mid(2048 + 128, 384), filler);
        const uint32_t otherSeed = 54321;
        QVERIFY(Encrypt_STLINK_STM32SD_Agent(&recorder.window, 0, 1, bytes(again), uint32_t(again.size()),
                                             nullptr, &otherSeed));
        QVERIFY(again.mid(2048 + 128, 384) != filler);

        // A second call sees the block the first one wrote: only entry 3 changes.
        QByteArray second = image;
        QVERIFY(Encrypt_STLINK_STM32SD_Agent(&recorder.window, 0, 1, bytes(second), uint32_t(second.size()),
                                             nullptr, nullptr));
        for (int k = 0; k < 64; ++k) {
            if (k == 2)
                QCOMPARE(be16(second, 2048 + 4), crcOf(image, 2048, 1024));
            else
                QCOMPARE(second.mid(2048 + 2 * k, 2), image.mid(2048 + 2 * k, 2));
        }
    }

    void sdRefusals_data()
    {
        QTest::addColumn<uint>("version");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("version 0") << 0u << 70000 << "File Not Support";
        QTest::newRow("version 2 on a short image") << 2u << 100 << "File Not Support";
        QTest::newRow("shorter than 64 KB") << 1u << 65535 << "Buffer Too Small";
    }

    void sdRefusals()
    {
        QFETCH(uint, version);
        QFETCH(int, size);
        QFETCH(QString, text);
        std::unique_ptr<uchar[]> image(new uchar[size_t(size)]);
        std::memset(image.get(), 0x42, size_t(size));
        Recorder recorder;
        QVERIFY(!Encrypt_STLINK_STM32SD_Agent(&recorder.window, 0, version, image.get(), uint32_t(size), nullptr,
                                              nullptr));
        QCOMPARE(recorder.only(), text);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(image.get()), size), QByteArray(size, 0x42));
    }

    void bootLoaderCheckData_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<uint>("size");
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<QVector<int>>("tables"); // per table: block at, count, block size, second-block offset
        QTest::newRow("STM8") << 1u << 3u << 8192 << QVector<int>{0, 8, 1024, 0, 0, 4, 2048, 16};
        QTest::newRow("F103 128K") << 2u << 1u << 24576 << QVector<int>{0, 6, 4096, 0, 0, 12, 2048, 12};
        QTest::newRow("F103 512K") << 2u << 2u << 24576 << QVector<int>{0, 6, 4096, 0, 0, 12, 2048, 12};
    }

    void bootLoaderCheckData()
    {
        QFETCH(uint, type);
        QFETCH(uint, size);
        QFETCH(int, imageSize);
        QFETCH(QVector<int>, tables);
        QByteArray image = randomBytes(imageSize, 23);
        const QByteArray before = image;
        Recorder recorder;
        QVERIFY(TransformNewIAP(&recorder.window, type, size, 1, bytes(image), uint32_t(imageSize)));
        QVERIFY(recorder.texts.isEmpty());
        // Only the three information blocks change.
        QCOMPARE(image.left(6224), before.left(6224));
        QCOMPARE(image.mid(6736, 6896 - 6736), before.mid(6736, 6896 - 6736));
        QCOMPARE(image.mid(7408, 7440 - 7408), before.mid(7408, 7440 - 7408));
        QCOMPARE(image.mid(7952), before.mid(7952));
        const QByteArray second = image.mid(6896, 512);
        const QByteArray third = image.mid(7440, 512);
        for (int t = 0; t < tables.size(); t += 4)
            for (int k = 0; k < tables[t + 1]; ++k)
                QCOMPARE(be16(second, tables[t + 3] + 2 * k),
                         crcOf(before, tables[t] + k * tables[t + 2], tables[t + 2]));
        QCOMPARE(third.mid(24, 48), QByteArray(48, char(0xFF)));
        QCOMPARE(third.mid(100, 12), QByteArray(12, char(0xFF)));
        QCOMPARE(third.mid(124, 32), QByteArray(32, char(0xFF)));
        QCOMPARE(third.left(24), before.mid(7440, 24));
        QCOMPARE(third.mid(72, 28), before.mid(7440 + 72, 28));
        QCOMPARE(third.mid(176), before.mid(7440 + 176, 512 - 176));
        const halvic::Span *areas = type == 1 ? halvic::bootAreasStm8 : halvic::bootAreasF103;
        QCOMPARE(le32(third, 168), wordSum(before, int(areas[0].offset), int(areas[0].length)));
        QCOMPARE(le32(third, 172), wordSum(before, int(areas[1].offset), int(areas[1].length)));
        if (type == 1) {
            const QByteArray first = image.mid(6224, 512);
            for (int k = 0; k < 5; ++k)
                QCOMPARE(be16(first, 64 + 2 * k), crcOf(before, 16 + 1024 * k, 1024));
        }

        // A second call sees the blocks the first one wrote: the 1 KB blocks
        // 6 and 7 hold them, the others come out the same.
        QByteArray again = image;
        QVERIFY(TransformNewIAP(&recorder.window, type, size, 1, bytes(again), uint32_t(imageSize)));
        if (type == 1) {
            for (int k = 0; k < 8; ++k) {
                const bool covers = k == 6 || k == 7;
                QCOMPARE(again.mid(6896 + 2 * k, 2) != image.mid(6896 + 2 * k, 2), covers);
            }
        } else {
            for (int k = 0; k < 6; ++k)
                QCOMPARE(again.mid(6896 + 2 * k, 2) != image.mid(6896 + 2 * k, 2), k == 1);
        }
    }

    void bootLoaderRefusals_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<uint>("size");
        QTest::addColumn<uint>("version");
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("format version 0") << 2u << 1u << 0u << 24576 << false << "File not support";
        QTest::newRow("STM32F401") << 3u << 2u << 1u << 24576 << true << QString();
        QTest::newRow("F103 with size code 3") << 2u << 3u << 1u << 24576 << true << QString();
        QTest::newRow("STM8 with size code 1") << 1u << 1u << 1u << 8192 << true << QString();
        QTest::newRow("unknown chip, short image") << 3u << 2u << 1u << 10 << true << QString();
        QTest::newRow("STM8 shorter than its boot loader") << 1u << 3u << 1u << 8191 << false << "Buffer Too Small";
        QTest::newRow("F103 shorter than its boot loader") << 2u << 2u << 1u << 8192 << false << "Buffer Too Small";
    }

    void bootLoaderRefusals()
    {
        QFETCH(uint, type);
        QFETCH(uint, size);
        QFETCH(uint, version);
        QFETCH(int, imageSize);
        QFETCH(bool, result);
        QFETCH(QString, text);
        const QByteArray original = randomBytes(imageSize, 29);
        std::unique_ptr<uchar[]> image(new uchar[size_t(imageSize)]);
        std::memcpy(image.get(), original.constData(), size_t(imageSize));
        Recorder recorder;
        QCOMPARE(TransformNewIAP(&recorder.window, type, size, version, image.get(), uint32_t(imageSize)), result);
        QCOMPARE(recorder.only(), text);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(image.get()), imageSize), original);
    }

#ifndef HALVIC_SANITIZED
    // The library exports its interface and nothing else.
    void exportedNames()
    {
        QProcess nm;
        nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                        QStringLiteral(HALVIC_LIBRARY_FILE)});
        QVERIFY2(nm.waitForFinished(30000), "nm from binutils is needed");
        QCOMPARE(nm.exitCode(), 0);
        QStringList names;
        for (const QString &line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                        Qt::SkipEmptyParts))
            names << line.split(QLatin1Char(' '), Qt::SkipEmptyParts).last();
#ifdef KEZ_SANITIZERS
        // The undefined-behaviour sanitizer checks calls through function
        // pointers with the type data of the function types, which it exports.
        names.erase(std::remove_if(names.begin(), names.end(),
                                   [](const QString &name) {
                                       return name.startsWith(QLatin1String("_ZTIF"))
                                           || name.startsWith(QLatin1String("_ZTSF"));
                                   }),
                    names.end());
#endif
        names.sort();
        QStringList expected = {"Crc", "Decrypt_IAP_STM_Agent", "GetMCUInfo", "Decrypt_IAP_STM8_Factroy",
                                "Decrypt_STVP_STM8_Factroy", "Decrypt_STLINK_STM32_Factroy",
                                "Decrypt_STLINK_STM32SD_Agent", "Encrypt_IAP_STM_Agent", "Debug_IAP_STM_Agent",
                                "Encrypt_STLINK_STM32SD_Agent", "TransformNewIAP"};
        expected.sort();
        QCOMPARE(names, expected);
    }
#endif
};

QTEST_GUILESS_MAIN(TestHalvic)
#include "tst_halvic.moc"
