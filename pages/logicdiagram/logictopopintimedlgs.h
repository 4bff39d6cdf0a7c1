#pragma once

#include "logictopopinpanel.h"

#include <QVector>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

// The panels of the pins on the device's clock. The source byte holds the
// mode, one radio button each ("Invalid" first, ids equal the modes); only
// the checked mode's fields are shown, in the cells all modes share.
class LogicTopoPinModeDlg : public LogicTopoPinPanel
{
    Q_OBJECT

public:
    int checkedMode() const;
    // Whether the mode read is one no button names, untouched since.
    bool modeSaysAsRead() const;
    void updateVisibility();

public slots:
    void radioButtonType_clicked();

protected:
    LogicTopoPinModeDlg(const QStringList &modes, QWidget *parent);
    void checkMode(int mode);
    // Adds widget at row, column of the field grid as part of mode.
    template<typename W>
    W *add(int mode, W *widget, int row, int column)
    {
        place(mode, widget, row, column);
        return widget;
    }
    void place(int mode, QWidget *widget, int row, int column);
    QLabel *label(int mode, const QString &text, int row, int column);
    QSpinBox *spin(int mode, int minimum, int maximum, int row, int column);
    QComboBox *combo(int mode, const QStringList &items, int row, int column);
    void finishLayout(int rows, int columns);
    // After the checked mode's widgets are shown: those its fields hide.
    virtual void showModeFields(int) {}

    QButtonGroup *modeGroup;
    QLabel *modeSaid;
    QGridLayout *fieldGrid;
    QVector<QVector<QWidget *>> modeWidgets;
};

class LogicTopoPinDateDlg : public LogicTopoPinModeDlg
{
    Q_OBJECT
public:
    explicit LogicTopoPinDateDlg(QWidget *parent = nullptr);
    void setPinParameters(const LogicTopoPin &pin, const QString &comment) override;
    void getPinParameters(LogicTopoPin &pin, QString &comment) const override;

protected:
    QSpinBox *pointMonth, *pointDay;
    QSpinBox *periodFields[4];
    QSpinBox *monthFields[4];
};

class LogicTopoPinWeekDlg : public LogicTopoPinModeDlg
{
    Q_OBJECT
public:
    explicit LogicTopoPinWeekDlg(QWidget *parent = nullptr);
    void setPinParameters(const LogicTopoPin &pin, const QString &comment) override;
    void getPinParameters(LogicTopoPin &pin, QString &comment) const override;

protected:
    QComboBox *weekday, *startWeekday, *endWeekday;
};

class LogicTopoPinTimeDlg : public LogicTopoPinModeDlg
{
    Q_OBJECT
public:
    explicit LogicTopoPinTimeDlg(QWidget *parent = nullptr);
    void setPinParameters(const LogicTopoPin &pin, const QString &comment) override;
    void getPinParameters(LogicTopoPin &pin, QString &comment) const override;

public slots:
    void comboBoxChange(int index);

protected:
    // The time fields as the event and offset shown say.
    void showTime(bool shown);
    void showOffset();
    void showKindTime(int row, bool shown);
    void showModeFields(int mode) override;

    QComboBox *eventCombo, *offsetCombo;
    QLabel *timeLabel, *colon;
    QSpinBox *hour, *minute;
    QComboBox *kindCombos[2];
    QLabel *kindColons[2];
    QSpinBox *kindHours[2], *kindMinutes[2];
};

class LogicTopoPinYearDlg : public LogicTopoPinModeDlg
{
    Q_OBJECT
public:
    explicit LogicTopoPinYearDlg(QWidget *parent = nullptr);
    void setPinParameters(const LogicTopoPin &pin, const QString &comment) override;
    void getPinParameters(LogicTopoPin &pin, QString &comment) const override;

public slots:
    void textChanged(const QString &text);
    void editingFinished();

protected:
    QLineEdit *yearEdit, *startYearEdit, *endYearEdit;
    QDateEdit *dateEdit, *startDate, *endDate;
};
