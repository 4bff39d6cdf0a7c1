#pragma once

#include "projectdialog.h"

#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

// An information page of a list: entered with (entry id, room id), it resets
// its form, reads the entry's row and fills the form, but only while it is
// the visible page. Its Save writes over the entry's rows as they stand,
// in place, and returns to the host page with (room id, "0"), which keeps
// the host's tab; a failed write says "Failed to save!" and stays.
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
    // The entry's rows are those of table under idColumn and room_id: on
    // entry the page notes which rows it read, and a Save finding other
    // rows there (one gone, or moved to another room or entry by a device
    // page) says so and writes nothing.
    void keepRowsOf(const QString &table, const QString &idColumn);
    // The form shows columns in editor: over a row that stands, a Save
    // writes them only once the user touched editor since the entry was
    // read (a comment a device page saved meanwhile stays). A column no
    // editor is bound to goes with every Save.
    void bindColumns(QWidget *editor, const QStringList &columns);
    // Writes the entry's row of table (room_id and idColumn the page's)
    // through the project-row writer, in one transaction: a row that stands
    // keeps its id and every column the form did not change, and takes the
    // edited columns the user touched; a missing row is inserted with the
    // edited columns, the first standing row's others, or defaults when the
    // entry is new. On success returns to the host; on failure says "Failed
    // to save!" and stays. Table and column names are the program's own.
    bool saveEntry(const QString &table, const QString &idColumn, const Columns &edited,
                   const Columns &defaults = {});
    // The same for an entry of several rows: the standing rows in their
    // order take the elements of rows in theirs (or, with matchedBy, the
    // standing row holding the same values in those columns, a remote's
    // button); rows no standing one takes are inserted, standing rows no
    // element takes go. With touchedByRow, an element written over a
    // standing row takes only the columns its own editors were touched for
    // (a form of many rows, one set of editors a row).
    bool saveEntryRows(const QString &table, const QString &idColumn, const QVector<Columns> &rows,
                       const Columns &defaults = {}, const QStringList &matchedBy = {},
                       const QVector<QStringList> &touchedByRow = {});
    void returnToHost();

private:
    struct Binding
    {
        QPointer<QWidget> editor;
        QStringList columns;
    };

    // Whether a Save writes column over a row that stands.
    bool columnTouched(const QString &column) const;
    // The ids of the entry's rows as they stand now; false when the read failed.
    bool standingIds(QVector<qlonglong> &ids) const;

    QString host;
    int entry = 0;
    int room = 0;
    QString rowsTable;
    QString rowsIdColumn;
    QVector<qlonglong> enteredIds;
    QVector<Binding> bindings;
};
