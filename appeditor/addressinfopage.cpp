/*
 * Builds a form for a name, an optional icon and a bus address from an AddressInfo, and reads and
 * saves its row with the help of InfoPage. The constructor makes an optional field only when the
 * AddressInfo asks for it, so the other methods test those pointers before use. readEntry fills
 * the fields from the row and then calls readColumns; Save checks the fields, collects the
 * columns, passes them through editColumns and ends in saveEntry. The homepage pages at the end
 * differ only in the constant they hand to the base.
 */
#include "addressinfopage.h"

#include "editorwidgets.h"
#include "addressedit.h"
#include "cppsqlite3db.h"
#include "formpieces.h"
#include "globals.h"
#include "qtmaterialcombobox.h"
#include "qtmaterialflatbutton.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "tiles.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QSqlQuery>

namespace {

QGridLayout *block()
{
    auto *grid = new QGridLayout;
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setSpacing(20);
    return grid;
}

const QString homepageHost = QStringLiteral("Homepage Setting");

// The values go by position in AddressInfo: a member added there anywhere but at the end shifts
// those that follow in these constants. channelCaption is left out and keeps its nullptr default.
// The empty type list means the page gets no type box.
const AddressInfo equipmentInfo = {
    "PageHomepageEquipmentInformation", "tbl_project_appliance", "appliance_id", "appliance_remark", nullptr,
    "appliance_image_name", nullptr, ManagerItem::Appliance, "appliance_0_s", 6, true, {}, {},
    {{QStringLiteral("brightness"), 0}, {QStringLiteral("original_type"), 0}}};

// The homepage shows plain on/off lights only: each save keeps the light so.
const AddressInfo lightInfo = {
    "PageHomepageLightingInformation", "tbl_project_light", "light_id", "light_remark", "(rgb = 0 or rgb = 1)",
    "icon_name_of_light_on", "icon_name_of_light_off", ManagerItem::Light, "light_01_on", 1, true,
    {QT_TRANSLATE_NOOP("AddressInfoPage", "On/Off")},
    {{QStringLiteral("light_type"), 0}, {QStringLiteral("rgb"), 0}},
    {{QStringLiteral("brightness"), 0}, {QStringLiteral("us_id"), 0}, {QStringLiteral("fade"), 0},
     {QStringLiteral("original_type"), 0}, {QStringLiteral("version"), QString()}}};

// With iconColumn nullptr no tile is made, so the tile kind, default icon and picker family here
// are mere fillers.
const AddressInfo healthSensorInfo = {
    "PageHomepageHealthSensorInformation", "tbl_project_health_sensor", "health_sensor_id", "health_sensor_remark",
    nullptr, nullptr, nullptr, 0, nullptr, 0, false, {}, {}, {}};

} // namespace

// Keeps a copy of the AddressInfo, but the copy still points to the same character strings. They
// are read again at each reset, read and save, so they must live as long as the page, as string
// literals do.
AddressInfoPage::AddressInfoPage(const AddressInfo &addressInfo, const QString &pageId, const QString &pageName,
                                 QWidget *parent)
    : InfoPage(pageId, pageName, homepageHost, parent), info(addressInfo)
{
    setObjectName(QLatin1String(info.className));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Dialog"));
    auto *save = saveButton();
    lineEditName = new QtMaterialLineEdit;
    lineEditSubnetId = addressEdit();
    lineEditDeviceId = addressEdit();

    QGridLayout *left = block();
    left->addWidget(editorLabel(tr("Name")), 0, 0);
    left->addWidget(lineEditName, 1, 0);
    int row = 2;
    if (!info.types.isEmpty()) {
        comboBoxType = new QtMaterialComboBox;
        comboBoxType->setEditable(false);
        for (const char *type : qAsConst(info.types))
            comboBoxType->addItem(tr(type));
        left->addWidget(editorLabel(tr("Type")), row++, 0);
        left->addWidget(comboBoxType, row++, 0);
    }
    // The first free row takes the spare height: row 4 after a name and a type box, row 2 after
    // the name alone.
    left->setRowStretch(row, 1);
    QGridLayout *upper = block();
    upper->addLayout(left, 0, 0);
    if (info.iconColumn) {
        tile = new ManagerItem(info.tileKind, 0, QString(), QLatin1String(info.defaultIcon), false, QColor(31, 41, 51),
                               192, 192);
        tile->setFixedSize(192, 192);
        QGridLayout *right = block();
        right->addWidget(editorLabel(tr("Icon")), 0, 0);
        right->addWidget(tile, 1, 0);
        right->setRowStretch(2, 1);
        upper->addLayout(right, 0, 1);
        connect(tile, &ManagerItem::signalsIconEdit, this, &AddressInfoPage::slotsIconEdit);
    }
    // Has to come before addressGrid, which leaves out the third column when it gets nullptr.
    if (info.channel)
        lineEditChannel = addressEdit();
    addressLayout = addressGrid(lineEditSubnetId, lineEditDeviceId, lineEditChannel,
                                info.channelCaption
                                    ? QCoreApplication::translate("ProjectDialog", info.channelCaption)
                                    : QString());

    form = block();
    // The fields were made without a parent. Once the form is the page's layout, adding widgets
    // and nested layouts to it makes the page their parent and owner.
    setLayout(form);
    form->addWidget(save, 0, 0, Qt::AlignRight);
    form->addLayout(upper, 1, 0);
    form->addLayout(addressLayout, 2, 0);
    // Rows 0 to 2 hold the button, the name with the icon, and the address. formRows is the next
    // free row, kept empty and stretched until addFormRow uses it.
    form->setRowStretch(formRows, 1);
    connect(save, &QAbstractButton::clicked, this, &AddressInfoPage::pushButtonSave_clicked);

    keepRowsOf(QLatin1String(info.table), QLatin1String(info.idColumn));
    bindColumns(lineEditName, {QLatin1String(info.nameColumn)});
    bindColumns(lineEditSubnetId, {QStringLiteral("subnet_id")});
    bindColumns(lineEditDeviceId, {QStringLiteral("device_id")});
    if (lineEditChannel)
        bindColumns(lineEditChannel, {QStringLiteral("channel")});
    if (tile) {
        // One pick changes both icon columns of a light, because Save derives the off-icon from
        // the on-icon; the tile is therefore bound to both.
        QStringList icons{QLatin1String(info.iconColumn)};
        if (info.offIconColumn)
            icons << QLatin1String(info.offIconColumn);
        bindColumns(tile, icons);
    }
}

// Row 1, column 2 is the cell where addressGrid puts the channel edit. Nothing here hides either
// widget, so the caller has to see to it that only one is visible.
void AddressInfoPage::addToChannelCell(QWidget *widget)
{
    addressLayout->addWidget(widget, 1, 2);
}

// Moves the stretch down by one row. The first call puts the layout in row 3, whose stretch is
// taken off first so that it doesn't grow with the page, and leaves row 4 as the new spare row.
void AddressInfoPage::addFormRow(QLayout *layout)
{
    form->setRowStretch(formRows, 0);
    form->addLayout(layout, formRows++, 0);
    form->setRowStretch(formRows, 1);
}

// Cuts the name at its first "on", drops the rest and appends "off": in "light_01_on" the match is
// at 9, so "light_01_" is kept. A name without "on" comes back unchanged and then serves for both
// states.
QString AddressInfoPage::offIconOf(const QString &onIcon)
{
    const int at = onIcon.indexOf(QLatin1String("on"));
    return at < 0 ? onIcon : onIcon.left(at) + QStringLiteral("off");
}

// Leaves the address empty, which reads as 0, so Save refuses the form until an address is
// entered.
void AddressInfoPage::resetForm()
{
    lineEditName->clear();
    if (tile)
        tile->setIconName(QLatin1String(info.defaultIcon));
    if (comboBoxType)
        comboBoxType->setCurrentIndex(0);
    lineEditSubnetId->clear();
    lineEditDeviceId->clear();
    if (lineEditChannel)
        lineEditChannel->clear();
}

// Looks the row up by both id and room. When there is none it returns false before any field is
// touched.
bool AddressInfoPage::readEntry()
{
    // Placeholders can stand for values only, so table and column names are put into the text,
    // while the id and the room are bound.
    QString sql = QStringLiteral("select * from %1 where %2 = ? and room_id = ?")
                      .arg(QLatin1String(info.table), QLatin1String(info.idColumn));
    // A row that fails this condition counts as not found: a light with rgb 2 is not read, even if
    // its id and room match.
    if (info.readCondition)
        sql += QStringLiteral(" and ") + QLatin1String(info.readCondition);
    QSqlQuery query = workDatabase.execQuery(sql, {entryId(), roomId()});
    if (!query.next())
        return false;
    lineEditName->setText(query.value(QLatin1String(info.nameColumn)).toString());
    if (tile)
        tile->setIconName(query.value(QLatin1String(info.iconColumn)).toString());
    // A NULL or non-numeric column shows as "0", which Save refuses. A number above 255 is cut to
    // 255 by the handler that addressEdit attached.
    lineEditSubnetId->setText(QString::number(query.value(QStringLiteral("subnet_id")).toInt()));
    lineEditDeviceId->setText(QString::number(query.value(QStringLiteral("device_id")).toInt()));
    if (lineEditChannel)
        lineEditChannel->setText(QString::number(query.value(QStringLiteral("channel")).toInt()));
    // Runs last, with the query still on the row, so a subclass can also replace what the base has
    // just shown.
    readColumns(query);
    return true;
}

// The name in the signal is not needed, as pickTileIcon compares with the tile's own icon and sets
// it there. The row keeps its old icon until Save.
void AddressInfoPage::slotsIconEdit(QString iconName)
{
    Q_UNUSED(iconName)
    pickTileIcon(tile, info.pickerKind);
}

void AddressInfoPage::pushButtonSave_clicked()
{
    // An empty field and a typed 0 both convert to 0, so one test covers both. The channel joins
    // the test only if the page has one and channelNeeded asks for it.
    QList<QtMaterialLineEdit *> address{lineEditSubnetId, lineEditDeviceId};
    if (lineEditChannel && channelNeeded())
        address << lineEditChannel;
    bool complete = !lineEditName->text().isEmpty();
    for (QtMaterialLineEdit *field : address)
        complete = complete && field->text().toInt() != 0;
    if (!complete) {
        refuse(tr("Please input the complete content!"));
        return;
    }
    // Works on a copy, so the values appended below do not pile up in info.written from one save
    // to the next.
    Columns edited = info.written;
    edited.append({QLatin1String(info.nameColumn), lineEditName->text()});
    edited.append({QStringLiteral("subnet_id"), lineEditSubnetId->text().toInt()});
    edited.append({QStringLiteral("device_id"), lineEditDeviceId->text().toInt()});
    // The channel goes along even when channelNeeded said no; an empty field then gives 0.
    if (lineEditChannel)
        edited.append({QStringLiteral("channel"), lineEditChannel->text().toInt()});
    if (tile) {
        edited.append({QLatin1String(info.iconColumn), tile->iconName()});
        if (info.offIconColumn)
            edited.append({QLatin1String(info.offIconColumn), offIconOf(tile->iconName())});
    }
    // Comes after the base's columns, so a subclass sees them and can alter them. A light has
    // eight by now: two fixed, the name, three of the address and two icons.
    editColumns(edited);
    saveEntry(QLatin1String(info.table), QLatin1String(info.idColumn), edited, info.newRow);
}

PageHomepageEquipmentInformation::PageHomepageEquipmentInformation(const QString &pageId, const QString &pageName,
                                                                   QWidget *parent)
    : AddressInfoPage(equipmentInfo, pageId, pageName, parent)
{
}

PageHomepageLightingInformation::PageHomepageLightingInformation(const QString &pageId, const QString &pageName,
                                                                 QWidget *parent)
    : AddressInfoPage(lightInfo, pageId, pageName, parent)
{
}

// Has neither tile nor channel, so Save asks for the name, Subnet ID and Device ID only.
PageHomepageHealthSensorInformation::PageHomepageHealthSensorInformation(const QString &pageId, const QString &pageName,
                                                                         QWidget *parent)
    : AddressInfoPage(healthSensorInfo, pageId, pageName, parent)
{
}
