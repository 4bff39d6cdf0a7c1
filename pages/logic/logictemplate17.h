#pragma once

#include "logicpage.h"

#include <QMutex>

#include <atomic>
#include <memory>

// The analogue input modules' logic: four inputs measured as 0 to 10 V or
// as 4 to 20 mA (one byte each, a step of 0.1 V or 0.2 mA), two comparisons
// between inputs, flags, a time point, weekdays, time and date windows.
class LogicTemplate17 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate17(QWidget *parent = nullptr);

    // Type 32940 measures currents; 32913 when its firmware text holds "CUR".
    static bool usesCurrentInputs(int deviceType, const QString &firmwareText);

    // What the form and its numbers follow (shared with the items' limits).
    struct InputKind
    {
        std::atomic<bool> current{false};
        int scale() const { return current ? 5 : 10; }
        double top() const { return current ? 20.0 : 10.0; }
    };

public slots:
    void setDlgChanged() override;

protected:
    void clearFields() override;
    void showFirmware(const QString &text) override;

private:
    LogicTemplate17(std::shared_ptr<InputKind> kind, QWidget *parent);

    std::shared_ptr<InputKind> kind;
    mutable QMutex textLock;
    QString firmwareVersionText;
};
