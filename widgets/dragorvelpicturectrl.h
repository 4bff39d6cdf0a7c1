#pragma once

#include <QMutex>
#include <QPalette>
#include <QStringList>
#include <QVector>
#include <QWidget>

class ThreadLabel;

// A grid of mood pictures, one cell per mood key of a panel: a picture with
// its name under it. Dropping one cell's picture on another swaps the two.
// The picture list (one file name such as "13.jpg" per cell) is what the
// dialog saves to the device.
class MoodPictureGrid : public QWidget
{
    Q_OBJECT

public:
    // A copy of the picture list; safe from the dialog's save job.
    QStringList pictures() const;
    // Stores both lists; shows them when each has an entry for every cell,
    // else warns that the data must be read first.
    void setPictures(const QStringList &pictures, const QStringList &names);
    // The number a picture file name starts with ("13.jpg" is 13, "130.jpg"
    // 130); 0 when none.
    static int pictureNumber(const QString &picture);
    // The name of a picture: names entry (number - 13), or empty.
    QString pictureName(const QString &picture) const;

    int cellCount() const { return cells; }
    ThreadLabel *pictureLabel(int cell) const { return pictureLabels.value(cell); }
    ThreadLabel *nameLabel(int cell) const { return nameLabels.value(cell); }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void dataChanged();

protected:
    // One press-and-release at a time; kept once per class.
    struct DragState
    {
        int source = -1;
        bool dragging = false;
    };

    MoodPictureGrid(QWidget *parent, int cellCount, const QString &folder, QSize pictureSize);
    virtual DragState &dragState() = 0;

    // The highlight and normal name colours for the current background.
    QPalette highlightPalette() const;
    QPalette normalPalette() const;

    QVector<ThreadLabel *> pictureLabels;
    QVector<ThreadLabel *> nameLabels;

private:
    void showPicture(int cell, const QString &picture);
    void describePictures();
    int cellAt(const QPoint &point, int skip) const;
    void press(const QPoint &point);
    void release(const QPoint &point);

    const int cells;
    const QString pictureFolder;
    mutable QMutex pictureLock;
    QStringList pictureList;   // guarded by pictureLock
    QStringList nameList;
    QVector<int> shownPictures;   // the picture number each cell shows
};

// 18 cells in two blocks of nine, pictures "13.jpg" to "30.jpg".
class DragOrvelPictureCtrl : public MoodPictureGrid
{
    Q_OBJECT

public:
    explicit DragOrvelPictureCtrl(QWidget *parent);

protected:
    DragState &dragState() override;
};

// The newer panel: 12 cells on four pages of three, "13.jpg" to "24.jpg".
class DragOrvelPictureNewCtrl : public MoodPictureGrid
{
    Q_OBJECT

public:
    explicit DragOrvelPictureNewCtrl(QWidget *parent);

protected:
    DragState &dragState() override;
};
