#pragma once

#include "leavesaved.h"
#include "tabhostpage.h"

#include <functional>

class ManagerItem;
class QtMaterialLineEdit;

// "Edit Room": the room's name and picture above eight tabs of its devices.
// Entering loads the room and every tab; the picture is written as soon as
// it is chosen, the name when "Edit Room" is left (after the tabs that
// write on that leave).
class PageRoomManagerEdit : public TabHostPage, public LeaveSaved
{
    Q_OBJECT

public:
    PageRoomManagerEdit(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    QtMaterialLineEdit *nameEdit;
    ManagerItem *pictureTile;
    // Runs the room picture picker for the current picture; returns the
    // picture chosen, or an empty text when none was.
    std::function<QString(const QString &current)> choosePicture;

public slots:
    void slotsIconEdit(QString iconName);

protected:
    void roomEntered(int roomId) override;
    void saveOnLeave() override;
};
