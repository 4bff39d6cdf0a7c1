// Every General page class against the simulated device, from one table
// written out from the page descriptions: the reads of job 1 in order and
// where a failure stops them, the gates either side of their thresholds, the
// saves (refused before a read, then the bytes sent), the caps of the edits
// and device texts shown as they are.
#include "broadcastsocket.h"
#include "comgatewaygeneralpage.h"
#include "audiomatrixgeneralpage.h"
#include "busconvertergeneralpage.h"
#include "convertergeneralpage.h"
#include "knxgeneralpage.h"
#include "lcdpanelgeneralpage.h"
#include "generaltemplates.h"
#include "dmxgeneralpage.h"
#include "hotelgeneralpage.h"
#include "panelgeneralpages.h"
#include "motorgeneralpage.h"
#include "airpurifierpage.h"
#include "outputgeneralpages.h"
#include "valvecontrollerpage.h"
#include "serialgatewaypage.h"
#include "securitygeneralpage.h"
#include "switchgeneralpages.h"
#include "wifigeneralpages.h"
#include "roomcontrollerpages.h"
#include "sensorgeneralpages.h"
#include "motionsensorpages.h"
#include "temperaturemodulepage.h"
#include "musicpanelpage.h"
#include "universaldimmerpage.h"
#include "zigbeegatewaypage.h"
#include "globals.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "tabsets.h"
#include "simdevice.h"
#include "testenv.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::button;
using PageFixture::group;
using PageFixture::waitIdle;

// An index past the group's last edit gives a null pointer, not a failed lookup. caps and
// levelReadPastCap test the result before using it; the other callers name edits they know the
// page has.
QLineEdit *edit(QWidget *page, const QString &title, int index)
{
    const QList<QLineEdit *> all = PageFixture::edits(page, title);
    return index < all.size() ? all.at(index) : nullptr;
}

// The address lies in the loopback range, so the simulated device and the page under test talk
// within this machine. init passes the same constant to the bus and to SimDevice, and the two have
// to agree.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
// Compared as a whole string, so the missing spaces after the commas belong to it. saves expects
// this text from each Save marked Refused that gives no refusal text of its own.
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");
const QByteArray markupFirmware("<b>Kez</b> V2.05");

// One read of job 1: operation, sub-command (-1: none; above 0xFF: two
// bytes, such as 0xBC01), the reply content as the device sends it, and the
// message when it fails (refused, or short for replies without a status
// byte).
struct Step
{
    // The code in bytes 21 and 22 of the request. One code can carry unrelated reads on different
    // pages: 0xE010 is the LED luminance on the panels, the motion switch on some sensors and the
    // blue LED on others. A name such as "E010" in an expected list has to be read together with
    // its page.
    quint16 operation;
    // Zero is a real sub-command (0x2024 with 0x00 is the black-out read), which is why absence is
    // -1 and the code tests for "< 0". The sign also decides how answer() files the reply:
    // directly on the device, or in the map that a responder searches.
    int sub;
    // With a sub-command, the reply opens with its echo, one byte or two. An 0xF8 right behind the
    // echo counts as a status byte, and readJob looks at exactly that place to decide how a
    // failing reply is built.
    QByteArray reply;
    // The wording also sets how many requests readJob expects. A text that ends in "(Time Out)!"
    // and does not start with "Failed To " means three requests for the step; with other wordings
    // it is asked for once.
    QString failed;
    // A failed read job 1 goes past (a record whose check value fails).
    bool goesOn = false;
};

// A Save after the read with nothing changed: its group, and the request's
// operation and content.
struct Save
{
    // The group's title, by which the Save button is found. Titles are held as Qt takes them, so
    // an ampersand is doubled, as in "Temperature Calibration && Broadcast Temperature".
    QString group;
    // Often two above the read's code (0x0280 is read, 0x0282 written), but not by rule: LED
    // colours are read by 0xA138 and written by 0xA136, and the 0x2024 records use one code for
    // both and differ in the sub-command.
    quint16 operation;
    // The whole content of the write, with the sub-command first where there is one. saves also
    // cuts the simulated acknowledgement's echo from the front of it, so a wrong first byte here
    // spoils the reply as well as the comparison.
    QByteArray content;
    // Before a read: refused with a message, gated off (silent), or sent.
    enum Before { Refused, Silent, Sent } before = Refused;
    // What a refusal before the read says, when not the not-read text (a
    // choice the save needs is not made yet).
    QString refusal;
    // The bytes of the sub-command the reply repeats.
    int echo = 1;
};

// Filled by position, in the order name, type, steps, saves. Tests address steps and saves by
// their index, and workingStatus relies on the third step of GeneralTemplate2 being the status
// read, so inserting a step in front of another can shift what a test changes.
struct PageRow
{
    // The key for row() and makePage and the file name of the screenshot. It has to be spelled the
    // same in the table and in the factory map.
    QString name;
    // Handed to the page by setDeviceContext, where it opens or closes gates together with the
    // firmware. The simulated device itself is built with type 600 whatever the row says.
    int type;
    // Order matters: readJob compares the complete list of requests, so a step that is missing,
    // extra or swapped fails the test.
    QVector<Step> steps;   // after firmware, comment and MAC
    QVector<Save> saves;
};

// fromHex skips characters that are not hex digits, which lets the table set spaces between the
// fields of a record: "f8 3c 01" and "f83c01" both give the three bytes F8 3C 01.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

const Step manualStep{0x0280, -1, hex("00"), "Failed To Get Manual Programming!"};
// The content equals the reply of manualStep, as nothing is changed between the read and the Save.
// That is the pattern of the table: what was read has to come back, and rows where the page alters
// or drops bytes are the exceptions.
const Save manualSave{"Manual Programming", 0x0282, hex("00")};
// The two-flag form: key not set, the hidden relay's 1 goes back as it came.
const Step flagsStep{0x0280, -1, hex("0001"), "Failed To Get Manual Programming!"};
const Save flagsSave{"Manual Programming", 0x0282, hex("0001")};

// Panels' records as the device sends them. LED colours: a byte the page
// does not look at, then R, G, B per button.
QByteArray colourReply(int buttons, char first = char(0xEE))
{
    // The default 0xEE differs from the state byte that colourSave puts in its place. A page that
    // copied the byte it should ignore into its write would send EE where 00 is expected, and the
    // comparison in saves would show it.
    QByteArray reply(1, first);
    // Three bytes for each button, so the reply for 8 buttons is 1 + 8 × 3 = 25 bytes. It has no
    // status byte and no sub-command, and an LED row on pages without buttons counts as a button
    // here.
    for (int i = 0; i < buttons; ++i)
        reply += QByteArray::fromHex("102030");
    return reply;
}
// What the page writes for the colours of colourReply: the ignored first byte is cut off by mid(1)
// and the state takes its place. colourSave(3, 1) gives 01 followed by 10 20 30 three times, ten
// bytes, as GeneralTemplate33 sends; the other rows use state 0.
QByteArray colourSave(int buttons, char state = 0)
{
    return QByteArray(1, state) + colourReply(buttons).mid(1);
}
// Shared by the pages with eight buttons. The colour write lies two below this read, so the rule
// "write is read plus two" in codeNoItemNames does not hold for colours, and a colour case could
// not be added there as it stands.
const Step colours8{0xA138, -1, colourReply(8), "Failed To Get LED Color!"};
// The LED limits: junk where the page keeps nothing, dim 60 s, high 40, low 70.
// The low the slider cannot show above the high is untouched: it goes back as read.
const Step limits{0xE010, -1, hex("f8 11111111 3c 1111 28 46 11"), "Failed To Get LED Luminance Setting!"};
// The 0x11 filler of the reply goes out as 0, unlike bytes that other pages hand back as read.
// After the status is dropped, ten bytes are left: 3C at index 4, 28 at 7 and 46 at 8 survive, and
// the remaining seven are zero.
const Save limitsSave{"LED Luminance Setting", 0xE012, hex("000000003c0000284600")};
const Step display7{0xE010, -1, hex("f8 3c 09 b4 14 09 78 5a"), "Failed To Get LED Luminance Setting!"};
// The two 09 bytes of display7 are cleared and the rest is kept: 3C 09 B4 14 09 78 5A is read and
// 3C 00 B4 14 00 78 5A is sent. Compare reduceTimeSave, where the bytes the page does not show
// return unchanged.
const Save display7Save{"LED Luminance Setting", 0xE012, hex("3c00b41400785a")};
// The temperature (25 °C after the echoed 0x00) and its compensation 3 (+ 8).
const Step temperatureSteps[] = {{0xE3E7, 0x00, hex("0019"), "Failed To Get Temperature!"},
                                 {0x02C6, -1, hex("0b"), "Failed To Get Temperature Compensation Value!"}};
// Only the compensation is written, although the group also shows the temperature. The 3 degrees
// travel as 3 + 8 = 0B, so that negative values fit in an unsigned byte, and a zero byte follows.
const Save temperatureSave{"Temperature", 0x02C8, hex("0b00")};
const Step keypadSteps[] = {{0xA105, -1, hex("02"), "Failed To Get LED Showing Method!"},
                            {0xE010, -1, hex("645a500a141e3c"), "Failed To Get Indicator Intensity!"}};
// Both contents repeat the replies of keypadSteps byte for byte, as those replies have no status
// byte to strip. The indexes of the two arrays belong together: GeneralTemplate38 and
// GeneralTemplate73 use element 0 and element 1 of each.
const Save keypadSaves[] = {{"LED Showing Method", 0xA107, hex("02")},
                            {"Indicator Intensity", 0xE012, hex("645a500a141e3c")}};

// The sensors' room brightness and calibration, broadcast setting and blue LED.
const Step sensorBrightness[] = {{0x2024, 0x14, hex("1400f8aaaa012c"), "Get Room Brightness (Time Out)!"},
                                 {0x2018, 0x01, hex("01f878"), "Failed To Get Brightness Calibration!"}};
// The record is the broadcast switch, the target 2-3, the calibration and the unit. The
// calibration 3 stands here as 3 + 10 = 0D, not with the offset 8 of the compensation record in
// temperatureSteps, so bytes cannot be copied from one to the other.
const Step sensorBroadcast{0xE0F8, -1, hex("0102030d00"), "Failed To Get Broadcast Temperature Setting!"};
// An untouched Save returns all five bytes, the unit at the end included.
const Save sensorBroadcastSave{"Temperature Calibration && Broadcast Temperature", 0xE0FA, hex("0102030d00")};
// On these sensors the code 0xE010 answers with one byte and no status, where the panels get a
// longer record under the same code.
const Step blueLedStep{0xE010, -1, hex("02"), "Failed To Get Blue LED Action Setting!"};
const Save blueLedSave{"Blue LED Action When Radar Sensor", 0xE012, hex("02")};

// The module's four comments after [0x1A], the status and their count.
const QByteArray moduleComments = hex("1af804") + QByteArray("Hall").leftJustified(20, '\0')
                                  + QByteArray("Den").leftJustified(20, '\0') + QByteArray(20, '\0')
                                  + QByteArray("Roof").leftJustified(20, char(0xFF));

// The networked units' server settings: the current address, the server
// record (127.0.0.21, port 6000, password "1234", enabled), each with its
// status byte after the echo.
const Step currentAddressStep{0x2024, 0x04, hex("04f87f000001"), "Failed To Get Current Ip Address!"};
// After the echo and the status: address 7F 00 00 15, port 0x1770 = 6000, four password characters
// and the enable flag. The style form, serverInformationStep, uses the same sub-command and the
// same layout; its last byte is a mode (02, by domain name) and a failure is worded differently.
const Step serverStep{0x2024, 0x08, hex("08f8 7f000015 1770 31323334 01"), "Failed To Get Server Ip Address!"};
// The sub-command goes from 08 to 09 and the status byte disappears; the other bytes are those of
// the read. "IP Address" is the group of the enable form, while the style form has its own group,
// "Server Information".
const Save serverSave{"IP Address", 0x2024, hex("09 7f000015 1770 31323334 01")};
// The same record in the style form (by domain name), then the domain name
// "kez.localhost" in its 48 bytes and the DNS server 10.0.0.1, neither with a
// status byte.
const Step serverInformationStep{0x2024, 0x08, hex("08f8 7f000015 1770 31323334 02"),
                                 "Failed To Get Server Information!"};
// "kez.localhost" has 13 characters, so 35 zeros fill the field of 48 bytes. No 0xF8 follows the
// two echo bytes, and readJob therefore builds the failing reply from the echo alone.
const Step domainStep{0x2024, 0xBC01, hex("bc01 6b657a2e6c6f63616c686f7374") + QByteArray(35, '\0'),
                      "Failed To Get Domain Name!"};
// Shares its first byte BC with the domain read and differs only in the second. subOf has to look
// at both bytes, otherwise the two reads would get the same reply.
const Step dnsStep{0x2024, 0xBC00, hex("bc00 0a000001"), "Failed To Get DNS Server!"};
// The room controllers' fan-speed colours; a refusal's text has no "!".
// Before the firmware is known no type has them, so an early Save is silent.
const Step fanSpeedStep{0x2024, 0x681A, hex("681af8 010203 040506 070809 0a0b0c"), "Failed To Get Fan Speed Color"};
// The 2 at the end says that the reply echoes both bytes, 68 1B. With the default 1, saves would
// file the acknowledgement under 0x68 and echo that byte alone. Silent applies because the page
// does not know its firmware before the first read, and the gate is shut until then.
const Save fanSpeedSave{"Fan Speed Color", 0x2024, hex("681b 010203 040506 070809 0a0b0c"), Save::Silent, QString(),
                        2};
// The reduce-time luminance: bytes 0, 1 and 4 go back as read.
const Step reduceTimeStep{0xE010, -1, hex("f8 07 09 3c 32 0b"), "Failed To Get LED Luminance Setting!"};
// The reply without its status byte. The fields the page shows are 3C, a time of 60, and 32, a
// level of 50; 07, 09 and 0B are odd values chosen to be recognised if one of them were replaced.
const Save reduceTimeSave{"LED Luminance Setting", 0xE012, hex("07093c320b")};

// A wall switch of that many buttons whose firmware has no LED limits.
QVector<Step> switchSteps(int buttons)
{
    // The order is that of job 1: flags, colours, luminance, then the network settings.
    // GeneralTemplate25 reads its server settings before the luminance and so spells out its own
    // list. The number of buttons changes nothing but the length of the colour reply.
    return {flagsStep, {0xA138, -1, colourReply(buttons), "Failed To Get LED Color!"}, reduceTimeStep,
            currentAddressStep, serverStep};
}
// The order of the saves is free, since each becomes a test row of its own with a new device and a
// new page. The current address has no Save here, because it is only read.
QVector<Save> switchSaves(int buttons)
{
    return {flagsSave, {"LED Color", 0xA136, colourSave(buttons)}, reduceTimeSave, serverSave};
}

// A channel's comment as the device sends it: the channel, then 20 bytes.
QByteArray commentReply(int channel, const QByteArray &text)
{
    // "Fan1" on channel 1 becomes 01, four characters and 16 zeros, 21 bytes in all. The text may
    // have at most 20 bytes; a longer one would get no padding and make the record longer than the
    // device's.
    return QByteArray(1, char(channel)) + text + QByteArray(20 - text.size(), '\0');
}

// The table is built at the first call and lives until the program ends. References handed out by
// row() stay good, and tests that want another reply change a copy of the row, so one test's
// broken reply cannot reach the next.
const QVector<PageRow> &pageRows()
{
    // Each row needs a factory of the same name in makePage. The steps are what the page asks at
    // firmware 2.05 with the type given here; what it asks at other versions or for other types
    // belongs in gates_data. Saves that send two records or ask a question first are left out,
    // since saves expects one request and the message "Success!".
    static const QVector<PageRow> rows = {
        {"GeneralTemplate0", 600, {}, {}},
        {"GeneralTemplate1", 7090, {manualStep}, {manualSave}},
        {"GeneralTemplate2", 33056,
         {manualStep,
          {0x2024, 0x0A, hex("0af803010005"), "Failed To Get Dimming Setting!"},
          {0x2024, 0x89, hex("89f803e81e0000000000"), "Failed To Get Working Status!"}},
         // The mode 5 goes back as read.
         {manualSave, {"Dimming Setting", 0x2024, hex("0b03010005")}}},
        {"GeneralTemplate3", 32811,
         {manualStep, {0x2024, 0x42, hex("42f801050200"), "Failed To Get Key Configuration!"}},
         {manualSave, {"Key Configuration", 0x2024, hex("4301050200")}}},
        // The gateway: the server in the access-style form, DNS, then its LAN
        // and WAN records (static 192.168.1.200 and DHCP). Its saves ask first;
        // their bytes are the server pages' test.
        {"GeneralTemplate57", 32943,
         {{0x2024, 0x08, hex("08f8 7f000015 1770 31323334 02"), "Failed To Get Server Information!"},
          {0x2024, 0xBC01, hex("bc01") + QByteArray("kez.localhost") + QByteArray(35, '\0'),
           "Failed To Get Domain Name!"},
          {0x2024, 0xBC00, hex("bc00 0a000001"), "Failed To Get DNS Server!"},
          {0x201C, 0x08, hex("08f8 01 c0a801c8 ffffff00 c0a80101 c0a801c9 0000000000000000 0a1b2c3d4e5f 01"),
           "Failed To Get LAN Interface!"},
          {0x201C, 0xF0, hex("f0f8 00 00000000 00000000 00000000 c0a80a05 0000000000000000 112233445566"),
           "Failed To Get WAN Interface!"}},
         {}},
        // The network module: keys, the server in the access-style form, DNS,
        // then the LAN record (static 192.168.1.200/24 by .1, check value
        // B1 66), its protocol (static) and the current address with the MAC.
        // Its network saves ask first; their bytes are the server pages' test.
        {"GeneralTemplate83", 33102,
         {manualStep, {0x2024, 0x42, hex("42f801050200"), "Failed To Get Key Configuration!"}, serverInformationStep,
          domainStep, dnsStep,
          // A short LAN record is a failed read that ends the reads.
          {0x201C, 0x08, hex("08 c0a801c8 ffffff00 c0a80101 b166"), "Failed To Get LAN Interface!"},
          {0x201C, 0x0A, hex("0a02"), "Failed To Get LAN Interface Protocol!"},
          {0x201C, 0x0C, hex("0c c0a801c9 ffffff00 c0a80101 0a1b2c3d4e5f"), "Failed To Get Current Address!"}},
         {manualSave, {"Key Configuration", 0x2024, hex("4301050200")}}},
        // The later gateway: the same server block, then its WAN port alone
        // (static 192.168.10.2/24 by 192.168.10.1).
        {"GeneralTemplate80", 32949,
         {{0x2024, 0x08, hex("08f8 7f000015 1770 31323334 02"), "Failed To Get Server Information!"},
          {0x2024, 0xBC01, hex("bc01") + QByteArray("kez.localhost") + QByteArray(35, '\0'),
           "Failed To Get Domain Name!"},
          {0x2024, 0xBC00, hex("bc00 0a000001"), "Failed To Get DNS Server!"},
          {0x201C, 0xF0, hex("f0f8 01 c0a80a02 ffffff00 c0a80a01 c0a80a05 0000000000000000 112233445566"),
           "Failed To Get WAN Interface!"}},
         {}},
        {"GeneralTemplate11", 32855,
         {{0x2020, 0x10, hex("10f800"), "Failed To Get Wind Speed Unit!"}},
         // The unit 0 the combo cannot show goes back as read.
         {{"Wind Speed Unit", 0x2020, hex("1100")}}},
        {"GeneralTemplate10", 32784, {}, {}},
        {"GeneralTemplate75", 32819, {}, {}},
        {"GeneralTemplate5", 32,
         {{0xF037, -1, hex("c0a800ff0a0000010102030405061f90070050"), "Failed To Get Network Parameters!"}},
         {{"Network Parameters", 0xF039, hex("c0a800ff0a0000010102030405061f90070050")}}},
        {"GeneralTemplate53", 1201,
         {{0xE42C, -1, hex("f802"), "Failed To Get Mode!"},
          {0xE41C, -1, hex("f80806"), "Failed To Get RS232 Parameter!"},
          {0xDA5D, -1, hex("f80301"), "Failed To Get RS485 Parameter!"},
          {0xF037, -1, hex("c0a800ff0a0000010102030405061f90"), "Failed To Get Network Parameters!"}},
         {{"RS232 Parameter", 0xE41E, hex("0806")},
          {"RS485 Parameter", 0xDA5F, hex("0301")},
          {"Network Parameters", 0xF039, hex("c0a800ff0a0000010102030405061f90")}}},
        {"GeneralTemplate51", 32865,
         {{0x2024, 0x3E,
           hex("3e 00 0001020f0703 01 0a01020f0703 02 000000010000 03 020000020000 04 0300001f07ff"),
           "Failed To Get Address Range Setting!"},
          // The AC read's reply echoes the AC number with the sub-command.
          {0x2024, 0x4400, hex("44 00 01 00 0105 010203 040506 070001 000203 010101 020202"), "Failed To Get AC Setting!"}},
         {{"Address Range", 0x2024,
           hex("3f 00 0001020f0703 01 0a01020f0703 02 000000010000 03 020000020000 04 0300001f07ff")}}},
        {"GeneralTemplate52", 32891,
         {{0x2024, 0x84, hex("84f8 04 01020304"), "Failed To Get Zone Setting!"},
          {0x2024, 0xA0, hex("a0f8 01 32"), "Failed To Get Volume Setting!"}},
         {{"Zone Setting", 0x2024, hex("8501020304")}, {"Volume Setting", 0x2024, hex("a10132"), Save::Silent}}},
        {"GeneralTemplate78", 33078,
         {{0x2024, 0x68, hex("6802f8") + QByteArray(48, '\0') + hex("ff"),
           "Get Whitelist Address Information (Time Out)!"}},
         {}},
        {"GeneralTemplate9", 9010,
         {manualStep,
          {0xA138, -1, hex("f8 00 00 102030 405060 708090 a0b0c0"), "Failed To Get Back Color Setting!"},
          {0xE010, -1, hex("f8 65 3c 5a 14 3c 01 1e 50 14 02"), "Failed To LED Luminance Setting (Time Out)!"}},
         {manualSave, {"Back Color Setting", 0xA136, hex("00 01 102030 405060 405060 a0b0c0")},
          {"LED Luminance Setting", 0xE012, hex("653c5a143c011e501402")}}},
        {"GeneralTemplate12", 3049,
         {{0xDA00, -1, hex("f818060a0a141e"), "Failed To Get Device Time!"},
          {0xDA04, -1, hex("f801031d0a19"), "Failed To Get Daylight Saving Date!"},
          {0xDA40, -1, hex("f801"), "Failed To Get Broadcasting Time!"}},
         {{"Date Time Of Logic Module", 0xDA02, hex("18060a0a141e01"), Save::Sent},
          {"Daylight Saving Date", 0xDA06, hex("01031d0a19")},
          {"Broadcasting Time", 0xDA42, hex("01"), Save::Silent}}},
        {"GeneralTemplate34", 32914,
         {{0x2024, 0x9A, hex("9a0114030a"), "Failed To Get Bell Relay Parameters!"}},
         {{"Bell Relay Parameters", 0x2024, hex("9b0114030a")}}},
        {"GeneralTemplate13", 32917,
         {manualStep, {0xA138, -1, colourReply(2), "Failed To Get LED Color!"},
          {0x2024, 0x06, hex("06f83203"), "Failed To Get Dimming Setting!"},
          {0xE010, -1, hex("f8 3c 01 78 14 03 b4 5a"), "Failed To Get LED Luminance Setting!"}},
         {manualSave, {"LED Color", 0xA136, colourSave(2)}, {"Dimming Setting", 0x2024, hex("073203")},
          {"LED Luminance Setting", 0xE012, hex("3c01781403b45a")}}},
        {"GeneralTemplate14", 6000,
         {manualStep, {0xA138, -1, colourReply(4), "Failed To Get LED Color!"},
          {0x2024, 0x06, hex("06f86401"), "Failed To Get Dimming Setting!"},
          {0xE010, -1, hex("f8 3c 01 78 14 02 b4 5a"), "Failed To Get LED Luminance Setting!"}},
         {manualSave, {"LED Color", 0xA136, colourSave(4)}, {"Dimming Setting", 0x2024, hex("076401"), Save::Silent},
          {"LED Luminance Setting", 0xE012, hex("3c01781402b45a")}}},
        // Before 3.02: bytes 0, 1 and 4 of the reduce-time record go back as read.
        {"GeneralTemplate20", 32789,
         {{0x0280, -1, hex("0100"), "Failed To Get Manual Programming!"},
          {0xA138, -1, colourReply(6), "Failed To Get LED Color!"},
          {0xE010, -1, hex("f8 07 09 3c 32 0b"), "Failed To Get LED Luminance Setting!"}},
         {{"Manual Programming", 0x0282, hex("0100")}, {"LED Color", 0xA136, colourSave(6)},
          {"LED Luminance Setting", 0xE012, hex("07093c320b")}}},
        {"GeneralTemplate15", 6010,
         {manualStep, {0xE010, -1, hex("f8 3c 01 78 14 03 b4 5a"), "Failed To Get LED Luminance Setting!"}},
         {manualSave, {"LED Luminance Setting", 0xE012, hex("3c01781403b45a")}}},
        {"GeneralTemplate18", 32929,
         {manualStep,
          {0xA105, -1, hex("04"), "Failed To Get LED Showing Method!"},
          {0x2024, 0x68, hex("6804f83c"), "Get LED Luminance Setting (Time Out)!"}},
         {manualSave, {"LED Showing Method", 0xA107, hex("04")}}},
        {"GeneralTemplate29", 32875, {flagsStep, colours8, limits},
         {flagsSave, {"LED Color", 0xA136, colourSave(8)}, limitsSave}},
        {"GeneralTemplate30", 33088,
         {flagsStep, display7, {0xA138, -1, colourReply(4), "Failed To Get LED Color!"}},
         {flagsSave, display7Save, {"LED Color", 0xA136, colourSave(4)}}},
        {"GeneralTemplate31", 32787,
         {{0xA105, -1, hex("02"), "Failed To Get LED Showing Method!"},
          {0x2024, 0x5A, hex("5a f8 3c 5a 46 10 20 30"), "Failed To Get Back Light Setting!"}},
         // The untouched 0x46 the page cannot show goes back as read.
         {{"LED Showing Method", 0xA107, hex("02")}, {"Back Light Setting", 0x2024, hex("5b 3c 5a 46 10 20 30")}}},
        {"GeneralTemplate32", 32788,
         {manualStep,
          {0xA105, -1, hex("03"), "Failed To Get LED Showing Method!"},
          {0xE010, -1, hex("f8 78 05 06 07 08"), "Failed To Get LED Luminance Setting!"}},
         {manualSave, {"LED Showing Method", 0xA107, hex("03")}, {"LED Luminance Setting", 0xE012, hex("7805060708")}}},
        {"GeneralTemplate33", 32926,
         {{0xA105, -1, hex("01"), "Failed To Get LED Showing Method!"},
          {0xA138, -1, colourReply(3), "Failed To Get LED Color!"},
          {0xE010, -1, hex("f8 05 06 78 50 09"), "Failed To Get LED Luminance Setting!"},
          {0x2024, 0xA6, hex("a601"), "Failed To Get Accept Card Type!"}},
         {{"LED Showing Method", 0xA107, hex("01")},
          {"LED Color", 0xA136, colourSave(3, 1)},
          {"LED Luminance Setting", 0xE012, hex("0506785009")},
          {"Accept Card Type", 0x2024, hex("a701")}}},
        {"GeneralTemplate35", 9110,
         {manualStep, colours8, {0xE010, -1, hex("f8 3c 01 78 50 02"), "Failed To Get LED Luminance Setting!"}},
         {manualSave, {"LED Color", 0xA136, colourSave(8)}, {"LED Luminance Setting", 0xE012, hex("3c01785002")}}},
        {"GeneralTemplate36", 9210,
         {manualStep, colours8, {0xE010, -1, hex("f8 3c 01 78 50 03"), "Failed To Get LED Luminance Setting!"}},
         {manualSave, {"LED Color", 0xA136, colourSave(8)}, {"LED Luminance Setting", 0xE012, hex("3c01785003")}}},
        {"GeneralTemplate38", 7040, {manualStep, keypadSteps[0], keypadSteps[1]},
         {manualSave, keypadSaves[0], keypadSaves[1]}},
        {"GeneralTemplate73", 7070, {manualStep, keypadSteps[0], keypadSteps[1]},
         {manualSave, keypadSaves[0], keypadSaves[1]}},
        {"GeneralTemplate54", 33092,
         {manualStep, {0xE010, -1, hex("f8 3c 01 78 14 03 b4 5a 02"), "Failed To Get LED Luminance Setting!"}},
         {manualSave, {"LED Luminance Setting", 0xE012, hex("3c01781403b45a02")}}},
        {"GeneralTemplate66", 32799, {flagsStep, {0xA138, -1, colourReply(1), "Failed To Get LED Color!"}, limits},
         {flagsSave, {"LED Color", 0xA136, colourSave(1)}, limitsSave}},
        {"GeneralTemplate67", 32800, {flagsStep, {0xA105, -1, hex("02"), "Failed To Get LED Showing Method!"}, limits},
         {flagsSave, {"LED Showing Method", 0xA107, hex("02")}, limitsSave}},
        {"GeneralTemplate68", 33057, {flagsStep, {0xA105, -1, hex("03"), "Failed To Get LED Showing Method!"}, display7},
         {flagsSave, {"LED Showing Method", 0xA107, hex("03")}, display7Save}},
        // Wall switches with a network port, in the enable form: the current
        // address, then the server record (address, port 6000, password, on).
        {"GeneralTemplate21", 32844, switchSteps(2), switchSaves(2)},
        {"GeneralTemplate22", 32851, switchSteps(3), switchSaves(3)},
        {"GeneralTemplate23", 32835, switchSteps(4), switchSaves(4)},
        // The thermostat reads its server settings before the luminance.
        {"GeneralTemplate25", 32836, {currentAddressStep, serverStep, reduceTimeStep}, {serverSave, reduceTimeSave}},
        // The temperature alone: no compensation, no Save.
        {"GeneralTemplate43", 32838, {currentAddressStep, serverStep, temperatureSteps[0]}, {serverSave}},
        // The server settings in the style form, then the temperature.
        {"GeneralTemplate41", 32822,
         {currentAddressStep, serverInformationStep, domainStep, dnsStep, temperatureSteps[0], temperatureSteps[1]},
         {temperatureSave}},
        // Room brightness 300 (bytes 3 and 4 unused), calibration 120 %, sensitivity 50, switch on.
        {"GeneralTemplate44", 32831,
         {currentAddressStep, serverInformationStep, domainStep, dnsStep, temperatureSteps[0], temperatureSteps[1],
          {0x2024, 0x1400, hex("1400f8aaaa012c"), "Failed To Get Room Brightness!"},
          {0x2018, 0x01, hex("01f878"), "Failed To Get Brightness Calibration!"},
          {0xD828, -1, hex("32"), "Failed To Get Sensitivity!"},
          {0xE010, -1, hex("01"), "Failed To Get Motion Sensor Switch!"}},
         {temperatureSave, {"Brightness", 0x2018, hex("0278")}}},
        {"GeneralTemplate72", 32840, {currentAddressStep, serverStep}, {serverSave}},
        {"GeneralTemplate69", 32830, {temperatureSteps[0], temperatureSteps[1]}, {temperatureSave}},
        {"GeneralTemplate26", 32807, {reduceTimeStep}, {{"LED Luminance Setting", 0xE012, hex("07093c320b")}}},
        {"GeneralTemplate27", 32897,
         {{0xE010, -1, hex("f8 3c 01 78 14 03 b4 5a"), "Failed To Get LED Luminance Setting!"},
          {0x2024, 0x96, hex("96f801"), "Failed To Get Screen Direction Setting!"}},
         {{"LED Luminance Setting", 0xE012, hex("3c01781403b45a")}, {"Screen Direction Setting", 0x2024, hex("9701")}}},
        // Broadcast to every device, calibration 3, in °F: the unit goes back as read.
        {"GeneralTemplate37", 32911,
         {manualStep, {0xA138, -1, colourReply(12), "Failed To Get LED Color!"},
          {0xE010, -1, hex("f8 3c 01 78 50 03"), "Failed To Get LED Luminance Setting!"},
          {0xE0F8, -1, hex("01ffff0d01"), "Failed To Get Broadcast Temperature Setting!"}},
         {manualSave, {"LED Color", 0xA136, colourSave(12)},
          {"LED Luminance Setting", 0xE012, hex("3c01785003")},
          {"Temperature Calibration && Broadcast Temperature", 0xE0FA, hex("01ffff0d01"), Save::Refused}}},
        {"GeneralTemplate42", 33069, {temperatureSteps[0], temperatureSteps[1]}, {temperatureSave}},
        // Fan speeds Close 01 02 03, Low 04 05 06, Medium 07 08 09, High 0A 0B 0C
        // between the LED colours and the limits; the server settings last.
        {"GeneralTemplate60", 32795,
         {flagsStep, colours8, fanSpeedStep, limits, currentAddressStep, serverInformationStep, domainStep, dnsStep},
         {flagsSave, {"LED Color", 0xA136, colourSave(8)}, fanSpeedSave, limitsSave}},
        {"GeneralTemplate62", 0x80D0,
         {flagsStep, {0xA138, -1, colourReply(10), "Failed To Get LED Color!"}, fanSpeedStep, limits,
          currentAddressStep, serverInformationStep, domainStep, dnsStep},
         {flagsSave, {"LED Color", 0xA136, colourSave(10)}, fanSpeedSave, limitsSave}},
        // Room brightness 300 (bytes 3 and 4 unused), calibration 120 %, sensitivity 50, switch on.
        {"GeneralTemplate45", 32824,
         {temperatureSteps[0], temperatureSteps[1],
          {0x2024, 0x14, hex("1400f8aaaa012c"), "Get Room Brightness (Time Out)!"},
          {0x2018, 0x01, hex("01f878"), "Failed To Get Brightness Calibration!"},
          {0xD828, -1, hex("32"), "Failed To Get Sensitivity!"},
          {0xE010, -1, hex("01"), "Failed To Get Motion Sensor Switch!"}},
         {temperatureSave, {"Brightness", 0x2018, hex("0278")}}},
        // The sensors' brightness: 300 (bytes 3 and 4 unused), calibration
        // 120 %; switch on, then sensitivity 50; the broadcast on to 2-3
        // with calibration 3 in °C.
        {"GeneralTemplate48", 32823,
         {sensorBrightness[0], sensorBrightness[1], {0xE010, -1, hex("01"), "Failed To Get Motion Sensor Switch!"},
          {0xD828, -1, hex("32"), "Failed To Get Sensitivity!"}},
         {{"Brightness", 0x2018, hex("0278")}}},
        // The four-channel module: broadcast on to every device, calibrations
        // 3, 1, 2, 3; comments; inputs at 25, -2, 30 and 0 degrees. The
        // sensor types come only with an H mark (the gates); the save writes
        // two records (the page's own tests).
        {"GeneralTemplate50", 32815,
         {{0xE0F8, -1, hex("01ffff0d000b0c0d"), "Failed To Get Broadcast Temperature Setting!"},
          {0x201C, 0x1A, moduleComments, "Failed To Get Temperature Calibration Comment!"},
          {0x2024, 0x14, hex("1400f8aaaa19fe1e00"), "Get Sensor Status (Time Out)!"}},
         {}},
        // The Wi-Fi PIR's gates hold for its own type only: another type
        // keeps the enable form and the switch at any firmware.
        {"GeneralTemplate46", 7000,
         {currentAddressStep, serverStep, sensorBrightness[0], sensorBrightness[1],
          {0xE010, -1, hex("01"), "Failed To Get Motion Sensor Switch!"},
          {0xD828, -1, hex("32"), "Failed To Get Sensitivity!"}},
         {serverSave, {"Brightness", 0x2018, hex("0278")}}},
        {"GeneralTemplate56", 32944, {sensorBrightness[0], sensorBrightness[1], sensorBroadcast, blueLedStep},
         {{"Brightness", 0x2018, hex("0278")}, sensorBroadcastSave, blueLedSave}},
        {"GeneralTemplate70", 32954, {sensorBrightness[0], sensorBrightness[1], sensorBroadcast, blueLedStep},
         {{"Brightness", 0x2018, hex("0278")}, sensorBroadcastSave, blueLedSave}},
        {"GeneralTemplate81", 33097,
         {sensorBrightness[0], sensorBrightness[1], {0xE010, -1, hex("01"), "Failed To Get Motion Sensor Switch!"},
          {0xD828, -1, hex("32"), "Failed To Get Sensitivity!"}, sensorBroadcast},
         {{"Brightness", 0x2018, hex("0278")}, sensorBroadcastSave}},
        // Noise 100 %.
        {"GeneralTemplate47", 33076,
         {sensorBrightness[0], sensorBrightness[1], {0x2018, 0x03, hex("03f864"), "Failed To Get Noise!"},
          {0xE010, -1, hex("01"), "Failed To Get Motion Sensor Switch!"},
          {0xD828, -1, hex("32"), "Failed To Get Sensitivity!"}, sensorBroadcast},
         {{"Brightness", 0x2018, hex("0278")}, {"Noise", 0x2018, hex("0464")}, sensorBroadcastSave}},
        // Sensitivity kept as 115 minus the shown 10; retrigger on; the
        // sensor on (switch 255 open).
        {"GeneralTemplate61", 133,
         {{0xD828, -1, hex("69"), "Failed To Get Sensitivity!"},
          {0xD82C, -1, hex("01"), "Failed To Get Enable Setup Of Retrigger!"},
          {0xE018, 0xFF, hex("ff01"), "Failed To Get Enable Setup Of Device Local Control!"}},
         {{"Motion Sensor", 0xD826, hex("69"), Save::Refused},
          {"Enable Setup Of Retrigger", 0xD82A, hex("01")}}},
        {"GeneralTemplate77", 33074,
         {flagsStep, {0xA105, -1, hex("02"), "Failed To Get LED Showing Method!"}, limits, temperatureSteps[0],
          temperatureSteps[1]},
         {flagsSave, {"LED Showing Method", 0xA107, hex("02")},
          {"LED Luminance Setting", 0xE012, hex("000000003c0000284600")},
          temperatureSave}},
        // Black-out to 50 %, three LED rows, the reduce time, then the dimming
        // percent and speed and three channels' modes, which one Save sends;
        // last the server settings in the access-style form (firmware 2.05):
        // by domain "kez.localhost", DNS server 10.0.0.1.
        {"GeneralTemplate24", 32850,
         {{0x2024, 0x00, hex("00f80232"), "Failed To Get Black Out Setting!"},
          {0xA138, -1, colourReply(3), "Failed To Get LED Color!"},
          {0xE010, -1, hex("f8 07 09 3c 32 0b"), "Failed To Get LED Luminance Setting!"},
          {0x2024, 0x06, hex("06f83203"), "Failed To Get Dimming Percent And Speed!"},
          {0x2024, 0x0A, hex("0af803010001"), "Failed To Get Dimming Mode!"},
          currentAddressStep,
          {0x2024, 0x08, hex("08f8 7f000015 1770 31323334 02"), "Failed To Get Server Information!"},
          {0x2024, 0xBC01, hex("bc01") + QByteArray("kez.localhost") + QByteArray(35, '\0'),
           "Failed To Get Domain Name!"},
          {0x2024, 0xBC00, hex("bc00 0a000001"), "Failed To Get DNS Server!"}},
         {{"Black Out Setting", 0x2024, hex("010232")}, {"LED Color", 0xA136, colourSave(3)},
          {"LED Luminance Setting", 0xE012, hex("07093c320b"), Save::Silent}}},
        // Luminance before the zone: a plain player (no project row), zone 3 as read.
        {"GeneralTemplate16", 6020,
         {manualStep, {0xE010, -1, hex("f8 3c 01 78 14 03 b4 5a"), "Failed To Get LED Luminance Setting!"},
          {0x1934, -1, hex("05140003"), "Failed To Get Music Zone Address!"}},
         {manualSave, {"LED Luminance Setting", 0xE012, hex("3c01781403b45a")},
          {"Music Zone Address", 0x1936, hex("05140003"), Save::Refused}}},
        {"GeneralTemplate6", 7081, {{0x2004, 0x00, hex("0001"), "Failed To Get Network Power Supply Type!"}}, {}},
        // The server settings in the style form first. Kept bytes: the dimming
        // percent 0x37, the minimum record's 11, 22 and 33.
        {"GeneralTemplate40", 32814,
         {currentAddressStep, serverInformationStep, domainStep, dnsStep,
          {0x2024, 0x1A, hex("1af80100"), "Failed To Get Dimming By Itself!"},
          {0x2024, 0x06, hex("06f83705"), "Failed To Get Dimming Percent And Speed!"},
          {0xE0E0, -1, hex("f811142233"), "Failed To Get Dimming Minimum Value!"},
          {0x2024, 0x0A, hex("0af8020200"), "Failed To Get Dimming Mode!"},
          {0x2024, 0x00, hex("00f8024b"), "Failed To Get Black Out Setting!"}},
         {{"Black Out Setting", 0x2024, hex("01024b")}}},
        // CH1 to its last status (value 50), CH2 to the value 75.
        // The server settings in the enable form first.
        {"GeneralTemplate49", 32849,
         {currentAddressStep, serverStep, {0xA109, -1, hex("02 01 00 32 4b"), "Failed To Get Black Out Setting!"}},
         {serverSave, {"Black Out Setting", 0xA10B, hex("020100324b")}}},
        // The RGBW dimmer reads its server settings alone.
        {"GeneralTemplate74", 32846, {currentAddressStep, serverInformationStep, domainStep, dnsStep}, {}},
        // Speeds 30, 50 (not a speed: shown as Off, but sent back as held), 60 and 100.
        {"GeneralTemplate64", 32953,
         {manualStep, {0xF00E, 1, commentReply(1, "Fan1"), "Failed To Get 1th Comment!"},
          {0xF00E, 2, commentReply(2, "Fan2"), "Failed To Get 2th Comment!"},
          {0xF00E, 3, commentReply(3, "Fan3"), "Failed To Get 3th Comment!"},
          {0xF00E, 4, commentReply(4, "Fan4"), "Failed To Get 4th Comment!"},
          {0xA109, -1, hex("04 00 01 00 01 1e 32 3c 64"), "Failed To Get Black Out Setting!"}},
         {manualSave, {"Black Out Setting", 0xA10B, hex("04000100011e323c64"), Save::Silent}}},
        // The valve controller: broadcast to 2-3, calibrations 3, 0, 2, 8,
        // -8 and 1 around the unit byte; six comments; motors 1 and 3; then
        // key 100's eight commands, each reply naming the key and number.
        // The temperature save writes two records (the page's own tests).
        {"GeneralTemplate63", 32797,
         {manualStep, {0xE0F8, -1, hex("0102030d000a0c12020b"), "Failed To Get Broadcast Temperature Setting!"},
          {0x201C, 0x1A, hex("1af806") + QByteArray("Hall").leftJustified(120, '\0'),
           "Failed To Get Temperature Calibration Comment!"},
          {0xDC23, -1, hex("050a141e28323c"), "Failed To Get Motor Config!"},
          {0xDC2B, 0x6401, hex("6401 59 01 0b 00 64 00 00"), "Failed To Refresh Command!"},
          {0xDC2B, 0x6402, hex("6402 59 01 0c 00 64 00 00"), "Failed To Refresh Command!"},
          {0xDC2B, 0x6403, hex("6403 59 01 0d 00 64 00 00"), "Failed To Refresh Command!"},
          {0xDC2B, 0x6404, hex("6404 59 01 0e 00 64 00 00"), "Failed To Refresh Command!"},
          {0xDC2B, 0x6405, hex("6405 59 01 0f 00 64 00 00"), "Failed To Refresh Command!"},
          {0xDC2B, 0x6406, hex("6406 59 01 10 00 64 00 00"), "Failed To Refresh Command!"},
          {0xDC2B, 0x6407, hex("6407 59 01 11 00 64 00 00"), "Failed To Refresh Command!"},
          {0xDC2B, 0x6408, hex("6408 59 01 12 00 64 00 00"), "Failed To Refresh Command!"}},
         {manualSave, {"Relay Channels For Motor Control", 0xDC25, hex("050a141e28323c")}}},
        {"GeneralTemplate65", 32798,
         {{0x2024, 0x0A, hex("0af80101"), "Failed To Get Dimming Mode!"},
          {0x2024, 0x00, hex("00f8013c"), "Failed To Get Black Out Setting!"},
          {0xF00E, 1, commentReply(1, "Lamp"), "Failed To Get 1th Comment!"}},
         {{"Dimming Setting", 0x2024, hex("0b0101")}, {"Black Out Setting", 0x2024, hex("01013c")}}},
        // The same value as before the cut, "On" (any value but 0); both go back as read.
        // The server settings (no current address) after the black-out.
        {"GeneralTemplate82", 33093,
         {{0xA109, -1, hex("0105"), "Failed To Get Black Out Setting!"}, serverInformationStep, domainStep, dnsStep},
         {{"Black Out Setting", 0xA10B, hex("0105")}}},
        // RS232 "Convert" at 9600, RS485 "Modbus-Master" at 300 ms with the meter.
        {"GeneralTemplate8", 32912,
         {{0x201C, 0x00, hex("00 03 05 00 01"), "Failed To Get RS232 Parameter!"},
          {0x201A, 0x64, hex("64 07"), "Failed To Get Network ID!"},
          {0x201C, 0x02, hex("02 05 05 00 01 01 2c 05"), "Failed To Get RS485 Parameter!"},
          {0x2024, 0x81, hex("81 f8 01 01 02 00 03 04"), "Failed To Get Console Setting!"}},
         {{"RS232 Parameter", 0x201C, hex("01 03 05 00 01")},
          {"RS485 Parameter", 0x201C, hex("03 05 05 00 01 01 2c 05")},
          {"Console Setting", 0x2024, hex("82 01 01 02 00 03 04")}}},
        // RS232 "CLIPSAL C-BUS", RS485 "Jablotron": both fixed at 9600, none, 1.
        {"GeneralTemplate59", 32952,
         {{0x201C, 0x00, hex("00 0a 05 00 01"), "Failed To Get RS232 Parameter!"},
          {0x201C, 0x02, hex("02 07 05 00 01 00 02 03"), "Failed To Get RS485 Parameter!"},
          {0x2024, 0x81, hex("81 f8 00 0b 0c 01 0d 0e"), "Failed To Get Console Setting!"}},
         {{"RS232 Parameter", 0x201C, hex("01 0a 05 00 01")},
          {"RS485 Parameter", 0x201C, hex("03 07 05 00 01 00 02 03")},
          {"Console Setting", 0x2024, hex("82 00 0b 0c 01 0d 0e")}}},
        // The reply repeats the state: one that does not is never taken.
        {"GeneralTemplate76", 33065, {manualStep, {0xA138, -1, colourReply(8, 0), "Get LED Color (Time Out)!"}, limits},
         {manualSave, {"LED Color", 0xA136, colourSave(8)}, limitsSave}},
    };
    return rows;
}

// Returns a reference into the table, so a caller that wants to change replies has to copy the row
// first, as codeNoItemNames and workingStatus do.
const PageRow &row(const QString &name)
{
    for (const PageRow &r : pageRows()) {
        if (r.name == name)
            return r;
    }
    // Stops the whole test program, not just the running test, because a name that is not in the
    // table is a slip in the test itself. qFatal does not return, so no value is needed after it.
    qFatal("no row");
}

// Turns a name from the table into a page, without going through PageRegistry; whether the
// registry opens the right class is checked apart from this in realPagesInTheWindow. The pages are
// made without a parent, so the returned pointer is their only owner and has to outlive the signal
// spies' use of them.
std::unique_ptr<GeneralPage> makePage(const QString &name)
{
    static const std::map<QString, std::function<GeneralPage *()>> factories = {
        {"GeneralTemplate0", [] { return new GeneralTemplate0; }},
        {"GeneralTemplate1", [] { return new GeneralTemplate1; }},
        {"GeneralTemplate2", [] { return new GeneralTemplate2; }},
        {"GeneralTemplate3", [] { return new GeneralTemplate3; }},
        {"GeneralTemplate83", [] { return new GeneralTemplate83; }},
        {"GeneralTemplate11", [] { return new GeneralTemplate11; }},
        {"GeneralTemplate10", [] { return new GeneralTemplate10; }},
        {"GeneralTemplate75", [] { return new GeneralTemplate75; }},
        {"GeneralTemplate5", [] { return new GeneralTemplate5; }},
        {"GeneralTemplate12", [] { return new GeneralTemplate12; }},
        {"GeneralTemplate53", [] { return new GeneralTemplate53; }},
        {"GeneralTemplate51", [] { return new GeneralTemplate51; }},
        {"GeneralTemplate52", [] { return new GeneralTemplate52; }},
        {"GeneralTemplate78", [] { return new GeneralTemplate78; }},
        {"GeneralTemplate9", [] { return new GeneralTemplate9; }},
        {"GeneralTemplate34", [] { return new GeneralTemplate34; }},
        {"GeneralTemplate13", [] { return new GeneralTemplate13; }},
        {"GeneralTemplate14", [] { return new GeneralTemplate14; }},
        {"GeneralTemplate15", [] { return new GeneralTemplate15; }},
        {"GeneralTemplate20", [] { return new GeneralTemplate20; }},
        {"GeneralTemplate18", [] { return new GeneralTemplate18; }},
        {"GeneralTemplate29", [] { return new GeneralTemplate29; }},
        {"GeneralTemplate30", [] { return new GeneralTemplate30; }},
        {"GeneralTemplate31", [] { return new GeneralTemplate31; }},
        {"GeneralTemplate32", [] { return new GeneralTemplate32; }},
        {"GeneralTemplate33", [] { return new GeneralTemplate33; }},
        {"GeneralTemplate35", [] { return new GeneralTemplate35; }},
        {"GeneralTemplate36", [] { return new GeneralTemplate36; }},
        {"GeneralTemplate38", [] { return new GeneralTemplate38; }},
        {"GeneralTemplate54", [] { return new GeneralTemplate54; }},
        {"GeneralTemplate66", [] { return new GeneralTemplate66; }},
        {"GeneralTemplate67", [] { return new GeneralTemplate67; }},
        {"GeneralTemplate68", [] { return new GeneralTemplate68; }},
        {"GeneralTemplate73", [] { return new GeneralTemplate73; }},
        {"GeneralTemplate76", [] { return new GeneralTemplate76; }},
        {"GeneralTemplate21", [] { return new GeneralTemplate21; }},
        {"GeneralTemplate22", [] { return new GeneralTemplate22; }},
        {"GeneralTemplate23", [] { return new GeneralTemplate23; }},
        {"GeneralTemplate25", [] { return new GeneralTemplate25; }},
        {"GeneralTemplate26", [] { return new GeneralTemplate26; }},
        {"GeneralTemplate27", [] { return new GeneralTemplate27; }},
        {"GeneralTemplate43", [] { return new GeneralTemplate43; }},
        {"GeneralTemplate46", [] { return new GeneralTemplate46; }},
        {"GeneralTemplate50", [] { return new GeneralTemplate50; }},
        {"GeneralTemplate69", [] { return new GeneralTemplate69; }},
        {"GeneralTemplate72", [] { return new GeneralTemplate72; }},
        {"GeneralTemplate41", [] { return new GeneralTemplate41; }},
        {"GeneralTemplate44", [] { return new GeneralTemplate44; }},
        {"GeneralTemplate60", [] { return new GeneralTemplate60; }},
        {"GeneralTemplate62", [] { return new GeneralTemplate62; }},
        {"GeneralTemplate74", [] { return new GeneralTemplate74; }},
        {"GeneralTemplate37", [] { return new GeneralTemplate37; }},
        {"GeneralTemplate16", [] { return new GeneralTemplate16; }},
        {"GeneralTemplate24", [] { return new GeneralTemplate24; }},
        {"GeneralTemplate57", [] { return new GeneralTemplate57; }},
        {"GeneralTemplate80", [] { return new GeneralTemplate80; }},
        {"GeneralTemplate42", [] { return new GeneralTemplate42; }},
        {"GeneralTemplate45", [] { return new GeneralTemplate45; }},
        {"GeneralTemplate77", [] { return new GeneralTemplate77; }},
        {"GeneralTemplate47", [] { return new GeneralTemplate47; }},
        {"GeneralTemplate48", [] { return new GeneralTemplate48; }},
        {"GeneralTemplate56", [] { return new GeneralTemplate56; }},
        {"GeneralTemplate61", [] { return new GeneralTemplate61; }},
        {"GeneralTemplate70", [] { return new GeneralTemplate70; }},
        {"GeneralTemplate81", [] { return new GeneralTemplate81; }},
        {"GeneralTemplate6", [] { return new GeneralTemplate6; }},
        {"GeneralTemplate40", [] { return new GeneralTemplate40; }},
        {"GeneralTemplate49", [] { return new GeneralTemplate49; }},
        {"GeneralTemplate63", [] { return new GeneralTemplate63; }},
        {"GeneralTemplate64", [] { return new GeneralTemplate64; }},
        {"GeneralTemplate65", [] { return new GeneralTemplate65; }},
        {"GeneralTemplate82", [] { return new GeneralTemplate82; }},
        {"GeneralTemplate8", [] { return new GeneralTemplate8; }},
        {"GeneralTemplate59", [] { return new GeneralTemplate59; }},
    };
    // at() throws std::out_of_range for a name without a factory, which happens when a row is
    // added to pageRows and forgotten in the map above.
    return std::unique_ptr<GeneralPage>(factories.at(name)());
}

// Both the expected and the received requests are named through this function, and gates_data
// writes the same names by hand, so digits have to be upper case and padded. 0x0280 with -1 gives
// "0280", 0x2024 with 0x0A gives "2024/0A", and with 0x681A it gives "2024/681A".
QString stepName(quint16 operation, int sub)
{
    if (sub > 0xFF)
        return QString::asprintf("%04X/%04X", operation, sub);
    return sub < 0 ? QString::asprintf("%04X", operation) : QString::asprintf("%04X/%02X", operation, sub);
}

// The sub-command a request names: two bytes where the table has them.
int subOf(const QByteArray &request, const std::map<int, QByteArray> &known)
{
    // Content starts at byte 25 of the datagram; its first byte is the sub-command, or the high
    // half of one.
    const int one = uchar(request.at(25));
    // The length in byte 16 counts 11 bytes besides the content. A content of one byte gives 12 -
    // 11 = 1, and byte 26 is then no longer content, so it must not be taken for the second half
    // of a sub-command.
    if (uchar(request.at(16)) - 11 >= 2) {
        // BC followed by 01 becomes 0xBC01.
        const int two = one << 8 | uchar(request.at(26));
        // Two bytes count as one sub-command only if the table lists the pair; otherwise the
        // second byte is a parameter. A write 0B 01 would make 0x0B01, which is not listed, and
        // stays 0x0B. The first half of the test keeps out requests that begin with 00: there 00
        // 06 would make 6 and be mistaken for the sub-command 06.
        if (two > 0xFF && known.count(two))
            return two;
    }
    return one;
}




} // namespace

// Qt Test runs init and cleanup around each data row, so each gets a new device. A test then files
// the replies with answer(), lets the page run job 1 by refresh(), waits for it, and compares what
// the page said with what the device received, which asked() turns into names. Replies have to be
// in place before refresh().
class TestGeneralConformance : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    // Replies by operation and sub-command; a muted step answers with a wrong
    // echo, which the page never takes.
    std::map<quint16, std::map<int, QByteArray>> replies;
    // Holds one name in the form stepName gives, such as "2024/9A". Empty mutes nothing, as
    // stepName does not return an empty string. It works only for steps with a sub-command,
    // because plain replies bypass the responder that looks at it.
    QString muted;

    // Files the replies of one row on the device. Changes to a row have to be made before this
    // call, which copies them. Replies for writes are added to the map afterwards, since the call
    // empties it first.
    void answer(const PageRow &page)
    {
        // screenshots calls this once per page on the same device. Without the clearing,
        // sub-commands of an earlier page would still be answered, and asked() would go on looking
        // for sub-commands in operations that the new page uses without them.
        replies.clear();
        for (const Step &step : page.steps) {
            // A plain operation has one reply whatever the request holds. Operations with
            // sub-commands are collected first and get one responder each in the next loop,
            // because several steps can share an operation: 0x2024 alone serves the server record,
            // the domain name and the DNS server.
            if (step.sub < 0)
                device->setReply(step.operation, step.reply);
            else
                replies[step.operation][step.sub] = step.reply;
        }
        for (const auto &byOperation : replies) {
            // Copied so that the lambda can capture it by value: the loop variable is gone by the
            // time a request arrives.
            const quint16 operation = byOperation.first;
            // The lambda searches the map when a request comes, not when it is installed. That is
            // why saves and levelReadPastCap can add the reply to a write after answer() has
            // returned.
            device->setResponder(operation, [this, operation](const QByteArray &request) {
                const int sub = subOf(request, replies[operation]);
                // Flipping the top bit gives an echo that cannot match: a request for 9A gets the
                // single byte 1A. The device does answer, but to the page this is the same as
                // silence, and it tries again until it gives up.
                if (muted == stepName(operation, sub))
                    return QByteArray(1, char(sub ^ 0x80));
                const auto found = replies[operation].find(sub);
                // A sub-command that is not in the table gets 00 F8, which is no valid echo for
                // one other than 00. The request has still been recorded by then, so an unexpected
                // read shows up in asked().
                return found == replies[operation].end() ? QByteArray::fromHex("00f8") : found->second;
            });
        }
    }

    // One name for each datagram received, in order of arrival, with repeated tries included. That
    // lets silentStep count its tries and readJob expect a name three times. Requests dropped by
    // clearRequests() are not in it.
    QStringList asked() const
    {
        QStringList names;
        for (const QByteArray &request : device->requests()) {
            // The operation code is sent high byte first.
            const quint16 operation = quint16(uchar(request.at(21)) << 8 | uchar(request.at(22)));
            // Presence in the map decides whether the first content byte is part of the name. An
            // operation answered by setReply is named by its code alone, even if the request
            // carried parameters.
            const auto multiplexed = replies.find(operation);
            names << stepName(operation, multiplexed != replies.end() ? subOf(request, multiplexed->second) : -1);
        }
        return names;
    }

    // For tests that want a page already read and do not care what it said meanwhile; tests that
    // check the messages of the read build the page themselves, to attach a spy before refresh().
    // QVERIFY cannot stand in a function that returns a value, so the end of the wait is not
    // asserted here.
    std::unique_ptr<GeneralPage> readPage(const QString &name, int type)
    {
        std::unique_ptr<GeneralPage> page = makePage(name);
        // Subnet 1 and device 2 have to be those init gave the simulated device, and the context
        // has to be set before refresh(). The type may differ from the row's: gates passes its
        // own.
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->resize(1000, 700);
        // Needed by the tests that look at isVisible(), which is false for the children of a
        // window that is not shown, whether a gate hides them or not.
        page->show();
        page->refresh();
        waitIdle(page.get());
        return page;
    }

private slots:
    void initTestCase() { PageFixture::prepare(); }

    // Runs before each data row. Should the bus fail to open, the QVERIFY fails and Qt Test does
    // not run that row's test function.
    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        // The device has this object as parent but is deleted in cleanup; a deleted QObject leaves
        // its parent's list, so it is not deleted twice. The 600 is only the type the device
        // reports, and the page under test takes its own from setDeviceContext.
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 600, this);
        device->setReply(0xEFFD, markupFirmware);
        // Markup once more, this time for an edit, which has to show the tags as characters.
        device->setReply(0x000E, QByteArray("<i>Hall</i>"));
        // Eight bytes make a complete answer; readJob sends seven to provoke "Failed To Get MAC!".
        device->setReply(0xF003, hex("0102030405060708"));
        // silentStep leaves a name here, which would otherwise mute the same read in later tests.
        muted.clear();
    }

    void cleanup()
    {
        // The pointer dangles until the next init assigns it, so nothing may use it in between.
        delete device;
        // The socket is a global of the program and outlives each test, so it is closed here for
        // the next init to open it again.
        busSocket.closeSockets();
    }

    // Job 1 of every page: all steps in order when all answer; a refused
    // (or short) step ends it with its message; a short MAC ends it before
    // the page's own reads.
    void readJob_data()
    {
        // Rows of readJob: two for each page and one more for each of its steps. GeneralTemplate0
        // has no steps and gets two rows, GeneralTemplate34 with its single step gets three.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("failing");   // index into the page's steps; -1 none, -2 the MAC
        for (const PageRow &page : pageRows()) {
            QTest::addRow("%s all answer", qPrintable(page.name)) << page.name << -1;
            QTest::addRow("%s short MAC", qPrintable(page.name)) << page.name << -2;
            // The step's name goes into the row's name, so a failed run says which read was
            // refused without a look at the index.
            for (int i = 0; i < page.steps.size(); ++i)
                QTest::addRow("%s %s fails", qPrintable(page.name),
                              qPrintable(stepName(page.steps[i].operation, page.steps[i].sub)))
                    << page.name << i;
        }
    }

    void readJob()
    {
        QFETCH(QString, page);
        QFETCH(int, failing);
        // Two versions are used from here on: spec stays as the table has it and supplies the
        // expected names, and answered is the copy in which one reply is broken.
        const PageRow &spec = row(page);
        PageRow answered = spec;
        // The reads common to the pages: firmware, comment and MAC, in this order. The firmware
        // has to come before the page's own reads, as the gates depend on it.
        QStringList expectedAsked{"EFFD", "000E", "F003"};
        QStringList expectedSaid;
        // Seven bytes instead of eight. The loop below does not run for -2, so the expected list
        // ends with the MAC and a page that went on to its own reads would fail.
        if (failing == -2) {
            device->setReply(0xF003, hex("01020304050607"));
            expectedSaid << "Failed To Get MAC!";
        }
        for (int i = 0; i < spec.steps.size() && failing != -2; ++i) {
            const Step &step = spec.steps[i];
            expectedAsked << stepName(step.operation, step.sub);
            // The simulated fault depends on the kind of reply, since a reply without a status
            // byte has no way to say "refused" and can only be too short.
            if (i == failing) {
                // Refused, or short when the reply has no status byte.
                const int echo = step.sub > 0xFF ? 2 : 1;
                // The size is checked first, because a reply may be no longer than its echo. For
                // 0A F8 03 01 00 05 the byte after the echo is F8 and there is a status; for 9A 01
                // 14 03 0A it is 01 and there is none.
                const bool hasStatus = step.reply.size() > echo && uchar(step.reply.at(echo)) == 0xF8;
                // Three forms come out of this. A plain step gets empty content; 0A F8 03 ...
                // becomes 0A F5, a refusal; and 9A 01 14 03 0A becomes the lone 9A. The echo stays
                // right in the last two, so the page is meant to see an answer to its own request
                // that carries nothing usable.
                answered.steps[i].reply =
                    step.sub < 0 ? QByteArray() : step.reply.left(echo) + (hasStatus ? hex("f5") : "");
                expectedSaid << step.failed;
                // A reply never taken is asked for on each of the three tries
                // (a refusal may be worded as a time-out, but says "Failed To").
                if (step.failed.endsWith(QLatin1String("(Time Out)!"))
                    && !step.failed.startsWith(QLatin1String("Failed To ")))
                    expectedAsked << stepName(step.operation, step.sub) << stepName(step.operation, step.sub);
                // The steps after a failure are not added to the expected list, so a page that
                // kept reading would be caught by the comparison of the names.
                if (!step.goesOn)
                    break;
            }
        }
        answer(answered);
        std::unique_ptr<GeneralPage> shown = makePage(page);
        shown->setDeviceContext(1, 2, spec.type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        shown->show();
        // Attached before refresh(), otherwise messages from the read itself could be missed.
        QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
        shown->refresh();
        QVERIFY(waitIdle(shown.get()));
        // Compares the full list, so reads that are missing, extra, repeated or out of order fail
        // alike.
        QCOMPARE(asked(), expectedAsked);
        // When all steps answer the expected list is empty: a read that works says nothing.
        QCOMPARE(messages(said), expectedSaid);
        // Device texts as they came, never as markup.
        QLabel *firmware = nullptr;
        // The label is found by the raw text with its tags, so this works only if the page put the
        // reply on screen unchanged. It holds in the failing rows too, because firmware and
        // comment are read before the reads that are made to fail.
        for (QLabel *label : shown->findChildren<QLabel *>()) {
            if (label->text() == QString::fromLatin1(markupFirmware))
                firmware = label;
        }
        QVERIFY(firmware);
        // A QLabel left at Qt's default guesses the format and would show this text in bold. The
        // plain format has to be set by the page.
        QCOMPARE(firmware->textFormat(), Qt::PlainText);
        QCOMPARE(edit(shown.get(), "Device Comment", 0)->text(), QStringLiteral("<i>Hall</i>"));
    }

    // A silent step: the time-out text, after the operation's own tries.
    void silentStep()
    {
        answer(row("GeneralTemplate34"));
        // May be set after answer(), since the responder looks at it for each request. The other
        // reads of the page are answered as usual, so the time-out belongs to this step alone.
        muted = QStringLiteral("2024/9A");
        std::unique_ptr<GeneralPage> shown = makePage(QStringLiteral("GeneralTemplate34"));
        shown->setDeviceContext(1, 2, 32914, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        shown->show();
        QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
        QElapsedTimer clock;
        // The clock also covers the three common reads. Three tries of one second leave about 2.5
        // seconds of room below the limit, while three tries of two seconds would take at least 6
        // and fail.
        clock.start();
        shown->refresh();
        QVERIFY(waitIdle(shown.get()));
        // The text differs from the one in the row, "Failed To Get Bell Relay Parameters!": that
        // is for an answer that arrives and is no good, this for none that could be accepted.
        QCOMPARE(messages(said), QStringList{"Get Bell Relay Parameters (Time Out)!"});
        // Three tries of a second each, not two.
        QVERIFY(clock.elapsed() < 5500);
        // Tells apart a page that waits long enough in fewer tries from one that asks three times.
        QCOMPARE(asked().count(QStringLiteral("2024/9A")), 3);
    }

    // The bell's replies may be addressed to another tool and are still
    // taken, read and save alike; a reply failing any other check is not.
    void bellRepliesToAnotherTarget_data()
    {
        // The enum travels as an int, since a test column needs a registered meta type and int has
        // one.
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QStringList>("said");
        // "Success!" comes from the Save later in the test; the read itself says nothing. In the
        // other two rows the read fails, no Save is tried and the time-out is the only message.
        QTest::newRow("to another target") << int(SimDevice::Behaviour::WrongTarget) << QStringList{"Success!"};
        QTest::newRow("from another device") << int(SimDevice::Behaviour::WrongSource)
                                             << QStringList{"Get Bell Relay Parameters (Time Out)!"};
        QTest::newRow("bad CRC") << int(SimDevice::Behaviour::BadCrc)
                                 << QStringList{"Get Bell Relay Parameters (Time Out)!"};
    }

    void bellRepliesToAnotherTarget()
    {
        QFETCH(int, behaviour);
        QFETCH(QStringList, said);
        // Installed directly, without answer(), so the map stays empty and asked() could not name
        // these requests by sub-command. The read 9A gets the parameters, and anything else on
        // this operation gets the acknowledgement of the write 9B.
        device->setResponder(0x2024, [](const QByteArray &request) {
            return uchar(request.at(25)) == 0x9A ? hex("9a0114030a") : hex("9bf8");
        });
        // Set for 0x2024 only, so firmware, comment and MAC still come in properly, while the
        // bell's read and its write are both affected.
        device->setBehaviour(0x2024, SimDevice::Behaviour(behaviour));
        std::unique_ptr<GeneralPage> shown = makePage(QStringLiteral("GeneralTemplate34"));
        shown->setDeviceContext(1, 2, 32914, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        shown->show();
        QSignalSpy messagesSaid(shown.get(), &MyDialog::signalsMessage);
        shown->refresh();
        QVERIFY(waitIdle(shown.get()));
        const bool taken = behaviour == int(SimDevice::Behaviour::WrongTarget);
        QStringList values;
        for (int i = 0; i < 4; ++i)
            values << edit(shown.get(), "Bell Relay Parameters", i)->text();
        // 01 14 03 0A is 1, 20, 3 and 10. When the reply is not accepted the edits stay empty, so
        // no value from a rejected datagram reaches the page.
        QCOMPARE(values, taken ? QStringList({"1", "20", "3", "10"}) : QStringList({"", "", "", ""}));
        if (taken) {
            device->clearRequests();
            // The acknowledgement of this Save is misaddressed too, so "Success!" proves that the
            // tolerance covers writes as well as reads.
            button(shown.get(), "Bell Relay Parameters")->click();
            QVERIFY(waitIdle(shown.get()));
            QCOMPARE(device->requests().first().mid(25, 5).toHex(), QByteArray("9b0114030a"));
        }
        QCOMPARE(messages(messagesSaid), said);
    }

    // Every Save: refused before its read, sending nothing; after the read,
    // unchanged, the bytes written out in the table.
    void saves_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("index");
        // A page whose list of saves is empty adds no row here; readJob still covers its reads.
        for (const PageRow &page : pageRows()) {
            for (int i = 0; i < page.saves.size(); ++i)
                QTest::addRow("%s %s", qPrintable(page.name), qPrintable(page.saves[i].group)) << page.name << i;
        }
    }

    void saves()
    {
        QFETCH(QString, page);
        QFETCH(int, index);
        const PageRow &spec = row(page);
        const Save &save = spec.saves[index];
        answer(spec);
        // The acknowledgement for writes with an operation of their own is the bare status. Writes
        // that share their operation with reads need the echo in front, which is added below.
        device->setReply(save.operation, hex("f8"));
        // True when the write goes by an operation that also carries reads, such as 0x2024. Its
        // responder then needs an entry for the write's sub-command, next to those of the reads.
        if (replies.count(save.operation)) {
            const QByteArray sub = save.content.left(save.echo);
            // The key has to be built just as subOf builds it, or the responder will not find the
            // entry. Content starting with 43 files 43 F8 under 0x43; the fan-speed save with echo
            // 2 files 68 1B F8 under 0x681B. The entry must be added after answer(), which empties
            // the map.
            replies[save.operation][save.echo == 2 ? (uchar(sub.at(0)) << 8 | uchar(sub.at(1))) : uchar(sub.at(0))] =
                sub + hex("f8");
        }
        std::unique_ptr<GeneralPage> shown = makePage(page);
        shown->setDeviceContext(1, 2, spec.type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        shown->show();
        QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
        QPushButton *saveButton = button(shown.get(), save.group);
        QVERIFY(saveButton);
        // A Save marked Sent is allowed before a read (the clock of the logic module), so the
        // refusal part is skipped for it.
        if (save.before != Save::Sent) {
            saveButton->click();
            const QString refused = save.refusal.isEmpty() ? notRead : save.refusal;
            // Silent expects no message at all: the page does nothing because the gate is still
            // shut, without telling the user that data has not been read.
            QCOMPARE(messages(said), save.before == Save::Refused ? QStringList{refused} : QStringList());
            // Nothing has been read yet at this point, so a single request of whatever kind would
            // show that the Save got through.
            QVERIFY(device->requests().isEmpty());
            // Drops the refusal, so that the last comparison of messages sees the result of the
            // real Save alone.
            said.clear();
        }
        shown->refresh();
        QVERIFY(waitIdle(shown.get()));
        // Without this the reads of job 1 would be counted along with the write.
        device->clearRequests();
        saveButton->click();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // Exactly one request: a Save that sent twice, or read the record again afterwards, would
        // fail here.
        QCOMPARE(device->requests().size(), 1);
        const QByteArray sent = device->requests().first();
        QCOMPARE(quint16(uchar(sent.at(21)) << 8 | uchar(sent.at(22))), save.operation);
        // The length byte limits the comparison to the content, so the two checksum bytes are left
        // out and surplus content still shows. Hex text makes a failure readable.
        QCOMPARE(sent.mid(25, uchar(sent.at(16)) - 11).toHex(), save.content.toHex());
    }

    // A code no item of a field's combo or radio group names, read (written
    // out from the records): no item current or ticked, the code said as
    // read; an untouched Save, one after Tab and cursor keys over the page,
    // one after another field of the record was picked send the code read;
    // the widget picked sends the pick. What is shown is what goes.
    void codeNoItemNames_data()
    {
        QTest::addColumn<QString>("page");
        // The type has to match the QFETCH in the test exactly; a plain int here would stop the
        // test when the column is fetched.
        QTest::addColumn<quint16>("operation"); // the read replaced
        QTest::addColumn<int>("sub");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("widget");        // the choice widget of the group, in order
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("hand");      // "", "pass", "other": the next widget picked, "pick"
        QTest::addColumn<int>("picked");        // the item the hand picks
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("taken");  // the write's reply
        // One case makes three or four rows: untouched, passed over, another field picked where
        // there is one, and the field itself picked. The entries below are filled by position, and
        // the reply to the write comes last with a default, so only a case with another form of
        // reply has to name it.
        struct Case
        {
            const char *page;
            quint16 operation;
            // Follows the convention of Step, -1 for none. Operation and sub-command have to name
            // a step of the page's row, because that step's reply is replaced.
            int sub;
            // The full reply, with echo and status where the read has them; only the code in it is
            // one no item stands for.
            const char *reply;
            const char *group;
            // Counts the combos of the group. If the group has no combo at that index, the test
            // takes its radio buttons as one field and looks for the code in a label.
            int widget;
            const char *said;
            const char *untouched;
            // Checks that changing one field leaves the unknown code of its neighbour alone: with
            // baud 9 and framing 7 read, picking the first framing sends 09 01, and the 9 is still
            // there.
            int other;            // item picked in the next widget, -1: no other choice there
            const char *otherSent;
            // An item's index, not its code. On the RS232 fields codes start at 1, so item 2 of
            // the baud combo sends 03; the wind units start at 2, so item 1 sends 03 as well.
            int pick;
            const char *pickSent;
            // Without the echo: for an operation with sub-commands the test puts the write's
            // sub-command in front.
            const char *taken = "f8";
        };
        const Case cases[] = {
            // Wind unit 7 (km/h is 2, mph 3).
            {"GeneralTemplate11", 0x2020, 0x10, "10f807", "Wind Speed Unit", 0, "7", "1107", -1, "", 1, "1103"},
            // Baud 9 (2400 is 1 … 115200 is 8), framing 7 (1 … 6).
            {"GeneralTemplate53", 0xE41C, -1, "f80907", "RS232 Parameter", 0, "9", "0907", 0, "0901", 2, "0307"},
            {"GeneralTemplate53", 0xE41C, -1, "f80907", "RS232 Parameter", 1, "7", "0907", -1, "", 3, "0904"},
            // Mode 5 (0 … 2).
            // The mode save's reply has its status second.
            {"GeneralTemplate53", 0xE42C, -1, "f805", "RS232<->Kez-BUS Mode", 0, "5", "05", -1, "", 1, "01", "00f8"},
        };
        for (const Case &c : cases) {
            const QString name = QStringLiteral("%1 %2 %3").arg(c.page, c.group).arg(c.widget);
            const auto add = [&](const char *hand, int picked, const char *sent) {
                QTest::addRow("%s %s", qPrintable(name), hand[0] ? hand : "untouched")
                    << c.page << c.operation << c.sub << hex(c.reply) << c.group << c.widget << c.said << hand
                    << picked << hex(sent) << hex(c.taken);
            };
            add("", -1, c.untouched);
            add("pass", -1, c.untouched);
            // -1 marks a field without another choice after it, for which this row would have
            // nothing to pick.
            if (c.other >= 0)
                add("other", c.other, c.otherSent);
            add("pick", c.pick, c.pickSent);
        }
    }

    void codeNoItemNames()
    {
        QFETCH(QString, page);
        QFETCH(quint16, operation);
        QFETCH(int, sub);
        QFETCH(QByteArray, reply);
        QFETCH(QString, group);
        QFETCH(int, widget);
        QFETCH(QString, said);
        QFETCH(QString, hand);
        QFETCH(int, picked);
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, taken);
        PageRow spec = row(page);
        // Guards against a case that names a read the page's row does not have. The usual reply
        // would then stay in force, and the failure would look like a fault of the page instead of
        // the table.
        bool replaced = false;
        for (Step &step : spec.steps) {
            if (step.operation == operation && step.sub == sub) {
                step.reply = reply;
                replaced = true;
            }
        }
        QVERIFY(replaced);
        // Must come after the reply has been replaced, as it copies the replies.
        answer(spec);
        std::unique_ptr<GeneralPage> shown = makePage(page);
        shown->setDeviceContext(1, 2, spec.type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        shown->show();
        // Focus, key presses and label visibility are used below, and they need a window that is
        // really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        shown->refresh();
        QVERIFY(waitIdle(shown.get()));
        QGroupBox *box = PageFixture::group(shown.get(), group);
        QVERIFY(box);
        const QList<QComboBox *> combos = box->findChildren<QComboBox *>();
        const QList<QRadioButton *> radios = box->findChildren<QRadioButton *>();
        // value() gives a null pointer for an index past the end, which is how the radio groups
        // are recognised from here on.
        QComboBox *combo = combos.value(widget);
        // What the widget shows: the item current or ticked, or what it says.
        const auto shownText = [&]() -> QString {
            // The prefix keeps a placeholder "7" apart from an item whose text is "7". A combo
            // without a current item shows its placeholder, so this is what the user sees.
            if (combo)
                return combo->currentIndex() >= 0 ? combo->currentText() : QStringLiteral("said ") + combo->placeholderText();
            for (QRadioButton *radio : radios) {
                if (radio->isChecked())
                    return radio->text();
            }
            // With radio buttons the unknown code has to stand in a visible label; a label that
            // merely kept the old text while hidden does not count.
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (label->isVisible() && label->text() == said)
                    return QStringLiteral("said ") + said;
            }
            // An empty result means that nothing is ticked and nothing is said, which matches none
            // of the comparisons below.
            return QString();
        };
        QCOMPARE(shownText(), QStringLiteral("said ") + said);
        if (hand == QLatin1String("pass")) {
            // Focus through every widget of the page by Tab, the cursor keys
            // on the line edits only (on a combo they pick).
            for (int i = 0; i < 40; ++i) {
                // The tab order is a ring, so the loop ends by its count or when no widget has the
                // focus.
                QWidget *focused = QApplication::focusWidget();
                if (!focused)
                    break;
                if (qobject_cast<QLineEdit *>(focused))
                    for (Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right})
                        QTest::keyClick(focused, key);
                // Tab goes to the widget that has the focus now, and the next round asks again
                // which one that is.
                QTest::keyClick(focused, Qt::Key_Tab);
            }
        } else if (hand == QLatin1String("other")) {
            // The next combo of the same group, so the pick changes another field of the same
            // record.
            PageFixture::pick(combos.value(widget + 1), picked);
        } else if (hand == QLatin1String("pick")) {
            if (combo) {
                PageFixture::pick(combo, picked);
            } else {
                // Near the top left corner, where the indicator is. The default, the centre, may
                // lie beside the text of a wide button, where a click does not count.
                QTest::mouseClick(radios.value(picked), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            }
        }
        // Lets pending events run before the page is looked at again.
        QCoreApplication::processEvents();
        if (hand == QLatin1String("pick")) {
            QCOMPARE(shownText(), combo ? combo->itemText(picked) : radios.value(picked)->text());
        } else {
            QCOMPARE(shownText(), QStringLiteral("said ") + said);
        }
        QSignalSpy spoke(shown.get(), &MyDialog::signalsMessage);
        // Two ways to get from read to write. A plain read 0xE41C is written by 0xE41E; a read
        // with a sub-command keeps its operation and takes the next sub-command, 10 becoming 11
        // for the wind speed unit.
        const quint16 write = sub < 0 ? quint16(operation + 2) : operation;
        device->setReply(write, taken);
        // The echo of the write followed by the status, such as 11 F8. Added after answer(), which
        // would have removed it.
        if (sub >= 0)
            replies[write][sub + 1] = QByteArray(1, char(sub + 1)) + taken;
        device->clearRequests();
        PageFixture::button(shown.get(), group)->click();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(messages(spoke), QStringList{"Success!"});
        QCOMPARE(device->requests().size(), 1);
        const QByteArray request = device->requests().first();
        QCOMPARE(quint16(uchar(request.at(21)) << 8 | uchar(request.at(22))), write);
        // What was on screen is what goes out: the unknown code in all but the pick rows, and
        // there the code of the item picked.
        QCOMPARE(request.mid(25, uchar(request.at(16)) - 11).toHex(), sent.toHex());
    }

    // A black-out level read past the edit's cap (150 over 0~100): shown as
    // read, untouched and passed by Tab and cursor keys it goes as read; the
    // user's first edit acts on the text shown and the cap then acts on the
    // typing; what is shown goes.
    void levelReadPastCap_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("sent");
        // Two pages with the same black-out record and the same cap. The level is the last byte,
        // 0x96 = 150, and the 02 before it is kept in the write.
        for (const char *page : {"GeneralTemplate40", "GeneralTemplate65"}) {
            // 150 is over the cap and still goes back as 96: reading must not change what the
            // device holds.
            QTest::addRow("%s untouched", page) << page << hex("00f80296") << "" << "150" << hex("010296");
            QTest::addRow("%s Tab and cursor keys", page) << page << hex("00f80296") << "pass" << "150" << hex("010296");
            // 150 loses its last digit and becomes 15, 0F in the record. Had the cap acted before
            // the key press, 100 would have become 10.
            QTest::addRow("%s End, Backspace", page) << page << hex("00f80296") << "backspace" << "15" << hex("01020f");
            // Typing 7 behind 150 makes 1507, which is over 100 and is cut to 100, or 0x64.
            QTest::addRow("%s End, 7", page) << page << hex("00f80296") << "7" << "100" << hex("010264");
            QTest::addRow("%s typed 42", page) << page << hex("00f80296") << "42" << "42" << hex("01022a");
            // The ordinary case for comparison: 60 is within the range and comes back as 3C.
            QTest::addRow("%s 60 in reach", page) << page << hex("00f8023c") << "" << "60" << hex("01023c");
        }
    }

    void levelReadPastCap()
    {
        QFETCH(QString, page);
        QFETCH(QByteArray, reply);
        QFETCH(QString, hand);
        PageRow spec = row(page);
        for (Step &step : spec.steps) {
            if (step.operation == 0x2024 && step.sub == 0x00)
                step.reply = reply;
        }
        answer(spec);
        // The write is sub-command 01 of the same operation. The entry must follow answer(), which
        // empties the map.
        replies[0x2024][0x01] = hex("01f8");
        std::unique_ptr<GeneralPage> built = makePage(page);
        built->setDeviceContext(1, 2, spec.type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        built->show();
        QVERIFY(QTest::qWaitForWindowExposed(built.get()));
        built->refresh();
        QVERIFY(waitIdle(built.get()));
        QLineEdit *level = edit(built.get(), QStringLiteral("Black Out Setting"), 0);
        // A disabled edit would ignore the keys sent below, and the untouched rows would then pass
        // without having tested anything.
        QVERIFY(level && level->isEnabled());
        // The byte is read as unsigned; as a signed char 0x96 would be -106.
        QCOMPARE(level->text(), QString::number(uchar(reply.at(3))));
        level->setFocus();
        if (hand == QLatin1String("pass")) {
            for (Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right, Qt::Key_Tab})
                QTest::keyClick(level, key);
        } else if (hand == QLatin1String("backspace")) {
            // End puts the cursor behind the last digit and drops a selection, so that Backspace
            // removes one character and not the whole text.
            QTest::keyClick(level, Qt::Key_End);
            QTest::keyClick(level, Qt::Key_Backspace);
        } else if (hand == QLatin1String("7")) {
            QTest::keyClick(level, Qt::Key_End);
            QTest::keyClick(level, Qt::Key_7);
        } else if (!hand.isEmpty()) {
            PageFixture::typeInto(level, hand);
        }
        // Leaving the field ends the editing, which is the moment the cap acts. It is done in the
        // untouched row too, so that passing through alone is shown to change nothing.
        QTest::keyClick(level, Qt::Key_Tab);
        QFETCH(QString, shown);
        QCOMPARE(level->text(), shown);
        QSignalSpy spoke(built.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        PageFixture::button(built.get(), QStringLiteral("Black Out Setting"))->click();
        QVERIFY(waitIdle(built.get()));
        QCOMPARE(messages(spoke), QStringList{"Success!"});
        QFETCH(QByteArray, sent);
        QCOMPARE(device->requests().size(), 1);
        const QByteArray request = device->requests().first();
        QCOMPARE(request.mid(25, uchar(request.at(16)) - 11).toHex(), sent.toHex());
        // Compared again after the Save, since saving must not correct the text behind the user's
        // back.
        QCOMPARE(level->text(), shown);
    }

    // Gates either side of their thresholds: which of the page's own reads
    // job 1 sends and which groups show; a gated Save does nothing.
    void gates_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        // The page's own reads in order. Firmware, comment, MAC and the manual programming read
        // are removed before the comparison and must not be listed.
        QTest::addColumn<QStringList>("ownReads");
        // Groups that have to be invisible; if one has a Save button, it is clicked as well. The
        // lists name only the groups of interest, so a group in neither list is not checked.
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("shown");
        const QString modes = QStringLiteral("Dimming Setting");
        const QString status = QStringLiteral("Working Status");
        const QString broadcast = QStringLiteral("Broadcasting Time");
        // Type 7092 below and at 2.00, where the dimming setting opens. The next pair does the
        // same for the working status of type 7094 at 2.05, and 33056 has both groups from 1.00
        // on.
        QTest::newRow("7092 1.99") << "GeneralTemplate2" << 7092 << QByteArray("Kez V1.99") << QStringList()
                                   << QStringList{modes, status} << QStringList();
        QTest::newRow("7092 2.00") << "GeneralTemplate2" << 7092 << QByteArray("Kez V2.00") << QStringList{"2024/0A"}
                                   << QStringList{status} << QStringList{modes};
        QTest::newRow("7094 2.04") << "GeneralTemplate2" << 7094 << QByteArray("Kez V2.04") << QStringList{"2024/0A"}
                                   << QStringList{status} << QStringList{modes};
        QTest::newRow("7094 2.05") << "GeneralTemplate2" << 7094 << QByteArray("Kez V2.05")
                                   << QStringList{"2024/0A", "2024/89"} << QStringList() << QStringList{modes, status};
        QTest::newRow("33056 1.00") << "GeneralTemplate2" << 33056 << QByteArray("Kez V1.00")
                                    << QStringList{"2024/0A", "2024/89"} << QStringList() << QStringList{modes, status};
        const QString luminance = QStringLiteral("LED Luminance Setting");
        const QString colour = QStringLiteral("LED Color");
        const QString showing = QStringLiteral("LED Showing Method");
        const QString card = QStringLiteral("Accept Card Type");
        // The luminance threshold depends on the type: 2.08 for 32966 and 1.11 for 32930. The
        // showing method is read on both sides.
        QTest::newRow("32966 2.07") << "GeneralTemplate18" << 32966 << QByteArray("Kez V2.07") << QStringList{"A105"}
                                    << QStringList{luminance} << QStringList{showing};
        QTest::newRow("32966 2.08") << "GeneralTemplate18" << 32966 << QByteArray("Kez V2.08")
                                    << QStringList{"A105", "2024/68"} << QStringList() << QStringList{luminance};
        QTest::newRow("32930 1.10") << "GeneralTemplate18" << 32930 << QByteArray("Kez V1.10") << QStringList{"A105"}
                                    << QStringList{luminance} << QStringList();
        QTest::newRow("32930 1.11") << "GeneralTemplate18" << 32930 << QByteArray("Kez V1.11")
                                    << QStringList{"A105", "2024/68"} << QStringList() << QStringList{luminance};
        const QString dimming = QStringLiteral("Dimming Setting");
        QTest::newRow("32789 3.01") << "GeneralTemplate20" << 32789 << QByteArray("Kez V3.01")
                                    << QStringList{"A138", "E010"} << QStringList() << QStringList{luminance};
        QTest::newRow("6000 1.09") << "GeneralTemplate14" << 6000 << QByteArray("Kez V1.09")
                                   << QStringList{"A138", "E010"} << QStringList{dimming} << QStringList{colour};
        // "V1.1" has to count as 1.10 and so lie above 1.09. Taken as the minor number 1 it would
        // be less than 9, and the dimming group would stay hidden.
        QTest::newRow("6000 1.1") << "GeneralTemplate14" << 6000 << QByteArray("Kez V1.1")
                                  << QStringList{"A138", "2024/06", "E010"} << QStringList() << QStringList{dimming};
        // Two thresholds one after the other: nothing at 1.01, the luminance from 1.02 and the
        // colours from 1.03. Type 33088 has both already at 1.00.
        QTest::newRow("32876 1.01") << "GeneralTemplate30" << 32876 << QByteArray("Kez V1.01") << QStringList()
                                    << QStringList{luminance, colour} << QStringList();
        QTest::newRow("32876 1.02") << "GeneralTemplate30" << 32876 << QByteArray("Kez V1.02") << QStringList{"E010"}
                                    << QStringList{colour} << QStringList{luminance};
        QTest::newRow("32876 1.03") << "GeneralTemplate30" << 32876 << QByteArray("Kez V1.03")
                                    << QStringList{"E010", "A138"} << QStringList() << QStringList{luminance, colour};
        QTest::newRow("33088 1.00") << "GeneralTemplate30" << 33088 << QByteArray("Kez V1.00")
                                    << QStringList{"E010", "A138"} << QStringList() << QStringList{luminance, colour};
        // Here the type alone decides, so the three rows share one firmware: 0x8065 has neither
        // the showing method nor the card type, 0x806D has the first, 0x809E has both.
        QTest::newRow("0x8065") << "GeneralTemplate33" << 0x8065 << QByteArray("Kez V1.00")
                                << QStringList{"A138", "E010"} << QStringList{showing, card} << QStringList{colour};
        QTest::newRow("0x806D") << "GeneralTemplate33" << 0x806D << QByteArray("Kez V1.00")
                                << QStringList{"A105", "A138", "E010"} << QStringList{card} << QStringList{showing};
        QTest::newRow("0x809E") << "GeneralTemplate33" << 0x809E << QByteArray("Kez V1.00")
                                << QStringList{"A105", "A138", "E010", "2024/A6"} << QStringList()
                                << QStringList{showing, card};
        const QString server = QStringLiteral("IP Address");
        // The switches' server block on their networked types only.
        QTest::newRow("GT21 32804") << "GeneralTemplate21" << 32804 << QByteArray("Kez V3.30")
                                    << QStringList{"A138", "E010"} << QStringList{server} << QStringList();
        QTest::newRow("GT23 32835") << "GeneralTemplate23" << 32835 << QByteArray("Kez V3.30")
                                    << QStringList{"A138", "E010", "2024/04", "2024/08"} << QStringList()
                                    << QStringList{server};
        QTest::newRow("GT22 32915") << "GeneralTemplate22" << 32915 << QByteArray("Kez V1.00")
                                    << QStringList{"A138", "E010"} << QStringList{server} << QStringList();
        // The server form: the DNS group and the domain and DNS reads with the style form only.
        const QString dns = QStringLiteral("DNS Server Information");
        // The two forms of the server settings as reads. The style form asks for the domain name
        // and the DNS server in addition, and it is the only one that shows the DNS group.
        const QStringList enableReads{"2024/04", "2024/08"};
        const QStringList styleReads{"2024/04", "2024/08", "2024/BC01", "2024/BC00"};
        const QStringList dimmingReads{"2024/1A", "2024/06", "E0E0", "2024/0A", "2024/00"};
        // The server form changes at 1.11 on this type, and on 32846 at 1.45. The dimming reads
        // follow in the same order either way.
        QTest::newRow("GT40 32832 1.10") << "GeneralTemplate40" << 32832 << QByteArray("Kez V1.10")
                                         << enableReads + dimmingReads << QStringList{dns} << QStringList{server};
        QTest::newRow("GT40 32832 1.11") << "GeneralTemplate40" << 32832 << QByteArray("Kez V1.11")
                                         << styleReads + dimmingReads << QStringList() << QStringList{server, dns};
        QTest::newRow("GT74 32846 1.44") << "GeneralTemplate74" << 32846 << QByteArray("Kez V1.44") << enableReads
                                         << QStringList{dns} << QStringList{server};
        QTest::newRow("GT74 32846 1.45") << "GeneralTemplate74" << 32846 << QByteArray("Kez V1.45") << styleReads
                                         << QStringList() << QStringList{server, dns};
        // The motion sensor switch of the energy-saving sensor from 1.24.
        const QStringList sensorReads{"E3E7/00", "02C6", "2024/1400", "2018/01", "D828"};
        const QString motion = QStringLiteral("Motion Sensor");
        // The motion group is visible on both sides of 1.24; only its switch, read by E010, is
        // gated, so the difference is in the reads. Both versions still use the enable form of the
        // server settings, whereas the table's 2.05 gets the style form.
        QTest::newRow("GT44 32831 1.23") << "GeneralTemplate44" << 32831 << QByteArray("Kez V1.23")
                                         << enableReads + sensorReads << QStringList{dns} << QStringList{motion};
        QTest::newRow("GT44 32831 1.24") << "GeneralTemplate44" << 32831 << QByteArray("Kez V1.24")
                                         << enableReads + sensorReads + QStringList{"E010"} << QStringList{dns}
                                         << QStringList{motion};
        // The room controllers' fan-speed colours, between the LED colours and the limits.
        const QString fanSpeed = QStringLiteral("Fan Speed Color");
        QTest::newRow("GT60 32795 1.06") << "GeneralTemplate60" << 32795 << QByteArray("Kez V1.06")
                                         << QStringList{"A138", "E010"} + styleReads << QStringList{fanSpeed}
                                         << QStringList{colour};
        QTest::newRow("GT60 32795 1.07") << "GeneralTemplate60" << 32795 << QByteArray("Kez V1.07")
                                         << QStringList{"A138", "2024/681A", "E010"} + styleReads << QStringList()
                                         << QStringList{fanSpeed};
        // A high version on a type without the feature shows that the type is what shuts the gate.
        // The row for 0x8154 does the same for GeneralTemplate62.
        QTest::newRow("GT60 32794 9.00") << "GeneralTemplate60" << 32794 << QByteArray("Kez V9.00")
                                         << QStringList{"A138", "E010"} + styleReads << QStringList{fanSpeed}
                                         << QStringList();
        // The fan colours open at 1.08 on this type and at 1.13 on 0x80D1, against 1.07 on type
        // 32795 of GeneralTemplate60.
        QTest::newRow("GT62 0x80D0 1.07") << "GeneralTemplate62" << 0x80D0 << QByteArray("Kez V1.07")
                                          << QStringList{"A138", "E010"} + styleReads << QStringList{fanSpeed}
                                          << QStringList();
        QTest::newRow("GT62 0x80D0 1.08") << "GeneralTemplate62" << 0x80D0 << QByteArray("Kez V1.08")
                                          << QStringList{"A138", "2024/681A", "E010"} + styleReads << QStringList()
                                          << QStringList{fanSpeed};
        QTest::newRow("GT62 0x80D1 1.12") << "GeneralTemplate62" << 0x80D1 << QByteArray("Kez V1.12")
                                          << QStringList{"A138", "E010"} + styleReads << QStringList{fanSpeed}
                                          << QStringList();
        QTest::newRow("GT62 0x80D1 1.13") << "GeneralTemplate62" << 0x80D1 << QByteArray("Kez V1.13")
                                          << QStringList{"A138", "2024/681A", "E010"} + styleReads << QStringList()
                                          << QStringList{fanSpeed};
        QTest::newRow("GT62 0x8154 9.00") << "GeneralTemplate62" << 0x8154 << QByteArray("Kez V9.00")
                                          << QStringList{"A138", "E010"} + styleReads << QStringList{fanSpeed}
                                          << QStringList();
        const QString acSetting = QStringLiteral("AC Setting");
        QTest::newRow("32865 1.00") << "GeneralTemplate51" << 32865 << QByteArray("Kez V1.00")
                                    << QStringList{"2024/3E"} << QStringList{acSetting} << QStringList();
        QTest::newRow("32865 1.01") << "GeneralTemplate51" << 32865 << QByteArray("Kez V1.01")
                                    << QStringList{"2024/3E", "2024/4400"} << QStringList() << QStringList{acSetting};
        const QString volume = QStringLiteral("Volume Setting");
        QTest::newRow("32891 1.04") << "GeneralTemplate52" << 32891 << QByteArray("Kez V1.04")
                                    << QStringList{"2024/84"} << QStringList{volume} << QStringList();
        QTest::newRow("32891 1.05") << "GeneralTemplate52" << 32891 << QByteArray("Kez V1.05")
                                    << QStringList{"2024/84", "2024/A0"} << QStringList() << QStringList{volume};
        QTest::newRow("3049 2.00") << "GeneralTemplate12" << 3049 << QByteArray("Kez V2.00")
                                   << QStringList{"DA00", "DA04"} << QStringList{broadcast} << QStringList();
        // Read on both sides of 1.05; only the black-out group and its read A109 depend on the
        // version.
        const QStringList fans{"F00E/01", "F00E/02", "F00E/03", "F00E/04"};
        const QString blackOut = QStringLiteral("Black Out Setting");
        QTest::newRow("32953 1.04") << "GeneralTemplate64" << 32953 << QByteArray("Kez V1.04") << fans
                                    << QStringList{blackOut} << QStringList{"Channel Comment"};
        QTest::newRow("32953 1.05") << "GeneralTemplate64" << 32953 << QByteArray("Kez V1.05")
                                    << fans + QStringList{"A109"} << QStringList() << QStringList{blackOut};
        // The valve controller's comments from 1.19 on its type: the edits,
        // the read (and the save's second record, the page's own tests).
        const QStringList valveReads{"E0F8", "DC23", "DC2B/6401", "DC2B/6402", "DC2B/6403", "DC2B/6404",
                                     "DC2B/6405", "DC2B/6406", "DC2B/6407", "DC2B/6408"};
        QTest::newRow("GT63 32797 1.18") << "GeneralTemplate63" << 32797 << QByteArray("Kez V1.18") << valveReads
                                         << QStringList() << QStringList{"Relay Channels For Motor Control"};
        // The comments are read right after the broadcast record. mid(1) leaves out E0F8, which is
        // already written in front of them.
        QTest::newRow("GT63 32797 1.19") << "GeneralTemplate63" << 32797 << QByteArray("Kez V1.19")
                                         << QStringList{"E0F8", "201C/1A"} + valveReads.mid(1) << QStringList()
                                         << QStringList{"Temperature Calibration && Broadcast Temperature"};
        const QString power = QStringLiteral("Network Power Supply");
        // Type 7080 has the power supply group from 1.06, type 7081 from 1.00 on.
        QTest::newRow("7080 1.05") << "GeneralTemplate6" << 7080 << QByteArray("Kez V1.05") << QStringList()
                                   << QStringList{power} << QStringList();
        QTest::newRow("7080 1.06") << "GeneralTemplate6" << 7080 << QByteArray("Kez V1.06") << QStringList{"2004/00"}
                                   << QStringList() << QStringList{power};
        QTest::newRow("7081 1.00") << "GeneralTemplate6" << 7081 << QByteArray("Kez V1.00") << QStringList{"2004/00"}
                                   << QStringList() << QStringList{power};
        // The PIR sensor's LED switch from 1.14 (on its own type only); the
        // health sensor's monitor window from 1.12 on type 32802.
        const QStringList brightnessReads{"2024/14", "2018/01"};
        // The group lists are empty on purpose: the switch lies inside a group that stays, so only
        // the additional E010 tells the two versions apart.
        QTest::newRow("GT48 32823 1.13") << "GeneralTemplate48" << 32823 << QByteArray("Kez V1.13")
                                         << brightnessReads + QStringList{"D828"} << QStringList() << QStringList();
        QTest::newRow("GT48 32823 1.14") << "GeneralTemplate48" << 32823 << QByteArray("Kez V1.14")
                                         << brightnessReads + QStringList{"E010", "D828"} << QStringList()
                                         << QStringList();
        QTest::newRow("GT48 7000 1.00") << "GeneralTemplate48" << 7000 << QByteArray("Kez V1.00")
                                        << brightnessReads + QStringList{"E010", "D828"} << QStringList()
                                        << QStringList();
        // The Wi-Fi PIR sensor: its server in the enable form below 1.16,
        // then brightness and motion, the switch from 1.14.
        const QStringList serverReads{"2024/04", "2024/08"};
        QTest::newRow("GT46 32834 1.13") << "GeneralTemplate46" << 32834 << QByteArray("Kez V1.13")
                                         << serverReads + brightnessReads + QStringList{"D828"} << QStringList()
                                         << QStringList{server};
        // 1.15 lies between two thresholds: the motion switch of 1.14 is there already, while the
        // server settings keep the enable form that ends below 1.16, and the DNS group stays
        // hidden.
        QTest::newRow("GT46 32834 1.15") << "GeneralTemplate46" << 32834 << QByteArray("Kez V1.15")
                                         << serverReads + brightnessReads + QStringList{"E010", "D828"}
                                         << QStringList{"DNS Server Information"} << QStringList{server};
        const QString sensorTypes = QStringLiteral("Temperature Sensor Type Setting");
        // The sensor type group is hidden in both rows, as neither version text carries the H mark
        // it needs. What changes at 1.19 is the read of the comments.
        QTest::newRow("GT50 1.18") << "GeneralTemplate50" << 32815 << QByteArray("Kez V1.18")
                                   << QStringList{"E0F8", "2024/14"} << QStringList{sensorTypes} << QStringList();
        QTest::newRow("GT50 1.19") << "GeneralTemplate50" << 32815 << QByteArray("Kez V1.19")
                                   << QStringList{"E0F8", "201C/1A", "2024/14"} << QStringList{sensorTypes}
                                   << QStringList();
        const QString monitor = QStringLiteral("Humidity/Temperature Sensor Monitor Setting");
        const QStringList healthReads = brightnessReads + QStringList{"2018/03", "E010", "D828", "E0F8"};
        // Both versions make the same reads. The monitor group is switched by the version without
        // a read of its own, so only its visibility can show the gate.
        QTest::newRow("GT47 32802 1.11") << "GeneralTemplate47" << 32802 << QByteArray("Kez V1.11") << healthReads
                                         << QStringList{monitor} << QStringList();
        QTest::newRow("GT47 32802 1.12") << "GeneralTemplate47" << 32802 << QByteArray("Kez V1.12") << healthReads
                                         << QStringList() << QStringList{monitor};
        QTest::newRow("GT47 33076 1.00") << "GeneralTemplate47" << 33076 << QByteArray("Kez V1.00") << healthReads
                                         << QStringList() << QStringList{monitor};
        // The network module has one form on every firmware: all its reads
        // and groups, also where the room control unit keeps its older form.
        const QStringList moduleReads{"2024/42",   "2024/08", "2024/BC01", "2024/BC00",
                                      "201C/08",   "201C/0A", "201C/0C"};
        const QStringList moduleGroups{"Key Configuration", "Server Information", dns, "LAN Interface"};
        // Run at two versions that give other units different forms; here the reads and the groups
        // must be the same in both.
        QTest::newRow("GT83 1.00") << "GeneralTemplate83" << 33102 << QByteArray("Kez V1.00") << moduleReads
                                   << QStringList() << moduleGroups;
        QTest::newRow("GT83 1.39") << "GeneralTemplate83" << 33102 << QByteArray("Kez V1.39") << moduleReads
                                   << QStringList() << moduleGroups;
        // The other side of the 2.00 row above: at 2.01 the broadcast group appears together with
        // its read DA40.
        QTest::newRow("3049 2.01") << "GeneralTemplate12" << 3049 << QByteArray("Kez V2.01")
                                   << QStringList{"DA00", "DA04", "DA40"} << QStringList() << QStringList{broadcast};
        // The Zigbee Wi-Fi gateway: its WAN port from 1.01, the registration
        // platform from 1.33; the later one has every group on every firmware
        // and no LAN port.
        const QStringList gatewayReads{"2024/08", "2024/BC01", "2024/BC00", "201C/08"};
        const QStringList always{"Server Information", "DNS Server Information", "LAN Interface"};
        QTest::newRow("32943 1.00") << "GeneralTemplate57" << 32943 << QByteArray("Kez V1.00") << gatewayReads
                                    << QStringList{"WAN Interface", "Registration Platform"} << always;
        QTest::newRow("32943 1.01") << "GeneralTemplate57" << 32943 << QByteArray("Kez V1.01")
                                    << gatewayReads + QStringList{"201C/F0"} << QStringList{"Registration Platform"}
                                    << always + QStringList{"WAN Interface"};
        QTest::newRow("32943 1.32") << "GeneralTemplate57" << 32943 << QByteArray("Kez V1.32")
                                    << gatewayReads + QStringList{"201C/F0"} << QStringList{"Registration Platform"}
                                    << always + QStringList{"WAN Interface"};
        // The registration group adds no read to those of 1.32, so visibility is again the only
        // sign of this gate.
        QTest::newRow("32943 1.33") << "GeneralTemplate57" << 32943 << QByteArray("Kez V1.33")
                                    << gatewayReads + QStringList{"201C/F0"} << QStringList()
                                    << always + QStringList{"WAN Interface", "Registration Platform"};
        QTest::newRow("32949 1.00") << "GeneralTemplate80" << 32949 << QByteArray("Kez V1.00")
                                    << QStringList{"2024/08", "2024/BC01", "2024/BC00", "201C/F0"} << QStringList()
                                    << QStringList{"Server Information", "DNS Server Information", "WAN Interface"};
    }

    void gates()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(QStringList, ownReads);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, shown);
        // Files replies for all steps of the row, including those behind a shut gate. A read that
        // should not have been made would thus be answered and be found in the list of names.
        answer(row(page));
        // Replaces the version set in init, and has to do so before readPage starts the read.
        device->setReply(0xEFFD, firmware);
        std::unique_ptr<GeneralPage> built = readPage(page, type);
        QStringList own = asked();
        // Removing them keeps the lists short. It also means that gates does not notice whether
        // the manual programming read was made; readJob does that at 2.05.
        for (const char *common : {"EFFD", "000E", "F003", "0280"})
            own.removeAll(QString::fromLatin1(common));
        QCOMPARE(own, ownReads);
        for (const QString &title : hidden)
            QVERIFY(!group(built.get(), title)->isVisible());
        for (const QString &title : shown)
            QVERIFY(group(built.get(), title)->isVisible());
        // A hidden button can still be clicked by code, because click() asks only whether it is
        // enabled. The page's Save itself has to check the gate, and this loop holds it to that:
        // no message and no request.
        for (const QString &title : hidden) {
            // Some groups only show values and have no button.
            if (!button(built.get(), title))
                continue;
            QSignalSpy said(built.get(), &MyDialog::signalsMessage);
            device->clearRequests();
            button(built.get(), title)->click();
            QVERIFY(said.isEmpty());
            QVERIFY(device->requests().isEmpty());
        }
    }

    // The range of a number is its edit's cap; an emptied edit becomes "0" when left.
    void caps_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The value typed is one above the cap and comes back as the cap. The next row types 255
        // itself and shows that the cap belongs to the range.
        QTest::newRow("key area 256") << "GeneralTemplate3" << "Key Configuration" << 0 << "256" << "255";
        QTest::newRow("key scene 255") << "GeneralTemplate3" << "Key Configuration" << 3 << "255" << "255";
        QTest::newRow("module key scene 300") << "GeneralTemplate83" << "Key Configuration" << 1 << "300" << "255";
        QTest::newRow("module key area emptied") << "GeneralTemplate83" << "Key Configuration" << 2 << "" << "0";
        QTest::newRow("working time 999") << "GeneralTemplate34" << "Bell Relay Parameters" << 3 << "999" << "255";
        // The caps differ within one group: 21 and 31 for main numbers, 7 for the middle and 255
        // for the sub number. The index therefore picks the rule as well as the edit.
        QTest::newRow("control main 25") << "GeneralTemplate51" << "Address Range" << 0 << "25" << "21";
        QTest::newRow("motor main 40") << "GeneralTemplate51" << "Address Range" << 24 << "40" << "31";
        QTest::newRow("range middle 9") << "GeneralTemplate51" << "Address Range" << 13 << "9" << "7";
        QTest::newRow("range sub 300") << "GeneralTemplate51" << "Address Range" << 14 << "300" << "255";
        QTest::newRow("AC target 256") << "GeneralTemplate51" << "AC Setting" << 0 << "256" << "255";
        QTest::newRow("AC main 40") << "GeneralTemplate51" << "AC Setting" << 2 << "40" << "31";
        QTest::newRow("AC middle 8") << "GeneralTemplate51" << "AC Setting" << 3 << "8" << "7";
        QTest::newRow("sensitivity 150") << "GeneralTemplate48" << "Motion Sensor" << 0 << "150" << "100";
        // Sensitivity runs from 1 to 100. Zero, negative numbers, letters and an empty edit all
        // end at 1, unlike most other numbers in this table, where an emptied edit becomes 0.
        QTest::newRow("sensitivity 0") << "GeneralTemplate48" << "Motion Sensor" << 0 << "0" << "1";
        QTest::newRow("sensitivity -3") << "GeneralTemplate81" << "Motion Sensor" << 0 << "-3" << "1";
        QTest::newRow("sensitivity abc") << "GeneralTemplate47" << "Motion Sensor" << 0 << "abc" << "1";
        QTest::newRow("sensitivity emptied") << "GeneralTemplate48" << "Motion Sensor" << 0 << "" << "1";
        // This sensor keeps 115 minus the number shown, so the range 1 to 114 is stored as 114
        // down to 1 and the stored byte does not reach zero.
        QTest::newRow("ceiling 150") << "GeneralTemplate61" << "Motion Sensor" << 0 << "150" << "114";
        QTest::newRow("ceiling 0") << "GeneralTemplate61" << "Motion Sensor" << 0 << "0" << "1";
        QTest::newRow("ceiling -1") << "GeneralTemplate61" << "Motion Sensor" << 0 << "-1" << "1";
        QTest::newRow("ceiling emptied") << "GeneralTemplate61" << "Motion Sensor" << 0 << "" << "1";
        QTest::newRow("broadcast target 999") << "GeneralTemplate56" << "Temperature Calibration && Broadcast Temperature"
                                              << 0 << "999" << "255";
        QTest::newRow("broadcast target emptied") << "GeneralTemplate81"
                                                  << "Temperature Calibration && Broadcast Temperature" << 1 << ""
                                                  << "0";
        QTest::newRow("bell emptied") << "GeneralTemplate34" << "Bell Relay Parameters" << 0 << "" << "0";
        // The fade time runs from 1 to 10, so an emptied edit becomes 1, while the minimum next to
        // it runs from 0 to 50 and becomes 0.
        QTest::newRow("fade time 25") << "GeneralTemplate40" << "Dimming Setting" << 0 << "25" << "10";
        QTest::newRow("fade time 0") << "GeneralTemplate40" << "Dimming Setting" << 0 << "0" << "1";
        QTest::newRow("fade time emptied") << "GeneralTemplate40" << "Dimming Setting" << 0 << "" << "1";
        QTest::newRow("minimum 80") << "GeneralTemplate40" << "Dimming Setting" << 1 << "80" << "50";
        QTest::newRow("minimum emptied") << "GeneralTemplate40" << "Dimming Setting" << 1 << "" << "0";
        QTest::newRow("black-out 120") << "GeneralTemplate40" << "Black Out Setting" << 0 << "120" << "100";
        QTest::newRow("black-out 150") << "GeneralTemplate65" << "Black Out Setting" << 0 << "150" << "100";
        QTest::newRow("black-out emptied") << "GeneralTemplate65" << "Black Out Setting" << 0 << "" << "0";
    }

    void caps()
    {
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // No context and no read: the caps belong to the edits themselves and have to work on a
        // page that has not seen a device.
        std::unique_ptr<GeneralPage> built = makePage(page);
        built->show();
        QLineEdit *field = edit(built.get(), title, index);
        QVERIFY(field);
        // setText() puts in the text as given, past a validator if there is one, so values that
        // could hardly be typed can be tried too.
        field->setText(typed);
        // setText() does not emit editingFinished, so the signal is raised by name to stand for
        // the user leaving the field.
        QMetaObject::invokeMethod(field, "editingFinished");
        QCOMPARE(field->text(), shown);
    }

    // The key configuration needs both areas; an empty scene goes out as 0.
    void keyConfigurationNeedsAreas()
    {
        const PageRow &spec = row(QStringLiteral("GeneralTemplate3"));
        answer(spec);
        // The write is sub-command 43, and it has to be filed after answer(). Without it the later
        // Save would not get its acknowledgement.
        replies[0x2024][0x43] = hex("43f8");
        std::unique_ptr<GeneralPage> shown = readPage(spec.name, spec.type);
        QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        // The record 01 05 02 00 fills the four edits as area, scene, area, scene; index 2 is the
        // second area. The refusal must come at once and without a request.
        PageFixture::typeInto(edit(shown.get(), "Key Configuration", 2), QString());
        button(shown.get(), "Key Configuration")->click();
        QCOMPARE(messages(said), QStringList{"Please input area NO!"});
        QVERIFY(device->requests().isEmpty());
        PageFixture::typeInto(edit(shown.get(), "Key Configuration", 2), QStringLiteral("7"));
        PageFixture::typeInto(edit(shown.get(), "Key Configuration", 3), QString());
        button(shown.get(), "Key Configuration")->click();
        QVERIFY(waitIdle(shown.get()));
        // Area 1, scene 5, area 7, and 00 for the emptied scene. An area may not be missing,
        // whereas a missing scene has a meaning of its own.
        QCOMPARE(device->requests().first().mid(25, 5).toHex(), QByteArray("4301050700"));
    }

    // The working status lines, with the palettes of their limits.
    void workingStatus_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("red");   // one flag per line
        // Seven characters for the seven labels, 1 for red. For a line without text the flag is
        // not looked at.
        QTest::newRow("50 Hz, 30 degrees") << hex("89f803e81e0000000000") << 33056
                                           << QStringList{"Frequence:50.00(HZ)", "Temperature:30(°C)", "", "", "", "",
                                                          ""}
                                           << "0000000";
        // The frequency shown is 50000 divided by the two bytes after the status: 0x0384 = 900
        // gives 55.56. The next byte is the temperature, 0x65 = 101, and the 01 behind it brings
        // up the line about overheating.
        QTest::newRow("55.56 Hz red, 101 red, too hot") << hex("89f80384650100000000") << 33056
                                                        << QStringList{"Frequence:55.56(HZ)", "Temperature:101(°C)",
                                                                       "The Temperature Of The Equipment Is Too High, "
                                                                       "It Needs To Stop Working, And It Can Be "
                                                                       "Restarted After Cooling Down",
                                                                       "", "", "", ""}
                                                        << "1110000";
        // 0x0341 = 833 gives 60.02 and is not red, so there is a good range around 60 as well as
        // around 50. The temperature 100 is still normal, while 101 in the row above is red. The
        // last four bytes are the channels, 01 00 01 00.
        QTest::newRow("60.02 Hz, channels of 7094") << hex("89f80341640001000100") << 7094
                                                    << QStringList{"Frequence:60.02(HZ)", "Temperature:100(°C)", "",
                                                                   "The Current Of CH 1 Too Large", "CH 2 Normal",
                                                                   "The Current Of CH 3 Too Large", "CH 4 Normal"}
                                                    << "0001010";
        // A zero must not be divided by: the line reads 0.00 and is red. Type 7092 has two
        // channels, so the last two lines stay empty, and 33056 shows no channel line at all.
        QTest::newRow("no mains, 7092") << hex("89f80000000000010000") << 7092
                                        << QStringList{"Frequence:0.00(HZ)", "Temperature:0(°C)", "", "CH 1 Normal",
                                                       "The Current Of CH 2 Too Large", "", ""}
                                        << "1000100";
        // With the next row this pins down the limit: 50000 / 875 = 57.14 is normal and 50000 /
        // 876 = 57.08 is red.
        QTest::newRow("875 normal") << hex("89f8036b000000000000") << 33056
                                    << QStringList{"Frequence:57.14(HZ)", "Temperature:0(°C)", "", "", "", "", ""}
                                    << "0000000";
        QTest::newRow("876 red") << hex("89f8036c000000000000") << 33056
                                 << QStringList{"Frequence:57.08(HZ)", "Temperature:0(°C)", "", "", "", "", ""}
                                 << "1000000";
    }

    void workingStatus()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, type);
        QFETCH(QStringList, lines);
        QFETCH(QString, red);
        PageRow spec = row(QStringLiteral("GeneralTemplate2"));
        // The third step of the row is the status read 2024/89. Reordering the steps of
        // GeneralTemplate2 would put the reply on another read.
        spec.steps[2].reply = reply;
        answer(spec);
        std::unique_ptr<GeneralPage> shown = readPage(spec.name, type);
        // All seven labels are there whatever the type shows, with empty text in those not used:
        // frequency, temperature, overheating, then four channels. Their order is the order of
        // creation, and the expected lines depend on it.
        const QList<QLabel *> labels = group(shown.get(), "Working Status")->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 7);
        const QColor redText = textPaletteRed.color(QPalette::WindowText);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(labels[i]->text(), lines[i]);
            // An empty line has no visible colour, so its palette is left open.
            if (!lines[i].isEmpty())
                QCOMPARE(labels[i]->palette().color(QPalette::WindowText) == redText, red[i] == QLatin1Char('1'));
        }
    }

    // Each type whose tab set names one of these classes opens it as a real page.
    void realPagesInTheWindow_data()
    {
        // Pairs a device type with the class of its first tab. It lists some classes that have no
        // row in pageRows, such as GeneralTemplate17 and GeneralTemplate84, which is possible
        // because the page comes from the registry and not from makePage.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("page");
        const QVector<QPair<int, const char *>> types = {
            {40000, "GeneralTemplate0"},  {7090, "GeneralTemplate1"},   {7092, "GeneralTemplate2"},
            {7094, "GeneralTemplate2"},   {33056, "GeneralTemplate2"},  {32811, "GeneralTemplate3"},
            {32855, "GeneralTemplate11"}, {32914, "GeneralTemplate34"},  {32784, "GeneralTemplate10"},
            {32853, "GeneralTemplate10"}, {32892, "GeneralTemplate10"},  {33040, "GeneralTemplate10"},
            {3049, "GeneralTemplate12"},  {32890, "GeneralTemplate17"},  {32819, "GeneralTemplate75"},
            {32848, "GeneralTemplate75"}, {32941, "GeneralTemplate75"},  {32, "GeneralTemplate5"},
            {1201, "GeneralTemplate53"},  {32938, "GeneralTemplate79"},  {32935, "GeneralTemplate55"},
            {32865, "GeneralTemplate51"},  {32891, "GeneralTemplate52"},
            {33078, "GeneralTemplate78"},  {32870, "GeneralTemplate84"},
            {9010, "GeneralTemplate9"},   {33102, "GeneralTemplate83"}, {32943, "GeneralTemplate57"}, {32949, "GeneralTemplate80"},
            {32797, "GeneralTemplate63"},
        };
        for (const auto &type : types)
            QTest::addRow("%d", type.first) << type.first << type.second;
    }

    void realPagesInTheWindow()
    {
        QFETCH(int, type);
        QFETCH(QString, page);
        registerKnownPages();
        // The General page is the first tab of a device's set, so only the first entry is
        // compared.
        QCOMPARE(QString::fromLatin1(TabSets::tabsFor(type).first().pageClass), page);
        std::unique_ptr<MyDialog> made(PageRegistry::create(page, nullptr));
        QCOMPARE(QString::fromLatin1(made->metaObject()->className()), page);
    }

    // All pages in one test, so init does not run between them and answer() has to file the
    // replies anew for each. The first picture that cannot be saved ends the test, and the pages
    // after it get none.
    void screenshots()
    {
        for (const PageRow &page : pageRows()) {
            answer(page);
            std::unique_ptr<GeneralPage> shown = readPage(page.name, page.type);
            const QString path = TestEnv::screenshotPath(page.name + QStringLiteral(".png"));
            QVERIFY(shown->grab().save(path));
        }
    }
};

// The class is declared in a source file and not in a header, so its generated meta-object code
// has to be included at the end, after the class is complete. Without it the Q_OBJECT class would
// not link.
QTEST_MAIN(TestGeneralConformance)
#include "tst_generalconformance.moc"
