// What a page fills for the user is what its Save sends: every button of the
// page and every combo beside its selectors whose press or pick changes other
// editors without a bus exchange ("Get PC Time", a module picked that fills
// its fields, a default) is pressed on the page read, and each record Save
// pressed after it sends what the same Save sends once the user re-entered
// every editor it changed as shown (the user's own edit of those values):
// each field it changed goes as the code of what it shows, each other field
// as the read's bytes. So does a Save that makes good a number typed below
// its range.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "failedstate.h"
#include "pagehands.h"
#include "runnerparts.h"

#include "mydialog.h"
#include "pagefixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace Conformance {

using namespace P6;

namespace {

// A button that reads, writes, closes or picks a file: no fill of the
// page's own.
bool noFill(const QPushButton *button)
{
    static const QRegularExpression words(
        QStringLiteral("^(read|refresh|reload|close|cancel|exit|quit|ok|browse|export|import|open|load)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return writes(button) || words.match(QString(button->text()).remove(QLatin1Char('&')).trimmed()).hasMatch();
}

// The page's actions: its shown, enabled buttons that fill, then its combos
// beside its selectors, each by its place.
QStringList actionsOn(MyDialog *page, const QSet<QWidget *> &selectors)
{
    QStringList out;
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        if (button->isVisibleTo(page) && button->isEnabled() && !noFill(button))
            out << QStringLiteral("button ") + FailedState::placeOf(button, page);
    }
    for (QComboBox *combo : page->findChildren<QComboBox *>()) {
        bool selector = false;
        for (QWidget *up = combo; up && up != page; up = up->parentWidget())
            selector = selector || selectors.contains(up);
        if (!selector && combo->isVisibleTo(page) && combo->isEnabled() && combo->count() > 1)
            out << QStringLiteral("combo ") + FailedState::placeOf(combo, page);
    }
    return out;
}

QWidget *actionAt(MyDialog *page, const QString &action)
{
    const QString place = action.section(QLatin1Char(' '), 1);
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if ((qobject_cast<QPushButton *>(widget) || qobject_cast<QComboBox *>(widget))
            && FailedState::placeOf(widget, page) == place)
            return widget;
    }
    return nullptr;
}

// The number edits of a record Save's group, by their place.
QStringList numberEdits(MyDialog *page, const Save &save)
{
    QStringList out;
    QWidget *box = save.command ? nullptr : Parts::groupNamed(page, save.group);
    for (QLineEdit *edit : box ? box->findChildren<QLineEdit *>() : QList<QLineEdit *>()) {
        if (edit->validator() && edit->isVisible() && edit->isEnabled() && !edit->isReadOnly())
            out << FailedState::placeOf(edit, page);
    }
    return out;
}

QString actionName(QWidget *widget)
{
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return QStringLiteral("\"%1\" in \"%2\"").arg(QString(button->text()).remove(QLatin1Char('&')), groupOf(widget));
    return QStringLiteral("a combo's pick in \"%1\"").arg(groupOf(widget));
}

} // namespace

void Runner::actionsFill_data()
{
    QTest::addColumn<QString>("page");
    for (const Row &row : qAsConst(suite.rows)) {
        const bool saves = std::any_of(row.saves.cbegin(), row.saves.cend(), [](const Save &one) { return !one.command; });
        if (saves)
            QTest::addRow("%s", qPrintable(row.pageClass)) << row.pageClass;
    }
}

void Runner::actionsFill()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    const Row &row = rowNamed(page);
    const QString step = QStringLiteral("P6 page action fills");
    pendingClass = page;
    pending = QStringLiteral("P6");
    QStringList actions;
    QVector<QPair<int, QString>> savesFill;
    {
        OpenPage shown = begin(row, p6Pattern, Opening::Read, true);
        QVERIFY(shown);
        actions = actionsOn(shown.get(), Parts::selectorsOn(shown.get(), row));
    }
    // Each number edit of a record Save's group given "0" and the Save
    // pressed at once: one the Save makes good (a "0" it takes for none)
    // is the Save's own fill.
    {
        OpenPage shown = begin(row, p6Pattern, Opening::Read, true);
        QVERIFY(shown);
        for (int i = 0; i < row.saves.size(); ++i) {
            Save plain = row.saves.at(i);
            plain.before = nullptr;
            for (const QString &place : numberEdits(shown.get(), plain)) {
                auto *edit = qobject_cast<QLineEdit *>(FailedState::editorAt(shown.get(), place));
                if (!edit || !enterValue(edit, QStringLiteral("0")))
                    continue;
                press(shown.get(), plain);
                if (edit->text() != QLatin1String("0"))
                    savesFill << qMakePair(i, place);
            }
        }
    }
    // The action taken on a page read: the editors it changed (their
    // places) and what each then shows, or why it is no fill.
    const auto taken = [this, &row](MyDialog *shown, const QString &action, QMap<QString, QVariant> *changed,
                                    QString *name) {
        QWidget *widget = actionAt(shown, action);
        if (!widget)
            return QStringLiteral("not there on the page read again");
        *name = actionName(widget);
        const QSet<QWidget *> selectors = Parts::selectorsOn(shown, row);
        const QMap<QString, QString> before = FailedState::editorsOf(shown, selectors);
        const int asked = device->requestCount();
        QTimer poll;
        answerModals(poll, nullptr);
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            pick(combo, combo->currentIndex() + 1 < combo->count() ? combo->currentIndex() + 1 : 0);
        else
            static_cast<QPushButton *>(widget)->click();
        PageFixture::waitIdle(shown);
        poll.stop();
        if (device->requestCount() != asked)
            return QStringLiteral("a bus exchange");
        changed->clear();
        for (const QString &place : FailedState::filledByKey(before, FailedState::editorsOf(shown, selectors))) {
            QWidget *editor = FailedState::editorAt(shown, place);
            if (editor && editor != widget)
                changed->insert(place, enteredValue(editor));
        }
        return changed->isEmpty() ? QStringLiteral("no editor changed") : QString();
    };
    // Every record Save, then every writing button of a group holding an
    // editor of places, pressed: what each sent.
    const auto saved = [this, &row](MyDialog *shown, const QStringList &places) {
        QStringList groups;
        for (const QString &place : places) {
            if (QWidget *editor = FailedState::editorAt(shown, place))
                groups << groupOf(editor);
        }
        QStringList sent;
        for (const Save &one : row.saves) {
            if (one.command)
                continue;
            Save plain = one;
            plain.before = nullptr;
            // An action that empties its group's title (a Reset) leaves its
            // Save where it stood: found among the page's buttons.
            if (!Parts::saveButton(shown, plain))
                plain.buttonOutside = true;
            sent << onceEach(asText(press(shown, plain))) << device->unknown() << QStringLiteral("|");
        }
        for (const Button &one : row.buttons) {
            QPushButton *button = buttonsLike(shown, one.group, one.text).value(one.index);
            if (!groups.contains(one.group) || !button || !button->isEnabled())
                continue;
            if (one.before)
                one.before(shown);
            PageFixture::waitIdle(shown);
            QTimer poll;
            answerModals(poll, one.answer);
            device->clear();
            button->click();
            PageFixture::waitIdle(shown);
            poll.stop();
            // A write no row declares goes unanswered: what it sent counts.
            sent << onceEach(asText(device->writes())) << device->unknown() << QStringLiteral("|");
        }
        return sent;
    };
    int compared = 0;
    QStringList faults;
    for (const QString &action : qAsConst(actions)) {
        QMap<QString, QVariant> changed;
        QString name;
        QStringList byAction;
        {
            OpenPage shown = begin(row, p6Pattern, Opening::Read, true);
            QVERIFY(shown);
            const QString why = taken(shown.get(), action, &changed, &name);
            if (!why.isEmpty()) {
                notCompared(page, step, why);
                continue;
            }
            byAction = saved(shown.get(), changed.keys());
        }
        // The same action on a page read again, then each editor it changed
        // given its value by the user's hands: re-entered as shown, or typed
        // to what it showed after the first action (a clock moved on).
        OpenPage shown = begin(row, p6Pattern, Opening::Read, true);
        QVERIFY(shown);
        QMap<QString, QVariant> again;
        if (!taken(shown.get(), action, &again, &name).isEmpty() || again.keys() != changed.keys()) {
            notCompared(page, step, QStringLiteral("the action changed otherwise on a page read again"));
            continue;
        }
        // Each editor of places given its value by hand: those that take none.
        // A radio the action unticked is given by ticking the one it ticked:
        // judged once the others are given.
        const auto byHandIn = [&changed](MyDialog *on, const QStringList &places) {
            const auto unticked = [](QWidget *editor, const QVariant &value) {
                auto *radio = qobject_cast<QAbstractButton *>(editor);
                return radio && radio->isCheckable() && radio->autoExclusive() && !value.toBool();
            };
            QStringList untaken;
            for (const QString &place : places) {
                QWidget *editor = FailedState::editorAt(on, place);
                const QVariant value = changed.value(place);
                if (editor && unticked(editor, value))
                    continue;
                const bool given = editor && (enteredValue(editor) == value ? asShown(editor) : enterValue(editor, value));
                if (!given)
                    untaken << place;
            }
            for (const QString &place : places) {
                QWidget *editor = FailedState::editorAt(on, place);
                if (editor && unticked(editor, changed.value(place)) && enteredValue(editor) != changed.value(place))
                    untaken << place;
            }
            return untaken;
        };
        QStringList untaken = byHandIn(shown.get(), changed.keys());
        // An editor the action leaves taking no input (one it disabled) is
        // given its value by hand before the action, on a page read again,
        // the others after it. One that takes it neither way (a combo the
        // action left on no item) keeps what the action gave it, there as
        // on the first page: the others given by hand are compared.
        if (!untaken.isEmpty()) {
            OpenPage first = begin(row, p6Pattern, Opening::Read, true);
            QVERIFY(first);
            const QStringList never = byHandIn(first.get(), untaken);
            QMap<QString, QVariant> after;
            const QString why = taken(first.get(), action, &after, &name);
            QStringList rest;
            for (const QString &place : changed.keys()) {
                if (!untaken.contains(place))
                    rest << place;
            }
            if ((why.isEmpty() || why == QLatin1String("no editor changed")) && never.size() < untaken.size()
                && byHandIn(first.get(), rest).isEmpty()) {
                shown = std::move(first);
                untaken = never;
            }
        }
        if (untaken.size() == changed.size()) {
            notCompared(page, step, QStringLiteral("no editor the action changed takes a value by hand, before it or after it"));
            continue;
        }
        // Where the Saves send nothing (the action left a status unpicked, a
        // day unticked) or an editor took no value by hand, an edit that
        // lets them send is made alike on both pages: the editors no hand
        // gave the action's value first, then others in turn, never all;
        // the rest, the action's fill and the hand's, is compared.
        const auto sends = [](const QStringList &sent) {
            return std::any_of(sent.cbegin(), sent.cend(),
                               [](const QString &one) { return !one.isEmpty() && one != QLatin1String("|"); });
        };
        if (!untaken.isEmpty() || !sends(byAction)) {
            OpenPage acted = begin(row, p6Pattern, Opening::Read, true);
            QVERIFY(acted);
            QMap<QString, QVariant> again;
            QStringList order = untaken;
            for (const QString &place : changed.keys()) {
                if (!untaken.contains(place))
                    order << place;
            }
            QMap<QString, QVariant> edits;
            QStringList sent;
            bool made = taken(acted.get(), action, &again, &name).isEmpty();
            for (int i = 0; made && i + 1 < order.size() && !sends(sent); ++i) {
                QWidget *editor = FailedState::editorAt(acted.get(), order.at(i));
                Edited state;
                made = editor && editOne(editor, state);
                if (made)
                    edits.insert(order.at(i), enteredValue(editor));
                if (made && i + 1 >= untaken.size())
                    sent = saved(acted.get(), changed.keys());
            }
            for (auto it = edits.cbegin(); made && it != edits.cend(); ++it) {
                QWidget *editor = FailedState::editorAt(shown.get(), it.key());
                made = editor && (enteredValue(editor) == it.value() || enterValue(editor, it.value()));
            }
            if (!made || !sends(sent)) {
                notCompared(page, step, QStringLiteral("after the action the Saves send nothing, nor after an edit "
                                                       "beside it that leaves an editor it changed as it was"));
                continue;
            }
            byAction = sent;
        }
        const QStringList byHand = saved(shown.get(), changed.keys());
        ++compared;
        if (byAction != byHand && checks(page, step, name))
            faults << QStringLiteral("after %1 (it changed %2) the Saves send [%3]; with those values given by hand "
                                     "[%4]")
                          .arg(name, QString::number(changed.size()), byAction.join(QStringLiteral(", ")),
                               byHand.join(QStringLiteral(", ")));
    }
    // A Save that makes good a value typed below its edit's range fills it
    // for the user: it sends what it sends once the user typed the value it
    // filled.
    for (const auto &one : qAsConst(savesFill)) {
        Save plain = row.saves.at(one.first);
        plain.before = nullptr;
        const QString name = QStringLiteral("the Save of \"%1\" over \"0\" typed in %2").arg(plain.group, one.second);
        QMap<QString, QVariant> changed;
        QStringList byAction;
        {
            OpenPage shown = begin(row, p6Pattern, Opening::Read, true);
            QVERIFY(shown);
            auto *edit = qobject_cast<QLineEdit *>(FailedState::editorAt(shown.get(), one.second));
            if (!edit || !enterValue(edit, QStringLiteral("0"))) {
                notCompared(page, step, QStringLiteral("the edit takes no \"0\" on a page read again"));
                continue;
            }
            const QSet<QWidget *> selectors = Parts::selectorsOn(shown.get(), row);
            const QMap<QString, QString> before = FailedState::editorsOf(shown.get(), selectors);
            byAction << onceEach(asText(press(shown.get(), plain))) << device->unknown();
            for (const QString &place : FailedState::filledByKey(before, FailedState::editorsOf(shown.get(), selectors))) {
                if (QWidget *editor = FailedState::editorAt(shown.get(), place))
                    changed.insert(place, enteredValue(editor));
            }
        }
        if (byAction.isEmpty() || changed.isEmpty()) {
            notCompared(page, step,
                        byAction.isEmpty() ? QStringLiteral("the Save refuses a value typed below its edit's range")
                                           : QStringLiteral("the Save leaves a value typed below its edit's range"));
            continue;
        }
        OpenPage shown = begin(row, p6Pattern, Opening::Read, true);
        QVERIFY(shown);
        bool given = true;
        for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
            QWidget *editor = FailedState::editorAt(shown.get(), it.key());
            given = given && editor
                    && (enteredValue(editor) == it.value() ? asShown(editor) : enterValue(editor, it.value()));
        }
        if (!given) {
            notCompared(page, step, QStringLiteral("an editor the Save filled takes no value by hand"));
            continue;
        }
        QStringList byHand;
        byHand << onceEach(asText(press(shown.get(), plain))) << device->unknown();
        ++compared;
        if (byAction != byHand && checks(page, step, name))
            faults << QStringLiteral("%1 (it filled %2) sends [%3]; with those values typed by hand [%4]")
                          .arg(name, QStringList(changed.keys()).join(QStringLiteral(", ")),
                               byAction.join(QStringLiteral(", ")), byHand.join(QStringLiteral(", ")));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    steps[page][QStringLiteral("actions-filled")] += compared;
    pendingRecords = 1;
}

} // namespace Conformance
