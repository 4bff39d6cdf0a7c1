#pragma once

#include "devicepage.h"
#include "dialogread.h"
#include "publicscenerecord.h"

class MultiListCtrl;
class QCheckBox;
class QPushButton;
class QTableWidgetItem;
class ThreadComboBox;
class ThreadGroupBox;
class ThreadTableWidget;

// The "Public Scene" tab: the device's channels with their kind, comment and
// room, and for the scene chosen in "Scene NO:" what each channel does in it.
// Job 1 reads the channels, their comments and every channel's scene record
// (batched per kind); job 2 writes the records back, batched the same way.
// Edits change only the records until Save.
class PublicSceneTemplate0 : public DevicePage
{
    Q_OBJECT

public:
    explicit PublicSceneTemplate0(QWidget *parent = nullptr);
    ~PublicSceneTemplate0() override;

signals:
    void signalsUpdateStatus();

public slots:
    void setDlgChanged() {}
    void slotsUpdateStatus();
    void sceneTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void cellWidgetScrollBarValueChanged(int column, int value);
    void cellWidgetTemperatureValueChanged(int column, int level, int temperature);
    void cellWidgetHSLValueChanged(int column, int level, int hue, int saturation);
    void pushButtonChannelScene_clicked();

protected:
    void clearFields() override;
    void captureInputs(int job) override;

    ThreadComboBox *sceneCombo;
    QPushButton *saveButton;
    ThreadTableWidget *channelTable;
    ThreadGroupBox *sceneGroup;
    QCheckBox *syncAction;
    QCheckBox *syncState;
    MultiListCtrl *sceneTable;

    // GUI thread while no job runs.
    const QVector<PublicScene::ChannelInfo> &channelList() const { return channels; }
    const QVector<PublicScene::Record> &recordList() const { return records; }

private:
    enum Column { NumberColumn, CommentColumn, ActionColumn, StateColumn };

    bool readChannelInformation();
    bool readSceneInformation();
    void saveScenes();
    // The scene the combo chooses (1..24), 0 when it chooses none of them.
    int currentScene() const;
    PublicScene::Record *recordOfRow(int row);
    int kindOfRow(int row) const;
    void openStateEditor(int row);
    void closeEditedRow();
    // Every record of kind (any kind for 0) but the edited row's gets change;
    // sync decides whether the others do.
    template<typename Change>
    void changeRecords(bool sync, int kind, int column, const QString &text, Change change);

    QVector<PublicScene::ChannelInfo> channels;
    QVector<PublicScene::Record> records;
    // Every channel's record read whole: till then the scene block's
    // switches take no input.
    DialogRead scenesRead;
    // What job 2 writes, taken when Save is pressed.
    QVector<PublicScene::ChannelInfo> savingChannels;
    QVector<PublicScene::Record> savingRecords;
};
