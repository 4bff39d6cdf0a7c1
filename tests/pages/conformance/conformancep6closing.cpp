// P6 closing: a dialog closed while its Save runs lets the Save end (or
// sends nothing more and says what was not written), and its opener then
// shows what the device holds.
#include "conformancep6parts.h"

#include "conformancerunner.h"

#include "heldout.h"
#include "projectwrites.h"
#include "runnerparts.h"

#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "devicepage.h"
#include "globals.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"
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
#include <QtTest>

#include <map>

namespace Conformance {

using namespace P6;

void Runner::closingDuringSave_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("save");
    QTest::addColumn<bool>("escape");
    const QStringList pages = TabSets::pageClasses();
    for (const Row &row : qAsConst(suite.rows)) {
        // A dialog is a window of its own; a page stands in a tab. A dialog
        // the device window shows as a tab is closed with that window
        // (closingDeviceWindow), here only by Escape.
        const bool inTab = pages.contains(row.pageClass);
        if (inTab && !row.pageClass.endsWith(QLatin1String("Dlg")))
            continue;
        for (int i = 0; i < row.saves.size(); ++i) {
            if (row.saves.at(i).command)
                continue;
            for (const bool escape : inTab ? QVector<bool>{true} : QVector<bool>{true, false})
                QTest::addRow("%s %s %s", qPrintable(row.pageClass), qPrintable(saveTag(row, i)),
                              escape ? "Escape" : "window closed")
                    << row.pageClass << i << escape;
        }
    }
}

void Runner::closingDuringSave()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, save);
    QFETCH(bool, escape);
    const Row &row = rowNamed(page);
    caseSave = qMakePair(saveTag(row, save), row.saves.at(save).group);
    const QString step = QStringLiteral("P6 closed by %1 during a save").arg(escape ? "Escape" : "its window");
    // Held out by the way it was closed: Escape and the window's close are
    // taken by different paths.
    const QString closes = QStringLiteral("P6 closes by %1").arg(escape ? "Escape" : "its window");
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
        if (auto *opener = qobject_cast<MyDialog *>(shown->property("conformanceOpener").value<QObject *>())) {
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
    auto *opener = qobject_cast<MyDialog *>(shown->property("conformanceOpener").value<QObject *>());
    QWidget *window = shown->window();
    QString why;
    QStringList said;
    // While the write is held: the window still shows the dialog with its
    // save running, or the dialog said what was not written.
    bool stayed = false;
    QStringList saidWhileHeld;
    QSignalSpy messages(shown.get(), &MyDialog::signalsMessage);
    // The user leaving answers the dialog's "save it?" question No (a Yes
    // would press its Save again and keep it open): the dialog then goes at
    // once unless it waits for the save running.
    const auto answering = [](QMessageBox::StandardButton button) {
        UserPrompt::setResponder([button](const UserPrompt::Request &) {
            UserPrompt::Answer reply;
            reply.button = button;
            return reply;
        });
    };
    answering(QMessageBox::No);
    device->holdWrites();
    press(shown.get(), pressed, &said, [&] {
        QElapsedTimer clock;
        clock.start();
        while (shown->isThreadRunning() && device->heldCount() == 0 && clock.elapsed() < 10000)
            QTest::qWait(2);
        if (device->heldCount() == 0 || !shown->isThreadRunning()) {
            why = QStringLiteral("the save ended before its first write was held");
        } else {
            if (escape)
                QTest::keyClick(shown.get(), Qt::Key_Escape);
            else
                shown->close();
            // What the close did at once, and what it posted, lands.
            QApplication::processEvents();
            stayed = window->isVisible() && shown->isVisible() && shown->isThreadRunning();
            saidWhileHeld = PageFixture::messages(messages);
            saidWhileHeld.removeAll(QStringLiteral("Success!"));
        }
        device->release();
    });
    // A close the dialog put off until its save ended comes queued.
    QApplication::processEvents();
    const bool idle = PageFixture::waitIdle(shown.get());
    answering(QMessageBox::Yes);
    QVERIFY(idle);
    if (!why.isEmpty()) {
        held[page].insert(step + QStringLiteral(" of ") + pressed.group, why);
        return;
    }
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
    steps[page][QStringLiteral("closes")] += 1;
    pendingRecords = 1;
}

} // namespace Conformance
