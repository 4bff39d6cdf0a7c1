/*
 * Builds a small page around the delay block in four variants, and for each the row that tells the
 * runner what to expect of it. Two variants put a Read button beside the delay, the other two a
 * second block, Limit. The page's constructor and row() choose by the same pair of faults, so a
 * change to one must be matched in the other. The faulty variants get the same row as their sound
 * partners, and only the page behaves otherwise.
 */
#include "plantedagain.h"

#include "delaypage.h"
#include "operationkinds.h"

#include <QLineEdit>
#include <QPushButton>

namespace PlantedAgain {

namespace {

// The limit block's operations.
constexpr quint16 getLimit = 0x3050;
constexpr quint16 saveLimit = 0x3052;

class AgainPage : public PlantedDelay::ColumnPage
{
public:
    explicit AgainPage(Fault fault)
        : ColumnPage(pageName(fault))
    {
        // The lambdas below keep references to the blocks addBlock returns, so those blocks must
        // stay where they are while the page lives.
        Block &delay = addBlock(PlantedDelay::delayBlock());
        if (fault == Fault::ReadAgainSound || fault == Fault::ReadRefusedAfterFailure) {
            auto *reader = new QPushButton(QStringLiteral("Read"), this);
            column->addWidget(reader);
            connect(reader, &QPushButton::clicked, this, [this, fault, &delay] {
                // Before a good read this variant only shows a message and asks the device
                // nothing; after one its button refreshes as the sound page's does.
                if (fault == Fault::ReadRefusedAfterFailure && !delay.isRead()) {
                    emit signalsMessage(notReadYet, InfoFailure);
                    return;
                }
                refresh();
            });
        } else {
            Block limit(QStringLiteral("Limit"), {BusOperation::Reads, QStringLiteral("Get Limit"), getLimit},
                        {BusOperation::Writes, QStringLiteral("Save Limit"), saveLimit, {}, 0, 0}, 7);
            limit.field(QStringLiteral("Lowest:"), Field::u8(0)).field(QStringLiteral("Highest:"), Field::u8(1));
            Block &added = addBlock(limit);
            if (fault == Fault::HeldBesideSound) {
                // Only the delay's own line edits are gathered; Limit's are not in the list.
                QVector<QWidget *> editors;
                for (QLineEdit *edit : delay.group()->findChildren<QLineEdit *>())
                    editors << edit;
                // Both reads are asked for: with the delay read and Limit failed the condition is
                // false, and the delay's editors stay held. HeldBesideLive leaves this call out.
                keepEditorsUntilRead(editors, [&delay, &added] { return delay.isRead() && added.isRead(); });
            }
        }
        column->addStretch(1);
    }
};

} // namespace

// Gives both the page's object name and its row's pageClass, which keeps the two alike.
QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::ReadAgainSound: return QStringLiteral("PlantedReadAgainSound");
    case Fault::ReadRefusedAfterFailure: return QStringLiteral("PlantedReadRefusedAfterFailure");
    case Fault::HeldBesideSound: return QStringLiteral("PlantedHeldBesideSound");
    case Fault::HeldBesideLive: return QStringLiteral("PlantedHeldBesideLive");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::ReadAgainSound, Fault::ReadRefusedAfterFailure, Fault::HeldBesideSound, Fault::HeldBesideLive};
}

Conformance::Row row(Fault fault)
{
    using namespace Conformance;
    // The fault is captured by value because the row calls make after this function has returned.
    Row out = PlantedDelay::delayRow(pageName(fault), [fault] { return new AgainPage(fault); });
    if (fault == Fault::ReadAgainSound || fault == Fault::ReadRefusedAfterFailure) {
        // The text must be that of the button AgainPage makes.
        out.readsAgain << Row::ReadAgain{0, QStringLiteral("Read")};
        return out;
    }
    out.reads << read(getLimit, QByteArray(), 2, QStringLiteral("Limit"), QStringLiteral("Failed To Get Limit!"))
                     .showing({numberAt(0), numberAt(1)})
                     .holdingAlso({QStringLiteral("Delay")});
    out.saves << save(QStringLiteral("Limit"), {write(saveLimit, QByteArray(), 1)});
    return out;
}

void declareOperations()
{
    Bus::declareForTests({getLimit, "", Bus::Kind::Read});
    Bus::declareForTests({saveLimit, "", Bus::Kind::Write});
}

} // namespace PlantedAgain
