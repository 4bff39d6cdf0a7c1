// P5 selectors the page does not register: every combo, list and spin box
// whose pick on the page at rest reads another item (a selector, whatever
// the page declares) is picked during job 1 and during a save; one that
// takes the pick while the job runs fails, as a registered one does.
#include "conformancerunner.h"

#include "heldout.h"
#include "pagehands.h"
#include "runnerparts.h"

#include "devicepage.h"
#include "mydialog.h"
#include "pagefixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

namespace Conformance {

namespace {

// The widgets a selector of a group is found among, in the order its index
// counts them.
QList<QWidget *> selectorPlaces(QWidget *group)
{
    QList<QWidget *> found;
    for (QComboBox *combo : group->findChildren<QComboBox *>())
        found << combo;
    for (QTableWidget *table : group->findChildren<QTableWidget *>())
        found << table;
    for (QListWidget *list : group->findChildren<QListWidget *>())
        found << list;
    for (QSpinBox *spin : group->findChildren<QSpinBox *>())
        found << spin;
    return found;
}

// The user's pick of another item at rest: the next item of a combo, the
// second row of a list, a spin box stepped. False when it takes none.
bool pickAnother(QWidget *widget)
{
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (combo->count() < 2)
            return false;
        const int was = combo->currentIndex();
        pick(combo, was + 1 < combo->count() ? was + 1 : was - 1);
        return combo->currentIndex() != was;
    }
    if (auto *list = qobject_cast<QListWidget *>(widget)) {
        const int row = list->currentRow() == 1 ? 0 : 1;
        if (row >= list->count())
            return false;
        QApplication::setActiveWindow(list->window());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
        return list->currentRow() == row;
    }
    if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        const int was = spin->value();
        Parts::pressKey(spin, Qt::Key_Up);
        if (spin->value() == was)
            Parts::pressKey(spin, Qt::Key_Down);
        return spin->value() != was;
    }
    return false;
}

} // namespace

void Runner::unregisteredSelectors_data()
{
    QTest::addColumn<QString>("page");
    for (const Row &row : qAsConst(suite.rows))
        QTest::addRow("%s", qPrintable(row.pageClass)) << row.pageClass;
}

// The page read at rest; each combo, list and spin box it neither registers
// nor its row names picked to another item: those whose pick reads are its
// unregistered selectors, each then picked while job 1 and a save run.
void Runner::unregisteredSelectors()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    const Row &row = rowNamed(page);
    const QString check = QStringLiteral("P5 unregistered selectors");
    if (!checks(page, check))
        return;
    pendingClass = page;
    pending = QStringLiteral("P5");
    QVector<Selector> found;
    int tried = 0;
    {
        OpenPage shown = begin(row, Pattern::Odd, Opening::Read);
        QVERIFY(shown);
        QVector<QWidget *> known;
        if (auto *devicePage = qobject_cast<DevicePage *>(shown.get()))
            known = devicePage->registeredSelectors();
        for (const Selector &one : row.selectors)
            known << Parts::selectorOf(shown.get(), one);
        QList<QWidget *> widgets;
        for (QWidget *widget : shown->findChildren<QWidget *>()) {
            if (qobject_cast<QComboBox *>(widget) || qobject_cast<QListWidget *>(widget)
                || qobject_cast<QSpinBox *>(widget))
                widgets << widget;
        }
        for (QWidget *widget : qAsConst(widgets)) {
            // A cell's editor, or one hidden or disabled at rest, is no selector the user picks.
            if (known.contains(widget) || qobject_cast<QTableWidget *>(widget->parentWidget())
                || qobject_cast<QTableWidget *>(widget->parentWidget() ? widget->parentWidget()->parentWidget() : nullptr)
                || !widget->isVisible() || !widget->isEnabled())
                continue;
            const QString title = groupOf(widget);
            QWidget *group = Parts::groupNamed(shown.get(), title);
            const int index = group ? int(selectorPlaces(group).indexOf(widget)) : -1;
            if (index < 0)
                continue;
            ++tried;
            const int requests = device->requestCount();
            if (!pickAnother(widget))
                continue;
            QVERIFY(PageFixture::waitIdle(shown.get()));
            if (device->requestCount() == requests)
                continue;
            Selector one;
            one.group = title;
            one.index = index;
            one.name = QStringLiteral("unregistered %1 %2 in \"%3\"")
                           .arg(QString::fromLatin1(widget->metaObject()->className()))
                           .arg(index)
                           .arg(title);
            one.refusedWhileBusy = true;
            found << one;
        }
    }
    if (found.isEmpty()) {
        notCompared(page, check, QStringLiteral("no combo, list or spin box beside the page's selectors reads on a pick "
                                                "(%1 tried)")
                                     .arg(tried));
        pendingRecords = 0;
        return;
    }
    // Job 1 held after the selector's group was read, else after its first read.
    QVector<int> jobOne;
    for (int i = 0; i < row.reads.size(); ++i) {
        if (row.reads.at(i).button.isEmpty() && !row.reads.at(i).bySave)
            jobOne << i;
    }
    for (Selector &one : found) {
        for (const int i : qAsConst(jobOne)) {
            if (row.reads.at(i).group == one.group)
                one.heldAfter = i;
        }
        if (one.heldAfter < 0 && jobOne.size() > 1)
            one.heldAfter = jobOne.first();
        if (one.heldAfter == jobOne.value(jobOne.size() - 1, -1) && jobOne.size() > 1)
            one.heldAfter = jobOne.at(jobOne.size() - 2);
        qInfo("%s: %s picked during job 1 and a save", qPrintable(page), qPrintable(one.name));
        // (0: job 1; 1: a save, as the row's selectors are tried.)
        selectorDuring(row, one, 0, QStringLiteral("unregistered-selectors"));
        if (QTest::currentTestFailed())
            return;
        bool saves = false;
        for (const Save &save : row.saves)
            saves = saves || !save.command;
        if (saves)
            selectorDuring(row, one, 1, QStringLiteral("unregistered-selectors"));
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace Conformance
