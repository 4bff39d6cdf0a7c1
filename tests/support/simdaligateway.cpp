/*
 * Keeps the state of 64 DALI channels and answers bus requests from it. The constructor registers
 * responders on the device: 0x2000 goes to frame(), 0x2002 to line(), 0x2004 to channelFunction(),
 * while the comment operations use their arrays directly. Frames and channel functions share the
 * same slots, so a group or parameter stored one way can be read back the other. Requests count
 * channels from 1, slot counts from 0. The lambdas hold this, so the gateway must live as long as
 * the device can still receive requests.
 */
#include "simdaligateway.h"

#include "busrequests.h"
#include "simdevice.h"

using BusRequests::contentOf;

SimDaliGateway::Slot::Slot()
{
    for (int &scene : scenes)
        scene = 0xFF;
    for (QByteArray &record : records)
        record = QByteArray(2, char(0xFF)) + QByteArray(8, 0);
}

SimDaliGateway::SimDaliGateway(SimDevice *device, bool roomController, int entryBytes)
    : sim(device)
    , room(roomController)
    , entryWidth(entryBytes)
{
    sim->setSeriesResponder(0x2000, [this](const QByteArray &request) { return frame(contentOf(request)); });
    sim->setSeriesResponder(0x2002, [this](const QByteArray &request) { return line(contentOf(request)); });
    sim->setSeriesResponder(0x2004, [this](const QByteArray &request) { return channelFunction(contentOf(request)); });
    sim->setResponder(0xF00E, [this](const QByteArray &request) {
        const int c = uchar(contentOf(request).at(0));
        // Padded with 0xFF or cut to 20 bytes, so the reply is 21 bytes long whatever a test put
        // in comment. The channel must be 1 to 64, as it indexes slot unchecked.
        return char(c) + slot[c - 1].comment.leftJustified(20, char(0xFF), true);
    });
    sim->setResponder(0xF010, [this](const QByteArray &request) {
        const QByteArray content = contentOf(request);
        slot[uchar(content.at(0)) - 1].comment = content.mid(1, 20);
        return content.left(1);
    });
    sim->setResponder(0xF00A, [this](const QByteArray &request) {
        const int g = uchar(contentOf(request).at(0));
        return char(g) + groupComment[g - 1].leftJustified(20, char(0xFF), true);
    });
    sim->setResponder(0xF00C, [this](const QByteArray &request) {
        const QByteArray content = contentOf(request);
        groupComment[uchar(content.at(0)) - 1] = content.mid(1, 20);
        return content.left(1);
    });
    sim->setResponder(0xF024, [this](const QByteArray &request) {
        const int s = uchar(contentOf(request).at(0));
        return char(s) + sceneComment[s - 1].leftJustified(20, char(0xFF), true);
    });
    sim->setResponder(0xF026, [this](const QByteArray &request) {
        const QByteArray content = contentOf(request);
        sceneComment[uchar(content.at(0)) - 1] = content.mid(1, 20);
        return content.left(1);
    });
}

void SimDaliGateway::addDevice(int channel, int kind, int longAddress)
{
    Slot &s = slot[channel - 1];
    s.present = true;
    s.kind = kind;
    s.longAddress = longAddress;
    // A colour-temperature channel spans 2700 K (mirek 370) to 6500 K (153).
    if (kind == 2)
        s.settings = BusRequests::hex("01 72 00 99 ff ff ff ff ff ff");
}

QList<QByteArray> SimDaliGateway::frame(const QByteArray &content)
{
    // Counted before the comparison, and for every address: with framesAnswered at 2 the third
    // frame is the first to get no reply, and 0 silences them all.
    ++framesHeard;
    if (framesAnswered >= 0 && framesHeard > framesAnswered)
        return {};
    const int address = uchar(content.at(0));
    const int command = uchar(content.at(1));
    const QByteArray none = BusRequests::hex("00 00");
    // Here the second byte is data, not a command. It waits in dtr for a later store: A3 C8
    // followed by command 0x2A puts 200 into parameters[3], which query 0xA1 then returns.
    if (address == 0xA3) {
        dtr = command;
        return {none};
    }
    // Commands to one short address only; everything else is heard, not answered.
    if (address >= 0x80 || !(address & 1) || !slot[address >> 1].present)
        return {none};
    // The address byte is twice the short address plus 1, so 0x07 selects slot[3], which the
    // channel functions call channel 4.
    Slot &s = slot[address >> 1];
    // A backward frame is the byte 2 followed by the value; for frameCutCommand the 2 goes out
    // alone.
    auto answer = [this, command](int value) {
        return command == frameCutCommand ? QByteArray(1, 2) : QByteArray(1, 2) + char(value);
    };
    if (command >= 0x2A && command <= 0x2F) {
        ++configurationFrames;
        const int index[] = {3, 2, 1, 0, 5, 4};   // max, min, failure, power on, fade time, fade rate
        if (command == 0x2E)
            s.parameters[5] = dtr;
        else if (command == 0x2F)
            s.parameters[4] = dtr;
        else
            s.parameters[index[command - 0x2A]] = dtr;
        return {none};
    }
    // 0x60 to 0x6F join a group and 0x70 to 0x7F leave it, with the group in the low four bits:
    // 0x63 sets bit 3 of groups, 0x73 clears it.
    if (command >= 0x60 && command < 0x80) {
        ++configurationFrames;
        const int group = command & 0x0F;
        if (command < 0x70)
            s.groups |= 1 << group;
        else
            s.groups &= ~(1 << group);
        return {none};
    }
    switch (command) {
    case 0x90: return {answer(0x44)};
    case 0x91: return {answer(0xFF)};
    case 0x97: return {answer(0x1A)};
    case 0x99: return {answer(s.kind == 2 ? 8 : 6)};
    case 0xA0: return {answer(s.actualLevel)};
    case 0xA1: return {answer(s.parameters[3])};
    case 0xA2: return {answer(s.parameters[2])};
    case 0xA3: return {answer(s.parameters[0])};
    case 0xA4: return {answer(s.parameters[1])};
    // Fade time takes the high four bits and fade rate the low four; the defaults 0 and 7 give
    // 0x07.
    case 0xA5: return {answer(s.parameters[5] << 4 | s.parameters[4])};
    case 0xC0: return {answer(s.groups & 0xFF)};
    case 0xC1: return {answer(s.groups >> 8)};
    case 0xC2: return {answer(s.longAddress >> 16)};
    case 0xC3: return {answer(s.longAddress >> 8 & 0xFF)};
    case 0xC4: return {answer(s.longAddress & 0xFF)};
    default: break;
    }
    if (command >= 0xB0 && command <= 0xBF)
        return {answer(s.scenes[command - 0xB0])};
    return {answer(0)};
}

QByteArray SimDaliGateway::listPage(const QList<Entry> &list, int sub, int page) const
{
    // Rounds up, and an empty list still reports one page: 23 entries at 10 per page make 3 pages,
    // the last holding 3. Pages count from 0, and one past the end yields a reply with no entries.
    const int pages = qMax(1, (list.size() + entriesPerPage - 1) / entriesPerPage);
    const QList<Entry> part = list.mid(page * entriesPerPage, entriesPerPage);
    QByteArray reply;
    reply.append(char(sub)).append(char(0xF8)).append(char(0)).append(char(pages)).append(char(part.size()));
    for (const Entry &entry : part) {
        reply.append(char(entry.shortAddress)).append(char(entry.longAddress >> 16))
            .append(char(entry.longAddress >> 8 & 0xFF)).append(char(entry.longAddress & 0xFF));
        if (entryWidth > 4)
            reply.append(char(entry.kind));
    }
    return reply;
}

// A room controller gets ack, then the optional unrelated reply, then result; otherwise result is
// the only reply. The device sends the returned list in order, so "late" means later in the
// sequence, not after a pause.
QList<QByteArray> SimDaliGateway::late(int sub, const QByteArray &ack, const QByteArray &result)
{
    if (!room)
        return {result};
    QList<QByteArray> replies{ack};
    if (!sendsResult)
        return replies;
    if (unrelatedFirst)
        replies << BusRequests::hex("0a 01 f8 00");
    return replies << result;
}

QList<QByteArray> SimDaliGateway::line(const QByteArray &content)
{
    // A request without content asks only how many channels are present.
    if (content.isEmpty()) {
        int present = 0;
        for (const Slot &s : slot)
            present += s.present ? 1 : 0;
        return {QByteArray(1, char(0xF8)) + char(present)};
    }
    const int sub = uchar(content.at(0));
    const int page = content.size() > 1 ? uchar(content.at(1)) : 0;
    switch (sub) {
    case 0x00:
    case 0x01: {
        QByteArray done;
        done.append(char(sub)).append(char(0xF8));
        // The acknowledgement is the result with 0xFF added: 00 F8 FF first, 00 F8 once the scan
        // is done.
        return late(sub, done + char(0xFF), done);
    }
    case 0x02: return {listPage(found, sub, page)};
    case 0x04: return {listPage(held, sub, page)};
    case 0x05:
        // Only a request of exactly two bytes empties the list; other lengths are acknowledged and
        // leave held as it was.
        if (content.size() == 2)
            held.clear();
        return {BusRequests::hex("05 f8")};
    case 0x06:
        // Assignments are only recorded for the test to inspect; held and the slots stay
        // unchanged.
        assignments << content.mid(1);
        return {BusRequests::hex("06 f8")};
    default: return {};
    }
}

// Lists present channels in ascending order as pairs of channel and kind, after their count.
// Channel 1 of kind 6 and channel 3 of kind 2 give 08 02 01 06 03 02.
QByteArray SimDaliGateway::kindList() const
{
    QByteArray list;
    int count = 0;
    for (int c = 1; c <= 64; ++c) {
        if (slot[c - 1].present) {
            list.append(char(c)).append(char(slot[c - 1].kind));
            ++count;
        }
    }
    return QByteArray(1, 0x08) + char(count) + list;
}

QList<QByteArray> SimDaliGateway::channelFunction(const QByteArray &content)
{
    if (shortSubFunction >= 0 && uchar(content.at(0)) == shortSubFunction) {
        const int sub = shortSubFunction;
        // Switched off during the inner call, which would otherwise recurse without end, and
        // restored afterwards so that later requests are shortened too. Each reply of a series
        // loses its last byte, an acknowledgement included.
        shortSubFunction = -1;
        QList<QByteArray> replies = channelFunction(content);
        shortSubFunction = sub;
        for (QByteArray &reply : replies)
            reply.chop(1);
        return replies;
    }
    const int sub = uchar(content.at(0));
    if (sub == 0x08)
        return late(sub, BusRequests::hex("08 ff"), kindList());
    // From here on byte 1 is a channel from 1 to 64, and replies open with the sub-function, the
    // channel and 0xF8. The content must be long enough for the fields its sub-function reads.
    const int c = uchar(content.at(1));
    Slot &s = slot[c - 1];
    QByteArray reply = content.left(2) + char(0xF8);
    switch (sub) {
    case 0x02:
        reply += char(s.actualLevel);
        for (int p : s.parameters)
            reply += char(p);
        reply += char(0);
        reply.append(char(s.longAddress >> 16)).append(char(s.longAddress >> 8 & 0xFF)).append(char(s.longAddress & 0xFF));
        // Low byte first, unlike the long address above it.
        reply.append(char(s.groups & 0xFF)).append(char(s.groups >> 8));
        for (int scene : s.scenes)
            reply += char(scene);
        reply.append(char(0x44)).append(char(0x1A)).append(char(6)).append(char(1));
        // A pair: 2 and the value when an extended fade is set, otherwise two zeros.
        reply.append(char(s.extendedFade >= 0 ? 2 : 0)).append(char(s.extendedFade >= 0 ? s.extendedFade : 0));
        return {reply};
    case 0x03:
        for (int i = 0; i < 6; ++i)
            s.parameters[i] = uchar(content.at(2 + i));
        // The ninth byte is optional; a shorter request keeps the earlier extended fade.
        if (content.size() > 8)
            s.extendedFade = uchar(content.at(8));
        return {reply};
    case 0x06:
        for (int g = 0; g < 16; ++g)
            reply += char(s.groups >> g & 1);
        return {reply};
    case 0x07:
        // The request replaces the whole membership, one byte per group from byte 2 on. Nonzero
        // bytes for groups 0 and 3 alone leave groups at 0x0009.
        s.groups = 0;
        for (int g = 0; g < 16; ++g)
            s.groups |= content.at(2 + g) ? 1 << g : 0;
        return {reply};
    case 0x0A:
        // The third byte tells which colour data follows: 0x20 for two bytes of mirek, 0x80 for
        // four of rgbw, 0xFF for none.
        reply.append(char(s.level)).append(char(s.kind)).append(char(s.kind == 2 ? 0x20 : s.kind == 3 ? 0x80 : 0xFF));
        if (s.kind == 2)
            reply.append(char(s.mirek >> 8)).append(char(s.mirek & 0xFF));
        else if (s.kind == 3)
            for (int v : s.rgbw)
                reply += char(v);
        return {reply};
    case 0x0B:
        // Sets level and not actualLevel, which frame 0xA0 and sub-function 0x02 report. Colour
        // data starts at byte 5, high byte first: 01 72 is mirek 370.
        s.level = uchar(content.at(2));
        if (s.kind == 2)
            s.mirek = uchar(content.at(5)) << 8 | uchar(content.at(6));
        else if (s.kind == 3)
            for (int i = 0; i < 4; ++i)
                s.rgbw[i] = uchar(content.at(5 + i));
        return {reply};
    case 0x0E:
        reply.append(char(s.kind)).append(char(s.kind == 2 ? 0x20 : s.kind == 3 ? 0x80 : 0xFF));
        if (s.kind == 2)
            reply.append(char(s.physicalMinimumMirek >> 8)).append(char(s.physicalMinimumMirek & 0xFF))
                .append(char(s.physicalMaximumMirek >> 8)).append(char(s.physicalMaximumMirek & 0xFF));
        return {reply + s.settings};
    case 0x0F:
        s.settings = content.mid(4, 10);
        return {reply};
    case 0x04:
        for (int scene : s.scenes)
            reply += char(scene);
        return {reply};
    case 0x05:
        for (int i = 0; i < 16; ++i)
            s.scenes[i] = uchar(content.at(2 + i));
        return {reply};
    case 0x0C: {
        const int block = uchar(content.at(2));
        QByteArray records = content.left(3) + char(0xF8) + char(s.kind);
        // Sixteen records travel as four blocks of four, so block must be 0 to 3; block 2 carries
        // records 8 to 11.
        for (int k = 0; k < 4; ++k)
            records += s.records[4 * block + k];
        return {records};
    }
    case 0x0D: {
        const int block = uchar(content.at(2));
        for (int k = 0; k < 4; ++k)
            s.records[4 * block + k] = content.mid(4 + 10 * k, 10);
        return {content.left(3) + char(0xF8)};
    }
    // An empty list makes the device send nothing, so an unknown sub-function goes unanswered.
    default: return {};
    }
}
