#pragma once

#include <atomic>

#include "generalpage.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class ThreadLineEdit;
class ThreadComboBox;
class ThreadLineEdit;
class ThreadLabel;
class ThreadRadioButton;

// The General page of the gateways between the bus and serial equipment of
// other makers: an RS232 and an RS485 port, each with its mode (the foreign
// protocol), baud rate, parity and stop bits; on RS485 the Modbus master's
// waiting time and AC brand (or a meter); the UPB network ID and the
// amplifier zones' rooms; the console of a Jablotron panel. The pages
// differ in data: their mode and brand lists with the firmware that brings
// each item, the preset each mode makes, and what their serial flags word
// tells the device window.
class SerialGatewayPage : public GeneralPage
{
    Q_OBJECT

public:
    // A list item: its text, the code the device keeps, and the firmware
    // that brings it (0: always there).
    struct Item
    {
        QString text;
        int code;
        float from = 0.0f;
    };
    // What an RS232 mode does to the port's other settings: the parameters
    // are the user's (enabled), or fixed (a baud index to preset, -1 to keep).
    struct ModeRule
    {
        bool userParameters = false;
        int baud = -1;
    };

    // A feature's firmware for the page's type: 0 always there, below 0 never.
    struct Tables
    {
        int type = 0;                 // the type the firmware gates hold for
        QVector<Item> rs232Modes;
        QVector<ModeRule> rs232Rules; // by RS232 mode index
        QVector<Item> rs485Modes;
        QVector<Item> brands;
        bool networkId = false;       // UPB network ID and amplifier zones
        int upbIndex = -1;
        int amplifierIndex = -1;
        int paradoxIndex = -1;        // the RS232 mode with a link to a panel
        float serialFrom = 0.0f;      // both port groups
        float waitingFrom = 0.0f;
        float brandFrom = 0.0f;
        float meterFrom = 0.0f;       // the "Water/Energy Meter" choice
        float solarFrom = -1.0f;      // the "Solar System" choice
        float consoleFrom = 0.0f;
        int rs485Minimum = 7;         // bytes an RS485 reply must bring
        int jobs[3] = {4, 5, 6};      // RS232, RS485, console saves
        int tabWord = 2;              // what the flags word is, to the window
        int passwordLength = 4;       // 4, or 4 or 6
    };

    ThreadComboBox *rs232Mode() const { return modes[0]; }
    ThreadComboBox *rs485Mode() const { return modes[1]; }
    ThreadComboBox *brandCombo() const { return brand; }
    ThreadComboBox *zoneCombo() const { return zone; }
    ThreadComboBox *roomCombo() const { return room; }
    ThreadLineEdit *waitingTime() const { return waiting; }
    ThreadLineEdit *networkIdEdit() const { return networkId; }
    ThreadLineEdit *consolePassword() const { return password; }
    QGroupBox *consoleGroup() const;
    ThreadRadioButton *meterButton() const { return meter; }
    ThreadRadioButton *brandButton() const { return brandChoice; }
    // Index to code and back by the page's lists; no item gives 0.
    int rs232Code(int index) const;
    int brandCode(int index) const;
    static int rs485Code(int index);
    static QString rs232HelpText();
    static QString rs485HelpText();

public slots:
    void setDlgChanged() override;
    void radioButtonACBrand_clicked();
    void rs232ModeChanged(int index);
    void rs485ModeChanged(int index);
    void zoneChanged(int index);

protected:
    SerialGatewayPage(QWidget *parent, Tables tables);

    void captureInputs(int job) override;
    bool has(float from, const DeviceState &device) const;
    bool meterAllowed(const DeviceState &device) const { return has(tables.meterFrom, device); }
    // The page's own groups that follow the RS232 mode (worker thread: the
    // mode the job read or saved).
    QWidget *paradoxGroup = nullptr;
    void testLink(int rs232Mode);

private:
    struct Port
    {
        QGroupBox *group = nullptr;
        ThreadComboBox *combos[4] = {};   // mode, baud, parity, stop
    };
    Block &addPort(int which);
    // The room combo's entry of the amplifier zone's room; "N/A" when the
    // project holds none for it or holds a room it no longer has.
    int zoneRoomIndex(int zoneIndex) const;
    void showPort(int which, const QByteArray &record);
    void capturePort(int which, QByteArray &record);
    bool checkPort(int which);
    void updateItems(ThreadComboBox *combo, const QVector<Item> &items);
    uint serialFlags(const QByteArray &rs232, const QByteArray &rs485, const DeviceState &device) const;
    bool rs232Saved(const QByteArray &record);
    void clearSerial();
    void applyConsoleRule();
    QByteArray passwordBytes(const QString &text) const;

    Tables tables;
    Port ports[2];
    ThreadComboBox *modes[2] = {};
    ThreadComboBox *brand = nullptr;
    ThreadComboBox *zone = nullptr;
    ThreadComboBox *room = nullptr;
    ThreadLineEdit *waiting = nullptr;
    ThreadLineEdit *networkId = nullptr;
    // Whether job 1 read the network ID well (true where the firmware has none).
    std::atomic<bool> networkIdRead{true};
    QLabel *rs232Help = nullptr;
    ThreadLineEdit *password = nullptr;
    ThreadRadioButton *brandChoice = nullptr;
    ThreadRadioButton *meter = nullptr;
    ThreadRadioButton *solar = nullptr;
    ThreadLabel *linkStatus = nullptr;
    QVector<QWidget *> lightingRows;
    QWidget *networkRow[2] = {};
    QWidget *zoneRow[4] = {};
    QWidget *waitingRow[3] = {};
    Block *blocks[4] = {};   // RS232, (none), RS485, console
    // Whether the mode the user picked fixes the port's parameters.
    bool presetsParameters(int which, int mode) const;
    void holdPortUntilRead(int which, const Block &port, QWidget *help);
    // The index a mode sets a parameter combo to itself, or -1 where the
    // parameter stays as shown.
    int presetOf(int which, int mode, int combo) const;
    // Shows what mode sets of a port's parameters.
    void presetParameters(int which, int mode);
    // The editors of a port's record and the users' marks on them.
    QVector<QWidget *> portEditors(int which) const;
    QVector<quint64> markSerials(int which) const;
    void clearMarks(int which, const QVector<quint64> &serials);
    // A port's parameters as shown before the mode last changed.
    int shownBefore[2][4] = {};
    // Whether what they showed then was the shown mode's preset, and that mode.
    bool presetBefore[2][4] = {};
    int modeShown[2] = {-1, -1};
    // Taken when a save starts: the marks it sends.
    QVector<quint64> takenSerials[2];
    // Taken when a job starts.
    struct Inputs
    {
        int zone = 0;
        int room = -1;
        // The room's mark: picked by the user since the project showed it.
        quint64 roomMark = 0;
        int rs232Mode = -1;
        QByteArray password;
        QString networkId;
    } inputs;
};

// The bus-RS485-RS232 converter.
class GeneralTemplate8 : public SerialGatewayPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate8(QWidget *parent = nullptr);
};

// The COM-port gateway: the serial ports with every mode by firmware, the
// Paradox panel's commands and link, the device lock and the network
// interface.
class DeviceLock;
class NetworkInterface;
class GeneralTemplate7 : public SerialGatewayPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate7(QWidget *parent = nullptr);

    // Below 1.93 of type 32856, the older server records.
    static bool hasServerStyle(const DeviceState &device);
    DeviceLock *lock() const { return deviceLock; }
    NetworkInterface *networkInterface() const { return network; }

public slots:
    void setDlgChanged() override;

protected:
    void clearFields() override;
    void captureInputs(int job) override;

private:
    DeviceLock *deviceLock;
    QWidget *lockHelp;
    NetworkInterface *network;
};

// The C-Bus converter: no UPB, no zones, no firmware gates.
class GeneralTemplate59 : public SerialGatewayPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate59(QWidget *parent = nullptr);
};
