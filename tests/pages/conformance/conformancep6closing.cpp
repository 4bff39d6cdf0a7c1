// P6 closing: a dialog closed while its Save runs lets the Save end (or
// sends nothing more and says what was not written), and its opener then
// shows what the device holds, and how the save ended once the dialog went.
#include "conformancep6parts.h"

#include "conformancerunner.h"

#include "heldout.h"
#include "pagehands.h"
#include "projectwrites.h"
#include "runnerparts.h"

#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "devicepage.h"
#include "globals.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "qtmaterialsnackbar.h"
#include "tabsets.h"
#include "userprompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTimer>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <map>

namespace Conformance {

using namespace P6;

namespace {

// The outcome a closed dialog's opener shows names the dialog.
const QString closesNamed = QStringLiteral("P6 a close told at its opener naming the dialog");

// How the user closes a dialog while its save runs.
enum class ClosedBy { Escape, Window, Button };

// The button a dialog is ended by, shown and enabled (null: none stands so).
QPushButton *closingButton(QWidget *window)
{
    for (const QString &text : {QStringLiteral("Exit"), QStringLiteral("Close"), QStringLiteral("Cancel")}) {
        if (QPushButton *button = liveButton(window, text))
            return button;
    }
    return nullptr;
}

} // namespace

void Runner::closingDuringSave_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("save");
    QTest::addColumn<int>("road");
    const QStringList pages = TabSets::pageClasses();
    for (const Row &row : qAsConst(suite.rows)) {
        // A dialog is a window of its own; a page stands in a tab. A dialog
        // the device window shows as a tab is closed with that window
        // (closingDeviceWindow), here only by Escape. A page's Save that
        // opens a dialog saving in a job of its own (a setting dialog) is
        // closed in that dialog, both ways.
        const bool inTab = pages.contains(row.pageClass);
        const bool tabDialog = inTab && row.pageClass.endsWith(QLatin1String("Dlg"));
        for (int i = 0; i < row.saves.size(); ++i) {
            if (row.saves.at(i).command)
                continue;
            const bool ownWindow = !inTab || (!tabDialog && row.saves.at(i).answer);
            if (!ownWindow && !tabDialog)
                continue;
            const QVector<ClosedBy> roads = ownWindow ? QVector<ClosedBy>{ClosedBy::Escape, ClosedBy::Window, ClosedBy::Button}
                                                      : QVector<ClosedBy>{ClosedBy::Escape};
            for (const ClosedBy road : roads)
                QTest::addRow("%s %s %s", qPrintable(row.pageClass), qPrintable(saveTag(row, i)),
                              road == ClosedBy::Escape   ? "Escape"
                              : road == ClosedBy::Window ? "window closed"
                                                         : "button clicked")
                    << row.pageClass << i << int(road);
        }
    }
}

void Runner::closingDuringSave()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, save);
    QFETCH(int, road);
    const ClosedBy by = ClosedBy(road);
    const char *const byName = by == ClosedBy::Escape ? "Escape" : by == ClosedBy::Window ? "its window" : "its button";
    const Row &row = rowNamed(page);
    caseSave = qMakePair(saveTag(row, save), row.saves.at(save).group);
    const QString step = QStringLiteral("P6 closed by %1 during a save").arg(QLatin1String(byName));
    // Held out by the way it was closed: Escape, the window's close and
    // its Exit, Close or Cancel are taken by different paths.
    const QString closes = QStringLiteral("P6 closes by %1").arg(QLatin1String(byName));
    pendingClass = page;
    pending = QStringLiteral("P6");
    // The Save pressed after the edit that reaches its write, as P5's one
    // edit finds it (skip: the editable fields passed over), its choice made
    // first.
    Save pressed = row.saves.at(save);
    const auto before = pressed.before;
    pressed.before = nullptr;
    const auto edited = [&pressed, &before](MyDialog *shown, int skip) {
        if (before) {
            before(shown);
            PageFixture::waitIdle(shown);
        }
        QWidget *box = Parts::groupNamed(shown, pressed.group);
        if (!box)
            return false;
        bool made = true;
        if (pressed.edit)
            pressed.edit(box, false);
        else
            made = Parts::editSkipping(box, skip);
        QApplication::processEvents();
        return made;
    };
    // A Save that opens a dialog saving in a job of its own: that dialog is
    // the one closed, and the page that opened it is its opener.
    const bool inDialog = bool(pressed.answer) && TabSets::pageClasses().contains(page)
                          && !page.endsWith(QLatin1String("Dlg"));
    const auto openerOf = [inDialog](MyDialog *shown) {
        return inDialog ? shown : qobject_cast<MyDialog *>(shown->property("conformanceOpener").value<QObject *>());
    };
    QStringList whole;
    int skip = 0;
    // What the opener shows after the save left to end, where a byte the
    // harness device always answers the same (a fixed byte of the row) reads
    // back otherwise than it was written.
    QStringList openerAfter;
    for (int tried = 0; tried < 6; ++tried) {
        OpenPage shown = begin(row, p6Pattern, Opening::Read);
        QVERIFY(shown);
        const QStringList read = onceEach(expected(pressed));
        // No field to edit: the Save untouched, which sends its record too.
        if (!edited(shown.get(), tried) && tried > 0)
            break;
        const QStringList sent = onceEach(asText(press(shown.get(), pressed)));
        // An edit that reaches no write: the next field, but the first Save
        // that sent at all is kept.
        if (sent.isEmpty() || (sent == read && !pressed.edit && !whole.isEmpty()))
            continue;
        if (sent == read && !pressed.edit && whole.isEmpty()) {
            whole = sent;
            skip = tried;
            continue;
        }
        whole = sent;
        skip = tried;
        if (MyDialog *opener = openerOf(shown.get())) {
            const QStringList shows = Parts::pageShows(opener);
            opener->refresh();
            QVERIFY(PageFixture::waitIdle(opener));
            if (Parts::pageShows(opener) != shows)
                openerAfter = shows;
        }
        break;
    }
    if (whole.isEmpty()) {
        held[page].insert(step + QStringLiteral(" of ") + pressed.group,
                          QStringLiteral("no edit of the group reaches a write of its Save"));
        return;
    }
    OpenPage shown = begin(row, p6Pattern, Opening::Read);
    QVERIFY(shown);
    edited(shown.get(), skip);
    MyDialog *opener = openerOf(shown.get());
    // The dialog opened from its opener, as the program opens it: the
    // opener shown, the dialog a window of it.
    std::unique_ptr<QSignalSpy> openerShowed;
    QPointer<MyDialog> placedUnder;
    if (opener) {
        opener->show();
        if (!inDialog && shown->parentWidget() != opener) {
            placedUnder = shown.get();
            shown->setParent(opener, shown->windowFlags());
            shown->show();
        }
        openerShowed = std::make_unique<QSignalSpy>(opener->messageBar(), &QtMaterialSnackbar::messageShown);
    }
    std::unique_ptr<QSignalSpy> dialogSaid;
    QString why;
    QStringList said;
    // While the write is held: the window still shows the dialog with its
    // save running, or the dialog said what was not written.
    bool stayed = false;
    QStringList saidWhileHeld;
    QSignalSpy messages(shown.get(), &MyDialog::signalsMessage);
    // The user leaving answers a "save it?" question No (a Yes would press
    // its Save again and keep it open): the dialog then goes at once unless
    // it waits for the save running. No question may come while the save
    // runs: the save the user pressed is the answer.
    QPointer<MyDialog> saving;
    QStringList askedOverSave;
    const auto answering = [&saving, &askedOverSave](QMessageBox::StandardButton button) {
        UserPrompt::setResponder([&saving, &askedOverSave, button](const UserPrompt::Request &request) {
            if (saving && saving->isThreadRunning())
                askedOverSave << request.text;
            UserPrompt::Answer reply;
            reply.button = button;
            return reply;
        });
    };
    // The dialog closed once its save's first write is held.
    const auto closeHeld = [&](MyDialog *dialog) {
        saving = dialog;
        dialogSaid = std::make_unique<QSignalSpy>(dialog, &MyDialog::signalsMessage);
        QWidget *window = dialog->window();
        if (by == ClosedBy::Escape) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else if (by == ClosedBy::Window) {
            dialog->close();
        } else if (QPushButton *button = closingButton(window)) {
            button->click();
        } else {
            // Held with its job: the button waits as the save does.
            why = QStringLiteral("no Exit, Close or Cancel stands enabled while its save runs");
            device->release();
            return;
        }
        // What the close did at once, and what it posted, lands.
        QApplication::processEvents();
        stayed = window->isVisible() && dialog->isVisible() && dialog->isThreadRunning();
        saidWhileHeld = PageFixture::messages(messages);
        saidWhileHeld.removeAll(QStringLiteral("Success!"));
        device->release();
    };
    const auto heldNow = [&](MyDialog *dialog) {
        QElapsedTimer clock;
        clock.start();
        while (dialog->isThreadRunning() && device->heldCount() == 0 && clock.elapsed() < 10000)
            QTest::qWait(2);
        return device->heldCount() > 0 && dialog->isThreadRunning();
    };
    // The dialog a Save opens runs modally inside the press: it is watched
    // for its held write from within.
    bool closedInDialog = false;
    QTimer watch;
    if (inDialog) {
        connect(&watch, &QTimer::timeout, &watch, [&] {
            auto *dialog = qobject_cast<MyDialog *>(QApplication::activeModalWidget());
            if (closedInDialog || !dialog || device->heldCount() == 0 || !dialog->isThreadRunning())
                return;
            closedInDialog = true;
            watch.stop();
            closeHeld(dialog);
        });
        watch.start(2);
    }
    answering(QMessageBox::No);
    // However the case ends, the next one's questions are answered Yes by a
    // responder that outlives this one's locals.
    const auto answeringYes = qScopeGuard([] {
        UserPrompt::setResponder([](const UserPrompt::Request &) {
            UserPrompt::Answer reply;
            reply.button = QMessageBox::Yes;
            return reply;
        });
    });
    device->holdWrites();
    press(shown.get(), pressed, &said, [&] {
        if (inDialog) {
            // (A dialog that only asks, the page's job then writing, is
            // closed with the device window.)
            if (!closedInDialog)
                why = QStringLiteral("no dialog the Save opens held its write in a job of its own");
        } else if (!heldNow(shown.get())) {
            why = QStringLiteral("the save ended before its first write was held");
        } else {
            closeHeld(shown.get());
        }
        device->release();
    });
    watch.stop();
    // A close the dialog put off until its save ended comes queued.
    QApplication::processEvents();
    const bool idle = PageFixture::waitIdle(shown.get());
    if (saving)
        PageFixture::waitIdle(saving);
    QVERIFY(idle);
    if (!why.isEmpty()) {
        held[page].insert(step + QStringLiteral(" of ") + pressed.group, why);
        return;
    }
    QVERIFY2(askedOverSave.isEmpty() || !checks(page, closes, pressed.group),
             qPrintable(QStringLiteral("%1 of %2: closed while its save ran, it asked \"%3\" over the running save")
                            .arg(step, pressed.group, askedOverSave.join(QStringLiteral("\" | \"")))));
    QVERIFY2(stayed || !saidWhileHeld.isEmpty() || !checks(page, closes, pressed.group),
             qPrintable(QStringLiteral("%1 of %2: closed while its write [%3] was held, and said nothing of what "
                                       "was not written")
                            .arg(step, pressed.group, whole.value(0))));
    const QStringList sent = onceEach(asText(device->writes()));
    const bool ended = sent == whole;
    QStringList failures = said;
    failures.removeAll(QStringLiteral("Success!"));
    // Cut, it says so: the writes sent are the save's first ones (the one
    // held reached the device, its answer not the page).
    const bool cut = sent.size() <= whole.size() && sent == whole.mid(0, sent.size()) && !failures.isEmpty();
    QVERIFY2(ended || cut || !checks(page, closes, pressed.group),
             qPrintable(QStringLiteral("%1 of %2: sent [%3], the whole save [%4]; said %5")
                            .arg(step, pressed.group, sent.join(", "), whole.join(", "), said.join(" | "))));
    // Gone once its save ended, the dialog's last word is shown at its opener.
    if (opener && openerShowed && dialogSaid && !(saving && saving->isVisible())) {
        for (int i = 0; i < 4; ++i)
            QTest::qWait(5);
        const QStringList afterClose = PageFixture::messages(*dialogSaid);
        QStringList atOpener;
        for (const QList<QVariant> &signal : qAsConst(*openerShowed))
            atOpener << signal.at(0).toString();
        if (!opener->messageBar()->currentMessage().isEmpty())
            atOpener << opener->messageBar()->currentMessage();
        const QString outcome = afterClose.isEmpty() ? QString() : afterClose.last();
        const bool shownThere = std::any_of(atOpener.cbegin(), atOpener.cend(),
                                            [&](const QString &text) { return text.endsWith(outcome); });
        // Told at its opener, the outcome names the dialog it comes from:
        // more than the device it is of.
        const QString device = saving ? saving->info : QString();
        const bool named = std::any_of(atOpener.cbegin(), atOpener.cend(), [&](const QString &text) {
            if (!text.endsWith(QStringLiteral(": ") + outcome))
                return false;
            QString from = text.chopped(outcome.size() + 2);
            if (!device.isEmpty())
                from.remove(device);
            return !from.trimmed().isEmpty();
        });
        QVERIFY2(outcome.isEmpty() || !shownThere || named || !checks(page, closesNamed, pressed.group),
                 qPrintable(QStringLiteral("%1 of %2: the dialog went once its save ended with \"%3\", shown at its "
                                           "opener naming no dialog, only its device %4 (it showed: %5)")
                                .arg(step, pressed.group, outcome, device, atOpener.join(" | "))));
        if (!outcome.isEmpty() && shownThere)
            steps[page][QStringLiteral("closes-named")] += 1;
        QVERIFY2(outcome.isEmpty() || shownThere || !checks(page, closes, pressed.group),
                 qPrintable(QStringLiteral("%1 of %2: the dialog went once its save ended with \"%3\", shown "
                                           "nowhere at its opener (it showed: %4)")
                                .arg(step, pressed.group, outcome,
                                     atOpener.isEmpty() ? QStringLiteral("nothing") : atOpener.join(" | "))));
    }
    // Its fields are no part of what the opener shows.
    if (placedUnder && !placedUnder->isVisible())
        placedUnder->setParent(nullptr, placedUnder->windowFlags());
    // The opener shows what the device holds: reading it again changes nothing.
    if (opener) {
        const QStringList shows = Parts::pageShows(opener);
        opener->refresh();
        QVERIFY(PageFixture::waitIdle(opener));
        const QStringList read = openerAfter.isEmpty() ? Parts::pageShows(opener) : openerAfter;
        QVERIFY2(shows == read || !checks(page, closes, pressed.group),
                 qPrintable(QStringLiteral("%1 of %2: the opener shows another value than the device holds: %3")
                                .arg(step, pressed.group, differing(shows, read).join(QStringLiteral("; ")))));
    }
    // Closed the same way while the save runs, and the device refusing the
    // save: the close waited for the job, it was not answered by it. Once
    // the save has failed, what it left unwritten is asked about as a close
    // at rest over the same edit asks.
    if (!inDialog) {
        const auto closeNow = [by](MyDialog *dialog) {
            if (by == ClosedBy::Escape) {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else if (by == ClosedBy::Window) {
                dialog->close();
            } else if (QPushButton *button = closingButton(dialog->window())) {
                button->click();
            } else {
                return false;
            }
            return true;
        };
        // What a close asked, and whether the dialog went, once all it put
        // off has landed.
        const auto landed = [](MyDialog *dialog) {
            PageFixture::waitIdle(dialog);
            QCoreApplication::sendPostedEvents();
            QApplication::processEvents();
            PageFixture::waitIdle(dialog);
        };
        OpenPage refused = begin(row, p6Pattern, Opening::Read);
        QVERIFY(refused);
        edited(refused.get(), skip);
        saving = refused.get();
        QStringList saidRefused;
        bool closedHeld = false;
        const int before = UserPrompt::asked().size();
        device->holdWrites();
        press(refused.get(), pressed, &saidRefused, [&] {
            if (heldNow(refused.get()) && closeNow(refused.get())) {
                closedHeld = true;
                QApplication::processEvents();
                device->refuseWrites(true);
            }
            device->release();
        });
        landed(refused.get());
        device->refuseWrites(false);
        QStringList asked;
        for (const UserPrompt::Request &request : UserPrompt::asked().mid(before))
            asked << request.text;
        QStringList refusal = saidRefused;
        refusal.removeAll(QStringLiteral("Success!"));
        const bool failed = !refusal.isEmpty();
        if (closedHeld && failed && asked.isEmpty() && !refused->isVisible()) {
            // The same close at rest over the same edit.
            OpenPage atRest = begin(row, p6Pattern, Opening::Read);
            QVERIFY(atRest);
            edited(atRest.get(), skip);
            const int count = UserPrompt::asked().size();
            QVERIFY(closeNow(atRest.get()));
            landed(atRest.get());
            QStringList askedAtRest;
            for (const UserPrompt::Request &request : UserPrompt::asked().mid(count))
                askedAtRest << request.text;
            QVERIFY2(askedAtRest.isEmpty() || !checks(page, closes, pressed.group),
                     qPrintable(QStringLiteral("%1 of %2: closed while its save ran and the save refused (%3), the "
                                               "dialog went unasked once the save ended, where closed so at rest "
                                               "over the same edit it asks \"%4\"")
                                    .arg(step, pressed.group, refusal.join(" | "),
                                         askedAtRest.join(QStringLiteral("\" | \"")))));
        }
        if (closedHeld && failed)
            steps[page][QStringLiteral("closes-refused")] += 1;
    }
    steps[page][QStringLiteral("closes")] += 1;
    pendingRecords = 1;
}

} // namespace Conformance
