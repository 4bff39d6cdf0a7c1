/*
 * Gives Qt widgets setters that a job may call: each packs its arguments into a closure around the
 * Qt class's own setter and hands that to apply, or to ThreadWidgetCall::post for the time edit,
 * to be run on the widget's thread. Three widgets also change how user input acts: the line edit
 * keeps quiet when left unedited, the slider jumps to a press, and the spin box can show a number
 * outside its range until it is touched. For that, setValue() raises a flag, textFromValue()
 * writes the number and event() ends the showing.
 */
#include "threadwidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QSignalBlocker>

#include <cmath>

namespace {
// Lets calls of apply read "settle" instead of a bare true. Checks, list contents, field text,
// slider and spin box values pass it; labels, titles, styles, dates and progress do not.
constexpr bool settle = true;
}

// A press on a spin box's arrows is not counted here although touches() counts it, so event() lets
// that press go on to QSpinBox.
bool stepsValue(const QEvent *event)
{
    if (event->type() == QEvent::Wheel)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    // The cast is valid only because everything but KeyPress has returned by now.
    switch (static_cast<const QKeyEvent *>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

bool keyChangesValue(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        break;
    }
    // Has to come before the modifier test below, which would turn away Ctrl+V and Ctrl+X for the
    // Ctrl they carry.
    if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut))
        return true;
    // A typed digit or sign; other shortcuts touch no value.
    return !key->text().isEmpty() && key->text().at(0).isPrint()
           && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

ThreadCheckBox::ThreadCheckBox(QWidget *parent) : ThreadSafe(parent) {}
ThreadCheckBox::ThreadCheckBox(const QString &text, QWidget *parent) : ThreadSafe(text, parent) {}
// The Qt setter is named with its class: a plain setChecked here would call this method again
// without end. It shadows and does not override, so a call through a QCheckBox pointer skips
// apply. The other setters work alike.
void ThreadCheckBox::setChecked(bool checked)
{
    // Captured by value, since a queued closure can run after the caller's arguments are gone.
    apply([this, checked] { QCheckBox::setChecked(checked); }, settle);
}

ThreadComboBox::ThreadComboBox(QWidget *parent)
    : ThreadSafe(parent)
{
    setMinimumWidth(100);
}

void ThreadComboBox::setCurrentIndex(int index)
{
    apply([this, index] { QComboBox::setCurrentIndex(index); }, settle);
}

void ThreadComboBox::clear()
{
    apply([this] { QComboBox::clear(); }, settle);
}

void ThreadComboBox::addItem(const QString &text)
{
    // The end is where the list stands when the call runs, so order is kept.
    apply([this, text] { QComboBox::insertItem(count(), text); }, settle);
}

void ThreadComboBox::removeItem(int index)
{
    apply([this, index] { QComboBox::removeItem(index); }, settle);
}

// One call for the whole list, so no other queued call lands between two of its texts.
void ThreadComboBox::addItems(const QStringList &texts)
{
    apply([this, texts] { QComboBox::insertItems(count(), texts); }, settle);
}

ThreadDateEdit::ThreadDateEdit(QWidget *parent) : ThreadSafe(parent) {}
ThreadDateEdit::ThreadDateEdit(const QDate &date, QWidget *parent) : ThreadSafe(date, parent) {}
void ThreadDateEdit::setDate(const QDate &date)
{
    apply([this, date] { QDateEdit::setDate(date); });
}

ThreadGroupBox::ThreadGroupBox(QWidget *parent) : ThreadSafe(parent) {}
ThreadGroupBox::ThreadGroupBox(const QString &title, QWidget *parent) : ThreadSafe(title, parent) {}
void ThreadGroupBox::setTitle(const QString &title)
{
    apply([this, title] { QGroupBox::setTitle(title); });
}

ThreadLabel::ThreadLabel(QWidget *parent, Qt::WindowFlags f) : ThreadSafe(parent, f) {}
ThreadLabel::ThreadLabel(const QString &text, QWidget *parent, Qt::WindowFlags f) : ThreadSafe(text, parent, f) {}
void ThreadLabel::setText(const QString &text)
{
    apply([this, text] { QLabel::setText(text); });
}
void ThreadLabel::setPalette(const QPalette &palette)
{
    apply([this, palette] { QLabel::setPalette(palette); });
}
void ThreadLabel::setPixmap(const QPixmap &pixmap)
{
    apply([this, pixmap] { QLabel::setPixmap(pixmap); });
}

ThreadLineEdit::ThreadLineEdit(QWidget *parent) : ThreadSafe(parent) {}
ThreadLineEdit::ThreadLineEdit(const QString &text, QWidget *parent) : ThreadSafe(text, parent) {}
// QLineEdit::setText also clears the modified flag, which is what focusOutEvent() goes by.
void ThreadLineEdit::setText(const QString &text)
{
    apply([this, text] { QLineEdit::setText(text); }, settle);
}

void ThreadLineEdit::focusOutEvent(QFocusEvent *event)
{
    // The flag stays up until code sets the text again, so after one edit each later loss of focus
    // reports too.
    if (isModified()) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    // Untouched: the field loses its focus as ever, but says nothing.
    const QSignalBlocker quiet(this);
    // The base handler must still run for the cursor and the repaint. The blocker mutes all
    // signals of this field, and only until this function returns.
    QLineEdit::focusOutEvent(event);
}

ThreadListWidget::ThreadListWidget(QWidget *parent) : ThreadSafe(parent) {}
void ThreadListWidget::clear()
{
    apply([this] { QListWidget::clear(); }, settle);
}
// The closure carries just the pointer: the item has to stay alive until the call runs, when the
// list takes it.
void ThreadListWidget::insertItem(int row, QListWidgetItem *item)
{
    apply([this, row, item] { QListWidget::insertItem(row, item); }, settle);
}

ThreadProgressBar::ThreadProgressBar(QWidget *parent) : ThreadSafe(parent) {}
void ThreadProgressBar::setValue(int value)
{
    apply([this, value] { QProgressBar::setValue(value); });
}

ThreadPushButton::ThreadPushButton(QWidget *parent) : ThreadSafe(parent) {}
ThreadPushButton::ThreadPushButton(const QString &text, QWidget *parent) : ThreadSafe(text, parent) {}
void ThreadPushButton::setStyleSheet(const QString &styleSheet)
{
    apply([this, styleSheet] { QPushButton::setStyleSheet(styleSheet); });
}

ThreadRadioButton::ThreadRadioButton(QWidget *parent) : ThreadSafe(parent) {}
ThreadRadioButton::ThreadRadioButton(const QString &text, QWidget *parent) : ThreadSafe(text, parent) {}
void ThreadRadioButton::setChecked(bool checked)
{
    apply([this, checked] { QRadioButton::setChecked(checked); }, settle);
}
void ThreadRadioButton::setText(const QString &text)
{
    apply([this, text] { QRadioButton::setText(text); });
}
void ThreadRadioButton::setPalette(const QPalette &palette)
{
    apply([this, palette] { QRadioButton::setPalette(palette); });
}

ThreadSlider::ThreadSlider(QWidget *parent) : ThreadSafe(parent) {}
ThreadSlider::ThreadSlider(Qt::Orientation orientation, QWidget *parent) : ThreadSafe(orientation, parent) {}
void ThreadSlider::setValue(int value)
{
    apply([this, value] { QSlider::setValue(value); }, settle);
}
void ThreadSlider::setRange(int min, int max)
{
    apply([this, min, max] { QSlider::setRange(min, max); }, settle);
}

void ThreadSlider::mousePressEvent(QMouseEvent *event)
{
    // The base handler goes first, so that a page step it makes for a press on the groove is
    // replaced by the jump below.
    QSlider::mousePressEvent(event);
    // Every slider of the program is horizontal; a vertical one maps the same way.
    const int length = width();
    // Guards the division below.
    if (length <= 0)
        return;
    // For a range of 0-100 on a slider 200 pixels wide, a press at x = 50 gives 0 + 100 * 50 / 200
    // = 25.
    const double x = std::round(event->localPos().x());
    const double value = minimum() + double(maximum() - minimum()) * x / length;
    QSlider::setValue(int(std::round(value)));
}

ThreadSpinBox::ThreadSpinBox(QWidget *parent)
    : ThreadSafe(parent)
{
    // Code setting another value ends the showing of the one past the range.
    connect(this, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] {
        // Idle during setValue(), which lowers the flag before the value moves; it acts when the
        // value changes by another route, such as a new range.
        if (showingPast)
            showOwn();
    });
}

// Under 0-180, setting 255 leaves value() at 180 with showingPast up and past at 255, so the text
// reads 255. Setting 100 next lowers the flag and shows 100.
void ThreadSpinBox::setValue(int value)
{
    apply(
        [this, value] {
            const bool beyond = value < minimum() || value > maximum();
            // Has to be worked out before QSpinBox::setValue, while value() is still the old one.
            const bool moves = qBound(minimum(), value, maximum()) != this->value();
            // Down while the value changes, so handlers of valueChanged see the box's own value;
            // the flag goes up only afterwards, or the constructor's handler would end the showing
            // at once.
            showingPast = false;
            QSpinBox::setValue(value);
            showingPast = beyond;
            past = value;
            // The box's text is rewritten also where its value stays.
            if (beyond || !moves)
                setPrefix(prefix());
        },
        settle);
}

// While the flag is up the argument is ignored: whatever value Qt asks for, the text is past.
QString ThreadSpinBox::textFromValue(int value) const
{
    if (!showingPast)
        return QSpinBox::textFromValue(value);
    // Written as the box writes its own numbers.
    QLocale numbers = locale();
    // Without this, 1234 could come out as 1,234 in a box that shows its own numbers ungrouped.
    if (!isGroupSeparatorShown())
        numbers.setNumberOptions(numbers.numberOptions() | QLocale::OmitGroupSeparator);
    return numbers.toString(past);
}

// The flag must fall first, because setPrefix() makes the box rewrite its text through
// textFromValue(). The value stays and no valueChanged is emitted.
void ThreadSpinBox::showOwn()
{
    showingPast = false;
    setPrefix(prefix());
}

bool ThreadSpinBox::touches(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Wheel:
        return true;
    case QEvent::KeyPress:
        return keyChangesValue(static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
    // The second press of a quick pair arrives as a double click and counts like the first.
    case QEvent::MouseButtonDblClick: {
        // A press on its arrows; one in its text only puts the cursor there.
        QStyleOptionSpinBox option;
        // The hit test needs the box's current geometry and buttons, which this fills in.
        initStyleOption(&option);
        const QStyle::SubControl hit = style()->hitTestComplexControl(
            QStyle::CC_SpinBox, &option, static_cast<QMouseEvent *>(event)->pos(), this);
        return hit == QStyle::SC_SpinBoxUp || hit == QStyle::SC_SpinBoxDown;
    }
    default:
        return false;
    }
}

void ThreadSpinBox::setBeforeTouch(std::function<bool()> before)
{
    beforeTouch = std::move(before);
}

// With 255 shown under 0-180, Key_Down ends at 180, not 179: the event is swallowed once it has
// ended the showing. A digit or an arrow press goes on to QSpinBox and acts on the box's own 180.
// A disabled or read-only box keeps showing 255.
bool ThreadSpinBox::event(QEvent *event)
{
    if (isEnabled() && !isReadOnly() && touches(event)) {
        // Asked even when this box shows its own value, since a box it belongs with may be the one
        // showing a number past its range.
        bool ended = beforeTouch && beforeTouch();
        if (showingPast) {
            // Comes before the emit below, so listeners already find the box's own value in
            // shownValue().
            showOwn();
            ended = true;
        }
        // The touch is the user's change even where it moves nothing (a key
        // at the end): told as a change while the hand is on the box.
        if (ended)
            emit valueChanged(value());
        // A step that ended it landed the time on the nearest held.
        if (ended && stepsValue(event)) {
            event->accept();
            return true;
        }
    }
    return QSpinBox::event(event);
}

ThreadTextEdit::ThreadTextEdit(QWidget *parent) : ThreadSafe(parent) {}
ThreadTextEdit::ThreadTextEdit(const QString &text, QWidget *parent) : ThreadSafe(text, parent) {}
void ThreadTextEdit::setPlainText(const QString &text)
{
    apply([this, text] { QTextEdit::setPlainText(text); });
}
void ThreadTextEdit::clear()
{
    apply([this] { QTextEdit::clear(); });
}
// Calls from one job keep their order, so lines appended after a setPlainText() or clear() follow
// it.
void ThreadTextEdit::append(const QString &text)
{
    apply([this, text] { QTextEdit::append(text); });
}

ThreadTimeEdit::ThreadTimeEdit(QWidget *parent) : QTimeEdit(parent) {}
ThreadTimeEdit::ThreadTimeEdit(const QTime &time, QWidget *parent) : QTimeEdit(time, parent) {}
void ThreadTimeEdit::setTime(const QTime &time)
{
    // This class derives from QTimeEdit directly and has no apply. post() does not wait, so a job
    // reading time() straight afterwards may still get the earlier one.
    ThreadWidgetCall::post(this, [this, time] { QTimeEdit::setTime(time); });
}
