#pragma once

#include "dialogread.h"
#include "mydialog.h"

#include <QVector>
#include <atomic>

class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QTableWidgetItem;
class QVBoxLayout;
class ThreadLabel;
class ThreadLineEdit;
class ThreadTableWidget;

// What the add and delete dialogs of the DMX controller's sequences share:
// the device and area in "General", the area's slot count and slot map read
// as the dialog opens (job 1) and again after a change (job 2).
class SequenceSlotDialog : public MyDialog
{
    Q_OBJECT

public:
    QString currentAreaText;
    int areaNo = 0;

    void initDevice();
    void run() override;
    // Job 2 adds or deletes the sequence.
    bool jobSaves(int number) const override { return number == 2; }

protected:
    SequenceSlotDialog(const char *className, const QString &title, QWidget *parent);
    ~SequenceSlotDialog() override;

    ThreadLabel *addValue(const QString &label, int row, int column);
    void startDialogJob(int number);
    // The slot count read: N and the slots in use; false after its message.
    bool readSlots(int &count, QVector<int> &used);
    // Worker thread: fn runs on the GUI thread after what was posted before.
    void gui(std::function<void()> fn);

    virtual void clearShown() = 0;
    virtual void readShown() = 0;
    virtual void change() = 0;

    QVBoxLayout *outer;
    QGridLayout *general;
    QHBoxLayout *buttons;
    QPushButton *saveButton;

private:
    ThreadLabel *areaValue = nullptr;
};

// Appends sequences after the area's last slot: each is added, then given
// neutral settings. New numbers follow the last slot and never pass 255.
class SequenceAddDlg : public SequenceSlotDialog
{
    Q_OBJECT

public:
    explicit SequenceAddDlg(QWidget *parent = nullptr);

    ThreadLineEdit *inputEdit = nullptr;
    ThreadLabel *usedLabel = nullptr;
    ThreadLabel *inactiveLabel = nullptr;
    ThreadLabel *totalityLabel = nullptr;
    ThreadLabel *spaceLabel = nullptr;

    void refresh() override;

public slots:
    void textChanged(QString text);
    void editingFinished();
    void pushButtonOk_clicked();

protected:
    void clearShown() override;
    void readShown() override;
    void change() override;

private:
    int totality() const;
    bool readCounts();

    int toAdd = 0;
    int slotCount = 0;
    // The number edit: no input before both counts came, nor with no
    // sequence left to add; no Save over counts never read.
    DialogRead countsRead;
};

// Deletes a run of slots at the end of the area's list, the last one first.
class SequenceDeleteDlg : public SequenceSlotDialog
{
    Q_OBJECT

public:
    explicit SequenceDeleteDlg(QWidget *parent = nullptr);

    ThreadLabel *slotCountLabel = nullptr;
    ThreadTableWidget *sequenceTable = nullptr;

    void refresh() override;

public slots:
    void sequenceTableWidgetItemClicked(QTableWidgetItem *item);
    void pushButtonSelectAll_clicked();
    void pushButtonSelectNone_clicked();
    void pushButtonOk_clicked();

protected:
    void clearShown() override;
    void readShown() override;
    void change() override;

private:
    bool readSequenceList();
    void checkAll(bool checked);

    struct Pending
    {
        int sequence;
        bool used;
    };
    QVector<Pending> pending;   // taken at Save, the last slot first
    // The table and its mark buttons: no input before the count and every
    // comment came whole; no Save over a list never read.
    DialogRead listRead;
};
