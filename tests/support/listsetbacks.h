#pragma once

// What can befall the device lists a Zigbee dialog was handed its record
// from, for the tables of the dialog tests.
#include "deviceliststore.h"

#include <QString>
#include <QtTest>

#include <type_traits>

// A read of the list of kind as its reader makes it: whole, or cut (the
// list stays as it was, and its read stands failed).
template <class Lists, class Kind>
void readDeviceList(Lists &lists, Kind kind, const BusAddress &owner, bool whole)
{
    lists.visit(kind, [&owner, whole](auto &store) {
        using Store = std::decay_t<decltype(store)>;
        store.read(owner, Store::ReadKind::Refill, [whole](typename Store::List &) { return whole; });
    });
}

// The columns of such a table: the dialog, the button pressed, the kind
// whose list suffers the setback (as int), the setback ("none", "before":
// its read failed before the dialog opened, "forgotten" or "reread": the
// lists cleared, or its re-read failed, while it was open), and whether the
// button sends.
inline void addSetbackColumns()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("failing");
    QTest::addColumn<QString>("setback");
    QTest::addColumn<bool>("sends");
}

// The setback of a row, on lists read whole first (readFirst: their kinds).
template <class Lists, class Kind>
struct ListSetback
{
    Lists &lists;
    BusAddress owner;
    QString setback;
    Kind failing;

    // The setback the current row of the table names.
    static ListSetback ofRow(Lists &lists, const BusAddress &owner)
    {
        QFETCH(QString, setback);
        QFETCH(int, failing);
        return ListSetback{lists, owner, setback, Kind(failing)};
    }

    void beforeOpening(std::initializer_list<Kind> readFirst) const
    {
        for (Kind kind : readFirst)
            readDeviceList(lists, kind, owner, true);
        if (setback == QLatin1String("before"))
            readDeviceList(lists, failing, owner, false);
    }
    void whileOpen() const
    {
        if (setback == QLatin1String("forgotten"))
            lists.clear(owner);
        if (setback == QLatin1String("reread"))
            readDeviceList(lists, failing, owner, false);
    }
};
