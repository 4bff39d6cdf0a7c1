// The security module's tabs (device type 3049): each area's settings, and
// the target commands of each action read one by one (the command dialog
// writes them, so the tabs' own Saves carry only the settings).
#include "rows75b.h"

#include "commandtypes.h"

#include <QAbstractButton>
#include <QGroupBox>

namespace Conformance {

namespace {

const QString selectDevices = QStringLiteral("Select Devices");

const QByteArray f8(1, char(0xF8));

// The module answers a write with its status alone.
Write acked(quint16 operation, const QByteArray &key, int mirrors)
{
    return write(operation, key, mirrors).answeredWith(f8);
}

QByteArray key(uchar a)
{
    return QByteArray(1, char(a));
}
QByteArray key(uchar a, uchar b)
{
    return key(a) + char(b);
}

Row made(const char *name)
{
    return rowOf(QString::fromLatin1(name), 3049);
}

// An hour or a minute a time edit shows: 1 makes a time any edit takes.
FieldAt timeAt(int offset)
{
    return FieldAt{offset, 1, 1, false};
}

// The target commands 1 to 8 of area 1 and the action first shown: type,
// subnet, device and four parameters after the echoed request, in the
// numbering of inputs and security modules.
void commands(Row &row, quint16 operation, const QByteArray &lead, const QString &group)
{
    for (Read &command : keyedItems(operation, lead, 1, 8, 7, group, QStringLiteral("Failed To Get %1th Command!")))
        row.reads << command.showing(commandFields(typeFirst(Numbering::Inputs)));
}

} // namespace

Row rowOf(const QString &pageClass, int type)
{
    Row row;
    row.pageClass = pageClass;
    row.type = type;
    return row;
}

QVector<Read> keyedItems(quint16 operation, const QByteArray &lead, int first, int last, int length,
                         const QString &group, const QString &failedFormat)
{
    QVector<Read> out;
    for (int item = first; item <= last; ++item) {
        // A list that did not come whole is not read: any item's failure
        // refuses the Saves the list guards.
        out << read(operation, lead + char(item), length, group, failedFormat.arg(item)).guardingSaves();
    }
    return out;
}

QVector<Row> securityModuleRows()
{
    QVector<Row> rows;
    const QString basicList;
    {
        // Area comment: enable, then 20 bytes of text; the delay setting:
        // siren on, siren, entry and exit delay, reset, restart mode.
        Row row = made("SecurityBasicDlg");
        const QString comment = QStringLiteral("Area Comment");
        const QString delays = QStringLiteral(
            "Select Action Type (When you are going to arm or alarm,you can use buzzer for help.Please set in further "
            "acconding to need. At any condition you can set 8 objectives at most.)");
        row.reads << read(0x0248, key(1), 21, comment, QStringLiteral("Failed To Get Area Comment!"))
                         .showing({ticksAt(0), textAt(1, 20)})
                  << read(0x0250, key(1), 6, delays, QStringLiteral("Failed To Get Delay Setting!"))
                         .showing({ticksAt(0), numberAt(1), numberAt(2), numberAt(3), numberAt(4), ticksAt(5)});
        commands(row, 0x024C, key(1, 1), basicList);
        // Either group's Save writes both records.
        row.saves << save(comment, {acked(0x024A, key(1), 0), acked(0x0252, key(1), 1)})
                  << save(delays, {acked(0x024A, key(1), 0), acked(0x0252, key(1), 1)});
        // The siren delay (record byte 1, 127 s) and the entry delay (byte 2, 164 s).
        row.shows << Shown{delays, QStringLiteral("edit 127")} << Shown{delays, QStringLiteral("edit 164")};
        // Area 2 picked in the area combo (eight areas from the start),
        // beside the device combo, once the comment came.
        row.selectors << Selector{selectDevices, QStringLiteral("area combo"), 1, 1, 0};
        // Area 2's records, read as area 1's; "BUZZER OFF" (2) picked in the
        // preview reads its commands 1 to 8.
        row.pickReads << underKey(row.reads, 0, 2) << underKey(row.reads, 1, 2, 2, 8);
        rows << row;
    }
    {
        // Arming: the three auto-arming entries (on, hour, minute, modes),
        // the first arming type's trigger status, then its targets.
        Row row = made("SecurityArmingDlg");
        const QString list = QStringLiteral(
            "Different types of arming can set different goals,each type can be set up to 32 targets.");
        for (int entry = 1; entry <= 3; ++entry)
            // On, hour, minute, the mode (8: "Day").
            row.reads << read(0x010E, key(1, uchar(entry)), 4, QStringLiteral("Delay Setting %1").arg(entry),
                              QStringLiteral("Failed To Get Delay Setting!"))
                             .showing({ticksAt(0), timeAt(1), timeAt(2), choiceAt(3, 8)});
        // 0 checks "Trigger When Leaving".
        row.reads << read(0x0264, key(1, 1), 1, QStringLiteral("Trigger Status"),
                          QStringLiteral("Failed To Get Trigger Status!"))
                         .showing({choiceAt(0)});
        commands(row, 0x0268, key(1, 1), list);
        // The first arming type's first target: subnet (record byte 1) and
        // device (byte 2) after its type.
        row.shows << Shown{list, QStringLiteral("127")} << Shown{list, QStringLiteral("164")};
        Save arming = save(selectDevices, {acked(0x0266, key(1, 1), 3), acked(0x0110, key(1, 1), 0),
                                           acked(0x0110, key(1, 2), 1), acked(0x0110, key(1, 3), 2)});
        // The tab's Save stands among the selectors: the edit is the first
        // entry's switch.
        arming.edit = [](QWidget *group, bool) {
            for (QGroupBox *box : group->window()->findChildren<QGroupBox *>()) {
                if (box->title() == QStringLiteral("Delay Setting 1"))
                    box->findChild<QAbstractButton *>()->click();
            }
        };
        row.saves << arming;
        row.selectors << Selector{selectDevices, QStringLiteral("area combo"), 1, 1, 0};
        // Area 2's records; the second arming type's trigger and targets;
        // the disarming entries 4 to 6 of the mode combo's second item.
        row.pickReads << underKey(row.reads, 0, 2) << underKey(row.reads, 1, 2, 3);
        for (int entry = 0; entry < 3; ++entry)
            row.pickReads << underKey(row.reads, 1, uchar(entry + 4), entry, 1);
        rows << row;
    }
    {
        Row row = made("SecurityAlarmDlg");
        const QString list = QStringLiteral("Once alarm,the device triggers different goals according to the type of "
                                            "alarm,each type can be set.");
        commands(row, 0x026C, key(1, 1), list);
        // The first target's subnet (record byte 1) and device (byte 2).
        row.shows << Shown{list, QStringLiteral("127")} << Shown{list, QStringLiteral("164")};
        // Area 2's targets, read as area 1's; the second alarm type's.
        row.pickReads << underKey(row.reads, 0, 2) << underKey(row.reads, 1, 2);
        rows << row;
    }
    {
        // The 9th and 10th lines of defence: status, a byte not used, ten
        // settings; the write sends the area and the ten.
        Row row = made("SecurityAdvancedDlg");
        const QString defence = QStringLiteral(
            "When all settings before still can not help you out of danger,you can start the ninth and tenth grade "
            "level protection,each level can be set to 32 goals.");
        row.reads << read(0x0120, key(1), 11, defence, QStringLiteral("Failed To Get Defence Setting!"),
                          f8)
                         .keyNotEchoed()
                         .showing({ticksAt(1), numberAt(2), ticksAt(3), ticksAt(4), numberAt(5), ticksAt(6), numberAt(7),
                                   ticksAt(8), ticksAt(9), numberAt(10)});
        commands(row, 0x0270, key(1, 1), QString());
        row.saves << save(defence, {acked(0x0122, key(1), 0).range(1)});
        // The 9th line's seconds after a panic (record byte 5, 19 s).
        row.shows << Shown{defence, QStringLiteral("edit 19")};
        // Area 2's records, read as area 1's; "10th Defence" (line code 2)
        // picked reads its targets 1 to 8.
        row.pickReads << underKey(row.reads, 0, 2) << underKey(row.reads, 1, 2, 1, 8);
        rows << row;
    }
    {
        // Auto dial out: target flag and value, the SMS module's address,
        // the message module of the first mode (four entries of six bytes).
        Row row = made("SecurityAutoDialOutDlg");
        const QString target = QStringLiteral("Auto Dial Target");
        // Four message entries: on, number, start and end hour and minute.
        QVector<FieldAt> messages;
        for (int entry = 0; entry < 24; entry += 6)
            messages << ticksAt(entry) << numberAt(entry + 1) << timeAt(entry + 2) << timeAt(entry + 3)
                     << timeAt(entry + 4) << timeAt(entry + 5);
        row.reads << read(0x0254, key(1), 2, target, QStringLiteral("Failed To Get Auto Dial Target!"))
                         .showing({ticksAt(0), numberAt(1)})
                  << read(0x0258, key(1), 2, QStringLiteral("SMS Module Address"),
                          QStringLiteral("Failed To Get SMS Module Address!"))
                         .showing({numberAt(0), numberAt(1)})
                  << read(0x025C, key(1, 1), 24, QStringLiteral("Message Module"),
                          QStringLiteral("Failed To Get Message Module!"))
                         .showing(messages);
        commands(row, 0x0260, key(1), QStringLiteral("Device can automatically dial and send out sms when "
                                                     "needed,automatic dialing can be set up to 8 targets."));
        // Each of the three groups' Save writes all three records.
        const QVector<Write> all{acked(0x0256, key(1), 0), acked(0x025A, key(1), 1), acked(0x025E, key(1, 1), 2)};
        for (const QString &group : {target, QStringLiteral("SMS Module Address"), QStringLiteral("Message Module")})
            row.saves << save(group, all);
        // The dial target's value (byte 1, 127) and the SMS module's subnet
        // and device IDs (90 and 127).
        row.shows << Shown{target, QStringLiteral("edit 127")}
                  << Shown{QStringLiteral("SMS Module Address"), QStringLiteral("edit 90")}
                  << Shown{QStringLiteral("SMS Module Address"), QStringLiteral("edit 127")};
        // Area 2's records; the second mode's message module.
        row.pickReads << underKey(row.reads, 0, 2) << underKey(row.reads, 1, 2, 2, 1);
        rows << row;
    }
    {
        // Bypass: record 0 of the area holds Auto Bypass (0 is on) after the
        // status and two bytes not used; records 1 to 8 are the checks.
        Row row = made("SecurityBypassDlg");
        const QString list = QStringLiteral("When about to arm,this module will be checked if everyone is ok.for "
                                            "example,if windows are closed,you can select up to 32 devices for "
                                            "checking.");
        row.reads << read(0x012E, key(1, 0), 3, QStringLiteral("Auto Bypass"),
                          QStringLiteral("Failed To Get Auto Bypass Status!"), f8)
                         .keyNotEchoed()
                         .showing({choiceAt(2)});
        for (int record = 1; record <= 8; ++record) {
            Read one = read(0x012E, key(1, uchar(record)), 6, list,
                            QStringLiteral("Failed To Get %1th Command!").arg(record), f8)
                           .keyNotEchoed()
                           .showing({choiceAt(2), numberAt(3), numberAt(4), numberAt(5)});
            // The list read whole guards the Save; any record's failure refuses it.
            row.reads << one.guardingSaves();
        }
        row.saves << save(QStringLiteral("Auto Bypass"), {acked(0x0130, key(1, 0), 0).range(2)});
        // After the status and the two bytes not read: record 1's status
        // 0xA4 (not 0: "Enable"), subnet 201, device 238, parameter 19.
        row.shows << Shown{list, QStringLiteral("Enable")} << Shown{list, QStringLiteral("201")}
                  << Shown{list, QStringLiteral("19")};
        // Area 2's records, read as area 1's.
        row.pickReads << underKey(row.reads, 0, 2);
        rows << row;
    }
    {
        // Vacation: the eight periods (status, start and end times), then
        // the On list of the first period; written only by its dialogs.
        Row row = made("SecurityVacationDlg");
        const QString list = QStringLiteral("In Holiday,you can set 8 time period to automatically start and stop "
                                            "working,each period can be set up to 32 targets.");
        for (int period = 1; period <= 8; ++period)
            // Status, start and end hour, minute, second.
            row.reads << read(0x0112, key(1, uchar(period)), 7, list,
                              QStringLiteral("Get %1th Preview Command (Time Out)!").arg(period))
                             .showing({choiceAt(0), numberAt(1), numberAt(2), numberAt(3), numberAt(4), numberAt(5),
                                       numberAt(6)});
        for (int number = 1; number <= 8; ++number)
            row.reads << read(0x0116, key(1, 1) + char(0) + char(number), 11, list,
                              QStringLiteral("Failed To Get %1th Command!").arg(number), f8)
                             .keyNotEchoed()
                             // Four bytes not read, then the type.
                             .showing(commandFields(typeFirst(Numbering::Inputs, 4)));
        // Each period's end (record bytes 4 to 6) as "%02d:%02d:%02d"; the
        // first On command's subnet (reply byte 6, record 5) and device (56).
        row.shows << Shown{list, QStringLiteral("238:19:56")} << Shown{list, QStringLiteral("19")}
                  << Shown{list, QStringLiteral("56")};
        // Area 2's periods and On list, read as area 1's; the second
        // period's On list; the first period's Off list.
        row.pickReads << underKey(row.reads, 0, 2) << underKey(row.reads, 1, 2, 8, 8) << underKey(row.reads, 2, 1, 8, 8);
        rows << row;
    }
    return rows;
}

QVector<Exemption> securityModuleExemptions()
{
    return {};
}

} // namespace Conformance
