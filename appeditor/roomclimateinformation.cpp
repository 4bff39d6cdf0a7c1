#include "roomclimateinformation.h"

#include "cppsqlite3db.h"
#include "editorwidgets.h"
#include "formpieces.h"
#include "globals.h"
#include "qtmaterialcheckbox.h"
#include "qtmaterialcombobox.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "qtmaterialradiobutton.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QSqlQuery>

namespace {

const ClimateForm acForm = {
    {"PageRoomManagerACInformation", QT_TRANSLATE_NOOP("RoomDeviceInfoPage", "AC Name"), false, -1, 0, ""},
    QT_TRANSLATE_NOOP("RoomClimateInfoPage", "AC NO"), true};
const ClimateForm floorHeatForm = {
    {"PageRoomManagerFloorHeatInformation", QT_TRANSLATE_NOOP("RoomDeviceInfoPage", "Floor Heat Name"), false, -1, 0, ""},
    QT_TRANSLATE_NOOP("RoomClimateInfoPage", "Floor Heat NO"), false};

enum { Panel = 0, Ir = 1 };

// What a new unit starts with in the columns the page does not edit: no live
// state yet. A stored unit keeps its own.
const InfoPage::Columns newUnitState = {
    {"status", 0}, {"mode", 0}, {"speed", 0}, {"current_temperature", 0}, {"current_cool_temperature", 0},
    {"current_heat_temperature", 0}, {"current_auto_temperature", 0}, {"current_dry_temperature", 0},
    {"temperature_unit", 0}, {"function", QString()}, {"high_limit", QString()}, {"low_limit", QString()},
    {"room_temperature", 0}, {"original_type", 0}, {"version", QString()}};

} // namespace

RoomClimateInfoPage::RoomClimateInfoPage(const ClimateForm &form, const QString &pageId, const QString &pageName,
                                         QWidget *parent)
    : RoomDeviceInfoPage(form.device, pageId, pageName, parent)
{
    if (form.controlChoice) {
        QGridLayout *controlGrid = addRowGrid(2);
        controlGrid->addWidget(editorLabel(tr("Control Via ")), 0, 0);
        panelButton = new QtMaterialRadioButton(tr("Panel"));
        irButton = new QtMaterialRadioButton(tr("IR"));
        controlGroup = new QButtonGroup(this);
        controlGroup->setExclusive(true);
        controlGroup->addButton(panelButton, Panel);
        controlGroup->addButton(irButton, Ir);
        panelButton->setChecked(true);
        controlGrid->addWidget(panelButton, 0, 1);
        controlGrid->addWidget(irButton, 0, 2);
        controlGrid->setColumnStretch(3, 1);
        for (QAbstractButton *button : {static_cast<QAbstractButton *>(panelButton), static_cast<QAbstractButton *>(irButton)})
            connect(button, &QAbstractButton::clicked, this, &RoomClimateInfoPage::radioButtonACType_clicked);
    }

    // Without the control choice its row stays empty and takes no room.
    QGridLayout *addressGrid = addRowGrid(3);
    subnetEdit = addressEdit();
    deviceEdit = addressEdit();
    numberEdit = addressEdit();
    addCaptioned(addressGrid, 0, 0, tr("Subnet ID"), subnetEdit);
    addCaptioned(addressGrid, 0, 1, tr("Device ID"), deviceEdit);
    addCaptioned(addressGrid, 0, 2, tr(form.numberCaption), numberEdit);
    if (form.controlChoice) {
        patchBox = new QtMaterialComboBox;
        patchBox->setEditable(false);
        patchBox->setMinimumWidth(200);
        patchBox->addItem(tr("Patch A"));
        patchBox->addItem(tr("Patch B"));
        patchBox->hide();
        addressGrid->addWidget(patchBox, 1, 2);
    }

    hideTemperatureBox = new QtMaterialCheckBox(tr("Hide Room Temperature"));
    pageGrid()->addWidget(hideTemperatureBox, 4, 0);
    pageGrid()->setRowStretch(5, 1);

    keepRowsOf(QStringLiteral("tbl_project_air_conditioner"), QStringLiteral("air_conditioner_no"));
    const QString channel = QStringLiteral("channel");
    bindColumns(nameEdit, {QStringLiteral("remark")});
    bindColumns(subnetEdit, {QStringLiteral("subnet_id")});
    bindColumns(deviceEdit, {QStringLiteral("device_id")});
    bindColumns(numberEdit, {channel});
    if (patchBox) {
        // Panel or IR says the channel anew: a number, or a patch.
        for (QWidget *control : {static_cast<QWidget *>(panelButton), static_cast<QWidget *>(irButton)})
            bindColumns(control, {QStringLiteral("air_conditioner_type"), channel});
        bindColumns(patchBox, {channel});
    }
    bindColumns(hideTemperatureBox, {QStringLiteral("room_temperature_type")});
}

bool RoomClimateInfoPage::viaIr() const
{
    return irButton && irButton->isChecked();
}

void RoomClimateInfoPage::radioButtonACType_clicked()
{
    if (!patchBox)
        return;
    patchBox->setVisible(viaIr());
    numberEdit->setVisible(!viaIr());
}

void RoomClimateInfoPage::resetForm()
{
    nameEdit->clear();
    if (panelButton)
        panelButton->setChecked(true);
    subnetEdit->clear();
    deviceEdit->clear();
    numberEdit->clear();
    if (patchBox)
        patchBox->setCurrentIndex(1);
    hideTemperatureBox->setChecked(false);
    radioButtonACType_clicked();
}

bool RoomClimateInfoPage::readEntry()
{
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select remark, air_conditioner_type, subnet_id, device_id, channel, room_temperature_type "
                       "from tbl_project_air_conditioner where room_id = ? and air_conditioner_no = ?"),
        {roomId(), entryId()});
    if (!query.next())
        return false;
    nameEdit->setText(query.value(0).toString());
    const int type = query.value(1).toInt();
    subnetEdit->setText(QString::number(query.value(2).toInt()));
    deviceEdit->setText(QString::number(query.value(3).toInt()));
    const int channel = query.value(4).toInt();
    if (patchBox && type == Ir) {
        irButton->setChecked(true);
        if (channel >= 1 && channel <= patchBox->count())
            patchBox->setCurrentIndex(channel - 1);
    } else {
        numberEdit->setText(QString::number(channel));
    }
    hideTemperatureBox->setChecked(query.value(5).toInt() > 0);
    radioButtonACType_clicked();
    return true;
}

void RoomClimateInfoPage::pushButtonSave_clicked()
{
    if (nameEdit->text().isEmpty() || fieldNumber(subnetEdit) == 0 || fieldNumber(deviceEdit) == 0) {
        refuseIncomplete();
        return;
    }
    const int channel = viaIr() ? patchBox->currentIndex() + 1 : fieldNumber(numberEdit);
    if (channel == 0) {
        refuseIncomplete();
        return;
    }
    saveEntry(QStringLiteral("tbl_project_air_conditioner"), QStringLiteral("air_conditioner_no"),
              {{QStringLiteral("air_conditioner_type"), viaIr() ? Ir : Panel},
               {QStringLiteral("remark"), nameEdit->text()},
               {QStringLiteral("subnet_id"), fieldNumber(subnetEdit)},
               {QStringLiteral("device_id"), fieldNumber(deviceEdit)},
               {QStringLiteral("channel"), channel},
               {QStringLiteral("room_temperature_type"), hideTemperatureBox->isChecked() ? 1 : 0}},
              newUnitState);
}

PageRoomManagerACInformation::PageRoomManagerACInformation(const QString &pageId, const QString &pageName,
                                                           QWidget *parent)
    : RoomClimateInfoPage(acForm, pageId, pageName, parent)
{
}

PageRoomManagerFloorHeatInformation::PageRoomManagerFloorHeatInformation(const QString &pageId,
                                                                         const QString &pageName, QWidget *parent)
    : RoomClimateInfoPage(floorHeatForm, pageId, pageName, parent)
{
}
