#pragma once

#include "dialogread.h"
#include "mydialog.h"

#include <QByteArray>
#include <QVector>

#include <functional>

class QLabel;
class ThreadCheckBox;
class ThreadLabel;

// "Set Function": one check box per built-in function of a logic device,
// each bound to a switch number. It reads the state of every function and
// writes back, one switch at a time, only those that differ from what the
// device holds; after a failure the next Save sends the rest again.
// A member is its list of functions (in the order they are saved), the
// title of their group and its height.
class SetFunctionDialog : public MyDialog
{
    Q_OBJECT

public:
    static constexpr int stateBytes = 15;

    struct Item
    {
        const char *text;
        int number;   // the switch number the save sends
        int byte;     // where the reply holds its state
        // Whether the device shows it; none: always.
        std::function<bool(int deviceType, float firmwareVersion)> shown = {};
    };

    // Shown only for these device types / hidden for them / never shown.
    static std::function<bool(int, float)> onlyFor(QVector<int> types);
    static std::function<bool(int, float)> hiddenFor(QVector<int> types);
    static std::function<bool(int, float)> never();

    ~SetFunctionDialog() override;

    void initDevice();
    void refresh() override;
    void run() override;

    const QVector<ThreadCheckBox *> &checkBoxes() const { return boxes; }
    QByteArray sensorStatus() const { return states; }

public slots:
    void pushButtonOk_clicked();

protected:
    SetFunctionDialog(const char *groupTitle, QVector<Item> items, int height, QWidget *parent,
                      QVector<int> screenOrder = {});

    // Texts that depend on what the opener set (before the read).
    virtual void prepareTexts() {}
    void setItemText(int index, const QString &text);

private:
    void clearSensorStatus();
    bool readSensorStatus();
    void saveSwitches();

    QVector<Item> list;
    QVector<ThreadCheckBox *> boxes;
    QVector<QLabel *> labels;
    ThreadLabel *subnetValue;
    ThreadLabel *deviceValue;
    ThreadLabel *modelValue;
    ThreadLabel *commentValue;
    QByteArray states;
    // The boxes show it: no tick before the states came whole, and no
    // switch saved over a state never read.
    DialogRead statesRead;
    // The boxes as they stood when the save started.
    QVector<bool> checkedAtStart;
};

// The members: each is its list of functions.
class SetFunctionTemplate0 : public SetFunctionDialog
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate0(QWidget *parent = nullptr);
};

class SetFunctionTemplate1 : public SetFunctionDialog
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate1(QWidget *parent = nullptr);
};

class SetFunctionTemplate2 : public SetFunctionDialog
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate2(QWidget *parent = nullptr);
};

class SetFunctionTemplate3 : public SetFunctionDialog
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate3(QWidget *parent = nullptr);
};

class SetFunctionTemplate4 : public SetFunctionDialog
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate4(QWidget *parent = nullptr);
};

class SetFunctionTemplate5 : public SetFunctionDialog
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate5(QWidget *parent = nullptr);
};

class SetFunctionTemplate7 : public SetFunctionDialog
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate7(QWidget *parent = nullptr);
};

class SetFunctionTemplate8 : public SetFunctionDialog
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate8(QWidget *parent = nullptr);
};

class SetFunctionTemplate9 : public SetFunctionDialog
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate9(QWidget *parent = nullptr);
};

class SetFunctionTemplate10 : public SetFunctionDialog
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate10(QWidget *parent = nullptr);
};

// Voltage inputs, or current inputs when the opener says so.
class SetFunctionTemplate6 : public SetFunctionDialog
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate6(QWidget *parent = nullptr);
    bool currentInputs = false;

protected:
    void prepareTexts() override;
};
