#pragma once

#include <QString>
#include <QList>
#include <functional>

class ProjectRow;
class ThreadCheckBox;

// The project rows that put a device on the app's homepage: whether the
// device is there, and the rewrite of its rows when its comment is saved
// (one transaction; false when it did not happen).
struct HomepageRows
{
    std::function<bool(int subnetId, int deviceId)> onHomepage;
    // The box's tick and the remark, each with whether the user changed it.
    std::function<bool(int subnetId, int deviceId, bool homepage, bool homepageEdited, const QString &remark,
                       bool remarkEdited)>
        rewrite;
    // The keys of the rows rewrite writes: the homepage row's when the box
    // was changed, the remark's row when the remark was.
    std::function<QList<ProjectRow>(int subnetId, int deviceId, bool homepageEdited, bool remarkEdited)> keys;
    // The homepage tile is named by the comment: a ticked box refuses an
    // empty one.
    bool namedByComment = false;

    // The homepage's one security module: only its homepage row ticks the
    // box, and only that row is rewritten.
    static HomepageRows security();
    // The health sensor's room-0 tile: only that row ticks the box, and only
    // that row is rewritten.
    static HomepageRows healthSensor();
};

// "Add To Homepage" beside a General page's comment: set from the project
// at refresh, taken when a job starts, kept in step by a comment save.
class HomepageBox
{
public:
    HomepageBox(ThreadCheckBox *box, HomepageRows rows);

    ThreadCheckBox *box() const { return checkBox; }
    // GUI thread.
    void refresh(int subnetId, int deviceId);
    void capture();
    // Whether a comment save with this text is refused.
    bool refuses(const QString &comment) const;
    // GUI thread: the keys of the rows a Save would write now.
    QList<ProjectRow> keys(int subnetId, int deviceId, bool commentEdited) const;
    // Worker thread: with what capture() took.
    bool rewrite(int subnetId, int deviceId, const QString &comment, bool commentEdited) const;

private:
    ThreadCheckBox *checkBox;
    HomepageRows rows;
    bool ticked = false;
    bool tickEdited = false;
};
