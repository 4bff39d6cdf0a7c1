#pragma once

#include "simdevice.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A device of the address dialog's list: it answers the MAC read from where
// it stands, and takes an address sent to its own MAC, answering there from
// then on. Peers put on one board note every move taken, and every moment
// two of them answer at one address.
class AddressPeer
{
public:
    using Address = QPair<int, int>;

    struct Board
    {
        QList<AddressPeer *> peers;
        QStringList moves;     // "<peer's first address> to <address>", as taken
        // "<address>: <first addresses>", each time two met; a request sent
        // where its device does not answer
        QStringList clashes;
    };

    // On 127.0.0.(10 + index), MAC bytes (index + 1) * 16 + 1 ... + 8.
    AddressPeer(int index, const Address &at, quint16 type, Board *board = nullptr);

    QString macText() const;
    // The address requests that named this device.
    int ownRequests() const;
    // Its own address request held unanswered until let go.
    void holdOwnRequest();
    // Its next own address requests go unanswered, or are refused, and are
    // not taken; those it misses come after the first it takes as usual.
    void missNext(int requests, int takenFirst = 0)
    {
        missing = requests;
        takenBeforeMissing = takenFirst;
    }
    void refuseNext(int requests) { refusing = requests; }

    SimDevice sim;
    QByteArray mac;
    const Address first;
    Address at;

private:
    Board *board;
    Address left;   // where it answered before its last move
    int missing = 0;
    int takenBeforeMissing = 0;
    int refusing = 0;
};

QString addressText(const AddressPeer::Address &address);
