#include "devicepage.h"

#include "broadcastsocket.h"
#include "devicecommon.h"
#include "pagebase.h"
#include "editlistctrl.h"
#include "multilistctrl.h"
#include "projectrowwriter.h"
#include "projectrows.h"
#include "threadwidgetcall.h"
#include "threadwidgets.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QTableWidget>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

const QString DevicePage::notReadYet =
    QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

DevicePage::DevicePage(QWidget *parent)
    : MyDialog(parent)
{
    addJob(1, [this] { readDevice(); });
    // Before the page's own setDlgChanged, which may look at what is shown.
    connect(this, &MyDialog::dlgChanged, this, &DevicePage::applyGates);
    // However the job ended (done, failed, cut, stopped), no editor stays held.
    connect(this, &MyDialog::jobFinished, this, [this] {
        forgetOtherKeys();
        releaseAllEditors();
        for (const auto &emptied : std::exchange(selectorsEmptied, {})) {
            Block::Placed &placed = emptied.first->fields[size_t(emptied.second)];
            if (emptied.first->readOk)
                placed.editor->widget()->setEnabled(true);
            else
                placed.emptied = true;
        }
        // What the page keeps itself is held again at once, as a dialog's
        // read is: nothing over a read that did not come whole takes input
        // between the job's release and the words landing.
        if (!destroying)
            applyKeptEditors();
        // Once the job's words have landed: whether it read whole (the base
        // takes a pick made meanwhile after this).
        const int ended = job;
        const bool cut = workCut;
        QMetaObject::invokeMethod(
            this,
            [this, ended, cut] {
                jobsEndedWell.insert(ended, !cut && !jobSaidFailure());
                // A read that failed after job 1 (a key the page reads by
                // itself) leaves the device not read whole either.
                if (ended != 1 && !jobSaves(ended) && (cut || jobSaidFailure()))
                    deviceWhole = false;
                applyKeptEditors();
            },
            Qt::QueuedConnection);
    });
}

DevicePage::~DevicePage()
{
    destroying = true;
    threadStop();
}

void DevicePage::addJob(int number, Job work)
{
    jobs.insert(number, std::move(work));
}

void DevicePage::addProjectKeys(int job, ProjectKeys keys, std::function<void()> refused)
{
    projectKeys.insert(job, qMakePair(std::move(keys), std::move(refused)));
}

void DevicePage::addReadStep(ReadStep step)
{
    readSteps << std::move(step);
}

void DevicePage::addReadStep(ReadStep step, QWidget *group)
{
    firstJobGroups << group;
    addReadStep([this, step = std::move(step), group] {
        const bool read = step();
        whenShown([this, group] { release(group); });
        return read;
    });
}

void DevicePage::holdInJob(int job, QWidget *group)
{
    if (job > 0 && group && !jobGroups.value(job).contains(group))
        jobGroups[job] << group;
}

void DevicePage::addEarlyReadStep(ReadStep step)
{
    earlySteps << std::move(step);
}

Block &DevicePage::addBlock(Block &declared, Column column)
{
    blocks.push_back(std::make_unique<Block>(std::move(declared)));
    Block *added = blocks.back().get();
    added->build(this);
    placeGroup(added->group(), column);
    if (added->inFirstJob) {
        ReadStep step = [this, added] { return readBlock(*added); };
        if (added->early)
            addEarlyReadStep(std::move(step));
        else
            addReadStep(std::move(step));
    }
    if (added->writes && !added->pageSaves) {
        const int job = added->saveNumber;
        if (!jobs.contains(job))
            addJob(job, [this, job] { saveBlocks(job); });
        connect(added->save, &QPushButton::clicked, this, [this, job] { requestSave(job); });
    }
    if (added->readNumber) {
        const int job = added->readNumber;
        addJob(job, [this, added] { readBlock(*added); });
        connect(added->reader, &QPushButton::clicked, this, [this, added, job] {
            if (pressWaitsForJob(sender()) || !added->present(deviceState()))
                return;
            if (added->clearBeforeRead)
                added->clear();
            startJob(job);
        });
    }
    return *added;
}

void DevicePage::nameTabPage(const char *className)
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(className));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Dialog"));
}

QGroupBox *DevicePage::buildDeviceSelector(QGridLayout **grid)
{
    auto *group = new QGroupBox(tr("Select Devices"), this);
    auto *layout = new QGridLayout(group);
    devices = new ThreadComboBox(group);
    devices->setEditable(false);
    devices->setMinimumWidth(200);
    layout->addWidget(new QLabel(tr("Device:"), group), 0, 0);
    layout->addWidget(devices, 0, 1);
    layout->setColumnStretch(layout->columnCount(), 1);
    layout->setRowStretch(1, 1);
    declareDeviceSelector(devices);
    if (grid)
        *grid = layout;
    return group;
}

ThreadComboBox *DevicePage::addSelectorRow(QGridLayout *grid, int row, const QString &label)
{
    QWidget *group = grid->parentWidget();
    auto *combo = new ThreadComboBox(group);
    combo->setEditable(false);
    combo->setMinimumWidth(200);
    grid->addWidget(new QLabel(label, group), row, 0);
    grid->addWidget(combo, row, 1);
    grid->setRowStretch(row, 0);
    grid->setRowStretch(row + 1, 1);
    addSelector(combo);
    return combo;
}

void DevicePage::updateDeviceList()
{
    if (devices)
        fillDeviceCombo(devices);
}

void DevicePage::addSelector(QWidget *selector)
{
    selectors << selector;
}

void DevicePage::declareSelector(QWidget *selector, std::function<bool()> shownReadWell, PickRead read)
{
    declareSelector(selector, nullptr, std::move(shownReadWell), std::move(read));
}

void DevicePage::declareSelector(QWidget *selector, int job)
{
    declareSelector(
        selector,
        [this, job] {
            const DeviceState state = deviceState();
            for (const std::unique_ptr<Block> &block : blocks) {
                if ((readsIn(*block, job) || (job == 1 && block->inFirstJob)) && block->present(state)
                    && !heldForShownKey(*block))
                    return false;
            }
            return jobEndedWell(job);
        },
        [this, job](int) { startJob(job); });
}

void DevicePage::declareSelector(QWidget *selector, std::function<int()> shown, std::function<bool()> shownReadWell,
                                 PickRead read)
{
    if (selector && !selectors.contains(selector))
        addSelector(selector);
    MyDialog::declareSelector(selector, std::move(shown), std::move(shownReadWell), std::move(read));
}

void DevicePage::declareSelector(QButtonGroup *group, std::function<bool()> shownReadWell, PickRead read)
{
    declareSelector(group, nullptr, std::move(shownReadWell), std::move(read));
}

void DevicePage::declareSelector(QButtonGroup *group, std::function<int()> shown, std::function<bool()> shownReadWell,
                                 PickRead read)
{
    MyDialog::declareSelector(group, std::move(shown), std::move(shownReadWell), std::move(read));
}

void DevicePage::declareSelector(QButtonGroup *group, int job)
{
    declareSelector(group, [this, job] { return jobEndedWell(job); }, [this, job](int) { startJob(job); });
}

void DevicePage::declareDeviceSelector(QComboBox *combo)
{
    declareSelector(
        combo, [this, combo] { return combo->findText(info, Qt::MatchExactly | Qt::MatchCaseSensitive); },
        [this] { return deviceReadWell(); },
        [this, combo](int) {
            if (selectDeviceFromCombo(combo))
                refresh();
        });
    // No job fills the device combo: a change of its device is the user's.
    selectorPicks().setChanges(combo, SelectorPicks::ChangeAlwaysPicks);
}

void DevicePage::addTable(MultiListCtrl *table)
{
    tables << table;
}

void DevicePage::startJobOnUserChange(QWidget *control, int job)
{
    // A combo that picks what job reads is a selector like any other; only
    // the user's choice picks (the page sets its item before its own job).
    if (qobject_cast<QComboBox *>(control)) {
        declareSelector(control, job);
        selectorPicks().setChanges(control, SelectorPicks::ChangeNoPick);
    }
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        connect(button, &QAbstractButton::clicked, this, [this, job] { startJob(job); });
}

void DevicePage::placeGroup(QGroupBox *group, Column column)
{
    Q_UNUSED(column)
    group->show();
}

void DevicePage::followDeviceCombo(QComboBox *combo, int index)
{
    if (fillingDeviceCombo)
        return;
    if (!selectorPicks().isDeclared(combo))
        declareDeviceSelector(combo);
    pickSelector(combo, index);
}

bool DevicePage::startJob(int number)
{
    if (isThreadRunning()) {
        keepsPressOfSender();
        return false;
    }
    // Job 0 is a member's "no such job"; a job blocks are read in needs its work.
    if (number <= 0 || (!jobs.contains(number) && readJobsWithoutWork().contains(number))) {
        qWarning("%s: job %d has no work; nothing started", metaObject()->className(), number);
        return false;
    }
    for (MultiListCtrl *table : qAsConst(tables))
        table->closeOpenEditors();
    // What an in-place editor holds is in its cell when the inputs are taken.
    for (EditListCtrl *table : findChildren<EditListCtrl *>())
        table->closeEditors();
    captureInputs(number);
    const DeviceState state = deviceState();
    for (const std::unique_ptr<Block> &block : blocks) {
        if (number == 1 || block->readNumber == number || block->otherReadJobs.contains(number))
            block->jobKey = block->currentKey ? block->currentKey() : QByteArray();
        if (block->writes && block->saveNumber == number) {
            // A keyed block goes out under the key its selectors show, and
            // only with a record read for that key.
            block->pendingHeld = heldForShownKey(*block);
            if (block->currentKey && !block->pendingHeld && !block->pageSaves && block->present(state)) {
                emit signalsMessage(notReadYet, InfoFailure);
                return false;
            }
            block->pendingRecord = block->capture(state);
            block->pendingSerials = block->editSerials();
            block->pendingKey = block->currentKey ? keyFor(*block, block->currentKey(), state) : QByteArray();
        }
    }
    const auto keys = projectKeys.constFind(number);
    if (keys != projectKeys.constEnd()) {
        const QString clash = ProjectRows::clash(keys->first());
        if (!clash.isEmpty()) {
            emit signalsMessage(clash, InfoFailure);
            if (keys->second)
                keys->second();
            return false;
        }
    }
    running = Target{subnetId, deviceId, deviceType, info, model, firmwareVersion, firmwareText};
    jobsEndedWell.insert(number, false);
    setBusy(true);
    // Before the job runs: nothing typed from here on is overwritten by its
    // reads. Job 1 reads the device whole: a page's own step may read any block.
    for (const std::unique_ptr<Block> &block : blocks) {
        block->heldForRead = number == 1 || readsIn(*block, number);
        if (block->heldForRead)
            holdEditors(*block);
    }
    if (number == 1) {
        for (QWidget *group : qAsConst(firstJobGroups))
            hold(group, {group});
    }
    for (QWidget *group : jobGroups.value(number))
        hold(group, {group});
    job = number;
    startThread(true);
    if (!isThreadRunning())
        releaseAllEditors();
    return true;
}

QVector<int> DevicePage::readJobsWithoutWork() const
{
    QVector<int> missing;
    for (const std::unique_ptr<Block> &block : blocks) {
        for (int number : block->otherReadJobs) {
            if (!jobs.contains(number) && !missing.contains(number))
                missing << number;
        }
    }
    return missing;
}

bool DevicePage::readsIn(const Block &block, int number)
{
    return (block.readNumber && block.readNumber == number) || block.otherReadJobs.contains(number);
}

bool DevicePage::jobSaves(int number) const
{
    return startingSave || std::any_of(blocks.cbegin(), blocks.cend(), [number](const auto &block) {
               return block->writes && block->saveNumber == number;
           });
}

bool DevicePage::startSaveJob(int number)
{
    const QScopedValueRollback<bool> asSave(startingSave, true);
    return startJob(number);
}

void DevicePage::holdEditors(Block &block)
{
    // The group holds its editors and gives each back the state the page
    // gave it; an editor the page placed elsewhere is held on its own.
    QVector<QWidget *> widgets{block.group()};
    for (const Block::Placed &placed : block.fields) {
        if (!block.group()->isAncestorOf(placed.editor->widget()))
            widgets << placed.editor->widget();
    }
    hold(&block, widgets);
}

void DevicePage::hold(const void *owner, const QVector<QWidget *> &widgets)
{
    if (heldWidgets.contains(owner))
        return;
    QVector<QPointer<QWidget>> &held = heldWidgets[owner];
    for (QWidget *widget : widgets) {
        // One the page disabled itself stays as the page left it.
        if (widget->testAttribute(Qt::WA_ForceDisabled))
            continue;
        widget->QWidget::setEnabled(false);
        held << widget;
    }
}

void DevicePage::release(const void *owner)
{
    for (const QPointer<QWidget> &widget : heldWidgets.take(owner)) {
        if (!widget)
            continue;
        widget->QWidget::setEnabled(true);
        // A selector or a table below it stays held until the job has ended.
        for (const QVector<QPointer<QWidget>> *held : {&qAsConst(heldSelectors), &tablesHeldWhileBusy()}) {
            for (const QPointer<QWidget> &below : *held) {
                if (below && widget->isAncestorOf(below))
                    PageBase::holdWidgets({below});
            }
        }
    }
}

QVector<QWidget *> DevicePage::inputsHeldByPage() const
{
    QVector<QWidget *> own = selectors + firstJobGroups;
    for (const QVector<QWidget *> &groups : jobGroups)
        own += groups;
    for (const std::unique_ptr<Block> &block : blocks) {
        own << block->group();
        for (const Block::Placed &placed : block->fields)
            own << placed.editor->widget();
    }
    return own;
}

void DevicePage::forgetOtherKeys()
{
    for (const std::unique_ptr<Block> &block : blocks) {
        if (!block->currentKey || !block->writes || !block->readOk || heldForShownKey(*block))
            continue;
        forgetBlock(*block);
    }
}

void DevicePage::forgetBlock(Block &block)
{
    block.readOk = false;
    block.readRecord.clear();
    block.readKey.clear();
    showUnread(block);
}

void DevicePage::showUnread(Block &block)
{
    block.clearShown();
    // An editor placed outside the group is held on its own while the block
    // is read, which clearShown leaves as it finds it: it stays disabled as
    // emptied when the hold goes.
    const auto held = heldWidgets.find(&block);
    if (held == heldWidgets.end())
        return;
    for (Block::Placed &placed : block.fields) {
        QWidget *widget = placed.editor->widget();
        if (!placed.emptied && held->removeAll(widget) > 0)
            placed.emptied = true;
    }
}

void DevicePage::keepEditorsUntilRead(const QVector<QWidget *> &editors, std::function<bool()> readWell,
                                      std::function<void()> given)
{
    auto hold = std::make_unique<ReadHold>(std::move(readWell));
    hold->keep(editors, std::move(given));
    keptEditors.push_back(std::move(hold));
}

void DevicePage::applyKeptEditors()
{
    for (const std::unique_ptr<ReadHold> &hold : keptEditors)
        hold->apply();
}

void DevicePage::releaseAllEditors()
{
    for (const void *owner : heldWidgets.keys())
        release(owner);
}

bool DevicePage::requestSave(int number)
{
    if (pressWaitsForJob(sender()))
        return false;
    const DeviceState state = deviceState();
    // A job that saves several blocks saves those the device has; with none
    // of them it does nothing.
    bool anyPresent = false;
    for (const std::unique_ptr<Block> &block : blocks) {
        if (!block->writes || block->saveNumber != number)
            continue;
        if (!block->present(state))
            continue;
        anyPresent = true;
        // First: a block whose read failed or never came (for the key shown)
        // shows empty editors, which are no values left out.
        if (!heldForShownKey(*block)) {
            emit signalsMessage(notReadYet, InfoFailure);
            return false;
        }
        const QString missing = block->missingChoice(state);
        if (!missing.isEmpty()) {
            emit signalsMessage(missing, InfoFailure);
            return false;
        }
        const QString broadcast = block->broadcastNumber(state);
        if (!broadcast.isEmpty()) {
            emit signalsMessage(broadcast, InfoFailure);
            return false;
        }
        if (block->saveGuard && !block->saveGuard())
            return false;
    }
    return anyPresent && startSaveJob(number);
}

bool DevicePage::heldForShownKey(const Block &block) const
{
    if (!block.readOk)
        return false;
    return !block.currentKey || block.readKey == keyFor(block, block.currentKey(), deviceState());
}

QString DevicePage::refusedField(int job) const
{
    const DeviceState state = deviceState();
    for (const std::unique_ptr<Block> &block : blocks) {
        if (!block->writes || block->saveNumber != job || !block->present(state))
            continue;
        const QString missing = block->missingChoice(state);
        if (!missing.isEmpty())
            return missing;
    }
    return QString();
}

bool DevicePage::saysNotRead(bool read)
{
    if (read || isThreadRunning())
        return false;
    emit signalsMessage(notReadYet, InfoFailure);
    return true;
}

bool DevicePage::requestSaveOfRead(bool read, int job, QObject *press)
{
    if (pressWaitsForJob(press))
        return false;
    if (!read) {
        emit signalsMessage(notReadYet, InfoFailure);
        return false;
    }
    return startSaveJob(job);
}

void DevicePage::setBusy(bool busy)
{
    MyDialog::setBusy(busy);
    // A selector the page disabled itself (before the job or during it: a
    // read failed) stays disabled; the others take input again.
    if (busy)
        heldSelectors += PageBase::holdWidgets(selectors);
    else
        PageBase::releaseInputs(heldSelectors);
}

void DevicePage::refresh()
{
    // Reached by a pick, made once no job runs, or by a tab shown, which
    // leaves a page whose job runs as it is.
    if (isThreadRunning())
        return;
    clearBlocks();
    clearFields();
    applyKeptEditors();
    beforeRead();
    startJob(1);
}

void DevicePage::clearBlocks()
{
    for (const std::unique_ptr<Block> &block : blocks)
        block->clear();
    for (const std::function<void()> &step : qAsConst(clearSteps))
        step();
}

void DevicePage::addClearStep(std::function<void()> step)
{
    clearSteps << std::move(step);
}

void DevicePage::jobStarts()
{
    if (running.subnetId == subnetId && running.deviceId == deviceId)
        return;
    running.subnetId = subnetId;
    running.deviceId = deviceId;
    running.info = info;
    // Its combo was filled when the job was asked, at the old address.
    if (devices)
        fillDeviceCombo(devices);
}

void DevicePage::run()
{
    workCut = false;
    const auto work = jobs.constFind(job);
    if (work != jobs.constEnd())
        (*work)();
    workCut = BroadcastSocket::stopRequested();
}

void DevicePage::readDevice()
{
    // Job 1 reads the device: whatever its steps write goes in as a read's.
    const ProjectRowWriter::ReadScope asRead(QStringLiteral("the read of the device"));
    deviceWhole = false;
    QString versionText;
    float version = running.firmwareVersion;
    if (!readFirmwareVersion(running.subnetId, running.deviceId, ushort(running.deviceType), versionText, version)) {
        report(QStringLiteral("Get Firmware Version (Time Out)!"));
        return;
    }
    // The job's own copy for its later steps; the page's copy is set on the
    // GUI thread ahead of the signals, so their receivers see it.
    running.firmwareVersion = version;
    running.firmwareText = versionText;
    QMetaObject::invokeMethod(
        this,
        [this, version, versionText] {
            firmwareVersion = version;
            firmwareText = versionText;
        },
        Qt::QueuedConnection);
    showFirmware(versionText);
    emit tabWidgetChanged(versionText, version, 0, 0);
    emit dlgChanged();
    for (const QVector<ReadStep> *steps : {&earlySteps, &readSteps}) {
        for (const ReadStep &step : *steps) {
            if (BroadcastSocket::stopRequested() || !step())
                return;
        }
    }
    deviceWhole = !BroadcastSocket::stopRequested();
}

void DevicePage::applyGates()
{
    const DeviceState state = deviceState();
    for (const std::unique_ptr<Block> &block : blocks) {
        if (block->condition)
            block->group()->setVisible(block->present(state));
        for (const Block::Placed &placed : block->fields) {
            if (placed.field.hasEncodings())
                placed.editor->adapt(placed.field.encodingFor(state));
            // A field without a gate keeps what the page made of it (a box
            // the page never shows still carries its byte).
            if (!placed.field.isGated())
                continue;
            const bool visible = placed.field.isVisible(state);
            placed.editor->widget()->setVisible(visible);
            if (placed.labelWidget)
                placed.labelWidget->setVisible(visible);
        }
    }
}

bool DevicePage::readBlock(Block &block)
{
    Block *reading = &block;
    // A read the job did not declare holds the editors before it asks.
    if (!block.heldForRead)
        ThreadWidgetCall::settle(this, [this, reading] { holdEditors(*reading); });
    block.heldForRead = false;
    // Posted after whatever the read shows: the editors take input again
    // once the reply has landed (or the read has failed).
    struct Release
    {
        DevicePage *page;
        Block *block;
        ~Release()
        {
            page->whenShown([page = page, block = block] { page->release(block); });
        }
    } release{this, reading};
    const DeviceState state = running.state();
    if (!block.present(state))
        return true;
    const QByteArray key =
        keyFor(block, block.keyInJob && block.currentKey ? block.currentKey() : block.jobKey, state);
    BusReply reply = call(operationFor(block, block.readOperation, key), block.keyFirst ? QByteArray() : key);
    QByteArray content = reply.content();
    if (reply.ok() && !key.isEmpty() && block.keyEchoed) {
        // A reply for another key is a refusal, not a late answer.
        if (!content.startsWith(key))
            reply = BusReply(BusReply::Refused);
        content.remove(0, key.size());
    }
    if (reply.ok() && content.size() < block.neededLength(state))
        reply = BusReply(BusReply::TooShort);
    if (reply.ok() && block.listCountOffset >= 0 && content.size() > block.listCountOffset
        && countedItems(content, block.listCountOffset, block.listFirst, block.listItemWidth)
               < block.announcedItems(content))
        reply = BusReply(BusReply::TooShort);
    if (reply.ok() && block.readRefusal && block.readRefusal(block.refusalField.encodingFor(state).decode(content)))
        reply = BusReply(BusReply::Refused);
    if (!check(reply, block.readOperation)) {
        // A block whose read failed holds nothing: what it held before is
        // no longer known to be what the device holds, and a keyed block's
        // record of another key is not what the page shows (a read of the
        // same key cut short keeps it).
        if (reply.state() != BusReply::Cancelled || key != block.readKey) {
            block.readOk = false;
            block.readRecord.clear();
            block.readKey.clear();
            // Nor does it show any: the editors are emptied until a good read.
            whenShown([this, reading] { showUnread(*reading); });
        }
        return false;
    }
    // The reply's handling writes as a read, in whichever job it runs.
    const ProjectRowWriter::ReadScope asRead(QStringLiteral("the reply of ") + block.readOperation.name);
    if (!block.variable)
        content.truncate(block.recordLength(state));
    block.readRecord = content;
    block.readKey = key;
    block.readOk = true;
    Block *filled = &block;
    whenShown([this, filled] {
        // A selector among them, emptied when the job took its selectors,
        // takes input once the job has ended, as the others held do.
        for (int i = 0; i < int(filled->fields.size()); ++i) {
            Block::Placed &placed = filled->fields[size_t(i)];
            if (placed.emptied && isThreadRunning() && selectors.contains(placed.editor->widget())) {
                placed.emptied = false;
                selectorsEmptied << qMakePair(filled, i);
            }
        }
        filled->enableEmptied();
    });
    {
        // What the hook sets in the block's editors is the read's too.
        const FieldEditor::ReadFill fill;
        block.show(content, state);
        if (block.shownHook)
            block.shownHook(content);
    }
    // The editors show what the device holds once the shows have landed: an
    // edit typed after that, while the job still runs, is the user's.
    Block *shown = &block;
    whenShown([shown] { shown->untouch(shown->editSerials()); });
    return true;
}

void DevicePage::showHeld(Block &block, const QByteArray &record)
{
    {
        const FieldEditor::ReadFill fill;
        block.show(record, running.state());
        block.hold(record);
    }
    Block *shown = &block;
    whenShown([shown] { shown->untouch(shown->editSerials()); });
}

void DevicePage::whenShown(std::function<void()> take)
{
    // The widgets' setters were posted to the GUI thread from this job in
    // order; a call posted after them runs after them.
    QMetaObject::invokeMethod(this, std::move(take), Qt::QueuedConnection);
}

QByteArray DevicePage::keyFor(const Block &block, const QByteArray &key, const DeviceState &device)
{
    return block.keyCondition && !block.keyCondition(device) ? QByteArray() : key;
}

BusOperation DevicePage::operationFor(const Block &block, const BusOperation &operation, const QByteArray &key)
{
    BusOperation sent = operation;
    if (block.keyLeadsStatus && sent.statusOffset >= 0)
        sent.statusOffset += key.size();
    // A leading key goes before the sub-command, which the echo counts with it.
    if (block.keyFirst)
        sent.subCommand.prepend(key);
    // The block's fields are its record: readBlock measures the reply by them.
    if (!sent.replyDeclared)
        sent = sent.lengthJudgedBy(QStringLiteral("its block"));
    return sent;
}

bool DevicePage::saveBlock(Block &block)
{
    // The page's own saves ask heldForShownKey first; this is the last word.
    if (block.currentKey && !block.pendingHeld) {
        report(notReadYet);
        return false;
    }
    const QByteArray key = keyFor(block, block.pendingKey, running.state());
    QByteArray sent = block.pendingRecord.mid(block.writeOffset);
    if (block.skipOffset >= 0)
        sent.remove(block.skipOffset, block.skipCount);
    BusReply reply = call(operationFor(block, block.writeOperation, key), block.keyFirst ? sent : key + sent);
    // A reply that names another key answers another request.
    if (reply.ok() && block.keyLeadsStatus && !reply.content().startsWith(key))
        reply = BusReply(BusReply::Refused);
    if (!check(reply, block.writeOperation)) {
        // The write cut names itself; its hook's writes are named after it.
        if (BroadcastSocket::stopRequested())
            noteNotSent(block.writeNames(), 1);
        return false;
    }
    // The device now holds what was sent.
    block.readRecord = block.pendingRecord;
    block.readKey = block.pendingKey;
    block.readOk = true;
    // What was sent is held now; an edit typed while the save ran stays marked.
    Block *saved = &block;
    const QVector<quint64> sentSerials = block.pendingSerials;
    whenShown([saved, sentSerials] { saved->untouch(sentSerials); });
    return !block.savedHook || block.savedHook(block.pendingRecord);
}

bool DevicePage::saveInOrder(const QVector<Block *> &blocks)
{
    for (int k = 0; k < blocks.size(); ++k) {
        if (saveBlock(*blocks.at(k)))
            continue;
        // The write cut names itself.
        if (BroadcastSocket::stopRequested()) {
            for (int left = k + 1; left < blocks.size(); ++left)
                noteNotSent(blocks.at(left)->writeNames(), 0);
        }
        return false;
    }
    return true;
}

void DevicePage::saveBlocks(int number)
{
    const DeviceState state = running.state();
    bool failed = false;
    for (const std::unique_ptr<Block> &block : blocks) {
        if (!block->writes || block->saveNumber != number || !block->present(state))
            continue;
        // After a Stop the blocks left are named as not sent.
        if (failed) {
            if (BroadcastSocket::stopRequested())
                noteNotSent(block->writeNames(), 0);
            continue;
        }
        failed = !saveBlock(*block);
    }
    if (failed)
        return;
    report(QStringLiteral("Success!"), InfoSuccess);
}

BusReply DevicePage::call(const BusOperation &operation, const QByteArray &data) const
{
    // The user's Stop ends a save between its requests, never inside one.
    if (stopsBeforeSending(operation.changesDevice() ? operation.name : QString())) {
        noteCallCancelled();
        return BusReply(BusReply::Cancelled);
    }
    const BusReply reply = callDevice(operation, running.subnetId, running.deviceId, data);
    if (reply.state() == BusReply::Cancelled) {
        // A write cut awaiting its answer may not have reached the device.
        if (operation.changesDevice())
            noteNotSent(operation.name);
        noteCallCancelled();
    }
    return reply;
}

void DevicePage::report(const QString &text, InfoAudioType type)
{
    if (BroadcastSocket::stopRequested())
        return;
    emit signalsMessage(text, type);
}

bool DevicePage::check(const BusReply &reply, const BusOperation &operation)
{
    if (reply.ok())
        return true;
    const QString text = reply.message(operation);
    if (!text.isEmpty())
        report(text);
    return false;
}
