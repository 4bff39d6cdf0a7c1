// P5 over a slider that sends its value at once on its own key or wheel,
// with no Save (Row::sentAtOnce): the device holds a value past the
// slider's end; the page shows it as read; a key or a wheel turn at the
// end moves nothing, yet it is the user's: the end goes out, and the label
// tells the end from then on.
#include "conformancerunner.h"

#include "pagehands.h"
#include "shownparts.h"

#include "mydialog.h"
#include "pagefixture.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

namespace Conformance {

namespace {

const QString atOnceCheck = QStringLiteral("P5 sent at once at its end");

// The touches at the top end: each key alone, and the wheel.
const Qt::Key touchKeys[] = {Qt::Key_Right, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_End};
const int wheelTouch = int(sizeof(touchKeys) / sizeof(touchKeys[0]));

QString touchName(int touch)
{
    static const char *const names[] = {"Right", "Up", "PageUp", "End", "the wheel"};
    return QString::fromLatin1(names[touch]);
}

// The texts the group's labels show.
QStringList labelTexts(QGroupBox *group)
{
    QStringList out;
    for (QLabel *label : group->findChildren<QLabel *>()) {
        if (label->isVisibleTo(group) && !label->text().isEmpty())
            out << label->text();
    }
    return out;
}

} // namespace

void Runner::sentAtOnceAtEnd_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("touch");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.sentAtOnce.size(); ++i) {
            for (int touch = 0; touch <= wheelTouch; ++touch)
                QTest::addRow("%s %s, %s at its end", qPrintable(row.pageClass), qPrintable(row.sentAtOnce.at(i).group),
                              qPrintable(touchName(touch)))
                    << row.pageClass << i << touch;
        }
    }
}

void Runner::sentAtOnceAtEnd()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, index);
    QFETCH(int, touch);
    const Row &row = rowNamed(page);
    const Row::SentAtOnce &one = row.sentAtOnce.at(index);
    pendingClass = page;
    pending = QStringLiteral("P5");
    OpenPage shown = begin(row, Pattern::Odd, Opening::Unread);
    QVERIFY(shown);
    device->setByte(one.read, 0, one.past);
    QStringList said;
    QVERIFY(readAll(shown.get(), row, &said));
    QGroupBox *group = PageFixture::group(shown.get(), one.group);
    QVERIFY2(group, qPrintable(QStringLiteral("no group \"%1\"").arg(one.group)));
    QAbstractSlider *slider = group->findChild<QAbstractSlider *>();
    QVERIFY2(slider, qPrintable(QStringLiteral("no slider in \"%1\"").arg(one.group)));
    const QString held = QStringLiteral("held as %1 past the slider's end %2").arg(one.past).arg(one.end);
    QApplication::processEvents();
    const QStringList read = labelTexts(group);
    QVERIFY2(read.contains(one.shownRead) && slider->value() == int(one.end),
             qPrintable(QStringLiteral("%1, read: the slider stands at %2 and the labels show [%3], where the value "
                                       "is shown as read [%4] (the read said \"%5\")")
                            .arg(held)
                            .arg(slider->value())
                            .arg(read.join(QStringLiteral(", ")), one.shownRead, said.join(QStringLiteral(" | ")))));
    device->clear();
    focusOn(slider);
    if (touch == wheelTouch)
        ShownParts::wheelOn(slider, 1);
    else
        QTest::keyClick(slider, touchKeys[touch]);
    QApplication::processEvents();
    const QStringList touched = labelTexts(group);
    // Read again: what the touch sent stands ahead of the read's requests.
    QVERIFY(readAll(shown.get(), row));
    QStringList sent;
    for (const HarnessDevice::Sent &request : device->answeredInOrder()) {
        if (request.operation == one.writeOperation && request.content.startsWith(one.writeKey))
            sent << QStringLiteral("%1 %2").arg(request.operation, 4, 16, QLatin1Char('0')).arg(QString::fromLatin1(request.content.toHex(' ')));
    }
    const QString end = QStringLiteral("%1 %2").arg(one.writeOperation, 4, 16, QLatin1Char('0'))
                            .arg(QString::fromLatin1((one.writeKey + char(one.end)).toHex(' ')));
    QStringList faults;
    if (sent != QStringList{end})
        faults << QStringLiteral("sent [%1] where the end it shows goes [%2]").arg(sent.join(QStringLiteral(", ")), end);
    if (!touched.contains(one.shownAtEnd) || touched.contains(one.shownRead))
        faults << QStringLiteral("the labels show [%1] where they tell the end [%2]")
                      .arg(touched.join(QStringLiteral(", ")), one.shownAtEnd);
    const bool checked = checks(page, atOnceCheck);
    QVERIFY2(faults.isEmpty() || !checked,
             qPrintable(QStringLiteral("%1, %2 at the end: %3").arg(held, touchName(touch), faults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("sent-at-once")] += 1;
    pendingRecords = 1;
}

} // namespace Conformance
