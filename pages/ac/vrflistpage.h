#pragma once

#include "busoperation.h"
#include "devicepage.h"
#include "field.h"

#include <QStringList>
#include <QVector>

class AirConditioner;
class EditListCtrl;
class QPushButton;
class QTableWidgetItem;

// What a VRF gateway's unit list differs in: how the list comes (records of
// the unit's number, addresses and state, or the numbers alone), the columns
// it shows, the messages, and the reset buttons.
struct VrfListSpec
{
    const char *className = "";
    BusOperation readList;
    // In the list reply after the echo: the unit count, then the records.
    int countOffset = 0;
    int recordSize = 1;
    // Per unit, its number: "%1" is the number shown (from 1).
    BusOperation readComment;
    BusOperation saveComment;
    // The register columns and the two resets.
    bool gatewayColumns = false;
    int numberColumnWidth = 150;
    QString saveText;
};

// The "AirConditioner" tab of the VRF gateways: the gateway's indoor units
// with their comments (edited in place, the changed ones saved), and the
// chosen unit's status in the AC widget, through which its control goes.
// The list is disabled while a job runs, but for a unit's status read: its
// comments may be edited then, and a unit picked meanwhile is read once the
// read ends, so a status read or control write always goes to the unit the
// chosen row was read for.
class VrfListPage : public DevicePage
{
    Q_OBJECT

public:
    ~VrfListPage() override;

    // For the tests: the list and the AC widget.
    EditListCtrl *unitTable = nullptr;
    AirConditioner *acWidget = nullptr;
    int currentRow() const { return chosenRow; }

    // The unit record of the gateway columns: its number, the VRF gateway
    // address and indoor address, and its state (1: on line).
    static Field unitNumber() { return Field::u8(0); }
    static Field gatewayAddress() { return Field::u8(1); }
    static Field indoorAddress() { return Field::u8(2); }
    static Field unitState() { return Field::u8(3); }
    // The first status and control registers of a unit: six and four per
    // unit, 32 units to a gateway address.
    static int statusRegister(int gateway, int indoor) { return (gateway * 32 + indoor) * 6 + 1; }
    static int controlRegister(int gateway, int indoor) { return (gateway * 32 + indoor) * 4 + 4001; }

public slots:
    void slotSetACStatus();
    void setDlgChanged();
    void pushButtonComment_clicked();
    void pushButtonResetTable_clicked();
    void pushButtonResetVRF_clicked();

protected:
    VrfListPage(const VrfListSpec &spec, QWidget *parent);

    void clearFields() override;
    void captureInputs(int job) override;
    // The comments' Save, a control sent and both resets.
    bool jobSaves(int number) const override;

private:
    enum Job { ReadStatus = 2, SaveComments = 3 };

    bool refuseWithoutRows();
    void aimWidget(int row);
    bool readUnitList();
    bool readWidgetStatus();
    void saveComments();
    void reset(const BusOperation &operation);
    void sendControl();
    void appendRow(int number, const QByteArray &record, const QString &comment);
    // The unit of row picked: its status is read.
    void readUnitStatus(int row);

    const VrfListSpec spec;
    // Per row, the unit's number and its comment as the gateway holds it
    // (written by jobs; read on the GUI thread while none runs).
    QVector<int> numbers;
    QStringList storedComments;
    // Taken when the comment save starts.
    QStringList typedComments;
    // Whether the user typed each comment (also back to what it showed).
    QVector<bool> typedMarks;
    int chosenRow = -1;
    // The row whose status a job reads (taken at its start, set by job 1's
    // list), and the row whose status came last (GUI thread; -1: none).
    int jobRow = -1;
    int statusRow = -1;
    int controlJob = 0;
    int resetTableJob = 0;
    int resetGatewayJob = 0;
};

// VRF gateways 32905 and 32921: the units' numbers and comments.
class AirConditionerTemplate7 : public VrfListPage
{
    Q_OBJECT
public:
    explicit AirConditionerTemplate7(QWidget *parent = nullptr);
    static VrfListSpec spec();
};

// VRF gateways with the unit addresses and Modbus registers, and resets of
// the mapping table and of the gateway.
class AirConditionerTemplate10 : public VrfListPage
{
    Q_OBJECT
public:
    explicit AirConditionerTemplate10(QWidget *parent = nullptr);
    static VrfListSpec spec();
};
