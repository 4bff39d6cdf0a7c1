#pragma once

#include <QSpinBox>
#include <QWidget>

#include <functional>

class QLineEdit;

// One number field of a time control. A number beyond its range is shown as
// given, and given back, until the user steps or types in the control: a key
// or wheel turn at the range's end then counts as the user's change, and
// every field shows and gives its own value.
class TimeField : public QSpinBox
{
public:
    // touched: told when the user's step or typing leaves the value as it
    // stood yet ends a number shown beyond the range.
    TimeField(QWidget *owner, std::function<void()> touched);

    void showNumber(int number);
    // A number shown beyond the range gives way to the field's value.
    void showValue();
    // The number the field shows.
    int shownNumber() const;
    // Asked before each step: true when land took the step's place (the
    // fields of one time, one shown beyond its range, brought to the
    // nearest time they hold); without it a step from a number shown
    // beyond the range goes to the range's end.
    void setLanding(std::function<bool()> land);

protected:
    QString textFromValue(int value) const override;
    StepEnabled stepEnabled() const override;
    void stepBy(int steps) override;

private:
    std::function<void()> touched;
    std::function<bool()> landing;
    int read = 0;
    bool beyond = false;
};

// Two number fields joined by a separator (":" unless changed), exchanged
// as text such as "12:30" (what the fields show).
class TimeCtrl : public QWidget
{
    Q_OBJECT

public:
    // height: the least height of every part (a table row's).
    explicit TimeCtrl(int height);
    ~TimeCtrl() override;

    // Fields 0 and 1; another field number is ignored.
    void setFieldRange(int field, int min, int max);
    void fieldRange(int field, int &min, int &max) const;
    void setSeparator(const QString &text);
    QString timeText() const;
    // Numbers the text does not supply become 0; a number beyond its field's
    // range is shown as given until the user touches that field.
    void setTimeText(const QString &text);

signals:
    void timeCtrlValueChanged();

public slots:
    void valueChanged();

private:
    static constexpr int fieldCount = 2;
    // The ranges the fields start with.
    int initialRange[fieldCount][2] = {{0, 59}, {0, 59}};
    TimeField *fields[fieldCount];
    QLineEdit *separator;
    bool settingText = false;
};

// Three number fields joined by two separators, exchanged as "1:2:3".
class TimeCtrlEx : public QWidget
{
    Q_OBJECT

public:
    explicit TimeCtrlEx(int height);
    ~TimeCtrlEx() override;

    // Fields 0, 1 and 2; another field number is ignored.
    void setFieldRange(int field, int min, int max);
    void fieldRange(int field, int &min, int &max) const;
    // Both separators get the text.
    void setSeparator(const QString &text);
    QString timeText() const;
    void setTimeText(const QString &text);

signals:
    void timeCtrlExValueChanged();

public slots:
    void valueChanged();

private:
    static constexpr int fieldCount = 3;
    int initialRange[fieldCount][2] = {{0, 59}, {0, 59}, {0, 9}};
    TimeField *fields[fieldCount];
    QLineEdit *separators[fieldCount - 1];
    bool settingText = false;
};
