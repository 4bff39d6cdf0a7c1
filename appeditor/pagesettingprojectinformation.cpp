#include "pagesettingprojectinformation.h"

#include "editorwidgets.h"
#include "appprojects.h"
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "projectpageregistry.h"
#include "projectxml.h"
#include "qtmaterialcombobox.h"
#include "qtmaterialflatbutton.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QSqlQuery>

namespace {

const QString priceField = QStringLiteral("electricity_price");
const QString countryField = QStringLiteral("country");
const QString cityField = QStringLiteral("city");

// One column of the location table, through a connection of its own.
QStringList locationColumn(const QString &sql, const QVariantList &values)
{
    QStringList texts;
    CppSQLite3DB locations;
    locations.setDatabaseName(PageSettingProjectInformation::locationDatabasePath());
    if (QFileInfo::exists(locations.databaseName()) && locations.open() && locations.tableExists(QStringLiteral("location"))) {
        QSqlQuery query = locations.execQuery(sql, values);
        while (query.next())
            texts << query.value(0).toString();
    }
    locations.close();
    return texts;
}

} // namespace

PageSettingProjectInformation::PageSettingProjectInformation(const QString &pageId, const QString &pageName,
                                                             QWidget *parent)
    : ProjectDialog(pageId, pageName, parent)
{
    setObjectName(QStringLiteral("PageSettingProjectInformation"));
    resize(400, 300);
    pushButtonSave = saveButton();
    lineEditName = new QtMaterialLineEdit;
    lineEditPrice = new QtMaterialLineEdit;
    comboBoxCountry = new QtMaterialComboBox;
    comboBoxCity = new QtMaterialComboBox;

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setSpacing(20);
    int row = 0;
    grid->addWidget(pushButtonSave, row++, 0, Qt::AlignRight);
    grid->addWidget(editorLabel(tr("Project Name")), row++, 0);
    grid->addWidget(lineEditName, row++, 0);
    grid->addWidget(editorLabel(tr("Electricity Price")), row++, 0);
    grid->addWidget(lineEditPrice, row++, 0);
    grid->addWidget(editorLabel(tr("Location"), 4), row++, 0);
    grid->addWidget(editorLabel(tr("Country")), row++, 0);
    grid->addWidget(comboBoxCountry, row++, 0);
    grid->addWidget(editorLabel(tr("City")), row++, 0);
    grid->addWidget(comboBoxCity, row++, 0);
    grid->setRowStretch(row, 1);

    comboBoxCountry->addItems(readCountries());
    connect(comboBoxCountry, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PageSettingProjectInformation::comboBoxChange);
    connect(pushButtonSave, &QPushButton::clicked, this, &PageSettingProjectInformation::pushButtonSave_clicked);
    connect(&busSocket, qOverload<QString, QString>(&BroadcastSocket::signalsPageEnter), this,
            [this](QString prm1, QString) { slotsPageEnter(prm1); });
}

QString PageSettingProjectInformation::locationDatabasePath()
{
    return appDirPath + QStringLiteral("/database/location.db");
}

QStringList PageSettingProjectInformation::readCountries()
{
    return locationColumn(QStringLiteral("select distinct country from location order by country asc"), {});
}

QStringList PageSettingProjectInformation::readCities(const QString &country)
{
    return locationColumn(QStringLiteral("select city from location where country=? order by city asc"), {country});
}

void PageSettingProjectInformation::slotsPageEnter(QString project)
{
    if (!isVisible())
        return;
    filling = true;
    projectName = project;
    QString price;
    QString country;
    QString city;
    readProjectField(projectName, priceField, price);
    readProjectField(projectName, countryField, country);
    readProjectField(projectName, cityField, city);
    lineEditName->setText(projectName);
    lineEditPrice->setText(price);
    comboBoxCity->clear();
    const int countryIndex = comboBoxCountry->findText(country, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (countryIndex >= 0) {
        comboBoxCountry->setCurrentIndex(countryIndex);
        comboBoxCity->addItems(readCities(country));
        const int cityIndex = comboBoxCity->findText(city, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (cityIndex >= 0)
            comboBoxCity->setCurrentIndex(cityIndex);
    }
    filling = false;
}

void PageSettingProjectInformation::comboBoxChange(int index)
{
    if (index < 0 || filling)
        return;
    comboBoxCity->clear();
    comboBoxCity->addItems(readCities(comboBoxCountry->currentText()));
    comboBoxCity->setCurrentIndex(comboBoxCity->count() > 0 ? 0 : -1);
}

void PageSettingProjectInformation::pushButtonSave_clicked()
{
    const QString name = lineEditName->text();
    const QString price = lineEditPrice->text();
    const QString country = comboBoxCountry->currentText();
    const QString city = comboBoxCity->currentText();
    if (name.isEmpty() || price.isEmpty() || country.isEmpty() || city.isEmpty()) {
        emit busSocket.signalsInformation(tr("Please input the complete content!"));
        return;
    }
    if (name != projectName) {
        QString current;
        readCurrentProjectName(current);
        switch (renameAppProject(projectName, name)) {
        case ProjectRename::InvalidName:
            emit busSocket.signalsInformation(tr("The project name is invalid!"));
            return;
        case ProjectRename::NameTaken:
            emit busSocket.signalsInformation(tr("The project name has existed"));
            return;
        case ProjectRename::Failed:
            emit busSocket.signalsInformation(tr("Failed to rename the project!"));
            return;
        case ProjectRename::Renamed:
            break;
        }
        // The menu bar shows the current project by name.
        if (current == projectName)
            emit busSocket.signalsProjectStateChanged(name);
        projectName = name;
    }
    writeProjectField(name, priceField, price);
    writeProjectField(name, countryField, country);
    writeProjectField(name, cityField, city);
    emit busSocket.signalsPageIdChanged(ProjectPageRegistry::idText("Project Setting"),
                                        ProjectPageRegistry::shownName("Project Setting"), QString(), QString());
}
