/*
 * Builds the device selection group and returns pointers to its parts; the widgets belong to the
 * Qt parent tree, where adding them to the grid moves combo and icon from the page into the group.
 */
#include "selectdevices.h"

#include "threadwidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

SelectDevices buildSelectDevices(QWidget *page)
{
    SelectDevices built;
    built.combo = new ThreadComboBox(page);
    built.combo->setEditable(false);
    built.combo->setMinimumWidth(200);
    built.helpIcon = new ThreadLabel(page);
    built.helpIcon->setFixedSize(24, 24);
    built.helpIcon->setScaledContents(true);
    built.helpIcon->QLabel::setPixmap(QPixmap(QStringLiteral(":/myImages/png/help.png")));
    built.helpIcon->installEventFilter(page);
    built.group = new QGroupBox(QObject::tr("Select Devices"), page);
    auto *grid = new QGridLayout(built.group);
    grid->addWidget(new QLabel(QObject::tr("Device:"), built.group), 0, 0);
    grid->addWidget(built.combo, 0, 1);
    grid->addWidget(built.helpIcon, 0, 2);
    // The empty column and row take the spare space, which keeps the widgets together at the top
    // left.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(1, 1);
    return built;
}
