// A read of job 1 cut short, then the button that reads it again pressed
// with the device answering whole: the press asks the read again and its
// group shows what it shows after a read that came whole
// (a Read refusing "not read" over a list that stands failed leaves the
// user no road to it but closing the window).
#include "conformancerunner.h"

#include "pagehands.h"
#include "runnerparts.h"
#include "runnershared.h"

#include "mydialog.h"
#include "pagefixture.h"

#include <QPushButton>
#include <QtTest>

namespace Conformance {

namespace {

// The one button of that text the page shows; null: none, or several.
QPushButton *shownButton(QWidget *page, const QString &text)
{
    QPushButton *out = nullptr;
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        if (button->text() != text || !button->isVisibleTo(page))
            continue;
        if (out)
            return nullptr;
        out = button;
    }
    return out;
}

} // namespace

void Runner::readAgainAfterFailure_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("again");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.readsAgain.size(); ++i)
            QTest::addRow("%s %s, by %s", qPrintable(row.pageClass),
                          qPrintable(readName(row.reads.at(row.readsAgain.at(i).read))),
                          qPrintable(row.readsAgain.at(i).button))
                << row.pageClass << i;
    }
}

void Runner::readAgainAfterFailure()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, again);
    const Row &row = rowNamed(page);
    const Row::ReadAgain &road = row.readsAgain.at(again);
    const Read &cut = row.reads.at(road.read);
    pendingClass = page;
    pending = QStringLiteral("P6");
    OpenPage shown = begin(row, Pattern::Odd, Opening::Read);
    QVERIFY(shown);
    QWidget *box = cut.group.isEmpty() ? shown.get() : Parts::groupNamed(shown.get(), cut.group);
    QVERIFY2(box, qPrintable(cut.group));
    const QStringList whole = shownIn(box);
    // Job 1 again, the read cut by one.
    device->spoil(road.read, Spoil::CutByOne);
    QVERIFY(readAll(shown.get(), row));
    const bool failedThere = device->spoiledAnswers() > 0;
    device->spoil(-1, Spoil::None);
    QVERIFY2(failedThere, qPrintable(QStringLiteral("job 1 never asked %1").arg(readName(cut))));
    QPushButton *reader = shownButton(shown.get(), road.button);
    QVERIFY2(reader, qPrintable(QStringLiteral("the page shows no one button \"%1\"").arg(road.button)));
    const int askedBefore = device->requestsFor(2, cut.operation);
    QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
    QTest::mouseClick(reader, Qt::LeftButton);
    QVERIFY(PageFixture::waitIdle(shown.get()));
    const QStringList said = PageFixture::messages(spy);
    const int asked = device->requestsFor(2, cut.operation) - askedBefore;
    const QStringList now = shownIn(box);
    QStringList faults;
    if (asked == 0)
        faults << QStringLiteral("it asked nothing again");
    if (now != whole)
        faults << QStringLiteral("%1 shows [%2] where read whole it shows [%3]")
                      .arg(cut.group.isEmpty() ? QStringLiteral("the window") : cut.group,
                           now.mid(0, 6).join(QStringLiteral(", ")), whole.mid(0, 6).join(QStringLiteral(", ")));
    QVERIFY2(faults.isEmpty() || !checks(page, QStringLiteral("P6 read again after a failure"), readName(cut)),
             qPrintable(QStringLiteral("%1 cut by one in job 1, then \"%2\" pressed with the device answering whole "
                                       "(it said %3): %4")
                            .arg(readName(cut), road.button,
                                 said.isEmpty() ? QStringLiteral("nothing") : said.join(QStringLiteral(" | ")),
                                 faults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("read-again")] += 1;
    pendingRecords = 1;
}

} // namespace Conformance
