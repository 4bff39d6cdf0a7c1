// The main window's job (login, new project, project load, format, reset)
// and the project commands of the Project menu.
#include "kezquarnet.h"

#include "appconversion.h"
#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "gatewaylogin.h"
#include "globals.h"
#include "projectclearing.h"
#include "projectfolders.h"
#include "projectids.h"
#include "projectimport.h"
#include "projectstorage.h"
#include "queryhelpers.h"
#include "settings.h"
#include "userprompt.h"
#include "workingdatabase.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

const QString projectGroup = QStringLiteral("project");
const QString projectNameKey = QStringLiteral("project_name");
const QString openGroup = QStringLiteral("getOpenFileName");
const QString openFolderKey = QStringLiteral("projectOpen");
const QString newProjectName = QStringLiteral("New Project");

KezQuarnet::ProjectEditorFactory &editorFactory()
{
    static KezQuarnet::ProjectEditorFactory factory;
    return factory;
}

QString currentProjectFile()
{
    QString path;
    readIniSetting(projectGroup, projectNameKey, path);
    return path;
}

QString projectNameOf(const QString &path)
{
    return path.isEmpty() ? newProjectName : projectFolderNameOfFile(path);
}

QString projectSetFolderOf(const QString &name)
{
    return projectStorageFolder() + QLatin1Char('/') + name;
}

bool isWorkingDatabase(const QString &path)
{
    const QFileInfo target(path);
    const QFileInfo working(workingDatabasePath());
    return target.absoluteFilePath() == working.absoluteFilePath()
           || (target.exists() && target.canonicalFilePath() == working.canonicalFilePath());
}

} // namespace

void KezQuarnet::setProjectEditorFactory(ProjectEditorFactory factory)
{
    editorFactory() = std::move(factory);
}

// ---------------------------------------------------------------- the job

void KezQuarnet::run()
{
    switch (job) {
    case JobLogin: {
        LoginOutcome outcome;
        if (netStyle == 0)
            outcome = {true, tr("Success")};
        else if (netStyle == 1)
            outcome = serverLogin(machineUniqueId());
        else if (netStyle == 2)
            outcome = domainLogin();
        else
            return;
        // A login cut short by another job reports nothing.
        if (BroadcastSocket::stopRequested())
            return;
        QMetaObject::invokeMethod(this, "slotUpdateNetworkStatus", Qt::QueuedConnection,
                                  Q_ARG(bool, outcome.success), Q_ARG(QString, tr(outcome.text.toUtf8().constData())));
        if (!outcome.success)
            QMetaObject::invokeMethod(this, "onNetworkConfig", Qt::QueuedConnection);
        break;
    }
    case JobNewProject:
        runNewProjectJob();
        break;
    case JobLoadProject:
        runLoadProjectJob();
        break;
    case JobFormat:
    case JobReset:
        runDeviceAction();
        break;
    default:
        break;
    }
}

void KezQuarnet::runNewProjectJob()
{
    workDatabase.transaction([] {
        clearProjectTables();
        const char *const rooms[] = {"Living Room", "Kitchen", "Master Room", "Kids Room", "Bath Room"};
        const QString room = QStringLiteral(
            "insert into tbl_project_room(room_id,display_type,icon_name,room_name)values(?,?,?,?)");
        for (int i = 1; i <= 5; ++i)
            workDatabase.execDML(room, {i, 0, QStringLiteral("room_%1").arg(i), QString::fromLatin1(rooms[i - 1])});
        workDatabase.execDML(room, {0, 0, QStringLiteral("room_1"), QStringLiteral("homepage")});
        const QString scene = QStringLiteral(
            "insert into tbl_project_scene(scene_id,subnet_id,device_id,area_no,scene_no,scene_remark,scene_type)"
            "values(?,?,?,?,?,?,?)");
        for (int i = 1; i <= 24; ++i)
            workDatabase.execDML(scene, {nextFreeSceneId(), 210, 210, 1, i, QString::asprintf("Scene-%02d", i), 0});
        insertDefaultProjectNetworkRow();
        return true;
    });
    projectLoadFailed = false;
    projectLoadError.clear();
    projectLoadNotice.clear();
    emit signalsOpenProject();
}

void KezQuarnet::runLoadProjectJob()
{
    QString error;
    // The import checks the file before it clears anything.
    QString notice;
    projectLoadFailed = !importProjectFile(jobProjectPath, &error, &notice);
    projectLoadError = error;
    projectLoadNotice = notice;
    emit signalsOpenProject();
}

// ---------------------------------------------------------------- project commands

void KezQuarnet::setProjectTitle(const QString &projectPath)
{
    if (projectPath.isEmpty())
        setWindowTitle(tr("Kez Configuration Software(New Project)"));
    else
        setWindowTitle(QString::asprintf("Kez Configuration Software(%s)", projectPath.toUtf8().constData()));
}

bool KezQuarnet::silentSave()
{
    const QString path = currentProjectFile();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return true;
    return copyFileReplacing(workingDatabasePath(), path);
}

void KezQuarnet::startNewProject()
{
    writeIniSetting(projectGroup, projectNameKey, QString());
    openProjectFolder(newProjectName, true);
    setProjectTitle(QString());
    closeAllDeviceWindows();
    startJob(JobNewProject);
}

void KezQuarnet::onKezQuarnetProjectNew()
{
    // The device windows' Saves write into the project that is now.
    if (!noDeviceSaves([this] { onKezQuarnetProjectNew(); }))
        return;
    closeProjectEditor();
    const QString path = currentProjectFile();
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        if (!silentSave()) {
            emit signalsMessage(tr("Failed to save the current project!"), InfoFailure);
            return;
        }
    } else if (!askToSaveUnsavedProject()) {
        // Never saved: the new project would replace it without a trace.
        return;
    }
    startNewProject();
}

// The question before an unsaved project goes: true when it may go (saved,
// or the user chose not to), false when it stays (Cancel, or the save did
// not happen).
bool KezQuarnet::askToSaveUnsavedProject(bool newFollows)
{
    const QString text =
        newFollows ? tr("The current project will be closed,a new project will be created,do you want to save your "
                        "changes to current project?")
                   : tr("The current project will be closed,do you want to save your changes to current project?");
    const auto answer = UserPrompt::question(this, QStringLiteral("information"), text,
                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                             QMessageBox::NoButton);
    if (answer == QMessageBox::Yes)
        return saveProjectAs();
    return answer == QMessageBox::No;
}

void KezQuarnet::closeEvent(QCloseEvent *event)
{
    if (!noDeviceSaves([this] { close(); })) {
        event->ignore();
        return;
    }
    // The next start empties the unsaved project's folder only when the user
    // let its app projects go; so the user is asked here, as by New.
    if (currentProjectFile().isEmpty()) {
        closeProjectEditor();
        if (newProjectHoldsAppProjects()) {
            if (!askToSaveUnsavedProject(false)) {
                event->ignore();
                return;
            }
            // Not saved, as the user chose: emptied now rather than by the next start.
            if (currentProjectFile().isEmpty())
                openProjectFolder(newProjectName, true);
        }
    }
    MyMainWindow::closeEvent(event);
}

void KezQuarnet::onKezQuarnetProjectOpen()
{
    if (!noDeviceSaves([this] { onKezQuarnetProjectOpen(); }))
        return;
    closeProjectEditor();
    if (!silentSave()) {
        emit signalsMessage(tr("Failed to save the current project!"), InfoFailure);
        return;
    }
    QString folder;
    readIniSetting(openGroup, openFolderKey, folder);
    const QString chosen = UserPrompt::openFileName(this, tr("Open"), folder, tr("DB3(*.db3)"));
    if (chosen.isEmpty())
        return;
    const QString name = projectFolderNameOfFile(chosen);
    if (!isPlainFolderName(name) || isWorkingDatabase(chosen)) {
        emit signalsMessage(tr("The project file is invalid!"), InfoFailure);
        return;
    }
    // A project never saved (its device list, its app projects) is replaced
    // by the one opened only as the user chose, as by New.
    const QString current = currentProjectFile();
    if ((current.isEmpty() || !QFileInfo::exists(current)) && !askToSaveUnsavedProject(false))
        return;
    projectBeforeLoad = currentProjectFile();
    writeIniSetting(openGroup, openFolderKey, QFileInfo(chosen).absolutePath());
    writeIniSetting(projectGroup, projectNameKey, chosen);
    openProjectFolder(name, false);
    setProjectTitle(chosen);
    closeAllDeviceWindows();
    jobProjectPath = chosen;
    startJob(JobLoadProject);
}

bool KezQuarnet::saveProject()
{
    const QString path = currentProjectFile();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return saveProjectAs();
    if (!copyFileReplacing(workingDatabasePath(), path)) {
        emit signalsMessage(tr("Failed to save the project!"), InfoFailure);
        return false;
    }
    setProjectTitle(path);
    emit signalsMessage(tr("Success!"), InfoSuccess);
    return true;
}

bool KezQuarnet::saveProjectAs()
{
    QString folder;
    readIniSetting(openGroup, openFolderKey, folder);
    QString proposed = QStringLiteral("%1.db3").arg(QDateTime::currentDateTime().toString(tr("yyyyMMddhhmmss")));
    if (!folder.isEmpty())
        proposed = QStringLiteral("%1/%2").arg(folder, proposed);
    const QString chosen = UserPrompt::saveFileName(this, tr("Save As"), proposed, tr("DB3(*.db3)"));
    if (chosen.isEmpty())
        return false;

    const QString newName = projectFolderNameOfFile(chosen);
    // The name becomes a folder under the project storage: ".", ".." or a
    // separator would point the folder moves below at something else.
    if (!isPlainFolderName(newName) || isWorkingDatabase(chosen)) {
        emit signalsMessage(tr("The project name is invalid!"), InfoFailure);
        return false;
    }
    const QString oldName = projectNameOf(currentProjectFile());
    const QString newFolder = projectSetFolderOf(newName);
    const QString oldFolder = projectSetFolderOf(oldName);
    const bool renamed = newName != oldName;
    bool replaceFolder = false;
    if (renamed && QFileInfo(newFolder).isDir()) {
        if (UserPrompt::warning(this, QStringLiteral("warning"),
                                tr("The project name has been used,do you want to replace it?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
            != QMessageBox::Yes)
            return false;
        replaceFolder = true;
    }
    // The file first: a failed copy leaves the folders and settings as they were.
    if (!copyFileReplacing(workingDatabasePath(), chosen)) {
        emit signalsMessage(tr("Failed to save the project!"), InfoFailure);
        return false;
    }
    if (renamed) {
        if (replaceFolder)
            removeFolder(newFolder);
        if (QFileInfo(oldFolder).isDir())
            QDir().rename(oldFolder, newFolder);
    }
    writeIniSetting(openGroup, openFolderKey, QFileInfo(chosen).absolutePath());
    writeIniSetting(projectGroup, projectNameKey, chosen);
    openProjectFolder(newName, false);
    setProjectTitle(chosen);
    emit signalsMessage(tr("Success!"), InfoSuccess);
    return true;
}

void KezQuarnet::onKezQuarnetProjectSave()
{
    saveProject();
}

void KezQuarnet::onKezQuarnetProjectSaveAs()
{
    saveProjectAs();
}

void KezQuarnet::onKezQuarnetProjectClose()
{
    if (!noDeviceSaves([this] { onKezQuarnetProjectClose(); }))
        return;
    closeProjectEditor();
    const auto answer = UserPrompt::question(
        this, QStringLiteral("information"),
        tr("The current project will be closed,a new project will be created,do you want to save your changes to "
           "current project?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return;
    // The project is only replaced once the save that was asked for is done.
    if (answer == QMessageBox::Yes && !saveProject())
        return;
    startNewProject();
}

// The editor holds the project open: it goes before the project does, so
// what its page writes on leaving lands in the project being closed.
void KezQuarnet::closeProjectEditor()
{
    if (projectWindow)
        projectWindow->close();
}

void KezQuarnet::onKezQuarnetProjectConfig()
{
    if (!noDeviceSaves([this] { onKezQuarnetProjectConfig(); }))
        return;
    closeAllDeviceWindows();
    if (projectWindow) {
        projectWindow->show();
        projectWindow->raise();
        projectWindow->activateWindow();
        return;
    }
    if (!editorFactory())
        return;
    QMainWindow *editor = editorFactory()(this);
    if (!editor)
        return;
    editor->setAttribute(Qt::WA_DeleteOnClose);
    projectWindow = editor;
    editor->show();
}

void KezQuarnet::slotOpenProject()
{
    closeAllDeviceWindows();
    if (projectLoadFailed) {
        // Nothing was imported: the project named before stays the current one.
        writeIniSetting(projectGroup, projectNameKey, projectBeforeLoad);
        openProjectFolder(projectNameOf(projectBeforeLoad), false);
        setProjectTitle(projectBeforeLoad);
    }
    reloadDeviceList();
    openNetworkTimer.start(100);
    if (projectLoadFailed) {
        emit signalsMessage(projectLoadError.isEmpty() ? tr("Failed to open the project!")
                                                       : tr("Failed to open the project!") + QLatin1Char(' ')
                                                             + projectLoadError,
                            InfoFailure);
        projectLoadFailed = false;
        return;
    }
    if (!projectLoadNotice.isEmpty()) {
        emit signalsMessage(tr(projectLoadNotice.toUtf8().constData()), InfoFailure);
        projectLoadNotice.clear();
        return;
    }
    emit signalsMessage(tr("Success!"), InfoSuccess);
}
