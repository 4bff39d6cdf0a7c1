#pragma once

#include <QHash>
#include <QVector>

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

// The bus address of the gateway or converter whose devices a list holds.
struct BusAddress
{
    int subnetId = 0;
    int deviceId = 0;

    bool operator==(const BusAddress &other) const
    {
        return subnetId == other.subnetId && deviceId == other.deviceId;
    }
};

inline uint qHash(const BusAddress &address, uint seed = 0)
{
    return ::qHash(uint(address.subnetId & 0xFF) << 8 | uint(address.deviceId & 0xFF), seed);
}

// How the lists a copied record came from stand: whether the latest read of
// one failed (what it lists is then what was read before), and how often they
// were forgotten or failed a read. A copy taken before such a setback is no
// longer of a list read whole.
struct ListStanding
{
    bool readFailed = false;
    quint64 setbacks = 0;

    ListStanding &operator+=(const ListStanding &other)
    {
        readFailed = readFailed || other.readFailed;
        setbacks += other.setbacks;
        return *this;
    }
};

// Who hears that a list lost its standing (its read failed, the lists were
// forgotten): a window holding a record of it takes no input from then on.
// Each listener is called with the owner on the thread the setback befell,
// outside the store's lock; it only hands the news to its own thread. Once
// forget has returned, it is called no more.
class ListSetbackNews
{
public:
    using Listener = std::function<void(const BusAddress &owner)>;

    static int listen(Listener listener)
    {
        Registry &r = registry();
        std::lock_guard<std::mutex> hold(r.lock);
        r.listeners.emplace(++r.last, std::move(listener));
        return r.last;
    }
    static void forget(int id)
    {
        Registry &r = registry();
        std::lock_guard<std::mutex> hold(r.lock);
        r.listeners.erase(id);
    }
    static void tell(const BusAddress &owner)
    {
        Registry &r = registry();
        std::lock_guard<std::mutex> hold(r.lock);
        for (const auto &listener : r.listeners)
            listener.second(owner);
    }

private:
    struct Registry
    {
        std::mutex lock;
        std::map<int, Listener> listeners;
        int last = 0;
    };
    static Registry &registry()
    {
        static Registry r;
        return r;
    }
};

// A list's standing as a dialog opened on one of its records: the record is
// still of a list read whole while that read had not failed then and no
// setback came since. The lists are those of the owner the record was
// handed from: a device moved while the dialog is open keeps them there,
// so what the dialog was given stays read at the new address.
class StandingAtOpening
{
public:
    void take(const BusAddress &from, const ListStanding &now)
    {
        owner = from;
        taken = true;
        readWhole = !now.readFailed;
        setbacks = now.setbacks;
    }
    bool stillStands(const ListStanding &now) const { return readWhole && now.setbacks == setbacks; }
    // Where the record's lists are kept: the owner it was handed from, or
    // the device as it is now before anything was taken.
    BusAddress listsOf(const BusAddress &now) const { return taken ? owner : now; }

private:
    BusAddress owner;
    bool taken = false;
    bool readWhole = false;
    quint64 setbacks = 0;
};

// The device records of one category, kept per gateway (or converter) for the
// whole program: the current list in the device's order, the records reported
// as new, and the record numbers reported as changing.
//
// Jobs fill it from the worker thread while the GUI thread applies the
// device's reports and reads it; one lock guards everything and only copies
// leave. A read publishes its list only when it is complete, so a read that
// fails part-way leaves the store as it was. Every change made while a read is
// under way is also kept and made again on the list the read publishes, so a
// report that arrived meanwhile is never lost to it.
//
// Record needs recordNumber().
template <class Record>
class DeviceListStore
{
public:
    using RecordType = Record;
    using List = QVector<Record>;
    // An edit of one list; true when it found (or added) the record it is about.
    using ListEdit = std::function<bool(List &)>;

    struct Announced
    {
        int newCount = 0;        // records in the new list afterwards
    };
    struct Changed
    {
        bool inCurrent = false;  // the device was in the current list
        bool inNew = false;      // it was in the new list
        bool known() const { return inCurrent || inNew; }
    };

    List records(const BusAddress &gateway) const
    {
        std::lock_guard<std::mutex> hold(lock);
        const auto it = lists.constFind(gateway);
        return it == lists.constEnd() ? List() : it->current;
    }

    List newRecords(const BusAddress &gateway) const
    {
        std::lock_guard<std::mutex> hold(lock);
        const auto it = lists.constFind(gateway);
        return it == lists.constEnd() ? List() : it->announced;
    }

    QVector<int> changingNumbers(const BusAddress &gateway) const
    {
        std::lock_guard<std::mutex> hold(lock);
        const auto it = lists.constFind(gateway);
        return it == lists.constEnd() ? QVector<int>() : it->changing;
    }

    // Whether a read of the whole list has been published since the last clearing.
    bool isComplete(const BusAddress &gateway) const
    {
        std::lock_guard<std::mutex> hold(lock);
        const auto it = lists.constFind(gateway);
        return it != lists.constEnd() && it->complete;
    }

    ListStanding standing(const BusAddress &gateway) const
    {
        std::lock_guard<std::mutex> hold(lock);
        return standings.value(gateway);
    }

    // Whether a page that only needs the list should read it: never read
    // complete, or read so and empty (the device may have gained devices).
    bool needsRead(const BusAddress &gateway) const
    {
        std::lock_guard<std::mutex> hold(lock);
        const auto it = lists.constFind(gateway);
        return it == lists.constEnd() || !it->complete || it->current.isEmpty();
    }

    // The first record of the current list that matches.
    std::optional<Record> find(const BusAddress &gateway, const std::function<bool(const Record &)> &match) const
    {
        std::lock_guard<std::mutex> hold(lock);
        const auto it = lists.constFind(gateway);
        if (it != lists.constEnd()) {
            for (const Record &record : it->current) {
                if (match(record))
                    return record;
            }
        }
        return std::nullopt;
    }

    std::optional<Record> byNumber(const BusAddress &gateway, int recordNo) const
    {
        return find(gateway, [recordNo](const Record &r) { return r.recordNumber() == recordNo; });
    }

    // How a page reads a list: the owning page refills it and keeps the devices
    // reported as new; a page that only looks devices up fills it when needed.
    enum class ReadKind { Refill, FillWhenNeeded };

    // Reads the list with fetch (without the lock: it may take many requests)
    // and publishes it when fetch succeeded; a failed fetch leaves the store as
    // it was. True when the list stands read.
    bool read(const BusAddress &gateway, ReadKind kind, const std::function<bool(List &)> &fetch)
    {
        if (kind == ReadKind::FillWhenNeeded && !needsRead(gateway))
            return true;
        const quint64 ticket = beginRead(gateway);
        List list;
        if (!fetch(list)) {
            abandonRead(gateway, ticket);
            return false;
        }
        return publish(gateway, ticket, std::move(list), kind == ReadKind::Refill);
    }

    // A read begins; the ticket names it when it publishes or gives up.
    quint64 beginRead(const BusAddress &gateway)
    {
        std::lock_guard<std::mutex> hold(lock);
        Lists &l = lists[gateway];
        l.reading = ++lastTicket;
        l.replay.clear();
        return l.reading;
    }

    // The read's whole list replaces the current one; the changes made during
    // the read are made again on it, then (for the gateway page's own reads)
    // every new record it lacks by number is appended. False when the read was
    // overtaken by a clearing or another read: nothing changes then.
    bool publish(const BusAddress &gateway, quint64 ticket, List list, bool mergeNewRecords)
    {
        std::lock_guard<std::mutex> hold(lock);
        const auto it = lists.find(gateway);
        if (it == lists.end() || it->reading != ticket || ticket == 0)
            return false;
        for (const Replay &change : qAsConst(it->replay)) {
            // A changed device the read brought in is marked as changing too.
            if (change.edit(list) && change.changingNumber >= 0 && !it->changing.contains(change.changingNumber))
                it->changing.append(change.changingNumber);
        }
        if (mergeNewRecords) {
            for (const Record &record : qAsConst(it->announced)) {
                if (indexOf(list, record.recordNumber()) < 0)
                    list.append(record);
            }
        }
        it->current = std::move(list);
        it->complete = true;
        it->reading = 0;
        it->replay.clear();
        standings[gateway].readFailed = false;
        return true;
    }

    // A read that failed: the store stays as it was.
    void abandonRead(const BusAddress &gateway, quint64 ticket)
    {
        {
            std::lock_guard<std::mutex> hold(lock);
            const auto it = lists.find(gateway);
            if (it == lists.end() || it->reading != ticket)
                return;
            it->reading = 0;
            it->replay.clear();
            ListStanding &standing = standings[gateway];
            standing.readFailed = true;
            ++standing.setbacks;
        }
        ListSetbackNews::tell(gateway);
    }

    // A read of the list's state that failed part-way (a status read): the
    // list may hold some of it, so it no longer stands read whole.
    void stateReadFailed(const BusAddress &gateway)
    {
        {
            std::lock_guard<std::mutex> hold(lock);
            ListStanding &standing = standings[gateway];
            standing.readFailed = true;
            ++standing.setbacks;
        }
        ListSetbackNews::tell(gateway);
    }

    // A device reported as new: edit adds or overwrites it in the current list
    // and in the new list.
    Announced announce(const BusAddress &gateway, const ListEdit &edit)
    {
        std::lock_guard<std::mutex> hold(lock);
        Lists &l = lists[gateway];
        editCurrent(l, edit);
        edit(l.announced);
        return Announced{int(l.announced.size())};
    }

    // A device reported as changed: edit overwrites it where it is listed;
    // when it was listed anywhere, recordNo joins the changing numbers once.
    Changed change(const BusAddress &gateway, int recordNo, const ListEdit &edit)
    {
        std::lock_guard<std::mutex> hold(lock);
        Lists &l = lists[gateway];
        Changed result;
        result.inCurrent = editCurrent(l, edit, recordNo);
        result.inNew = edit(l.announced);
        if (result.known() && !l.changing.contains(recordNo))
            l.changing.append(recordNo);
        return result;
    }

    // Changes the first record with recordNo in the current list and in the new
    // list (a status refresh); true when the current list held it.
    bool update(const BusAddress &gateway, int recordNo, const std::function<void(Record &)> &change)
    {
        return updateWhere(
                   gateway, [recordNo](const Record &r) { return r.recordNumber() == recordNo; }, change)
            .has_value();
    }

    // Changes the first record that matches in the current list and in the
    // new list (a dialog's write-back); the changed record of the current
    // list, none when it held none.
    std::optional<Record> updateWhere(const BusAddress &gateway, const std::function<bool(const Record &)> &match,
                                      const std::function<void(Record &)> &change)
    {
        const ListEdit edit = [match, change](List &list) {
            for (Record &record : list) {
                if (match(record)) {
                    change(record);
                    return true;
                }
            }
            return false;
        };
        std::lock_guard<std::mutex> hold(lock);
        Lists &l = lists[gateway];
        edit(l.announced);
        if (!editCurrent(l, edit))
            return std::nullopt;
        for (const Record &record : qAsConst(l.current)) {
            if (match(record))
                return record;
        }
        return std::nullopt;
    }

    // Removes the records that match from every list of the gateway (deleted devices).
    void remove(const BusAddress &gateway, const std::function<bool(const Record &)> &match)
    {
        const ListEdit edit = [match](List &list) {
            const int before = list.size();
            list.erase(std::remove_if(list.begin(), list.end(), match), list.end());
            return list.size() != before;
        };
        std::lock_guard<std::mutex> hold(lock);
        Lists &l = lists[gateway];
        edit(l.announced);
        editCurrent(l, edit);
    }

    void clearNewRecords(const BusAddress &gateway)
    {
        std::lock_guard<std::mutex> hold(lock);
        const auto it = lists.find(gateway);
        if (it != lists.end())
            it->announced.clear();
    }

    void clearChanging(const BusAddress &gateway)
    {
        std::lock_guard<std::mutex> hold(lock);
        const auto it = lists.find(gateway);
        if (it != lists.end())
            it->changing.clear();
    }

    // Forgets everything of one gateway; a read under way for it will not publish.
    void clear(const BusAddress &gateway)
    {
        {
            std::lock_guard<std::mutex> hold(lock);
            lists.remove(gateway);
            ListStanding &standing = standings[gateway];
            standing.readFailed = false;
            ++standing.setbacks;
        }
        ListSetbackNews::tell(gateway);
    }

    static int indexOf(const List &list, int recordNo)
    {
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).recordNumber() == recordNo)
                return i;
        }
        return -1;
    }

private:
    struct Replay
    {
        ListEdit edit;
        int changingNumber = -1;
    };

    struct Lists
    {
        List current;
        List announced;
        QVector<int> changing;
        bool complete = false;
        quint64 reading = 0;          // the ticket of the read under way, 0 for none
        QVector<Replay> replay;       // changes of the current list during that read
    };

    // Caller holds the lock. A change during a read is kept to be made again
    // on the read's list (with the record number it marks as changing, if any).
    static bool editCurrent(Lists &l, const ListEdit &edit, int changingNumber = -1)
    {
        if (l.reading)
            l.replay.append(Replay{edit, changingNumber});
        return edit(l.current);
    }

    mutable std::mutex lock;
    QHash<BusAddress, Lists> lists;
    // Kept past a clearing, which counts as a setback.
    QHash<BusAddress, ListStanding> standings;
    quint64 lastTicket = 0;
};

// Whether a record knows its end device (sameDevice): a report may then give
// the device another record NO. while a dialog holds its copy.
template <class Record, class = void>
struct KnowsItsDevice : std::false_type
{
};
template <class Record>
struct KnowsItsDevice<Record, std::void_t<decltype(std::declval<const Record &>().sameDevice(
                                  std::declval<const Record &>()))>> : std::true_type
{
};

// The device's own number (channel, zone, curtain, AC or key NO.), which
// the project's rows name it by; -1 for kinds without one.
template <class Record, class = void>
struct HasDeviceNumber : std::false_type
{
};
template <class Record>
struct HasDeviceNumber<Record, std::void_t<decltype(std::declval<const Record &>().number())>> : std::true_type
{
};
template <class Record>
int deviceNumberOf(const Record &record)
{
    if constexpr (HasDeviceNumber<Record>::value)
        return record.number();
    else
        return -1;
}

// Whether listed is the record copy was taken from: the same end device
// where records know theirs, else the same record NO.
template <class Record>
bool isRecordOf(const Record &listed, const Record &copy)
{
    if constexpr (KnowsItsDevice<Record>::value)
        return listed.sameDevice(copy);
    else
        return listed.recordNumber() == copy.recordNumber();
}

// A dialog's record handed back: only the fields it edits (copyEditedFields of
// the record type) go into the listed record it was copied from, so what a
// report changed while the dialog was open stays, a new record NO. included.
// The listed record afterwards; none when the list no longer holds it.
template <class Record>
std::optional<Record> writeBackRecord(DeviceListStore<Record> &store, const BusAddress &gateway, const Record &edited,
                                      unsigned fields)
{
    return store.updateWhere(
        gateway, [edited](const Record &listed) { return isRecordOf(listed, edited); },
        [edited, fields](Record &listed) { copyEditedFields(listed, edited, fields); });
}
