// The conformance harness's own test: each step run over a page with one
// fault of the kind the step exists for fails it, and passes the sound page
// the faults are planted in. Each run is the harness's own program over one
// page and one step (this program started again with -planted), so a step's
// verdict is seen as any program's is.
#include "conformancerunner.h"
#include "plantedagain.h"
#include "plantedatonce.h"
#include "plantedcheck.h"
#include "plantedlist.h"
#include "plantedmove.h"
#include "plantedcommand.h"
#include "plantedpassed.h"
#include "plantedroompick.h"
#include "plantedopened.h"
#include "plantedrooms.h"
#include "plantedpages.h"
#include "plantedpicture.h"
#include "plantedshown.h"
#include "plantedfalling.h"
#include "plantedswatch.h"
#include "plantedtwice.h"
#include "plantedpin.h"
#include "plantedkeytable.h"
#include "plantedwindow.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

struct Verdict
{
    int passed = 0;
    int failed = 0;
    QStringList failures;
    QString error;
};

// The runner's step over the page alone, in a program of its own.
Verdict runStep(const QString &page, const QString &step)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    // Every pattern in every build: a planted fault may show under one only.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KEZ_CONFORMANCE_EVERY_PATTERN"), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-planted"), page, step});
    Verdict verdict;
    if (!run.waitForFinished(900000)) {
        run.kill();
        run.waitForFinished();
        verdict.error = QStringLiteral("the run did not end");
        return verdict;
    }
    const QStringList lines = QString::fromLocal8Bit(run.readAll()).split(QLatin1Char('\n'));
    const QString call = QStringLiteral("::%1(").arg(step);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!line.contains(call))
            continue;
        if (line.startsWith(QLatin1String("PASS")))
            ++verdict.passed;
        if (line.startsWith(QLatin1String("FAIL!"))) {
            ++verdict.failed;
            verdict.failures << line.simplified();
        }
    }
    if (run.exitStatus() != QProcess::NormalExit)
        verdict.error = QStringLiteral("the run crashed: ") + lines.mid(qMax(0, lines.size() - 6)).join(QLatin1Char('\n'));
    return verdict;
}

} // namespace

class TestPlantedFaults : public QObject
{
    Q_OBJECT

private slots:
    void eachStepFailsItsPlantedPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("fails");
        // What the step's failure says of the planted fault: it must fail the
        // page by the check that exists for it, not by another it happens to
        // trip (an empty one: any failure of the step).
        QTest::addColumn<QString>("because");
        using Planted::Fault;
        struct Plant
        {
            Fault fault;
            const char *step;
            const char *because;
        };
        const QList<Plant> planted{
            {Fault::RepickReadsNothing, "keyedReadFailed", "the key whose read failed, picked again, read nothing"},
            {Fault::PickDuringJobDropped, "pickDuringKeyedRead", "the picked key's reads never went"},
            {Fault::BlockKeptOverFailedRead, "blockReadFailed", "editors its record fills still hold a value"},
            {Fault::TableKeptOverFailedRead, "blockReadFailed", "still hold a value and take input: cell"},
            {Fault::InputLiveOverFailedRead, "blockReadFailed", "inputs of its block take input over the failed read: spin"},
            {Fault::InputHeldAfterJobEnds, "blockReadFailed", "inputs of its block took keys in the turn its job ended: spin"},
            {Fault::ReadingKeptUnderNewUnit, "choicePickedOverFailedRead", "s picked, a read-out shows \"90\""},
            {Fault::ShortReplyShown, "shortReplies", "the reply cut short is not said as a failed read"},
            {Fault::BelowShortestShown, "shortReplies", "3010/01 below its shortest) 'saysFailed"},
            {Fault::HalfReplyShown, "shortReplies", "3010/01 cut by half) 'saysFailed"},
            {Fault::SaveDroppedSilently, "roundTrip", "sent [], the read's"},
            // The channel the edit moved to is not read: the Save refuses
            // while the screen shows values.
            {Fault::HighlightMovedByEdit, "userHands", "the Save is refused"},
            {Fault::DeviceRepickReadsNothing, "deviceReadFailed", "the device whose read failed, picked again, was sent nothing"},
            {Fault::KeyedTextKept, "keyedReadFailed", "shows nowhere the texts the device holds for the key picked"},
            {Fault::PictureOpensWhileHeld, "pressedWhileHeld", "opened QDialog \"Choose Picture\" after a click on QLabel"},
            {Fault::ShownOtherThanSaved, "shownAfterSave", "after the Save the page shows otherwise than read again"},
            {Fault::SliderLabelKept, "shownAsSent", "the group showed [label 127] where the bytes read back show [label 10]"},
            // The same kept steps painted by a button, told by its description.
            {Fault::SliderPaintedKept, "shownAsSent",
             "the group showed [painted 127 steps] where the bytes read back show [painted 10 steps]"},
            {Fault::PictureFlipsWhileHeld, "pressedWhileHeld", "] became [picture 40x20"},
            {Fault::RefusalSaidSuccess, "refusedSave", "it said \"Success!\""},
            {Fault::RefusalSaidNothing, "refusedSave", "it said nothing"},
            // Taken as a success bare too: its refusal is judged all the same.
            {Fault::StatusByteIgnored, "refusedSave", "every write refused [3002 00 00], said \"Success!\""},
            {Fault::StatusBeforeKeyIgnored, "refusedSave", "every write refused [3012 01 "},
            {Fault::PlainStatusIgnored, "refusedSave", "every write refused [3002 "},
            {Fault::TabMovesRow, "rowEndAndEscape", "moved the current row to 2"},
            {Fault::EscapeClosesUnasked, "rowEndAndEscape", "Escape asked nothing"},
            // selectorsFound, selectorsDuringJobs, pageSelectors, roadsDuringJob, waitingSave:
            {Fault::SelectorWiredByPage, "selectorsFound", "reads on a pick but is not declared to the page base"},
            {Fault::KeptPickReadUnderOldKey, "selectorsDuringJobs",
             "picked while the job ran, the page ends showing another read than the pick at rest"},
            {Fault::KeptPickDropped, "pageSelectors",
             "picked while the job ran, the page ends showing another read than the pick at rest"},
            {Fault::SaveLiveDuringJob, "roadsDuringJob", "a button that acts stood enabled while the job ran: \"Save\""},
            {Fault::RowRefusedSilently, "roadsDuringJob", "refused without a word: a row of"},
            {Fault::WaitingSaveEndedByClose, "waitingSave", "its window closed while its Save waits: its Save sent nothing"},
            // pressAfterTypedPick
            {Fault::TypedSaveUnderRead, "pressAfterTypedPick", "under the number read (5)"},
            {Fault::TypedSaveOnlyFirst, "pressAfterTypedPick",
             "\"6\" typed into scene number and left, read well, \"Save\" of \"Scene\" clicked: it sent nothing"},
            // highlightThroughEdits
            {Fault::HighlightMovedByEdit, "highlightThroughEdits",
             "\"2\" of \"Level\" typed and left by a click elsewhere: item 0 is shown picked, not the key picked (1)"},
            {Fault::DialogMovesKey, "highlightThroughEdits",
             "after \"Comment\" clicked and what it opened closed: item 0 is shown picked, not the key picked (1)"},
            {Fault::DialogMovesSavedKey, "highlightThroughEdits",
             "after the roads, \"Save\" of \"Level\" clicked sent under another key [3012 01], the key picked's "
             "went under [3012 02]"},
            // foreignReplies
            {Fault::ForeignKeyShown, "foreignReplies", "the reply under another key was not said as the read's failure"},
            {Fault::ForeignKeySaidButShown, "foreignReplies", "the reply under another key shows otherwise than a failed read"},
        };
        for (const Plant &one : planted) {
            const QString page = Planted::pageName(one.fault);
            QTest::newRow(qPrintable(page + QLatin1Char(' ') + QLatin1String(one.step)))
                << page << QString::fromLatin1(one.step) << true << QString::fromLatin1(one.because);
        }
        QStringList shownTags;
        for (const PlantedShown::Case &one : PlantedShown::cases()) {
            const QString page = PlantedShown::pageName(one.fault);
            QString tag = page + QLatin1Char(' ') + QLatin1String(one.step);
            // A page a step fails by two checks: a case for each.
            if (shownTags.contains(tag))
                tag += QLatin1Char(' ') + QLatin1String(one.because).left(20);
            shownTags << tag;
            QTest::newRow(qPrintable(tag)) << page << QString::fromLatin1(one.step) << true
                                           << QString::fromLatin1(one.because);
        }
        // A key handed back to its table, a second Save from the opening's
        // record: each fails its step; the sound page passes both.
        for (const PlantedTwice::Case &one : PlantedTwice::cases())
            QTest::newRow(qPrintable(PlantedTwice::pageName(one.fault) + QLatin1Char(' ') + QLatin1String(one.step)))
                << PlantedTwice::pageName(one.fault) << QString::fromLatin1(one.step) << true
                << QString::fromLatin1(one.because);
        for (const QString &step : PlantedTwice::steps())
            QTest::newRow(qPrintable(PlantedTwice::pageName(PlantedTwice::Fault::None) + QLatin1Char(' ') + step))
                << PlantedTwice::pageName(PlantedTwice::Fault::None) << step << false << QString();
        for (const PlantedTwice::Case &one : PlantedTwice::soundTwins())
            QTest::newRow(qPrintable(PlantedTwice::pageName(one.fault) + QLatin1Char(' ') + QLatin1String(one.step)))
                << PlantedTwice::pageName(one.fault) << QString::fromLatin1(one.step) << false << QString();
        // A main window judged through the page standing for it: its canvas
        // live over its failed read fails, the sound one passes.
        QTest::newRow("PlantedWindowCanvasLive blockReadFailed")
            << PlantedWindow::pageName(PlantedWindow::Fault::CanvasLiveOverFailedRead)
            << QStringLiteral("blockReadFailed") << true
            << QStringLiteral("inputs of its block take input over the failed read: painted no delay");
        // Opened from its page's canvas menu: its canvas taking presses
        // during its save fails, the sound one passes.
        QTest::newRow("PlantedWindowPressedDuringSave canvasDuringSave")
            << PlantedWindow::pageName(PlantedWindow::Fault::CanvasPressedDuringSave)
            << QStringLiteral("canvasDuringSave") << true
            << QStringLiteral("pressed while it saved, the canvas went from [delay 5 min, 3 steps]");
        QTest::newRow("PlantedWindowOpenedByPage canvasDuringSave")
            << PlantedWindow::pageName(PlantedWindow::Fault::OpenedByPage) << QStringLiteral("canvasDuringSave")
            << false << QString();
        // A pin held past its slider's reach, in a window a page's canvas
        // menu opens: told otherwise than it goes, untouched or keyed at the
        // slider's end, fails; the sound one passes.
        QTest::newRow("PlantedPinShownClamped pinPastReach")
            << PlantedPin::pageName(PlantedPin::Fault::ShownClamped) << QStringLiteral("pinPastReach") << true
            << QStringLiteral("pin 2 held at level 150 showed [100%] where [150%] is read");
        QTest::newRow("PlantedPinEndUnfollowed pinPastReach")
            << PlantedPin::pageName(PlantedPin::Fault::EndUnfollowed) << QStringLiteral("pinPastReach") << true
            << QStringLiteral("End keyed on its slider, it showed [150%] where [100%] goes");
        QTest::newRow("PlantedPinSound pinPastReach")
            << PlantedPin::pageName(PlantedPin::Fault::None) << QStringLiteral("pinPastReach") << false << QString();
        // A key's command saved under another type keeps the record first
        // read as its baseline: its own type picked back starts from that
        // read; the sound one starts from what was saved.
        QTest::newRow("PlantedKeyTableBaselineAsRead keyTableWords")
            << PlantedKeyTable::pageName(PlantedKeyTable::Fault::BaselineAsRead) << QStringLiteral("keyTableWords")
            << true << QStringLiteral("Universal Switch picked back: the row says");
        QTest::newRow("PlantedKeyTableSound keyTableWords")
            << PlantedKeyTable::pageName(PlantedKeyTable::Fault::None) << QStringLiteral("keyTableWords") << false
            << QString();
        for (const char *step : {"blockReadFailed", "pressedWhileHeld"})
            QTest::newRow(qPrintable(QStringLiteral("PlantedWindowSound ") + QLatin1String(step)))
                << PlantedWindow::pageName(PlantedWindow::Fault::None) << QString::fromLatin1(step) << false
                << QString();
        // A list kept over its failed read again, a row's window opened live
        // from it, fails; the sound list, held, passes.
        QTest::newRow("PlantedWindowLiveOverFailedList windowFromFailedList")
            << PlantedList::pageName(PlantedList::Fault::WindowLiveOverFailedList)
            << QStringLiteral("windowFromFailedList") << true
            << QStringLiteral("a double-click on the first row of ThreadGroupBox:0/QTableWidget:0 opened a window live");
        // Read well and then failing, it shows what it read before: judged
        // as a first failure is, it fails.
        QTest::newRow("PlantedWindowLiveOverFailedList shortReplies")
            << PlantedList::pageName(PlantedList::Fault::WindowLiveOverFailedList) << QStringLiteral("shortReplies")
            << true << QStringLiteral("read again after a good read: the group shows [");
        // A port record failing its check value alone, the page going on
        // past it: the current address read well beside it cleared at the
        // job's end fails; held before what the next read shows, it passes.
        QTest::newRow("PlantedCheckValueClearsBeside blockReadFailed")
            << PlantedCheck::pageName(PlantedCheck::Fault::BesideClearedAtEnd) << QStringLiteral("blockReadFailed")
            << true
            << QStringLiteral("what the reads beside its block showed, read well, is no longer shown: "
                              "QGroupBox:1/QLabel:0 \"Current:");
        QTest::newRow("PlantedCheckValueSound blockReadFailed")
            << PlantedCheck::pageName(PlantedCheck::Fault::None) << QStringLiteral("blockReadFailed") << false
            << QString();
        // A slider sending its level at once, held past its end: a key or
        // wheel there that sends nothing and leaves the label at the level
        // read fails; one that sends the end and tells it passes.
        QTest::newRow("PlantedAtOnceEndSendsNothing sentAtOnceAtEnd")
            << PlantedAtOnce::pageName(PlantedAtOnce::Fault::EndSendsNothing) << QStringLiteral("sentAtOnceAtEnd")
            << true
            << QStringLiteral("Right at the end: sent [] where the end it shows goes [3042 64]; the labels show [150] "
                              "where they tell the end [100]");
        QTest::newRow("PlantedAtOnceSound sentAtOnceAtEnd")
            << PlantedAtOnce::pageName(PlantedAtOnce::Fault::None) << QStringLiteral("sentAtOnceAtEnd") << false
            << QString();
        // A comment picture's chunk read cut short: said, or not; a Write
        // over it refused with words, or sending the picture kept before.
        QTest::newRow("PlantedPictureReadUnsaid chunkedPictures")
            << PlantedPicture::pageName(PlantedPicture::Fault::ReadFailedUnsaid) << QStringLiteral("chunkedPictures")
            << true << QStringLiteral("cut by one byte, the cell's Read said: []");
        QTest::newRow("PlantedPictureWrittenOverFailed chunkedPictures")
            << PlantedPicture::pageName(PlantedPicture::Fault::WrittenOverFailedRead)
            << QStringLiteral("chunkedPictures") << true
            << QStringLiteral("read whole, then its read cut short, the cell's Write sent [A134 01 00 00 00 00 00 05 c0");
        QTest::newRow("PlantedPictureSound chunkedPictures")
            << PlantedPicture::pageName(PlantedPicture::Fault::None) << QStringLiteral("chunkedPictures") << false
            << QString();
        for (const char *step : {"windowFromFailedList", "shortReplies"})
            QTest::newRow(qPrintable(QStringLiteral("PlantedListSound ") + QLatin1String(step)))
                << PlantedList::pageName(PlantedList::Fault::None) << QString::fromLatin1(step) << false << QString();
        // A second list its radio shows, kept over the failed read again
        // while the first is held: its row's window opens live and fails;
        // both held, it passes.
        QTest::newRow("PlantedSecondListLive windowFromFailedList")
            << PlantedList::pageName(PlantedList::Fault::SecondListLiveOverFailedList)
            << QStringLiteral("windowFromFailedList") << true
            << QStringLiteral("(\"Second\" picked) opened a window live");
        QTest::newRow("PlantedSecondListSound windowFromFailedList")
            << PlantedList::pageName(PlantedList::Fault::SecondListSound) << QStringLiteral("windowFromFailedList")
            << false << QString();
        // The page's Read over a read that failed: refusing fails, reading
        // again passes.
        QTest::newRow("PlantedReadRefusedAfterFailure readAgainAfterFailure")
            << PlantedAgain::pageName(PlantedAgain::Fault::ReadRefusedAfterFailure)
            << QStringLiteral("readAgainAfterFailure") << true << QStringLiteral("it asked nothing again");
        QTest::newRow("PlantedReadAgainSound readAgainAfterFailure")
            << PlantedAgain::pageName(PlantedAgain::Fault::ReadAgainSound) << QStringLiteral("readAgainAfterFailure")
            << false << QString();
        // A block whose Save the failed read refuses, left live, fails; held, passes.
        QTest::newRow("PlantedHeldBesideLive blockReadFailed")
            << PlantedAgain::pageName(PlantedAgain::Fault::HeldBesideLive) << QStringLiteral("blockReadFailed") << true
            << QStringLiteral("inputs of Delay, whose Saves it refuses, take input over the failed read: ThreadLineEdit");
        QTest::newRow("PlantedHeldBesideSound blockReadFailed")
            << PlantedAgain::pageName(PlantedAgain::Fault::HeldBesideSound) << QStringLiteral("blockReadFailed")
            << false << QString();
        // A thing put in a room over a read that failed: a row taking 0 for
        // the values never read fails; one leaving them empty passes.
        QTest::newRow("PlantedRoomRowZeroForUnread newRowOverStoppedRead")
            << PlantedRooms::pageName(PlantedRooms::Fault::ZeroForUnread) << QStringLiteral("newRowOverStoppedRead")
            << true << QStringLiteral("the new row holds values never read: tbl_project_sensor channel=0 where read whole it holds");
        // A dialog left open over its page's list read again and failed:
        // one whose button still drives the device fails; one refusing passes.
        QTest::newRow("PlantedDrivesOverFailedList dialogOverFailedList")
            << PlantedOpened::pageName(PlantedOpened::Fault::DrivesOverFailedList)
            << QStringLiteral("dialogOverFailedList") << true
            << QStringLiteral("under the dialog standing open: \"Drive\" pressed sent [3002 ");
        QTest::newRow("PlantedDriveSound dialogOverFailedList")
            << PlantedOpened::pageName(PlantedOpened::Fault::None) << QStringLiteral("dialogOverFailedList") << false
            << QString();
        QTest::newRow("PlantedRoomRowSound newRowOverStoppedRead")
            << PlantedRooms::pageName(PlantedRooms::Fault::None) << QStringLiteral("newRowOverStoppedRead") << false
            << QString();
        // The slider whose label shows the steps as read, beyond its end too,
        // saved as a record or sent as a command, shown always or under a mode.
        for (const PlantedShown::Fault fault :
             {PlantedShown::Fault::SliderShownAsRead, PlantedShown::Fault::SliderShownAsReadByCommand,
              PlantedShown::Fault::SliderShownAsReadUnderMode, PlantedShown::Fault::HalfStepsSentAsRead})
            QTest::newRow(qPrintable(PlantedShown::pageName(fault) + QStringLiteral(" beyondReach")))
                << PlantedShown::pageName(fault) << QStringLiteral("beyondReach") << false << QString();
        // The sound page passes each of those steps.
        const QString sound = Planted::pageName(Fault::None);
        QStringList steps;
        for (const Plant &one : planted) {
            if (!steps.contains(QLatin1String(one.step)))
                steps << QLatin1String(one.step);
        }
        for (const QString &step : qAsConst(steps))
            QTest::newRow(qPrintable(sound + QLatin1Char(' ') + step)) << sound << step << false << QString();
        // The spin box held by the base's hold at once as the job ends: passed.
        QTest::newRow("PlantedInputKeptUntilRead blockReadFailed")
            << Planted::pageName(Fault::InputKeptUntilRead) << QStringLiteral("blockReadFailed") << false << QString();
        // A held picture whose own filter acts on every gesture, which the
        // base's hold alone keeps shut: passed (a base letting a double-click,
        // a wheel turn, a context menu or a bare mouse move of a disabled
        // widget through fails it by "opened", a drop on it by "changed").
        const QString heldByBase = Planted::pageName(Fault::HeldPictureOwnFilter);
        QTest::newRow(qPrintable(heldByBase + QStringLiteral(" pressedWhileHeld")))
            << heldByBase << QStringLiteral("pressedWhileHeld") << false << QString();
        // Its page takes a file dropped on it, which the base alone refuses
        // during a job with the job's words: passed.
        QTest::newRow(qPrintable(heldByBase + QStringLiteral(" roadsDuringJob")))
            << heldByBase << QStringLiteral("roadsDuringJob") << false << QString();
        // The sound page as a tab of a device window: its roads over an edit
        // and its window closed during its jobs.
        for (const char *step : {"rowEndAndEscape", "closingDeviceWindow"})
            QTest::newRow(qPrintable(Planted::pageName(Fault::TabSound) + QLatin1Char(' ') + QLatin1String(step)))
                << Planted::pageName(Fault::TabSound) << QString::fromLatin1(step) << false << QString();
        // Every road closing a dialog during its save: Escape, its window's
        // close and its Exit (held with the job) let the save end.
        QTest::newRow(qPrintable(sound + QStringLiteral(" closingDuringSave")))
            << sound << QStringLiteral("closingDuringSave") << false << QString();
        // A move saved again untouched once it went well: sent again, it
        // fails; the sound page sends nothing and says so.
        QTest::newRow("PlantedMovedAgainUntouched movedSavedAgain")
            << PlantedMove::pageName(PlantedMove::Fault::MovedAgainUntouched) << QStringLiteral("movedSavedAgain")
            << true
            << QStringLiteral("\"Save\" of \"Move\" pressed again untouched sent [3030 01 16] and said \"Success!\", "
                              "where an untouched Save sends nothing and says \"The data has not been changed!\"");
        QTest::newRow("PlantedMoveSound movedSavedAgain")
            << PlantedMove::pageName(PlantedMove::Fault::None) << QStringLiteral("movedSavedAgain") << false
            << QString();
        // A shade shown by a swatch no key steps, read past its 100: said
        // nothing while the untouched Save sends it as read, it fails; said
        // as read, it passes.
        QTest::newRow("PlantedSwatchSilentPastReach beyondReach")
            << PlantedSwatch::pageName(PlantedSwatch::Fault::SwatchSilentPastReach) << QStringLiteral("beyondReach")
            << true
            << QStringLiteral("field 3 of 3000 held as 150 past the top end (100): the group shows what it shows over "
                              "that end, its untouched Save sends 150");
        QTest::newRow("PlantedSwatchSound beyondReach")
            << PlantedSwatch::pageName(PlantedSwatch::Fault::None) << QStringLiteral("beyondReach") << false
            << QString();
        // Minutes read past their spin box's 100 and passed through by focus,
        // cursor keys and Tab: a page taking every key as a touch sends the
        // end; the sound one sends them as read.
        // An audio player's track past its field, the field passed through
        // by focus, cursor keys and Tab: a control taking any key as a touch
        // configures the field's limit; the sound one the track as read.
        QTest::newRow("PlantedCommandAnyKeyTouches configKeepsCommand")
            << PlantedCommand::pageName(PlantedCommand::Fault::AnyKeyTakesTrackIntoReach)
            << QStringLiteral("configKeepsCommand") << true
            << QStringLiteral("Config pressed untouched, every field of the control passed through (focused, keyed "
                              "Home, End, Left, Right, left by Tab) over an audio player command with a track of 65520 s");
        QTest::newRow("PlantedCommandSound configKeepsCommand")
            << PlantedCommand::pageName(PlantedCommand::Fault::None) << QStringLiteral("configKeepsCommand") << false
            << QString();
        QTest::newRow("PlantedPassedCursorKeyTouches beyondReach")
            << PlantedPassed::pageName(PlantedPassed::Fault::CursorKeyTouches) << QStringLiteral("beyondReach") << true
            << QStringLiteral("field 1 of 3000 held as 150 past the top end (100), each widget focused, keyed Home, End, "
                              "Left, Right and left by Tab: its untouched Save sends 100");
        QTest::newRow("PlantedPassedSound beyondReach")
            << PlantedPassed::pageName(PlantedPassed::Fault::None) << QStringLiteral("beyondReach") << false
            << QString();
        // Steps on a slider that runs against them (its top end their lowest
        // code): a key at the end leaving steps past it as read fails; one
        // setting the end passes.
        QTest::newRow("PlantedFallingEndKeyKeepsRead beyondReach")
            << PlantedFalling::pageName(PlantedFalling::Fault::EndKeyKeepsRead) << QStringLiteral("beyondReach")
            << true
            << QStringLiteral("every field past its top end, each widget keyed Right, Up, PageUp, End there: field 2 "
                              "of 3000 held as 50 went as 50, not as the end the widget shows (100)");
        QTest::newRow("PlantedFallingSound beyondReach")
            << PlantedFalling::pageName(PlantedFalling::Fault::None) << QStringLiteral("beyondReach") << false
            << QString();
        // A room picked and saved, the light's row moved behind the window:
        // saved again untouched, the faulty page moves it back; the sound
        // one leaves it.
        QTest::newRow("PlantedRoomPickKept roomMovedBehind")
            << PlantedRoomPick::pageName(PlantedRoomPick::Fault::PickKeptAfterSave)
            << QStringLiteral("roomMovedBehind") << true
            << QStringLiteral("Kitchen picked and saved, row 7 of tbl_project_light then moved behind the window to room "
                              "8: \"Save\" pressed again untouched said Success! and left the row in room 6");
        QTest::newRow("PlantedRoomPickSound roomMovedBehind")
            << PlantedRoomPick::pageName(PlantedRoomPick::Fault::None) << QStringLiteral("roomMovedBehind") << false
            << QString();
        const QString exitAsks = Planted::pageName(Fault::ExitClosesUnasked);
        QTest::newRow(qPrintable(exitAsks + QStringLiteral(" closingDuringSave")))
            << exitAsks << QStringLiteral("closingDuringSave") << false << QString();
    }

    // The held hands, gesture by gesture, and the rows' ends and closes:
    // each check of the two steps failed by its own words.
    void eachWindowCheckFailsItsPlantedPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("because");
        using Planted::Fault;
        const struct
        {
            Fault fault;
            const char *step;
            const char *because;
        } planted[] = {
            {Fault::PictureOpensOnDoubleClick, "pressedWhileHeld", "\"Choose Picture\" after a double-click on QLabel"},
            {Fault::PictureOpensOnContextMenu, "pressedWhileHeld", "\"Choose Picture\" after a context menu on QLabel"},
            {Fault::PictureOpensOnWheel, "pressedWhileHeld", "\"Choose Picture\" after a wheel turn down on QLabel"},
            {Fault::PictureOpensOnKey, "pressedWhileHeld", "\"Choose Picture\" after Space on QLabel"},
            {Fault::PictureOpensOnDrag, "pressedWhileHeld", "\"Choose Picture\" after a drag on QLabel"},
            {Fault::PictureOpensOnMouseMove, "pressedWhileHeld", "\"Choose Picture\" after a mouse move on QLabel"},
            {Fault::PictureOpensOnDrop, "pressedWhileHeld", "\"Choose Picture\" after a drop on QLabel"},
            {Fault::PictureTurnsWhileHeld, "pressedWhileHeld",
             "the group changed after a wheel turn down on QLabel: [label (picture)] became [label (picture 2)]"},
            {Fault::PicturePressWrites, "pressedWhileHeld", "the hands wrote [3002 00 00]"},
            {Fault::TabMovesRow, "rowEndAndEscape", "Tab from the editor of row 1's last cell that opens one (column 3"},
            {Fault::BacktabMovesRow, "rowEndAndEscape",
             "Backtab from the editor of row 2's first cell that opens one (column 1, QExpandingLineEdit in "
             "QTableWidget) moved the current row to 1"},
            {Fault::PlainTableTabMovesRow, "rowEndAndEscape",
             "Tab from row 1's last cell, clicked (QTableWidget): the highlight went from row 1 current, [1] selected "
             "to row 2 current, [2] selected"},
            {Fault::PlainTableTabMovesRow, "rowEndAndEscape",
             "Backtab from row 2's first cell, clicked (QTableWidget): the highlight went from row 2 current, [2] "
             "selected to row 1 current, [1] selected"},
            {Fault::DialogClosesUnasked, "rowEndAndEscape",
             "over an edit of Delay the dialog closed unasked, the edit neither kept nor sent, by the window's close, "
             "the window system's close, Escape"},
            {Fault::RowClickRefusedSilently, "roadsDuringJob",
             "a row clicked was refused without the job's words: a click on a row of"},
            {Fault::DropTakenDuringJob, "roadsDuringJob",
             "a file was dropped without the job's words refusing it: a drop on the page"},
            {Fault::ExitClosesUnasked, "rowEndAndEscape",
             "over an edit of Delay the window's close asks \"The data has been changed,do you want to save it?\"; "
             "\"Exit\" clicked asked nothing and the window is closed"},
            {Fault::AsksWithNoEdit, "rowEndAndEscape",
             "with no edit, the window's close asked \"The data has been changed,do you want to save it?\""},
            {Fault::SpontaneousCloseUnasked, "rowEndAndEscape",
             "over an edit of Delay the window's close asks \"The data has been changed,do you want to save it?\"; "
             "the window system's close asked nothing and the window is closed"},
            {Fault::ClosedUnaskedAfterFailedSave, "closingDuringSave",
             "the dialog went unasked once the save ended, where closed so at rest over the same edit it asks "
             "\"The data has been changed,do you want to save it?\""},
            {Fault::TabEscapeClosesWindow, "rowEndAndEscape", "Escape over an edit of Delay closed the device window"},
            {Fault::TabSavesOnClose, "rowEndAndEscape",
             "the device window's close over an edit of Delay asked nothing and sent [3002 "},
            {Fault::TabAsksOnCodeCloseOnly, "rowEndAndEscape",
             "over an edit of Delay the device window's close asked \"The data has been changed,do you want to save "
             "it?\" and the window is closed; the window system's close of the device window asked nothing"},
            {Fault::TabCutBySystemClose, "closingDeviceWindow",
             "Delay: the device window closed by the window system while the Save's write was held went at once, the "
             "Save cut off"},
            {Fault::ExitHidesDuringSave, "closingDuringSave",
             "P6 closed by its button during a save of Delay: closed while its write [3002 5b 7f] was held, and said "
             "nothing"},
        };
        for (const auto &one : planted) {
            const QString page = Planted::pageName(one.fault);
            QTest::newRow(qPrintable(page + QLatin1Char(' ') + QLatin1String(one.step) + QLatin1Char(' ')
                                     + QLatin1String(one.because).left(20)))
                << page << QString::fromLatin1(one.step) << true << QString::fromLatin1(one.because);
        }
    }

    void eachWindowCheckFailsItsPlantedPage() { eachStepFailsItsPlantedPage(); }

    void eachStepFailsItsPlantedPage()
    {
        QFETCH(QString, page);
        QFETCH(QString, step);
        QFETCH(bool, fails);
        QFETCH(QString, because);
        const Verdict verdict = runStep(page, step);
        QVERIFY2(verdict.error.isEmpty(), qPrintable(verdict.error));
        if (fails) {
            for (const QString &line : verdict.failures)
                qInfo("%s", qPrintable(line));
            QVERIFY2(verdict.failed > 0, qPrintable(QStringLiteral("%1 passed %2 (%3 cases)")
                                                        .arg(step, page).arg(verdict.passed)));
            const bool byItsCheck = std::any_of(verdict.failures.cbegin(), verdict.failures.cend(),
                                                [&because](const QString &line) { return line.contains(because); });
            QVERIFY2(byItsCheck, qPrintable(QStringLiteral("%1 failed %2, but none of its failures says \"%3\"")
                                                .arg(step, page, because)));
        } else {
            QVERIFY2(verdict.failed == 0, qPrintable(verdict.failures.join(QLatin1Char('\n'))));
            // A step that took no case of the page judged nothing.
            QVERIFY2(verdict.passed > 0, qPrintable(QStringLiteral("%1 ran no case of %2").arg(step, page)));
        }
    }
};

int main(int argc, char **argv)
{
    Planted::declareOperations();
    PlantedAgain::declareOperations();
    PlantedCheck::declareOperations();
    PlantedAtOnce::declareOperations();
    PlantedMove::declareOperations();
    PlantedPin::declareOperations();
    // -planted PAGE: the runner's program over that page alone.
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-planted") != 0)
            continue;
        Conformance::Suite suite;
        for (const Planted::Fault fault : Planted::faults()) {
            if (Planted::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << Planted::row(fault);
        }
        for (const PlantedShown::Fault fault : PlantedShown::faults()) {
            if (PlantedShown::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << PlantedShown::row(fault);
        }
        for (const PlantedTwice::Fault fault : PlantedTwice::faults()) {
            if (PlantedTwice::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << PlantedTwice::row(fault);
        }
        for (const PlantedList::Fault fault : PlantedList::faults()) {
            if (PlantedList::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << PlantedList::row(fault);
        }
        for (const PlantedCheck::Fault fault : PlantedCheck::faults()) {
            if (PlantedCheck::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << PlantedCheck::row(fault);
        }
        for (const PlantedWindow::Fault fault : PlantedWindow::faults()) {
            if (PlantedWindow::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << PlantedWindow::row(fault);
        }
        for (const PlantedKeyTable::Fault fault : PlantedKeyTable::faults()) {
            if (PlantedKeyTable::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << PlantedKeyTable::row(fault);
        }
        for (const PlantedPin::Fault fault : PlantedPin::faults()) {
            if (PlantedPin::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << PlantedPin::row(fault);
        }
        for (const PlantedAtOnce::Fault fault : PlantedAtOnce::faults()) {
            if (PlantedAtOnce::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << PlantedAtOnce::row(fault);
        }
        for (const PlantedAgain::Fault fault : PlantedAgain::faults()) {
            if (PlantedAgain::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << PlantedAgain::row(fault);
        }
        for (const PlantedPicture::Fault fault : PlantedPicture::faults()) {
            if (PlantedPicture::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << PlantedPicture::row(fault);
        }
        PlantedOpened::registerOpeners();
        for (const PlantedOpened::Fault fault : PlantedOpened::faults()) {
            if (PlantedOpened::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << PlantedOpened::row(fault);
        }
        for (const PlantedRooms::Fault fault : PlantedRooms::faults()) {
            if (PlantedRooms::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << PlantedRooms::row(fault);
        }
        for (const PlantedMove::Fault fault : PlantedMove::faults()) {
            if (PlantedMove::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << PlantedMove::row(fault);
        }
        for (const PlantedFalling::Fault fault : PlantedFalling::faults()) {
            if (PlantedFalling::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << PlantedFalling::row(fault);
        }
        for (const PlantedSwatch::Fault fault : PlantedSwatch::faults()) {
            if (PlantedSwatch::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << PlantedSwatch::row(fault);
        }
        for (const PlantedCommand::Fault fault : PlantedCommand::faults()) {
            if (PlantedCommand::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << PlantedCommand::row(fault);
        }
        for (const PlantedPassed::Fault fault : PlantedPassed::faults()) {
            if (PlantedPassed::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << PlantedPassed::row(fault);
        }
        for (const PlantedRoomPick::Fault fault : PlantedRoomPick::faults()) {
            if (PlantedRoomPick::pageName(fault) == QLatin1String(argv[i + 1]))
                suite.rows << PlantedRoomPick::row(fault);
        }
        std::vector<char *> rest;
        for (int j = 0; j < argc; ++j) {
            if (j != i && j != i + 1)
                rest.push_back(argv[j]);
        }
        rest.push_back(nullptr);
        return Conformance::run(int(rest.size()) - 1, rest.data(), std::move(suite));
    }
    QApplication app(argc, argv);
    TestPlantedFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_conformance_planted.moc"
