#pragma once

#include "namedialog.h"
#include "tiles.h"

class QtMaterialCheckBox;
class QtMaterialGroupBox;
class QtMaterialLabel;

// One row of the project list of the project settings page.
class ProjectSettingItem : public DynamicWidget
{
    Q_OBJECT

public:
    ProjectSettingItem(const QString &projectName, bool isCurrent, QWidget *parent = nullptr);

    QString projectName() const;
    bool isChecked() const;
    bool hasDeleteButton() const { return pushButtonDelete != nullptr; }

signals:
    void signalsProjectEdit(QString projectName);
    void signalsProjectDelete(QString projectName);

public slots:
    void slotsPressed();
    void pushButtonDelete_clicked();

private:
    QtMaterialCheckBox *checkBox;
    QtMaterialLabel *labelIcon;
    QtMaterialLabel *labelName;
    QWidget *pushButtonDelete = nullptr;
};

// One row of the project chooser: home icon, name, and a mark on the current one.
class ProjectSelectItem : public DynamicWidget
{
    Q_OBJECT

public:
    ProjectSelectItem(const QString &projectName, bool isCurrent, QWidget *parent = nullptr);

    QString name() const { return projectName; }
    bool current() const { return isCurrent; }

signals:
    void signalsProjectChanged(QString projectName);

public slots:
    void slotsPressed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString projectName;
    bool isCurrent;
};

// "Project Add": the name of a new project, refused when empty or listed.
class ProjectAddDlg : public NameDialog
{
    Q_OBJECT

public:
    explicit ProjectAddDlg(QWidget *parent = nullptr);

    QString projectName;

public slots:
    void pushButtonAdd_clicked();

protected slots:
    void acceptName() override { pushButtonAdd_clicked(); }
};

// "Project Select": the projects of project.xml; pressing one accepts it.
class ProjectSelectDlg : public ProjectDialog
{
    Q_OBJECT

public:
    explicit ProjectSelectDlg(QWidget *parent = nullptr);

    QString projectName;
    void loadProjects();
    QList<ProjectSelectItem *> rows() const;

public slots:
    void slotsProjectChanged(QString projectName);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QtMaterialGroupBox *groupBoxProjects;
};
