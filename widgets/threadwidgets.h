#pragma once

#include "threadsafe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimeEdit>

#include <functional>

class QKeyEvent;

// Whether a key pressed on a number or time editor changes what it holds:
// a step (Up, Down, PageUp, PageDown), a typed digit or sign, Delete,
// Backspace, Return, a paste or a cut. Keys that only move the cursor or
// the focus (Left, Home, End, Tab), a modifier alone and a copy change nothing.
bool keyChangesValue(const QKeyEvent *key);
// Whether an event steps a number or time editor (Up, Down, PageUp,
// PageDown, a wheel turn): one that brings a value shown past the editor's
// reach back lands it on the nearest the editor holds, and steps no further.
bool stepsValue(const QEvent *event);

// The widgets a job may change. Each shadows the setters jobs call; called on
// the GUI thread they are the widget's own, called from a job they are handed
// to the GUI thread (see ThreadSafe). ThreadTableWidget has a file of its own.

class ThreadCheckBox : public ThreadSafe<QCheckBox>
{
    Q_OBJECT
public:
    explicit ThreadCheckBox(QWidget *parent = nullptr);
    ThreadCheckBox(const QString &text, QWidget *parent = nullptr);
    void setChecked(bool checked);
};

class ThreadComboBox : public ThreadSafe<QComboBox>
{
    Q_OBJECT
public:
    explicit ThreadComboBox(QWidget *parent = nullptr);
    void setCurrentIndex(int index);
    void clear();
    void addItem(const QString &text);
    void removeItem(int index);
    void addItems(const QStringList &texts);
};

class ThreadDateEdit : public ThreadSafe<QDateEdit>
{
    Q_OBJECT
public:
    explicit ThreadDateEdit(QWidget *parent = nullptr);
    ThreadDateEdit(const QDate &date, QWidget *parent = nullptr);
    void setDate(const QDate &date);
};

class ThreadGroupBox : public ThreadSafe<QGroupBox>
{
    Q_OBJECT
public:
    explicit ThreadGroupBox(QWidget *parent = nullptr);
    ThreadGroupBox(const QString &title, QWidget *parent = nullptr);
    void setTitle(const QString &title);
};

class ThreadLabel : public ThreadSafe<QLabel>
{
    Q_OBJECT
public:
    explicit ThreadLabel(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ThreadLabel(const QString &text, QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    void setText(const QString &text);
    void setPalette(const QPalette &palette);
    void setPixmap(const QPixmap &pixmap);
};

// Leaving the field reports the end of editing only when the user changed
// its text since code last set it: focus passing through a field never
// makes its handlers correct (and so change) a value shown.
class ThreadLineEdit : public ThreadSafe<QLineEdit>
{
    Q_OBJECT
public:
    explicit ThreadLineEdit(QWidget *parent = nullptr);
    ThreadLineEdit(const QString &text, QWidget *parent = nullptr);
    void setText(const QString &text);

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

class ThreadListWidget : public ThreadSafe<QListWidget>
{
    Q_OBJECT
public:
    explicit ThreadListWidget(QWidget *parent = nullptr);
    void clear();
    void insertItem(int row, QListWidgetItem *item);
};

class ThreadProgressBar : public ThreadSafe<QProgressBar>
{
    Q_OBJECT
public:
    explicit ThreadProgressBar(QWidget *parent = nullptr);
    void setValue(int value);
};

class ThreadPushButton : public ThreadSafe<QPushButton>
{
    Q_OBJECT
public:
    explicit ThreadPushButton(QWidget *parent = nullptr);
    ThreadPushButton(const QString &text, QWidget *parent = nullptr);
    void setStyleSheet(const QString &styleSheet);
};

class ThreadRadioButton : public ThreadSafe<QRadioButton>
{
    Q_OBJECT
public:
    explicit ThreadRadioButton(QWidget *parent = nullptr);
    ThreadRadioButton(const QString &text, QWidget *parent = nullptr);
    void setChecked(bool checked);
    void setText(const QString &text);
    void setPalette(const QPalette &palette);
};

class ThreadSlider : public ThreadSafe<QSlider>
{
    Q_OBJECT
public:
    explicit ThreadSlider(QWidget *parent = nullptr);
    ThreadSlider(Qt::Orientation orientation, QWidget *parent = nullptr);
    void setValue(int value);
    void setRange(int min, int max);

protected:
    // A press jumps straight to the pressed position.
    void mousePressEvent(QMouseEvent *event) override;
};

// A value set past the box's range (a read 255 under 0-180) is shown as it
// came, the box standing at its nearest end, until the user's hand is on
// the box (a step by key, wheel or arrow, a typed digit, Return): then it
// shows its own value, also where the touch moved nothing. So the box shows
// what goes out: untouched, the page sends the bytes read; touched, the
// box's value.
class ThreadSpinBox : public ThreadSafe<QSpinBox>
{
    Q_OBJECT
public:
    explicit ThreadSpinBox(QWidget *parent = nullptr);
    void setValue(int value);

    // What the box shows: a number set past its range as it came. GUI thread.
    bool showsPast() const { return showingPast; }
    int shownValue() const { return showingPast ? past : value(); }
    // From here the box shows its own value (no change told). GUI thread.
    void showOwn();
    // Runs at each touch of the user's hand, before the touch acts: a box
    // that is one part of a value with other boxes (see SpinTime). It
    // answers whether it ended a number shown past a range, which makes the
    // touch a change also where it moves nothing.
    void setBeforeTouch(std::function<bool()> before);

protected:
    bool event(QEvent *event) override;
    QString textFromValue(int value) const override;

private:
    bool touches(QEvent *event);

    bool showingPast = false;
    int past = 0;
    std::function<bool()> beforeTouch;
};

class ThreadTextEdit : public ThreadSafe<QTextEdit>
{
    Q_OBJECT
public:
    explicit ThreadTextEdit(QWidget *parent = nullptr);
    ThreadTextEdit(const QString &text, QWidget *parent = nullptr);
    void setPlainText(const QString &text);
    void clear();
    void append(const QString &text);
};

// Jobs only ever set its time.
class ThreadTimeEdit : public QTimeEdit
{
    Q_OBJECT
public:
    explicit ThreadTimeEdit(QWidget *parent = nullptr);
    ThreadTimeEdit(const QTime &time, QWidget *parent = nullptr);
    void setTime(const QTime &time);
};
