/*
 * Hosts a card-number block on a General page and passes the page's clear, capture and gate
 * changes on to it. addCardBlock creates the block, places its groups and registers one read step
 * and three jobs; until it has run, cards is null and the overrides do just the base page's work.
 */
#include "cardreadergeneralpage.h"

#include "cardnumberblock.h"

#include <QGroupBox>

namespace {

constexpr int cardReaderType = 32938;

} // namespace

CardReaderPage::CardReaderPage(QWidget *parent)
    : GeneralPage(parent)
{
}

void CardReaderPage::addCardBlock(Gate gate, CardJobs jobs, Column column, bool hidden)
{
    // The block and the addJob calls below must share these three numbers.
    cards = new CardNumberBlock(this, std::move(gate), {jobs.readCurrent, jobs.saveCards, jobs.saveRanges});
    for (QGroupBox *group : cards->groups()) {
        addGroup(group, column);
        if (hidden)
            group->hide();
    }
    addReadStep([this] { return cards->readAll(); });
    addJob(jobs.readCurrent, [this] { cards->readCurrentCardNO(); });
    addJob(jobs.saveCards, [this] { cards->saveValidCardNO(); });
    addJob(jobs.saveRanges, [this] { cards->saveValidCardNORange(); });
}

void CardReaderPage::setDlgChanged()
{
    GeneralPage::setDlgChanged();
    if (cards)
        cards->followGate();
}

void CardReaderPage::clearFields()
{
    GeneralPage::clearFields();
    if (cards)
        cards->clear();
}

void CardReaderPage::captureInputs(int job)
{
    GeneralPage::captureInputs(job);
    if (cards)
        cards->capture(job);
}

bool GeneralTemplate79::hasCardBlock(const DeviceState &device)
{
    // Type 32938 at 1.04 gets false, at 1.05 true; another type gets true at any version.
    return device.type != cardReaderType || device.version >= 1.05f;
}

GeneralTemplate79::GeneralTemplate79(QWidget *parent)
    : CardReaderPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate79"));
    addCardBlock(&GeneralTemplate79::hasCardBlock, {4, 5, 6}, LeftColumn, false);
}
