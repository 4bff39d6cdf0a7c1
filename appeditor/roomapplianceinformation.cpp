#include "roomapplianceinformation.h"

#include "cppsqlite3db.h"
#include "formpieces.h"
#include "globals.h"
#include "qtmaterialflatbutton.h"
#include "qtmateriallineedit.h"
#include "tiles.h"

#include <QGridLayout>
#include <QSqlQuery>

namespace {
const char *const defaultIcon = "appliance_0_s";
const int applianceIcons = 6;
} // namespace

PageRoomManagerApplianceInformation::PageRoomManagerApplianceInformation(const QString &pageId,
                                                                         const QString &pageName, QWidget *parent)
    : InfoPage(pageId, pageName, QStringLiteral("Edit Room"), parent)
{
    setObjectName(QStringLiteral("PageRoomManagerApplianceInformation"));
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    QtMaterialFlatButton *save = addSaveButton(grid, tr("Save"));
    nameEdit = new QtMaterialLineEdit;
    iconTile = new ManagerItem(ManagerItem::Appliance, 0, QString(), QLatin1String(defaultIcon), false,
                               QColor(31, 41, 51), 192, 192);
    addFieldsAndIcon(grid, 1, {{tr("Name"), nameEdit}}, tr("Icon"), iconTile);
    auto *addressGrid = new QGridLayout;
    addressGrid->setSpacing(20);
    subnetEdit = addressEdit();
    deviceEdit = addressEdit();
    channelEdit = addressEdit();
    addCaptioned(addressGrid, 0, 0, tr("Subnet ID"), subnetEdit);
    addCaptioned(addressGrid, 0, 1, tr("Device ID"), deviceEdit);
    addCaptioned(addressGrid, 0, 2, tr("Channel NO"), channelEdit);
    grid->addLayout(addressGrid, 2, 0);
    grid->setRowStretch(3, 1);
    resize(400, 300);
    setWindowTitle(tr("Dialog"));
    connect(iconTile, &ManagerItem::signalsIconEdit, this, [this]() { pickTileIcon(iconTile, applianceIcons); });
    connect(save, &QAbstractButton::clicked, this, &PageRoomManagerApplianceInformation::pushButtonSave_clicked);
}

void PageRoomManagerApplianceInformation::resetForm()
{
    nameEdit->clear();
    iconTile->setIconName(QLatin1String(defaultIcon));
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
        refuse(tr("Please input the complete content!"));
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
