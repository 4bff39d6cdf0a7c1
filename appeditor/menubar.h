#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QtMaterialIconButton;
class QtMaterialLabel;

// One visited page of the editor: its id, name and two entry parameters.
struct PageRecord
{
    QString id;
    QString name;
    QString prm1;
    QString prm2;
};

// The bar across the top of the editor window: the project name on the
// "Setting" page, Back and the page name elsewhere, the settings icon and
// Exit. It keeps the history on which Back walks.
class MenuBar : public QWidget
{
    Q_OBJECT

public:
    explicit MenuBar(QWidget *parent = nullptr);

    void setSettingMode(bool onSettingPage);
    QList<PageRecord> navigationHistory() const { return history; }
    PageRecord currentPage() const { return current; }
    QString projectName() const;
    QString title() const;

signals:
    void signalsProjectSetting(QString projectName);

public slots:
    void slotsPageCurrent(QString id, QString name, QString prm1, QString prm2);
    void slotsProjectStateChanged(QString projectName);
    void labelProject_pressed();
    void labelBack_pressed();
    void labelSetting_pressed();
    void pushButtonExit_clicked();

private:
    PageRecord current;
    QList<PageRecord> history;
    QtMaterialLabel *labelHome;
    QtMaterialLabel *labelProject;
    QtMaterialLabel *labelBack;
    QtMaterialLabel *labelTitle;
    QtMaterialLabel *labelLogo;
    QtMaterialLabel *labelSetting;
    QtMaterialIconButton *pushButtonExit;
};
