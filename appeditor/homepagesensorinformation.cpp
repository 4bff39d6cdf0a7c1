#include "homepagesensorinformation.h"

#include "editorwidgets.h"
#include "qtmaterialcombobox.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "qtmaterialradiobutton.h"
#include "tiles.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QSqlQuery>

namespace {

// The stored sensor_type is the position in the type list plus one.
const AddressInfo sensorInfo = {
    "PageHomepageSensorInformation", "tbl_project_sensor", "sensor_id", "sensor_remark", nullptr, "icon_name",
    nullptr, ManagerItem::Sensor, "sensor_01", 3, true,
    {QT_TRANSLATE_NOOP("AddressInfoPage", "10F Sensor"), QT_TRANSLATE_NOOP("AddressInfoPage", "Dry Sensor"),
     QT_TRANSLATE_NOOP("AddressInfoPage", "Zigbee Sensor")},
    {}, {}, QT_TRANSLATE_NOOP("ProjectDialog", "Zone NO")};

} // namespace

PageHomepageSensorInformation::PageHomepageSensorInformation(const QString &pageId, const QString &pageName,
                                                             QWidget *parent)
    : AddressInfoPage(sensorInfo, pageId, pageName, parent)
{
    comboBoxChannel = new QtMaterialComboBox;
    comboBoxChannel->setEditable(false);
    comboBoxChannel->setMinimumWidth(200);
    comboBoxChannel->addItems({tr("CH1"), tr("CH2"), tr("MOVE")});
    comboBoxChannel->hide();
    addToChannelCell(comboBoxChannel);

    labelContact = editorLabel(tr("Dry Contact Type "));
    radioButtonFirst = new QtMaterialRadioButton(tr("NO"));
    radioButtonSecond = new QtMaterialRadioButton(tr("NC"));
    choices = new QButtonGroup(this);
    choices->setExclusive(true);
    choices->addButton(radioButtonFirst, 0);
    choices->addButton(radioButtonSecond, 1);
    radioButtonFirst->setChecked(true);
    auto *contact = new QGridLayout;
    contact->setSpacing(20);
    contact->addWidget(labelContact, 0, 0);
    contact->addWidget(radioButtonFirst, 0, 1);
    contact->addWidget(radioButtonSecond, 0, 2);
    contact->setColumnStretch(3, 1);
    addFormRow(contact);

    for (QtMaterialComboBox *list : {typeBox(), comboBoxChannel})
        connect(list, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &PageHomepageSensorInformation::comboBoxChange);

    // Another kind says the channel and the contact anew.
    bindColumns(typeBox(), {QStringLiteral("sensor_type"), QStringLiteral("channel"), QStringLiteral("condition")});
    bindColumns(comboBoxChannel, {QStringLiteral("channel")});
    bindColumns(radioButtonFirst, {QStringLiteral("condition")});
    bindColumns(radioButtonSecond, {QStringLiteral("condition")});
}

void PageHomepageSensorInformation::comboBoxChange(int index)
{
    if (index < 0)
        return;
    if (sender() == typeBox())
        showType(index);
    else if (sender() == comboBoxChannel)
        updateChoiceTexts();
}

void PageHomepageSensorInformation::showType(int type)
{
    channelEdit()->setVisible(type != TenF);
    comboBoxChannel->setVisible(type == TenF);
    for (QWidget *contact : {static_cast<QWidget *>(labelContact), static_cast<QWidget *>(radioButtonFirst),
                             static_cast<QWidget *>(radioButtonSecond)})
        contact->setVisible(type != Zigbee);
    updateChoiceTexts();
    (type == Dry ? radioButtonSecond : radioButtonFirst)->setChecked(true);
}

void PageHomepageSensorInformation::updateChoiceTexts()
{
    // Only a 10F sensor's motion channel has motion for its contact.
    const bool motion = typeBox()->currentIndex() == TenF && comboBoxChannel->currentIndex() == Move;
    radioButtonFirst->setText(motion ? tr("NO MOVE") : tr("NO"));
    radioButtonSecond->setText(motion ? tr("MOVE") : tr("NC"));
}

void PageHomepageSensorInformation::resetForm()
{
    AddressInfoPage::resetForm();
    typeBox()->setCurrentIndex(Dry);
    comboBoxChannel->setCurrentIndex(Ch1);
    radioButtonSecond->setChecked(true);
}

void PageHomepageSensorInformation::readColumns(const QSqlQuery &row)
{
    const int storedType = row.value(QStringLiteral("sensor_type")).toInt();
    const int channel = row.value(QStringLiteral("channel")).toInt();
    const int condition = row.value(QStringLiteral("condition")).toInt();
    // Types the program does not know are read as 10F sensors.
    const int type = storedType == 2 ? Dry : storedType == 3 ? Zigbee : TenF;
    typeBox()->setCurrentIndex(type);
    switch (type) {
    case TenF:
        (condition == 1 ? radioButtonSecond : radioButtonFirst)->setChecked(true);
        // A channel outside the list (0, or a damaged row) shows as CH1 and is saved so.
        comboBoxChannel->setCurrentIndex(channel >= 1 && channel <= comboBoxChannel->count() ? channel - 1 : Ch1);
        // The zone field is not this kind's; the channel is in the list.
        channelEdit()->clear();
        break;
    case Dry:
        (condition == 1 ? radioButtonFirst : radioButtonSecond)->setChecked(true);
        break;
    default:
        break;
    }
}

bool PageHomepageSensorInformation::channelNeeded() const
{
    return typeBox()->currentIndex() != TenF;
}

void PageHomepageSensorInformation::editColumns(Columns &edited) const
{
    const int type = typeBox()->currentIndex();
    setColumn(edited, QStringLiteral("sensor_type"), type + 1);
    int condition = 0;
    if (type == TenF) {
        setColumn(edited, QStringLiteral("channel"), comboBoxChannel->currentIndex() + 1);
        condition = radioButtonSecond->isChecked() ? 1 : 0;
    } else if (type == Dry) {
        condition = radioButtonFirst->isChecked() ? 1 : 0;
    }
    setColumn(edited, QStringLiteral("condition"), condition);
}
