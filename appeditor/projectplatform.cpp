#include "projectplatform.h"

#include "appconversion.h"
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "globals.h"
#include "menubar.h"
#include "projectdialog.h"
#include "projectpageregistry.h"
#include "projectselect.h"
#include "projectxml.h"
#include "qtmaterialcanvas.h"
#include "qtmaterialgroupbox.h"
#include "qtmaterialsnackbar.h"
#include "tiles.h"
#include "userprompt.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QtDebug>

ProjectPlatform::ProjectPlatform(QWidget *parent) : MyMainWindow(parent)
{
    registerKnownProjectPages();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ProjectPlatform"));
    resize(800, 600);
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(central);
    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusbar"));
    setStatusBar(status);
    setWindowTitle(QStringLiteral("MainWindow"));

    QPalette background = palette();
    background.setColor(QPalette::All, QPalette::Window, QColor(38, 52, 64));
    setPalette(background);
    setAutoFillBackground(true);

    menuBar = new MenuBar;
    connect(menuBar, &MenuBar::signalsProjectSetting, this, &ProjectPlatform::slotsProjectSetting);
    QtMaterialCanvas *scroll = scrollingPanel(contentBox);
    auto *grid = new QGridLayout(central);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(menuBar, 0, 0);
    grid->addWidget(scroll, 1, 0);
    grid->setRowStretch(1, 1);

    showFullScreen();
    setWindowTitle(tr("Project Config"));

    chooseProject = [](QString &chosen) {
        ProjectSelectDlg dialog;
        dialog.projectName = chosen;
        dialog.loadProjects();
        if (UserPrompt::exec(dialog) != QDialog::Accepted)
            return false;
        chosen = dialog.projectName;
        return true;
    };

    connect(&busSocket, &BroadcastSocket::signalsInformation, this, &ProjectPlatform::slotsInformation);
    connect(&busSocket, &BroadcastSocket::signalsProjectClosed, this, &QWidget::close);
    // Emitters may leave out the parameters.
    connect(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged), this,
            &ProjectPlatform::slotsPageIdChanged);
    connect(&busSocket, qOverload<QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged), this,
            [this](QString id, QString name, QString prm1) { slotsPageIdChanged(id, name, prm1, QString()); });
    connect(&busSocket, qOverload<QString, QString>(&BroadcastSocket::signalsPageIdChanged), this,
            [this](QString id, QString name) { slotsPageIdChanged(id, name, QString(), QString()); });

    showFirstPage();
}

ProjectPlatform::~ProjectPlatform() = default;

ProjectDialog *ProjectPlatform::visiblePage() const
{
    for (ProjectDialog *page : pages) {
        if (!page->isHidden())
            return page;
    }
    return nullptr;
}

void ProjectPlatform::showFirstPage()
{
    const QString setting = ProjectPageRegistry::idText("Setting");
    const QString name = ProjectPageRegistry::shownName("Setting");
    createPage(setting, name);
    emit busSocket.signalsPageCurrent(setting, name, QString(), QString());
    menuBar->setSettingMode(true);
    QString current;
    readCurrentProjectName(current);
    emit busSocket.signalsProjectStateChanged(current);
}

void ProjectPlatform::createPage(const QString &id, const QString &name)
{
    for (ProjectDialog *page : pages) {
        if (page->pageId() == id) {
            page->setPageName(name);
            return;
        }
    }
    ProjectDialog *page = ProjectPageRegistry::create(id, name, this);
    if (!page)
        return;
    // A page lives in the window, not as a dialog of its own.
    page->setWindowFlags(Qt::Widget);
    pages.append(page);
    if (!contentLayout) {
        contentLayout = new QVBoxLayout(contentBox);
        contentLayout->setSizeConstraint(QLayout::SetNoConstraint);
        contentLayout->setSpacing(0);
        contentLayout->setContentsMargins(0, 0, 0, 0);
    }
    contentLayout->addWidget(page);
    page->show();
}

void ProjectPlatform::slotsPageIdChanged(QString id, QString name, QString prm1, QString prm2)
{
    createPage(id, name);
    emit busSocket.signalsPageCurrent(id, name, prm1, prm2);
    menuBar->setSettingMode(id == ProjectPageRegistry::idText("Setting"));
    for (ProjectDialog *page : pages) {
        if (!page->isHidden() && page->pageId() != id)
            emit busSocket.signalsPageLeave(page->pageId());
        page->setVisible(page->pageId() == id);
    }
    emit busSocket.signalsPageEnter(prm1, prm2);
}

void ProjectPlatform::slotsProjectSetting(QString projectName)
{
    // Any job, of this window or another, runs alone.
    if (isThreadRunning() || workThread.isRunning())
        return;
    QString chosen = projectName;
    if (!chooseProject || !chooseProject(chosen) || chosen == projectName)
        return;
    previousProject = projectName;
    selectedProject = chosen;
    setBusy(true);
    job = 1;
    startThread();
}

void ProjectPlatform::run()
{
    if (job != 1)
        return;
    QString error;
    const bool switched = switchProject(previousProject, selectedProject, &error);
    if (!switched)
        qWarning().noquote() << "Project switch failed:" << error;
    QMetaObject::invokeMethod(this, "switchFinished", Qt::QueuedConnection, Q_ARG(bool, switched));
}

void ProjectPlatform::switchFinished(bool switched)
{
    if (!switched || !setCurrentProjectName(selectedProject)) {
        slotsInformation(tr("Failed to change project!"));
        return;
    }
    emit busSocket.signalsProjectStateChanged(selectedProject);
    // The page shown fills itself again from the new project's rows.
    const PageRecord current = menuBar->currentPage();
    if (!current.id.isEmpty())
        slotsPageIdChanged(current.id, current.name, current.prm1, current.prm2);
    slotsInformation(tr("Change project successfully"));
}

void ProjectPlatform::setBusy(bool busy)
{
    setEnabled(!busy);
}

void ProjectPlatform::slotsInformation(QString info)
{
    if (isVisible())
        messageBar()->addMessage(info);
}

void ProjectPlatform::closeEvent(QCloseEvent *event)
{
    // Pages that write when they are left (the homepage tabs) do it now.
    if (ProjectDialog *page = visiblePage())
        emit busSocket.signalsPageLeave(page->pageId());
    MyMainWindow::closeEvent(event);
}
