/*
 * Adds a Move group to the planted delay page: two address fields and a Save whose job sends them
 * to the device. The press handler checks the fields, packs them into two bytes and starts the
 * job; once the reply passes its check, the job queues the flags that note a finished move. With
 * those flags the next press tells an untouched address from a newly typed one. The row adds the
 * expected write and the typing of the address to the delay page's own row.
 */
#include "plantedmove.h"

#include "delaypage.h"
#include "operationkinds.h"
#include "pagefixture.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace PlantedMove {

namespace {

// The move: the new subnet and device, answered from the device's address
// with status 0xF8.
constexpr quint16 moveDevice = 0x3030;
const BusOperation moveOperation{BusOperation::Writes, QStringLiteral("Move Device"), moveDevice, {}, 0, 0};
constexpr int moveJob = 6;

class MovePage : public PlantedDelay::ColumnPage
{
public:
    explicit MovePage(Fault fault)
        : ColumnPage(pageName(fault))
        , fault(fault)
    {
        addBlock(PlantedDelay::delayBlock());
        auto *group = new QGroupBox(QStringLiteral("Move"), this);
        auto *grid = new QGridLayout(group);
        subnet = new QLineEdit(group);
        device = new QLineEdit(group);
        auto *save = new QPushButton(QStringLiteral("Save"), group);
        grid->addWidget(new QLabel(QStringLiteral("Subnet ID:"), group), 0, 0);
        grid->addWidget(subnet, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Device ID:"), group), 0, 2);
        grid->addWidget(device, 0, 3);
        grid->addWidget(save, 0, 4);
        column->addWidget(group);
        column->addStretch(1);
        // textEdited comes from the user's edits and not from setText, so a field filled by code
        // does not count as typed.
        for (QLineEdit *field : {subnet, device})
            connect(field, &QLineEdit::textEdited, this, [this] { typed = true; });
        connect(save, &QPushButton::clicked, this, [this] { pressed(); });
        addJob(moveJob, [this] { move(); });
    }

private:
    void pressed()
    {
        // Asked first, so a press that ends here leaves the bytes in "to", which the job sends, as
        // they were.
        if (pressWaitsForJob(sender()))
            return;
        if (subnet->text().isEmpty() || device->text().isEmpty()) {
            emit signalsMessage(QStringLiteral("Please input subnet id and device id!"), InfoFailure);
            return;
        }
        // The fields left as the last move sent them name where the device
        // stands (the faulty page moves it there again).
        if (fault == Fault::None && moved && !typed) {
            emit signalsMessage(nothingToSave(), InfoTip);
            return;
        }
        // One byte for each field, subnet first: 1 and 22 become 01 16.
        to = QByteArray(1, char(subnet->text().toInt())) + QByteArray(1, char(device->text().toInt()));
        startSaveJob(moveJob);
    }

    void move()
    {
        // A failed check leaves before the flags change, so pressing Save again with the same
        // address sends the move again.
        if (!check(call(moveOperation, to), moveOperation))
            return;
        // Queued to the page's thread, where the press handler reads both flags and the fields'
        // edits set one of them.
        QMetaObject::invokeMethod(this, [this] {
            moved = true;
            typed = false;
        }, Qt::QueuedConnection);
        report(QStringLiteral("Success!"), InfoSuccess);
    }

    const Fault fault;
    QLineEdit *subnet = nullptr;
    QLineEdit *device = nullptr;
    QByteArray to;
    bool moved = false;
    bool typed = false;
};

// The new address typed: 1-22.
void typeAddress(MyDialog *page)
{
    const QList<QLineEdit *> fields = page->findChildren<QLineEdit *>();
    QList<QLineEdit *> moving;
    for (QLineEdit *field : fields) {
        auto *box = qobject_cast<QGroupBox *>(field->parentWidget());
        if (box && box->title() == QLatin1String("Move"))
            moving << field;
    }
    // Both fields have the same parent, so findChildren gives them in the order they were created:
    // subnet, then device. Creating them the other way round would swap the address typed.
    if (moving.size() < 2)
        return;
    PageFixture::typeInto(moving.at(0), QStringLiteral("1"));
    PageFixture::typeInto(moving.at(1), QStringLiteral("22"));
}

} // namespace

QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedMoveSound");
    case Fault::MovedAgainUntouched: return QStringLiteral("PlantedMovedAgainUntouched");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::None, Fault::MovedAgainUntouched};
}

void declareOperations()
{
    Bus::declareForTests({moveDevice, "", Bus::Kind::Write});
}

Conformance::Row row(Fault fault)
{
    using namespace Conformance;
    Row out = PlantedDelay::delayRow(pageName(fault), [fault] { return new MovePage(fault); });
    // 01 16 are the 1 and 22 that typeAddress enters; a change to either place needs the same
    // change in the other.
    Save moving = save(QStringLiteral("Move"), {write(moveDevice, QByteArray(), 0).followedBy(bytes("0116"))});
    moving.command = true;
    out.saves << moving;
    out.moves << Row::Move{QStringLiteral("Move"), typeAddress, {}, QStringLiteral("The data has not been changed!")};
    return out;
}

} // namespace PlantedMove
