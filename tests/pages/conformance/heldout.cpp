/*
 * Answers whether a failing conformance check is expected for a page, and gives the reason in
 * words. The reasons sit in one hash, built on the first question and constant from then on, keyed
 * by page row, check and Save. heldOut looks the key up, then narrows the hit by the data tag of
 * the case QtTest is running, so it has to be asked from inside that case. An empty answer means
 * the check is not held out.
 */
#include "heldout.h"

#include "conformancedevice.h"

#include <QHash>
#include <QPair>
#include <QStringList>
#include <QtGlobal>
#include <QtTest>

namespace Conformance {

namespace {

using Key = QPair<QString, QString>;

// Why, and the patterns of the cases it fails in ("00", "FF", "odd"; none:
// every case).
struct Entry
{
    // Must not be empty: heldOut hands this text back as its whole answer, and an empty answer
    // reads as "not held out".
    QString why;
    // Holds the texts patternName gives, since heldOut compares them with the text casePattern
    // returns.
    QStringList patterns;
    // The end of the tags of the cases it holds (none: every case).
    QString ending;
};

// The pattern of the running case: the last word of its data tag, as every
// step run over the patterns names its cases. None: a case run once, over
// the one record its step takes.
QString casePattern()
{
    // Section -1 is the part after the last space, or the whole tag if it has none. A case without
    // data has a null tag, which becomes an empty string here and matches no pattern below.
    const QString last = QString::fromUtf8(QTest::currentDataTag()).section(QLatin1Char(' '), -1);
    // The last word counts only if it is exactly a pattern's name: a tag ending in "odd" gives
    // "odd", while one ending in "edited" gives nothing.
    for (Pattern pattern : {Pattern::Zeros, Pattern::Ones, Pattern::Odd}) {
        if (last == patternName(pattern))
            return last;
    }
    // heldOut skips its pattern test on this empty result. So a tag that carries its pattern
    // anywhere but in last place is treated as a case run once, and every entry found for it
    // holds, whatever patterns it names.
    return QString();
}

// Hands out a reference to the one hash, so that iterators into it stay valid after the call
// returns.
const QHash<Key, Entry> &table()
{
    // The static is filled by a lambda run at the first call, so the hash can be const once built.
    // A key inserted twice keeps only the later entry: two reasons for one page row, check and
    // Save have to share one text and one list of patterns.
    static const QHash<Key, Entry> found = [] {
        QHash<Key, Entry> held;
        // Where the check's premise does not fit the page: what its
        // description asks makes one edit reach further, or the harness
        // cannot take the step. Not a fault of the page.
        // saves: the Saves it holds out, each by name (a check of the row
        // itself, not of a Save: ""). An entry never holds out a whole class.
        // patterns: the cases it fails in, by their pattern; none: all.
        const auto because = [&held](const QString &check, const QString &pageClass, const QString &why,
                                     const QStringList &saves, const QVector<Pattern> &patterns = {}) {
            // With an empty list the loop below would insert nothing and the entry would vanish
            // without a word; the assertion reports that in debug builds.
            Q_ASSERT(!saves.isEmpty());
            QStringList names;
            // Callers pass enum values and the names are made here by the same function
            // casePattern compares with, so the two sides cannot drift apart in spelling.
            for (Pattern pattern : patterns)
                names << patternName(pattern);
            // Each Save gets an entry of its own under the same reason. The key takes the page row
            // first, then check and Save joined by a newline, though the check is the first
            // argument here. Both are strings, so swapped arguments compile and simply never
            // match. The ending stays empty; entries that need one are inserted directly further
            // down.
            for (const QString &save : saves)
                held.insert(Key(pageClass, check + QLatin1Char('\n') + save), Entry{why, names, {}});
        };
        // No patterns are given, so this holds over all three records. The entry covers the
        // "Address Range" Save alone: another Save of the same page is still checked.
        because(QStringLiteral("P5 one edit"), QStringLiteral("GeneralTemplate51"),
                QStringLiteral("an edit of range 0 rewrites range 1's start, as its description asks"),
                {QStringLiteral("Address Range")});
        // The check's name is part of the key, so the same page and Save need a separate entry for
        // each check the mirroring upsets.
        because(QStringLiteral("P3 set back"), QStringLiteral("GeneralTemplate51"),
                QStringLiteral("range 0 set back mirrors itself into range 1 again, as its description asks"),
                {QStringLiteral("Address Range")});
        // Held over the FF and odd records only. In a case whose tag ends in "00", the lookup
        // finds this entry, but "00" is not in its list, so heldOut answers with an empty string
        // and the check counts as usual.
        because(QStringLiteral("P5 one edit"), QStringLiteral("GeneralTemplate4"),
                QStringLiteral("a server picked from the program's list changes the address and the record's "
                               "check value, two bytes past the port it keeps"),
                {QStringLiteral("Server Information")}, {Pattern::Ones, Pattern::Odd});
        // The reverse choice of patterns: only the zeros record is held, and the FF and odd cases
        // of this Save still have to pass.
        because(QStringLiteral("P5 one edit"), QStringLiteral("GeneralTemplate57"),
                QStringLiteral("a protocol change also sets the DHCP service byte thirteen bytes on, as its "
                               "description asks"),
                {QStringLiteral("LAN Interface")}, {Pattern::Zeros});
        // The third check of this page and Save, narrower than the two above: typing range 0 as
        // shown is held over FF and odd, and still counts over zeros.
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate51"),
                QStringLiteral("range 0 typed as shown mirrors itself into range 1 (ten main groups on), as its "
                               "description asks"),
                {QStringLiteral("Address Range")}, {Pattern::Ones, Pattern::Odd});
        // The first part of a key is the row's name as the caller passes it, not always a bare
        // class name. "DaliParameterDlg by frames" has to match in full; an entry for
        // "DaliParameterDlg" alone would not be found for it.
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("DaliParameterDlg by frames"),
                QStringLiteral("every value goes out in the one DTR frame and the store frame after it names its "
                               "field; the harness device keeps each DTR frame over the first field's query, so "
                               "that field reads back changed"),
                {QStringLiteral("Parameter Information")}, {Pattern::Ones, Pattern::Odd});
        // Setting a value back expects the record to return to what it was. Here the first Save
        // changes two bytes and the second restores one, the protocol, so the DHCP service byte
        // keeps the difference.
        because(QStringLiteral("P3 set back"), QStringLiteral("GeneralTemplate57"),
                QStringLiteral("the protocol saved as DHCP also saved the DHCP service byte as on, as its "
                               "description asks: set back, that byte stays as saved"),
                {QStringLiteral("LAN Interface")});
        // Only the odd record is held. Its comment bytes do not decode to text, so what is typed
        // back cannot reproduce them, and bytes beyond the edited one change.
        because(QStringLiteral("P5 one edit"), QStringLiteral("SequenceTemplate1"),
                QStringLiteral("the pattern's comment is no text: an edit sends the whole text as typed"),
                {QStringLiteral("Select Devices")}, {Pattern::Odd});
        // Ticking is not neutral here: with two groups that share relays both ticked, ticking the
        // first again clears the second, so the record cannot come back as it was read.
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("CombinationTemplate6"),
                QStringLiteral("a pair ticked again unticks the AC groups sharing its relays, as its description asks (the 0xFF and "
                               "odd records hold both ticked)"),
                {QStringLiteral("Combination")}, {Pattern::Ones, Pattern::Odd});
        // Over the zeros record the trigger is read as 0 with security off. Ticking the box again
        // sends 2 for that state, so the byte goes from 0 to 2 though nothing shown was meant to
        // change.
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("DryInputSecurityTemplate0"),
                QStringLiteral("the security box ticked again sends the trigger byte its state gives (2 while off), as its "
                               "description asks: a trigger read as 0 with security off reads back as Disconnect/NO"),
                {QStringLiteral("Security Setting")}, {Pattern::Zeros});
        // The counterpart of the entry above with the states turned round: this page sends 2 while
        // security is on, hence the FF and odd records here and the zeros record there.
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("DryInputSecurityTemplate1"),
                QStringLiteral("the security box ticked again sends the trigger byte its state gives (the motion sensor's 2 while "
                               "on), as its description asks: a trigger read otherwise reads back as Connect/NC"),
                {QStringLiteral("Security Setting")}, {Pattern::Ones, Pattern::Odd});
        // The widths differ: as an IEEE float, a code of 1 is the four bytes of 0x3F800000, where
        // the check allows a choice to change two.
        because(QStringLiteral("P3 set back"), QStringLiteral("IPPortEnergyMeterParameterDlg"),
                QStringLiteral("its system type is a four-byte float: the choice re-picked sends the float of its code, four bytes "
                               "where a choice is taken for two"),
                {QStringLiteral("System Type And Blackit Time")});
        // The same cause as above under another check, but with patterns: typed as shown is held
        // over FF and odd only, while set back is held over every record.
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("IPPortEnergyMeterParameterDlg"),
                QStringLiteral("its system type is a four-byte float: the choice re-picked sends the float of its code, four bytes "
                               "where a choice is taken for two"),
                {QStringLiteral("System Type And Blackit Time")}, {Pattern::Ones, Pattern::Odd});
        // The page names come from a char array, so they go through fromLatin1; QStringLiteral
        // takes only a literal.
        for (const char *pageClass : {"ImageSettingTemplate0", "ImageSettingTemplate1"})
            because(QStringLiteral("P5 editors opened"), QString::fromLatin1(pageClass),
                    QStringLiteral("its icons are chosen in the gallery a cell opens; the table itself opens no editor in place"),
                    {QStringLiteral("Image Setting")});
        // With three decimals a price of -0.0004 shows as -0.000. Typed back it is minus zero,
        // which shows as 0.000, so the text differs although the value is nearly the same.
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("EnergyMeterTemplate0"),
                QStringLiteral("a price of the odd record just below zero shows -0.000; typed, that is -0, which every price editor "
                               "shows as 0.000"),
                {QStringLiteral("Price")}, {Pattern::Odd});
        // The bound is inclusive, giving 27 entries, LogicTemplate0 to LogicTemplate26. The
        // replacement character takes three bytes in UTF-8, so twenty undecodable bytes come back
        // as 60, and the cut at 20 leaves six whole characters, 18 bytes.
        for (int logic = 0; logic <= 26; ++logic)
            because(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate%1").arg(logic),
                    QStringLiteral("the odd remark's bytes name no characters: each shows as a replacement character, "
                                   "three bytes typed back, so the remark typed as shown goes out cut to its 20 bytes at a "
                                   "character boundary, and the row shows what went out, as a read of it would"),
                    {QStringLiteral("Logic #2")}, {Pattern::Odd});
        // The failure shows at a later slider than the one that causes it: the slider that could
        // not move stays marked as touched, and its code goes out with the next one's Save.
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("RadarConfigTemplate0"),
                QStringLiteral("a slider at its partner's value takes no step toward it (the pair rule holds it back), so it is left "
                               "touched but not re-entered, and the next slider's Save sends its code too"),
                {QStringLiteral("Basic Setting")}, {Pattern::Ones, Pattern::Odd});
        // This entry and the two after it give one reason for three checks, since a lookup matches
        // a single check. None names a pattern: the Save writes four channels whatever the record
        // held.
        because(QStringLiteral("P5 one edit"), QStringLiteral("LightScheduleTemplate4"),
                QStringLiteral("its Save writes the one schedule to all four channels, as its description asks"),
                {QStringLiteral("Schedule 1")});
        because(QStringLiteral("P3 set back"), QStringLiteral("LightScheduleTemplate4"),
                QStringLiteral("its Save writes the one schedule to all four channels, as its description asks"),
                {QStringLiteral("Schedule 1")});
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate4"),
                QStringLiteral("its Save writes the one schedule to all four channels, as its description asks"),
                {QStringLiteral("Schedule 1")});
        // Over zeros the sum starts at 0, so changing one byte to 5 turns the last byte into 5 as
        // well: two bytes differ after one edit.
        because(QStringLiteral("P5 one edit"), QStringLiteral("EditWhitelistDlg"),
                QStringLiteral("the list's last byte is the sum of the others, as its description asks: one edit "
                               "changes it too"),
                {QStringLiteral("Modify Whitelist Address Information")}, {Pattern::Zeros});
        // Pages that show nothing of the records they read (the values shown
        // are compared over the odd record only).
        because(QStringLiteral("P1 shown values"), QStringLiteral("EditModeDlg"),
                QStringLiteral("its Save reads the mode block right before it writes it back with the picked "
                               "codes: nothing of the block is shown, the modes shown are the opener's table"),
                {QStringLiteral("")}, {Pattern::Odd});
        because(QStringLiteral("P1 shown values"), QStringLiteral("DeviceStatusTemplate1"),
                QStringLiteral("it reads only the gateway's password, which goes into the status query and is "
                               "never shown; what it shows comes in the gateway's own reply frame"),
                {QStringLiteral("")}, {Pattern::Odd});
        // Two different findings share this text because they share a key; a second insert would
        // replace the first. With no patterns named, the entry covers the odd record's finding and
        // that of the zeros and FF records together.
        because(QStringLiteral("P5 one edit"), QStringLiteral("ZigbeeAreaSetupDlg"),
                QStringLiteral("two findings: over the odd record a channel moved into the area lengthens its list "
                               "and changes its count, as its description asks; over the zeros and FF records the "
                               "row's edit (a channel moved in) sends the read's list unchanged, so no edit reaches "
                               "the write (the gateway lists no channel waiting outside the area there)"),
                {QStringLiteral("")});
        // Held for job 1 only, as the check's name says; the same check named for another job
        // would be a different key and is not covered.
        because(QStringLiteral("P5 typed during job 1"), QStringLiteral("StepSetupDlg"),
                QStringLiteral("its steps take input only in the table's cells, and the table is disabled while a job "
                               "runs, as its description asks (job 1 reads the scene names its Scene NO. cell picks "
                               "from; a row clicked before they came is refused): during job 1 only the two "
                               "synchronise boxes beside the table take input, and they change no step"),
                {QStringLiteral("Modify Step Information")}, {Pattern::Odd});

        // Held over the FF record only. As a signed byte ff is -1, so the number 1 goes out as ff
        // under "-" and as 01 under "+": the number shown does not settle the byte without its
        // sign.
        for (const char *pageClass : {"TimeTemplate0", "TimeTemplate1"})
            because(QStringLiteral("P5 typed as shown"), QString::fromLatin1(pageClass),
                    QStringLiteral("the latitude's sign is coded into its degree and minute bytes (signed, negative "
                                   "in the south), as its description asks: a number re-entered sends its code under "
                                   "the sign shown (\"-\" 1 is ff), and over the zeros record, whose zero latitude "
                                   "reads back as \"+\" whichever sign is picked, the same number is another byte"),
                    {QStringLiteral("Geographic Location")}, {Pattern::Ones});
        // Found by pressing every button after a cut read, by the named
        // buttons after a good read that a cut one follows, and by the reads
        // that may come empty failed by no reply of their own.
        because(QStringLiteral("P5 every button"), QStringLiteral("ChannelTestDlg"),
                QStringLiteral("Turn Off sends Single channel control with the typed address, the spin box's "
                               "channel and level 0, with no read before it and nothing read in it, as its "
                               "description asks"),
                {QStringLiteral("Please Input Device Address And Channel NO/Turn Off")});
        // One entry per button, with the button's name after the slash in the key's last part. A
        // different button of this dialog has no entry here and is still checked.
        because(QStringLiteral("P5 every button"), QStringLiteral("ChannelTestDlg"),
                QStringLiteral("Start Test sends Start load test (no content) to the typed address, then the spin "
                               "box's channel at 100 and 0 in turn; only an address change reads the lamp list "
                               "first, and nothing read goes out, as its description asks"),
                {QStringLiteral("Please Input Device Address And Channel NO/Start Test")});
        // Each page needs its own entry, though the editor's limits are the same. No pattern is
        // named, so the check is held in every case of this Save.
        for (const char *pageClass : {"MeterParameterTemplate0", "IPPortEnergyMeterParameterDlg"})
            because(QStringLiteral("P3 set back"), QString::fromLatin1(pageClass),
                    QStringLiteral("its tariff type editor offers \"NC\" and \"T1\" to \"T4\", as its description "
                                   "asks, and a type the read holds beyond them (90, shown as T90) only while its cell "
                                   "shows it: once the edit is saved as T1, T90 is no item the user can pick back"),
                    {QStringLiteral("Tariff")});
        // A cell's pick whose item the record codes in two places.
        const QString endingPlaces = QStringLiteral(
            "an ending has no byte of its own: picked, its symbols go out after the string, in the data bytes, and "
            "the length at the record's end counts them, as the record's layout gives");
        // The column is part of the check's name, so picks in the other columns of these tables
        // are not held out by this.
        for (const char *dialog : {"IPPortRSCommandDlg", "IPPortSBUSRSCommandDlg"})
            because(QStringLiteral("P5 picks other in the column Ending Symbols"), QString::fromLatin1(dialog),
                    endingPlaces, {QStringLiteral("Modify Command")}, {Pattern::Odd});
        // The second name is another row, told apart by the words after the class. Keys are
        // compared whole, so the first entry does not cover it.
        for (const char *pageClass : {"DryInputSecurityTemplate1", "DryInputSecurityTemplate1 of two contacts"})
            because(QStringLiteral("P5 reads back as shown"), QString::fromLatin1(pageClass),
                    QStringLiteral("\"Security Mode\" picked over the odd record's 24-hour zone, with no arming mode "
                                   "ticked, goes out as zone type 0 and no mode bits, and a zone type 0 without a mode "
                                   "bit reads as \"24 Hours Active Zone\" (the zone radios left as they are), as its "
                                   "description asks"),
                    {QStringLiteral("Security Setting")}, {Pattern::Odd});
        // The last part of this key is not a Save but the action the check tried, and its text,
        // quotes included, has to equal what the caller passes.
        because(QStringLiteral("P6 page action fills"), QStringLiteral("GeneralTemplate55"),
                QStringLiteral("the mode combo fills nothing: it shows the record's disarming slots in the same "
                               "rows (a view of other bytes read), and those rows' mode boxes, re-entered as shown, "
                               "code only the two modes they offer, not the bits beside them the record holds"),
                {QStringLiteral("a combo's pick in \"Arming Setting\"")});
        // The check looks for an action that fills the page's fields with new values; this pick
        // only changes which of the values already read are in view.
        because(QStringLiteral("P6 page action fills"), QStringLiteral("AirConditionerInfoPage3"),
                QStringLiteral("the mood combo fills nothing: job 1 reads all ten moods' sensors, and a pick shows "
                               "that mood's eight sensors in the same rows (a view of other bytes read); the "
                               "values typed there by hand go into the mood shown, and the pick itself is the "
                               "current mood the Save sends"),
                {QStringLiteral("a combo's pick in \"Temperature Sensor Moods Settings\"")});
        // Both ways of opening the dialog are separate rows. The last part of the key names the
        // block whose read failed, in the form the check gives it.
        for (const char *pageClass : {"ZigbeeRemoteKeyDlg opened from its list", "ZigbeeRemoteKeyDlg given a number"})
            because(QStringLiteral("P6 block read failed"), QString::fromLatin1(pageClass),
                    QStringLiteral("the key list is the converter page's: a dialog is opened from a key it lists, so "
                                   "no dialog stands over a failed read of it; the step's dialog, kept open over the "
                                   "page's read again, shows the key it was opened with"),
                    {QStringLiteral("2024/7A5000")});
        // Kept apart from the loop above because the reason goes further: this dialog's Save also
        // refuses after the failed read.
        because(QStringLiteral("P6 block read failed"), QStringLiteral("ZigbeeCurtainDlg"),
                QStringLiteral("the device list is the converter page's: the dialog is opened from a device it lists, "
                               "so no dialog stands over a failed read of it; the step's dialog, kept open over the "
                               "page's read again, shows the record it was opened with, and its Save refuses"),
                {QStringLiteral("2024/7A1000")});
        // "Use" is no byte the device keeps for a theme: job 1 ticks it for the
        // theme it followed to, the one in use, whatever the last Save sent.
        held.insert(Key(QStringLiteral("GeneralTemplate19"), QStringLiteral("P5 shown after save\nBack Color Setting")),
                    Entry{QStringLiteral("\"Use\" unticked goes out as 0 and stays unticked; a read again follows the "
                                         "theme in use and ticks \"Use\" after every job 1, as its description asks, "
                                         "whatever the Save sent"),
                          {}, QStringLiteral("edited")});
        // A method picked reads that method's prices: the edit picks it with
        // the combo's signals held, so nothing the pick reads is shown.
        held.insert(Key(QStringLiteral("EnergyMeterTemplate0"), QStringLiteral("P5 shown after save\nCalculation Method")),
                    Entry{QStringLiteral("the edit sets the method with the combo's signals held, where the user's pick "
                                         "reads its time prices: those stay unread after the Save, and a read again "
                                         "reads them for the method saved"),
                          {}, QStringLiteral("edited")});
        // Where a step's spoil is no failure to the page, or a combo no selector.
        held.insert(Key(QStringLiteral("GeneralPage"), QStringLiteral("P6 device read failed\ndevice combo")),
                    Entry{QStringLiteral("a comment reply cut short is read as a comment the device may send short, "
                                         "padded: the step counts it a failed read, the page a good one"),
                          {}, QStringLiteral("its reply short")});
        // A colour temperature range slider cannot show nothing: cleared,
        // they stand held at their ends, where a read range of 6500 K or more
        // puts the maximum too.
        for (const char *row : {"DaliSceneDlg colour temperature", "DaliSceneDlg colour temperature without comments"})
            held.insert(Key(QLatin1String(row), QStringLiteral("P6 device read failed, shown by its clear\nslider 100")),
                        Entry{QStringLiteral("the cleared range's maximum slider stands held at its end, 100, as a "
                                             "read maximum of 6500 K or more sets it"),
                              {}, QString()});
        // One entry per key: over zeros the range, over odd the 0 K rows.
        for (const char *row : {"DaliSceneDlg colour temperature", "DaliSceneDlg colour temperature without comments"})
            because(QStringLiteral("P5 typed as shown"), QLatin1String(row),
                    QStringLiteral("a range slider re-entered over a range read as 0 takes its end's kelvin, and "
                                   "every ticked colour temperature row then shows, and sends, its place in the new "
                                   "range; a ticked row showing 0 K (a mirek above 10000) has no mirek: touched, it "
                                   "goes out as no value, 0xFFFF, and reads back as \"MASK\"; both as its "
                                   "description asks"),
                    {QStringLiteral("Scene Information")}, {Pattern::Zeros, Pattern::Odd});
        // The same behaviour and reason as the GeneralTemplate55 entry, repeated because each page
        // is looked up by its own name.
        because(QStringLiteral("P6 page action fills"), QStringLiteral("GeneralTemplate17"),
                QStringLiteral("the mode combo fills nothing: it shows the record's disarming slots in the same "
                               "rows (a view of other bytes read), and those rows' mode boxes, re-entered as shown, "
                               "code only the two modes they offer, not the bits beside them the record holds"),
                {QStringLiteral("a combo's pick in \"Arming Setting\"")});
        // The insert helper holds a reference to this local hash, so every entry has to be added
        // before this point.
        return held;
    }();
    return found;
}

} // namespace

// Returns the reason a check is held out, or an empty string if it is not. An entry must pass
// three tests in turn: its key, the ending of the tag, and the pattern. Any non-empty value of the
// environment variable, even "0", switches the whole table off.
QString heldOut(const QString &pageClass, const QString &check, const QString &save)
{
    // Set while mending a class: every check runs, none is held out.
    if (!qEnvironmentVariableIsEmpty("KEZ_CONFORMANCE_ALL_CHECKS"))
        return QString();
    // The key has to be put together exactly as in the table, newline included. The comparison is
    // exact and case-sensitive, so a page, check or Save that is renamed loses its entry silently
    // and the check counts again.
    const auto entry = table().constFind(Key(pageClass, check + QLatin1Char('\n') + save));
    if (entry == table().constEnd())
        return QString();
    // An entry with an ending holds part of a step's cases: with "edited", a tag that ends
    // otherwise gets an empty answer. A case without a tag cannot match a non-empty ending.
    if (!entry->ending.isEmpty() && !QString::fromUtf8(QTest::currentDataTag()).endsWith(entry->ending))
        return QString();
    // A case run once is held whatever patterns the entry names.
    const QString pattern = casePattern();
    // An entry for FF and odd gives nothing in a "00" case, and its reason in an "odd" case. An
    // empty list on the entry's side, like an empty pattern on the case's side, lets it through.
    if (!pattern.isEmpty() && !entry->patterns.isEmpty() && !entry->patterns.contains(pattern))
        return QString();
    return entry->why;
}

} // namespace Conformance
