#pragma once

#include "mymainwindow.h"

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <functional>

class CppSQLite3DB;
class MainPlatform;
class QAction;
class QCloseEvent;
class QDialog;
class QFont;
class QMenuBar;
class QStatusBar;
class QTableWidgetItem;
class QToolBar;
class SortTableWidget;
class ThreadLabel;

// The mark a device row carries in the Status cell: a device that turned up
// since the last reload (green) or one that announced itself again (yellow).
// Marks and colours exist only in the table.
enum DeviceRowMark { Unmarked = 0, NewDevice = 1, ChangingDevice = 2 };

// The one main window: the device list mirrored from tbl_online, the device
// announcements, the device windows, the device-list commands, the project
// commands, the network start and login, and the tool dialogs.
class KezQuarnet : public MyMainWindow
{
    Q_OBJECT

public:
    enum Job { JobLogin = 1, JobNewProject = 2, JobLoadProject = 3, JobFormat = 4, JobReset = 5 };
    enum Column { ColumnStatus, ColumnSubnet, ColumnDevice, ColumnModel, ColumnComment, ColumnDescription };

    static constexpr int StatusRole = Qt::UserRole;
    static constexpr int MarkRole = Qt::UserRole + 1;
    static constexpr double softwareVersion = 11.05;

    explicit KezQuarnet(QWidget *parent = nullptr);
    ~KezQuarnet() override;

    void setBusy(bool busy) override;
    void run() override;

    // Device list.
    void reloadDeviceList();
    int findDeviceRow(uchar subnetId, uchar devId) const;
    bool admitAnnouncement(uchar subnetId, uchar devId, qint32 stamp);
    void refreshKnownDevice(uchar subnet, uchar device, ushort type, CppSQLite3DB &connection);
    void appendNewDevice(uchar subnet, uchar device, ushort type, CppSQLite3DB &connection);

    // Device windows.
    void openDeviceWindow(int subnetId, int devId);
    void closeDeviceWindow(int subnetId, int devId);
    void closeAllDeviceWindows();
    void updateDeviceWindowAddress(int newSubnetId, int newDevId, int oldSubnetId, int oldDevId);

    // The calendar clock of the announcement hold-off (seconds); tests set their own.
    std::function<qint32()> calendarClock;

    // The app project editor, made on demand; none until an editor is registered.
    using ProjectEditorFactory = std::function<QMainWindow *(QWidget *parent)>;
    static void setProjectEditorFactory(ProjectEditorFactory factory);

    // For the tests and the screenshot.
    SortTableWidget *deviceList() const { return deviceTable; }
    ThreadLabel *networkIcon() const { return networkIconLabel; }
    ThreadLabel *networkStatus() const { return networkStatusLabel; }
    ThreadLabel *totalDevices() const { return totalLabel; }
    ThreadLabel *currentIp() const { return currentIpLabel; }
    ThreadLabel *version() const { return versionLabel; }
    ThreadLabel *picture() const { return pictureLabel; }
    QToolBar *toolBar() const { return mainToolBar; }
    QTimer &networkTimer() { return openNetworkTimer; }
    QList<MainPlatform *> openDeviceWindows() const;
    QMainWindow *projectEditor() const { return projectWindow; }
    QString networkStatusText() const;
    QString networkIconPath() const { return networkIconSource; }
    QAction *fontDefaultAction() const { return actionFontDefault; }
    QAction *fontCustomizeAction() const { return actionFontCustomize; }
    QAction *englishAction() const { return actionEnglish; }
    QAction *spanishAction() const { return actionSpanish; }
    QAction *greekAction() const { return actionGreek; }
    int announcementCount() const { return announcementStamps.size(); }

    // The three guard bytes the devices require in front of a format or reset action.
    static const uchar deviceResetGuard[3];

signals:
    void signalsOpenProject();

public slots:
    void slotOpenNetwork();
    void slotNetworkOpened();
    void slotUpdateNetworkStatus(bool bSuccess, QString msg);

    void onKezQuarnetProjectSearchDevice();
    void onConfigurationSubnet();
    void onAddressManage();
    virtual void onNetworkConfig();
    void onDeviceBackup();
    void onDeviceRestore();
    void onUpgradeKezVantor();
    void onUpgradePyrelle();
    void onUpgradeDravic();
    void onExportExcel();
    void onDeveloperCommand();
    void onAbout();

    void onFontDefault();
    void onFontCustomize();
    void onLanguageEnglish();
    void onLanguageSpanish();
    void onLanguageGreek();

    void dataIsComming(QByteArray recv_data, QHostAddress addr);
    void slotOpen(uchar subnetId, uchar devId, ushort type);
    void slotClose(uchar subnetId, uchar devId);
    void slotUpdateStatus(uchar subnetId, uchar devId, ushort type, bool status);
    void slotUpdateComment(int subnetId, int devId, QString comment);
    void itemClicked(QTableWidgetItem *item);
    void itemDoubleClicked(QTableWidgetItem *item);

    void customContextMenuRequested(QPoint pos);
    void onDeleteAll();
    void onDeleteSelected();
    void onContextMenuClearNewDevicesColor();
    void onContextMenuClearChangingDevicesColor();
    void onContextMenuFormatToFactorySettings();
    void onContextMenuResetDevice();

    void slotUpdateAddress(int newSubnetId, int newDevId, ushort device_type, int oldSubnetId, int oldDevId);

    void slotOpenProject();
    void onKezQuarnetProjectConfig();
    void onKezQuarnetProjectNew();
    void onKezQuarnetProjectOpen();
    void onKezQuarnetProjectSave();
    void onKezQuarnetProjectSaveAs();
    void onKezQuarnetProjectClose();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Asks first when the unsaved project holds app projects of the user's.
    void closeEvent(QCloseEvent *event) override;
    // Seams for what a test cannot answer through UserPrompt.
    virtual bool chooseFont(QFont &font);
    virtual void restartProgram();
    virtual void runToolDialog(QDialog &dialog);

private:
    struct AnnouncementStamp
    {
        uchar subnetId;
        uchar devId;
        qint32 time;
    };

    void setupUi();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void createDeviceTable();
    void setFontMarks(bool customized);
    void setLanguageMarks(const QString &code);
    void chooseLanguage(const QString &code);
    void startCompanion(const QString &fileName, const char *missingMessage);
    void writeFontSettings();

    // Device rows.
    void setDeviceRow(int row, int status, int mark, ushort type, const QString &subnet, const QString &device,
                      const QString &model, const QString &comment, const QString &description);
    void paintRow(int row, const QColor &background, const QColor &text);
    void clearRowMarks(int mark);
    void setTotalDevices();
    static QString statusIcon(ushort type, bool online);

    // What closes the device windows (a project command, Search, Delete
    // All, Project Config, closing the program) lets the Saves they run end
    // first: the windows that save are closed (each close waits for its
    // Save) and then runs once they have gone, at once when none saves. A
    // window left open by its failed Save stops it, saying so: the project
    // stays as it is. A command asked meanwhile takes the waiting one's place.
    void afterDeviceSaves(std::function<void()> then);
    // The same, true (and later dropped) when no device window saves.
    bool noDeviceSaves(std::function<void()> later);
    void deviceSaveCloseEnded(bool closed);
    std::function<void()> afterHeldSaves;
    QList<QPointer<MainPlatform>> heldDeviceWindows;
    QList<QPointer<MainPlatform>> keptDeviceWindows;

    // Device jobs.
    bool takeSingleSelection(const char *question);
    void startJob(int number);
    void runDeviceAction();

    // Project commands.
    void setProjectTitle(const QString &projectPath);
    bool silentSave();
    // newFollows: a new project takes the current one's place (New), not
    // another project or none (Open, closing the window).
    bool askToSaveUnsavedProject(bool newFollows = true);
    bool saveProjectAs();
    bool saveProject();
    void startNewProject();
    void runNewProjectJob();
    void runLoadProjectJob();

    QMenuBar *mainMenuBar = nullptr;
    QAction *actionEnglish = nullptr;
    QAction *actionSpanish = nullptr;
    QAction *actionGreek = nullptr;
    QAction *actionFontDefault = nullptr;
    QAction *actionFontCustomize = nullptr;
    QToolBar *mainToolBar = nullptr;
    QStatusBar *mainStatusBar = nullptr;
    ThreadLabel *networkIconLabel = nullptr;
    ThreadLabel *networkStatusLabel = nullptr;
    ThreadLabel *totalLabel = nullptr;
    ThreadLabel *currentIpLabel = nullptr;
    SortTableWidget *deviceTable = nullptr;
    ThreadLabel *versionLabel = nullptr;
    ThreadLabel *pictureLabel = nullptr;
    ThreadLabel *logoLabel = nullptr;
    QPointer<QMainWindow> projectWindow;
    void closeProjectEditor();
    QList<AnnouncementStamp> announcementStamps;
    QTimer openNetworkTimer;
    QString networkIconSource;

    // Taken on the GUI thread when a job starts; the job reads only these.
    int jobSubnetId = 0;
    int jobDeviceId = 0;
    QString jobProjectPath;
    // The outcome of the last load, handed to slotOpenProject.
    bool projectLoadFailed = false;
    QString projectLoadError;
    QString projectLoadNotice; // said in place of "Success!" after a load that needs the user

    QString projectBeforeLoad;
};
