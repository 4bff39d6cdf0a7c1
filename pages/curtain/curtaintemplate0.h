#pragma once

#include "heldvalue.h"

#include "devicepage.h"

#include <QString>

#include <array>
#include <memory>

class FieldEditor;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadRadioButton;

// The "Curtain" tab of panels and touch screens. The panel has a fixed
// number of curtain slots; each says which curtain it drives: valid or not,
// the curtain type, the address of the device that drives it, one to three
// channels of that device, a send type and a comment. The page reads and
// writes one slot at a time; the search button fills address and channels
// from the curtains and relay pairs of the app project.
//
// Job 1 reads the firmware and the chosen slot, job 2 the chosen slot, job 3
// saves it (setting, then comment). The fields always belong to the slot
// they were read for: the slot list cannot change while a job runs, and a
// slot is saved only after it was read whole.
class CurtainTemplate0 : public DevicePage
{
    Q_OBJECT

public:
    explicit CurtainTemplate0(QWidget *parent = nullptr);
    ~CurtainTemplate0() override;

    void updateDeviceList() override;

    // How many slots a device type has.
    static int slotCount(int deviceType);
    // Whether the setting carries the stop channel (not on type 9010 before 3.03).
    static bool hasStopChannel(const DeviceState &state);
    bool hasStopChannel() const { return hasStopChannel(deviceState()); }

    // Widgets, for tests.
    ThreadComboBox *slotList() const { return slotBox; }
    ThreadComboBox *statusList() const { return status; }
    // A send type no radio names, said beside the radios (hidden otherwise).
    QLabel *sendTypeSaid() const { return sendSaid; }
    ThreadComboBox *typeList() const { return types; }
    ThreadLineEdit *commentField() const { return comment; }
    ThreadLineEdit *subnetField() const { return subnet; }
    ThreadLineEdit *deviceField() const { return device; }
    ThreadLineEdit *channelField() const { return channel; }
    ThreadLineEdit *closeField() const { return close; }
    ThreadLineEdit *stopField() const { return stop; }
    ThreadLabel *channelLabel() const { return channelCaption; }
    ThreadRadioButton *reverselyButton() const { return reversely; }
    QPushButton *saveButton() const { return save; }
    QToolButton *searchButton() const { return search; }

public slots:
    void comboBoxChange(int index);
    void setDlgChanged();
    void textChanged(const QString &text);
    void editingFinished();
    void pushButtonCurtain_clicked();
    void pushButtonSearchMotor_clicked();

protected:
    void clearFields() override;
    void beforeRead() override;
    void captureInputs(int job) override;

private:
    struct Inputs
    {
        int slot = 0;
        int status = 0;
        int type = 0;
        int subnet = 0;
        int device = 0;
        int channel = 0;
        int close = 0;
        int stop = 0;
        bool reversely = false;
        QString comment;
        // The user's marks on the fields' editors when the save started (0: untouched).
        quint64 marks[9] = {};
        // The comment record to send (its bytes held, or the text's).
        QByteArray remark;
    };
    // The setting's editors, by their marks.
    enum Editor { StatusEditor, TypeEditor, SubnetEditor, DeviceEditor, ChannelEditor, CloseEditor, StopEditor,
                  SendEditor, CommentEditor, Editors };
    QWidget *editorOf(Editor editor) const;

    Inputs shownInputs() const;
    void clearCurtainFields();
    void updateCurtainTypeList();
    void showTypeFields(int position);
    bool readCurtain();
    void saveCurtain();

    // The number fields' editors: a read shows into them, a picker's answer is the user's.
    enum NumberEditor { SubnetNumber, DeviceNumber, ChannelNumber, CloseNumber, StopNumber, NumberEditors };
    std::array<std::unique_ptr<FieldEditor>, NumberEditors> numbers;
    ThreadComboBox *slotBox;
    ThreadComboBox *status;
    ThreadComboBox *types;
    ThreadLineEdit *comment;
    ThreadLineEdit *subnet;
    ThreadLineEdit *device;
    ThreadLineEdit *channel;
    ThreadLineEdit *close;
    ThreadLineEdit *stop;
    ThreadLabel *channelCaption;
    ThreadLabel *closeCaption;
    ThreadLabel *stopCaption;
    ThreadRadioButton *actually;
    ThreadRadioButton *reversely;
    QButtonGroup *sendType;
    // A send type no radio names, said beside them.
    QLabel *sendSaid = nullptr;
    QPushButton *save;
    QToolButton *search;
    // The slot the fields were read for (GUI thread); -1 while they hold none.
    int readSlot = -1;
    // The slot shown was read whole.
    bool slotReadWell() const;
    // The slot the running job reads or saves.
    int jobSlot = 0;
    Inputs inputs;
    // The slot's setting as read or last saved (GUI thread): a value the
    // user did not touch since goes back as its bytes; the comment's bytes
    // and the user's mark on it.
    QByteArray settingRecord;
    HeldValue commentHeld;
    // The job's copy.
    QByteArray jobSetting;
};
