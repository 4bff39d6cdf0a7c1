#include "commandtabledialog.h"

#include "commandrows.h"
#include "commandtexts.h"
#include "easycommandctrl.h"
#include "multilistctrl.h"
#include "textcut.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QTableWidget>
#include <QVBoxLayout>

CommandTableDialog::CommandTableDialog(const Declaration &declaration, QWidget *parent)
    : TableDialogFrame(declaration.context, QCoreApplication::translate(declaration.context, declaration.title),
                       {QStringLiteral("NO."), QStringLiteral("Type"), QStringLiteral("SubID"),
                        QStringLiteral("DevID"), QStringLiteral("Prm1"), QStringLiteral("Prm2"),
                        QStringLiteral("Prm3"), QStringLiteral("Prm4")},
                       parent)
    , easyCommandCtrl(new EasyCommandCtrl)
    , numberOffset(declaration.numberOffset)
    , vocabulary(declaration.vocabulary)
    , layout(declaration.layout)
    , exchangesSceneType(declaration.exchangesSceneType)
{
    setStrategy(Strategy::EachChangedRow, declaration.write);
    auto *easyBox = new QGroupBox(QCoreApplication::translate(context, "Easy Command"));
    auto *easyLayout = new QVBoxLayout(easyBox);
    easyLayout->addWidget(easyCommandCtrl);
    easyLayout->setSizeConstraint(QLayout::SetNoConstraint);
    setSideBox(easyBox);

    const char *names = declaration.context;
    auto text = [names](const char *t) { return QCoreApplication::translate(names, t); };
    checkBoxSyncSubnet = addSyncBox(text("Synchronously Modify Subnet Id"), 0, 0);
    checkBoxSyncIntensity = addSyncBox(text("Synchronously Modify Intensity"), 0, 1);
    checkBoxSyncDevice = addSyncBox(text("Synchronously Modify Device Id"), 1, 0);
    checkBoxSyncPrm3 = addSyncBox(text("Synchronously Modify Prm3"), 1, 1);
    checkBoxSyncType = addSyncBox(text("Synchronously Modify Type"), 2, 0);
    setColumnWidths({80, 200, 120, 120, 150, 150, 150});

    connect(easyCommandCtrl, &EasyCommandCtrl::signalsMessage, this, &CommandTableDialog::easyCommandMessage);
    connect(easyCommandCtrl, &EasyCommandCtrl::valueChanged, this, &CommandTableDialog::easyCommandValueChanged);
}

void CommandTableDialog::initDevice()
{
    showDevice();
    prepare();
    if (!srcTable)
        return;
    copySourceRows();
    // A row whose type no item names says its command as read: the type
    // and the four parameters as the bytes held.
    for (int row = 0; row < commandTableWidget->rowCount(); ++row) {
        if (typeUnnamed(row))
            setReadTexts(row, commandTexts(easyCommandOf(row)));
    }
    QStringList numbers;
    for (int row = 0; row < commandTableWidget->rowCount(); ++row)
        numbers << cellText(row, 0);
    easyCommandCtrl->setCommandNumbers(numbers);
    easyCommandCtrl->setCommandTypes(vocabulary.policy, deviceType, commandTypeNames(), panelAllowed());
    if (commandTableWidget->rowCount() > 0)
        rowSelected(0);
}

QStringList CommandTableDialog::allTexts(int row) const
{
    QStringList texts;
    for (int column = 0; column < 8; ++column)
        texts << cellText(row, column);
    return texts;
}

CommandContext CommandTableDialog::editorContext() const
{
    CommandContext context;
    context.panelAllowed = panelAllowed();
    context.keyMode = currentKeyMode();
    return context;
}

CommandFields CommandTableDialog::fieldsOf(int row) const
{
    const QStringList texts = allTexts(row);
    // A field the user touched goes out as its text names it; one the user
    // left alone as the byte held, also one no text can name.
    CommandFields fields = encodeCommand(vocabulary, editorContext(), texts);
    fields.type = storedType(fields.type);
    const RawCommand::Held held = RawCommand::held(commandTableWidget->QTableWidget::item(row, 1));
    if (held.subnet >= 0 && !cellChanged(row, 2))
        fields.subnet = held.subnet;
    if (held.device >= 0 && !cellChanged(row, 3))
        fields.device = held.device;
    if (held.type >= 0 && !cellChanged(row, 1))
        fields.type = held.type;
    // Under a type no item names each parameter is its byte: as typed, or
    // as held.
    if (typeUnnamed(row)) {
        for (int i = 0; i < 4; ++i)
            fields.p[i] = cellChanged(row, 4 + i) || held.p[i] < 0 ? qBound(0, cellNumber(texts.value(4 + i)), 255)
                                                                   : held.p[i];
        return fields;
    }
    // A new type marks every parameter (rebuildFrom); its own type picked
    // back leaves them as held.
    const CommandKind kind = vocabulary.kindOf(texts.value(1));
    int chosen = 0;
    for (int column = 4; column <= 7; ++column) {
        if (cellChanged(row, column))
            chosen |= parameterBytes(vocabulary, kind, column, texts);
    }
    for (int i = 0; i < 4; ++i) {
        if (held.p[i] >= 0 && !(chosen & (1 << i)))
            fields.p[i] = held.p[i];
    }
    return fields;
}

void CommandTableDialog::rowSaved(int row)
{
    const CommandFields fields = fieldsOf(row);
    RawCommand::keep(commandTableWidget->QTableWidget::item(row, 1), quint8(fields.p[0]), quint8(fields.p[1]),
                     quint8(fields.p[2]), quint8(fields.p[3]), fields.type, fields.subnet, fields.device);
}

QStringList CommandTableDialog::commandTexts(const EasyCommand &command) const
{
    QString texts[7] = {QStringLiteral("Invalid Switch"), QString::number(command.subnetId),
                        QString::number(command.deviceId), QStringLiteral("N/A"), QStringLiteral("N/A"),
                        QStringLiteral("N/A"), QStringLiteral("N/A")};
    easyCommandTexts(vocabulary.policy, deviceType, command, &texts[0], &texts[1], &texts[2], &texts[3], &texts[4],
                     &texts[5], &texts[6]);
    return QStringList(std::begin(texts), std::end(texts));
}

bool CommandTableDialog::heldTypeUnnamed(int row) const
{
    const RawCommand::Held held = RawCommand::held(commandTableWidget->QTableWidget::item(row, 1));
    return held.type >= 0
        && !commandTypeNamed(vocabulary.policy, deviceType, quint8(held.type), quint8(qMax(0, held.p[0])));
}

bool CommandTableDialog::typeUnnamed(int row) const
{
    // A pick in the open type editor counts before it reaches the cell.
    if (row == editedRow() && commandTableWidget->comboCurrentIndex(1) >= 0)
        return false;
    return !cellChanged(row, 1) && heldTypeUnnamed(row);
}

bool CommandTableDialog::editedTypeUnnamed() const
{
    return commandTableWidget->comboCurrentIndex(1) < 0 && typeUnnamed(editedRow());
}

QStringList CommandTableDialog::savedTexts(const QStringList &texts, const QByteArray &record) const
{
    // The row shows the bytes sent as a read of them words them, not the
    // hints its editors wrote.
    if (record.size() < layout.size() || !layout.contains(Byte::Type) || texts.size() != 7)
        return texts;
    EasyCommand command;
    for (int i = 0; i < layout.size(); ++i) {
        const quint8 value = quint8(record.at(i));
        switch (layout.at(i)) {
        case Byte::Type: command.type = value; break;
        case Byte::Subnet: command.subnetId = value; break;
        case Byte::Device: command.deviceId = value; break;
        case Byte::P1: command.prm1 = value; break;
        case Byte::P2: command.prm2 = value; break;
        case Byte::P3: command.prm3 = value; break;
        case Byte::P4: command.prm4 = value; break;
        default: break;
        }
    }
    return commandTexts(command);
}

QByteArray CommandTableDialog::record(int row)
{
    const CommandFields fields = fieldsOf(row);
    const int type = fields.type;
    QByteArray bytes;
    for (Byte source : qAsConst(layout)) {
        int value = 0;
        switch (source) {
        case Byte::Zero: break;
        case Byte::Header0: value = header[0]; break;
        case Byte::Header1: value = header[1]; break;
        case Byte::Number: value = fields.number + numberOffset; break;
        case Byte::Type: value = type; break;
        case Byte::Subnet: value = fields.subnet; break;
        case Byte::Device: value = fields.device; break;
        case Byte::P1: value = fields.p[0]; break;
        case Byte::P2: value = fields.p[1]; break;
        case Byte::P3: value = fields.p[2]; break;
        case Byte::P4: value = fields.p[3]; break;
        case Byte::RowValue: value = rowValue(row); break;
        }
        bytes.append(char(value & 0xFF));
    }
    return bytes;
}

int CommandTableDialog::storedType(int type) const
{
    return exchangesSceneType ? exchangeStoredSceneType(2, deviceType, type) : type;
}

EasyCommand CommandTableDialog::easyCommandOf(int row)
{
    const CommandFields fields = fieldsOf(row);
    EasyCommand command;
    command.subnetId = quint8(fields.subnet);
    command.deviceId = quint8(fields.device);
    command.type = quint8(fields.type);
    command.prm1 = quint8(fields.p[0]);
    command.prm2 = quint8(fields.p[1]);
    command.prm3 = quint8(fields.p[2]);
    command.prm4 = quint8(fields.p[3]);
    const QByteArray number = TextCut::withinUtf8Bytes(cellText(row, 0), 255).toUtf8();
    qstrncpy(command.commandNo, number.constData(), sizeof command.commandNo);
    return command;
}

void CommandTableDialog::rowSelected(int row)
{
    emit easyCommandCtrl->initEasyCommand(easyCommandOf(row));
}

void CommandTableDialog::easyCommandValueChanged(EasyCommand command)
{
    // Config over what the control loaded from the row, untouched, changes
    // nothing and marks nothing.
    if (!easyCommandCtrl->touched())
        return;
    easyCommandCtrl->untouch();
    closeEditedRow();
    const QString number = QString::fromUtf8(command.commandNo);
    int target = -1;
    for (int row = 0; row < commandTableWidget->rowCount() && target < 0; ++row) {
        if (cellText(row, 0) == number)
            target = row;
    }
    if (target < 0)
        return;
    const QStringList texts = commandTexts(command);
    QTableWidgetItem *items[7];
    for (int column = 1; column <= 7; ++column)
        items[column - 1] = new QTableWidgetItem(texts.at(column - 1));
    // The row is the command chosen, byte for byte.
    RawCommand::keep(items[0], command.prm1, command.prm2, command.prm3, command.prm4, command.type,
                     command.subnetId, command.deviceId);
    for (int column = 1; column <= 7; ++column)
        commandTableWidget->setItem(target, column, items[column - 1]);
    markRowChanged(target);
    markChanged();
    emit signalsMessage(QCoreApplication::translate(context, "Success!"), InfoSuccess);
}

void CommandTableDialog::easyCommandMessage(QString msg)
{
    emit signalsMessage(msg, InfoFailure);
}

// --- editors of the edited row --------------------------------------------

CommandKind CommandTableDialog::currentKind() const
{
    // A type no item names has no words: its parameters are plain numbers.
    if (editedTypeUnnamed())
        return CommandKind::Invalid;
    return vocabulary.kindOf(commandTableWidget->comboCurrentText(1));
}

RowChoices CommandTableDialog::currentChoices() const
{
    RowChoices choices;
    for (int column = 1; column < 8; ++column) {
        choices.text[column] = commandTableWidget->comboCurrentText(column);
        choices.position[column] = commandTableWidget->comboCurrentIndex(column);
    }
    return choices;
}

void CommandTableDialog::describe(int column, const CellEditor &editor)
{
    // Every column edits a number (text length 0) with minutes and seconds for times.
    commandTableWidget->setColumnEditor(column, editor.warn ? 1 : 0, editor.min, editor.max, editor.hint, 0,
                                        QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
}

void CommandTableDialog::applyEditor(int column, const CellEditor &editor)
{
    const int row = editedRow();
    if (column >= 0 && column < 8)
        shownEditors[column] = editor;
    switch (editor.form) {
    case CellEditor::Kept:
        return;
    case CellEditor::Fixed:
        describe(column, editor);
        setCellText(row, column, editor.text);
        return;
    case CellEditor::Text:
        describe(column, editor);
        commandTableWidget->createCellEditor(row, column, MultiListCtrl::LineEditEditor);
        return;
    case CellEditor::List:
        describe(column, editor);
        commandTableWidget->createCellEditor(row, column, MultiListCtrl::ComboBoxEditor);
        commandTableWidget->addComboItems(column, editor.items);
        commandTableWidget->selectComboItemByText(row, column);
        return;
    case CellEditor::Slider:
        describe(column, editor);
        commandTableWidget->createCellEditor(row, column, MultiListCtrl::ScrollBarEditor);
        return;
    case CellEditor::Time:
        describe(column, editor);
        commandTableWidget->createCellEditor(row, column, MultiListCtrl::TimeCtrlEditor);
        return;
    }
}

void CommandTableDialog::describeAddresses()
{
    const CommandKind kind = currentKind();
    for (int column : {2, 3})
        describe(column, CellEditor::number(0, 254, addressHint(kind, column)));
}

void CommandTableDialog::setupTypeAndAddressEditors()
{
    applyEditor(1, CellEditor::list(commandTypeNames()));
    describeAddresses();
    for (int column : {2, 3})
        commandTableWidget->createCellEditor(editedRow(), column, MultiListCtrl::LineEditEditor);
}

void CommandTableDialog::setupParameterEditor(int column)
{
    // A type chosen later decides the hints the addresses are written with.
    if (column == 4)
        describeAddresses();
    // A type no item names, untouched: each parameter edits its byte as read.
    if (editedTypeUnnamed()) {
        applyEditor(column, CellEditor::number(0, 255));
        return;
    }
    applyEditor(column, parameterEditor(vocabulary, editorContext(), currentKind(), column, currentChoices()));
}

void CommandTableDialog::openRowEditors(int row)
{
    openNumberEditor(row);
    setupTypeAndAddressEditors();
    for (int column = 4; column <= 7; ++column)
        setupParameterEditor(column);
}

void CommandTableDialog::rebuildFrom(int column)
{
    const int row = editedRow();
    if (row < 0)
        return;
    const bool newType = column == 4;
    // The row's own type picked back: its parameters as held, untouched. A
    // type no item names is never picked back: any pick is a new type.
    if (newType && sameTypeAsRead(row, commandTableWidget->comboCurrentText(1))) {
        for (int c = column; c <= 7; ++c) {
            commandTableWidget->commitCellEditor(row, c);
            restoreBaseline(row, c);
            setupParameterEditor(c);
        }
        return;
    }
    for (int c = column; c <= 7; ++c) {
        // A pick that leaves a later column's editor as it was gives that
        // column no new meaning: its text, its bytes held and its mark stay.
        // A new type gives every parameter a new meaning.
        const CellEditor editor = parameterEditor(vocabulary, editorContext(), currentKind(), c, currentChoices());
        if (!newType && editor == shownEditors[c])
            continue;
        commandTableWidget->commitCellEditor(row, c);
        // What the editor shows now is the row's new value: a number the new
        // type's editor also takes stays, other texts give way to the new
        // editor's start value (a first item shown for want of a match too).
        QTableWidgetItem *cell = commandTableWidget->QTableWidget::item(row, c);
        const QString before = cell ? cell->text() : QString();
        if (newType && cell) {
            const QString value = cellValueOf(before);
            bool number = false;
            value.toInt(&number);
            const bool takesNumber = editor.form == CellEditor::Text || editor.form == CellEditor::Slider;
            cell->setText(number && takesNumber ? value : QString());
        }
        setupParameterEditor(c);
        if (cell && !commandTableWidget->cellWidget(row, c) && cell->text().isEmpty())
            cell->setText(before);
        commandTableWidget->adoptEditorValue(c);
        commandTableWidget->setCellEdited(row, c, true);
    }
}

void CommandTableDialog::renameAddresses()
{
    const int row = editedRow();
    describeAddresses();
    for (int column : {2, 3}) {
        commandTableWidget->commitCellEditor(row, column);
        // The new type only names the address: its number stays, and so do
        // the bytes held for it.
        QTableWidgetItem *cell = commandTableWidget->QTableWidget::item(row, column);
        if (cell && !cell->text().isEmpty())
            cell->setText(QString::number(cellNumber(cell->text())) + addressHint(currentKind(), column));
        commandTableWidget->createCellEditor(row, column, MultiListCtrl::LineEditEditor);
    }
}

void CommandTableDialog::comboChanged(int column, int index)
{
    Q_UNUSED(index)
    if (column == 1 || (column >= 4 && column <= 6))
        rebuildFrom(column == 1 ? 4 : column + 1);
    if (column == 1 && editedRow() >= 0)
        renameAddresses();
}

// The type the user picked (the one shown too) goes to every other row, as
// if picked there: a row given another type has its parameters named as that
// type names what they hold, and they go out as they then read; one given
// its own type back keeps them as held; one showing the type already keeps
// them as they are.
void CommandTableDialog::comboPicked(int column, int index)
{
    Q_UNUSED(index)
    if (column != 1 || !checkBoxSyncType->isChecked() || commandTableWidget->comboCurrentIndex(1) < 0)
        return;
    const QString type = commandTableWidget->comboCurrentText(1);
    const int value = vocabulary.typeValue(type);
    for (int row = 0; row < commandTableWidget->rowCount(); ++row) {
        if (row == editedRow())
            continue;
        const bool sameType = !typeUnnamed(row) && vocabulary.typeValue(cellText(row, 1)) == value;
        const bool typeAsRead = sameTypeAsRead(row, type);
        setCellText(row, 1, type);
        if (sameType)
            continue;
        if (typeAsRead) {
            for (int c = 4; c <= 7; ++c)
                restoreBaseline(row, c);
            continue;
        }
        showParametersAsSent(row);
        for (int c = 4; c <= 7; ++c)
            commandTableWidget->setCellEdited(row, c, true);
    }
}

bool CommandTableDialog::sameTypeAsRead(int row, const QString &type) const
{
    return !heldTypeUnnamed(row) && vocabulary.typeValue(type) == vocabulary.typeValue(baselineText(row, 1));
}

void CommandTableDialog::showParametersAsSent(int row)
{
    // The texts name, as the row's type now does, the bytes its parameters
    // hold.
    const QStringList texts = commandTexts(easyCommandOf(row));
    for (int column = 4; column <= 7; ++column) {
        if (QTableWidgetItem *cell = commandTableWidget->QTableWidget::item(row, column))
            cell->setText(texts.at(column - 1));
    }
}

void CommandTableDialog::textEdited(int column, const QString &value)
{
    const bool sync = (column == 2 && checkBoxSyncSubnet->isChecked()) || (column == 3 && checkBoxSyncDevice->isChecked());
    if (!sync)
        return;
    for (int row = 0; row < commandTableWidget->rowCount(); ++row) {
        if (row != editedRow())
            setCellText(row, column, value);
    }
}

void CommandTableDialog::copyToSameType(int column, const QString &text)
{
    const QString type = commandTableWidget->comboCurrentText(1);
    for (int row = 0; row < commandTableWidget->rowCount(); ++row) {
        if (row != editedRow() && cellText(row, 1) == type)
            setCellText(row, column, text);
    }
}

void CommandTableDialog::sliderMoved(int column, int value)
{
    if (checkBoxSyncIntensity->isChecked())
        copyToSameType(column, QString::asprintf("%d(Intensity %%)", value));
}

void CommandTableDialog::timeEdited(int column, const QString &value)
{
    if (column == 6 && checkBoxSyncPrm3->isChecked())
        copyToSameType(column, value + QStringLiteral("(Running Time(mm:ss))"));
}
