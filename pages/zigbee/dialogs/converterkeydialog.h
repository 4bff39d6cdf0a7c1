#pragma once

#include "busoperation.h"
#include "converterrecords.h"
#include "deviceliststore.h"
#include "dialogread.h"
#include "heldvalue.h"
#include "listsetbackhold.h"
#include "mydialog.h"
#include "zigbeedialogs.h"

#include <QPointer>
#include <QVector>
#include <atomic>

class QButtonGroup;
class QPushButton;
class QRadioButton;
class ThreadLineEdit;
class ThreadTableWidget;
class ZigbeeEditFunctionDlg;

// A remote key joined to a Zigbee converter: its record (comment, key NO,
// wall or hand-held, the combination mode on converters from 1.12) saved with
// 0x2024 0x7C, and for keys 1 to 16 the commands of each press kind, one
// block each (key NO x 3 + 0x61, 0x62, 0x63: 0x64 to 0x93), read a page at a
// time and written whole with 0xDC2D. The commands are edited in the Zigbee
// command table, embedded; they go back to the block they were read from.
class ZigbeeRemoteKeyDlg : public MyDialog
{
    Q_OBJECT

public:
    static constexpr int maxKeyNo = 32;
    static constexpr int maxCommandKeyNo = 16;
    enum PressKind { SingleClick, DoubleClick, LongPress };
    static int commandBlock(int keyNo, int pressKind) { return keyNo * 3 + 0x61 + pressKind; }

    explicit ZigbeeRemoteKeyDlg(QWidget *parent = nullptr);

    ConverterKeyRecord record;
    // The other remote keys of the converter, for the key NO check.
    QVector<ConverterKeyRecord> otherKeys;

    ThreadLineEdit *commentEdit;
    ThreadLineEdit *keyNoEdit;
    QRadioButton *wallButton;
    QRadioButton *handButton;
    QRadioButton *pressButtons[3];
    QRadioButton *combinationOnOff;
    QRadioButton *combinationOn;
    QPushButton *keySaveButton;
    QPushButton *pushButtonOk;
    QPushButton *pushButtonExit;
    ZigbeeEditFunctionDlg *commands;

    void loadDeviceRecord();
    void refresh() override;
    void run() override;
    void setBusy(bool busy) override;
    bool combinationAvailable() const;
    // GUI thread, no job running: the block the table shows and whether all its pages came.
    int shownBlock() const { return readBlock; }
    bool commandsWhole() const { return commandsRead.isRead(); }

public slots:
    void textChanged(const QString &text);
    void editingFinished();
    void pressPicked(int kind);
    void pushButtonRemoteKey_clicked();
    void pushButtonOk_clicked();

protected:
    bool closeKeptForChanges() override;
    // What the table set up after the load is held too.
    void showEvent(QShowEvent *event) override;

private:
    enum Job { ReadJob = 1, KeySaveJob = 2, SaveAllJob = 3 };
    bool jobSaves(int number) const override { return number == KeySaveJob || number == SaveAllJob; }
    int keyNo() const;
    int checkedPress() const;
    void updateCommandArea();
    bool isKeyNumberFree();
    // The key record was handed from the converter's key list read whole,
    // and no re-read of that list failed or cleared it since; else says so.
    bool keyStandsOnItsList();
    bool keyStands() const;
    bool remoteKeyChanged() const;
    // What a save sends, taken in the GUI thread.
    struct PendingKey
    {
        QByteArray content;
        QByteArray comment;
        QString commentShown;
        int keyNo = 0;
        int remoteType = 0;
        int combination = -1;   // -1: not sent
        bool changed = false;
        // The marks when the save was taken: a later edit stays marked.
        quint64 serials[4] = {};
    };
    PendingKey takeKey() const;
    bool startJob(int number);
    bool readCommands();
    bool saveRemoteKey();
    bool saveCommands();

    // The key record's fields as the converter holds them (as loaded, or as
    // last saved) and the user's mark on each: untouched, a field goes back
    // as held (a key NO past 32, a type other than 0 and 1, a comment's unused
    // bytes); touched, as what its widget shows.
    enum KeyField { CommentField, KeyNoField, TypeField, CombinationField, KeyFields };
    HeldValue held[KeyFields];
    void keySaved(const PendingKey &key);

    ThreadTableWidget *readTable;
    QButtonGroup *pressGroup;
    int shownPress = SingleClick;
    // Taken when a job starts (GUI thread).
    int jobBlock = 0;
    PendingKey pendingKey;
    QVector<QByteArray> pendingRecords;
    bool pendingCommands = false;
    // Written by the read job.
    std::atomic<int> readBlock{0};
    // The command table shows the block read: no edit before all its pages
    // came, nor for a key whose block was not read; commands are not saved
    // over a list never read whole.
    DialogRead commandsRead;
    // How the key list stood when the key was loaded.
    StandingAtOpening keyListStanding;
    // Every input but the Exit, over a key whose list does not stand read
    // whole; applied after the dialog's own enabling (key NO, jobs).
    ListSetbackHold listHold;
    void holdOverSetback();
    // The key's edits a running Save holds (see setBusy).
    QVector<QPointer<QWidget>> heldBySave;
};

// The converter's remote key rows open it; the fields it hands back.
unsigned execRemoteKeyDialog(QWidget *parent, const ZigbeeDialogContext &context, ConverterKeyRecord &record);
