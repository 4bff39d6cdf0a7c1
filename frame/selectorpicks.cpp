#include "selectorpicks.h"

#include "mydialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPersistentModelIndex>
#include <QSpinBox>
#include <QTableWidget>

#include <memory>
#include <utility>

struct SelectorPicks::Picked
{
    // A widget, or a group of radio buttons.
    QPointer<QObject> widget;
    std::function<int()> shown;
    std::function<bool()> shownReadWell;
    PickRead read;
    // The key read last through the selector (when shown is not given).
    int readKey = -1;
    Changes changes = ChangeOutsideJobs;
    // The column whose click picks a view's row; -1: any.
    int pickColumn = -1;
    // A view's row moved outside a job by no pick and not by the dialog
    // (a focus move, an editor closing, rows inserted, removed or sorted,
    // code): it goes back to the key shown.
    bool strayRow = false;
    bool rowCheckPosted = false;
    // What watches a view's row; let go with the selector's declaration.
    std::vector<QMetaObject::Connection> rowWatches;
    QPointer<QObject> pressWatch;

    // The dialog's word where the entry shown went when rows were
    // reordered; none: the row goes back to the key shown.
    std::function<void(int row)> follow;
    // The entry shown, held across a reordering of the rows.
    QPersistentModelIndex followed;

    bool picksIn(int column) const { return pickColumn < 0 || pickColumn == column; }

    ~Picked()
    {
        for (const QMetaObject::Connection &watch : rowWatches)
            QObject::disconnect(watch);
        delete pressWatch.data();
    }
};

namespace {

int keyOf(const QObject *selector)
{
    if (auto *group = qobject_cast<const QButtonGroup *>(selector))
        return group->checkedButton() ? group->buttons().indexOf(group->checkedButton()) : -1;
    if (auto *combo = qobject_cast<const QComboBox *>(selector))
        return combo->currentIndex();
    if (auto *view = qobject_cast<const QAbstractItemView *>(selector))
        return view->currentIndex().isValid() ? view->currentIndex().row() : -1;
    if (auto *spin = qobject_cast<const QSpinBox *>(selector))
        return spin->value();
    if (auto *edit = qobject_cast<const QLineEdit *>(selector)) {
        bool number = false;
        const int key = edit->text().toInt(&number);
        return number ? key : -1;
    }
    return -1;
}

// Whether a mouse button pressed on a view's viewport is still held (its
// click, a pick, is yet to come); calls back once it is let go.
class PressWatch : public QObject
{
public:
    PressWatch(QWidget *viewport, std::function<void()> released)
        : QObject(viewport), released(std::move(released))
    {
        viewport->installEventFilter(this);
    }

    bool held() const { return pressed && QGuiApplication::mouseButtons() != Qt::NoButton; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            pressed = true;
        if (event->type() == QEvent::MouseButtonRelease) {
            pressed = false;
            released();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> released;
    bool pressed = false;
};

} // namespace

SelectorPicks::SelectorPicks(MyDialog *owner)
    : owner(owner)
{
}

SelectorPicks::~SelectorPicks() = default;

void SelectorPicks::add(QObject *selector, std::function<int()> shown, std::function<bool()> shownReadWell,
                        PickRead read)
{
    auto picked = std::make_unique<Picked>();
    picked->widget = selector;
    picked->shown = std::move(shown);
    picked->shownReadWell = std::move(shownReadWell);
    picked->read = std::move(read);
    picked->readKey = keyOf(selector);
    picks.push_back(std::move(picked));
}

void SelectorPicks::declare(QButtonGroup *group, std::function<int()> shown, std::function<bool()> shownReadWell,
                            PickRead read)
{
    if (!group || pickedFor(group))
        return;
    add(group, std::move(shown), std::move(shownReadWell), std::move(read));
    // The button the user clicked; one clicked during a job is put back on
    // the choice being read (showKey) and read once the job has ended.
    QObject::connect(group, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), owner,
                     [this, group](QAbstractButton *button) { pick(group, group->buttons().indexOf(button)); });
}

void SelectorPicks::declare(QWidget *selector, std::function<int()> shown, std::function<bool()> shownReadWell,
                            PickRead read)
{
    if (!selector || pickedFor(selector))
        return;
    add(selector, std::move(shown), std::move(shownReadWell), std::move(read));
    if (auto *combo = qobject_cast<QComboBox *>(selector)) {
        // The item the user chose, also the one shown.
        QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), owner,
                         [this, combo](int index) { pick(combo, index); });
        // A change of item outside a job that the dialog did not make itself
        // (a key typed, a test's setCurrentIndex) is a pick too; during a
        // job it is the read's fill, and the user's choice comes as activated.
        QObject::connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), owner, [this, combo](int index) {
            const Picked *picked = pickedFor(combo);
            if (!filling && !owner->fillingDeviceCombo && picked && picked->changes != ChangeNoPick
                && (!owner->isThreadRunning() || picked->changes == ChangeAlwaysPicks))
                pick(combo, index);
        });
    } else if (auto *table = qobject_cast<QTableWidget *>(selector)) {
        QObject::connect(table, &QTableWidget::itemClicked, owner, [this, table](QTableWidgetItem *item) {
            if (item && pickedFor(table) && pickedFor(table)->picksIn(item->column()))
                pick(table, item->row());
        });
    } else if (auto *list = qobject_cast<QListWidget *>(selector)) {
        QObject::connect(list, &QListWidget::itemClicked, owner,
                         [this, list](QListWidgetItem *item) { pick(list, item ? list->row(item) : -1); });
    } else if (auto *view = qobject_cast<QAbstractItemView *>(selector)) {
        QObject::connect(view, &QAbstractItemView::clicked, owner, [this, view](const QModelIndex &index) {
            if (index.isValid() && pickedFor(view) && pickedFor(view)->picksIn(index.column()))
                pick(view, index.row());
        });
    }
    if (auto *view = qobject_cast<QAbstractItemView *>(selector))
        watchRow(*pickedFor(view), view);
    if (auto *spin = qobject_cast<QSpinBox *>(selector)) {
        // A number typed is picked once it is whole (Enter, or the box
        // left), not digit by digit; an arrow or wheel step is a pick.
        // No read fills the box: a change of its number is the user's, also
        // during a job (read once it has ended).
        spin->setKeyboardTracking(false);
        QObject::connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), owner,
                         [this, spin](int value) { pick(spin, value); });
        // Enter on the number shown picks it again (after its read failed).
        if (auto *edit = spin->findChild<QLineEdit *>())
            QObject::connect(edit, &QLineEdit::returnPressed, owner, [this, spin] { pick(spin, spin->value()); });
    } else if (auto *edit = qobject_cast<QLineEdit *>(selector)) {
        // A number picks as its edit ends, after the field's own corrections
        // to it: on Enter, also the number shown again (after its read
        // failed); on leaving the field, only a number other than the one
        // shown. A field the dialog disabled (a job's hold, a failed read)
        // loses its focus without a pick.
        auto entered = std::make_shared<bool>(false);
        QObject::connect(edit, &QLineEdit::returnPressed, owner, [entered] { *entered = true; });
        QObject::connect(edit, &QLineEdit::editingFinished, owner, [this, edit, entered] {
            const bool byEnter = std::exchange(*entered, false);
            const Picked *picked = pickedFor(edit);
            const int key = keyOf(edit);
            if (picked && edit->isEnabled() && (byEnter || key != shownOf(*picked)))
                pick(edit, key);
        });
    }
}

void SelectorPicks::watchRow(Picked &picked, QAbstractItemView *view)
{
    // Everything that moves the current row, also where the view's selection
    // tells nothing (rows inserted or removed above it, a sort).
    const auto moved = [this, view] { rowMoved(view); };
    if (QItemSelectionModel *selection = view->selectionModel())
        picked.rowWatches.push_back(
            QObject::connect(selection, &QItemSelectionModel::currentRowChanged, owner, moved));
    if (QAbstractItemModel *model = view->model()) {
        picked.rowWatches.push_back(QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, owner,
                                                     [this, view] { layoutAboutToChange(view); }));
        picked.rowWatches.push_back(
            QObject::connect(model, &QAbstractItemModel::layoutChanged, owner, [this, view] { layoutChanged(view); }));
        picked.rowWatches.push_back(QObject::connect(model, &QAbstractItemModel::rowsInserted, owner, moved));
        picked.rowWatches.push_back(QObject::connect(model, &QAbstractItemModel::rowsRemoved, owner, moved));
        picked.rowWatches.push_back(QObject::connect(model, &QAbstractItemModel::rowsMoved, owner, moved));
        picked.rowWatches.push_back(QObject::connect(model, &QAbstractItemModel::layoutChanged, owner, moved));
        picked.rowWatches.push_back(QObject::connect(model, &QAbstractItemModel::modelReset, owner, moved));
    }
    // A press moves the row before its click picks: the row is judged once
    // the button is let go.
    picked.pressWatch = new PressWatch(view->viewport(), [this, view] { postRowCheck(view); });
}

void SelectorPicks::rowMoved(QAbstractItemView *view)
{
    // During a job the rows are the job's to fill; the dialog's own setting
    // (a fill) and the base's are no stray move.
    Picked *picked = pickedFor(view);
    if (!picked || filling || owner->isThreadRunning())
        return;
    picked->strayRow = true;
    postRowCheck(view);
}

void SelectorPicks::layoutAboutToChange(QAbstractItemView *view)
{
    Picked *picked = pickedFor(view);
    if (!picked || !picked->follow || filling || owner->isThreadRunning() || !view->model())
        return;
    const int shown = shownOf(*picked);
    const bool listed = shown >= 0 && shown < view->model()->rowCount(view->rootIndex());
    picked->followed = listed ? QPersistentModelIndex(view->model()->index(shown, 0, view->rootIndex()))
                              : QPersistentModelIndex();
}

void SelectorPicks::layoutChanged(QAbstractItemView *view)
{
    Picked *picked = pickedFor(view);
    if (!picked || !picked->followed.isValid())
        return;
    const int row = picked->followed.row();
    picked->followed = QPersistentModelIndex();
    if (row != shownOf(*picked))
        picked->follow(row);
}

void SelectorPicks::postRowCheck(QWidget *view)
{
    Picked *picked = pickedFor(view);
    if (!picked || !picked->strayRow || picked->rowCheckPosted)
        return;
    picked->rowCheckPosted = true;
    // After the event that moved it: a click's pick comes first, and the view
    // has ended what it was doing with its rows.
    QMetaObject::invokeMethod(
        owner,
        [this, guard = QPointer<QWidget>(view)] {
            Picked *picked = pickedFor(guard);
            if (!picked)
                return;
            picked->rowCheckPosted = false;
            // A job started meanwhile settled it; a button still held on
            // the view is judged on its release.
            const auto *press = static_cast<const PressWatch *>(picked->pressWatch.data());
            if (picked->strayRow && !filling && !owner->isThreadRunning() && !(press && press->held()))
                showKey(picked->widget, shownOf(*picked));
        },
        Qt::QueuedConnection);
}

void SelectorPicks::setChanges(QWidget *selector, Changes changes)
{
    if (Picked *picked = pickedFor(selector))
        picked->changes = changes;
}

void SelectorPicks::followEntry(QWidget *selector, std::function<void(int row)> moved)
{
    if (Picked *picked = pickedFor(selector))
        picked->follow = std::move(moved);
}

void SelectorPicks::pickInColumn(QWidget *selector, int column)
{
    if (Picked *picked = pickedFor(selector))
        picked->pickColumn = column;
}

QVector<QWidget *> SelectorPicks::declared() const
{
    QVector<QWidget *> out;
    for (const std::unique_ptr<Picked> &picked : picks) {
        if (auto *widget = qobject_cast<QWidget *>(picked->widget.data()))
            out << widget;
    }
    return out;
}

QVector<QButtonGroup *> SelectorPicks::declaredGroups() const
{
    QVector<QButtonGroup *> out;
    for (const std::unique_ptr<Picked> &picked : picks) {
        if (auto *group = qobject_cast<QButtonGroup *>(picked->widget.data()))
            out << group;
    }
    return out;
}

SelectorPicks::Picked *SelectorPicks::pickedFor(const QObject *selector)
{
    for (const std::unique_ptr<Picked> &picked : picks) {
        if (picked->widget == selector)
            return picked.get();
    }
    return nullptr;
}

const SelectorPicks::Picked *SelectorPicks::pickedFor(const QObject *selector) const
{
    return const_cast<SelectorPicks *>(this)->pickedFor(selector);
}

bool SelectorPicks::declaredBefore(const QObject *first, const QObject *second) const
{
    for (const std::unique_ptr<Picked> &picked : picks) {
        if (picked->widget == second)
            return false;
        if (picked->widget == first)
            return true;
    }
    return false;
}

int SelectorPicks::shownOf(const Picked &picked) const
{
    return picked.shown ? picked.shown() : picked.readKey;
}

int SelectorPicks::shownKey(const QObject *selector) const
{
    const Picked *picked = pickedFor(selector);
    return picked ? shownOf(*picked) : -1;
}

void SelectorPicks::showKey(QObject *selector, int key)
{
    if (Picked *picked = pickedFor(selector))
        picked->strayRow = false;
    if (!selector || keyOf(selector) == key)
        return;
    const bool was = std::exchange(filling, true);
    if (auto *group = qobject_cast<QButtonGroup *>(selector)) {
        if (QAbstractButton *button = group->buttons().value(key))
            button->setChecked(true);
    } else if (auto *combo = qobject_cast<QComboBox *>(selector)) {
        combo->setCurrentIndex(key);
    } else if (auto *view = qobject_cast<QAbstractItemView *>(selector)) {
        if (key < 0 || !view->model() || key >= view->model()->rowCount(view->rootIndex())) {
            view->clearSelection();
            if (view->selectionModel())
                view->selectionModel()->clearCurrentIndex();
        } else {
            const int column = qMax(0, view->currentIndex().column());
            view->setCurrentIndex(view->model()->index(key, column, view->rootIndex()));
        }
    } else if (auto *spin = qobject_cast<QSpinBox *>(selector)) {
        spin->setValue(key);
    } else if (auto *edit = qobject_cast<QLineEdit *>(selector)) {
        edit->setText(key < 0 ? QString() : QString::number(key));
    }
    filling = was;
}

void SelectorPicks::pick(QObject *selector, int key)
{
    Picked *picked = pickedFor(selector);
    if (!picked || key < 0 || filling)
        return;
    const int shown = shownOf(*picked);
    if (owner->isThreadRunning()) {
        // The key being read, or the one shown picked again: nothing new,
        // and a pick of another key made before in this selector is undone.
        if (key == shown) {
            if (pendingSelector == selector) {
                pendingSelector = nullptr;
                pendingKey = -1;
            }
            return;
        }
        // A pick waiting in a selector declared before this one (a device,
        // an area) chose what this one lists: it stays, this one is dropped.
        if (pendingSelector && pendingSelector != selector && declaredBefore(pendingSelector, selector)) {
            showKey(selector, shown);
            return;
        }
        // Read once the job has ended; meanwhile the selector shows what
        // the dialog shows.
        pendingSelector = selector;
        pendingKey = key;
        showKey(selector, shown);
        return;
    }
    if (!MyDialog::pickReads(key, shown, key == shown && picked->shownReadWell && picked->shownReadWell())) {
        showKey(selector, key);
        return;
    }
    takePick(*picked, key);
}

void SelectorPicks::takePick(Picked &picked, int key)
{
    showKey(picked.widget, key);
    picked.readKey = key;
    if (picked.read)
        picked.read(key);
}

void SelectorPicks::syncShown()
{
    for (const std::unique_ptr<Picked> &picked : picks) {
        if (!picked->widget)
            continue;
        // A row moved by no pick is not what the dialog shows: back first.
        if (picked->strayRow)
            showKey(picked->widget, shownOf(*picked));
        // A number the user typed and did not pick (no Enter, the field not
        // left) was never read: the key shown stays the one read, and the
        // typed number, picked later, is read. What the dialog set itself
        // (setText) is shown.
        auto *edit = qobject_cast<QLineEdit *>(picked->widget.data());
        if (edit && edit->isModified() && keyOf(edit) != shownOf(*picked))
            continue;
        picked->readKey = keyOf(picked->widget);
    }
}

void SelectorPicks::jobEnded()
{
    syncShown();
    // A row the dialog keeps itself is shown as the job left that key, also
    // where the view's row moved while the job ran (a focus move, an editor
    // closing over a table left enabled).
    for (const std::unique_ptr<Picked> &picked : picks) {
        if (picked->shown && qobject_cast<QAbstractItemView *>(picked->widget.data()) && !owner->isThreadRunning())
            showKey(picked->widget, shownOf(*picked));
    }
    if (!pendingSelector || owner->isThreadRunning())
        return;
    QObject *selector = pendingSelector;
    const int key = std::exchange(pendingKey, -1);
    pendingSelector = nullptr;
    if (Picked *picked = pickedFor(selector)) {
        if (key != shownOf(*picked) || !picked->shownReadWell || !picked->shownReadWell())
            takePick(*picked, key);
    }
}
