#pragma once

#include "busoperation.h"
#include "mydialog.h"
#include "pageflagdialog.h"

#include <QStringList>
#include <QWidget>

class QListWidget;
class QLabel;
class ThreadCheckBox;
class ThreadLabel;

// The picture tables of a bus touch screen, once: 0xA146 reads and 0xA148
// writes the table named by the first content byte (0x21 the main pictures,
// 0x23 the page locks, see PageFlagDialog); a read's reply repeats that byte.
namespace PanelPictureOps {
constexpr char mainPictures = 0x21;
inline const BusOperation saveMainPictures{BusOperation::Writes, QStringLiteral("Save Main Picture"), 0xA148, QByteArray(1, mainPictures), 0, 0};

// The image setting pages' table of key pictures (the OFF and the ON picture
// number of each key, high byte first): read by group (the content byte is
// the group, from 1, and is echoed), or one key with 0x00 and its index
// (both echoed); 0xA148 with 0x00, the index and the two numbers writes one.
constexpr char keyPictures = 0x00;
// A group holds as many keys as the panel's layout has in a group: its
// reader declares the record (four bytes a key), and a reader that does not
// is refused before anything is sent.
inline const BusOperation readKeyPictureGroup{BusOperation::Reads, QStringLiteral("Get Image"), 0xA146, {}, 1, -1};
inline const BusOperation readKeyPictures =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Key Image"), 0xA146, {}, 2, -1, 3, 2000, -1,
                 QStringLiteral("Read Image (Time Out)!"), QStringLiteral("Failed To Read Image!")}
        .replying(4);
inline const BusOperation writeKeyPictures{BusOperation::Writes, QStringLiteral("Write Image"), 0xA148, {}, 0, -1};
// The pictures themselves move in chunks, stop and wait; any reply of the
// right picture kind counts.
inline const BusOperation readPictureChunk =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Picture"), 0xA132, {}, 0, -1}.lengthJudgedBy(
        QStringLiteral("the chunk's size byte"));
inline const BusOperation writePictureChunk{BusOperation::Writes, QStringLiteral("Write Picture"), 0xA134, {}, 0, -1};
} // namespace PanelPictureOps

namespace MainPictures {
// The built-in main pictures and their kind names.
QString folder();
// 1 "Light" ... 9 "Health Sensor"; any other number "Empty" (in context's translation).
QString kindName(int number, const char *context);
// The number of a "%d.jpg" file name (the text before its first dot).
int numberOf(const QString &file);
// The table content of a list of file names: 0x21, then each entry's number.
QByteArray tableContent(const QStringList &files);
} // namespace MainPictures

// The main pictures of a touch panel as a 3 x 3 grid of its first nine
// slots: drag one onto another to exchange them, double-click to pick
// another in the gallery, clear one with the context menu. Every completed
// edit emits dataChanged. GUI thread only.
class OrvelMainPictureCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit OrvelMainPictureCtrl(QWidget *parent = nullptr);

    // Shows the first nine entries; shorter lists are refused with a warning
    // and the grid keeps what it showed. A refused list takes no edits: the
    // user would change pictures the grid does not show.
    void setPictures(const QStringList &files, const QStringList &names);
    bool holdsList() const { return listShown; }
    QStringList pictures() const { return pictureFiles; }
    QStringList names() const { return pictureNames; }
    QString pictureFileForKind(const QString &kind) const;

    // Puts the kind chosen in the gallery into slot (what an accepted gallery does).
    void replaceSlot(int slot, const QString &kind);
    // The slot whose picture cell holds pos (-1: none).
    int slotAt(const QPoint &pos) const;
    ThreadLabel *captionCell(int slot) const { return captions[slot]; }
    ThreadLabel *pictureCell(int slot) const { return cells[slot]; }

signals:
    void dataChanged();

public slots:
    void menuDelete();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

    int menuSlot = -1;
    int pressedSlot = -1;
    bool pressArmed = false;

private:
    void showSlot(int slot);
    void normalCaptions();
    bool editable(int slot) const { return listShown && slot >= 0 && slot < 9; }

    ThreadLabel *cells[9];
    ThreadLabel *captions[9];
    QStringList pictureFiles;
    QStringList pictureNames;
    bool listShown = false;
    QPalette normal;
    QPalette highlighted;
};

// "Gallery": the built-in main pictures with their kind names.
class OrvelGalleryDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit OrvelGalleryDlg(QWidget *parent = nullptr);

    static QString pictureKindName(int number);
    void loadPictures();
    QListWidget *list() const { return pictureList; }

    QString currentName;

public slots:
    void pushButtonOk_clicked();

private:
    QListWidget *pictureList;
};

// "Edit Main Picture": the panel's main-picture list in the picture control;
// Save (job 1) writes the edited list, Reset (job 2) the default order.
class OrvelPagesShowDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit OrvelPagesShowDlg(QWidget *parent = nullptr);

    static QString pictureKindName(int number);
    void loadMainPictures();
    void run() override;
    OrvelMainPictureCtrl *control() const { return pictureControl; }

    QStringList mainPictures;
    QStringList mainPictureNames;
    bool pictureChanged = false;
    bool pictureSaved = false;

public slots:
    void dataChanged();
    void pushButtonOk_clicked();
    void pushButtonReset_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool closeKeptForChanges() override;

private:
    void startWrite(int number);
    void save(bool reset);

    QLabel *values[4];
    OrvelMainPictureCtrl *pictureControl;
    // Taken on the GUI thread when a job starts.
    QStringList pendingList;
};

// "Pages Lock Status": which of the panel's sixteen pages are locked, a
// page-flag dialog of sixteen boxes.
class OrvelPagesLockDlg : public PageFlagDialog
{
    Q_OBJECT

public:
    explicit OrvelPagesLockDlg(QWidget *parent = nullptr);

    // Page 0 to 15.
    ThreadCheckBox *box(int page) const { return PageFlagDialog::box(page + 1); }
};
