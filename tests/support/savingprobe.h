#pragma once

#include "operationkinds.h"
#include "placeholderpage.h"

// A device-window page whose job 7 saves one record (operation 0x3456, a
// status byte after no echo) and says how it went.
class SavingProbe : public PlaceholderPage
{
public:
    explicit SavingProbe(QWidget *parent)
        : PlaceholderPage(QStringLiteral("SavingProbe"), parent)
    {
        Bus::declareForTests({code, "", Bus::Kind::Write});
        addJob(7, [this] {
            const BusOperation save{BusOperation::Writes, QStringLiteral("Save Probe"), code, {}, 0, 0};
            if (check(call(save, QByteArray(1, char(5))), save))
                report(QStringLiteral("Success!"), InfoSuccess);
        });
    }

    // Job 7 stands for a Save the user pressed.
    bool jobSaves(int number) const override { return number == 7 || PlaceholderPage::jobSaves(number); }

    static constexpr quint16 code = 0x3456;
};
