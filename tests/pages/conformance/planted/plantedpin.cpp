/*
 * Provides a window, opened by a page's button, that holds four pin records read from a device.
 * refresh() starts the read job, whose worker queues the 32 bytes back to the window's own thread;
 * from there the canvas menu hands them to a dialog that edits one level at a time. The dialog's
 * bytes are taken back if Apply changed them, and the save button copies them for the write job.
 * The fault changes what the dialog's label tells, and row() describes the whole path to the
 * conformance run.
 */
#include "plantedpin.h"
#include "plantedwindow.h"

#include "busoperation.h"
#include "operationkinds.h"
#include "mydialog.h"
#include "mymainwindow.h"
#include "userprompt.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

namespace PlantedPin {

namespace {

constexpr quint16 getPins = 0x3070;
constexpr quint16 savePins = 0x3072;
// Pin n, counted from 0, starts at byte n * pinWidth and has its level levelOfPin bytes further
// on: for n = 2 that is 2 * 8 + 4 = 20. Four pins make the 32 bytes that readPins expects.
constexpr int pinWidth = 8;
constexpr int levelOfPin = 4;
const BusOperation readPins = BusOperation{BusOperation::Reads, QStringLiteral("Get Pins"), getPins}.replying(32);
const BusOperation writePins{BusOperation::Writes, QStringLiteral("Save Pins"), savePins, {}, 0, 0};

// The pin chooser, the level's slider and its label, and Apply.
class PinDialog : public MyDialog
{
public:
    PinDialog(Fault fault, const QByteArray &record, QWidget *parent)
        : MyDialog(parent)
        , fault(fault)
        , pins(record)
    {
        auto *column = new QVBoxLayout(this);
        chooser = new QComboBox(this);
        chooser->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
        slider = new QSlider(Qt::Horizontal, this);
        slider->setRange(0, 100);
        label = new QLabel(this);
        auto *apply = new QPushButton(QStringLiteral("Apply"), this);
        for (QWidget *widget : std::initializer_list<QWidget *>{chooser, slider, label, apply})
            column->addWidget(widget);
        // Connected after the items are added, as filling the box changes its index while slider
        // and label do not exist yet. The first pin is shown by the showPin(0) at the end.
        connect(chooser, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int pin) { showPin(pin); });
        connect(slider, &QSlider::valueChanged, this, [this](int value) { label->setText(QStringLiteral("%1%").arg(value)); });
        // actionTriggered comes from the user's keys, wheel and mouse and not from setValue(), so
        // showing a pin does not count as a touch. It is emitted before the slider takes its new
        // value, which is why the label is written by a queued call.
        connect(slider, &QSlider::actionTriggered, this, [this](int action) {
            if (action == QAbstractSlider::SliderNoAction)
                return;
            touched = true;
            // A key at the end moves nothing: the label is told anew.
            if (this->fault != Fault::EndUnfollowed)
                QMetaObject::invokeMethod(this, [this] { label->setText(QStringLiteral("%1%").arg(slider->value())); },
                                          Qt::QueuedConnection);
        });
        connect(apply, &QPushButton::clicked, this, [this] {
            // Without a touch Apply changes nothing, so a level of 150 stays 150 though the slider
            // stands at 100. The size test keeps the write inside a short record.
            if (touched && pins.size() >= (current + 1) * pinWidth) {
                pins[current * pinWidth + levelOfPin] = char(slider->value());
                applied = true;
            }
        });
        showPin(0);
    }

    QByteArray pins;
    bool applied = false;

private:
    void showPin(int pin)
    {
        current = pin;
        // Choosing another pin drops a touch that was not applied.
        touched = false;
        // A record too short for the pin gives level 0. The cast to uchar keeps high levels
        // positive: 0x96 is 150, not -106.
        const int level = pins.size() >= (pin + 1) * pinWidth ? uchar(pins.at(pin * pinWidth + levelOfPin)) : 0;
        // The slider comes before the label, because setValue() caps the level and valueChanged
        // then writes the capped number. For 150 the label first gets "100%" and the next line
        // puts "150%" there, or "100%" again under ShownClamped.
        slider->setValue(level);
        label->setText(QStringLiteral("%1%").arg(fault == Fault::ShownClamped ? slider->value() : level));
    }

    Fault fault;
    QComboBox *chooser;
    QSlider *slider;
    QLabel *label;
    int current = 0;
    bool touched = false;
};

class Window : public MyMainWindow
{
public:
    Window(Fault fault, QWidget *parent)
        : MyMainWindow(parent)
    {
        setObjectName(pageName(fault));
        auto *central = new QWidget(this);
        auto *column = new QVBoxLayout(central);
        save = new QPushButton(central);
        save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
        canvas = new QWidget(central);
        canvas->setObjectName(QStringLiteral("pinCanvas"));
        canvas->setMinimumSize(200, 120);
        canvas->setContextMenuPolicy(Qt::CustomContextMenu);
        column->addWidget(save);
        column->addWidget(canvas, 1);
        setCentralWidget(central);
        connect(canvas, &QWidget::customContextMenuRequested, this, [this, fault] {
            // popup() returns at once, so the menu lives on the heap and deletes itself when
            // closed.
            auto *menu = new QMenu(canvas);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addAction(QStringLiteral("Pin Setup"), this, [this, fault] {
                PinDialog dialog(fault, pins, this);
                UserPrompt::exec(dialog);
                if (dialog.applied)
                    pins = dialog.pins;
            });
            menu->popup(QCursor::pos());
        });
        connect(save, &QPushButton::clicked, this, [this] {
            // run() reads job and saved on the worker thread, so they are set only while no thread
            // runs.
            if (isThreadRunning())
                return;
            saved = pins;
            job = 2;
            startThread();
        });
    }
    // Stops the worker while the members that run() uses still exist.
    ~Window() override { threadStop(); }

    void refresh() override
    {
        if (isThreadRunning())
            return;
        job = 1;
        startThread();
    }

    void run() override
    {
        if (job == 2) {
            const BusReply reply = callDevice(writePins, subnetId, deviceId, saved);
            emit signalsMessage(reply.ok() ? QStringLiteral("Success!") : reply.message(writePins),
                                reply.ok() ? InfoSuccess : InfoFailure);
            return;
        }
        const BusReply reply = callDevice(readPins, subnetId, deviceId);
        if (!reply.ok()) {
            emit signalsMessage(reply.message(readPins), InfoFailure);
            return;
        }
        // Longer replies are cut to the four pins. The bytes travel by value in a queued call, so
        // pins changes on the window's own thread, where the menu and the save button read it.
        const QByteArray record = reply.content().left(32);
        QPointer<Window> self(this);
        QMetaObject::invokeMethod(this, [self, record] {
            if (self)
                self->pins = record;
        }, Qt::QueuedConnection);
    }

    QPushButton *save;
    QWidget *canvas;
    QByteArray pins;
    QByteArray saved;
};

} // namespace

QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedPinSound");
    case Fault::ShownClamped: return QStringLiteral("PlantedPinShownClamped");
    case Fault::EndUnfollowed: return QStringLiteral("PlantedPinEndUnfollowed");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::None, Fault::ShownClamped, Fault::EndUnfollowed};
}

// row() does not call this, so whoever uses the row has to declare the two codes as well.
void declareOperations()
{
    Bus::declareForTests({getPins, "", Bus::Kind::Read});
    Bus::declareForTests({savePins, "", Bus::Kind::Write});
}

// The pin shown as "2" has index 1: its record starts at byte 8 and its level lies at 8 + 4 = 12.
// The 0x96 planted there is 150, and 0x64 is the slider's end, 100. The save button is looked up
// by type alone, so the window has to keep to one QPushButton.
Conformance::Row row(Fault fault)
{
    using namespace Conformance;
    Row out;
    out.pageClass = pageName(fault);
    out.type = 600;
    out.make = [fault] {
        return PlantedWindow::opener(pageName(fault), QStringLiteral("Open Pin Window"),
                                     [fault](QWidget *page) { return new Window(fault, page); });
    };
    // Four pins of eight bytes; the save sends them, answered with the status.
    out.reads << read(getPins, QByteArray(), 32, QStringLiteral("Pins"), QStringLiteral("Failed To Get Pins!"));
    out.answers << Row::Answer{savePins, QByteArray(), bytes("F8"), true};
    const auto canvasOf = [](QWidget *window) { return window->findChild<QWidget *>(QStringLiteral("pinCanvas")); };
    out.canvasWindows << Row::CanvasWindow{
        QStringLiteral("Open Pin Window"), [](QWidget *) {}, canvasOf, [](QWidget *) { return QPoint(20, 20); },
        [](QWidget *window) -> QAbstractButton * { return window->findChild<QPushButton *>(); },
        [](QWidget *) { return QString(); }};
    // Pin 2 at level 150, past the slider's 0-100.
    out.pinsPastReach << Row::PinPastReach{0, QStringLiteral("Pin Setup"), 2, 0, 8, bytes("0d01140e96000000"), 12,
                                           QStringLiteral("150%"), QStringLiteral("100%"), 0x64};
    return out;
}

} // namespace PlantedPin
