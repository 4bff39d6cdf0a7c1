#pragma once

#include "closeaftersave.h"

#include <QList>
#include <QMainWindow>
#include <QString>

class MyDialog;
class QCloseEvent;
class QTabWidget;

// The window in which one device is configured: one tab per device page that
// the device type calls for, trimmed to the firmware each time a page reports
// the version it read. Runs no job of its own; its close and its tab switch
// end its own pages' jobs alone, except a page's save that has begun to write:
// closed then, the window goes once that save has ended well, and stays on
// the failure when it has not.
class MainPlatform : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainPlatform(QWidget *parent = nullptr);
    ~MainPlatform() override;

    // The device, set by the opener before buildTabs.
    int subnetId = 0;
    int deviceId = 0;
    int deviceType = 0;
    QString info;          // "%d-%d-%s" of subnet, device and model
    QString model;
    QString description;

    QTabWidget *tabWidget;

    // Fills the window with the tab set of deviceType and refreshes the first page.
    void buildTabs();

    void addPageTab(QWidget *page, const QString &title);
    void insertPageTab(int index, QWidget *page, const QString &title);
    // Removing a tab destroys its page: a tab wanted again gets a new one.
    void removePageTab(int index);
    int findPageTab(const QString &title) const;

    // The steps the firmware updates are made of; titles are source texts.
    void ensurePageTab(int index, const char *title, const char *pageClass);
    void keepFirstTabs(int count);
    void removeTitledTab(const char *title);

    // The page in a tab, or null when the tab holds no device page.
    MyDialog *pageAt(int index) const;
    bool isTabChangeArmed() const { return tabChangeArmed; }

    static QString tabTitle(const char *source);

    // The one registry of open device windows, at most one per device, keyed
    // by the device a window shows now (a page's device combo does not switch
    // onto a device that has a window: that window comes forward instead).
    // openFor raises the device's open window or opens a new one (deleted
    // when closed); the others find, close and readdress open windows by the
    // address they hold now.
    static MainPlatform *openFor(int subnetId, int deviceId, int deviceType, const QString &info,
                                 const QString &model, const QString &description, QWidget *parent = nullptr);
    static MainPlatform *windowFor(int subnetId, int deviceId);
    static bool closeFor(int subnetId, int deviceId);
    static void closeAll();
    static bool updateAddress(int newSubnetId, int newDeviceId, int oldSubnetId, int oldDeviceId);
    static QList<MainPlatform *> openWindows();

    // A page's save has begun to write: a close waits for it.
    bool isSaving() const { return CloseAfterSave::savingPage(this) != nullptr; }

signals:
    void signalsLeaveRadarConfig();
    // A close that waited for a save has been made (closed) or given up on
    // the save's failure, which the window shows.
    void closeWaitEnded(bool closed);

public slots:
    void currentChanged(int index);
    void deviceChanged(QString info);
    void tabWidgetChanged(QString strVersion, float version, int prm1, uint prm2);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setupUi();
    void wrapPage(QWidget *page, const QString &title, int index);
    void refreshCurrentPage(int index);
    void discardTab(int index);
    void claimDevice();
    // The device combo of a page asks to show wanted: refused while another
    // window has that device.
    bool maySwitchTo(const QString &wanted);
    void bringForward();
    // The device answers at another address now: the window, its pages and
    // their dialogs at the old one follow it.
    void followMove(int newSubnet, int newDevice);
    void closeAfterSaveEnded(MyDialog *page);

    bool tabChangeArmed = false;
    // Another window took this one's address while its close waited for a
    // Save: the device there is no longer the one it shows. It is no
    // device's window, and goes when the Save ends, however it ended.
    bool displaced = false;
    // A close asked while a page saved, made when its job has ended.
    CloseAfterSave closeAfterSave;
};
