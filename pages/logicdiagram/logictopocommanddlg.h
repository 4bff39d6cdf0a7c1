#pragma once

#include "commandtabledialog.h"

class QTableWidget;

// The twenty commands of one gate table: read from the device when the dialog
// opens, edited on the command-table frame, and the changed ones written back
// one by one. The rows as last read or saved are kept in a hidden table, which
// the frame compares each row with.
class LogicTopoCommandDlg : public CommandTableDialog
{
    Q_OBJECT

public:
    explicit LogicTopoCommandDlg(QWidget *parent = nullptr);
    ~LogicTopoCommandDlg() override;

    QString logicNoText;
    QString tableNoText;

    QStringList commandTypeNames() const override;
    // The table's number within the device: (L - 1) * 10 + T.
    int deviceTableNo() const;

public slots:
    void refresh() override;
    void run() override;

protected:
    void prepare() override;

private:
    void readCommands();

    QTableWidget *savedTable;
    int readingTableNo = 0;
};
