#pragma once

#include "commandtabledialog.h"
#include "devicepage.h"

#include <QTimer>
#include <QVector>

class QPushButton;
class QTableWidgetItem;
class ThreadTableWidget;

// The 8-byte C-Bus group command as the gateway keeps it: type, subnet,
// device, parameters 1 to 4, group number.
namespace CBusCommandRecord {
constexpr int groupOffset = 7;
// The record as a command row shows it: group number first.
QByteArray asCommandRow(const QByteArray &record);
// What a delete writes: the group's command made the invalid one.
QByteArray deleted(int group);
} // namespace CBusCommandRecord

// The editor of one C-Bus group command: one row, the command editor above
// it, saved with one write that the page's table then shows.
class IPPortCBUSCommandDlg : public CommandTableDialog
{
    Q_OBJECT

public:
    explicit IPPortCBUSCommandDlg(QWidget *parent = nullptr);

    // Set by the page before initCommand.
    ThreadTableWidget *pageTable = nullptr;
    bool addMode = false;
    int pageRow = -1;

    void initCommand();
    QStringList commandTypeNames() const override;
    int firstFreeGroupNumber() const;

public slots:
    void loadCommand();
    void cellWidgetTextEditingFinished(int column, QString value);

protected:
    void openNumberEditor(int row) override;
    void saveOwn(const QVector<QByteArray> &rows) override;

private:
    QTimer loadTimer;
};

// The "C-BUS" tab: the gateway's group commands, read page by page and shown
// sorted by group number; added and edited in the editor, deleted here.
class IPPortCBUSDlg : public DevicePage
{
    Q_OBJECT

public:
    explicit IPPortCBUSDlg(QWidget *parent = nullptr);

    ThreadTableWidget *commandTable;
    QPushButton *addButton;
    QPushButton *editButton;
    QPushButton *deleteButton;
    QPushButton *deleteAllButton;

    // What Add and Edit hand the editor before exec().
    void prepareEditor(IPPortCBUSCommandDlg &dialog, bool add);

public slots:
    void setDlgChanged() {}
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void pushButtonAdd_clicked();
    void pushButtonEdit_clicked();
    void pushButtonDelete_clicked();
    void pushButtonDeleteAll_clicked();

protected:
    void clearFields() override;
    void captureInputs(int job) override;

private:
    bool readCommands();
    void deleteSelected();
    void deleteAll();
    // Removes the first row of each group, in the GUI thread.
    void removeGroups(const QVector<int> &groups);

    QVector<int> selectedGroups;
    // The whole list has been read: Add takes its free group from it and the
    // deletes drop what it shows (GUI thread).
    bool commandsRead = false;
    bool refusedBeforeRead();
};
