// Every test program watches the picks of its pages: a read a dialog starts
// while a pick signal of one of its widgets is being delivered, a widget the
// dialog base was not told of (MyDialog::declaredSelectors, a radio of its
// declaredButtonGroups), fails the test that made the pick; a save (a
// control's command sent as it changes) is no read of a pick. The base wires each declared selector's pick (read the
// key picked, again after a failed read, a pick during a job kept for after
// it); a page that connects such a signal to a job of its own goes around
// it, however the connect is spelled or wherever the slot stands (a helper's
// connect, a slot in another file, a signal it emits on, a call it queues
// or a zero timer it starts). Every signal of the program is seen through
// Qt's signal-spy callbacks.
#include "pickwatcher.h"

#include "jobstartwatch.h"
#include "mydialog.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVector>
#include <QtTest>

// Qt's own hooks for every signal emitted (QtCore exports them; QTest's
// signal dump uses them too).
struct QSignalSpyCallbackSet
{
    typedef void (*BeginCallback)(QObject *caller, int signal_or_method_index, void **argv);
    typedef void (*EndCallback)(QObject *caller, int signal_or_method_index);
    BeginCallback signal_begin_callback, slot_begin_callback;
    EndCallback signal_end_callback, slot_end_callback;
};
void Q_CORE_EXPORT qt_register_signal_spy_callbacks(QSignalSpyCallbackSet *callback_set);

namespace {

struct PickSignal
{
    const QMetaObject *of;
    // Its signal index (what the callbacks pass).
    int index;
    // Emitted only by the user's hand (a click, an item activated, Enter),
    // never by code setting the widget: a job the slot leaves for later (a
    // queued call, a zero timer) is still the pick's.
    bool byHand;
};

// The signals by which a user picks what a page reads.
const QVector<PickSignal> &pickSignals()
{
    static const QVector<PickSignal> all = [] {
        QVector<PickSignal> out;
        static const QList<QByteArray> byHand{"activated", "textActivated", "clicked", "pressed", "itemClicked",
                                              "itemPressed", "itemActivated", "cellClicked", "buttonClicked",
                                              "idClicked", "returnPressed", "editingFinished"};
        const auto add = [&out](const QMetaObject &of, std::initializer_list<const char *> signatures) {
            for (const char *signature : signatures) {
                const int method = of.indexOfSignal(signature);
                Q_ASSERT(method >= 0);
                // The callbacks name a signal by its place among the signals
                // of the class and its bases (signals come first in each).
                int index = 0;
                for (int i = 0; i < method; ++i)
                    index += of.method(i).methodType() == QMetaMethod::Signal ? 1 : 0;
                out << PickSignal{&of, index, byHand.contains(of.method(method).name())};
            }
        };
        add(QComboBox::staticMetaObject, {"activated(int)", "activated(QString)", "textActivated(QString)",
                                          "currentIndexChanged(int)", "currentIndexChanged(QString)",
                                          "currentTextChanged(QString)"});
        add(QAbstractItemView::staticMetaObject, {"clicked(QModelIndex)", "activated(QModelIndex)", "pressed(QModelIndex)"});
        add(QItemSelectionModel::staticMetaObject, {"currentChanged(QModelIndex,QModelIndex)",
                                                    "currentRowChanged(QModelIndex,QModelIndex)"});
        add(QTableWidget::staticMetaObject, {"itemClicked(QTableWidgetItem*)", "itemPressed(QTableWidgetItem*)",
                                             "itemActivated(QTableWidgetItem*)",
                                             "currentItemChanged(QTableWidgetItem*,QTableWidgetItem*)",
                                             "cellClicked(int,int)", "currentCellChanged(int,int,int,int)"});
        add(QListWidget::staticMetaObject, {"itemClicked(QListWidgetItem*)", "itemPressed(QListWidgetItem*)",
                                            "itemActivated(QListWidgetItem*)",
                                            "currentItemChanged(QListWidgetItem*,QListWidgetItem*)",
                                            "currentRowChanged(int)"});
        add(QButtonGroup::staticMetaObject, {"buttonClicked(QAbstractButton*)", "buttonClicked(int)", "idClicked(int)",
                                             "buttonToggled(QAbstractButton*,bool)", "buttonToggled(int,bool)",
                                             "idToggled(int,bool)"});
        add(QAbstractButton::staticMetaObject, {"clicked(bool)", "toggled(bool)"});
        add(QSpinBox::staticMetaObject, {"valueChanged(int)", "valueChanged(QString)", "textChanged(QString)"});
        add(QAbstractSpinBox::staticMetaObject, {"editingFinished()"});
        add(QLineEdit::staticMetaObject, {"editingFinished()", "returnPressed()"});
        return out;
    }();
    return all;
}

// A pick being delivered: the widget picked in (a view's, a spin box's, a
// group's button), the dialog it stands in and whether the dialog declared
// it; none of those when the signal picks nothing (a push button's click).
struct Delivery
{
    QObject *sender = nullptr;
    int index = -1;
    QPointer<QWidget> widget;
    QPointer<MyDialog> dialog;
    bool declared = true;
    bool byHand = false;
    QString name;
};

QVector<Delivery> &delivering()
{
    static QVector<Delivery> stack;
    return stack;
}

const PickSignal *pickSignal(QObject *sender, int index)
{
    for (const PickSignal &one : pickSignals()) {
        if (one.index == index && sender->metaObject()->inherits(one.of))
            return &one;
    }
    return nullptr;
}

// The widget a pick signal picks in: a selection model's view, a spin box's
// own line edit's box, a button group's radios; null for no pick (a push
// button, a check box).
QWidget *pickedIn(QObject *sender)
{
    if (auto *group = qobject_cast<QButtonGroup *>(sender)) {
        const QList<QAbstractButton *> buttons = group->buttons();
        for (QAbstractButton *button : buttons) {
            if (qobject_cast<QRadioButton *>(button))
                return button;
        }
        return nullptr;
    }
    if (qobject_cast<QItemSelectionModel *>(sender)) {
        for (QObject *up = sender->parent(); up; up = up->parent()) {
            if (auto *view = qobject_cast<QAbstractItemView *>(up))
                return view;
        }
        return nullptr;
    }
    if (qobject_cast<QAbstractButton *>(sender))
        return qobject_cast<QRadioButton *>(sender);
    auto *widget = qobject_cast<QWidget *>(sender);
    if (qobject_cast<QLineEdit *>(widget)) {
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget->parentWidget()))
            return spin;
        // A combo's own line edit picks as the combo.
        if (auto *combo = qobject_cast<QComboBox *>(widget->parentWidget()))
            return combo;
    }
    return widget;
}

MyDialog *dialogOf(QWidget *widget)
{
    for (QWidget *up = widget; up; up = up->parentWidget()) {
        if (auto *dialog = qobject_cast<MyDialog *>(up))
            return dialog;
    }
    return nullptr;
}

// Whether widget is one of the dialog's declared selectors, or stands in
// one (a combo's line edit, a spin box's), or is a radio of a declared group.
bool declaredIn(const MyDialog *dialog, QWidget *widget)
{
    const QVector<QWidget *> declared = dialog->declaredSelectors();
    for (QWidget *up = widget; up && up != dialog; up = up->parentWidget()) {
        if (declared.contains(up))
            return true;
    }
    auto *button = qobject_cast<QAbstractButton *>(widget);
    for (const QButtonGroup *group : dialog->declaredButtonGroups()) {
        if (button && group->buttons().contains(button))
            return true;
    }
    return false;
}

QString signalName(QObject *sender, int index)
{
    const QMetaObject *of = sender->metaObject();
    for (int i = 0, signal = 0; i < of->methodCount(); ++i) {
        if (of->method(i).methodType() != QMetaMethod::Signal)
            continue;
        if (signal++ == index)
            return QString::fromLatin1(of->method(i).name());
    }
    return QString::number(index);
}

bool onGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Undeclared picks by hand whose delivery has ended, until the calls and
// zero timers their slots left have run.
QVector<Delivery> &lately()
{
    static QVector<Delivery> list;
    return list;
}

// Calls and timer events delivered while an undeclared pick by hand was
// lately made: the work its slot left for later runs inside one.
int deferredDepth = 0;

class DeferredWork : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (lately().isEmpty() || !onGuiThread()
            || (event->type() != QEvent::MetaCall && event->type() != QEvent::Timer))
            return false;
        ++deferredDepth;
        watched->event(event);
        --deferredDepth;
        return true;
    }
};

void watchDeferredWork()
{
    static QPointer<DeferredWork> watch;
    if (watch || !QCoreApplication::instance())
        return;
    watch = new DeferredWork;
    watch->moveToThread(QCoreApplication::instance()->thread());
    QCoreApplication::instance()->installEventFilter(watch);
}

bool expecting = false;
QStringList expected;

void signalBegins(QObject *sender, int index, void **)
{
    if (!onGuiThread())
        return;
    const PickSignal *signal = pickSignal(sender, index);
    if (!signal)
        return;
    Delivery delivery;
    delivery.sender = sender;
    delivery.index = index;
    delivery.byHand = signal->byHand;
    if (QWidget *widget = pickedIn(sender)) {
        if (MyDialog *dialog = dialogOf(widget)) {
            delivery.widget = widget;
            delivery.dialog = dialog;
            delivery.declared = declaredIn(dialog, widget);
            delivery.name = QStringLiteral("%1 %2::%3 of %4")
                                .arg(QString::fromLatin1(dialog->metaObject()->className()),
                                     QString::fromLatin1(sender->metaObject()->className()),
                                     signalName(sender, index),
                                     widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                                     : widget->objectName());
        }
    }
    delivering() << delivery;
}

void signalEnds(QObject *sender, int index)
{
    if (!onGuiThread())
        return;
    QVector<Delivery> &stack = delivering();
    for (int i = stack.size() - 1; i >= 0; --i) {
        if (stack.at(i).sender != sender || stack.at(i).index != index)
            continue;
        const Delivery ended = stack.takeAt(i);
        if (!ended.declared && ended.byHand && ended.dialog) {
            // A zero timer started now fires after those the slot started.
            watchDeferredWork();
            lately() << ended;
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                if (!lately().isEmpty())
                    lately().removeFirst();
            });
        }
        return;
    }
}

// A read of dialog starting inside an undeclared pick of its own (a save
// is a control's own command, sent as it changes: no pick of what is read).
void jobStarts(const MyDialog *dialog, bool saves)
{
    if (saves)
        return;
    for (const QVector<Delivery> *list : {&delivering(), &lately()}) {
        // What a pick left for later is what runs inside a call or timer
        // event; the test's own next act comes outside any.
        if (list == &lately() && deferredDepth == 0)
            continue;
        for (const Delivery &one : *list) {
            if (one.declared || one.dialog != dialog)
                continue;
            const QString what = QStringLiteral("a job started %1 %2: a pick that reads is declared to the dialog "
                                                "base (declareSelector), which wires it")
                                     .arg(list == &lately() ? QStringLiteral("by what was left by") : QStringLiteral("while delivering"),
                                          one.name);
            if (expecting) {
                expected << what;
                return;
            }
            qWarning("%s", qPrintable(what));
            if (QTest::currentTestFunction())
                QTest::qFail(qPrintable(what), __FILE__, __LINE__);
            return;
        }
    }
}

QSignalSpyCallbackSet callbacks{signalBegins, nullptr, signalEnds, nullptr};

const bool installed = [] {
    qt_register_signal_spy_callbacks(&callbacks);
    watchJobStarts(jobStarts);
    return true;
}();

} // namespace

PickWatcher::Expected::Expected()
{
    expecting = true;
    expected.clear();
}

PickWatcher::Expected::~Expected()
{
    expecting = false;
    expected.clear();
}

QStringList PickWatcher::Expected::faults() const
{
    return expected;
}
