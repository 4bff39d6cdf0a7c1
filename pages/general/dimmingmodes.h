#pragma once

#include "block.h"

#include <QObject>

class MultiListCtrl;
class DevicePage;
class QTableWidgetItem;

// Each channel's dimming mode, leading ("LE Mode") or trailing edge ("TE
// Mode"), in a table whose Mode cell is edited with a combo. The record is
// the channel count, then a mode byte per channel (non-zero: leading edge);
// a save sends the rows the table holds. A save while the table is empty is
// refused. The page registers the table (DevicePage::addTable) and connects
// its item clicks to itemClicked.
class DimmingModes : public QObject
{
    Q_OBJECT

public:
    explicit DimmingModes(DevicePage *page);

    Block declaration(const QString &title, BusOperation read, BusOperation write, int saveJob);
    MultiListCtrl *table() const { return modes; }
    // Opens the combo of the pressed row (the one open before is committed).
    void itemClicked(QTableWidgetItem *item);

private:
    void show(const QByteArray &record);

    DevicePage *page;
    MultiListCtrl *modes;
};
