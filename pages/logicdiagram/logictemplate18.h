#pragma once

#include "devicepage.h"
#include "heldvalue.h"
#include "logictopotable.h"

#include <QPointer>
#include <QSize>

class LogicTopoCtrl;
class LogicTopoMainPlatform;
class QPushButton;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadProgressBar;

// The "Logic" tab of the logic-diagram device: its equipment activation flag
// (read and saved), its twenty logic numbers with their comments and the
// chosen number's diagram, read only, with the pins the device reports active
// marked. The diagram is edited in LogicTopoMainPlatform, which this page
// opens; it reads everything again when that window closes.
class LogicTemplate18 : public DevicePage
{
    Q_OBJECT

public:
    explicit LogicTemplate18(QWidget *parent = nullptr);
    ~LogicTemplate18() override;

    LogicTopoMainPlatform *openEditor() const;

public slots:
    void updateStatus();
    void setDlgChanged() {}
    void onMenuModify();
    void onMenuRefresh();
    void pushButtonEquipmentActivation_clicked();
    void customContextMenuRequested();

protected:
    void clearFields() override;
    void captureInputs(int job) override;

    ThreadCheckBox *activationBox;
    QPushButton *saveButton;
    ThreadComboBox *logicCombo;
    LogicTopoCtrl *canvas;
    ThreadProgressBar *progressBar;

private:
    bool readActivation();
    bool readLogicComments();
    bool readDiagram(int logicNo);
    void saveActivation();

    QPointer<LogicTopoMainPlatform> editor;
    // The flag as the device last held it (read or saved) and the user's
    // mark on its box: untouched, it goes back as it came (GUI thread).
    HeldValue activation;
    // Taken when a job starts.
    QByteArray savingActivation;
    quint64 savingSerial = 0;
    int readingLogicNo = 0;
    // The logic whose diagram the canvas shows, and whether it came whole (GUI thread).
    int diagramLogicNo = 0;
    bool diagramWhole = false;
    QSize readingCanvas;
};
