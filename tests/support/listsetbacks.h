#pragma once

// What can befall the device lists a Zigbee dialog was handed its record
// from, for the tables of the dialog tests.
#include "deviceliststore.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <type_traits>

// A read of the list of kind as its reader makes it: whole, or cut (the
// list stays as it was, and its read stands failed).
template <class Lists, class Kind>
void readDeviceList(Lists &lists, Kind kind, const BusAddress &owner, bool whole)
{
    lists.visit(kind, [&owner, whole](auto &store) {
        using Store = std::decay_t<decltype(store)>;
        store.read(owner, Store::ReadKind::Refill, [whole](typename Store::List &) { return whole; });
    });
}

// The columns of such a table: the dialog, the button pressed, the kind
// whose list suffers the setback (as int), the setback ("none", "before":
// its read failed before the dialog opened, "forgotten" or "reread": the
// lists cleared, or its re-read failed, while it was open), and whether the
// button sends.
inline void addSetbackColumns()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("failing");
    QTest::addColumn<QString>("setback");
    QTest::addColumn<bool>("sends");
}

// The setback of a row, on lists read whole first (readFirst: their kinds).
template <class Lists, class Kind>
struct ListSetback
{
    Lists &lists;
    BusAddress owner;
    QString setback;
    Kind failing;

    // The setback the current row of the table names.
    static ListSetback ofRow(Lists &lists, const BusAddress &owner)
    {
        QFETCH(QString, setback);
        QFETCH(int, failing);
        return ListSetback{lists, owner, setback, Kind(failing)};
    }

    void beforeOpening(std::initializer_list<Kind> readFirst) const
    {
        for (Kind kind : readFirst)
            readDeviceList(lists, kind, owner, true);
        if (setback == QLatin1String("before"))
            readDeviceList(lists, failing, owner, false);
    }
    void whileOpen() const
    {
        if (setback == QLatin1String("forgotten"))
            lists.clear(owner);
        if (setback == QLatin1String("reread"))
            readDeviceList(lists, failing, owner, false);
    }
};

// The button shown as text in dialog once the row's setback (befallen while
// it was open) has reached it: enabled only where it sends; over a setback
// no button, radio or edit shown but exit takes input. The caller returns
// when the test failed.
inline void heldOverSetback(QWidget *dialog, const QString &text, QWidget *exit, QPushButton *&pressed)
{
    QFETCH(bool, sends);
    pressed = nullptr;
    for (QPushButton *found : dialog->findChildren<QPushButton *>()) {
        if (found->text() == text && found->isVisible())
            pressed = found;
    }
    QVERIFY(pressed);
    QTRY_COMPARE(pressed->isEnabled(), sends);
    QVERIFY(exit->isEnabled());
    if (sends)
        return;
    QStringList taking;
    for (QWidget *input : dialog->findChildren<QWidget *>()) {
        if ((qobject_cast<QAbstractButton *>(input) || qobject_cast<QLineEdit *>(input)) && input != exit
            && input->isEnabled() && input->isVisibleTo(dialog))
            taking << input->metaObject()->className() + QStringLiteral(" ") + input->property("text").toString();
    }
    QCOMPARE(taking, QStringList());
}
