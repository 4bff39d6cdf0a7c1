#include "roomapplianceinformation.h"

#include "cppsqlite3db.h"
#include "formpieces.h"
#include "globals.h"
#include "qtmateriallineedit.h"
#include "tiles.h"

#include <QGridLayout>
#include <QSqlQuery>

namespace {
const DeviceForm applianceForm = {"PageRoomManagerApplianceInformation",
                                  QT_TRANSLATE_NOOP("RoomDeviceInfoPage", "Name"), false, ManagerItem::Appliance, 6,
                                  "appliance_0_s"};
} // namespace

PageRoomManagerApplianceInformation::PageRoomManagerApplianceInformation(const QString &pageId,
                                                                         const QString &pageName, QWidget *parent)
    : RoomDeviceInfoPage(applianceForm, pageId, pageName, parent)
{
    QGridLayout *addressGrid = addRowGrid(2);
    subnetEdit = addressEdit();
    deviceEdit = addressEdit();
    channelEdit = addressEdit();
    addCaptioned(addressGrid, 0, 0, tr("Subnet ID"), subnetEdit);
    addCaptioned(addressGrid, 0, 1, tr("Device ID"), deviceEdit);
    addCaptioned(addressGrid, 0, 2, tr("Channel NO"), channelEdit);
    keepRowsOf(QStringLiteral("tbl_project_appliance"), QStringLiteral("appliance_id"));
    bindColumns(nameEdit, {QStringLiteral("appliance_remark")});
    bindColumns(iconTile, {QStringLiteral("appliance_image_name")});
    bindColumns(subnetEdit, {QStringLiteral("subnet_id")});
    bindColumns(deviceEdit, {QStringLiteral("device_id")});
    bindColumns(channelEdit, {QStringLiteral("channel")});
    pageGrid()->setRowStretch(3, 1);
}

void PageRoomManagerApplianceInformation::resetForm()
{
    resetNameAndIcon();
    subnetEdit->clear();
    deviceEdit->clear();
    channelEdit->clear();
}

bool PageRoomManagerApplianceInformation::readEntry()
{
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select appliance_remark, appliance_image_name, subnet_id, device_id, channel "
                       "from tbl_project_appliance where appliance_id = ? and room_id = ? order by id"),
        {entryId(), roomId()});
    if (!query.next())
        return false;
    nameEdit->setText(query.value(0).toString());
    iconTile->setIconName(query.value(1).toString());
    subnetEdit->setText(QString::number(query.value(2).toInt()));
    deviceEdit->setText(QString::number(query.value(3).toInt()));
    channelEdit->setText(QString::number(query.value(4).toInt()));
    return true;
}

void PageRoomManagerApplianceInformation::pushButtonSave_clicked()
{
    if (nameEdit->text().isEmpty() || fieldNumber(subnetEdit) == 0 || fieldNumber(deviceEdit) == 0
        || fieldNumber(channelEdit) == 0) {
        refuseIncomplete();
        return;
    }
    saveEntry(QStringLiteral("tbl_project_appliance"), QStringLiteral("appliance_id"),
              {{QStringLiteral("appliance_remark"), nameEdit->text()},
               {QStringLiteral("subnet_id"), fieldNumber(subnetEdit)},
               {QStringLiteral("device_id"), fieldNumber(deviceEdit)},
               {QStringLiteral("channel"), fieldNumber(channelEdit)},
               {QStringLiteral("appliance_image_name"), iconTile->iconName()}},
              {{QStringLiteral("brightness"), 0}, {QStringLiteral("original_type"), 0}});
}
