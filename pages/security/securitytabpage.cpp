#include "securitytabpage.h"

#include "broadcastsocket.h"
#include "commandtabledialogs.h"
#include "commandrows.h"
#include "commandtexts.h"
#include "easycommand.h"
#include "globals.h"
#include "textnumbers.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "wholelistrows.h"
#include "zigbeecommandread.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SecurityTabPage::SecurityTabPage(const char *objectName, QWidget *parent)
    : DevicePage(parent)
    , deviceCombo(new ThreadComboBox(this))
    , areaCombo(new ThreadComboBox(this))
    , commandTableWidget(new ThreadTableWidget(this))
    , outer(new QGridLayout(this))
{
    setObjectName(QString::fromLatin1(objectName));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));
    outer->setSpacing(20);

    auto *select = new QGroupBox(tr("Select Devices"), this);
    selectGrid = new QGridLayout(select);
    for (ThreadComboBox *combo : {deviceCombo, areaCombo}) {
        combo->setEditable(false);
        combo->setMinimumWidth(200);
    }
    for (int n = 1; n <= 8; ++n)
        areaCombo->addItem(QString::number(n));
    selectGrid->addWidget(new QLabel(tr("Device:"), select), 0, 0);
    selectGrid->addWidget(deviceCombo, 0, 1);
    selectGrid->addWidget(new QLabel(tr("Area:"), select), 0, 2);
    selectGrid->addWidget(areaCombo, 0, 3);
    outer->addWidget(select, 0, 0);
    addSelector(areaCombo);

    commandTableWidget->setColumnCount(8);
    commandTableWidget->setHorizontalHeaderLabels({QStringLiteral("NO."), QStringLiteral("Type"), QStringLiteral("SubID"),
                                                   QStringLiteral("DevID"), QStringLiteral("Prm1"), QStringLiteral("Prm2"),
                                                   QStringLiteral("Prm3"), QStringLiteral("Prm4")});
    const int widths[] = {80, 200, 120, 120, 150, 150, 150};
    for (int column = 0; column < 7; ++column)
        commandTableWidget->setColumnWidth(column, widths[column]);
    commandTableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);

    declareDeviceSelector(deviceCombo);
    // Another area reads the tab anew; the area shown picked again is read
    // again unless job 1 read it whole.
    declareSelector(
        areaCombo, [this] { return areaReadWell == area(); }, [this](int) { refresh(); });
    connect(commandTableWidget, &QTableWidget::itemDoubleClicked, this,
            &SecurityTabPage::commandTableWidgetItemDoubleClicked);
    connect(this, &MyDialog::dlgChanged, this, &SecurityTabPage::setDlgChanged);
}

void SecurityTabPage::addSelectWidget(QWidget *widget)
{
    selectGrid->addWidget(widget, 0, selectColumn++);
    selectGrid->setColumnStretch(selectColumn, 1);
}

void SecurityTabPage::placeGroup(QGroupBox *group, Column)
{
    outer->addWidget(group, outer->rowCount(), 0);
}

Block &SecurityTabPage::addAreaBlock(Block &block, std::function<QByteArray()> moreKey)
{
    return addSetting(block.keyedBy([this, moreKey] {
        QByteArray key(1, char(area()));
        if (moreKey)
            key += moreKey();
        return key;
    }, false));
}

Block &SecurityTabPage::addSetting(Block &block)
{
    Block &added = addBlock(block);
    settings << &added;
    return added;
}

int SecurityTabPage::area() const
{
    return qMax(0, areaCombo->currentIndex()) + 1;
}

void SecurityTabPage::setActions(const QVector<Action> &declared, int firstIcon)
{
    actions = declared;
    previewTableWidget = new ThreadTableWidget(this);
    previewTableWidget->setColumnCount(1);
    previewTableWidget->setHorizontalHeaderLabels({QString()});
    previewTableWidget->setIconSize(QSize(48, 48));
    previewTableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    previewTableWidget->horizontalHeader()->setStretchLastSection(true);
    // A row stands for its action by its place in the tab's order (the pick
    // and the list read are kept by row), so the preview keeps that order.
    previewTableWidget->setSortable(false);
    for (int row = 0; row < actions.size(); ++row) {
        if (actions.at(row).icon == 0)
            actions[row].icon = firstIcon + row;
        addPreviewRow(actions.at(row));
    }
    if (!actions.isEmpty()) {
        actionRow = 0;
        previewTableWidget->selectRow(0);
    }
    // The action picked reads its list; the action shown picked again reads
    // it again while that list did not come whole.
    declareSelector(
        previewTableWidget, [this] { return actionRow; },
        [this] { return listShownWhole(); },
        [this](int row) {
            actionRow = row;
            actionChanged();
            setButtonsBusy(true, false);
            startJob(list.listJob);
        });
}

void SecurityTabPage::addPreviewRow(const Action &action)
{
    const int row = previewTableWidget->QTableWidget::rowCount();
    previewTableWidget->insertRow(row);
    auto *item = new QTableWidgetItem(
        QIcon(QStringLiteral(":/myImages/gif/security_module/icon%1.gif").arg(action.icon)), tr(action.name));
    previewTableWidget->setItem(row, 0, item);
    previewTableWidget->setRowHeight(row, 48);
}

void SecurityTabPage::appendAction(const Action &action)
{
    actions << action;
    addPreviewRow(action);
    keepActionPick();
}

void SecurityTabPage::removeAction(int row)
{
    if (row < 0 || row >= actions.size())
        return;
    actions.remove(row);
    previewTableWidget->removeRow(row);
    keepActionPick();
}

void SecurityTabPage::keepActionPick()
{
    if (actions.isEmpty()) {
        actionRow = -1;
        return;
    }
    if (actionRow < 0 || actionRow >= actions.size())
        actionRow = 0;
    previewTableWidget->selectRow(actionRow);
}

void SecurityTabPage::withoutAreaSelector()
{
    areaCombo->hide();
    if (QLayoutItem *label = selectGrid->itemAtPosition(0, 2))
        label->widget()->hide();
}

void SecurityTabPage::setList(const ListDeclaration &declaration)
{
    list = declaration;
    addJob(list.listJob, [this] {
        if (beforeListRead())
            readList();
        else
            forgetList();
    });
    addReadStep([this] {
        if (!readList())
            return false;
        const int area = jobArea;
        QMetaObject::invokeMethod(this, [this, area] { areaReadWell = area; }, Qt::QueuedConnection);
        return true;
    });
}

QGroupBox *SecurityTabPage::listGroup(const QString &title)
{
    listBox = new QGroupBox(title, this);
    auto *row = new QHBoxLayout(listBox);
    row->setSpacing(20);
    if (previewTableWidget)
        row->addWidget(previewTableWidget, 2);
    rangeGrid = new QGridLayout;
    row->addLayout(rangeGrid, 8);
    if (list.fixedCount == 0) {
        fromEdit = new QLineEdit(QStringLiteral("1"), listBox);
        toEdit = new QLineEdit(QStringLiteral("8"), listBox);
        pushButtonConfirm = new QPushButton(tr("Confirm"), listBox);
        auto *range = new QHBoxLayout;
        range->addWidget(new QLabel(list.rangeLabel, listBox));
        range->addWidget(fromEdit);
        range->addWidget(new QLabel(tr("To"), listBox));
        range->addWidget(toEdit);
        range->addStretch(1);
        range->addWidget(pushButtonConfirm);
        rangeGrid->addLayout(range, 0, 1, 1, 6);
        for (QLineEdit *edit : {fromEdit, toEdit}) {
            connect(edit, &QLineEdit::textChanged, this, [this, edit] { clampRange(edit, false); });
            connect(edit, &QLineEdit::editingFinished, this, [this, edit] { clampRange(edit, true); });
        }
        connect(pushButtonConfirm, &QPushButton::clicked, this, &SecurityTabPage::pushButtonConfirm_clicked);
    }
    rangeGrid->addWidget(commandTableWidget, 1, 0, 1, 7);
    rangeGrid->setRowStretch(1, 1);
    outer->addWidget(listBox, outer->rowCount(), 0);
    outer->setRowStretch(outer->rowCount() - 1, 1);
    return listBox;
}

void SecurityTabPage::clampRange(QLineEdit *edit, bool finished)
{
    const int value = edit->text().toInt();
    if (!finished) {
        if (value > list.rangeMaximum)
            edit->setText(QString::number(list.rangeMaximum));
        return;
    }
    if (value < 1)
        edit->setText(QStringLiteral("1"));
    if (fromEdit->text().toInt() > toEdit->text().toInt())
        fromEdit->setText(toEdit->text());
}

void SecurityTabPage::updateDeviceList()
{
    fillDeviceCombo(deviceCombo);
}

int SecurityTabPage::currentAction() const
{
    return actionRow >= 0 && actionRow < actions.size() ? actions.at(actionRow).code : 0;
}

void SecurityTabPage::previewTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (previewTableWidget)
        pickSelector(previewTableWidget, item ? item->row() : -1);
}

void SecurityTabPage::pushButtonConfirm_clicked()
{
    if (listRead())
        startJob(list.listJob);
}

bool SecurityTabPage::listShownWhole() const
{
    return listWhole && listArea == area() && listAsked == currentAction() && listExtra == currentExtra();
}

bool SecurityTabPage::listRead()
{
    if (commandTableWidget->QTableWidget::rowCount() > 0)
        return true;
    emit signalsMessage(tr("Data have not been read yet,it can not be modified,Please read again!"), InfoFailure);
    return false;
}

void SecurityTabPage::captureInputs(int)
{
    jobArea = area();
    jobAction = currentAction();
    jobAsked = jobAction;
    jobExtra = currentExtra();
    jobFrom = fromEdit ? fromEdit->text().toInt() : 1;
    jobTo = fromEdit ? toEdit->text().toInt() : list.fixedCount;
}

void SecurityTabPage::clearFields()
{
    areaReadWell = 0;
    listWhole = false;
    commandTableWidget->setRowCount(0);
}

void SecurityTabPage::forgetList()
{
    commandTableWidget->setRowCount(0);
    QMetaObject::invokeMethod(this, [this] { listWhole = false; }, Qt::QueuedConnection);
}

bool SecurityTabPage::readList()
{
    if (previewTableWidget && actionRow < 0)
        return false;
    // The area counts as read well again only once job 1 read it whole.
    QMetaObject::invokeMethod(this, [this] { areaReadWell = 0; }, Qt::QueuedConnection);
    commandTableWidget->setRowCount(0);
    if (list.reader)
        return list.reader();
    QByteArray prefix(1, char(jobArea));
    if (list.actionByte)
        prefix += char(jobAction);
    if (jobExtra >= 0)
        prefix += char(jobExtra);
    const int area = jobArea;
    const int action = jobAction;
    const int asked = jobAsked;
    const int extra = jobExtra;
    if (!list.pagedName.isEmpty())
        return readPagedList();
    // Until this list came whole its editor is given nothing.
    QMetaObject::invokeMethod(this, [this] { listWhole = false; }, Qt::QueuedConnection);
    WholeListRows rows(commandTableWidget);
    for (int number = jobFrom; number <= jobTo; ++number) {
        const QByteArray request = prefix + char(number);
        // A command's seven bytes, or a bypass row's four, after the record's offset.
        BusOperation read = BusOperation{BusOperation::Reads, QString(), list.readCode, {},
                                         list.statusFirst ? 0 : int(request.size()), list.statusFirst ? 0 : -1}
                                .replying(list.recordOffset + (list.bypassRecords ? 4 : 7));
        read.timeoutOverride = QString::asprintf("Get %dth Command (Time Out)!", number);
        read.failedOverride = QString::asprintf("Failed To Get %dth Command!", number);
        const BusReply reply = call(read, request);
        const QByteArray c = reply.content();
        if (!check(reply, read))
            return false;
        const auto at = [&](int i) { return quint8(c.at(list.recordOffset + i)); };
        QStringList texts;
        // A command row keeps the parameters it was read with.
        quint8 params[4] = {0, 0, 0, 0};
        const bool isCommand = !list.bypassRecords;
        if (list.bypassRecords) {
            texts << (at(0) ? tr("Enable") : tr("Disable")) << QString::number(at(1)) << QString::number(at(2))
                  << QString::number(at(3));
        } else {
            EasyCommand command;
            command.type = at(0);
            command.subnetId = at(1);
            command.deviceId = at(2);
            command.prm1 = at(3);
            command.prm2 = at(4);
            command.prm3 = at(5);
            command.prm4 = at(6);
            qstrncpy(command.commandNo, QByteArray::number(number).constData(), sizeof command.commandNo);
            QString t[7] = {QStringLiteral("Invalid Switch"), QString::number(command.subnetId),
                            QString::number(command.deviceId), QStringLiteral("N/A"), QStringLiteral("N/A"),
                            QStringLiteral("N/A"), QStringLiteral("N/A")};
            easyCommandTexts(2, target().deviceType, command, &t[0], &t[1], &t[2], &t[3], &t[4], &t[5], &t[6]);
            for (const QString &text : t)
                texts << text;
            params[0] = command.prm1;
            params[1] = command.prm2;
            params[2] = command.prm3;
            params[3] = command.prm4;
        }
        const int row = commandTableWidget->rowCount();
        if (row < 0)
            return false;
        commandTableWidget->insertRow(row);
        auto *numberCell = new QTableWidgetItem(QString::number(number));
        // A bypass record as the device holds it, as its dialog writes it:
        // what the user leaves alone there goes back as these bytes.
        if (list.bypassRecords)
            numberCell->setData(TableDialogFrame::heldRecordRole,
                                request.left(2) + c.mid(list.recordOffset, 4));
        commandTableWidget->setItem(row, 0, numberCell);
        for (int column = 0; column < texts.size(); ++column) {
            auto *cell = new QTableWidgetItem(texts.at(column));
            if (isCommand && column == 0)
                RawCommand::keep(cell, params[0], params[1], params[2], params[3], at(0), at(1), at(2));
            commandTableWidget->setItem(row, column + 1, cell);
        }
    }
    QMetaObject::invokeMethod(this, [this, area, action, asked, extra] {
        listArea = area;
        listAction = action;
        listAsked = asked;
        listExtra = extra;
        listWhole = true;
    }, Qt::QueuedConnection);
    return rows.keep();
}

bool SecurityTabPage::readPagedList()
{
    jobAction = actionForList(jobAction);
    QVector<QByteArray> records;
    const bool whole = ZigbeeCommandRead::read(*this, ZigbeeCommandRead::operation(list.pagedName), jobAction, records);
    for (const QByteArray &record : qAsConst(records))
        appendCommandRow(commandTableWidget, reinterpret_cast<const uchar *>(record.constData()), 1, false, QString());
    // A list that did not come whole shows no rows; what is shown, and the
    // editor's refusal of a list not whole, go under the action read.
    const int area = jobArea;
    const int action = jobAction;
    const int asked = jobAsked;
    QMetaObject::invokeMethod(this, [this, area, action, asked, whole] {
        listArea = area;
        listAction = action;
        listAsked = asked;
        listExtra = -1;
        listWhole = whole;
    }, Qt::QueuedConnection);
    return whole;
}

void SecurityTabPage::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0 || pressWaitsForJob())
        return;
    editCommands(list.writeCode, list.actionByte);
}

void SecurityTabPage::editCommands(quint16 writeCode, bool withAction)
{
    const int extraByte = listExtra;
    SecurityCommandDlg dialog(this);
    handDeviceTo(dialog);
    dialog.srcTable = commandTableWidget;
    // The list shown was read for this area and action.
    dialog.areaText = QString::number(listArea);
    dialog.saveOpcode = writeCode;
    if (!withAction) {
        dialog.autoDialOutLayout = true;
    } else {
        dialog.statusText = QString::number(listAction);
        if (extraByte >= 0) {
            dialog.vacationLayout = true;
            dialog.extraValue = extraByte;
        }
    }
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

