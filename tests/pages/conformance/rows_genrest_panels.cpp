// The colour-LCD panel, the image setting pages and the dialogs of the
// panel and converter General pages that keep records of their own.
#include "rows_genrest.h"

#include "busconvertergeneralpage.h"
#include "editwhitelistdlg.h"
#include "familyrows.h"
#include "generalrows.h"
#include "openedbypage.h"
#include "orvelpanelpictures.h"
#include "pagefixture.h"
#include "pageflagdialog.h"
#include "picturecells.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QTest>

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));

QByteArray key(uchar a)
{
    return QByteArray(1, char(a));
}

// A page-flag dialog as its General page opens it: one flag byte per page
// box after the sub-command; the save sends them back after the same
// sub-command, answered by the status.
template<typename Dialog>
Row pageFlags(const char *dialogClass, int type, uchar sub, int flags, const char *title)
{
    Row row{QString::fromLatin1(dialogClass), type, {}, {}};
    row.make = [] { return new Dialog; };
    row.opened = [](MyDialog *dialog) {
        dialog->firmwareVersion = 3.2f;
        static_cast<Dialog *>(dialog)->initDevice();
    };
    // A box per flag byte, ticked when it is not 0.
    QVector<FieldAt> boxes;
    for (int i = 0; i < flags; ++i)
        boxes << choiceAt(i);
    row.reads << read(0xA146, key(sub), flags, QString(), QStringLiteral("Failed To Get %1!").arg(QLatin1String(title)))
                     .showing(boxes);
    Save saved = save(QString(), {write(0xA148, key(sub), 0).answeredWith(f8)});
    saved.buttonOutside = true;
    row.saves << saved;
    // No flag byte of the odd pattern is 0: every box ticked.
    row.shows << Shown{QString(), QStringLiteral("tick 1")};
    return row;
}

// The whitelist dialog as the bus converter's page opens it: the page reads
// the list in its job 1 and hands its table over, so the dialog's refresh is
// the page's.
class OpenedWhitelist : public EditWhitelistDlg
{
public:
    OpenedWhitelist()
    {
        connect(&opener, &MyDialog::signalsMessage, this, &MyDialog::signalsMessage);
    }
    void refresh() override
    {
        opener.setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
        opener.refresh();
        PageFixture::waitIdle(&opener);
        clearRows();
        srcTable = opener.whitelist();
        initDevice();
    }

private:
    GeneralTemplate78 opener;
};

// An image setting page of lighting icons: its picture-number table read in
// groups (the group number, then OFF and ON numbers, two bytes each, per key);
// a cell's Write sends its key's entry. Key 1 holds built-in icons 18 and 19,
// which go out as numbers; a number past the built-in ones would send a
// picture instead. A cell says the ON and OFF numbers it holds: shown lists
// them for some cells of the odd pattern.
Row lightingIcons(const char *pageClass, int type, int groups, int keysPerGroup, const QStringList &shown)
{
    const QString group = QStringLiteral("Image Setting");
    Row row{QString::fromLatin1(pageClass), type, {}, {}};
    for (int g = 1; g <= groups; ++g) {
        // Each key's OFF and ON numbers, painted in its cell.
        QVector<FieldAt> numbers;
        for (int k = 0; k < keysPerGroup; ++k)
            numbers << numberAt(4 * k, 2) << numberAt(4 * k + 2, 2);
        Read table = read(0xA146, key(uchar(g)), 4 * keysPerGroup, group, QStringLiteral("Failed To Get Image!"))
                         .showing(numbers);
        // The cells show the table only once every group came.
        if (g > 1)
            table.guardingSaves();
        row.reads << table;
    }
    row.reads[0].withFixed(0, 0x00).withFixed(1, 18).withFixed(2, 0x00).withFixed(3, 19);
    // Only a missing reply fails the entry's write.
    Save entry = save(group, {write(0xA148, bytes("0000"), 0).range(0, 4).anyAnswerSucceeds()});
    entry.button = QStringLiteral("Write");
    // Another icon chosen for key 1 (as the gallery would), then its own;
    // a picture that takes no press (its table held, its read failed)
    // opens no gallery.
    auto was = std::make_shared<QPair<int, int>>();
    entry.edit = [was](QWidget *box, bool back) {
        auto *cell = box->findChild<LightIconCtrl *>();
        if (!cell || !cell->onCell()->isEnabled())
            return;
        if (!back)
            *was = qMakePair(cell->flagOn(), cell->flagOff());
        cell->setFlagNO(back ? was->first : was->first + 1, was->second);
    };
    row.saves << entry;
    for (const QString &numbers : shown)
        row.shows << Shown{group, QStringLiteral("painted ") + numbers};
    return row;
}

// The touch screen's main pictures as its General page hands them to "Edit
// Main Picture" ("Pages Show", after the page read them). The panel's list
// of twelve: its first two slots hold Music (3) and Weather (7), the rest
// the pattern's numbers, "Empty" for any but 1 to 9. Save sends the whole
// list once a picture was moved (0xA148 [0x21, the numbers]), answered by
// the status; the edit drags the first picture onto the second, as the user
// does, and back.
Row mainPicturesDialog()
{
    const QString modify = QStringLiteral("Modify Main Picture");
    Row row = readsOfPage(pageRow(panelGeneralRows2(), QStringLiteral("GeneralTemplate19")),
                          QStringLiteral("OrvelPagesShowDlg"), modify);
    const int list = int(row.reads.size()) - 1;
    Read &pictures = row.reads[list];
    pictures.length = 12;
    // A list the panel does not give is one the dialog cannot show: the page
    // says so when asked to open it.
    pictures.failed = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");
    pictures.withFixed(0, 3).withFixed(1, 7);
    // The dialog shows the first nine slots' pictures (1: one of 1 to 9,
    // which have names; 0 and 'A' show "Empty"; the other slots are kept),
    // nothing of the page's other records.
    QVector<FieldAt> slotsShown;
    for (int at = 0; at < 9; ++at)
        slotsShown << choiceAt(at, 1);
    for (Read &read : row.reads)
        read.showingNothing();
    pictures.showing(slotsShown);
    row.make = [] {
        return new OpenedByPage<OrvelPagesShowDlg>(
            QStringLiteral("GeneralTemplate19"), QStringLiteral("Pages Show"),
            [](const OrvelPagesShowDlg &opened, OrvelPagesShowDlg &self) { self.mainPictures = opened.mainPictures; },
            [](OrvelPagesShowDlg &self) { self.loadMainPictures(); });
    };
    Save saved = save(modify, {write(0xA148, key(0x21), list).answeredWith(f8)});
    saved.buttonOutside = true;
    saved.onlyChanged = true;
    saved.editsAfterFailure = true;
    saved.edit = [](QWidget *group, bool) {
        auto *control = group->findChild<OrvelMainPictureCtrl *>();
        if (!control)
            return;
        const auto centre = [control](int slot) { return control->pictureCell(slot)->geometry().center(); };
        QTest::mousePress(control, Qt::LeftButton, {}, centre(0));
        QTest::mouseRelease(control, Qt::LeftButton, {}, centre(1));
    };
    row.saves << saved;
    row.buttons << Button{QString(), QStringLiteral("Reset"), {list}};
    // The page's own write-back of a display record it corrected.
    row.notices << 0xE012;
    row.shows << Shown{modify, QStringLiteral("label Music")} << Shown{modify, QStringLiteral("label Weather")}
              << Shown{modify, QStringLiteral("label Empty")};
    return row;
}

} // namespace

QVector<Row> panelAndImageRows()
{
    QVector<Row> rows;

    // The colour-LCD panel from 3.2 (touch chip, lock pages, IR method):
    // manual programming; the back colours of theme 0, which names the
    // user-defined theme 5 in use, so theme 5 is read too (after the status:
    // theme, theme in use, four colours); the LED luminance (ten bytes after
    // the status); the IR method (no status).
    {
        Row row{QStringLiteral("GeneralTemplate9"), 9010, {}, {}};
        row.firmware = QByteArrayLiteral("Kez V3.20");
        const QString manual = QStringLiteral("Manual Programming");
        const QString back = QStringLiteral("Back Color Setting");
        const QString luminance = QStringLiteral("LED Luminance Setting");
        const QString ir = QStringLiteral("IR Emitter Type");
        row.reads << read(0x0280, QByteArray(), 1, manual, QStringLiteral("Failed To Get Manual Programming!"))
                         .showing({choiceAt(0)});
        // The theme in use shows, after its two theme bytes, the main back,
        // main line and menu line colours' red, green and blue (the fourth
        // slot, bytes 8 to 10, is sent as the main line's); theme 0 only
        // names it.
        QVector<FieldAt> colours;
        for (int at : {2, 3, 4, 5, 6, 7, 11, 12, 13})
            colours << numberAt(at);
        for (uchar theme : {uchar(0), uchar(5)})
            row.reads << read(0xA138, key(theme), 14, back, QStringLiteral("Failed To Get Back Color Setting!"), f8)
                             .keyNotEchoed()
                             .withFixed(0, theme)
                             .withFixed(1, 5)
                             .showing(theme == 5 ? colours : QVector<FieldAt>());
        // Theme 1 picked: its colours, read as theme 5's.
        Read picked = row.reads.last();
        picked.key = key(1);
        picked.fixed[0] = ByteAt(0, 1);
        row.pickReads << picked;
        // After the two theme bytes: the main back colour's red (byte 2) and
        // the menu line colour's blue (byte 13).
        row.shows << Shown{back, QStringLiteral("edit 164")} << Shown{back, QStringLiteral("edit 59")};
        // The jump page ('h': "Music") and its delay (30 s), the LCD limits,
        // the dim delay (60: "1 minute"; 0 shows the first, "30 seconds"),
        // the display-time tick, the lock delay, the button limits and the
        // touch chip (2: "GT9137"); the IR method (1: "Auto IR Method"). The
        // two low limits move to 32, under the 50 the page corrects a low
        // limit above to.
        row.reads << read(0xE010, QByteArray(), 10, luminance, QStringLiteral("Failed To LED Luminance Setting (Time Out)!"), f8)
                         .showing({choiceAt(0, 'h'), choiceAt(1, 30), numberAt(2), FieldAt{3, 1, 0x20}, choiceAt(4, 60),
                                   choiceAt(5), choiceAt(6, 30), numberAt(7), FieldAt{8, 1, 0x20}, choiceAt(9, 2)})
                  << read(0x2024, key(0x9E), 1, ir, QStringLiteral("Failed To Get IR Emitter Type!"))
                         .showing({choiceAt(0, 1)});
        // The save ticks "Use" where the theme in use was, and sends the main
        // line colour once more in the fourth slot.
        row.saves << save(manual, {write(0x0282, QByteArray(), 0).answeredWith(f8)})
                  << save(back, {write(0xA136, QByteArray(), 2).fixes(1, 1).copies(5, 8, 3).answeredWith(f8)})
                  << save(luminance, {write(0xE012, QByteArray(), 3).answeredWith(f8)})
                  << save(ir, {write(0x2024, key(0x9F), 4)});
        rows << row;
    }

    // Key 1: OFF 18, ON 19 as fixed; key 2: OFF 0xEE13, ON 0x385D (record
    // bytes 4 to 7); on the 64 x 64 page key 7 is the first of group 2
    // (OFF 0x5A7F, ON 0xA4C9), on the 75 x 75 page key 12 the last of its
    // one group (OFF 0xB6DB, ON 0x0025).
    rows << lightingIcons("ImageSettingTemplate0", 9010, 5, 6,
                          {"ON picture 19, OFF picture 18", "ON picture 14429, OFF picture 60947",
                           "ON picture 42185, OFF picture 23167"})
         << lightingIcons("ImageSettingTemplate1", 32812, 1, 12,
                          {"ON picture 19, OFF picture 18", "ON picture 14429, OFF picture 60947",
                           "ON picture 37, OFF picture 46811"});
    // The comment pictures, kind 1, numbered on the bus by the cell's index:
    // cell 17 of the 192 x 64 page (1536 bytes, sent here as eight chunks of
    // 192), cell 1 of the 160 x 40 page (800 bytes, five chunks of 160).
    const auto commentPicture = [](const char *choice, int cell, int bytes, int chunkBytes) {
        return Row::ChunkedPicture{QString::fromLatin1(choice), cell, 1, bytes, chunkBytes, 0xA132, 0xA134};
    };
    rows[rows.size() - 2].chunkedPictures << commentPicture("Comment Picture(Pixel:192 X 64)", 16, 1536, 192);
    rows[rows.size() - 1].chunkedPictures << commentPicture("Comment Picture(Pixel:160 X 40)", 0, 800, 160);

    rows << pageFlags<PexaPageSettingDlg>("PexaPageSettingDlg", 9010, 0x21, 19, "Pages Setting Status")
         << pageFlags<PexaPageShowDlg>("PexaPageShowDlg", 9010, 0x21, 19, "Pages Show Status")
         << pageFlags<PexaLockPageDlg>("PexaLockPageDlg", 9010, 0x23, 14, "Lock Pages Status")
         << pageFlags<OrvelPagesLockDlg>("OrvelPagesLockDlg", 32812, 0x23, 16, "Pages Lock Status")
         << pageFlags<PageShowTemplate0>("PageShowTemplate0", 33092, 0x21, 7, "Pages Show Status");
    rows << mainPicturesDialog();

    // The whitelist: 16 entries (status, subnet, device) and the complement
    // of their sum; the dialog sends the whole list once a row was edited.
    {
        const QString group = QStringLiteral("Modify Whitelist Address Information");
        Row row{QStringLiteral("EditWhitelistDlg"), 33078, {}, {}};
        row.make = [] { return new OpenedWhitelist; };
        // Each entry's status (not 0: "Enable"), subnet and device; the
        // complement of their sum is the device's own.
        QVector<FieldAt> entries;
        for (int at = 0; at < 48; at += 3)
            entries << choiceAt(at) << numberAt(at + 1) << numberAt(at + 2);
        row.reads << read(0x2024, bytes("6802"), 49, group, QStringLiteral("Failed To Get Whitelist Address Information!"), f8)
                         .completedBy([](QByteArray &record) {
                             uchar sum = 0;
                             for (int i = 0; i < 48; ++i)
                                 sum = uchar(sum + uchar(record.at(i)));
                             record[48] = char(~sum);
                         })
                         .showing(entries);
        // Entry 1's subnet ID (byte 1) and entry 16's device ID (byte 47).
        row.shows << Shown{group, QStringLiteral("127")} << Shown{group, QStringLiteral("37")};
        Save list = save(group, {write(0x2024, bytes("6803"), 0).answeredWith(bytes("6803f8"))});
        list.onlyChanged = true;
        list.buttonOutside = true;
        list.edit = stepTableCombo(1);
        row.saves << list;
        rows << row;
    }
    return rows;
}

QVector<Exemption> panelAndImageExemptions()
{
    return {
        {QStringLiteral("ImageSettingTemplate2"),
         QStringLiteral("no device record: job 1 reads only the firmware; each cell moves its picture in chunks")},
        {QStringLiteral("DNSUnlockPasswordDlg"), QStringLiteral("no device record: it checks the installer's password")},
        {QStringLiteral("RestorePasswordDlg"),
         QStringLiteral("no device record: the factory restore it sends behind its password is a command")},
        {QStringLiteral("ImageGalleryDlg"),
         QStringLiteral("no device record: it picks a picture from the local collection for a cell")},
        {QStringLiteral("EditRegistrationPlatformDlg"),
         QStringLiteral("its accounts come over HTTP from the registration server; its bus writes are single-account commands")},
    };
}

} // namespace Conformance
