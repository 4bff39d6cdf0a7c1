#pragma once

// What the small planted pages built on the delay record share: a page in
// one column (its device combo, then its groups as placed), the delay block
// (minutes and steps; Save: job 5) and its row's read, Save and device combo.
#include "conformancerow.h"
#include "devicepage.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include <functional>

namespace PlantedDelay {

// The planted pages' delay operations (declared by Planted::declareOperations).
inline constexpr quint16 getDelay = 0x3000;
inline constexpr quint16 saveDelay = 0x3002;

class ColumnPage : public DevicePage
{
public:
    explicit ColumnPage(const QString &name)
    {
        setObjectName(name);
        resize(500, 400);
        column = new QVBoxLayout(this);
        column->addWidget(buildDeviceSelector());
    }

    void placeGroup(QGroupBox *group, Column) override
    {
        if (column)
            column->addWidget(group);
        group->show();
    }

protected:
    QVBoxLayout *column = nullptr;
};

inline Block delayBlock()
{
    Block out(QStringLiteral("Delay"), {BusOperation::Reads, QStringLiteral("Get Delay"), getDelay},
              {BusOperation::Writes, QStringLiteral("Save Delay"), saveDelay, {}, 0, 0}, 5);
    out.field(QStringLiteral("Delay (min):"), Field::u8(0)).field(QStringLiteral("Steps:"), Field::u8(1));
    return out;
}

// The row of a page of the delay block alone: its two bytes shown, its Save,
// its device combo.
inline Conformance::Row delayRow(const QString &pageClass, std::function<MyDialog *()> make)
{
    using namespace Conformance;
    Row out;
    out.pageClass = pageClass;
    out.type = 600;
    out.make = std::move(make);
    out.reads << read(getDelay, QByteArray(), 2, QStringLiteral("Delay"), QStringLiteral("Failed To Get Delay!"))
                     .showing({numberAt(0), numberAt(1)});
    out.saves << save(QStringLiteral("Delay"), {write(saveDelay, QByteArray(), 0)});
    out.selectors << deviceCombo();
    return out;
}

} // namespace PlantedDelay
