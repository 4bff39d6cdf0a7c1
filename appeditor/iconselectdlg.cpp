#include "iconselectdlg.h"

#include "globals.h"
#include "namedialog.h"
#include "qtmaterialcanvas.h"
#include "qtmaterialgroupbox.h"
#include "qtmaterialiconbutton.h"
#include "tiles.h"

#include <QGridLayout>

namespace {

struct IconFamily
{
    int kind;
    const char *pattern;
    int first;
    int last;
    int tileKind;
    int tileWidth;
    int tileHeight;
};

const IconFamily iconFamilies[] = {
    {1, "light_%02d_on", 1, 52, ManagerItem::Light, 192, 192},
    {2, "curtain_%02d", 1, 4, ManagerItem::Curtain, 192, 192},
    {3, "sensor_%02d", 1, 9, ManagerItem::Sensor, 192, 192},
    {4, "moods_%d", 1, 23, ManagerItem::Mood, 300, 160},
    {5, "bms_%02d", 1, 5, ManagerItem::Bms, 192, 192},
    {6, "appliance_%d_s", 0, 50, ManagerItem::Appliance, 192, 192},
};
const IconFamily roomFamily = {0, "room_%d", 1, 88, ManagerItem::Room, 300, 160};

const IconFamily &familyOf(int kind)
{
    for (const IconFamily &family : iconFamilies) {
        if (family.kind == kind)
            return family;
    }
    return roomFamily;
}

} // namespace

IconSelectDlg::IconSelectDlg(QWidget *parent) : ProjectDialog(parent)
{
    setObjectName(QStringLiteral("IconSelectDlg"));
    setWindowTitle(tr("Icon Select"));
    panel = buildClosablePanelDialog(this);
    setMinimumSize(qMin(1280, availableScreenWidth), qMin(728, availableScreenHeight - 40));
}

QStringList IconSelectDlg::iconNames(int kind, int *tileKind, QSize *tileSize)
{
    const IconFamily &family = familyOf(kind);
    if (tileKind)
        *tileKind = family.tileKind;
    if (tileSize)
        *tileSize = QSize(family.tileWidth, family.tileHeight);
    QStringList names;
    for (int i = family.first; i <= family.last; ++i)
        names << QString::asprintf(family.pattern, i);
    return names;
}

void IconSelectDlg::loadIcons()
{
    int tileKind = 0;
    QSize size;
    const QStringList names = iconNames(kind, &tileKind, &size);
    auto *grid = new QGridLayout;
    TileGrid tiles(grid, width(), size.width());
    for (const QString &name : names) {
        auto *tile = new ManagerItem(tileKind, 0, QString(), name, false, QColor(31, 41, 51), size.width(),
                                     size.height());
        connect(tile, &ManagerItem::signalsIconEdit, this, &IconSelectDlg::slotsIconEdit);
        tiles.add(tile);
    }
    tiles.finish();
    panel->setLayout(grid);
}

void IconSelectDlg::slotsIconEdit(QString iconName)
{
    selectedIconName = iconName;
    accept();
}

void IconSelectDlg::paintEvent(QPaintEvent *event)
{
    paintRoundedPanel();
    ProjectDialog::paintEvent(event);
}
