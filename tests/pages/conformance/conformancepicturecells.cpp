// A picture a cell moves chunk by chunk with its own Read and Write: the
// device answers each chunk of the whole picture; one chunk cut short is a
// read that failed and says so, and a Write over it sends nothing.
#include "conformancerunner.h"

#include "conformancedevice.h"
#include "globals.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "picturecells.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace Conformance {

namespace {

// The picture's bytes as the device holds them: no run of like bytes, so a
// chunk taken twice or left out is no picture read whole.
QByteArray heldPicture(int bytes)
{
    QByteArray out(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        out[i] = char((i * 37 + 11) & 0xFF);
    return out;
}

QByteArray twoBytes(int value)
{
    return QByteArray(1, char(value >> 8)) + char(value & 0xFF);
}

// The device's answers to the chunk reads of the picture: the request's
// kind, number and chunk number, then the chunk count, the chunk's size and
// its bytes; chunk cut (-1: none) carries one byte fewer than its size says.
QVector<Row::Answer> chunkAnswers(const Row::ChunkedPicture &picture, int cut)
{
    const QByteArray whole = heldPicture(picture.bytes);
    const int count = (picture.bytes + picture.chunkBytes - 1) / picture.chunkBytes;
    QVector<Row::Answer> out;
    for (int chunk = 0; chunk < count; ++chunk) {
        const QByteArray data = whole.mid(chunk * picture.chunkBytes, picture.chunkBytes);
        QByteArray reply = twoBytes(count) + char(data.size()) + data;
        if (chunk == cut)
            reply.chop(1);
        out << Row::Answer{picture.read, QByteArray(1, char(picture.kind)) + twoBytes(picture.cell) + twoBytes(chunk),
                           reply};
    }
    return out;
}

// The picture cache's folders, as the program's start makes them (the cells
// keep what a read brought there, and a Write sends it from there); taken
// away again when the case made them.
class PictureCacheFolders
{
public:
    PictureCacheFolders() : made(!QDir(root()).exists())
    {
        for (const char *folder : {"on", "off", "bw"})
            QDir().mkpath(root() + QLatin1String(folder));
    }
    ~PictureCacheFolders()
    {
        if (made)
            QDir(root()).removeRecursively();
    }

private:
    static QString root() { return appDirPath + QStringLiteral("/skin/picture/"); }
    bool made;
};

QPushButton *cellButton(QWidget *cell, const QString &text)
{
    for (QPushButton *button : cell->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

void Runner::chunkedPictures_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("picture");
    QTest::addColumn<bool>("writeAfter");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.chunkedPictures.size(); ++i) {
            const int number = row.chunkedPictures.at(i).cell + 1;
            QTest::addRow("%s cell %d read cut short", qPrintable(row.pageClass), number) << row.pageClass << i << false;
            QTest::addRow("%s cell %d written over a failed read", qPrintable(row.pageClass), number)
                << row.pageClass << i << true;
        }
    }
}

// The page read, the picture's radio picked, the cell's Read over a chunk
// cut short: the failure is said, never "Success!". Or the picture read
// whole first ("Success!"), then cut short, then the cell's Write: refused
// with words, no request sent.
void Runner::chunkedPictures()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(int, picture);
    QFETCH(bool, writeAfter);
    // The device answers from this copy: its chunk answers change between the reads.
    Row held = rowOfCase(QStringLiteral("picture chunks"));
    const Row::ChunkedPicture moved = held.chunkedPictures.at(picture);
    const int count = (moved.bytes + moved.chunkBytes - 1) / moved.chunkBytes;
    const QVector<Row::Answer> others = held.answers;
    const auto answering = [&](int cut) { held.answers = others + chunkAnswers(moved, cut); };
    answering(-1);
    const PictureCacheFolders cache;
    OpenPage shown = begin(held, Pattern::Odd, Opening::Read);
    QVERIFY(shown);
    QRadioButton *choice = nullptr;
    for (QRadioButton *radio : shown->findChildren<QRadioButton *>()) {
        if (radio->text() == moved.choice)
            choice = radio;
    }
    QVERIFY2(choice, qPrintable(moved.choice));
    choice->click();
    QVERIFY(PageFixture::waitIdle(shown.get()));
    PictureCell *cell = nullptr;
    for (CommentPictureCtrl *one : shown->findChildren<CommentPictureCtrl *>()) {
        if (one->imageNumber() == moved.cell + 1)
            cell = one;
    }
    QVERIFY2(cell, qPrintable(QStringLiteral("no picture cell %1 under \"%2\"").arg(moved.cell + 1).arg(moved.choice)));
    QPushButton *reader = cellButton(cell, QStringLiteral("Read"));
    QPushButton *writer = cellButton(cell, QStringLiteral("Write"));
    QVERIFY(reader && writer);
    QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
    const auto readCell = [&] {
        spy.clear();
        reader->click();
        return PageFixture::waitIdle(shown.get());
    };
    const QString whole = QStringLiteral("%1 bytes in %2 chunks of %3").arg(moved.bytes).arg(count).arg(moved.chunkBytes);
    if (writeAfter) {
        QVERIFY(readCell());
        QVERIFY2(PageFixture::messages(spy) == QStringList{QStringLiteral("Success!")},
                 qPrintable(QStringLiteral("the picture read whole (%1) said: ").arg(whole)
                            + PageFixture::messages(spy).join(QStringLiteral(" | "))));
    }
    answering(count / 2);
    QVERIFY(readCell());
    const QStringList said = PageFixture::messages(spy);
    QVERIFY2(!said.isEmpty() && !said.contains(QStringLiteral("Success!")),
             qPrintable(QStringLiteral("chunk %1 of the picture (%2) cut by one byte, the cell's Read said: [%3]")
                            .arg(count / 2)
                            .arg(whole, said.join(QStringLiteral(" | ")))));
    if (writeAfter) {
        device->clear();
        const int before = device->requestCount();
        spy.clear();
        writer->click();
        QVERIFY(PageFixture::waitIdle(shown.get()));
        QStringList sent;
        for (const HarnessDevice::Sent &one : device->answeredInOrder())
            sent << QString::asprintf("%04X %s", one.operation, one.content.left(8).toHex(' ').constData());
        const QStringList refused = PageFixture::messages(spy);
        QVERIFY2(device->requestCount() == before && !refused.isEmpty() && !refused.contains(QStringLiteral("Success!")),
                 qPrintable(QStringLiteral("read whole, then its read cut short, the cell's Write sent [%1] and said [%2]")
                                .arg(sent.join(QStringLiteral(", ")), refused.join(QStringLiteral(" | ")))));
    }
    shown.reset();
    device.reset();
    steps[held.pageClass][QStringLiteral("picture chunks")] += 1;
    pendingRecords = 1;
}

} // namespace Conformance
