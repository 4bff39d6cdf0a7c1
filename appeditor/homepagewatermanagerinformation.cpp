#include "homepagewatermanagerinformation.h"

#include "editorwidgets.h"
#include "cppsqlite3db.h"
#include "formpieces.h"
#include "globals.h"
#include "qtmaterialcombobox.h"
#include "qtmaterialflatbutton.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "signalrange.h"

#include <QGridLayout>
#include <QIcon>
#include <QSqlQuery>

namespace {

// The column prefix and heading of each device, in the order of Device.
struct DeviceColumns
{
    const char *prefix;
    const char *heading;
};

const DeviceColumns devices[] = {
    {"water_meter", QT_TRANSLATE_NOOP("PageHomepageWaterManagerInformation", "Water Meter")},
    {"water_temp", QT_TRANSLATE_NOOP("PageHomepageWaterManagerInformation", "Water Temp")},
    {"water_tank", QT_TRANSLATE_NOOP("PageHomepageWaterManagerInformation", "Water Tank")},
    {"water_pump", QT_TRANSLATE_NOOP("PageHomepageWaterManagerInformation", "Water Pump")},
};

QString column(int device, const char *part)
{
    return QLatin1String(devices[device].prefix) + QLatin1Char('_') + QLatin1String(part);
}

} // namespace

PageHomepageWaterManagerInformation::PageHomepageWaterManagerInformation(const QString &pageId, const QString &pageName,
                                                                         QWidget *parent)
    : InfoPage(pageId, pageName, QStringLiteral("Homepage Setting"), parent)
{
    setObjectName(QStringLiteral("PageHomepageWaterManagerInformation"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Dialog"));
    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setSpacing(20);
    auto *save = saveButton();
    grid->addWidget(save, 0, 2, Qt::AlignRight);
    nameEdit = new QtMaterialLineEdit;
    grid->addWidget(editorLabel(tr("Name")), 1, 0);
    grid->addWidget(nameEdit, 2, 0, 1, 3);

    typeBox = new QtMaterialComboBox;
    typeBox->setEditable(false);
    typeBox->addItems({tr("Voltage"), tr("Current")});
    unitEdit = lineEditShowing(tr("L"));
    minCapacityEdit = lineEditShowing(QStringLiteral("0"));
    maxCapacityEdit = lineEditShowing(QStringLiteral("1000"));
    minValueEdit = lineEditShowing(QStringLiteral("0"));
    maxValueEdit = lineEditShowing(QStringLiteral("10"));

    int row = 3;
    for (int device = Meter; device <= Pump; ++device) {
        grid->addWidget(editorLabel(tr(devices[device].heading), 5), row++, 0);
        grid->addWidget(editorLabel(tr("Subnet ID")), row, 0);
        grid->addWidget(editorLabel(tr("Device ID")), row, 1);
        grid->addWidget(editorLabel(tr("Channel NO")), row++, 2);
        Address address{addressEdit(), addressEdit(), addressEdit()};
        grid->addWidget(address.subnet, row, 0);
        grid->addWidget(address.device, row, 1);
        grid->addWidget(address.channel, row++, 2);
        addresses.append(address);
        if (device == Tank) {
            grid->addWidget(editorLabel(tr("Type")), row, 0);
            grid->addWidget(editorLabel(tr("Min Capacity")), row, 1);
            grid->addWidget(editorLabel(tr("Max Capacity")), row++, 2);
            grid->addWidget(typeBox, row, 0);
            grid->addWidget(minCapacityEdit, row, 1);
            grid->addWidget(maxCapacityEdit, row++, 2);
            grid->addWidget(editorLabel(tr("Unit")), row, 0);
            grid->addWidget(editorLabel(tr("Min Value")), row, 1);
            grid->addWidget(editorLabel(tr("Max Value")), row++, 2);
            grid->addWidget(unitEdit, row, 0);
            grid->addWidget(minValueEdit, row, 1);
            grid->addWidget(maxValueEdit, row++, 2);
        }
    }
    grid->setRowStretch(row, 1);

    for (QtMaterialLineEdit *field : {minValueEdit, maxValueEdit}) {
        connect(field, &QLineEdit::textChanged, this, [this, field]() { SignalRange::capSignal(field, isCurrent()); });
        connect(field, &QLineEdit::editingFinished, this,
                [this, field]() { SignalRange::correctBounds(field, minValueEdit, maxValueEdit, isCurrent() ? 4 : 0); });
    }
    for (QtMaterialLineEdit *field : {minCapacityEdit, maxCapacityEdit})
        connect(field, &QLineEdit::editingFinished, this,
                [this, field]() { SignalRange::correctBounds(field, minCapacityEdit, maxCapacityEdit, 0); });
    connect(typeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PageHomepageWaterManagerInformation::comboBoxChange);
    connect(save, &QAbstractButton::clicked, this, &PageHomepageWaterManagerInformation::pushButtonSave_clicked);

    keepRowsOf(QStringLiteral("tbl_project_water_manager"), QStringLiteral("water_manager_id"));
    bindColumns(nameEdit, {QStringLiteral("water_manager_remark")});
    for (int device = Meter; device <= Pump; ++device) {
        bindColumns(addresses[device].subnet, {column(device, "subnet_id")});
        bindColumns(addresses[device].device, {column(device, "device_id")});
        bindColumns(addresses[device].channel, {column(device, "channel")});
    }
    // A bound corrects its pair, and another type (mA or V) the values.
    const QStringList capacity{QStringLiteral("water_tank_min_capacity"), QStringLiteral("water_tank_max_capacity")};
    const QStringList values{QStringLiteral("water_tank_min_value"), QStringLiteral("water_tank_max_value")};
    bindColumns(typeBox, QStringList{QStringLiteral("water_tank_type")} + values);
    bindColumns(unitEdit, {QStringLiteral("water_tank_unit")});
    for (QtMaterialLineEdit *field : {minCapacityEdit, maxCapacityEdit})
        bindColumns(field, capacity);
    for (QtMaterialLineEdit *field : {minValueEdit, maxValueEdit})
        bindColumns(field, values);
}

bool PageHomepageWaterManagerInformation::isCurrent() const
{
    return typeBox->currentIndex() > 0;
}

void PageHomepageWaterManagerInformation::comboBoxChange(int index)
{
    if (index < 0)
        return;
    minValueEdit->setText(index == 0 ? QStringLiteral("0") : QStringLiteral("4"));
    maxValueEdit->setText(index == 0 ? QStringLiteral("10") : QStringLiteral("20"));
}

void PageHomepageWaterManagerInformation::resetForm()
{
    nameEdit->clear();
    for (const Address &address : qAsConst(addresses)) {
        address.subnet->clear();
        address.device->clear();
        address.channel->clear();
    }
    typeBox->setCurrentIndex(0);
    unitEdit->setText(tr("L"));
    minCapacityEdit->setText(QStringLiteral("0"));
    maxCapacityEdit->setText(QStringLiteral("1000"));
    minValueEdit->setText(QStringLiteral("0"));
    maxValueEdit->setText(QStringLiteral("10"));
}

bool PageHomepageWaterManagerInformation::readEntry()
{
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select * from tbl_project_water_manager where room_id = ? and water_manager_id = ?"),
        {roomId(), entryId()});
    if (!query.next())
        return false;
    nameEdit->setText(query.value(QStringLiteral("water_manager_remark")).toString());
    for (int device = Meter; device <= Pump; ++device) {
        const int subnet = query.value(column(device, "subnet_id")).toInt();
        const int deviceId = query.value(column(device, "device_id")).toInt();
        const int channel = query.value(column(device, "channel")).toInt();
        if (subnet <= 0 || deviceId <= 0 || channel <= 0)
            continue;
        addresses[device].subnet->setText(QString::number(subnet));
        addresses[device].device->setText(QString::number(deviceId));
        addresses[device].channel->setText(QString::number(channel));
        if (device != Tank)
            continue;
        // The type first: its change sets the signal range the stored one replaces.
        typeBox->setCurrentIndex(query.value(QStringLiteral("water_tank_type")).toInt() != 0 ? 1 : 0);
        unitEdit->setText(query.value(QStringLiteral("water_tank_unit")).toString());
        const auto decimal = [&query](const char *name) {
            return QString::asprintf("%.1f", query.value(QLatin1String(name)).toDouble());
        };
        minCapacityEdit->setText(decimal("water_tank_min_capacity"));
        maxCapacityEdit->setText(decimal("water_tank_max_capacity"));
        minValueEdit->setText(decimal("water_tank_min_value"));
        maxValueEdit->setText(decimal("water_tank_max_value"));
    }
    return true;
}

void PageHomepageWaterManagerInformation::pushButtonSave_clicked()
{
    const QString complete = tr("Please input the complete content!");
    if (nameEdit->text().isEmpty()) {
        refuse(complete);
        return;
    }
    bool anyDevice = false;
    for (const Address &address : qAsConst(addresses)) {
        for (QtMaterialLineEdit *field : {address.subnet, address.device, address.channel})
            anyDevice = anyDevice || field->text().toInt() != 0;
    }
    if (!anyDevice) {
        refuse(complete);
        return;
    }
    for (int device = Meter; device <= Pump; ++device) {
        const Address &address = addresses[device];
        const bool given = !address.subnet->text().isEmpty() || !address.device->text().isEmpty()
                           || !address.channel->text().isEmpty();
        if (!given)
            continue;
        bool whole = address.subnet->text().toInt() != 0 && address.device->text().toInt() != 0
                     && address.channel->text().toInt() != 0;
        if (device == Tank) {
            for (QtMaterialLineEdit *field : {unitEdit, maxCapacityEdit, minValueEdit, maxValueEdit})
                whole = whole && !field->text().isEmpty();
        }
        if (!whole) {
            refuse(complete);
            return;
        }
        if (device == Tank
            && (!(maxCapacityEdit->text().toDouble() - minCapacityEdit->text().toDouble() > 0)
                || !(maxValueEdit->text().toDouble() - minValueEdit->text().toDouble() > 0))) {
            refuse(tr("Please input a valid range value!"));
            return;
        }
    }
    Columns edited{{QStringLiteral("water_manager_remark"), nameEdit->text()}};
    for (int device = Meter; device <= Pump; ++device) {
        edited.append({column(device, "subnet_id"), addresses[device].subnet->text().toInt()});
        edited.append({column(device, "device_id"), addresses[device].device->text().toInt()});
        edited.append({column(device, "channel"), addresses[device].channel->text().toInt()});
    }
    edited.append({QStringLiteral("water_tank_type"), typeBox->currentIndex()});
    edited.append({QStringLiteral("water_tank_unit"), unitEdit->text()});
    edited.append({QStringLiteral("water_tank_max_capacity"), maxCapacityEdit->text().toDouble()});
    edited.append({QStringLiteral("water_tank_min_capacity"), minCapacityEdit->text().toDouble()});
    edited.append({QStringLiteral("water_tank_max_value"), maxValueEdit->text().toDouble()});
    edited.append({QStringLiteral("water_tank_min_value"), minValueEdit->text().toDouble()});
    saveEntry(QStringLiteral("tbl_project_water_manager"), QStringLiteral("water_manager_id"), edited);
}
