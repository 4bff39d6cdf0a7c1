#include "logiclocationdlg.h"

#include "globals.h"
#include "queryhelpers.h"
#include "sorttablewidget.h"
#include "threadwidgets.h"
#include "timerecords.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

SortTableWidget *listTable(QWidget *parent)
{
    auto *table = new SortTableWidget(0, 1, parent);
    table->setHorizontalHeaderLabels({QString()});
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

} // namespace

QString LogicLocationDlg::databasePath()
{
    return appDirPath + QStringLiteral("/database/location.db");
}

LogicLocationDlg::LogicLocationDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("LogicLocationDlg"));
    setWindowTitle(tr("Location"));
    locations.setDatabaseName(databasePath());

    auto *countries = new QGroupBox(tr("List Of Countries"), this);
    countryTable = listTable(countries);
    (new QVBoxLayout(countries))->addWidget(countryTable);
    auto *cities = new QGroupBox(tr("List Of Cities"), this);
    cityTable = listTable(cities);
    (new QVBoxLayout(cities))->addWidget(cityTable);
    auto *lists = new QHBoxLayout;
    lists->addWidget(countries, 1);
    lists->addWidget(cities, 1);

    auto *zone = new QGroupBox(tr("Time Zone"), this);
    auto *zoneGrid = new QGridLayout(zone);
    countryEdit = new QLineEdit(zone);
    cityEdit = new QLineEdit(zone);
    timeZoneCombo = new ThreadComboBox(zone);
    timeZoneCombo->setEditable(false);
    zoneGrid->addWidget(new QLabel(tr("Country:"), zone), 0, 0);
    zoneGrid->addWidget(countryEdit, 0, 1, 1, 3);
    zoneGrid->addWidget(new QLabel(tr("City:"), zone), 1, 0);
    zoneGrid->addWidget(cityEdit, 1, 1, 1, 3);
    zoneGrid->addWidget(new QLabel(tr("Time Zone:"), zone), 2, 0);
    zoneGrid->addWidget(new QLabel(tr("(GMT "), zone), 2, 1);
    zoneGrid->addWidget(timeZoneCombo, 2, 2);
    zoneGrid->addWidget(new QLabel(tr(")"), zone), 2, 3);
    zoneGrid->setColumnStretch(2, 1);

    auto *select = new QPushButton(tr("Select"), this);
    auto *exit = new QPushButton(tr("Exit"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(select);
    buttons->addWidget(exit);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(zone);
    layout->addLayout(buttons);
    resize(400, 300);
    setMinimumSize(qMin(availableScreenWidth > 0 ? availableScreenWidth : 1280, 1280),
                   qMin(availableScreenHeight > 0 ? availableScreenHeight : 728, 728));

    loadCountries();
    QStringList zones;
    queryStringList(QStringLiteral("select time_zone from tbl_time_zone"), QStringLiteral("time_zone"), zones);
    timeZoneCombo->addItems(zones);

    connect(countryTable, &QTableWidget::itemClicked, this, &LogicLocationDlg::countryTableWidgetItemClicked);
    connect(cityTable, &QTableWidget::itemClicked, this, &LogicLocationDlg::cityTableWidgetItemClicked);
    connect(select, &QPushButton::clicked, this, &LogicLocationDlg::pushButtonOk_clicked);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

QStringList LogicLocationDlg::column(const QString &sql, const QString &name, const QVariantList &values)
{
    QStringList texts;
    QSqlQuery query = locations.execQuery(sql, values);
    while (query.next())
        texts << query.value(name).toString();
    query.finish();
    // Each lookup opens the file anew, so a database rewritten meanwhile is seen.
    locations.close();
    return texts;
}

void LogicLocationDlg::appendRow(SortTableWidget *table, const QString &text)
{
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem(text));
}

void LogicLocationDlg::loadCountries()
{
    countryTable->setRowCount(0);
    const QStringList countries =
        column(QStringLiteral("select distinct country from location order by country asc"), QStringLiteral("country"), {});
    for (const QString &country : countries)
        appendRow(countryTable, country);
}

void LogicLocationDlg::countryTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item)
        return;
    cityTable->setRowCount(0);
    cityEdit->clear();
    timeZoneCombo->setCurrentIndex(-1);
    const QTableWidgetItem *country = countryTable->item(item->row(), 0);
    countryEdit->setText(country ? country->text() : QString());
    const QStringList cities = column(QStringLiteral("select city from location where country=? order by city asc"),
                                      QStringLiteral("city"), {countryEdit->text()});
    for (const QString &city : cities)
        appendRow(cityTable, city);
}

void LogicLocationDlg::cityTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item)
        return;
    const QTableWidgetItem *city = cityTable->item(item->row(), 0);
    cityEdit->setText(city ? city->text() : QString());
    const QStringList offsets =
        column(QStringLiteral("select time_zone from location where country=? and city=?"), QStringLiteral("time_zone"),
               {countryEdit->text(), cityEdit->text()});
    const double offset = offsets.isEmpty() ? 0.0 : offsets.first().toDouble();
    timeZoneCombo->setCurrentIndex(timeZoneCombo->findText(TimeRecords::zoneTextOfOffset(offset), Qt::MatchExactly
                                                                                                     | Qt::MatchCaseSensitive));
}

void LogicLocationDlg::pushButtonOk_clicked()
{
    const QList<int> countryRows = countryTable->selectedRows();
    if (countryRows.size() != 1) {
        emit signalsMessage(countryRows.isEmpty() ? tr("Please select country firstly") : tr("Select up to one item"),
                            InfoFailure);
        return;
    }
    const QList<int> cityRows = cityTable->selectedRows();
    if (cityRows.size() != 1) {
        emit signalsMessage(cityRows.isEmpty() ? tr("Please select city firstly") : tr("Select up to one item"),
                            InfoFailure);
        return;
    }
    strCountry = countryTable->item(countryRows.first(), 0)->text();
    strCity = cityTable->item(cityRows.first(), 0)->text();
    accept();
}
