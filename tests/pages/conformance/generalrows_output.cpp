// The General pages of the output modules: dimmers, sockets, fan and valve
// controllers, with the black-out, dimming, channel-comment and server blocks.
#include "generalrows.h"
#include "projectwrites.h"

#include "cppsqlite3db.h"
#include "globals.h"

#include <QStringList>
#include <QtTest>

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));

QByteArray key(uchar a)
{
    return QByteArray(1, char(a));
}
QByteArray key(uchar a, uchar b)
{
    return QByteArray(1, char(a)) + char(b);
}

// The dimming modes: a count, then a mode per channel (0: trailing edge).
Read dimmingModes(const QString &group)
{
    return statusRead(0x2024, 0x0A, 3, group, QStringLiteral("Failed To Get Dimming Mode!"))
        .list(0, 1, 1)
        .showingEachItem({choiceAt(0)});
}

// The single-choice black-out: the mode (2: the specified value), the value.
Read blackOutChoice(const QString &group)
{
    return statusRead(0x2024, 0x00, 2, group, QStringLiteral("Failed To Get Black Out Setting!"))
        .showing({choiceAt(0, 2), numberAt(1)});
}

// A channel's comment: the channel echoed, then its 20 bytes.
Read channelComment(const QString &group, int channel)
{
    return read(0xF00E, key(uchar(channel)), 20, group, QStringLiteral("Failed To Get %1th Comment!").arg(channel))
        .showing({textAt(0, 20)});
}

// The fan controller's lights as the app editor leaves them: channel 1 in
// Hall, channel 6 (beyond the four the table shows) in Kitchen, and another
// device's channel 1.
void seedFanLights()
{
    QVERIFY(seedRooms());
    const QString lights = QStringLiteral(
        "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
        "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) ");
    for (const QString &values : {QStringLiteral("values(9701,9801,1,'Ceiling fan',1,2,1,'light_09_on','light_09_off',"
                                                 "40,6,3,0,9,'v7',5)"),
                                  QStringLiteral("values(9706,9806,1,'Porch fan',1,2,6,'light_05_on','light_05_off',"
                                                 "55,7,2,0,9,'v7',3)"),
                                  QStringLiteral("values(9709,9809,1,'Other fan',1,9,1,'light_02_on','light_02_off',"
                                                 "20,5,2,0,8,'v6',5)")})
        QVERIFY(workDatabase.execDML(lights + values));
}

} // namespace

// The server settings record after the sub-command and status: address,
// port, password, enable or style; the save sends it after 0x09. The port
// is kept, not shown; the password's four characters end at a zero.
Read serverRecord(const QString &group, const QString &failed)
{
    return statusRead(0x2024, 0x08, 11, group, failed)
        .showing({numberAt(0), numberAt(1), numberAt(2), numberAt(3), textAt(6, 4), choiceAt(10)});
}
Write serverWrite(int mirrors)
{
    return write(0x2024, key(0x09), mirrors);
}
// The current address: four bytes, or a text of any length.
Read currentAddress(const QString &group)
{
    return statusRead(0x2024, 0x04, 4, group, QStringLiteral("Failed To Get Current Ip Address!"))
        .mayBeShort(0)
        .showing({numberAt(0), numberAt(1), numberAt(2), numberAt(3)});
}
// The domain name's 48 bytes (a status text may follow) and the DNS server.
Read domainName(const QString &group)
{
    return read(0x2024, key(0xBC, 0x01), 48, group, QStringLiteral("Failed To Get Domain Name!")).showing({textAt(0, 48)});
}
Read dnsServer()
{
    return read(0x2024, key(0xBC, 0x00), 4, QStringLiteral("DNS Server Information"),
                QStringLiteral("Failed To Get DNS Server!"))
        .showing({numberAt(0), numberAt(1), numberAt(2), numberAt(3)});
}

QVector<Row> outputGeneralRows()
{
    const QString blackOut = QStringLiteral("Black Out Setting");
    const QString dimming = QStringLiteral("Dimming Setting");
    const QString comments = QStringLiteral("Channel Comment");
    QVector<Row> rows;

    // The bell: relay subnet, device, channel and working time, no status.
    {
        Row row{QStringLiteral("GeneralTemplate34"), 32914, {}, {}};
        const QString relay = QStringLiteral("Bell Relay Parameters");
        row.reads << read(0x2024, key(0x9A), 4, relay, QStringLiteral("Failed To Get Bell Relay Parameters!"))
                         .showing({numberAt(0), numberAt(1), numberAt(2), numberAt(3)});
        row.saves << save(relay, {write(0x2024, key(0x9B), 0)});
        // The relay's subnet ID (byte 0) and the working time (byte 3).
        row.shows << Shown{relay, QStringLiteral("edit 90")} << Shown{relay, QStringLiteral("edit 201")};
        rows << row;
    }

    // The trailing-edge dimmer: the dimming modes of N channels, the
    // black-out level, then channel 1's comment (its only row).
    {
        Row row{QStringLiteral("GeneralTemplate65"), 32798, {}, {}};
        row.reads << dimmingModes(dimming) << blackOutChoice(blackOut) << channelComment(comments, 1);
        Save modes = save(dimming, {write(0x2024, key(0x0B), 0)});
        modes.edit = firstRowCellEdit(1, {QStringLiteral("LE Mode"), QStringLiteral("TE Mode")});
        // Two channels whose mode bytes (127, 164) are not 0: leading edge.
        row.shows << Shown{dimming, QStringLiteral("LE Mode")} << Shown{dimming, QStringLiteral("2")};
        row.saves << modes << save(blackOut, {write(0x2024, key(0x01), 1)});
        Save named = save(comments, {write(0xF010, key(1), 2).anyAnswerSucceeds()});
        named.edit = firstRowCellEdit(1, {QStringLiteral("Lamp"), QStringLiteral("Hall")});
        named.onlyChanged = true;
        row.saves << named;
        rows << row;
    }

    // The zone-input dimmer (style form from 1.11): the current address, the
    // server record, domain and DNS, the dimming setting in four records
    // (one Save sends them all), then the black-out level.
    {
        Row row{QStringLiteral("GeneralTemplate40"), 32814, {}, {}};
        const QString ip = QStringLiteral("IP Address");
        row.reads << currentAddress(ip) << serverRecord(ip, QStringLiteral("Failed To Get Server Information!"))
                  << domainName(ip) << dnsServer()
                  << statusRead(0x2024, 0x1A, 2, dimming, QStringLiteral("Failed To Get Dimming By Itself!"))
                         .showing({ticksAt(0), ticksAt(1)})
                  // The dimming percent (byte 0) is kept, not shown.
                  << statusRead(0x2024, 0x06, 2, dimming, QStringLiteral("Failed To Get Dimming Percent And Speed!"))
                         .showing({numberAt(1)})
                  // Bytes 0, 2 and 3 are kept; byte 1 is the minimum value.
                  << read(0xE0E0, QByteArray(), 4, dimming, QStringLiteral("Failed To Get Dimming Minimum Value!"), f8)
                         .showing({numberAt(1)})
                  << dimmingModes(dimming) << blackOutChoice(blackOut);
        row.saves << save(dimming, {write(0x2024, key(0x1B), 4), write(0x2024, key(0x07), 5),
                                    write(0xE0E2, QByteArray(), 6).answeredWith(f8), write(0x2024, key(0x0B), 7)})
                  << save(blackOut, {write(0x2024, key(0x01), 8)})
                  << save(ip, {serverWrite(1), write(0x2024, key(0xBD, 0x01), 2)});
        Save dns = save(QStringLiteral("DNS Server Information"), {write(0x2024, key(0xBD, 0x00), 3)});
        dns.answer = unlockDns;
        row.saves << dns;
        serverShown(row, ip, true);
        rows << row;
    }

    // The on/off socket: the server in the enable form, then the black-out
    // table of N channels (count, N modes, N values).
    {
        Row row{QStringLiteral("GeneralTemplate49"), 32849, {}, {}};
        const QString ip = QStringLiteral("IP Address");
        row.reads << currentAddress(ip) << serverRecord(ip, QStringLiteral("Failed To Get Server Ip Address!"))
                  << read(0xA109, QByteArray(), 5, blackOut, QStringLiteral("Failed To Get Black Out Setting!"))
                         .list(0, 1, 2)
                         .showing({choiceAt(1), choiceAt(2), numberAt(3), numberAt(4)});
        Save table = save(blackOut, {write(0xA10B, QByteArray(), 2).answeredWith(f8)});
        // The mode: a value's editor opens only with "To specified value".
        table.edit = firstRowCellEdit(1, {QStringLiteral("To specified value"),
                                          QStringLiteral("To last status before power off")});
        // Two channels: modes 127 and 164 (not 0: the last status), values
        // 201 and 238 in decimal.
        row.shows << Shown{blackOut, QStringLiteral("To last status before power off")}
                  << Shown{blackOut, QStringLiteral("201")} << Shown{blackOut, QStringLiteral("238")};
        row.saves << save(ip, {serverWrite(1)}) << table;
        serverShown(row, ip, false);
        rows << row;
    }

    // The fan controller: four channel comments, then the black-out table
    // whose values are fan speeds.
    {
        Row row{QStringLiteral("GeneralTemplate64"), 32953, {}, {}};
        // "Enable" is ticked when the byte is 0.
        row.reads << read(0x0280, QByteArray(), 1, QStringLiteral("Manual Programming"),
                          QStringLiteral("Failed To Get Manual Programming!"))
                         .showing({choiceAt(0)});
        for (int channel = 1; channel <= 4; ++channel)
            row.reads << channelComment(comments, channel);
        // Four modes, then four speeds (30 shows "Low", 0 "Off").
        row.reads << read(0xA109, QByteArray(), 9, blackOut, QStringLiteral("Failed To Get Black Out Setting!"))
                         .list(0, 1, 2)
                         .showing({choiceAt(1), choiceAt(2), choiceAt(3), choiceAt(4), choiceAt(5, 30), choiceAt(6, 30),
                                   choiceAt(7, 30), choiceAt(8, 30)});
        Save table = save(blackOut, {write(0xA10B, QByteArray(), 5).answeredWith(f8)});
        // The mode: a speed's editor opens only with "To specified value".
        table.edit = firstRowCellEdit(1, {QStringLiteral("To specified value"),
                                          QStringLiteral("To last status before power off")});
        // Four channels; their speeds 19, 56, 93 and 130 are none of 30, 60
        // and 100: each said as read.
        row.shows << Shown{blackOut, QStringLiteral("CH4")} << Shown{blackOut, QStringLiteral("130")};
        Save named = save(comments, {});
        for (int channel = 1; channel <= 4; ++channel)
            named.writes << write(0xF010, key(uchar(channel)), channel).anyAnswerSucceeds();
        named.edit = firstRowCellEdit(1, {QStringLiteral("Lamp"), QStringLiteral("Hall")});
        named.onlyChanged = true;
        row.saves << save(QStringLiteral("Manual Programming"), {write(0x0282, QByteArray(), 0)}) << table << named;
        // The comment Save keeps the lights of the four channels listed; the
        // device's channel 6 and another device's light stay as they are.
        row.projectTables = QStringList{QStringLiteral("tbl_project_room"), QStringLiteral("tbl_project_light")};
        row.seedProject = seedFanLights;
        row.roomsForHands = true;
        // Its rooms offer the homepage, under the homepage's limit.
        row.homepagePicks << Row::HomepagePick{comments, 1, 3};
        rows << row;
    }

    // The air purifier: black-out Off/On (mode, value; no status), then
    // the server in the style form.
    {
        Row row{QStringLiteral("GeneralTemplate82"), 33093, {}, {}};
        const QString server = QStringLiteral("Server Information");
        row.reads << read(0xA109, QByteArray(), 2, blackOut, QStringLiteral("Failed To Get Black Out Setting!"))
                         .showing({choiceAt(0), choiceAt(1)})
                  << serverRecord(server, QStringLiteral("Failed To Get Server Information!"))
                  << domainName(server) << dnsServer();
        // The mode byte 90 and the value 127 no radio or item names, each
        // said as read.
        row.shows << Shown{blackOut, QStringLiteral("label 90")} << Shown{blackOut, QStringLiteral("combo -1 said 127")};
        row.saves << save(blackOut, {write(0xA10B, QByteArray(), 0).answeredWith(f8)})
                  << save(server, {serverWrite(1), write(0x2024, key(0xBD, 0x01), 2)});
        Save dns = save(QStringLiteral("DNS Server Information"), {write(0x2024, key(0xBD, 0x00), 3)});
        dns.answer = unlockDns;
        row.saves << dns;
        serverShown(row, server, true);
        rows << row;
    }
    return rows;
}

} // namespace Conformance
