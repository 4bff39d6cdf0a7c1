#pragma once

#include "daliops.h"
#include "devicepage.h"

#include <QWidget>

#include <array>

class ThreadLineEdit;

// One of the scene tab's sub-pages: the scene widgets of one kind of channel
// and their exchanges, run inside the tab's jobs. The tab shows the one the
// channel's kind calls for and drives it through this interface.
class DaliSceneSubPage : public QWidget
{
    Q_OBJECT

public:
    // Resets widgets and remembered values (GUI thread, no job running).
    virtual void clearScenes() = 0;
    // The channel information the tab just read (worker thread).
    virtual void prepareRead(const QByteArray &information) { Q_UNUSED(information) }
    // Reads the channel's scenes; false after a failed exchange (worker thread).
    virtual bool readScenes(int channel) = 0;
    // Takes what a save or send will write (GUI thread, when the job starts).
    virtual void captureSave() = 0;
    virtual bool saveScenes(int channel) = 0;
    // The channel's test setting; only the colour sub-pages have one.
    virtual bool saveChannelScene(int channel)
    {
        Q_UNUSED(channel)
        return false;
    }

signals:
    void onSend();

protected:
    DaliSceneSubPage(DevicePage *frame, QWidget *parent)
        : QWidget(parent)
        , page(frame)
    {
    }
    // Whether the user's edit counts: a job's own widget updates do not.
    bool userEdit() const { return !page->isThreadRunning(); }
    const DevicePage::Target &target() const { return page->target(); }

    // The scene comments: read into the edits, and written where they
    // differ from what was read; the scenes handled become the gateway's
    // scenes in the project, also when a later comment failed.
    using CommentEdits = std::array<ThreadLineEdit *, Dali::scenes>;
    bool readSceneComments(const CommentEdits &edits);
    bool saveSceneComments(const QStringList &texts);
    static QStringList commentTexts(const CommentEdits &edits);

    DevicePage *page;
    // As the gateway holds them (fewer after a read that stopped); jobs only.
    QStringList sceneComments;
};
