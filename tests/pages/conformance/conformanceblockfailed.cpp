// A block of no key read again and failing (the Read button it declares,
// else its group's own Read or Refresh, else the page's Read): judged as a
// keyed block's failed read. Each editor its record fills is emptied or
// takes no input, no widget taking input shows a mark (a picture, an
// item's tick or picture, a colour) its record's bytes turn, and its Save
// sends nothing of it and says no "Success!".
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "failedstate.h"
#include "pagehands.h"
#include "runnerparts.h"
#include "runnershared.h"

#include "mydialog.h"
#include "pagefixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

namespace Conformance {

using namespace P6;

namespace {

// How the read again fails: no reply at all (a button's read only: the
// page's Refresh would stop at its first read), a reply a byte short,
// another device's reply and none of its own, a wrong reply code.
// ShortAlone: a read of a group several reads fill, a byte short while the
// others of its road come whole; SilentAlone: unanswered (one that may come
// as short as it likes); CheckValueAlone: whole but failing its check
// value, the others of its road whole (the page goes on past it).
enum class Failing { Silent, Short, OtherDevice, WrongCode, ShortAlone, SilentAlone, CheckValueAlone };

QString failingName(Failing how)
{
    switch (how) {
    case Failing::Silent: return QStringLiteral("silent");
    case Failing::Short: return QStringLiteral("short");
    case Failing::OtherDevice: return QStringLiteral("another device's reply");
    case Failing::WrongCode: return QStringLiteral("a wrong reply code");
    case Failing::ShortAlone: return QStringLiteral("short alone");
    case Failing::SilentAlone: return QStringLiteral("silent alone");
    case Failing::CheckValueAlone: return QStringLiteral("its check value failing alone");
    }
    return QString();
}

// Whether a Save writes the record of read.
bool mirrors(const Save &one, int read)
{
    return std::any_of(one.writes.cbegin(), one.writes.cend(), [read](const Write &write) { return write.mirrors == read; });
}

// Each of the inputs at places taking input now keyed Down, as a user's key
// may come: what it showed, and what it shows after.
QStringList keyedAtJobEnd(QWidget *page, const QStringList &places, const QSet<QWidget *> &besides)
{
    QStringList out;
    for (const QString &place : places) {
        const QStringList was = FailedState::takingInput(page, {place}, besides);
        QWidget *widget = FailedState::editorAt(page, place);
        if (was.isEmpty() || !widget)
            continue;
        QTest::keyClick(widget, Qt::Key_Down);
        const QStringList now = FailedState::takingInput(page, {place}, besides);
        out << QStringLiteral("%1 keyed Down, then %2").arg(was.first(), now.isEmpty() ? QStringLiteral("held") : now.first());
    }
    return out;
}

} // namespace

void Runner::blockReadFailed_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("failing");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.reads.size(); ++i) {
            const Read &one = row.reads.at(i);
            // A read of no group: a dialog without groups, whose record the
            // whole dialog shows.
            if (!row.spoils(i) || !one.fieldsDeclared || one.fields.isEmpty() || one.bySave
                || one.polled || one.early)
                continue;
            const bool button = !one.button.isEmpty();
            QVector<Failing> ways;
            if (button)
                ways << Failing::Silent;
            if (one.shortest < 0 || one.length - 1 < one.shortest)
                ways << Failing::Short;
            if (button)
                ways << Failing::OtherDevice;
            if (!one.lead.isEmpty())
                ways << Failing::WrongCode;
            // A group other reads of its road fill too: this one failing alone.
            const bool shared = std::any_of(row.reads.cbegin(), row.reads.cend(), [&](const Read &other) {
                return &other != &one && other.group == one.group && other.button == one.button && !other.bySave
                       && !other.polled;
            });
            // (Silent: the last such read of its road alone, as its wait is long.)
            const bool lastSilent = std::none_of(row.reads.cbegin() + i + 1, row.reads.cend(), [&](const Read &other) {
                return other.group == one.group && other.button == one.button && !other.bySave && !other.polled
                       && !(other.shortest < 0 || other.length - 1 < other.shortest);
            });
            if (shared && (one.shortest < 0 || one.length - 1 < one.shortest))
                ways << Failing::ShortAlone;
            else if (shared && lastSilent)
                ways << Failing::SilentAlone;
            if (shared && one.checkAt >= 0)
                ways << Failing::CheckValueAlone;
            for (const Failing how : qAsConst(ways))
                QTest::addRow("%s %s, %s", qPrintable(row.pageClass), qPrintable(readName(one)),
                              qPrintable(failingName(how)))
                    << row.pageClass << i << int(how);
        }
    }
}

void Runner::blockReadFailed()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, read);
    QFETCH(int, failing);
    const Row &row = rowNamed(page);
    const Read &again = row.reads.at(read);
    const Failing how = Failing(failing);
    const QString step = QStringLiteral("P6 block read failed");
    pendingClass = page;
    pending = QStringLiteral("P6");
    // A group other reads fill too: which editor is whose is not told
    // apart, so the group's reads of the same road (job 1, or the same
    // button) fail together, and every editor the group's records fill is
    // judged.
    QVector<int> together;
    for (int other = 0; other < row.reads.size(); ++other) {
        const Read &one = row.reads.at(other);
        if (other != read && one.group == again.group && one.button == again.button && !one.bySave && !one.polled)
            together << other;
    }
    const bool alone = how == Failing::ShortAlone || how == Failing::SilentAlone || how == Failing::CheckValueAlone;
    if (alone)
        together.clear();
    // (Each group of several reads is judged once, at its first read.)
    if (!together.isEmpty() && together.first() < read) {
        notCompared(page, step, QStringLiteral("%1 is filled by %2 reads, judged failing together at its first")
                                    .arg(again.group)
                                    .arg(together.size() + 1));
        return;
    }
    OpenPage shown = begin(row, p6Pattern, Opening::Unread);
    QVERIFY(shown);
    QWidget *box = again.group.isEmpty() ? shown.get() : Parts::groupNamed(shown.get(), again.group);
    QVERIFY2(box, qPrintable(again.group));
    const QSet<QWidget *> besides = Parts::selectorsOn(shown.get(), row);
    // The editors of the block's group its record fills: they hold another
    // value read than never read.
    // A dialog reads as it opens: it is emptied as never read by a read that
    // stops at its frame.
    const bool readOpening = device->requestsFor(2, again.operation) > 0;
    if (readOpening)
        device->stopAtFrame(true);
    for (int refresh = 0; readOpening && refresh < 2; ++refresh) {
        shown->refresh();
        PageFixture::waitIdle(shown.get());
    }
    const QMap<QString, QString> atRest = FailedState::editorsOf(shown.get(), besides);
    // A group standing inside it is another block's (one placed there); a
    // group of no read is a part of the block's own (its fan speeds, its
    // modes).
    QSet<QString> groupsRead;
    for (const Read &one : row.reads + row.pickReads)
        groupsRead << one.group;
    const auto inBlock = [&](const QWidget *widget) {
        const QWidget *nearest = widget ? widget->parentWidget() : nullptr;
        while (nearest && nearest != box) {
            auto *group = qobject_cast<const QGroupBox *>(nearest);
            if (group && groupsRead.contains(group->title()))
                break;
            nearest = nearest->parentWidget();
        }
        return widget && nearest == box;
    };
    const auto ofBlock = [&](const QString &place) { return inBlock(FailedState::editorAt(shown.get(), place)); };
    // What the block's widgets show beside their values, by place: their
    // pictures, items' ticks and pictures, colours, a selector's highlight.
    const auto marksOfBlock = [&] {
        QMap<QString, QStringList> out;
        for (QWidget *widget : box->findChildren<QWidget *>()) {
            if (!inBlock(widget) || !widget->isVisibleTo(shown.get()))
                continue;
            const QStringList marks = marksBesideHighlight(widget, besides);
            if (!marks.isEmpty())
                out.insert(FailedState::placeOf(widget, shown.get()), marks);
        }
        return out;
    };
    const QMap<QString, QStringList> marksAtRest = marksOfBlock();
    // The inputs of the block the page leaves to the user before any read
    // (a pick of its own, a tick of how to save): not the record's.
    QSet<QString> ownInputs;
    for (auto it = atRest.cbegin(); it != atRest.cend(); ++it) {
        if (ofBlock(it.key()) && !FailedState::takingInput(shown.get(), {it.key()}, besides).isEmpty())
            ownInputs << it.key();
    }
    // The other blocks the failure holds (their Saves refused): their
    // editors that take input once read take none over it (the row declares
    // them held: no input of theirs is the page's own).
    QVector<QWidget *> heldBoxes;
    for (const QString &group : again.holdsGroups) {
        QWidget *other = Parts::groupNamed(shown.get(), group);
        QVERIFY2(other && other != box, qPrintable(QStringLiteral("no group %1 beside %2").arg(group, again.group)));
        heldBoxes << other;
    }
    // What takes input in them: their choices, fields, sliders and tables
    // (not a field inside another editor, a cell's editor, a selector, nor
    // what stands in a group another read fills).
    const auto heldEditors = [&] {
        QList<QWidget *> out;
        for (QWidget *other : qAsConst(heldBoxes)) {
            for (QWidget *widget : other->findChildren<QWidget *>()) {
                auto *button = qobject_cast<QAbstractButton *>(widget);
                const bool editor = (button && button->isCheckable()) || qobject_cast<QComboBox *>(widget)
                                    || qobject_cast<QAbstractSpinBox *>(widget)
                                    || qobject_cast<QAbstractSlider *>(widget) || qobject_cast<QLineEdit *>(widget)
                                    || (qobject_cast<QAbstractItemView *>(widget) && !qobject_cast<QHeaderView *>(widget));
                QWidget *parent = widget->parentWidget();
                if (!editor || besides.contains(widget) || qobject_cast<QComboBox *>(parent)
                    || qobject_cast<QAbstractSpinBox *>(parent)
                    || (parent && qobject_cast<QAbstractItemView *>(parent->parentWidget()))
                    || !widget->isVisibleTo(shown.get()) || !widget->isEnabled())
                    continue;
                const QWidget *nearest = parent;
                while (nearest && nearest != other) {
                    auto *group = qobject_cast<const QGroupBox *>(nearest);
                    if (group && groupsRead.contains(group->title()))
                        break;
                    nearest = nearest->parentWidget();
                }
                if (nearest == other)
                    out << widget;
            }
        }
        return out;
    };
    if (readOpening)
        device->stopAtFrame(false);
    QVERIFY(readAll(shown.get(), row));
    QMap<QString, QString> asRead = FailedState::editorsOf(shown.get(), besides);
    // An input live before any read that a declared field of the record
    // moves shows the record all the same: over the failure of the block's
    // reads, or of this read alone, it is the block's, not the page's.
    if (!ownInputs.isEmpty() && again.fieldsDeclared) {
        const QByteArray held = device->record(read);
        for (const FieldAt &field : again.fields) {
            if (field.text || field.offset + field.width > held.size())
                continue;
            QMap<QString, QString> seen[2];
            for (int moved = 0; moved < 2; ++moved) {
                for (int i = 0; i < field.width; ++i)
                    device->setByte(read, field.offset + i,
                                    moved && field.movedBytes().contains(i) ? field.other : field.restAt(i));
                QVERIFY(readAll(shown.get(), row));
                seen[moved] = FailedState::editorsOf(shown.get(), besides);
            }
            for (const QString &place : FailedState::filledByKey(seen[0], seen[1]))
                ownInputs.remove(place);
            for (int i = 0; i < field.width; ++i)
                device->setByte(read, field.offset + i, uchar(held.at(field.offset + i)));
        }
        QVERIFY(readAll(shown.get(), row));
        asRead = FailedState::editorsOf(shown.get(), besides);
    }
    QStringList filled;
    // The block's marks under another record: those the record's bytes turn.
    QMap<QString, QStringList> marksOtherRecord = marksOfBlock();
    if (alone) {
        // What this read fills alone: the editors that change with its
        // record's bytes while the others' stay.
        const QByteArray bytes = patterned(p6Pattern, again.length);
        for (int offset = 0; offset < bytes.size(); ++offset)
            device->setByte(read, offset, uchar(bytes.at(offset)) ^ 0x21);
        QVERIFY(readAll(shown.get(), row));
        const QMap<QString, QString> shifted = FailedState::editorsOf(shown.get(), besides);
        for (const QString &place : FailedState::filledByKey(asRead, shifted)) {
            if (ofBlock(place))
                filled << place;
        }
        asRead = shifted;
    } else {
        for (const QString &place : FailedState::filledByKey(atRest, asRead)) {
            if (ofBlock(place))
                filled << place;
        }
    }
    const QMap<QString, QStringList> marksAsRead = marksOfBlock();
    if (!alone) {
        const QByteArray held = device->record(read);
        for (int offset = 0; offset < held.size(); ++offset)
            device->setByte(read, offset, uchar(held.at(offset)) ^ 0x21);
        QVERIFY(readAll(shown.get(), row));
        marksOtherRecord = marksOfBlock();
        for (int offset = 0; offset < held.size(); ++offset)
            device->setByte(read, offset, uchar(held.at(offset)));
        QVERIFY(readAll(shown.get(), row));
    }
    // Every input of the block but the page's own, whether the two records
    // fill it apart or not: over a failed read none takes input.
    QStringList inputs;
    // (The last of a group's reads unanswered alone, the block's ticks of
    // how to save too: its record stands in part.) A record shown beside
    // the block's own (a port's current address) failing alone holds only
    // what it fills: the records read well stay the user's.
    const bool onlyItsOwn = alone && again.holdsOnlyWhatItFills;
    for (auto it = asRead.cbegin(); it != asRead.cend(); ++it) {
        if (!ofBlock(it.key()))
            continue;
        if (filled.contains(it.key())
            || (!onlyItsOwn
                && (how == Failing::SilentAlone || how == Failing::CheckValueAlone || !ownInputs.contains(it.key()))))
            inputs << it.key();
    }
    QList<QPointer<QWidget>> heldInputs;
    for (QWidget *widget : heldEditors())
        heldInputs << widget;
    if (!again.holdsGroups.isEmpty() && heldInputs.isEmpty())
        notCompared(page, step, QStringLiteral("no editor of %1 takes input once read")
                                    .arg(again.holdsGroups.join(QStringLiteral(", "))));
    // A record failing its check value alone leaves job 1 going: the labels
    // the reads beside its block fill (a port's current address) stay as
    // those reads showed them.
    const auto labelsOfBlock = [&] {
        QMap<QString, QString> out;
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (inBlock(label) && label->isVisibleTo(shown.get()))
                out.insert(FailedState::placeOf(label, shown.get()), label->text());
        }
        return out;
    };
    QMap<QString, QString> besideAsRead;
    for (int other = 0; how == Failing::CheckValueAlone && other < row.reads.size(); ++other) {
        const Read &one = row.reads.at(other);
        if (other == read || !one.holdsOnlyWhatItFills || one.group != again.group || one.button != again.button)
            continue;
        const QMap<QString, QString> before = labelsOfBlock();
        const QByteArray held = device->record(other);
        for (int offset = 0; offset < held.size(); ++offset)
            device->setByte(other, offset, uchar(held.at(offset)) ^ 0x21);
        QVERIFY(readAll(shown.get(), row));
        const QMap<QString, QString> shifted = labelsOfBlock();
        for (int offset = 0; offset < held.size(); ++offset)
            device->setByte(other, offset, uchar(held.at(offset)));
        QVERIFY(readAll(shown.get(), row));
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (shifted.value(it.key()) != it.value() && !it.value().isEmpty())
                besideAsRead.insert(it.key(), it.value());
        }
    }
    if (filled.isEmpty() && inputs.isEmpty() && besideAsRead.isEmpty()) {
        notCompared(page, step, QStringLiteral("no editor of %1 holds another value read than never read, "
                                               "nor takes input after the read alone")
                                    .arg(again.group));
        return;
    }
    device->clear();
    QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
    // Keys into the inputs in the turn a job ends once the read failed,
    // right after the page's own handling of the end: none of them takes
    // input, not even until a call the page queued runs.
    QStringList keyedAsJobEnded;
    const bool unanswered = how == Failing::Silent || how == Failing::SilentAlone;
    const QMetaObject::Connection jobEnds = connect(
        shown.get(), &MyDialog::jobFinished, this,
        [&] {
            if (unanswered || device->spoiledAnswers() > 0)
                keyedAsJobEnded << keyedAtJobEnd(shown.get(), inputs, besides);
        },
        Qt::DirectConnection);
    switch (how) {
    case Failing::Silent: device->silenceFromNow(); break;
    case Failing::SilentAlone: device->silenceRead(read); break;
    case Failing::Short:
    case Failing::ShortAlone: device->spoil(read, Spoil::CutByOne); break;
    case Failing::OtherDevice: device->spoil(read, Spoil::OnlyForeign); break;
    case Failing::WrongCode: device->spoil(read, Spoil::Garbage); break;
    case Failing::CheckValueAlone: device->spoil(read, Spoil::CheckValueWrong); break;
    }
    if (how != Failing::Silent && how != Failing::SilentAlone)
        device->spoilAlso(together);
    if (again.button.isEmpty()) {
        // The group's own Read or Refresh where it has one: the page's Read
        // empties every block before it reads, which would hide a block that
        // keeps its record over its own failed read.
        QPushButton *own = nullptr;
        for (const QString &text : {QStringLiteral("Read"), QStringLiteral("Refresh")})
            own = own ? own : PageFixture::button(shown.get(), again.group, text);
        if (own)
            own->click();
        else
            shown->refresh();
        PageFixture::waitIdle(shown.get());
    } else {
        QVERIFY2(clickRead(shown.get(), again), qPrintable(again.button));
    }
    disconnect(jobEnds);
    // The read spoiled was asked and failed: answered spoiled, or left
    // unanswered.
    const bool silent = how == Failing::Silent || how == Failing::SilentAlone;
    const bool failedThere = silent ? device->failedReads().contains(read) : device->spoiledAnswers() > 0;
    device->dropHeld();
    device->release();
    device->spoil(-1, Spoil::None);
    device->spoilAlso({});
    const QStringList said = PageFixture::messages(spy);
    // Nothing failed where nothing was asked: no pass, said with why.
    if (!failedThere) {
        notCompared(page, step,
                    QStringLiteral("%1 read again by %2: the page never asked %3 (it said %4)")
                        .arg(again.group,
                             again.button.isEmpty() ? QStringLiteral("its Read, Refresh or the page's Read")
                                                    : again.button,
                             readName(again),
                             said.isEmpty() ? QStringLiteral("nothing") : said.join(QStringLiteral(" | "))));
        return;
    }
    QStringList faults;
    if (said.contains(QStringLiteral("Success!")))
        faults << QStringLiteral("the failed read said \"Success!\"");
    else if (said.isEmpty())
        faults << QStringLiteral("the failed read said nothing");
    int judged = 0;
    int cells = 0;
    const QStringList kept = FailedState::notEmptied(shown.get(), filled, besides, &judged, &cells);
    steps[page][QStringLiteral("failed-cells")] += cells;
    if (!kept.isEmpty())
        faults << QStringLiteral("editors its record fills still hold a value and take input: %1")
                      .arg(kept.join(QStringLiteral(", ")));
    const QStringList radios = FailedState::radiosNotAsUnread(shown.get(), filled, atRest, besides, &judged);
    if (!radios.isEmpty())
        faults << QStringLiteral("radios still ticked as read, never read clear: %1")
                      .arg(radios.join(QStringLiteral(", ")));
    // A mark the record's bytes turn (none before any read) still shown
    // over the failed read, on a widget taking input, shows the record.
    QStringList marksKept;
    for (auto it = marksAsRead.cbegin(); it != marksAsRead.cend(); ++it) {
        QWidget *widget = nullptr;
        for (QWidget *one : box->findChildren<QWidget *>()) {
            if (!widget && FailedState::placeOf(one, shown.get()) == it.key())
                widget = one;
        }
        if (!widget || !widget->isEnabled() || !widget->isVisibleTo(shown.get()))
            continue;
        const QStringList now = marksBesideHighlight(widget, besides);
        for (const QString &mark : it.value()) {
            if (!marksAtRest.value(it.key()).contains(mark) && !marksOtherRecord.value(it.key()).contains(mark)
                && now.contains(mark))
                marksKept << it.key() + QLatin1Char(' ') + mark;
        }
    }
    if (!marksKept.isEmpty())
        faults << QStringLiteral("marks its record's bytes turn still show on widgets taking input: %1")
                      .arg(marksKept.mid(0, 4).join(QStringLiteral(", ")));
    if (!keyedAsJobEnded.isEmpty())
        faults << QStringLiteral("inputs of its block took keys in the turn its job ended: %1")
                      .arg(keyedAsJobEnded.mid(0, 4).join(QStringLiteral(", ")));
    QStringList besideLost;
    const QMap<QString, QString> labelsNow = labelsOfBlock();
    for (auto it = besideAsRead.cbegin(); it != besideAsRead.cend(); ++it) {
        if (labelsNow.value(it.key()) != it.value())
            besideLost << QStringLiteral("%1 \"%2\" -> \"%3\"").arg(it.key(), it.value(), labelsNow.value(it.key()));
    }
    judged += besideAsRead.size();
    if (!besideLost.isEmpty())
        faults << QStringLiteral("what the reads beside its block showed, read well, is no longer shown: %1")
                      .arg(besideLost.join(QStringLiteral(", ")));
    const QStringList live = FailedState::takingInput(shown.get(), inputs, besides);
    if (!live.isEmpty())
        faults << QStringLiteral("inputs of its block take input over the failed read: %1")
                      .arg(live.join(QStringLiteral(", ")));
    QStringList heldLive;
    for (const QPointer<QWidget> &widget : qAsConst(heldInputs)) {
        if (widget && widget->isVisibleTo(shown.get()) && widget->isEnabled())
            heldLive << QStringLiteral("%1 %2 (in \"%3\")")
                            .arg(QString::fromLatin1(widget->metaObject()->className()),
                                 FailedState::placeOf(widget, shown.get()), groupOf(widget));
    }
    judged += heldInputs.size();
    if (!heldLive.isEmpty())
        faults << QStringLiteral("inputs of %1, whose Saves it refuses, take input over the failed read: %2")
                      .arg(again.holdsGroups.join(QStringLiteral(", ")), heldLive.join(QStringLiteral(", ")));
    // Each Save of the record, edited as the user would: it sends nothing of
    // it (a Save of several records may send those read well).
    int pressed = 0;
    for (const Save &one : recordSaves(row)) {
        if (!mirrors(one, read) && std::none_of(together.cbegin(), together.cend(), [&](int other) {
                return mirrors(one, other);
            }))
            continue;
        editGroupOf(shown.get(), one, besides);
        Save plain = one;
        plain.before = nullptr;
        QStringList saidBySave;
        const QList<HarnessDevice::Sent> wrote = press(shown.get(), plain, &saidBySave);
        QList<HarnessDevice::Sent> ofRecord;
        for (const HarnessDevice::Sent &sent : wrote) {
            for (const Write &write : one.writes) {
                if (write.operation == sent.operation && sent.content.startsWith(write.key)
                    && (write.mirrors == read || together.contains(write.mirrors) || write.mirrors < 0)) {
                    ofRecord << sent;
                    break;
                }
            }
        }
        ++pressed;
        if (!ofRecord.isEmpty() || (wrote.isEmpty() && saidBySave.contains(QStringLiteral("Success!"))))
            faults << QStringLiteral("%1 Save sent [%2], said %3")
                          .arg(one.group, asText(ofRecord).join(QStringLiteral(", ")),
                               saidBySave.join(QStringLiteral(" | ")));
    }
    QVERIFY2(faults.isEmpty() || !checks(page, step, readName(again)),
             qPrintable(QStringLiteral("%1 read again (%2, it said %3): %4")
                            .arg(readName(again), failingName(how), said.join(QStringLiteral(" | ")),
                                 faults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("block-read-failed")] += judged + pressed;
    pendingRecords = 1;
}

namespace {

// The texts of the labels shown in box, by their place from the page.
QMap<QString, QString> labelsIn(QWidget *page, QWidget *box)
{
    QMap<QString, QString> out;
    for (QLabel *label : box->findChildren<QLabel *>()) {
        if (label->isVisibleTo(page))
            out.insert(FailedState::placeOf(label, page), label->text());
    }
    return out;
}

} // namespace

void Runner::choicePickedOverFailedRead_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("read");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.reads.size(); ++i) {
            const Read &one = row.reads.at(i);
            if (!row.spoils(i) || one.group.isEmpty() || !one.fieldsDeclared || one.fields.isEmpty() || one.bySave
                || one.polled || one.early || !one.button.isEmpty()
                || !(one.shortest < 0 || one.length - 1 < one.shortest))
                continue;
            QTest::addRow("%s %s", qPrintable(row.pageClass), qPrintable(readName(one))) << row.pageClass << i;
        }
    }
}

void Runner::choicePickedOverFailedRead()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, read);
    const Row &row = rowNamed(page);
    const Read &again = row.reads.at(read);
    const QString step = QStringLiteral("P6 choice picked over a failed read");
    pendingClass = page;
    pending = QStringLiteral("P6");
    OpenPage shown = begin(row, p6Pattern, Opening::Unread);
    QVERIFY(shown);
    QWidget *box = Parts::groupNamed(shown.get(), again.group);
    QVERIFY2(box, qPrintable(again.group));
    const QMap<QString, QString> unread = labelsIn(shown.get(), box);
    QVERIFY(readAll(shown.get(), row));
    // The read-outs: labels the read set.
    const QMap<QString, QString> asRead = labelsIn(shown.get(), box);
    QStringList readOuts;
    for (auto it = asRead.cbegin(); it != asRead.cend(); ++it) {
        if (unread.contains(it.key()) && unread.value(it.key()) != it.value())
            readOuts << it.key();
    }
    // The block's own choices the user may pick: radios standing clear,
    // those of a group declared as a selector (a unit read again) too.
    QVector<QAbstractButton *> choices;
    for (QAbstractButton *radio : box->findChildren<QAbstractButton *>()) {
        if (radio->isCheckable() && radio->autoExclusive() && !radio->isChecked() && radio->isEnabled()
            && radio->isVisibleTo(shown.get()))
            choices << radio;
    }
    if (readOuts.isEmpty() || choices.isEmpty()) {
        notCompared(page, step, QStringLiteral("%1 shows no read-out beside a choice to pick").arg(again.group));
        return;
    }
    QStringList faults;
    int picked = 0;
    for (QAbstractButton *choice : qAsConst(choices)) {
        device->clear();
        device->spoil(read, Spoil::CutByOne);
        QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
        const QString text = choice->text();
        const QMap<QString, QString> before = labelsIn(shown.get(), box);
        const int othersBefore = device->requestsFor(2) - device->requestsFor(2, again.operation);
        PageFixture::clickBox(choice);
        PageFixture::waitIdle(shown.get());
        const bool failedThere = device->spoiledAnswers() > 0;
        // The pick read nothing else: no read-out may show a reading.
        const bool alone = device->requestsFor(2) - device->requestsFor(2, again.operation) == othersBefore;
        device->spoil(-1, Spoil::None);
        if (!failedThere)
            continue;
        ++picked;
        const QStringList said = PageFixture::messages(spy);
        if (said.isEmpty() || said.contains(QStringLiteral("Success!")))
            faults << QStringLiteral("%1 picked, the failed read said %2")
                          .arg(text, said.isEmpty() ? QStringLiteral("nothing") : said.join(QStringLiteral(" | ")));
        const QMap<QString, QString> now = labelsIn(shown.get(), box);
        // A reading shown at all when the pick read the record alone; else
        // the reading shown before the pick left under the choice, its
        // number unchanged (a reading read again is another number).
        const auto number = [](const QString &shownText) {
            return QString(shownText).remove(QRegularExpression(QStringLiteral("[^-0-9.]")));
        };
        for (const QString &place : qAsConst(readOuts)) {
            const QString left = number(now.value(place));
            if (now.contains(place) && now.value(place) != unread.value(place) && !left.isEmpty()
                && (alone || left == number(before.value(place))))
                faults << QStringLiteral("%1 picked, a read-out shows \"%2\" (before the pick: \"%3\"; never read: \"%4\")")
                              .arg(text, now.value(place), before.value(place), unread.value(place));
        }
    }
    if (picked == 0) {
        notCompared(page, step, QStringLiteral("no choice of %1 reads it again").arg(again.group));
        return;
    }
    QVERIFY2(faults.isEmpty() || !checks(page, step, readName(again)),
             qPrintable(QStringLiteral("%1 read again by a choice picked, cut by one: %2")
                            .arg(readName(again), faults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("choice-picked-over-failed-read")] += picked;
    pendingRecords = 1;
}

} // namespace Conformance
