// The channel setting dialogs, the black-out and the channel comment dialog,
// each opened by its button on a channel page: its rows are the page's
// channel table and lists as the page read them. Save sends the setting of
// every channel of the device in one request (a comment: one request per
// channel edited), and nothing at all untouched. Then the digital input
// page's edit dialogs, opened by its buttons on a module whose first input
// is of one contact and whose second is a mechanical switch (its On and its
// Off contact): comment and delay write each contact edited, mode and type
// every input in one request.
#include "rows_chansets.h"

#include "channelpage.h"
#include "channelsettingdlg.h"
#include "digitalinputdialogs.h"
#include "familyrows.h"
#include "openedbypage.h"
#include "rows_outputs.h"

#include <memory>

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));

QByteArray one(int value)
{
    return QByteArray(1, char(value));
}

int readOf(const Row &row, quint16 operation, const QByteArray &key)
{
    for (int i = 0; i < row.reads.size(); ++i) {
        if (row.reads.at(i).operation == operation && row.reads.at(i).key == key)
            return i;
    }
    qFatal("no read %04X", operation);
}

// A dialog's table shows the page's comments and the setting of read shown
// (none: the comments only) as the page's table does; its area label the
// current area's (area 1's) comment; the page's other lists and areas it
// keeps unshown (a list the page declares nothing of stays undeclared).
void showsOnlyItsColumn(Row &row, const Row &page, int shown)
{
    for (int i = 0; i < row.reads.size(); ++i) {
        Read &each = row.reads[i];
        const Read &onPage = page.reads.at(i);
        each.fields.clear();
        each.fieldsDeclared = false;
        each.fieldsPerItem = false;
        if (!onPage.fieldsDeclared)
            continue;
        if (i == shown || each.operation == 0xF00E || (each.operation == 0xF00A && each.key == one(1))) {
            each.fields = onPage.fields;
            each.fieldsDeclared = true;
            each.fieldsPerItem = onPage.fieldsPerItem;
        } else {
            each.showingNothing();
        }
    }
}

// Opens the first row's editors and gives the editor of column another
// value, as the user does (back: the value it showed).
std::function<void(QWidget *, bool)> editFirstRow(int column)
{
    auto was = std::make_shared<QString>();
    return [column, was](QWidget *group, bool back) {
        QWidget *editor = openFirstRowEditor(group, column);
        if (!editor)
            return;
        if (!back)
            *was = editorValue(editor);
        setEditorValue(editor, back ? *was : otherValue(editor));
    };
}

// A Save under the dialog's table: untouched it sends nothing and says
// so; edited, the writes.
Save dialogSave(const QString &group, QVector<Write> writes, int column)
{
    Save out = save(group, std::move(writes));
    out.onlyChanged = true;
    out.buttonOutside = true;
    out.edit = editFirstRow(column);
    return out;
}

// A channel dialog: the page's button that opens it, the group of its table,
// the read of its setting with the write that sends it back, the column
// edited, bytes the read brings fixed (values the description names) and
// what the table then shows.
struct ChannelCase
{
    const char *pageClass;
    const char *button;
    const char *group;
    quint16 readOperation;
    QByteArray key;
    quint16 writeOperation;
    bool answeredByStatus;
    int column;
    QVector<ByteAt> fixed;
    QStringList shows;
};

template <typename Dialog>
Row channelDialog(const char *dialog, const ChannelCase &c)
{
    const QString group = QString::fromLatin1(c.group);
    const Row page = pageRow(channelRows(false), QString::fromLatin1(c.pageClass));
    Row r = readsOfPage(page, QString::fromLatin1(dialog), group);
    const QString pageClass = QString::fromLatin1(c.pageClass);
    const QString button = QString::fromLatin1(c.button);
    r.make = [pageClass, button] { return new OpenedByPage<Dialog>(BuiltOn<ChannelPage>(), pageClass, button); };
    const int setting = readOf(r, c.readOperation, c.key);
    for (const ByteAt &byte : c.fixed)
        r.reads[setting].withFixed(byte.first, byte.second);
    showsOnlyItsColumn(r, page, setting);
    Write sent = write(c.writeOperation, c.key, setting);
    if (c.answeredByStatus)
        sent.answeredWith(f8);
    else
        sent.anyAnswerSucceeds();
    r.saves << dialogSave(group, {sent}, c.column);
    for (const QString &text : c.shows)
        r.shows << Shown{group, text};
    return r;
}

// The dimmer page of four channels (ChannelTemplate0, type 424, firmware
// 2.05: one byte per switch-on delay), the page with patch of six
// (ChannelTemplate1, type 600, its limits in percent, channel 1's highest at
// 100) and the relay page of channels 71 to 78 (ChannelTemplate2, its
// black-out list a count, eight flags, eight levels).
QVector<Row> settingRows()
{
    // Load types 4 and 1 for channels 2 and 3: "Fluorescent Lamp",
    // "Incandescent Lamp"; channel 1's 5A is no type: "Undefined".
    const ChannelCase loadType{"ChannelTemplate0", "Load Type", "Modify Load Type In Current Area", 0xF012, {},
                               0xF014, true, 2, {{1, 4}, {2, 1}},
                               {"Undefined", "Fluorescent Lamp", "Incandescent Lamp"}};
    // Lowest limits 5A (channel 1) and 13 (channel 6) percent.
    const ChannelCase lowest{"ChannelTemplate1", "Lowest Limit", "Modify Lowest Limit In Current Area", 0xF016,
                             QByteArray(1, '\0'), 0xF018, false, 2, {}, {"90", "19"}};
    // Highest limits 100 (channel 1) and 13 (channel 6) percent.
    const ChannelCase highest{"ChannelTemplate1", "Highest Limit", "Modify Highest Limit In Current Area", 0xF016,
                              one(1), 0xF018, false, 2, {}, {"100", "19"}};
    // Switch-on delays in tenths: 7F is 12.7 s, C9 20.1 s.
    const ChannelCase switchOn{"ChannelTemplate0", "Switching On Delay", "Modify Switch On Delay In Current Area",
                               0xF04D, {}, 0xF04F, true, 2, {}, {"12.7", "20.1"}};
    // Protection delays in minutes: 45 (2D) for channel 2 and 60 (3C) for channel 4.
    const ChannelCase protection{"ChannelTemplate0", "Protection Delay", "Modify Protection Delay In Current Area",
                                 0xF03F, {}, 0xF041, true, 2, {{1, 0x2D}, {3, 0x3C}}, {"45", "60"}};
    // Flags from byte 1 (7F: back to the last status; channel 75's fixed 0:
    // a specified value), levels from byte 9: channel 74's 16 is 22,
    // channel 76's 60 is 96.
    const ChannelCase blackOut{"ChannelTemplate2", "Black Out", "Modify Black Out In Current Area", 0xA109, {},
                               0xA10B, true, 2, {{5, 0}},
                               {"To last status before power off", "To specified value", "22", "96"}};
    return {channelDialog<ChannelLoadTypeDlg>("ChannelLoadTypeDlg", loadType),
            channelDialog<ChannelLowerLimitDlg>("ChannelLowerLimitDlg", lowest),
            channelDialog<ChannelHigherLimitDlg>("ChannelHigherLimitDlg", highest),
            channelDialog<ChannelSwitchOnDelayDlg>("ChannelSwitchOnDelayDlg", switchOn),
            channelDialog<ChannelProtectionDelayDlg>("ChannelProtectionDelayDlg", protection),
            channelDialog<ChannelBlackOutDlg>("ChannelBlackOutDlg", blackOut)};
}

// The comment dialog of the four-channel dimmer page: an edited comment goes
// out as 0xF010 [channel, 20 bytes of UTF-8, zero-filled], answered with the
// channel; the channels' lights in the project are rewritten after.
Row commentRow()
{
    const QString group = QStringLiteral("Modify Channel Comment");
    const Row page = pageRow(channelRows(false), QStringLiteral("ChannelTemplate0"));
    Row r = readsOfPage(page, QStringLiteral("ChannelCommentDlg"), group);
    showsOnlyItsColumn(r, page, -1);
    r.make = [] {
        return new OpenedByPage<ChannelCommentDlg>(BuiltOn<ChannelPage>(), QStringLiteral("ChannelTemplate0"),
                                                   QStringLiteral("Comment"));
    };
    QVector<Write> writes;
    for (int c = 1; c <= 4; ++c)
        writes << write(0xF010, one(c), readOf(r, 0xF00E, one(c))).answeredWith(one(c));
    r.saves << dialogSave(group, writes, 1);
    // Channel 2's comment "Hall", ended by a zero.
    Read &hall = r.reads[readOf(r, 0xF00E, one(2))];
    const QByteArray text("Hall", 5);
    for (int i = 0; i < text.size(); ++i)
        hall.withFixed(i, uchar(text.at(i)));
    // Its fixed text ends at its zero: the bytes after it show nothing.
    hall.showingNothing();
    r.shows << Shown{group, QStringLiteral("Hall")};
    // The Save keeps the channels' lights and their rooms in the project.
    keepsProject(r, {QStringLiteral("tbl_project_room"), QStringLiteral("tbl_project_light")}, seedChannelLights);
    // A dimmer: its rooms offer the homepage, under the homepage's limit.
    r.homepagePicks << Row::HomepagePick{group, 1, 3};
    return r;
}

void takeInputTable(const DigitalInputEditDlg &opened, DigitalInputEditDlg &self)
{
    self.inputTable = opened.inputTable;
    self.inputCount = opened.inputCount;
    self.format = opened.format;
}

// An edit dialog of the digital input page: its button, its group, the reads
// whose records its Save writes back (one write each, under the read's key)
// and the operation it writes with, the column edited and what it shows.
struct InputCase
{
    const char *button;
    const char *group;
    quint16 readOperation;
    quint16 writeOperation;
    int column;
    QStringList shows;
    // What its table shows of the page's reads (nothing of the others).
    QVector<ShownRead> shown;
};

template <typename Dialog>
Row inputDialog(const char *dialog, const InputCase &c)
{
    const QString group = QString::fromLatin1(c.group);
    // Input 1 of one contact (type 3, "Single On/Off"), input 2 a mechanical
    // switch (type 0), inputs 3 and 4 of one contact again (the mode dialog's
    // rows 2 and 3, both "On/Off", for its synchronised copy); type 118 with
    // firmware 3.06 counts delays in 100 ms.
    const Row page = digitalInputPage("DigitalInputTemplate0", 118, "Kez V3.06", true, QByteArray("\3\0\3\3", 4));
    Row r = readsOfPage(page, QString::fromLatin1(dialog), group);
    const QString button = QString::fromLatin1(c.button);
    r.make = [button] {
        return new OpenedByPage<Dialog>(QStringLiteral("DigitalInputTemplate0"), button, takeInputTable);
    };
    QVector<Write> writes;
    for (int i = 0; i < r.reads.size(); ++i) {
        const Read &read = r.reads.at(i);
        // The delay dialog takes the mechanical switch's contacts only.
        if (read.operation == c.readOperation && !(read.operation == 0xD218 && read.key.at(0) == 0))
            writes << write(c.writeOperation, read.key, i).answeredWith(f8);
    }
    r.saves << dialogSave(group, writes, c.column);
    for (const QString &text : c.shows)
        r.shows << Shown{group, text};
    showsOnly(r, c.shown);
    return r;
}

} // namespace

QVector<Row> channelSettingDialogRows()
{
    return settingRows() << commentRow();
}

QVector<Row> digitalInputEditDialogRows()
{
    // Comments: input 2's Off contact named "Hall" (fixed below), its
    // Status "Off". Delay 5A7F in 100 ms steps: 38 min, 36 s, 7 tenths.
    // Mode byte 1 of input 1 (fixed below): "Dimming". Types 3, 0, 3 and 3.
    // Each shows: every contact's comment; the mechanical switch's (input
    // 2's) two delays; the modes of inputs 1, 3 and 4, of one contact; the types.
    QVector<Row> rows{
        inputDialog<DigitalInputCommentDlg>("DigitalInputCommentDlg",
                                            {"Comment", "Modify Comment", 0xD210, 0xD220, 2, {"Hall", "Off"},
                                             {{0xD210, QByteArray(), {textAt(0, 20)}}}}),
        inputDialog<DigitalInputDelayDlg>(
            "DigitalInputDelayDlg",
            {"Delay", "Modify Mode For Mechanical Switch Only", 0xD218, 0xD20C, 2, {"38:36:7"},
             {{0xD218, one(1), {numberAt(0, 2)}}}}),
        inputDialog<DigitalInputModeDlg>("DigitalInputModeDlg",
                                         {"Mode", "Modify Mode", 0xD230, 0xD232, 1, {"Dimming"},
                                          {{0xD230, QByteArray(), {choiceAt(0)}}}}),
        inputDialog<DigitalInputTypeDlg>(
            "DigitalInputTypeDlg",
            {"Type", "Modify Type", 0xD205, 0xD207, 1, {"Single On/Off", "Mechanical Switch"},
             {{0xD205, QByteArray(), {choiceAt(0), choiceAt(1)}}}})};
    Row &comment = rows[0];
    Read &hall = comment.reads[readOf(comment, 0xD210, QByteArray("\1\0", 2))];
    const QByteArray text("Hall", 5);
    for (int i = 0; i < text.size(); ++i)
        hall.withFixed(i, uchar(text.at(i)));
    // Its fixed text ends at its zero: the bytes after it show nothing.
    hall.showingNothing();
    rows[2].reads[readOf(rows[2], 0xD230, QByteArray())].withFixed(0, 1);
    return rows;
}

} // namespace Conformance
