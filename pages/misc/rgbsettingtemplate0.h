#pragma once

#include "devicepage.h"
#include "rgbsetting.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadGroupBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadRadioButton;

// The "RGB Setting" tab: the lamp chosen in "Lamp NO:", on or off, driven
// through red, green, blue (and white) channel targets or through one
// controller/gateway, and its comment. Job 1 reads the firmware and the lamp,
// job 2 the lamp chosen in the combo, job 3 saves it; the record layout
// follows the device type and firmware.
class RgbSettingTemplate0 : public DevicePage
{
    Q_OBJECT

public:
    explicit RgbSettingTemplate0(QWidget *parent = nullptr);
    ~RgbSettingTemplate0() override;

public slots:
    void setDlgChanged();
    void textChanged(QString text);
    void editingFinished();
    void checkBoxRgb_toggled(bool checked);
    void radioButtonRgb_clicked();
    void pushButtonRgbSetting_clicked();

protected:
    void clearFields() override;
    void captureInputs(int job) override;

    enum TargetGroup { Controller, Red, Green, Blue, White, TargetGroups };

    ThreadCheckBox *enableBox;
    ThreadLabel *lampLabel;
    ThreadComboBox *lampCombo;
    ThreadLabel *commentLabel;
    ThreadLineEdit *commentEdit;
    ThreadRadioButton *kezRgb;
    ThreadRadioButton *hsbRgb;
    QButtonGroup *kinds;
    QLabel *kindSaid;
    QPushButton *saveButton;
    ThreadGroupBox *groups[TargetGroups];
    // Net ID, device ID, channel of each group.
    ThreadLineEdit *ids[TargetGroups][3];

private:
    // The records to send: untouched values go back as the bytes held.
    QByteArray part0Record(const DeviceState &device) const;
    QByteArray part1Record() const;

    bool readRgbSetting();
    void saveRgbSetting();
    void showLamp(const RgbSetting::Lamp &lamp, bool white);
    RgbSetting::Lamp lampOnPage() const;

    // Set by a read that completed, cleared with the page.
    bool lampRead = false;
    // The records the device holds (as read, or as last saved), after the
    // echoed lamp and part, and what the page showed of them. Written by a
    // job, read on the GUI thread while none runs.
    QByteArray heldPart0;
    QByteArray heldPart1;
    // The editors of the records' values, in the order savingMarks keeps them.
    QVector<QWidget *> valueEditors() const;
    // Taken on the GUI thread when a job starts.
    int jobLamp = 0;
    QByteArray savingPart0;
    QByteArray savingPart1;
    QVector<quint64> savingMarks;
};
