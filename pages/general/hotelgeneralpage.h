#pragma once

#include "generalpage.h"

class ThreadGroupBox;

// Hotel outdoor units and the audio player: the unit's room in the app
// project (rewritten when the comment is saved: the audio player as the
// room's audio row, the others as the room's type-5 switch), and for units
// whose card reader can be restored, the password dialog.
class GeneralTemplate75 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate75(QWidget *parent = nullptr);

    // The restore group's gate: types 32819, 32922 and 32941 from firmware 1.04.
    bool hasCardReaderRestore() const;
    ThreadComboBox *rooms() const { return roomCombo; }
    ThreadGroupBox *restoreGroup() const { return restore; }

public slots:
    void setDlgChanged() override;
    void pushButtonRestoreFactory_clicked();

protected:
    void clearFields() override;
    void beforeRead() override;
    void captureInputs(int job) override;
    bool commentSaved(const QString &comment) override;
    QList<ProjectRow> projectKeys() const override;

private:
    bool isAudioPlayer() const;

    ThreadComboBox *roomCombo;
    ThreadGroupBox *restore;
    int savedRoom = -1;
    bool roomPicked = false;
};
