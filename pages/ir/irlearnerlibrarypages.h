#pragma once

#include "mydialog.h"

class QPushButton;
class ThreadComboBox;
class ThreadTextEdit;

// The "Infrared Tried Code" tab of the IR Learner window: one library's
// devices and codes in two lists, the chosen code's text (each ';' on a line
// of its own), delete and rename of a code. The members add the device setup
// (emitter library) or the COM port and the test of the shown code through
// the learner (learner library).
class IRCodeListPage : public MyDialog
{
    Q_OBJECT

public:
    ~IRCodeListPage() override;

    void refresh() override;
    void loadDevices();
    int libraryVersion() const { return library; }

    ThreadComboBox *comboBoxDevice;
    ThreadComboBox *comboBoxCode;
    ThreadTextEdit *textEditCode;
    QPushButton *pushButtonSetup = nullptr;
    QPushButton *pushButtonDelete;
    QPushButton *pushButtonComment;
    ThreadComboBox *comboBoxComPort = nullptr;
    QPushButton *pushButtonRescan = nullptr;
    QPushButton *pushButtonTest = nullptr;

public slots:
    void comboBoxChange(int index);
    void pushButtonDelete_clicked();
    void pushButtonComment_clicked();

protected:
    struct Variant
    {
        const char *className;
        int library;
        bool tester;   // COM port and "Test Code" in place of the device setup
    };
    IRCodeListPage(const Variant &variant, QWidget *parent);

    // Device and code chosen, or false after the message.
    bool codeChosen();
    void loadCodes();

    bool listsLoading = false;

private:
    const int library;
};

// Library mode: the emitter library, with its device setup.
class IREmitterPage0 : public IRCodeListPage
{
    Q_OBJECT

public:
    explicit IREmitterPage0(QWidget *parent = nullptr);

public slots:
    void pushButtonSetup_clicked();
};

// Learner mode: the learner library, with the test of the shown code.
class IREmitterPage2 : public IRCodeListPage
{
    Q_OBJECT

public:
    explicit IREmitterPage2(QWidget *parent = nullptr);
    ~IREmitterPage2() override;

    void scanComPorts();
    void run() override;

public slots:
    void pushButtonRescan_clicked();
    void pushButtonTest_clicked();

private:
    // Taken on the GUI thread when the test starts.
    QByteArray testBytes;
};
