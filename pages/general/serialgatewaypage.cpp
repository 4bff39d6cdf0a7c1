/*
 * Builds the settings page for a family of serial gateways from a table of modes, rules, brands
 * and firmware thresholds, which each of the three classes at the end supplies for its device
 * type. A read passes each port's record to showPort(), which fills the combos and sets the mode
 * last, so that the mode's change handlers can preset, enable and show the rest. A save is vetted
 * by checkPort(), works from values captured off the widgets by captureInputs() and capturePort(),
 * and runs its follow-up writes in the blocks' onSaved hooks. User marks link the two directions:
 * a field the user left alone goes back as the device sent it, and its mark is dropped once a read
 * or save has settled. Modes are handled as list positions on screen and as codes on the wire, and
 * the two must not be mixed.
 */
#include "serialgatewaypage.h"

#include "busframes.h"
#include "choicereach.h"
#include "devicelock.h"
#include "networkinterface.h"
#include "projectids.h"
#include "projectrows.h"
#include "threadwidgets.h"
#include "usermark.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>

// The serial gateways' operations. Replies echo the sub-command; only the
// console's carry a status byte.
namespace SerialOperations {
// The four port operations share 0x201C and are told apart by the sub-command byte alone: 0x00 and
// 0x01 read and write RS232, 0x02 and 0x03 do the same for RS485.
const BusOperation readRS232{BusOperation::Reads, QStringLiteral("Get RS232 Parameter"), 0x201C, QByteArray(1, 0x00), 1, -1};
const BusOperation writeRS232{BusOperation::Writes, QStringLiteral("Save RS232 Parameter"), 0x201C, QByteArray(1, 0x01), 1, -1};
const BusOperation readRS485{BusOperation::Reads, QStringLiteral("Get RS485 Parameter"), 0x201C, QByteArray(1, 0x02), 1, -1};
const BusOperation writeRS485{BusOperation::Writes, QStringLiteral("Save RS485 Parameter"), 0x201C, QByteArray(1, 0x03), 1, -1};
const BusOperation readNetworkId =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Network ID"), 0x201A, QByteArray(1, 0x64), 1, -1}.replying(1);
const BusOperation writeNetworkId{BusOperation::Writes, QStringLiteral("Save Network ID"), 0x201A, QByteArray(1, 0x65), 1, -1};
const BusOperation readConsole{BusOperation::Reads, QStringLiteral("Get Console Setting"), 0x2024, QByteArray(1, char(0x81)), 1, 0};
const BusOperation writeConsole{BusOperation::Writes, QStringLiteral("Save Console Setting"), 0x2024, QByteArray(1, char(0x82)), 1, 0};
const BusOperation writePassword{BusOperation::Writes, QStringLiteral("Save Password"), 0x2024, QByteArray(1, char(0x83)), 1, 0};
const BusOperation readParadox{BusOperation::Reads, QStringLiteral("Get Paradox Univer Swtich Command Setting"), 0x2024,
                               QByteArray(1, char(0xC8)), 1, 0};
const BusOperation writeParadox{BusOperation::Writes, QStringLiteral("Save Paradox Univer Swtich Command Setting"), 0x2024,
                                QByteArray(1, char(0xC9)), 1, 0, 3, 2000, -1, {},
                                QStringLiteral("Failed To Paradox Univer Swtich Command Setting!")};
// One try; a reply addressed to another tool is still taken. Its status,
// then the link's state.
const BusOperation testLink =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Link State"), 0x2024, QByteArray(1, char(0xC6)), 1, -1, 1, 2000, -3}.replying(2);
} // namespace SerialOperations

namespace {

// These values index Port::combos, PortRecord::settings and the arrays in showPort() and
// checkPort(), so their order is also the byte order of the record. The loops from BaudCombo to
// StopCombo need the three parameters to stay adjacent.
enum { ModeCombo, BaudCombo, ParityCombo, StopCombo };
// Indexes ports, modes, takenSerials and the shownBefore arrays. The blocks array is numbered
// differently: RS232 is block 0, RS485 block 2 and the console block 3.
enum { RS232, RS485 };

// The position in each of these three lists is the byte on the wire, 9600 being 5, so an entry may
// be appended but not inserted or moved.
const QStringList bauds{"300", "600", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200", "256000"};
const QStringList parities{"None", "Even", "Odd"};
const QStringList stops{"Stop Bit 0.5", "Stop Bit 1", "Stop Bit 1.5", "Stop Bit 2"};
// Positions in bauds, not rates.
constexpr int baud4800 = 4;
constexpr int baud9600 = 5;
constexpr int baud115200 = 9;
// Positions in the RS485 mode list, compared with combo indexes. The wire codes of the same three
// modes are 5, 7 and 8, so dynalite and masterCode are both 5 and yet mean different modes.
constexpr int modbusMaster = 3;
constexpr int jablotron = 4;
constexpr int dynalite = 5;
// Values of the brand byte. The brand lists leave out 5 and 19 because radio buttons stand for
// them.
constexpr int meterCode = 5;
constexpr int solarCode = 19;
// Wire codes of the RS485 and RS232 "Convert" mode and of "Modbus-Master", compared with decoded
// records in serialFlags().
constexpr int convertCode = 3;
constexpr int masterCode = 5;

// A port record: mode, baud rate, parity bit and stop bit, in the order of the
// combos; an RS485 port's then the waiting time and the AC brand, each on the
// firmware that has it.
namespace PortRecord {
// One byte each at offsets 0 to 3; the waiting time takes bytes 4 and 5, high byte first, and the
// brand byte 6. A full RS485 record is therefore seven bytes.
const Field settings[4] = {Field::u8(0), Field::u8(1), Field::u8(2), Field::u8(3)};
const Field &mode = settings[ModeCombo];
const Field waiting = Field::u16be(4);
const Field brand = Field::u8(6);
} // namespace PortRecord
// The UPB network ID record.
const Field networkIdField = Field::u8(0);
// The link test's reply: the status, then the link state (0 is up).
const Field linkReplyStatus = Field::u8(0);
const Field linkState = Field::u8(1);

// rs485Code() looks codes up here whatever tables the page was given, so a table with its own
// RS485 list, as in gatewayTables(), has to keep these modes in this order.
const QVector<SerialGatewayPage::Item> rs485Modes{{"Invalid", 0}, {"Convert", 3},   {"Modbus-Slave", 4},
                                                  {"Modbus-Master", 5}, {"Jablotron", 7}, {"Dynalite", 8}};

bool present(const SerialGatewayPage::Item &item, int type, const DeviceState &device)
{
    // The threshold applies to the table's own device type; another type gets the item regardless.
    // Unlike in has(), a negative threshold here means the item is there. An item from 1.14 is
    // missing on firmware 1.10 of the own type.
    return item.from <= 0.0f || device.type != type || device.version >= item.from;
}

int indexOfCode(const QVector<SerialGatewayPage::Item> &items, int code)
{
    // The first match wins, so codes within one list must be unique.
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).code == code)
            return i;
    }
    return -1;
}

} // namespace

// The order of construction matters: the network ID, zone and room widgets sit in the group that
// addPort(RS232) creates, and holding the RS232 port needs those widgets to exist. The addresses
// of blocks are kept in the blocks array and in lambdas, so a block must stay where addBlock() put
// it.
SerialGatewayPage::SerialGatewayPage(QWidget *parent, Tables given)
    : GeneralPage(parent)
    , tables(std::move(given))
{
    blocks[0] = &addPort(RS232);
    // The UPB network ID: read in job 1 whatever the mode, shown for UPB,
    // saved by the RS232 save.
    networkId = new ThreadLineEdit(ports[RS232].group);
    QGridLayout *grid232 = blocks[0]->grid();
    if (tables.networkId) {
        networkRow[0] = new QLabel(tr("Network ID:"), ports[RS232].group);
        networkRow[1] = networkId;
        grid232->addWidget(networkRow[0], 2, 0);
        grid232->addWidget(networkRow[1], 2, 1);
        // The ID travels as one byte, hence the limit of 255.
        limitEdit(networkId, 255);
        addReadStep([this] {
            networkIdRead = false;
            // Firmware without the serial functions has no ID to ask for. The step then counts as
            // done, because checkPort() refuses an RS232 save while networkIdRead is false.
            if (!has(tables.serialFrom, target().state())) {
                networkIdRead = true;
                return true;
            }
            const BusReply reply = call(SerialOperations::readNetworkId);
            // On failure networkIdRead stays false, so the RS232 editors remain held and a stale
            // ID cannot be saved along with the port.
            if (!check(reply, SerialOperations::readNetworkId)) {
                networkId->setText(QString());
                return false;
            }
            networkId->setText(QString::number(networkIdField.decode(reply.content()).toInt()));
            networkIdRead = true;
            return true;
        });
        zone = new ThreadComboBox(ports[RS232].group);
        zone->QComboBox::addItems({tr("Zone 1"), tr("Zone 2"), tr("Zone 3"), tr("Zone 4")});
        room = new ThreadComboBox(ports[RS232].group);
        QStringList names;
        QStringList ids;
        projectRoomChoices(QStringLiteral("N/A"), names, ids);
        // The project's room ID is kept as item data, so rooms are found and stored by ID and not
        // by their place in the list.
        for (int i = 0; i < names.size(); ++i)
            room->QComboBox::addItem(names.at(i), ids.at(i).toInt());
        watchProjectEditor(room);
        zoneRow[0] = new QLabel(tr("Zone NO:"), ports[RS232].group);
        zoneRow[1] = zone;
        zoneRow[2] = new QLabel(tr("Room:"), ports[RS232].group);
        zoneRow[3] = room;
        for (int i = 0; i < 4; ++i) {
            // The zone row shares grid row 2 with the network ID. The two do not collide because
            // rs232ModeChanged() shows one for the UPB mode and the other for the amplifier mode.
            grid232->addWidget(zoneRow[i], 2, i);
            zoneRow[i]->hide();
        }
        networkRow[0]->hide();
        networkRow[1]->hide();
        // Connected after the zones were added, so that filling the list does not run
        // zoneChanged().
        connect(zone, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SerialGatewayPage::zoneChanged);
    } else {
        // The editor is created even where the device has no network ID, because captureInputs()
        // and clearSerial() use it without a null check.
        networkId->hide();
    }
    // linkStatus stays null for tables without a Paradox mode, and testLink() relies on that to do
    // nothing.
    if (tables.paradoxIndex >= 0) {
        linkStatus = new ThreadLabel(ports[RS232].group);
        linkStatus->setTextFormat(Qt::PlainText);
        grid232->addWidget(linkStatus, 3, 0, 1, 4);
        linkStatus->hide();
    }
    // The RS232 Save sends the network ID too: its editors, the network ID's
    // and the help are held until both were read well.
    holdPortUntilRead(RS232, *blocks[0], rs232Help);
    blocks[2] = &addPort(RS485);
    // The window learns the serial functions once both ports are known.
    addReadStep([this] {
        announceTabs(tables.tabWord, serialFlags(blocks[0]->record(), blocks[2]->record(), target().state()));
        return true;
    });

    blocks[3] = &addBlock(Block(tr("Console Setting"), SerialOperations::readConsole, SerialOperations::writeConsole,
                                tables.jobs[2])
                              .field(tr("Console Enable"), Field::flag(0))
                              .field(tr("Console Subnet ID:"), Field::u8(1).shownAs(EditorKind::LineEdit))
                              .field(tr("Console Device ID:"), Field::u8(2).shownAs(EditorKind::LineEdit))
                              .field(tr("Lighting Enable"), Field::flag(3))
                              .field(tr("Lighting Subnet ID:"), Field::u8(4).shownAs(EditorKind::LineEdit))
                              .field(tr("Lighting Device ID:"), Field::u8(5).shownAs(EditorKind::LineEdit))
                              .length(6)
                              .gate([this](const DeviceState &device) { return has(tables.consoleFrom, device); }));
    // Field numbers follow the order of the calls above: 0 to 2 are the console's enable, subnet
    // and device, 3 to 5 the lighting's. The loops below use these numbers, so a field put in
    // between means renumbering them.
    Block &console = *blocks[3];
    if (tables.paradoxIndex >= 0) {
        // The gateway keeps the lighting in a group of its own, which a
        // Paradox panel hides.
        auto *lighting = new QGroupBox(tr("Lighting"), console.group());
        auto *lightingGrid = new QGridLayout(lighting);
        // Adding a widget to this layout takes it out of the console's grid and makes it a child
        // of the lighting box.
        lightingGrid->addWidget(console.widget(3), 0, 0, 1, 4);
        for (int i : {4, 5}) {
            // Field 4 gets columns 0 and 1, field 5 columns 2 and 3.
            lightingGrid->addWidget(console.label(i), 1, (i - 4) * 2);
            lightingGrid->addWidget(console.widget(i), 1, (i - 4) * 2 + 1);
        }
        lightingGrid->setRowStretch(2, 1);
        console.grid()->addWidget(lighting, console.grid()->rowCount(), 0, 1, 4);
        // Hiding the box hides its children, so one entry is enough. Without a box, each widget
        // and label is listed by itself for applyConsoleRule().
        lightingRows << lighting;
    } else {
        for (int i : {3, 4, 5}) {
            lightingRows << console.widget(i);
            if (console.label(i))
                lightingRows << console.label(i);
        }
    }
    password = new ThreadLineEdit(console.group());
    password->setEchoMode(QLineEdit::Password);
    password->setMaxLength(tables.passwordLength);
    // Digits are asked for; any printable ASCII is taken, so every encoding agrees.
    password->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\x20-\\x7E]*")),
                                                           password));
    // Taken after the lighting was placed, so the password lands on the row below it.
    const int passwordRow = console.grid()->rowCount();
    console.grid()->addWidget(
        new QLabel(tables.passwordLength == 6 ? tr("Password:") : tr("Password(0~9):"), console.group()), passwordRow, 0);
    console.grid()->addWidget(password, passwordRow, 1);
    // Stays hidden until applyConsoleRule() finds a mode that has a console.
    console.group()->hide();
    // console is a reference, so capturing it by reference binds the block itself and remains
    // valid after the constructor has returned.
    console.guard([this, &console] {
        // The lighting IDs must be filled in even while a Paradox mode hides them, since the
        // six-byte record carries them in either case.
        for (int i : {1, 2, 4, 5}) {
            if (console.widgetAs<QLineEdit>(i)->text().isEmpty()) {
                emit signalsMessage(QStringLiteral("Please input subnet id and device id!"), InfoFailure);
                return false;
            }
        }
        const int length = password->text().size();
        // Empty means the password is left as it is. With a passwordLength of 6, lengths of 0, 4
        // and 6 pass and 5 is refused.
        if (length != 0 && length != 4 && length != tables.passwordLength) {
            emit signalsMessage(tables.passwordLength == 6 ? tr("The length of password is 4 characters or 6 characters!")
                                                           : tr("The length of password is 4 characters!"),
                                InfoFailure);
            return false;
        }
        return true;
    });
    // The password goes only after the device took the record.
    console.onSaved([this](const QByteArray &) {
        // The captured bytes are tested, not the editor, which the user may have changed since the
        // save began.
        if (inputs.password.isEmpty())
            return true;
        return check(call(SerialOperations::writePassword, inputs.password), SerialOperations::writePassword);
    });
    console.onCleared([this] { password->setText(QString()); });
}

QGroupBox *SerialGatewayPage::consoleGroup() const
{
    return blocks[3]->group();
}

// Makes one port's block, wires its record to showPort(), capturePort() and checkPort(), and lays
// out its combos. The shared part comes first; RS232 then returns early, and what follows builds
// the waiting time and the brand choice of RS485. RS232 leaves here without being held, because
// its hold list also needs the network ID editor, which the constructor makes afterwards.
Block &SerialGatewayPage::addPort(int which)
{
    const bool rs232 = which == RS232;
    Block &port = addBlock(Block(rs232 ? tr("RS232 Parameter") : tr("RS485 Parameter"),
                                 rs232 ? SerialOperations::readRS232 : SerialOperations::readRS485,
                                 rs232 ? SerialOperations::writeRS232 : SerialOperations::writeRS485,
                                 tables.jobs[rs232 ? 0 : 1])
                               .anyLength()
                               .atLeast(rs232 ? PortRecord::settings[StopCombo].end() : tables.rs485Minimum)
                               .gate([this](const DeviceState &device) { return has(tables.serialFrom, device); })
                               .onShown([this, which](const QByteArray &record) { showPort(which, record); })
                               .onCapture([this, which](QByteArray &record) { capturePort(which, record); })
                               .guard([this, which] { return checkPort(which); }));
    if (!rs232) {
        // A reply that stops before the waiting time or the brand its
        // firmware has is cut short: showing it would save the missing bytes
        // as zero, or ask for a waiting time the device never sent. The last
        // value the firmware has tells.
        const Field last = Field(PortRecord::waiting).encodedAs(
            [this](const DeviceState &device) { return has(tables.brandFrom, device); }, PortRecord::brand);
        // With the gateway's thresholds, firmware 1.30 has the waiting time but no brand, so six
        // bytes are enough; firmware 1.33 needs the seventh. Firmware older than 1.29 has neither,
        // and its four-byte reply is accepted.
        port.refuseReadWhen(last, [this](const QVariant &lastWire) {
            const DeviceState device = target().state();
            return !lastWire.isValid() && (has(tables.waitingFrom, device) || has(tables.brandFrom, device));
        });
    }
    if (rs232)
        port.onSaved([this](const QByteArray &record) {
            // When a follow-up write fails, the marks are kept, so the user's edits still count as
            // touched in the next save.
            if (!rs232Saved(record))
                return false;
            clearMarks(RS232, takenSerials[RS232]);
            return true;
        });
    else
        port.onSaved([this](const QByteArray &record) {
            clearMarks(RS485, takenSerials[RS485]);
            // The RS232 mode as the user chose it, when one is chosen.
            QByteArray rs232Record;
            // Without a chosen mode the record stays empty, its mode byte decodes as invalid and
            // serialFlags() leaves out the RS232 bit.
            if (inputs.rs232Mode >= 0)
                PortRecord::mode.encode(rs232Record, rs232Code(inputs.rs232Mode));
            announceTabs(tables.tabWord, serialFlags(rs232Record, record, target().state()));
            return true;
        });
    // Hooked to the RS232 block alone because clearSerial() empties the widgets of both ports.
    if (rs232)
        port.onCleared([this] { clearSerial(); });
    Port &built = ports[which];
    built.group = port.group();
    QGridLayout *grid = port.grid();
    QPushButton *save = port.saveButton();
    // Taken out of the place the block gave it, to be put back beside the combos in column 4.
    grid->removeWidget(save);
    const QStringList labels{tr("Mode:"), tr("Baud Rate:"), tr("Parity Bit:"), tr("Stop Bit:")};
    for (int i = 0; i < 4; ++i) {
        auto *combo = new ThreadComboBox(built.group);
        combo->setEditable(false);
        built.combos[i] = combo;
        // Two pairs to a row: the stop bit, i = 3, gets its label in row 1, column 2 and its combo
        // in column 3.
        grid->addWidget(new QLabel(labels.at(i), built.group), i / 2, (i % 2) * 2);
        grid->addWidget(combo, i / 2, (i % 2) * 2 + 1);
    }
    built.combos[BaudCombo]->QComboBox::addItems(bauds);
    built.combos[ParityCombo]->QComboBox::addItems(parities);
    built.combos[StopCombo]->QComboBox::addItems(stops);
    modes[which] = built.combos[ModeCombo];
    // Modes that depend on the firmware are left out until updateItems() knows the version; the
    // gateway's RS232 list starts as Invalid, UPB and CoolMaster.
    for (const Item &item : rs232 ? tables.rs232Modes : tables.rs485Modes) {
        if (item.from <= 0.0f)
            modes[which]->QComboBox::addItem(item.text);
    }
    grid->addWidget(save, 0, 4, Qt::AlignRight);
    QLabel *help = addHelpIcon(rs232 ? rs232HelpText : rs485HelpText);
    grid->addWidget(help, 1, 4, Qt::AlignRight);
    for (int column : {0, 2, 4})
        grid->setColumnStretch(column, 1);
    for (int column : {1, 3})
        grid->setColumnStretch(column, 2);
    // The parameters as shown before a mode's rule presets them, and whether
    // the mode left showed its own presets there (connected first, so it
    // runs before the rule).
    connect(modes[which], QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, which](int index) {
        // modeShown still holds the mode being left at this point, so presetOf() tells whether
        // that mode had fixed the value. It must be updated after the loop, not before.
        for (int i = BaudCombo; i <= StopCombo; ++i) {
            shownBefore[which][i] = ports[which].combos[i]->currentIndex();
            presetBefore[which][i] = presetOf(which, modeShown[which], i) >= 0;
        }
        modeShown[which] = index;
    });
    // Slots run in the order they were connected, so the snapshot above is complete before this
    // handler changes the parameters.
    connect(modes[which], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            rs232 ? &SerialGatewayPage::rs232ModeChanged : &SerialGatewayPage::rs485ModeChanged);
    for (ThreadComboBox *combo : built.combos)
        UserMark::watch(combo);
    // What the mode the user picked changed of the parameters is the user's
    // choice too, and so is a preset of the mode left that stays shown; a
    // parameter the device's byte shows and the pick leaves stays as it was.
    connect(modes[which], QOverload<int>::of(&QComboBox::activated), this, [this, which] {
        // activated comes from a user's pick, after currentIndexChanged has run the rule. Going
        // from CoolMaster to Convert, for instance, leaves 9600 on screen as an old preset. It is
        // marked here, so capturePort() sends 9600 and not the different rate the device may still
        // hold.
        for (int i = BaudCombo; i <= StopCombo; ++i) {
            if (ports[which].combos[i]->currentIndex() != shownBefore[which][i] || presetBefore[which][i])
                UserMark::mark(ports[which].combos[i]);
            // Picking the mode already shown emits activated without currentIndexChanged, so the
            // snapshot is brought up to date here as well.
            shownBefore[which][i] = ports[which].combos[i]->currentIndex();
            presetBefore[which][i] = presetOf(which, modeShown[which], i) >= 0;
        }
    });
    if (rs232) {
        rs232Help = help;
        return port;
    }

    waiting = new ThreadLineEdit(built.group);
    limitEdit(waiting, 20000, 2, QStringLiteral("2"));
    waitingRow[0] = new QLabel(tr("Waiting Time:"), built.group);
    waitingRow[1] = waiting;
    waitingRow[2] = new QLabel(QStringLiteral("(ms)"), built.group);
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(waitingRow[i], 2, i);
        waitingRow[i]->hide();
    }
    brandChoice = new ThreadRadioButton(tr("AC Brand"), built.group);
    meter = new ThreadRadioButton(tr("Water/Energy Meter"), built.group);
    auto *choices = new QButtonGroup(built.group);
    choices->addButton(brandChoice, 0);
    choices->addButton(meter, 1);
    // A negative threshold means the device has no solar choice. solar then stays null, which is
    // why its other uses test it first.
    if (tables.solarFrom >= 0.0f) {
        solar = new ThreadRadioButton(tr("Solar System"), built.group);
        choices->addButton(solar, 2);
        grid->addWidget(solar, 4, 2, 1, 2);
        solar->hide();
        connect(solar, &QRadioButton::clicked, this, &SerialGatewayPage::radioButtonACBrand_clicked);
    }
    brandChoice->QRadioButton::setChecked(true);
    brand = new ThreadComboBox(built.group);
    brand->setEditable(false);
    // As with the modes, firmware-dependent brands are added later by updateItems().
    for (const Item &item : tables.brands) {
        if (item.from <= 0.0f)
            brand->QComboBox::addItem(item.text);
    }
    grid->addWidget(brandChoice, 3, 0);
    grid->addWidget(brand, 3, 1, 1, 3);
    grid->addWidget(meter, 4, 0, 1, 2);
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // would not compile.
    for (QWidget *widget : {static_cast<QWidget *>(brandChoice), static_cast<QWidget *>(brand),
                            static_cast<QWidget *>(meter)})
        widget->hide();
    // clicked is emitted for a user's click and not for setChecked(), so code that sets a radio
    // button has to see to the brand combo itself.
    for (ThreadRadioButton *radio : {brandChoice, meter})
        connect(radio, &QRadioButton::clicked, this, &SerialGatewayPage::radioButtonACBrand_clicked);
    // Must come after the waiting time, brand and radio buttons are made: portEditors() drops null
    // pointers, so an editor missing at this point would go unwatched without any error.
    for (QWidget *editor : portEditors(RS485))
        UserMark::watch(editor);
    holdPortUntilRead(which, port, help);
    return port;
}

void SerialGatewayPage::holdPortUntilRead(int which, const Block &port, QWidget *help)
{
    // The port's editors and its help take no input until its record was
    // read well; given back, the mode's rule settles which are enabled.
    QVector<QWidget *> held = portEditors(which) << help;
    if (which == RS232 && tables.networkId)
        held << networkId;
    // port refers to the block itself, so the captured reference outlives this call. For RS232 the
    // record alone is not enough: the network ID is sent by the same save and must have been read
    // too.
    keepEditorsUntilRead(held, [this, which, &port] { return port.isRead() && (which == RS485 || networkIdRead); }, [this, which] {
        if (which == RS232) {
            rs232ModeChanged(modes[RS232]->currentIndex());
        } else {
            rs485ModeChanged(modes[RS485]->currentIndex());
            // The mode handler does not decide whether the brand combo is enabled, so the radio
            // buttons' rule is applied after it.
            radioButtonACBrand_clicked();
        }
    });
}

bool SerialGatewayPage::presetsParameters(int which, int mode) const
{
    // An RS232 mode presets whenever its rule denies the user the parameters, Invalid included. On
    // RS485, Invalid greys the parameters out but leaves their values alone.
    if (which == RS232)
        return mode >= 0 && mode < tables.rs232Rules.size() && !tables.rs232Rules.at(mode).userParameters;
    return mode == jablotron || mode == dynalite;
}

int SerialGatewayPage::presetOf(int which, int mode, int combo) const
{
    // Returns the combo index a mode forces, or -1 for no preset. RS232 CoolMaster gives 5, 0 and
    // 1, which is 9600, None and "Stop Bit 1". For RS232 Invalid the baud rate stays -1 while
    // parity and stop bit are still preset.
    if (combo == ModeCombo || !presetsParameters(which, mode))
        return -1;
    if (combo == BaudCombo)
        return which == RS232 ? tables.rs232Rules.at(mode).baud : baud9600;
    // No parity, one stop bit.
    return combo == ParityCombo ? 0 : 1;
}

QVector<QWidget *> SerialGatewayPage::portEditors(int which) const
{
    // The order is part of the contract: markSerials() lists serials in it and clearMarks() pairs
    // them by position. Null entries drop out the same way in both calls, because the widgets do
    // not change after construction.
    QVector<QWidget *> editors;
    for (ThreadComboBox *combo : ports[which].combos)
        editors << combo;
    if (which == RS485)
        editors << waiting << brand << brandChoice << meter << solar;
    editors.removeAll(nullptr);
    return editors;
}

QVector<quint64> SerialGatewayPage::markSerials(int which) const
{
    QVector<quint64> serials;
    for (const QWidget *editor : portEditors(which))
        serials << UserMark::serial(editor);
    return serials;
}

void SerialGatewayPage::clearMarks(int which, const QVector<quint64> &serials)
{
    // Once the job's shows have landed; an edit typed since serials were
    // taken stays (all are cleared when serials is empty: a read).
    whenShown([this, which, serials] {
        // The snapshot is taken again so that the user's next pick is compared with what this read
        // or save left on screen.
        for (int i = BaudCombo; i <= StopCombo; ++i) {
            shownBefore[which][i] = ports[which].combos[i]->currentIndex();
            presetBefore[which][i] = presetOf(which, modeShown[which], i) >= 0;
        }
        const QVector<QWidget *> editors = portEditors(which);
        for (int i = 0; i < editors.size(); ++i) {
            if (serials.isEmpty())
                UserMark::clear(editors.at(i));
            else
                UserMark::clearIf(editors.at(i), serials.value(i));
        }
    });
}

int SerialGatewayPage::rs232Code(int index) const
{
    // An index outside the list, such as -1 for no item, gives code 0, the code of Invalid.
    return index >= 0 && index < tables.rs232Modes.size() ? tables.rs232Modes.at(index).code : 0;
}

int SerialGatewayPage::rs485Code(int index)
{
    return index >= 0 && index < rs485Modes.size() ? rs485Modes.at(index).code : 0;
}

bool SerialGatewayPage::has(float from, const DeviceState &device) const
{
    // A negative threshold means the device type lacks the feature, zero that it has it in any
    // version. A positive one is compared for the table's own type alone: with 1.33, gateway
    // firmware 1.30 fails, while a device of another type passes.
    if (from < 0.0f)
        return false;
    return from == 0.0f || device.type != tables.type || device.version >= from;
}

int SerialGatewayPage::brandCode(int index) const
{
    return index >= 0 && index < tables.brands.size() ? tables.brands.at(index).code : 0;
}

// Fills one port's widgets from its record, then starts dropping the user marks and, for RS232,
// tests the link.
void SerialGatewayPage::showPort(int which, const QByteArray &record)
{
    ThreadComboBox *const *combos = ports[which].combos;
    // A byte past a list is said as read, no item current, until picked.
    const int counts[4] = {0, int(bauds.size()), int(parities.size()), int(stops.size())};
    for (int i = BaudCombo; i <= StopCombo; ++i) {
        const int wire = PortRecord::settings[i].decode(record).toInt();
        // bauds has 11 entries, so a baud byte of 11 selects no item and is shown as the text
        // "11".
        ChoiceReach::showRead(combos[i], wire < counts[i] ? wire : -1, QString::number(wire));
    }
    const QVector<Item> &items = which == RS232 ? tables.rs232Modes : tables.rs485Modes;
    const DeviceState device = target().state();
    const int modeCode = PortRecord::mode.decode(record).toInt();
    int mode = indexOfCode(items, modeCode);
    // A mode the table knows but this firmware lacks is treated as unknown and shown by its
    // number: code 9 on gateway firmware 1.80 appears as "9", since the amplifier starts at 1.81.
    if (mode >= 0 && !present(items.at(mode), tables.type, device))
        mode = -1;
    if (which == RS485) {
        const QVariant wait = PortRecord::waiting.decode(record);
        if (has(tables.waitingFrom, device) && wait.isValid())
            waiting->setText(QString::number(wait.toInt()));
        const QVariant brandWire = PortRecord::brand.decode(record);
        const bool brandKnown = has(tables.brandFrom, device) && brandWire.isValid();
        const int code = brandKnown ? brandWire.toInt() : 0;
        int index = indexOfCode(tables.brands, code);
        // A device that sends no brand leaves the radio buttons and the brand combo as they were.
        if (!brandKnown) {
            // Tested ahead of the list, where codes 5 and 19 do not occur. If the firmware does
            // not have the meter or the solar system, the code falls through to the brand combo
            // and is shown there as a bare number.
            index = -1;
        } else if (code == meterCode && meterAllowed(device)) {
            meter->setChecked(true);
            // Set by hand, because checking the radio button from code does not emit clicked.
            brand->setEnabled(false);
            index = -1;
        } else if (solar && code == solarCode && has(tables.solarFrom, device)) {
            solar->setChecked(true);
            brand->setEnabled(false);
            index = -1;
        } else {
            brandChoice->setChecked(true);
            if (index >= 0 && !present(tables.brands.at(index), tables.type, device))
                index = -1;
            ChoiceReach::showRead(brand, index, QString::number(code));
        }
    } else if (tables.amplifierIndex >= 0 && mode == tables.amplifierIndex && room) {
        // The room is not in the record but in the project. It is looked up for the captured zone,
        // and the mark is dropped because the value shown is the stored one.
        room->setCurrentIndex(zoneRoomIndex(inputs.zone));
        UserMark::clear(room);
    }
    // The mode last: its rule presets what it fixes over what the device said.
    ChoiceReach::showRead(combos[ModeCombo], mode, QString::number(modeCode));
    // The user's marks go once these shows have landed.
    clearMarks(which, {});
    if (which == RS232)
        testLink(mode);
}

void SerialGatewayPage::testLink(int rs232Mode)
{
    // The null test is needed besides the comparison: without a Paradox mode the index may be
    // negative, and an unknown mode is -1 as well.
    if (!linkStatus || rs232Mode != tables.paradoxIndex)
        return;
    const BusReply reply = call(SerialOperations::testLink);
    // The link counts as up when the call succeeded, the status is good and the state is 0. A
    // failed call is shown as a failed link and not reported as an error; ok() is tested first, so
    // its content is not decoded.
    const bool up = reply.ok() && linkReplyStatus.decode(reply.content()).toInt() == Bus::replyOk
        && linkState.decode(reply.content()).toInt() == 0;
    QPalette palette = linkStatus->palette();
    palette.setColor(QPalette::WindowText, up ? Qt::green : Qt::red);
    linkStatus->setPalette(palette);
    linkStatus->setText(up ? tr("Link Successfully!") : tr("Link Fail!"));
}

// Builds the record to send, field by field. Say an RS232 port in Convert mode was read as 03 0C
// 00 01, its baud byte beyond the list, and the user changes the parity to Even: 03 0C 01 01 goes
// out, the unlisted baud byte untouched.
void SerialGatewayPage::capturePort(int which, QByteArray &record)
{
    const Block &block = *blocks[which == RS232 ? 0 : 2];
    // The record the device holds: the one read, or the one last saved.
    const QByteArray held = block.record();
    // Remembers the state of the marks at this moment, so that clearMarks() can spare an edit made
    // while the save is running.
    takenSerials[which] = markSerials(which);
    const bool known = block.isRead();
    QByteArray sent;
    // A field whose editors the user left alone since the read or the last
    // save goes back as the device holds it; a touched one as its code.
    const auto untouched = [&](const Field &field, std::initializer_list<const QWidget *> editors) {
        for (const QWidget *editor : editors) {
            if (UserMark::isMarked(editor))
                return false;
        }
        // Besides being unmarked, the field must really be there in the held record; a record too
        // short for it, or none read, makes the caller encode what the editors show.
        if (known && field.decode(held).isValid()) {
            field.copyRaw(sent, held);
            return true;
        }
        return false;
    };
    ThreadComboBox *const *combos = ports[which].combos;
    const int modeShown = combos[ModeCombo]->currentIndex();
    for (int i = ModeCombo; i <= StopCombo; ++i) {
        const Field &field = PortRecord::settings[i];
        const int index = combos[i]->currentIndex();
        // A parameter the mode shown sets itself goes out as its combo shows
        // it, touched or not: the device's own byte is no longer on screen.
        const bool preset = presetOf(which, modeShown, i) >= 0;
        if (!preset && untouched(field, {combos[i]}))
            continue;
        // The mode goes out as its code, the parameters as their list positions. qMax() turns "no
        // item", -1, into 0.
        if (i == ModeCombo)
            field.encode(sent, which == RS232 ? rs232Code(index) : rs485Code(index));
        else
            field.encode(sent, qMax(0, index));
    }
    if (which == RS232) {
        record = sent;
        return;
    }
    const DeviceState device = deviceState();
    // The record's length follows the firmware: four bytes without the waiting time, six with it,
    // seven when the brand is added.
    if (!has(tables.waitingFrom, device)) {
        record = sent;
        return;
    }
    if (!untouched(PortRecord::waiting, {waiting}))
        PortRecord::waiting.encode(sent, waiting->text().toInt());
    // A choice the device does not know sends no brand byte.
    const bool meterChosen = meter->isChecked();
    const bool solarChosen = solar && solar->isChecked();
    if (!has(tables.brandFrom, device) || (meterChosen && !meterAllowed(device))
        || (solarChosen && !has(tables.solarFrom, device))) {
        record = sent;
        return;
    }
    // untouched() has already copied the held byte into sent when it returns true, so nothing is
    // left to encode in this branch.
    if (untouched(PortRecord::brand, {brand, brandChoice, meter, solar}))
        record = sent;
    else if (meterChosen)
        PortRecord::brand.encode(sent, meterCode);
    else if (solarChosen)
        PortRecord::brand.encode(sent, solarCode);
    else
        PortRecord::brand.encode(sent, brandCode(brand->currentIndex()));
    record = sent;
}

bool SerialGatewayPage::checkPort(int which)
{
    static const QString missing[4] = {QStringLiteral("Please select mode!"), QStringLiteral("Please select baud rate!"),
                                       QStringLiteral("Please select parity bit!"),
                                       QStringLiteral("Please select stop bit!")};
    for (int i = ModeCombo; i <= StopCombo; ++i) {
        // A code said as read goes as read.
        const ThreadComboBox *combo = ports[which].combos[i];
        // An empty combo is refused unless it displays a code that was read but is not in the
        // list.
        if (combo->currentIndex() < 0 && !ChoiceReach::saysAsRead(combo)) {
            emit signalsMessage(missing[i], InfoFailure);
            return false;
        }
    }
    if (which == RS232) {
        if (!networkIdRead) {
            emit signalsMessage(notReadYet, InfoFailure);
            return false;
        }
        // The test for a valid upbIndex keeps "no mode selected", -1, from matching a table
        // without UPB.
        if (tables.upbIndex >= 0 && modes[RS232]->currentIndex() == tables.upbIndex && networkId->text().isEmpty()) {
            emit signalsMessage(QStringLiteral("Please input network id!"), InfoFailure);
            return false;
        }
        // Two rows of the zone whose room the Save writes: refused before
        // the port goes out.
        if (room && UserMark::isMarked(room) && modes[RS232]->currentIndex() == tables.amplifierIndex) {
            // Zones are numbered from 1 in the project and from 0 in the combo. An unmarked room
            // is not checked here, since the clash concerns a room the user picked.
            const QString clash = ProjectRows::clash(
                {ProjectRows::audioRow(3, subnetId, deviceId, (zone ? qMax(0, zone->currentIndex()) : 0) + 1)});
            if (!clash.isEmpty()) {
                emit signalsMessage(clash, InfoFailure);
                return false;
            }
        }
        return true;
    }
    const DeviceState device = deviceState();
    // Required in every RS485 mode, even where the field is hidden, because capturePort() puts the
    // waiting time into the record whenever the firmware has it.
    if (has(tables.waitingFrom, device) && waiting->text().isEmpty()) {
        emit signalsMessage(QStringLiteral("Please input waiting time!"), InfoFailure);
        return false;
    }
    // The brand is asked for while AC Brand is chosen; the meter and the solar system have fixed
    // codes and need no list entry.
    if (has(tables.brandFrom, device) && brandChoice->isChecked() && brand->currentIndex() < 0
        && !ChoiceReach::saysAsRead(brand)) {
        emit signalsMessage(QStringLiteral("Please select ac brand!"), InfoFailure);
        return false;
    }
    return true;
}

void SerialGatewayPage::captureInputs(int job)
{
    GeneralPage::captureInputs(job);
    // The save steps work from these copies and not from the widgets, so edits made while a job
    // runs do not leak into it.
    inputs.zone = zone ? qMax(0, zone->currentIndex()) : 0;
    inputs.room = room && room->currentIndex() >= 0 ? room->currentData().toInt() : -1;
    // Serves twice: a value other than 0 tells rs232Saved() that the user picked the room, and the
    // value itself lets it clear just that mark afterwards.
    inputs.roomMark = room ? UserMark::serial(room) : 0;
    inputs.rs232Mode = modes[RS232]->currentIndex();
    inputs.password = passwordBytes(password->text());
    inputs.networkId = networkId->text();
}

// Runs after the device accepted the RS232 record and writes what belongs to the mode: the network
// ID to the device for UPB, the zone's room to the project for the amplifier. A false return keeps
// the port's marks, although the port record itself is already stored on the device.
bool SerialGatewayPage::rs232Saved(const QByteArray &record)
{
    const int mode = inputs.rs232Mode;
    // Testing mode first keeps -1 from matching an upbIndex that is not set.
    if (mode >= 0 && mode == tables.upbIndex) {
        QByteArray idRecord;
        networkIdField.encode(idRecord, inputs.networkId.toInt() & 0xFF);
        const BusReply reply = call(SerialOperations::writeNetworkId, idRecord);
        if (!check(reply, SerialOperations::writeNetworkId))
            return false;
    }
    QString gaveUp;
    // The && chain matters: the project is rewritten in amplifier mode alone, and the error branch
    // is entered if that rewrite fails.
    if (mode >= 0 && mode == tables.amplifierIndex
        && !ProjectRows::rewriteAudio(3, target().subnetId, target().deviceId, inputs.zone + 1, inputs.room,
                                      inputs.roomMark != 0, &gaveUp)) {
        report(ProjectRowWriter::failureText(tr("The settings were saved, but the project could not be updated!")));
        return false;
    }
    if (!gaveUp.isEmpty())
        report(gaveUp, InfoTip);
    if (room) {
        const quint64 roomMark = inputs.roomMark;
        // Queued to the page's own thread. The captured serial goes with it, so a room picked
        // after the capture keeps its mark.
        QMetaObject::invokeMethod(this, [this, roomMark] { UserMark::clearIf(room, roomMark); }, Qt::QueuedConnection);
    }
    // The RS485 half comes from the record its block holds, since this save did not change that
    // port.
    announceTabs(tables.tabWord, serialFlags(record, blocks[2]->record(), target().state()));
    testLink(mode);
    return true;
}

QByteArray SerialGatewayPage::passwordBytes(const QString &text) const
{
    // An empty result is what the console's save hook takes as "send no password".
    if (text.isEmpty())
        return QByteArray();
    QByteArray bytes = text.toLatin1();
    // The six-character form always sends six bytes, a short password zero-filled.
    if (tables.passwordLength == 6)
        return bytes.leftJustified(6, '\0', true);
    return bytes.left(4);
}

// Packs the state of both ports into bits: 1 for RS232 in Convert, 2 for RS485 in Convert, 4 for a
// Modbus master with the meter, 8 for one with the solar system. RS232 mode 3 together with RS485
// mode 5 and brand 5 gives 5, provided the firmware allows the meter. A byte missing from a record
// leaves its bits unset.
uint SerialGatewayPage::serialFlags(const QByteArray &rs232, const QByteArray &rs485, const DeviceState &device) const
{
    uint flags = 0;
    const QVariant rs232Mode = PortRecord::mode.decode(rs232);
    const QVariant rs485Mode = PortRecord::mode.decode(rs485);
    if (rs232Mode.isValid() && rs232Mode.toInt() == convertCode)
        flags |= 1;
    if (rs485Mode.isValid() && rs485Mode.toInt() == convertCode)
        flags |= 2;
    const QVariant brand = PortRecord::brand.decode(rs485);
    // The brand byte counts in Modbus-Master mode alone; in another mode it may still hold an old
    // choice. This local brand hides the combo of the same name.
    const bool master = brand.isValid() && rs485Mode.toInt() == masterCode;
    if (master && brand.toInt() == meterCode && meterAllowed(device))
        flags |= 4;
    if (master && brand.toInt() == solarCode && has(tables.solarFrom, device))
        flags |= 8;
    return flags;
}

void SerialGatewayPage::clearSerial()
{
    // Each port's mode combo is emptied first. Its handlers preset nothing for index -1, so the
    // parameters emptied after it stay empty.
    for (const Port &port : ports) {
        for (ThreadComboBox *combo : port.combos)
            ChoiceReach::showRead(combo, -1, QString());
    }
    networkId->setText(QString());
    if (linkStatus)
        linkStatus->setText(QString());
    if (room)
        room->setCurrentIndex(0);
    waiting->setText(QString());
    brandChoice->setChecked(true);
    ChoiceReach::showRead(brand, -1, QString());
    brand->setEnabled(true);
}

// Adds or removes the entries that depend on the firmware, finding them by exact text. Additions
// go to the end, yet other code takes combo indexes as table positions, so a table must list its
// unconditional items first and the rest by rising version. Gateway firmware 1.50, for example,
// shows RS232 entries 0 to 4, in step with the table.
void SerialGatewayPage::updateItems(ThreadComboBox *combo, const QVector<Item> &items)
{
    const DeviceState device = deviceState();
    for (const Item &item : items) {
        // Already put in by addPort(), and not dependent on the version.
        if (item.from <= 0.0f)
            continue;
        const int at = combo->findText(item.text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        const bool wanted = present(item, tables.type, device);
        if (wanted && at < 0)
            combo->QComboBox::addItem(item.text);
        else if (!wanted && at >= 0)
            combo->QComboBox::removeItem(at);
    }
}

void SerialGatewayPage::setDlgChanged()
{
    // The lists are settled before the handlers below run. Those are called directly because their
    // result depends on the firmware too, and no signal comes when the current index stays the
    // same.
    updateItems(modes[RS232], tables.rs232Modes);
    updateItems(modes[RS485], tables.rs485Modes);
    updateItems(brand, tables.brands);
    // What the modes show, now for this firmware.
    rs232ModeChanged(modes[RS232]->currentIndex());
    rs485ModeChanged(modes[RS485]->currentIndex());
}

// Applies everything that follows from the RS232 mode. It runs on a change of mode, after a
// firmware change and when the held editors are given back, so it must give the same result when
// repeated.
void SerialGatewayPage::rs232ModeChanged(int index)
{
    for (QWidget *widget : networkRow) {
        // These entries are null for tables without a network ID; the zone row is tested below for
        // the same reason.
        if (widget)
            widget->setVisible(index >= 0 && index == tables.upbIndex);
    }
    const ModeRule rule = index >= 0 && index < tables.rs232Rules.size() ? tables.rs232Rules.at(index) : ModeRule();
    ThreadComboBox *const *combos = ports[RS232].combos;
    for (int i = BaudCombo; i <= StopCombo; ++i)
        combos[i]->QComboBox::setEnabled(rule.userParameters);
    // No mode shown (nothing read): nothing preset, the parameters stay empty.
    presetParameters(RS232, index);
    for (QWidget *widget : zoneRow) {
        if (widget)
            widget->setVisible(index == tables.amplifierIndex);
    }
    const bool paradox = tables.paradoxIndex >= 0 && index == tables.paradoxIndex;
    if (linkStatus)
        linkStatus->QLabel::setVisible(paradox);
    // The console depends on the modes of both ports, so both mode handlers call this.
    applyConsoleRule();
    // Null unless the derived page sets it, as GeneralTemplate7 does late in its constructor.
    if (paradoxGroup)
        paradoxGroup->setVisible(paradox);
}

void SerialGatewayPage::rs485ModeChanged(int index)
{
    const DeviceState device = deviceState();
    // index is a position in the mode list, so it is compared with modbusMaster, 3, and not with
    // masterCode.
    const bool master = index == modbusMaster;
    for (QWidget *widget : waitingRow)
        widget->setVisible(master && has(tables.waitingFrom, device));
    brandChoice->setVisible(master && has(tables.brandFrom, device));
    brand->setVisible(master && has(tables.brandFrom, device));
    meter->setVisible(master && meterAllowed(device));
    if (solar)
        solar->setVisible(master && has(tables.solarFrom, device));
    applyConsoleRule();
    // Invalid is disabled here but not preset, so its parameters keep the values that were read.
    const bool fixed = index == 0 || index == jablotron || index == dynalite;
    ThreadComboBox *const *combos = ports[RS485].combos;
    for (int i = BaudCombo; i <= StopCombo; ++i)
        combos[i]->QComboBox::setEnabled(!fixed);
    presetParameters(RS485, index);
}

void SerialGatewayPage::presetParameters(int which, int mode)
{
    for (int i = BaudCombo; i <= StopCombo; ++i) {
        const int preset = presetOf(which, mode, i);
        if (preset >= 0)
            ports[which].combos[i]->QComboBox::setCurrentIndex(preset);
    }
}

void SerialGatewayPage::applyConsoleRule()
{
    // The ports are built before the console, and RS232 before RS485, so this block and the RS485
    // combo below can still be null during construction.
    if (!blocks[3])
        return;
    const int i = modes[RS232]->currentIndex();
    const int j = modes[RS485] ? modes[RS485]->currentIndex() : -1;
    const bool paradox = tables.paradoxIndex >= 0 && i == tables.paradoxIndex;
    // The console belongs to Paradox on RS232 or Jablotron on RS485. With both chosen, the Paradox
    // rule below still hides the lighting.
    const bool shown = has(tables.consoleFrom, deviceState()) && (paradox || j == jablotron);
    consoleGroup()->setVisible(shown);
    // A Paradox panel has a console but no lighting.
    for (QWidget *widget : qAsConst(lightingRows))
        widget->setVisible(!paradox);
}

int SerialGatewayPage::zoneRoomIndex(int zoneIndex) const
{
    // Takes a zone counted from 0 and asks the project for it counted from 1. Callers must make
    // sure that room exists. A room that is not in the list falls back to the entry whose data is
    // -1.
    const int found = room->findData(ProjectRows::audioRoom(3, target().subnetId, target().deviceId, zoneIndex + 1));
    return found >= 0 ? found : room->findData(-1);
}

void SerialGatewayPage::zoneChanged(int index)
{
    if (index < 0 || !room)
        return;
    // Replaces a room picked for the previous zone but not yet saved.
    room->QComboBox::setCurrentIndex(zoneRoomIndex(index));
    // The zone's room as the project holds it.
    UserMark::clear(room);
}

void SerialGatewayPage::radioButtonACBrand_clicked()
{
    brand->QComboBox::setEnabled(brandChoice->isChecked());
}

// ---- the members

namespace {

const QVector<SerialGatewayPage::Item> fixedBrands{{"Toshiba-TCB-IFMB640TLE", 0},
                                                   {"Toshiba-TCB-IFMB641TLE", 1},
                                                   {"Daikin-DTA116A51", 2},
                                                   {"IntesisBox-Single", 3},
                                                   {"IntesisBox-Multi", 4}};

// Tables for type 32856, where most features arrived with later firmware, so nearly each list
// carries versions.
SerialGatewayPage::Tables gatewayTables()
{
    SerialGatewayPage::Tables t;
    t.type = 32856;
    t.rs232Modes = {{"Invalid", 0},
                    {"UPB", 1},
                    {"CoolMaster", 2},
                    {"Convert", 3, 1.14f},
                    {"HDBASET VIDEO MATRIX", 6, 1.44f},
                    {"4ZONE AMPLIFIER", 9, 1.81f},
                    {"Paradox", 10, 2.05f}};
    // One rule per entry of rs232Modes, matched by position: whether the user sets the parameters,
    // then the preset baud index, -1 for none. A mode added above needs its rule at the same place
    // here.
    t.rs232Rules = {{false, -1},         {false, baud4800},   {false, baud9600}, {true, -1},
                    {false, baud115200}, {false, baud115200}, {true, -1}};
    t.rs485Modes = {{"Invalid", 0},
                    {"Convert", 3},
                    {"Modbus-Slave", 4, 1.29f},
                    {"Modbus-Master", 5, 1.29f},
                    {"Jablotron", 7, 1.48f},
                    {"Dynalite", 8, 1.51f}};
    t.brands = {{"Toshiba-TCB-IFMB640TLE", 0},
                {"Toshiba-TCB-IFMB641TLE", 1},
                {"Daikin-DTA116A51", 2, 1.37f},
                {"IntesisBox-Single", 3, 1.37f},
                {"IntesisBox-Multi", 4, 1.37f},
                {"AER.MT.MODBUS", 6, 1.62f},
                {"Schneider-TC900", 7, 1.64f},
                {"Honeywell TF228", 8, 1.66f},
                {"Actron-Air-BMS", 9, 1.72f},
                {"TemperZone UC8", 10, 1.73f},
                {"Daikin Altherma HPC", 11, 1.77f},
                {"SUMSUNG-MIM-B19N", 12, 1.88f},
                {"OLIMPIA SPLENDID BI2 AIR", 13, 1.95f},
                {"Rheem RSIN BMS", 14, 1.96f},
                {"Siemens RDF302", 15, 2.00f},
                {"Ventilclima", 16, 2.01f},
                {"Johnson T8600", 17, 2.06f},
                {"LG PMBUSB00A", 18, 2.08f},
                {"Trane", 20, 2.13f},
                {"Schneider-SpaceLogic-TH900", 22, 2.18f},
                {"ZENIT", 25, 2.20f},
                {"Sanys", 28, 2.24f}};
    t.networkId = true;
    // These three are positions in rs232Modes, not codes: the amplifier has code 9 at position 5,
    // Paradox code 10 at position 6.
    t.upbIndex = 1;
    t.amplifierIndex = 5;
    t.paradoxIndex = 6;
    t.serialFrom = 1.14f;
    t.waitingFrom = 1.29f;
    t.brandFrom = 1.33f;
    t.meterFrom = 1.75f;
    t.solarFrom = 2.12f;
    t.consoleFrom = 1.48f;
    // The first four bytes are enough for the oldest firmware; the check in addPort() asks for
    // more where the firmware sends more.
    t.rs485Minimum = 4;
    // Job numbers have to differ within one page: GeneralTemplate7 also uses 4 and 8 to 11.
    t.jobs[0] = 5;
    t.jobs[1] = 6;
    t.jobs[2] = 7;
    t.tabWord = 1;
    t.passwordLength = 6;
    return t;
}

// Tables for type 32912. What is not set here keeps the default given in Tables, job numbers and
// most thresholds among them.
SerialGatewayPage::Tables converterTables()
{
    SerialGatewayPage::Tables t;
    t.type = 32912;
    t.rs232Modes = {{"Invalid", 0},    {"UPB", 1}, {"CoolMaster", 2}, {"Convert", 3}, {"HDBASET VIDEO MATRIX", 6},
                    {"4ZONE AMPLIFIER", 9, 1.04f}};
    t.rs232Rules = {{false, -1},         {false, baud4800}, {false, baud9600}, {true, -1}, {false, baud115200},
                    {false, baud115200}};
    t.rs485Modes = rs485Modes;
    // The brands without a version come first, followed by the others in rising version order, as
    // updateItems() needs. The codes have gaps, so position and code differ from the sixth entry
    // on.
    t.brands = fixedBrands
        + QVector<SerialGatewayPage::Item>{{"AER.MT.MODBUS", 6, 1.02f},        {"Schneider-TC900", 7, 1.02f},
                                           {"Honeywell TF228", 8, 1.02f},      {"Actron-Air-BMS", 9, 1.02f},
                                           {"TemperZone UC8", 10, 1.02f},      {"Daikin Altherma HPC", 11, 1.04f},
                                           {"SUMSUNG-MIM-B19N", 12, 1.05f},    {"Carrier Thermostat", 21, 1.10f},
                                           {"York Thermostat", 23, 1.13f},     {"SABIANA", 24, 1.14f},
                                           {"Vaillant-aro-VAIR-pro", 26, 1.15f}, {"Midea GW MOD", 27, 1.16f}};
    t.meterFrom = 1.02f;
    t.networkId = true;
    t.upbIndex = 1;
    t.amplifierIndex = 5;
    return t;
}

SerialGatewayPage::Tables cBusTables()
{
    SerialGatewayPage::Tables t;
    t.type = 32952;
    // Code 10 is C-BUS here but Paradox on the gateway. Since paradoxIndex is not set, none of the
    // Paradox handling applies to it.
    t.rs232Modes = {{"Invalid", 0}, {"Convert", 3}, {"CLIPSAL C-BUS", 10}};
    t.rs232Rules = {{false, -1}, {true, -1}, {false, baud9600}};
    t.rs485Modes = rs485Modes;
    t.brands = fixedBrands
        + QVector<SerialGatewayPage::Item>{{"AER.MT.MODBUS", 6},   {"Schneider-TC900", 7},    {"Honeywell TF228", 8},
                                           {"Actron-Air-BMS", 9},  {"TemperZone UC8", 10},    {"Daikin Altherma HPC", 11},
                                           {"SUMSUNG-MIM-B19N", 12}};
    return t;
}

} // namespace

bool GeneralTemplate7::hasServerStyle(const DeviceState &device)
{
    // Also handed to NetworkInterface as its gate; a device of another type passes whatever its
    // version.
    return device.type != 32856 || device.version >= 1.93f;
}

// Adds to the common serial page what this type has besides: the device lock, the network settings
// and the Paradox command table, each with its own firmware gate and job numbers.
GeneralTemplate7::GeneralTemplate7(QWidget *parent)
    : SerialGatewayPage(parent, gatewayTables())
{
    setObjectName(QStringLiteral("GeneralTemplate7"));
    // Makes a gate for a minimum version. The version is captured by value, because the gate is
    // used long after this call has returned.
    const auto from = [](float version) {
        return [version](const DeviceState &device) { return device.type != 32856 || device.version >= version; };
    };
    deviceLock = new DeviceLock(this, 4, from(1.23f));
    addSelectExtra(deviceLock->box());
    lockHelp = addHelpIcon(DeviceLock::helpText);
    addSelectExtra(lockHelp);
    addEarlyReadStep([this] { return deviceLock->read(); });
    holdInJob(1, deviceLock->box());
    // The job number must be the one given to DeviceLock above; likewise 8, 9 and 10 below match
    // the list given to NetworkInterface.
    addJob(4, [this] { deviceLock->save(); });

    network = new NetworkInterface(*this, hasServerStyle, {8, 9, 10});
    giveHelp(network->helpIcon(), [this] { return network->helpText(); });
    addGroup(network->widget(), RightColumn);
    const Gate hasNetwork = from(1.03f);
    // Firmware without a network section skips the read and the step still counts as successful,
    // so it does not fail the whole read.
    addReadStep([this, hasNetwork] { return !hasNetwork(target().state()) || network->read(); }, network->widget());
    addJob(8, [this] { network->saveServer(); });
    addJob(9, [this] { network->saveDns(); });
    addJob(10, [this] { network->saveLan(); });

    Block paradox(tr("Paradox Univer Swtich Command"), SerialOperations::readParadox, SerialOperations::writeParadox,
                  11);
    const QStringList columns{tr("Subnet ID"), tr("Device ID"), tr("UV NO"), tr("Status")};
    const QStringList rows{tr("Vacation:"), tr("Away:"), tr("Night:"), tr("Disarm:"),
                           tr("Burglar:"),  tr("Fire:"), tr("Panic:")};
    for (int c = 0; c < 4; ++c)
        paradox.caption(0, 1 + c, columns.at(c), Qt::AlignCenter);
    for (int r = 0; r < 7; ++r) {
        paradox.caption(1 + r, 0, rows.at(r));
        // Row by row, four bytes to a row: the status of Fire, r = 5 and c = 3, is byte 23. Seven
        // rows make the 28 bytes demanded below.
        for (int c = 0; c < 4; ++c)
            paradox.cell(1 + r, 1 + c, Field::u8(4 * r + c).shownAs(EditorKind::LineEdit));
    }
    paradox.length(28).gate(from(2.05f));
    // paradox has been moved from after this line; the guard and the group must go through table.
    Block &table = addBlock(std::move(paradox), RightColumn);
    table.guard([this, &table] {
        // Each field of this block is a line edit, as the cells above were declared, so the cast
        // holds for the whole range.
        for (int i = 0; i < table.fieldCount(); ++i) {
            if (table.widgetAs<QLineEdit>(i)->text().isEmpty()) {
                emit signalsMessage(QStringLiteral("Please input subnet id and device id!"), InfoFailure);
                return false;
            }
        }
        return true;
    });
    // From here on rs232ModeChanged() shows or hides the group with the Paradox mode.
    paradoxGroup = table.group();
    paradoxGroup->hide();
}

void GeneralTemplate7::setDlgChanged()
{
    const DeviceState device = deviceState();
    // Repeats the 1.23 threshold given to DeviceLock in the constructor; the 1.03 below repeats
    // that of the network read step. Each pair must be changed together.
    deviceLock->box()->setVisible(device.type != 32856 || device.version >= 1.23f);
    SerialGatewayPage::setDlgChanged();
    network->widget()->setVisible(device.type != 32856 || device.version >= 1.03f);
    network->applyGate(device);
}

void GeneralTemplate7::clearFields()
{
    SerialGatewayPage::clearFields();
    deviceLock->clear();
    network->clear();
}

void GeneralTemplate7::captureInputs(int job)
{
    SerialGatewayPage::captureInputs(job);
    // The network jobs need their editors' values captured as well, so the base version alone is
    // not enough.
    network->capture(job);
}

// Differs from the common page in its tables alone, as does the class after it.
GeneralTemplate8::GeneralTemplate8(QWidget *parent)
    : SerialGatewayPage(parent, converterTables())
{
    setObjectName(QStringLiteral("GeneralTemplate8"));
}

GeneralTemplate59::GeneralTemplate59(QWidget *parent)
    : SerialGatewayPage(parent, cBusTables())
{
    setObjectName(QStringLiteral("GeneralTemplate59"));
}
