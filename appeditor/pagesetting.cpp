#include "pagesetting.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "globals.h"
#include "projectpageregistry.h"
#include "qtmaterialcanvas.h"
#include "qtmaterialgroupbox.h"
#include "qtmaterialstyle.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

namespace {

struct MenuEntry
{
    const char *caption;
    const char *picture;
};

const MenuEntry menuEntries[] = {
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Project Setting"), "icon-settings-projectsettings.png"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Rooms Manager"), "icon-settings-roomsmanager.png"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Public Scene"), "icon-settings-publicscene.png"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Device Address"), "icon-settings-deviceaddress.png"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Network Setting"), "icon-settings-networksetting.png"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Homepage Setting"), "icon-settings-homepagedevices.png"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "About"), "icon-settings-about.png"},
};

} // namespace

SettingItem::SettingItem(const QString &name, const QString &path, int pictureWidth, int pictureHeight,
                         int tileWidth, int tileHeight, QWidget *parent)
    : DynamicWidget(QColor(61, 83, 102), parent), caption(name), pageId(name), imagePath(path), imageWidth(pictureWidth),
      imageHeight(pictureHeight)
{
    setFixedSize(tileWidth, tileHeight);
    connect(this, &DynamicWidget::signalsPressed, this, &SettingItem::slotsPressed);
}

void SettingItem::slotsPressed()
{
    if (pageId == ProjectPageRegistry::idText("Homepage Setting"))
        emit busSocket.signalsPageIdChanged(pageId, caption, QStringLiteral("0"), QStringLiteral("1"));
    else
        emit busSocket.signalsPageIdChanged(pageId, caption, QString(), QString());
}

void SettingItem::paintEvent(QPaintEvent *event)
{
    DynamicWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    painter.drawImage(QRect((w - imageWidth) / 2, (h - imageHeight - 30) / 2, imageWidth, imageHeight),
                      QImage(imagePath));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(QtMaterialStyle::themeFont(8));
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, h - 31, w, 20), Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignBottom,
                     QFontMetrics(painter.font()).elidedText(caption, Qt::ElideRight, w));
}

PageSetting::PageSetting(const QString &pageId, const QString &pageName, QWidget *parent)
    : ProjectDialog(pageId, pageName, parent)
{
    setObjectName(QStringLiteral("PageSetting"));
    QtMaterialGroupBox *panel = fillWithScrollingPanel(this);

    auto *grid = new QGridLayout;
    TileGrid tiles(grid, availableScreenWidth, 256);
    for (const MenuEntry &entry : menuEntries) {
        auto *item = new SettingItem(ProjectPageRegistry::idText(entry.caption),
                                     QStringLiteral(":/myImages/png/project/settings/") + QLatin1String(entry.picture),
                                     128, 128, 256, 256);
        item->caption = ProjectPageRegistry::shownName(entry.caption);
        tiles.add(item);
    }
    tiles.finish();
    panel->setLayout(grid);
}

QList<SettingItem *> PageSetting::items() const
{
    return findChildren<SettingItem *>();
}
