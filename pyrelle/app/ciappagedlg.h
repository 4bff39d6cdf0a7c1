#pragma once

#include "cresizedialog.h"
#include "iaptransfer.h"

#include "halvic.h"

#include <QByteArray>

#include <atomic>
#include <functional>
#include <memory>

class QComboBox;
class QThread;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class CClassBTN;

// What the three transfer pages share: the controls of dialog 135 (with the
// address list and the gateway's target IDs where a page has them), the log
// box and information text, the settings section in System.cfg, the send-file
// loading, the start checks and the worker that runs one transfer at a time.
// Each page supplies its route in runTransfer.
class CIAPPageDlg : public CResizeDialog, public TransferReporter
{
    Q_OBJECT

public:
    enum class Route { Serial, Network, Indirect };

    ~CIAPPageDlg() override;

    Route route() const { return pageRoute; }

    // The log box keeps the newest lines up to this many.
    static constexpr int maxLogLines = 3000;

    // Log and information lines; appendLog may be called from the worker.
    void appendLog(const QString &text);
    void appendInfo(const QString &text);
    // "[yyyy-MM-dd hh:mm:ss]->>text\r\n\n" with the local time.
    static QString formatLogLine(const QString &text);

    // Reads the widgets into the page's fields.
    void takeControlValues();
    // Loads the send file; the result becomes the loaded flag.
    bool loadSendFile();

    bool isLoaded() const { return loadedFlag; }
    bool isTransferActive() const { return workerActive.load(); }
    uchar fillByte() const { return initData; }
    QString informationText() const { return information; }
    QString logText() const;

    // TransferReporter, for the worker and the loading.
    void log(const QString &line) override { appendLog(line); }
    void info(const QString &line) override { appendInfo(line); }
    void setProgress(bool visible, int position) override;
    void capturePackage(int index, const QByteArray &package) override;
    bool stopOnWrongDeviceType() override;

    // The system's serial ports by name, in the order the system lists them.
    static void rescanPorts(QComboBox *list);
    // The PC's own IPv4 addresses, loopback when it has no other.
    static void rescanAddresses(QComboBox *list);

signals:
    // Package copies for the main dialog (index 0: forget the earlier ones).
    void packageCaptured(int index, const QByteArray &package);

public slots:
    void OnSend();
    void OnStop();
    void OnClear();
    void OnRescan();
    void OnBrowseSend();
    void OnBrowseReceive();
    // The drop rule, for the paths of the files dropped on the page.
    void dropPaths(const QStringList &paths);

protected:
    CIAPPageDlg(Route route, int dialogId, QWidget *parent);

    // The worker's entry: checks, preparation, transfer, clean-up of the route.
    virtual void runTransfer(const TransferSettings &settings,
                             std::shared_ptr<const LoadedObject> object) = 0;
    // Called by the derived page's destructor before its transport goes:
    // stops a running transfer and waits for its worker.
    void finishTransfer();
    // Every end of the worker: Send enabled again, the flag cleared.
    void endTransfer();

    const HalvicWindow *halvicWindow() const { return &libraryWindow; }
    const RunFlag *runFlag() const { return &running; }

    const ResizeMapEntry *GetResizeMap() const override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildControls();
    void initialisePage();
    void applyOperationType();
    void readSettings();
    void writeSettings();
    void showValues();
    void runOnDialogThread(std::function<void()> call);
    void idTextChanged(QLineEdit *edit);
    void idFocusLost(QLineEdit *edit);
    QString sectionName() const;
    static void postLibraryText(void *context, const char *text);

    Route pageRoute;
    HalvicWindow libraryWindow;

    // Fields taken from the controls.
    int subnetId = 0;
    int deviceId = 0;
    int targetSubnetId = 0;
    int targetDeviceId = 0;
    QString sendPath;
    QString receivePath;
    QString information;
    uchar initData = 255;

    bool loadedFlag = false;
    std::shared_ptr<const LoadedObject> loadedObject;
    FirmwareFields firmware;

    RunFlag running{false};
    std::atomic<bool> workerActive{false};
    // A thread with its own event dispatcher: the serial port needs one.
    std::unique_ptr<QThread> worker;

    QComboBox *addressList = nullptr;
    QComboBox *modeList = nullptr;
    QComboBox *typeList = nullptr;
    QComboBox *objectList = nullptr;
    QLineEdit *subnetEdit = nullptr;
    QLineEdit *deviceEdit = nullptr;
    QLineEdit *targetSubnetEdit = nullptr;
    QLineEdit *targetDeviceEdit = nullptr;
    QLineEdit *sendEdit = nullptr;
    QLineEdit *receiveEdit = nullptr;
    CClassBTN *sendBrowse = nullptr;
    CClassBTN *receiveBrowse = nullptr;
    CClassBTN *sendButton = nullptr;
    QProgressBar *progress = nullptr;
    QLabel *informationLabel = nullptr;
    QPlainTextEdit *logBox = nullptr;
};
