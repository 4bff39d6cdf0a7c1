#pragma once

#include "projectdialog.h"
#include "tiles.h"

// A tile of the settings menu: a picture above its caption, which is also
// the page it asks for.
class SettingItem : public DynamicWidget
{
    Q_OBJECT

public:
    // name is the page id it asks for; caption the text it shows.
    SettingItem(const QString &name, const QString &imagePath, int imageWidth, int imageHeight, int tileWidth,
                int tileHeight, QWidget *parent = nullptr);

    QString name() const { return pageId; }
    QString caption;

public slots:
    void slotsPressed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString pageId;
    QString imagePath;
    int imageWidth;
    int imageHeight;
};

// The editor's "Setting" page: one tile per settings page.
class PageSetting : public ProjectDialog
{
    Q_OBJECT

public:
    PageSetting(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    QList<SettingItem *> items() const;
};
