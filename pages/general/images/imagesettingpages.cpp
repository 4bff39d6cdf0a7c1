/*
 * Builds a page of picture cells for a panel and moves pictures between the device, a cache of BMP
 * files and the cells. One class serves three layouts: two offer colour icons or comment pictures
 * behind a radio choice, the third has a single column of 48 x 48 cells. A cell's signal reaches
 * readWriteImage, which notes the cell and the direction and starts a job; the job works from
 * those members and from jobIcons. flagNOONList and flagNOOFFList, indexed by cell number minus
 * one, hold the picture numbers the icon jobs read and write.
 */
#include "imagesettingpages.h"

#include "broadcastsocket.h"
#include "orvelpanelpictures.h"
#include "panelpicturecodec.h"
#include "panelpicturetransfer.h"
#include "picturecells.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>

#include <vector>

using namespace PanelPicture;

namespace {

// Packs the pair in the order the device's replies use, OFF before ON and high byte first: 5 and
// 401 become the bytes 00 05 01 91 in hex. u16 is the reverse for one number.
QByteArray numbersOf(int off, int on)
{
    QByteArray out(4, '\0');
    out[0] = char(off >> 8);
    out[1] = char(off);
    out[2] = char(on >> 8);
    out[3] = char(on);
    return out;
}

// A picture's chunks that did not all come (none, short or foreign).
const QString pictureNotRead = QStringLiteral("Failed To Read Image!");
// Also said when there is no picture to send.
const QString pictureNotWritten = QStringLiteral("Failed To Write Image!");

int u16(const QByteArray &in, int at)
{
    // The uchar casts matter where char is signed: a low byte of 0x91 would otherwise widen to a
    // negative value and overwrite the high byte in the OR. The caller makes sure that two bytes
    // exist at this position.
    return uchar(in.at(at)) << 8 | uchar(in.at(at + 1));
}

} // namespace

ImageSettingPage::ImageSettingPage(const ImageSettingLayout &pageLayout, QWidget *parent)
    : DevicePage(parent), layout(pageLayout)
{
    nameTabPage(layout.className);
    QGroupBox *select = buildDeviceSelector();

    table = new ThreadTableWidget(this);
    table->setStyleSheet(QStringLiteral("QTableWidget{selection-background-color:white}"));
    table->setSortable(false);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    if (layout.monoIcons) {
        auto *images = new QGroupBox(tr("Image Setting(Pixel:48 X 48)"), this);
        table->setParent(images);
        table->setColumnCount(1);
        table->setHorizontalHeaderLabels({QString()});
        (new QGridLayout(images))->addWidget(table);
        auto *left = new QGridLayout;
        left->setSpacing(20);
        left->addWidget(select, 0, 0);
        left->addWidget(images, 1, 0);
        left->setRowStretch(1, 1);
        auto *halves = new QHBoxLayout;
        halves->setSpacing(20);
        halves->addLayout(left, 1);
        halves->addStretch(1);
        grid->addLayout(halves, 0, 0);
    } else {
        auto *types = new QGroupBox(tr("Image Type"), this);
        auto *typeRow = new QHBoxLayout(types);
        iconButton = new ThreadRadioButton(tr(layout.iconText), types);
        commentButton = new ThreadRadioButton(tr(layout.commentText), types);
        iconButton->setChecked(true);
        imageTypes = new QButtonGroup(this);
        imageTypes->setExclusive(true);
        // The ids 0 and 1 are the values the selector's getter below returns for icons and comment
        // pictures, so both places have to change together.
        imageTypes->addButton(iconButton, 0);
        imageTypes->addButton(commentButton, 1);
        typeRow->addWidget(iconButton);
        typeRow->addWidget(commentButton);
        // The image type chooses which list the table reads.
        declareSelector(
            imageTypes, [this] { return iconsShown ? 0 : 1; }, [this] { return jobEndedWell(2); },
            [this](int) { radioButtonImageType_clicked(); });
        auto *top = new QHBoxLayout;
        top->setSpacing(20);
        top->addWidget(select, 1);
        top->addWidget(types, 1);
        auto *images = new QGroupBox(tr("Image Setting"), this);
        table->setParent(images);
        table->setColumnCount(2);
        table->setHorizontalHeaderLabels({QString(), QString()});
        table->setColumnWidth(0, 640);
        table->setColumnWidth(1, 640);
        (new QGridLayout(images))->addWidget(table);
        grid->addLayout(top, 0, 0);
        grid->addWidget(images, 1, 0);
        grid->setRowStretch(1, 1);
    }
    connect(this, &MyDialog::dlgChanged, this, &ImageSettingPage::setDlgChanged);

    // Job numbers differ by layout: a single cell is job 2 with mono icons and job 3 otherwise,
    // where 2 reads the whole table. layout.cellJob has to name the matching one, since
    // readWriteImage starts the job by that number.
    if (layout.monoIcons) {
        // The firmware is the icons' one read: once it came, the cells show
        // what their Write sends and take presses again.
        addReadStep([this] {
            showCachedPictures();
            return true;
        });
        addJob(2, [this] { runCellJob(); });
    } else {
        addReadStep([this] { return readAllImages(); });
        addJob(2, [this] { readAllImages(); });
        addJob(3, [this] { runCellJob(); });
    }
    // Emptied before the first read because ensureCachedPicture keeps a file that already exists,
    // and a leftover one would pass for this device's picture.
    clearImageCache();
    buildImageGrid();
}

LightIconCtrl *ImageSettingPage::iconCell(int index) const
{
    // Null means an index out of range, a cell that has been deleted, or a cell of the other kind.
    // Loops over the cells rely on this to skip what does not apply to the view being shown.
    return index >= 0 && index < cells.size() ? qobject_cast<LightIconCtrl *>(cells.at(index).data()) : nullptr;
}

CommentPictureCtrl *ImageSettingPage::pictureCell(int index) const
{
    return index >= 0 && index < cells.size() ? qobject_cast<CommentPictureCtrl *>(cells.at(index).data()) : nullptr;
}

void ImageSettingPage::clearImageCache()
{
    clearCache();
}

void ImageSettingPage::buildImageGrid()
{
    // Qt deletes the removed cell widgets later, from the event loop. Replacing the vector below
    // makes them unreachable through iconCell and pictureCell at once.
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column)
            table->removeCellWidget(row, column);
    }
    table->setRowCount(0);
    cells = QVector<QPointer<QWidget>>(cellCount());
    auto connectCell = [this](auto *cell) {
        connect(cell, &std::remove_pointer_t<decltype(cell)>::readWriteImage, this, &ImageSettingPage::readWriteImage);
    };
    if (layout.monoIcons) {
        const char *const headings[3] = {QT_TR_NOOP("Lighting1"), QT_TR_NOOP("Lighting2"), QT_TR_NOOP("Moods")};
        // A heading row goes before each group of four, so 12 cells take 15 table rows and a
        // cell's index is not its row: index 4 sits in row 6. Reach cells through the vector, not
        // through the table.
        for (int i = 0; i < 12; ++i) {
            if (i % 4 == 0) {
                const int heading = table->rowCount();
                table->insertRow(heading);
                table->setItem(heading, 0, new QTableWidgetItem(tr(headings[i / 4])));
                table->setRowHeight(heading, 60);
            }
            const int row = table->rowCount();
            table->insertRow(row);
            table->setItem(row, 0, new QTableWidgetItem(QString()));
            auto *cell = new CommentPictureCtrl(i + 1, 48, 48, 2);
            connectCell(cell);
            table->setCellWidget(row, 0, cell);
            table->setRowHeight(row, 60);
            cells[i] = cell;
        }
        return;
    }
    const int rows = layout.rows;
    for (int row = 0; row < rows; ++row) {
        table->insertRow(row);
        for (int column = 0; column < 2; ++column) {
            table->setItem(row, column, new QTableWidgetItem(QString()));
            // Numbers run down the first column and then down the second. With 15 rows, the top
            // right cell is 16 and the bottom right one is 30.
            const int number = row + 1 + column * rows;
            QWidget *made;
            if (iconsShown) {
                // ownBase also decides the last argument here, so giving a layout another base
                // than 600 changes how its cells are made, not just their picture numbers.
                auto *cell = new LightIconCtrl(number, layout.iconSide, layout.iconSide, layout.ownBase == 600 ? 1 : 0);
                connectCell(cell);
                made = cell;
            } else {
                auto *cell = new CommentPictureCtrl(number, layout.commentWidth, layout.commentHeight, 0);
                connectCell(cell);
                // Nothing of it is read until the view's read lands.
                cell->showReadFailed();
                made = cell;
            }
            table->setCellWidget(row, column, made);
            cells[number - 1] = made;
        }
        table->setRowHeight(row, iconsShown ? layout.iconRowHeight : layout.commentRowHeight);
    }
}

void ImageSettingPage::clearFields()
{
    flagNOONList.clear();
    flagNOOFFList.clear();
    // A Write waits for the numbers of this read: a failed one (the
    // firmware's included) leaves none to send, nor a picture or a pick.
    for (int i = 0; i < cells.size(); ++i) {
        if (LightIconCtrl *cell = iconCell(i))
            cell->showReadFailed();
        else if (CommentPictureCtrl *picture = pictureCell(i))
            picture->showReadFailed();
    }
}

void ImageSettingPage::captureInputs(int job)
{
    // The job keeps its own copy of the choice, so switching the radio button later does not
    // change which kind of picture a running job handles.
    jobIcons = iconsShown;
    // The comment pictures are the cache's: the device's read is what shows them.
    jobOverDeviceRead = job == 1 || deviceReadWell();
}

void ImageSettingPage::radioButtonImageType_clicked()
{
    // iconsShown has to be set first: buildImageGrid chooses the cell class by it, and
    // captureInputs copies it for the job started last.
    iconsShown = iconButton->isChecked();
    buildImageGrid();
    startJob(2);
}

void ImageSettingPage::growLists(int index)
{
    // Brings both lists up to index + 1 entries, filling the gap with the numbers the cells hold
    // now, or 0 where there is no icon cell. With empty lists and index 2, entries 0, 1 and 2 are
    // appended. Entries already there are left alone.
    for (QStringList *list : {&flagNOONList, &flagNOOFFList}) {
        while (list->size() <= index) {
            const LightIconCtrl *cell = iconCell(list->size());
            const int own = cell ? (list == &flagNOONList ? cell->flagOn() : cell->flagOff()) : 0;
            list->append(QString::number(own));
        }
    }
}

int ImageSettingPage::listNumber(const QStringList &list, int index) const
{
    // A missing entry reads as 0, which writeCellImage treats as a built-in picture because it is
    // not above the limit.
    return index < list.size() ? list.at(index).toInt() : 0;
}

void ImageSettingPage::readWriteImage(int type, int imageNO, int flagNOON, int flagNOOFF)
{
    // imageNO counts from 1, so 0 and anything above cellCount() is dropped before it becomes an
    // index. A type of 0 asks for a read and any other value for a write.
    if (imageNO <= 0 || imageNO > cellCount() || pressWaitsForJob(sender()))
        return;
    const int index = imageNO - 1;
    if (layout.monoIcons || !iconsShown) {
        const CommentPictureCtrl *cell = pictureCell(index);
        if (type != 0 && (!cell || !cell->shownRead())) {
            emit signalsMessage(notReadYet, InfoFailure);
            return;
        }
    } else {
        LightIconCtrl *cell = iconCell(index);
        if (type != 0 && (!cell || !cell->numbersKnown())) {
            emit signalsMessage(notReadYet, InfoFailure);
            return;
        }
        // Both lists must reach this index before the two assignments. The numbers sent with the
        // signal are stored here because writeCellImage takes them from the lists and not from the
        // cell.
        growLists(index);
        flagNOONList[index] = QString::number(flagNOON);
        flagNOOFFList[index] = QString::number(flagNOOFF);
        // The cell's own read: a failed one leaves it nothing to write back.
        if (type == 0 && cell)
            cell->forgetNumbers();
    }
    // The job functions take no arguments, so the cell and the direction are handed over in these
    // members, which have to be set before the job starts.
    imageIndex = index;
    readWriteType = type;
    if (type != 0)
        startSaveJob(layout.cellJob);
    else
        startJob(layout.cellJob);
}

void ImageSettingPage::runCellJob()
{
    const bool ok = readWriteType != 0 ? writeCellImage() : readCellImage();
    // Success is said once here for both directions. A failure is not repeated, since the
    // functions below report the failed transfers themselves.
    if (ok)
        report(QStringLiteral("Success!"), InfoSuccess);
}

void ImageSettingPage::cacheBuiltInIcon(int number, int imageNO, bool off)
{
    // The number picks the collection file, padded to three digits (7 gives 007.gif), while
    // imageNO picks the cache file. The two are unrelated: cell 3 may show icon 7.
    const QImage icon(QLatin1String(layout.collection) + QStringLiteral("%1.gif").arg(number, 3, 10, QLatin1Char('0')));
    overDarkBlue(icon, layout.iconSide, layout.iconSide).save(cacheFile(off ? Off : On, imageNO), "BMP");
}

void ImageSettingPage::ensureCachedPicture(int imageNO, int folder)
{
    const QString path = cacheFile(folder == 1 ? Off : folder == 2 ? Bw : On, imageNO);
    // A picture already in the cache, from the gallery or from an earlier read of the cell, is
    // kept; the placeholder only fills a gap.
    if (QFileInfo::exists(path))
        return;
    QImage(QLatin1String(jobIcons ? layout.iconPlaceholder : layout.commentPlaceholder)).save(path, "BMP");
}

void ImageSettingPage::showCachedPictures()
{
    for (int i = 0; i < cellCount(); ++i) {
        if (CommentPictureCtrl *cell = pictureCell(i))
            cell->setImageNO(i + 1);
    }
}

bool ImageSettingPage::readAllImages()
{
    // Comment pictures are not fetched here. This branch sends nothing to the device: it fills
    // gaps in the cache and shows what is there, and a cell's own read brings the real picture.
    if (!jobIcons) {
        // Picked over a failed read of the device: nothing of it is shown.
        if (!jobOverDeviceRead) {
            report(notReadYet);
            return false;
        }
        for (int number = 1; number <= cellCount(); ++number)
            ensureCachedPicture(number, 2);
        showCachedPictures();
        return true;
    }
    flagNOONList.clear();
    flagNOOFFList.clear();
    // key runs on across the groups, and each key appends one entry to both lists, so entry key -
    // 1 belongs to cell number key. Clearing the lists first is what keeps that match on a
    // repeated read.
    int key = 0;
    for (int group = 1; group <= layout.groups; ++group) {
        // A short table is refused: no byte outside the reply becomes a number.
        BusOperation operation = PanelPictureOps::readKeyPictureGroup.replying(4 * layout.keysPerGroup);
        operation.subCommand = QByteArray(1, char(group));
        const BusReply reply = call(operation);
        if (!check(reply, operation)) {
            // The cells show no table but a whole one.
            for (int i = 0; i < cellCount(); ++i) {
                if (LightIconCtrl *cell = iconCell(i))
                    cell->showReadFailed();
            }
            return false;
        }
        for (int k = 0; k < layout.keysPerGroup; ++k) {
            ++key;
            // Each key takes four bytes, the OFF number and then the ON number: key index 2 has
            // them at offsets 8 and 10. The reply length demanded above covers the last key of the
            // group.
            const int off = u16(reply.content(), 4 * k);
            const int on = u16(reply.content(), 4 * k + 2);
            // A number above the limit is a user picture, whose pixels would need a transfer of
            // their own, so the cell gets its cached file or a placeholder. With a limit of 599,
            // 599 comes from the collection and 600 does not.
            if (off > layout.builtInLimit)
                ensureCachedPicture(key, 1);
            else
                cacheBuiltInIcon(off, key, true);
            flagNOOFFList << QString::number(off);
            if (on > layout.builtInLimit)
                ensureCachedPicture(key, 0);
            else
                cacheBuiltInIcon(on, key, false);
            flagNOONList << QString::number(on);
        }
    }
    // The second bound covers a layout whose groups give fewer numbers than the page has cells;
    // the remaining cells are left as they are.
    for (int i = 0; i < cellCount() && i < flagNOONList.size(); ++i) {
        if (LightIconCtrl *cell = iconCell(i)) {
            cell->setImageNO(i + 1);
            cell->setFlagNO(flagNOONList.at(i).toInt(), flagNOOFFList.at(i).toInt());
        }
    }
    return true;
}

bool ImageSettingPage::readCellImage()
{
    const int i = imageIndex;
    const auto send = [this](const BusOperation &operation, const QByteArray &data) { return call(operation, data); };
    if (layout.monoIcons || !jobIcons) {
        CommentPictureCtrl *cell = pictureCell(i);
        std::vector<uchar> buffer(10000, 0);
        int length = 0;
        if (!cell)
            return false;
        // Kind 1 addresses a picture by the zero-based cell index, while the icons use kind 2 with
        // a picture number. writeCellImage has to use the same pairs.
        if (!PanelPictureTransfer::readImageData(send, 1, i, buffer.data(), int(buffer.size()), length)) {
            cell->showReadFailed();
            report(pictureNotRead);
            return false;
        }
        if (layout.monoIcons)
            cell->columnBytesToImage(buffer.data(), length, 48, 48);
        else
            cell->rowBytesToImage(buffer.data(), length, layout.commentWidth, layout.commentHeight);
        return true;
    }
    LightIconCtrl *cell = iconCell(i);
    if (!cell)
        return false;
    // readIconCell can fail at several points, some after one picture has already come. Marking
    // the cell here covers them all.
    if (!readIconCell(*cell)) {
        cell->showReadFailed();
        return false;
    }
    return true;
}

bool ImageSettingPage::readIconCell(LightIconCtrl &cell)
{
    const int i = imageIndex;
    const auto send = [this](const BusOperation &operation, const QByteArray &data) { return call(operation, data); };
    // The off and the on picture's numbers.
    BusOperation operation = PanelPictureOps::readKeyPictures.replying(4);
    // The device counts cells from 0, as imageIndex does, while cache files and setImageNO count
    // from 1; hence i here and i + 1 below.
    operation.subCommand = QByteArray(1, PanelPictureOps::keyPictures) + char(i);
    const BusReply reply = call(operation);
    if (!check(reply, operation))
        return false;
    const int off = u16(reply.content(), 0);
    const int on = u16(reply.content(), 2);
    // Needed before the writes at index i, since the lists may be empty after clearFields.
    growLists(i);
    // Built-in pictures come from the program's own collection and need no transfer. User pictures
    // are passed over here and fetched in the loop below.
    if (off <= layout.builtInLimit) {
        cacheBuiltInIcon(off, i + 1, true);
        flagNOOFFList[i] = QString::number(off);
    }
    if (on <= layout.builtInLimit) {
        cacheBuiltInIcon(on, i + 1, false);
        flagNOONList[i] = QString::number(on);
    }
    const int side = layout.iconSide;
    for (const bool isOn : {false, true}) {
        if ((isOn ? on : off) <= layout.builtInLimit)
            continue;
        // The number the device reported only tells that the picture is a user one; the transfer
        // uses the cell's fixed number. With a base of 600, index 2 has 604 for OFF and 605 for
        // ON, the same as ImageGalleryDlg::userPictureNumber gives for cell 3 in mode 1.
        const int own = layout.ownBase + 2 * i + (isOn ? 1 : 0);
        std::vector<uchar> buffer(size_t(layout.iconBuffer), 0);
        int length = 0;
        if (!PanelPictureTransfer::readImageData(send, 2, own, buffer.data(), int(buffer.size()), length)) {
            report(pictureNotRead);
            return false;
        }
        cell.byteToImageOf16(buffer.data(), length, side, side, isOn ? 0 : 1);
        (isOn ? flagNOONList : flagNOOFFList)[i] = QString::number(own);
    }
    // Reached once both pictures are in the cache and both list entries are set, so the cell does
    // not show half of a pair.
    cell.setImageNO(i + 1);
    cell.setFlagNO(flagNOONList.at(i).toInt(), flagNOOFFList.at(i).toInt());
    return true;
}

bool ImageSettingPage::writeCellImage()
{
    const int i = imageIndex;
    const auto send = [this](const BusOperation &operation, const QByteArray &data) { return call(operation, data); };
    // A picture the device did not take is said, as a read that failed is.
    const auto sendPicture = [this, &send](int kind, int number, const uchar *data, int length, int chunk) {
        if (PanelPictureTransfer::writeImageData(send, kind, number, data, length, chunk))
            return true;
        report(pictureNotWritten);
        return false;
    };
    if (layout.monoIcons || !jobIcons) {
        const CommentPictureCtrl *cell = pictureCell(i);
        if (!cell)
            return false;
        std::vector<uchar> buffer(10000, 0);
        const int length = layout.monoIcons
                               ? cell->imageToColumnBytes(buffer.data(), int(buffer.size()), 48, 48)
                               : cell->imageToRowBytes(buffer.data(), int(buffer.size()), layout.commentWidth,
                                                       layout.commentHeight);
        // No bytes means the cell had no picture to convert, and nothing is sent to the device.
        if (length <= 0) {
            report(pictureNotWritten);
            return false;
        }
        return sendPicture(1, i, buffer.data(), length, layout.chunk);
    }
    const LightIconCtrl *cell = iconCell(i);
    if (!cell)
        return false;
    const int off = listNumber(flagNOOFFList, i);
    const int on = listNumber(flagNOONList, i);
    const int side = layout.iconSide;
    for (const bool isOn : {false, true}) {
        const int number = isOn ? on : off;
        // A built-in picture has no pixels to send; its number alone goes out in the entry further
        // down.
        if (number <= layout.builtInLimit)
            continue;
        std::vector<uchar> buffer(size_t(layout.iconBuffer), 0);
        const int length = cell->imageToByteOf16(buffer.data(), int(buffer.size()), side, side, isOn ? 0 : 1);
        if (length <= 0) {
            report(pictureNotWritten);
            return false;
        }
        // Leaving at the first refused picture also skips the number entry below, so the device is
        // not given new numbers after a failed transfer.
        if (!sendPicture(2, number, buffer.data(), length, layout.chunk))
            return false;
    }
    // The number entry is sent when at least one of the pair is built in. With a limit of 599, OFF
    // 12 and ON 601 sends the picture of 601 and then both numbers, while 600 and 601 finish after
    // their two pictures.
    if (off > layout.builtInLimit && on > layout.builtInLimit)
        return true;
    const QByteArray entry = QByteArray(1, PanelPictureOps::keyPictures) + char(i) + numbersOf(off, on);
    return check(call(PanelPictureOps::writeKeyPictures, entry), PanelPictureOps::writeKeyPictures);
}

namespace {

ImageSettingLayout layout0()
{
    ImageSettingLayout l;
    l.className = "ImageSettingTemplate0";
    l.rows = 15;
    // The macro only marks the text for translation under the ImageSettingPage context. The lookup
    // is done by tr() in the page's constructor, because this function belongs to no class.
    l.iconText = QT_TRANSLATE_NOOP("ImageSettingPage", "Lighting Icon(Pixel:64 X 64)");
    l.commentText = QT_TRANSLATE_NOOP("ImageSettingPage", "Comment Picture(Pixel:192 X 64)");
    l.collection = ":/myImages/gif/icon_collect/";
    l.iconPlaceholder = ":/myImages/png/unknown/unknown64.png";
    l.commentPlaceholder = ":/myImages/png/unknown/unknown192.png";
    return l;
}

ImageSettingLayout layout1()
{
    ImageSettingLayout l;
    l.className = "ImageSettingTemplate1";
    l.rows = 6;
    l.iconSide = 75;
    l.iconRowHeight = 100;
    l.commentWidth = 160;
    l.commentHeight = 40;
    l.iconText = QT_TRANSLATE_NOOP("ImageSettingPage", "Lighting Icon(Pixel:75 X 75)");
    l.commentText = QT_TRANSLATE_NOOP("ImageSettingPage", "Comment Picture(Pixel:160 X 40)");
    // ownBase is one above this limit, so each number a cell can own counts as a user picture when
    // it is read back.
    l.builtInLimit = 599;
    l.ownBase = 600;
    l.collection = ":/myImages/gif/orvel_collect/";
    l.iconPlaceholder = ":/myImages/png/unknown/unknown75.png";
    l.commentPlaceholder = ":/myImages/png/unknown/unknown160.png";
    // One group of 12 keys matches the 12 cells of two columns with 6 rows. Changing rows means
    // changing these two as well.
    l.groups = 1;
    l.keysPerGroup = 12;
    l.iconBuffer = 20000;
    l.chunk = 192;
    return l;
}

ImageSettingLayout layout2()
{
    ImageSettingLayout l;
    l.className = "ImageSettingTemplate2";
    l.rows = 12;
    l.monoIcons = true;
    l.iconSide = 48;
    l.groups = 0;
    // With mono icons the constructor registers the cell job as number 2, and there is no job 3 to
    // start.
    l.cellJob = 2;
    return l;
}

} // namespace

ImageSettingTemplate0::ImageSettingTemplate0(QWidget *parent) : ImageSettingPage(layout0(), parent) {}
ImageSettingTemplate1::ImageSettingTemplate1(QWidget *parent) : ImageSettingPage(layout1(), parent) {}
ImageSettingTemplate2::ImageSettingTemplate2(QWidget *parent) : ImageSettingPage(layout2(), parent) {}
