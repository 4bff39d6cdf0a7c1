#include "zigbeedeletejob.h"

#include "devicepage.h"
#include "projectrowwriter.h"

void ZigbeeDeleteJob::run(DevicePage &page, const BusAddress &owner, const QVector<SelectedRow> &rows) const
{
    ZigbeeProjectRows::Deletes projectRows;
    bool anyDeleted = false;
    bool allDeleted = true;
    for (const SelectedRow &row : rows) {
        if (!page.check(page.call(operation, request(row)), operation)) {
            allDeleted = false;
            break;
        }
        anyDeleted = true;
        deleted(row, projectRows);
    }
    // Devices the device has deleted leave the project even when a later one failed.
    const bool rowsGone = projectRows.remove(owner);
    if (anyDeleted && listsChanged)
        listsChanged();
    if (!rowsGone)
        page.report(ProjectRowWriter::failureText(QStringLiteral("Failed To Delete The Project Rows Of The Deleted Devices!")));
    else if (allDeleted)
        page.report(QObject::tr("Success!"), InfoSuccess);
}
