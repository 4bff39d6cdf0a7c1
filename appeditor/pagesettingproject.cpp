#include "pagesettingproject.h"

#include "appprojects.h"
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "globals.h"
#include "kezmessagebox.h"
#include "projectarchive.h"
#include "projectdownload.h"
#include "projectfolders.h"
#include "projectpageregistry.h"
#include "projectselect.h"
#include "projectupload.h"
#include "projectxml.h"
#include "qtmaterialcanvas.h"
#include "qtmaterialflatbutton.h"
#include "qtmaterialgroupbox.h"
#include "settings.h"
#include "tiles.h"
#include "userprompt.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>

namespace {

const QString exportGroup = QStringLiteral("getOpenFileName");
const QString exportKey = QStringLiteral("projectExport");

QtMaterialFlatButton *actionButton(const QString &text, const char *category, const char *icon, int width)
{
    auto *button = new QtMaterialFlatButton(text, 7);
    button->setIcon(QIcon(QStringLiteral(":/myImages/icons/qtmaterial/%1/svg/production/ic_%2_24px.svg")
                              .arg(QLatin1String(category), QLatin1String(icon))));
    if (width > 0)
        button->setFixedWidth(width);
    return button;
}

void say(const QString &text)
{
    emit busSocket.signalsInformation(text);
}

QString lastArchiveFolder()
{
    QString folder;
    readIniSetting(exportGroup, exportKey, folder);
    return folder;
}

} // namespace

PageSettingProject::PageSettingProject(const QString &pageId, const QString &pageName, QWidget *parent)
    : ProjectDialog(pageId, pageName, parent)
{
    setObjectName(QStringLiteral("PageSettingProject"));
    resize(400, 300);
    pushButtonAddProject = actionButton(tr("Add Project"), "content", "add", 200);
    pushButtonImport = actionButton(tr("Import"), "file", "folder_open", 200);
    pushButtonExport = actionButton(tr("Export"), "content", "save", 200);
    pushButtonUpload = actionButton(tr("Upload"), "file", "cloud_upload", 0);
    pushButtonDownload = actionButton(tr("Download"), "file", "cloud_download", 0);
    QtMaterialCanvas *canvas = scrollingPanel(groupBoxProjects);

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setSpacing(20);
    grid->addWidget(pushButtonAddProject, 0, 1, Qt::AlignRight);
    grid->addWidget(pushButtonImport, 1, 1, Qt::AlignRight);
    grid->addWidget(pushButtonExport, 2, 1, Qt::AlignRight);
    grid->addWidget(pushButtonUpload, 3, 0);
    grid->addWidget(pushButtonDownload, 3, 1);
    grid->addWidget(canvas, 4, 0, 1, 2);
    grid->setRowStretch(4, 1);

    connect(pushButtonAddProject, &QPushButton::clicked, this, &PageSettingProject::pushButtonAddProject_clicked);
    connect(pushButtonImport, &QPushButton::clicked, this, &PageSettingProject::pushButtonImport_clicked);
    connect(pushButtonExport, &QPushButton::clicked, this, &PageSettingProject::pushButtonExport_clicked);
    connect(pushButtonUpload, &QPushButton::clicked, this, &PageSettingProject::pushButtonUpload_clicked);
    connect(pushButtonDownload, &QPushButton::clicked, this, &PageSettingProject::pushButtonDownload_clicked);
    connect(&busSocket, qOverload<QString, QString>(&BroadcastSocket::signalsPageEnter), this,
            [this](QString, QString) { slotsPageEnter(); });

    askProjectName = [](QString &name) {
        ProjectAddDlg dialog;
        if (UserPrompt::exec(dialog) != QDialog::Accepted)
            return false;
        name = dialog.projectName;
        return true;
    };
    confirmDelete = [](const QString &name) {
        KezMessageBox box(QStringLiteral("Are you sure to delete project %1 and all the information associated with it?")
                              .arg(name),
                          500, 160, false, 2);
        return UserPrompt::exec(box) == QDialog::Accepted;
    };
    runUploadDialog = [](const QStringList &names) {
        ProjectUploadDlg dialog;
        dialog.projectNames = names;
        dialog.showLastUpload();
        UserPrompt::exec(dialog);
    };
    runDownloadDialog = []() {
        ProjectDownloadDlg dialog;
        UserPrompt::exec(dialog);
        return dialog.received;
    };
    fillProjectRows();
}

QList<ProjectSettingItem *> PageSettingProject::rows() const
{
    QList<ProjectSettingItem *> found;
    for (ProjectSettingItem *row : groupBoxProjects->findChildren<ProjectSettingItem *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Rows on their way out are no longer in the layout.
        if (groupBoxProjects->layout() && groupBoxProjects->layout()->indexOf(row) >= 0)
            found << row;
    }
    return found;
}

void PageSettingProject::fillProjectRows()
{
    auto *grid = qobject_cast<QGridLayout *>(groupBoxProjects->layout());
    if (grid) {
        TileGrid::clear<ProjectSettingItem>(groupBoxProjects);
    } else {
        grid = new QGridLayout(groupBoxProjects);
        grid->setSizeConstraint(QLayout::SetNoConstraint);
        grid->setSpacing(20);
    }
    for (int row = 0; row < grid->rowCount(); ++row)
        grid->setRowStretch(row, 0);
    QString current;
    readCurrentProjectName(current);
    QStringList names;
    // Said to the user in front of the list: the rows the constructor fills
    // are entered (and filled) again before anybody sees them.
    if (!readProjectNames(names) && isVisible())
        say(projectListUnreadableText());
    int row = 0;
    for (const QString &name : names) {
        auto *item = new ProjectSettingItem(name, name == current);
        connect(item, &ProjectSettingItem::signalsProjectEdit, this, &PageSettingProject::slotsProjectEdit);
        connect(item, &ProjectSettingItem::signalsProjectDelete, this, &PageSettingProject::slotsProjectDelete);
        grid->addWidget(item, row++, 0);
    }
    grid->setRowStretch(row, 1);
}

void PageSettingProject::slotsPageEnter()
{
    if (isVisible())
        fillProjectRows();
}

void PageSettingProject::slotsProjectEdit(QString projectName)
{
    emit busSocket.signalsPageIdChanged(ProjectPageRegistry::idText("Project Information"),
                                        ProjectPageRegistry::shownName("Project Information"), projectName, QString());
}

void PageSettingProject::slotsProjectDelete(QString projectName)
{
    bool listed = false;
    for (ProjectSettingItem *row : rows())
        listed = listed || row->projectName() == projectName;
    QString current;
    readCurrentProjectName(current);
    // The working tables are the current project's: it never goes here.
    if (!listed || projectName == current || !confirmDelete || !confirmDelete(projectName))
        return;
    const QString folder = projectFolderOf(projectName);
    removeProjectFromXml(projectName);
    if (!folder.isEmpty())
        removeFolder(folder);
    fillProjectRows();
}

void PageSettingProject::pushButtonAddProject_clicked()
{
    QString name;
    if (isThreadRunning() || !askProjectName || !askProjectName(name))
        return;
    if (!isValidProjectName(name)) {
        say(tr("The project name is invalid!"));
        return;
    }
    pendingTarget = name;
    addProjectToXml(name, appDatabaseVersionText());
    fillProjectRows();
    startJob(1);
}

bool PageSettingProject::collectTicked()
{
    selectedProjects.clear();
    for (ProjectSettingItem *row : rows()) {
        if (row->isChecked())
            selectedProjects << row->projectName();
    }
    if (selectedProjects.isEmpty()) {
        say(tr("Please select database!"));
        return false;
    }
    return true;
}

void PageSettingProject::startJob(int number)
{
    if (isThreadRunning())
        return;
    setBusy(true);
    job = number;
    startThread(true);
}

void PageSettingProject::pushButtonExport_clicked()
{
    if (isThreadRunning() || !collectTicked())
        return;
    QString proposal = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".zip");
    const QString folder = lastArchiveFolder();
    if (!folder.isEmpty())
        proposal = folder + QLatin1Char('/') + proposal;
    const QString target =
        UserPrompt::saveFileName(this, tr("Save As"), proposal, tr("Compressed Files(*.zip)"));
    if (target.isEmpty())
        return;
    pendingTarget = target;
    writeIniSetting(exportGroup, exportKey, QFileInfo(target).absolutePath());
    startJob(2);
}

void PageSettingProject::pushButtonUpload_clicked()
{
    if (isThreadRunning() || !collectTicked())
        return;
    startJob(3);
}

void PageSettingProject::pushButtonDownload_clicked()
{
    if (isThreadRunning())
        return;
    if (runDownloadDialog && runDownloadDialog())
        fillProjectRows();
}

void PageSettingProject::pushButtonImport_clicked()
{
    if (isThreadRunning())
        return;
    const QString archive =
        UserPrompt::openFileName(this, tr("Open"), lastArchiveFolder(), tr("Compressed Files(*.zip)"));
    if (archive.isEmpty())
        return;
    writeIniSetting(exportGroup, exportKey, QFileInfo(archive).absolutePath());
    const ArchiveImportResult imported = importProjectArchive(archive);
    switch (imported.outcome) {
    case ArchiveImport::Invalid:
        say(tr("The imported compressed file is invalid."));
        return;
    case ArchiveImport::Failed:
        say(tr("Failed to import the projects!"));
        return;
    case ArchiveImport::Imported:
        fillProjectRows();
        say(tr("Success!"));
        return;
    }
}

void PageSettingProject::run()
{
    bool succeeded = false;
    switch (job) {
    case 1:
        succeeded = createAppProject(pendingTarget);
        break;
    case 2:
    case 3:
        succeeded = prepareProjectsForArchive(selectedProjects);
        break;
    default:
        return;
    }
    QMetaObject::invokeMethod(this, "jobDone", Qt::QueuedConnection, Q_ARG(int, job), Q_ARG(bool, succeeded));
}

void PageSettingProject::jobDone(int finishedJob, bool succeeded)
{
    if (finishedJob == 1) {
        if (!succeeded) {
            // A listed project without its database would fail every switch to it.
            removeProjectFromXml(pendingTarget);
            fillProjectRows();
            say(tr("Failed to create the project database!"));
        }
        return;
    }
    if (!succeeded) {
        say(tr("Failed to pack the projects!"));
        return;
    }
    if (finishedJob == 2)
        slotsExport();
    else if (finishedJob == 3)
        slotsUpload();
}

void PageSettingProject::slotsExport()
{
    if (pendingTarget.isEmpty())
        return;
    // zipProjects builds in a staging folder of its own and renames the
    // archive into place only when it is complete.
    if (!zipProjects(selectedProjects, pendingTarget)) {
        say(tr("Failed to pack the projects!"));
        return;
    }
    say(tr("Success!"));
}

void PageSettingProject::slotsUpload()
{
    if (runUploadDialog)
        runUploadDialog(selectedProjects);
}
