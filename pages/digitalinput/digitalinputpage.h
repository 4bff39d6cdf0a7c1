#pragma once

#include "devicepage.h"

#include <QStringList>
#include <QVector>

#include <memory>

class CommandList;
class QGroupBox;
class QLineEdit;
class QVBoxLayout;
class QPushButton;
class QTableWidgetItem;
class ThreadComboBox;
class ThreadLabel;
class ThreadTableWidget;

// The "Digital Inputs" tab: one row per input contact (a mechanical switch
// has an On and an Off contact under one number) with its type, mode, status,
// comment and delay; the commands of the selected contact; buttons that open
// the edit dialogs. The two classes differ in data (Variant).
class DigitalInputPage : public DevicePage
{
    Q_OBJECT

public:
    // One contact as a per-contact request addresses it.
    struct Contact
    {
        int index = 0;   // input number - 1
        int flag = 1;    // 0 for the Off contact of a mechanical switch
    };

    // How the delay of a mechanical switch is shown (and written).
    enum class DelayFormat { MinutesSeconds, Tenths, HoursMinutesSeconds };
    static DelayFormat delayFormat(const DeviceState &device, bool gated = true);
    static QString delayHeader(DelayFormat format);
    static QString delayText(DelayFormat format, int value);
    // The value of a delay text; missing fields count 0.
    static int delayValue(DelayFormat format, const QString &text);
    // The type and mode cells of the input table keep the byte the device
    // holds under this role: what an edit dialog sends for a value the user
    // did not change.
    static constexpr int heldByteRole = Qt::UserRole + 1;

    ThreadComboBox *deviceCombo;
    ThreadTableWidget *digitalInputTableWidget;
    ThreadTableWidget *commandTableWidget;
    ThreadLabel *currentInputLabel;
    ThreadLabel *currentStatusLabel;
    ThreadLabel *currentModeLabel;
    QLineEdit *fromEdit;
    QLineEdit *toEdit;
    QPushButton *pushButtonType = nullptr;
    QPushButton *pushButtonMode = nullptr;
    int inputCount = 0;
    int currentRow = -1;

    ~DigitalInputPage() override;
    void updateDeviceList() override;
    // Opens the command editor on the list of contact key (input index * 2
    // + flag) read into table.
    void editCommands(ThreadTableWidget *table, int key);

public slots:
    void setDlgChanged();
    // The user clicked item: a pick of its row, as the page base takes it.
    void digitalInputTableWidgetItemClicked(QTableWidgetItem *item);
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void pushButtonConfirm_clicked();
    void pushButtonEnable_clicked();
    void pushButtonStatus_clicked();
    void pushButtonComment_clicked();
    void pushButtonType_clicked();
    void pushButtonMode_clicked();
    void pushButtonDelay_clicked();
    void pushButtonCommand_clicked();

protected:
    struct Variant
    {
        const char *objectName;
        bool full;                 // type, mode, checking time and the firmware gates
        QVector<int> twoInputTypes;
    };

    DigitalInputPage(const Variant &variant, QWidget *parent);

    void captureInputs(int job) override;
    void clearFields() override;
    void placeGroup(QGroupBox *group, Column column) override;

private:
    bool readInputs();
    bool readCommands(int lastNo);
    // Job 2 for the contact in row (the page base wires the pick).
    void readContact(int row);
    bool dataGuard();
    QString inputTypeName(int value) const;
    template<typename Dialog>
    bool openEditor(Dialog &dialog);

    Variant variant;
    // The commands of the contact read, one command per request.
    std::unique_ptr<CommandList> commandList;
    // The row whose commands came whole and are shown; -1 for none (GUI thread).
    int commandsReadRow = -1;
    // The status cell of that row as the read took it.
    QString commandsReadStatus;
    QVBoxLayout *buttonColumn;
    // Taken when a job starts.
    int jobRow = -1;
    QString jobNumber;
    QString jobType;
    QString jobStatus;
    int jobFrom = 1;
    int jobTo = 5;
};

class DigitalInputTemplate0 : public DigitalInputPage
{
    Q_OBJECT
public:
    explicit DigitalInputTemplate0(QWidget *parent = nullptr);
};

class DigitalInputTemplate1 : public DigitalInputPage
{
    Q_OBJECT
public:
    explicit DigitalInputTemplate1(QWidget *parent = nullptr);
};
