/*
 * Binds a device page to the panel that does the logic work. The page creates a Frame, a
 * LogicPanel whose overridable steps call back into the page, so a subclass of LogicPage can
 * replace one step while the panel still runs the jobs and words the messages. The constructor
 * binds the page's references to the panel's members, then lays out the device selector and the
 * panel's groups in three columns. What the base page asks for, such as clearing the fields or
 * capturing the inputs of a job, is passed on to the panel.
 */
#include "logicpage.h"

#include "setfunctiondialog.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

// The frame of this page: its transport is the page's, so a member's
// replacement of a step is the frame's.
class LogicPage::Frame : public LogicPanel
{
public:
    // owner is bound only after LogicPanel's constructor has run, and a virtual call made in that
    // constructor would not reach the overrides below. The steps must therefore first run from a
    // job, not while the panel is being built.
    Frame(Declaration declaration, LogicPage &page)
        : LogicPanel(std::move(declaration), page, jobsOfPage())
        , owner(page)
    {
    }

    // The page's default for each of these steps calls LogicPanel's version by its qualified name.
    // That qualifier ends the round trip: without it the call would come back here and the two
    // would call each other without end.
    bool prepareList() override { return owner.prepareList(); }
    bool readListed(int n, Listed &listed) override { return owner.readListed(n, listed); }
    bool fetchRecord(QByteArray &record) override { return owner.fetchRecord(record); }
    bool fetchLaterRecord(QByteArray &record) override { return owner.fetchLaterRecord(record); }
    bool fetchConditionStatus(QByteArray &whole) override { return owner.fetchConditionStatus(whole); }
    bool readCommands() override { return owner.readCommands(); }
    bool sendRecord(const QByteArray &record) override { return owner.sendRecord(record); }
    bool afterSave(const QByteArray &record) override { return owner.afterSave(record); }
    QStringList afterSaveWrites() const override { return owner.afterSaveWrites(); }
    bool writeStatus(const QVector<int> &rows, QVector<int> &written) override
    {
        return owner.writeStatus(rows, written);
    }
    bool writeComment(const QByteArray &field, bool &listed) override { return owner.writeComment(field, listed); }
    void openCommandEditor() override { owner.openCommandEditor(); }
    bool recordCanBeBuilt() override { return owner.recordCanBeBuilt(); }
    void openSetFunction() override
    {
        if (declaration().setFunction)
            declaration().setFunction(owner);
    }

private:
    // Static because its result is an argument of the base constructor, when no Frame exists yet.
    // ReadAll is absent: the panel registers its full read as read steps of the host, not under a
    // number from this map.
    static Jobs jobsOfPage()
    {
        Jobs jobs;
        jobs.confirm = Confirm;
        jobs.saveStatus = SaveStatus;
        jobs.saveComment = SaveComment;
        jobs.saveFlagComment[0] = SaveFlagCommentA;
        jobs.saveFlagComment[1] = SaveFlagCommentB;
        jobs.readFlagComment[0] = ReadFlagCommentA;
        jobs.readFlagComment[1] = ReadFlagCommentB;
        jobs.saveInputComment[0] = SaveInputComment1;
        jobs.saveInputComment[1] = SaveInputComment2;
        jobs.refreshLogic = RefreshLogic;
        jobs.saveLogic = SaveLogic;
        jobs.refreshConditionStatus = RefreshConditionStatus;
        jobs.refreshCommands = RefreshCommands;
        jobs.selectBlock = SelectBlock;
        return jobs;
    }

    LogicPage &owner;
};

// The panel must exist before the references are bound, as they refer to its members and not to
// copies. A pointer or number the panel changes later is thus seen here at once.
LogicPage::LogicPage(Declaration declaration, QWidget *parent)
    : DevicePage(parent)
    , panel(new Frame(std::move(declaration), *this))
    , lineEditLogicFrom(panel->lineEditLogicFrom)
    , lineEditLogicTo(panel->lineEditLogicTo)
    , pushButtonConfirm(panel->pushButtonConfirm)
    , logicTableWidget(panel->logicTableWidget)
    , comboBoxLogicStatus(panel->comboBoxLogicStatus)
    , pushButtonLogicStatus(panel->pushButtonLogicStatus)
    , checkBoxLogicStatusSync(panel->checkBoxLogicStatusSync)
    , lineEditComment(panel->lineEditComment)
    , pushButtonComment(panel->pushButtonComment)
    , pushButtonSetFunction(panel->pushButtonSetFunction)
    , pushButtonRefreshLogic(panel->pushButtonRefreshLogic)
    , pushButtonLogic(panel->pushButtonLogic)
    , conditionStatusLabels(panel->conditionStatusLabels)
    , pushButtonRefreshSensorStatus(panel->pushButtonRefreshSensorStatus)
    , commandTableWidget(panel->commandTableWidget)
    , pushButtonRefreshCommand(panel->pushButtonRefreshCommand)
    , pushButtonCommand(panel->pushButtonCommand)
    , selectedLogicRow(panel->selectedLogicRow)
    , requestedLogicRow(panel->requestedLogicRow)
    , pendingSaveFlag(panel->pendingSaveFlag)
    , pendingLogicRecord(panel->pendingLogicRecord)
    , in(panel->in)
    , blockKnown(panel->blockKnown)
    , block(panel->block)
    , blockRow(panel->blockRow)
    , logicStatusBytes(panel->logicStatusBytes)
{
    // The three columns share the width equally, and the lower group of the outer columns takes
    // the spare height.
    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(buildSelectDevices(), 0, 0);
    left->addWidget(panel->logicGroup(), 1, 0);
    left->setRowStretch(1, 1);
    auto *right = new QGridLayout;
    right->setSpacing(20);
    right->addWidget(panel->conditionStatusGroup(), 0, 0);
    right->addWidget(panel->commandsGroup(), 1, 0);
    right->setRowStretch(1, 1);
    auto *page = new QHBoxLayout(this);
    page->setSpacing(20);
    page->addLayout(left, 1);
    page->addWidget(panel->conditionGroup(), 1);
    page->addLayout(right, 1);
    connect(this, &MyDialog::dlgChanged, this, &LogicPage::setDlgChanged);
}

// The panel is a child object of the page and is deleted in the QObject base destructor, so it
// still exists while the job is being stopped here.
LogicPage::~LogicPage()
{
    // The jobs use the items: stop one that runs before they go.
    threadStop();
}

QGroupBox *LogicPage::buildSelectDevices()
{
    auto *box = new QGroupBox(tr("Select Devices"), this);
    auto *grid = new QGridLayout(box);
    comboBoxDevice = new ThreadComboBox(this);
    comboBoxDevice->setMinimumWidth(200);
    grid->addWidget(new QLabel(tr("Device:"), this), 0, 0);
    grid->addWidget(comboBoxDevice, 0, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);
    declareDeviceSelector(comboBoxDevice);
    return box;
}

void LogicPage::updateDeviceList()
{
    fillDeviceCombo(comboBoxDevice);
}

void LogicPage::setDlgChanged()
{
    panel->setDlgChanged();
}

void LogicPage::clearFields()
{
    panel->clearFields();
}

void LogicPage::captureInputs(int job)
{
    panel->captureInputs(job);
}

// The dialog is given the page's device before initDevice runs. It belongs to the caller: opens()
// keeps it on the stack for the length of this call.
void LogicPage::openDialog(SetFunctionDialog &dialog)
{
    handDeviceTo(dialog);
    dialog.initDevice();
    UserPrompt::exec(dialog);
}
