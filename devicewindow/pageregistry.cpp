#include "pageregistry.h"

#include "mydialog.h"
#include "placeholderpage.h"

#include <QHash>
#include <QVariant>

namespace {

// GUI thread only, like the windows that use it.
QHash<QString, PageRegistry::Factory> &registry()
{
    static QHash<QString, PageRegistry::Factory> table;
    static bool known = false;
    if (!known) {
        // Set first: the registrations below come back through add().
        known = true;
        registerKnownPages();
    }
    return table;
}

} // namespace

namespace PageRegistry {

const char *const classProperty = "pageClass";

Factory add(const QString &className, Factory factory)
{
    QHash<QString, Factory> &table = registry();
    Factory previous = table.value(className);
    if (factory)
        table.insert(className, std::move(factory));
    else
        table.remove(className);
    return previous;
}

void remove(const QString &className)
{
    registry().remove(className);
}

bool has(const QString &className)
{
    return registry().contains(className);
}

QStringList classNames()
{
    QStringList names = registry().keys();
    names.sort();
    return names;
}

MyDialog *create(const QString &className, QWidget *parent)
{
    const Factory factory = registry().value(className);
    MyDialog *page = factory ? factory(parent) : nullptr;
    if (!page)
        page = new PlaceholderPage(className, parent);
    page->setProperty(classProperty, className);
    return page;
}

QString classOf(const QWidget *page)
{
    if (!page)
        return QString();
    const QVariant name = page->property(classProperty);
    return name.isValid() ? name.toString() : QString::fromLatin1(page->metaObject()->className());
}

} // namespace PageRegistry
