#pragma once

#include "busoperation.h"
#include "dialogread.h"
#include "mydialog.h"
#include "panelpictureops.h"
#include "pageflagdialog.h"

#include <QStringList>
#include <QWidget>

class QListWidget;
class QLabel;
class ThreadCheckBox;
class ThreadLabel;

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
    // and the grid shows nothing. A refused list takes no edits: the user
    // would change pictures the panel may not hold.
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
    // The grid takes no input over a list the panel did not give whole; no
    // Save or Reset writes one.
    DialogRead listRead;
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
