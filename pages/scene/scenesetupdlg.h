#pragma once

#include "dialogread.h"
#include "mydialog.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>

class MultiListCtrl;
class QCheckBox;
class QTableWidget;
class QTableWidgetItem;
class ThreadLabel;

// One scene of a relay or dimmer module as the dialog edits it.
struct SceneSetupRecord
{
    bool changed = false;
    int sceneNo = 0;
    int runningTime = 0;                    // seconds
    // Channel k at k - 1, as the device keeps it (a level in percent even
    // where the dialog shows 0-255).
    QByteArray channelValues = QByteArray(255, '\0');
};

// Running times and channel values of every scene of an area: the values of
// all scenes are read when the dialog opens; edits mark their scene, and Save
// writes each marked scene whole. The relay dialog edits On/Off, the dimmer
// dialog a level (percent, or 0-255 for the DMX controller). A save also
// puts the running times and the page's scene values into the page's tables.
class SceneSetupDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit SceneSetupDlg(QWidget *parent = nullptr, bool dimmer = false);
    ~SceneSetupDlg() override;

    QTableWidget *pageSceneTable = nullptr;
    QTableWidget *pageChannelTable = nullptr;
    QString currentAreaText;
    int areaNo = 0;
    int sceneEditRow = -1;
    int channelEditRow = -1;
    bool levelIn255 = false;

    // The most channel rows one scene write carries (a packet's length is one byte).
    static constexpr int maxSaveChannels = 240;
    static constexpr int maxRunChannels = 242;

    void initDevice();
    void refresh() override;
    void run() override;
    // Every job but the read (1) writes: the save, a scene run or ended.
    bool jobSaves(int number) const override { return number >= 2 && number <= 4; }
    bool isChanged() const { return dataChanged; }
    const QVector<SceneSetupRecord> &records() const { return sceneRecords; }
    MultiListCtrl *sceneList() const { return sceneTable; }
    MultiListCtrl *channelList() const { return channelTable; }
    QCheckBox *syncTimeBox() const { return syncTime; }
    QCheckBox *syncValueBox() const { return syncValue; }
    QCheckBox *onSiteBox() const { return onSite; }

    static int parseRunningTime(const QString &text);
    // "m:s" of a running time, as the scene page shows it.
    static QString runningTimeText(int seconds);

public slots:
    void pushButtonOk_clicked();
    void checkBoxOnSiteRunScene_toggled(bool checked);
    void sceneTableWidgetItemClicked(QTableWidgetItem *item);
    void channelTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxPicked(int column, int index);
    void cellWidgetScrollBarValueChanged(int column, int value);
    void cellWidgetTimeCtrlValueChanged(int column, QString value);

protected:
    bool closeKeptForChanges() override;

private:
    // What a job needs, taken on the GUI thread when it starts.
    struct Inputs
    {
        QVector<int> scenes;          // column 0 of each scene row
        QStringList sceneTexts;
        QStringList times;            // column 2 of each scene row
        QVector<int> channels;        // column 0 of each channel row
        QStringList channelTexts;     // column 2 of each channel row
        QString currentScene;
        int pageScene = -1;           // the page's selected scene, -1 for none
    };

    void startDialogJob(int number);
    void readAllScenes();
    void save();
    void runScene(bool end);
    void closeCellEditors();
    void showCurrentScene();
    void setValue(int sceneNo, int channel, const QString &text);
    SceneSetupRecord *recordOf(int sceneNo);
    QString shownText(int value) const;
    // The text of a value as the device keeps it.
    QString wireText(int wire) const;
    int wireValue(int value) const;
    int shownValue(int wire) const;
    int currentScene() const;
    QString cell(MultiListCtrl *table, int row, int column) const;
    void setCell(QTableWidget *table, int row, int column, const QString &text);

    const bool dimmer;
    bool dataChanged = false;
    QVector<SceneSetupRecord> sceneRecords;
    Inputs in;
    MultiListCtrl *sceneTable;
    MultiListCtrl *channelTable;
    QCheckBox *syncTime;
    QCheckBox *syncValue;
    QCheckBox *onSite;
    ThreadLabel *values[6];
    // Every scene's values: the tables and boxes take no input until all
    // came whole, and no scene is saved over a read that did not.
    DialogRead scenesRead;
};

class SceneDimmerSetupDlg : public SceneSetupDlg
{
    Q_OBJECT
public:
    explicit SceneDimmerSetupDlg(QWidget *parent = nullptr);
};
