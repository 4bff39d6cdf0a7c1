#include "referencetables.h"
#include "referencetablerows.h"

// Output channels per module type, the kinds of device a Zigbee gateway
// reports, and the languages a door lock can be set to.

namespace {

struct ChannelRow
{
    int type;
    int channel;
};

// Ascending by type but for the last two.
const ChannelRow channelRows[] = {
    {32, 48}, {424, 4}, {426, 6}, {428, 8}, {440, 12}, {600, 6}, {601, 4}, {602, 2}, {7080, 64}, {7081, 64},
    {7090, 4}, {7092, 2}, {7094, 4}, {7098, 8}, {7099, 6}, {32798, 1}, {32811, 24}, {32813, 20}, {32816, 6},
    {32817, 12}, {32827, 3}, {32832, 1}, {32833, 2}, {32835, 4}, {32844, 2}, {32846, 4}, {32847, 3},
    {32849, 1}, {32850, 1}, {32851, 3}, {33102, 8}, {33056, 8},
};

struct ZigbeeKindRow
{
    int type;
    const char *model;
};

// By code range: sockets and lights, security devices, sensors, curtains, fans,
// AC channels and remotes, other appliances, and the catch-all kind.
const ZigbeeKindRow zigbeeKindRows[] = {
    {1001, "1CH-Plug"},
    {1002, "2CH-Plug"},
    {1003, "3CH-Plug"},
    {1004, "4CH-Plug"},
    {1005, "5CH-Plug"},
    {1006, "6CH-Plug"},
    {1101, "1CH-Light"},
    {1102, "2CH-Light"},
    {1103, "3CH-Light"},
    {1104, "4CH-Light"},
    {1122, "5CH-Light"},
    {1123, "6CH-Light"},
    {1105, "1CH-Dimmer-Light"},
    {1106, "2CH-Dimmer-Light"},
    {1107, "3CH-Dimmer-Light"},
    {1108, "4CH-Dimmer-Light"},
    {1124, "5CH-Dimmer-Light"},
    {1125, "6CH-Dimmer-Light"},
    {1109, "Temperature Light"},
    {1110, "HSL Light"},
    {1111, "XYy Light"},
    {1112, "1CH-AUS"},
    {1113, "2CH-AUS"},
    {1114, "3CH-AUS"},
    {1115, "4CH-AUS"},
    {1120, "5CH-AUS"},
    {1121, "6CH-AUS"},
    {1116, "1CH-Dimmer-Color-AUS"},
    {1117, "2CH-Dimmer-Color-AUS"},
    {1118, "3CH-Dimmer-Color-AUS"},
    {1119, "4CH-Dimmer-Color-AUS"},
    {1126, "5CH-Dimmer-Color-AUS"},
    {1127, "6CH-Dimmer-Color-AUS"},
    {1201, "Siren"},
    {1202, "Key Fob"},
    {1203, "Door Lock"},
    {1204, "Door Contact"},
    {1205, "PIR Sensor"},
    {1206, "Smoke Detector"},
    {1207, "Water Leak"},
    {1208, "Occupancy Sensing Panel"},
    {1209, "Vibration Motion Sensor"},
    {1210, "Gas Detector"},
    {1301, "Temperature Detector"},
    {1302, "Humidity Detector"},
    {1319, "Temperature And Humidity Detector"},
    {1303, "Illuminance Detector"},
    {1304, "1CH-Curtain"},
    {1341, "2CH-Curtain"},
    {1342, "3CH-Curtain"},
    {1343, "4CH-Curtain"},
    {1344, "5CH-Curtain"},
    {1345, "6CH-Curtain"},
    {1305, "1CH-FAN"},
    {1350, "2CH-FAN"},
    {1351, "3CH-FAN"},
    {1306, "Heating And Cooling Equipment"},
    {1307, "1CH-AC"},
    {1308, "2CH-AC"},
    {1309, "3CH-AC"},
    {1310, "4CH-AC"},
    {1311, "5CH-AC"},
    {1312, "6CH-AC"},
    {1330, "7CH-AC"},
    {1331, "8CH-AC"},
    {1332, "9CH-AC"},
    {1333, "10CH-AC"},
    {1334, "11CH-AC"},
    {1335, "12CH-AC"},
    {1336, "13CH-AC"},
    {1337, "14CH-AC"},
    {1338, "15CH-AC"},
    {1339, "16CH-AC"},
    {1313, "1K-Remote"},
    {1360, "2K-Remote"},
    {1361, "3K-Remote"},
    {1362, "4K-Remote"},
    {1363, "5K-Remote"},
    {1364, "6K-Remote"},
    {1314, "PM2.5 Detector"},
    {1315, "CO2 Detector"},
    {1316, "HCHO Detector"},
    {1317, "VOC Detector"},
    {1318, "1CH-Curtain-AUS"},
    {1320, "2CH-Curtain-AUS"},
    {9001, "IR Emitter"},
    {9002, "Clothes Dryer"},
    {9003, "Router"},
    {9004, "DoorBell"},
    {9999, "Unknown"},
};

struct LanguageRow
{
    const char *isoName;
    const char *code; // ISO 639-1
};

// Alphabetical by name, but for "Irish" before "Icelandic" and the six
// from "Latin" to "Latvian", which follow their codes.
const LanguageRow languageRows[] = {
    {"Afrikaans", "af"},
    {"Albanian", "sq"},
    {"Arabic", "ar"},
    {"Armenian", "hy"},
    {"Azerbaijani", "az"},
    {"Belarusian", "be"},
    {"Bengali", "bn"},
    {"Bulgarian", "bg"},
    {"Burmese", "my"},
    {"Chinese", "zh"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch,Flemish", "nl"},
    {"English", "en"},
    {"Estonian", "et"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"Georgian", "ka"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he"},
    {"Hindi", "hi"},
    {"Hungarian", "hu"},
    {"Indonesian", "id"},
    {"Irish", "ga"},
    {"Icelandic", "is"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Javanese", "jv"},
    {"Kazakh", "kk"},
    {"Kinyarwanda", "rw"},
    {"Kongo", "kg"},
    {"Korean", "ko"},
    {"Latin", "la"},
    {"Luxembourgish,Letzeburgesch", "lb"},
    {"Ganda", "lg"},
    {"Lao", "lo"},
    {"Lithuanian", "lt"},
    {"Latvian", "lv"},
    {"Macedonian", "mk"},
    {"Malagasy", "mg"},
    {"Malay", "ms"},
    {"Maltese", "mt"},
    {"Mongolian", "mn"},
    {"Nepali", "ne"},
    {"Norwegian", "no"},
    {"Persian", "fa"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian,Moldavian,Moldovan", "ro"},
    {"Russian", "ru"},
    {"Serbian", "sr"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish,Castilian", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Uzbek", "uz"},
    {"Vietnamese", "vi"},
};

} // namespace

void fillChannelTable()
{
    QVector<QVariantList> rows;
    for (const ChannelRow &row : channelRows)
        rows << QVariantList{row.type, mapTypeModel(row.type), row.channel};
    refillReferenceTable(QStringLiteral("tbl_channel"), QStringLiteral("type,model,channel"), rows);
}

void fillZigbeeGatewayTable()
{
    QVector<QVariantList> rows;
    for (const ZigbeeKindRow &row : zigbeeKindRows)
        rows << QVariantList{row.type, QString::fromUtf8(row.model)};
    refillReferenceTable(QStringLiteral("tbl_zigbee_gateway"), QStringLiteral("type,model"), rows);
}

void fillLanguageTable()
{
    QVector<QVariantList> rows;
    for (const LanguageRow &row : languageRows)
        rows << QVariantList{QString::fromUtf8(row.isoName), QString::fromUtf8(row.code)};
    refillReferenceTable(QStringLiteral("tbl_language"), QStringLiteral("iso_name,iso_639_1_name"), rows);
}
