#pragma once

#include <QImage>
#include <QWidget>

#include <atomic>

class QGridLayout;
class ThreadLabel;

// Shows a picture in a label from any thread: the pixmap is made on the
// label's own thread.
void showPicture(ThreadLabel *label, const QImage &picture);

// What both picture cells share: the cell number (which names its cache
// files), the size of its pictures, the gallery it opens, the number label,
// and the Read, Write and Export buttons; Read and Write ask the page with
// readWriteImage.
class PictureCell : public QWidget
{
    Q_OBJECT

public:
    int imageNumber() const { return imageNO; }
    ThreadLabel *numberCell() const { return numberLabel; }

signals:
    void readWriteImage(int readWriteType, int imageNO, int flagNOON, int flagNOOFF);

public slots:
    void pushButtonRead_clicked();
    void pushButtonWrite_clicked();
    virtual void pushButtonExport_clicked() = 0;

protected:
    PictureCell(int imageNO, int width, int height, int galleryMode, QWidget *parent);
    // The grid of the cell: the number label in column 0; the buttons go
    // from column on when the cell adds them.
    QGridLayout *grid() const { return cellGrid; }
    void addButtons(int column);
    // The picture numbers sent with readWriteImage.
    virtual int sentOn() const { return 0; }
    virtual int sentOff() const { return 0; }
    // Runs the gallery for this cell modally; true when a picture was saved
    // (flagNO then holds its device number).
    bool runGallery(int &flagNO, int imageType);

    int imageNO;
    int pictureWidth;
    int pictureHeight;
    int galleryMode;
    ThreadLabel *numberLabel;

private:
    QGridLayout *cellGrid;
};

// One lighting icon of an image setting page: its ON and OFF colour
// pictures (cached in skin/picture/on and off under the cell number) and the
// device's picture numbers of both. Pressing a picture opens the gallery;
// Read and Write ask the page with readWriteImage. The conversions may run
// on the worker thread: they reach the labels only through showPicture.
class LightIconCtrl : public PictureCell
{
    Q_OBJECT

public:
    LightIconCtrl(int imageNO, int width, int height, int galleryMode, QWidget *parent = nullptr);

    void setImageNO(int number);
    // The numbers a read brought (or a choice of both): the pictures take
    // picks again.
    void setFlagNO(int on, int off);
    int flagOn() const { return flagNOON; }
    int flagOff() const { return flagNOOFF; }
    // Both numbers came from the device or the gallery, so a Write knows what to send.
    bool numbersKnown() const { return knownOn && knownOff; }
    // A re-read starts: what the device holds is not known until it lands.
    void forgetNumbers();
    // The read of the cell's numbers failed (any thread): it shows no
    // picture and takes no pick until a read lands.
    void showReadFailed();

    // imageType 0 the ON picture, any other the OFF picture.
    int imageToByteOf16(uchar *data, int len, int width, int height, int imageType) const;
    void byteToImageOf16(const uchar *data, int len, int width, int height, int imageType);

    ThreadLabel *onCell() const { return onLabel; }
    ThreadLabel *offCell() const { return offLabel; }
    // What an accepted gallery of the ON (or OFF) picture does.
    void takeGalleryChoice(bool on, int number);

public slots:
    void pushButtonExport_clicked() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    int sentOn() const override { return flagNOON; }
    int sentOff() const override { return flagNOOFF; }

private:
    // The accessible description: the ON and OFF picture numbers the cell
    // holds, or that a number is not read yet.
    void describeNumbers();
    void takePicks(bool take);

    int flagNOON = 0;
    int flagNOOFF = 0;
    bool knownOn = false;
    bool knownOff = false;
    ThreadLabel *onLabel;
    ThreadLabel *offLabel;
};

// One black-and-white picture: a comment picture (row-packed; pressing it
// imports a file of its exact size) or a 48 x 48 icon (column-packed;
// gallery mode 2 opens the gallery), cached in skin/picture/bw.
class CommentPictureCtrl : public PictureCell
{
    Q_OBJECT

public:
    CommentPictureCtrl(int imageNO, int width, int height, int galleryMode, QWidget *parent = nullptr);

    // Shows the cached picture a read brought: it is shown read, takes
    // presses and its Write sends it.
    void setImageNO(int number);
    // Whether the picture shown is one a read brought (or the user put there
    // since): false after a failed read, when the cell shows nothing, takes
    // no press and its Write has nothing to send.
    bool shownRead() const { return pictureRead; }
    // The read that fills the cell failed (any thread).
    void showReadFailed();

    int imageToRowBytes(uchar *data, int len, int width, int height) const;
    void rowBytesToImage(const uchar *data, int len, int width, int height);
    int imageToColumnBytes(uchar *data, int len, int width, int height) const;
    void columnBytesToImage(const uchar *data, int len, int width, int height);

    ThreadLabel *pictureCell() const { return pictureLabel; }
    // The file import of a comment picture (GUI thread).
    void importPicture();

public slots:
    void pushButtonExport_clicked() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Encoder = int (*)(const QImage &, uchar *, int, int, int);
    int encodeCached(Encoder encoder, uchar *data, int len, int width, int height) const;
    void keepDecoded(const QImage &picture);
    QImage cached() const;
    void takePresses(bool take);

    ThreadLabel *pictureLabel;
    std::atomic<bool> pictureRead{true};
};
