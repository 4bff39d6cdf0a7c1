#include "sequencepage.h"

#include "bytelist.h"
#include "channeloperations.h"
#include "channelpage.h"
#include "commentdialogs.h"
#include "queryhelpers.h"
#include "sceneoperations.h"
#include "sequenceoperations.h"
#include "sequenceslotdialogs.h"
#include "sequencesetupdlg.h"
#include "stepsetupdlg.h"
#include "tabledialogframe.h"
#include "textnumbers.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

const QStringList sequenceHelp{
    QObject::tr("Sequences are used for light shows, mostly through DMX control, and for other uses such as "
                "security."),
    QObject::tr("To edit: press the Sequence tab and the Sequence button, select the mode; press Comment to edit "
                "the name; press Step to edit the steps: the scene number and the step time in minutes, seconds "
                "and milliseconds of each step; press Save and then Exit."),
    QObject::tr("Modes: Invalid (not used), Random, Forward and backward, Backward, Forward."),
    QObject::tr("Times: Unlimited or 1 to 99. QTY Of Steps: how many steps the sequence runs."),
    QObject::tr("Some relay modules and some room-controller modules do not support sequences; most sequences "
                "can run in only one area at a time.")};

} // namespace

SequencePage::SequencePage(const char *className, bool isDmx, QWidget *parent)
    : AreaTabPage(parent)
    , dmx(isDmx)
{
    nameTabPage(className);
    setHelp(sequenceHelp);
    auto *columns = new QHBoxLayout(this);
    columns->setSpacing(20);

    currentSequenceLabel = valueLabel();
    modeLabel = valueLabel();
    auto *current = labelRow(tr("Current Sequence:"), currentSequenceLabel);
    current->addLayout(labelRow(tr("Mode:"), modeLabel), 1);
    sequenceTable = plainTable({{tr("Sequence NO."), 150}, {tr("Comment"), 250}, {tr("Mode"), 150},
                                {tr("Times"), 150}, {tr("QTY Of Steps"), 0}});
    auto *left = tableColumn(buildSelect(), current, tr("Sequence Information"), sequenceTable);
    currentStepLabel = valueLabel();
    stepTable = plainTable({{tr("Step NO."), 150}, {tr("Scene NO."), 150}, {tr("Step Time(mm:ss:ms)"), 0}});
    auto *middle = tableColumn(areaGroup(), labelRow(tr("Current Step:"), currentStepLabel),
                               tr("Steps Of Current Sequence"), stepTable);

    auto *right = new QGridLayout;
    right->setSpacing(20);
    auto *runGroup = new QGroupBox(tr("Run Sequence"), this);
    auto *runGrid = new QGridLayout(runGroup);
    totalAreasLabel = valueLabel();
    runGrid->addWidget(new QLabel(tr("Total Areas:"), runGroup), 0, 0);
    runGrid->addWidget(totalAreasLabel, 0, 1);
    auto *runNow = new QPushButton(tr("Run Now"), runGroup);
    runGrid->addWidget(runNow, 1, 0, 1, 2);
    right->addWidget(runGroup, 0, 0);
    auto *counts = new QGroupBox(tr("Sequence Information"), this);
    auto *countGrid = new QGridLayout(counts);
    sequenceCountLabel = valueLabel(QStringLiteral("0"));
    stepCountLabel = valueLabel(QStringLiteral("0"));
    countGrid->addWidget(new QLabel(tr("QTY Of Sequences:"), counts), 0, 0);
    countGrid->addWidget(sequenceCountLabel, 0, 1);
    countGrid->addWidget(new QLabel(tr("QTY Of Steps:"), counts), 1, 0);
    countGrid->addWidget(stepCountLabel, 1, 1);
    right->addWidget(counts, 1, 0);
    auto *modification = new QGroupBox(tr("Sequence Modification"), this);
    auto *buttons = new QVBoxLayout(modification);
    if (dmx) {
        auto *add = new QPushButton(tr("Add"), modification);
        auto *remove = new QPushButton(tr("Delete"), modification);
        buttons->addWidget(add);
        buttons->addWidget(remove);
        connect(add, &QPushButton::clicked, this, &SequencePage::pushButtonSequenceAdd_clicked);
        connect(remove, &QPushButton::clicked, this, &SequencePage::pushButtonSequenceDelete_clicked);
    }
    auto *comment = new QPushButton(tr("Comment"), modification);
    auto *sequence = new QPushButton(tr("Sequence..."), modification);
    buttons->addWidget(comment);
    buttons->addWidget(sequence);
    right->addWidget(modification, 2, 0);
    auto *stepGroup = new QGroupBox(tr("Step Modification"), this);
    auto *step = new QPushButton(tr("Step..."), stepGroup);
    (new QVBoxLayout(stepGroup))->addWidget(step);
    right->addWidget(stepGroup, 3, 0);
    right->setRowStretch(4, 1);

    columns->addLayout(left, 4);
    columns->addLayout(middle, 4);
    columns->addLayout(right, 1);

    // The area shown is read again while its sequences are not; the
    // sequence shown while its steps are not. An area picked during a job
    // wins over a sequence picked then: that sequence belongs to the area left.
    declareAreaSelector([this] { return sequencesReadArea == areaNumber(); }, [this](int) { readArea(); });
    declareSelector(
        sequenceTable, [this] { return currentSequenceRow; },
        [this] {
            return sequenceAt(currentSequenceRow) == stepsRead.sequence && stepsRead.sequence > 0
                && areaNumber() == stepsRead.area;
        },
        [this](int row) { readSequence(row); });
    connect(sequenceTable, &QTableWidget::itemDoubleClicked, this, &SequencePage::sequenceTableWidgetItemDoubleClicked);
    connect(stepTable, &QTableWidget::itemClicked, this, &SequencePage::stepTableWidgetItemClicked);
    connect(stepTable, &QTableWidget::itemDoubleClicked, this, &SequencePage::stepTableWidgetItemDoubleClicked);
    connect(runNow, &QPushButton::clicked, this, &SequencePage::pushButtonSequenceRun_clicked);
    connect(comment, &QPushButton::clicked, this, &SequencePage::pushButtonComment_clicked);
    connect(sequence, &QPushButton::clicked, this, &SequencePage::pushButtonSequence_clicked);
    connect(step, &QPushButton::clicked, this, &SequencePage::pushButtonStep_clicked);
    connect(this, &MyDialog::dlgChanged, this, &SequencePage::setDlgChanged);

    addReadStep([this] {
        if (!readSystemConfiguration(in.areas))
            return false;
        return readAreaComments(in.areas.value(0).toInt(), in.area);
    });
    addReadStep([this] { return checkChannels() && readSequences() && readSteps(); });
    addJob(2, [this] { checkChannels() && readSequences() && readSteps(); });
    addJob(3, [this] { readSteps(); });
    addJob(4, [this] { runSequence(); });
}

SequencePage::~SequencePage()
{
    threadStop();
}

SequenceTemplate0::SequenceTemplate0(QWidget *parent)
    : SequencePage("SequenceTemplate0", false, parent)
{
}

SequenceTemplate2::SequenceTemplate2(QWidget *parent)
    : SequencePage("SequenceTemplate2", true, parent)
{
}

void SequencePage::clearFields()
{
    areaList.clear();
    clearAreas();
    for (ThreadLabel *label : {currentSequenceLabel, modeLabel, currentStepLabel})
        label->QLabel::setText(QString());
    for (ThreadLabel *label : {sequenceCountLabel, stepCountLabel})
        label->QLabel::setText(QStringLiteral("0"));
    sequenceTable->QTableWidget::setRowCount(0);
    stepTable->QTableWidget::setRowCount(0);
    stepsRead = StepsKey();
    sequencesReadArea = 0;
}

void SequencePage::beforeRead()
{
    sceneCount = dmx ? SceneOps::dmxSceneCount : SceneOps::moduleSceneCount(deviceType);
}

void SequencePage::captureInputs(int job)
{
    Q_UNUSED(job)
    in = Inputs();
    in.areas = areaList;
    in.area = areaCombo->currentIndex() + 1;
    in.sequenceRow = currentSequenceRow;
    in.stepRow = currentStepRow;
    in.sequenceRows = sequenceTable->QTableWidget::rowCount();
    if (currentSequenceRow >= 0 && currentSequenceRow < in.sequenceRows) {
        in.sequenceNo = TextNumbers::leadingInt(cellText(sequenceTable, currentSequenceRow, 0));
        in.stepCount = TextNumbers::leadingInt(cellText(sequenceTable, currentSequenceRow, 4));
    }
    in.sceneCount = sceneCount;
}

void SequencePage::run()
{
    AreaTabPage::run();
    const QStringList areas = in.areas;
    gui([this, areas] { areaList = areas; });
}

bool SequencePage::checkChannels()
{
    if (hasAreaChannels(in.areas))
        return true;
    report(QStringLiteral("There is no channels existing in the current area."));
    return false;
}

void SequencePage::appendHeldRow(QTableWidget *table, const QStringList &cells, const QByteArray &held,
                                 const QByteArray &heldComment)
{
    appendRow(table, cells);
    // The row's record (and comment) as the device holds it: the dialogs
    // send back what the user leaves alone as these bytes.
    if (QTableWidgetItem *first = table->item(table->rowCount() - 1, 0))
        first->setData(TableDialogFrame::heldRecordRole, held);
    if (QTableWidgetItem *comment = table->item(table->rowCount() - 1, 1); comment && !heldComment.isEmpty())
        comment->setData(CommentDialog::heldCommentRole, heldComment);
}

bool SequencePage::readSequenceRow(int sequence, QStringList &cells, QByteArray &held, QByteArray &heldComment)
{
    const QByteArray key = byteList({in.area, sequence});
    const BusReply comment = call(SequenceOps::readSequenceComment, key);
    if (!comment.ok())
        return false;
    const BusReply record = call(SequenceOps::readSequence, key);
    if (!record.ok())
        return false;
    QString mode = tr("Invalid");
    queryString(QStringLiteral("select item from tbl_mode_data where type=4 and value=?"), QStringLiteral("item"),
                mode, {record.byte(0)});
    const int times = record.byte(2);
    const QString timesText = times == 0 ? tr("Unlimited") : times <= 99 ? QString::number(times) : QString();
    cells << QString::number(sequence) << ChannelComments::decode(comment.content()) << mode << timesText
          << QString::number(record.byte(1));
    // As written: area, sequence, mode, step count, run count.
    held = key + record.content().left(3);
    heldComment = CommentDialog::heldComment(comment.content());
    return true;
}

bool SequencePage::readSequences()
{
    gui([this] {
        sequenceTable->QTableWidget::setRowCount(0);
        stepsRead = StepsKey();
        sequencesReadArea = 0;
    });
    in.sequenceRows = 0;
    if (in.area <= 0) {
        report(QStringLiteral("Please select area firstly."));
        return false;
    }
    QVector<int> numbers{1, 2};
    if (dmx) {
        const BusReply count = call(SequenceOps::readSequenceCount, byteList({in.area}));
        if (!count.ok() || !SequenceOps::usedSlots(count.content(), numbers)) {
            report(QStringLiteral("Get the number of sequence (Time Out)!"));
            return false;
        }
    }
    QVector<QStringList> rows;
    QVector<QPair<QByteArray, QByteArray>> helds;
    for (int sequence : qAsConst(numbers)) {
        QStringList cells;
        QByteArray held;
        QByteArray heldComment;
        // A list cut at its k-th sequence shows none of the sequences before it.
        if (!readSequenceRow(sequence, cells, held, heldComment)) {
            report(QStringLiteral("Get %1th Sequence (Time Out)!").arg(sequence));
            return false;
        }
        rows << cells;
        helds << qMakePair(held, heldComment);
    }
    gui([this, rows, helds] {
        for (int i = 0; i < rows.size(); ++i)
            appendHeldRow(sequenceTable, rows.at(i), helds.at(i).first, helds.at(i).second);
    });
    in.sequenceRows = rows.size();
    if (!rows.isEmpty()) {
        if (in.sequenceRow < 0 || in.sequenceRow >= rows.size())
            in.sequenceRow = 0;
        in.sequenceNo = rows.at(in.sequenceRow).at(0).toInt();
        in.stepCount = rows.at(in.sequenceRow).at(4).toInt();
        const int row = in.sequenceRow;
        gui([this, row] {
            currentSequenceRow = row;
            sequenceTable->selectRow(row);
            showCurrentSequence(row);
        });
    }
    const int shown = rows.size();
    gui([this, shown, area = in.area] {
        sequenceCountLabel->QLabel::setText(QString::number(shown));
        sequencesReadArea = area;
    });
    return true;
}

bool SequencePage::readSteps()
{
    // Until this read ends well no sequence's steps are shown read.
    gui([this] { stepsRead = StepsKey(); });
    if (in.sequenceRows <= 0 || in.sequenceRow < 0)
        return false;
    gui([this] { stepTable->QTableWidget::setRowCount(0); });
    int shown = 0;
    for (int step = 1; step <= in.stepCount; ++step) {
        const BusReply reply = call(SequenceOps::readStep, byteList({in.area, in.sequenceNo, step}));
        bool ok = reply.ok();
        QString sceneText = QStringLiteral("Invalid");
        const int scene = reply.byte(0);
        if (ok && scene >= 1 && scene <= in.sceneCount) {
            const BusReply comment = call(SceneOps::readSceneComment, byteList({in.area, scene}));
            ok = comment.ok();
            sceneText = QStringLiteral("%1-%2").arg(scene).arg(ChannelComments::decode(comment.content()));
        }
        if (!ok) {
            report(QStringLiteral("Get %1th Step (Time Out)!").arg(step));
            // A sequence read in part holds none of its steps: no step of it
            // is shown, picked or opened.
            gui([this] {
                stepTable->QTableWidget::setRowCount(0);
                currentStepRow = -1;
                currentStepLabel->QLabel::setText(QString());
                stepCountLabel->QLabel::setText(QStringLiteral("0"));
            });
            return false;
        }
        const QStringList cells{QString::number(step), sceneText,
                                SequenceOps::stepTimeText(reply.byte(1) << 8 | reply.byte(2))};
        // As written: area, sequence, step, scene, time.
        const QByteArray held = byteList({in.area, in.sequenceNo, step}) + reply.content().left(3);
        gui([this, cells, held] { appendHeldRow(stepTable, cells, held); });
        ++shown;
    }
    const int row = shown == 0 ? -1 : (in.stepRow < 0 || in.stepRow >= shown) ? 0 : in.stepRow;
    const StepsKey key{in.area, in.sequenceNo};
    gui([this, row, shown, key] {
        stepsRead = key;
        if (row >= 0) {
            currentStepRow = row;
            stepTable->selectRow(row);
            currentStepLabel->QLabel::setText(cellText(stepTable, row, 0));
        }
        stepCountLabel->QLabel::setText(QString::number(shown));
    });
    return true;
}

void SequencePage::runSequence()
{
    const BusReply reply = call(SequenceOps::runSequence, byteList({in.area, in.sequenceNo}));
    check(reply, SequenceOps::runSequence);
}

void SequencePage::showCurrentSequence(int row)
{
    currentSequenceLabel->QLabel::setText(
        QStringLiteral("%1-%2").arg(cellText(sequenceTable, row, 0), cellText(sequenceTable, row, 1)));
    modeLabel->QLabel::setText(cellText(sequenceTable, row, 2));
}

int SequencePage::sequenceAt(int row) const
{
    return TextNumbers::leadingInt(cellText(sequenceTable, row, 0));
}

void SequencePage::keepRow(QTableWidget *table, int row)
{
    if (row >= 0 && row < table->rowCount())
        table->selectRow(row);
    else
        table->clearSelection();
}

void SequencePage::readArea()
{
    // Reached by the area's pick, which the base makes once no job runs.
    if (isThreadRunning())
        return;
    sequenceTable->QTableWidget::setRowCount(0);
    stepTable->QTableWidget::setRowCount(0);
    // Nothing of the area left stays named while the picked one is read.
    for (ThreadLabel *label : {currentSequenceLabel, modeLabel, currentStepLabel})
        label->QLabel::setText(QString());
    startJob(2);
}

void SequencePage::readSequence(int row)
{
    currentStepRow = -1;
    currentSequenceRow = row;
    showCurrentSequence(currentSequenceRow);
    startJob(3);
    // Only the buttons wait for the steps: the tables stay usable, and a
    // sequence picked meanwhile is read once they came.
    setButtonsBusy(true, false);
    sequenceTable->QTableWidget::setEnabled(true);
    stepTable->QTableWidget::setEnabled(true);
}

void SequencePage::stepTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || item->row() == currentStepRow)
        return;
    // The step rows are being replaced while a job runs.
    if (isThreadRunning()) {
        keepRow(stepTable, currentStepRow);
        return;
    }
    currentStepRow = item->row();
    currentStepLabel->QLabel::setText(cellText(stepTable, currentStepRow, 0));
}

void SequencePage::sequenceTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0)
        pushButtonSequence_clicked();
}

void SequencePage::stepTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0)
        pushButtonStep_clicked();
}

bool SequencePage::sequenceChosen(bool withStep)
{
    const int sequences = sequenceTable->QTableWidget::rowCount();
    const int steps = stepTable->QTableWidget::rowCount();
    bool chosen = areaCombo->count() > 0 && currentSequenceRow >= 0 && currentSequenceRow < sequences;
    if (withStep)
        chosen = chosen && currentStepRow >= 0 && currentStepRow < steps;
    if (!chosen)
        emit signalsMessage(notReadYet, InfoFailure);
    return chosen;
}

void SequencePage::pushButtonSequenceRun_clicked()
{
    if (sequenceChosen(true))
        startSaveJob(4);
}

void SequencePage::pushButtonComment_clicked()
{
    if (!sequenceChosen(false))
        return;
    SequenceCommentDlg dialog(this);
    handDeviceTo(dialog);
    dialog.srcTable = sequenceTable;
    dialog.currentAreaText = areaText();
    dialog.areaNo = areaNumber();
    dialog.initDevice();
    UserPrompt::exec(dialog);
    showCurrentSequence(currentSequenceRow);
}

void SequencePage::pushButtonSequence_clicked()
{
    if (!sequenceChosen(false))
        return;
    SequenceSetupDlg dialog(this);
    handDeviceTo(dialog);
    dialog.srcTable = sequenceTable;
    dialog.currentAreaText = areaText();
    dialog.areaNo = areaNumber();
    dialog.initDevice();
    UserPrompt::exec(dialog);
    if (!dialog.rowsSaved)
        return;
    modeLabel->QLabel::setText(cellText(sequenceTable, currentSequenceRow, 2));
    startJob(3);
}

void SequencePage::pushButtonStep_clicked()
{
    if (!sequenceChosen(true))
        return;
    if (stepsRead.sequence <= 0) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    StepSetupDlg dialog(this);
    handDeviceTo(dialog);
    dialog.srcTable = stepTable;
    dialog.currentAreaText = areaText();
    dialog.currentSequenceText = currentSequenceLabel->text();
    // The steps shown are written back to the sequence they were read from.
    dialog.areaNo = stepsRead.area;
    dialog.sequenceNo = stepsRead.sequence;
    dialog.sceneCount = sceneCount;
    dialog.loadStepTable();
    UserPrompt::exec(dialog);
}

template <class Dialog>
void SequencePage::openSlotDialog()
{
    if (areaCombo->count() == 0) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    {
        Dialog dialog(this);
        handDeviceTo(dialog);
        dialog.currentAreaText = areaText();
        dialog.areaNo = areaNumber();
        dialog.initDevice();
        UserPrompt::exec(dialog);
    }
    // Whatever the dialog did, the area's sequences are read again.
    readArea();
}

void SequencePage::pushButtonSequenceAdd_clicked()
{
    openSlotDialog<SequenceAddDlg>();
}

void SequencePage::pushButtonSequenceDelete_clicked()
{
    openSlotDialog<SequenceDeleteDlg>();
}
