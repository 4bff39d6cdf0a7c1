#pragma once

#include "projectdialog.h"

#include <QList>
#include <QString>

#include <functional>

class QGridLayout;
class QtMaterialTabs;

// A page of tabs over one cell: each tab has a page below the bar, and the
// current tab's text decides which page is visible. Every entry of the page
// (room id, reset flag) runs the tabs' loaders in index order with the room
// id; a reset flag above 0 selects tab 0 first. Tabs whose page is not built
// yet show a placeholder naming its class.
class TabHostPage : public ProjectDialog
{
    Q_OBJECT

public:
    using Loader = std::function<void(int roomId)>;

    TabHostPage(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    // Adds the next tab: its shown text, icon resource, page and loader. The
    // host takes the page, hides it and runs the loader on every entry.
    void addTab(const QString &text, const QString &iconPath, ProjectDialog *page, Loader loader);
    template<typename Page>
    Page *addPageTab(const QString &text, const QString &iconPath)
    {
        auto *page = new Page(nullptr);
        addTab(text, iconPath, page, [page](int roomId) { page->loadFromProject(roomId); });
        return page;
    }
    // A tab whose page is a later one: it loads nothing.
    void addPlaceholderTab(const QString &text, const QString &iconPath, const QString &className);
    // Connects the tab bar once every tab is added; from then on its
    // changes show the pages.
    void finishTabs();

    // Puts a widget above the tab bar (the room editor's name and picture).
    void setHeader(QWidget *header);

    QtMaterialTabs *tabBar() const { return tabs; }
    int tabCount() const { return pages.size(); }
    ProjectDialog *tabPage(int index) const { return pages.value(index); }
    int roomId() const { return room; }

public slots:
    void slotsPageEnter(QString roomId, QString resetTabs);
    void currentChanged(int index);

protected:
    // Runs on every entry once the room id is taken, before the tab reset
    // and the loaders.
    virtual void roomEntered(int roomId) { Q_UNUSED(roomId) }

private:
    QtMaterialTabs *tabs;
    QGridLayout *grid;
    QList<ProjectDialog *> pages;
    QStringList texts;
    QList<Loader> loaders;
    int room = 0;
};
