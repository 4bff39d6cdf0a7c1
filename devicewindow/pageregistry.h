#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class MyDialog;
class QWidget;

// Makes a device page from its class name, so the tab sets can stay data.
// A class that has not been written yet comes as a PlaceholderPage that
// names it; each page class joins by one line in knownpages.cpp.
namespace PageRegistry {

using Factory = std::function<MyDialog *(QWidget *parent)>;

// The dynamic property that holds the class name a page was made for.
extern const char *const classProperty;

// Registers (or replaces) the factory of a class; returns the one it replaced.
Factory add(const QString &className, Factory factory);
template<typename Page>
Factory add(const QString &className)
{
    return add(className, [](QWidget *parent) -> MyDialog * { return new Page(parent); });
}
void remove(const QString &className);

bool has(const QString &className);
QStringList classNames();

// A new page of the class with the given parent; a placeholder when the class
// has no factory. Never null.
MyDialog *create(const QString &className, QWidget *parent);

// The class name a page was made for (its meta-object's name when it was not
// made here).
QString classOf(const QWidget *page);

} // namespace PageRegistry

// Registers the page classes that exist (knownpages.cpp).
void registerKnownPages();
