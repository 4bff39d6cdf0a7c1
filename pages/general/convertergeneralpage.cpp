#include "convertergeneralpage.h"

#include "networkinterface.h"
#include "userprompt.h"

#include <QEvent>
#include <QLabel>

namespace {

constexpr int converterType = 32890;

} // namespace

bool GeneralTemplate17::hasNewServerBlock(const DeviceState &device)
{
    return device.type == converterType && device.version >= 1.26f;
}

GeneralTemplate17::GeneralTemplate17(QWidget *parent)
    : ArmingGeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate17"));
    network = new NetworkInterface(*this, hasNewServerBlock, {7, 8, 9});
    network->helpIcon()->installEventFilter(this);
    addGroup(network->widget(), RightColumn);
    addReadStep([this] { return network->read(); });
    addJob(7, [this] { network->saveServer(); });
    addJob(8, [this] { network->saveDns(); });
    addJob(9, [this] { network->saveLan(); });
}

void GeneralTemplate17::setDlgChanged()
{
    ArmingGeneralPage::setDlgChanged();
    network->applyGate(deviceState());
}

void GeneralTemplate17::clearFields()
{
    ArmingGeneralPage::clearFields();
    network->clear();
}

void GeneralTemplate17::captureInputs(int job)
{
    ArmingGeneralPage::captureInputs(job);
    network->capture(job);
}

bool GeneralTemplate17::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == network->helpIcon())
        UserPrompt::information(this, info, NetworkInterface::helpText());
    return ArmingGeneralPage::eventFilter(watched, event);
}
