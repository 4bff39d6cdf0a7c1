#pragma once

#include "areatabpage.h"

#include <QStringList>

class QLineEdit;
class QTableWidgetItem;
class ThreadLabel;
class ThreadLineEdit;
class ThreadTableWidget;

// The "Scene" tab: a device's areas, a range of scenes of the chosen area and
// the channels of the chosen scene. Job 1 reads everything, job 2 the scene
// range and the channels (Confirm, another area), job 3 the channels of
// another scene. The page edits nothing itself: its dialogs write to the
// device and put what it accepted into the page's tables.
//
// The module pages (relay, dimmer) and the Zigbee gateway page differ in how
// areas, scenes and channels are read and which dialogs open.
class ScenePage : public AreaTabPage
{
    Q_OBJECT

public:
    ThreadTableWidget *sceneTable = nullptr;
    ThreadTableWidget *channelTable = nullptr;
    ThreadLineEdit *sceneFromEdit = nullptr;
    ThreadLineEdit *sceneToEdit = nullptr;
    ThreadLabel *currentChannelLabel = nullptr;
    ThreadLabel *currentSceneLabel = nullptr;
    ThreadLabel *startSceneLabel = nullptr;
    ThreadLabel *endSceneLabel = nullptr;

    int sceneCount = 0;
    int currentSceneRow = -1;
    int currentChannelRow = -1;

    ~ScenePage() override;

    // Whether a dialog may open (else the "not read yet" message is shown).
    bool sceneChosen() const;
    bool channelChosen() const;

public slots:
    void setDlgChanged() {}
    void textChanged(QString text);
    void editingFinished();
    void sceneTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void channelTableWidgetItemClicked(QTableWidgetItem *item);
    void channelTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void pushButtonConfirm_clicked();
    void pushButtonComment_clicked();
    virtual void pushButtonSceneSetup_clicked() = 0;

protected:
    // What a job works on, taken on the GUI thread when it starts.
    struct Inputs
    {
        int area = 0;
        QString from;
        QString to;
        int sceneRow = -1;
        int channelRow = -1;
        int sceneRows = 0;     // rows of the scene table
        int sceneNo = 0;       // the current scene
    };

    // module: the relay and dimmer layout (running times, the Scene Resume group).
    ScenePage(const char *className, bool module, const QString &channelGroupTitle,
              const QVector<QPair<QString, int>> &channelColumns, QWidget *parent);

    // The first reads of job 1 after the firmware (areas); the check of jobs 1 and 2 before the scenes.
    virtual bool readAreas() = 0;
    virtual bool checkChannels() { return true; }
    // One scene row's cells after the number and the comment's bytes as the
    // device holds them; false when a read failed (the page words it).
    virtual bool readSceneRow(int scene, QStringList &cells, QByteArray &heldComment) = 0;
    // Fills the channel table (posted rows) for in.sceneNo; false after a failure it reported.
    virtual bool readChannelRows(QVector<QStringList> &rows) = 0;
    // The scenes a job read, with their comments (the DMX controller's project rows).
    virtual void scenesRead(const QVector<QPair<int, QString>> &scenes) { Q_UNUSED(scenes) }
    virtual void clearPage();
    // Posts a channel row (GUI thread); the Zigbee page sets the online icon.
    virtual void postChannelRow(const QStringList &cells);

    void clearFields() override;
    void captureInputs(int job) override;

    bool readScenes();
    bool readChannels();
    QPushButton *resumeButton = nullptr;
    Inputs in;

private:
    void selectChannelRow(int row);
    // No channel row is current (GUI thread).
    void unselectChannel();
    // Job 3 for the scene in row (the page base wires the pick).
    void readScene(int row);
    // The area whose scenes, and the scene row whose channels, came whole
    // and are shown; -1 for none (GUI thread).
    int scenesReadArea = -1;
    int channelsReadRow = -1;
};
