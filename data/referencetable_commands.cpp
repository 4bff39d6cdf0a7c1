#include "referencetables.h"
#include "referencetablerows.h"

#include <iterator>

// The words of the command tables: command types in their three numberings,
// and the named choices of the command parameters.

namespace {

struct CommandTypeRow
{
    int policy;
    int index;
    int flag;   // 1 on the broadcast twin of a type whose value another row carries
    int value;
    const char *item;
};

const CommandTypeRow commandTypeRows[] = {
    // General command tables: the bus's own command-type codes.
    {1, 0, 0, 0, "Invalid Switch"},
    {1, 1, 0, 85, "Scene Switch"},
    {1, 2, 0, 86, "Sequence Switch"},
    {1, 3, 0, 88, "Universal Switch"},
    {1, 4, 0, 89, "Single Channel Lighting"},
    {1, 5, 0, 92, "Curtain Switch"},
    {1, 6, 0, 94, "SMS Control"},
    {1, 7, 0, 95, "Panel Control"},
    {1, 8, 1, 85, "Broadcast Scene"},
    {1, 9, 1, 89, "Broadcast Channel"},
    {1, 10, 0, 102, "Security Module"},
    {1, 11, 0, 103, "Audio Player"},
    {1, 12, 0, 112, "UPB Channel"},
    {1, 13, 0, 113, "UPB Scene"},
    {1, 14, 0, 115, "Modbus Coil"},
    {1, 15, 0, 116, "Modbus Holding Register"},
    {1, 16, 0, 117, "Dim Up"},
    {1, 17, 0, 118, "Dim Down"},
    {1, 18, 0, 121, "HSB RGB"},
    // Digital inputs, motion sensors, logic blocks and security modules.
    {2, 0, 0, 0, "Invalid Switch"},
    {2, 1, 0, 1, "Sequence Switch"},
    {2, 2, 0, 2, "Universal Switch"},
    {2, 3, 0, 3, "Scene Switch"},
    {2, 4, 0, 4, "Single Channel Lighting"},
    {2, 5, 0, 5, "Broadcast Scene"},
    {2, 6, 0, 6, "Broadcast Channel"},
    {2, 7, 0, 7, "Curtain Switch"},
    {2, 8, 0, 12, "Infrared Control"},
    {2, 9, 0, 13, "SMS Control"},
    {2, 10, 0, 14, "Panel Control"},
    {2, 11, 0, 18, "Audio Player"},
    {2, 12, 0, 19, "Reverse Control"},
    {2, 13, 0, 20, "Security Module"},
    {2, 14, 0, 112, "UPB Channel"},
    {2, 15, 0, 113, "UPB Scene"},
    // Sensor function tables: 0 and 3 swapped against the numbering above.
    {3, 0, 0, 0, "Scene Switch"},
    {3, 1, 0, 1, "Sequence Switch"},
    {3, 2, 0, 2, "Universal Switch"},
    {3, 3, 0, 3, "Invalid Switch"},
    {3, 4, 0, 4, "Single Channel Lighting"},
    {3, 5, 0, 5, "Broadcast Scene"},
    {3, 6, 0, 6, "Broadcast Channel"},
    {3, 7, 0, 7, "Curtain Switch"},
    {3, 8, 0, 11, "Broadcast Curtain"},
    {3, 9, 0, 13, "SMS Control"},
    {3, 10, 0, 14, "Panel Control"},
    {3, 11, 0, 17, "Security Module"},
    {3, 12, 0, 18, "Audio Player"},
    {3, 13, 0, 19, "Reverse Control"},
    {3, 14, 0, 112, "UPB Channel"},
    {3, 15, 0, 113, "UPB Scene"},
};

// A choice of a list: the value stored in a command row and its text.
struct Choice
{
    int value;
    QString item;
};

struct ChoiceList
{
    int policy;
    QVector<Choice> choices;
};

const QVector<ChoiceList> &firstParameterLists()
{
    static const QVector<ChoiceList> lists = {
        {1, {{0, "Invalid"}, {1, "Message"}, {2, "Remote"}}},
        {2, {{0, "Invalid"}, {1, "IR Receiver"}, {2, "Lock Key Of Panel"}, {3, "AC Power"},
             {4, "AC Cooling Setpoint"}, {5, "AC FAN Speed"}, {6, "AC Mode"}, {7, "AC Heating Setpoint"},
             {8, "AC Auto Setpoint"}, {9, "Rise Temperature"}, {10, "Reduce Temperature"},
             {11, "LCD Backlight"}, {12, "Lock AC Page"}, {13, "LCD Backlight New"},
             {14, "LCD Status Light"}, {15, "Lock Button"}, {16, "Lock Page"},
             {17, "Control Button Status"}, {18, "Control Button"}, {19, "Dry Temperature"},
             {20, "Floor Heating Power"}, {21, "Floor Heating Mode"}, {22, "Goto Page"},
             {23, "AC FAN Temperature"}, {24, "Floor Heating Setpoint"}, {25, "Panel AC 1"},
             {26, "Panel AC 2"}, {27, "Panel AC 3"}, {28, "Panel AC 4"}, {29, "Panel AC 5"},
             {30, "Panel AC 6"}, {31, "Panel AC 7"}, {32, "Panel AC 8"}, {33, "Panel AC All"},
             {34, "Panel Heat 1"}, {35, "Panel Heat 2"}, {36, "Panel Heat All"},
             // Not at their value's position: the editors find them by value.
             {45, "Panel AC x"}, {46, "Panel FH x"}}},
        {3, {{1, "Source Control"}, {2, "Play Mode"}, {3, "Play List/Radio Channel"}, {4, "Play Control"},
             {5, "Volume Control"}, {6, "Play Specify Song"}}},
    };
    return lists;
}

const QVector<ChoiceList> &secondParameterLists()
{
    static const QVector<ChoiceList> lists = [] {
        QVector<Choice> temperatures;
        for (int n = 0; n <= 60; ++n)
            temperatures << Choice{n, QString::number(n) + QStringLiteral("\u00b0C")};

        return QVector<ChoiceList>{
            {1, {{0, "Off"}, {255, "On"}}},
            {2, {{0, "Stop"}, {1, "On"}, {2, "Off"}}},
            {3, temperatures},
            {4, {{0, "Auto"}, {1, "High"}, {2, "Medium"}, {3, "Low"}}},
            {5, {{0, "Cool"}, {1, "Heat"}, {2, "FAN"}, {3, "Auto"}, {4, "Dry"}}},
            {6, {{1, "Normal"}, {2, "Day"}, {3, "Night"}, {4, "Away"}, {5, "Auto"}}},
            {7, {{1, "Vacation"}, {2, "Away"}, {3, "Night"}, {4, "Night With Guest"}, {5, "Day"},
                 {6, "Off/Disarm"}, {7, "Emergency"}, {8, "Fire"}, {9, "Panic"}, {10, "Slient Panic"}}},
            {8, {{1, "SD CARD"}, {2, "AUX1"}, {3, "WIFI/FTP"}, {4, "FM RADIO"}, {7, "AUX2"}, {8, "USB"},
                 {9, "OPT"}, {10, "CO-AXIAL"}}},
            {9, {{1, "No Repeat"}, {2, "Repeat Song"}, {3, "Continued"}, {4, "Repeat All"}}},
            {10, {{1, "PREV Play List"}, {2, "Next Play List"}, {3, "Specify Play List No"},
                  {4, "PREV Radio Channel"}, {5, "Next Radio Channel"}, {6, "Specify Radio Channel"}}},
            {11, {{1, "PREV Song"}, {2, "Next Song"}, {3, "Play"}, {4, "Stop"}}},
            {12, {{1, "VOL"}, {2, "TREBLE"}, {3, "BASS"}}},
            {13, {{3, "AC Power"}, {4, "Set Temperature"}, {5, "AC Speed"}, {6, "AC Mode"}, {9, "Rise"},
                  {10, "Reduce"}}},
            {14, {{20, "Floor Heater Power"}, {24, "Set Temperature"}}},
            {15, {{3, "Floor Heater Power"}, {4, "Set Temperature"}, {9, "Rise"}, {10, "Reduce"}}},
        };
    }();
    return lists;
}

const QVector<ChoiceList> &thirdParameterLists()
{
    static const QVector<ChoiceList> lists = [] {
        // Volume levels: position i reads i x 100 / 79 per cent, rounded (no
        // ties occur), and the device counts the other way: 0 is full volume.
        QVector<Choice> volumes;
        for (int i = 0; i < 80; ++i)
            volumes << Choice{79 - i, QStringLiteral("VOL:%1%").arg((i * 100 + 39) / 79)};

        QVector<Choice> resendTimes{{0, "Close"}};
        for (int n = 1; n <= 20; ++n)
            resendTimes << Choice{n, QString::number(n)};
        resendTimes << Choice{187, "Open"};

        return QVector<ChoiceList>{
            {1, {{0, "Invalid"}, {1, "Valid"}}},
            {2, {{1, "Reduce VOL"}, {2, "Raise VOL"}}},
            {3, {{1, "Zone1 Reduce VOL"}, {2, "Zone1 Raise VOL"}, {3, "Zone1 VOL Value"}, {4, "Zone1 Mute"},
                 {11, "Zone2 Reduce VOL"}, {12, "Zone2 Raise VOL"}, {13, "Zone2 VOL Value"}, {14, "Zone2 Mute"},
                 {21, "Zone3 Reduce VOL"}, {22, "Zone3 Raise VOL"}, {23, "Zone3 VOL Value"}, {24, "Zone3 Mute"},
                 {31, "Zone4 Reduce VOL"}, {32, "Zone4 Raise VOL"}, {33, "Zone4 VOL Value"},
                 {34, "Zone4 Mute"}}},
            {4, volumes},
            // "OFF" first, with the value 1.
            {5, {{1, "OFF"}, {0, "ON"}}},
            {6, resendTimes},
        };
    }();
    return lists;
}

// Rows of "policy,[index],value,item": the position counts from 0 in each list.
QVector<QVariantList> choiceRows(const QVector<ChoiceList> &lists)
{
    QVector<QVariantList> rows;
    for (const ChoiceList &list : lists) {
        for (int index = 0; index < list.choices.size(); ++index) {
            const Choice &choice = list.choices[index];
            rows << QVariantList{list.policy, index, choice.value, choice.item};
        }
    }
    return rows;
}

const QString choiceColumns = QStringLiteral("policy,[index],value,item");

} // namespace

void fillFntTypeTable()
{
    QVector<QVariantList> rows;
    rows.reserve(int(std::size(commandTypeRows)));
    for (const CommandTypeRow &row : commandTypeRows)
        rows << QVariantList{row.index, row.flag, row.value, QString::fromUtf8(row.item), row.policy};
    refillReferenceTable(QStringLiteral("tbl_fnt_type"), QStringLiteral("[index],flag,value,item,policy"), rows);
}

void fillFntPrm1Table()
{
    refillReferenceTable(QStringLiteral("tbl_fnt_prm1"), choiceColumns, choiceRows(firstParameterLists()));
}

void fillComp2ItemTable()
{
    refillReferenceTable(QStringLiteral("tbl_comp2_item"), choiceColumns, choiceRows(secondParameterLists()));
}

void fillComp3ItemTable()
{
    refillReferenceTable(QStringLiteral("tbl_comp3_item"), choiceColumns, choiceRows(thirdParameterLists()));
}
