#pragma once

#include "mydialog.h"

#include <QImage>

class QLabel;
class QListWidget;
class QListWidgetItem;

// "Gallery": the picture of one cell, chosen from a built-in collection or
// browsed from a file of the cell's size. "Save" writes the cell's cache file
// and, for lighting icons, gives the picture's device number in flagNO.
class ImageGalleryDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit ImageGalleryDlg(QWidget *parent = nullptr);

    // Set by the opener before loadGallery.
    int imageNO = 0;
    int imageWidth = 0;
    int imageHeight = 0;
    int flagNO = 0;
    int imageType = 0;   // 0 the ON picture, else the OFF picture
    int galleryMode = 0; // 0 64 x 64 colour icons, 1 75 x 75, 2 48 x 48 black and white
    bool browsed = false;

    void loadGallery();
    // The collection folder of a mode (values other than 1 and 2 count as 0).
    static QString collectionFolder(int mode);
    // The device number of a user picture of a cell.
    static int userPictureNumber(int mode, int imageNO, bool on);

    QListWidget *list() const { return pictureList; }
    QLabel *preview() const { return previewLabel; }
    QLabel *nameLabel() const { return fileNameLabel; }

public slots:
    void previewListWidgetItemClicked(QListWidgetItem *item);
    void pushButtonBrowse_clicked();
    void pushButtonOk_clicked();

private:
    void showPreview(const QImage &picture);

    QListWidget *pictureList;
    QLabel *previewLabel;
    QLabel *fileNameLabel;
    QImage previewPicture;
};
