#pragma once

#include "mydialog.h"

#include <QString>

class QtMaterialSnackbar;

// The base of every page and dialog of the app project editor: a page id and
// name (the window's registry pages have both, dialogs and tab pages none), a
// snackbar of its own for short texts, and the editor's background.
class ProjectDialog : public MyDialog
{
    Q_OBJECT

public:
    explicit ProjectDialog(QWidget *parent = nullptr);
    ProjectDialog(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    QString pageId() const { return id; }
    QString pageName() const { return name; }
    void setPageName(const QString &newName) { name = newName; }
    QtMaterialSnackbar *informationBar() const { return snackbar; }

    // What a page listing the app projects says when project.xml cannot be
    // read (the file is left as it is).
    static QString projectListUnreadableText();

    // Set while a page fills its own widgets; change handlers then do nothing.
    bool filling = false;

signals:
    void signalsInformation(QString info);

public slots:
    // Shown only while the page is visible; a hidden page drops the text.
    void slotsInformation(QString info);

protected:
    // No refresh menu on editor pages.
    void contextMenuEvent(QContextMenuEvent *event) override;
    // The frameless dialogs: the whole area as a rounded panel of (31, 41, 51).
    void paintRoundedPanel();

private:
    void build();

    QtMaterialSnackbar *snackbar = nullptr;
    QString id;
    QString name;
};
