// The DALI gateway pages: the 64 channel comments, one address's group
// membership (with the gateway's 16 group comments) and parameters. The
// panel message pages: 16 messages of text lines, and the pictures of the
// touch screen's messages.
#include "rows_dalipanel.h"
#include "rows_outputs.h"

#include "commandtypes.h"
#include "crc16.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTableWidget>

#include <memory>

namespace Conformance {

namespace {

QByteArray one(int value)
{
    return QByteArray(1, char(value));
}

// The odd pattern's 20-byte comment (5A 7F A4 ... 19) as UTF-8, cut to the
// 20 UTF-8 bytes a comment holds: a byte that is no UTF-8 shows as a
// replacement character of three bytes, so ten bytes fill it.
QString oddComment()
{
    return QString::fromUtf8(bytes("5a7fa4c9ee13385d82a7"));
}

// A comment of a channel, group or scene: the number, then 20 bytes.
Read commentRead(quint16 operation, int number, const QString &group, const char *what)
{
    return read(operation, one(number), 20, group, QStringLiteral("Failed To Get %1th %2 Comment!").arg(number).arg(QLatin1String(what)));
}

// Opens the editors of the table's first row and types into its text
// (back: the text it held).
std::function<void(QWidget *, bool)> editFirstRowText()
{
    auto was = std::make_shared<QString>();
    return [was](QWidget *group, bool back) {
        auto *table = group->findChild<QTableWidget *>();
        if (!table || table->rowCount() == 0)
            return;
        emit table->itemClicked(table->item(0, 0));
        auto *edit = qobject_cast<QLineEdit *>(table->cellWidget(0, 1));
        if (!edit)
            return;
        if (!back) {
            *was = edit->text();
            PageFixture::typeInto(edit, QStringLiteral("Hall"));
        } else {
            PageFixture::typeInto(edit, *was);
        }
    };
}

// A comment the user touched goes out on the Save beside the record: the
// device echoes its number (1 to count).
void answersCommentWrites(Row &r, quint16 operation, int count)
{
    for (int n = 1; n <= count; ++n)
        r.answers << Row::Answer{operation, one(n), QByteArray()};
}

Row channelCommentPage(const char *pageClass, int type)
{
    const QString group = QStringLiteral("Channel Comment");
    Row r{QString::fromLatin1(pageClass), type, {}, {}};
    for (int c = 1; c <= 64; ++c)
        r.reads << commentRead(0xF00E, c, group, "Channel").showing({textAt(0, 20)});
    // The save asks for the channels present first (a count, then channel
    // and kind pairs: three of them), then writes the comments changed. The
    // kinds go into the project's light rows only.
    const int kinds = r.reads.size();
    r.reads << read(0x2004, bytes("08"), 1 + 3 * 2, group, QStringLiteral("Failed To Get Channel Type!"))
                   .list(0, 1, 2)
                   .readBySave()
                   .showingNothing();
    Save comments = save(group, {write(0x2004, bytes("08"), kinds).askedFirst()});
    for (int c = 1; c <= 64; ++c)
        comments.writes << write(0xF010, one(c), c - 1).answeredWith(one(c));
    comments.onlyChanged = true;
    comments.edit = editFirstRowText();
    r.saves << comments;
    r.spoiledReads = {0, 1, 31, 63, kinds};
    // The comment Save keeps the channels' lights and their rooms in the project.
    keepsProject(r, {QStringLiteral("tbl_project_room"), QStringLiteral("tbl_project_light")}, seedChannelLights);
    // For the project-row steps the gateway holds the channels the seeds
    // give room lights (1 and 2, and 40 beside them): each has a comment (a
    // room light's may not be empty) and a plain device (kind 0) in the
    // kind list.
    r.projectBytes << Row::HeldBytes{0, 0, QByteArray("Lamp").leftJustified(20, '\0')}
                   << Row::HeldBytes{1, 0, QByteArray("Desk").leftJustified(20, '\0')}
                   << Row::HeldBytes{39, 0, QByteArray("Stair").leftJustified(20, '\0')}
                   << Row::HeldBytes{kinds, 1, bytes("010002002800")};
    // Every channel's comment is the odd pattern's; channel 64 was reached.
    r.shows << Shown{group, oddComment()} << Shown{group, QStringLiteral("64")};
    return r;
}

// Address 1: its channel comment, its membership of the 16 groups (a byte
// each, non-zero for a member), then on the comment variant the group
// comments; Save writes the membership back.
Row groupPage(const char *pageClass, int type, bool groupComments)
{
    const QString group = QStringLiteral("Group Information");
    Row r{QString::fromLatin1(pageClass), type, {}, {}};
    // A byte per group, non-zero for a member.
    QVector<FieldAt> members;
    for (int g = 0; g < 16; ++g)
        members << ticksAt(g);
    r.reads << commentRead(0xF00E, 1, group, "Channel").showing({textAt(0, 20)})
            << read(0x2004, bytes("0601"), 16, group, QStringLiteral("Failed To Get Group!"), bytes("F8"))
                   .showing(members);
    if (groupComments) {
        for (int g = 1; g <= 16; ++g)
            r.reads << commentRead(0xF00A, g, group, "Group").showing({textAt(0, 20)});
        r.spoiledReads = {0, 1, 2, 3, 17};
        answersCommentWrites(r, 0xF00C, 16);
    }
    Save membership = save(group, {write(0x2004, bytes("0701"), 1)});
    membership.edit = [](QWidget *box, bool) {
        for (QCheckBox *member : box->findChildren<QCheckBox *>()) {
            if (member->text() == QLatin1String("Group-01"))
                member->click();
        }
    };
    r.saves << membership;
    // The odd pattern: address 1's comment (with comments, group 1's); the
    // 16 membership bytes are all non-zero, so every group's bit is set (a
    // sum of the bytes shifted would show bits of groups no box ticks).
    r.shows << Shown{group, groupComments ? QStringLiteral("edit ") + oddComment() : QStringLiteral("label ") + oddComment()}
            << Shown{group, QStringLiteral("edit 0XFF")};
    // Address 2 stepped to in the address box once address 1's comment came:
    // its comment and groups under its own number.
    r.selectors << Selector{group, QStringLiteral("address"), 0, 1, 0};
    r.pickReads << underKey(r.reads, 0, 2, 0, 1) << underKey(r.reads, 1, 2, 1, 1);
    return r;
}

// The power on level typed one lower, and typed back: the group's first
// field is the address it reads, which a change would read anew.
std::function<void(QWidget *, bool)> typePowerOnLower()
{
    return [](QWidget *box, bool back) {
        for (QLineEdit *field : box->findChildren<QLineEdit *>()) {
            if (!field->isEnabled() || field->isReadOnly() || qobject_cast<QAbstractSpinBox *>(field->parentWidget()))
                continue;
            if (!back)
                field->setProperty("conformanceRead", field->text());
            const int level = field->property("conformanceRead").toString().toInt();
            const QString typed = back ? QString::number(level) : QString::number(level > 0 ? level - 1 : 1);
            // Typed over as a person types it, then left.
            PageFixture::typeInto(field, typed);
            QMetaObject::invokeMethod(field, "editingFinished");
            return;
        }
    };
}

// Address 1's 33 parameters, the extended fade flag (set: the gear has one)
// and its byte; Save writes power on, system failure, min, max, fade rate
// and fade time, then the extended fade byte.
Row parameterPage()
{
    const QString group = QStringLiteral("Parameter Information");
    Row r{QStringLiteral("DaliParameterDlg"), 7081, {}, {}};
    // The 33 values, each in its field; the extended fade time (multiplier
    // and base) after its flag.
    QVector<FieldAt> fields;
    for (int i = 0; i < 33; ++i)
        fields << numberAt(i);
    fields << numberAt(34);
    r.reads << commentRead(0xF00E, 1, group, "Channel").showing({textAt(0, 20)})
            << read(0x2004, bytes("0201"), 35, group, QStringLiteral("Failed To Get Parameter!"), bytes("F8"))
                   .withFixed(33, 2)
                   .showing(fields);
    Write values = write(0x2004, bytes("0301"), 1).range(1, 35);
    for (int i = 7; i <= 33; ++i)
        values.leavesOut(i);
    Save parameters = save(group, {values});
    // The extended fade time (after the key and six values): multiplier in
    // the high nibble, base in the low.
    parameters.nibbleBytes = {8};
    parameters.edit = typePowerOnLower();
    r.saves << parameters;
    // Power on level (record byte 1, 127) and min dim level (byte 3, 201).
    r.shows << Shown{group, QStringLiteral("edit 127")} << Shown{group, QStringLiteral("edit 201")};
    // Address 2 stepped to in the address box (after the fade combos): its
    // comment and parameters come under its own number.
    r.selectors << Selector{group, QStringLiteral("address"), 2, 1, 0};
    r.pickReads << commentRead(0xF00E, 2, group, "Channel").showing({textAt(0, 20)})
                << read(0x2004, bytes("0202"), 35, group, QStringLiteral("Failed To Get Parameter!"), bytes("F8"))
                       .withFixed(33, 2)
                       .showing(fields);
    return r;
}

// The same dialog on a gateway too old for its parameter records (type 7080
// before 1.2): address 1's values come frame by frame, each query's backward
// frame after the frame status 2, the presence query first and the fade
// query once for both its fields; Save sends only the values the user
// touched, each through the DTR and stored twice, after the presence query.
Row parameterFramePage()
{
    const QString group = QStringLiteral("Parameter Information");
    Row r{QStringLiteral("DaliParameterDlg by frames"), 7080, {}, {}};
    r.firmware = QByteArrayLiteral("Kez V1.10");
    r.make = [] { return PageRegistry::create(QStringLiteral("DaliParameterDlg"), nullptr); };
    const QString failed = QStringLiteral("Failed To Get Parameter!");
    const auto frame = [&](uchar query) {
        return read(0x2000, one(1) + one(query), 2, group, failed).keyNotEchoed().withFixed(0, 2);
    };
    r.reads << commentRead(0xF00E, 1, group, "Channel").showing({textAt(0, 20)});
    const int present = r.reads.size();
    r.reads << frame(0x91);
    // The queries in the order of the fields; the fade query (rate in the
    // low nibble, time in the high) serves two.
    const uchar queries[] = {0xA0, 0xA3, 0xA4, 0xA2, 0xA1, 0xA5, 0x98, 0xC2, 0xC3, 0xC4, 0xC0,
                             0xC1, 0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9,
                             0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0x90, 0x97, 0x99, 0x9A};
    for (uchar query : queries)
        r.reads << frame(query).showing({numberAt(1)});
    // Power on, system failure, min, max, fade rate, fade time (fields 1 to
    // 6): the value into the DTR, then its store command twice. The DTR
    // mirrors its field's query (the fade time's is the fade rate's; the
    // rate is its low nibble, the time's high nibble is no byte of its own).
    const uchar stores[] = {0x2D, 0x2C, 0x2B, 0x2A, 0x2F, 0x2E};
    Save parameters = save(group, {write(0x2000, one(1) + one(0x91), present).askedFirst()});
    for (int i = 0; i < 6; ++i) {
        Write value = write(0x2000, one(0xA3), present + 1 + qMin(i + 1, 5)).range(1);
        if (i == 4)
            value.masks(1, 0x0F);
        parameters.writes << value.anyAnswerSucceeds() << write(0x2000, one(1) + one(stores[i]), -1).anyAnswerSucceeds()
                          << write(0x2000, one(1) + one(stores[i]), -1).anyAnswerSucceeds();
    }
    parameters.onlyChanged = true;
    parameters.edit = typePowerOnLower();
    r.saves << parameters;
    // The odd pattern's frames all carry 7F: the fade query's shows a rate
    // of 15 and a time of 7, the DTR's shows in hex.
    r.shows << Shown{group, QStringLiteral("edit 15")} << Shown{group, QStringLiteral("edit 7")}
            << Shown{group, QStringLiteral("edit 0X7F")};
    // Address 2 stepped to in the address box (after the hidden fade combos):
    // its comment under its number, its frames under its short address
    // byte (2 x 1 + 1).
    r.selectors << Selector{group, QStringLiteral("address"), 2, 1, 0};
    r.pickReads << underKey(r.reads, 0, 2, 0, 1) << underKey(r.reads, 0, 3, 1);
    return r;
}

// The 16 scene comments after a scene page's records: the scenes count as
// read only with all their comments, which go out once changed.
void sceneComments(Row &r, const QString &group)
{
    for (int n = 1; n <= 16; ++n)
        r.reads << read(0xF024, one(n), 20, group, QStringLiteral("Failed To Get Scene!"))
                       .guardingSaves()
                       .showing({textAt(0, 20)});
    answersCommentWrites(r, 0xF026, 16);
}

// The app editor's names of the gateway's 16 scenes, and a module scene of
// number 1 beside them: comments the device holds otherwise or blank, and
// left untouched, change none of them.
void keepsSceneNames(Row &r)
{
    keepsProject(r, {QStringLiteral("tbl_project_scene")}, [] {
        QStringList scenes;
        for (int n = 1; n <= 16; ++n)
            scenes << QStringLiteral("(%1,%2,1,2,0,%3,'App scene %3',1)").arg(20 + n).arg(60 + n).arg(n);
        seedStatements({QStringLiteral("insert into tbl_project_scene(id,scene_id,subnet_id,device_id,area_no,scene_no,"
                                       "scene_remark,scene_type) values%1,(40,90,1,2,1,1,'Module',2)")
                            .arg(scenes.join(QLatin1Char(',')))});
    });
}

// The first box of the sub-page shown ticked or unticked.
void tickFirstShownBox(QWidget *group, bool)
{
    for (QCheckBox *box : group->findChildren<QCheckBox *>()) {
        if (box->isVisible()) {
            box->click();
            return;
        }
    }
}

// Channel 1 of a gateway with scene comments: its comment, its channel
// information (a plain channel: the kind and colour type are all it needs),
// its levels of the 16 scenes, then the 16 scene comments; Save writes the
// levels back (its comment writes go out only for comments changed).
Row scenePage()
{
    const QString group = QStringLiteral("Scene Information");
    Row r{QStringLiteral("DaliSceneDlg"), 7081, {}, {}};
    // A level per scene (0xFF: not in it).
    QVector<FieldAt> sceneLevels;
    for (int n = 0; n < 16; ++n)
        sceneLevels << numberAt(n);
    // The channel information's kind picks the sub-page (2: colour
    // temperature); the plain sub-page shows nothing else of it.
    r.reads << commentRead(0xF00E, 1, group, "Channel").showing({textAt(0, 20)})
            << read(0x2004, bytes("0E01"), 16, group, QStringLiteral("Failed To Get Scene!"), bytes("F8"))
                   .mayBeShort(2)
                   .showing({choiceAt(0, 2)})
            << read(0x2004, bytes("0401"), 16, group, QStringLiteral("Failed To Get Scene!"), bytes("F8"))
                   .showing(sceneLevels);
    sceneComments(r, group);
    Save levels = save(group, {write(0x2004, bytes("0501"), 2)});
    levels.edit = tickFirstShownBox;
    // A level shows as the integer part of its percent (level x 100 / 254):
    // level 2 shows 0 %, whose level is 0; nothing lies below 0, and above
    // 254 only 255, no level at all.
    levels.shownAtBottom = 2;
    r.saves << levels;
    r.spoiledReads = {0, 1, 2, 3, 4, 18};
    // The odd pattern: channel kind 0x5A (plain, the level sub-page with
    // comments); scene 1's level 0x5A (90 x 100 / 254: 35%), scene 3's 0xA4
    // (64%); scene 1's comment.
    r.shows << Shown{group, QStringLiteral("edit 35%")} << Shown{group, QStringLiteral("edit 64%")}
            << Shown{group, QStringLiteral("edit ") + oddComment()};
    // Address 2 stepped to: its comment, channel information and levels
    // under its own number.
    r.selectors << Selector{group, QStringLiteral("address"), 0, 1, 0};
    r.pickReads << underKey(r.reads, 0, 2, 0, 1) << underKey(r.reads, 1, 2, 1, 2);
    // The scene comments are the gateway's, under no address: the pick reads
    // them again as job 1 did.
    r.pickReads << r.reads.mid(3);
    keepsSceneNames(r);
    return r;
}

// Channel 1 of a gateway, a colour channel: a colour temperature channel
// (kind 2, colour type 0x20) or, on a gateway new enough for colour scenes,
// an RGBW one (kind 3, colour type 0x80); the older gateway (7080 from 2.0)
// keeps no scene comments and knows no RGBW scenes. Its comment, its
// channel information (the colour temperature range and the Power On and
// System Failure settings), its current setting (the Channel Test), the 16
// scenes in four blocks of four 10-byte records (colour type, level, then
// the mirek or R, G, B, W; the rest zeros), then the 16 scene comments.
// Save writes the information back (the physical range left out) and the
// four blocks; Send puts the Channel Test on the channel.
Row colourScenePage(bool rgbw, bool comments = true)
{
    const QString group = QStringLiteral("Scene Information");
    const QString name = rgbw ? QStringLiteral("DaliSceneDlg RGBW") : QStringLiteral("DaliSceneDlg colour temperature");
    Row r{comments ? name : name + QStringLiteral(" without comments"), comments ? 7081 : 7080, {}, {}};
    r.make = [] { return PageRegistry::create(QStringLiteral("DaliSceneDlg"), nullptr); };
    // The program shows the scene page as a tab of the DALI device window,
    // whatever sub-page the channel calls for.
    r.inTab = true;
    const uchar kind = rgbw ? 3 : 2;
    const uchar colourType = rgbw ? 0x80 : 0x20;
    if (rgbw)
        r.firmware = QByteArrayLiteral("Kez V3.06");
    if (!comments)
        r.firmware = QByteArrayLiteral("Kez V2.00");
    // A colour: the mirek (high byte first) or R, G, B and W, a byte each.
    // Its slider shows kelvin: the mirek falls as it rises.
    const auto colourAt = [rgbw](int offset) {
        return rgbw ? QVector<FieldAt>{numberAt(offset), numberAt(offset + 1), numberAt(offset + 2), numberAt(offset + 3)}
                    : QVector<FieldAt>{fallingAt(offset, 2)};
    };
    // The information: the kind and colour type, then (colour temperature)
    // the physical minimum and maximum, the minimum and maximum, each in
    // mirek; the Power On level and colour, the System Failure level and
    // colour. The range's sliders show kelvin: their mirek falls as they
    // rise.
    const int powerOn = rgbw ? 2 : 10;
    QVector<FieldAt> information;
    if (!rgbw)
        information << numberAt(2, 2) << numberAt(4, 2) << fallingAt(6, 2) << fallingAt(8, 2);
    const int colourBytes = rgbw ? 4 : 2;
    for (int box = 0; box < 2; ++box) {
        const int level = powerOn + box * (1 + colourBytes);
        information << numberAt(level) << colourAt(level + 1);
    }
    r.reads << commentRead(0xF00E, 1, group, "Channel").showing({textAt(0, 20)})
            << read(0x2004, bytes("0E01"), powerOn + 2 * (1 + colourBytes), group, QStringLiteral("Failed To Get Scene!"), bytes("F8"))
                   .withFixed(0, kind)
                   .withFixed(1, colourType)
                   .showing(information);
    // The current setting: level, kind, colour type, colour.
    const int setting = r.reads.size();
    r.reads << read(0x2004, bytes("0A01"), 3 + colourBytes, group, QStringLiteral("Failed To Get Scene!"), bytes("F8"))
                   .withFixed(1, kind)
                   .withFixed(2, colourType)
                   .showing(QVector<FieldAt>{numberAt(0)} + colourAt(3));
    const int blocks = r.reads.size();
    for (int b = 0; b < 4; ++b) {
        Read block = read(0x2004, bytes("0C01") + one(b), 1 + 4 * 10, group, QStringLiteral("Failed To Get Scene!"),
                          bytes("F8"))
                         .withFixed(0, kind);
        QVector<FieldAt> scenes;
        for (int k = 0; k < 4; ++k) {
            const int record = 1 + 10 * k;
            block.withFixed(record, colourType);
            for (int zero = record + 2 + colourBytes; zero < record + 10; ++zero)
                block.withFixed(zero, 0);
            scenes << numberAt(record + 1) << colourAt(record + 2);
        }
        r.reads << block.showing(scenes);
    }
    if (comments)
        sceneComments(r, group);
    Write written = write(0x2004, bytes("0F01"), 1);
    // The physical range is the gear's own: it goes out as nothing.
    if (!rgbw) {
        for (int physical = 2; physical < 6; ++physical)
            written.leavesOut(physical);
    }
    Save scenes = save(group, {written});
    for (int b = 0; b < 4; ++b)
        scenes.writes << write(0x2004, bytes("0D01") + one(b), blocks + b);
    scenes.edit = tickFirstShownBox;
    // The range's minimum stays 100 K under its maximum, pushed past the
    // slider's end when both stand at one.
    scenes.limitsPush = !rgbw;
    // An RGBW box of Power On, System Failure or the Channel Test ticked
    // paints its swatch black and its white 0, in both directions.
    if (rgbw)
        scenes.boxSetsField = QStringLiteral("an RGBW box of Power On, System Failure or the Channel Test, ticked "
                                             "again, sets its colour to black and its white to 0 and sends that, "
                                             "as its description asks");
    // The Channel Test shows the channel's current setting, which Send puts
    // on the channel and Save does not write.
    scenes.showsStatus = [](const QWidget *widget) {
        for (const QWidget *in = widget; in; in = in->parentWidget()) {
            const auto *box = qobject_cast<const QGroupBox *>(in);
            if (box && box->title() == QLatin1String("Channel Test"))
                return true;
        }
        return false;
    };
    r.saves << scenes;
    // Send: the Channel Test as the user set it, in the layout of the
    // setting read, put on the channel at once.
    Save send = save(QStringLiteral("Channel Test"), {write(0x2004, bytes("0B01"), setting)});
    send.button = QStringLiteral("Send");
    send.command = true;
    send.edit = tickFirstShownBox;
    // Each colour sub-page has a Channel Test of its own: the one shown.
    send.editedIn = [](QWidget *page) -> QWidget * {
        for (QGroupBox *box : page->findChildren<QGroupBox *>()) {
            if (box->title() == QLatin1String("Channel Test") && box->isVisible())
                return box;
        }
        return nullptr;
    };
    r.saves << send;
    // Spoiled: the comment, the information, the setting, the first and
    // the last block, the first scene comment (a failed scene comment holds
    // the colour scenes as any other does; the level row judges the last).
    // Without comments the colour scenes are read and held as with them:
    // only the comment shown otherwise and one record of the rest.
    r.spoiledReads = comments ? QVector<int>{0, 1, 2, 3, 6, 7} : QVector<int>{0, 1};
    // The odd pattern: the channel's comment (where the gateway keeps scene
    // comments it is edited, scene 1's beside it); the Channel Test level
    // 0x5A (colour temperature: an arc level, 90 x 100 / 254: 35; RGBW: a
    // percentage, capped at 100).
    r.shows << Shown{group, (comments ? QStringLiteral("edit ") : QStringLiteral("label ")) + oddComment()}
            << Shown{group, rgbw ? QStringLiteral("edit 90") : QStringLiteral("edit 35")};
    // Address 2 stepped to: its comment, information, setting and scenes
    // under its own number; the scene comments read again as job 1 did.
    r.selectors << Selector{group, QStringLiteral("address"), 0, 1, 0};
    r.pickReads << underKey(r.reads, 0, 2, 0, 1) << underKey(r.reads, 1, 2, 1, 6);
    if (comments) {
        r.pickReads << r.reads.mid(7);
        keepsSceneNames(r);
    }
    return r;
}

// The control page's read: the gateway's list of its DALI devices in pages
// (the reply names the sub-function and its status, not the page): a byte
// it leaves unused, the page count, the entries in the page and 5-byte
// entries (short address, long address, kind). Two pages of two devices.
// The first entry of each page is short address 0, a colour-temperature
// device, the second short address 63 on the first page, 62 on the second. Pressing its button (channel 1) reads its version and device type
// (DALI frames: the reply says 2 when a backward frame came, then the
// frame), its comment, its colour range and its current setting (level,
// kind, colour type, mirek). The comment Save writes the comment back; the
// test's Send writes the setting. Device 1 is a colour-temperature device
// (kind 2) or an RGBW one (kind 3), whose setting carries red, green, blue
// and white in percent.
Row controlPage(bool rgbw = false)
{
    const QString devices = QStringLiteral("Dali Devices(Yellow mean common type,Green mean color "
                                           "temperature type,orange mean rgbw type.)");
    Row r{rgbw ? QStringLiteral("DaliControlDlg RGBW") : QStringLiteral("DaliControlDlg"), 7081, {}, {}};
    if (rgbw) {
        r.make = [] { return PageRegistry::create(QStringLiteral("DaliControlDlg"), nullptr); };
        r.inTab = true;
    }
    for (int page = 0; page < 2; ++page)
        r.reads << read(0x2002, bytes("04") + char(page), 3 + 2 * 5, devices,
                        QStringLiteral("Failed To Get Dali Information!"), bytes("04F8"))
                       .keyNotEchoed()
                       .withFixed(1, 2)
                       .list(2, 3, 5)
                       .withFixed(3, 0)
                       .withFixed(7, rgbw ? 3 : 2)
                       .withFixed(8, page == 0 ? 63 : 62)
                       .pageOfList()
                       // The grid says each device's kind by its short address
                       // (3: RGBW); the long address is the device list's.
                       .showingEachItem({numberAt(0), choiceAt(4, 3)});
    // The button reads only for a device not yet chosen: the page is read
    // again first, which clears the choice.
    const auto fresh = [](MyDialog *page) {
        page->refresh();
        PageFixture::waitIdle(page);
    };
    const auto pressed = [&](Read one) { return one.byButton(QStringLiteral("1")).clickedAfter(fresh); };
    // The backward frame (version, then device type) after the frame status.
    r.reads << pressed(read(0x2000, bytes("0197"), 2, devices, QStringLiteral("Failed To Get Version!"))
                           .keyNotEchoed()
                           .withFixed(0, 2)
                           .showing({numberAt(1)}))
            << pressed(read(0x2000, bytes("0199"), 2, devices, QStringLiteral("Failed To Get Device Type!"))
                           .keyNotEchoed()
                           .withFixed(0, 2)
                           .showing({numberAt(1)}));
    const int comment = r.reads.size();
    // The comment starts as a text the user can type back, bytes no text
    // shows after its zero.
    r.reads << pressed(commentRead(0xF00E, 1, devices, "Channel").showing({textAt(0, 20)}).startingWithText(0, "Hall"));
    // A colour-temperature channel (kind 2, colour type 0x20): its range's
    // minimum and maximum (mirek) place the setting's colour temperature on
    // the slider; the physical range and the power-on and failure settings
    // are not shown. An RGBW channel reads no range.
    if (!rgbw)
        r.reads << pressed(read(0x2004, bytes("0E01"), 16, devices, QStringLiteral("Failed To Get Channel Scene!"),
                                bytes("F8"))
                               .mayBeShort(2)
                               .withFixed(0, 2)
                               .withFixed(1, 0x20)
                               .showing({numberAt(6, 2), numberAt(8, 2)}));
    const int setting = r.reads.size();
    // The level and the colour temperature (mirek, high byte first), which
    // rests at 257 while the others move: a mirek of 0 shows no temperature.
    // RGBW (colour type 0x80): the level, then red, green, blue and white,
    // a percentage each; the swatch, filled from a colour dialog, shows red,
    // green and blue from 0 to 100.
    if (rgbw)
        r.reads << pressed(read(0x2004, bytes("0A01"), 7, devices, QStringLiteral("Failed To Get Channel Scene!"),
                                bytes("F8"))
                               .withFixed(1, 3)
                               .withFixed(2, 0x80)
                               .showing({numberAt(0), numberAt(3), numberAt(4), numberAt(5), numberAt(6)})
                               .reachingOnly(1, 0, 100)
                               .reachingOnly(2, 0, 100)
                               .reachingOnly(3, 0, 100));
    else
        r.reads << pressed(read(0x2004, bytes("0A01"), 5, devices, QStringLiteral("Failed To Get Channel Scene!"),
                                bytes("F8"))
                               .withFixed(1, 2)
                               .withFixed(2, 0x20)
                               .showing({numberAt(0), FieldAt{3, 2, 'A', false, 1}}));
    r.saves << save(QStringLiteral("Channel Comment"), {write(0xF010, one(1), comment).anyAnswerSucceeds()});
    Save send = save(QStringLiteral("Channel Test"), {write(0x2004, bytes("0B01"), setting).answeredWith(bytes("0B01F8"))});
    send.button = QStringLiteral("Send");
    // A test setting sent to the channel at once: whether the gateway keeps
    // it, so that the next read of the channel's scene brings it back, is
    // the gateway's business, and the colour temperature goes out as the
    // mirek of the kelvin shown, no byte of the read kept: no save of the
    // record read.
    send.command = true;
    // The brightness slider one step off by the user (back: one step back);
    // with its box unticked (no level) the box ticked instead (back: unticked).
    auto step = std::make_shared<int>(0);
    send.edit = [step](QWidget *group, bool back) {
        auto *slider = group->findChild<QAbstractSlider *>();
        QAbstractButton *box = nullptr;
        for (QAbstractButton *button : group->findChildren<QAbstractButton *>()) {
            if (button->isCheckable() && button->text() == QLatin1String("Brightness Level"))
                box = button;
        }
        if (!slider || !box)
            return;
        if (!back) {
            *step = !box->isChecked() ? 0
                    : slider->value() > slider->minimum() ? QAbstractSlider::SliderSingleStepSub
                                                         : QAbstractSlider::SliderSingleStepAdd;
        }
        if (*step == 0) {
            box->click();
            return;
        }
        const bool down = *step == QAbstractSlider::SliderSingleStepSub;
        slider->triggerAction(down != back ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    };
    r.saves << send;
    r.spoiledReads = rgbw ? QVector<int>{0, 1, 2, 3, 4, 5} : QVector<int>{0, 1, 2, 3, 4, 5, 6};
    // The comment Save keeps channel 1's light and its room in the project.
    keepsProject(r, {QStringLiteral("tbl_project_room"), QStringLiteral("tbl_project_light")}, seedChannelLights);
    // Channel 1's light (row 7, in a room): a room picked goes with its Save alone.
    if (!rgbw)
        r.roomMovedBehind << Row::RoomMovedBehind{QStringLiteral("Channel Comment"), QStringLiteral("tbl_project_light"), 7};
    // The bus's own commands: they ask the gateway to find, query or forget
    // devices and write nothing of what was read.
    for (const char *text : {"Address Detect", "Clear Info", "New Project Scan", "Query", "Scan New Device"})
        r.unread << Unread{devices, QString::fromLatin1(text),
                           QStringLiteral("a command of the DALI bus (detect, scan, query, clear): no record read")};
    // The information's other devices (short addresses 62 and 63).
    for (const char *text : {"63", "64"})
        r.unread << Unread{devices, QString::fromLatin1(text),
                           QStringLiteral("selects another device of the grid and reads what it has (version, type, "
                                          "comment, setting): writes nothing")};
    // Device 1 pressed: version 0x7F; its comment "Hall"; its level 0x5A (90 x 100
    // / 254: 35; RGBW: the percentage itself).
    r.shows << Shown{QStringLiteral("Status"), QStringLiteral("label 0X7F")}
            << Shown{QStringLiteral("Channel Comment"), QStringLiteral("edit Hall")}
            << Shown{QStringLiteral("Channel Test"), rgbw ? QStringLiteral("edit 90") : QStringLiteral("edit 35")};
    return r;
}

} // namespace

QVector<Row> daliRows()
{
    return {channelCommentPage("DaliChannelCommentTemplate0", 7080),
            channelCommentPage("DaliChannelCommentTemplate1", 7081),
            groupPage("DaliGroupTemplate0", 7080, false),
            groupPage("DaliGroupTemplate1", 7081, true),
            parameterPage(),
            parameterFramePage(),
            scenePage(),
            colourScenePage(false),
            colourScenePage(true),
            colourScenePage(false, false),
            controlPage(),
            controlPage(true)};
}

QVector<Exemption> daliExemptions()
{
    return {{QStringLiteral("DaliCommandDlg"),
             QStringLiteral("sends one DALI frame built from the chosen command, address and value; reads no record it saves back")}};
}

namespace {

// Types into the first text edit of the page (back: the text it held); the
// message lines stand in an untitled group beside the table's.
std::function<void(QWidget *, bool)> editFirstLine()
{
    auto was = std::make_shared<QString>();
    return [was](QWidget *group, bool back) {
        for (QLineEdit *edit : group->parentWidget()->findChildren<QLineEdit *>()) {
            if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly()
                || qobject_cast<QComboBox *>(edit->parentWidget()))
                continue;
            if (!back) {
                *was = edit->text();
                PageFixture::typeInto(edit, QStringLiteral("Hall"));
            } else {
                PageFixture::typeInto(edit, *was);
            }
            QMetaObject::invokeMethod(edit, "textEdited", Q_ARG(QString, edit->text()));
            return;
        }
    };
}

// Messages 1 to 16, each read and saved as its number and its text lines
// (lines of width bytes); the touch screen first reads the picture table,
// 16 numbers of 16 bits. A single-message page saves the one shown, the
// in-place table every one changed.
Row messagePage(const char *pageClass, int type, int lines, int width, bool pictures, bool inPlace)
{
    const QString group = inPlace ? QStringLiteral("Message") : QString();
    Row r{QString::fromLatin1(pageClass), type, {}, {}};
    if (pictures)
        r.reads << read(0xA150, QByteArray(), 32, group, QStringLiteral("Failed To Get Message Picture!"));
    const int first = r.reads.size();
    for (int n = 1; n <= 16; ++n)
        r.reads << read(0xA122, one(n), lines * width, group, QStringLiteral("Failed To Get %1th Message Content!").arg(n));
    Save content = save(group, {});
    for (int n = 1; n <= (inPlace ? 16 : 1); ++n)
        content.writes << write(0xA124, one(n), first + n - 1).answeredWith(bytes("F8"));
    content.onlyChanged = true;
    // The rows a read that stopped early brought are edited and saved.
    content.savesItemsRead = inPlace;
    content.buttonOutside = !inPlace;
    content.edit = inPlace ? editFirstRowText() : editFirstLine();
    // The lines stand in an untitled group of their own, beside the
    // message list's, which only picks the message shown.
    if (!inPlace)
        content.editedIn = [](QWidget *page) -> QWidget * {
            for (QGroupBox *box : page->findChildren<QGroupBox *>()) {
                if (box->title().isEmpty() && !box->findChildren<QLineEdit *>().isEmpty())
                    return box;
            }
            return page;
        };
    r.saves << content;
    // The touch screen's Apply writes the picture table back with the shown
    // message's picture changed: a picture other than the shown one is
    // picked in the preview first.
    if (pictures) {
        // It stands on the picture table and the message shown (the first):
        // a later message cut leaves both read.
        Button apply{QString(), QStringLiteral("Apply"), {0, first}, [](MyDialog *page) {
                         auto *preview = page->findChild<QListWidget *>();
                         if (!preview)
                             return;
                         if (preview->count() == 0)
                             new QListWidgetItem(QStringLiteral("7.gif"), preview);
                         preview->setCurrentRow(preview->count() - 1);
                     }};
        r.buttons << apply;
    }
    // The keypad's list shows each message's text in its row, content bytes
    // 1-20 (record byte 0 on; the pattern's bytes are no UTF-8): messages 1
    // and 2 carry text.
    if (inPlace) {
        r.reads[first].withText(0, "Stair");
        r.reads[first + 1].withText(0, "Porch");
        r.shows << Shown{group, QStringLiteral("Stair")} << Shown{group, QStringLiteral("Porch")};
        // Each message's text in its row; a fixed text ends at its zero.
        r.reads[first].showingNothing();
        r.reads[first + 1].showingNothing();
        for (int n = 3; n <= 16; ++n)
            r.reads[first + n - 1].showing({textAt(0, width)});
    } else {
        // Message 1 is shown when the read completes: its lines from record
        // byte 0 on, width bytes each, carry text.
        r.reads[first].withText(0, "Lobby").withText(width, "Exit");
        r.shows << Shown{group, QStringLiteral("edit Lobby")} << Shown{group, QStringLiteral("edit Exit")};
        if (lines > 2 && !pictures) {
            r.reads[first].withText(2 * width, "Gate");
            r.shows << Shown{group, QStringLiteral("edit Gate")};
        }
        // Message 1's lines of fixed text end at their zeros; a line without
        // one is shown whole. The other messages show once picked.
        r.reads[first].showing(lines > 2 && pictures ? QVector<FieldAt>{textAt(2 * width, width)} : QVector<FieldAt>{});
        for (int n = 2; n <= 16; ++n)
            r.reads[first + n - 1].showingNothing();
    }
    // Message 1's picture number is the table's first 16 bits, high byte
    // first: 0x5A 0x7F, 23167, named with at least three digits.
    if (pictures) {
        r.shows << Shown{group, QStringLiteral("label 23167.gif")};
        r.reads[0].showing({numberAt(0, 2)});
    }
    r.spoiledReads = {0, first, first + 1, first + 15};
    return r;
}

// Music control by remote (a byte), the audio player's subnet, device, kind
// (1 the amplifier matrix) and zone, the eight commands of the first remote
// key (type, subnet, device, four parameters) and the music key pictures
// (any number of 16-bit picture numbers); Save writes status and zone
// address.
Row musicPage(const char *pageClass, int type, int firstKey)
{
    const QString zone = QStringLiteral("Music Zone Address Setting");
    Row r{QString::fromLatin1(pageClass), type, {}, {}};
    r.firmware = QByteArrayLiteral("Kez V3.40");
    r.reads << read(0xA126, QByteArray(), 1, zone, QStringLiteral("Failed To Get Music Status!")).showing({ticksAt(0)})
            << read(0x1934, QByteArray(), 4, zone, QStringLiteral("Failed To Get Music Zone Address Setting!"))
                   .showing({numberAt(0), numberAt(1), choiceAt(2), numberAt(3)});
    for (int n = 1; n <= 8; ++n)
        r.reads << read(0xDC2B, one(firstKey) + char(n), 7, QString(), QStringLiteral("Failed To Get %1th Command!").arg(n))
                       .showing(commandFields(typeFirst(Numbering::General)));
    // The next key picked: its commands, read as the first's.
    r.pickReads << underKey(readsOf(r.reads, 0xDC2B), 0, uchar(firstKey + 1));
    // The key pictures are kept for the picture dialog, not shown.
    r.reads << read(0xA146, bytes("06"), 8, QString(), QStringLiteral("Failed To Get Key Picture!"))
                   .mayBeShort(0)
                   .showingNothing();
    r.saves << save(zone, {write(0xA128, QByteArray(), 0), write(0x1936, QByteArray(), 1).answeredWith(bytes("F8"))});
    // Music control by remote (not 0: ticked), the player's subnet (90) and
    // device (127).
    r.shows << Shown{zone, QStringLiteral("tick 1")} << Shown{zone, QStringLiteral("edit 90")}
            << Shown{zone, QStringLiteral("edit 127")};
    r.spoiledReads = {0, 1, 2, 3, 9, 10};
    // An amplifier matrix (kind 1): a player with a room, whose audio row
    // the Save keeps.
    r.projectBytes << Row::HeldBytes{1, 2, bytes("01")};
    // The audio player's subnet and device IDs (90 and 127).
    r.shows << Shown{zone, QStringLiteral("edit 90")} << Shown{zone, QStringLiteral("edit 127")};
    return r;
}

// The gateway's record of the devices around it, answered in one frame:
// status 0, no Modbus, a record time and four empty sections.
QByteArray deviceStatusFrame(const QByteArray &)
{
    QByteArray frame = bytes("cccc0000" "00b7" "00" "01" "02" "0102030405060708" "00" "00" "65920080" "00000000");
    const int total = frame.size() + 2;
    frame[2] = char(total >> 8);
    frame[3] = char(total & 0xFF);
    const quint16 crc = crc16(reinterpret_cast<const uchar *>(frame.constData()), quint16(frame.size()));
    return frame + char(crc >> 8) + char(crc & 0xFF);
}

// The two subnet-ID limits, each a mode (1 a range, 2 a list, else none)
// and 16 data bytes (a range's From and To are its first two).
QVector<FieldAt> subnetLimits()
{
    QVector<FieldAt> out;
    for (int limit = 0; limit < 2; ++limit) {
        out << choiceAt(17 * limit);
        for (int i = 0; i < 16; ++i)
            out << numberAt(17 * limit + 1 + i);
    }
    return out;
}

// The gateway's device password (its own checksum decides whether it is
// taken, not its length), the status record, then the subnet limits of the
// device record and of the network side: a mode and 16 bytes each.
Row deviceStatusPage()
{
    const QString limits = QStringLiteral("Gateway Record Devices Info Subnet ID Limit");
    Row r{QStringLiteral("DeviceStatusTemplate0"), 32943, {}, {}};
    r.gatewayFrame = deviceStatusFrame;
    r.reads << read(0x201C, bytes("06"), 6, limits, QStringLiteral("Get Password (Time Out)!"))
                   .mayBeShort(0)
                   .completedBy([](QByteArray &record) {
                       const quint16 crc = crc16(reinterpret_cast<const uchar *>(record.constData()), 4);
                       record[4] = char(crc >> 8);
                       record[5] = char(crc & 0xFF);
                   })
                   .showingNothing()
            << statusRead(0x2024, 0x98, 34, limits,
                          QStringLiteral("Failed To Get Gateway Record Device Info Subnet ID Limit!"))
                   .showing(subnetLimits());
    r.saves << save(limits, {write(0x2024, bytes("99"), 1)});
    // The record limit's From and To edits show its data bytes 0 and 1 (127,
    // 164); the Net limit's From its data byte 0 at 18 (244).
    r.shows << Shown{QStringLiteral("Device Record Subnet ID Limit"), QStringLiteral("edit 127")}
            << Shown{QStringLiteral("Device Record Subnet ID Limit"), QStringLiteral("edit 164")}
            << Shown{QStringLiteral("Net->Kez Bus Subnet ID Limit"), QStringLiteral("edit 244")};
    r.unread << Unread{limits, QStringLiteral("Delete All Device Record Info"),
                       QStringLiteral("one command [0x95] that empties the gateway's device records; "
                                      "it writes nothing the page reads")};
    return r;
}

// The Zigbee gateway's page: the password with its status, then the record;
// nothing it reads is saved back (its one write deletes the records).
Row zigbeeDeviceStatusPage()
{
    Row r{QStringLiteral("DeviceStatusTemplate1"), 32943, {}, {}};
    r.gatewayFrame = deviceStatusFrame;
    // The password goes into the query only.
    r.reads << statusRead(0x2024, 0x06, 4, QStringLiteral("Device Status"), QStringLiteral("Failed To Get Password!"))
                   .showingNothing();
    r.unread << Unread{QStringLiteral("Gateway Record Devices Info"), QStringLiteral("Delete All Device Record Info"),
                       QStringLiteral("one command [0x95] that empties the gateway's device records; "
                                      "it writes nothing the page reads")};
    return r;
}

// The gateway's C-Bus group commands, read in pages of a page count, the
// records in the page and 8-byte records (type, subnet, device, four
// parameters, group): two pages of two records. The page saves no record
// it read (its writes delete commands; the editor writes one row).
Row cBusPage()
{
    const QString commands = QStringLiteral("Command");
    Row r{QStringLiteral("IPPortCBUSDlg"), 32952, {}, {}};
    for (int page = 0; page < 2; ++page)
        r.reads << read(0x2024, bytes("BE") + char(page), 2 + 2 * 8, commands, QStringLiteral("Failed To Get Command!"))
                       .withFixed(0, 2)
                       .list(1, 2, 8)
                       .pageOfList()
                       .showingEachItem(commandFields(typeFirst(Numbering::General)) + QVector<FieldAt>{numberAt(7)});
    // Add writes a command at the first group the list read leaves free,
    // Delete and Delete All drop what the list showed: none goes before a
    // whole list was read. Add's editor and Delete All's question are
    // closed unanswered should they open.
    const auto dismiss = [](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->button(QMessageBox::No) ? box->button(QMessageBox::No)->click() : box->reject();
        else
            modal->close();
        return true;
    };
    // The first record after page count and count: type, subnet (201),
    // device (238), four parameters, group number (167).
    r.shows << Shown{commands, QStringLiteral("167")} << Shown{commands, QStringLiteral("201")}
            << Shown{commands, QStringLiteral("238")};
    const QString buttons = QStringLiteral("C-BUS");
    for (const char *text : {"Add", "Delete", "Delete All"})
        r.buttons << Button{buttons, QString::fromLatin1(text), {0, 1}, nullptr, dismiss};
    return r;
}

} // namespace

QVector<Row> panelPageRows()
{
    return {messagePage("MessageTemplate0", 9010, 3, 16, true, false),
            messagePage("MessageTemplate1", 32812, 3, 16, false, false),
            messagePage("MessageTemplate2", 32788, 2, 16, false, false),
            messagePage("MessageTemplate3", 7070, 1, 20, false, true),
            musicPage("MusicTemplate0", 9010, 8),
            musicPage("MusicTemplate1", 32918, 1),
            deviceStatusPage(),
            zigbeeDeviceStatusPage(),
            cBusPage()};
}

QVector<Exemption> panelPageExemptions()
{
    return {};
}

} // namespace Conformance
