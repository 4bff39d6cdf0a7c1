#pragma once

#include "logicpage.h"

#include <atomic>
#include <memory>

// The logic page of the weather station: blocks over its own measurements
// (wind, temperature, humidity, rain, light, UV, battery) beside the flags,
// the time and date windows. The station speaks its own operation 0x2020,
// keeps a condition in a general and a sensor record, and gives its wind
// speeds in the unit it was set to.
class LogicTemplate0 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate0(QWidget *parent = nullptr);

    static constexpr int stationType = 0x8057;

protected:
    bool prepareList() override;
    bool fetchRecord(QByteArray &record) override;
    bool fetchLaterRecord(QByteArray &record) override;
    bool sendRecord(const QByteArray &record) override;
    bool afterSave(const QByteArray &record) override;
    QStringList afterSaveWrites() const override;
    bool fetchConditionStatus(QByteArray &whole) override;

private:
    LogicTemplate0(std::shared_ptr<std::atomic<int>> unit, QWidget *parent);
    bool readWindSpeedUnit();

    // 3: miles per hour, else kilometres per hour; the status lines read it too.
    std::shared_ptr<std::atomic<int>> windUnit;
};
