#pragma once

#include "mymainwindow.h"

#include <QList>
#include <QString>

class MenuBar;
class ProjectDialog;
class QtMaterialGroupBox;
class QVBoxLayout;

// The window of the app project editor: the menu bar above one page at a
// time. A page is made on the first request for its id and kept; requests
// arrive over the bus object (signalsPageIdChanged) and the window answers
// with signalsPageCurrent, signalsPageLeave and signalsPageEnter. Job 1
// switches the current app project.
class ProjectPlatform : public MyMainWindow
{
    Q_OBJECT

public:
    explicit ProjectPlatform(QWidget *parent = nullptr);
    ~ProjectPlatform() override;

    QList<ProjectDialog *> createdPages() const { return pages; }
    ProjectDialog *visiblePage() const;
    MenuBar *editorMenuBar() const { return menuBar; }

    // The project chooser, run modally by slotsProjectSetting; tests replace it.
    using ProjectChooser = std::function<bool(QString &chosen)>;
    void setProjectChooser(ProjectChooser chooser) { chooseProject = std::move(chooser); }

public slots:
    void run() override;
    void setBusy(bool busy) override;
    void slotsPageIdChanged(QString id, QString name, QString prm1, QString prm2);
    void slotsProjectSetting(QString projectName);
    void slotsInformation(QString info);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void switchFinished(bool switched);

private:
    void showFirstPage();
    void createPage(const QString &id, const QString &name);

    QString previousProject;
    QString selectedProject;
    QList<ProjectDialog *> pages;
    MenuBar *menuBar = nullptr;
    QtMaterialGroupBox *contentBox = nullptr;
    QVBoxLayout *contentLayout = nullptr;
    ProjectChooser chooseProject;
};
