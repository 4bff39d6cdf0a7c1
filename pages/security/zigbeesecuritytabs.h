#pragma once

#include "heldvalue.h"
#include "securitytabpage.h"

#include <QByteArray>
#include <atomic>

class QCheckBox;
class ThreadCheckBox;
class QHBoxLayout;

// The security function of the Zigbee gateways (one area): the delay
// setting shared with the security module, the console address, and the
// commands of each alarm action, read a page at a time and edited in the
// Zigbee command editor.
class ZigbeeSecurityBasicDlg : public SecurityTabPage
{
    Q_OBJECT

public:
    explicit ZigbeeSecurityBasicDlg(QWidget *parent = nullptr);

    Block *delays() const { return setting(0); }
    Block *console() const { return setting(1); }

public slots:
    // Arming and disarming are actions of newer firmware on two of the gateways.
    void showActionTypes();
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item) override;

protected:
    void placeGroup(QGroupBox *group, Column column) override;
    int actionForList(int action) const override;

private:
    // Whether a device offers arming and disarming as actions.
    static bool offersArming(const DeviceState &device);
    QHBoxLayout *settingsRow = nullptr;
};

// The bypass list of the Zigbee gateways' security function: 16 entries and
// the auto bypass flag in one record of the area. The tab shows a range of
// the entries, saves the flag when the user toggles it, and opens the bypass
// dialog on the entries shown; both saves send the whole record, the entries
// as last read or saved.
class ZigbeeSecurityBypassDlg : public SecurityTabPage
{
    Q_OBJECT

public:
    explicit ZigbeeSecurityBypassDlg(QWidget *parent = nullptr);

    ThreadCheckBox *autoBypassBox;

    void setBusy(bool busy) override;
    // GUI thread, no job running: the entries as last read or saved.
    QByteArray entries() const { return bypassEntries; }
    bool isLoaded() const { return loaded; }

public slots:
    void checkBoxAutoBypass_toggled(bool checked);
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item) override;

protected:
    void captureInputs(int job) override;
    void clearFields() override;

private:
    static constexpr int saveJob = 3;
    void autoBypassClicked();
    bool readBypass();
    void saveAutoBypass();

    // Written by the read job, read on the GUI thread while no job runs.
    QByteArray bypassEntries;
    std::atomic<bool> loaded{false};
    bool jobAutoBypass = false;
    quint64 jobAutoBypassSerial = 0;
    // The flag as the gateway holds it (any byte but 0 is on) and the user's
    // mark on its box.
    HeldValue autoBypassHeld;
};
