#pragma once

#include "daliops.h"
#include "devicepage.h"
#include "heldvalue.h"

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
    // The channel information the tab just read (worker thread); false when
    // it is shorter than its channel's record, a failed read.
    virtual bool prepareRead(const QByteArray &information)
    {
        Q_UNUSED(information)
        return true;
    }
    // Reads the channel's scenes; false after a failed exchange (worker thread).
    virtual bool readScenes(int channel) = 0;
    // Widgets beside the editors that take the user's input (a colour
    // swatch a click picks): held with them until the channel was read.
    virtual QVector<QWidget *> pickers() const { return {}; }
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

    // The scene comments: read into the edits, and written where the user
    // touched them (as the code of what the edit holds, also one typed back
    // to what the read showed). In the
    // project, also when a later comment failed, a named scene gets a row
    // where there is none; a comment the user typed becomes its remark, one
    // the user cleared takes its scene out.
    using CommentEdits = std::array<ThreadLineEdit *, Dali::scenes>;
    // Watches the edits for the user's marks (construction).
    void holdComments(const CommentEdits &edits);
    // GUI thread: nothing held.
    void clearComments();
    bool readSceneComments(const CommentEdits &edits);
    // GUI thread, when a save starts: what each comment sends.
    void captureComments(const CommentEdits &edits);
    // A comment the project could not take (two rows of its scene): said,
    // and nothing of the scene is sent, its levels neither.
    bool commentsRefused();
    bool saveSceneComments();

    DevicePage *page;
    // As the gateway holds them (fewer after a read that stopped); jobs only.
    QStringList sceneComments;

private:
    void reportProjectFailure();

    // GUI thread: each comment as the gateway holds it and the user's mark.
    std::array<HeldValue, Dali::scenes> commentHeld;
    struct CommentSave
    {
        QStringList texts;
        QVector<QByteArray> bytes;   // empty: untouched, not written
        QVector<quint64> serials;
    } commentSave;
};
