#pragma once

#include "devicepage.h"
#include "heldvalue.h"

#include <QVector>

class QLabel;
class QPushButton;
class QTableWidgetItem;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadGroupBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadSlider;
class ThreadTableWidget;

// One step of an RGBW sequence as the device keeps it (11 bytes).
struct SequenceStep
{
    int sequence = 0;     // 0-7
    int step = 0;         // 0-based
    int flags = 0;        // bit 7: enabled; 0xFF marks a deleted slot
    int red = 0;          // 0-100
    int green = 0;
    int blue = 0;
    int brightness = 0;   // 0-100
    int stepTime = 0;     // ms
    int fadeTime = 0;     // ms

    QByteArray bytes() const;
    static SequenceStep fromBytes(const QByteArray &bytes);
};

// The "Sequence" tab of the RGBW dimmer: eight colour sequences of up to six
// steps, each step a colour, a brightness, a step time and a fade time. The
// page reads the chosen sequence's comment, the cycle counts and every step;
// each button writes to the device at once. A step's colour stays the
// device's own bytes until the user picks another, so a Modify that changes
// something else never shifts the colour by the 0-255 round trip.
class SequenceTemplate1 : public DevicePage
{
    Q_OBJECT

public:
    explicit SequenceTemplate1(QWidget *parent = nullptr);
    ~SequenceTemplate1() override;
    // Jobs 3 to 8 write: the comment, a run, a step added, changed or deleted.
    bool jobSaves(int number) const override;

    static constexpr int deviceTypeRgbw = 0x804E;
    static constexpr int maxSteps = 6;
    // One step write holds at most this many records (its length byte).
    static constexpr int maxRecordsPerWrite = (255 - 11 - 4) / 11;

    bool supportsCycleCounts() const;
    bool supportsRun() const;

    ThreadComboBox *sequenceCombo = nullptr;
    ThreadLineEdit *commentEdit = nullptr;
    ThreadLineEdit *cycleEdit = nullptr;
    ThreadGroupBox *tableGroup = nullptr;
    ThreadTableWidget *stepTable = nullptr;
    ThreadCheckBox *enableBox = nullptr;
    ThreadSlider *brightnessSlider = nullptr;
    ThreadLabel *brightnessLabel = nullptr;
    ThreadLabel *colourSwatch = nullptr;
    ThreadLineEdit *stepTimeEdit = nullptr;
    ThreadLineEdit *fadeTimeEdit = nullptr;
    QPushButton *runButton = nullptr;

    QVector<SequenceStep> stepList;
    int currentStepRow = -1;
    uchar cycleCounts[8] = {};

    // The user's colour choice (the colour dialog; tests call it directly).
    void pickColour(const QColor &colour);

public slots:
    void comboBoxChange(int index);
    void setDlgChanged();
    void valueChanged(int value);
    void editingFinished();
    void textChanged(QString text);
    void sequenceTableWidgetItemClicked(QTableWidgetItem *item);
    void pushButtonSequence_clicked();
    void pushButtonRun_clicked();
    void pushButtonReset_clicked();
    void pushButtonAdd_clicked();
    void pushButtonModify_clicked();
    void pushButtonDelete_clicked();
    void pushButtonDeleteAll_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void clearFields() override;
    void captureInputs(int job) override;

private:
    struct Inputs
    {
        int sequence = 0;
        QString comment;
        int cycle = 0;
        SequenceStep edited;     // the Step editor as a record (step index unset)
        int rows = 0;
        int stepNo = 0;          // "Step NO." of the selected row
        QString stepText;
        QString fadeText;
        QString status;
        // The comment's 20 bytes as they go out, and the edit's serial then.
        QByteArray commentOut;
        quint64 commentSerial = 0;
        quint64 cycleSerial = 0;
    };

    void clearPage();
    void clearEditor();
    void showCurrentStep();
    void setSwatch(const QColor &colour);
    // The step's colour is what the swatch shows: the page keeps no copy.
    QColor swatchColour() const;
    bool readSequenceComment();
    bool readCycleCounts();
    bool readSteps();
    void saveComment();
    void runSequence();
    void writeStep(bool add);
    void deleteSteps(bool all);
    bool sendSteps(const QVector<SequenceStep> &records, const BusOperation &operation);
    void showRow(int row, const SequenceStep &record, const QString &status);
    // The checks of the step buttons; each says why it refuses.
    bool timesGiven();
    bool stepChosen();

    Inputs in;
    QLabel *cycleLabel = nullptr;
    QLabel *infiniteLabel = nullptr;
    // The editor's colour came from the device's step and was not picked since.
    bool colourFromDevice = false;
    int deviceColour[3] = {};
    bool stepsRead = false;
    // The comment and the cycle counts of the shown sequence were read
    // (GUI thread): only then does Save send them.
    bool commentRead = false;
    bool cyclesRead = false;
    // The comment's bytes as read or last saved, and the user's mark on its field.
    HeldValue commentHeld;
    // The shown sequence's cycle count as read or last saved (a field that
    // caps it may show less), and the user's mark on its field.
    HeldValue cycleHeld;
};
