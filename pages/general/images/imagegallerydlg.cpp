/*
 * Lets the user pick the picture of one panel cell and writes it to that cell's cache file. The
 * opener sets the public fields and then calls loadGallery, which fills the list and previews the
 * cached picture. A click in the list or a browsed file replaces previewPicture, the image that
 * Save writes, and browsed records which of the two it was. Save closes the dialog as accepted and
 * leaves the picture's number in flagNO, except in mode 2, where flagNO is not touched.
 */
#include "imagegallerydlg.h"

#include "globals.h"
#include "panelpicturecodec.h"
#include "settings.h"
#include "userprompt.h"
#include "utilities.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace PanelPicture;

ImageGalleryDlg::ImageGalleryDlg(QWidget *parent)
    : MyDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ImageGalleryDlg"));
    resize(400, 300);
    setWindowTitle(tr("Gallery"));
    // qMin keeps the minimum within the available screen, so the dialog still fits on a display
    // smaller than 1280 x 728.
    setMinimumSize(qMin(availableScreenWidth, 1280), qMin(availableScreenHeight, 728));

    pictureList = new QListWidget(this);
    pictureList->setIconSize(QSize(64, 64));
    pictureList->setViewMode(QListView::IconMode);
    pictureList->setResizeMode(QListView::Adjust);
    pictureList->setMovement(QListView::Static);
    pictureList->setSpacing(10);
    connect(pictureList, &QListWidget::itemClicked, this, &ImageGalleryDlg::previewListWidgetItemClicked);

    previewLabel = new QLabel(this);
    previewLabel->setAlignment(Qt::AlignCenter);
    previewLabel->setFixedSize(64, 64);
    previewLabel->setPalette(windowPaletteDarkBlue);
    previewLabel->setAutoFillBackground(true);
    previewLabel->setPixmap(QPixmap(tr(":/myImages/gif/icon_collect/000.gif")));

    fileNameLabel = new QLabel(this);
    fileNameLabel->setAlignment(Qt::AlignCenter);
    fileNameLabel->setFixedHeight(20);
    fileNameLabel->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));

    auto *browse = new QPushButton(tr("Browse"), this);
    auto *save = new QPushButton(tr("Save"), this);
    auto *exitButton = new QPushButton(tr("Exit"), this);
    connect(browse, &QPushButton::clicked, this, &ImageGalleryDlg::pushButtonBrowse_clicked);
    connect(save, &QPushButton::clicked, this, &ImageGalleryDlg::pushButtonOk_clicked);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *outer = new QGridLayout(this);
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    outer->addWidget(pictureList, 0, 0);
    outer->setRowStretch(0, 1);
    auto *inner = new QGridLayout;
    inner->setSizeConstraint(QLayout::SetNoConstraint);
    inner->addWidget(previewLabel, 0, 0);
    inner->addWidget(browse, 0, 1);
    inner->addWidget(save, 0, 2);
    inner->addWidget(exitButton, 0, 3);
    inner->addWidget(fileNameLabel, 1, 0);
    inner->setRowStretch(2, 1);
    outer->addLayout(inner, 1, 0);
}

QString ImageGalleryDlg::collectionFolder(int mode)
{
    if (mode == 1)
        return QStringLiteral(":/myImages/gif/orvel_collect/");
    if (mode == 2)
        return QStringLiteral(":/myImages/gif/ulv_collect/");
    return QStringLiteral(":/myImages/gif/icon_collect/");
}

int ImageGalleryDlg::userPictureNumber(int mode, int imageNO, bool on)
{
    // Two numbers per cell, OFF first and ON next. Cell 3 has 404 and 405 in the plain mode, and
    // 604 and 605 in mode 1. The mode 1 numbers have to match what ImageSettingPage computes from
    // an ownBase of 600 and a zero-based index.
    return (mode == 1 ? 598 : 398) + 2 * imageNO + (on ? 1 : 0);
}

void ImageGalleryDlg::showPreview(const QImage &picture)
{
    previewPicture = picture;
    previewLabel->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

void ImageGalleryDlg::loadGallery()
{
    pictureList->clear();
    const int mode = galleryMode == 1 || galleryMode == 2 ? galleryMode : 0;
    const QString folder = collectionFolder(mode);
    const int side = mode == 1 ? 75 : mode == 2 ? 48 : 64;
    previewLabel->setFixedSize(side, side);
    const Folder cache = mode == 2 ? Bw : imageType == 0 ? On : Off;
    showPreview(QImage(cacheFile(cache, imageNO)));
    // The number is padded to three digits, so cell 7 shows as 007.bmp. Save parses this label
    // when no picture was chosen, so its text must go on starting with the number.
    fileNameLabel->setText(QStringLiteral("%1.bmp").arg(imageNO, 3, 10, QLatin1Char('0')));

    QStringList names;
    listFilesBySuffix(folder, tr("gif"), names);
    for (const QString &name : qAsConst(names)) {
        // 511.gif is listed and 512.gif is skipped. A name that does not start as a plain number
        // converts to 0 and so stays in the list.
        if (name.left(name.indexOf(QLatin1String(".gif"))).toInt() > 511)
            continue;
        auto *item = new QListWidgetItem(QIcon(folder + name), name, pictureList);
        if (mode == 0) {
            item->setBackground(QColor(darkBlue));
            item->setForeground(Qt::white);
        }
    }
}

void ImageGalleryDlg::previewListWidgetItemClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    // Makes Save take the number from the item's file name again after an earlier browse.
    browsed = false;
    showPreview(QImage(collectionFolder(galleryMode) + item->text()));
    fileNameLabel->setText(item->text());
}

void ImageGalleryDlg::pushButtonBrowse_clicked()
{
    QString folder;
    readIniSetting(QStringLiteral("getOpenFileName"), QStringLiteral("imageGallery"), folder);
    const QString file =
        UserPrompt::openFileName(this, tr("Browse"), folder, tr("Image Files(*.bmp *.png *.gif *.jpg)"));
    if (file.isEmpty())
        return;
    const QImage picture(file);
    // A file that cannot be decoded gives a null image of size 0 x 0, so this one test refuses it
    // along with pictures of the wrong size. The return comes before anything is changed, so the
    // earlier choice and the remembered folder stay.
    if (picture.size() != QSize(imageWidth, imageHeight)) {
        emit signalsMessage(tr("Pixel of image must be %1X%2 in the lighting icon mode!").arg(imageWidth).arg(imageHeight),
                            InfoFailure);
        return;
    }
    browsed = true;
    showPreview(picture);
    fileNameLabel->setText(file.mid(file.lastIndexOf(QLatin1Char('/')) + 1));
    writeIniSetting(QStringLiteral("getOpenFileName"), QStringLiteral("imageGallery"), QFileInfo(file).absolutePath());
}

void ImageGalleryDlg::pushButtonOk_clicked()
{
    if (galleryMode == 2) {
        previewPicture.save(cacheFile(Bw, imageNO), "BMP");
        accept();
        return;
    }
    const int mode = galleryMode == 1 ? 1 : 0;
    const Folder cache = imageType == 0 ? On : Off;
    if (browsed) {
        // A browsed picture gets the cell's own number, not one from its file name: cell 3 with
        // the ON picture in mode 0 gives 405. It is saved as it is, while a collection picture
        // goes through overDarkBlue first.
        flagNO = userPictureNumber(mode, imageNO, imageType == 0);
        previewPicture.save(cacheFile(cache, imageNO), "BMP");
    } else {
        // The chosen item's file name ("012.gif"); before any choice, the
        // cell's own cache file name, which gives the cell number.
        const QString name = fileNameLabel->text();
        flagNO = name.left(name.indexOf(QLatin1Char('.'))).toInt();
        overDarkBlue(previewPicture, previewPicture.width(), previewPicture.height()).save(cacheFile(cache, imageNO), "BMP");
    }
    accept();
}
