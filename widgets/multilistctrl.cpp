#include "multilistctrl.h"

#include "allowemptyvalidators.h"
#include "colourconversions.h"
#include "editedcells.h"
#include "inputhandon.h"
#include "scenehslctrl.h"
#include "scenetemperaturectrl.h"
#include "scrollbar.h"
#include "textcut.h"
#include "textnumbers.h"
#include "timectrl.h"
#include "userprompt.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>

namespace {

const QStringList hslLayout = {QStringLiteral("Level:"), QStringLiteral("%;Hue:"), QStringLiteral(";Saturation:"),
                               QStringLiteral(";")};

// One value of a hexadecimal list as a "%x" scan reads it: blanks, a sign,
// an optional 0x and the digits. False, value untouched, when there are no
// digits. A negative value counts as out of range.
bool scanHexPiece(const QString &piece, quint64 &value)
{
    int at = 0;
    while (at < piece.size() && piece.at(at).isSpace())
        ++at;
    bool negative = false;
    if (at < piece.size() && (piece.at(at) == QLatin1Char('-') || piece.at(at) == QLatin1Char('+'))) {
        negative = piece.at(at) == QLatin1Char('-');
        ++at;
    }
    auto isHex = [&](int i) { return i < piece.size() && QStringLiteral("0123456789abcdefABCDEF").contains(piece.at(i)); };
    if (isHex(at + 2) && piece.at(at) == QLatin1Char('0') && piece.at(at + 1).toLower() == QLatin1Char('x'))
        at += 2;
    quint64 read = 0;
    if (!TextNumbers::leadingHex(piece.mid(at), piece.size(), read))
        return false;
    value = negative && read != 0 ? std::numeric_limits<quint64>::max() : read;
    return true;
}

} // namespace

MultiListCtrl::MultiListCtrl(int columnCount)
    : ThreadTableWidget(nullptr), columnTotal(columnCount >= 1 && columnCount <= maxColumns ? columnCount : maxColumns)
{
    for (ColumnDescriptor &descriptor : columns)
        descriptor.separator = tr(":");
    setSortable(false);
}

MultiListCtrl::~MultiListCtrl()
{
    // The page that would answer a commit is gone by now: the text goes into
    // its cell unreported.
    for (ColumnDescriptor &descriptor : columns)
        descriptor.typing = false;
    const QSignalBlocker quiet(this);
    closeRowEditors(editedRow);
}

void MultiListCtrl::setColumnEditor(int column, uchar warn, int min, int max, QString suffix, int maxLength,
                                    QString separator, int min1, int max1, int min2, int max2, int min3, int max3,
                                    uchar textMode)
{
    if (!validColumn(column))
        return;
    ColumnDescriptor &descriptor = columns[column];
    descriptor.warn = warn;
    descriptor.min = min;
    descriptor.max = max;
    descriptor.suffix = suffix;
    descriptor.maxLength = maxLength;
    descriptor.separator = separator;
    descriptor.min1 = min1;
    descriptor.max1 = max1;
    descriptor.min2 = min2;
    descriptor.max2 = max2;
    descriptor.min3 = min3;
    descriptor.max3 = max3;
    descriptor.textMode = textMode;
}

QWidget *MultiListCtrl::makeEditor(int row, int column, int kind)
{
    const ColumnDescriptor &descriptor = columns[column];
    const QString text = cellTextWithoutSuffix(row, column);
    const int height = rowHeight(row);

    // Every editor gets its start value before it is connected, so opening
    // reports nothing.
    switch (kind) {
    case LineEditEditor: {
        QString start = text;
        qint64 read = 0;
        if (descriptor.maxLength <= 0 && TextNumbers::wholeNumber(text, read)
            && (read < descriptor.min || read > descriptor.max)) {
            // A number beyond the range is shown as read: it goes back so
            // until the user types.
        } else if (descriptor.maxLength <= 0) {
            const int number = TextNumbers::leadingInt(text);
            if (number <= descriptor.min)
                start = QString::number(descriptor.min);
            else if (number > descriptor.max)
                start = QString::number(descriptor.max);
        }
        // A text longer than the column is shown whole too: typing cuts it.
        auto *editor = new QLineEdit;
        editor->setText(start);
        connect(editor, &QLineEdit::textChanged, this, &MultiListCtrl::textChanged);
        connect(editor, &QLineEdit::textEdited, this, [this, editor] {
            const int typed = columnOfEditor(editor, LineEditEditor);
            if (typed >= 0) {
                columns[typed].userChanged = true;
                columns[typed].typing = true;
            }
        });
        connect(editor, &QLineEdit::editingFinished, this, &MultiListCtrl::editingFinished);
        return editor;
    }
    case ComboBoxEditor: {
        auto *editor = new QComboBox;
        editor->setEditable(false);
        connect(editor, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MultiListCtrl::comboBoxIndexChanged);
        // Choosing the item already shown is a choice too.
        connect(editor, QOverload<int>::of(&QComboBox::activated), this, [this, editor](int index) {
            const int chosen = columnOfEditor(editor, ComboBoxEditor);
            if (chosen < 0)
                return;
            columns[chosen].userChanged = true;
            emit cellWidgetComboBoxPicked(chosen, index);
        });
        return editor;
    }
    case ScrollBarEditor: {
        auto *editor = new ScrollBar(height);
        editor->setRange(descriptor.min, descriptor.max);
        qint64 read = 0;
        if (TextNumbers::wholeNumber(text, read))
            editor->showValue(int(qBound<qint64>(std::numeric_limits<int>::min(), read, std::numeric_limits<int>::max())));
        else
            editor->setValue(qBound(descriptor.min, TextNumbers::leadingInt(text), descriptor.max));
        connect(editor, &ScrollBar::scrollBarValueChanged, this, &MultiListCtrl::scrollBarValueChanged);
        return editor;
    }
    case TimeCtrlEditor: {
        auto *editor = new TimeCtrl(height);
        editor->setSeparator(descriptor.separator);
        editor->setFieldRange(0, descriptor.min1, descriptor.max1);
        editor->setFieldRange(1, descriptor.min2, descriptor.max2);
        editor->setTimeText(text);
        connect(editor, &TimeCtrl::timeCtrlValueChanged, this, &MultiListCtrl::timeCtrlValueChanged);
        return editor;
    }
    case TimeCtrlExEditor: {
        auto *editor = new TimeCtrlEx(height);
        editor->setSeparator(descriptor.separator);
        editor->setFieldRange(0, descriptor.min1, descriptor.max1);
        editor->setFieldRange(1, descriptor.min2, descriptor.max2);
        editor->setFieldRange(2, descriptor.min3, descriptor.max3);
        editor->setTimeText(text);
        connect(editor, &TimeCtrlEx::timeCtrlExValueChanged, this, &MultiListCtrl::timeCtrlExValueChanged);
        return editor;
    }
    case SceneHSLEditor: {
        auto *editor = new SceneHSLCtrl(height);
        int values[3] = {0, 0, 0};
        TextNumbers::scanIntegers(text, hslLayout, values, 3);
        editor->setValue(values[0], values[1], values[2]);
        connect(editor, &SceneHSLCtrl::hslValueChanged, this, &MultiListCtrl::hslValueChanged);
        return editor;
    }
    case SceneTemperatureEditor: {
        auto *editor = new SceneTemperatureCtrl(height);
        int level = 0;
        int kelvin = 0;
        scanSceneTemperature(text, level, kelvin);
        editor->setValue(level, kelvin);
        connect(editor, &SceneTemperatureCtrl::temperatureValueChanged, this, &MultiListCtrl::temperatureValueChanged);
        return editor;
    }
    case KelvinScrollBarEditor: {
        auto *editor = new KelvinScrollBar(height, nullptr);
        editor->setRange(descriptor.min, descriptor.max);
        qint64 read = 0;
        const int position = positionFromKelvin(TextNumbers::leadingInt(text));
        editor->setValue(qBound(descriptor.min, position, descriptor.max));
        // A kelvin read between the slider's steps or off its scale is shown as read.
        if (TextNumbers::wholeNumber(text, read))
            editor->showKelvin(int(qBound<qint64>(std::numeric_limits<int>::min(), read, std::numeric_limits<int>::max())));
        connect(editor, &KelvinScrollBar::kelvinScrollBarValueChanged, this,
                &MultiListCtrl::kelvinScrollBarValueChanged);
        return editor;
    }
    default:
        return nullptr;
    }
}

void MultiListCtrl::createCellEditor(int row, int column, int kind)
{
    if (!validColumn(column) || !validRow(row))
        return;
    editedRow = row;
    if (kind < LineEditEditor || kind > KelvinScrollBarEditor)
        return;
    ColumnDescriptor &descriptor = columns[column];
    if (descriptor.editor)
        return;

    QWidget *editor = makeEditor(row, column, kind);
    if (kind == LineEditEditor)
        editor->installEventFilter(this);
    descriptor.editor = editor;
    descriptor.cell = QPersistentModelIndex(model()->index(row, column));
    descriptor.openedText = cellText(row, column);
    descriptor.userChanged = false;
    descriptor.kind = kind;
    setCellWidget(row, column, editor);
    // A combo box keeps the cell text until an item is selected by it.
    if (kind != ComboBoxEditor)
        setCellText(row, column, QString());
}

QString MultiListCtrl::editorText(const ColumnDescriptor &descriptor) const
{
    QWidget *editor = descriptor.editor;
    switch (descriptor.kind) {
    case LineEditEditor:
        return static_cast<QLineEdit *>(editor)->text();
    case ComboBoxEditor:
        return static_cast<QComboBox *>(editor)->currentText();
    case ScrollBarEditor:
        return QString::number(static_cast<ScrollBar *>(editor)->shownValue());
    case TimeCtrlEditor:
        return static_cast<TimeCtrl *>(editor)->timeText();
    case TimeCtrlExEditor:
        return static_cast<TimeCtrlEx *>(editor)->timeText();
    case SceneHSLEditor: {
        auto *hsl = static_cast<SceneHSLCtrl *>(editor);
        return QString::asprintf("Level:%d%%;Hue:%d;Saturation:%d;", hsl->level(), hsl->hue(), hsl->saturation());
    }
    case SceneTemperatureEditor: {
        auto *scene = static_cast<SceneTemperatureCtrl *>(editor);
        return sceneTemperatureText(scene->level(), scene->temperature());
    }
    case KelvinScrollBarEditor:
        return QString::number(static_cast<KelvinScrollBar *>(editor)->kelvin());
    default:
        return QString();
    }
}

void MultiListCtrl::commitCellEditor(int row, int column)
{
    if (!validRow(row) || !validColumn(column))
        return;
    commitTyping(column);
    if (!validRow(row))
        return;
    ColumnDescriptor &descriptor = columns[column];
    QPointer<QWidget> editor = descriptor.editor;
    if (!editor) {
        descriptor.kind = NoEditor;
        return;
    }
    // An editor that goes reports nothing more.
    disconnect(editor, nullptr, this, nullptr);
    // The table keeps the focus and its current cell as the editor goes.
    takeFocusFrom(editor);
    // It belongs to the cell it covers, wherever that row is now.
    const QPersistentModelIndex cell = descriptor.cell;
    if (cell.isValid())
        row = cell.row();
    if (!descriptor.userChanged) {
        setCellText(row, column, descriptor.openedText);
    } else if (descriptor.kind >= LineEditEditor && descriptor.kind <= KelvinScrollBarEditor) {
        setCellText(row, column, editorText(descriptor) + descriptor.suffix);
        EditedCells::mark(this, row, column, true);
    }
    descriptor.userChanged = false;
    descriptor.openedText.clear();
    descriptor.editor = nullptr;
    descriptor.cell = QPersistentModelIndex();
    descriptor.kind = NoEditor;
    // The view forgets it: it never keeps an editor that is gone.
    if (cellWidget(row, column) == editor)
        removeCellWidget(row, column);
    // Deferred: the editor may be the sender of the signal being handled.
    if (editor) {
        editor->hide();
        editor->deleteLater();
    }
}

void MultiListCtrl::closeRowEditors(int row)
{
    if (!validRow(row))
        return;
    // Every typing is answered while all the row's editors are still open.
    for (int column = 0; column < columnTotal; ++column)
        commitTyping(column);
    for (int column = 0; column < columnTotal && validRow(row); ++column)
        commitCellEditor(row, column);
    editedRow = -1;
}

void MultiListCtrl::keyPressEvent(QKeyEvent *event)
{
    const int row = currentRow();
    const int column = currentColumn();
    const bool opens = event->key() == Qt::Key_F2;
    const bool types = !event->text().isEmpty() && event->text().at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!validRow(row) || !validColumn(column) || !isEnabled() || (!opens && !types)) {
        ThreadTableWidget::keyPressEvent(event);
        return;
    }
    // The page opens a row's editors on a click.
    if (!cellWidget(row, column)) {
        if (QTableWidgetItem *cell = item(row, column))
            emit itemClicked(cell);
    }
    QWidget *editor = cellWidget(row, column);
    if (!editor || !isEnabled()) {
        ThreadTableWidget::keyPressEvent(event);
        return;
    }
    editor->setFocus();
    if (types) {
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->selectAll();
        // Once: what the editor leaves (a time control's frame, a slider's)
        // comes back to no table that would hand it on again.
        QKeyEvent typed(QEvent::KeyPress, event->key(), event->modifiers(), event->text());
        InputHandOn::deliver(editor, &typed);
    }
    event->accept();
}

bool MultiListCtrl::eventFilter(QObject *watched, QEvent *event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!key || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
        return ThreadTableWidget::eventFilter(watched, event);
    const int column = columnOfEditor(watched, LineEditEditor);
    if (column < 0 || !columns[column].cell.isValid())
        return ThreadTableWidget::eventFilter(watched, event);
    event->accept();
    if (event->type() == QEvent::KeyPress) {
        // Back to what the cell showed when opened, or last committed.
        columns[column].typing = false;
        columns[column].userChanged = false;
        commitCellEditor(columns[column].cell.row(), column);
    }
    return true;
}

bool MultiListCtrl::cellEdited(int row, int column) const
{
    if (!validRow(row) || !validColumn(column))
        return false;
    const ColumnDescriptor &descriptor = columns[column];
    if (descriptor.editor && descriptor.cell.isValid() && descriptor.cell.row() == row && descriptor.userChanged)
        return true;
    return EditedCells::isEdited(this, row, column);
}

bool MultiListCtrl::rowEdited(int row) const
{
    for (int column = 0; column < columnTotal; ++column) {
        if (cellEdited(row, column))
            return true;
    }
    return false;
}

void MultiListCtrl::setCellEdited(int row, int column, bool edited)
{
    EditedCells::mark(this, row, column, edited);
}

void MultiListCtrl::clearEdited()
{
    EditedCells::clear(this);
}

QString MultiListCtrl::cellValue(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnTotal)
        return QString();
    const QString text = cellText(row, column);
    if (text.contains(QLatin1Char('(')) && text.contains(QLatin1Char(')')))
        return text.left(text.indexOf(QLatin1Char('(')));
    return text;
}

void MultiListCtrl::setColumnValidator(int column, const QString &pattern)
{
    if (auto *editor = openEditor<QLineEdit>(column, LineEditEditor))
        editor->setValidator(new AllowEmptyRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp), editor));
}

void MultiListCtrl::addComboItem(int column, const QString &text)
{
    // Not marked as filling: the first item of an empty box is reported like
    // a choice of the user's.
    if (auto *combo = openEditor<QComboBox>(column, ComboBoxEditor)) {
        QScopedValueRollback<bool> adding(addingComboItem, true);
        combo->addItem(text);
    }
}

void MultiListCtrl::addComboItems(int column, const QStringList &items)
{
    auto *combo = openEditor<QComboBox>(column, ComboBoxEditor);
    if (!combo)
        return;
    QScopedValueRollback<bool> filling(fillingCombo, true);
    combo->addItems(items);
}

void MultiListCtrl::addComboItemsWithData(int column, const QStringList &items, const QStringList &values)
{
    auto *combo = openEditor<QComboBox>(column, ComboBoxEditor);
    if (!combo)
        return;
    QScopedValueRollback<bool> filling(fillingCombo, true);
    combo->addItems(items);
    // The data go to the box's first items, whatever it held before.
    for (int i = 0; i < values.size() && i < combo->count(); ++i)
        combo->setItemData(i, values.at(i).toInt(), Qt::UserRole);
}

void MultiListCtrl::selectComboItem(int row, int column, bool byData)
{
    if (!validRow(row))
        return;
    auto *combo = openEditor<QComboBox>(column, ComboBoxEditor);
    if (!combo)
        return;
    QScopedValueRollback<bool> filling(fillingCombo, true);
    int index = -1;
    if (byData) {
        QTableWidgetItem *cell = item(row, column);
        const int wanted = cell ? cell->data(Qt::UserRole).toInt() : 0;
        for (int i = 0; i < combo->count() && index < 0; ++i) {
            if (combo->itemData(i, Qt::UserRole).toInt() == wanted)
                index = i;
        }
    } else {
        const QString text = cellTextWithoutSuffix(row, column);
        index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            index = combo->findText(text, Qt::MatchFixedString);
    }
    // The page's selection is only shown, whether it matched or not. A
    // value no item names is shown as its cell says it, no item current,
    // until the user picks one: no item stands for a value that is not sent.
    columns[column].userChanged = false;
    if (index < 0 && combo->count() > 0) {
        combo->setPlaceholderText(cellTextWithoutSuffix(row, column));
        combo->setCurrentIndex(-1);
    } else if (index >= 0) {
        combo->setCurrentIndex(index);
    }
    setCellText(row, column, QString());
}

void MultiListCtrl::selectComboItemByText(int row, int column)
{
    selectComboItem(row, column, false);
}

void MultiListCtrl::selectComboItemByData(int row, int column)
{
    selectComboItem(row, column, true);
}

void MultiListCtrl::adoptComboItem(int column)
{
    if (openEditor<QComboBox>(column, ComboBoxEditor))
        adoptEditorValue(column);
}

void MultiListCtrl::adoptEditorValue(int column)
{
    if (!validColumn(column) || !columns[column].editor)
        return;
    // Adopted, a combo that names no value yet starts from its first item:
    // that is what goes, so it is what shows.
    if (auto *combo = openEditor<QComboBox>(column, ComboBoxEditor)) {
        if (combo->currentIndex() < 0 && combo->count() > 0) {
            QScopedValueRollback<bool> filling(fillingCombo, true);
            combo->setCurrentIndex(0);
        }
    }
    columns[column].userChanged = true;
}

int MultiListCtrl::comboCurrentIndex(int column) const
{
    auto *combo = openEditor<QComboBox>(column, ComboBoxEditor);
    return combo ? combo->currentIndex() : -1;
}

QString MultiListCtrl::comboCurrentText(int column) const
{
    auto *combo = openEditor<QComboBox>(column, ComboBoxEditor);
    return combo ? combo->currentText() : QString();
}

void MultiListCtrl::warnUser(const QString &message)
{
    UserPrompt::warning(this, tr("warning"), message, QMessageBox::Ok, QMessageBox::NoButton);
}

void MultiListCtrl::checkHexList(QLineEdit *editor, const ColumnDescriptor &descriptor, const QString &text)
{
    QPointer<QLineEdit> guard(editor);

    // Values: every piece must be a byte; a piece that breaks this goes,
    // from its last character on.
    const QStringList pieces = text.split(QLatin1Char(','));
    quint64 value = 0;
    int offset = 0;
    int cutAt = -1;
    for (int i = 0; i < pieces.size() && cutAt < 0; ++i) {
        const QString &piece = pieces.at(i);
        const bool followedByComma = i < pieces.size() - 1;
        if (followedByComma && piece.isEmpty()) {
            cutAt = offset;
            break;
        }
        if (piece.isEmpty())
            break;
        scanHexPiece(piece, value);
        if (value > 255) {
            cutAt = offset + piece.size() - 1;
            break;
        }
        offset += piece.size() + 1;
    }
    if (cutAt >= 0) {
        if (descriptor.warn)
            warnUser(tr("valid hex value 0x00~0xFF"));
        if (!guard)
            return;
        editor->setText(text.left(cutAt));
    }

    // Count: at most maxLength values; a trailing comma may follow the last.
    const QString current = editor->text();
    const QStringList counted = current.split(QLatin1Char(','));
    int start = 0;
    for (int i = 0; i < counted.size(); ++i) {
        const bool followedByComma = i < counted.size() - 1;
        const bool tooMany = followedByComma ? i >= descriptor.maxLength
                                             : !counted.at(i).isEmpty() && i + 1 > descriptor.maxLength;
        if (tooMany) {
            if (descriptor.warn)
                warnUser(QString::asprintf("valid utf-8 string length %d", descriptor.maxLength));
            if (!guard)
                return;
            editor->setText(current.left(qMax(0, start - 1)));
            break;
        }
        start += counted.at(i).size() + 1;
    }
}

void MultiListCtrl::textChanged(QString text)
{
    auto *lineEdit = qobject_cast<QLineEdit *>(sender());
    const int column = columnOfEditor(lineEdit, LineEditEditor);
    if (column < 0)
        return;
    QPointer<QLineEdit> editor(lineEdit);
    // Only typing marks the cell (UserMark); code setting the text does not.
    const ColumnDescriptor descriptor = columns[column];

    // Each correction sets the text again, which runs this check once more.
    if (descriptor.maxLength <= 0) {
        if (TextNumbers::leadingInt(text) > descriptor.max) {
            if (descriptor.warn)
                warnUser(QString::asprintf("valid number range %d-%d", descriptor.min, descriptor.max));
            if (!editor)
                return;
            editor->setText(QString::number(descriptor.max));
        }
    } else if (!descriptor.textMode) {
        const QString shortened = TextCut::withinUtf8Bytes(text, descriptor.maxLength);
        if (shortened != text) {
            if (descriptor.warn)
                warnUser(QString::asprintf("valid utf-8 string length %d", descriptor.maxLength));
            if (!editor)
                return;
            editor->setText(shortened);
        }
    } else {
        checkHexList(editor, descriptor, text);
        if (!editor)
            return;
    }
    emit cellWidgetTextChanged(column, editor->text());
}

void MultiListCtrl::editingFinished()
{
    auto *editor = qobject_cast<QLineEdit *>(sender());
    const int column = columnOfEditor(editor, LineEditEditor);
    if (column < 0)
        return;
    QPointer<QLineEdit> alive(editor);
    commitTyping(column);
    if (alive)
        emit cellWidgetTextEditingFinished(column, alive->text());
}

void MultiListCtrl::finishNumber(int column)
{
    QPointer<QLineEdit> editor = openEditor<QLineEdit>(column, LineEditEditor);
    const ColumnDescriptor &descriptor = columns[column];
    // Only a number the user changed is finished: leaving an editor
    // untouched changes nothing.
    if (!editor || descriptor.maxLength > 0 || !descriptor.userChanged)
        return;
    const QString finished = TextNumbers::finishedNumber(editor->text(), descriptor.min, descriptor.max);
    if (finished == editor->text())
        return;
    editor->setText(finished);
    if (editor)
        emit cellWidgetTextChanged(column, editor->text());
}

void MultiListCtrl::commitTyping(int column)
{
    // Every road that ends an edit (Return, the focus leaving, the row's
    // editors closed by a click elsewhere or a Save) finishes the number
    // first: the cell, and every copy of it a page makes, show what goes.
    finishNumber(column);
    auto *editor = openEditor<QLineEdit>(column, LineEditEditor);
    if (!editor || !columns[column].typing)
        return;
    ColumnDescriptor &descriptor = columns[column];
    descriptor.typing = false;
    // The text stands from here: an Escape later goes back to it.
    descriptor.openedText = editor->text() + descriptor.suffix;
    if (descriptor.cell.isValid())
        EditedCells::mark(this, descriptor.cell.row(), column, true);
    emit cellWidgetTextCommitted(column, editor->text());
}

bool MultiListCtrl::holdsTyping() const
{
    return std::any_of(std::begin(columns), std::end(columns),
                       [](const ColumnDescriptor &descriptor) { return descriptor.editor && descriptor.typing; });
}

void MultiListCtrl::comboBoxIndexChanged(int currentIndex)
{
    if (fillingCombo || currentIndex < 0)
        return;
    const int column = columnOfEditor(sender(), ComboBoxEditor);
    if (column < 0)
        return;
    // A pick marks the cell through activated; code choosing an item does not.
    emit cellWidgetComboBoxCurrentIndexChanged(column, currentIndex);
}

void MultiListCtrl::scrollBarValueChanged(int value)
{
    const int column = changedColumn(sender(), ScrollBarEditor);
    if (column >= 0)
        emit cellWidgetScrollBarValueChanged(column, value);
}

void MultiListCtrl::timeCtrlValueChanged()
{
    const int column = changedColumn(sender(), TimeCtrlEditor);
    if (column >= 0)
        emit cellWidgetTimeCtrlValueChanged(column, static_cast<TimeCtrl *>(sender())->timeText());
}

void MultiListCtrl::timeCtrlExValueChanged()
{
    const int column = changedColumn(sender(), TimeCtrlExEditor);
    if (column >= 0)
        emit cellWidgetTimeCtrlExValueChanged(column, static_cast<TimeCtrlEx *>(sender())->timeText());
}

void MultiListCtrl::temperatureValueChanged(int level, int temperature)
{
    const int column = changedColumn(sender(), SceneTemperatureEditor);
    if (column >= 0)
        emit cellWidgetTemperatureValueChanged(column, level, temperature);
}

void MultiListCtrl::hslValueChanged(int level, int hue, int saturation)
{
    const int column = changedColumn(sender(), SceneHSLEditor);
    if (column >= 0)
        emit cellWidgetHSLValueChanged(column, level, hue, saturation);
}

void MultiListCtrl::kelvinScrollBarValueChanged(int value)
{
    const int column = changedColumn(sender(), KelvinScrollBarEditor);
    if (column >= 0)
        emit cellWidgetKelvinScrollBarValueChanged(column, value);
}

int MultiListCtrl::changedColumn(const QObject *sender, int kind)
{
    // The editors are connected after their start values were set: a value
    // reported is the user's.
    const int column = columnOfEditor(sender, kind);
    if (column >= 0)
        columns[column].userChanged = true;
    return column;
}

int MultiListCtrl::columnOfEditor(const QObject *sender, int kind) const
{
    // The descriptors know which cell each editor covers, also before the
    // view has laid the editor out over it.
    if (!sender)
        return -1;
    for (int column = 0; column < columnTotal; ++column) {
        if (columns[column].editor == sender && columns[column].kind == kind)
            return column;
    }
    return -1;
}

template<typename Editor>
Editor *MultiListCtrl::openEditor(int column, int kind) const
{
    if (!validColumn(column) || columns[column].kind != kind)
        return nullptr;
    return qobject_cast<Editor *>(columns[column].editor.data());
}

QString MultiListCtrl::cellText(int row, int column) const
{
    QTableWidgetItem *cell = item(row, column);
    return cell ? cell->data(Qt::DisplayRole).toString() : QString();
}

QString MultiListCtrl::cellTextWithoutSuffix(int row, int column) const
{
    QString text = cellText(row, column);
    const QString &suffix = columns[column].suffix;
    if (!suffix.isEmpty()) {
        const int at = text.lastIndexOf(suffix);
        if (at >= 0)
            text.truncate(at);
    }
    return text;
}

void MultiListCtrl::setCellText(int row, int column, const QString &text)
{
    if (!validRow(row) || column < 0 || column >= columnCount())
        return;
    if (QTableWidgetItem *cell = item(row, column))
        cell->setData(Qt::DisplayRole, text);
    else
        setItem(row, column, new QTableWidgetItem(text));
}
