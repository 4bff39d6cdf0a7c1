#pragma once

#include "leavesaved.h"
#include "projectdialog.h"

class MediaItem;
class QtMaterialGroupBox;

// The "Media" tab of the room editor: a tile per media kind, loaded with the
// room and written when "Edit Room" is left (also when a tile's Edit icon
// opens the manual remote). A kind switched off, or switched to an automatic
// remote, loses its manual remote's buttons.
class PageRoomManagerMedia : public ProjectDialog, public LeaveSaved
{
    Q_OBJECT

public:
    explicit PageRoomManagerMedia(QWidget *parent = nullptr);

    void loadFromProject(int roomId);
    int roomId() const { return room; }
    // The tiles shown, in the order of the kinds.
    QList<MediaItem *> tiles() const;

protected:
    void saveOnLeave() override;

private:
    QtMaterialGroupBox *panel;
    int room = 0;
};
