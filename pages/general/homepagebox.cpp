/*
 * Links a checkbox to the project rows that put a device on the homepage, through a set of
 * functions chosen per kind of device. refresh loads the tick from the project. capture copies the
 * tick and its edited mark into plain members, and rewrite uses those instead of the widget, so
 * capture has to run first. keys and refuses read the widget as it stands.
 */
#include "homepagebox.h"

#include "projectrows.h"
#include "threadwidgets.h"
#include "usermark.h"

HomepageRows HomepageRows::security()
{
    HomepageRows rows;
    rows.onHomepage = ProjectRows::hasSecurityRow;
    rows.rewrite = ProjectRows::rewriteSecurity;
    rows.keys = [](int subnetId, int deviceId, bool homepageEdited, bool remarkEdited) {
        QList<ProjectRow> keys;
        if (homepageEdited)
            keys << ProjectRows::securityHomepageRow(subnetId, deviceId);
        if (remarkEdited)
            keys << ProjectRows::securityTargetRow(subnetId, deviceId);
        return keys;
    };
    return rows;
}

HomepageRows HomepageRows::healthSensor()
{
    HomepageRows rows;
    rows.onHomepage = ProjectRows::healthSensorOnHomepage;
    rows.rewrite = ProjectRows::rewriteHealthSensor;
    rows.keys = [](int subnetId, int deviceId, bool homepageEdited, bool remarkEdited) {
        QList<ProjectRow> keys;
        // One row covers both edits, so changing the tick and the remark together still gives one
        // key, where security() would give two.
        if (homepageEdited || remarkEdited)
            keys << ProjectRows::healthSensorTile(subnetId, deviceId);
        return keys;
    };
    rows.namedByComment = true;
    return rows;
}

HomepageBox::HomepageBox(ThreadCheckBox *box, HomepageRows rows)
    : checkBox(box)
    , rows(std::move(rows))
{
}

void HomepageBox::refresh(int subnetId, int deviceId)
{
    checkBox->setChecked(rows.onHomepage(subnetId, deviceId));
}

void HomepageBox::capture()
{
    ticked = checkBox->isChecked();
    tickEdited = UserMark::isMarked(checkBox);
}

bool HomepageBox::refuses(const QString &comment) const
{
    return rows.namedByComment && checkBox->isChecked() && comment.isEmpty();
}

QList<ProjectRow> HomepageBox::keys(int subnetId, int deviceId, bool commentEdited) const
{
    // An unset keys function means no rows. onHomepage and rewrite are called without such a test,
    // so a HomepageRows has to provide both.
    return rows.keys ? rows.keys(subnetId, deviceId, UserMark::isMarked(checkBox), commentEdited)
                     : QList<ProjectRow>();
}

bool HomepageBox::rewrite(int subnetId, int deviceId, const QString &comment, bool commentEdited) const
{
    return rows.rewrite(subnetId, deviceId, ticked, tickEdited, comment, commentEdited);
}
