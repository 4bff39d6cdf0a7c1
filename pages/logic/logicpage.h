/*
 * Declares the page that wraps a LogicPanel for devices with logic blocks. A subclass passes a
 * Declaration to the protected constructor and overrides the virtual transport steps where its
 * device speaks differently; the defaults lead to the panel's own versions. User actions go the
 * other way: the public slots forward to the panel, which starts jobs under the numbers of the Job
 * enum, and those jobs call the steps through the private Frame. Widgets and state stay in the
 * panel, and subclasses reach them through references, so both sides work on the same objects.
 */
#pragma once

#include "devicepage.h"
#include "logicitems.h"
#include "logicoperations.h"
#include "logicpanel.h"

#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class QGridLayout;
class QPushButton;
class QTableWidgetItem;
class SetFunctionDialog;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadTableWidget;

// The "Logic" tab of a device with 32 logic blocks: "Select Devices" and the
// logic frame (LogicPanel) with its jobs numbered as below. A member declares
// its condition items with their bytes, the length of its record, its status
// lines and its set-function dialog, and may replace the transport; the
// frame builds the form, runs the steps and words the messages.
class LogicPage : public DevicePage
{
    Q_OBJECT

public:
    static constexpr int blockCount = LogicPanel::blockCount;
    static constexpr int maxBlocks = LogicPanel::maxBlocks;
    static constexpr int commandCount = LogicPanel::commandCount;
    static constexpr int universalSwitchType = LogicPanel::universalSwitchType;

    using Declaration = LogicPanel::Declaration;

    // The jobs, by number.
    enum Job {
        // The numbers run on from 1, so Confirm is 2, SelectBlock 11 and SaveInputComment2 15. The
        // panel takes a number of 0 or less as a job that is not offered, so none of these may
        // fall below 1. An entry put in the middle shifts those after it.
        ReadAll = 1, Confirm, SaveStatus, SaveComment, SaveFlagCommentA, SaveFlagCommentB, RefreshLogic, SaveLogic,
        RefreshConditionStatus, RefreshCommands, SelectBlock, ReadFlagCommentA, ReadFlagCommentB,
        SaveInputComment1, SaveInputComment2
    };

    ~LogicPage() override;

    void updateDeviceList() override;

    // Opens a set-function dialog on this page's device.
    template<typename Dialog>
    static std::function<void(LogicPage &)> opens()
    {
        // The dialog is created at each press and destroyed when openDialog returns, so it carries
        // no state from one opening to the next.
        return [](LogicPage &page) {
            Dialog dialog(&page);
            page.openDialog(dialog);
        };
    }

public slots:
    // Shows the items and status lines the device has.
    virtual void setDlgChanged();
    void logicTableWidgetItemClicked(QTableWidgetItem *item) { panel->logicTableWidgetItemClicked(item); }
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
    {
        panel->commandTableWidgetItemDoubleClicked(item);
    }
    // These are plain calls into the panel. Its own buttons are connected to the panel's slots
    // directly, and its slots look at sender(), which names the button only when the signal itself
    // reached the panel.
    void pushButtonConfirm_clicked() { panel->pushButtonConfirm_clicked(); }
    void pushButtonLogicStatus_clicked() { panel->pushButtonLogicStatus_clicked(); }
    void pushButtonComment_clicked() { panel->pushButtonComment_clicked(); }
    void pushButtonDigitalInputComment1_clicked() { panel->pushButtonDigitalInputComment1_clicked(); }
    void pushButtonDigitalInputComment2_clicked() { panel->pushButtonDigitalInputComment2_clicked(); }
    void pushButtonFlagCommentA_clicked() { panel->pushButtonFlagCommentA_clicked(); }
    void pushButtonFlagCommentB_clicked() { panel->pushButtonFlagCommentB_clicked(); }
    void pushButtonSetFunction_clicked() { panel->pushButtonSetFunction_clicked(); }
    void pushButtonRefreshLogic_clicked() { panel->pushButtonRefreshLogic_clicked(); }
    void pushButtonLogic_clicked() { panel->pushButtonLogic_clicked(); }
    void pushButtonRefreshSensorStatus_clicked() { panel->pushButtonRefreshSensorStatus_clicked(); }
    void pushButtonRefreshCommand_clicked() { panel->pushButtonRefreshCommand_clicked(); }
    void pushButtonCommand_clicked() { panel->pushButtonCommand_clicked(); }

protected:
    using Listed = LogicPanel::Listed;
    using Inputs = LogicPanel::Inputs;

    LogicPage(Declaration declaration, QWidget *parent);

    void clearFields() override;
    void captureInputs(int job) override;

    bool askToSave(int row) { return panel->askToSave(row); }
    bool checkConditionChanged() { return panel->checkConditionChanged(); }

    LogicFlagItem *flag(int which) const { return panel->flag(which); }
    LogicInputItem *input(int index) const { return panel->input(index); }
    const std::vector<std::unique_ptr<LogicItem>> &items() const { return panel->items(); }
    const Declaration &declaration() const { return panel->declaration(); }
    int recordLengthFor(const DeviceState &state) const { return panel->recordLengthFor(state); }
    int blocksFor(const DeviceState &state) const { return panel->blocksFor(state); }
    int blocksNow() const { return panel->blocksNow(); }
    int blocksOfJob() const { return panel->blocksOfJob(); }
    bool recordValid(const QByteArray &record) const { return panel->recordValid(record); }
    // The work is queued to the panel's thread and runs later, so it must capture by value
    // whatever may change or go out of scope.
    void onGui(std::function<void()> work) { panel->onGui(std::move(work)); }
    int logicNumber() const { return panel->logicNumber(); }

    // The transport; the default is the frame's, through the family's operations.
    virtual bool prepareList() { return panel->LogicPanel::prepareList(); }
    // A replacement that wants the usual behaviour as well should call LogicPage's version, which
    // names LogicPanel explicitly and so does not come back to the override.
    virtual bool readListed(int n, Listed &listed) { return panel->LogicPanel::readListed(n, listed); }
    virtual bool fetchRecord(QByteArray &record) { return panel->LogicPanel::fetchRecord(record); }
    virtual bool fetchLaterRecord(QByteArray &record) { return panel->LogicPanel::fetchLaterRecord(record); }
    virtual bool fetchConditionStatus(QByteArray &whole) { return panel->LogicPanel::fetchConditionStatus(whole); }
    virtual bool readCommands() { return panel->LogicPanel::readCommands(); }
    virtual bool sendRecord(const QByteArray &record) { return panel->LogicPanel::sendRecord(record); }
    virtual bool afterSave(const QByteArray &record) { return panel->LogicPanel::afterSave(record); }
    virtual QStringList afterSaveWrites() const { return panel->LogicPanel::afterSaveWrites(); }
    virtual bool writeStatus(const QVector<int> &rows, QVector<int> &written)
    {
        return panel->LogicPanel::writeStatus(rows, written);
    }
    virtual bool writeComment(const QByteArray &field, bool &listed)
    {
        return panel->LogicPanel::writeComment(field, listed);
    }
    virtual void openCommandEditor() { panel->LogicPanel::openCommandEditor(); }
    virtual bool recordCanBeBuilt() { return panel->LogicPanel::recordCanBeBuilt(); }

private:
    // Nested so that it can call the protected steps of the page.
    class Frame;
    // Stays ahead of the references below: members are initialised in the order they are declared,
    // and the references are bound through this pointer. The panel is deleted as a child object of
    // the page.
    LogicPanel *panel;

protected:
    ThreadComboBox *comboBoxDevice;
    // The frame's widgets and state, under the names the members use.
    ThreadLineEdit *&lineEditLogicFrom;
    // A reference to the panel's pointer, not a copy of it. The two range fields and the Confirm
    // button are created only if the declaration asks for a range row.
    ThreadLineEdit *&lineEditLogicTo;
    QPushButton *&pushButtonConfirm;
    ThreadTableWidget *&logicTableWidget;
    ThreadComboBox *&comboBoxLogicStatus;
    QPushButton *&pushButtonLogicStatus;
    ThreadCheckBox *&checkBoxLogicStatusSync;
    ThreadLineEdit *&lineEditComment;
    QPushButton *&pushButtonComment;
    QPushButton *&pushButtonSetFunction;
    QPushButton *&pushButtonRefreshLogic;
    QPushButton *&pushButtonLogic;
    QVector<ThreadLabel *> &conditionStatusLabels;
    QPushButton *&pushButtonRefreshSensorStatus;
    ThreadTableWidget *&commandTableWidget;
    QPushButton *&pushButtonRefreshCommand;
    QPushButton *&pushButtonCommand;
    int &selectedLogicRow;
    int &requestedLogicRow;
    bool &pendingSaveFlag;
    QByteArray &pendingLogicRecord;
    Inputs &in;
    bool &blockKnown;
    Listed &block;
    int &blockRow;
    QByteArray &logicStatusBytes;

private:
    QGroupBox *buildSelectDevices();
    void openDialog(SetFunctionDialog &dialog);
};
