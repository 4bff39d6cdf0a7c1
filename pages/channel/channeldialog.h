#pragma once

#include "devicepage.h"

#include <QStringList>
#include <QVector>
#include <atomic>

class ChannelPage;
class MultiListCtrl;
class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QTableWidgetItem;
class QVBoxLayout;
class ThreadLabel;

// The frame every channel setting dialog shares: who the device is (the
// "General" header), synchronous-modify boxes, one table of channels with
// editors in one row at a time, Save and Exit, and the question when it
// closes with unsaved edits. The dialog works on the device of the page that
// opens it; a save job takes what it sends from the table when it starts and
// writes what the device accepted back into the page on the GUI thread.
// A cell goes out re-coded only when the user changed it (its editor, or a
// synchronous modify of the user's own edit); every other value goes back as
// the bytes held for it.
class ChannelDialog : public DevicePage
{
    Q_OBJECT

public:
    struct Frame
    {
        QString title;
        QStringList checkBoxes;
        QString groupTitle;
        QVector<QPair<QString, int>> columns;   // header and width (0: the rest)
    };

    ChannelDialog(ChannelPage *page, const Frame &frame);
    ~ChannelDialog() override;

    // Nothing to re-read unless a dialog reads the device itself.
    void refresh() override {}
    // The header values, then the dialog's rows.
    void loadHeader();
    virtual void loadChannels() { loadHeader(); }
    int execLoaded();

    bool isChanged() const { return changed; }
    MultiListCtrl *channelTable() const { return table; }
    QCheckBox *synchronousBox(int index) const { return boxes.value(index); }
    QPushButton *saveButton() const { return save; }

public slots:
    virtual void pushButtonOk_clicked();

protected:
    bool closeKeptForChanges() override;

    // Adds a row above the table (a dialog's own inputs) or a button before Save.
    void addInputRow(QLayout *row);
    QPushButton *addButton(const QString &text);
    bool synchronous(int index) const;
    QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);
    void appendRow(const QStringList &texts);
    // Whether the user changed the cell since the table showed what the device holds.
    bool edited(int row, int column) const;
    // The cell's value coded from its text when the user changed it, else held.
    template<typename Code>
    int heldOrEdited(int row, int column, int held, Code code) const
    {
        return edited(row, column) ? code(text(row, column)) : held;
    }
    // Worker thread, after a good save: queued behind the job's own updates,
    // the table counts as showing what the device holds again.
    void savedAsBaseline();
    // Writes text into column of every row but the edited one (and, with
    // matchColumn, only rows whose matchColumn equals matchText); the rows
    // written count as edited, by the user's choice in the edited row.
    void copyToOtherRows(int column, const QString &text, int matchColumn = -1, const QString &matchText = QString());
    // Starts the save job; with nothing changed the Save says so and nothing
    // goes out. False when no job started.
    bool startSave(int job);
    // Commits the open editors of a row other than row; false when row is already the edited one.
    bool beginRowEdit(int row);
    // Closes the edited row's editors.
    void endRowEdit();
    // Worker thread: runs fn on the GUI thread after the job's queued calls.
    void onGuiThread(std::function<void()> fn);

    ChannelPage *page;
    QString areaText;
    MultiListCtrl *table;
    std::atomic<bool> changed{false};
    int saveJobNumber = 1;

private:
    QGridLayout *outer;
    QHBoxLayout *buttonRow;
    QVector<QCheckBox *> boxes;
    ThreadLabel *values[5];
    QPushButton *save;
    QPushButton *exitButton;
    QVBoxLayout *inputs;
};
