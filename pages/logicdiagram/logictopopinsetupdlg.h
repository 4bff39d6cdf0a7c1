#pragma once

#include "heldvalue.h"
#include "logictopotable.h"
#include "mydialog.h"

class LogicTopoPinPanel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ThreadSpinBox;

// Edits one gate table: its relation, its delay and the condition of each of
// its four pins, one pin at a time in the panel of the pin's type. Works on
// its own copy of the table (tableRecord); the editor takes it back when
// saved is set. Only a logic switch's comment is written to the device here.
class LogicTopoPinSetupDlg : public MyDialog
{
    Q_OBJECT

public:
    static constexpr int typeCount = 14;

    explicit LogicTopoPinSetupDlg(QWidget *parent = nullptr);
    ~LogicTopoPinSetupDlg() override;

    void initDevice();
    bool isPinModified();

    // The type chooser's index for a stored type code, and back.
    static int indexOfType(int code) { return code <= 1 ? 0 : code - 1; }
    static int typeOfIndex(int index) { return index <= 0 ? 0 : index + 1; }

    QString logicNoText;
    QString tableNoText;
    LogicTopoTable tableRecord;
    bool saved = false;

public slots:
    void run() override;
    void pushButtonOk_clicked();
    void comboBoxChange(int index);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool closeKeptForChanges() override;

    QLabel *values[6];
    QComboBox *comboBoxRelation;
    QLabel *labelRelationPicture;
    // One delay in three boxes: a delay past 17:59:59 shows as read.
    ThreadSpinBox *spinBoxHour;
    ThreadSpinBox *spinBoxMinute;
    ThreadSpinBox *spinBoxSecond;
    QComboBox *comboBoxPin;
    QCheckBox *checkBoxRetrigger;
    QComboBox *comboBoxPinType;
    LogicTopoPinPanel *panels[typeCount] = {};
    QPushButton *pushButtonOk;
    QPushButton *pushButtonExit;

    bool initialised = false;
    int currentPin = 0;
    int storedTypeIndex = 0;

private:
    // What the user changed is asked of the editors (UserMark), not of a
    // comparison with the table: the relation and delay, the shown pin's
    // type and panel, and its logic switch comment (one editor for every
    // pin, its mark cleared when another pin shows).
    QWidget *relationEditors = nullptr;
    QWidget *pinEditors = nullptr;
    QLineEdit *commentEdit = nullptr;
    HeldValue heldComments[LogicTopoTable::pinCount];
    // What a save works on, taken from the widgets on the GUI thread.
    struct Snapshot
    {
        int typeIndex = 0;
        int relationIndex = 0;
        int chosenPin = 0;
        QString delayText;
        LogicTopoPin pin;
        QString comment;
        // What goes out for the comment: the bytes held for a comment the
        // user left alone, else the code of its text (also typed back).
        QByteArray commentBytes;
        bool pinChanged = false;
        bool commentChanged = false;
        bool tableChanged = false;
        // The marks when the snapshot was taken: a good save clears only those.
        quint64 relationSerial = 0;
        quint64 pinSerial = 0;
        quint64 commentSerial = 0;
    };
    void clearPinMarks();

    Snapshot snapshot() const;
    void loadPinParameters();
    bool savePinParameters(const Snapshot &values);
    void showRelationAndDelay();
    void showRelationPicture(int index);
    void movePin(int pin);
    void startSave(int number);
    bool askToSave();

    Snapshot saving;
};
