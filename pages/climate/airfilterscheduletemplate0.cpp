/*
 * Describes a schedule list without units as one constant format and hands it to the shared
 * schedule page, so the class itself adds only data. The format gives the table columns, the place
 * of each field in a record, and the lead bytes and layout of the read and write commands. A
 * change to the record has to keep the field offsets, the record size and the table in step.
 */
#include "airfilterscheduletemplate0.h"

const ScheduleFormat &AirFilterScheduleTemplate0::scheduleFormat()
{
    // The lambda runs once, on the first call; later calls return the same object, so the
    // reference stays valid until the program ends.
    static const ScheduleFormat format = [] {
        ScheduleFormat made{"AirFilterScheduleTemplate0",
                            QString(),
                            QString(),
                            nullptr,
                            char(0x68),
                            char(0x68),
                            QStringLiteral("Switch Status:"),
                            QStringLiteral("Please select switch status!")};
        made.columns = QStringList{QStringLiteral("Schedule NO."), QStringLiteral("Comment"),
                                   QStringLiteral("Enable/Disable"), QStringLiteral("TimePoint"),
                                   QStringLiteral("DayOfWeek"), QStringLiteral("Status")};
        made.widths = {100, 150, 150, 180, 200};
        // Id, stamp (seconds since 1970, big-endian), enable 0x81/0x80 (0x00
        // deletes), hour, minute, days, a reserved byte, on/off, a comment of
        // 20 bytes with no terminator when full.
        ScheduleFields &fields = made.fields;
        // The comment starts at byte 11 and takes 20, so it ends exactly at 31. A wider comment or
        // an added field needs a new size too.
        fields.size = 31;
        fields.hasUnit = false;
        fields.number = Field::u8(0);
        fields.hasStamp = true;
        fields.stamp = Field::u32be(1);
        fields.enable = Field::u8(5);
        fields.enabledMask = 0xFF;
        fields.enabledByte = 0x81;
        fields.disabledByte = 0x80;
        fields.deleteByte = 0x00;
        fields.hourAndMinute = true;
        fields.hour = Field::u8(6);
        fields.minute = Field::u8(7);
        fields.days = Field::u8(8);
        fields.status = Field::u8(10);
        fields.hasTemperature = false;
        fields.hasComment = true;
        fields.comment = Field::text(11, 20);
        fields.fixedBytes.clear();
        made.perUnit = false;
        // [68 16 page] -> echoed, then pages, limit, count, records.
        made.readLead = QByteArray("\x68\x16", 2);
        // The echo is the two lead bytes and the page. The offsets below count from after it: the
        // first record is at 3, the second at 3 + 31 = 34.
        made.readEcho = 3;
        made.readStatusAt = -1;
        made.pagesAt = 0;
        made.limitAt = 1;
        made.countAt = 2;
        made.recordsAt = 3;
        made.writeLead = QByteArray("\x68\x17\x01", 3);
        made.writeNames = QStringList{QStringLiteral("Save Schedule"), QStringLiteral("Save Schedule"),
                                      QStringLiteral("Save Schedule")};
        made.initialLimit = 16;
        made.addJob = 2;
        made.deleteEmpty = QStringLiteral("Please add schedule!");
        made.deleteUnselected = QStringLiteral("Please add schedule!");
        made.deleteNeedsStatus = false;
        made.deleteMenu = true;
        return made;
    }();
    return format;
}

AirFilterScheduleTemplate0::AirFilterScheduleTemplate0(QWidget *parent)
    : SchedulePage(scheduleFormat(), parent)
{
}
