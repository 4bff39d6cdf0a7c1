#pragma once

#include "devicepage.h"
#include "irslotops.h"

#include <QPointer>

#include <atomic>

class QPushButton;
class QTableWidgetItem;
class QVBoxLayout;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadTableWidget;

// The frame of the IR emitter pages: the slot table of IR NO. From..To with
// comment and state, the free code memory, delete one or all, send, the slot
// comment dialog and the upload of a code of the IR code library into the
// current slot. Job 1 reads the firmware, the table and the free space; jobs
// 2 to 7 read the table, the free space, delete one, delete all, upload and
// send. How a code reaches the slot is the member's strategy (uploadCode).
// The auto emitter frame puts Send beside Upload and leaves the right column
// open for the member's groups.
class IREmitterPageBase : public DevicePage
{
    Q_OBJECT

public:
    ~IREmitterPageBase() override;

    // The highest IR NO. the From and To edits take.
    virtual int maxIRNumber() const;
    int currentRow() const { return currentIRRow; }

public slots:
    void pushButtonIRNORead_clicked();
    void pushButtonFreeSpace_clicked();
    void pushButtonDeleteCurrentIR_clicked();
    void pushButtonDeleteAllIR_clicked();
    void pushButtonLearnIR_clicked();
    void pushButtonUploadCode_clicked();
    void pushButtonSendIR_clicked();
    void pushButtonComment_clicked();
    void irEmitterTableWidgetItemClicked(QTableWidgetItem *item);
    void irEmitterTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void textChanged(QString text);
    void editingFinished();
    void comboBoxChange(int index);
    void loadRemoteDevice();
    void setDlgChanged();

protected:
    enum class Frame { Emitter, AutoEmitter };

    IREmitterPageBase(const char *className, int libraryVersion, QWidget *parent, Frame frame = Frame::Emitter);

    void clearFields() override;
    void captureInputs(int job) override;

    // Sends the code text into the slot (0-based); false after its message.
    virtual bool uploadCode(IrSlotOps &ops, int slot, const QString &code);
    // Opens the IR Learner window on the page's library.
    virtual void openLearner();

    // A step of job 1 between the slot table and the free space.
    virtual bool readBeforeFreeSpace() { return true; }

    bool readIRTable();
    bool readFreeSpace();
    // The slot table has rows and the current one lies inside (else the
    // not-read message).
    bool dataRead();

    ThreadLineEdit *lineEditFrom;
    ThreadLineEdit *lineEditTo;
    ThreadTableWidget *irEmitterTableWidget;
    ThreadLabel *labelCurrentIRNO;
    ThreadLabel *labelEnableCount;
    ThreadLabel *labelDisableCount;
    ThreadLabel *labelFreeSpace;
    ThreadComboBox *comboBoxRemoteDevice;
    ThreadComboBox *comboBoxRemoteCode;
    QPushButton *pushButtonIRNORead;
    QPushButton *pushButtonFreeSpace;
    QPushButton *pushButtonComment;
    QPushButton *pushButtonDeleteCurrentIR;
    QPushButton *pushButtonDeleteAllIR;
    QPushButton *pushButtonLearnIR;
    QPushButton *pushButtonUploadCode;
    QPushButton *pushButtonSendIR;
    QStringList irNameList;
    int currentIRRow = -1;
    // The last table read came whole: no slot job acts on the table before.
    std::atomic<bool> tableWhole{false};
    QPointer<QWidget> learnerWindow;
    QVBoxLayout *rightColumn;

private:
    bool currentEnabled() const;
    // The data check, then the current slot must be enabled.
    bool enabledSlotReady(const QString &disabledText);
    bool confirmed(const QString &question);
    void startSlotJob(int job);
    void uploadFromLibrary();
    void afterChange(bool done);

    const int library;
    // Taken on the GUI thread when a job starts.
    struct Inputs
    {
        int from = 1;
        int to = 1;
        int slot = -1;
        QString device;
        QString code;
    } inputs;
};
