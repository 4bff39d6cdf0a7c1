#include "referencetables.h"
#include "referencetablerows.h"

// The kinds of AC control command a device holds, and the parameter values
// of each kind. A kind and one of its parameters address one command.

namespace {

struct ControlKindRow
{
    int policy; // 1 temperatures, 2 fan speed with mode, 3 modes, 4 off and on
    int value;
    const char *item;
};

// The pages take the first four entries as the temperature kinds.
const ControlKindRow controlKindRows[] = {
    {1, 1, "Cooling Temperature"},
    {1, 5, "Heating Temperature"},
    {1, 6, "Auto Temperature"},
    {1, 7, "Dry Temerature"},
    {2, 2, "FAN Speed"},
    {3, 3, "Cooling,Heating"},
    {4, 4, "On/Off"},
    {4, 8, "Wind Swept"},
};

const char *const fanSpeeds[] = {"Auto", "High", "Medium", "Low"};
const char *const fanModes[] = {"Cool", "Heat", "FAN", "Auto"};
const char *const modes[] = {"Cool", "Heat", "FAN", "Auto", "Dehumadifair"};
const char *const powerStates[] = {"Off", "On"};

// One parameter list: the items in [index] order; each value is its index + 1.
QStringList parameterItems(int policy, int unitType)
{
    QStringList items;
    switch (policy) {
    case 1:
        if (unitType == 0) {
            for (int degrees = 0; degrees <= 35; ++degrees)
                items << QString::number(degrees) + QStringLiteral("\u00b0C");
        } else {
            for (int degrees = 32; degrees <= 95; ++degrees)
                items << QString::number(degrees) + QStringLiteral("\u00b0F");
        }
        break;
    case 2:
        for (int i = 0; i < 16; ++i)
            items << QString::fromUtf8(fanSpeeds[i % 4]) + QLatin1Char('-') + QString::fromUtf8(fanModes[i / 4]);
        break;
    case 3:
        for (const char *mode : modes)
            items << QString::fromUtf8(mode);
        break;
    case 4:
        for (const char *state : powerStates)
            items << QString::fromUtf8(state);
        break;
    }
    return items;
}

} // namespace

void fillAirConditionerControlTable()
{
    QVector<QVariantList> rows;
    for (const ControlKindRow &row : controlKindRows)
        rows << QVariantList{row.policy, row.value, QString::fromUtf8(row.item)};
    refillReferenceTable(QStringLiteral("tbl_airconditioner_control"), QStringLiteral("policy,value,item"), rows);
}

void fillAirConditionerControlPrm1ItemTable()
{
    QVector<QVariantList> rows;
    for (int policy = 1; policy <= 4; ++policy) {
        for (int unitType = 0; unitType <= 1; ++unitType) {
            const QStringList items = parameterItems(policy, unitType);
            for (int index = 0; index < items.size(); ++index)
                rows << QVariantList{policy, unitType, index, index + 1, items[index]};
        }
    }
    refillReferenceTable(QStringLiteral("tbl_airconditioner_control_prm1_item"),
                         QStringLiteral("policy,type,[index],value,item"), rows);
}
