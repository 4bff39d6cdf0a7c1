/*
 * Keeps on a widget, as a dynamic property, a number that says the user has edited it. watch hooks
 * an editor, or the editors inside a container, to Qt signals whose handlers call mark on the
 * target widget. Sliders and spin boxes also get an event filter, since their value signals fire
 * for code and user alike. To clear a mark across a save, take serial before it and hand that
 * number to clearIf afterwards.
 */
#include "usermark.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>
#include <QVariant>

namespace {

const char *const markProperty = "kezUserMark";
const char *const watchedProperty = "kezUserMarkWatched";

// What an editor's input marks, held by the editor.
class MarkTarget : public QObject
{
public:
    MarkTarget(QWidget *editor, QWidget *marked)
        : QObject(editor)
        , marked(marked)
    {
    }
    QPointer<QWidget> marked;
};

// One counter for all widgets, raised before use: the first mark is 1, which leaves 0 to mean
// unmarked.
quint64 lastSerial = 0;

// Marks its widget when a value change comes while the user's hand is on a
// spin box or slider: a key held, a button pressed, a wheel turned. A value
// set by code at any other time leaves the mark alone.
class HandWatcher : public QObject
{
public:
    HandWatcher(QWidget *watched, QWidget *marked)
        : QObject(watched)
        , marked(marked)
    {
        watched->installEventFilter(this);
    }

    void changed()
    {
        if (acting && marked)
            UserMark::mark(marked);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends this in place of a second press, so without it the hold after a quick second
        // click would go unseen.
        case QEvent::MouseButtonDblClick:
            pressed = true;
            acting = true;
            break;
        case QEvent::MouseButtonRelease:
            pressed = false;
            actLater();
            break;
        case QEvent::KeyPress:
        case QEvent::Wheel:
            acting = true;
            // What the key or the wheel changes, it changes while it is handled.
            actLater();
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            if (!pressed)
                acting = false;
            break;
        default:
            break;
        }
        return QObject::eventFilter(object, event);
    }

private:
    void actLater()
    {
        QPointer<HandWatcher> self(this);
        // The filter runs before the widget handles the event, so acting can't be dropped at once.
        // The zero timer waits for the event loop, when the value has changed; a button pressed
        // again by then keeps acting true.
        QTimer::singleShot(0, this, [self] {
            if (self && !self->pressed)
                self->acting = false;
        });
    }

    QPointer<QWidget> marked;
    bool pressed = false;
    bool acting = false;
};

void watchOne(QWidget *editor, QWidget *marked)
{
    // Watched once, whoever asks again.
    if (editor->property(watchedProperty).toBool())
        return;
    // Also decides which target wins: a second call with a different marked changes nothing.
    editor->setProperty(watchedProperty, true);
    new MarkTarget(editor, marked);
    QPointer<QWidget> target(marked);
    const auto markIt = [target] {
        if (target)
            UserMark::mark(target);
    };
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        // textEdited, unlike textChanged, is silent when code calls setText.
        QObject::connect(line, &QLineEdit::textEdited, line, markIt);
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // Sent for a pick by the user, even of the item already current; setCurrentIndex doesn't
        // send it.
        QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), combo, markIt);
        if (combo->lineEdit())
            QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, markIt);
    } else if (auto *button = qobject_cast<QAbstractButton *>(editor)) {
        QObject::connect(button, &QAbstractButton::clicked, button, markIt);
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(editor)) {
        auto *hand = new HandWatcher(slider, marked);
        QObject::connect(slider, &QAbstractSlider::actionTriggered, slider, [markIt](int action) {
            if (action != QAbstractSlider::SliderNoAction)
                markIt();
        });
        QObject::connect(slider, &QAbstractSlider::sliderMoved, slider, markIt);
        // One gesture may come through several of these signals and raise the serial more than
        // once, which still reads as marked.
        QObject::connect(slider, &QAbstractSlider::valueChanged, hand, [hand] { hand->changed(); });
    } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor)) {
        auto *hand = new HandWatcher(spin, marked);
        const auto changed = [hand] { hand->changed(); };
        // QAbstractSpinBox has no value signal of its own, hence the casts. These signals also
        // fire on setValue, so they pass through hand.
        if (auto *numbers = qobject_cast<QSpinBox *>(spin))
            QObject::connect(numbers, QOverload<int>::of(&QSpinBox::valueChanged), hand, changed);
        else if (auto *decimals = qobject_cast<QDoubleSpinBox *>(spin))
            QObject::connect(decimals, QOverload<double>::of(&QDoubleSpinBox::valueChanged), hand, changed);
        else if (auto *times = qobject_cast<QDateTimeEdit *>(spin))
            QObject::connect(times, &QDateTimeEdit::dateTimeChanged, hand, changed);
        // Typed into its text.
        if (auto *text = spin->findChild<QLineEdit *>())
            QObject::connect(text, &QLineEdit::textEdited, spin, markIt);
    }
}

bool isEditor(const QWidget *widget)
{
    // A push button is an action, not a value.
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
           || (button && button->isCheckable()) || qobject_cast<const QAbstractSlider *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget);
}

} // namespace

namespace UserMark {

void watch(QWidget *editor, QWidget *marked)
{
    if (!editor)
        return;
    if (!marked)
        marked = editor;
    // A push button passed directly is watched, although isEditor turns it away inside a
    // container.
    if (isEditor(editor) || qobject_cast<QAbstractButton *>(editor)) {
        watchOne(editor, marked);
        return;
    }
    // Reaches nested children too, but only those that exist now; they share the one target.
    for (QWidget *child : editor->findChildren<QWidget *>()) {
        // A line edit inside a spin box or combo is watched with its owner.
        if (isEditor(child) && !isEditor(child->parentWidget()))
            watchOne(child, marked);
    }
}

bool isMarked(const QWidget *widget)
{
    return serial(widget) != 0;
}

quint64 serial(const QWidget *widget)
{
    return widget ? widget->property(markProperty).toULongLong() : 0;
}

void mark(QWidget *widget)
{
    if (widget)
        widget->setProperty(markProperty, ++lastSerial);
}

void clear(QWidget *widget)
{
    if (widget && isMarked(widget))
        widget->setProperty(markProperty, QVariant());
}

// What watch marks for editor: the editor itself when it is not watched.
static QWidget *targetOf(QWidget *editor)
{
    for (QObject *child : editor->children()) {
        // MarkTarget has no Q_OBJECT, so qobject_cast could not find it.
        if (const auto *target = dynamic_cast<const MarkTarget *>(child))
            return target->marked ? target->marked.data() : editor;
    }
    return editor;
}

void markFor(QWidget *editor)
{
    if (editor)
        mark(targetOf(editor));
}

bool isMarkedFor(QWidget *editor)
{
    return editor && isMarked(targetOf(editor));
}

void clearIf(QWidget *widget, quint64 taken)
{
    // If a save took 7 and the user typed meanwhile, the serial is now at least 8 and the mark
    // stays; still at 7, it goes. A null widget reads as 0, and clear ignores it.
    if (serial(widget) == taken)
        clear(widget);
}

void afterAction(QAbstractSlider *slider, QObject *context, std::function<void()> shown)
{
    // Qt emits actionTriggered before it applies the new position to the value, so a direct call
    // would see the old value. The queued call comes after that, and is dropped if context is
    // destroyed first.
    QObject::connect(
        slider, &QAbstractSlider::actionTriggered, context,
        [shown = std::move(shown)](int action) {
            if (action != QAbstractSlider::SliderNoAction)
                shown();
        },
        Qt::QueuedConnection);
}

} // namespace UserMark
