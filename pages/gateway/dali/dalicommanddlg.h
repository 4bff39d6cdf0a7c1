#pragma once

#include "devicepage.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;
class QSpinBox;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadSlider;

// The Command tab: one raw DALI command (a direct arc power level, a command
// or query of the control gear, or a special command) to broadcast, a group or
// a short address, sent as one forward frame; the backward frame is shown.
class DaliCommandDlg : public DevicePage
{
    Q_OBJECT

public:
    explicit DaliCommandDlg(QWidget *parent = nullptr);

    void setBusy(bool busy) override;

    // The frame the widgets describe: address byte and data byte.
    QPair<int, int> commandFrame() const;
    static QString frameText(int first, int second);

public slots:
    void comboBoxChange(int index);
    void radioButtonType_clicked();
    void sliderValueChanged(int value);
    void valueChanged();
    void setDlgChanged();
    void pushButtonSend_clicked();

protected:
    void clearFields() override;
    void captureInputs(int job) override;

    // Which address kinds may send the entry: broadcast, group, short address.
    enum Kind { Broadcast, Group, Address };
    bool sendAllowed(int entry, Kind kind) const;
    Kind checkedKind() const;
    void updateCommandFrame();

    ThreadComboBox *comboBoxCommand;
    QRadioButton *radioButtonBroadcast;
    QRadioButton *radioButtonGroup;
    QRadioButton *radioButtonAddress;
    QButtonGroup *addressKinds;
    QSpinBox *spinBoxGroup;
    QSpinBox *spinBoxAddress;
    ThreadSlider *sliderValue;
    ThreadLabel *labelValue;
    ThreadLineEdit *lineEditCommand;
    ThreadLineEdit *lineEditResponse;
    QPushButton *pushButtonSend;

private:
    void send();

    QPair<int, int> jobFrame;
};
