#include "doorpanelpage.h"

#include "colorbutton.h"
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
                         .field(tr("Subnet ID:"), Field::u8(0))
                         .field(tr("Device ID:"), Field::u8(1))
                         .field(tr("Channel NO:"), Field::u8(2)));

    // One record for the state chosen: the reply's first byte, then R, G, B per row.
    const int rows = member.rowLabels.size();
    Block colours(tr("LED Color"), DoorPanelOps::readLed, DoorPanelOps::writeLed, 3);
    for (int row = 0; row < rows; ++row) {
        for (int part = 0; part < 3; ++part)
            colours.cell(row, 2 + 2 * part, Field::u8(1 + 3 * row + part));
    }
    stateCombo = new ThreadComboBox(this);
    stateCombo->setEditable(false);
    stateCombo->addItems({tr("Off"), tr("On")});
    colours.length(1 + 3 * rows)
        .writeFrom(1)
        .keyedBy([this] { return QByteArray(1, char(qMax(0, stateCombo->currentIndex()))); }, false)
        .readInJob(4);
    led = &addBlock(colours);
    QGridLayout *grid = led->grid();
    for (int row = 0; row < rows; ++row) {
        QVector<QWidget *> labels{new QLabel(member.rowLabels.at(row), led->group())};
        grid->addWidget(labels.first(), row, 0);
        QVector<QLineEdit *> fields;
        const char *parts[] = {"R:", "G:", "B:"};
        for (int part = 0; part < 3; ++part) {
            labels << new QLabel(tr(parts[part]), led->group());
            grid->addWidget(labels.last(), row, 1 + 2 * part);
            fields << led->widgetAs<QLineEdit>(3 * row + part);
        }
        auto *button = new ColorButton;
        button->setParent(led->group());
        button->setMinimumWidth(100);
        grid->addWidget(button, row, 7);
        labels << button;
        colorButtons << button;
        colorFields << fields;
        rowLabels << labels;
        for (QLineEdit *field : qAsConst(fields))
            connect(field, &QLineEdit::textChanged, this, [this, row] { rowEdited(row); });
        connect(button, &QPushButton::clicked, this, [this, row] { chooseColor(row); });
    }
    grid->addWidget(led->saveButton(), 0, 8, Qt::AlignRight);
    syncBox = new ThreadCheckBox(tr("Modify Synchronously"), led->group());
    grid->addWidget(stateCombo, rows, 0, 1, 3);
    grid->addWidget(syncBox, rows, 4, 1, 3);
    grid->setRowStretch(rows + 1, 1);
    // Before the first read a row that depends on the type is hidden.
    showFirstRow(member.showsFirstRow(DeviceState{}));

    column->addWidget(rf.group(), placed++, 0);
    column->setRowStretch(placed - 1, 1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(column, 1);
    outer->addLayout(new QVBoxLayout, 1);

    addSelector(stateCombo);
    addSelector(rf.listCombo());
    addReadStep([this] { return !member.hasRf(target().state()) || rf.commands().read(*this, jobList); });
    addJob(4, [this] { readBlock(*led); });
    addJob(5, [this] {
        if (member.hasRf(target().state()))
            rf.commands().read(*this, jobList);
    });
    // A new state starts unsynchronised: the colours it brings are not copied.
    connect(stateCombo, QOverload<int>::of(&QComboBox::activated), this, [this] {
        syncBox->setChecked(false);
        synchronising = false;
        startJob(4);
    });
    connect(rf.listCombo(), QOverload<int>::of(&QComboBox::activated), this, [this] {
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
    for (QWidget *widget : rowLabels.first())
        widget->setVisible(shown);
    for (QLineEdit *field : colorFields.first())
        field->setVisible(shown);
}

void DoorPanelPage::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || !item->tableWidget() || item->row() < 0)
        return;
    rf.commands().edit(*this);
}

void DoorPanelPage::clearFields()
{
    syncBox->setChecked(false);
    synchronising = false;
    rf.commands().table()->setRowCount(0);
}

void DoorPanelPage::captureInputs(int job)
{
    Q_UNUSED(job)
    jobList = rf.currentList();
    if (job == 1 || job == 4) {
        syncBox->setChecked(false);
        synchronising = false;
    }
}

void DoorPanelPage::recolor(int row)
{
    int parts[3];
    bool valid = true;
    for (int part = 0; part < 3; ++part) {
        parts[part] = colorFields.at(row).at(part)->text().toInt();
        valid = valid && parts[part] >= 0 && parts[part] <= 255;
    }
    colorButtons.at(row)->setColor(valid ? QColor(parts[0], parts[1], parts[2]) : QColor());
}

void DoorPanelPage::rowEdited(int row)
{
    recolor(row);
    if (!syncBox->isChecked() || synchronising)
        return;
    // The copies change their own rows only.
    synchronising = true;
    for (int other = 0; other < colorFields.size(); ++other) {
        if (other == row)
            continue;
        for (int part = 0; part < 3; ++part)
            colorFields[other][part]->setText(colorFields.at(row).at(part)->text());
        recolor(other);
    }
    synchronising = false;
}

void DoorPanelPage::chooseColor(int row)
{
    int parts[3];
    for (int part = 0; part < 3; ++part)
        parts[part] = colorFields.at(row).at(part)->text().toInt();
    const QColor chosen = QColorDialog::getColor(QColor(parts[0], parts[1], parts[2]), this, QString());
    if (!chosen.isValid())
        return;
    const int values[] = {chosen.red(), chosen.green(), chosen.blue()};
    for (int part = 0; part < 3; ++part)
        colorFields[row][part]->setText(QString::number(values[part]));
    recolor(row);
}
