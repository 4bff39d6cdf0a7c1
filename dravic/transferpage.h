#pragma once

#include "bootlink.h"
#include "cresizedialog.h"

#include "halvic.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QThread;

namespace dravic {

struct TransferImage;

// What a worker needs, taken from the page on the dialog thread when Send is
// pressed; the worker never reads a widget.
struct TransferSettings
{
    enum Mode { Normal = 0, Continue = 1 };
    enum Operation { Backup = 0, Restore = 1 };

    QString port; // the serial port's name, or the chosen local IPv4 address
    int transferMode = Normal;
    int operationType = Restore;
    // The device (on the gateway page: the gateway) and the device behind the gateway.
    int subnet = 1;
    int device = 1;
    int targetSubnet = 1;
    int targetDevice = 1;
    quint16 deviceType = 0;
    int blockSize = 0;
    int baudRate = 0;
    uchar objectCode = 0;
    QString sendPath;
    QString receivePath;
    uchar fillByte = 255;
    bool infoFound = false;
    quint16 infoType = 0;
};

// The waits of a transfer; tests shorten them.
struct TransferTimings
{
    int replyWaitMs = 1000;        // one attempt of a request
    int announceWaitMs = 10000;    // the boot loader's first 0xA157
    int gatewayFirstWaitMs = 60000; // the gateway's first request or packet
    int gatewayNextWaitMs = 10000;  // every later one
    int stopPauseMs = 500;          // after the gateway's stop request
};

// What the three transfer pages share: their controls (each page has the
// ones of its route), the stored choices in tbl_UserData, the model and
// operation-object lists, the send-file checks, the Send checks and the one
// worker per page. Each page supplies its transfer in runTransfer.
class CTransferPageDlg : public CResizeDialog
{
    Q_OBJECT

public:
    enum class Route { Serial, Network, Indirect };

    ~CTransferPageDlg() override;

    Route route() const { return pageRoute; }

    // The page's row of tbl_UserData (Type 0, 1 or 2).
    void loadUserData();
    void saveUserData();
    void rescanPorts();
    void fillModelList();
    // Reads the send file's info block into the info line and the size and
    // baud-rate fields; the result is whether the block was found.
    bool readInfoBlock();

    // The widgets into the page's fields, and back.
    void takeControlValues();
    void showValues();

    bool isTransferActive() const { return workerActive.load(); }
    bool isSendFileValid() const { return validSendFile; }
    bool isInfoFound() const { return infoFound; }
    quint16 infoType() const { return infoDeviceType; }
    uchar fillByte() const { return initData; }
    QString messageText() const;
    QString progressText() const;
    QString infoText() const;
    int progressPosition() const;
    // Every text the message line has shown, oldest first.
    QStringList messages() const { return messageHistory; }
    void clearMessages() { messageHistory.clear(); }

    TransferTimings timings;

    // Called by the worker; carried out on the dialog thread.
    void showMessage(const QString &text);
    // A failed bus operation: "Update timeout!", unless the user stopped the
    // transfer, which is no failure to report.
    void showTimeout();
    void showProgress(int number, int count);
    // The device-type question; true to stop. The worker waits for the
    // answer, the dialog thread never waits for the worker.
    bool askStopOnWrongType();

    static const QString userDefine;

public slots:
    void OnSelchangeDeviceType();
    void OnSelchangeOperationType();
    void OnSend();
    virtual void OnStop();
    void OnRescan();
    void OnBrowseSend();
    void OnBrowseRecv();
    // The drop rule for the paths of files dropped on the page.
    void dropPaths(const QStringList &paths);

protected:
    CTransferPageDlg(Route route, int dialogId, QWidget *parent);

    // The worker's transfer; returns 0.
    virtual int runTransfer(const TransferSettings &settings) = 0;
    // Serial page: closes its port when idle (Rescan).
    virtual void closeTransport() {}
    // Called by the page's destructor before its transport goes.
    void finishTransfer();

    // The read loop of a backup: read(index, count, size, data, call) asks
    // for block *index (call counts from 0) and gives its data; the data go
    // to the receive file. Shows the loop's messages.
    using ReadStep = std::function<bool(quint16 *index, quint16 *count, quint16 *size,
                                        QByteArray *data, int call)>;
    void runBackupLoop(const TransferSettings &settings, const ReadStep &read);
    // The write loop of a restore: write(index, call) sends block *index and
    // names the block acknowledged. Shows the loop's messages.
    using WriteStep = std::function<bool(quint16 *index, int call)>;
    void runWriteLoop(int blocks, const WriteStep &write);
    // The image of a restore after the send-path checks; false with the
    // message shown.
    bool prepareImage(const TransferSettings &settings, bool inPackets, TransferImage &image);

    const RunFlag *runFlag() const { return &running; }
    void stopRunning() { running = false; }
    bool stillRunning() const { return running.load(); }
    const HalvicWindow *halvicWindow() const { return &libraryWindow; }

    const ResizeMapEntry *GetResizeMap() const override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildControls(int dialogId);
    void initPage();
    void applyOperationType(bool backup);
    void sendFileChosen(const QString &path);
    bool hasSizeFields() const { return pageRoute != Route::Network; }
    bool hasInfoBlock() const { return pageRoute != Route::Network; }
    int userDataType() const;
    // "Operation Object:" refilled with the model's objects, or every object.
    void fillObjectsOfModel(int modelId);
    void fillAllObjects();
    bool takeSettings(TransferSettings &settings);
    void runOnDialogThread(std::function<void()> call);
    void idTextChanged(QLineEdit *edit);
    void idFocusLost(QLineEdit *edit);
    void showDatabaseError(const QString &text);

    Route pageRoute;
    HalvicWindow libraryWindow{nullptr, nullptr};

    // Fields exchanged with the controls.
    int subnetId = 1;
    int deviceId = 1;
    int targetSubnetId = 1;
    int targetDeviceId = 1;
    QString sendPath;
    QString receivePath;
    uchar initData = 255;
    quint16 infoDeviceType = 0;
    bool validSendFile = false;
    bool infoFound = false;

    RunFlag running{false};
    std::atomic<bool> workerActive{false};
    std::unique_ptr<QThread> worker;
    QStringList messageHistory;

    QComboBox *addressList = nullptr;
    QComboBox *modeList = nullptr;
    QComboBox *typeList = nullptr;
    QComboBox *modelList = nullptr;
    QComboBox *objectList = nullptr;
    QLineEdit *subnetEdit = nullptr;
    QLineEdit *deviceEdit = nullptr;
    QLineEdit *targetSubnetEdit = nullptr;
    QLineEdit *targetDeviceEdit = nullptr;
    QLineEdit *sizeEdit = nullptr;
    QLineEdit *baudEdit = nullptr;
    QLineEdit *sendEdit = nullptr;
    QLineEdit *receiveEdit = nullptr;
    QPushButton *sendBrowse = nullptr;
    QPushButton *receiveBrowse = nullptr;
    QPushButton *sendButton = nullptr;
    QProgressBar *progress = nullptr;
    QLabel *infoLine = nullptr;
    QLabel *progressLine = nullptr;
    QLabel *hiddenLine = nullptr;
    QLabel *messageLine = nullptr;
};

} // namespace dravic
