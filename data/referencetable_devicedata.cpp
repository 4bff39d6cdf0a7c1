/*
 * Refills four reference tables of the working database from constant arrays built into the
 * program. Each filler turns its array into rows and hands them to refillReferenceTable, which
 * empties the table and inserts the rows in array order. Values are bound by position, so the
 * order of the values in a row must match the column list passed with them. The type table also
 * takes a model code from mapTypeModel, so tbl_map_type has to be filled before it.
 */
#include "referencetables.h"
#include "referencetablerows.h"

// Numbers and vocabularies the device pages need and the devices do not
// report: key counts, digital-output modes, mode names, set-point ranges.

namespace {

// Type and subType together tell rows apart: 9010 stands twice, with 18 keys under 0 and 24 under
// 1.
struct TypeDataRow
{
    int type;
    int subType; // 1: a second entry of the same type, read by no page
    int number;  // keys of the panel
};

// Rows ascend by type, then subType. Nothing here looks for duplicates; a repeated pair would go
// to the insert as it is.
const TypeDataRow typeDataRows[] = {
    {309, 0, 12}, {6000, 0, 4}, {7040, 0, 4}, {7050, 0, 8}, {7060, 0, 12}, {7070, 0, 10}, {9010, 0, 18},
    {9010, 1, 24}, {9110, 0, 9}, {9210, 0, 8}, {32787, 0, 8}, {32788, 0, 4}, {32789, 0, 6}, {32791, 0, 2},
    {32792, 0, 3}, {32793, 0, 4}, {32794, 0, 8}, {32795, 0, 8}, {32796, 0, 8}, {32799, 0, 1}, {32800, 0, 6},
    {32801, 0, 9}, {32804, 0, 2}, {32805, 0, 3}, {32806, 0, 4}, {32812, 0, 12}, {32812, 1, 18}, {32824, 0, 12},
    {32831, 0, 12}, {32835, 0, 4}, {32844, 0, 2}, {32851, 0, 3}, {32869, 0, 3}, {32870, 0, 3}, {32875, 0, 8},
    {32876, 0, 4}, {32877, 0, 3}, {32881, 0, 3}, {32894, 0, 2}, {32895, 0, 3}, {32896, 0, 4}, {32907, 0, 2},
    {32908, 0, 3}, {32909, 0, 4}, {32911, 0, 12}, {32915, 0, 3}, {32917, 0, 2}, {32918, 0, 12}, {32918, 1, 18},
    {32926, 0, 3}, {32929, 0, 1}, {32930, 0, 2}, {32931, 0, 3}, {32932, 0, 4}, {32934, 0, 6}, {32948, 0, 4},
    {32950, 0, 6}, {32962, 0, 2}, {32963, 0, 3}, {32964, 0, 4}, {32966, 0, 6}, {32968, 0, 8}, {32976, 0, 10},
    {32977, 0, 10}, {32978, 0, 10}, {33057, 0, 2}, {33062, 0, 2}, {33064, 0, 4}, {33065, 0, 8}, {33074, 0, 3},
    {33075, 0, 3}, {33088, 0, 4}, {33089, 0, 8}, {33090, 0, 4}, {33091, 0, 4}, {33096, 0, 2}, {33103, 0, 3},
    {33104, 0, 10}, {33106, 0, 2}, {33107, 0, 1}, {33108, 0, 10},
};

struct DigitalOutputModeRow
{
    int mode;
    int subMode;
    const char *item;
};

// Neither mode nor item identifies a row alone. Mode 15 is a thermostat with subMode 0 and a
// curtain output with subMode 1, while "1Curtain/Light" belongs to both mode 4 and mode 14.
const DigitalOutputModeRow digitalOutputModeRows[] = {
    {1, 0, "On/Off Channel"},
    {2, 0, "Room Fan Thermostat(FCU)"},
    {3, 0, "HVAC"},
    {4, 0, "1Curtain/Light"},
    {5, 0, "Swamp,Desert or Wet Air Cooler"},
    {7, 0, "Room Cooling Thermostat With 3 Fan Speeds"},
    {8, 0, "Room Heating Thermostat With 3 Fan Speeds"},
    {13, 0, "2Curtain/Light"},
    {14, 0, "1Curtain/Light"},
    {15, 0, "Single Stage Room Thermostat"},
    {15, 1, "3Curtain/Light"},
    {16, 0, "Cooling,Heating Packaged System"},
    {17, 0, "Single/Double Stage Cooling,Heating Packaged System"},
    {18, 0, "Room Thermostat With 3 Fan Speeds"},
    {19, 0, "Cooling With Valve And Fan Speed"},
    {20, 0, "4Curtain/Light"},
};

// Five lists share one table, told apart by type; within each, index counts up from 0 without
// gaps.
struct ModeRow
{
    int type; // 1 key modes, 2 sensor modes, 3 load types, 4 sequence modes, 5 dry-contact types
    int index;
    int value; // the device's byte; not always the position
    const char *item;
};

// Index and value part in three lists: type 1 goes from value 7 at index 7 to 10 at index 8, type
// 2 has value 7 at index 6, and type 5 has 255 at index 7. Turning a position into a device byte,
// or back, has to go through the row.
const ModeRow modeRows[] = {
    {1, 0, 0, "Invalid"},
    {1, 1, 1, "Single On/Off"},
    {1, 2, 2, "Single On"},
    {1, 3, 3, "Single Off"},
    {1, 4, 4, "Combination On"},
    {1, 5, 5, "Combination Off"},
    {1, 6, 6, "Pressing On/Release Off"},
    {1, 7, 7, "Combination On/Off"},
    {1, 8, 10, "Dblclick And Single On/Off"},
    {1, 9, 11, "Dblclick And Combination On/Off"},
    {1, 10, 12, "Combination Service"},
    {2, 0, 0, "Invalid"},
    {2, 1, 1, "Single On/Off"},
    {2, 2, 2, "Single On"},
    {2, 3, 3, "Single Off"},
    {2, 4, 4, "Multi On"},
    {2, 5, 5, "Multi Off"},
    {2, 6, 7, "Multi On/Off"},
    {3, 0, 0, "Undefined"},
    {3, 1, 1, "Incandescent Lamp"},
    {3, 2, 2, "Magnetic Low-Voltage Lamp"},
    {3, 3, 3, "Electronic Low-Voltage Lamp"},
    {3, 4, 4, "Fluorescent Lamp"},
    {3, 5, 5, "Neon/Cold Catchode Lamp"},
    {3, 6, 6, "High-Intensity Discharge(Non-Dim Only) Lamp"},
    {3, 7, 7, "Test"},
    {4, 0, 0, "Forward Mode"},
    {4, 1, 1, "Backward Mode"},
    {4, 2, 2, "Forward And Backward Mode"},
    {4, 3, 3, "Random Mode"},
    {4, 4, 4, "Invalid"},
    {5, 0, 0, "Mechanical Switch"},
    {5, 1, 1, "Single On"},
    {5, 2, 2, "Single Off"},
    {5, 3, 3, "Single On/Off"},
    {5, 4, 4, "Combination On"},
    {5, 5, 5, "Combination Off"},
    {5, 6, 6, "Combination On/Off"},
    {5, 7, 255, "Invalid"},
};

// Both pairs state the same limits: 15, 30 and 35 degrees Celsius are 59, 86 and 95 Fahrenheit.
// Nothing converts one into the other, so change them together.
struct TemperatureKind
{
    const char *item;
    int celsiusMin, celsiusMax;
    int fahrenheitMin, fahrenheitMax;
};

// Position in this list is the kind's [index].
const TemperatureKind temperatureKinds[] = {
    {"Cool_Low", 15, 30, 59, 86},
    {"Cool_High", 15, 30, 59, 86},
    {"Heat_Low", 15, 35, 59, 95},
    {"Heat_High", 15, 35, 59, 95},
    {"Auto_Low", 15, 35, 59, 95},
    {"Auto_High", 15, 35, 59, 95},
    {"Floor_Low", 15, 35, 59, 95},
    {"Floor_High", 15, 35, 59, 95},
};

} // namespace

// The model is looked up for each row, so both 9010 rows carry the same one. A type that
// tbl_map_type lacks keeps its row, with an empty model.
void fillTypeDataTable()
{
    QVector<QVariantList> rows;
    for (const TypeDataRow &row : typeDataRows)
        rows << QVariantList{row.type, row.subType, mapTypeModel(row.type), row.number};
    refillReferenceTable(QStringLiteral("tbl_type_data"), QStringLiteral("type,sub_type,model,number"), rows);
}

void fillDigitalOutputModeTable()
{
    QVector<QVariantList> rows;
    for (const DigitalOutputModeRow &row : digitalOutputModeRows)
        rows << QVariantList{row.mode, row.subMode, QString::fromUtf8(row.item)};
    refillReferenceTable(QStringLiteral("tbl_digital_output_mode"), QStringLiteral("mode,sub_mode,item"), rows);
}

void fillModeDataTable()
{
    QVector<QVariantList> rows;
    for (const ModeRow &row : modeRows)
        rows << QVariantList{row.type, row.index, row.value, QString::fromUtf8(row.item)};
    // The brackets are needed because index is an SQL keyword. The column text goes into the
    // insert unchanged, and its three commas yield four placeholders, one for each value above.
    refillReferenceTable(QStringLiteral("tbl_mode_data"), QStringLiteral("type,[index],value,item"), rows);
}

// Writes each kind twice, first for unit 0 (Celsius), then for unit 1 (Fahrenheit).
// temperatureLimits in utilities.cpp finds a row by unit and index.
void fillTemperatureRangeTable()
{
    QVector<QVariantList> rows;
    for (int unit = 0; unit <= 1; ++unit) {
        // Restarts for each unit so that a kind keeps its index in both: Heat_Low is 2 with 15 to
        // 35 and again 2 with 59 to 95.
        int index = 0;
        for (const TemperatureKind &kind : temperatureKinds) {
            rows << QVariantList{unit, index++, QString::fromUtf8(kind.item),
                                 unit == 0 ? kind.celsiusMin : kind.fahrenheitMin,
                                 unit == 0 ? kind.celsiusMax : kind.fahrenheitMax};
        }
    }
    refillReferenceTable(QStringLiteral("tbl_temperature_range"),
                         QStringLiteral("temperature_type,[index],item,min,max"), rows);
}
