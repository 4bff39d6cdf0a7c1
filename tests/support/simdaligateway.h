#pragma once

#include <QByteArray>
#include <QList>
#include <QVector>

class SimDevice;

// A DALI gateway for tests, on a simulated bus device: 64 short-address
// slots (presence, kind, long address, groups, scene levels, parameters,
// colour state, comment), 16 group comments, the device lists it holds and
// finds, answering the DALI frames and the line and channel functions from
// that state. As a room controller it acknowledges a scan or the channel
// list first and sends the result later, after a reply for something else.
class SimDaliGateway
{
public:
    struct Slot
    {
        bool present = false;
        int kind = 0;
        int longAddress = 0;            // 24 bits
        int groups = 0;                 // bit g: member of group g
        int scenes[16];
        // Power on, system failure, min, max, fade rate, fade time.
        int parameters[6] = {254, 254, 1, 254, 7, 0};
        int actualLevel = 0;
        int extendedFade = -1;          // -1: none
        int level = 0xFF;
        int mirek = 0xFFFF;
        int rgbw[4] = {0xFF, 0xFF, 0xFF, 0xFF};
        // The ten setting bytes of the channel information (range, Power
        // On, System Failure), and the physical range of a colour-temperature channel.
        QByteArray settings = QByteArray(10, char(0xFF));
        int physicalMinimumMirek = 500;
        int physicalMaximumMirek = 100;
        // The 16 colour scene records of 10 bytes.
        QByteArray records[16];
        QByteArray comment;
        Slot();
    };
    struct Entry
    {
        int shortAddress;
        int longAddress;
        int kind;
    };

    SimDaliGateway(SimDevice *device, bool roomController, int entryBytes = 5);

    Slot slot[64];
    QByteArray groupComment[16];
    QByteArray sceneComment[16];
    QList<Entry> held;                  // the DALI information
    QList<Entry> found;                 // what a scan finds
    int entriesPerPage = 10;
    // Configuration frames heard (stores, group changes), counting repeats.
    int configurationFrames = 0;
    // A room controller's late results: sent, and with an unrelated reply first.
    bool sendsResult = true;
    bool unrelatedFirst = true;
    // Frames after this many stop being answered (-1: all answered).
    int framesAnswered = -1;
    int framesHeard = 0;
    // Frames of this command are answered without their backward frame (-1: none).
    int frameCutCommand = -1;
    // The reply to this channel sub-function comes one byte short (-1: none).
    int shortSubFunction = -1;
    // Assignment packets as they came (content after the sub-function).
    QList<QByteArray> assignments;

    // A present device at channel c (1-64) of kind, its long address.
    void addDevice(int channel, int kind, int longAddress);

private:
    QList<QByteArray> frame(const QByteArray &content);
    QList<QByteArray> line(const QByteArray &content);
    QList<QByteArray> channelFunction(const QByteArray &content);
    QList<QByteArray> late(int sub, const QByteArray &ack, const QByteArray &result);
    QByteArray listPage(const QList<Entry> &list, int sub, int page) const;
    QByteArray kindList() const;

    SimDevice *sim;
    bool room;
    int entryWidth;
    int dtr = 0;
};
