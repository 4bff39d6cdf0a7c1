#pragma once

#include "commandtableoperations.h"
#include "mydialog.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVector>

class MultiListCtrl;
class QCheckBox;
class QCloseEvent;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// The one frame of the table dialogs that pages open: the "General" box with
// the device (and the dialog's own rows), an optional box beside it, the
// "Synchronously Modify" boxes above a table whose rows are edited one at a
// time, Save and Exit, a changed flag and the question on closing. The
// opener's table (srcTable) is copied in; what is saved is copied back into
// it, so the opener reads nothing after exec().
//
// A row is changed only by the user: a cell the user edited, or one the
// dialog rewrote in answer to an edit (a synchronous change, a command the
// editor chose). A row only clicked, opened or left is not changed; one the
// user set back to what it showed is.
//
// A dialog declares its rows, its editors and its save strategy:
// - EachChangedRow: one write per changed row;
// - BlockReadModifyWrite: read the device's block, put the changed rows'
//   bytes in place (the others stay as read), write the block once;
// - WholeList: every row's bytes in one packet.
class TableDialogFrame : public MyDialog
{
    Q_OBJECT

public:
    // The opener's table, not owned; rows are copied in and saved rows back.
    QTableWidget *srcTable = nullptr;

    // Where an opener keeps a row's record as the device holds it, on the
    // row's first cell: the fields of the row the user leaves alone go back
    // as these bytes. A good save of a row whose bytes are such a record
    // (as long as the one held) puts them there, in the opener's row too.
    static constexpr int heldRecordRole = Qt::UserRole + 0x2E2;

    // Set when a save ends with "Success!"; the opener reads it after exec().
    bool saved = false;

    // Text typed into an open editor and not yet committed counts too: the
    // Save commits it first.
    bool isChanged() const;
    int editedRow() const { return editingRow; }
    MultiListCtrl *table() const { return commandTableWidget; }

    void run() override;
    // The question every edit dialog asks when closed with changed values:
    // true when the user wants them saved. Never asked while the dialog's
    // job runs (false: its close then waits for the job).
    static bool saveWantedOnClose(QWidget *dialog, const char *context);

public slots:
    void pushButtonOk_clicked();
    void commandTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void cellWidgetTextCommitted(int column, QString value);
    void cellWidgetScrollBarValueChanged(int column, int value);
    void cellWidgetTimeCtrlValueChanged(int column, QString value);

protected:
    // Own: every row's bytes are taken at Save and the dialog's saveOwn()
    // writes them; nothing is copied back into srcTable.
    enum class Strategy { EachChangedRow, BlockReadModifyWrite, WholeList, Own };

public:
    // A whole-table save: the operations and the words of its failures.
    struct BlockSave
    {
        quint16 readCode = 0;
        QByteArray readContent;   // what the read sends
        int readSkip = 0;         // reply bytes before the block
        int recordSize = 0;       // row r's bytes go to blockOffset + r x recordSize
        int blockOffset = 0;      // where the table's first row stands in the block
        // Every read row is written, not only the changed ones (but those a
        // dialog leaves as read), and the block must hold every read row.
        bool everyRow = false;
        RowWrite write;
        QByteArray writePrefix;   // sent before the block
        QString readTimeoutText;
        QString failedText;       // a refused or short reply
        // The block as the opener read it: the rows are put in place there,
        // and nothing is read first.
        QByteArray knownBlock;
    };

    // A block save that succeeded: the block as written, after the prefix
    // (read by the opener after exec()).
    QByteArray savedBlock;

protected:
    TableDialogFrame(const char *context, const QString &title, const QStringList &headers, QWidget *parent);

    // Declaration (constructor): the box beside "General", the check boxes
    // at their grid cells and the column widths.
    void setSideBox(QGroupBox *box);
    QCheckBox *addSyncBox(const QString &text, int row, int column);
    void setColumnWidths(const QVector<int> &widths);
    void setStrategy(Strategy strategy, const RowWrite &rowWrite = RowWrite());
    void setBlockSave(const BlockSave &save) { blockSave = save; }

    // initDevice: the device rows, then the dialog's own rows of "General",
    // then the opener's rows.
    void showDevice();
    QLabel *addGeneralRow(const QString &label, const QString &value);
    // filledColumn: a row counts as read when this column holds text; -1
    // where an empty text is a value too (a key without a name).
    void copySourceRows(int filledColumn = 1);
    // A row the opener never filled (no Type text) is never written: its
    // bytes would replace a command no one has seen.
    bool rowWasRead(int row) const { return row >= 0 && row < readRows.size() && readRows.at(row); }
    // The row's record as the device holds it (empty when the opener kept none).
    QByteArray heldRecord(int row) const;
    // The row's baseline, the record as the opener read it or as last saved
    // (empty: none), and whether a cell is untouched since then (no edit of
    // the user's, nor a rewrite in answer to one): an untouched field goes
    // back as the baseline's bytes, a touched one as the code of what its
    // cell holds, also where that reads as before (textField).
    QByteArray recordAsRead(int row) const { return heldRecord(row); }
    bool cellShowsRead(int row, int column) const { return !cellChanged(row, column); }
    // The cell's text at the row's baseline (read, or last saved).
    QString baselineText(int row, int column) const;
    // A text cell's field of the row's record, at byte at, as it goes out:
    // left alone, the baseline's bytes; touched, code, the field coded from
    // the cell, also a text typed back to what the read showed.
    QByteArray textField(int row, int column, int at, const QByteArray &code) const;
    // A dialog that fills its table from its own read (GUI thread): no rows,
    // then rows that count as read.
    void clearRows();
    void appendReadRow(const QStringList &texts);
    // The row, as read, says texts (from column 1 on): its baseline too, no
    // cell marked.
    void setReadTexts(int row, const QStringList &texts);
    // A combo editor in the row's cell holding items, the cell's text chosen.
    void openComboEditor(int row, int column, const QStringList &items);
    // The words of a Save over a table or list never read whole.
    QString notReadText() const;

    // What the dialog adds to the row life: a row was clicked (before its
    // editors open), its editors, and the edits the frame reports.
    virtual void rowSelected(int row) { Q_UNUSED(row) }
    virtual void openRowEditors(int row) = 0;
    virtual void comboChanged(int column, int index) { Q_UNUSED(column) Q_UNUSED(index) }
    // The user's pick in a combo editor, the item it showed included; the
    // cell is marked edited by then.
    virtual void comboPicked(int column, int index) { Q_UNUSED(column) Q_UNUSED(index) }
    // A text the user typed and committed (never one taken back with Escape).
    virtual void textEdited(int column, const QString &value) { Q_UNUSED(column) Q_UNUSED(value) }
    virtual void sliderMoved(int column, int value) { Q_UNUSED(column) Q_UNUSED(value) }
    virtual void timeEdited(int column, const QString &value) { Q_UNUSED(column) Q_UNUSED(value) }
    // A row the user left alone that the save keeps as the device holds it:
    // it is not sent, and a block save leaves its bytes as read.
    virtual bool rowLeftAsRead(int row) const { Q_UNUSED(row) return false; }

    // The bytes of a row (GUI thread, at Save): a whole write, or the row's
    // record within a block or list.
    virtual QByteArray rowContent(int row) = 0;
    // GUI thread, once the row's bytes were accepted and before its marks go:
    // what the row now holds is what the device holds (a dialog keeping the
    // bytes read takes the saved ones).
    virtual void rowSaved(int row) { Q_UNUSED(row) }
    // GUI thread, with rowSaved: the row's texts (from column 1) as a read of
    // the bytes sent shows them, where that differs from what the cells
    // held at Save (a cell left alone whose meaning an edit beside it
    // changed); the default keeps those.
    virtual QStringList savedTexts(const QStringList &texts, const QByteArray &record) const
    {
        Q_UNUSED(record)
        return texts;
    }
    // GUI thread, at Save: why a changed row cannot be sent as it stands
    // (empty when it can); a refusal stops the save before anything is sent.
    virtual QString rowRefusal(int row) { Q_UNUSED(row) return {}; }
    // Why the whole Save is refused before anything else is looked at (a
    // block never read); empty when it may go on.
    virtual QString saveRefusal() const { return {}; }
    // Whether the table holds what the dialog's own read brought: false
    // while that read failed or never came, and a Save then says the table
    // was not read (rather than that nothing changed).
    virtual bool tableRead() const { return true; }
    // WholeList: bytes sent after the rows (a checksum over them).
    virtual QByteArray blockTrailer(const QByteArray &rows) const { Q_UNUSED(rows) return {}; }
    // Strategy Own, on the worker thread: the rows' bytes as taken at Save.
    virtual void saveOwn(const QVector<QByteArray> &rows) { Q_UNUSED(rows) }
    // The job number of the save (a dialog that also reads uses another).
    int saveJob = 1;
    // Where each row is written on its own: the opener is told of a save as
    // soon as one row is in its table, not only when all are.
    bool savedOnEachRow = false;

    void closeEditedRow();
    void markChanged() { changed = true; }
    void markUnchanged() { changed = false; }
    void finishSave();
    // A Save whose edits all came back to what the device holds: nothing
    // went out, and the dialog no longer counts as changed.
    void finishNothingSent();
    QString cellText(int row, int column) const;
    // Outside the opening of a row's editors the dialog writes a cell in
    // answer to the user's edit: a new text marks the cell changed, and so
    // does a copy onto another row whatever that row showed.
    void setCellText(int row, int column, const QString &text);
    // The user edited the cell, or the dialog rewrote it in answer to an edit.
    bool cellChanged(int row, int column) const;
    // The cell shows its baseline text again and is untouched: it goes back
    // as the baseline's bytes.
    void restoreBaseline(int row, int column);
    // The row takes what the user chose elsewhere (a whole command).
    void markRowChanged(int row);
    // Every mark of the row off: it shows what the device holds (saved, or
    // loaded whole from the opener).
    void clearChanges(int row);
    // GUI thread: the row went out as record. It is the row's baseline, here
    // and in the opener's table, and shows as a read of record shows it.
    void showSaved(int row, const QByteArray &record);
    void closeEvent(QCloseEvent *event) override;
    // Changed values: the question, Yes saving them with the dialog kept.
    bool closeKeptForChanges() override;

    // One request of content to the dialog's device; Ok, NoReply, Refused or
    // Cancelled (any thread that may wait on the bus).
    enum class WriteResult { Ok, NoReply, Refused, Cancelled };
    WriteResult sendWrite(const RowWrite &write, const QByteArray &content, bool replyHasStatus = true) const;
    // The same, one of a save's writes in order: cut by the Stop, it and
    // every write after it are named as not sent (each by its time-out's
    // words: "Save 2th Delay (Time Out)!", ...), from the first.
    WriteResult sendWrite(const RowWrite &write, const QByteArray &content, const QStringList &timeoutsFromHere) const;
    // A read of code without content: Ok (its reply is data), NoReply or Cancelled.
    WriteResult sendRead(quint16 code) const;
    // Whether a cell of the row was changed (cellChanged).
    bool rowTouched(int row) const;

    const char *context;
    QGroupBox *generalBox;
    QGridLayout *generalGrid;
    QGroupBox *modifyBox;
    QGridLayout *syncGrid;
    MultiListCtrl *commandTableWidget;
    QPushButton *pushButtonOk;
    QPushButton *pushButtonExit;

private:
    struct PendingRow
    {
        int row;
        QString number;     // for the messages
        QByteArray content;
        QStringList texts;  // columns 1.. to copy back
        // The user left the row alone: in a block, its bytes stay as the
        // device holds them, not the codes of what it shows.
        bool asRead = false;
    };

    QStringList rowTexts(int row) const;
    // Whether a Save may send the row: the row is neither edited nor
    // copied onto when not.
    bool rowMaySave(int row) const;
    void copyBack(int row, const QStringList &texts, const QByteArray &record);
    // sent: the row's texts as its Save took them; target: the opener's table.
    void showSaved(int row, const QStringList &sent, const QByteArray &record, QTableWidget *target);
    QString rowMessage(const QString &format, const QString &number) const;
    void saveEachRow();
    void saveBlock();

    QGridLayout *mainGrid;
    Strategy strategy = Strategy::EachChangedRow;
    RowWrite rowWrite;
    BlockSave blockSave;
    QVector<PendingRow> pending;   // taken on the GUI thread when Save starts
    int blockRows = 0;             // the rows the block read must hold, likewise
    QVector<bool> readRows;
    // Each row's texts (columns 1..) as read or copied in, or as last saved.
    QVector<QStringList> baselineTexts;
    int generalRows = 0;
    // The labels of those rows: a dialog filled again sets them anew.
    QVector<QWidget *> generalLabels;
    int editingRow = -1;
    bool changed = false;
    bool openingRow = false;   // the dialog opens a row's editors: no edit
    bool answeringEdit = false;   // the dialog answers the user's edit in a cell

};
