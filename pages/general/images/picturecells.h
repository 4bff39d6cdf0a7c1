#pragma once

#include <QImage>
#include <QWidget>

class QPushButton;
class ThreadLabel;

// Shows a picture in a label from any thread: the pixmap is made on the
// label's own thread.
void showPicture(ThreadLabel *label, const QImage &picture);

// One lighting icon of an image setting page: its ON and OFF colour
// pictures (cached in skin/picture/on and off under the cell number) and the
// device's picture numbers of both. Pressing a picture opens the gallery;
// Read and Write ask the page with readWriteImage. The conversions may run
// on the worker thread: they reach the labels only through showPicture.
class LightIconCtrl : public QWidget
{
    Q_OBJECT

public:
    LightIconCtrl(int imageNO, int width, int height, int galleryMode, QWidget *parent = nullptr);

    void setImageNO(int number);
    void setFlagNO(int on, int off);
    int imageNumber() const { return imageNO; }
    int flagOn() const { return flagNOON; }
    int flagOff() const { return flagNOOFF; }
    // Both numbers came from the device or the gallery, so a Write knows what to send.
    bool numbersKnown() const { return knownOn && knownOff; }

    // imageType 0 the ON picture, any other the OFF picture.
    int imageToByteOf16(uchar *data, int len, int width, int height, int imageType) const;
    void byteToImageOf16(const uchar *data, int len, int width, int height, int imageType);

    ThreadLabel *numberCell() const { return numberLabel; }
    ThreadLabel *onCell() const { return onLabel; }
    ThreadLabel *offCell() const { return offLabel; }
    // What an accepted gallery of the ON (or OFF) picture does.
    void takeGalleryChoice(bool on, int number);

signals:
    void readWriteImage(int readWriteType, int imageNO, int flagNOON, int flagNOOFF);

public slots:
    void pushButtonRead_clicked();
    void pushButtonWrite_clicked();
    void pushButtonExport_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int imageNO;
    int pictureWidth;
    int pictureHeight;
    int galleryMode;
    int flagNOON = 0;
    int flagNOOFF = 0;
    bool knownOn = false;
    bool knownOff = false;
    ThreadLabel *numberLabel;
    ThreadLabel *onLabel;
    ThreadLabel *offLabel;
};

// One black-and-white picture: a comment picture (row-packed; pressing it
// imports a file of its exact size) or a 48 x 48 icon (column-packed;
// gallery mode 2 opens the gallery), cached in skin/picture/bw.
class CommentPictureCtrl : public QWidget
{
    Q_OBJECT

public:
    CommentPictureCtrl(int imageNO, int width, int height, int galleryMode, QWidget *parent = nullptr);

    void setImageNO(int number);
    int imageNumber() const { return imageNO; }

    int imageToRowBytes(uchar *data, int len, int width, int height) const;
    void rowBytesToImage(const uchar *data, int len, int width, int height);
    int imageToColumnBytes(uchar *data, int len, int width, int height) const;
    void columnBytesToImage(const uchar *data, int len, int width, int height);

    ThreadLabel *numberCell() const { return numberLabel; }
    ThreadLabel *pictureCell() const { return pictureLabel; }
    // The file import of a comment picture (GUI thread).
    void importPicture();

signals:
    void readWriteImage(int readWriteType, int imageNO, int flagNOON, int flagNOOFF);

public slots:
    void pushButtonRead_clicked();
    void pushButtonWrite_clicked();
    void pushButtonExport_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepDecoded(const QImage &picture);
    QImage cached() const;

    int imageNO;
    int pictureWidth;
    int pictureHeight;
    int galleryMode;
    ThreadLabel *numberLabel;
    ThreadLabel *pictureLabel;
};
