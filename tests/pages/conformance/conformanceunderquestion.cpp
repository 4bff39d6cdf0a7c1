// P6 over a row action by a device's address that asks first: while its
// question stands, another window of the device reads the lists again and
// finds another device under the row's number. The row as shown is then no
// longer what the lists hold: Yes goes for what they hold, or for nothing
// and says why; never for the address the row still shows. Or the other
// window deletes the record: Yes goes for nothing and says why.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "pagehands.h"

#include "mydialog.h"
#include "pagefixture.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace Conformance {

using namespace P6;

void Runner::actedUnderQuestion_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("index");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.actedUnderQuestion.size(); ++i) {
            const Row::ActedUnderQuestion &acted = row.actedUnderQuestion.at(i);
            QTest::addRow("%s record %d %s under its question", qPrintable(row.pageClass), acted.recordNo,
                          acted.deletedBeside ? "deleted beside" : "relisted")
                << row.pageClass << i;
        }
    }
}

void Runner::actedUnderQuestion()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, index);
    const Row &row = rowNamed(page);
    const Row::ActedUnderQuestion &acted = row.actedUnderQuestion.at(index);
    pendingClass = page;
    pending = QStringLiteral("P6");
    OpenPage shown = begin(row, p6Pattern, Opening::Unread);
    QVERIFY(shown);
    device->setBytes({Row::HeldBytes{acted.read, acted.offset, acted.was}});
    QVERIFY(readAll(shown.get(), row));
    device->clear();
    QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
    // The other window opens as a user opens it, beside this one: no reset
    // of this window's tables goes with it (the row beforeOpen would give).
    Row beside = row;
    beside.beforeOpen = nullptr;
    OpenPage other;
    bool asked = false;
    QPointer<QMessageBox> question;
    bool relisted = false;
    QTimer poll;
    answerModals(poll, [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        // The question stays open while the other window reads; any box
        // after it goes unanswered.
        if (asked)
            return box == question;
        asked = true;
        question = box;
        device->setBytes({Row::HeldBytes{acted.read, acted.offset, acted.now}});
        other = open(beside);
        relisted = other && readAll(other.get(), beside);
        if (relisted && acted.deletedBeside) {
            acted.deletedBeside(other.get(), acted.recordNo);
            relisted = PageFixture::waitIdle(other.get());
        }
        // What the other window sent is not this one's.
        device->clear();
        box->button(QMessageBox::Yes)->click();
        return true;
    });
    acted.act(shown.get(), acted.recordNo);
    poll.stop();
    QVERIFY(PageFixture::waitIdle(shown.get()));
    QVERIFY2(asked, "the action asked nothing");
    QVERIFY2(relisted, "the other window's read did not end");
    const QByteArray asShown = acted.lead + acted.was;
    const QByteArray asListed = acted.lead + acted.now;
    QStringList faults;
    int listed = 0;
    for (const HarnessDevice::Sent &one : device->answered() + device->writes()) {
        if (one.operation != acted.operation || !one.content.startsWith(acted.lead))
            continue;
        if (acted.deletedBeside)
            faults << QStringLiteral("went out for a record listed no more: %1")
                          .arg(QString::fromLatin1(one.content.toHex(' ')));
        else if (one.content == asListed)
            ++listed;
        else if (one.content == asShown)
            faults << QStringLiteral("the row as shown went out: %1").arg(QString::fromLatin1(one.content.toHex(' ')));
        else
            faults << QStringLiteral("neither the row nor the lists: %1").arg(QString::fromLatin1(one.content.toHex(' ')));
    }
    const QStringList words = PageFixture::messages(said);
    if (!listed && faults.isEmpty() && (words.isEmpty() || words.contains(QStringLiteral("Success!"))))
        faults << QStringLiteral("nothing went out, and it said %1").arg(words.join(QStringLiteral(" | ")));
    other.reset();
    const bool checked = checks(page, QStringLiteral("P6 row acted under its question"));
    QVERIFY2(faults.isEmpty() || !checked,
             qPrintable(QStringLiteral("record %1 acted on after another window read the lists again: %2")
                            .arg(acted.recordNo)
                            .arg(faults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("acted-under-question")] += 1;
    pendingRecords = 1;
}

} // namespace Conformance
