#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class ProjectDialog;
class QWidget;

// The pages the editor window makes by page id. Each id names one class;
// classes that are not built yet open as a placeholder naming that class.
// Ids are plain untranslated texts, compared exactly.
class ProjectPageRegistry
{
public:
    using Factory = std::function<ProjectDialog *(const QString &id, const QString &name, QWidget *parent)>;

    // The 26 ids and their classes, in the order a request is matched.
    static QStringList pageIds();
    static QString classOf(const QString &pageId);
    static QString idText(const char *pageId);
    // The id's text as it is shown (a page's name).
    static QString shownName(const char *pageId);

    static void add(const QString &className, Factory factory);
    template<typename Page>
    static void add(const QString &className)
    {
        add(className, [](const QString &id, const QString &name, QWidget *parent) -> ProjectDialog * {
            return new Page(id, name, parent);
        });
    }
    static bool isRegistered(const QString &className);

    // The page of the first id whose translation equals id, or null when
    // none does.
    static ProjectDialog *create(const QString &id, const QString &name, QWidget *parent);
};

// Registers every page of the editor that exists; called by the window.
void registerKnownProjectPages();
