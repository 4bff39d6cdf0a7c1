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

    // Sets column in columns: the value of a column already there is replaced.
    static void setColumn(Columns &columns, const QString &column, const QVariant &value);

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
    // and inserted again, all in one transaction. Columns of defaults go
    // only into a row that is new. On success returns to the host; on
    // failure says "Failed to save!" and stays. Table and column names are
    // the program's own.
    bool saveEntry(const QString &table, const QString &idColumn, const Columns &edited,
                   const Columns &defaults = {});
    // The same for an entry of several rows: every row of the entry goes and
    // one row per element of rows comes, each carrying the columns it does
    // not set from the entry's first old row (or taking defaults when the
    // entry is new).
    bool saveEntryRows(const QString &table, const QString &idColumn, const QVector<Columns> &rows,
                       const Columns &defaults = {});
    void returnToHost();

private:
    QString host;
    int entry = 0;
    int room = 0;
};
