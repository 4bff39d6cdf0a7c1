#include "roommotorinformation.h"

#include "cppsqlite3db.h"
#include "formpieces.h"
#include "globals.h"
#include "qtmaterialcombobox.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "qtmaterialswitch.h"
#include "tiles.h"

#include <QGridLayout>
#include <QSqlQuery>

namespace {

const DeviceForm curtainForm = {"PageRoomManagerMotorInformation", QT_TRANSLATE_NOOP("RoomDeviceInfoPage", "Name"),
                                true, ManagerItem::Curtain, 2, "curtain_01"};

// Each item with the curtain_type it stores; 5 is never written.
struct CurtainType
{
    const char *text;
    int stored;
};
const CurtainType curtainTypes[] = {
    {QT_TRANSLATE_NOOP("PageRoomManagerMotorInformation", "Curtain Switch/Old Q9 Motor"), 0},
    {QT_TRANSLATE_NOOP("PageRoomManagerMotorInformation", "Blinds QV480"), 1},
    {QT_TRANSLATE_NOOP("PageRoomManagerMotorInformation", "Motors With Position Feedback"), 2},
    {QT_TRANSLATE_NOOP("PageRoomManagerMotorInformation", "Kez Relays/Shutters"), 3},
    {QT_TRANSLATE_NOOP("PageRoomManagerMotorInformation", "3rd Party Serial Motor"), 4},
    {QT_TRANSLATE_NOOP("PageRoomManagerMotorInformation", "Motors With 3 Relays Controlers"), 6},
};
const int typeCount = int(sizeof curtainTypes / sizeof curtainTypes[0]);

enum { RelayShutters = 3 };

// Types driven through open and close outputs; the others through one channel.
bool usesOpenAndClose(int stored)
{
    return stored == 3 || stored == 4 || stored == 6;
}

} // namespace

PageRoomManagerMotorInformation::PageRoomManagerMotorInformation(const QString &pageId, const QString &pageName,
                                                                 QWidget *parent)
    : RoomDeviceInfoPage(curtainForm, pageId, pageName, parent)
{
    for (const CurtainType &type : curtainTypes)
        typeBox->addItem(tr(type.text));

    QGridLayout *addressGrid = addRowGrid(2);
    subnetEdit = addressEdit();
    deviceEdit = addressEdit();
    closeEdit = addressEdit();
    openEdit = addressEdit();
    stopEdit = addressEdit();
    addCaptioned(addressGrid, 0, 0, tr("Subnet ID"), subnetEdit);
    addCaptioned(addressGrid, 0, 1, tr("Device ID"), deviceEdit);
    channelCaption = addCaptioned(addressGrid, 0, 2, tr("Channel NO"), closeEdit);
    openCaption = addCaptioned(addressGrid, 2, 0, tr("Open"), openEdit);
    stopCaption = addCaptioned(addressGrid, 2, 1, tr("Stop"), stopEdit);
    stopModeBox = new QtMaterialComboBox;
    stopModeBox->addItem(tr("Disconnect To Stop"));
    stopModeBox->addItem(tr("Connect To Stop"));
    addressGrid->addWidget(stopModeBox, 3, 1);
    exchangeSwitch = new QtMaterialSwitch(tr("Exchange The Command"));
    exchangeSwitch->setTextColor(Qt::white);
    addressGrid->addWidget(exchangeSwitch, 4, 0);
    addressGrid->setRowStretch(5, 1);
    pageGrid()->setRowStretch(3, 1);
    for (QWidget *widget : {static_cast<QWidget *>(openCaption), static_cast<QWidget *>(openEdit),
                            static_cast<QWidget *>(stopCaption), static_cast<QWidget *>(stopEdit),
                            static_cast<QWidget *>(stopModeBox)})
        widget->hide();
    connect(typeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PageRoomManagerMotorInformation::comboBoxChange);

    keepRowsOf(QStringLiteral("tbl_project_curtain"), QStringLiteral("curtain_id"));
    const QString first = QStringLiteral("switch_no");
    const QString second = QStringLiteral("switch_no_2");
    const QString third = QStringLiteral("switch_no_3");
    const QString stopMode = QStringLiteral("connect_stop");
    bindColumns(nameEdit, {QStringLiteral("curtain_remark")});
    bindColumns(iconTile, {QStringLiteral("icon_name")});
    // Another type lays the curtain's channels out anew.
    bindColumns(typeBox, {QStringLiteral("curtain_type"), first, second, third, stopMode});
    bindColumns(subnetEdit, {QStringLiteral("subnet_id")});
    bindColumns(deviceEdit, {QStringLiteral("device_id")});
    // Close is a one-channel curtain's channel, a two-way one's second.
    bindColumns(closeEdit, {first, second});
    bindColumns(openEdit, {first});
    bindColumns(stopEdit, {third});
    bindColumns(stopModeBox, {stopMode});
    bindColumns(exchangeSwitch, {QStringLiteral("reverse_control")});
}

int PageRoomManagerMotorInformation::storedType(int index)
{
    return index >= 0 && index < typeCount ? curtainTypes[index].stored : 0;
}

int PageRoomManagerMotorInformation::itemOfStoredType(int curtainType)
{
    for (int i = 0; i < typeCount; ++i) {
        if (curtainTypes[i].stored == curtainType)
            return i;
    }
    return 0;
}

void PageRoomManagerMotorInformation::comboBoxChange(int index)
{
    if (index < 0)
        return;
    const int stored = storedType(index);
    const bool twoWay = usesOpenAndClose(stored);
    channelCaption->setText(twoWay ? tr("Close") : tr("Channel NO"));
    openCaption->setVisible(twoWay);
    openEdit->setVisible(twoWay);
    stopCaption->setVisible(twoWay);
    stopCaption->setText(stored == RelayShutters ? tr("Stop Connect") : tr("Stop"));
    stopModeBox->setVisible(stored == RelayShutters);
    stopEdit->setVisible(twoWay && stored != RelayShutters);
}

void PageRoomManagerMotorInformation::resetForm()
{
    resetNameAndIcon();
    if (typeBox->currentIndex() == 0)
        comboBoxChange(0);
    else
        typeBox->setCurrentIndex(0);
    for (QtMaterialLineEdit *field : {subnetEdit, deviceEdit, closeEdit, openEdit, stopEdit})
        field->clear();
    stopModeBox->setCurrentIndex(0);
    exchangeSwitch->setChecked(false);
}

bool PageRoomManagerMotorInformation::readEntry()
{
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select curtain_remark, icon_name, curtain_type, subnet_id, device_id, switch_no, switch_no_2, "
                       "switch_no_3, connect_stop, reverse_control from tbl_project_curtain "
                       "where curtain_id = ? and room_id = ? order by id"),
        {entryId(), roomId()});
    if (!query.next())
        return false;
    auto number = [&query](int column) { return query.value(column).toInt(); };
    nameEdit->setText(query.value(0).toString());
    iconTile->setIconName(query.value(1).toString());
    const int index = itemOfStoredType(number(2));
    typeBox->setCurrentIndex(index);
    subnetEdit->setText(QString::number(number(3)));
    deviceEdit->setText(QString::number(number(4)));
    exchangeSwitch->setChecked(number(9) > 0);
    const int stored = storedType(index);
    if (usesOpenAndClose(stored)) {
        closeEdit->setText(QString::number(number(6)));
        openEdit->setText(QString::number(number(5)));
        if (stored == RelayShutters)
            stopModeBox->setCurrentIndex(number(8) > 0 ? 1 : 0);
        else
            stopEdit->setText(QString::number(number(7)));
    } else {
        closeEdit->setText(QString::number(number(5)));
    }
    return true;
}

void PageRoomManagerMotorInformation::pushButtonSave_clicked()
{
    if (nameEdit->text().isEmpty() || fieldNumber(subnetEdit) == 0 || fieldNumber(deviceEdit) == 0) {
        refuseIncomplete();
        return;
    }
    const int stored = storedType(typeBox->currentIndex());
    int switchNo = 0, switchNo2 = 0, switchNo3 = 0, connectStop = 0;
    if (!usesOpenAndClose(stored)) {
        switchNo = fieldNumber(closeEdit);
        if (switchNo == 0) {
            refuseIncomplete();
            return;
        }
    } else {
        switchNo2 = fieldNumber(closeEdit);
        switchNo = fieldNumber(openEdit);
        if (switchNo == 0 || switchNo2 == 0) {
            refuseIncomplete();
            return;
        }
        if (stored == RelayShutters) {
            connectStop = stopModeBox->currentIndex() > 0 ? 1 : 0;
        } else {
            switchNo3 = fieldNumber(stopEdit);
            if (switchNo3 == 0) {
                refuseIncomplete();
                return;
            }
        }
    }
    saveEntry(QStringLiteral("tbl_project_curtain"), QStringLiteral("curtain_id"),
              {{QStringLiteral("curtain_type"), stored},
               {QStringLiteral("curtain_remark"), nameEdit->text()},
               {QStringLiteral("subnet_id"), fieldNumber(subnetEdit)},
               {QStringLiteral("device_id"), fieldNumber(deviceEdit)},
               {QStringLiteral("switch_no"), switchNo},
               {QStringLiteral("switch_no_2"), switchNo2},
               {QStringLiteral("switch_no_3"), switchNo3},
               {QStringLiteral("icon_name"), iconTile->iconName()},
               {QStringLiteral("reverse_control"), exchangeSwitch->isChecked() ? 1 : 0},
               {QStringLiteral("connect_stop"), connectStop}},
              {{QStringLiteral("percentage"), 0},
               {QStringLiteral("original_type"), 0},
               {QStringLiteral("version"), QString()},
               {QStringLiteral("tuya_id"), QString()}});
}
