#include "plantedwindow.h"

#include "busoperation.h"
#include "dialogread.h"
#include "hostedwindow.h"
#include "mymainwindow.h"

#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace PlantedWindow {

namespace {

// The planted pages' delay read (declared by Planted::declareOperations).
const BusOperation getDelay =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Delay"), 0x3000}.replying(2);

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

    void draw(const QByteArray &record)
    {
        held = record;
        setAccessibleDescription(record.size() < 2 ? QStringLiteral("no delay")
                                                   : QStringLiteral("delay %1 min, %2 steps")
                                                         .arg(uchar(record.at(0)))
                                                         .arg(uchar(record.at(1))));
        update();
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && held.size() >= 2) {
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
    explicit Window(Fault fault)
        : delayRead(this, QStringLiteral("Data have not been read yet,it can not be modified,Please read again!"))
    {
        setObjectName(pageName(fault));
        auto *central = new QWidget(this);
        auto *column = new QVBoxLayout(central);
        canvas = new DelayCanvas(central);
        column->addWidget(canvas, 1);
        setCentralWidget(central);
        if (fault != Fault::CanvasLiveOverFailedRead)
            delayRead.showIn({canvas});
    }
    ~Window() override { threadStop(); }

    void refresh() override
    {
        if (isThreadRunning())
            return;
        delayRead.forget();
        canvas->draw(QByteArray());
        setBusy(true);
        job = 1;
        startThread();
    }

    void run() override
    {
        const BusReply reply = callDevice(getDelay, subnetId, deviceId);
        if (!reply.ok()) {
            emit signalsMessage(reply.message(getDelay), InfoFailure);
            return;
        }
        const QByteArray record = reply.content().left(2);
        QPointer<DelayCanvas> shown(canvas);
        QMetaObject::invokeMethod(canvas, [shown, record] {
            if (shown)
                shown->draw(record);
        }, Qt::QueuedConnection);
        delayRead.landed();
    }

    DelayCanvas *canvas;
    DialogRead delayRead;
};

} // namespace

QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedWindowSound");
    case Fault::CanvasLiveOverFailedRead: return QStringLiteral("PlantedWindowCanvasLive");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::None, Fault::CanvasLiveOverFailedRead};
}

Conformance::Row row(Fault fault)
{
    using namespace Conformance;
    Row out;
    out.pageClass = pageName(fault);
    out.type = 600;
    out.make = [fault] {
        auto *window = new Window(fault);
        auto *host = new HostedWindow(window, [](MyMainWindow *opened, bool) { opened->refresh(); });
        HostedWindow::gather(window, QStringLiteral("Delay"), {window->canvas});
        window->canvas->setProperty("conformanceDrawnInput", QStringLiteral("no delay"));
        return host;
    };
    // The delay's minutes and steps, both drawn.
    out.reads << read(0x3000, QByteArray(), 2, QStringLiteral("Delay"), QStringLiteral("Failed To Get Delay!"))
                     .showing({numberAt(0), numberAt(1)});
    return out;
}

} // namespace PlantedWindow
