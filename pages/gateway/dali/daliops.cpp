/*
 * Supplies the DALI pages with gateway capabilities, value conversions, bus operations and the
 * exchanges that use them. caps turns a device type and firmware version into flags; the operation
 * builders and the readers take these flags to choose sub-commands, waits and record layouts.
 * Operations travel through DevicePage::call, and exchange adds the wait for a later result on
 * deferred gateways. Waiting times come from one shared table, read when an operation is built or
 * a deferred wait runs. The last functions help the pages with comment fields, room lookup and
 * layout.
 */
#include "daliops.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "colourconversions.h"
#include "devicepage.h"
#include "globals.h"
#include "multilistctrl.h"
#include "queryhelpers.h"
#include "textcut.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <QLineEdit>

namespace {

constexpr int type7080 = 7080;
constexpr quint16 frameCode = 0x2000;
constexpr quint16 lineCode = 0x2002;
constexpr quint16 channelCode = 0x2004;

BusOperation line(BusOperation::Access access, const QString &name, QByteArray sub, int tries = 3, int waitMs = 2000)
{
    return BusOperation{access, name, lineCode, std::move(sub), 1, 0, tries, waitMs};
}

BusOperation channelFunction(BusOperation::Access access, const QString &name, int sub, int tries, int waitMs, int echo = 2)
{
    return BusOperation{access, name, channelCode, QByteArray(1, char(sub)), echo, 0, tries, waitMs};
}

BusOperation comment(BusOperation::Access access, const QString &name, quint16 code, int tries, int waitMs)
{
    return BusOperation{access, name, code, {}, 1, -1, tries, waitMs};
}

} // namespace

bool Dali::isRoomController(int deviceType)
{
    return deviceType == 32977 || deviceType == 33100 || deviceType == 33102;
}

// Types other than 7080 return early with the common flags, and only 7080 steps through the
// firmware levels. At version 1.5, for example, it has line management and gateway functions, but
// still 4-byte list entries and no channel kind list.
Dali::Caps Dali::caps(int deviceType, float version)
{
    Caps c;
    c.roomController = isRoomController(deviceType);
    c.deferred = c.roomController;
    c.newProjectScan = true;
    c.lineManagement = true;
    // The f suffix matters: 3.06f is about 3.05999994, just below the double 3.06, so comparing
    // with a double literal would turn down version 3.06 itself.
    if (deviceType == 7081)
        c.colourScenes = version >= 3.06f;
    else if (deviceType == 32977)
        c.colourScenes = version >= 1.07f;
    if (deviceType != type7080)
        return c;
    c.colourScenes = false;
    // Versions are compared as the single-precision numbers the firmware read gives.
    c.newProjectScan = version >= 1.04f;
    c.lineManagement = version >= 1.07f;
    c.projectScanSubFunction = version >= 1.07f;
    c.gatewayFunctions = version >= 1.2f;
    c.entryBytes = version >= 2.0f ? 5 : 4;
    c.channelKindList = version >= 2.0f;
    c.channelInformation = version >= 2.0f;
    c.extendedFade = version >= 2.0f;
    return c;
}

int Dali::lightTypeFor(int deviceType, int kind)
{
    if (kind == kindColourTemperature)
        return 8;
    // The 64-channel controller of the first series keeps colour channels as plain ones.
    if (kind == kindRgbw && deviceType != type7080)
        return 6;
    return 1;
}

// Gives only light type 6 an id of its own, offset by 100: channel 5 becomes 105. Other types get
// 0.
int Dali::lightUsId(int lightType, int channel)
{
    return lightType == 6 ? channel + 100 : 0;
}

// Returns a reference to the one table, so a change made through it applies to operations built
// afterwards, not to those already built.
Dali::Waits &Dali::waits()
{
    static Waits table;
    return table;
}

// Scales to 0..254, turns results below 2 into 0 and raises the rest by one. A scaled 127 gives
// 128, and 254 is held at 254 instead of becoming 255.
int Dali::levelFromPercent(int percent)
{
    const int x = int(roundValue(percentToValue(float(percent), 0, 254), 0));
    if (x < 2)
        return 0;
    return qMin(x + 1, 254);
}

// The fraction is dropped, not rounded, so neighbouring levels can show the same percentage and
// the way back need not give the same level.
int Dali::percentFromLevel(int level)
{
    return int(valueToPercent(float(level), 0, 254));
}

int Dali::clampPercent(int value)
{
    return qBound(0, value, 100);
}

// Integer division: 4000 K gives 250. Zero or a negative kelvin has no reciprocal and gives
// 0xFFFF.
int Dali::mirekFromKelvin(int kelvin)
{
    return kelvin > 0 ? 1000000 / kelvin : 0xFFFF;
}

// Uses the value in whole hundreds where there is one. Above 10000 mirek that value is 0, so the
// plain quotient is shown: 20000 mirek gives "50". Zero or negative mirek gives "0".
QString Dali::kelvinText(int mirek)
{
    const int kelvin = kelvinFromMirek(mirek);
    return QString::number(kelvin > 0 || mirek <= 0 ? kelvin : 1000000 / mirek);
}

// Dividing 10000 first cuts the result down to whole hundreds: 370 mirek gives 27 * 100 = 2700,
// not 2702.
int Dali::kelvinFromMirek(int mirek)
{
    return mirek > 0 ? (10000 / mirek) * 100 : 0;
}

// Places a kelvin value on a 0..100 slider. In the range 2700 to 6500, 4000 lies at 34.2 and gives
// 34. An empty range gives 0 instead of dividing by zero, and values outside the range stop at its
// ends.
int Dali::positionFromKelvin(int kelvin, int start, int end)
{
    if (end == start)
        return 0;
    return qBound(0, int(double(kelvin - start) * 100 / double(end - start)), 100);
}

// Rounds to the nearest hundred, which hides the loss in the slider position: 34 in 2700 to 6500
// gives 3992 and returns as 4000.
int Dali::kelvinFromPosition(int position, int start, int end)
{
    const int kelvin = start + int(double(end - start) * position / 100);
    if (kelvin % 100 == 0)
        return kelvin;
    return (kelvin / 100 + (kelvin % 100 > 49 ? 1 : 0)) * 100;
}

// Writes the short address passed in, not the one in entry, so a new address can go out with the
// device's long address. The byte order is the one readDeviceList reads.
QByteArray Dali::entryBytes(const DeviceEntry &entry, int shortAddress)
{
    QByteArray bytes;
    bytes.append(char(shortAddress)).append(char(entry.longHigh)).append(char(entry.longMiddle)).append(char(entry.longLow));
    return bytes;
}

QByteArray Dali::encodeComment(const QString &text)
{
    QByteArray bytes;
    Records::comment.encode(bytes, text);
    return bytes;
}

// A short answer is padded with zero bytes and a long one cut, so the decoder gets exactly
// commentBytes. The text is then cut to fit that many UTF-8 bytes.
QString Dali::decodeComment(const QByteArray &bytes)
{
    return TextCut::withinUtf8Bytes(Records::comment.decode(bytes.leftJustified(commentBytes, '\0', true)).toString(),
                                    commentBytes);
}

// ---------------------------------------------------------------------------

BusOperation Dali::Ops::frame(BusOperation::Access access, const QString &name)
{
    // Its answer says whether a backward frame came (query asks for the frame too).
    return BusOperation{access, name, frameCode, {}, 0, -1, 3, 2000}.replying(Records::frameStatus.end());
}

// A deferred gateway first acknowledges the scan, so the ordinary tries and wait are enough for
// that reply. Otherwise the reply comes with the result, and a single try waits scanMs.
BusOperation Dali::Ops::scanNewDevices(const Caps &caps)
{
    BusOperation op = caps.deferred ? line(BusOperation::Writes, QStringLiteral("Scan New Device"), QByteArray(1, 0x01))
                                    : line(BusOperation::Writes, QStringLiteral("Scan New Device"), QByteArray(1, 0x01), 1, waits().scanMs);
    return op;
}

BusOperation Dali::Ops::newProjectScan(const Caps &caps)
{
    // An older gateway's scan answers with the number of devices found.
    if (!caps.projectScanSubFunction)
        return BusOperation{BusOperation::Writes, QStringLiteral("Scan New Project"), lineCode, {}, 0, 0, 1, waits().scanMs}
            .replying(Records::projectScanCount.end());
    return caps.deferred ? line(BusOperation::Writes, QStringLiteral("Scan New Project"), QByteArray(1, 0x00))
                         : line(BusOperation::Writes, QStringLiteral("Scan New Project"), QByteArray(1, 0x00), 1, waits().scanMs);
}

BusOperation Dali::Ops::deleteAll()
{
    return line(BusOperation::Writes, QStringLiteral("Delte All Info"), QByteArray::fromHex("05ff"), 3, waits().longMs);
}

BusOperation Dali::Ops::assignAddresses(bool wholeList)
{
    return line(BusOperation::Writes, QStringLiteral("Save Short Address"), QByteArray(1, 0x06), 3, wholeList ? waits().assignMs : 2000);
}

// The reply begins its data with a count instead of a status, hence the cleared status offset.
BusOperation Dali::Ops::channelKinds(const Caps &caps, const QString &name)
{
    BusOperation op = caps.deferred ? channelFunction(BusOperation::Reads, name, 0x08, 3, 2000, 1)
                                    : channelFunction(BusOperation::Reads, name, 0x08, 1, waits().longMs, 1);
    op.statusOffset = -1;
    // A count, then a channel and its kind for each.
    return op.countingItems(Records::kindCount, Records::kindEntries, 2);
}

// Ten tries of 600 ms or three of 2000 ms: the same six seconds of waiting in total, but the
// patient form asks more often.
BusOperation Dali::Ops::readChannelComment(bool patient)
{
    return (patient ? comment(BusOperation::Reads, QStringLiteral("Get %1th Channel Comment"), 0xF00E, 10, 600)
                    : comment(BusOperation::Reads, QStringLiteral("Get %1th Channel Comment"), 0xF00E, 3, 2000))
        .replying(commentBytes);
}

// ---------------------------------------------------------------------------

BusReply Dali::sendFrame(DevicePage *page, const BusOperation &operation, int address, int data)
{
    QByteArray frame;
    frame.append(char(address)).append(char(data));
    return page->call(operation, frame);
}

// Sends a command that needs a backward frame. An answer without one counts as refused even though
// the bus reply was in order, and value is written only on success.
bool Dali::query(DevicePage *page, const BusOperation &operation, int address, int command, int &value)
{
    // The answer must carry its backward frame.
    BusReply reply = sendFrame(page, operation.replying(Records::backwardFrame.end()), address, command);
    if (reply.ok() && Records::frameStatus.decode(reply.content()).toInt() != 2)
        reply = BusReply(BusReply::Refused);
    if (!page->check(reply, operation))
        return false;
    value = Records::backwardFrame.decode(reply.content()).toInt();
    return true;
}

// raw, if given, receives the comment bytes as they came, for callers that need more than the
// decoded text. Neither output changes when the read fails.
bool Dali::readComment(DevicePage *page, const BusOperation &numbered, int number, QString &text, QByteArray *raw)
{
    const BusReply reply = page->call(numbered, QByteArray(1, char(number)));
    if (!page->check(reply, numbered))
        return false;
    text = decodeComment(reply.content());
    if (raw)
        *raw = reply.content().left(commentBytes);
    return true;
}

// Sends the command twice, as DALI requires for configuration commands, and stops at the first
// send that fails.
bool Dali::configure(DevicePage *page, const BusOperation &operation, int address, int command)
{
    for (int repeat = 0; repeat < 2; ++repeat) {
        if (!page->check(sendFrame(page, operation, address, command), operation))
            return false;
    }
    return true;
}

// Makes one call, or on a deferred gateway a call for the acknowledgement followed by a wait for
// the result. acknowledged may be null; it turns true only on the deferred path, which lets a
// caller tell a request never accepted from one whose result failed to arrive.
BusReply Dali::exchange(DevicePage *page, const BusOperation &operation, const Caps &caps, const QByteArray &data,
                        const QByteArray &ack, bool *acknowledged)
{
    if (acknowledged)
        *acknowledged = false;
    if (!caps.deferred)
        return page->call(operation, data);
    // The first reply is the acknowledgement; the record the operation
    // declares is the later one's. A read that declares none is still
    // refused before anything goes.
    BusOperation acknowledging = operation;
    acknowledging.replyCountAt = -1;
    acknowledging.replyShortest = -1;
    acknowledging.replyLength = ack.size();
    BusReply first = page->call(acknowledging, data);
    if (!first.ok())
        return first;
    if (!first.content().startsWith(ack))
        return BusReply(BusReply::Refused, first.content());
    if (acknowledged)
        *acknowledged = true;
    const int sub = operation.subCommand.isEmpty() ? -1 : uchar(operation.subCommand.at(0));
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // The limit covers the whole wait, not each reply: unrelated replies use up the time left
        // and do not start it again.
        const qint64 left = waits().deferredMs - clock.elapsed();
        if (left <= 0 || !busSocket.waitReply(int(left), -1))
            return BusReply(BroadcastSocket::stopRequested() ? BusReply::Cancelled : BusReply::NoReply);
        const QByteArray content = busSocket.replyContent();
        // Replies to other sub-commands may arrive in between and are skipped. uchar keeps bytes
        // from 0x80 up from comparing as negative numbers.
        if (content.isEmpty() || uchar(content.at(0)) != sub)
            continue;
        return operation.judge(content);
    }
}

// Reads page after page and appends to out without clearing it, so the caller must pass an empty
// list for a fresh read. On failure the entries of earlier pages stay in it.
bool Dali::readDeviceList(DevicePage *page, const BusOperation &operation, int entryBytes, DeviceList &out)
{
    for (int pageNumber = 0;; ++pageNumber) {
        // A page too short for its own count is a failed read.
        const BusReply reply = page->call(operation.countingItems(Records::pageEntryCount, Records::pageEntries, entryBytes),
                                          QByteArray(1, char(pageNumber)));
        const QByteArray &record = reply.content();
        if (!page->check(reply, operation))
            return false;
        // The reply has passed check against its declared item count, so the entries can be
        // indexed without further tests.
        const int count = uchar(record.at(Records::pageEntryCount));
        for (int i = 0; i < count; ++i) {
            const QByteArray bytes = record.mid(Records::pageEntries + i * entryBytes, entryBytes);
            DeviceEntry entry;
            entry.shortAddress = uchar(bytes.at(0));
            entry.longHigh = uchar(bytes.at(1));
            entry.longMiddle = uchar(bytes.at(2));
            entry.longLow = uchar(bytes.at(3));
            entry.kind = entryBytes > 4 ? uchar(bytes.at(4)) : 0;
            out << entry;
        }
        // Pages count from 0: with a page count of 3 the loop ends after page 2. A count of 0 or 1
        // ends it after the first.
        if (pageNumber + 1 >= Records::pageCount.decode(record).toInt())
            return true;
    }
}

// Fills kinds with one slot per channel, channel 1 at index 0, and -1 for a channel not listed.
// Channel numbers out of range are ignored, and the first entry wins for a channel listed twice. A
// record too short for its count returns false with every slot at -1.
bool Dali::parseKindList(const QByteArray &record, QVector<int> &kinds)
{
    kinds = QVector<int>(channels, -1);
    if (record.size() <= Records::kindCount)
        return false;
    const int count = uchar(record.at(Records::kindCount));
    if (countedItems(record, Records::kindCount, Records::kindEntries, 2) < count)
        return false;
    for (int i = 0; i < count; ++i) {
        const int channel = uchar(record.at(Records::kindEntries + 2 * i));
        if (channel >= 1 && channel <= channels && kinds.at(channel - 1) < 0)
            kinds[channel - 1] = uchar(record.at(Records::kindEntries + 2 * i + 1));
    }
    return true;
}

bool Dali::readChannelKinds(DevicePage *page, const Caps &caps, const QString &name, QVector<int> &kinds,
                            const std::function<void(int, int)> &found)
{
    kinds = QVector<int>(channels, -1);
    // Without a kind list each channel is asked whether a device is present, and one that answers
    // gets kind 0. found is called at once here, so a later failure can follow channels already
    // reported.
    if (!caps.channelKindList) {
        const BusOperation operation = Ops::frame(BusOperation::Reads, name);
        for (int channel = 1; channel <= channels; ++channel) {
            const BusReply reply = sendFrame(page, operation, commandAddress(channel), Command::queryPresent);
            if (!page->check(reply, operation))
                return false;
            if (Records::frameStatus.decode(reply.content()).toInt() == 2) {
                kinds[channel - 1] = 0;
                if (found)
                    found(channel, 0);
            }
        }
        return true;
    }
    const BusOperation operation = Ops::channelKinds(caps, name);
    BusReply reply = exchange(page, operation, caps, QByteArray(), QByteArray(1, char(noValue)));
    if (reply.ok() && !parseKindList(reply.content(), kinds))
        reply = BusReply(BusReply::TooShort);
    if (!page->check(reply, operation))
        return false;
    // Here found runs only after the whole list has arrived and been checked, in channel order
    // whatever the order in the record.
    if (found) {
        for (int channel = 1; channel <= channels; ++channel) {
            if (kinds.at(channel - 1) >= 0)
                found(channel, kinds.at(channel - 1));
        }
    }
    return true;
}

void Dali::capComment(QLineEdit *edit)
{
    // The maximum length counts characters, while the comment has a limit in bytes: a letter such
    // as "é" takes two in UTF-8. The handler therefore cuts by bytes. Its setText emits
    // textChanged again, and that call ends the recursion because the text now fits.
    edit->setMaxLength(commentBytes);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
        const QString cut = TextCut::withinUtf8Bytes(text, commentBytes);
        if (cut != text)
            edit->setText(cut);
    });
}

// Starts from -1 and "N/A", which remain when the channel has no light with a room. With several
// matching rows the query sorts the lowest id first.
void Dali::lightRoom(int subnetId, int deviceId, int channel, int &roomId, QString &roomName)
{
    roomId = -1;
    roomName = QStringLiteral("N/A");
    const QVariantList key{subnetId, deviceId, channel};
    // The channel's room light: a homepage tile of it is another place.
    const QString light = QStringLiteral("select room_id from tbl_project_light where subnet_id=? and device_id=? "
                                         "and channel=? and room_id<>0 order by id");
    if (!queryExists(light, key))
        return;
    roomId = queryInt(light, QStringLiteral("room_id"), key);
    queryString(QStringLiteral("select room_name from tbl_project_room where room_id=?"), QStringLiteral("room_name"),
                roomName, {roomId});
}

void Dali::layOutTab(QWidget *page, QGroupBox *selector, QGroupBox *box)
{
    auto *boxes = new QGridLayout;
    boxes->setSpacing(20);
    boxes->addWidget(selector, 0, 0);
    boxes->addWidget(box, 1, 0);
    boxes->setRowStretch(1, 1);
    auto *outer = new QHBoxLayout(page);
    outer->setSpacing(20);
    outer->addLayout(boxes, 1);
    // The empty layout has the same stretch as the boxes and keeps the other half of the page
    // free.
    outer->addLayout(new QVBoxLayout, 1);
}

MultiListCtrl *Dali::threeColumnTable(QWidget *parent, const QStringList &headers, int firstWidth, int secondWidth)
{
    auto *table = new MultiListCtrl(MultiListCtrl::maxColumns);
    table->setParent(parent);
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels(headers);
    table->setColumnWidth(0, firstWidth);
    table->setColumnWidth(1, secondWidth);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}
