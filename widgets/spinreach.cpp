#include "spinreach.h"

#include "spintime.h"
#include "threadwidgetcall.h"
#include "threadwidgets.h"
#include "usermark.h"

#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTimeEdit>

#include <QVector>

#include <functional>
#include <memory>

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
        // Only a key that changes what the editor holds touches it: Tab,
        // a cursor move, a modifier or a copy leave the value as read.
        const bool key = type == QEvent::KeyPress && keyChangesValue(static_cast<QKeyEvent *>(event));
        const bool touch = key || type == QEvent::Wheel
                           || (!onText && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick));
        if (touch) {
            this->touch();
            // The step that brought a spin box's number back lands it on
            // the nearest the box holds, no further.
            if (stepsValue(event) && qobject_cast<QSpinBox *>(editor.data())) {
                event->accept();
                return true;
            }
        }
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

// Said as the box's special text one below its minimum, where no number
// of its own stands.
void showHere(QSpinBox *spin, const QString &asRead)
{
    ReachGuard *guard = guardOf(spin);
    guard->disarm();
    const int minimum = spin->minimum();
    const QString special = spin->specialValueText();
    spin->setSpecialValueText(asRead);
    spin->setMinimum(minimum - 1);
    spin->setValue(minimum - 1);
    QPointer<QSpinBox> held(spin);
    guard->arm([held, minimum, special] {
        if (!held)
            return;
        held->setSpecialValueText(special);
        held->setMinimum(minimum);
        held->setValue(minimum);
    });
}

void showHere(const QVector<QPointer<QSpinBox>> &spins, const QVector<int> &values)
{
    // Each box's own reach, before a read past it widens it.
    QVector<int> minima, maxima;
    for (const QPointer<QSpinBox> &spin : spins) {
        if (!spin)
            return;
        guardOf(spin)->disarm();
        minima << spin->minimum();
        maxima << spin->maximum();
    }
    bool past = false;
    for (int i = 0; i < spins.size(); ++i)
        past = showHere(spins.at(i), values.value(i)) || past;
    if (!past)
        return;
    // One past its reach: a touch of any box takes every box back, to the
    // nearest time they can hold, so that what goes is what they all show.
    const auto done = std::make_shared<bool>(false);
    const auto back = [spins, minima, maxima, done] {
        if (std::exchange(*done, true))
            return;
        QVector<int> shown;
        for (const QPointer<QSpinBox> &spin : spins)
            shown << (spin ? spin->value() : 0);
        const QVector<int> held = SpinTime::nearestHeld(shown, minima, maxima);
        for (int i = 0; i < spins.size(); ++i) {
            if (!spins.at(i))
                continue;
            spins.at(i)->setRange(minima.at(i), maxima.at(i));
            spins.at(i)->setValue(held.at(i));
        }
    };
    QVector<QPointer<ReachGuard>> guards;
    for (const QPointer<QSpinBox> &spin : spins)
        guards << guardOf(spin);
    for (ReachGuard *guard : qAsConst(guards)) {
        guard->arm(back);
        for (const QPointer<ReachGuard> &other : qAsConst(guards)) {
            if (other != guard)
                guard->partners << other;
        }
    }
}

// A time or date the control cannot hold is said as its special text at
// its minimum: a time control's own (its first touch then shows 00:00), a
// date edit's one day below the day its first touch moves it to (touched),
// the date it then holds.
void sayAsRead(QDateTimeEdit *edit, const QString &asRead, const QDate &touched)
{
    const QString special = edit->specialValueText();
    const QDate minimum = edit->minimumDate();
    const bool date = touched.isValid();
    const QDate landing = date && touched > minimum ? touched : minimum;
    edit->setSpecialValueText(asRead);
    if (date)
        edit->setMinimumDate(landing.addDays(-1));
    edit->setDateTime(edit->minimumDateTime());
    QPointer<QDateTimeEdit> held(edit);
    guardOf(edit)->arm([held, special, minimum, date, landing] {
        if (!held)
            return;
        held->setSpecialValueText(special);
        if (!date)
            return;
        held->setMinimumDate(minimum);
        held->setDate(landing);
    });
}

// A read the control can hold is shown, one it cannot is said.
void showOrSay(QDateTimeEdit *edit, bool holds, const std::function<void()> &show, const QString &asRead,
               const QDate &touched)
{
    guardOf(edit)->disarm();
    if (holds)
        show();
    else
        sayAsRead(edit, asRead, touched);
}

void showHere(QTimeEdit *edit, const QTime &time, const QString &asRead)
{
    showOrSay(edit, time.isValid(), [edit, time] { edit->setTime(time); }, asRead, QDate());
}

void showHere(QDateEdit *edit, const QDate &date, const QString &asRead, const QDate &touched)
{
    showOrSay(edit, date.isValid(), [edit, date] { edit->setDate(date); }, asRead,
              touched.isValid() ? touched : edit->minimumDate());
}

// Sits on a line edit while it shows a read's fill untouched. A key that
// changes the text ends it before the key acts, so the page's cap acts on
// the user's typing; an edit without a key (a paste from the menu, a drop)
// ends it after. A press, focus, Tab and cursor keys change nothing.
class LineFill : public QObject
{
public:
    LineFill(QLineEdit *edit, std::function<void()> touched)
        : QObject(edit)
        , edit(edit)
        , touched(std::move(touched))
    {
        edit->installEventFilter(this);
        edited = QObject::connect(edit, &QLineEdit::textEdited, this, [this] { end(true); });
    }

    static LineFill *of(const QLineEdit *edit)
    {
        if (edit) {
            for (QObject *child : edit->children()) {
                if (auto *fill = dynamic_cast<LineFill *>(child))
                    return fill;
            }
        }
        return nullptr;
    }

    // The one road out: the guard goes; after an edit without a key the
    // page's cap runs (a key's own edit reaches the cap as it acts).
    void end(bool edited)
    {
        QObject::disconnect(this->edited);
        std::function<void()> then = edited ? std::move(touched) : nullptr;
        QPointer<QLineEdit> line = edit;
        deleteLater();
        setParent(nullptr);
        if (line)
            line->removeEventFilter(this);
        if (then)
            then();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (edit && edit->isEnabled() && !edit->isReadOnly() && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (!enter && keyChangesValue(key))
                end(false);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QLineEdit> edit;
    std::function<void()> touched;
    QMetaObject::Connection edited;
};

void showHere(QLineEdit *edit, const QString &text, const std::function<void()> &touched)
{
    if (LineFill *before = LineFill::of(edit)) {
        edit->removeEventFilter(before);
        delete before;
    }
    // Armed before the text lands: the page's cap hears the fill as a fill.
    new LineFill(edit, touched);
    edit->setText(text);
}

// Shown on the editor's thread, in call order.
template<typename Editor, typename... Values>
void postShow(Editor *editor, Values... values)
{
    ThreadWidgetCall::post(editor, [editor = QPointer<Editor>(editor), values...] {
        if (editor)
            showHere(editor, values...);
    });
}

} // namespace

namespace SpinReach {

void showRead(QSpinBox *spin, int value)
{
    postShow(spin, value);
}

void showRead(QSpinBox *spin, const QString &asRead)
{
    postShow(spin, asRead);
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
    postShow(edit, time, asRead);
}

void showRead(QDateEdit *edit, const QDate &date, const QString &asRead, const QDate &touched)
{
    postShow(edit, date, asRead, touched);
}

void showRead(QLineEdit *edit, const QString &text, std::function<void()> touched)
{
    postShow(edit, text, touched);
}

bool showsRead(const QLineEdit *edit)
{
    return LineFill::of(edit) != nullptr;
}

void endRead(QLineEdit *edit)
{
    if (LineFill *fill = LineFill::of(edit))
        fill->end(false);
}

} // namespace SpinReach
