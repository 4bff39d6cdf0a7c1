#pragma once

#include "projectdialog.h"

class QtMaterialComboBox;
class QtMaterialLabel;
class QtMaterialLineEdit;
class QtMaterialRadioButton;

// The homepage's weather station: a station on the bus ("Local") or one
// reached through a server by a gateway ("Server"). No Save: the form is
// written when the editor leaves the homepage editor, and an incomplete form
// removes the room's row.
class PageHomepageWeatherStation : public ProjectDialog
{
    Q_OBJECT

public:
    explicit PageHomepageWeatherStation(QWidget *parent = nullptr);

    void loadFromProject(int roomId);

    QtMaterialRadioButton *localButton() const { return radioButtonLocal; }
    QtMaterialRadioButton *serverButton() const { return radioButtonServer; }
    QtMaterialLineEdit *subnetEdit() const { return lineEditSubnetId; }
    QtMaterialLineEdit *deviceEdit() const { return lineEditDeviceId; }
    QtMaterialComboBox *macBox() const { return comboBoxMac; }
    QtMaterialLineEdit *passwordEdit() const { return lineEditPassword; }
    QtMaterialComboBox *serverBox() const { return comboBoxServer; }

public slots:
    void slotsPageLeave(QString id);
    void comboBoxChange(int index);
    void radioButtonDataSource_clicked();

private:
    bool save();

    int room = 0;
    bool loading = false;
    QtMaterialRadioButton *radioButtonLocal;
    QtMaterialRadioButton *radioButtonServer;
    QtMaterialLineEdit *lineEditSubnetId;
    QtMaterialLineEdit *lineEditDeviceId;
    QtMaterialComboBox *comboBoxMac;
    QtMaterialLineEdit *lineEditPassword;
    QtMaterialComboBox *comboBoxServer;
    QList<QWidget *> serverWidgets;
};
