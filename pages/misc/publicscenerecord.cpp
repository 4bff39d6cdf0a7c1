#include "publicscenerecord.h"

#include <QCoreApplication>

namespace PublicScene {

const QVector<uchar> &kindOrder()
{
    static const QVector<uchar> order{OnOff, Dimmer, Hsl, ColourTemperature};
    return order;
}

bool isSceneKind(int kind)
{
    return kind >= OnOff && kind <= ColourTemperature;
}

int wireLength(int kind)
{
    switch (kind) {
    case OnOff: return 8;
    case Dimmer: return 29;
    case Hsl: return 77;
    case ColourTemperature: return 53;
    default: return 0;
    }
}

int batchSize(int kind)
{
    switch (kind) {
    case OnOff: return 24;
    case Dimmer: return 8;
    case Hsl: return 3;
    case ColourTemperature: return 4;
    default: return 0;
    }
}

QString kindText(int kind)
{
    const char *text = "On Off";
    if (kind == Dimmer)
        text = "Dimmer";
    else if (kind == Hsl)
        text = "HSL";
    else if (kind == ColourTemperature)
        text = "Cool Warm";
    return QCoreApplication::translate("PublicSceneTemplate0", text);
}

int kelvinFromCode(int code)
{
    return 6500 - 38 * code;
}

int codeFromKelvin(int kelvin)
{
    return qBound(0, (6500 - kelvin) / 38, 255);
}

QVector<Batch> batches(const QVector<ChannelInfo> &channels)
{
    QVector<Batch> out;
    for (uchar kind : kindOrder()) {
        Batch batch{kind, {}};
        for (const ChannelInfo &info : channels) {
            if (info.kind != kind)
                continue;
            batch.channels.append(char(info.channel));
            if (batch.channels.size() == batchSize(kind)) {
                out << batch;
                batch.channels.clear();
            }
        }
        if (!batch.channels.isEmpty())
            out << batch;
    }
    return out;
}

namespace {

// Where the kind's own area lies in a record, and how long it is.
struct Area
{
    int start;
    int length;
};

Area areaOf(int kind)
{
    switch (kind) {
    case OnOff: return {5, 3};
    case Dimmer: return {8, 24};
    case Hsl: return {32, 72};
    case ColourTemperature: return {104, 48};
    default: return {0, 0};
    }
}

} // namespace

Record Record::fromWire(const char *data, int kind)
{
    Record record;
    const Area area = areaOf(kind);
    record.bytes.replace(0, 5, data, 5);
    // The batch's kind decides the record's length, so it is the record's kind.
    record.bytes[1] = char(kind);
    record.bytes.replace(area.start, area.length, data + 5, area.length);
    return record;
}

QByteArray Record::wire() const
{
    const Area area = areaOf(kind());
    return bytes.left(5) + bytes.mid(area.start, area.length);
}

void Record::setHsl(int scene, int level, int hue, int saturation)
{
    put(32, scene, 3, 0, level);
    put(32, scene, 3, 1, hue);
    put(32, scene, 3, 2, saturation);
}

void Record::setTemperature(int scene, int level, int kelvin)
{
    put(104, scene, 2, 0, level);
    put(104, scene, 2, 1, codeFromKelvin(kelvin));
}

bool Record::bit(int first, int scene) const
{
    if (!validScene(scene))
        return false;
    const int index = scene - 1;
    return (uchar(bytes.at(first + index / 8)) >> (index % 8)) & 1;
}

void Record::setBit(int first, int scene, bool on)
{
    if (!validScene(scene))
        return;
    const int index = scene - 1;
    const uchar mask = uchar(1 << (index % 8));
    const int at = first + index / 8;
    const uchar byte = uchar(bytes.at(at));
    bytes[at] = char(on ? uchar(byte | mask) : uchar(byte & ~mask));
}

int Record::at(int area, int scene, int stride, int index) const
{
    return validScene(scene) ? uchar(bytes.at(area + (scene - 1) * stride + index)) : 0;
}

void Record::put(int area, int scene, int stride, int index, int value)
{
    if (validScene(scene))
        bytes[area + (scene - 1) * stride + index] = char(qBound(0, value, 255));
}

QByteArray readRequest(const Batch &batch)
{
    return QByteArray(1, char(batch.channels.size())) + batch.channels;
}

QByteArray saveRequest(const QVector<Record> &records)
{
    QByteArray content;
    content.append(char(records.size()));
    content.append(char(sceneCount));
    for (const Record &record : records)
        content += record.wire();
    return content;
}

} // namespace PublicScene
