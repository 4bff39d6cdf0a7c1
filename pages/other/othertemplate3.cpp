/*
 * Builds a settings page from declared blocks, each pairing a read and a write operation with
 * fields whose byte offsets, choices and visibility can depend on the device. Four static rules
 * turn a device's type and version into yes or no, and gateOf and notGate hand those rules to the
 * fields and blocks as gates. The constructor creates both column layouts before it adds the first
 * block, because placeGroup puts groups into them. setDlgChanged runs on dlgChanged and keeps one
 * separate unit label in step with the row it belongs to.
 */
#include "othertemplate3.h"

#include "utilities.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace HvacUnitOps {

// QByteArray(1, c) is a single byte c and the sum appends the switch number, so n = 2 gives the
// bytes F8 02.
BusOperation readSwitch(int n)
{
    return BusOperation{BusOperation::Reads, QStringLiteral("Get AC Mode Switch%1").arg(n), 0xE3FC, QByteArray(1, char(0xF8)) + char(n), 0,
                        0};
}

// The number travels in these leading bytes and not in the record, which is why the switch blocks
// start their write after the number byte.
BusOperation writeSwitch(int n)
{
    return BusOperation{BusOperation::Writes, QStringLiteral("Save AC Mode Switch%1").arg(n), 0xE3FE, QByteArray(1, char(0xF8)) + char(n),
                        0, 0};
}

} // namespace HvacUnitOps

namespace {

// The decimal texts from first to last, each standing for its own number.
QVector<Choice> numbers(int first, int last)
{
    QVector<Choice> list;
    // Both ends belong to the list, hence the + 1: numbers(5, 900) holds 896 entries.
    list.reserve(last - first + 1);
    for (int n = first; n <= last; ++n)
        list << Choice{n, QString::number(n)};
    return list;
}

bool isHvac(const DeviceState &device)
{
    return device.type == OtherTemplate3::hvacType;
}

// The fourth generation of the unit names itself "?G4..." and counts its
// versions from 3 where the others count from 2.
float generationVersion(const DeviceState &device, float fourth, float other)
{
    // The match has to sit at index 1, right after a single leading character. A text without "G4"
    // gives -1 and one that starts with it gives 0, and both take the other bound.
    return device.versionText.indexOf(QLatin1String("G4")) == 1 ? fourth : other;
}

// The lambda holds a copy of the function pointer, so the gate stays usable after the constructor
// has returned, and it asks the rule again for each device state it is given.
Gate gateOf(bool (*rule)(const DeviceState &))
{
    return [rule](const DeviceState &device) { return rule(device); };
}

Gate notGate(bool (*rule)(const DeviceState &))
{
    return [rule](const DeviceState &device) { return !rule(device); };
}

} // namespace

// The bound is inclusive, so a unit at 4.02 passes.
bool OtherTemplate3::hasCPHTime(const DeviceState &device)
{
    return !isHvac(device) || device.version >= 4.02f;
}

// 4.18 lies above both bounds of hasWideUnitDelays, so a unit that passes here has the two-byte
// Mode On Delay as well. The FAN On Delay's offset of 5 depends on that.
bool OtherTemplate3::hasFanOnDelay(const DeviceState &device)
{
    return !isHvac(device) || device.version >= 4.18f;
}

// The two generations can't be compared by number alone: a "G4" unit at 3.05 is below its bound of
// 3.07 and stays narrow, while another unit at 3.05 is well past 2.07.
bool OtherTemplate3::hasWideUnitDelays(const DeviceState &device)
{
    return !isHvac(device) || device.version >= generationVersion(device, 3.07f, 2.07f);
}

// Both bounds lie above those of hasWideUnitDelays, so a unit with this mode has the wide delays
// too. At 2.08 a unit outside the fourth generation has the wide delays only.
bool OtherTemplate3::hasReverseValveMode(const DeviceState &device)
{
    return !isHvac(device) || device.version >= generationVersion(device, 3.09f, 2.09f);
}

OtherTemplate3::OtherTemplate3(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("OtherTemplate3");
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    leftColumn = new QVBoxLayout;
    leftColumn->setSpacing(20);
    outer->addLayout(leftColumn, 1);
    auto *acModeGroup = new QGroupBox(tr("AC Mode"), this);
    acMode = new QVBoxLayout(acModeGroup);
    acMode->setSpacing(20);
    auto *right = new QVBoxLayout;
    right->addWidget(acModeGroup);
    right->addStretch(1);
    outer->addLayout(right, 1);
    leftColumn->addWidget(buildDeviceSelector());

    const QString seconds = tr("(S)");
    // The FAN On Delay follows a two-byte Mode On Delay only; without it the
    // record ends after the Mode On Delay.
    const Gate fanBytes = [](const DeviceState &device) {
        return hasFanOnDelay(device) && hasWideUnitDelays(device);
    };
    // Bytes 0 and 1 hold the protection delay, high byte first (600 is 02 58), and byte 2 the Mode
    // Off Delay. The Mode On Delay starts at byte 3 in either form, taking one byte or two, and
    // bytes 5 and 6 hold the FAN On Delay.
    unit = &addBlock(Block(tr("Unit Protection"), HvacUnitOps::readUnitProtection, HvacUnitOps::writeUnitProtection, 2)
                         .field(tr("Mode Protection Delay:"), Field::u16be(0).range(0, 600))
                         .field(tr("Mode Off Delay:"),
                                Field::u8(2).choices(numbers(0, 10)).required(tr("Please select mode off delay!")))
                         .field(tr("Mode On Delay:"),
                                Field::u8(3)
                                    .choices(numbers(0, 10))
                                    .encodedAs(gateOf(hasWideUnitDelays), Field::u16be(3).choices(numbers(5, 900)))
                                    .required(tr("Please select mode on delay!")))
                         .field(tr("FAN On Delay:"), Field::u16be(5)
                                                         .choices(numbers(5, 900))
                                                         .gate(fanBytes)
                                                         .required(tr("Please select fan on delay!")))
                         .caption(0, 2, seconds)
                         .caption(1, 2, seconds)
                         .caption(2, 2, seconds)
                         .caption(3, 2, seconds));
    // An empty grid cell gives a null item and a widget that is no label gives a null cast, so
    // fanUnit may stay null and setDlgChanged tests it.
    if (QLayoutItem *item = unit->grid()->itemAtPosition(3, 2))
        fanUnit = qobject_cast<QLabel *>(item->widget());

    vav = &addBlock(Block(tr("VAV Opening Voltage Setting"), HvacUnitOps::readVav, HvacUnitOps::writeVav, 3)
                        .field(tr("High:"), Field::u8(0).choices(numbers(0, 10)).required(tr("Please select high voltage!")))
                        .field(tr("Medium:"),
                               Field::u8(1).choices(numbers(0, 10)).required(tr("Please select medium voltage!")))
                        .field(tr("Low:"), Field::u8(2).choices(numbers(0, 10)).required(tr("Please select low voltage!")))
                        .caption(0, 2, tr("(V)"))
                        .caption(1, 2, tr("(V)"))
                        .caption(2, 2, tr("(V)")));

    // The record is the reply's byte after the status and the CPH time; the
    // save sends a zero in that byte's place.
    cph = &addBlock(Block(tr("CPH Time Setting"), HvacUnitOps::readCph, HvacUnitOps::writeCph, 4)
                        .field(tr("CPH Time:"), Field::u8(1).range(1, 10))
                        .onCapture([](QByteArray &record) { record[0] = '\0'; })
                        .caption(0, 2, tr("(1 means continuous opening)"))
                        .gate(gateOf(hasCPHTime)));
    const QPalette contrast = textPaletteForBackground(palette().color(QPalette::Base), 0);
    if (QLayoutItem *item = cph->grid()->itemAtPosition(0, 2))
        item->widget()->setPalette(contrast);
    // The block's one field takes row 0, so this label and the table below it are put in rows 1
    // and 2 by hand. A second field would need them moved down.
    cph->grid()->addWidget(new QLabel(tr("AUX Relay:AUX(*W2)HEAT2/AUX(*Y2)COOL2"), cph->group()), 1, 0, 1, 3);
    auto *typical = new QGroupBox(tr("Typical Recommended CPH Values"), cph->group());
    auto *table = new QGridLayout(typical);
    const char *const rows[][2] = {{"System Type", "Typical CPH"}, {"Gas Furnace", "5~6"},      {"Heat Pump", "3~4"},
                                   {"Oil Furnace", "2~3"},         {"Electric Heating", "9"},   {"Cooling (AC)", "2~3"},
                                   {"Boiler(Hot Water)", "1~2"}};
    // The bounds repeat the size of the rows array, so a row added there shows only when the 7
    // grows with it.
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 2; ++column) {
            auto *label = new QLabel(tr(rows[row][column]), typical);
            if (row == 0) {
                QFont bold = label->font();
                bold.setWeight(75);
                label->setFont(bold);
            } else if (column == 1) {
                label->setPalette(contrast);
            }
            table->addWidget(label, row, column);
        }
    }
    cph->grid()->addWidget(typical, 2, 0, 1, 4);
    // The stretch comes after the last left-hand group, so spare height gathers below the groups.
    leftColumn->addStretch(1);

    // Switch 3 offers "Reverse Valve O/B" where the firmware has it; the step
    // times are then hidden but still read and sent.
    const QVector<Choice> functions[3] = {{{0, tr("Disable")}, {1, tr("Cool")}},
                                          {{0, tr("Disable")}, {2, tr("Heat")}},
                                          {{0, tr("Disable")}, {1, tr("Cool2")}, {2, tr("Heat2")}, {3, tr("AUX")}}};
    const char *const steps[4] = {"1st Step(On):", "2nd Step(Off):", "3rd Step(On):", "4th Step(Off):"};
    // Used only in the messages about a missing choice; the order must match steps, as one index
    // serves both.
    const char *const stepNames[4] = {"1st step(on)", "2nd step(off)", "3rd step(on)", "4th step(off)"};
    for (int n = 1; n <= 3; ++n) {
        // n counts from 1 and the array from 0. What is stored is the choice's own number and not
        // its place in the list: "Heat" on switch 2 is the second entry and is stored as 2.
        Field function = Field::u8(1).choices(functions[n - 1]);
        if (n == 3)
            function.encodedAs(gateOf(hasReverseValveMode),
                               Field::u8(1).choices(functions[2] + QVector<Choice>{{4, tr("Reverse Valve O/B")}}));
        function.required(tr("Please select ac mode function switch%1!").arg(n));
        // 4 + n gives the switches jobs 5, 6 and 7, after the left column's 2 to 4.
        Block declared(tr("Switch%1(Sequence Running Time(min))").arg(n), HvacUnitOps::readSwitch(n),
                       HvacUnitOps::writeSwitch(n), 4 + n);
        // The reply repeats the switch number before the function, which the
        // write's own lead carries.
        declared.writeFrom(1).field(tr("Function:"), function);
        // The four times follow the function byte, at offsets 2 to 5, so the step index is also
        // the byte order.
        for (int step = 0; step < 4; ++step)
            declared.field(tr(steps[step]), Field::u8(2 + step)
                                                .choices(numbers(0, 60))
                                                .visibleWhen(notGate(hasReverseValveMode))
                                                .required(tr("Please select ac mode %1 switch%2!")
                                                              .arg(QLatin1String(stepNames[step]))
                                                              .arg(n)));
        switches[n - 1] = &addBlock(declared, RightColumn);
    }

    connect(this, &MyDialog::dlgChanged, this, &OtherTemplate3::setDlgChanged);
}

// The switches are added with RightColumn and land in the "AC Mode" box; a group with another
// column value goes to the left.
void OtherTemplate3::placeGroup(QGroupBox *group, Column column)
{
    if (column == RightColumn)
        acMode->addWidget(group);
    else
        leftColumn->addWidget(group);
}

// Applies the same two rules as the fanBytes gate in the constructor; a change to one has to be
// made to the other, or the unit would stand without its row.
void OtherTemplate3::setDlgChanged()
{
    // The FAN On Delay's unit goes with its row.
    if (fanUnit)
        fanUnit->setVisible(hasFanOnDelay(deviceState()) && hasWideUnitDelays(deviceState()));
}
