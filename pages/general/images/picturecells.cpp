/*
 * Shows one picture of a panel as a cell with its number, its image and buttons to read, write and
 * export it. Read and write presses only emit a signal with the cell's numbers; the picture's
 * bytes are then converted by the cell's own encode and decode methods. The BMP cache is the
 * meeting point: encoders load the picture from the file of the cell's number, decoders save
 * theirs to it and update the label. Some methods can run in a job, so label changes there are
 * handed to the thread that owns the widget.
 */
#include "picturecells.h"

#include "globals.h"
#include "imagegallerydlg.h"
#include "panelpicturecodec.h"
#include "settings.h"
#include "threadwidgetcall.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace PanelPicture;

void showPicture(ThreadLabel *label, const QImage &picture)
{
    // The label is the context object, so the lambda runs in the label's thread: at once when
    // called from there, otherwise from its event loop, and not at all if the label is gone by
    // then. The picture travels as a QImage and becomes a QPixmap only inside, because pixmaps
    // belong to the GUI thread.
    QMetaObject::invokeMethod(label, [label, picture] {
        if (picture.isNull())
            label->QLabel::clear();
        else
            label->QLabel::setPixmap(QPixmap::fromImage(picture));
    });
}

namespace {

const QString imageFilter = QT_TRANSLATE_NOOP("PictureCells", "Image Files(*.bmp *.png *.gif *.jpg)");

ThreadLabel *pictureLabel(QWidget *cell, int width, int height, const QString &first)
{
    auto *label = new ThreadLabel(cell);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(width, height);
    label->setAutoFillBackground(true);
    label->QLabel::setPixmap(QPixmap(first));
    // Presses on the label go to the cell's eventFilter() first, which is how a plain label opens
    // the picture choice.
    label->installEventFilter(cell);
    return label;
}

bool isPress(QEvent *event)
{
    return event->type() == QEvent::MouseButtonPress;
}

} // namespace

PictureCell::PictureCell(int number, int width, int height, int mode, QWidget *parent)
    : QWidget(parent), imageNO(number), pictureWidth(width), pictureHeight(height), galleryMode(mode)
{
    cellGrid = new QGridLayout(this);
    cellGrid->setSpacing(20);
    numberLabel = new ThreadLabel(QStringLiteral("NO.%1").arg(number), this);
    cellGrid->addWidget(numberLabel, 0, 0);
}

// The column is the first one free after the pictures: 5 for a lighting icon, 2 for a comment
// picture. The stretch beyond the last button and below the row takes up spare room, so the
// widgets stay together at the top left.
void PictureCell::addButtons(int column)
{
    auto *read = new QPushButton(tr("Read"), this);
    auto *write = new QPushButton(tr("Write"), this);
    auto *exportButton = new QPushButton(tr("Export"), this);
    connect(read, &QPushButton::clicked, this, &PictureCell::pushButtonRead_clicked);
    connect(write, &QPushButton::clicked, this, &PictureCell::pushButtonWrite_clicked);
    connect(exportButton, &QPushButton::clicked, this, &PictureCell::pushButtonExport_clicked);
    cellGrid->addWidget(read, 0, column);
    cellGrid->addWidget(write, 0, column + 1);
    cellGrid->addWidget(exportButton, 0, column + 2);
    cellGrid->setColumnStretch(column + 3, 1);
    cellGrid->setRowStretch(1, 1);
}

void PictureCell::pushButtonRead_clicked()
{
    // The first argument is the kind of transfer, 0 for a read and 1 for a write.
    emit readWriteImage(0, imageNO, sentOn(), sentOff());
}

void PictureCell::pushButtonWrite_clicked()
{
    emit readWriteImage(1, imageNO, sentOn(), sentOff());
}

bool PictureCell::runGallery(int &flagNO, int imageType)
{
    ImageGalleryDlg gallery(this);
    gallery.imageNO = imageNO;
    gallery.imageWidth = pictureWidth;
    gallery.imageHeight = pictureHeight;
    gallery.flagNO = flagNO;
    gallery.imageType = imageType;
    gallery.galleryMode = galleryMode;
    // The gallery's fields are filled in before it loads, and it blocks here until closed. The
    // caller's number changes only when the dialog is accepted.
    gallery.loadGallery();
    if (UserPrompt::exec(gallery) != QDialog::Accepted)
        return false;
    flagNO = gallery.flagNO;
    return true;
}

LightIconCtrl::LightIconCtrl(int number, int width, int height, int mode, QWidget *parent)
    : PictureCell(number, width, height, mode, parent)
{
    QGridLayout *grid = this->grid();
    onLabel = pictureLabel(this, width, height, QStringLiteral(":/myImages/png/unknown/unknown64.png"));
    offLabel = pictureLabel(this, width, height, QStringLiteral(":/myImages/png/unknown/unknown64.png"));
    for (ThreadLabel *label : {onLabel, offLabel})
        label->QLabel::setPalette(windowPaletteDarkBlue);
    grid->addWidget(onLabel, 0, 1);
    grid->addWidget(new QLabel(tr("(ON)"), this), 0, 2);
    grid->addWidget(offLabel, 0, 3);
    grid->addWidget(new QLabel(tr("(OFF)"), this), 0, 4);
    addButtons(5);
    describeNumbers();
}

void LightIconCtrl::describeNumbers()
{
    const auto number = [](bool known, int value) {
        return known ? QString::number(value) : QStringLiteral("not read");
    };
    // The text is composed in the calling thread, so the posted lambda carries a finished string
    // and does not touch the numbers later. With only the ON number known it reads like "ON
    // picture 405, OFF picture not read".
    const QString text = QStringLiteral("ON picture %1, OFF picture %2")
                             .arg(number(knownOn, flagNOON), number(knownOff, flagNOOFF));
    // The numbers may be set by a job.
    ThreadWidgetCall::post(this, [this, text] { setAccessibleDescription(text); });
}

void LightIconCtrl::setImageNO(int number)
{
    // The number comes first, as it also selects the cache files for later encoding and decoding.
    // A missing file loads as a null image, which clears the label; the ON and OFF numbers are
    // left alone.
    imageNO = number;
    showPicture(onLabel, QImage(cacheFile(On, number)));
    showPicture(offLabel, QImage(cacheFile(Off, number)));
}

void LightIconCtrl::setFlagNO(int on, int off)
{
    flagNOON = on;
    flagNOOFF = off;
    knownOn = knownOff = true;
    describeNumbers();
    takePicks(true);
}

void LightIconCtrl::showReadFailed()
{
    forgetNumbers();
    showPicture(onLabel, QImage());
    showPicture(offLabel, QImage());
    takePicks(false);
}

void LightIconCtrl::takePicks(bool take)
{
    // The numbers may be set by a job.
    ThreadWidgetCall::post(this, [this, take] {
        for (ThreadLabel *label : {onLabel, offLabel})
            label->QWidget::setEnabled(take);
    });
}

void LightIconCtrl::forgetNumbers()
{
    // The old values stay in flagNOON and flagNOOFF; only the marks that make them count as known
    // are dropped.
    knownOn = knownOff = false;
    describeNumbers();
}

int LightIconCtrl::imageToByteOf16(uchar *data, int len, int width, int height, int imageType) const
{
    // The size is computed in 64 bits and checked before the file is opened, so a buffer that is
    // too small costs no disk access.
    if (!data || width <= 0 || height <= 0 || qint64(len) < qint64(width) * height * 2) {
        qWarning() << "imageToByteOf16: Invalid parameters:" << width << "x" << height << "len=" << len;
        return 0;
    }
    // The source is the cache file and not the label, so no widget is touched here. Image type 0
    // is the ON picture, any other value the OFF picture.
    const QString path = cacheFile(imageType == 0 ? On : Off, imageNO);
    const QImage picture(path);
    if (picture.isNull()) {
        qWarning() << "imageToByteOf16: Failed to load image:" << path;
        return 0;
    }
    return encodeRgb565(picture, data, len, width, height);
}

void LightIconCtrl::byteToImageOf16(const uchar *data, int len, int width, int height, int imageType)
{
    const QImage picture = decodeRgb565(data, len, width, height);
    // A block that cannot be decoded leaves both the cache file and the label as they were.
    if (picture.isNull())
        return;
    const QString path = cacheFile(imageType == 0 ? On : Off, imageNO);
    // A failed save is only logged: the label still shows the new picture, while a later write
    // would encode whatever the file holds.
    if (!picture.save(path, "BMP"))
        qWarning() << "byteToImageOf16: Failed to save image:" << path;
    showPicture(imageType == 0 ? onLabel : offLabel, picture);
}

// Only the chosen half becomes known. After a failed read, picking an ON picture leaves the OFF
// number marked as not read.
void LightIconCtrl::takeGalleryChoice(bool on, int number)
{
    (on ? flagNOON : flagNOOFF) = number;
    (on ? knownOn : knownOff) = true;
    describeNumbers();
    showPicture(on ? onLabel : offLabel, QImage(cacheFile(on ? On : Off, imageNO)));
}

void LightIconCtrl::pushButtonExport_clicked()
{
    const QString name = UserPrompt::saveFileName(this, tr("Save As"), QString(), tr(imageFilter.toLatin1()));
    if (name.isEmpty())
        return;
    // One chosen name yields two files: "C:/pics/a.png" becomes ON_a.png and OFF_a.png in C:/pics,
    // with prefixes that can be translated. Without a slash the folder part is empty and the whole
    // name is the file.
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    const QString folder = name.left(slash + 1);
    const QString file = name.mid(slash + 1);
    onLabel->pixmap(Qt::ReturnByValue).save(folder + tr("ON_") + file);
    offLabel->pixmap(Qt::ReturnByValue).save(folder + tr("OFF_") + file);
}

bool LightIconCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (isPress(event) && (watched == onLabel || watched == offLabel)) {
        const bool on = watched == onLabel;
        // The gallery works on a copy, so a cancelled dialog leaves the cell's number untouched.
        int number = on ? flagNOON : flagNOOFF;
        if (runGallery(number, on ? 0 : 1))
            takeGalleryChoice(on, number);
    }
    return QWidget::eventFilter(watched, event);
}

CommentPictureCtrl::CommentPictureCtrl(int number, int width, int height, int mode, QWidget *parent)
    : PictureCell(number, width, height, mode, parent)
{
    // The leading :: is needed because the member of the same name hides the helper function.
    pictureLabel = ::pictureLabel(this, width, height, QStringLiteral(":/myImages/png/unknown/unknown192.png"));
    grid()->addWidget(pictureLabel, 0, 1);
    addButtons(2);
}

void CommentPictureCtrl::setImageNO(int number)
{
    imageNO = number;
    showPicture(pictureLabel, cached());
    takePresses(true);
}

void CommentPictureCtrl::showReadFailed()
{
    showPicture(pictureLabel, QImage());
    takePresses(false);
}

void CommentPictureCtrl::takePresses(bool take)
{
    // The flag changes at once in the calling thread, the label's enabled state only when the
    // posted call runs.
    pictureRead = take;
    // Set by a job too.
    ThreadWidgetCall::post(this, [this, take] { pictureLabel->QWidget::setEnabled(take); });
}

QImage CommentPictureCtrl::cached() const
{
    return QImage(cacheFile(Bw, imageNO));
}

int CommentPictureCtrl::imageToRowBytes(uchar *data, int len, int width, int height) const
{
    return encodeCached(encodeRowPacked, data, len, width, height);
}

int CommentPictureCtrl::imageToColumnBytes(uchar *data, int len, int width, int height) const
{
    return encodeCached(encodeColumnPacked, data, len, width, height);
}

int CommentPictureCtrl::encodeCached(Encoder encoder, uchar *data, int len, int width, int height) const
{
    const QImage picture = cached();
    // A null picture has to be caught here, because the one-bit encoders treat pixels outside a
    // picture as background and would return a full block of zeros as a success.
    if (picture.isNull()) {
        qWarning() << "Failed to load image for BW conversion";
        return 0;
    }
    return encoder(picture, data, len, width, height);
}

void CommentPictureCtrl::keepDecoded(const QImage &picture)
{
    // A failed decode keeps the previous file, label and press state.
    if (picture.isNull())
        return;
    picture.save(cacheFile(Bw, imageNO), "BMP");
    showPicture(pictureLabel, picture);
    takePresses(true);
}

void CommentPictureCtrl::rowBytesToImage(const uchar *data, int len, int width, int height)
{
    // This layout must match the one imageToRowBytes() sends, just as columnBytesToImage() pairs
    // with imageToColumnBytes(); both end in the same cache file.
    keepDecoded(decodeRowPacked(data, len, width, height));
}

void CommentPictureCtrl::columnBytesToImage(const uchar *data, int len, int width, int height)
{
    keepDecoded(decodeColumnPacked(data, len, width, height));
}

void CommentPictureCtrl::importPicture()
{
    QString folder;
    readIniSetting(QStringLiteral("getOpenFileName"), QStringLiteral("commentPicture"), folder);
    const QString file = UserPrompt::openFileName(this, tr("Open"), folder, tr(imageFilter.toLatin1()));
    if (file.isEmpty())
        return;
    const QImage picture(file);
    // Nothing is scaled here, the size must match exactly. A file that cannot be read as an image
    // has size 0 x 0 and ends in the same warning.
    if (picture.size() != QSize(pictureWidth, pictureHeight)) {
        UserPrompt::warning(this, tr("warning"),
                            tr("Pixel of image must be %1X%2 in the comment picture mode!")
                                .arg(pictureWidth)
                                .arg(pictureHeight));
        return;
    }
    picture.save(cacheFile(Bw, imageNO), "BMP");
    // Shown from the cache file again, so the label presents what a write would encode.
    showPicture(pictureLabel, cached());
    // The folder is remembered only after a picture was accepted, so a cancelled or refused choice
    // does not change where the next dialog starts.
    writeIniSetting(QStringLiteral("getOpenFileName"), QStringLiteral("commentPicture"), QFileInfo(file).absolutePath());
}

void CommentPictureCtrl::pushButtonExport_clicked()
{
    const QString name = UserPrompt::saveFileName(this, tr("Save As"), QString(), tr(imageFilter.toLatin1()));
    if (!name.isEmpty())
        pictureLabel->pixmap(Qt::ReturnByValue).save(name);
}

bool CommentPictureCtrl::eventFilter(QObject *watched, QEvent *event)
{
    // An event filter also sees presses on a disabled label, so the enabled state has to be tested
    // here.
    if (isPress(event) && watched == pictureLabel && pictureLabel->isEnabled()) {
        // A comment picture has no ON or OFF number; this only satisfies the gallery's reference
        // parameter, and the result is ignored.
        int unused = 0;
        if (galleryMode == 2) {
            if (runGallery(unused, 0))
                showPicture(pictureLabel, cached());
        } else {
            importPicture();
        }
    }
    // The press is passed on to the base filter, so handling it here does not swallow it.
    return QWidget::eventFilter(watched, event);
}
