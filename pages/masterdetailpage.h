#pragma once

#include "devicepage.h"
#include "userprompt.h"

#include <QStringList>
#include <QVector>

#include <atomic>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidgetItem;
class ThreadLabel;
class ThreadLineEdit;
class ThreadTableWidget;

// A tab of two tables: master rows read over a range of numbers, and the
// detail rows of the current master row, read over a range of their own.
// Job 1 reads the firmware, the master rows and the current row's detail
// rows; job 2 (the master "Read") the same without the firmware; job 3 the
// detail rows of the row current when it starts, after a click on another
// master row or the detail "Read". detailOwner is the master row the detail
// table was read for: the editors a page opens work on it, whatever has been
// clicked since. A master row clicked while a job runs is read when it ends.
class MasterDetailPage : public DevicePage
{
    Q_OBJECT

public:
    int currentRow() const { return current; }
    int masterLimit() const { return masterMax; }
    int detailLimit() const { return detailMax; }
    int detailOwner() const { return owner; }

    ThreadTableWidget *masterTable = nullptr;
    ThreadTableWidget *detailTable = nullptr;
    ThreadLineEdit *masterFrom;
    ThreadLineEdit *masterTo;
    ThreadLineEdit *detailFrom;
    ThreadLineEdit *detailTo;
    QPushButton *readMasterButton;
    QPushButton *readDetailButton;

public slots:
    void textChanged(QString text);
    void editingFinished();
    void pushButtonReadMaster_clicked();
    void pushButtonReadDetail_clicked();
    // The user clicked item: a pick of its row, as the page base takes it.
    void masterTableWidgetItemClicked(QTableWidgetItem *item);

protected:
    struct Range
    {
        int from = 1;
        int to = 0;
    };

    explicit MasterDetailPage(QWidget *parent);

    // A value label of the "Status" group: plain text in the contrast colour.
    static ThreadLabel *valueLabel(QWidget *parent);
    // "<label> From To <read>" on one line.
    QHBoxLayout *rangeRow(QLabel *label, ThreadLineEdit *from, ThreadLineEdit *to, QPushButton *read);
    // Adopts the two tables and registers the jobs (constructor, once).
    void setTables(ThreadTableWidget *master, ThreadTableWidget *detail);
    void setLimits(int masterLimit, int detailLimit);

    // The rows of the ranges taken when the job started (worker thread):
    // appended to the emptied master table, or to the emptied detail table
    // for master row row.
    virtual bool readMasterRows(const Range &range) = 0;
    virtual bool readDetailRows(int row, const Range &range) = 0;
    // GUI thread: the status labels of the current master row.
    virtual void showCurrent(int row) { Q_UNUSED(row) }

    // The edit buttons' rule: the master rows read and the detail rows of one.
    bool editorsMayOpen();
    // An edit button: unless the rule says no, the dialog is made on this
    // page, handed what it edits by prepare and run.
    template<typename Dialog, typename Prepare>
    void openEditor(Prepare prepare)
    {
        if (!editorsMayOpen())
            return;
        Dialog dialog(this);
        prepare(dialog);
        UserPrompt::exec(dialog);
    }
    // A master cell's text, from any thread.
    QString masterText(int row, int column) const;

    void clearFields() override;
    void captureInputs(int job) override;

private:
    bool readMaster();
    bool readDetail(int row);
    // Job 3 for the master row row (the page base wires the pick).
    void followRow(int row);

    int masterMax = 0;
    int detailMax = 0;
    std::atomic<int> current{-1};
    std::atomic<int> owner{-1};
    // The detail rows of owner came whole.
    std::atomic<bool> detailWhole{false};
    // Taken on the GUI thread when a job starts.
    Range masterRange;
    Range detailRange;
    int jobRow = -1;
};
