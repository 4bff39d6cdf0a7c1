#pragma once

#include <QHash>
#include <QPair>
#include <QVector>

class CppSQLite3DB;

// The rows that name a device by its bus address: its tbl_online rows and
// the project's (each address pair of a table, and each place of a meter
// row's number lists), taken by id as they stand, with the program's own
// notes of those project rows (whose a gateway's row is, a light put on
// the homepage by a page), which name the rows by their address too. A
// move sets what was taken to the new address, so the rows taken for a
// device stay its own while other devices' rows come to its old address or
// leave its new one, and a note goes wherever its rows go.
class DeviceAddressRows
{
public:
    using Address = QPair<int, int>;

    DeviceAddressRows() = default;

    // The rows that name address now.
    static DeviceAddressRows take(CppSQLite3DB &db, const Address &address);
    // Some tbl_online or project row names address.
    static bool named(CppSQLite3DB &db, const Address &address);

    const Address &address() const { return at; }
    const QVector<qint64> &onlineIds() const { return online; }
    bool isEmpty() const { return online.isEmpty() && pairs.isEmpty() && meters.isEmpty(); }
    // Every project row taken names to where it named the old address (and
    // still does): its id and every other column stay.
    void moveProjectRows(CppSQLite3DB &db, const Address &to) const;

    // A save that moves several devices (a swap, a chain) takes the rows of
    // each before the first one moves; moving lists them in the order they
    // first move. Until it ends, the move of one of them takes what was
    // taken for it and nothing else, and the tbl_online rows of those still
    // to move stay, whichever device comes to their address first. Of an
    // address several listed devices share (several moving away, or staying
    // devices answering there too), the project rows cannot be told apart:
    // they go only with the device rowsTaker names for that address, by its
    // place in moving, and stay where they are when it names none. Each
    // device moving from such an address takes one tbl_online row, where
    // more stand there than devices stay. GUI thread only, as the moves.
    // Returns the number of this hold.
    static int holdForSave(CppSQLite3DB &db, const QVector<Address> &moving,
                           const QHash<Address, int> &staying = {}, const QHash<Address, int> &rowsTaker = {});
    // The rows held for the device at from, handed over once; false when
    // none are held.
    static bool takeHeld(const Address &from, DeviceAddressRows &rows);
    static QVector<qint64> heldOnlineIds();
    static void releaseHeld();
    // Only while the hold is that save's: a release queued by an earlier
    // job never lets go of a later save's rows.
    static void releaseHeld(int save);

private:
    struct PairRows
    {
        int pair;   // index into the table of address pairs
        QVector<qint64> ids;
    };
    struct MeterPlaces
    {
        qint64 id;
        QVector<int> places;
    };

    Address at;
    QVector<qint64> online;
    QVector<PairRows> pairs;
    QVector<MeterPlaces> meters;
    QVector<qint64> notes;
};
