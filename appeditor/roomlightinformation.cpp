#include "roomlightinformation.h"

#include "cppsqlite3db.h"
#include "formpieces.h"
#include "globals.h"
#include "qtmaterialcombobox.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "tiles.h"

#include <QGridLayout>
#include <QSqlQuery>

namespace {

using Page = PageRoomManagerLightingInformation;

const DeviceForm lightForm = {"PageRoomManagerLightingInformation", QT_TRANSLATE_NOOP("RoomDeviceInfoPage", "Name"),
                              true, ManagerItem::Light, 1, "light_01_on"};

struct TypeEntry
{
    const char *text;
    int type;
};
const TypeEntry typeEntries[] = {
    {QT_TRANSLATE_NOOP("PageRoomManagerLightingInformation", "On/Off"), Page::OnOff},
    {QT_TRANSLATE_NOOP("PageRoomManagerLightingInformation", "Adjust"), Page::Adjust},
    {QT_TRANSLATE_NOOP("PageRoomManagerLightingInformation", "RGB"), Page::Rgb},
    {QT_TRANSLATE_NOOP("PageRoomManagerLightingInformation", "HSB RGB"), Page::HsbRgb},
    {QT_TRANSLATE_NOOP("PageRoomManagerLightingInformation", "Scene"), Page::Scene},
    {QT_TRANSLATE_NOOP("PageRoomManagerLightingInformation", "Dali DT8"), Page::DaliDt8},
};

enum { Subnet = 0, Device = 1, Channel = 2 };

} // namespace

PageRoomManagerLightingInformation::PageRoomManagerLightingInformation(const QString &pageId,
                                                                       const QString &pageName, QWidget *parent)
    : RoomDeviceInfoPage(lightForm, pageId, pageName, parent)
{
    for (const TypeEntry &entry : typeEntries)
        typeBox->addItem(tr(entry.text), entry.type);

    QGridLayout *addressGrid = addRowGrid(2);
    const QString captions[3] = {tr("Subnet ID"), tr("Device ID"), tr("Channel NO")};
    for (int g = 0; g < 4; ++g) {
        for (int f = 0; f < 3; ++f) {
            groups[g].fields[f] = addressEdit();
            groups[g].captions[f] = addCaptioned(addressGrid, 2 * g, f, captions[f], groups[g].fields[f]);
        }
    }
    // Area and Scene share group 2's subnet and device cells; no type shows both.
    areaEdit = addressEdit();
    areaCaption = addCaptioned(addressGrid, 2, 0, tr("Area"), areaEdit);
    sceneEdit = addressEdit();
    sceneCaption = addCaptioned(addressGrid, 2, 1, tr("Scene"), sceneEdit);
    addressGrid->setRowStretch(8, 1);
    pageGrid()->setRowStretch(3, 1);
    comboBoxChange(0);
    connect(typeBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &Page::comboBoxChange);

    keepRowsOf(QStringLiteral("tbl_project_light"), QStringLiteral("light_id"));
    const QString subnet = QStringLiteral("subnet_id");
    const QString device = QStringLiteral("device_id");
    const QString channel = QStringLiteral("channel");
    const QString usId = QStringLiteral("us_id");
    bindColumns(nameEdit, {QStringLiteral("light_remark")});
    bindColumns(iconTile, {QStringLiteral("icon_name_of_light_on"), QStringLiteral("icon_name_of_light_off")});
    // Another type lays the light's outputs out anew.
    bindColumns(typeBox, {QStringLiteral("light_type"), QStringLiteral("rgb"), subnet, device, channel, usId});
    for (int g = 0; g < 4; ++g) {
        bindColumns(groups[g].fields[Subnet], {subnet});
        bindColumns(groups[g].fields[Device], {device});
        // Group 2's channel is an HSB RGB light's W channel.
        bindColumns(groups[g].fields[Channel], g == 1 ? QStringList{channel, usId} : QStringList{channel});
    }
    bindColumns(areaEdit, {channel});
    bindColumns(sceneEdit, {usId});
}

int PageRoomManagerLightingInformation::currentType() const
{
    return typeBox->currentData().toInt();
}

QString PageRoomManagerLightingInformation::offIconOf(const QString &onIcon)
{
    const int at = onIcon.indexOf(QLatin1String("on"));
    return at < 0 ? onIcon : onIcon.left(at) + QStringLiteral("off");
}

void PageRoomManagerLightingInformation::comboBoxChange(int index)
{
    if (index < 0)
        return;
    const int t = typeBox->itemData(index).toInt();
    auto show = [](const ChannelGroup &group, int field, bool shown) {
        group.captions[field]->setVisible(shown);
        group.fields[field]->setVisible(shown);
    };
    show(groups[0], Subnet, true);
    show(groups[0], Device, true);
    show(groups[0], Channel, t != Scene);
    show(groups[1], Subnet, t == Rgb);
    show(groups[1], Device, t == Rgb);
    show(groups[1], Channel, t == Rgb || t == HsbRgb);
    for (int g = 2; g < 4; ++g) {
        for (int f = 0; f < 3; ++f)
            show(groups[g], f, t == Rgb);
    }
    for (QWidget *widget : {static_cast<QWidget *>(areaCaption), static_cast<QWidget *>(areaEdit),
                            static_cast<QWidget *>(sceneCaption), static_cast<QWidget *>(sceneEdit)})
        widget->setVisible(t == Scene);
    groups[1].captions[Channel]->setText(t == HsbRgb ? tr("W Channel") : tr("Channel NO"));
}

void PageRoomManagerLightingInformation::resetForm()
{
    resetNameAndIcon();
    if (typeBox->currentIndex() == 0)
        comboBoxChange(0);
    else
        typeBox->setCurrentIndex(0);
    for (ChannelGroup &group : groups) {
        for (QtMaterialLineEdit *field : group.fields)
            field->clear();
    }
    areaEdit->clear();
    sceneEdit->clear();
}

bool PageRoomManagerLightingInformation::readEntry()
{
    const QString select = QStringLiteral("select light_remark, icon_name_of_light_on, light_type, subnet_id, device_id, "
                                          "channel, us_id from tbl_project_light where light_id = ? and room_id = ? and ");
    QSqlQuery main = workDatabase.execQuery(select + QStringLiteral("(rgb = 0 or rgb = 1) order by id"),
                                            {entryId(), roomId()});
    if (!main.next())
        return false;
    nameEdit->setText(main.value(0).toString());
    iconTile->setIconName(main.value(1).toString());
    const int type = main.value(2).toInt();
    const int found = typeBox->findData(type);
    if (found >= 0)
        typeBox->setCurrentIndex(found);
    auto number = [](const QSqlQuery &row, int column) { return QString::number(row.value(column).toInt()); };
    groups[0].fields[Subnet]->setText(number(main, 3));
    groups[0].fields[Device]->setText(number(main, 4));
    if (type == HsbRgb) {
        groups[0].fields[Channel]->setText(number(main, 5));
        groups[1].fields[Channel]->setText(number(main, 6));
    } else if (type == Scene) {
        areaEdit->setText(number(main, 5));
        sceneEdit->setText(number(main, 6));
    } else {
        groups[0].fields[Channel]->setText(number(main, 5));
    }
    if (type == Rgb) {
        for (int g = 1; g < 4; ++g) {
            QSqlQuery part = workDatabase.execQuery(select + QStringLiteral("rgb = ? order by id"),
                                                    {entryId(), roomId(), g + 1});
            if (!part.next())
                continue;
            groups[g].fields[Subnet]->setText(number(part, 3));
            groups[g].fields[Device]->setText(number(part, 4));
            groups[g].fields[Channel]->setText(number(part, 5));
        }
    }
    return true;
}

void PageRoomManagerLightingInformation::pushButtonSave_clicked()
{
    auto value = [this](int group, int field) { return fieldNumber(groups[group].fields[field]); };
    auto groupComplete = [&](int group) { return value(group, Subnet) && value(group, Device) && value(group, Channel); };
    if (nameEdit->text().isEmpty() || value(0, Subnet) == 0 || value(0, Device) == 0) {
        refuseIncomplete();
        return;
    }
    const int type = currentType();
    bool ready;
    if (type == Scene)
        ready = fieldNumber(areaEdit) && fieldNumber(sceneEdit);
    else if (type == Rgb)
        ready = groupComplete(0) && groupComplete(1) && groupComplete(2);
    else
        ready = value(0, Channel) != 0;
    if (!ready) {
        refuseIncomplete();
        return;
    }
    const QString onIcon = iconTile->iconName();
    auto row = [&](int group, int channel, int usId, int rgb) {
        return Columns{{QStringLiteral("light_type"), type},
                       {QStringLiteral("light_remark"), nameEdit->text()},
                       {QStringLiteral("subnet_id"), value(group, Subnet)},
                       {QStringLiteral("device_id"), value(group, Device)},
                       {QStringLiteral("channel"), channel},
                       {QStringLiteral("icon_name_of_light_on"), onIcon},
                       {QStringLiteral("icon_name_of_light_off"), offIconOf(onIcon)},
                       {QStringLiteral("us_id"), usId},
                       {QStringLiteral("rgb"), rgb}};
    };
    QVector<Columns> rows;
    if (type == Rgb) {
        for (int g = 0; g < 4; ++g) {
            // A fourth group counts only when it is complete.
            if (g < 3 || groupComplete(g))
                rows << row(g, value(g, Channel), 0, g + 1);
        }
    } else if (type == HsbRgb) {
        rows << row(0, value(0, Channel), value(1, Channel), 0);
    } else if (type == Scene) {
        rows << row(0, fieldNumber(areaEdit), fieldNumber(sceneEdit), 0);
    } else {
        rows << row(0, value(0, Channel), 0, 0);
    }
    saveEntryRows(QStringLiteral("tbl_project_light"), QStringLiteral("light_id"), rows,
                  {{QStringLiteral("brightness"), 0},
                   {QStringLiteral("fade"), 0},
                   {QStringLiteral("original_type"), 0},
                   {QStringLiteral("version"), QString()}});
}
