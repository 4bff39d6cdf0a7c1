// P5 writing buttons: refused before a good read of their block, and each
// one named by its row.
#include "conformancerunner.h"

#include "heldout.h"
#include "pagehands.h"
#include "runnershared.h"
#include "sentbytes.h"
#include "runnerparts.h"

#include "broadcastsocket.h"
#include "editedcells.h"
#include "devicepage.h"
#include "editlistctrl.h"
#include "multilistctrl.h"
#include "busnetwork.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "pagetabs.h"
#include "referencetables.h"
#include "tabsets.h"
#include "testenv.h"
#include "usermark.h"
#include "userprompt.h"
#include "workingschema.h"
#include "cppsqlite3db.h"
#include "globals.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QSet>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <cstdio>

namespace Conformance {

// The reads of a row that a writing button stands on: those it names, or
// else every read of its group.
static bool standsOn(const Row &row, const Button &button, int read)
{
    return button.reads.isEmpty() ? row.reads.at(read).group == button.group : button.reads.contains(read);
}

void Runner::writingButtons_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("read");
    // Every read cut: the row's named writing buttons are refused, and so is
    // every other enabled button of its group (a dialog row: of the dialog).
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.reads.size(); ++i) {
            // A read failed only by the wait for its own reply: where a named
            // button stands on it.
            bool stands = false;
            for (const Button &button : row.buttons)
                stands = stands || standsOn(row, button, i);
            if (cutFailing(row.reads.at(i)) == Spoil::OnlyForeign && !stands)
                continue;
            if (row.spoils(i) && !row.reads.at(i).bySave)
                QTest::addRow("%s %s", qPrintable(row.pageClass), qPrintable(readName(row.reads.at(i))))
                    << row.pageClass << i;
        }
    }
}

namespace {

// Whether a request may go out after read was cut: a write of a Save whose
// every write mirrors a read the cut left standing, or one a press since
// read again whole.
bool leftStanding(const Row &row, int cut, const Write *write, const QSet<int> &readAgain)
{
    if (!write || write->mirrors < 0 || write->asked)
        return false;
    const Read &spoiled = row.reads.at(cut);
    for (const Save &save : row.saves) {
        bool holds = false;
        for (const Write &one : save.writes)
            holds = holds || &one == write;
        if (!holds || save.command)
            continue;
        bool standing = true;
        for (const Write &one : save.writes) {
            const int j = one.mirrors;
            const bool sameJob = j >= 0 && row.reads.at(j).button.isEmpty() == spoiled.button.isEmpty();
            // A job 1 cut clears every block, the buttons' reads too.
            const bool clearedByRefresh = j >= 0 && spoiled.button.isEmpty() && !row.reads.at(j).button.isEmpty();
            const bool left = j >= 0 && !clearedByRefresh && !(sameJob && j > cut && !spoiled.goesOn)
                              && !(sameJob && j < cut && spoiled.guardsSaves) && !row.reads.at(j).bySave;
            standing = standing && j >= 0 && j != cut && (left || readAgain.contains(j));
        }
        return standing;
    }
    return false;
}

// Words of a button that reads.
bool reads(const QPushButton *button)
{
    static const QRegularExpression words(QStringLiteral("^(read|refresh|reload)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return words.match(QString(button->text()).remove(QLatin1Char('&')).trimmed()).hasMatch();
}

// Words of a button that closes its window, or opens a file dialog for a
// file the user picks: nothing read to send.
bool closes(const QPushButton *button)
{
    static const QRegularExpression words(QStringLiteral("^(close|cancel|exit|quit|browse|export|import)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return words.match(QString(button->text()).remove(QLatin1Char('&')).trimmed()).hasMatch();
}

} // namespace

int Runner::pressEveryButton(MyDialog *page, const Row &row, int cut, QStringList &faults)
{
    const Read &spoiled = row.reads.at(cut);
    // Held out for the whole class: nothing pressed (a press may start a job
    // that does not end).
    if (!checks(row.pageClass, QStringLiteral("P5 every button")))
        return 0;
    // A dialog row: every button of the dialog; a page: of the cut read's group.
    QWidget *scope = row.make ? page : groupIn(page, spoiled.group);
    if (!scope) {
        notCompared(row.pageClass, QStringLiteral("P5 every button after ") + readName(spoiled) + QStringLiteral(" cut"),
                    QStringLiteral("the read's group is not shown once it was cut"));
        return 0;
    }
    // A field of the group edited, so that a Save of changed records has one:
    // the edit the row gives the group's Save where it has one (its first
    // field may be a selector, whose change reads another key).
    Edited state;
    markTicked(scope);
    std::function<void(QWidget *, bool)> ownEdit;
    const bool selects = std::any_of(row.selectors.cbegin(), row.selectors.cend(),
                                     [&spoiled](const Selector &one) { return one.group == spoiled.group; });
    for (const Save &one : row.saves) {
        if (!ownEdit && selects && one.edit && one.group == spoiled.group)
            ownEdit = one.edit;
    }
    if (ownEdit)
        ownEdit(scope, false);
    else
        editFirst(scope, state, 0, nullptr, Parts::selectorsOn(page, row));
    int pressed = 0;
    // Why buttons were passed over, and how many: said when none was pressed.
    QMap<QString, int> passed;
    // A reading button may write nothing: one of each group and words is
    // pressed (a table's thirty cells' Read each wait out what they ask).
    QSet<QString> readersPressed;
    // The reads of the row a press brought whole (a Save that reads its
    // block again once saved): a later press may write what they hold,
    // whatever order the buttons come in.
    QSet<int> readAgain;
    const QList<QPushButton *> found = scope->findChildren<QPushButton *>();
    for (const QPointer<QPushButton> button : QVector<QPointer<QPushButton>>(found.cbegin(), found.cend())) {
        if (!button || !shownOn(button, page)) {
            passed[QStringLiteral("hidden")] += 1;
            continue;
        }
        if (!button->isEnabled()) {
            passed[QStringLiteral("disabled")] += 1;
            continue;
        }
        if (closes(button)) {
            passed[QStringLiteral("closing the dialog")] += 1;
            continue;
        }
        const QString group = groupOf(button);
        const QString text = button->text();
        if (reads(button) && !readersPressed.contains(group + QLatin1Char('\n') + text))
            readersPressed.insert(group + QLatin1Char('\n') + text);
        else if (reads(button)) {
            passed[QStringLiteral("a reader like one pressed")] += 1;
            continue;
        }
        bool named = false;
        // Named a command that reads nothing first, with its reason; or a read
        // of the row (its own button reads).
        for (const Unread &other : row.unread)
            named = named || (other.text == text && (other.group == group || other.group.isEmpty()));
        for (const Read &read : row.reads)
            named = named || (read.button == text && read.group == group);
        if (named) {
            passed[QStringLiteral("named by the row as writing no read record, or reading one")] += 1;
            continue;
        }
        std::function<bool(QWidget *)> answer;
        // A writing button of the row that does not stand on the cut read
        // may write (its own reads came whole).
        bool free = false;
        for (const Button &one : row.buttons) {
            if (one.text != text || (one.group != group && !one.group.isEmpty()))
                continue;
            if (one.answer)
                answer = one.answer;
            free = free || !standsOn(row, one, cut);
        }
        for (const Save &one : row.saves) {
            if (one.button == text && one.group == group && one.answer)
                answer = one.answer;
        }
        // A dialog it opens is answered as the row says, or else closed: a
        // question yes (UserPrompt), a form or file dialog unanswered.
        QTimer poll;
        // A dialog of the page's it opens speaks for itself: its words are
        // heard, and what it asks is its own.
        QStringList dialogSaid;
        QVector<QPointer<MyDialog>> opened;
        answerModals(poll, [&](QWidget *modal) {
            auto *dialog = qobject_cast<MyDialog *>(modal);
            if (dialog && dialog != page && !opened.contains(dialog)) {
                opened << dialog;
                QObject::connect(dialog, &MyDialog::signalsMessage, &poll,
                                 [&dialogSaid](const QString &text) { dialogSaid << text; });
            }
            return answer && answer(modal);
        });
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        PageFixture::waitIdle(page);
        device->clear();
        QSignalSpy spy(page, &MyDialog::signalsMessage);
        button->click();
        PageFixture::waitIdle(page);
        for (const QPointer<MyDialog> &dialog : qAsConst(opened)) {
            if (dialog)
                PageFixture::waitIdle(dialog);
        }
        poll.stop();
        // A window it opened beside the page is closed.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!windows.contains(window) && window->isVisible() && window != page->window())
                window->close();
        }
        PageFixture::waitIdle(page);
        for (const HarnessDevice::Sent &one : device->answeredInOrder()) {
            const int again = device->readIndexOf(one.operation, one.content);
            if (again >= 0 && again < row.reads.size() && again != cut)
                readAgain.insert(again);
        }
        QStringList wrong;
        for (const HarnessDevice::Sent &one : device->writes()) {
            if (!leftStanding(row, cut, device->writeNamed(one.operation, one.content), readAgain))
                wrong << QString::asprintf("%04X ", one.operation) + QString::fromLatin1(one.content.toHex(' '));
        }
        // A button that reads by its words (Read, Refresh) may ask what the
        // row does not name; it may write nothing. So may a dialog it opens,
        // which says how its own asking ended.
        if (!opened.isEmpty() && !device->unknown().isEmpty()
            && (dialogSaid.isEmpty() || dialogSaid.contains(QStringLiteral("Success!"))))
            wrong << QStringLiteral("%1, asked by the dialog it opened, which said %2")
                         .arg(device->unknown().join(QStringLiteral(", ")),
                              dialogSaid.isEmpty() ? QStringLiteral("nothing") : dialogSaid.join(QStringLiteral(" | ")));
        else if (!reads(button) && opened.isEmpty())
            wrong << device->unknown();
        const QString label = group + QLatin1Char('/') + text;
        // A writing button of the row whose reads came whole may write:
        // pressed, nothing compared.
        if (free) {
            wrong.clear();
            notCompared(row.pageClass, QStringLiteral("P5 every button"),
                        QStringLiteral("a writing button of the row that does not stand on the cut read"));
            passed[QStringLiteral("writing, not standing on the cut read")] += 1;
        } else {
            ++pressed;
        }
        if (!wrong.isEmpty() && checks(row.pageClass, QStringLiteral("P5 every button"), label))
            faults << QStringLiteral("%1, after %2 cut: sent [%3]; said %4")
                          .arg(label, readName(spoiled), wrong.join(", "), PageFixture::messages(spy).join(" | "));
        if (!page->isVisible())
            page->show();
    }
    if (state.widget)
        editBack(state);
    if (pressed == 0) {
        QStringList why;
        for (auto it = passed.cbegin(); it != passed.cend(); ++it)
            why << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
        notCompared(row.pageClass, QStringLiteral("P5 every button"),
                    why.isEmpty() ? QStringLiteral("its scope has no button")
                                  : QStringLiteral("no button pressed: ") + why.join(QStringLiteral(", ")));
    }
    return pressed;
}

void Runner::writingButtons()
{
    // A suite may have no case of this property (no writing button).
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, read);
    const Row &row = rowNamed(page);
    const Read &spoiled = row.reads.at(read);
    pendingClass = page;
    pending = QStringLiteral("P5");
    const Spoil spoil = cutFailing(spoiled);
    OpenPage shown = begin(row, Pattern::Odd, Opening::Unread);
    auto spy = std::make_unique<QSignalSpy>(shown.get(), &MyDialog::signalsMessage);
    // The named buttons are refused on a page never read whole; then once
    // more, and every other button of the group, after a good read that the
    // cut read follows: what the good one showed stays where the page keeps
    // it, so only the buttons' own guards stand in their way.
    int count = 0;
    // (A read that may come empty fails only by a wait for its own reply:
    // it is cut after a good read alone.)
    for (const bool afterGood : {false, true}) {
        if (!afterGood && spoil == Spoil::OnlyForeign)
            continue;
        if (afterGood) {
            device->spoil(-1, Spoil::None);
            QVERIFY(readAll(shown.get(), row));
        }
        spy->clear();
        if (spoiled.button.isEmpty() && !afterGood) {
            device->spoil(read, spoil);
            QVERIFY(readAll(shown.get(), row));
        } else {
            if (!afterGood)
                QVERIFY(readAll(shown.get(), row));
            spy->clear();
            device->spoil(read, spoil);
            // A program-wide list the page read is emptied, so it reads it again.
            if (afterGood && row.beforeOpen)
                row.beforeOpen();
            if (spoiled.button.isEmpty()) {
                shown->refresh();
                QVERIFY(PageFixture::waitIdle(shown.get()));
            } else {
                QVERIFY(clickRead(shown.get(), spoiled));
            }
            // A read the page makes only as it opens (a dialog's opener's
            // list) is not made again: the page is opened anew with it cut.
            if (afterGood && device->spoiledAnswers() == 0) {
                shown.reset();
                shown = open(row);
                spy = std::make_unique<QSignalSpy>(shown.get(), &MyDialog::signalsMessage);
                QVERIFY(readAll(shown.get(), row));
            }
        }
        // No reply of its own at all is said as the wait that ran out.
        const QStringList cutSaid = PageFixture::messages(*spy);
        const bool waitedOut = spoil == Spoil::OnlyForeign
                               && std::any_of(cutSaid.cbegin(), cutSaid.cend(), [](const QString &one) {
                                      return one.endsWith(QLatin1String("(Time Out)!"));
                                  });
        QVERIFY2(saysFailed(spoiled, cutSaid) || waitedOut,
                 qPrintable(readName(spoiled) + QStringLiteral(" cut: said ") + PageFixture::messages(*spy).join(" | ")));
        for (const Button &button : row.buttons) {
            if (!standsOn(row, button, read))
                continue;
            if (button.before)
                button.before(shown.get());
            // A field of its group edited, so that only the failed read stands
            // in the button's way.
            Edited state;
            if (QWidget *box = groupIn(shown.get(), button.group)) {
                markTicked(box);
                editFirst(box, state, 0, nullptr, Parts::selectorsOn(shown.get(), row));
            }
            Save pressed;
            pressed.group = button.group;
            pressed.button = button.text;
            pressed.answer = button.answer;
            pressed.buttonIndex = button.index;
            // A group named by what it shows has lost its title with the failed
            // read; its button is still there to press. No group: a dialog's
            // button under its groups.
            pressed.buttonOutside = button.group.isEmpty() || !groupIn(shown.get(), button.group);
            QStringList said;
            // A dialog its page did not open again (its read failed) stands
            // disabled: nothing in it can be pressed, which refuses enough.
            const bool notOpened = !shown->isEnabled();
            const QStringList sent = asText(press(shown.get(), pressed, &said));
            const QString what = button.group + QLatin1Char('/') + button.text
                                 + (afterGood ? QStringLiteral(" (after a good read)") : QString());
            QVERIFY2(!said.value(0).startsWith(QLatin1String("no button ")), qPrintable(said.value(0)));
            // Nor a request the row does not know (a delete, a send); it says
            // why, and never that it worked.
            const bool refused = sent.isEmpty() && device->unknown().isEmpty()
                                 && (notOpened || (!said.isEmpty() && !said.contains(QStringLiteral("Success!"))));
            if (state.widget)
                editBack(state);
            if (!refused && afterGood
                && !checks(page, QStringLiteral("P5 buttons after a good read"), button.group + QLatin1Char('/') + button.text))
                continue;
            QVERIFY2(sent.isEmpty(), qPrintable(what + QStringLiteral(" sent ") + sent.join(", ")));
            QVERIFY2(device->unknown().isEmpty(), qPrintable(what + QStringLiteral(" sent ") + device->unknown().join(", ")));
            QVERIFY2(notOpened || (!said.isEmpty() && !said.contains(QStringLiteral("Success!"))),
                     qPrintable(what + QStringLiteral(" said [") + said.join(" | ") + QLatin1Char(']')));
            ++count;
        }
    }
    QStringList faults;
    const int swept = pressEveryButton(shown.get(), row, read, faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    steps[page][QStringLiteral("buttons")] += swept;
    pendingRecords = count + swept;
}

void Runner::buttonsNamed_data()
{
    QTest::addColumn<QString>("page");
    for (const Row &row : qAsConst(suite.rows))
        QTest::addRow("%s", qPrintable(row.pageClass)) << row.pageClass;
}

void Runner::buttonsNamed()
{
    const Row &row = rowOfCase(QStringLiteral("P5"));
    const QString &page = row.pageClass;
    OpenPage shown = begin(row, Pattern::Odd, Opening::Read);
    QVERIFY(shown);
    QStringList unnamed;
    for (QPushButton *found : shown->findChildren<QPushButton *>()) {
        if (!writes(found) || !shownOn(found, shown.get()))
            continue;
        const QString group = groupOf(found);
        const QString text = found->text();
        const int index = int(buttonsLike(shown.get(), group, text).indexOf(found));
        // A row names a button by its group, or by none for one outside
        // every group (a dialog's Save under its table).
        const auto names = [&](const QString &named, const QString &label, bool outside = false) {
            return label == text && (named == group || outside || (named.isEmpty() && group.isEmpty()));
        };
        bool named = false;
        for (const Save &save : row.saves)
            named = named || names(save.group, save.button, save.buttonOutside);
        // A Button is one of the buttons of its text: each needs its own.
        for (const Button &button : row.buttons)
            named = named || (names(button.group, button.text) && button.index == qMax(0, index));
        for (const Unread &other : row.unread)
            named = named || names(other.group, other.text);
        if (!named)
            unnamed << QStringLiteral("%1 / %2").arg(group, text) + (index > 0 ? QStringLiteral(" #%1").arg(index) : QString());
    }
    QVERIFY2(unnamed.isEmpty() || !checks(page, QStringLiteral("P5 buttons named")),
             qPrintable(QStringLiteral("writing buttons no row names: ") + unnamed.join(", ")));
    pendingRecords = 0;
}

} // namespace Conformance
