#include "picturecells.h"

#include "globals.h"
#include "imagegallerydlg.h"
#include "panelpicturecodec.h"
#include "settings.h"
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
    label->installEventFilter(cell);
    return label;
}

// The Read, Write and Export buttons from column on, and the stretch.
void addButtons(QWidget *cell, QGridLayout *grid, int column, const std::function<void(int)> &pressed)
{
    const char *const texts[3] = {QT_TR_NOOP("Read"), QT_TR_NOOP("Write"), QT_TR_NOOP("Export")};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(QWidget::tr(texts[i]), cell);
        QObject::connect(button, &QPushButton::clicked, cell, [pressed, i] { pressed(i); });
        grid->addWidget(button, 0, column + i);
    }
    grid->setColumnStretch(column + 3, 1);
    grid->setRowStretch(1, 1);
}

bool isPress(QEvent *event)
{
    return event->type() == QEvent::MouseButtonPress;
}

} // namespace

LightIconCtrl::LightIconCtrl(int number, int width, int height, int mode, QWidget *parent)
    : QWidget(parent), imageNO(number), pictureWidth(width), pictureHeight(height), galleryMode(mode)
{
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    numberLabel = new ThreadLabel(QStringLiteral("NO.%1").arg(number), this);
    onLabel = pictureLabel(this, width, height, QStringLiteral(":/myImages/png/unknown/unknown64.png"));
    offLabel = pictureLabel(this, width, height, QStringLiteral(":/myImages/png/unknown/unknown64.png"));
    for (ThreadLabel *label : {onLabel, offLabel})
        label->QLabel::setPalette(windowPaletteDarkBlue);
    grid->addWidget(numberLabel, 0, 0);
    grid->addWidget(onLabel, 0, 1);
    grid->addWidget(new QLabel(tr("(ON)"), this), 0, 2);
    grid->addWidget(offLabel, 0, 3);
    grid->addWidget(new QLabel(tr("(OFF)"), this), 0, 4);
    addButtons(this, grid, 5, [this](int i) {
        if (i == 0)
            pushButtonRead_clicked();
        else if (i == 1)
            pushButtonWrite_clicked();
        else
            pushButtonExport_clicked();
    });
}

void LightIconCtrl::setImageNO(int number)
{
    imageNO = number;
    showPicture(onLabel, QImage(cacheFile(On, number)));
    showPicture(offLabel, QImage(cacheFile(Off, number)));
}

void LightIconCtrl::setFlagNO(int on, int off)
{
    flagNOON = on;
    flagNOOFF = off;
    knownOn = knownOff = true;
}

int LightIconCtrl::imageToByteOf16(uchar *data, int len, int width, int height, int imageType) const
{
    if (!data || width <= 0 || height <= 0 || qint64(len) < qint64(width) * height * 2) {
        qWarning() << "imageToByteOf16: Invalid parameters:" << width << "x" << height << "len=" << len;
        return 0;
    }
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
    if (picture.isNull())
        return;
    const QString path = cacheFile(imageType == 0 ? On : Off, imageNO);
    if (!picture.save(path, "BMP"))
        qWarning() << "byteToImageOf16: Failed to save image:" << path;
    showPicture(imageType == 0 ? onLabel : offLabel, picture);
}

void LightIconCtrl::takeGalleryChoice(bool on, int number)
{
    (on ? flagNOON : flagNOOFF) = number;
    (on ? knownOn : knownOff) = true;
    showPicture(on ? onLabel : offLabel, QImage(cacheFile(on ? On : Off, imageNO)));
}

void LightIconCtrl::pushButtonRead_clicked()
{
    emit readWriteImage(0, imageNO, flagNOON, flagNOOFF);
}

void LightIconCtrl::pushButtonWrite_clicked()
{
    emit readWriteImage(1, imageNO, flagNOON, flagNOOFF);
}

void LightIconCtrl::pushButtonExport_clicked()
{
    const QString name = UserPrompt::saveFileName(this, tr("Save As"), QString(), tr(imageFilter.toLatin1()));
    if (name.isEmpty())
        return;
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
        ImageGalleryDlg gallery(this);
        gallery.imageNO = imageNO;
        gallery.imageWidth = pictureWidth;
        gallery.imageHeight = pictureHeight;
        gallery.flagNO = on ? flagNOON : flagNOOFF;
        gallery.imageType = on ? 0 : 1;
        gallery.galleryMode = galleryMode;
        gallery.loadGallery();
        if (gallery.exec() == QDialog::Accepted)
            takeGalleryChoice(on, gallery.flagNO);
    }
    return QWidget::eventFilter(watched, event);
}

CommentPictureCtrl::CommentPictureCtrl(int number, int width, int height, int mode, QWidget *parent)
    : QWidget(parent), imageNO(number), pictureWidth(width), pictureHeight(height), galleryMode(mode)
{
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    numberLabel = new ThreadLabel(QStringLiteral("NO.%1").arg(number), this);
    pictureLabel = ::pictureLabel(this, width, height, QStringLiteral(":/myImages/png/unknown/unknown192.png"));
    grid->addWidget(numberLabel, 0, 0);
    grid->addWidget(pictureLabel, 0, 1);
    addButtons(this, grid, 2, [this](int i) {
        if (i == 0)
            pushButtonRead_clicked();
        else if (i == 1)
            pushButtonWrite_clicked();
        else
            pushButtonExport_clicked();
    });
}

void CommentPictureCtrl::setImageNO(int number)
{
    imageNO = number;
    showPicture(pictureLabel, cached());
}

QImage CommentPictureCtrl::cached() const
{
    return QImage(cacheFile(Bw, imageNO));
}

int CommentPictureCtrl::imageToRowBytes(uchar *data, int len, int width, int height) const
{
    const QImage picture = cached();
    if (picture.isNull()) {
        qWarning() << "Failed to load image for BW conversion";
        return 0;
    }
    return encodeRowPacked(picture, data, len, width, height);
}

int CommentPictureCtrl::imageToColumnBytes(uchar *data, int len, int width, int height) const
{
    const QImage picture = cached();
    if (picture.isNull()) {
        qWarning() << "Failed to load image for BW conversion";
        return 0;
    }
    return encodeColumnPacked(picture, data, len, width, height);
}

void CommentPictureCtrl::keepDecoded(const QImage &picture)
{
    if (picture.isNull())
        return;
    picture.save(cacheFile(Bw, imageNO), "BMP");
    showPicture(pictureLabel, picture);
}

void CommentPictureCtrl::rowBytesToImage(const uchar *data, int len, int width, int height)
{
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
    if (picture.size() != QSize(pictureWidth, pictureHeight)) {
        UserPrompt::warning(this, tr("warning"),
                            tr("Pixel of image must be %1X%2 in the comment picture mode!")
                                .arg(pictureWidth)
                                .arg(pictureHeight));
        return;
    }
    picture.save(cacheFile(Bw, imageNO), "BMP");
    showPicture(pictureLabel, cached());
    writeIniSetting(QStringLiteral("getOpenFileName"), QStringLiteral("commentPicture"), QFileInfo(file).absolutePath());
}

void CommentPictureCtrl::pushButtonRead_clicked()
{
    emit readWriteImage(0, imageNO, 0, 0);
}

void CommentPictureCtrl::pushButtonWrite_clicked()
{
    emit readWriteImage(1, imageNO, 0, 0);
}

void CommentPictureCtrl::pushButtonExport_clicked()
{
    const QString name = UserPrompt::saveFileName(this, tr("Save As"), QString(), tr(imageFilter.toLatin1()));
    if (!name.isEmpty())
        pictureLabel->pixmap(Qt::ReturnByValue).save(name);
}

bool CommentPictureCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (isPress(event) && watched == pictureLabel) {
        if (galleryMode == 2) {
            ImageGalleryDlg gallery(this);
            gallery.imageNO = imageNO;
            gallery.imageWidth = pictureWidth;
            gallery.imageHeight = pictureHeight;
            gallery.galleryMode = galleryMode;
            gallery.loadGallery();
            if (gallery.exec() == QDialog::Accepted)
                showPicture(pictureLabel, cached());
        } else {
            importPicture();
        }
    }
    return QWidget::eventFilter(watched, event);
}
