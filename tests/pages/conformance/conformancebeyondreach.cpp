// A value beyond a widget's reach, judged by the bytes: for each Save whose
// writes mirror records of declared fields (or one item of a list whose
// items' fields are declared: a schedule written alone), every slider, spin
// box and time edit of its group is taken to each end as a user takes it
// (again while one stands short of it, held back by a partner that moved
// after it: a low limit at its high one), which names the fields it moves
// and the bytes of that end. The device then holds each such field past the
// end (half the widget's span beyond, to the field's last code: a level of
// 150 under a 0-100 slider, a device 255 under 0-254), as set, with no
// preset the device would put in over it. Over each:
//  - untouched, the Save sends what the group shows: a group that shows
//    just what it shows over the end itself while the Save sends the value
//    read shows one value and sends another; passed through on the way
//    elsewhere (each widget focused, a spin box's or time edit's cursor
//    moved Home, End, Left, Right, the widget left by Tab), no value is
//    touched and the Save sends the same;
//  - keyed at the end (Right, Up, PageUp, End; at the bottom Left, Down,
//    PageDown, Home) and, apart, turned by the wheel there: the widget was
//    touched, so what it shows goes, and the group shows what it shows over
//    the end itself touched the same way (a label left at the value read
//    fails); a widget that stands between its ends is left alone; limits
//    that push each other (Save::limitsPush) are each touched again once
//    the others have been. A code
//    past the end that takes widgets' input away (a level 255 the page
//    reads as "not in the scene") leaves nothing to touch: that round is
//    held out.
// Where no code lies below a field's bottom end, a code the Save declares
// its widgets show at that end without being its code (a level finer than
// its slider's percent) is held there instead: untouched it goes as read,
// keyed or turned at the end the end goes.
// A field whose code falls as its widget rises (a mirek under a slider of
// kelvin) is declared so: its widget's top end is its lowest code, and past
// that end lies a lower code (past its bottom end a higher one).
// A field whose widget no key steps (a colour swatch filled from a dialog)
// is held past the ends its read gives (Read::reaches) and judged untouched
// alone; while the widgets are touched it stays at its end.
// A field over a byte the device holds fixed cannot be held at an end, and
// is left out. A date edit is stepped to its ends section by section where
// its end will not be typed whole, so its day, month and year bytes are held
// past their ends too: bytes that name no day, which the group must say as
// read while its untouched Save sends them.
// A slider, spin box or time edit the group shows only under a mode picked
// in a combo of the page (a fine level shown under "Fine") is judged under
// that mode: the mode picked as the user picks it after every read, and the
// group judged so as above, each fault said under the mode's name.
// A command Save whose writes lay out a read's record (a level sent to a
// channel at once) is judged the same way, by that read's fields.
// A Save of changed records gets an edit of its group first, so that an
// untouched value has a record to go in. The bytes are read by the row's
// fields from what went out, not from the page's own read-back.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "pagehands.h"
#include "runnerparts.h"
#include "runnershared.h"
#include "sentbytes.h"
#include "shownparts.h"

#include "mydialog.h"
#include "pagefixture.h"

#include <QApplication>
#include <QComboBox>
#include <QAbstractSlider>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QMetaProperty>
#include <QSpinBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace Conformance {

using namespace ShownParts;
using namespace P6;

namespace {

const QString reachCheck = QStringLiteral("P5 beyond reach");

// A field of a written record that a widget's end moves: which read, which
// declared field, and its codes at the two ends and beyond each.
struct Reached
{
    int read = 0;
    int field = 0;
    FieldAt at;
    quint32 top = 0;
    quint32 bottom = 0;
    quint32 aboveTop = 0;
    quint32 belowBottom = 0;
    // belowBottom is a code the Save declares its widgets show at the
    // bottom end, not one past it.
    bool shownAtBottom = false;
    int item = -1;
};

// A field of a mirrored record a widget can step: which read, which of its
// declared fields, and where it stands in the record.
struct Steppable
{
    int read = 0;
    int field = 0;
    FieldAt at;
    // Of a list, the item (from 0); -1: a record of its own.
    int item = -1;
};

// The fields of the Save's mirrored records a widget can step: numbers
// declared one or two bytes wide, no text and no float. Of a list, the
// fields of the one item a write sends whole (a schedule's record written
// alone), where they stand in the list's record; a list whose fields are
// declared where each stands in the record (the items shown, not every one
// carried) gives those that lie in the item.
std::vector<Steppable> steppableFields(const Row &row, const Save &save)
{
    std::vector<Steppable> out;
    for (const Write &write : save.writes) {
        if (write.mirrors < 0 || write.mirrors >= row.reads.size() || write.asked)
            continue;
        const Read &read = row.reads.at(write.mirrors);
        int itemAt = 0;
        int item = -1;
        int itemEnd = read.length;
        if (read.fieldsPerItem || read.countOffset >= 0) {
            const int end = write.to < 0 ? read.length : write.to;
            const bool oneItem = read.countOffset >= 0 && write.from >= read.first
                                 && (write.from - read.first) % read.itemSize == 0
                                 && end - write.from == read.itemSize;
            if (!read.fieldsDeclared || !oneItem)
                continue;
            itemAt = write.from;
            itemEnd = end;
            item = (write.from - read.first) / read.itemSize;
        } else if (!read.fieldsDeclared) {
            continue;
        }
        for (int f = 0; f < read.fields.size(); ++f) {
            FieldAt field = read.fields.at(f);
            if (field.text || field.floating != FieldAt::Float::None || field.width > 2)
                continue;
            if (item >= 0 && !read.fieldsPerItem) {
                if (field.offset < itemAt || field.offset + field.width > itemEnd)
                    continue;
                field.offset -= itemAt;
            }
            Steppable one;
            one.read = write.mirrors;
            one.field = f;
            one.at = field;
            one.at.offset += itemAt;
            one.item = item;
            const bool listed = std::any_of(out.cbegin(), out.cend(), [&one](const Steppable &other) {
                return other.read == one.read && other.at.offset == one.at.offset;
            });
            if (!listed)
                out.push_back(one);
        }
    }
    return out;
}

// Faults this step finds that are not mended yet, and roads it cannot yet
// take apart, each held out with what it saw (listed as held out, never
// counted as compared), by class and the Save's group. A class ending in '*'
// names every class it starts.
struct Unsorted
{
    const char *pageClass;
    const char *group;
    const char *why;
};

const Unsorted unsorted[] = {
};

QString unsortedWhy(const QString &pageClass, const QString &group)
{
    for (const Unsorted &one : unsorted) {
        const QString name = QString::fromLatin1(one.pageClass);
        if (group != QLatin1String(one.group))
            continue;
        if (name.endsWith(QLatin1Char('*')) ? pageClass.startsWith(name.chopped(1)) : pageClass == name)
            return QString::fromLatin1(one.why);
    }
    return QString();
}

QVariant userValue(QWidget *widget)
{
    return widget->metaObject()->userProperty().read(widget);
}

QVariantList valuesOf(const QVector<QWidget *> &widgets)
{
    QVariantList out;
    for (QWidget *widget : widgets)
        out << userValue(widget);
    return out;
}

// Whether a widget stands at the end a key pushes it toward: one that
// stands between its ends (a date no field of the record holds at an end)
// would be moved by the key, an edit and no touch at an end.
bool standsAtEnd(QWidget *widget, bool top)
{
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
        return slider->value() == (top ? slider->maximum() : slider->minimum());
    if (auto *spin = qobject_cast<QSpinBox *>(widget))
        return spin->value() == (top ? spin->maximum() : spin->minimum());
    if (auto *real = qobject_cast<QDoubleSpinBox *>(widget))
        return qFuzzyCompare(real->value(), top ? real->maximum() : real->minimum());
    if (auto *time = qobject_cast<QDateTimeEdit *>(widget))
        return time->dateTime() == (top ? time->maximumDateTime() : time->minimumDateTime());
    return true;
}

// A date edit saying a date it cannot hold as read (its special text over
// its minimum), as a date naming no day is said until touched.
bool saysAsRead(QWidget *widget)
{
    auto *time = qobject_cast<QDateTimeEdit *>(widget);
    return time && !time->specialValueText().trimmed().isEmpty() && time->text() == time->specialValueText();
}

// Every widget taken to its end, and again while one stands short of it: a
// widget stopped by another (a low limit at its high one, which goes up
// after it) reaches its own end once the other has moved out of its way.
void allToEnd(const std::function<QVector<QWidget *>()> &widgets, bool top)
{
    const QVector<QWidget *> all = widgets();
    for (int pass = 0; pass < qMax(1, all.size()); ++pass) {
        for (QWidget *widget : all)
            toEnd(widget, top);
        if (std::all_of(all.begin(), all.end(), [top](QWidget *widget) { return standsAtEnd(widget, top); }))
            return;
    }
}

// A mode of the group: the item of a combo of the page whose pick shows a
// stepping widget the group hides otherwise.
struct Mode
{
    FieldKey combo;
    int index = -1;
    QString text;
};

// The combos of the page a user picks a mode in: shown, taking input, no
// selector of the page's and no table's cell; outside the group only those
// of a few items (a combo of many is a value, not a mode).
QVector<QComboBox *> modeCombos(QWidget *group, QWidget *page, const QSet<QWidget *> &besides)
{
    const int fewItems = 16;
    QVector<QComboBox *> out;
    for (QComboBox *combo : page->findChildren<QComboBox *>()) {
        const bool inGroup = group && group->isAncestorOf(combo);
        if (shownOn(combo, page) && combo->isEnabled() && !besides.contains(combo) && !tableOver(combo, page)
            && (inGroup || combo->count() <= fewItems))
            out << combo;
    }
    return out;
}

// A command Save is taken as a record's is where its writes lay out a read's
// declared fields (a test level sent at once): what it sends is judged by
// those fields all the same.
bool takenBy(const Row &row, const Save &save)
{
    return !steppableFields(row, save).empty();
}

// The codes past a field's ends: half its span beyond each, to the
// field's last code.
void pastEnds(Reached &one)
{
    const quint32 last = one.at.width == 1 ? 0xFF : 0xFFFF;
    const quint32 high = qMax(one.top, one.bottom);
    const quint32 low = qMin(one.top, one.bottom);
    const quint32 span = qMax<quint32>(1, (high - low) / 2);
    const quint32 aboveHigh = qMin<quint64>(quint64(high) + span, last);
    const quint32 belowLow = low > span ? low - span : 0;
    one.aboveTop = one.at.falling ? belowLow : aboveHigh;
    one.belowBottom = one.at.falling ? aboveHigh : belowLow;
}

// Whether the widget's ends lie the field's way: its top end the higher
// code, or for a falling field the lower.
bool endsInOrder(const Reached &one)
{
    return one.at.falling ? one.top < one.bottom : one.top > one.bottom;
}

bool takenBy(const Row &row, int save)
{
    return takenBy(row, row.saves.at(save));
}

} // namespace

void Runner::beyondReach_data()
{
    addSaveCases("beyond reach", [](const Row &row, int save) {
        return takenBy(row, save) || writesCellFields(row, row.saves.at(save));
    });
}

void Runner::beyondReach()
{
    onSaveCase(QStringLiteral("P5"), reachCheck, [this](const Row &row, const Save &pressed, const QString &step) {
        const QString unmended = unsortedWhy(row.pageClass, pressed.group);
        if (!unmended.isEmpty()) {
            notCompared(row.pageClass, reachCheck, QStringLiteral("not yet mended: ") + unmended);
            return;
        }
        OpenPage shown = begin(row, Pattern::Odd, Opening::Read);
        QVERIFY(shown);
        device->holdValuesAsSet(true);
        // Found again after each read (a read may build its widgets anew).
        const auto group = [&] { return groupOfSave(shown.get(), pressed); };
        const Mode *under = nullptr;
        const auto setUp = [&] {
            setUpFor(shown.get(), pressed);
            if (!under)
                return;
            auto *combo = qobject_cast<QComboBox *>(fieldAt(shown.get(), under->combo));
            if (combo && combo->currentIndex() != under->index) {
                pick(combo, under->index);
                PageFixture::waitIdle(shown.get());
            }
        };
        setUp();
        const QSet<QWidget *> besides = Parts::selectorsOn(shown.get(), row);
        const auto widgets = [&] { return steppers(group(), shown.get(), besides, true); };
        QTimer guard;
        answerRoadModals(guard, shown, pressed);
        const auto readAgain = [&] {
            if (!readAll(shown.get(), row))
                return false;
            setUp();
            return true;
        };
        // The cells of the Save's tables first, each field past its
        // editor's reach (conformancecellreach.cpp).
        {
            QStringList cellFaults;
            const int cells = writesCellFields(row, pressed)
                                  ? cellsBeyondReach(row, pressed, shown.get(), readAgain, besides, cellFaults)
                                  : 0;
            QVERIFY2(cellFaults.isEmpty(),
                     qPrintable(QStringLiteral("%1: %2").arg(step, cellFaults.mid(0, 4).join(QStringLiteral("; ")))));
            steps[row.pageClass][QStringLiteral("beyond-reach-cells")] += cells;
            if (!takenBy(row, pressed)) {
                if (!cells)
                    notCompared(row.pageClass, reachCheck, QStringLiteral("no table cell shows a field past its reach"));
                pendingRecords = cells;
                return;
            }
        }
        // The group judged as it stands under the mode setUp picks (none:
        // at rest); its faults named so.
        const auto judgeUnder = [&](const QString &named, QStringList &faults, int &judged) {
            // Under a mode, read again so that the untouched Save too goes
            // with the mode picked.
            if (under)
                QVERIFY(readAgain());
            // A Save of changed records sends only what the user changed: its
            // group edited first, so that the untouched values have a record.
            const auto editFirst = [&] {
                if (pressed.onlyChanged)
                    editGroupOf(shown.get(), pressed, besides);
                PageFixture::waitIdle(shown.get());
            };
            const auto seen = [&] {
                QApplication::processEvents();
                return shows(group(), shown.get(), pressed) + marksShown(group(), shown.get(), pressed, besides);
            };
            struct Click
            {
                bool well = false;
                QStringList said;
                QList<HarnessDevice::Sent> wrote;
                QMap<int, QMap<int, uchar>> records;
            };
            const auto click = [&] {
                Click out;
                out.wrote = clickSave(shown.get(), pressed, &out.said);
                out.well = savedWell(pressed, out.said) && !out.wrote.isEmpty();
                out.records = recordsSent(*device, row, out.wrote);
                return out;
            };

            // The ends: every widget taken there and saved, the fields that
            // moved off the untouched Save's bytes named by them.
            const std::vector<Steppable> fields = steppableFields(row, pressed);
            editFirst();
            const Click untouched = click();
            QVERIFY(readAgain());
            Click ends[2];
            // Where each widget stood at each end: a limit another bounds (a low
            // limit at most 50 on a slider to 100) stands at its end short of
            // its slider's.
            QVariantList endsFound[2];
            for (const bool top : {true, false}) {
                allToEnd(widgets, top);
                endsFound[top ? 0 : 1] = valuesOf(widgets());
                editFirst();
                ends[top ? 0 : 1] = click();
                QVERIFY(readAgain());
            }
            if (!untouched.well || !ends[0].well || !ends[1].well) {
                notCompared(row.pageClass, reachCheck, named + QStringLiteral("a Save at rest or at an end did not go well"));
                return;
            }
            QVector<Reached> reached;
            for (const auto &place : fields) {
                const Read &read = row.reads.at(place.read);
                const FieldAt &field = place.at;
                // A byte the device holds fixed is never held at an end or past
                // it: its field is not judged here.
                bool fixed = false;
                for (const ByteAt &byte : read.fixed)
                    fixed = fixed || (byte.first >= field.offset && byte.first < field.offset + field.width);
                if (fixed)
                    continue;
                bool whole[3] = {false, false, false};
                const quint32 rest = codeIn(untouched.records.value(place.read), field, &whole[0]);
                Reached one;
                one.read = place.read;
                one.field = place.field;
                one.item = place.item;
                one.at = field;
                one.top = codeIn(ends[0].records.value(place.read), field, &whole[1]);
                one.bottom = codeIn(ends[1].records.value(place.read), field, &whole[2]);
                if (!whole[0] || !whole[1] || !whole[2] || (one.top == rest && one.bottom == rest) || !endsInOrder(one))
                    continue;
                pastEnds(one);
                // No code below the bottom end: a code the Save declares shown
                // at that end is held in its place.
                const quint32 shownAtBottom = quint32(pressed.shownAtBottom);
                if (!one.at.falling && one.belowBottom == one.bottom && pressed.shownAtBottom >= 0 && shownAtBottom > one.bottom
                    && shownAtBottom < one.top) {
                    one.belowBottom = shownAtBottom;
                    one.shownAtBottom = true;
                }
                reached << one;
            }
            // The fields the row gives the ends of, where no widget's end
            // moves them: judged untouched, held at their end while the
            // widgets are touched.
            QSet<int> untouchable;
            for (const auto &place : fields) {
                const Read &read = row.reads.at(place.read);
                for (const Read::Reach &given : read.reaches) {
                    const bool listed = std::any_of(reached.cbegin(), reached.cend(), [&](const Reached &one) {
                        return one.read == place.read && one.field == place.field;
                    });
                    bool whole = false;
                    codeIn(untouched.records.value(place.read), place.at, &whole);
                    if (given.field != place.field || listed || !whole || given.top <= given.bottom)
                        continue;
                    Reached one;
                    one.read = place.read;
                    one.field = place.field;
                    one.item = place.item;
                    one.at = place.at;
                    one.top = given.top;
                    one.bottom = given.bottom;
                    pastEnds(one);
                    untouchable << int(reached.size());
                    reached << one;
                }
            }
            if (reached.isEmpty()) {
                notCompared(row.pageClass, reachCheck, named + QStringLiteral("no widget's end moved a declared field"));
                return;
            }
            const auto hold = [&](const Reached &one, quint32 code) {
                for (int i = 0; i < one.at.width; ++i)
                    device->setByte(one.read, one.at.offset + i, uchar(code >> (8 * (one.at.width - 1 - i))));
            };
            const auto fieldName = [&](const Reached &one) {
                const QString of = one.item < 0 ? QString() : QStringLiteral("item %1 of ").arg(one.item + 1);
                return QStringLiteral("field %1 of %2%3").arg(one.field + 1).arg(of, readName(row.reads.at(one.read)));
            };

            for (const bool top : {true, false}) {
                const QString end = top ? QStringLiteral("top") : QStringLiteral("bottom");
                const auto endOf = [top](const Reached &one) { return top ? one.top : one.bottom; };
                const auto beyond = [top](const Reached &one) { return top ? one.aboveTop : one.belowBottom; };
                // Every field at its end but one, held past it; read so.
                const auto readAlonePast = [&](const Reached &one) {
                    for (const Reached &other : qAsConst(reached))
                        hold(other, endOf(other));
                    hold(one, beyond(one));
                    return readAgain();
                };
                // The group over the end itself.
                for (const Reached &one : qAsConst(reached))
                    hold(one, endOf(one));
                QVERIFY(readAgain());
                editFirst();
                const QStringList atEnd = seen();
                const int takingAtEnd = widgets().size();
                const Click sentAtEnd = click();
                if (!sentAtEnd.well) {
                    notCompared(row.pageClass, reachCheck, named + QStringLiteral("the Save over the %1 ends did not go well").arg(end));
                    continue;
                }
                // Untouched over each field beyond its end alone.
                for (const Reached &one : qAsConst(reached)) {
                    if (beyond(one) == endOf(one))
                        continue;
                    QVERIFY(readAlonePast(one));
                    editFirst();
                    const QStringList atClick = seen();
                    const Click sent = click();
                    if (!sent.well)
                        continue;
                    ++judged;
                    const quint32 went = codeIn(sent.records.value(one.read), one.at);
                    // A code shown at the end without being its code is no end:
                    // untouched, it goes as read.
                    if (!top && one.shownAtBottom) {
                        if (went != beyond(one))
                            faults << named + QStringLiteral("%1 held as %2, which its widget shows at the bottom end "
                                                             "(%3): its untouched Save sends %4 [%5], not the code read")
                                          .arg(fieldName(one))
                                          .arg(beyond(one))
                                          .arg(endOf(one))
                                          .arg(went)
                                          .arg(asText(sent.wrote).join(QStringLiteral(", ")));
                        continue;
                    }
                    if (atClick == atEnd && went != codeIn(sentAtEnd.records.value(one.read), one.at))
                        faults << named + QStringLiteral("%1 held as %2 past the %3 end (%4): the group shows what it shows over "
                                                 "that end, its untouched Save sends %5 [%6]")
                                      .arg(fieldName(one))
                                      .arg(beyond(one))
                                      .arg(end)
                                      .arg(endOf(one))
                                      .arg(went)
                                      .arg(asText(sent.wrote).join(QStringLiteral(", ")));
                    // The same read passed through by focus, cursor keys and
                    // Tab: still untouched, the same goes.
                    QVERIFY(readAlonePast(one));
                    editFirst();
                    passThrough(widgets());
                    PageFixture::waitIdle(shown.get());
                    const Click passed = click();
                    const QString road = QStringLiteral("%1 held as %2 past the %3 end (%4), each widget focused, keyed "
                                                        "Home, End, Left, Right and left by Tab")
                                             .arg(fieldName(one))
                                             .arg(beyond(one))
                                             .arg(end)
                                             .arg(endOf(one));
                    if (!passed.well) {
                        faults << named + QStringLiteral("%1: the Save sent [%2] and said \"%3\"")
                                              .arg(road, asText(passed.wrote).join(QStringLiteral(", ")),
                                                   passed.said.join(QStringLiteral(" | ")));
                        continue;
                    }
                    const quint32 passedWent = codeIn(passed.records.value(one.read), one.at);
                    if (passedWent != went)
                        faults << named + QStringLiteral("%1: its untouched Save sends %2 [%3], where unvisited it sent %4")
                                              .arg(road)
                                              .arg(passedWent)
                                              .arg(asText(passed.wrote).join(QStringLiteral(", ")))
                                              .arg(went);
                }
                // A date field whose bytes past the end name no day is said as
                // read; its touch lands on the page's day for none, no end of
                // the edit, so it stays at its end while the others are
                // touched past theirs (its untouched Save is judged above).
                QSet<int> saidAsRead;
                for (int i = 0; i < reached.size(); ++i) {
                    if (beyond(reached.at(i)) == endOf(reached.at(i)))
                        continue;
                    QVERIFY(readAlonePast(reached.at(i)));
                    const QVector<QWidget *> held = widgets();
                    if (std::any_of(held.begin(), held.end(), saysAsRead))
                        saidAsRead << i;
                }
                const auto touchedPast = [&](int i) {
                    return saidAsRead.contains(i) || untouchable.contains(i) ? endOf(reached.at(i))
                                                                             : beyond(reached.at(i));
                };
                if (!saidAsRead.isEmpty())
                    notCompared(row.pageClass, reachCheck,
                                named + QStringLiteral("past the %1 end %2 date fields are said as read: touched at "
                                                       "their end, where a touch lands on the page's day for none")
                                    .arg(end)
                                    .arg(saidAsRead.size()));
                // Every field beyond its end, each widget touched there: by its
                // keys, and apart by the wheel.
                bool anyBeyond = false;
                for (int i = 0; i < reached.size(); ++i)
                    anyBeyond = anyBeyond || touchedPast(i) != endOf(reached.at(i));
                for (const bool wheel : {false, true}) {
                    if (!anyBeyond)
                        break;
                    const auto touchEvery = [&] {
                        const QVector<QWidget *> all = widgets();
                        const QVariantList found = endsFound[top ? 0 : 1];
                        for (int i = 0; i < all.size() * (pressed.limitsPush ? 2 : 1); ++i) {
                            QWidget *widget = all.at(i % all.size());
                            const bool atFoundEnd =
                                all.size() == found.size() && userValue(widget) == found.at(i % all.size());
                            if (!standsAtEnd(widget, top) && !atFoundEnd)
                                continue;
                            focusOn(widget);
                            if (wheel) {
                                wheelOn(widget, top ? 1 : -1);
                                continue;
                            }
                            for (const Qt::Key key : top ? QVector<Qt::Key>{Qt::Key_Right, Qt::Key_Up, Qt::Key_PageUp,
                                                                            Qt::Key_End}
                                                         : QVector<Qt::Key>{Qt::Key_Left, Qt::Key_Down, Qt::Key_PageDown,
                                                                            Qt::Key_Home})
                                QTest::keyClick(widget, key);
                        }
                        PageFixture::waitIdle(shown.get());
                        editFirst();
                    };
                    // What the same touch shows over the ends themselves (a
                    // widget over a byte the device holds fixed past its end
                    // shows its own end once touched).
                    for (const Reached &one : qAsConst(reached))
                        hold(one, endOf(one));
                    QVERIFY(readAgain());
                    touchEvery();
                    const QStringList touchedAtEnd = seen();
                    for (int i = 0; i < reached.size(); ++i)
                        hold(reached.at(i), touchedPast(i));
                    QVERIFY(readAgain());
                    // A code past the end that the page reads as no value at all
                    // (a level 255, "not in the scene") turns its widget off: no
                    // hand can touch it, so no touch is judged.
                    if (widgets().size() < takingAtEnd) {
                        notCompared(row.pageClass, reachCheck,
                                    named + QStringLiteral("past the %1 end %2 of %3 widgets take no input: nothing to touch")
                                        .arg(end)
                                        .arg(takingAtEnd - widgets().size())
                                        .arg(takingAtEnd));
                        break;
                    }
                    touchEvery();
                    const QStringList atClick = seen();
                    const bool anyShownAtEnd = !top && std::any_of(reached.cbegin(), reached.cend(),
                                                                   [](const Reached &one) { return one.shownAtBottom; });
                    const QString road = QStringLiteral("every field past its %1 end%2, each widget %3 there")
                                             .arg(end,
                                                  anyShownAtEnd ? QStringLiteral(" or shown there without being its code")
                                                                : QString(),
                                                  wheel ? QStringLiteral("turned by the wheel")
                                                             : top ? QStringLiteral("keyed Right, Up, PageUp, End")
                                                                   : QStringLiteral("keyed Left, Down, PageDown, Home"));
                    const Click sent = click();
                    if (!sent.well) {
                        const bool told = !sent.said.isEmpty() && !sent.said.contains(QStringLiteral("Success!"));
                        if (!told || sent.wrote.isEmpty())
                            faults << named + QStringLiteral("%1: the Save sent [%2] and said \"%3\"")
                                          .arg(road, asText(sent.wrote).join(QStringLiteral(", ")),
                                               sent.said.join(QStringLiteral(" | ")));
                        continue;
                    }
                    ++judged;
                    for (int i = 0; i < reached.size(); ++i) {
                        const Reached &one = reached.at(i);
                        const quint32 went = codeIn(sent.records.value(one.read), one.at);
                        const quint32 shownEnd = codeIn(sentAtEnd.records.value(one.read), one.at);
                        if (went != shownEnd)
                            faults << named + QStringLiteral("%1: %2 held as %3 went as %4, not as the end the widget shows (%5)")
                                          .arg(road, fieldName(one))
                                          .arg(touchedPast(i))
                                          .arg(went)
                                          .arg(shownEnd);
                    }
                    const QString differ = differences(atClick, touchedAtEnd, pressed);
                    if (!differ.isEmpty())
                        faults << named + QStringLiteral("%1, the Save sent [%2]: the group showed %3")
                                      .arg(road, asText(sent.wrote).join(QStringLiteral(", ")), differ);
                }
            }
        };
        // The modes that show a widget hidden at rest: each combo's items
        // picked in turn, the page read again after each combo.
        QVector<Mode> modes;
        {
            const QVector<QWidget *> atRest = widgets();
            QSet<QWidget *> revealed(atRest.begin(), atRest.end());
            const int combos = modeCombos(group(), shown.get(), besides).size();
            for (int c = 0; c < combos; ++c) {
                const QVector<QComboBox *> all = modeCombos(group(), shown.get(), besides);
                if (c >= all.size())
                    break;
                QComboBox *combo = all.at(c);
                const FieldKey key = keyOf(shown.get(), combo);
                const int rest = combo->currentIndex();
                for (int i = 0; i < combo->count(); ++i) {
                    if (i == rest)
                        continue;
                    pick(combo, i);
                    PageFixture::waitIdle(shown.get());
                    bool newOne = false;
                    for (QWidget *widget : widgets()) {
                        newOne = newOne || !revealed.contains(widget);
                        revealed.insert(widget);
                    }
                    if (newOne)
                        modes << Mode{key, i, combo->itemText(i)};
                    combo = qobject_cast<QComboBox *>(fieldAt(shown.get(), key));
                    if (!combo)
                        break;
                }
                QVERIFY(readAgain());
            }
        }
        if (widgets().isEmpty() && modes.isEmpty()) {
            notCompared(row.pageClass, reachCheck, QStringLiteral("no slider, spin box or time edit in %1").arg(pressed.group));
            return;
        }
        QStringList faults;
        int judged = 0;
        QVector<const Mode *> rounds;
        if (!widgets().isEmpty())
            rounds << nullptr;
        for (const Mode &mode : qAsConst(modes))
            rounds << &mode;
        for (const Mode *mode : qAsConst(rounds)) {
            under = mode;
            const QString named = mode ? QStringLiteral("under \"%1\" picked, ").arg(mode->text) : QString();
            judgeUnder(named, faults, judged);
            if (QTest::currentTestFailed())
                return;
        }
        under = nullptr;
        if (!judged) {
            notCompared(row.pageClass, reachCheck, QStringLiteral("no Save beyond an end went well"));
            return;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(step, faults.mid(0, 4).join(QStringLiteral("; ")))));
        steps[row.pageClass][QStringLiteral("beyond-reach")] += judged;
        pendingRecords = judged;
    });
}

} // namespace Conformance
