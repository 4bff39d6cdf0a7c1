// P6 a dialog left open over its opener's list read again and failed: the
// dialog opened from a row of its page's list read well stays open while the
// page reads that list again and the read fails. The record it was handed
// no longer stands: every press it takes then (each button but those that
// close it, each label a control drives by presses) sends nothing.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "failedstate.h"
#include "pagehands.h"
#include "runnershared.h"

#include "mydialog.h"
#include "pagefixture.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace Conformance {

using namespace P6;

namespace {

const QString openStep = QStringLiteral("P6 dialog over its opener's failed list");

// Words of a button that leaves the window.
bool leaves(const QPushButton *button)
{
    static const QRegularExpression words(QStringLiteral("^(close|cancel|exit|quit)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return words.match(QString(button->text()).remove(QLatin1Char('&')).trimmed()).hasMatch();
}

} // namespace

void Runner::dialogOverFailedList_data()
{
    jobOneReadCases(&Row::pressedOverOpenersFailedList, "failed under it");
}

void Runner::dialogOverFailedList()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, read);
    const Row &row = rowNamed(page);
    pendingClass = page;
    pending = QStringLiteral("P6");
    OpenPage shown = begin(row, p6Pattern, Opening::Read);
    QVERIFY(shown);
    auto *opener = qobject_cast<MyDialog *>(shown->property("conformanceOpener").value<QObject *>());
    QVERIFY2(opener, "no page opened the dialog");
    QVERIFY2(shown->isEnabled(), "read well, the page opened no dialog");
    // The page's list read again, failing; the dialog stays as it stood.
    const QString how = QStringLiteral("%1 %2").arg(readName(row.reads.at(read)), spoilName(cutFailing(row.reads.at(read))));
    // By the page's Read, else by a reading button of its own (a list the
    // user reads by its button, not as the page opens).
    device->spoil(read, cutFailing(row.reads.at(read)));
    opener->refresh();
    QVERIFY(PageFixture::waitIdle(opener));
    const QList<QPushButton *> readers = opener->findChildren<QPushButton *>();
    for (const QPointer<QPushButton> button : QVector<QPointer<QPushButton>>(readers.cbegin(), readers.cend())) {
        const QString text = button ? QString(button->text()).remove(QLatin1Char('&')) : QString();
        if (device->spoiledAnswers() > 0 || !button || !button->isEnabled() || !shownOn(button, opener)
            || !(text.startsWith(QLatin1String("Read")) || text == QLatin1String("Refresh")))
            continue;
        button->click();
        QVERIFY(PageFixture::waitIdle(opener));
    }
    const bool failed = device->spoiledAnswers() > 0;
    device->spoil(-1, Spoil::None);
    if (!failed) {
        notCompared(page, openStep, QStringLiteral("the page's read again never asked %1").arg(how));
        return;
    }
    QStringList faults;
    int pressed = 0;
    QTimer closing;
    closeWarnings(closing);
    const auto pressOne = [&](QWidget *widget, const QString &name) {
        device->clear();
        QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
        QTest::mouseClick(widget, Qt::LeftButton);
        PageFixture::waitIdle(shown.get());
        ++pressed;
        QStringList sent = asText(device->writes());
        for (const QString &one : device->unknown()) {
            if (!sent.contains(one))
                sent << one;
        }
        if (!sent.isEmpty())
            faults << QStringLiteral("%1 pressed sent [%2]; said %3")
                          .arg(name, sent.join(QStringLiteral(", ")),
                               PageFixture::messages(said).join(QStringLiteral(" | ")));
    };
    const QList<QPushButton *> buttons = shown->findChildren<QPushButton *>();
    for (const QPointer<QPushButton> button : QVector<QPointer<QPushButton>>(buttons.cbegin(), buttons.cend())) {
        if (button && shownOn(button, shown.get()) && button->isEnabled() && !leaves(button))
            pressOne(button, QStringLiteral("\"%1\"").arg(QString(button->text()).remove(QLatin1Char('&'))));
    }
    const QList<QLabel *> labels = shown->findChildren<QLabel *>();
    for (const QPointer<QLabel> label : QVector<QPointer<QLabel>>(labels.cbegin(), labels.cend())) {
        if (label && shownOn(label, shown.get()) && label->isEnabled())
            pressOne(label, QStringLiteral("label %1").arg(FailedState::placeOf(label, shown.get())));
    }
    QVERIFY2(faults.isEmpty() || !checks(page, openStep),
             qPrintable(QStringLiteral("the page's list read again and failed (%1) under the dialog standing open: %2")
                            .arg(how, faults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("pressed-over-openers-failed-list")] += pressed;
}

} // namespace Conformance
