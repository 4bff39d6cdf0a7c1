/*
 * Reads a port that carries its own check value, then the current port shown beside it. A port
 * record whose check fails is reported and the port held empty, but the read step goes on, so the
 * current port is still read and shown. Widgets are changed by queued calls, and the last of them
 * decides whether the port can be edited. The two variants differ only in that last call, where
 * one clears the whole group. The row completes its replies by the same complement rule the page
 * checks.
 */
#include "plantedcheck.h"

#include "busoperation.h"
#include "operationkinds.h"
#include "delaypage.h"

#include <QLabel>
#include <QLineEdit>

namespace PlantedCheck {

namespace {

constexpr quint16 getPort = 0x3004;
constexpr quint16 getCurrent = 0x3006;
const QString portGroup = QStringLiteral("Port");

const BusOperation readPort = BusOperation{BusOperation::Reads, QStringLiteral("Get Port"), getPort}.replying(4);
const BusOperation readCurrent =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Current Port"), getCurrent}.replying(2);

// The port's two bytes, then their complement as its check value.
bool checkHolds(const QByteArray &record)
{
    // The complement is worked out as an int, so it is cut back to a byte before comparing. Port
    // 6000 is the bytes 23 and 112, and its check bytes are 232 and 143. Four zero bytes fail, as
    // the complement of 0 is 255, and a record under four bytes fails before any is read.
    return record.size() >= 4 && uchar(record.at(2)) == uchar(~uchar(record.at(0)))
           && uchar(record.at(3)) == uchar(~uchar(record.at(1)));
}

QString number(const QByteArray &record)
{
    // High byte first: 23 and 112 give 23 * 256 + 112 = 6000. The casts keep bytes of 128 and more
    // from turning negative. The record must have at least two bytes.
    return QString::number(uchar(record.at(0)) << 8 | uchar(record.at(1)));
}

class CheckPage : public PlantedDelay::ColumnPage
{
public:
    explicit CheckPage(Fault fault)
        : ColumnPage(pageName(fault))
        , fault(fault)
    {
        auto *group = new QGroupBox(portGroup, this);
        auto *rows = new QVBoxLayout(group);
        port = new QLineEdit(group);
        current = new QLabel(group);
        rows->addWidget(port);
        rows->addWidget(current);
        placeGroup(group, LeftColumn);
        // The port takes no input until the last queued call of a read whose check held.
        port->setEnabled(false);
        addReadStep([this] { return readBoth(); });
        column->addStretch(1);
    }

protected:
    // Empties the current port along with the port, which is why calling it at the end of a read
    // loses a value just shown.
    void clearFields() override
    {
        port->clear();
        port->setEnabled(false);
        current->clear();
    }

private:
    // False when either reply fails check; a wrong complement alone still ends in true.
    bool readBoth()
    {
        BusReply reply = call(readPort);
        if (!check(reply, readPort))
            return false;
        const QByteArray record = reply.content();
        // Judged once and carried into the last queued call, so the port's text and its being
        // enabled rest on the same answer.
        const bool sound = checkHolds(record);
        if (sound) {
            QMetaObject::invokeMethod(this, [this, record] { port->setText(number(record)); }, Qt::QueuedConnection);
        } else {
            report(readPort.failedText());
            // The sound page holds the port here, before what the next read shows.
            QMetaObject::invokeMethod(this, [this] { port->clear(); port->setEnabled(false); }, Qt::QueuedConnection);
        }
        reply = call(readCurrent);
        // On this failure the enabling call is never queued, so the port stays closed even if its
        // own record was sound.
        if (!check(reply, readCurrent))
            return false;
        const QByteArray shown = reply.content();
        QMetaObject::invokeMethod(this, [this, shown] { current->setText(QStringLiteral("Current:") + number(shown)); },
                                  Qt::QueuedConnection);
        // Calls queued to one object run in the order they were posted, so this one comes after
        // the port and the current port are set. With a wrong check value the sound page has
        // nothing left to do here, while BesideClearedAtEnd wipes the current port it has just
        // shown.
        QMetaObject::invokeMethod(
            this,
            [this, sound] {
                if (sound)
                    port->setEnabled(true);
                else if (fault == Fault::BesideClearedAtEnd)
                    clearFields();
            },
            Qt::QueuedConnection);
        return true;
    }

    const Fault fault;
    QLineEdit *port = nullptr;
    QLabel *current = nullptr;
};

} // namespace

QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedCheckValueSound");
    case Fault::BesideClearedAtEnd: return QStringLiteral("PlantedCheckValueClearsBeside");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::None, Fault::BesideClearedAtEnd};
}

void declareOperations()
{
    for (const quint16 code : {getPort, getCurrent})
        Bus::declareForTests({code, "", Bus::Kind::Read});
}

Conformance::Row row(Fault fault)
{
    using namespace Conformance;
    Row out;
    out.pageClass = pageName(fault);
    out.type = 600;
    out.make = [fault] { return new CheckPage(fault); };
    // The port's two bytes, their complement after them as the device
    // computes it; the current port beside it.
    out.reads << read(getPort, QByteArray(), 4, portGroup, QStringLiteral("Failed To Get Port!"))
                     .completedBy([](QByteArray &record) {
                         // Makes any reply pass checkHolds by deriving bytes 2 and 3 from bytes 0
                         // and 1: a first byte of 23 gives a third of 232.
                         record[2] = char(~uchar(record.at(0)));
                         record[3] = char(~uchar(record.at(1)));
                     })
                     .withCheckValueAt(2)
                     .showing({numberAt(0, 2)})
              << read(getCurrent, QByteArray(), 2, portGroup, QStringLiteral("Failed To Get Current Port!"))
                     .besidesTheBlock()
                     .showing({numberAt(0, 2)});
    out.selectors << deviceCombo();
    return out;
}

} // namespace PlantedCheck
