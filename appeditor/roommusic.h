#pragma once

#include "leavesaved.h"
#include "projectdialog.h"

class MusicMatrix;
class MusicWifiPlayer;
class QtMaterialRadioButton;

// The "Music" tab of the room editor: the room's music source, an audio
// matrix or a network player, one row of tbl_project_audio. Loaded with the
// room; written when "Edit Room" is left (an incomplete source removes the
// room's row). The player's live state in the row is kept.
class PageRoomManagerMusic : public ProjectDialog, public LeaveSaved
{
    Q_OBJECT

public:
    explicit PageRoomManagerMusic(QWidget *parent = nullptr);

    void loadFromProject(int roomId);
    int roomId() const { return room; }

    QtMaterialRadioButton *matrixButton;
    QtMaterialRadioButton *playerButton;
    MusicMatrix *matrix;
    MusicWifiPlayer *player;

public slots:
    void radioButtonMusicType_clicked();

protected:
    void saveOnLeave() override;

private:
    int room = 0;
};
