#pragma once

#include <QListWidget>

// The side menu list: its current item is painted in white on blue instead of
// the system highlight, and the up and down arrow keys do not move the
// selection (only the mouse does).
class CListCtrlEx : public QListWidget
{
    Q_OBJECT

public:
    explicit CListCtrlEx(QWidget *parent = nullptr);

    static QColor highlightColour() { return QColor(0, 0, 255); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
