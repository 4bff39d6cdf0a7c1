#include "homepagebox.h"

#include "projectrows.h"
#include "threadwidgets.h"
#include "usermark.h"

HomepageRows HomepageRows::security()
{
    HomepageRows rows;
    rows.onHomepage = ProjectRows::hasSecurityRow;
    rows.rewrite = ProjectRows::rewriteSecurity;
    return rows;
}

HomepageRows HomepageRows::healthSensor()
{
    HomepageRows rows;
    rows.onHomepage = ProjectRows::healthSensorOnHomepage;
    rows.rewrite = ProjectRows::rewriteHealthSensor;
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

bool HomepageBox::rewrite(int subnetId, int deviceId, const QString &comment, bool commentEdited) const
{
    return rows.rewrite(subnetId, deviceId, ticked, tickEdited, comment, commentEdited);
}
