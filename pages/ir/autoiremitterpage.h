#pragma once

#include "iremitterpagebase.h"
#include "irreadycodeproject.h"

#include <QStringList>
#include <QVector>

class MultiListCtrl;
class QLabel;

// The "Auto IR Emitter" frame: the IR emitter page on the learner library,
// its codes sent in packets of 32 or 48 bytes, and the "Infrared
// Library-Ready Integration" group, the emitter's ready code of each
// appliance kind with its comment, state and project room. Job 1 ends with
// the ready-code read; job 9 saves comments and project rows, job 10 deletes
// a ready code, job 11 reads them again after the automatic IR code dialog
// stored one.
class AutoIREmitterPage : public IREmitterPageBase
{
    Q_OBJECT

public:
    ~AutoIREmitterPage() override;

    int maxIRNumber() const override { return 199; }
    int currentCodeRow() const { return currentIRCodeRow; }

public slots:
    void irCodeTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void pushButtonIRCodeComment_clicked();
    void pushButtonIRCodeEdit_clicked();
    void pushButtonIRCodeDelete_clicked();

protected:
    AutoIREmitterPage(const char *className, QWidget *parent);

    void clearFields() override;
    void captureInputs(int job) override;
    bool uploadCode(IrSlotOps &ops, int slot, const QString &code) override;

    bool readReadyCodeTable();

    QLabel *labelAirConditionerWarning;
    MultiListCtrl *irCodeTableWidget;
    QPushButton *pushButtonIRCodeComment;
    QPushButton *pushButtonIRCodeEdit;
    QPushButton *pushButtonIRCodeDelete;
    int currentIRCodeRow = -1;
    // The comment of each kind (table order) as the device last had it.
    QStringList irCodeCommentList;
    // The room of each kind's project rows as last read or saved.
    QVector<int> irCodeRooms;

private:
    void closeCodeEditors();
    bool rowEnabled(int row) const;
    // The one selected row, or -1 after the message for none or several.
    int selectedCodeRow(const QString &noneText);
    QString cellText(int row, int column) const;
    void saveTable();
    void unmarkSaved(int kind, bool comment, bool room);
    // GUI thread, after a Save refused before it sent anything: each room
    // cell shows the room the project holds again, no pick of the user's.
    void showProjectRooms();
    void deleteCode();
    void reportProject(bool written);

    // Only a read that reached the last kind may be saved.
    bool readyCodesRead = false;
    // Taken on the GUI thread when a job starts.
    struct Inputs
    {
        QVector<IrReadyCodeProject::Row> rows;
        int selected = -1;   // the row of job 10
    } codeInputs;
};
