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
    void closeEvent(QCloseEvent *event) override;

    // Adds a row above the table (a dialog's own inputs) or a button before Save.
    void addInputRow(QLayout *row);
    QPushButton *addButton(const QString &text);
    bool synchronous(int index) const;
    QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);
    void appendRow(const QStringList &texts);
    // Writes text into column of every row but the edited one (and, with
    // matchColumn, only rows whose matchColumn equals matchText).
    void copyToOtherRows(int column, const QString &text, int matchColumn = -1, const QString &matchText = QString());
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
