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

    // The six editable values and the extended fade byte as the gateway
    // holds them (last read or save); written by jobs only. A value the user
    // did not touch (UserMark) goes back as held, also where its field
    // clamps what it shows.
    std::array<int, 6> lastReadValues{};
    int readFadeByte = -1;
    // Clears the marks of the editable values (queued after a read's shows).
    void clearMarks();
    // A save went out (worker thread): the marks it sent are cleared, a
    // later edit's stay; withFade: also the fade combos'.
    void clearSavedMarks(bool withFade);
    // Taken when a save starts.
    struct Inputs
    {
        std::array<int, 6> values{};
        std::array<bool, 6> touched{};
        std::array<quint64, 6> serials{};
        bool extendedShown = false;
        int fadeByte = 0;
        quint64 multiplierSerial = 0;
        quint64 baseSerial = 0;
    } inputs;
};
