#include "spinreach.h"

#include "threadwidgetcall.h"
#include "usermark.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTimeEdit>

#include <QVector>

#include <functional>

namespace {

// Waits on an editor for the user's first touch, then gives it its own
// reach back and marks it (the value it then holds is the user's).
class ReachGuard : public QObject
{
public:
    ReachGuard(QWidget *editor, std::function<void()> restore)
        : QObject(editor)
        , editor(editor)
        , restore(std::move(restore))
    {
    }

    static ReachGuard *of(QWidget *editor)
    {
        for (QObject *child : editor->children()) {
            if (auto *guard = dynamic_cast<ReachGuard *>(child))
                return guard;
        }
        return nullptr;
    }

    // Also on the editor's text: a key that reaches it there is typed.
    // Armed already, an empty back keeps the one it holds.
    void arm(std::function<void()> back)
    {
        if (back || !restore)
            restore = std::move(back);
        editor->removeEventFilter(this);
        if (QLineEdit *text = editor->findChild<QLineEdit *>())
            text->removeEventFilter(this);
        editor->installEventFilter(this);
        if (QLineEdit *text = editor->findChild<QLineEdit *>())
            text->installEventFilter(this);
    }

    // A read in reach: the editor's own reach, no mark. The editors shown
    // with it as one value take theirs back too.
    void disarm()
    {
        editor->removeEventFilter(this);
        if (QLineEdit *text = editor->findChild<QLineEdit *>())
            text->removeEventFilter(this);
        if (restore)
            std::exchange(restore, nullptr)();
        for (const QPointer<ReachGuard> &other : std::exchange(partners, {})) {
            if (other)
                other->disarm();
        }
    }

    // Touched, the editors of one value are the user's together.
    void touch()
    {
        const QVector<QPointer<ReachGuard>> together = partners;
        disarm();
        UserMark::markFor(editor);
        for (const QPointer<ReachGuard> &other : together) {
            if (other && other->editor)
                UserMark::markFor(other->editor);
        }
    }

    QVector<QPointer<ReachGuard>> partners;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!editor || !editor->isEnabled())
            return QObject::eventFilter(watched, event);
        const QEvent::Type type = event->type();
        const bool onText = watched != editor;
        const bool touch = type == QEvent::KeyPress || type == QEvent::Wheel
                           || (!onText && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick));
        if (touch)
            this->touch();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> editor;
    std::function<void()> restore;
};

ReachGuard *guardOf(QWidget *editor)
{
    ReachGuard *guard = ReachGuard::of(editor);
    return guard ? guard : new ReachGuard(editor, nullptr);
}

// True when the number lies past the box's reach (the box then shows it).
bool showHere(QSpinBox *spin, int value)
{
    ReachGuard *guard = guardOf(spin);
    guard->disarm();
    const int minimum = spin->minimum();
    const int maximum = spin->maximum();
    const bool past = value < minimum || value > maximum;
    if (past) {
        spin->setRange(qMin(minimum, value), qMax(maximum, value));
        QPointer<QSpinBox> held(spin);
        guard->arm([held, minimum, maximum] {
            if (held)
                held->setRange(minimum, maximum);
        });
    }
    spin->setValue(value);
    return past;
}

void showHere(const QVector<QPointer<QSpinBox>> &spins, const QVector<int> &values)
{
    bool past = false;
    for (int i = 0; i < spins.size(); ++i) {
        if (spins.at(i))
            past = showHere(spins.at(i), values.value(i)) || past;
    }
    if (!past)
        return;
    // One past its reach: a touch of any box takes every box back, so that
    // what goes is what they all show.
    QVector<QPointer<ReachGuard>> guards;
    for (const QPointer<QSpinBox> &spin : spins) {
        if (spin)
            guards << guardOf(spin);
    }
    for (ReachGuard *guard : qAsConst(guards)) {
        guard->arm(nullptr);
        for (const QPointer<ReachGuard> &other : qAsConst(guards)) {
            if (other != guard)
                guard->partners << other;
        }
    }
}

void showHere(QTimeEdit *edit, const QTime &time, const QString &asRead)
{
    ReachGuard *guard = guardOf(edit);
    guard->disarm();
    if (time.isValid()) {
        edit->setTime(time);
        return;
    }
    // The control says its special text at its minimum.
    const QString special = edit->specialValueText();
    edit->setSpecialValueText(asRead);
    edit->setTime(edit->minimumTime());
    QPointer<QTimeEdit> held(edit);
    guard->arm([held, special] {
        if (held)
            held->setSpecialValueText(special);
    });
}

} // namespace

namespace SpinReach {

void showRead(QSpinBox *spin, int value)
{
    ThreadWidgetCall::post(spin, [spin = QPointer<QSpinBox>(spin), value] {
        if (spin)
            showHere(spin, value);
    });
}

void showRead(const QVector<QSpinBox *> &spins, const QVector<int> &values)
{
    if (spins.isEmpty())
        return;
    QVector<QPointer<QSpinBox>> held;
    for (QSpinBox *spin : spins)
        held << spin;
    ThreadWidgetCall::post(spins.first(), [held, values] { showHere(held, values); });
}

void showRead(QTimeEdit *edit, const QTime &time, const QString &asRead)
{
    ThreadWidgetCall::post(edit, [edit = QPointer<QTimeEdit>(edit), time, asRead] {
        if (edit)
            showHere(edit, time, asRead);
    });
}

} // namespace SpinReach
