#pragma once

#include "tabledialogframe.h"

class QCheckBox;

// One scene of one area of a Zigbee gateway: for every channel whether it
// takes part (Action) and the state it goes to, edited by the channel's kind.
// Each changed channel is one write; a gateway whose channel already holds
// all the scenes it can answers 0xF9.
class ZigbeeSceneSetupDlg : public TableDialogFrame
{
    Q_OBJECT

public:
    explicit ZigbeeSceneSetupDlg(QWidget *parent = nullptr);

    QString currentAreaText;
    int areaNo = 0;
    QString currentSceneText;
    int sceneNo = 0;

    void initDevice();
    QCheckBox *syncActionBox() const { return syncActionCheck; }
    QCheckBox *syncStateBox() const { return syncStateCheck; }

    // The 10 content bytes of a channel's save, from its row texts.
    static QByteArray saveContent(int channel, int area, int scene, const QString &type, const QString &action,
                                  const QString &state);

public slots:
    void cellWidgetTemperatureValueChanged(int column, int level, int temperature);
    void cellWidgetHSLValueChanged(int column, int level, int hue, int saturation);

protected:
    void openRowEditors(int row) override;
    void comboChanged(int column, int index) override;
    void comboPicked(int column, int index) override;
    void sliderMoved(int column, int value) override;
    QByteArray rowContent(int row) override;
    void saveOwn(const QVector<QByteArray> &rows) override;

private:
    void openStateEditor(int row);
    void copyState(const QString &kind, const QString &text);

    QCheckBox *syncActionCheck;
    QCheckBox *syncStateCheck;
};
