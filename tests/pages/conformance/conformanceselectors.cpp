// Every selector found on the page itself: each combo, table, list, tool
// button, spin box, line edit and radio whose pick, click or number entered
// on the page read at rest sends a read (a radio: its group is declared). Each one
// found is declared to the page base and judged by a step (a row names it,
// or the page registers it; a dialog on the dialog base: declares it); each
// selector declared is found sending a read.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "pagehands.h"
#include "runnerparts.h"

#include "devicepage.h"
#include "mydialog.h"
#include "pagefixture.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace Conformance {

using namespace P6;

namespace {

enum class Kind { Combo, View, ToolButton, Spin, Line, Radio };

const QVector<Kind> kinds{Kind::Combo, Kind::View, Kind::ToolButton, Kind::Spin, Kind::Line, Kind::Radio};

bool ofKind(QWidget *widget, Kind kind)
{
    switch (kind) {
    case Kind::Combo:
        return qobject_cast<QComboBox *>(widget);
    case Kind::View:
        return qobject_cast<QAbstractItemView *>(widget);
    case Kind::ToolButton:
        return qobject_cast<QToolButton *>(widget);
    case Kind::Spin:
        return qobject_cast<QAbstractSpinBox *>(widget);
    case Kind::Line:
        return qobject_cast<QLineEdit *>(widget);
    case Kind::Radio:
        return qobject_cast<QRadioButton *>(widget);
    }
    return false;
}

Kind kindOf(QWidget *widget)
{
    for (const Kind kind : kinds) {
        if (ofKind(widget, kind))
            return kind;
    }
    return Kind::Combo;
}

// A widget that is part of another (a combo's popup, a cell's editor, a tab
// bar's arrows, a line edit's clear button): no pick of its own.
bool partOfAnother(QWidget *widget, QWidget *page)
{
    for (QWidget *up = widget->parentWidget(); up && up != page; up = up->parentWidget()) {
        if (qobject_cast<QComboBox *>(up) || qobject_cast<QAbstractItemView *>(up) || qobject_cast<QAbstractSpinBox *>(up)
            || qobject_cast<QTabBar *>(up) || qobject_cast<QLineEdit *>(up) || qobject_cast<QCalendarWidget *>(up))
            return true;
    }
    return false;
}

// The page's widgets of a kind, in the order the page made them (the same
// on every page of the class opened alike).
QList<QWidget *> widgetsOf(QWidget *page, Kind kind)
{
    QList<QWidget *> out;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (ofKind(widget, kind) && !partOfAnother(widget, page))
            out << widget;
    }
    return out;
}

// A widget as the report names it: its class, its place among its group's
// widgets of that class, its group (a tool button: its text too).
QString nameOf(QWidget *widget, QWidget *page)
{
    const QString group = groupOf(widget);
    int nth = 0;
    for (QWidget *other : widgetsOf(page, kindOf(widget))) {
        if (other == widget)
            break;
        if (qstrcmp(other->metaObject()->className(), widget->metaObject()->className()) == 0 && groupOf(other) == group)
            ++nth;
    }
    QString name = QStringLiteral("%1 %2 in \"%3\"").arg(QString::fromLatin1(widget->metaObject()->className())).arg(nth).arg(group);
    if (auto *button = qobject_cast<QToolButton *>(widget); button && !button->text().isEmpty())
        name += QStringLiteral(" (\"%1\")").arg(button->text());
    return name;
}

// The tab holding widget made current, as the user clicks it, until the
// widget shows; false when it does not.
bool bringForward(QWidget *widget, QWidget *page)
{
    if (!shownOn(widget, page))
        return false;
    for (QWidget *up = widget->parentWidget(); up && up != page && !widget->isVisible(); up = up->parentWidget()) {
        auto *tabs = qobject_cast<QTabWidget *>(up->parentWidget() ? up->parentWidget()->parentWidget() : nullptr);
        if (tabs && tabs->indexOf(up) >= 0 && tabs->currentWidget() != up) {
            QTabBar *bar = tabs->tabBar();
            QApplication::setActiveWindow(bar->window());
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tabs->indexOf(up)).center());
        }
    }
    return widget->isVisible();
}

// A number typed into a line edit over what it shows, and Enter.
void enterNumber(QLineEdit *edit, const QString &text)
{
    focusOn(edit);
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// A row of a view clicked as the user clicks it.
bool clickRow(QAbstractItemView *view, int row)
{
    const QModelIndex at = view->model() ? view->model()->index(row, 0) : QModelIndex();
    if (!at.isValid())
        return false;
    view->scrollTo(at);
    QApplication::setActiveWindow(view->window());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(at).center());
    return true;
}

} // namespace

void Runner::selectorsFound_data()
{
    QTest::addColumn<QString>("page");
    for (const Row &row : qAsConst(suite.rows))
        QTest::addRow("%s", qPrintable(row.pageClass)) << row.pageClass;
}

// The page read at rest (its device among two more of its kind); each combo
// picked to each other item, a row of each table and list clicked, each tool
// button that is no switch clicked, each spin box stepped, each line edit
// given another number and Enter, the page put back or opened anew after
// each: those whose pick sent a read are the page's selectors.
void Runner::selectorsFound()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    const Row &row = rowNamed(page);
    const QString check = QStringLiteral("P6 selectors found");
    if (!checks(page, check))
        return;
    pendingClass = page;
    pending = QStringLiteral("P6");
    otherDevices = {3, 4};
    QTimer poll;
    answerModals(poll, nullptr);
    // The reads the devices were asked so far, the frame's too (a write the
    // row names is none; of a tool button or a view's row, nor a request the
    // row names not: a command it sends, such as a lamp's level).
    bool commands = false;
    const auto readsAsked = [this, &commands] {
        int heard = 0;
        for (const uchar one : QVector<uchar>{2} + otherDevices)
            heard += device->requestsFor(one);
        return heard - int(device->writes().size()) - (commands ? int(device->unknown().size()) : 0);
    };
    QStringList faults;
    // Why the keyed-read cases of registered selector place judged nothing:
    // what they held out or could not compare.
    const auto unjudgedWhy = [this, &page](int place) {
        const QString step = QStringLiteral("P6 keyed read failed of registered %1 in").arg(place);
        QStringList why;
        const QMap<QString, QString> heldHere = held.value(page);
        for (auto it = heldHere.cbegin(); it != heldHere.cend(); ++it) {
            if (it.key().startsWith(step))
                why << it.value();
        }
        const QMap<QString, QMap<QString, int>> notMade = uncompared.value(page);
        for (auto it = notMade.cbegin(); it != notMade.cend(); ++it) {
            if (it.key().startsWith(step))
                why << it.value().keys();
        }
        why.removeDuplicates();
        return why.isEmpty() ? QStringLiteral("none ran") : why.join(QStringLiteral("; "));
    };
    // Each declared selector, by kind and place, with why it was not found.
    QMap<QPair<int, int>, QString> declared;
    QSet<QPair<int, int>> found;
    // Of those found, the registered ones no case judged.
    QSet<QPair<int, int>> unjudged;
    int tried = 0;
    OpenPage shown;
    // A dialog its page did not open stands disabled: nothing of it could
    // be picked, and the case would judge nothing where it can.
    const auto openAnew = [&] {
        shown.reset();
        shown = begin(row, Pattern::Odd, Opening::Read);
        return shown && shown->isEnabled();
    };
    const char *unopened = "the page read at rest stands disabled (its opener opened no dialog)";
    QVERIFY2(openAnew(), unopened);
    // A dialog on the dialog base declares its selectors as a page does.
    if (auto *declaring = qobject_cast<MyDialog *>(shown.get())) {
        for (const Kind kind : kinds) {
            const QList<QWidget *> widgets = widgetsOf(shown.get(), kind);
            for (int nth = 0; nth < widgets.size(); ++nth) {
                if (declaring->declaredSelectors().contains(widgets.at(nth)) || declaredGroupOf(widgets.at(nth)))
                    declared.insert(qMakePair(int(kind), nth), nameOf(widgets.at(nth), shown.get()));
            }
        }
    }
    for (const Kind kind : kinds) {
        for (int nth = 0;; ++nth) {
            if (!shown)
                QVERIFY2(openAnew(), unopened);
            QWidget *widget = widgetsOf(shown.get(), kind).value(nth);
            if (!widget)
                break;
            auto *devicePage = qobject_cast<DevicePage *>(shown.get());
            auto *dialog = qobject_cast<MyDialog *>(shown.get());
            const QPair<int, int> place(int(kind), nth);
            const QString name = nameOf(widget, shown.get());
            auto *button = qobject_cast<QToolButton *>(widget);
            auto *line = qobject_cast<QLineEdit *>(widget);
            auto *radio = qobject_cast<QRadioButton *>(widget);
            if ((button && button->isCheckable()) || (line && line->isReadOnly()) || (radio && radio->isChecked()))
                continue;
            if (!widget->isVisible() && !bringForward(widget, shown.get())) {
                if (declared.contains(place))
                    declared[place] += QStringLiteral(" (not shown)");
                continue;
            }
            QVERIFY(PageFixture::waitIdle(shown.get()));
            if (!widget->isEnabled()) {
                if (declared.contains(place))
                    declared[place] += QStringLiteral(" (disabled)");
                continue;
            }
            ++tried;
            // A pick whose job wrote is an action (a setting sent at once):
            // its read-back is no selector's read.
            bool wrote = false;
            const QMetaObject::Connection ended =
                connect(dialog, &MyDialog::jobFinished, dialog, [dialog, &wrote] { wrote = wrote || dialog->lastJobWrote(); });
            bool reads = false;
            bool changed = false;
            if (auto *combo = qobject_cast<QComboBox *>(widget)) {
                const int was = combo->currentIndex();
                for (int item = 0; item < combo->count() && !reads; ++item) {
                    if (item == was || !shown)
                        continue;
                    const int asked = readsAsked();
                    if (!pickItem(combo, item))
                        continue;
                    QVERIFY(PageFixture::waitIdle(shown.get()));
                    reads = readsAsked() > asked;
                    // Put back as the user would; a read there is a pick's too.
                    if (!reads && was >= 0 && pickItem(combo, was)) {
                        QVERIFY(PageFixture::waitIdle(shown.get()));
                        reads = readsAsked() > asked;
                    }
                    changed = changed || combo->currentIndex() != was;
                }
            } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
                const int was = view->currentIndex().isValid() ? view->currentIndex().row() : -1;
                commands = true;
                const int asked = readsAsked();
                if (clickRow(view, was == 0 ? 1 : 0)) {
                    QVERIFY(PageFixture::waitIdle(shown.get()));
                    reads = readsAsked() > asked;
                    changed = true;
                }
                commands = false;
            } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
                // A step away (down at the top) and back, as the arrows
                // make it; a read on either is a pick's.
                const QString was = spin->text();
                const int asked = readsAsked();
                Parts::pressKey(spin, Qt::Key_Up);
                QVERIFY(PageFixture::waitIdle(shown.get()));
                const bool up = spin->text() != was;
                if (!up && readsAsked() == asked) {
                    Parts::pressKey(spin, Qt::Key_Down);
                    QVERIFY(PageFixture::waitIdle(shown.get()));
                }
                reads = readsAsked() > asked;
                if (!reads && shown && spin->text() != was) {
                    Parts::pressKey(spin, up ? Qt::Key_Down : Qt::Key_Up);
                    QVERIFY(PageFixture::waitIdle(shown.get()));
                    reads = readsAsked() > asked;
                }
                changed = !shown || spin->text() != was;
            } else if (line) {
                // Another number entered, then the number it showed entered
                // back; a read on either is a pick's.
                const QString was = line->text();
                bool number = false;
                const int shownNumber = was.toInt(&number);
                const int asked = readsAsked();
                enterNumber(line, QString::number(number && shownNumber > 1 ? shownNumber - 1 : shownNumber + 1));
                QVERIFY(PageFixture::waitIdle(shown.get()));
                reads = readsAsked() > asked;
                if (!reads && shown && line->isEnabled() && (number || was.isEmpty())) {
                    enterNumber(line, was);
                    QVERIFY(PageFixture::waitIdle(shown.get()));
                    reads = readsAsked() > asked;
                }
                changed = !shown || line->text() != was;
            } else if (radio) {
                // Another choice clicked, as the user clicks it.
                const int asked = readsAsked();
                clickChoice(radio);
                if (shown)
                    QVERIFY(PageFixture::waitIdle(shown.get()));
                reads = readsAsked() > asked;
                changed = true;
            } else if (button) {
                commands = true;
                const int asked = readsAsked();
                QApplication::setActiveWindow(button->window());
                QTest::mouseClick(button, Qt::LeftButton);
                if (shown)
                    QVERIFY(PageFixture::waitIdle(shown.get()));
                reads = readsAsked() > asked;
                commands = false;
                changed = true;
            }
            disconnect(ended);
            if (wrote) {
                if (declared.contains(place))
                    declared[place] += QStringLiteral(" (its pick wrote to the device: an action)");
                reads = false;
            }
            if (reads) {
                found << place;
                if ((devicePage || radio) && !declared.contains(place)) {
                    const bool registered = devicePage && devicePage->registeredSelectors().contains(widget);
                    faults << QStringLiteral("%1 reads on a pick but is not declared to the page base%2")
                                  .arg(name, registered ? QStringLiteral(" (registered only)") : QString());
                }
                bool named = false;
                for (const Selector &one : row.selectors)
                    named = named || sameSelector(selectorIn(shown.get(), one), widget);
                // A dialog on the dialog base has no selectors registered
                // beside those it declares. One registered is judged once a
                // keyed-read case of it judged something.
                const QVector<QWidget *> registered = registeredIn(shown.get());
                const auto ownAt = std::find_if(registered.cbegin(), registered.cend(),
                                                [widget](QWidget *one) { return sameSelector(one, widget); });
                const int own = ownAt == registered.cend() ? -1 : int(ownAt - registered.cbegin());
                if (!named && own < 0)
                    faults << QStringLiteral("%1 reads on a pick and no step judges it (no row selector names it, "
                                             "the page registers it not)")
                                  .arg(name);
                // Counted only once a keyed-read case judged it.
                const bool judged = named || registeredJudged.value(page).contains(own);
                if (!judged && own >= 0) {
                    notCompared(page, check,
                                QStringLiteral("%1 reads on a pick and is registered, but no keyed-read case judged "
                                               "it (%2)")
                                    .arg(name, unjudgedWhy(own)));
                    unjudged << place;
                }
            } else if (declared.contains(place)) {
                declared[place] += qobject_cast<QComboBox *>(widget)
                                       ? QStringLiteral(" (its picks of %1 other items sent no read)")
                                             .arg(qobject_cast<QComboBox *>(widget)->count() - 1)
                                       : QStringLiteral(" (its pick sent no read)");
            }
            // A page changed by the try is opened anew for the next.
            if (reads || changed)
                shown.reset();
        }
    }
    shown.reset();
    // A declared selector seen sending no read (a combo of one item, a key
    // read with the device that a pick only shows) is not judged here.
    for (auto it = declared.cbegin(); it != declared.cend(); ++it) {
        if (!found.contains(it.key()))
            notCompared(page, check, QStringLiteral("%1 is declared, but no pick of it was seen sending a read").arg(it.value()));
    }
    const QString counted = QStringLiteral("selectors-found %1").arg(found.size() - unjudged.size());
    qInfo("%s: %s", qPrintable(page), qPrintable(counted));
    std::printf("%s: %s (%d tried)\n", qPrintable(page), qPrintable(counted), tried);
    steps[page][QStringLiteral("selectors-found")] += found.size() - unjudged.size();
    QVERIFY2(faults.isEmpty() || !checks(page, check),
             qPrintable(QStringLiteral("%1: %2").arg(page, faults.join(QStringLiteral("; ")))));
    if (found.isEmpty()) {
        notCompared(page, check,
                    QStringLiteral("no combo, table, list, tool button, spin box, line edit or radio reads on a pick (%1 tried)")
                        .arg(tried));
        pendingRecords = 0;
        return;
    }
    pendingRecords = 1;
}

} // namespace Conformance
