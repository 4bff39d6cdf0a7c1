#pragma once

#include "daliaddresspage.h"

#include <array>

class QGroupBox;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;

// The Parameter tab: the 33 DALI parameters of one short address, six of
// them editable, and the extended fade time where the gear has one. Newer
// gateways read and write them in one 0x2004 exchange; older ones ask the
// gear frame by frame and store what changed through the DTR.
class DaliParameterDlg : public DaliAddressPage
{
    Q_OBJECT

public:
    explicit DaliParameterDlg(QWidget *parent = nullptr);
    ~DaliParameterDlg() override;

    static constexpr int fieldCount = 33;
    static QString fadeDurationText(int multiplier, int base);

public slots:
    void comboBoxChange(int index);
    void textChanged(QString text);
    void editingFinished();

protected:
    bool readValues(int address) override;
    void saveValues(int address) override;
    void clearValues() override;
    void captureInputs(int job) override;

    std::array<ThreadLineEdit *, fieldCount> lineEditParameter{};
    ThreadComboBox *comboBoxFadeMultiplier;
    ThreadComboBox *comboBoxFadeBase;
    ThreadLabel *labelFadeDuration;
    QGroupBox *groupBoxExtendFade;

private:
    bool readByGateway(int address);
    bool readByFrames(int address);
    void showValue(int field, int value);
    void showExtendedFade(bool shown);

    // The six editable values as the last read found them (and the frame
    // path's save left them), and the extended fade byte as read.
    std::array<int, 6> lastReadValues{};
    int readFadeByte = -1;
    bool fadeTouched = false;
    // The values the user typed into; the others go back as read, also
    // where the field clamps what it shows.
    std::array<bool, 6> edited{};
    // Taken when a save starts.
    struct Inputs
    {
        std::array<int, 6> values{};
        bool extendedShown = false;
        int fadeByte = 0;
    } inputs;
};
