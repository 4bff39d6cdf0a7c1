#pragma once

#include <QDialog>
#include <QHash>
#include <QVector>

// A dialog whose child controls stay anchored when it is resized. Each
// derived dialog names its controls by their ids and supplies a resize map of
// (id, flags) pairs ended by (-1, 0); positions always derive from the
// rectangles taken at InitResize, so repeated resizing does not drift.
class CResizeDialog : public QDialog
{
    Q_OBJECT

public:
    enum ResizeFlag {
        StretchX = 0x01, // the right edge follows the dialog's right edge
        StretchY = 0x02, // the bottom edge follows the dialog's bottom edge
        MoveX = 0x04,    // left and right edges follow the right edge
        MoveY = 0x08,    // top and bottom edges follow the bottom edge
        Repaint = 0x10,  // repainted whenever laid out
    };
    struct ResizeMapEntry
    {
        int id;
        int flags;
    };

    // child: the dialog lives inside another window (a page) rather than as
    // a window of its own.
    explicit CResizeDialog(QWidget *parent = nullptr, bool child = false);

    void setControlId(int id, QWidget *control);
    QWidget *control(int id) const;
    template<class T>
    T *controlAs(int id) const
    {
        return qobject_cast<T *>(control(id));
    }

    // Takes the rectangles of the mapped controls; with minimumFromInitialSize
    // the dialog can no longer be made smaller than it is now.
    void InitResize(bool minimumFromInitialSize = true);

    // A rectangle given in dialog units of this dialog's font, in pixels.
    QRect dialogUnits(int x, int y, int width, int height) const;
    static QSize dialogBaseUnits(const QFont &font);

protected:
    virtual const ResizeMapEntry *GetResizeMap() const;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Item
    {
        int id;
        int flags;
        QRect initial;
    };

    QHash<int, QWidget *> controls;
    QVector<Item> items;
    QSize initialClient;
    QSize minimumAtInit{-1, -1};
};
