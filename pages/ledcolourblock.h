#pragma once

#include "block.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <functional>

class ColorButton;
class DevicePage;
class QGridLayout;
class QLineEdit;
class ThreadCheckBox;
class ThreadComboBox;

// Rows of red, green and blue edits, each with a colour button that shows
// the row's colour and opens the colour dialog. With a "Modify
// Synchronously" box checked, an edited row is copied into every other row
// in ascending order; the copies only repaint their own rows.
class ColourRows : public QObject
{
    Q_OBJECT

public:
    // fields[row] holds the row's red, green and blue edits; the buttons go
    // into grid at buttonColumn of each row's grid row.
    ColourRows(QWidget *page, QVector<QVector<QLineEdit *>> fields, QGridLayout *grid, const QVector<int> &gridRows,
               int buttonColumn);

    // Without a box the rows are never copied.
    void setSyncBox(ThreadCheckBox *box) { sync = box; }
    // A colour button opens its dialog only while allowed says so.
    void setChoiceAllowed(std::function<bool()> allowed) { choiceAllowed = std::move(allowed); }
    // Unchecks the box and forgets a copy in progress.
    void stopSync();
    void chooseColour(int row);

    const QVector<QVector<QLineEdit *>> &fields() const { return rows; }
    ColorButton *button(int row) const { return buttons.at(row); }
    int count() const { return rows.size(); }

private:
    void rowEdited(int row);
    void recolour(int row);
    QColor colourOf(int row) const;

    QWidget *page;
    QVector<QVector<QLineEdit *>> rows;
    QVector<ColorButton *> buttons;
    ThreadCheckBox *sync = nullptr;
    bool synchronising = false;
    std::function<bool()> choiceAllowed;
};

// How a panel keeps its LED colours: the rows' captions, the save job, the
// LED state (a combo whose change reads that state as readJob, or a fixed
// byte), whether the reply repeats the state first, and the box.
struct LedColourLayout
{
    BusOperation read;
    BusOperation write;
    QStringList rowLabels;
    int saveJob = 5;
    int readJob = 7;
    // 0 or more: no state combo; every request carries this byte.
    int fixedState = -1;
    // The reply repeats the state byte: one for the other state is not taken.
    bool stateEchoed = false;
    bool synchronised = true;
    Gate gate;
    // How many rows the device has (the others stay in the record, hidden).
    std::function<int(const DeviceState &)> rowsShown;

    static QStringList buttons(int count);
};

// The "LED Color" group: one record per LED state, the state byte first,
// then red, green and blue per row. The page adds the declaration and hands
// the added block back:
//     colours = new LedColourBlock(this, layout);
//     colours->attach(addBlock(colours->declaration()));
class LedColourBlock : public QObject
{
    Q_OBJECT

public:
    LedColourBlock(DevicePage *page, LedColourLayout layout);

    Block declaration();
    void attach(Block &added);

    Block &block() const { return *added; }
    ThreadComboBox *stateCombo() const { return state; }
    ThreadCheckBox *syncBox() const { return sync; }
    ColourRows &rows() const { return *colourRows; }
    // A row's caption, labels, edits and button.
    const QVector<QWidget *> &rowWidgets(int row) const { return widgetsOfRows.at(row); }
    // Shows the rows the device has (GUI thread).
    void showRows(const DeviceState &device);

private:
    // The state picked: its colours are read.
    void statePicked();
    QByteArray stateByte() const;

    DevicePage *page;
    LedColourLayout layout;
    Block *added = nullptr;
    ThreadComboBox *state = nullptr;
    ThreadCheckBox *sync = nullptr;
    ColourRows *colourRows = nullptr;
    QVector<QVector<QWidget *>> widgetsOfRows;
};
