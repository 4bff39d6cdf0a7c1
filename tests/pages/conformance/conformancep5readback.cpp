// P5 what a Save sends is what the page showed: each pick of the group
// (a combo's item, a radio) made alone over the odd record, and each set
// back, saved; the device then holds what went out, and the page read again
// shows the group's choices as they showed when Save was pressed (a list
// refilled by a pick that shows one entry while the held byte of another
// goes out reads back as that other; a pick that itself went into a byte
// the harness device's reply fixes is not compared where it reads back
// otherwise, but a choice it rebuilt that went out there is).
// Texts and numbers are left to the re-entries, which compare their bytes.
#include "conformancerunner.h"

#include "pagehands.h"

#include "mydialog.h"
#include "pagefixture.h"

#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>

namespace Conformance {

void Runner::readsBackAsShown(const Row &row, const Save &pressed)
{
    const QString &page = row.pageClass;
    const QString check = QStringLiteral("P5 reads back as shown");
    const QString step = check + QStringLiteral(" of ") + pressed.group;
    // (A Save whose row declares its own edit is left to the steps that
    // make that edit.)
    if (pressed.command || pressed.onlyChanged || pressed.edit)
        return;
    // What the group shows of its choices.
    const auto choices = [](QWidget *group) {
        QStringList out;
        for (const QString &one : shownIn(group)) {
            if (one.startsWith(QLatin1String("combo ")) || one.startsWith(QLatin1String("picked ")))
                out << one;
        }
        return out;
    };
    bool lastPicked = false;
    // Each edit alone, and each edit set back (a type picked away and back
    // refills its lists: the one shown then goes out).
    for (int attempt = 0; attempt < 16; ++attempt) {
        const int skip = attempt / 2;
        const bool setBack = attempt % 2 == 1;
        if (setBack && !lastPicked)
            continue;
        OpenPage shown = begin(row, Pattern::Odd, Opening::Read);
        QVERIFY(shown);
        QWidget *box = groupToEdit(shown.get(), pressed);
        if (!box)
            return;
        Edited state;
        markTicked(box);
        const int requests = device->requestCount();
        if (!editFirst(box, state, skip))
            return;
        lastPicked = qobject_cast<QComboBox *>(state.widget) || qobject_cast<QRadioButton *>(state.widget);
        if (!lastPicked)
            continue;
        const QString what = QString::fromLatin1(state.widget->metaObject()->className());
        if (setBack)
            editBack(state);
        PageFixture::waitIdle(shown.get());
        // A pick that reads (a selector) shows another item's record, which
        // the page's read does not bring back.
        if (device->requestCount() != requests) {
            notCompared(page, step, QStringLiteral("a pick that reads another record"));
            continue;
        }
        const QStringList atSave = choices(box);
        // The picked choice itself, as it showed at the Save.
        QStringList picked;
        showWidget(state.widget, picked);
        QStringList said;
        const QList<HarnessDevice::Sent> wrote = press(shown.get(), pressed, &said);
        const QStringList sent = asText(wrote);
        if (sent.isEmpty() || !(said.contains(QStringLiteral("Success!")) || pressed.silentSuccess)) {
            notCompared(page, step, QStringLiteral("a pick's Save is not a good one"));
            continue;
        }
        QVERIFY(readAll(shown.get(), row));
        if (QWidget *again = groupOfSave(shown.get(), pressed))
            box = again;
        const QStringList readBack = choices(box);
        QStringList differ;
        for (int i = 0; i < qMax(atSave.size(), readBack.size()); ++i) {
            if (atSave.value(i) != readBack.value(i))
                differ << atSave.value(i) + QStringLiteral(" -> ") + readBack.value(i);
        }
        // A pick that went into a byte the device holds fixed (a schedule
        // number that keys another record, a kind code the row keeps) is
        // not what the device gives back. Where the pick itself reads back
        // as made, another choice it rebuilt went out otherwise than the
        // device holds it: shown as held, it would have gone out so.
        if (!differ.isEmpty() && asText(asHeld(row, wrote)) != sent) {
            const bool pickedFixed = std::any_of(picked.cbegin(), picked.cend(), [&](const QString &line) {
                return atSave.contains(line) && !readBack.contains(line);
            });
            if (pickedFixed) {
                notCompared(page, step, QStringLiteral("a pick into a byte the device holds fixed"));
                continue;
            }
        }
        steps[page][QStringLiteral("reads-back")] += 1;
        QVERIFY2(differ.isEmpty() || !checks(page, check, pressed.group),
                 qPrintable(QStringLiteral("%1, pick %2%3 (%4): saved [%5], read again the group shows otherwise: %6")
                                .arg(pressed.group)
                                .arg(skip)
                                .arg(setBack ? QStringLiteral(" set back") : QString(), what, sent.join(", "),
                                     differ.join(", "))));
    }
}

QList<HarnessDevice::Sent> Runner::asHeld(const Row &row, QList<HarnessDevice::Sent> sent) const
{
    for (HarnessDevice::Sent &one : sent) {
        const Write *write = device->writeNamed(one.operation, one.content);
        if (!write || write->mirrors < 0)
            continue;
        const Read &read = write->mirrors < row.reads.size() ? row.reads.at(write->mirrors)
                                                             : row.pickReads.at(write->mirrors - row.reads.size());
        // The write's bytes in their places of the record, as the device
        // keeps them.
        const int end = write->to < 0 ? read.length : write->to;
        int at = write->key.size();
        for (int i = write->from; i < end && at < one.content.size(); ++i) {
            if (write->omitted.contains(i))
                continue;
            for (const ByteAt &fixed : read.fixed) {
                if (fixed.first == i)
                    one.content[at] = char(fixed.second);
            }
            ++at;
        }
    }
    return sent;
}

} // namespace Conformance
