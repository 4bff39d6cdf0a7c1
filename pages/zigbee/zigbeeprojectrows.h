#pragma once

#include "deviceliststore.h"

#include <QVector>

// The rows of the app project that name a Zigbee device's number on its
// gateway or converter: lights by channel, sensors by zone, curtains by
// switch number, air conditioners by AC number. Deleted devices take theirs
// with them, all in one transaction.
class ZigbeeProjectRows
{
public:
    enum Kind { Light, Sensor, Curtain, AirConditioner };
    struct Row
    {
        Kind kind;
        int number;
    };

    void add(Kind kind, int number) { rows << Row{kind, number}; }
    bool isEmpty() const { return rows.isEmpty(); }

    // Deletes every row of the gateway's listed numbers (worker or GUI
    // thread); false, with nothing deleted, when a statement failed.
    bool remove(const BusAddress &gateway) const;

private:
    QVector<Row> rows;
};
