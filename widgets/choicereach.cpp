#include "choicereach.h"

#include "threadwidgetcall.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>

namespace {

// Sits on a combo or radio group while it says a code as read; the user's
// pick (a click, a key or wheel turn that moves the combo, a pick in its
// list) ends it. A popup opened and left, focus and Tab change nothing.
class SayingAsRead : public QObject
{
public:
    explicit SayingAsRead(QObject *owner) : QObject(owner) {}

    static SayingAsRead *of(const QObject *owner)
    {
        if (owner) {
            for (QObject *child : owner->children()) {
                if (auto *saying = dynamic_cast<SayingAsRead *>(child))
                    return saying;
            }
        }
        return nullptr;
    }

    QMetaObject::Connection picked;
    // An item made current by the page (a preset it shows) ends it too:
    // what goes is then what shows.
    QMetaObject::Connection shown;
    QString placeholder;
    QPointer<QLabel> said;
};

void endSaying(QComboBox *combo)
{
    SayingAsRead *saying = SayingAsRead::of(combo);
    if (!saying)
        return;
    QObject::disconnect(saying->picked);
    QObject::disconnect(saying->shown);
    // An empty placeholder put back over no item makes the combo take its
    // first item: no change of item comes of the saying's end.
    const int index = combo->currentIndex();
    {
        const QSignalBlocker quiet(combo);
        combo->setPlaceholderText(saying->placeholder);
        combo->setCurrentIndex(index);
    }
    delete saying;
}

void endSaying(QButtonGroup *group)
{
    SayingAsRead *saying = SayingAsRead::of(group);
    if (!saying)
        return;
    QObject::disconnect(saying->picked);
    QObject::disconnect(saying->shown);
    if (saying->said) {
        saying->said->clear();
        saying->said->hide();
    }
    delete saying;
}

void showHere(QComboBox *combo, int index, const QString &asRead)
{
    endSaying(combo);
    if (index >= 0 && index < combo->count()) {
        combo->setCurrentIndex(index);
        return;
    }
    // Nothing to say: a cleared combo, which says no code and holds none.
    if (asRead.isEmpty()) {
        combo->setCurrentIndex(-1);
        return;
    }
    auto *saying = new SayingAsRead(combo);
    saying->placeholder = combo->placeholderText();
    combo->setPlaceholderText(asRead);
    combo->setCurrentIndex(-1);
    QPointer<QComboBox> held(combo);
    saying->picked = QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), saying, [held] {
        if (held)
            endSaying(held);
    });
    saying->shown = QObject::connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), saying,
                                     [held](int now) {
                                         if (held && now >= 0)
                                             endSaying(held);
                                     });
}

void untickAll(QButtonGroup *group)
{
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(exclusive);
}

void showHere(QButtonGroup *group, int id, const QString &asRead, QLabel *said)
{
    endSaying(group);
    if (QAbstractButton *button = id >= 0 ? group->button(id) : nullptr) {
        button->setChecked(true);
        return;
    }
    untickAll(group);
    if (asRead.isEmpty())
        return;
    auto *saying = new SayingAsRead(group);
    saying->said = said;
    if (said) {
        said->setTextFormat(Qt::PlainText);
        said->setText(asRead);
        said->setVisible(!asRead.isEmpty());
    }
    QPointer<QButtonGroup> held(group);
    saying->picked = QObject::connect(group, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), saying,
                                      [held] {
                                          if (held)
                                              endSaying(held);
                                      });
    saying->shown = QObject::connect(group, QOverload<QAbstractButton *, bool>::of(&QButtonGroup::buttonToggled),
                                     saying, [held](QAbstractButton *, bool checked) {
                                         if (held && checked)
                                             endSaying(held);
                                     });
}

} // namespace

namespace ChoiceReach {

void showRead(QComboBox *combo, int index, const QString &asRead)
{
    ThreadWidgetCall::post(combo, [held = QPointer<QComboBox>(combo), index, asRead] {
        if (held)
            showHere(held, index, asRead);
    });
}

void showRead(QButtonGroup *group, int id, const QString &asRead, QLabel *said)
{
    ThreadWidgetCall::post(group, [held = QPointer<QButtonGroup>(group), id, asRead, label = QPointer<QLabel>(said)] {
        if (held)
            showHere(held, id, asRead, label);
    });
}

bool saysAsRead(const QWidget *widget)
{
    return SayingAsRead::of(widget) != nullptr;
}

bool saysAsRead(const QButtonGroup *group)
{
    return SayingAsRead::of(group) != nullptr;
}

} // namespace ChoiceReach
