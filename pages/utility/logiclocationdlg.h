#pragma once

#include "cppsqlite3db.h"
#include "mydialog.h"

class QLineEdit;
class QTableWidgetItem;
class SortTableWidget;
class ThreadComboBox;

// Picks a country and a city of the location database. The Time pages read
// strCountry and strCity after an accepted exec() and look the place up
// themselves; the dialog previews the clicked city's time zone. It has a
// connection of its own to location.db and never touches workDatabase.
class LogicLocationDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit LogicLocationDlg(QWidget *parent = nullptr);

    QString strCountry;
    QString strCity;

    // The location database every Time page and this dialog read.
    static QString databasePath();

public slots:
    void countryTableWidgetItemClicked(QTableWidgetItem *item);
    void cityTableWidgetItemClicked(QTableWidgetItem *item);
    void pushButtonOk_clicked();

protected:
    SortTableWidget *countryTable;
    SortTableWidget *cityTable;
    QLineEdit *countryEdit;
    QLineEdit *cityEdit;
    ThreadComboBox *timeZoneCombo;

private:
    void loadCountries();
    QStringList column(const QString &sql, const QString &name, const QVariantList &values);
    static void appendRow(SortTableWidget *table, const QString &text);

    CppSQLite3DB locations;
};
