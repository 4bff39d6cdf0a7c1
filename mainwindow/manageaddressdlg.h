#pragma once

#include "mydialog.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <atomic>

class EditListCtrl;
class QCloseEvent;
class QPushButton;
class ThreadComboBox;
class ThreadLabel;

// Lists devices (by a broadcast MAC read, or by the detect request) and
// writes the addresses edited in the list back to them. Rows that share an
// address are painted yellow. Every device that took a new address is
// announced with BroadcastSocket::signalsUpdateAddress; addressesChanged
// tells the opener to reload its list.
class ManageAddressDlg : public MyDialog
{
    Q_OBJECT

public:
    enum Job { JobSearch = 1, JobDetect = 2, JobSaveByMac = 3, JobSaveDetected = 4 };
    enum Column { ColumnStatus, ColumnSubnet, ColumnDevice, ColumnModel, ColumnDescription, ColumnMac };

    explicit ManageAddressDlg(QWidget *parent = nullptr);

    void run() override;
    void setBusy(bool busy) override;
    void reject() override;

    bool addressesChanged = false;

    EditListCtrl *addressList() const { return list; }
    ThreadComboBox *subnetCombo() const { return subnets; }
    ThreadLabel *totalLabel() const { return total; }
    bool isListEdited() const { return listEdited; }
    bool isDetectMode() const { return detectMode; }
    // The address the row's device is known to have on the bus.
    int oldSubnet(int row) const;
    int oldDevice(int row) const;
    static bool isDuplicateMarked(const EditListCtrl *list, int row);

public slots:
    void sortList();
    void addItem(ushort type, uchar subnetId, uchar devId, QString mac);
    void pushButtonSearch_clicked();
    void pushButtonStop_clicked();
    void pushButtonSubnet_clicked();
    void pushButtonDetectAddress_clicked();
    void pushButtonSave_clicked();
    void listSectionClicked(int logicalIndex);
    void listCtrlDataChanged(QString text, int column);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    using Address = QPair<int, int>;

    // One changed row of a save, taken from the list when the save starts;
    // planned, one step of a device's move.
    struct AddressChange
    {
        int rowKey;
        int oldSubnet, oldDevice, newSubnet, newDevice;
        QByteArray mac;
        // To a free address, from where the device goes on to its own.
        bool passing = false;
    };

    void parseMacReply();
    void parseDetectReply();
    bool seenBefore(uchar subnetId, uchar devId, const QString &mac);
    void fillSubnetCombo();
    void createAddressList();
    void startListing(int jobNumber);
    void listRows(int jobNumber);
    // Asks about edits not yet saved: true when the user chose to save them
    // and their save (or the reason it was refused) is under way.
    bool savesUnsavedEdits();
    bool collectChanges(QString &refusal);
    // Asks about every change that would leave its device on an address
    // another device keeps (a listed one, or one the device list or the
    // project names); a No takes that change alone out of the save. Then
    // plans the steps. False, said, when nothing is to be sent.
    bool sharedAddressesAgreed();
    // Orders the changes so that no device lands where a device still to
    // move stands, sending one of those that trade addresses through a free
    // address first; false with the refusal when there is none.
    bool planMoves(QHash<int, Address> standing, QString &refusal);
    // Asks, of each address several listed devices share and one of them
    // leaves, which leaving device takes the project rows of that address,
    // or that they stay: whose they are cannot be known. False on Cancel:
    // nothing is to be sent.
    bool sharedRowsPlaced();
    // Where the save left the rows of each address asked about.
    QStringList sharedRowsNotes(const QHash<int, Address> &standing) const;
    Address freeAddress(int subnet, const QSet<Address> &avoided) const;
    static QString moveText(const AddressChange &change);
    // The moves of the save from index on, each from where its device
    // started; a step through a free address is no move of its own.
    QStringList movesFrom(int index) const;
    QString declinedNote() const;
    void startSave();
    bool isSaving() const;
    void saveChanges();
    void restoreOldAddresses();
    int rowOfKey(int key) const;
    void finishRow(int key, bool written, int newSubnet, int newDevice, bool onTheWay);
    void finishSave();
    // Worker thread: how the save ended, said in the dialog, or in the main
    // window when the dialog was closed during the save.
    void tellSaveEnd(const QString &text, InfoAudioType type);

    ThreadComboBox *subnets;
    ThreadLabel *total;
    EditListCtrl *list;
    QPushButton *stop;

    bool listEdited = false;
    bool detectMode = false;

    struct SeenDevice
    {
        uchar subnet;
        uchar device;
        QString mac;
    };
    QList<SeenDevice> seenDevices;

    // Taken on the GUI thread when a job starts; the job reads only these.
    int listingSubnet = 0;
    // Set by Stop or a close during a save: the save ends after the row in
    // flight.
    std::atomic<bool> stopAfterRow{false};
    // A close asked during a save, done when the save has ended.
    bool closeAfterSave = false;
    // What the user asked for over unsaved edits and chose to save first,
    // done when their save has ended whole: a listing (Search or Detect
    // Address; 0: none) or the close. A failed or stopped save keeps the
    // dialog, its rows and what it said.
    struct AfterSave
    {
        int listing = 0;
        bool close = false;
    };
    AfterSave afterSave;
    bool savedWhole = false;
    QVector<AddressChange> changes;
    // Where each device of the save stood when it started, by row key.
    QHash<int, Address> startAt;
    // How many listed devices the save leaves at an address, where any.
    QHash<Address, int> stayingAt;
    // Of each shared address a device leaves, the row key of the device
    // that takes its project rows; -1: they stay.
    QHash<Address, int> rowsTaker;
    // The main window's hold of the rows of the last save.
    int heldRows = 0;
    // The moves the user declined, as "1-5 To 1-6".
    QStringList declined;
    int listing = 0;
    int nextRowKey = 0;
};
