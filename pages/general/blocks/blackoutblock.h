#pragma once

#include "pageblocks.h"

#include <QObject>

class DevicePage;
class MultiListCtrl;
class QButtonGroup;
class QLabel;
class QTableWidgetItem;
class ThreadComboBox;
class ThreadLineEdit;
class ThreadRadioButton;

// What an output device's channels do when mains power comes back: return
// to their last status or go to a value set in advance. Three forms of the
// "Black Out Setting" group:
// - Table: a row per channel the device reports (0xA109 / 0xA10B: count,
//   modes, values); values are numbers 0 to 100 or named steps.
// - OnOff: one choice and Off/On for the device on the same operations.
// - Level: one choice and a value 0 to 100 on the generic request 0x2024.
// A save is refused before a good read. Each mode and value stands on its
// own: left untouched since the last good read or save it goes back as the
// byte held, also one the widget cannot show (a speed between the steps, a
// level above 100); chosen by the user, also when the choice is what was
// shown or set back to it, it goes out as that choice's code. A mode picked
// is no choice of its value.
class BlackOutBlock : public QObject
{
    Q_OBJECT

public:
    enum class Form { Table, OnOff, Level };

    struct Layout
    {
        Form form = Form::Table;
        int saveJob = 0;
        // Table form: the names of the value steps, empty for numbers.
        QVector<Choice> steps;
        Gate gate;
    };

    // A write of 2N+1 bytes must fit in one packet.
    static constexpr int maxChannels = 121;

    BlackOutBlock(DevicePage *page, Layout layout);

    void addTo(const AddBlock &add);

    MultiListCtrl *table() const { return channels; }
    ThreadLineEdit *valueEdit() const { return value; }
    ThreadComboBox *valueCombo() const { return onOff; }
    ThreadRadioButton *specifiedButton() const { return specified; }
    ThreadRadioButton *sameButton() const { return same; }

public slots:
    void blackOutTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void radioButtonBlackOut_clicked();

private:
    Block declaration();
    void attach(Block &added);
    void show(const QByteArray &record);
    void capture(QByteArray &record);
    void clear();
    void openValueEditor(int row);
    QString modeText(bool last) const;
    QString valueText(int wire) const;
    int valueWire(const QString &text) const;
    void watchCombo(int column);
    void choose(QVector<bool> &chosen, int row);
    bool untouched(const QVector<bool> &chosen, int row) const;
    void forgetChoices();

    DevicePage *page;
    Layout layout;
    Block *block = nullptr;
    MultiListCtrl *channels = nullptr;
    ThreadRadioButton *same = nullptr;
    ThreadRadioButton *specified = nullptr;
    ThreadLineEdit *value = nullptr;
    ThreadComboBox *onOff = nullptr;
    // The two radios, and a mode no radio names said beside them.
    QButtonGroup *modes = nullptr;
    QLabel *modeSaid = nullptr;
    // What the user chose since the last good read or save, per channel (one
    // for the single-choice forms; GUI thread), with the table's own cell
    // marks.
    QVector<bool> modeChosen;
    QVector<bool> valueChosen;
    // Counts the user's choices; the save clears the marks it took only
    // when none came while it ran.
    quint64 choices = 0;
    quint64 choicesSent = 0;
};
