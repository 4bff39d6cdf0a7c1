#include "iremittertemplate1.h"

#include "block.h"
#include "irreadycodes.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int acTargetJob = 8;

} // namespace

IREmitterTemplate1::IREmitterTemplate1(QWidget *parent)
    : AutoIREmitterPage("IREmitterTemplate1", parent)
{
    acTarget = &addBlock(Block(tr("AC Target"), IrReadyCodes::readACTarget, IrReadyCodes::writeACTarget, acTargetJob)
                             .field(QString(), Field::u8(0)
                                                   .choices({{0, tr("Auto IR Code")}, {1, tr("Patch A")},
                                                             {2, tr("Patch B")}})
                                                   .shownAs(EditorKind::Radio))
                             .notInFirstJob()
                             // A save needs the slot table as well.
                             .guard([this] { return dataRead(); }));
    rightColumn->insertWidget(0, acTarget->group());
    const QList<QRadioButton *> radios = acTarget->widget(0)->findChildren<QRadioButton *>();
    if (radios.size() == 3) {
        radioButtonAutoIRCode = radios.at(0);
        radioButtonPatchA = radios.at(1);
        radioButtonPatchB = radios.at(2);
        radioButtonAutoIRCode->setObjectName(QStringLiteral("radioButtonAutoIRCode"));
        radioButtonPatchA->setObjectName(QStringLiteral("radioButtonPatchA"));
        radioButtonPatchB->setObjectName(QStringLiteral("radioButtonPatchB"));
    }
    pushButtonACTarget = acTarget->saveButton();
}

bool IREmitterTemplate1::readBeforeFreeSpace()
{
    return readBlock(*acTarget);
}

void IREmitterTemplate1::pushButtonACTarget_clicked()
{
    requestSave(acTargetJob);
}
