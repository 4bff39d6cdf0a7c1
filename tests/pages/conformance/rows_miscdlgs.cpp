// The dialogs of the logic diagram, the IR emitter, the AC command table, the
// mood pictures and the DALI device list: the one that reads its own records
// (the table commands) is made directly, those whose records their pages
// hand over are driven through the page.
#include "rows_miscdlgs.h"

#include "commandtabledialogs.h"
#include "commandtypes.h"
#include "dalihmldlg.h"
#include "dragorvelpicturectrl.h"
#include "familyrows.h"
#include "iremittercommentdlg.h"
#include "logictemplate18.h"
#include "logictopocommanddlg.h"
#include "logictopocommentdlg.h"
#include "logictopoctrl.h"
#include "logictopomainplatform.h"
#include "logictopopinsetupdlg.h"
#include "pagefixture.h"
#include "rows_logic.h"
#include "moodpicturedialogs.h"
#include "openedbypage.h"
#include "rows_dalipanel.h"
#include "rows_iremitter.h"
#include "rows_lightkey.h"
#include "threadwidgets.h"

#include <QComboBox>
#include <QTableWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace Conformance {

namespace {

const QString commands = QStringLiteral("Modify Commands");

QByteArray one(int value)
{
    return QByteArray(1, char(value));
}

// A text record that reads "Kez", ended by a zero.
Read &namedKez(Read &read)
{
    return read.withFixed(0, 'K').withFixed(1, 'e').withFixed(2, 'z').withFixed(3, 0);
}

// Logic number 2, table 3 of the diagram: device table 13. Its twenty
// commands are read as the dialog opens (0xDA1C [0, table, n]: the status,
// three bytes not used, then type, subnet, device, Prm1 to Prm4); an edited
// row goes out as 0xDA1E [0, table, n, type, subnet, device, Prm1 to Prm4],
// answered with the status 0xF8.
Row logicTableCommandDialog()
{
    Row r{QStringLiteral("LogicTopoCommandDlg"), 1108, {}, {}};
    r.make = [] {
        auto *dialog = new LogicTopoCommandDlg;
        dialog->logicNoText = QStringLiteral("2");
        dialog->tableNoText = QStringLiteral("3");
        return dialog;
    };
    r.opened = [](MyDialog *dialog) { static_cast<LogicTopoCommandDlg *>(dialog)->initDevice(); };
    Save rows = editedRows(commands, {}, typeIntoFirstRow(3));
    for (int n = 1; n <= 20; ++n) {
        const QByteArray key = bytes("000d") + one(n);
        r.reads << read(0xDA1C, key, 10, commands, QStringLiteral("Failed To Get %1th Command!").arg(n), bytes("F8"))
                       .keyNotEchoed()
                       .showing(commandFields(typeFirst(Numbering::Inputs, 3)));
        rows.writes << write(0xDA1E, key, n - 1).range(3).answeredWith(bytes("F8"));
    }
    r.saves << rows;
    r.spoiledReads = {0, 1, 19};
    // The odd pattern's first command: subnet 0xEE, device 0x13.
    r.shows << Shown{commands, QStringLiteral("238")} << Shown{commands, QStringLiteral("19")};
    return r;
}

// Opens the diagram of the page's logic number in the editor window, as the
// page's "&Modify Logic Diagram" does, and picks entry of the table menu of
// its first table; the window goes when the dialog it opened was taken.
std::function<void(MyDialog *)> diagramTableMenu(const QString &entry)
{
    return [entry](MyDialog *page) {
        auto *diagram = qobject_cast<LogicTemplate18 *>(page);
        if (!diagram)
            return;
        delete diagram->openEditor();
        diagram->onMenuModify();
        QPointer<LogicTopoMainPlatform> editor = diagram->openEditor();
        if (!editor)
            return;
        const bool read = QTest::qWaitFor([&editor] { return !editor || !editor->isThreadRunning(); }, 20000);
        QCoreApplication::processEvents();
        auto *canvas = read && editor ? editor->findChild<LogicTopoCtrl *>() : nullptr;
        if (canvas && !canvas->tables().isEmpty()) {
            const LogicTopoTable &first = canvas->tables().first();
            editor->customContextMenuRequested(QPoint(first.x + 10, first.y + 10));
            for (QMenu *menu : canvas->findChildren<QMenu *>()) {
                menu->hide();
                for (QAction *action : menu->actions()) {
                    if (action->text() == entry)
                        action->trigger();
                }
            }
        }
        delete editor;
    };
}

void takeTableComments(const LogicTopoCommentDlg &opened, LogicTopoCommentDlg &self)
{
    self.logicNo = opened.logicNo;
    self.table = opened.table;
}

// The diagram's table 1 of logic number 1, as its editor window read it
// with the page's reads: its comment (0xDA38 [0, logic, table]) and its
// output comment (0xDA30 [0, output]), each 20 bytes behind the status and
// the request. The comment dialog its table menu opens writes both as read
// unless edited: 0xDA3A [0, logic, table, 20 bytes] and 0xDA32 [0, output,
// 20 bytes], each answered with the status 0xF8.
Row logicTableCommentDialog()
{
    const QString comments = QStringLiteral("Modify Comment");
    Row r = readsOfPage(logicDiagramRows().first(), QStringLiteral("LogicTopoCommentDlg"), comments);
    r.make = [] {
        return new OpenedByPage<LogicTopoCommentDlg>(QStringLiteral("LogicTemplate18"),
                                                     diagramTableMenu(QStringLiteral("&Modify Comment")),
                                                     takeTableComments);
    };
    QVector<Write> writes;
    for (int i = 0; i < r.reads.size(); ++i) {
        const Read &read = r.reads.at(i);
        if (read.operation == 0xDA38 || read.operation == 0xDA30) {
            r.spoiledReads << i;
            writes << write(read.operation + 2, read.key, i).answeredWith(bytes("F8"));
        }
        if (read.operation == 0xDA38)
            namedKez(r.reads[i]);
        // The listed table's record names it table 1.
        if (read.operation == 0xDA18)
            r.reads[i].withFixed(2, 1);
        // The page's logic comments fill nothing of the dialog.
        if (read.operation == 0xDA2C)
            r.openerOnlyReads << i;
    }
    Save both = save(comments, writes);
    both.button = QStringLiteral("Modify");
    both.buttonOutside = true;
    r.saves << both;
    // The table comment, here always "Kez" (the bytes after its zero show
    // nothing), and the output comment; the diagram's other records are its own.
    showingOnly(r, {{0xDA38, {textAt(0, 3)}}, {0xDA30, {textAt(0, 20)}}});
    r.shows << Shown{comments, QStringLiteral("edit Kez")};
    return r;
}

void takeTablePins(const LogicTopoPinSetupDlg &opened, LogicTopoPinSetupDlg &self)
{
    self.logicNoText = opened.logicNoText;
    self.tableNoText = opened.tableNoText;
    self.tableRecord = opened.tableRecord;
}

// Types into the shown comment field of the group (at most 20 characters)
// a text with its last character changed (back: the text it held).
void typeIntoComment(QWidget *group, bool back)
{
    static QString was;
    for (QLineEdit *edit : group->findChildren<QLineEdit *>()) {
        if (!edit->isVisible() || edit->maxLength() != 20)
            continue;
        if (!back)
            was = edit->text();
        const QString text = back ? was : was.left(was.size() - 1) + (was.endsWith(QLatin1Char('1')) ? "2" : "1");
        PageFixture::typeInto(edit, text);
        QMetaObject::invokeMethod(edit, "editingFinished");
        return;
    }
}

// The diagram's table 1 with pin 1 a logic switch (type 6) of switch 3,
// whose comment the diagram reads as 0xDA28 [3]: the status, the switch,
// 20 bytes. The pin dialog the table menu opens writes nothing but that
// comment, and only once it was edited: 0xDA2A [3, 20 bytes], answered with
// the status 0xF8.
Row logicTablePinDialog()
{
    const QString pins = QStringLiteral("Modify Input Pins Configuration");
    Row r = readsOfPage(logicDiagramRows().first(), QStringLiteral("LogicTopoPinSetupDlg"), pins);
    r.make = [] {
        return new OpenedByPage<LogicTopoPinSetupDlg>(QStringLiteral("LogicTemplate18"),
                                                      diagramTableMenu(QStringLiteral("&Pin Setup")), takeTablePins);
    };
    for (int i = 0; i < r.reads.size(); ++i) {
        // Table 1: pin 1 a logic switch (type at 21) of switch 3 (its
        // second parameter, at 24); pins 2 to 4 invalid.
        if (r.reads.at(i).operation == 0xDA18) {
            r.reads[i].withFixed(2, 1).withFixed(21, 6).withFixed(24, 3);
            for (int pin = 1; pin < 4; ++pin)
                r.reads[i].withFixed(21 + 8 * pin, 0);
            r.spoiledReads << i;
        }
    }
    r.spoiledReads << r.reads.size();
    r.reads << read(0xDA28, bytes("03"), 20, pins, QStringLiteral("Failed To Get Logic Switch Comment!"),
                    bytes("F803"))
                   .keyNotEchoed();
    namedKez(r.reads.last());
    Save comment = save(pins, {write(0xDA2A, bytes("03"), r.reads.size() - 1).answeredWith(bytes("F8"))});
    comment.button = QStringLiteral("Apply");
    comment.buttonOutside = true;
    comment.onlyChanged = true;
    comment.edit = typeIntoComment;
    r.saves << comment;
    // Of the table: its delay and pin 1's switch status (the relation and the
    // switch number are kept here, the switch comment is always "Kez");
    // the diagram's other records are its own.
    showingOnly(r, {{0xDA18, {numberAt(9, 2), choiceAt(25)}}, {0xDA28, {textAt(0, 3)}}});
    r.shows << Shown{pins, QStringLiteral("edit Kez")} << Shown{pins, QStringLiteral("edit 3")};
    return r;
}

void takeAcCommands(const EditACControlCommandDlg &opened, EditACControlCommandDlg &self)
{
    self.srcTable = opened.srcTable;
    self.acControlIndex = opened.acControlIndex;
    self.acControlValue = opened.acControlValue;
    self.allowUPB = opened.allowUPB;
}

// The eight-AC page, AC 1, its infrared control "On/Off" (control value 4)
// picked: one command per parameter, "Off" (1) and "On" (2), read as 0xE0F4
// [AC, control, parameter]: the status, the AC, a byte not used, then
// number, type, subnet, device, Prm1 to Prm4. An edited row goes out as
// 0xE0F6 [AC, control, parameter, type, subnet, device, Prm1 to Prm4],
// answered with the status 0xF8.
Row acControlCommandDialog()
{
    const Row page = pageRow(acRows(), QStringLiteral("AirConditionerTemplate1"));
    Row r = readsOfPage(page, QStringLiteral("EditACControlCommandDlg"), commands);
    r.make = [] {
        const auto open = [](MyDialog *page) {
            QComboBox *controls = nullptr;
            for (QComboBox *combo : page->findChildren<QComboBox *>()) {
                if (combo->findText(QStringLiteral("On/Off")) >= 0)
                    controls = combo;
            }
            if (!controls)
                return;
            PageFixture::pick(controls, controls->findText(QStringLiteral("On/Off")));
            PageFixture::waitIdle(page);
            OpenedByPage<EditACControlCommandDlg>::clicking(QStringLiteral("Modify Commands..."))(page);
        };
        return new OpenedByPage<EditACControlCommandDlg>(QStringLiteral("AirConditionerTemplate1"), open,
                                                         takeAcCommands);
    };
    // The page's AC status fills nothing of the dialog: the commands it
    // shows are read by the control's pick, which comes whole.
    for (int i = 0; i < r.reads.size(); ++i) {
        if (r.reads.at(i).operation == 0xA12E)
            r.openerOnlyReads << i;
    }
    Save rows = editedRows(commands, {}, typeIntoFirstRow(3));
    for (int parameter = 1; parameter <= 2; ++parameter) {
        const QByteArray key = bytes("0004") + one(parameter);
        r.spoiledReads << r.reads.size();
        rows.writes << write(0xE0F6, key, r.reads.size()).range(2).answeredWith(bytes("F8"));
        r.reads << read(0xE0F4, key, 9, commands, QStringLiteral("Failed To Get AC Control Command!"), bytes("F800"))
                       .keyNotEchoed();
    }
    r.saves << rows;
    // The commands from their type (the number before it is not shown: the
    // parameter's name stands in its place); the page's records are its own.
    showingOnly(r, {{0xE0F4, commandFields(typeFirst(Numbering::General, 2))}});
    // The odd pattern's "Off" command: subnet 0xC9, device 0xEE.
    r.shows << Shown{commands, QStringLiteral("201")} << Shown{commands, QStringLiteral("238")};
    return r;
}

void takeMoodPictures(const MoodPictureDialog &opened, MoodPictureDialog &self)
{
    self.pictureList = opened.pictureList;
    self.nameList = opened.nameList;
    self.keyOffset = opened.keyOffset;
}

void takeTypedMoodPictures(const EditOrvelMoodPictureDlg &opened, EditOrvelMoodPictureDlg &self)
{
    takeMoodPictures(opened, self);
    self.keyTable = opened.keyTable;
    self.pictureTypeSupported = opened.pictureTypeSupported;
    self.pictureType = opened.pictureType;
}

void takeNewMoodPictures(const EditOrvelMoodPictureNewDlg &opened, EditOrvelMoodPictureNewDlg &self)
{
    takeMoodPictures(opened, self);
}

// Drags the first cell's picture onto the second (back: again, which puts
// both back).
void swapFirstCells(QWidget *group, bool)
{
    auto *grid = group->findChild<MoodPictureGrid *>();
    if (!grid || grid->cellCount() < 2)
        return;
    const QPoint from = grid->pictureLabel(0)->geometry().center();
    const QPoint to = grid->pictureLabel(1)->geometry().center();
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, to);
}

// The touch panel's moods page (keys from 13): the mood picture dialog its
// picture button opens saves, once a picture was moved, a picture byte per
// cell as 0xA148 [2, cells], answered with 0xF8; where the panel has a
// picture type (firmware 2.1 to 5.0) it first writes that type, 0x2024 [9F,
// type], answered with [9F, F8]. The four-tab panel (firmware 5.0 on) has
// twelve cells and no type.
struct MoodPanel
{
    const char *dialog;
    QByteArray firmware;
    const char *button;
    bool pictureType;
    int cells;
};

template <typename Dialog>
Row moodPictureDialog(const MoodPanel &panel, void (*take)(const Dialog &, Dialog &))
{
    const QString pictures = QStringLiteral("Modify Key Picture");
    Row page = pageRow(keyPageRows(), QStringLiteral("MoodsExtraTemplate1"));
    // The type-choice panel's row: the type, the 18 pictures, the 18 mood
    // keys' comments, the modes, the first key's command; the four-tab panel
    // reads no type, twelve of each and the modes of three keys a tab.
    QVector<Read> reads;
    const int typeReads = panel.pictureType ? 1 : 0;
    for (int i = 1 - typeReads; i < page.reads.size(); ++i) {
        Read read = page.reads.at(i);
        if (read.operation == 0xE004 && uchar(read.key.at(0)) >= 13 + panel.cells)
            continue;
        if (read.operation == 0xA146)
            read.length = panel.cells;
        if (read.operation == 0xE008 && !panel.pictureType)
            read.length = 12 + 3;
        reads << read;
    }
    page.reads = reads;
    page.firmware = panel.firmware;
    Row r = readsOfPage(page, QString::fromLatin1(panel.dialog), pictures);
    const QString button = QString::fromLatin1(panel.button);
    r.make = [button, take] { return new OpenedByPage<Dialog>(QStringLiteral("MoodsExtraTemplate1"), button, take); };
    // Cell 1 shows picture 14, named by key 14's comment.
    const int pictureRead = typeReads;
    r.reads[pictureRead].withFixed(0, 14);
    // The grid says which picture stands in each cell, captioned by the
    // comment of the key the picture is. While the others are moved, cell 2
    // holds key 13's picture and each further cell its own key's, so every
    // key's comment stands under a cell.
    QVector<FieldAt> cells;
    for (int cell = 1; cell < panel.cells; ++cell)
        cells << FieldAt{cell, 1, 'A', false, uchar(cell == 1 ? 13 : 13 + cell)};
    for (int i = 0; i < r.reads.size(); ++i) {
        Read &read = r.reads[i];
        if (i == pictureRead)
            read.showing(cells);
        else if (read.operation == 0xE004)
            read.showing({textAt(0, 20)});
        else if (read.operation == 0x2024)
            read.showing({choiceAt(1, 1)});
        else
            // The modes and the command stay on the opening page.
            read.showingNothing();
    }
    QVector<Write> writes;
    if (panel.pictureType)
        writes << write(0x2024, bytes("9F"), 0).range(1).answeredWith(bytes("9FF8"));
    writes << write(0xA148, bytes("02"), pictureRead).answeredWith(bytes("F8"));
    Save moved = editedRows(pictures, writes, swapFirstCells);
    r.saves << moved;
    r.spoiledReads = {pictureRead, pictureRead + 1, pictureRead + 2, r.reads.size() - 2};
    if (panel.pictureType)
        r.spoiledReads << 0;
    // Key 14's comment is the odd pattern's 20 bytes as UTF-8.
    r.shows << Shown{pictures, QStringLiteral("label ") + QString::fromUtf8(bytes("5a7fa4c9ee13385d82a7ccf1163b6085aacff419"))};
    return r;
}

void takeIrComment(const IREmitterCommentDlg &opened, IREmitterCommentDlg &self)
{
    self.irTable = opened.irTable;
    self.irNoText = opened.irNoText;
    self.commentText = opened.commentText;
    self.commentRaw = opened.commentRaw;
    self.showSlotTexts();
}

// The IR emitter page's slot IR NO. 2: its comment, read by the page in two
// parts of ten bytes (0xD90C [slot, part]: the status, three bytes not used,
// the ten bytes), handed to the comment dialog, which writes it in the same
// two parts, 0xD90E [slot, part, ten bytes], answered with the status 0xF8.
Row irCommentDialog()
{
    Row r = readsOfPage(pageRow(irEmitterRows(), QStringLiteral("IREmitterTemplate0")),
                        QStringLiteral("IREmitterCommentDlg"), QString());
    r.make = [] {
        // The slot enabled is the list's second row: picked, then its Comment.
        const auto openSecond = [](MyDialog *page) {
            const QList<QTableWidget *> tables = page->findChildren<QTableWidget *>();
            if (tables.isEmpty() || tables.first()->rowCount() < 2)
                return;
            emit tables.first()->itemClicked(tables.first()->item(1, 0));
            OpenedByPage<IREmitterCommentDlg>::clicking(QStringLiteral("Comment"))(page);
        };
        return new OpenedByPage<IREmitterCommentDlg>(QStringLiteral("IREmitterTemplate0"), openSecond, takeIrComment);
    };
    QVector<Write> writes;
    for (int i = 0; i < r.reads.size(); ++i) {
        if (r.reads.at(i).operation == 0xD90C)
            writes << write(0xD90E, r.reads.at(i).key, i).range(4).answeredWith(bytes("F8"));
    }
    Save comment = save(QString(), writes);
    comment.buttonOutside = true;
    // The two parts are one text: the comment's field.
    if (writes.size() == 2)
        comment.splitTexts << Save::SplitText{{0, 1}, writes.first().key.size()};
    r.saves << comment;
    r.spoiledReads = {0, 2, 3};
    // The comment's two parts, as the page's (the second behind the page's
    // first part without its end); the slot table's records name the one
    // slot in fixed bytes.
    for (Read &read : r.reads) {
        if (read.operation != 0xD90C)
            read.showingNothing();
        else
            read.showing({textAt(4, 10)});
    }
    // The slot's number as the page's table names it.
    r.shows << Shown{QString(), QStringLiteral("label 2")};
    return r;
}

void takeDaliLists(const DaliHMLDlg &opened, DaliHMLDlg &self)
{
    self.setLists(opened.informationList(), opened.foundList());
    self.fillDeviceTable();
}

// Clicks the first row of the device table and picks the next short address
// its editor offers (back: the one it showed before).
void pickOtherShortAddress(QWidget *group, bool back)
{
    static QString was;
    auto *table = group->findChild<QTableWidget *>();
    if (!table || table->rowCount() == 0)
        return;
    emit table->itemClicked(table->item(0, 0));
    auto *combo = qobject_cast<QComboBox *>(table->cellWidget(0, 2));
    if (!combo || combo->count() < 2)
        return;
    if (!back) {
        was = combo->currentText();
        PageFixture::pick(combo, (combo->currentIndex() + 1) % combo->count());
    } else {
        PageFixture::pick(combo, qMax(0, combo->findText(was)));
    }
}

// The DALI gateway's control page: its DALI information as read (two pages
// of two entries: short address, long address high, middle and low, kind),
// then "Scan New Device": 0x2002 [1] answered [1, F8], and the devices found
// in pages as the information, 0x2002 [2, page] answered [2, F8, page count,
// count, entries]. The device list dialog then shows the found devices by
// long address; its Save writes the short addresses the user changed,
// 0x2002 [6, packet 0, of 1, entries 1, short address, long address],
// answered [6, F8].
Row daliDeviceListDialog()
{
    const QString devices = QStringLiteral("Dali Device List");
    const Row page = pageRow(daliRows(), QStringLiteral("DaliControlDlg"));
    Row r{QStringLiteral("DaliHMLDlg"), page.type, {}, {}};
    r.firmware = page.firmware;
    for (const Read &read : page.reads) {
        if (read.button.isEmpty())
            r.reads << read;
    }
    // The second entry of each information page has no short address here;
    // the dialog declares itself what it shows.
    for (Read &read : r.reads) {
        read.fieldsPerItem = false;
        for (ByteAt &fixed : read.fixed) {
            if (fixed.first == 8)
                fixed.second = 0xFF;
        }
    }
    const auto open = [](MyDialog *control) {
        OpenedByPage<DaliHMLDlg>::clicking(QStringLiteral("Scan New Device"))(control);
        PageFixture::waitIdle(control);
        QCoreApplication::processEvents();
    };
    r.make = [open] { return new OpenedByPage<DaliHMLDlg>(QStringLiteral("DaliControlDlg"), open, takeDaliLists); };
    r.reads << read(0x2002, bytes("01"), 1, devices, QStringLiteral("Failed To Scan New Device!")).withFixed(0, 0xF8);
    const int found = r.reads.size();
    // The first device found has short address 5 (shown 6), the others
    // none (the second page repeats the first's long addresses).
    for (int p = 0; p < 2; ++p)
        r.reads << read(0x2002, bytes("02") + one(p), 3 + 2 * 5, devices, QStringLiteral("Failed To Scan New Device!"),
                        bytes("02F8"))
                       .keyNotEchoed()
                       .withFixed(1, 2)
                       .list(2, 3, 5)
                       .withFixed(3, p == 0 ? 5 : 0xFF)
                       .withFixed(7, 2)
                       .withFixed(8, 0xFF)
                       .pageOfList();
    for (Read &read : r.reads) {
        read.group = devices;
        // Of each device found, and of each the information lists with a
        // short address (the first of each page: the second has none and is
        // left out), the short address (kept here) and the long address;
        // its kind is not looked at.
        if (read.countOffset < 0)
            read.showingNothing();
        else if (read.key.startsWith(char(0x04)))
            read.showing({numberAt(read.first), numberAt(read.first + 1), numberAt(read.first + 2),
                          numberAt(read.first + 3)});
        else
            read.showingEachItem({numberAt(0), numberAt(1), numberAt(2), numberAt(3)});
    }
    // The information's own failures are the control page's row; here the
    // scan and its pages.
    r.spoiledReads = {found - 1, found, found + 1};
    Save addresses = save(devices, {write(0x2002, bytes("06000101"), found).range(3, 7).answeredWith(bytes("06F8"))});
    addresses.onlyChanged = true;
    addresses.buttonOutside = true;
    addresses.edit = pickOtherShortAddress;
    r.saves << addresses;
    // The odd pattern's first device found: long address 0xEE 0x13 0x38.
    r.shows << Shown{devices, QStringLiteral("0XEE1338")} << Shown{devices, QStringLiteral("6")};
    return r;
}

} // namespace

QVector<Row> miscDialogRows()
{
    return {logicTableCommandDialog(),
            logicTableCommentDialog(),
            logicTablePinDialog(),
            acControlCommandDialog(),
            moodPictureDialog<EditOrvelMoodPictureDlg>({"EditOrvelMoodPictureDlg", "Kez V3.00", "Picture&&Comment", true, 18},
                                                       takeTypedMoodPictures),
            moodPictureDialog<EditOrvelMoodPictureNewDlg>({"EditOrvelMoodPictureNewDlg", "Kez V5.00", "Picture", false, 12},
                                                          takeNewMoodPictures),
            irCommentDialog(),
            daliDeviceListDialog()};
}

} // namespace Conformance
