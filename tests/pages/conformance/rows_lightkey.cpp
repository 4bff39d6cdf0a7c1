// The key pages: the keys' modes, their comments, then the commands of the
// first key. The pages themselves save nothing (their dialogs do), so only
// the short-reply and foreign-reply properties reach them.
#include "rows_lightkey.h"

namespace Conformance {

namespace {

const QString keys = QStringLiteral("Key");
const QString commands = QStringLiteral("Commands Of Current Key");
constexpr int panelKeys = 3;

// 0xE008: one mode byte per key, as many as the keys (so any length is a
// whole reply); 0xE004 [key]: the key, then 20 bytes of comment that may come
// short; the first key's command 1 (mode Invalid: one command), 0xE000 or
// the receiver's 0xDC2B [key, 1] echoed, then type, subnet, device, Prm1 to Prm4.
// A page of a fixed number of keys (the light and mood pages: the first
// group's) from device key first on reads its keys by their device numbers.
Row panelKeyPage(const char *pageClass, int type, quint16 commandRead, int shown = panelKeys, int first = 1)
{
    Row r{QString::fromLatin1(pageClass), type, {}, {}};
    r.reads << read(0xE008, QByteArray(), first - 1 + shown, keys, QStringLiteral("Get Key Mode (Time Out)!"))
                   .mayBeShort(0);
    for (int k = 1; k <= shown; ++k)
        r.reads << read(0xE004, QByteArray(1, char(first - 1 + k)), 20, keys,
                        QStringLiteral("Get %1th Key Comment (Time Out)!").arg(k))
                       .mayBeShort(0);
    r.reads << read(commandRead, QByteArray(1, char(first)) + char(1), 7, commands,
                    QStringLiteral("Failed To Get 1th Command!"));
    return r;
}

// The sensor receiver: twelve keys by index from 0, each its comment
// (0xD93A [index]: the index, then 20 bytes) and mode (0xD940 [index]: the
// index, then the mode); the first key's command 1, 0xD814 [0, 0, 0] echoed,
// then subnet, device, Prm1 to Prm4, type.
Row sensorKeyPage(const char *pageClass, int type)
{
    Row r{QString::fromLatin1(pageClass), type, {}, {}};
    for (int i = 0; i < 12; ++i)
        r.reads << read(0xD93A, QByteArray(1, char(i)), 20, keys,
                        QStringLiteral("Get %1th Key Comment (Time Out)!").arg(i + 1))
                       .mayBeShort(0)
                << read(0xD940, QByteArray(1, char(i)), 1, keys, QStringLiteral("Failed To Get Key Mode!"));
    r.reads << read(0xD814, bytes("000000"), 7, commands, QStringLiteral("Failed To Get 1th Command!"));
    return r;
}

} // namespace

QVector<Row> keyPageRows()
{
    return {panelKeyPage("KeySettingTemplate0", 7040, 0xE000),
            panelKeyPage("IRReceiverTemplate0", 32824, 0xDC2B),
            sensorKeyPage("IRReceiverTemplate1", 309),
            panelKeyPage("LightTemplate2", 9210, 0xE000, 8),
            panelKeyPage("LightTemplate3", 32869, 0xE000, 3),
            panelKeyPage("LightTemplate4", 32788, 0xE000, 4),
            panelKeyPage("LightTemplate5", 32911, 0xE000, 12),
            panelKeyPage("LightTemplate6", 33092, 0xE000, 4),
            // Moods 1: device keys 9 to 12.
            panelKeyPage("MoodsExtraTemplate2", 33092, 0xE000, 4, 9)};
}

} // namespace Conformance
