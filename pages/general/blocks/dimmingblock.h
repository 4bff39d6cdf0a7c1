#pragma once

#include "pageblocks.h"

#include <QObject>

class DevicePage;
class MultiListCtrl;
class QTableWidgetItem;

// The "Dimming Setting" group of dimmers: each channel's mode (leading or
// trailing edge) in a table, and in the full form also the two zones'
// dimming by themselves, the fade time (1 to 10) and the minimum value
// (0 to 50). The full form is four records read in that order and saved
// by one Save in the same order; the bytes of a record that no field
// covers (the dimming percent, the minimum record's other settings) go back
// as read. A mode reply with fewer modes than its count is a failed read.
// Each channel's mode stands on its own: left untouched since the last good
// read or save it goes back as the byte held (a mode the table cannot name,
// such as 2); chosen by the user, also set back to what it showed, it goes
// out as 1 or 0.
class DimmingBlock : public QObject
{
    Q_OBJECT

public:
    enum class Form { Modes, Full };

    struct Layout
    {
        Form form = Form::Modes;
        int saveJob = 0;
        BusOperation readModes;
        BusOperation writeModes;
        Gate gate;
        // The group's title, which the read and save messages name.
        QString title = tr("Dimming Setting");
    };

    // A save of N modes is N + 13 bytes long, and the length is one byte.
    static constexpr int maxChannels = 242;

    DimmingBlock(DevicePage *page, Layout layout);

    void addTo(const AddBlock &add);

    MultiListCtrl *table() const { return modes; }
    Block &modeBlock() const { return *modeRecord; }

public slots:
    void dimmingSettingTableWidgetItemClicked(QTableWidgetItem *item);

private:
    void showModes(const QByteArray &record);
    void captureModes(QByteArray &record);
    QString modeText(bool leading) const;
    void choose(int row);

    DevicePage *page;
    Layout layout;
    MultiListCtrl *modes = nullptr;
    Block *modeRecord = nullptr;
    // The channels whose mode the user chose since the last good read or
    // save (GUI thread), with the table's own cell marks; the save clears
    // them only when no choice came while it ran.
    QVector<bool> chosen;
    quint64 choices = 0;
    quint64 choicesSent = 0;
};
