#pragma once

#include "projectdialog.h"

#include <QPair>
#include <QVariant>
#include <QVector>

// An information page of a list: entered with (entry id, room id), it resets
// its form, reads the entry's row and fills the form, but only while it is
// the visible page. Its Save replaces the row in one transaction and returns
// to the host page with (room id, "0"), which keeps the host's tab; a failed
// write says "Failed to save!" and stays.
class InfoPage : public ProjectDialog
{
    Q_OBJECT

public:
    using Columns = QVector<QPair<QString, QVariant>>;

    // hostId: the page Save returns to.
    InfoPage(const QString &pageId, const QString &pageName, const QString &hostId, QWidget *parent = nullptr);

    int entryId() const { return entry; }
    int roomId() const { return room; }

public slots:
    void slotsPageEnter(QString entryId, QString roomId);

protected:
    // Puts the form in its state for a new entry.
    virtual void resetForm() = 0;
    // Fills the form from the entry's row; false when there is none.
    virtual bool readEntry() = 0;

    // Says a refusal; nothing is written.
    void refuse(const QString &text);
    // Replaces the entry's row of table (room_id and idColumn the page's):
    // the row's other columns are kept, the edited ones set, the row deleted
    // and inserted again, all in one transaction. On success returns to the
    // host; on failure says "Failed to save!" and stays. Table and column
    // names are the program's own. A new row also takes newRow's values for
    // the columns the page does not edit.
    bool saveEntry(const QString &table, const QString &idColumn, const Columns &edited, const Columns &newRow = {});
    void returnToHost();

private:
    QString host;
    int entry = 0;
    int room = 0;
};
