// The dialogs of the area, scene and sequence pages, each driven through the
// page that opens it: the page's read is the dialog's record.
#include "rows_areascenes.h"

#include "areasetupframe.h"
#include "commentdialogs.h"
#include "familyrows.h"
#include "openedbypage.h"
#include "pagefixture.h"
#include "rows_energy.h"
#include "rows_outputs.h"
#include "rows_zigbee.h"
#include "sequencesetupdlg.h"
#include "stepsetupdlg.h"
#include "zigbeescenesetupdlg.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));

// The page's reads as the dialog's records: what the page shows of them
// declares nothing of what the dialog shows.
Row dialogReads(const Row &page, const QString &dialog, const QString &group)
{
    Row r = readsOfPage(page, dialog, group);
    for (Read &read : r.reads) {
        read.fields.clear();
        read.fieldsDeclared = false;
        read.fieldsPerItem = false;
    }
    return r;
}

bool deviceRecord(const Read &read)
{
    return read.operation == 0x2024 && read.key.startsWith(char(0x7B));
}

// The gateway's device records show only through a channel they name, as
// on the opener (whose rows rest them so): in the scene setup's table (the
// opener's) the device's name is that channel's comment; in the area setup
// it is the channel item's tool tip and description.
// The area setup's lists name their channels by the device records too: the
// area's channels rest as on the page, at those the devices hold.
void deviceRecordsAsOnPage(Row &r, const Row &page, bool areaChannels = false)
{
    r.beforeOpen = page.beforeOpen;
    const auto asOnPage = [areaChannels](const Read &read) {
        return deviceRecord(read) || (areaChannels && read.operation == 0x2024 && read.key == bytes("F70201"));
    };
    for (Read &read : r.reads) {
        for (const Read &shown : page.reads) {
            if (asOnPage(read) && shown.operation == read.operation && shown.key == read.key)
                read.showing(shown.fields);
        }
    }
}

// The current area's comment, as the opener's area list shows it.
const ShownRead areaComment{0xF00A, bytes("01"), {textAt(0, 20)}};

// The comment dialogs: the opener's table of numbers and comments, one
// write per comment the user changed: the comment's key (the area, then the
// scene or sequence; or the area alone), then its 20 bytes.
template <typename Dialog>
Row commentDialog(const char *dialog, const Row &page, const QString &group, quint16 readOperation,
                  quint16 writeOperation, typename OpenedByPage<Dialog>::Fill load, const QVector<ShownRead> &shown)
{
    Row r = dialogReads(page, QString::fromLatin1(dialog), group);
    showsOnly(r, shown);
    const QString pageClass = page.pageClass;
    r.make = [pageClass, load] {
        return new OpenedByPage<Dialog>(
            pageClass, QStringLiteral("Comment"),
            [](const Dialog &opened, Dialog &self) {
                self.srcTable = opened.srcTable;
                self.currentAreaText = opened.currentAreaText;
                self.areaNo = opened.areaNo;
            },
            load);
    };
    Save rows = editedRows(group, {}, typeIntoFirstRow(1));
    for (int i = 0; i < r.reads.size(); ++i) {
        if (r.reads.at(i).operation == readOperation)
            rows.writes << write(writeOperation, r.reads.at(i).key, i);
    }
    r.saves << rows;
    // The odd pattern's comment as UTF-8: "Z" and DEL, then bytes of no
    // sequence, each shown as U+FFFD, between 13 "8]", 16 ";`" and 19.
    r.shows << Shown{group, QString::fromUtf16(u"Z\x7F\xFFFD\xFFFD\xFFFD\x13" u"8]\xFFFD\xFFFD\xFFFD\xFFFD\x16" u";`"
                                               u"\xFFFD\xFFFD\xFFFD\xFFFD\x19")};
    return r;
}

// Checks the first (or the last) channel of a list of the area setup and
// moves it with the button of that text.
void moveOne(QWidget *dialog, QListWidget *list, const QString &button, bool last)
{
    if (!list || list->count() == 0)
        return;
    list->item(last ? list->count() - 1 : 0)->setCheckState(Qt::Checked);
    for (QPushButton *push : dialog->findChildren<QPushButton *>()) {
        if (push->text() == button) {
            push->click();
            return;
        }
    }
}

// The area setup's edit: the first channel of the current area back to
// waiting, or (in: the gateway's) the first waiting channel into the current
// area, where it comes last; back: that channel the other way.
std::function<void(QWidget *, bool)> moveChannel(bool in)
{
    return [in](QWidget *group, bool back) {
        auto *dialog = qobject_cast<AreaSetupFrame *>(group->window());
        if (!dialog)
            return;
        const bool right = in != back;
        moveOne(dialog, right ? dialog->waitingList() : dialog->currentList(),
                right ? QStringLiteral(">>") : QStringLiteral("<<"), in && back);
    };
}

// Both area setups' buttons that only uncheck the channels of a list.
void uncheckButtons(Row &r)
{
    r.unread << Unread{QString(), QStringLiteral("Delete All <-"),
                       QStringLiteral("unchecks the channels of its list; writes nothing")};
}

void takeModuleAreas(const AreaSetupDlg &opened, AreaSetupDlg &self)
{
    self.areaTable = opened.areaTable;
    self.channelAreas = opened.channelAreas;
}

void takeGatewayAreas(const ZigbeeAreaSetupDlg &opened, ZigbeeAreaSetupDlg &self)
{
    self.areaTable = opened.areaTable;
    self.channelList = opened.channelList;
    self.areaChannels = opened.areaChannels;
    self.areaChannelsArea = opened.areaChannelsArea;
    self.maxAreaCount = opened.maxAreaCount;
}

// A module's area setup (all four channels in area 1): the whole map goes
// out as 0x0006 [subnet, device, areas, one area per channel] once a channel
// was moved, answered with the status.
Row moduleAreaSetup()
{
    const QString current = QStringLiteral("Channels In Current Area");
    Row r = dialogReads(oneAreaModulePage(), QStringLiteral("AreaSetupDlg"), current);
    // The area count (the selector's items) and each channel's area (the
    // list it stands in), after four bytes not used; the area's comment in
    // its selector item. The channels' comments show nothing here.
    QVector<FieldAt> areas{numberAt(4)};
    for (int at = 5; at < r.reads.constFirst().length; ++at)
        areas << numberAt(at);
    showsOnly(r, {{0x0004, QByteArray(), areas}, areaComment});
    r.make = [] {
        return new OpenedByPage<AreaSetupDlg>(QStringLiteral("AreaTemplate0"), QStringLiteral("Setup"),
                                              takeModuleAreas, [](AreaSetupDlg &self) { self.loadAreas(); });
    };
    Save all = editedRows(QString(), {write(0x0006, bytes("0102"), 0).range(4).answeredWith(f8)}, moveChannel(false));
    r.saves << all;
    // Every channel of the four is in area 1, the only area.
    r.shows << Shown{current, QStringLiteral("items 4")} << Shown{current, QStringLiteral("4")};
    uncheckButtons(r);
    return r;
}

// A gateway's area setup of area 1: the area's channel list goes out as
// 0x2024 [0xF7, 0x03, areas, area, count, channels], answered with the echo
// and the status.
Row gatewayAreaSetup()
{
    const QString current = QStringLiteral("Channels In Current Area");
    const Row page = pageRow(zigbeeSecurityRows(), QStringLiteral("AreaTemplate1"));
    Row r = dialogReads(page, QStringLiteral("ZigbeeAreaSetupDlg"), current);
    r.opened = page.opened;
    // The gateway's channels, those not in the area waiting; area 1's
    // channels after the unused byte, each named by its device; each area's
    // comment in its selector item. The area configuration shows nothing.
    showsOnly(r, {{0x2024, bytes("F704"), {numberAt(0)}, true}, {0xF00A, QByteArray(), {textAt(0, 20)}}});
    deviceRecordsAsOnPage(r, page, true);
    r.make = [] {
        return new OpenedByPage<ZigbeeAreaSetupDlg>(QStringLiteral("AreaTemplate1"), QStringLiteral("Setup"),
                                                    takeGatewayAreas,
                                                    [](ZigbeeAreaSetupDlg &self) { self.loadAreas(); });
    };
    // Area 2 chosen in the area combo reads its channels as area 1's are
    // read; it holds two (164 and 201), so a list area 1's read left shows
    // its 238.
    Read second = r.reads.last();
    second.key = bytes("F70202");
    second.length = 4;
    second.fields.removeLast();
    r.pickReads << second;
    r.selectors << Selector{QStringLiteral("Select Area"), QStringLiteral("area combo")};
    const int channels = r.reads.size() - 1;
    Save area = save(QString(), {write(0x2024, bytes("F7030201"), channels).range(1).answeredWith(bytes("F703F8"))});
    area.buttonOutside = true;
    area.edit = moveChannel(true);
    r.saves << area;
    // Area 1's channels after the unused byte and the count: 164, 201 and 238.
    r.shows << Shown{current, QStringLiteral("items 3")} << Shown{current, QStringLiteral("164")}
            << Shown{current, QStringLiteral("201")} << Shown{current, QStringLiteral("238")};
    uncheckButtons(r);
    return r;
}

// The sequence page's dialogs over its tables: the sequences' mode, step
// count and run count (0x0018 [area, sequence, the 0x0012 record]) and the
// steps of sequence 1 (0x0016 [area, sequence, step, the 0x0014 record]),
// each changed row one write answered with the status.
Row sequenceSetup()
{
    const QString sequences = QStringLiteral("Modify Sequence");
    Row r = dialogReads(pageRow(sequenceRows(), QStringLiteral("SequenceTemplate0")), QStringLiteral("SequenceSetupDlg"),
                        sequences);
    // The sequences' comments, modes, step counts and run counts; the area's
    // comment. The steps show nothing here.
    showsOnly(r, {areaComment,
                  {0xF028, QByteArray(), {textAt(0, 20)}},
                  {0x0012, QByteArray(), {choiceAt(0), numberAt(1), numberAt(2)}}});
    r.make = [] {
        return new OpenedByPage<SequenceSetupDlg>(QStringLiteral("SequenceTemplate0"), QStringLiteral("Sequence..."),
                                                  [](const SequenceSetupDlg &opened, SequenceSetupDlg &self) {
                                                      self.srcTable = opened.srcTable;
                                                      self.currentAreaText = opened.currentAreaText;
                                                      self.areaNo = opened.areaNo;
                                                  });
    };
    Save rows = editedRows(sequences, {}, stepTableCombo(2));
    for (int i = 0; i < r.reads.size(); ++i) {
        if (r.reads.at(i).operation == 0x0012)
            rows.writes << write(0x0018, r.reads.at(i).key, i).answeredWith(f8);
    }
    r.saves << rows;
    // Sequence 1's mode 5A, which names no mode ("Invalid"), and its step
    // count (2, as the page's row has it).
    r.shows << Shown{sequences, QStringLiteral("Invalid")} << Shown{sequences, QStringLiteral("2")};
    return r;
}

Row stepSetup()
{
    const QString steps = QStringLiteral("Modify Step Information");
    Row r = dialogReads(pageRow(sequenceRows(), QStringLiteral("SequenceTemplate0")), QStringLiteral("StepSetupDlg"),
                        steps);
    // The area's comment, sequence 1's comment (the current sequence) and
    // its steps' scenes and times; nothing of the sequences' settings.
    showsOnly(r, {areaComment,
                  {0xF028, bytes("0101"), {textAt(0, 20)}},
                  {0x0014, QByteArray(), {numberAt(0), numberAt(1, 2)}}});
    r.make = [] {
        return new OpenedByPage<StepSetupDlg>(
            QStringLiteral("SequenceTemplate0"), QStringLiteral("Step..."),
            [](const StepSetupDlg &opened, StepSetupDlg &self) {
                self.srcTable = opened.srcTable;
                self.currentAreaText = opened.currentAreaText;
                self.currentSequenceText = opened.currentSequenceText;
                self.areaNo = opened.areaNo;
                self.sequenceNo = opened.sequenceNo;
                self.sceneCount = opened.sceneCount;
            },
            [](StepSetupDlg &self) { self.loadStepTable(); });
    };
    Save rows = editedRows(steps, {}, stepTableCombo(1));
    for (int i = 0; i < r.reads.size(); ++i) {
        if (r.reads.at(i).operation == 0x0014)
            rows.writes << write(0x0016, r.reads.at(i).key, i).answeredWith(f8);
    }
    r.saves << rows;
    // Then the dialog names its scene choices: the comments of the area's
    // scenes, two for each of the module's four channels, listed by the scene
    // combo of a step's editors.
    for (int scene = 1; scene <= 8; ++scene)
        r.reads << read(0xF024, QByteArray(1, char(1)) + char(scene), 20, steps,
                        QStringLiteral("Get %1th Scene Comment (Time Out)!").arg(scene))
                       .mayBeShort(0)
                       .showing({textAt(0, 20)});
    r.openedToShow = [steps](MyDialog *dialog) {
        if (QWidget *group = PageFixture::group(dialog, steps))
            openFirstRowEditor(group, 1);
    };
    // Step 1's time 7F A4: 32676 tenths; its scene 0, "Invalid".
    r.shows << Shown{steps, QStringLiteral("54:27:6")} << Shown{steps, QStringLiteral("Invalid")};
    return r;
}

// The gateway's scene setup of scene 1 of area 1: each channel whose action
// or state the user changed goes out as 0x2024 [0xF7, 0x06, channel, area,
// scene, then the entry after its kind], answered with the echo and the
// status.
Row gatewaySceneSetup()
{
    const QString channels = QStringLiteral("Channels Of Current Scene");
    const Row page = pageRow(zigbeeSecurityRows(), QStringLiteral("SceneTemplate2"));
    Row r = dialogReads(page, QStringLiteral("ZigbeeSceneSetupDlg"), channels);
    r.opened = page.opened;
    // The current area's and scene's comments; area 1's channels after the
    // unused byte; each channel's kind, action and what its kind shows of
    // the rest: channel 1 a dimmer's level (its hue, saturation and colour
    // step are no dimmer's), channel 2 a coloured light's level, hue and
    // saturation, channel 3 a cool-warm light's level and colour step.
    showsOnly(r, {areaComment,
                  {0xF024, bytes("0101"), {textAt(0, 20)}},
                  {0x2024, bytes("F70201"), {numberAt(0)}, true},
                  {0x2024, bytes("F70502"), {choiceAt(0), choiceAt(1), numberAt(2), numberAt(3), numberAt(4)}},
                  {0x2024, bytes("F70503"), {choiceAt(0), choiceAt(1), numberAt(2), numberAt(5)}},
                  {0x2024, bytes("F705"), {choiceAt(0), choiceAt(1), numberAt(2)}}});
    // Channels 2 and 3 of kinds 2 (HSL) and 3 (Cool Warm), in the scene
    // (action 1, Enable) as each case starts: a click on the row opens their
    // state's colour editor.
    for (Read &read : r.reads) {
        if (read.operation != 0x2024 || read.key.size() < 3 || !read.key.startsWith(bytes("F705")))
            continue;
        const uchar channel = uchar(read.key.at(2));
        if (channel != 2 && channel != 3)
            continue;
        for (ByteAt &byte : read.fixed) {
            if (byte.first == 0)
                byte.second = channel;
        }
        read.startingWith(1, 1);
    }
    deviceRecordsAsOnPage(r, page);
    r.make = [] {
        return new OpenedByPage<ZigbeeSceneSetupDlg>(
            QStringLiteral("SceneTemplate2"), QStringLiteral("Scene Setup..."),
            [](const ZigbeeSceneSetupDlg &opened, ZigbeeSceneSetupDlg &self) {
                self.srcTable = opened.srcTable;
                self.currentAreaText = opened.currentAreaText;
                self.areaNo = opened.areaNo;
                self.currentSceneText = opened.currentSceneText;
                self.sceneNo = opened.sceneNo;
            });
    };
    Save rows = editedRows(channels, {}, stepTableCombo(3));
    for (int i = 0; i < r.reads.size(); ++i) {
        const QByteArray &key = r.reads.at(i).key;
        if (key.startsWith(bytes("F705")))
            rows.writes << write(0x2024, bytes("F706") + key.mid(2), i).range(1).answeredWith(bytes("F706F8"));
    }
    r.saves << rows;
    // Kind 1 a dimmer; action 0x7F, not 1: disabled. Kinds 2 and 3 a
    // coloured and a cool-warm light, enabled.
    r.shows << Shown{channels, QStringLiteral("Dimmer")} << Shown{channels, QStringLiteral("Disable")}
            << Shown{channels, QStringLiteral("HSL")} << Shown{channels, QStringLiteral("Cool Warm")}
            << Shown{channels, QStringLiteral("Enable")};
    return r;
}

} // namespace

QVector<Row> areasceneRows()
{
    QVector<Row> rows;
    {
        // Opened by the DMX controller's scene page, where its Save keeps the
        // project's scenes of the area in step. Its good save says nothing.
        // The page as its job 1 reads it: scene 2's values, which its row
        // declares as the scene list's pick read, among its reads.
        Row page = dmxScenePage();
        for (const Read &one : qAsConst(page.pickReads)) {
            if (one.operation == 0x0000 && one.key == bytes("0102"))
                page.reads << one;
        }
        Row r = commentDialog<SceneCommentDlg>("SceneCommentDlg", page, QStringLiteral("Modify Scene Comment"),
                                               0xF024, 0xF026, [](SceneCommentDlg &self) { self.initDevice(); },
                                               {areaComment, {0xF024, QByteArray(), {textAt(0, 20)}}});
        r.saves.first().silentSuccess = true;
        // A reply repeating the area and scene is the comment taken.
        r.saves.first().anyAnswerSucceeds();
        keepsProject(r, {QStringLiteral("tbl_project_area"), QStringLiteral("tbl_project_scene")},
                     seedDmxSceneProject);
        rows << r;
    }
    {
        Row r = commentDialog<SequenceCommentDlg>(
            "SequenceCommentDlg", pageRow(sequenceRows(), QStringLiteral("SequenceTemplate0")),
            QStringLiteral("Modify Sequence Comment"), 0xF028, 0xF030,
            [](SequenceCommentDlg &self) { self.initDevice(); },
            {areaComment, {0xF028, QByteArray(), {textAt(0, 20)}}});
        r.saves.first().anyAnswerSucceeds();
        rows << r;
    }
    {
        // Opened by the DMX controller's area page (the module area page on
        // device type 32), where its Save keeps the project's areas in step.
        Row page = oneAreaModulePage();
        page.type = 32;
        Row r = commentDialog<AreaCommentDlg>("AreaCommentDlg", page, QStringLiteral("Modify Area Comment"), 0xF00A,
                                              0xF00C, [](AreaCommentDlg &self) { self.loadAreas(); },
                                              {{0x0004, QByteArray(), {numberAt(4)}},
                                               {0xF00A, QByteArray(), {textAt(0, 20)}}});
        keepsProject(r, {QStringLiteral("tbl_project_area"), QStringLiteral("tbl_project_scene")},
                     seedDmxSceneProject);
        rows << r;
    }
    rows << moduleAreaSetup() << gatewayAreaSetup() << sequenceSetup() << stepSetup() << gatewaySceneSetup();
    return rows;
}

} // namespace Conformance
