#pragma once

#include "mydialog.h"

#include <QByteArray>

#include <atomic>
#include <functional>

class QPushButton;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadProgressBar;

// The backup and restore of a rotary panel's firmware through its boot
// loader: the panel's type is checked (0x000E), the boot loader entered
// (0xA154), and the image moves in 32-byte pages of long frames.
class ROTUpgradeDlg : public MyDialog
{
    Q_OBJECT

public:
    static constexpr int packetSize = 32;
    static constexpr int maxPackets = 0xFFFF;

    explicit ROTUpgradeDlg(QWidget *parent = nullptr);
    ~ROTUpgradeDlg() override;

    int targetSubnetId = 0;
    int targetDeviceId = 0;
    bool restoreFileValid = false;
    int imageDeviceType = 0;

    // What the user answers when the panel's type differs from the image's:
    // true stops. A message box unless replaced.
    std::function<bool()> askStop;

    void initDialog();
    // Loads the restore image and shows its information block (GUI thread).
    bool checkRestoreFile();
    static QString modelText(int type);

    // The restore image of path, padded with 0xFF to whole packets (a HEX file
    // from its lowest address); empty with a reason in error when refused.
    static QByteArray loadImage(const QString &path, QString &error);

    ThreadComboBox *transferMode() const { return comboBoxTransferMode; }
    ThreadComboBox *operationType() const { return comboBoxOperationType; }
    ThreadLineEdit *subnetEdit() const { return lineEditSubnetId; }
    ThreadLineEdit *deviceEdit() const { return lineEditDeviceId; }
    ThreadLineEdit *backupPath() const { return lineEditBackupFilePath; }
    void setRestorePath(const QString &path);
    QPushButton *sendButton() const { return pushButtonSend; }
    QString statusText() const;
    QString labelText(int which) const;   // 0 IAP, 1 software, 2 device type, 3 estimate

signals:
    void signalsVerifyDeviceType();

public slots:
    void slotsVerifyDeviceType();
    void comboBoxChange(int index);
    void textChanged(const QString &text);
    void editingFinished();
    void pushButtonBackupSelect_clicked();
    void pushButtonRestoreSelect_clicked();
    void pushButtonSend_clicked();
    void pushButtonStop_clicked();
    void run() override;
    void setBusy(bool busy) override;
    // Escape asks as the window's close does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool verifyDeviceType();
    bool enterBootLoader();
    bool restoreFirmware();
    bool backupFirmware();
    void showElapsed(bool withDot = true);
    void takeRestoreFile(const QString &path);

    // How far the transfer has gone: written by the job, read once it has
    // been joined.
    struct Reached
    {
        bool bootLoader = false;   // the panel was sent into its boot loader
        int sent = 0;              // restore packets the panel confirmed
        int total = 0;
        bool ended = false;        // the job ended by itself, not by a Stop
    };
    QString stoppedMessage() const;
    // Ends the running transfer as the Stop does: what the panel was left
    // with, or nothing when nothing was sent.
    QString stopTransfer();

    ThreadLabel *labelIapVersion;
    ThreadLabel *labelSoftwareVersion;
    ThreadLabel *labelDeviceType;
    ThreadLabel *labelEstimatedTime;
    ThreadComboBox *comboBoxTransferMode;
    ThreadComboBox *comboBoxOperationType;
    ThreadLineEdit *lineEditSubnetId;
    ThreadLineEdit *lineEditDeviceId;
    ThreadComboBox *comboBoxOperationObject;
    ThreadLineEdit *lineEditBackupFilePath;
    ThreadLineEdit *lineEditRestoreFilePath;
    QPushButton *pushButtonBackupSelect;
    QPushButton *pushButtonRestoreSelect;
    ThreadLabel *labelStatus;
    QPushButton *pushButtonSend;
    ThreadLabel *labelTime;
    QPushButton *pushButtonStop;
    ThreadProgressBar *progressBar;

    std::atomic<bool> waitingForAnswer{false};
    std::atomic<bool> stopAnswer{false};
    // Taken when the job starts.
    struct JobInputs
    {
        int subnet = 0;
        int device = 0;
        int object = 1;
        bool continueMode = false;
        bool backup = false;
        QString backupPath;
        QString restorePath;
        int imageType = 0;
    } inputs;
    qint64 startTime = 0;
    Reached reached;
    // The restore file was refused for its size (a reason of its own).
    bool restoreTooLarge = false;
};
