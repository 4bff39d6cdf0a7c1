#include "operationkinds.h"

#include <QCoreApplication>
#include <QThread>
#include <QtDebug>

#include <atomic>

namespace Bus {

namespace {

constexpr Kind R = Kind::Read;
constexpr Kind W = Kind::Write;

// Every operation code the program sends, and its kind, in the order of the
// codes. scripts/check-operation-kinds.py checks it against every send of the
// sources. A code shared by several commands has a line per command; a line
// of it for any content takes the commands its senders build at run time for
// writes unless they declare a read.
const QVector<OperationKindEntry> table = {
    {0x0000, "", R},
    {0x0004, "", R},
    {0x0006, "", W},
    {0x0008, "", W},
    {0x000E, "", R},
    {0x0010, "", W},
    {0x0012, "", R},
    {0x0014, "", R},
    {0x0016, "", W},
    {0x0018, "", W},
    {0x001A, "", W},
    {0x0031, "", W},
    {0x0033, "", R},
    {0x010E, "", R},
    {0x0110, "", W},
    {0x0112, "", R},
    {0x0114, "", W},
    {0x0116, "", R},
    {0x0118, "", W},
    {0x0120, "", R},
    {0x0122, "", W},
    {0x0124, "", R},
    {0x0126, "", W},
    {0x0128, "", R},
    {0x012A, "", W},
    {0x012C, "", R},
    {0x012E, "", R},
    {0x0130, "", W},
    {0x015A, "", W},
    {0x0218, "", R},
    {0x0222, "", R},
    {0x0224, "", W},
    {0x0248, "", R},
    {0x024A, "", W},
    {0x024C, "", R},
    {0x024E, "", W},
    {0x0250, "", R},
    {0x0252, "", W},
    {0x0254, "", R},
    {0x0256, "", W},
    {0x0258, "", R},
    {0x025A, "", W},
    {0x025C, "", R},
    {0x025E, "", W},
    {0x0260, "", R},
    {0x0262, "", W},
    {0x0264, "", R},
    {0x0266, "", W},
    {0x0268, "", R},
    {0x026A, "", W},
    {0x026C, "", R},
    {0x026E, "", W},
    {0x0270, "", R},
    {0x0272, "", W},
    {0x0280, "", R},
    {0x0282, "", W},
    {0x02C6, "", R},
    {0x02C8, "", W},
    // The IR learner on the COM port: start learning, send a code.
    {0x1010, "03", R},
    {0x1010, "05", W},
    {0x1900, "", R},
    {0x1902, "", W},
    {0x1906, "", R},
    {0x1908, "", W},
    {0x190F, "", R},
    {0x1911, "", W},
    {0x1913, "", R},
    {0x1915, "", W},
    {0x1934, "", R},
    {0x1936, "", W},
    {0x1940, "", R},
    {0x1942, "", W},
    {0x1944, "", R},
    // A DALI frame: a query or a command, known by the frame only.
    {0x2000, "", W, true},
    {0x2002, "", W, true},
    {0x2002, "00", W},
    {0x2002, "01", W},
    {0x2002, "02", W},
    {0x2002, "04", R},
    {0x2002, "05", W},
    {0x2002, "06", W},
    {0x2004, "00", R},
    {0x2004, "01", W},
    {0x2004, "02", R},
    {0x2004, "03", W},
    {0x2004, "04", R},
    {0x2004, "05", W},
    {0x2004, "06", R},
    {0x2004, "07", W},
    {0x2004, "08", R},
    {0x2004, "0A", R},
    {0x2004, "0B", W},
    {0x2004, "0C", R},
    {0x2004, "0D", W},
    {0x2004, "0E", R},
    {0x2004, "0F", W},
    // Energy meters: a gateway meter's index (0 or 1) leads its sub-command, a panel's
    // sub-command leads, an IP-port meter's sub-command follows its meter.
    {0x2010, "", W, true},
    {0x2010, "..65", R},
    {0x2010, "..67", R},
    {0x2010, "..68", R},
    {0x2010, "..CA", W},
    {0x2010, "..CB", R},
    {0x2010, "..CC", W},
    {0x2010, "..CD", R},
    {0x2010, "..CE", W},
    {0x2010, "..CF", R},
    {0x2010, "00BC", R},
    {0x2010, "00BD", W},
    {0x2010, "00DA", R},
    {0x2010, "00DB", W},
    {0x2010, "00DE", R},
    {0x2010, "00DF", W},
    {0x2010, "01", R},
    {0x2010, "01BC", R},
    {0x2010, "01BD", W},
    {0x2010, "01DA", R},
    {0x2010, "01DB", W},
    {0x2010, "01DE", R},
    {0x2010, "01DF", W},
    {0x2010, "03", R},
    {0x2010, "04", R},
    {0x2010, "C8", W},
    {0x2010, "C9", R},
    {0x2010, "D2", R},
    {0x2010, "D3", W},
    {0x2010, "D4", R},
    {0x2010, "D5", W},
    {0x2010, "D8", R},
    {0x2010, "D9", W},
    {0x2010, "DA", R},
    {0x2010, "DC", R},
    {0x2010, "DD", W},
    {0x2010, "DE", R},
    {0x2010, "DF", W},
    {0x2010, "E0", R},
    {0x2010, "E1", W},
    // The radio: play or stop (also the end of a read), volume, information, a channel, search.
    {0x2012, "01", R},
    {0x2012, "04", W},
    {0x2012, "05", R},
    {0x2012, "0C", R},
    {0x2012, "0D", W},
    {0x2018, "01", R},
    {0x2018, "02", W},
    {0x2018, "03", R},
    {0x2018, "04", W},
    {0x201A, "64", R},
    {0x201A, "65", W},
    {0x201C, "", W, true},
    {0x201C, "00", R},
    {0x201C, "01", W},
    {0x201C, "02", R},
    {0x201C, "03", W},
    {0x201C, "04", R},
    {0x201C, "05", W},
    {0x201C, "06", R},
    {0x201C, "07", W},
    {0x201C, "08", R},
    {0x201C, "09", W},
    {0x201C, "0A", R},
    {0x201C, "0B", W},
    {0x201C, "0C", R},
    {0x201C, "0E", R},
    {0x201C, "0F", W},
    {0x201C, "10", R},
    {0x201C, "12", R},
    {0x201C, "13", W},
    {0x201C, "14", R},
    {0x201C, "15", W},
    {0x201C, "16", R},
    {0x201C, "18", R},
    {0x201C, "19", W},
    {0x201C, "1A", R},
    {0x201C, "1B", W},
    {0x201C, "1C", R},
    {0x201C, "1E", R},
    {0x201C, "1F", W},
    {0x201C, "F0", R},
    {0x201C, "F1", W},
    {0x201E, "0001", R},
    {0x201E, "0101", W},
    {0x2020, "04", R},
    {0x2020, "06", R},
    {0x2020, "07", R},
    {0x2020, "08", W},
    {0x2020, "09", W},
    {0x2020, "0A", R},
    {0x2020, "0B", W},
    {0x2020, "0C", R},
    {0x2020, "0D", W},
    {0x2020, "10", R},
    {0x2020, "11", W},
    {0x2020, "14", R},
    {0x2020, "15", W},
    // The commands of many families under one code, by their sub-command; the radar
    // tunnel (C3) carries the radar's command fifth, the locks (F0) their action after the zone.
    {0x2024, "", W, true},
    {0x2024, "00", R},
    {0x2024, "01", W},
    {0x2024, "04", R},
    {0x2024, "06", R},
    {0x2024, "07", W},
    {0x2024, "08", R},
    {0x2024, "09", W},
    {0x2024, "0A", R},
    {0x2024, "0B", W},
    {0x2024, "0C", R},
    {0x2024, "0D", W},
    {0x2024, "0E", R},
    {0x2024, "0F", W},
    {0x2024, "10", R},
    {0x2024, "11", W},
    {0x2024, "12", R},
    {0x2024, "14", R},
    {0x2024, "16", R},
    {0x2024, "17", W},
    {0x2024, "18", R},
    {0x2024, "19", W},
    {0x2024, "1A", R},
    {0x2024, "1B", W},
    {0x2024, "1E", W},
    {0x2024, "20", R},
    {0x2024, "21", W},
    {0x2024, "22", R},
    {0x2024, "23", W},
    {0x2024, "24", R},
    {0x2024, "25", W},
    {0x2024, "26", R},
    {0x2024, "27", W},
    {0x2024, "28", R},
    {0x2024, "2A", R},
    {0x2024, "2C", R},
    {0x2024, "2D", W},
    {0x2024, "30", R},
    {0x2024, "31", W},
    {0x2024, "32", R},
    {0x2024, "33", W},
    {0x2024, "34", R},
    {0x2024, "35", W},
    {0x2024, "36", R},
    {0x2024, "37", W},
    {0x2024, "3A", R},
    {0x2024, "3B", W},
    {0x2024, "3E", R},
    {0x2024, "3F", W},
    {0x2024, "40", R},
    {0x2024, "41", W},
    {0x2024, "42", R},
    {0x2024, "43", W},
    {0x2024, "44", R},
    {0x2024, "45", W},
    {0x2024, "46", R},
    {0x2024, "47", W},
    {0x2024, "48", R},
    {0x2024, "49", W},
    {0x2024, "4A", R},
    {0x2024, "4B", W},
    {0x2024, "4C", R},
    {0x2024, "4D", W},
    {0x2024, "54", R},
    {0x2024, "55", W},
    {0x2024, "56", R},
    {0x2024, "57", W},
    {0x2024, "58", R},
    {0x2024, "59", W},
    {0x2024, "5A", R},
    {0x2024, "5B", W},
    {0x2024, "5C", R},
    {0x2024, "5D", W},
    {0x2024, "5E", R},
    {0x2024, "5F", W},
    {0x2024, "60", R},
    {0x2024, "66", W},
    {0x2024, "6802", R},
    {0x2024, "6804", R},
    {0x2024, "6805", W},
    {0x2024, "6806", R},
    {0x2024, "680C", R},
    {0x2024, "680D", W},
    {0x2024, "680E", R},
    {0x2024, "680F", W},
    {0x2024, "6810", R},
    {0x2024, "6812", R},
    {0x2024, "6813", W},
    {0x2024, "6814", R},
    {0x2024, "6815", W},
    {0x2024, "6816", R},
    {0x2024, "681A", R},
    {0x2024, "681B", W},
    {0x2024, "6E", W},
    {0x2024, "6F", R},
    {0x2024, "70", W},
    {0x2024, "71", R},
    {0x2024, "73", R},
    {0x2024, "74", W},
    {0x2024, "75", W},
    {0x2024, "76", W},
    {0x2024, "77", W},
    {0x2024, "78", W},
    {0x2024, "79", R},
    {0x2024, "7A", R},
    {0x2024, "7B", R},
    {0x2024, "7C", W},
    {0x2024, "80", W},
    {0x2024, "81", R},
    {0x2024, "82", W},
    {0x2024, "83", W},
    {0x2024, "84", R},
    {0x2024, "85", W},
    {0x2024, "86", R},
    {0x2024, "87", W},
    {0x2024, "88", R},
    {0x2024, "89", R},
    {0x2024, "8A", R},
    {0x2024, "8B", W},
    {0x2024, "8C", R},
    {0x2024, "8D", W},
    {0x2024, "8E", R},
    {0x2024, "8E00", R},
    {0x2024, "8E01", W},
    {0x2024, "90", R},
    {0x2024, "91", W},
    {0x2024, "92", R},
    {0x2024, "93", W},
    {0x2024, "94", R},
    {0x2024, "95", W},
    {0x2024, "96", W, true},
    {0x2024, "97", W},
    {0x2024, "98", R},
    {0x2024, "99", W},
    {0x2024, "9A", R},
    {0x2024, "9B", W},
    {0x2024, "9E", R},
    {0x2024, "9F", W},
    {0x2024, "A0", R},
    {0x2024, "A1", W},
    {0x2024, "A2", R},
    {0x2024, "A6", R},
    {0x2024, "A7", W},
    {0x2024, "A8", R},
    {0x2024, "AA", R},
    {0x2024, "AC", R},
    {0x2024, "AE", R},
    {0x2024, "AF", W},
    {0x2024, "B0", R},
    {0x2024, "B1", W},
    {0x2024, "BA", R},
    {0x2024, "BB", W},
    {0x2024, "BC", R},
    {0x2024, "BD", W},
    {0x2024, "BE", R},
    {0x2024, "BF", W},
    {0x2024, "C0", R},
    {0x2024, "C1", W},
    {0x2024, "C3..BBBB..00", W},
    {0x2024, "C3..BBBB..01", W},
    {0x2024, "C3..BBBB..02", W},
    {0x2024, "C3..BBBB..03", W},
    {0x2024, "C3..BBBB..04", W},
    {0x2024, "C3..BBBB..F0", R},
    {0x2024, "C3..BBBB..F1", R},
    {0x2024, "C3..BBBB..F2", R},
    {0x2024, "C3..BBBB..F3", R},
    {0x2024, "C3..BBBB..F4", R},
    {0x2024, "C6", R},
    {0x2024, "C8", R},
    {0x2024, "C9", W},
    {0x2024, "F0", W, true},
    {0x2024, "F0..80", R},
    {0x2024, "F0..81", W},
    {0x2024, "F0..82", W},
    {0x2024, "F0..83", W},
    {0x2024, "F0..84", W},
    {0x2024, "F0..85", W},
    {0x2024, "F0..86", W},
    {0x2024, "F0..87", W},
    {0x2024, "F0..8A", R},
    {0x2024, "F1", R},
    {0x2024, "F2", W},
    {0x2024, "F3", R},
    {0x2024, "F4", R},
    {0x2024, "F5", W},
    {0x2024, "F6", W},
    {0x2024, "F701", R},
    {0x2024, "F702", R},
    {0x2024, "F703", W},
    {0x2024, "F704", R},
    {0x2024, "F705", R},
    {0x2024, "F706", W},
    {0x2025, "38", R},
    {0x2034, "", W},
    {0xA101, "", W},
    {0xA103, "", R},
    {0xA105, "", R},
    {0xA107, "", W},
    {0xA109, "", R},
    {0xA10B, "", W},
    {0xA10D, "", R},
    {0xA110, "", W},
    {0xA112, "", R},
    {0xA114, "", W},
    {0xA116, "", R},
    {0xA118, "", W},
    {0xA11A, "", R},
    {0xA11C, "", W},
    {0xA11E, "", R},
    {0xA120, "", W},
    {0xA122, "", R},
    {0xA124, "", W},
    {0xA126, "", R},
    {0xA128, "", W},
    {0xA12E, "", R},
    {0xA130, "", W},
    {0xA132, "", R},
    {0xA134, "", W},
    {0xA136, "", W},
    {0xA138, "", R},
    {0xA13A, "", W},
    {0xA13C, "", R},
    {0xA13E, "", R},
    {0xA140, "", W},
    {0xA146, "", R},
    {0xA148, "", W},
    {0xA150, "", R},
    {0xA152, "", W},
    {0xA154, "", W},
    // The Zigbee gateways' long frames (BB BB): object, then 01 read a page, 02 write one.
    {0xA156, "..01", R},
    {0xA156, "..02", W},
    {0xA158, "", W},
    {0xA15C, "", R},
    {0xA15E, "", W},
    {0xA160, "", R},
    // An RGB setting's save here, a temperature logic's read on a sensor.
    {0xA162, "", W, true},
    {0xA164, "", W},
    {0xD205, "", R},
    {0xD207, "", W},
    {0xD20C, "", W},
    {0xD210, "", R},
    {0xD218, "", R},
    {0xD21C, "", R},
    {0xD21E, "", W},
    {0xD220, "", W},
    {0xD230, "", R},
    {0xD232, "", W},
    {0xD80A, "", W},
    {0xD80C, "", W},
    {0xD814, "", R},
    {0xD818, "", R},
    {0xD822, "", W},
    {0xD824, "", R},
    {0xD826, "", W},
    {0xD828, "", R},
    {0xD82A, "", W},
    {0xD82C, "", R},
    {0xD900, "", W},
    {0xD904, "", W},
    // The IR codes: the ready codes' saves build their sub-command.
    {0xD906, "", W, true},
    {0xD906, "04", W},
    {0xD906, "05", R},
    {0xD906, "06", W},
    {0xD906, "07", R},
    {0xD90C, "", R},
    {0xD90E, "", W},
    {0xD912, "", W},
    {0xD914, "", R},
    {0xD916, "", R},
    {0xD93A, "", R},
    {0xD93C, "", W},
    {0xD940, "", R},
    {0xD942, "", W},
    {0xD978, "", R},
    {0xD982, "", R},
    {0xD984, "", W},
    {0xD986, "", R},
    {0xD988, "", W},
    {0xD98A, "", R},
    {0xD98C, "", W},
    {0xD98E, "", W},
    {0xD990, "", R},
    {0xD992, "", R},
    {0xD994, "", R},
    {0xD9E0, "", W},
    {0xDA00, "", R},
    {0xDA02, "", W},
    {0xDA04, "", R},
    {0xDA06, "", W},
    {0xDA14, "", R},
    {0xDA16, "", W},
    {0xDA18, "", R},
    {0xDA1A, "", W},
    {0xDA1C, "", R},
    {0xDA1E, "", W},
    {0xDA28, "", R},
    {0xDA2A, "", W},
    {0xDA2C, "", R},
    {0xDA2E, "", W},
    {0xDA30, "", R},
    {0xDA32, "", W},
    {0xDA38, "", R},
    {0xDA3A, "", W},
    {0xDA3C, "", R},
    {0xDA40, "", R},
    {0xDA42, "", W},
    {0xDA51, "", R},
    {0xDA53, "", W},
    {0xDA55, "", R},
    {0xDA57, "", W},
    {0xDA59, "", R},
    {0xDA5B, "", W},
    {0xDA5D, "", R},
    {0xDA5F, "", W},
    {0xDA61, "", R},
    {0xDA63, "", W},
    {0xDA65, "", R},
    {0xDA67, "", W},
    {0xDA69, "", R},
    {0xDA6B, "", W},
    {0xDB00, "", R},
    {0xDB04, "", W},
    {0xDB06, "", R},
    {0xDB08, "", W},
    {0xDB0A, "", R},
    {0xDB30, "", W},
    {0xDB32, "", R},
    {0xDB34, "", R},
    {0xDB36, "", W},
    {0xDC10, "", R},
    {0xDC14, "", R},
    {0xDC16, "", W},
    {0xDC1A, "", W},
    {0xDC23, "", R},
    {0xDC25, "", W},
    {0xDC2B, "", R},
    {0xDC2D, "", W},
    {0xE000, "", R},
    {0xE002, "", W},
    {0xE004, "", R},
    {0xE006, "", W},
    {0xE008, "", R},
    {0xE00A, "", W},
    {0xE010, "", R},
    {0xE012, "", W},
    {0xE018, "", R},
    {0xE01C, "", W},
    {0xE0E0, "", R},
    {0xE0E2, "", W},
    {0xE0E4, "", R},
    {0xE0E6, "", W},
    {0xE0E8, "", R},
    {0xE0EA, "", W},
    {0xE0EC, "", R},
    {0xE0EE, "", W},
    {0xE0F4, "", R},
    {0xE0F6, "", W},
    // An AC broadcast record's read, and read again within a unit's save.
    {0xE0F8, "", W, true},
    {0xE0FA, "", W},
    {0xE120, "", R},
    {0xE122, "", W},
    {0xE124, "", R},
    {0xE126, "", W},
    {0xE130, "", R},
    {0xE132, "", W},
    {0xE134, "", R},
    {0xE136, "", W},
    {0xE142, "", W},
    {0xE320, "", R},
    {0xE322, "", W},
    {0xE3D8, "", W},
    {0xE3E0, "", W},
    {0xE3E7, "", R},
    {0xE3F4, "", R},
    {0xE3F6, "", W},
    {0xE3F8, "", R},
    {0xE3FA, "", W},
    {0xE3FC, "", R},
    {0xE3FE, "", W},
    {0xE410, "", R},
    {0xE412, "", W},
    {0xE414, "", R},
    {0xE416, "", W},
    {0xE418, "", R},
    {0xE41A, "", W},
    {0xE41C, "", R},
    {0xE41E, "", W},
    {0xE420, "", R},
    {0xE422, "", W},
    {0xE424, "", R},
    {0xE426, "", W},
    {0xE428, "", R},
    {0xE42A, "", W},
    {0xE42C, "", R},
    {0xE42E, "", W},
    {0xE5F5, "", R},
    {0xE5F7, "", W},
    {0xEFFD, "", R},
    {0xF003, "", R},
    {0xF005, "", W},
    {0xF00A, "", R},
    {0xF00C, "", W},
    {0xF00E, "", R},
    {0xF010, "", W},
    {0xF012, "", R},
    {0xF014, "", W},
    {0xF016, "", R},
    {0xF018, "", W},
    {0xF024, "", R},
    {0xF026, "", W},
    {0xF028, "", R},
    {0xF030, "", W},
    {0xF037, "", R},
    {0xF039, "", W},
    {0xF03F, "", R},
    {0xF041, "", W},
    {0xF04D, "", R},
    {0xF04F, "", W},
    {0xF051, "", R},
    {0xF053, "", W},
    {0xF055, "", R},
    {0xF057, "", W},
    {0xF059, "", R},
    {0xF05B, "", W},
    {0xF065, "", W},
    {0xF067, "", R},
    {0xF069, "", W},
    {0xF06B, "", W},
    {0xF070, "", R},
    {0xF072, "", W},
    {0xF074, "", W},
    {0xF076, "", W},
    {0xF112, "", R},
    {0xF116, "", W},
};

// The gateways' own frames (CC CC), sent raw, by their command and the bytes
// after it: logins, the device status query, the device list pages and the
// upgrades' requests and chunks. Checked by the same script.
const QVector<OperationKindEntry> gatewayFrames = {
    {0x00A2, "", R},
    {0x00A5, "", R},
    {0x00B6, "", R},
    // The gateway program's upgrade: prepare, a streamed chunk, its status, an acknowledged chunk.
    {0x00B8, "0001", W},
    {0x00B8, "0002", W},
    {0x00B8, "0003", R},
    {0x00B8, "0004", W},
    // A page of the device list.
    {0x00B8, "0010", R},
    // A device's OTA upgrade: prepare, a block, enable the new program.
    {0x00B8, "0021", W},
    {0x00B8, "0022", W},
    {0x00B8, "0023", W},
};

QVector<OperationKindEntry> &testLines()
{
    static QVector<OperationKindEntry> lines;
    return lines;
}

std::atomic<bool> wrote{false};
std::atomic<quint64> jobsBegun{0};
// The kind the sender declares for the packet it sends now, on this thread.
thread_local Kind declared = Kind::Undeclared;

bool onJobThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() != app->thread();
}

// The number of bytes lead names exactly (".." counts none) when content
// begins with it, or -1.
int leadMatches(const char *lead, const uchar *content, int length)
{
    static const char digits[] = "0123456789ABCDEF";
    int n = 0;
    int exact = 0;
    for (const char *p = lead; p[0] && p[1]; p += 2, ++n) {
        if (n >= length)
            return -1;
        if (p[0] == '.' && p[1] == '.')
            continue;
        if (p[0] != digits[content[n] >> 4] || p[1] != digits[content[n] & 0x0F])
            return -1;
        ++exact;
    }
    return exact;
}

} // namespace

const QVector<OperationKindEntry> &operationKinds()
{
    return table;
}

void declareForTests(const OperationKindEntry &entry)
{
    for (const OperationKindEntry &line : testLines()) {
        if (line.code == entry.code && qstrcmp(line.lead, entry.lead) == 0)
            return;
    }
    testLines().append(entry);
}

const OperationKindEntry *operationKindEntry(quint16 code, const uchar *content, int length)
{
    // The line naming most bytes exactly decides; of two alike a write wins,
    // so a packet in doubt is never taken for a read.
    const OperationKindEntry *found = nullptr;
    int best = -1;
    const QVector<OperationKindEntry> *both[] = {&table, &testLines()};
    for (const QVector<OperationKindEntry> *lines : both) {
        for (const OperationKindEntry &entry : *lines) {
            if (entry.code != code)
                continue;
            const int matched = leadMatches(entry.lead, content, length);
            if (matched > best || (matched == best && matched >= 0 && entry.kind == W && found->kind != W)) {
                best = matched;
                found = &entry;
            }
        }
    }
    return found;
}

Kind operationKind(quint16 code, const uchar *content, int length)
{
    const OperationKindEntry *entry = operationKindEntry(code, content, length);
    return entry ? entry->kind : Kind::Undeclared;
}

Kind operationKind(quint16 code, const QByteArray &content)
{
    return operationKind(code, reinterpret_cast<const uchar *>(content.constData()), content.size());
}

DeclaredKind::DeclaredKind(Kind kind)
    : before(declared)
{
    declared = kind;
}

DeclaredKind::~DeclaredKind()
{
    declared = before;
}

Kind rawFrameKind(const uchar *frame, qint64 length)
{
    const OperationKindEntry *entry = nullptr;
    if (length >= 8 && frame[0] == 0xCC && frame[1] == 0xCC) {
        // Length (2), command (2), data, CRC (2).
        const quint16 command = quint16((frame[4] << 8) | frame[5]);
        const qint64 end = qMin<qint64>(length, qint64((frame[2] << 8) | frame[3]) - 2);
        int best = -1;
        for (const OperationKindEntry &line : gatewayFrames) {
            const int matched =
                line.code == command ? leadMatches(line.lead, frame + 6, int(qMax<qint64>(0, end - 6))) : -1;
            if (matched > best) {
                best = matched;
                entry = &line;
            }
        }
    } else if (length >= 28 && frame[14] == 0xBB && frame[15] == 0xBB) {
        // After the marker: length (2), sender (2), type (2), code (2), target (2), content, CRC (2).
        const qint64 end = qMin<qint64>(length, 16 + qint64((frame[16] << 8) | frame[17]) - 2);
        entry = operationKindEntry(quint16((frame[22] << 8) | frame[23]), frame + 26, int(qMax<qint64>(0, end - 26)));
    }
    return entry ? entry->kind : Kind::Undeclared;
}

Kind packetKind(const uchar *packet, qint64 length, int markerAt)
{
    // After the marker: length, sender subnet and device, type (2), code (2), target (2), content.
    const qint64 codeAt = markerAt + 7;
    if (length < codeAt + 4)
        return Kind::Undeclared;
    const quint16 code = quint16((packet[codeAt] << 8) | packet[codeAt + 1]);
    const qint64 contentAt = codeAt + 4;
    // The content ends before the CRC, where the length byte says.
    const qint64 end = qMin<qint64>(length, markerAt + 2 + qint64(packet[markerAt + 2]) - 2);
    const OperationKindEntry *entry =
        operationKindEntry(code, packet + contentAt, int(qMax<qint64>(0, end - contentAt)));
    if (!entry)
        return Kind::Undeclared;
    // A code some families read and others write with: the sender's own
    // declaration tells which; without one it is a write.
    if (entry->alsoReadsElsewhere && declared != Kind::Undeclared)
        return declared;
    return entry->kind;
}

void beginJob()
{
    wrote = false;
    ++jobsBegun;
}

quint64 jobNumber()
{
    return jobsBegun;
}

bool jobWrote()
{
    return wrote;
}

bool admitSend(Kind kind, const char *what)
{
    if (kind == Kind::Undeclared) {
        qWarning("Bus: %s declares neither read nor write: not sent", what);
        return false;
    }
    if (kind == Kind::Write && onJobThread())
        wrote = true;
    return true;
}

} // namespace Bus
