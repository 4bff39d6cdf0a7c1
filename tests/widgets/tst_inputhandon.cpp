// An input event one widget hands on to another reaches it once: what the
// receiver leaves never comes back to the sender.

#include "inputhandon.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Hands every input it gets on to its child, as a table hands a typed key
// to its cell's editor; counts what reaches it.
class Sender : public QWidget
{
public:
    QWidget *child = nullptr;
    int received = 0;
    // What the last hand-on answered.
    bool handedOn = false;
    // Stops a run that would otherwise end in a stack overflow.
    static constexpr int enough = 50;

protected:
    bool event(QEvent *event) override
    {
        if (!isInput(event->type()))
            return QWidget::event(event);
        if (++received < enough)
            handedOn = InputHandOn::deliver(child, event);
        event->accept();
        return true;
    }

public:
    static bool isInput(QEvent::Type type)
    {
        return type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::Wheel
               || type == QEvent::ContextMenu;
    }
};

// Takes or leaves each input; counts what reaches it.
class Receiver : public QWidget
{
public:
    using QWidget::QWidget;
    bool takes = false;
    int received = 0;

protected:
    bool event(QEvent *event) override
    {
        if (!Sender::isInput(event->type()))
            return QWidget::event(event);
        ++received;
        event->setAccepted(takes);
        return true;
    }
};

std::unique_ptr<QEvent> made(const QString &kind)
{
    const QPoint at(5, 5);
    if (kind == QLatin1String("key"))
        return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    if (kind == QLatin1String("mouse press"))
        return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton, Qt::LeftButton,
                                             Qt::NoModifier);
    if (kind == QLatin1String("wheel"))
        return std::make_unique<QWheelEvent>(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                             Qt::NoScrollPhase, false);
    return std::make_unique<QContextMenuEvent>(QContextMenuEvent::Mouse, at, at);
}

} // namespace

class TestInputHandOn : public QObject
{
    Q_OBJECT

private slots:
    // The receiver a child of the sender, as an editor lies inside its
    // table: what it leaves is dropped, once, and the sender hears no more
    // of it; what it takes is taken.
    void reachesItsReceiverOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("takes");
        for (const char *kind : {"key", "mouse press", "wheel", "context menu"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, left").arg(QLatin1String(kind)))) << kind << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, taken").arg(QLatin1String(kind)))) << kind << true;
        }
    }

    void reachesItsReceiverOnce()
    {
        QFETCH(QString, kind);
        QFETCH(bool, takes);
        QWidget window;
        auto *sender = new Sender;
        sender->setParent(&window);
        // A widget between them, as a table's viewport lies between it and
        // its editors.
        auto *between = new QWidget(sender);
        auto *receiver = new Receiver(between);
        receiver->takes = takes;
        sender->child = receiver;
        window.resize(200, 200);
        sender->resize(200, 200);
        between->resize(100, 100);
        receiver->resize(50, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const std::unique_ptr<QEvent> event = made(kind);
        QApplication::sendEvent(sender, event.get());
        QCOMPARE(sender->received, 1);
        QCOMPARE(receiver->received, 1);
        QCOMPARE(sender->handedOn, takes);
        // The sender's own event is its own: it took it.
        QVERIFY(event->isAccepted());
    }
};

QTEST_MAIN(TestInputHandOn)
#include "tst_inputhandon.moc"
