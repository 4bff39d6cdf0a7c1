// P3 second save: the saved record is the next baseline.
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
#include <QTimer>
#include <QValidator>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <cstdio>

namespace Conformance {

void Runner::secondSave_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("save");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.saves.size(); ++i) {
            if (!row.saves.at(i).command)
                QTest::addRow("%s %s", qPrintable(row.pageClass), qPrintable(saveTag(row, i)))
                    << row.pageClass << i;
        }
    }
}

void Runner::secondSave()
{
    // A suite may have no case of this property (no Save of a record).
    if (!QTest::currentDataTag())
        QSKIP("no case");
    const Row *found = nullptr;
    const Save &pressed = saveOfCase(QStringLiteral("P3"), found);
    const Row &row = *found;
    const QString &page = row.pageClass;
    OpenPage shown = begin(row, Pattern::Odd, Opening::Unread);
    // A group named by what it shows (a schedule's number) is found once read.
    QWidget *box = groupIn(shown.get(), pressed.group);
    Edited state;
    const auto edit = [&](int skip) {
        markTicked(box);
        if (pressed.edit) {
            pressed.edit(box, false);
            return skip == 0;
        }
        return editFirst(box, state, skip);
    };
    const auto back = [&] {
        if (pressed.edit)
            pressed.edit(box, true);
        else
            editBack(state);
    };
    // The page read again; once read, the group of the device's record form
    // is the one shown.
    const auto readAgain = [&] {
        if (!readAll(shown.get(), row))
            return false;
        if (QWidget *read = groupIn(shown.get(), pressed.group))
            box = read;
        return true;
    };
    const auto wentWell = [&pressed](const QStringList &said) {
        return pressed.silentSuccess ? said.isEmpty() : said.contains(QStringLiteral("Success!"));
    };
    // First an edit that reaches the write: edit, save, set back, save.
    QVERIFY(readAgain());
    QVERIFY2(box, qPrintable(pressed.group));
    int skip = 0;
    QStringList asRead = expected(pressed);
    QStringList first;
    for (; skip < 6; ++skip) {
        if (!edit(skip))
            break;
        first = asText(press(shown.get(), pressed));
        if (!first.isEmpty() && first != asRead)
            break;
        back();
    }
    if (!(skip < 6 && !first.isEmpty() && first != asRead)) {
        // Held out: the case ends here, its set back never compared.
        QVERIFY2(!checks(page, QStringLiteral("P3 set back"), pressed.group),
                 qPrintable(pressed.group + QStringLiteral(": no edit reached the write")));
        return;
    }
    back();
    QStringList said;
    const QStringList setBack = asText(press(shown.get(), pressed, &said));
    QVERIFY2(wentWell(said), qPrintable(said.join(" | ")));
    // The field set back is touched: it goes out as the code of what it
    // shows, which is what the same field re-entered as shown right after
    // the read sends; the rest of the record as read (a text stored over
    // several records is one field).
    device->reset(Pattern::Odd);
    QVERIFY(readAgain());
    QVERIFY(edit(skip));
    back();
    const QStringList shownCode = asText(press(shown.get(), pressed, &said));
    // Right after a read no save has moved any baseline: a page held out
    // only of the set back after a save is judged here too.
    QVERIFY2(withinOneField(asFields(pressed, shownCode), asFields(pressed, asRead),
                            fieldWidth(state, asFields(pressed, shownCode), asFields(pressed, asRead)))
                 || pressed.onlyChanged
                 || !checks(page, QStringLiteral("P3 set back"), pressed.group),
             qPrintable(QStringLiteral("typed as shown: sent [%1], the read's [%2]")
                            .arg(shownCode.join(", "), asRead.join(", "))));
    // A Save of changed records may leave out a record that goes out as read.
    const auto changed = [&asRead, &pressed](QStringList sent) {
        if (pressed.onlyChanged)
            sent.erase(std::remove_if(sent.begin(), sent.end(), [&asRead](const QString &one) { return asRead.contains(one); }),
                       sent.end());
        return sent;
    };
    // A page held out only of the set back after a save keeps the read's
    // bytes until then: right after the read its set back goes out exactly
    // as read.
    if (checks(page, QStringLiteral("P3 set back"), pressed.group)
        && !checks(page, QStringLiteral("P3 set back after a save"), pressed.group))
        QVERIFY2(changed(shownCode) == changed(asRead),
                 qPrintable(QStringLiteral("typed as shown right after the read: sent [%1], the read's [%2]")
                                .arg(shownCode.join(", "), asRead.join(", "))));
    // The set back above follows a good save.
    const auto heldAfterSave = [&] {
        return !checks(page, QStringLiteral("P3 set back"), pressed.group)
               || !checks(page, QStringLiteral("P3 set back after a save"), pressed.group);
    };
    QVERIFY2(changed(setBack) == changed(shownCode) || heldAfterSave(),
             qPrintable(QStringLiteral("set back: sent [%1], as shown [%2], the read's [%3]")
                            .arg(setBack.join(", "), shownCode.join(", "), asRead.join(", "))));
    // A page whose texts take a good save's record as the baseline of a text
    // typed back (held out of the read's bytes above): the field set back
    // right after the save goes out as it does set back over a read of what
    // that save left on the device.
    const bool overSavedJudged = heldAfterSave();
    QStringList overSaved = shownCode;
    if (overSavedJudged) {
        device->reset(Pattern::Odd);
        QVERIFY(readAgain());
        QVERIFY(edit(skip));
        press(shown.get(), pressed, &said);
        QVERIFY2(wentWell(said), qPrintable(said.join(" | ")));
        QVERIFY(readAgain());
        back();
        overSaved = asText(press(shown.get(), pressed, &said));
        QVERIFY2(changed(setBack) == changed(overSaved),
                 qPrintable(QStringLiteral("set back: sent [%1], set back over a read of the saved record [%2], the "
                                           "read's [%3]")
                                .arg(setBack.join(", "), overSaved.join(", "), asRead.join(", "))));
    }
    // Read that record: edit, Save, Save untouched (the saved record is the
    // baseline), set back, Save: the code of what it shows again.
    device->reset(Pattern::Odd);
    QVERIFY(readAgain());
    QVERIFY(edit(skip));
    first = asText(press(shown.get(), pressed, &said));
    QVERIFY2(!first.isEmpty() && first != asRead, qPrintable(said.join(" | ")));
    QCOMPARE(asText(press(shown.get(), pressed)), pressed.onlyChanged ? QStringList() : first);
    back();
    const QStringList again = asText(press(shown.get(), pressed, &said));
    QVERIFY2(wentWell(said), qPrintable(said.join(" | ")));
    QVERIFY2(changed(again) == changed(overSaved) || (!overSavedJudged && heldAfterSave()),
             qPrintable(QStringLiteral("set back after a save: sent [%1], %2 [%3]")
                            .arg(again.join(", "),
                                 overSavedJudged ? QStringLiteral("set back over a read of the saved record")
                                                 : QStringLiteral("as shown"),
                                 overSaved.join(", "))));
    // What the device holds reads back and goes out as it came.
    QVERIFY(readAll(shown.get(), row));
    QCOMPARE(asText(press(shown.get(), pressed)), pressed.onlyChanged ? QStringList() : expected(pressed));
    pendingRecords = pressed.writes.size();
}

} // namespace Conformance
