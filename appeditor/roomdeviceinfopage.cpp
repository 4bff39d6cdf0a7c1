#include "roomdeviceinfopage.h"

#include "editorwidgets.h"
#include "formpieces.h"
#include "qtmaterialcombobox.h"
#include "qtmaterialflatbutton.h"
#include "qtmateriallineedit.h"
#include "tiles.h"

#include <QGridLayout>

RoomDeviceInfoPage::RoomDeviceInfoPage(const DeviceForm &form, const QString &pageId, const QString &pageName,
                                       QWidget *parent)
    : InfoPage(pageId, pageName, QStringLiteral("Edit Room"), parent), defaultIcon(QLatin1String(form.defaultIcon))
{
    setObjectName(QLatin1String(form.objectName));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));
    grid = new QGridLayout(this);
    grid->setSpacing(20);
    QtMaterialFlatButton *save = saveButton();
    grid->addWidget(save, 0, 0, Qt::AlignRight);
    connect(save, &QAbstractButton::clicked, this, [this]() { pushButtonSave_clicked(); });

    nameEdit = new QtMaterialLineEdit;
    QVector<CaptionedField> fields{{tr(form.nameCaption), nameEdit}};
    if (form.typed) {
        typeBox = new QtMaterialComboBox;
        typeBox->setEditable(false);
        fields.append({tr("Type"), typeBox});
    }
    if (form.iconKind < 0) {
        QGridLayout *nameGrid = addRowGrid(1);
        for (int i = 0; i < fields.size(); ++i)
            addCaptioned(nameGrid, 2 * i, 0, fields.at(i).caption, fields.at(i).field);
        return;
    }
    iconTile = new ManagerItem(form.iconKind, 0, QString(), defaultIcon, false, QColor(31, 41, 51), 192, 192);
    addFieldsAndIcon(grid, 1, fields, tr("Icon"), iconTile);
    const int family = form.iconFamily;
    connect(iconTile, &ManagerItem::signalsIconEdit, this, [this, family]() { pickTileIcon(iconTile, family); });
}

QGridLayout *RoomDeviceInfoPage::addRowGrid(int row)
{
    auto *rowGrid = new QGridLayout;
    rowGrid->setSpacing(20);
    grid->addLayout(rowGrid, row, 0);
    return rowGrid;
}

void RoomDeviceInfoPage::resetNameAndIcon()
{
    nameEdit->clear();
    if (iconTile)
        iconTile->setIconName(defaultIcon);
}

void RoomDeviceInfoPage::refuseIncomplete()
{
    refuse(tr("Please input the complete content!"));
}
