// The GSM module's SMS records, all under 0x2024 with a sub-command: the
// centre number and the reply setting (the reply repeats the sub-command, a
// byte it leaves unused, then the status), the nine phone numbers and the
// twenty SMS texts (sub-command, index, status). The page saves the first
// two; the SMS dialogs write the tables from what the page shows.
#include "rows_dialogs76.h"

#include "channel8limitdlg.h"
#include "channelautoreleasedlg.h"
#include "channelpage.h"
#include "channelpatchdlg.h"
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "channeltestdlg.h"
#include "digitalinputdialogs.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "threadwidgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace Conformance {

namespace {

QByteArray one(int value)
{
    return QByteArray(1, char(value));
}

Row gsmMessagePage()
{
    const QString centre = QStringLiteral("SMS Centre NO Setting");
    const QString reply = QStringLiteral("SMS Reply Setting");
    Row r{QStringLiteral("MessageTemplate4"), 32935, {}, {}};
    // The centre number; the reply flag and the ignore time.
    r.reads << read(0x2024, bytes("AE"), 16, centre, QStringLiteral("Failed To Get SMS Centre NO!"), bytes("00F8"))
                   .showing({textAt(0, 16)})
            << read(0x2024, bytes("B0"), 2, reply, QStringLiteral("Failed To Get SMS Reply Setting!"), bytes("00F8"))
                   .guardingSaves()
                   .showing({ticksAt(0), numberAt(1)});
    // The page counts as read, and saves, once both tables came whole: a
    // failure of any of their records ends job 1, leaves its table empty
    // and refuses both Saves.
    for (int i = 0; i < 9; ++i)
        r.reads << read(0x2024, bytes("A8") + one(i), 1 + 16 + 20, QStringLiteral("SMS Phone NO"),
                        QStringLiteral("Failed To Get %1th SMS Phone NO Information!").arg(i + 1), bytes("F8"))
                       .guardingSaves()
                       .showing({choiceAt(0), textAt(1, 16), textAt(17, 20)});
    for (int i = 0; i < 20; ++i)
        r.reads << read(0x2024, bytes("AC") + one(i), 1 + 32, QStringLiteral("SMS Content"),
                        QStringLiteral("Failed To Get %1th SMS Content Information!").arg(i + 1), bytes("F8"))
                       .guardingSaves()
                       .showing({choiceAt(0), textAt(1, 32)});
    r.saves << save(centre, {write(0x2024, bytes("AF00"), 0)}) << save(reply, {write(0x2024, bytes("B100"), 1)});
    r.spoiledReads = {0, 1, 2, 3, 10, 11, 12, 30};
    // The reply flag (not 0: ticked), and each phone number's status byte
    // (not 0: "Enable").
    r.shows << Shown{reply, QStringLiteral("tick 1")} << Shown{QStringLiteral("SMS Phone NO"), QStringLiteral("Enable")};
    return r;
}

} // namespace

QVector<Row> gsmMessageRows()
{
    return {gsmMessagePage()};
}

namespace {

// The channel page a dialog is opened from: one per page class, kept for
// the whole run (the dialogs take the device and the area from it).
ChannelPage *openerPage(const char *pageClass, int type)
{
    static QMap<QString, ChannelPage *> pages;
    ChannelPage *&page = pages[QString::fromLatin1(pageClass)];
    if (!page) {
        page = qobject_cast<ChannelPage *>(PageRegistry::create(QString::fromLatin1(pageClass), nullptr));
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
    }
    return page;
}

// Opens the editor of the first row's cell in column, as a click does, and
// gives it another value: the next item of a combo, a number one off in a
// line edit (back: what it held).
std::function<void(QWidget *, bool)> editFirstRowCell(int column)
{
    auto was = std::make_shared<QString>();
    auto index = std::make_shared<int>(-1);
    return [column, was, index](QWidget *group, bool back) {
        auto *table = group->findChild<QTableWidget *>();
        if (!table || table->rowCount() == 0)
            return;
        emit table->itemClicked(table->item(0, 0));
        QWidget *editor = table->cellWidget(0, column);
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            if (!back) {
                *index = combo->currentIndex();
                PageFixture::pick(combo, (qMax(0, *index) + 1) % qMax(1, combo->count()));
            } else {
                PageFixture::pick(combo, *index);
            }
        } else if (auto *line = editor ? (qobject_cast<QLineEdit *>(editor) ? qobject_cast<QLineEdit *>(editor)
                                                                          : editor->findChild<QLineEdit *>())
                                       : nullptr) {
            if (!back) {
                *was = line->text();
                const int value = was->toInt();
                PageFixture::typeInto(line, QString::number(value > 0 ? value - 1 : value + 1));
            } else {
                PageFixture::typeInto(line, *was);
            }
        }
    };
}

// Channel 8 of the one dimmer model: its lowest and its highest limit
// (selector, then a percent per channel, channels 1 to 8). A save sends
// both lists back, channel 8 from the fields and the other channels as
// read, so the limits of channels 1 to 7 are not lost.
Row channel8LimitDialog()
{
    Row r{QStringLiteral("Channel8LimitDlg"), 7098, {}, {}};
    r.firmware = QByteArrayLiteral("Kez V1.00");
    r.make = [] { return new Channel8LimitDlg; };
    r.opened = [](MyDialog *dialog) { dialog->refresh(); };
    // Channel 8's byte only is shown (channels 1 to 7 go back as read).
    r.reads << read(0xF016, bytes("00"), 8, QString(), QStringLiteral("Failed To Get Lowest Limit!")).showing({numberAt(7)})
            << read(0xF016, bytes("01"), 8, QString(), QStringLiteral("Failed To Get Highest Limit!")).showing({numberAt(7)});
    Save limits = save(QString(), {write(0xF018, bytes("00"), 0).answeredWith(bytes("00")),
                                   write(0xF018, bytes("01"), 1).answeredWith(bytes("01"))});
    limits.buttonOutside = true;
    r.saves << limits;
    // Channel 8's limits are byte 7 of each list: 5D, 93 percent.
    r.shows = {{QString(), QStringLiteral("edit 93")}};
    return r;
}

// A four-channel dimmer's auto release: the count, a release flag and a time
// code per channel, then each channel's comment. Save sends the count, the
// flags and the codes, rows left as they were with the bytes read; nothing
// unless a row was edited.
Row autoReleaseDialog()
{
    const int channels = 4;
    const QString group = QStringLiteral("Modify Auto Release In Current Area");
    Row r{QStringLiteral("ChannelAutoReleaseDlg"), 424, {}, {}};
    r.make = [] { return new ChannelAutoReleaseDlg(openerPage("ChannelTemplate0", 424)); };
    r.opened = [](MyDialog *dialog) { static_cast<ChannelAutoReleaseDlg *>(dialog)->loadHeader(); };
    // The flags of channels 1 to n, then their time codes.
    QVector<FieldAt> releases;
    for (int c = 0; c < channels; ++c)
        releases << choiceAt(1 + c) << numberAt(1 + channels + c);
    r.reads << read(0x2024, bytes("0C"), 1 + 2 * channels, group, QStringLiteral("Failed To Get Auto Release Information!"),
                    bytes("F8"))
                   .list(0, 1, 2)
                   .showing(releases);
    for (int c = 1; c <= channels; ++c)
        r.reads << read(0xF00E, one(c), 20, group, QStringLiteral("Get %1th Channel Comment (Time Out)!").arg(c))
                       .mayBeShort(0)
                       .showing({textAt(0, 20)});
    Save release = save(group, {write(0x2024, bytes("0D"), 0)});
    release.onlyChanged = true;
    release.buttonOutside = true;
    release.edit = editFirstRowCell(2);
    // The rows are a table: its first row's code edited after a failed read too.
    release.editsAfterFailure = true;
    r.saves << release;
    // Flags 7F A4 C9 EE (all enabled), then the time codes 13 38 5D 82: 19 s
    // for channel 1, 130 s for channel 4.
    r.shows = {{group, QStringLiteral("Enable")}, {group, QStringLiteral("19")}, {group, QStringLiteral("130")}};
    return r;
}

// The patch of a dimmer module: 8 blocks of 64 dimmer numbers, each read as
// the block number and 64 channel numbers (the request leads with a 1 the
// reply does not repeat). Save writes every block of the range shown (all
// of them), once a row was edited.
Row patchDialog()
{
    const QString group = QStringLiteral("Modify Patch");
    Row r{QStringLiteral("ChannelPatchDlg"), 600, {}, {}};
    r.make = [] { return new ChannelPatchDlg(openerPage("ChannelTemplate1", 600)); };
    r.opened = [](MyDialog *dialog) { static_cast<ChannelPatchDlg *>(dialog)->loadHeader(); };
    Save blocks = save(group, {});
    // A block's channel numbers, a byte per dimmer number.
    QVector<FieldAt> channels;
    for (int k = 0; k < 64; ++k)
        channels << numberAt(k);
    for (int b = 0; b < 8; ++b) {
        r.reads << read(0xF059, bytes("01") + one(b), 64, group, QStringLiteral("Failed To Get Patch Information!"),
                        one(b))
                       .keyNotEchoed()
                       .showing(channels);
        blocks.writes << write(0xF05B, one(b), b).answeredWith(bytes("F8") + one(b));
    }
    blocks.onlyChanged = true;
    blocks.buttonOutside = true;
    blocks.edit = editFirstRowCell(1);
    r.saves << blocks;
    // The range fields above the table name the blocks the Save sends.
    r.subsetSaves << Row::SubsetSave{group,
                                     [](MyDialog *dialog) {
                                         auto *patch = static_cast<ChannelPatchDlg *>(dialog);
                                         return qMakePair(patch->firstField(), patch->lastField());
                                     },
                                     1, 512, 64, 0xF05B};
    r.spoiledReads = {0, 1, 7};
    // All 512 dimmer numbers listed; in every block the channel byte 46 is
    // the odd pattern's one 0x00 (no dimmer number is 0).
    r.shows << Shown{group, QStringLiteral("rows 512")} << Shown{group, QStringLiteral("0")};
    return r;
}

// The load test of a four-channel dimmer: the lamp list (a count, a level
// per channel) with each lamp's comment, and the comment of the channel
// chosen (channel 9, no lamp) read by its button. Modify writes the typed
// comment of whichever channel is chosen: no record of a read.
Row loadTestDialog()
{
    const int channels = 4;
    const QString lamps = QStringLiteral("Lamp List");
    const QString address = QStringLiteral("Please Input Device Address And Channel NO");
    Row r{QStringLiteral("ChannelTestDlg"), 424, {}, {}};
    r.make = [] { return new ChannelTestDlg; };
    r.opened = [](MyDialog *dialog) {
        auto *test = static_cast<ChannelTestDlg *>(dialog);
        test->loadSettings();
        PageFixture::waitIdle(test);
        test->findChild<QSpinBox *>()->setValue(9);
    };
    // A lamp's level shows as the lamp on (any level but 0) or off.
    r.reads << read(0x0033, QByteArray(), 1 + channels, lamps, QStringLiteral("Failed To Get Lamp List Information!"))
                   .list(0, 1, 1)
                   .showingEachItem({numberAt(0)});
    for (int c = 1; c <= channels; ++c)
        r.reads << read(0xF00E, one(c), 20, lamps, QStringLiteral("Get Channel NO.%1 Comment (Time Out)!").arg(c))
                       .mayBeShort(0)
                       .showing({textAt(0, 20)});
    r.reads << read(0xF00E, one(9), 20, address, QStringLiteral("Get Channel NO.9 Comment (Time Out)!"))
                   .mayBeShort(0)
                   .byButton(QStringLiteral("Read Channel Comment"))
                   .showing({textAt(0, 20)});
    Save modify = save(address, {write(0xF010, one(9), -1).anyAnswerSucceeds()});
    modify.button = QStringLiteral("Modify Channel Comment");
    modify.command = true;
    r.saves << modify;
    // The odd pattern: four lamps (all levels non-zero), each named by its
    // comment (5A 7F A4 ... 19 as UTF-8; an item reads with its check state,
    // 0); channel 9's comment read.
    const QString comment = QString::fromUtf8(bytes("5a7fa4c9ee13385d82a7ccf1163b6085aacff419"));
    r.shows << Shown{lamps, QStringLiteral("items 4")} << Shown{lamps, comment + QStringLiteral(" 0")}
            << Shown{address, QStringLiteral("edit ") + comment};
    return r;
}

} // namespace

QVector<Row> channelDialogRows()
{
    return {channel8LimitDialog(), autoReleaseDialog(), patchDialog(), loadTestDialog()};
}

QVector<Exemption> channelDialogExemptions()
{
    return {};
}

namespace {

// A four-input module's enable flags, a byte per input with no status;
// Save writes them back, then four zero bytes under 0x015A.
Row digitalInputEnableDialog()
{
    const int inputs = 4;
    const QString group = QStringLiteral("Enable Digital Input");
    Row r{QStringLiteral("DigitalInputEnableDlg"), 118, {}, {}};
    r.make = [] {
        auto *dialog = new DigitalInputEnableDlg;
        dialog->inputCount = inputs;
        return dialog;
    };
    r.opened = [](MyDialog *dialog) { static_cast<DigitalInputEnableDlg *>(dialog)->initDevice(); };
    r.reads << read(0x0128, QByteArray(), inputs, group, QStringLiteral("Failed To Get Enable!"))
                   .showing({ticksAt(0), ticksAt(1), ticksAt(2), ticksAt(3)});
    Save flags = save(group, {write(0x012A, QByteArray(), 0).answeredWith(bytes("F8")),
                              write(0x015A, QByteArray(inputs, '\0'), -1).answeredWith(bytes("F8"))});
    flags.buttonOutside = true;
    r.saves << flags;
    // The odd pattern's four flags (5A 7F A4 C9) are all non-zero.
    r.shows << Shown{group, QStringLiteral("tick 1")};
    return r;
}

// The status dialog as the page starts it; a refresh polls once more and
// gives the reply time to land (it comes beside any job, on the bus socket).
class PolledStatus : public DigitalInputStatusDlg
{
public:
    void refresh() override
    {
        const QString before = statusView->toPlainText();
        startPolling();
        (void)QTest::qWaitFor([&] { return statusView->toPlainText() != before; }, 2000);
    }
};

// A four-input module's live contacts: the poll 0x012C is answered by
// 0x012D [0xF8, the count 4, four bytes it skips, four statuses]. Contact 1
// is disconnected (1), contact 2 disabled (2); the odd pattern's last two
// statuses (0x5D, 0x82) are any other value: connected. Each paragraph
// ends with two line feeds. The count is the device's, not the reply's
// items: with four inputs shown the statuses follow four skipped bytes
// whatever it says. Nothing is saved.
Row digitalInputStatusDialog()
{
    const QString group = QStringLiteral("Status");
    Row r{QStringLiteral("DigitalInputStatusDlg"), 32937, {}, {}};
    r.make = [] {
        // The tool's own address, which the replies are sent to.
        subId = QString::number(busSocket.ownSubnetId());
        devId = QString::number(busSocket.ownDeviceId());
        auto *dialog = new PolledStatus;
        dialog->inputCount = 4;
        return dialog;
    };
    r.reads << read(0x012C, QByteArray(), 9, group, QString(), bytes("F8"))
                   .withFixed(0, 4)
                   .withFixed(5, 1)
                   .withFixed(6, 2)
                   .pollReply()
                   .showing({choiceAt(5), choiceAt(6), choiceAt(7), choiceAt(8)});
    r.shows << Shown{group, QStringLiteral("text Dry Contact 1 Status:Disconnect!\n\nDry Contact 2 Status:Disable!\n\n"
                                           "Dry Contact 3 Status:Connect!\n\nDry Contact 4 Status:Connect!\n\n")};
    return r;
}

} // namespace

QVector<Row> digitalInputDialogRows()
{
    return {digitalInputEnableDialog(), digitalInputStatusDialog()};
}

QVector<Exemption> digitalInputDialogExemptions()
{
    return {};
}

QVector<Exemption> irLearnerExemptions()
{
    return {{QStringLiteral("IREmitterPage1"),
             QStringLiteral("talks to the IR learner on a COM port, not on the bus; the code it reads goes into the "
                            "code library, never back to a device (its frames are tried in tst_irlearner)")}};
}

} // namespace Conformance
