#include "tabhostpage.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "projectplaceholderpage.h"
#include "qtmaterialtabs.h"

#include <QGridLayout>
#include <QIcon>


TabHostPage::TabHostPage(const QString &pageId, const QString &pageName, QWidget *parent)
    : ProjectDialog(pageId, pageName, parent), tabs(new QtMaterialTabs)
{
    grid = new QGridLayout;
    grid->setSpacing(20);
    // Row 0 holds a header when the page has one; an empty row takes no room.
    grid->addWidget(tabs, 1, 0);
    grid->setRowStretch(2, 1);
    setLayout(grid);
    connect(&busSocket, qOverload<QString, QString>(&BroadcastSocket::signalsPageEnter), this,
            &TabHostPage::slotsPageEnter);
}

void TabHostPage::addTab(const QString &text, const QString &iconPath, ProjectDialog *page, Loader loader)
{
    tabs->addTab(text, QIcon(iconPath));
    page->hide();
    grid->addWidget(page, 2, 0);
    pages << page;
    texts << text;
    loaders << std::move(loader);
}

void TabHostPage::setHeader(QWidget *header)
{
    grid->addWidget(header, 0, 0);
}

void TabHostPage::addPlaceholderTab(const QString &text, const QString &iconPath, const QString &className)
{
    addTab(text, iconPath, new ProjectPlaceholderPage(className, QString(), QString()), [](int) {});
}

void TabHostPage::finishTabs()
{
    // The bar's first tab became current while it was added; no page shows
    // until the bar announces a tab.
    connect(tabs, &QtMaterialTabs::currentChanged, this, &TabHostPage::currentChanged, Qt::UniqueConnection);
}

void TabHostPage::slotsPageEnter(QString roomId, QString resetTabs)
{
    if (!isVisible())
        return;
    room = roomId.toInt();
    roomEntered(room);
    if (resetTabs.toInt() > 0)
        tabs->setCurrentTab(0);
    for (const Loader &load : qAsConst(loaders))
        load(room);
}

void TabHostPage::currentChanged(int index)
{
    const QString text = tabs->tabText(index);
    for (int i = 0; i < pages.size(); ++i)
        pages.at(i)->setVisible(texts.at(i) == text);
}
