#include "doorpanelpage.h"

#include "ledcolourblock.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace DoorPanels {

namespace {
bool always(const DeviceState &)
{
    return true;
}
} // namespace

const DoorPanelMember &template1()
{
    static const DoorPanelMember member{
        "OtherTemplate1",
        {QObject::tr("DND:"), QObject::tr("Clean:"), QObject::tr("Laundry:")},
        [](const DeviceState &device) {
            return QVector<int>{0x245E, 0x8067, 0x8068, 0x8070, 0x809C, 0x809D}.contains(device.type);
        },
        // The outdoor models without RF, and the bell before 1.03.
        [](const DeviceState &device) {
            if (QVector<int>{0x8068, 0x806A, 0x809B, 0x809D}.contains(device.type))
                return false;
            return device.type != 0x245E || device.version >= 1.03f;
        }};
    return member;
}

const DoorPanelMember &template4()
{
    static const DoorPanelMember member{"OtherTemplate4", {QObject::tr("Clean/Laundry:"), QObject::tr("Bell:")},
                                        always, always};
    return member;
}

const DoorPanelMember &template6()
{
    static const DoorPanelMember member{
        "OtherTemplate6", {QObject::tr("DND:"), QObject::tr("Clean:"), QObject::tr("Laundry:")}, always, always};
    return member;
}

} // namespace DoorPanels

DoorPanelPage::DoorPanelPage(const DoorPanelMember &family, QWidget *parent)
    : DevicePage(parent)
    , member(family)
    , rf(this)
{
    nameTabPage(member.className);
    column = new QGridLayout;
    column->setSpacing(20);
    column->addWidget(buildDeviceSelector(), placed++, 0);

    bell = &addBlock(Block(tr("Bell Object ID"), DoorPanelOps::readBell, DoorPanelOps::writeBell, 2)
                         .inOneRow()
                         .field(tr("Subnet ID:"), Field::u8(0).busNumber(tr("Please input subnet id and device id!")))
                         .field(tr("Device ID:"), Field::u8(1).busNumber(tr("Please input subnet id and device id!")))
                         .field(tr("Channel NO:"), Field::u8(2)));

    // One record for the state chosen: the reply's first byte, then R, G, B per row.
    LedColourLayout layout;
    layout.read = DoorPanelOps::readLed;
    layout.write = DoorPanelOps::writeLed;
    layout.rowLabels = member.rowLabels;
    layout.saveJob = 3;
    layout.readJob = 4;
    colours = new LedColourBlock(this, layout);
    led = &addBlock(colours->declaration());
    colours->attach(*led);
    stateCombo = colours->stateCombo();
    syncBox = colours->syncBox();
    colorFields = colours->rows().fields();
    // Before the first read a row that depends on the type is hidden.
    showFirstRow(member.showsFirstRow(DeviceState{}));

    column->addWidget(rf.group(), placed++, 0);
    column->setRowStretch(placed - 1, 1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(column, 1);
    outer->addLayout(new QVBoxLayout, 1);

    addReadStep([this] { return !member.hasRf(target().state()) || rf.commands().read(*this, jobList); });
    addJob(4, [this] { readBlock(*led); });
    addJob(5, [this] {
        if (member.hasRf(target().state()))
            rf.commands().read(*this, jobList);
    });
    // A panel without RF has no list to read.
    declareSelector(
        rf.listCombo(),
        [this] { return !member.hasRf(deviceState()) || rf.commands().readWhole(rf.currentList()); },
        [this](int) {
            if (member.hasRf(deviceState()))
                startJob(5);
        });
    connect(this, &MyDialog::dlgChanged, this, &DoorPanelPage::setDlgChanged);
    connect(rf.commands().table(), &QTableWidget::itemDoubleClicked, this,
            &DoorPanelPage::commandTableWidgetItemDoubleClicked);
}

OtherTemplate1::OtherTemplate1(QWidget *parent)
    : DoorPanelPage(DoorPanels::template1(), parent)
{
}

OtherTemplate4::OtherTemplate4(QWidget *parent)
    : DoorPanelPage(DoorPanels::template4(), parent)
{
}

OtherTemplate6::OtherTemplate6(QWidget *parent)
    : DoorPanelPage(DoorPanels::template6(), parent)
{
}

void DoorPanelPage::placeGroup(QGroupBox *group, Column)
{
    column->addWidget(group, placed++, 0);
}

void DoorPanelPage::setDlgChanged()
{
    const DeviceState device = deviceState();
    showFirstRow(member.showsFirstRow(device));
    rf.group()->setVisible(member.hasRf(device));
}

void DoorPanelPage::showFirstRow(bool shown)
{
    for (QWidget *widget : colours->rowWidgets(0))
        widget->setVisible(shown);
}

void DoorPanelPage::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || !item->tableWidget() || item->row() < 0)
        return;
    rf.commands().edit(*this);
}

void DoorPanelPage::clearFields()
{
    rf.commands().table()->setRowCount(0);
}

void DoorPanelPage::captureInputs(int job)
{
    Q_UNUSED(job)
    jobList = rf.currentList();
}
