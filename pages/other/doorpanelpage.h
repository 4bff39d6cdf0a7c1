#pragma once

#include "devicepage.h"
#include "othertemplate0.h"

#include <QStringList>
#include <QVector>

class LedColourBlock;
class QLineEdit;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadLabel;

// The operations of the door panels, once.
namespace DoorPanelOps {
inline const BusOperation readBell{BusOperation::Reads, QStringLiteral("Get Bell Object ID"), 0xA15C, {}, 0, 0};
inline const BusOperation writeBell{BusOperation::Writes, QStringLiteral("Save Bell Object ID"), 0xA15E, {}, 0, 0};
// The colour reply has no status; its first byte is not the page's.
inline const BusOperation readLed{BusOperation::Reads, QStringLiteral("Get LED Color"), 0xA138, {}, 0, -1};
inline const BusOperation writeLed{BusOperation::Writes, QStringLiteral("Save LED Color"), 0xA136, {}, 0, 0};
} // namespace DoorPanelOps

// What differs between the door panels: the indicator rows, whether the
// first (DND) row shows, and whether the device has RF command lists.
struct DoorPanelMember
{
    const char *className;
    QStringList rowLabels;
    Gate showsFirstRow;
    Gate hasRf;
};

// The "Other" tab of hotel door-side units and bells: the bell object
// (job 2 saves it), the indicator colours of the LED state chosen (job 4
// reads, job 3 saves them; "Modify Synchronously" copies a row's edit to
// the others) and the RF output command lists (job 5).
class DoorPanelPage : public DevicePage
{
    Q_OBJECT

public:
    DoorPanelPage(const DoorPanelMember &member, QWidget *parent = nullptr);

public slots:
    void setDlgChanged();
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item);

protected:
    void placeGroup(QGroupBox *group, Column column) override;
    void clearFields() override;
    void captureInputs(int job) override;

    const DoorPanelMember &member;
    QGridLayout *column;
    int placed = 0;
    Block *bell = nullptr;
    Block *led = nullptr;
    ThreadComboBox *stateCombo;
    ThreadCheckBox *syncBox;
    QVector<QVector<QLineEdit *>> colorFields;
    LedColourBlock *colours = nullptr;
    RfCommandGroup rf;

private:
    void showFirstRow(bool shown);
    int jobList = 1;
};

class OtherTemplate1 : public DoorPanelPage
{
    Q_OBJECT
public:
    explicit OtherTemplate1(QWidget *parent = nullptr);
};

class OtherTemplate4 : public DoorPanelPage
{
    Q_OBJECT
public:
    explicit OtherTemplate4(QWidget *parent = nullptr);
};

class OtherTemplate6 : public DoorPanelPage
{
    Q_OBJECT
public:
    explicit OtherTemplate6(QWidget *parent = nullptr);
};

namespace DoorPanels {
const DoorPanelMember &template1();
const DoorPanelMember &template4();
const DoorPanelMember &template6();
} // namespace DoorPanels
