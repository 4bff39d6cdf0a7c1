/*
 * Lays the edits of a bus address side by side in a new grid, each under its translated caption,
 * for the caller to put in its form.
 */
#include "addressedit.h"

#include "editorwidgets.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"

#include <QCoreApplication>
#include <QGridLayout>

QGridLayout *addressGrid(QtMaterialLineEdit *subnet, QtMaterialLineEdit *device, QtMaterialLineEdit *channel,
                         const QString &channelCaption)
{
    auto *grid = new QGridLayout;
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setSpacing(20);
    const char *captions[] = {QT_TRANSLATE_NOOP("ProjectDialog", "Subnet ID"), QT_TRANSLATE_NOOP("ProjectDialog", "Device ID"),
                              QT_TRANSLATE_NOOP("ProjectDialog", "Channel NO")};
    int column = 0;
    for (QtMaterialLineEdit *edit : {subnet, device, channel}) {
        // Without a channel edit the grid ends after column 1, and channelCaption, which belongs
        // to column 2, is not used.
        if (!edit)
            continue;
        const bool ownCaption = column == 2 && !channelCaption.isEmpty();
        grid->addWidget(editorLabel(ownCaption ? channelCaption
                                               : QCoreApplication::translate("ProjectDialog", captions[column])),
                        0, column);
        grid->addWidget(edit, 1, column);
        ++column;
    }
    // The empty row 2 takes the spare height, so captions stay close above their edits.
    grid->setRowStretch(2, 1);
    return grid;
}
