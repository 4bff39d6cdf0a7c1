// The key pages: the keys' modes, their comments, then the commands of the
// first key. The pages themselves save nothing (their dialogs do), so only
// the short-reply and foreign-reply properties reach them.
#include "rows_lightkey.h"
#include "rows_logic.h"

namespace Conformance {

namespace {

// The mode bytes of the keys shown, from the first key's (the device's keys
// before it are not shown): each its mode's name (1 "Single On/Off").
QVector<FieldAt> modesShown(int first, int shown)
{
    QVector<FieldAt> out;
    for (int k = 0; k < shown; ++k)
        out << choiceAt(first - 1 + k);
    return out;
}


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
                   .mayBeShort(0)
                   .showing(modesShown(first, shown));
    for (int k = 1; k <= shown; ++k)
        r.reads << read(0xE004, QByteArray(1, char(first - 1 + k)), 20, keys,
                        QStringLiteral("Get %1th Key Comment (Time Out)!").arg(k))
                       .mayBeShort(0)
                       .showing({textAt(0, 20)});
    r.reads << read(commandRead, QByteArray(1, char(first)) + char(1), 7, commands,
                    QStringLiteral("Failed To Get 1th Command!"))
                   .showing(commandShown());
    // The first command's target: SubID 127, DevID 164 (record bytes 1 and 2).
    r.shows << Shown{commands, QStringLiteral("127")} << Shown{commands, QStringLiteral("164")};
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
                       .showing({textAt(0, 20)})
                << read(0xD940, QByteArray(1, char(i)), 1, keys, QStringLiteral("Failed To Get Key Mode!"))
                       .showing({choiceAt(0)});
    r.reads << read(0xD814, bytes("000000"), 7, commands, QStringLiteral("Failed To Get 1th Command!"))
                   .showing(commandShown(true));
    // The first command's target: SubID 90, DevID 127 (record bytes 0 and 1).
    r.shows << Shown{commands, QStringLiteral("90")} << Shown{commands, QStringLiteral("127")};
    return r;
}

// The pages with key pictures read them first: 0xA146 [page or
// sub-command], echoed, then as many picture records as the reply carries
// (any length is a whole reply; the pictures go to the picture dialog).
Row pictureKeyPage(const char *pageClass, int type, uchar picturesOf, int pictureBytes, int shown, int first = 1)
{
    Row r = panelKeyPage(pageClass, type, 0xE000, shown, first);
    r.reads.prepend(read(0xA146, QByteArray(1, char(picturesOf)), pictureBytes, keys,
                         QStringLiteral("Failed To Get Key Picture!"))
                        .mayBeShort(0)
                        .showingNothing());
    return r;
}

// The touch panel's mood keys, from device key 13: on firmware 2.1 to 5.0 the
// key picture type first (0x2024 [9E] echoed: status, the type; every type
// but 1 gives nine keys a tab), then a picture byte per mood key (0xA146
// [02]), the comments of all 18 mood keys, the modes (byte 12 + r for row r
// of "Moods 1") and the first key's command 1.
Row pictureTypeMoodPage(const char *pageClass, int type)
{
    Row r{QString::fromLatin1(pageClass), type, {}, {}};
    r.firmware = QByteArrayLiteral("Kez V3.00");
    constexpr int moodKeys = 18;
    constexpr int firstKey = 13;
    constexpr int perTab = 9;
    r.reads << read(0x2024, bytes("9e"), 2, keys, QStringLiteral("Failed To Get Key Picture Type!"))
                   .withFixed(0, 0xF8)
                   .withFixed(1, 2)
                   .showingNothing()
            << read(0xA146, bytes("02"), moodKeys, keys, QStringLiteral("Failed To Get Key Picture!"))
                   .mayBeShort(0)
                   .showingNothing();
    // The comments of the second tab's keys are kept for the picture
    // dialog: the tab combo names no key, and picking that tab reads them
    // again.
    for (int i = 0; i < moodKeys; ++i) {
        r.reads << read(0xE004, QByteArray(1, char(firstKey + i)), 20, keys,
                        QStringLiteral("Get %1th Key Comment (Time Out)!").arg(i + 1))
                       .mayBeShort(0);
        if (i < perTab)
            r.reads.last().showing({textAt(0, 20)});
        else
            r.reads.last().showingNothing();
    }
    r.reads << read(0xE008, QByteArray(), firstKey - 1 + perTab, keys, QStringLiteral("Get Key Mode (Time Out)!"))
                   .mayBeShort(0)
                   .showing(modesShown(firstKey, perTab))
            << read(0xE000, QByteArray(1, char(firstKey)) + char(1), 7, commands,
                    QStringLiteral("Failed To Get 1th Command!"))
                   .showing(commandShown());
    r.shows << Shown{commands, QStringLiteral("127")} << Shown{commands, QStringLiteral("164")};
    return r;
}

} // namespace

QVector<Row> keyPageRows()
{
    // The panel 7040 has four keys in the program's type table.
    QVector<Row> rows{panelKeyPage("KeySettingTemplate0", 7040, 0xE000, 4),
            panelKeyPage("IRReceiverTemplate0", 32824, 0xDC2B),
            sensorKeyPage("IRReceiverTemplate1", 309),
            panelKeyPage("LightTemplate2", 9210, 0xE000, 8),
            panelKeyPage("LightTemplate3", 32869, 0xE000, 3),
            panelKeyPage("LightTemplate4", 32788, 0xE000, 4),
            panelKeyPage("LightTemplate5", 32911, 0xE000, 12),
            panelKeyPage("LightTemplate6", 33092, 0xE000, 4),
            // Moods 1: device keys 9 to 12.
            panelKeyPage("MoodsExtraTemplate2", 33092, 0xE000, 4, 9),
            // P1 of six keys, its pictures of two bytes each.
            pictureKeyPage("LightTemplate0", 9010, 1, 12, 6),
            // P1 of three keys; the pictures are always those of page 1.
            pictureKeyPage("LightTemplate1", 32812, 1, 6, 3),
            // Moods 1: device keys 19 to 24, the pictures of both mood tabs in
            // records of two picture numbers.
            pictureKeyPage("MoodsExtraTemplate0", 9010, 4, 12 * 4, 6, 19),
            pictureTypeMoodPage("MoodsExtraTemplate1", 32812)};
    // Key 2 picked in the key list: the page reads and shows its commands.
    // A pick costs a page's whole read: one page of each key base (panel
    // keys, the pictured panel keys, the receiver's keys by index) stands
    // for the rest.
    for (Row &r : rows) {
        Selector keyList{keys, QStringLiteral("key list"), 0, 1, -1};
        if (r.pageClass == QLatin1String("KeySettingTemplate0")) {
            // Key 1 in mode 10 "Dblclick And Single On/Off": "Switch" shows
            // its command 1; "Double Click" picked reads commands 1 to 5 of
            // the double click, bus numbers 50 to 54.
            r.reads[0].withFixed(0, 10);
            for (int n = 1; n <= 5; ++n)
                r.pickReads << read(0xE000, QByteArray(1, char(1)) + char(49 + n), 7, commands,
                                    QStringLiteral("Failed To Get %1th Command!").arg(n))
                                   .showing(commandShown());
        }
        // The key list the page registers reads the second key's command 1
        // (the receiver by index: index 1), read as the first key's: the
        // keyed cases of every page compare what that pick read.
        const Read &command = r.reads.last();
        if (r.pageClass == QLatin1String("IRReceiverTemplate1"))
            r.pickReads << underKey({command}, 1, 1);
        else
            r.pickReads << underKey({command}, 0, uchar(command.key.at(0) + 1));
        // Its key 2 stands in a mode of several commands: a pick reads its
        // commands 1 to 5. The mood tab combo reads the first key of the
        // second tab.
        if (r.pageClass == QLatin1String("MoodsExtraTemplate1")) {
            for (int n = 2; n <= 5; ++n)
                r.pickReads << underKey(underKey({command}, 0, uchar(command.key.at(0) + 1)), 1, uchar(n));
            r.pickReads << underKey({command}, 0, uchar(command.key.at(0) + 9));
        }
        // The picture page combo reads the pictures of page 2.
        if (r.pageClass == QLatin1String("LightTemplate0"))
            r.pickReads << underKey({r.reads.first()}, 0, 2);
        if (r.pageClass != QLatin1String("KeySettingTemplate0") && r.pageClass != QLatin1String("LightTemplate1")
            && r.pageClass != QLatin1String("IRReceiverTemplate1"))
            continue;
        r.selectors << keyList;
    }
    return rows;
}

} // namespace Conformance
