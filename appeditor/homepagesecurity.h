#pragma once

#include "projectdialog.h"

#include <functional>

class HomepageSensorList;
class QTimer;
class QtMaterialFlatButton;
class QtMaterialLineEdit;

// The homepage's security module (address and zone, one row of
// tbl_project_security for the room) above the homepage's sensors. The
// fields are locked until the room's unlock PIN is given; "Change Password"
// changes the unlock PIN, or the security PIN when held for 10 seconds. No
// Save: the module is written when the homepage editor is left, and an
// incomplete address removes the room's row.
class PageHomepageSecurity : public ProjectDialog
{
    Q_OBJECT

public:
    explicit PageHomepageSecurity(QWidget *parent = nullptr);

    void loadFromProject(int roomId);
    void loadSensors();

    // The dialogs, run modally; tests replace them. Unlock: true when the
    // PIN was right.
    std::function<bool(int roomId)> runUnlock;
    std::function<void(int roomId, bool securityPin)> runPasswordChange;

    bool isUnlocked() const { return unlocked; }
    QtMaterialLineEdit *subnetEdit() const { return lineEditSubnetId; }
    QtMaterialLineEdit *deviceEdit() const { return lineEditDeviceId; }
    QtMaterialLineEdit *zoneEdit() const { return lineEditZone; }
    QTimer *holdTimer() const { return timer; }
    HomepageSensorList *sensors() const { return sensorList; }

public slots:
    void slotsPageLeave(QString id);
    void pushButtonChangePassword_clicked();
    void pushButtonChangePassword_pressed();
    void pushButtonChangePassword_released();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void unlock();
    void setLocked(bool locked);

    int room = 0;
    bool unlocked = false;
    bool longPress = false;
    QTimer *timer;
    QtMaterialLineEdit *lineEditSubnetId;
    QtMaterialLineEdit *lineEditDeviceId;
    QtMaterialLineEdit *lineEditZone;
    QtMaterialFlatButton *pushButtonChangePassword;
    HomepageSensorList *sensorList;
};
