#pragma once

#include "infopage.h"

class ManagerItem;
class QGridLayout;
class QLayout;
class QSqlQuery;
class QtMaterialComboBox;
class QtMaterialLineEdit;

// What an information page of one bus channel (or device) edits: a name, an
// optional icon, the bus address, and the columns a new row starts with.
struct AddressInfo
{
    const char *className;
    const char *table;        // the program's own names; nothing from outside
    const char *idColumn;
    const char *nameColumn;
    const char *readCondition; // more of the where clause of the read, or nullptr
    const char *iconColumn;    // nullptr: no icon
    const char *offIconColumn; // a light's off-icon, named after its on-icon; or nullptr
    int tileKind;
    const char *defaultIcon;
    int pickerKind;            // the icon picker's family
    bool channel;              // the address has a channel number
    QVector<const char *> types; // the entries of a type box (context AddressInfoPage), or none
    InfoPage::Columns written; // every save
    InfoPage::Columns newRow;  // a new row, besides the edited columns
    const char *channelCaption = nullptr; // the channel's column (context ProjectDialog); nullptr: "Channel NO"
};

// An information page of a homepage list over one address: Name, an icon
// tile, Subnet ID, Device ID and (when it has one) Channel NO, digits only
// and at most 255. Save refuses an empty name or a 0 in the address and
// writes what the user changed over the row, keeping the columns it does
// not edit.
class AddressInfoPage : public InfoPage
{
    Q_OBJECT

public:
    AddressInfoPage(const AddressInfo &info, const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    QtMaterialLineEdit *nameEdit() const { return lineEditName; }
    ManagerItem *iconTile() const { return tile; }
    QtMaterialLineEdit *subnetEdit() const { return lineEditSubnetId; }
    QtMaterialLineEdit *deviceEdit() const { return lineEditDeviceId; }
    QtMaterialLineEdit *channelEdit() const { return lineEditChannel; }

    // The off-icon of an on-icon: "light_05_on" gives "light_05_off".
    static QString offIconOf(const QString &onIcon);

public slots:
    void slotsIconEdit(QString iconName);
    void pushButtonSave_clicked();

protected:
    void resetForm() override;
    bool readEntry() override;

    // What a page of more columns adds. The row just read, after the base
    // filled its fields:
    virtual void readColumns(const QSqlQuery &row) { Q_UNUSED(row) }
    // Whether Save asks for the channel field (when there is one):
    virtual bool channelNeeded() const { return true; }
    // The columns of a save, after the base set its own:
    virtual void editColumns(Columns &edited) const { Q_UNUSED(edited) }

    QtMaterialComboBox *typeBox() const { return comboBoxType; }
    // Puts widget in the channel field's cell, one of the two shown at a time.
    void addToChannelCell(QWidget *widget);
    // Adds a row of the form under the address.
    void addFormRow(QLayout *layout);

private:
    AddressInfo info;
    QtMaterialLineEdit *lineEditName;
    QtMaterialComboBox *comboBoxType = nullptr;
    ManagerItem *tile = nullptr;
    QtMaterialLineEdit *lineEditSubnetId;
    QtMaterialLineEdit *lineEditDeviceId;
    QtMaterialLineEdit *lineEditChannel = nullptr;
    QGridLayout *form;
    QGridLayout *addressLayout;
    int formRows = 3;
};

// The homepage's equipment, lights and health sensors.
class PageHomepageEquipmentInformation : public AddressInfoPage
{
    Q_OBJECT

public:
    PageHomepageEquipmentInformation(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);
};

class PageHomepageLightingInformation : public AddressInfoPage
{
    Q_OBJECT

public:
    PageHomepageLightingInformation(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);
};

class PageHomepageHealthSensorInformation : public AddressInfoPage
{
    Q_OBJECT

public:
    PageHomepageHealthSensorInformation(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);
};
