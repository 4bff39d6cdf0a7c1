#pragma once

#include <QStringList>
#include <QVector>

// One tab of a device window: its title (source text, shown translated in the
// context "MainPlatform") and the class name of its page.
struct TabSpec
{
    const char *title;
    const char *pageClass;
};

// A device type, or an inclusive run of them.
struct TypeRange
{
    constexpr TypeRange(int type) : first(type), last(type) {}
    constexpr TypeRange(int from, int to) : first(from), last(to) {}
    constexpr bool contains(int type) const { return type >= first && type <= last; }

    int first;
    int last;
};

constexpr TypeRange between(int from, int to) { return TypeRange(from, to); }

bool typeIn(const QVector<TypeRange> &types, int type);

// The fullest tab set of each device type, in tab order. Firmware decides
// later which of them stay (TabUpdates).
namespace TabSets {

// The tabs of a type; a type no table names gets the single General tab.
QVector<TabSpec> tabsFor(int deviceType);

// Every device type that has a tab set of its own, ascending.
QVector<int> namedTypes();

// Every page class the tab sets name, without repeats.
QStringList pageClasses();

} // namespace TabSets
