// P5 over a field typed before its read's reply has landed: the block read
// that a record Save's write mirrors waits for its reply while the user
// types into the first field of the Save's group that takes input. Once the
// reply has landed, either no field took the typing, or the field still
// shows what was typed and the Save sends what it sends with that value
// entered after a read at rest; a group of tables takes the Save's own edit
// (a cell typed), kept once the reply landed. At rest, a Save whose writes
// are refused and one stopped during its write give back every editor their
// jobs held.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "pagehands.h"
#include "runnerparts.h"

#include "mydialog.h"
#include "pagefixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace Conformance {

using namespace P6;

namespace {

const QString typedEarly = QStringLiteral("P5 typed before its read's reply");

// The editors of a page that take input now (shown and enabled).
QVector<QPointer<QWidget>> takingInput(QWidget *page)
{
    QVector<QPointer<QWidget>> out;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        const bool input = qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget)
                           || qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QAbstractItemView *>(widget)
                           || (qobject_cast<QAbstractButton *>(widget) && static_cast<QAbstractButton *>(widget)->isCheckable());
        if (input && widget->isVisibleTo(page) && widget->isEnabled())
            out << widget;
    }
    return out;
}

// Of editors, those that no longer take input, by what they show.
QStringList givenNotBack(const QVector<QPointer<QWidget>> &editors)
{
    QStringList out;
    for (const QPointer<QWidget> &widget : editors) {
        if (widget && !widget->isEnabled())
            out << QStringLiteral("%1 in \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()), groupOf(widget));
    }
    return out;
}

// The first read a write of the Save mirrors that job 1 or a read button
// makes (-1: none).
int blockReadOf(const Row &row, const Save &save)
{
    for (const Write &write : save.writes) {
        if (write.mirrors >= 0 && write.mirrors < row.reads.size() && !row.reads.at(write.mirrors).bySave)
            return write.mirrors;
    }
    return -1;
}

} // namespace

void Runner::typedBeforeReply_data()
{
    addSaveCases("typed before its read's reply", [](const Row &row, int save) {
        return !row.saves.at(save).command && blockReadOf(row, row.saves.at(save)) >= 0;
    });
}

void Runner::typedBeforeReply()
{
    onSaveCase(QStringLiteral("P5"), typedEarly, [&](const Row &row, const Save &save, const QString &step) {
        const QString page = row.pageClass;
        const int block = blockReadOf(row, save);
        Save pressed = save;
        const auto before = pressed.before;
        pressed.before = nullptr;
        // Job 1 and then each read button, as readAll runs them; held: the
        // request of the block's read waits, meanwhile typing runs. Where
        // that request stands in its job: place (counted at rest).
        int place = -1;
        bool held = false;
        const auto readsWith = [&](MyDialog *shown, bool holding, const std::function<void()> &typing) {
            const auto one = [&](bool ours, const std::function<bool()> &start) {
                device->forgetHeard();
                if (holding && ours)
                    device->holdAfterRequests(place);
                if (!start())
                    return false;
                if (holding && ours) {
                    QElapsedTimer clock;
                    clock.start();
                    while (shown->isThreadRunning() && device->heldCount() == 0 && clock.elapsed() < 10000)
                        QTest::qWait(2);
                    QApplication::processEvents();
                    held = device->heldCount() > 0 && shown->isThreadRunning();
                    if (held)
                        typing();
                    device->release();
                }
                if (!PageFixture::waitIdle(shown))
                    return false;
                if (!holding && ours)
                    place = device->placeOfRead(block);
                return true;
            };
            const bool inJobOne = row.reads.at(block).button.isEmpty();
            if (!one(inJobOne, [&] {
                    shown->refresh();
                    return true;
                }))
                return false;
            for (int i = 0; i < row.reads.size(); ++i) {
                const Read &read = row.reads.at(i);
                if (read.button.isEmpty())
                    continue;
                if (!one(i == block, [&] {
                        if (read.beforeClick)
                            read.beforeClick(shown);
                        QPushButton *reader = PageFixture::button(shown, read.group, read.button);
                        if (reader)
                            reader->click();
                        return reader != nullptr;
                    }))
                    return false;
            }
            return true;
        };
        // At rest: the first field of the group that takes input, as the
        // typing before the reply will find it.
        OpenPage rest = begin(row, p6Pattern, Opening::Unread);
        QVERIFY(rest);
        QVERIFY2(readsWith(rest.get(), false, {}), qPrintable(QStringLiteral("%1: the read did not end").arg(step)));
        if (place < 0) {
            notCompared(page, typedEarly, QStringLiteral("the block's read sends no request of its own"));
            return;
        }
        if (before) {
            before(rest.get());
            PageFixture::waitIdle(rest.get());
        }
        QWidget *restBox = groupOfSave(rest.get(), pressed);
        Edited tried;
        // A group of tables or lists takes the Save's own edit (a cell
        // typed): it took input where what the group shows changed.
        const auto ownEdit = [&pressed](QWidget *box) {
            if (!pressed.edit || !box->findChild<QAbstractItemView *>())
                return false;
            const QStringList was = shownIn(box);
            pressed.edit(box, false);
            QApplication::processEvents();
            return shownIn(box) != was;
        };
        const bool byField = restBox && editFirst(restBox, tried, 0);
        const bool byOwnEdit = restBox && !byField && ownEdit(restBox);
        // A job that failed (the device refuses the Save's writes) and one
        // cut (Stop while its first write waits) give back every editor
        // they held: what took input before them takes it after.
        {
            const QVector<QPointer<QWidget>> taking = takingInput(rest.get());
            QStringList faults;
            device->refuseWrites(true);
            QStringList said;
            const bool wrote = !press(rest.get(), pressed, &said).isEmpty();
            device->refuseWrites(false);
            QStringList notBack = givenNotBack(taking);
            if (wrote && !notBack.isEmpty())
                faults << QStringLiteral("after a Save whose writes were refused (it said %1): %2")
                              .arg(said.join(QStringLiteral(" | ")), notBack.join(QStringLiteral(", ")));
            device->holdWrites();
            const bool cut = !press(rest.get(), pressed, &said, [&] {
                                  QElapsedTimer clock;
                                  clock.start();
                                  while (rest->isThreadRunning() && device->heldCount() == 0 && clock.elapsed() < 10000)
                                      QTest::qWait(2);
                                  rest->stopByUser();
                                  device->release();
                              }).isEmpty();
            device->release();
            notBack = givenNotBack(taking);
            if (cut && !notBack.isEmpty())
                faults << QStringLiteral("after a Save stopped during its write (it said %1): %2")
                              .arg(said.join(QStringLiteral(" | ")), notBack.join(QStringLiteral(", ")));
            QVERIFY2(faults.isEmpty() || !checks(page, QStringLiteral("P5 editors given back"), pressed.group),
                     qPrintable(QStringLiteral("%1: %2").arg(step, faults.join(QStringLiteral("; ")))));
            if (wrote || cut)
                steps[page][QStringLiteral("editors-given-back")] += int(wrote) + int(cut);
        }
        if (!byField && !byOwnEdit) {
            notCompared(page, typedEarly, QStringLiteral("no field of the group takes input after its read"));
            return;
        }
        rest.reset();

        // Typed while the block's read waits for its reply.
        OpenPage shown = begin(row, p6Pattern, Opening::Unread);
        QVERIFY(shown);
        FieldKey typedAt;
        QVariant typed;
        bool tookInput = false;
        QStringList faults;
        const bool read = readsWith(shown.get(), true, [&] {
            QWidget *box = groupOfSave(shown.get(), pressed);
            if (!box)
                return;
            Parts::keysWait(false);
            Edited state;
            markTicked(box);
            tookInput = byOwnEdit ? ownEdit(box) : editFirst(box, state, 0);
            Parts::keysWait(true);
            QApplication::processEvents();
            if (tookInput && !byOwnEdit) {
                typedAt = keyOf(box, state.widget);
                typed = enteredValue(state.widget);
            }
        });
        QVERIFY2(read, qPrintable(QStringLiteral("%1: the read, its reply held, did not end").arg(step)));
        if (!held) {
            notCompared(page, typedEarly, QStringLiteral("the block's read ended before its reply was held"));
            return;
        }
        if (!tookInput) {
            // Held while its block is read: nothing to lose.
            steps[page][QStringLiteral("typed-before-reply")] += 1;
            pendingRecords = 1;
            return;
        }
        if (before) {
            before(shown.get());
            PageFixture::waitIdle(shown.get());
        }
        QWidget *box = groupOfSave(shown.get(), pressed);
        QWidget *field = box && !byOwnEdit ? fieldAt(box, typedAt) : nullptr;
        const QVariant shows = field ? enteredValue(field) : QVariant();
        if (!byOwnEdit && shows != typed)
            faults << QStringLiteral("typed \"%1\" while the read waited; once its reply landed the field shows \"%2\"")
                          .arg(typed.toString(), shows.toString());
        // A cell typed (the Save's own edit, which types from what it
        // shows): once the reply landed the Save goes, and what it sends is
        // not the record as read (the edit was not lost under the reply).
        if (byOwnEdit) {
            // The record as read (the device holds what a good save wrote).
            const QStringList asRead = expected(pressed);
            QStringList said;
            const QStringList sent = asText(press(shown.get(), pressed, &said));
            if (!savedWell(pressed, said) || sent == asRead)
                faults << QStringLiteral("a cell typed while its table was read is lost once the reply landed: the Save "
                                         "sent [%1], said %2")
                              .arg(sent.join(QStringLiteral(", ")), said.join(QStringLiteral(" | ")));
            QVERIFY2(faults.isEmpty() || !checks(page, typedEarly, pressed.group),
                     qPrintable(QStringLiteral("%1: %2").arg(step, faults.join(QStringLiteral("; ")))));
            steps[page][QStringLiteral("typed-before-reply")] += 1;
            pendingRecords = 1;
            return;
        }
        QStringList said;
        const QStringList sent = asText(press(shown.get(), pressed, &said));
        shown.reset();

        // The same value entered after a read at rest.
        rest = begin(row, p6Pattern, Opening::Unread);
        QVERIFY(rest);
        QVERIFY(readsWith(rest.get(), false, {}));
        if (before) {
            before(rest.get());
            PageFixture::waitIdle(rest.get());
        }
        restBox = groupOfSave(rest.get(), pressed);
        QWidget *restField = restBox ? fieldAt(restBox, typedAt) : nullptr;
        if (!restField || (!enterValue(restField, typed) && enteredValue(restField) != typed)) {
            notCompared(page, typedEarly, QStringLiteral("the value typed cannot be entered after a read at rest"));
            return;
        }
        QApplication::processEvents();
        QStringList restSaid;
        const QStringList restSent = asText(press(rest.get(), pressed, &restSaid));
        if (!savedWell(pressed, restSaid)) {
            notCompared(page, typedEarly, QStringLiteral("at rest the Save of the value typed is refused"));
            return;
        }
        if (sent != restSent || !savedWell(pressed, said))
            faults << QStringLiteral("sent [%1], said %2; with it typed after the read: [%3]")
                          .arg(sent.join(QStringLiteral(", ")), said.join(QStringLiteral(" | ")),
                               restSent.join(QStringLiteral(", ")));
        QVERIFY2(faults.isEmpty() || !checks(page, typedEarly, pressed.group),
                 qPrintable(QStringLiteral("%1: %2").arg(step, faults.join(QStringLiteral("; ")))));
        steps[page][QStringLiteral("typed-before-reply")] += 1;
        pendingRecords = int(restSent.size());
    });
}

} // namespace Conformance
