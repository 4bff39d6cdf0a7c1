#pragma once

#include "projectdialog.h"

#include <QStringList>

#include <functional>

class ProjectSettingItem;
class QtMaterialFlatButton;
class QtMaterialGroupBox;

// "Project Setting": the app projects of the project folder, one row each;
// add, open, delete, export the ticked ones to an archive, import one, and
// the upload and download dialogs. Job 1 makes a new project's folder and
// database, jobs 2 and 3 prepare the ticked projects for the archive (the
// export and the upload).
class PageSettingProject : public ProjectDialog
{
    Q_OBJECT

public:
    PageSettingProject(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    // The dialogs the page runs modally; tests replace them.
    // Asks the new project's name; false when cancelled.
    std::function<bool(QString &name)> askProjectName;
    std::function<bool(const QString &name)> confirmDelete;
    std::function<void(const QStringList &names)> runUploadDialog;
    // True when projects were received.
    std::function<bool()> runDownloadDialog;

    QList<ProjectSettingItem *> rows() const;
    QStringList selected() const { return selectedProjects; }

public slots:
    void slotsPageEnter();
    void slotsProjectEdit(QString projectName);
    void slotsProjectDelete(QString projectName);
    void slotsExport();
    void slotsUpload();
    void pushButtonAddProject_clicked();
    void pushButtonImport_clicked();
    void pushButtonExport_clicked();
    void pushButtonUpload_clicked();
    void pushButtonDownload_clicked();

protected:
    void run() override;

private slots:
    void jobDone(int finishedJob, bool succeeded);

private:
    void fillProjectRows();
    bool collectTicked();
    void startJob(int number);

    QtMaterialFlatButton *pushButtonAddProject;
    QtMaterialFlatButton *pushButtonImport;
    QtMaterialFlatButton *pushButtonExport;
    QtMaterialFlatButton *pushButtonUpload;
    QtMaterialFlatButton *pushButtonDownload;
    QtMaterialGroupBox *groupBoxProjects = nullptr;
    QStringList selectedProjects;
    QString pendingTarget;
};
