#include "cardreadergeneralpage.h"

#include "cardnumberblock.h"

#include <QGroupBox>

namespace {

constexpr int cardReaderType = 32938;

} // namespace

bool GeneralTemplate79::hasCardBlock(const DeviceState &device)
{
    return device.type != cardReaderType || device.version >= 1.05f;
}

GeneralTemplate79::GeneralTemplate79(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate79"));
    cards = new CardNumberBlock(this, &GeneralTemplate79::hasCardBlock, {4, 5, 6});
    for (QGroupBox *group : cards->groups())
        addGroup(group);
    addReadStep([this] { return cards->readAll(); });
    addJob(4, [this] { cards->readCurrentCardNO(); });
    addJob(5, [this] { cards->saveValidCardNO(); });
    addJob(6, [this] { cards->saveValidCardNORange(); });
}

void GeneralTemplate79::setDlgChanged()
{
    GeneralPage::setDlgChanged();
    cards->followGate();
}

void GeneralTemplate79::clearFields()
{
    GeneralPage::clearFields();
    cards->clear();
}

void GeneralTemplate79::captureInputs(int job)
{
    GeneralPage::captureInputs(job);
    cards->capture(job);
}
