#pragma once

#include "devicepage.h"

#include <QPointer>
#include <QStringList>
#include <QVector>

class QButtonGroup;
class ThreadRadioButton;
class ThreadTableWidget;
class LightIconCtrl;
class CommentPictureCtrl;

// What the three "Image Setting" pages differ in.
struct ImageSettingLayout
{
    const char *className;
    int rows = 0;             // cells per column (two columns), or the 12 cells of the icon list
    bool monoIcons = false;   // the 48 x 48 black-and-white icons: no radio buttons, no table of numbers
    int iconSide = 64;
    int iconRowHeight = 80;
    int commentWidth = 192;
    int commentHeight = 64;
    int commentRowHeight = 80;
    const char *iconText = "";
    const char *commentText = "";
    int builtInLimit = 399;   // numbers up to it are collection icons, sent as numbers only
    int ownBase = 400;        // a key's own pictures: OFF ownBase + 2 x index, ON one more
    const char *collection = "";
    const char *iconPlaceholder = "";
    const char *commentPlaceholder = "";
    int groups = 5;
    int keysPerGroup = 6;
    int iconBuffer = 10000;
    int chunk = 32;
    int cellJob = 3;
};

// The "Image Setting" tab: a panel's pictures as a grid of picture cells,
// read from and written to the device one cell at a time. Job 1 reads the
// firmware and (lighting icons) the key-picture table into the cache and the
// cells; job 2 reads the table again after a change of the image type; the
// cell job reads or writes the cell whose button was pressed.
class ImageSettingPage : public DevicePage
{
    Q_OBJECT

public:
    ImageSettingPage(const ImageSettingLayout &layout, QWidget *parent);

    bool lightingIconsShown() const { return iconsShown; }
    ThreadTableWidget *pictureTable() const { return table; }
    // The cell of index i (cell number i + 1), by kind; null when the grid
    // holds the other kind.
    LightIconCtrl *iconCell(int index) const;
    CommentPictureCtrl *pictureCell(int index) const;
    QStringList flagNOONList;
    QStringList flagNOOFFList;

public slots:
    void readWriteImage(int readWriteType, int imageNO, int flagNOON, int flagNOOFF);
    void setDlgChanged() {}
    void radioButtonImageType_clicked();

protected:
    void clearFields() override;
    void captureInputs(int job) override;

private:
    void buildImageGrid();
    void clearImageCache();
    bool readAllImages();
    // The black-and-white cells show their cached pictures, read, and take presses.
    void showCachedPictures();
    bool readCellImage();
    // The cell's numbers and its own pictures; a failed read shows none.
    bool readIconCell(LightIconCtrl &cell);
    bool writeCellImage();
    void runCellJob();
    void cacheBuiltInIcon(int number, int imageNO, bool off);
    void ensureCachedPicture(int imageNO, int folder);
    int cellCount() const { return layout.monoIcons ? 12 : 2 * layout.rows; }
    void growLists(int index);
    int listNumber(const QStringList &list, int index) const;

    ImageSettingLayout layout;
    ThreadTableWidget *table = nullptr;
    QButtonGroup *imageTypes = nullptr;
    ThreadRadioButton *iconButton = nullptr;
    ThreadRadioButton *commentButton = nullptr;
    // The kind the grid holds (GUI thread; a job sees its copy).
    bool iconsShown = true;
    QVector<QPointer<QWidget>> cells;
    // Taken when a job starts.
    bool jobIcons = true;
    bool jobOverDeviceRead = false;
    int readWriteType = 0;
    int imageIndex = 0;
};

class ImageSettingTemplate0 : public ImageSettingPage
{
    Q_OBJECT

public:
    explicit ImageSettingTemplate0(QWidget *parent = nullptr);
};

class ImageSettingTemplate1 : public ImageSettingPage
{
    Q_OBJECT

public:
    explicit ImageSettingTemplate1(QWidget *parent = nullptr);
};

class ImageSettingTemplate2 : public ImageSettingPage
{
    Q_OBJECT

public:
    explicit ImageSettingTemplate2(QWidget *parent = nullptr);
};
