#pragma once

#include "dialogread.h"
#include "tabledialogframe.h"

class QCheckBox;

// The steps of one sequence: the scene each step recalls (picked by name
// from the area's scene comments, read when the dialog opens) and how long it
// lasts, in minutes, seconds and tenths. Each changed step is one write.
class StepSetupDlg : public TableDialogFrame
{
    Q_OBJECT

public:
    explicit StepSetupDlg(QWidget *parent = nullptr);
    ~StepSetupDlg() override;

    QString currentAreaText;
    QString currentSequenceText;
    int areaNo = 0;
    // The sequence the opener's steps were read from: what the rows are written to.
    int sequenceNo = 0;
    int sceneCount = 0;

    // The device, area and sequence shown, the opener's rows copied, the scene list read.
    void loadStepTable();
    void refresh() override;
    void run() override;
    const QStringList &sceneItems() const { return sceneList; }
    QCheckBox *syncSceneBox() const { return syncScene; }
    QCheckBox *syncTimeBox() const { return syncTime; }

    // (minutes x 60 + seconds) x 10 + tenths of "m:s:t"; a missing field counts 0.
    static int stepTimeToTenths(const QString &text);

public slots:
    void cellWidgetTimeCtrlExValueChanged(int column, QString value);

protected:
    void openRowEditors(int row) override;
    void comboPicked(int column, int index) override;
    // A step the user changed nothing of is not written.
    bool rowLeftAsRead(int row) const override;
    QByteArray rowContent(int row) override;
    QString saveRefusal() const override;

private:
    void readSceneList();

    QStringList sceneList;
    QCheckBox *syncScene;
    QCheckBox *syncTime;
    // Scenes are picked by name: the table and its sync boxes take no input
    // before every scene's comment came whole.
    DialogRead scenesRead;
};
