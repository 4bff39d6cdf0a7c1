#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The public scenes of a device: per channel a record of 24 scenes, which of
// them the channel takes part in and what it does in each. The device reports
// its channels with their kind; only the area of a record's own kind carries
// data, and only that area travels on the bus.
namespace PublicScene {

enum Kind : uchar { OnOff = 0x11, Dimmer = 0x12, Hsl = 0x13, ColourTemperature = 0x14 };

constexpr int sceneCount = 24;
constexpr int recordSize = 152;
// The kinds in the order they are read and saved.
const QVector<uchar> &kindOrder();

bool isSceneKind(int kind);
// Bytes of one channel on the bus: channel, kind, action bytes, then the kind's area.
int wireLength(int kind);
// Channels of one kind in one request, so each request fits one packet.
int batchSize(int kind);
// The "Type" column text; an unknown kind shows as on/off.
QString kindText(int kind);

// Colour temperature: code 0 is 6500 K, each step of the code 38 K warmer.
int kelvinFromCode(int code);
int codeFromKelvin(int kelvin);

struct ChannelInfo
{
    uchar channel = 0;   // as the device numbers it; the user sees channel + 1
    uchar kind = 0;
};

// Channels of one kind that go in one request.
struct Batch
{
    uchar kind = 0;
    QByteArray channels;
};
// Per kind in kindOrder, the channels of that kind in list order, cut into
// batches of batchSize; channels of other kinds are left out.
QVector<Batch> batches(const QVector<ChannelInfo> &channels);

// One channel's 24 scenes. Scene numbers run 1..24; a number outside them
// reads as nothing and writes nothing.
class Record
{
public:
    Record() : bytes(recordSize, '\0') {}
    // From a wire record (wireLength(kind) bytes at data); the other areas stay zero.
    static Record fromWire(const char *data, int kind);
    QByteArray wire() const;

    uchar channel() const { return uchar(bytes.at(0)); }
    uchar kind() const { return uchar(bytes.at(1)); }
    bool action(int scene) const { return bit(2, scene); }
    void setAction(int scene, bool on) { setBit(2, scene, on); }
    bool state(int scene) const { return bit(5, scene); }
    void setState(int scene, bool on) { setBit(5, scene, on); }
    int level(int scene) const { return at(8, scene, 1, 0); }
    void setLevel(int scene, int level) { put(8, scene, 1, 0, level); }
    int hslLevel(int scene) const { return at(32, scene, 3, 0); }
    int hue(int scene) const { return at(32, scene, 3, 1); }
    int saturation(int scene) const { return at(32, scene, 3, 2); }
    void setHsl(int scene, int level, int hue, int saturation);
    int temperatureLevel(int scene) const { return at(104, scene, 2, 0); }
    int kelvin(int scene) const { return kelvinFromCode(at(104, scene, 2, 1)); }
    void setTemperature(int scene, int level, int kelvin);
    const QByteArray &raw() const { return bytes; }

private:
    static bool validScene(int scene) { return scene >= 1 && scene <= sceneCount; }
    bool bit(int first, int scene) const;
    void setBit(int first, int scene, bool on);
    int at(int area, int scene, int stride, int index) const;
    void put(int area, int scene, int stride, int index, int value);

    QByteArray bytes;
};

// Content after the sub-command: the read of a batch, and the save of its records.
QByteArray readRequest(const Batch &batch);
QByteArray saveRequest(const QVector<Record> &records);

} // namespace PublicScene
