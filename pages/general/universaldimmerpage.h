#pragma once

#include "servergeneralpage.h"

class DimmingBlock;
class LedColourBlock;

// The universal dimmer: its light in a room of the project (kept with the
// comment), the black-out setting, the dimming percent, speed and channel
// modes, the IR and other functions, three LED colours, the luminance and
// how it reaches the remote server.
class GeneralTemplate24 : public ServerGeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate24(QWidget *parent = nullptr);
    static bool hasLuminance(const DeviceState &device);
    // The access style and the DNS group; older firmware has the enable form.
    static bool hasDnsServer(const DeviceState &device);
public slots:
    void pushButtonIRAndOthers_clicked();
protected:
    void clearFields() override;
    void beforeRead() override;
    void captureInputs(int job) override;
    bool commentSaved(const QString &comment) override;
    QList<ProjectRow> projectKeys() const override;
    int chosenRoom() const;

    ThreadComboBox *roomCombo;
    LedColourBlock *colours;
    DimmingBlock *modes;
    // Taken when a job starts.
    int savedRoom = -1;
    bool roomPicked = false;
};
