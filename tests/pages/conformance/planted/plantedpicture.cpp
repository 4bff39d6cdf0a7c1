/*
 * Builds a page around one picture cell and the row that puts it under test. The cell's signal
 * asks for a read or a write; the page turns that into job 3 or job 4, and each job moves bytes
 * through PanelPictureTransfer by way of the page's own bus call. The cell's shownRead() decides
 * whether a write may start. The fault passed to the constructor takes away either the words after
 * a failed read or the refusal to write over it.
 */
#include "plantedpicture.h"

#include "delaypage.h"
#include "panelpicturetransfer.h"
#include "picturecells.h"

#include <QRadioButton>

#include <vector>

namespace PlantedPicture {

namespace {

const QString pictures = QStringLiteral("Pictures");
constexpr int pictureWidth = 160;
constexpr int pictureHeight = 40;

class PicturePage : public PlantedDelay::ColumnPage
{
public:
    explicit PicturePage(Fault fault)
        : ColumnPage(pageName(fault))
        , fault(fault)
    {
        auto *group = new QGroupBox(pictures, this);
        auto *rows = new QVBoxLayout(group);
        rows->addWidget(new QRadioButton(pictures, group));
        cell = new CommentPictureCtrl(1, pictureWidth, pictureHeight, 0, group);
        rows->addWidget(cell);
        placeGroup(group, LeftColumn);
        connect(cell, &PictureCell::readWriteImage, this, [this](int type, int, int, int) { readOrWrite(type); });
        addJob(3, [this] { readCell(); });
        addJob(4, [this] { writeCell(); });
        column->addStretch(1);
    }

private:
    PanelPictureTransfer::Call send()
    {
        return [this](const BusOperation &operation, const QByteArray &data) { return call(operation, data); };
    }

    void readOrWrite(int type)
    {
        // Type 0 is the cell's wish to read; any other type goes on to the write.
        if (type == 0) {
            startJob(3);
            return;
        }
        if (!cell->shownRead() && fault != Fault::WrittenOverFailedRead) {
            emit signalsMessage(QStringLiteral("Read the picture first!"), InfoFailure);
            return;
        }
        startSaveJob(4);
    }

    void readCell()
    {
        std::vector<uchar> buffer(10000, 0);
        int length = 0;
        // The transfer sets length, which bounds what the cell draws. At 160 x 40 = 6400 pixels,
        // one bit each, a picture takes 800 of the 10000 bytes.
        if (!PanelPictureTransfer::readImageData(send(), 1, 0, buffer.data(), int(buffer.size()), length)) {
            // The cell learns of the failure under either fault; ReadFailedUnsaid drops the words
            // alone.
            cell->showReadFailed();
            if (fault != Fault::ReadFailedUnsaid)
                report(QStringLiteral("Failed To Read Picture!"));
            return;
        }
        cell->rowBytesToImage(buffer.data(), length, pictureWidth, pictureHeight);
        report(QStringLiteral("Success!"), InfoSuccess);
    }

    void writeCell()
    {
        std::vector<uchar> buffer(10000, 0);
        const int length = cell->imageToRowBytes(buffer.data(), int(buffer.size()), pictureWidth, pictureHeight);
        // A length of 0 or less skips the transfer, so the failure is told with nothing sent.
        if (length > 0 && PanelPictureTransfer::writeImageData(send(), 1, 0, buffer.data(), length, 192))
            report(QStringLiteral("Success!"), InfoSuccess);
        else
            report(QStringLiteral("Failed To Write Picture!"));
    }

    const Fault fault;
    CommentPictureCtrl *cell = nullptr;
};

} // namespace

QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedPictureSound");
    case Fault::ReadFailedUnsaid: return QStringLiteral("PlantedPictureReadUnsaid");
    case Fault::WrittenOverFailedRead: return QStringLiteral("PlantedPictureWrittenOverFailed");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::None, Fault::ReadFailedUnsaid, Fault::WrittenOverFailedRead};
}

Conformance::Row row(Fault fault)
{
    using namespace Conformance;
    Row out;
    out.pageClass = pageName(fault);
    out.type = 600;
    out.make = [fault] { return new PicturePage(fault); };
    // Picture 0 of kind 1, 800 bytes, answered in five chunks of 160.
    out.chunkedPictures << Row::ChunkedPicture{pictures, 0, 1, 800, 160, 0xA132, 0xA134};
    return out;
}

} // namespace PlantedPicture
