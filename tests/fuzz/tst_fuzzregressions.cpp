// The inputs the fuzz targets found faults with, kept in tests/fixtures/fuzz/,
// and the fuzzers' seeds, fed again through the same target functions, plus
// what the parser must make of each fault's input.
#include "gatewayreassembly.h"

#include "testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

#include <cstdint>

// The target functions of fuzz/, built here without libFuzzer.
int fuzz_backupfile(const uint8_t *data, size_t size);
int fuzz_bootframes(const uint8_t *data, size_t size);
int fuzz_busreceive(const uint8_t *data, size_t size);
int fuzz_busframes(const uint8_t *data, size_t size);
int fuzz_dravichex(const uint8_t *data, size_t size);
int fuzz_gatewayreassembly(const uint8_t *data, size_t size);
int fuzz_halvic(const uint8_t *data, size_t size);
int fuzz_hexfile(const uint8_t *data, size_t size);
int fuzz_httprequest(const uint8_t *data, size_t size);
int fuzz_projectarchive(const uint8_t *data, size_t size);
int fuzz_projectimport(const uint8_t *data, size_t size);
int fuzz_projectxml(const uint8_t *data, size_t size);
int fuzz_streamframer(const uint8_t *data, size_t size);
int fuzz_serialport(const uint8_t *data, size_t size);

namespace {

using Target = int (*)(const uint8_t *, size_t);

const QMap<QString, Target> &targets()
{
    static const QMap<QString, Target> all = {
        {QStringLiteral("backupfile"), fuzz_backupfile},
        {QStringLiteral("bootframes"), fuzz_bootframes},
        {QStringLiteral("busframes"), fuzz_busframes},
        {QStringLiteral("busreceive"), fuzz_busreceive},
        {QStringLiteral("dravichex"), fuzz_dravichex},
        {QStringLiteral("gatewayreassembly"), fuzz_gatewayreassembly},
        {QStringLiteral("halvic"), fuzz_halvic},
        {QStringLiteral("hexfile"), fuzz_hexfile},
        {QStringLiteral("httprequest"), fuzz_httprequest},
        {QStringLiteral("projectarchive"), fuzz_projectarchive},
        {QStringLiteral("projectimport"), fuzz_projectimport},
        {QStringLiteral("projectxml"), fuzz_projectxml},
        {QStringLiteral("serialport"), fuzz_serialport},
        {QStringLiteral("streamframer"), fuzz_streamframer},
    };
    return all;
}

QByteArray fixture(const QString &target, const QString &name)
{
    QFile file(QStringLiteral(KEZ_FUZZ_FIXTURES "/%1/%2").arg(target, name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s/%s", qPrintable(target), qPrintable(name));
    return file.readAll();
}

const uchar *bytesOf(const QByteArray &bytes)
{
    return reinterpret_cast<const uchar *>(bytes.constData());
}

} // namespace

class TestFuzzRegressions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnv::isolate();
    }

    // Every kept input runs through its target without a crash or a broken
    // promise (the targets trap on those).
    void keptInputs_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        for (const QString &folder : {QStringLiteral(KEZ_FUZZ_FIXTURES), QStringLiteral(KEZ_FUZZ_SEEDS)}) {
            QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                const QString target = QFileInfo(path).dir().dirName();
                if (targets().contains(target))
                    QTest::newRow(qPrintable(QDir(folder).relativeFilePath(path))) << target << path;
            }
        }
    }

    void keptInputs()
    {
        QFETCH(QString, target);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(targets().value(target)(reinterpret_cast<const uint8_t *>(bytes.constData()),
                                         size_t(bytes.size())),
                 0);
    }

    // A collection whose start announces fewer than nine bytes is given up at
    // the next piece, instead of checking a CRC over a length of -2; an empty
    // datagram starts or adds nothing.
    void gatewayShortStart()
    {
        Monitor::GatewayReassembly reassembly;
        const QString sender = QStringLiteral("127.0.0.1");
        const QByteArray head = QByteArray::fromHex("cccc00");
        reassembly.start(bytesOf(head), head.size(), sender, 6000);
        QCOMPARE(reassembly.expectedLength(), 0);
        QCOMPARE(reassembly.addPiece(nullptr, 0, sender, 6000), Monitor::GatewayReassembly::Result::Dropped);
        QVERIFY(!reassembly.isActive());

        reassembly.start(nullptr, 0, sender, 6000);
        QCOMPARE(reassembly.receivedLength(), 0);
        QCOMPARE(reassembly.addPiece(nullptr, 0, sender, 6000), Monitor::GatewayReassembly::Result::Dropped);
    }
};

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
