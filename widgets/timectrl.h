#pragma once

#include <QWidget>

class QLineEdit;
class QSpinBox;

// Two number fields joined by a separator (":" unless changed), exchanged
// as text such as "12:30".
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
    // Numbers the text does not supply become 0; each field keeps its range.
    void setTimeText(const QString &text);

signals:
    void timeCtrlValueChanged();

public slots:
    void valueChanged();

private:
    static constexpr int fieldCount = 2;
    // The ranges the fields start with.
    int initialRange[fieldCount][2] = {{0, 59}, {0, 59}};
    QSpinBox *fields[fieldCount];
    QLineEdit *separator;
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
    QSpinBox *fields[fieldCount];
    QLineEdit *separators[fieldCount - 1];
};
