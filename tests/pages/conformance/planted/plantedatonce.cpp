/*
 * Shows a level slider that writes its value to the device whenever it changes, with no Save. The
 * field held keeps the level last read or sent, and the sending paths and the read step all go by
 * it. A change is sent by the slider's own signal; a user's action that leaves the slider where it
 * was is sent only if held differs from what the slider shows. The read step hands its result to
 * the widgets by a queued call.
 */
#include "plantedatonce.h"

#include "broadcastsocket.h"
#include "busoperation.h"
#include "delaypage.h"
#include "globals.h"
#include "operationkinds.h"
#include "sliderreadout.h"
#include "usermark.h"

#include <QLabel>
#include <QSlider>

namespace PlantedAtOnce {

namespace {

constexpr quint16 getLevel = 0x3040;
constexpr quint16 sendLevel = 0x3042;
const QString levelGroup = QStringLiteral("Level");

// The reply is declared one byte long, the byte readOne takes.
const BusOperation readLevel = BusOperation{BusOperation::Reads, QStringLiteral("Get Level"), getLevel}.replying(1);

class AtOncePage : public PlantedDelay::ColumnPage
{
public:
    explicit AtOncePage(Fault fault)
        : ColumnPage(pageName(fault))
    {
        auto *group = new QGroupBox(levelGroup, this);
        auto *rows = new QVBoxLayout(group);
        slider = new QSlider(Qt::Horizontal, group);
        slider->setRange(0, 100);
        slider->setFocusPolicy(Qt::StrongFocus);
        label = new QLabel(group);
        rows->addWidget(slider);
        rows->addWidget(label);
        placeGroup(group, LeftColumn);
        readout = new SliderReadout(slider, label, [](int value) { return QString::number(value); });
        // Qt emits valueChanged only when the value really changes, so a key at the slider's end
        // does not come through here.
        connect(slider, &QSlider::valueChanged, this, [this](int value) { send(value); });
        if (fault != Fault::EndSendsNothing) {
            // With 150 read, held is 150 while the slider can stand no higher than 100. End leaves
            // it at 100 and emits nothing, so this check finds 150 against 100 and sends 100.
            // After an ordinary move send has already set held to the slider's value, and nothing
            // goes twice.
            UserMark::afterAction(slider, this, [this] {
                if (!isThreadRunning() && held != slider->value())
                    send(slider->value());
            });
        }
        addReadStep([this] { return readOne(); });
        column->addStretch(1);
    }

protected:
    void clearFields() override
    {
        // Without the blocker, setting the slider to 0 would emit valueChanged and could write a 0
        // to the device.
        const QSignalBlocker quiet(slider);
        slider->setValue(0);
        label->clear();
        held = 0;
    }

private:
    // While the page's thread runs nothing is sent and held stays as it was.
    void send(int value)
    {
        if (isThreadRunning())
            return;
        // Named so that it lives until send returns; an unnamed object would be gone before the
        // packet is sent.
        const Bus::DeclaredKind writes(Bus::Kind::Write);
        // The slider's range of 0 to 100 fits one byte, so the cast loses nothing.
        const uchar content = uchar(value);
        busSocket.sendPacket(12, sendLevel, uchar(target().subnetId), uchar(target().deviceId), &content, 1);
        // Set as the packet goes, with no reply awaited, so the check after the user's action sees
        // the level as sent.
        held = value;
        readout->follow();
    }

    bool readOne()
    {
        const BusReply reply = call(readLevel);
        if (!check(reply, readLevel))
            return false;
        const int level = uchar(reply.content().at(0));
        // Queued so that the slider and label are changed in the page's own thread. held takes the
        // level as read, even past the slider's range, which is what the check at the end relies
        // on.
        QMetaObject::invokeMethod(this, [this, level] {
            held = level;
            readout->showRead(level);
        }, Qt::QueuedConnection);
        return true;
    }

    QSlider *slider = nullptr;
    QLabel *label = nullptr;
    SliderReadout *readout = nullptr;
    int held = 0;
};

} // namespace

QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedAtOnceSound");
    case Fault::EndSendsNothing: return QStringLiteral("PlantedAtOnceEndSendsNothing");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::None, Fault::EndSendsNothing};
}

void declareOperations()
{
    Bus::declareForTests({getLevel, "", Bus::Kind::Read});
    Bus::declareForTests({sendLevel, "", Bus::Kind::Write});
}

Conformance::Row row(Fault fault)
{
    using namespace Conformance;
    Row out;
    out.pageClass = pageName(fault);
    out.type = 600;
    out.make = [fault] { return new AtOncePage(fault); };
    // The level: one byte, 0 to 100 on the slider; sent at once by its
    // own operation.
    out.reads << read(getLevel, QByteArray(), 1, levelGroup, QStringLiteral("Failed To Get Level!")).showing({numberAt(0)});
    Row::SentAtOnce level;
    level.group = levelGroup;
    level.writeOperation = sendLevel;
    // Past the slider's range yet within one byte; end is the range's upper limit, so these values
    // and the two texts must follow a change of setRange.
    level.past = 150;
    level.end = 100;
    level.shownRead = QStringLiteral("150");
    level.shownAtEnd = QStringLiteral("100");
    out.sentAtOnce << level;
    out.notices << sendLevel;
    return out;
}

} // namespace PlantedAtOnce
