#pragma once

#include "busoperation.h"

#include <QByteArray>
#include <QString>
#include <functional>

class DevicePage;
class QWidget;
class ThreadTableWidget;

// A device's list of commands shown as the usual eight-column command table:
// how one command is asked for, which reply counts, where its 8-byte record
// (number, type, subnet, device, parameters 1 to 4) lies, and the editor a
// double-click opens. A list is read command by command and stops at the
// first that does not come; a list that did not come whole shows no rows,
// and its editor opens on none.
class CommandList
{
public:
    struct Description
    {
        BusOperation read;                                      // "Get %1th Command"
        int count = 8;
        // The request content for command number (1-based) of list key.
        std::function<QByteArray(int key, int number)> request;
        // The reply content holds the record from here.
        int recordOffset = 1;
        // Appends the row of command number from the reply content; the
        // default reads the 8-byte record (number, type, subnet, device,
        // parameters 1 to 4) at recordOffset.
        std::function<void(ThreadTableWidget *table, const QByteArray &content, int number, int deviceType)> appendRow;
        // The record each reply carries after its echo and status, where the
        // read does not declare it itself: the read is measured by it.
        int needed = 0;
        // Opens the editor on the table for list key (GUI thread).
        std::function<void(DevicePage &page, ThreadTableWidget *table, int key)> openEditor;
    };

    CommandList(Description description, QWidget *parent);

    ThreadTableWidget *table() const { return commands; }

    // Worker thread: empties the table, then reads commands first..last
    // (1-based) of list key; false after a failure it reported, the table
    // then left empty.
    bool read(DevicePage &page, int key, int first = 1, int last = -1) const;
    // GUI thread: a double-click on the table opens the editor for the list
    // the rows came from; refused while it is empty.
    void edit(DevicePage &page) const;
    int shownKey() const { return readKey; }
    // Whether the rows shown are list key's, read whole (GUI thread, no job running).
    bool readWhole(int key) const { return whole && readKey == key; }

private:
    Description spec;
    ThreadTableWidget *commands;
    // Written by the read, read on the GUI thread while no job runs.
    mutable int readKey = 0;
    mutable bool whole = false;
};

// Appends "NO." and the seven texts of an easy command of policy 2.
void appendEasyCommandRow(ThreadTableWidget *table, int number, int deviceType, quint8 subnet, quint8 device,
                          const QByteArray &parameters, quint8 type);

// The RF output command lists "DETECT" (1) and "NO DETECT" (2) of hotel
// units: 0xDC2B [list, number], edited with the command-table editor writing
// 0xDC2D records of 9 bytes (no broadcast types, UPB offered).
namespace RfCommands {
CommandList::Description description();
} // namespace RfCommands

// The commands of the valve controller's remote keys 100 and 101: 0xDC2B
// [key, number], both echoed, edited with the command-table editor writing
// 0xDC2D records of 9 bytes (broadcast and UPB types offered).
namespace RemoteKeyCommands {
CommandList::Description description();
} // namespace RemoteKeyCommands

// The commands of the ceiling motion sensor for an action type (0 "Motion",
// 1 "Motionless"): 0xD814 [0, action, index], the reply repeating the three,
// edited with the motion-sensor command editor.
namespace MotionCommands {
CommandList::Description description();
} // namespace MotionCommands
