#pragma once

#include "gatewayrecords.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class QWidget;

// A number that another record holds: a dialog refuses it for its own record.
struct UsedNumberEntry
{
    quint16 recordNo = 0;
    quint8 number = 0;
};

// What a Zigbee page hands to a device dialog besides the record.
struct ZigbeeDialogContext
{
    GatewayInfo gateway;
    QString info;
    QString model;
    QString description;
    QList<UsedNumberEntry> usedNumbers;
    bool powerOnStatusSupported = true;
};

// The device dialogs a page opens for a double-clicked row, by record type and
// model code. A dialog runs modally on the record's copy and answers which
// fields it changed (GatewayEditField bits, 0: nothing to write back).
template <class Record>
class ZigbeeDialogs
{
public:
    using Open = std::function<unsigned(QWidget *parent, const ZigbeeDialogContext &context, Record &record)>;
    static constexpr int anyModel = -1;

    // The dialog of one model code, or of every code without its own (anyModel).
    static void add(int modelCode, Open open) { table()[modelCode] = std::move(open); }
    static void clear() { table().clear(); }
    // The dialog for the code; empty when none is registered.
    static Open find(int modelCode)
    {
        const auto &dialogs = table();
        const auto it = dialogs.constFind(modelCode);
        if (it != dialogs.constEnd())
            return *it;
        return dialogs.value(anyModel);
    }

private:
    static QHash<int, Open> &table()
    {
        static QHash<int, Open> dialogs;
        return dialogs;
    }
};

// The families whose pages open network dialogs.
enum class ZigbeeFamily { gateway, converter };

// A family's network dialogs: disband (true when the device confirmed it)
// and channel linking. Empty until their dialogs are registered.
struct ZigbeeNetworkDialogs
{
    std::function<bool(QWidget *parent, const ZigbeeDialogContext &context)> disband;
    std::function<void(QWidget *parent, const ZigbeeDialogContext &context)> channelLinking;

    static ZigbeeNetworkDialogs &instance(ZigbeeFamily family = ZigbeeFamily::gateway)
    {
        static ZigbeeNetworkDialogs gateway;
        static ZigbeeNetworkDialogs converter;
        return family == ZigbeeFamily::converter ? converter : gateway;
    }
};
