#pragma once

#include "projectdialog.h"

#include <QStringList>

class QtMaterialComboBox;
class QtMaterialFlatButton;
class QtMaterialLineEdit;

// "Project Information": the name, electricity price, country and city of
// one app project's entry. A new name renames the project (entry, folder and
// database; the current project follows). Countries and cities come from
// the location database.
class PageSettingProjectInformation : public ProjectDialog
{
    Q_OBJECT

public:
    PageSettingProjectInformation(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    QString editedProject() const { return projectName; }

    static QString locationDatabasePath();
    static QStringList readCountries();
    static QStringList readCities(const QString &country);

public slots:
    void slotsPageEnter(QString projectName);
    void comboBoxChange(int index);
    void pushButtonSave_clicked();

private:
    QString projectName;
    QtMaterialLineEdit *lineEditName;
    QtMaterialLineEdit *lineEditPrice;
    QtMaterialComboBox *comboBoxCountry;
    QtMaterialComboBox *comboBoxCity;
    QtMaterialFlatButton *pushButtonSave;
};
