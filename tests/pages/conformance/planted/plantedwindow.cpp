/*
 * Builds a window that reads a two-byte delay record from the device, shows it on a canvas and, in
 * two of its four variants, saves it back. refresh() and the save button each set the job number
 * and start the thread; run() then reads or writes by that number and queues a good read to the
 * canvas. DialogRead is told when a read is dropped and when one lands. row() gives the harness
 * each variant, either hosted in a page or opened from a page's canvas menu through opener().
 */
#include "plantedwindow.h"

#include "busoperation.h"
#include "dialogread.h"
#include "hostedwindow.h"
#include "mydialog.h"
#include "mymainwindow.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QtTest>

namespace PlantedWindow {

namespace {

// The planted pages' delay read and save (declared by Planted::declareOperations).
const BusOperation getDelay =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Delay"), 0x3000}.replying(2);
const BusOperation saveDelay{BusOperation::Writes, QStringLiteral("Save Delay"), 0x3002, {}, 0, 0};

// Paints the delay it holds and says what it paints; a click adds a step,
// as a canvas's click places a table.
class DelayCanvas : public QWidget
{
public:
    explicit DelayCanvas(QWidget *parent) : QWidget(parent)
    {
        setMinimumSize(200, 120);
        draw(QByteArray());
    }

    // The description is what the harness compares, so each change of the record must come through
    // here. Bytes 05 02 give "delay 5 min, 2 steps"; fewer than two bytes give "no delay". Reading
    // them as uchar keeps a byte of 80 or more from showing as negative.
    void draw(const QByteArray &record)
    {
        held = record;
        setAccessibleDescription(record.size() < 2 ? QStringLiteral("no delay")
                                                   : QStringLiteral("delay %1 min, %2 steps")
                                                         .arg(uchar(record.at(0)))
                                                         .arg(uchar(record.at(1))));
        update();
    }

    const QByteArray &record() const { return held; }
    // Whether a press is taken now (false: the window's save writes).
    std::function<bool()> takesPress = [] { return true; };

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // With no full record there is no steps byte to raise, so a press on an empty canvas
        // changes nothing.
        if (event->button() == Qt::LeftButton && held.size() >= 2 && takesPress()) {
            // Counts within one byte: 02 becomes 03, and FF goes round to 00.
            held[1] = char(uchar(held.at(1)) + 1);
            draw(held);
        }
    }

private:
    QByteArray held;
};

class Window : public MyMainWindow
{
public:
    explicit Window(Fault fault, QWidget *parent = nullptr)
        : MyMainWindow(parent)
        , delayRead(this, QStringLiteral("Data have not been read yet,it can not be modified,Please read again!"))
    {
        setObjectName(pageName(fault));
        auto *central = new QWidget(this);
        auto *column = new QVBoxLayout(central);
        canvas = new DelayCanvas(central);
        canvas->setObjectName(QStringLiteral("delayCanvas"));
        column->addWidget(canvas, 1);
        setCentralWidget(central);
        if (fault != Fault::CanvasLiveOverFailedRead)
            delayRead.showIn({canvas});
        if (fault == Fault::OpenedByPage || fault == Fault::CanvasPressedDuringSave) {
            // The save: a button of an icon alone, as the diagram editor's.
            save = new QPushButton(central);
            save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
            column->insertWidget(0, save);
            // The record and the job number are set before the thread starts, since run() reads
            // both. What is sent is the record as it stood at the click: a press taken later
            // changes the canvas, not the bytes going out.
            connect(save, &QPushButton::clicked, this, [this] {
                if (isThreadRunning())
                    return;
                // The canvas stays live through the save, as the diagram
                // editor's does: its own guard holds it.
                saved = canvas->record();
                job = 2;
                startThread();
            });
            if (fault == Fault::OpenedByPage)
                canvas->takesPress = [this] { return !isThreadRunning(); };
        }
    }
    // Called here because run() uses saved and delayRead, which are destroyed once this body ends.
    ~Window() override { threadStop(); }

    void refresh() override
    {
        if (isThreadRunning())
            return;
        // The old read is dropped and the canvas emptied before the new one starts, so a failed
        // read leaves "no delay" and not the values read before.
        delayRead.forget();
        canvas->draw(QByteArray());
        setBusy(true);
        job = 1;
        startThread();
    }

    void run() override
    {
        if (job == 2) {
            const BusReply reply = callDevice(saveDelay, subnetId, deviceId, saved);
            emit signalsMessage(reply.ok() ? QStringLiteral("Success!") : reply.message(saveDelay),
                                reply.ok() ? InfoSuccess : InfoFailure);
            return;
        }
        const BusReply reply = callDevice(getDelay, subnetId, deviceId);
        // A failed read returns before landed(), so delayRead is never told of a good read.
        if (!reply.ok()) {
            emit signalsMessage(reply.message(getDelay), InfoFailure);
            return;
        }
        // Bytes past the second are dropped; the canvas shows just these two. The record is
        // captured by value, as the queued call runs later, in the canvas's own thread.
        const QByteArray record = reply.content().left(2);
        QPointer<DelayCanvas> shown(canvas);
        QMetaObject::invokeMethod(canvas, [shown, record] {
            if (shown)
                shown->draw(record);
        }, Qt::QueuedConnection);
        delayRead.landed();
    }

    DelayCanvas *canvas;
    QPushButton *save = nullptr;
    QByteArray saved;
    DialogRead delayRead;
};

} // namespace

// The page is returned without a parent, so the caller owns it. Each pick of the menu item calls
// make again and opens another window.
MyDialog *opener(const QString &name, const QString &action, std::function<MyMainWindow *(QWidget *page)> make)
{
    auto *page = new MyDialog;
    page->setObjectName(name);
    auto *column = new QVBoxLayout(page);
    auto *canvas = new QWidget(page);
    canvas->setMinimumSize(200, 120);
    canvas->setContextMenuPolicy(Qt::CustomContextMenu);
    column->addWidget(canvas);
    QObject::connect(canvas, &QWidget::customContextMenuRequested, page, [page, canvas, action, make] {
        // popup() returns at once, so the menu can't be a local object; it deletes itself when
        // closed.
        auto *menu = new QMenu(canvas);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(action, page, [page, make] {
            MyMainWindow *window = make(page);
            window->setWindowFlag(Qt::Window);
            // The device is handed over before refresh(), whose read is addressed by subnetId and
            // deviceId.
            page->handDeviceTo(*window);
            window->show();
            window->refresh();
        });
        menu->popup(QCursor::pos());
    });
    return page;
}

// The test program finds a page by comparing this name with its argument, so no two faults may
// share one. An unlisted value gives an empty string.
QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedWindowSound");
    case Fault::CanvasLiveOverFailedRead: return QStringLiteral("PlantedWindowCanvasLive");
    case Fault::OpenedByPage: return QStringLiteral("PlantedWindowOpenedByPage");
    case Fault::CanvasPressedDuringSave: return QStringLiteral("PlantedWindowPressedDuringSave");
    }
    return QString();
}

// A fault missing here can't be run by name, since the test program looks through this list alone.
QVector<Fault> faults()
{
    return {Fault::None, Fault::CanvasLiveOverFailedRead, Fault::OpenedByPage, Fault::CanvasPressedDuringSave};
}

Conformance::Row row(Fault fault)
{
    using namespace Conformance;
    Row out;
    out.pageClass = pageName(fault);
    out.type = 600;
    if (fault == Fault::OpenedByPage || fault == Fault::CanvasPressedDuringSave) {
        // The page reads nothing; the window it opens reads the delay and
        // saves it, answered with the status.
        out.make = [fault] {
            // fault is captured by value because both calls run after row() has returned.
            return opener(pageName(fault), QStringLiteral("Open Delay Window"),
                          [fault](QWidget *page) { return new Window(fault, page); });
        };
        out.answers << Row::Answer{0x3000, QByteArray(), bytes("05 02")}
                    << Row::Answer{0x3002, QByteArray(), bytes("F8"), true};
        // Found by name: the canvas class has no meta-object of its own.
        const auto canvasOf = [](QWidget *window) { return window->findChild<QWidget *>(QStringLiteral("delayCanvas")); };
        // The text must equal the action given to opener() above. A click on the canvas turns the
        // answered 05 02 into 05 03, "delay 5 min, 3 steps", and the save is found by type alone,
        // being the one push button Window creates.
        out.canvasWindows << Row::CanvasWindow{
            QStringLiteral("Open Delay Window"),
            [canvasOf](QWidget *window) { QTest::mouseClick(canvasOf(window), Qt::LeftButton); },
            canvasOf,
            [](QWidget *) { return QPoint(20, 20); },
            [](QWidget *window) -> QAbstractButton * { return window->findChild<QPushButton *>(); },
            [canvasOf](QWidget *window) { return canvasOf(window)->accessibleDescription(); }};
        return out;
    }
    out.make = [fault] {
        auto *window = new Window(fault);
        auto *host = new HostedWindow(window, [](MyMainWindow *opened, bool) { opened->refresh(); });
        HostedWindow::gather(window, QStringLiteral("Delay"), {window->canvas});
        // Must stay the same text as draw() gives an empty record.
        window->canvas->setProperty("conformanceDrawnInput", QStringLiteral("no delay"));
        return host;
    };
    // The delay's minutes and steps, both drawn.
    out.reads << read(0x3000, QByteArray(), 2, QStringLiteral("Delay"), QStringLiteral("Failed To Get Delay!"))
                     .showing({numberAt(0), numberAt(1)});
    return out;
}

} // namespace PlantedWindow
