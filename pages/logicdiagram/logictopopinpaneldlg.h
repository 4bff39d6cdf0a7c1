#pragma once

#include "logictopopinpanel.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class SliderReadout;

// The panel of a "Panel Status" pin: a control kind of a panel device
// (parameter 2) and its state or value in parameters 3 to 5, by kind.
class LogicTopoPinPanelDlg : public LogicTopoPinPanel
{
    Q_OBJECT

public:
    explicit LogicTopoPinPanelDlg(QWidget *parent = nullptr);

    void setPinParameters(const LogicTopoPin &pin, const QString &comment) override;
    void getPinParameters(LogicTopoPin &pin, QString &comment) const override;

public slots:
    void valueChanged(int value);
    void comboBoxChange(int index);
    void textChanged(const QString &text);
    void editingFinished();

protected:
    QLineEdit *lineEditSubnetId;
    QLineEdit *lineEditDeviceId;
    QComboBox *comboBoxControlKind;
    QLabel *labelPanelStatus;
    QComboBox *comboBoxValue;
    QLineEdit *lineEditValue;
    QSlider *sliderValue;
    QLabel *labelPercent;
    QRadioButton *radioButtonOff;
    QRadioButton *radioButtonOn;
    QButtonGroup *onOff;
    QLabel *onOffSaid;
    QLabel *labelNumber;
    QLineEdit *lineEditNumber;
    QLabel *labelType;
    QComboBox *comboBoxType;
    QLabel *labelSubValue;
    QComboBox *comboBoxSubValue;
    QLineEdit *lineEditSubValue;

private:
    // The sub-kind list of the kind at index: 13 AC, 14 heat, 15 floor heating; 0 none.
    static int subKindPolicy(int kindIndex);
    void hideKindFields();
    void showSubValue(int position);
    void setSubValue(int value);
    int subValue() const;

    // The status light level tells and goes back as read, also past the
    // slider's reach, until the user's hand on the slider (a key or a wheel
    // turn at its end too) makes the slider's value go.
    SliderReadout *levelReadout = nullptr;
    int levelRead = -1;
    // The sub-value read: it goes while its combo says it as read or the
    // type combo says a type no item names.
    int subValueRead = -1;
};
