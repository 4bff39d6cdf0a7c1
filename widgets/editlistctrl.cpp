#include "editlistctrl.h"

#include "allowemptyvalidators.h"
#include "editedcells.h"
#include "inputhandon.h"
#include "textcut.h"
#include "textnumbers.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>
#include <cctype>

namespace {

constexpr quint64 largest32 = 0xFFFFFFFFu;

QString hexByteText(int value)
{
    return QStringLiteral("%1").arg(uint(value), 2, 16, QLatin1Char('0')).toUpper();
}

QString unsignedText(int value)
{
    return QString::number(uint(value));
}

quint64 hexValue(const QString &text)
{
    quint64 value = 0;
    TextNumbers::leadingHex(text, 2, value);
    return value;
}

} // namespace

EditListCtrl::EditListCtrl(int columnCount)
    : ThreadTableWidget(nullptr), columnTotal(columnCount >= 1 && columnCount <= maxColumns ? columnCount : maxColumns)
{
    closeTimer.setSingleShot(true);
    connect(this, &QTableWidget::cellDoubleClicked, this, &EditListCtrl::cellDoubleClicked);
    connect(&closeTimer, &QTimer::timeout, this, &EditListCtrl::delayDestory);
    connect(model(), &QAbstractItemModel::dataChanged, this, &EditListCtrl::cellsRewritten);
    setSortable(false);
}

EditListCtrl::~EditListCtrl()
{
    going = true;
    closeEditors();
}

void EditListCtrl::setColumnEditor(int column, uchar numeric, int min, int max, int maxLength, uchar spare, uchar hex)
{
    if (!validColumn(column))
        return;
    // An open editor keeps the limits it was opened with: it is committed
    // before they change (the cells of the column may be rewritten next).
    takeOutEditor(column, true);
    ColumnDescriptor &descriptor = columns[column];
    descriptor.numeric = numeric;
    descriptor.min = min;
    descriptor.max = max;
    descriptor.maxLength = maxLength;
    descriptor.spare = spare;
    descriptor.hex = hex;
    descriptor.editable = 1;
}

QString EditListCtrl::correctedStartText(const ColumnDescriptor &descriptor, const QString &text) const
{
    // A value beyond the column's limits (a longer text, a byte or number
    // past the range) is shown as read: it goes back so until the user types.
    if (descriptor.maxLength >= 1)
        return text;
    if (descriptor.hex) {
        const QString digits = text.trimmed();
        quint64 value = 0;
        const bool byte = !digits.isEmpty() && digits.size() <= 2
            && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.unicode() < 128 && isxdigit(c.unicode()); })
            && TextNumbers::leadingHex(digits, 2, value);
        if (byte)
            return text;
        return hexByteText(descriptor.min);
    }
    if (descriptor.max < 0)
        return text;
    qint64 read = 0;
    if (TextNumbers::wholeNumber(text, read))
        return text;

    // No number at all: the editor starts from the column's minimum.
    QString corrected = text;
    const quint64 value = TextNumbers::leadingUnsigned(corrected);
    if (value <= largest32 && value < uint(descriptor.min))
        corrected = unsignedText(descriptor.min);
    const quint64 again = TextNumbers::leadingUnsigned(corrected);
    if (again > largest32 || again > uint(descriptor.max))
        corrected = unsignedText(descriptor.max);
    return corrected;
}

void EditListCtrl::openCellEditor(int row, int column)
{
    if (!validColumn(column) || !validRow(row))
        return;
    ColumnDescriptor &descriptor = columns[column];
    if (!descriptor.editable || descriptor.editor)
        return;

    auto *editor = new QLineEdit;
    descriptor.openedText = cellText(row, column);
    descriptor.userChanged = false;
    const QString start = correctedStartText(descriptor, descriptor.openedText);
    editor->setText(start);

    QValidator *validator = nullptr;
    if (descriptor.numeric) {
        if (descriptor.max >= 0) {
            auto *numbers = new AllowEmptyIntValidator(descriptor.min, descriptor.max, editor);
            numbers->acceptAsRead(start);
            validator = numbers;
        } else
            validator = new AllowEmptyRegExpValidator(QStringLiteral("^[0-9]{0,10}$"), editor);
    } else if (descriptor.maxLength <= 0 && descriptor.hex) {
        validator = new AllowEmptyRegExpValidator(QStringLiteral("[A-Fa-f0-9]{2}"), editor);
    }
    if (validator)
        editor->setValidator(validator);
    if (selectOnOpen)
        editor->selectAll();

    descriptor.editor = editor;
    descriptor.cell = QPersistentModelIndex(model()->index(row, column));
    setCellWidget(row, column, editor);
    editor->installEventFilter(this);
    // Connected only now, so that opening reports nothing.
    connect(editor, &QLineEdit::textChanged, this, &EditListCtrl::textChanged);
    connect(editor, &QLineEdit::editingFinished, this, &EditListCtrl::editingFinished);
    setCellText(row, column, QString());
}

void EditListCtrl::commitCellEditor(int row, int column)
{
    if (!validRow(row) || !validColumn(column) || editorRow(column) != row)
        return;
    takeOutEditor(column, true);
}

void EditListCtrl::takeOutEditor(int column, bool writeBack)
{
    ColumnDescriptor &descriptor = columns[column];
    QPointer<QLineEdit> editor = descriptor.editor;
    const QPersistentModelIndex cell = descriptor.cell;
    descriptor.editor = nullptr;
    descriptor.cell = QPersistentModelIndex();
    if (!editor)
        return;
    const bool userChanged = descriptor.userChanged;
    const QString openedText = descriptor.openedText;
    descriptor.userChanged = false;
    descriptor.openedText.clear();
    // A line edit that goes reports nothing more (it would lose focus).
    disconnect(editor, nullptr, this, nullptr);
    // The table keeps the focus and its current cell as the editor goes.
    if (!going)
        takeFocusFrom(editor);
    if (cell.isValid()) {
        if (writeBack && userChanged) {
            // The editor may go without its edit having ended (a "0" the
            // validator left half-typed, a click on another row, a Save with
            // the editor open): its number is finished as leaving it does,
            // so the cell holds only what the column takes.
            const QString finished = finishedText(columns[column], editor->text());
            setCellText(cell.row(), cell.column(), finished);
            EditedCells::mark(this, cell.row(), cell.column(), true);
            if (finished != editor->text() && !going)
                emit listCtrlDataChanged(finished, column);
        } else if (writeBack) {
            setCellText(cell.row(), cell.column(), openedText);
        }
        // The view forgets the editor (and deletes it): it must never keep
        // an editor that is gone.
        if (cellWidget(cell.row(), cell.column()) == editor)
            removeCellWidget(cell.row(), cell.column());
    }
    if (editor) {
        editor->hide();
        editor->deleteLater();
    }
}

void EditListCtrl::closeRowEditors(int row)
{
    if (!validRow(row))
        return;
    for (int column = 0; column < columnTotal; ++column)
        commitCellEditor(row, column);
    editedRow = -1;
}

void EditListCtrl::closeEditors()
{
    for (int column = 0; column < columnTotal; ++column)
        takeOutEditor(column, true);
    editedRow = -1;
}

void EditListCtrl::cellDoubleClicked(int row, int column)
{
    closeEditors();
    // The pending close was for the editors just closed, not the new one.
    closeTimer.stop();
    editedRow = row;
    openCellEditor(row, column);
}

void EditListCtrl::delayDestory()
{
    closeTimer.stop();
    closeEditors();
}

void EditListCtrl::changeEvent(QEvent *event)
{
    ThreadTableWidget::changeEvent(event);
    // A disabled table (a job runs) holds no editor: its text is in the cell
    // before the job writes or reads the cells.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        closeEditors();
}

void EditListCtrl::keyPressEvent(QKeyEvent *event)
{
    // The keyboard opens a cell's editor as a double-click does: F2 or
    // Return opens it as it is, a typed character replaces its text.
    const int row = currentRow();
    const int column = currentColumn();
    const bool editable = validRow(row) && validColumn(column) && columns[column].editable && !columns[column].editor;
    const bool opens = event->key() == Qt::Key_F2 || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool types = !event->text().isEmpty() && event->text().at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!editable || !isEnabled() || (!opens && !types)) {
        ThreadTableWidget::keyPressEvent(event);
        return;
    }
    cellDoubleClicked(row, column);
    QLineEdit *editor = columns[column].editor;
    if (!editor)
        return;
    editor->setFocus();
    if (types) {
        editor->selectAll();
        // Once: what the editor leaves comes back to no table that would
        // hand it on again.
        QKeyEvent typed(QEvent::KeyPress, event->key(), event->modifiers(), event->text());
        InputHandOn::deliver(editor, &typed);
    }
    event->accept();
}

bool EditListCtrl::eventFilter(QObject *watched, QEvent *event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    const int pressed = key ? static_cast<QKeyEvent *>(event)->key() : 0;
    const bool tab = pressed == Qt::Key_Tab || pressed == Qt::Key_Backtab;
    const int column = key && (pressed == Qt::Key_Escape || tab) ? columnOfEditor(watched) : -1;
    if (column < 0)
        return ThreadTableWidget::eventFilter(watched, event);
    if (tab) {
        // Tab ends the edit as leaving the editor does; the table takes the
        // focus and keeps its current cell (the view would step to the next
        // cell, the next row's from the last column).
        if (event->type() == QEvent::KeyPress)
            setFocus(Qt::TabFocusReason);
        event->accept();
        return true;
    }
    event->accept();
    // What was typed goes: the cell shows what it showed when opened, and
    // keeps the mark it had.
    if (event->type() == QEvent::KeyPress) {
        columns[column].userChanged = false;
        takeOutEditor(column, true);
    }
    return true;
}

bool EditListCtrl::cellEdited(int row, int column) const
{
    if (!validRow(row) || !validColumn(column))
        return false;
    if (editorRow(column) == row && columns[column].userChanged)
        return true;
    return EditedCells::isEdited(this, row, column);
}

bool EditListCtrl::rowEdited(int row) const
{
    for (int column = 0; column < columnTotal; ++column) {
        if (cellEdited(row, column))
            return true;
    }
    return false;
}

void EditListCtrl::setCellEdited(int row, int column, bool edited)
{
    EditedCells::mark(this, row, column, edited);
}

void EditListCtrl::clearEdited()
{
    EditedCells::clear(this);
}

void EditListCtrl::cellsRewritten(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles)
{
    if (writingCell)
        return;
    if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole) && !roles.contains(Qt::EditRole))
        return;
    for (int column = 0; column < columnTotal; ++column) {
        const QPersistentModelIndex &cell = columns[column].cell;
        if (!columns[column].editor || !cell.isValid())
            continue;
        if (cell.row() >= topLeft.row() && cell.row() <= bottomRight.row() && cell.column() >= topLeft.column()
            && cell.column() <= bottomRight.column())
            takeOutEditor(column, false);
    }
}

void EditListCtrl::textChanged(QString text)
{
    auto *editor = qobject_cast<QLineEdit *>(sender());
    const int column = columnOfEditor(editor);
    if (column < 0)
        return;
    ColumnDescriptor &descriptor = columns[column];
    // Connected after the start text was set: only typing comes here.
    descriptor.userChanged = true;

    if (descriptor.maxLength >= 1) {
        const QString shortened = TextCut::withinUtf8Bytes(text, descriptor.maxLength);
        if (shortened != text)
            editor->setText(shortened);
    } else if (descriptor.hex) {
        if (hexValue(text) > uint(descriptor.max))
            editor->setText(hexByteText(descriptor.max));
    } else if (descriptor.max >= 0) {
        const quint64 value = TextNumbers::leadingUnsigned(text);
        if (value > largest32 || value > uint(descriptor.max))
            editor->setText(unsignedText(descriptor.max));
    }

    const QString corrected = editor->text();
    setCellText(editorRow(column), column, corrected);
    emit listCtrlDataChanged(corrected, column);
}

void EditListCtrl::editingFinished()
{
    auto *editor = qobject_cast<QLineEdit *>(sender());
    const int column = columnOfEditor(editor);
    // Only a number the user typed is finished: leaving an editor
    // untouched changes nothing.
    if (column >= 0 && columns[column].userChanged) {
        const QString finished = finishedText(columns[column], editor->text());
        if (finished != editor->text()) {
            editor->setText(finished);
            setCellText(editorRow(column), column, finished);
            emit listCtrlDataChanged(finished, column);
        }
    }
    closeTimer.start(10);
}

QString EditListCtrl::finishedText(const ColumnDescriptor &descriptor, const QString &text) const
{
    if (descriptor.maxLength != 0)
        return text;
    const auto only = [](const QString &digits, int (*isDigit)(int)) {
        return !digits.isEmpty()
            && std::all_of(digits.begin(), digits.end(), [isDigit](QChar c) { return c.unicode() < 128 && isDigit(c.unicode()); });
    };
    if (descriptor.hex) {
        // A byte of one or two hex digits.
        const QString digits = text.trimmed();
        quint64 value = 0;
        if (digits.size() > 2 || !only(digits, isxdigit) || !TextNumbers::leadingHex(digits, 2, value)
            || value < uint(descriptor.min))
            return hexByteText(descriptor.min);
        return value > uint(descriptor.max) ? hexByteText(descriptor.max) : text;
    }
    if (descriptor.max < 0) {
        // Digits without an upper bound (a card number) stay as typed.
        qint64 value = 0;
        const bool digits = only(text, isdigit) && TextNumbers::wholeNumber(text, value);
        return digits && value >= descriptor.min ? text : unsignedText(descriptor.min);
    }
    return TextNumbers::finishedNumber(text, uint(descriptor.min), uint(descriptor.max));
}

int EditListCtrl::columnOfEditor(const QObject *editor) const
{
    // The descriptors know which cell each editor covers, also before the
    // view has laid the editor out over it.
    if (!editor)
        return -1;
    for (int column = 0; column < columnTotal; ++column) {
        if (columns[column].editor == editor)
            return column;
    }
    return -1;
}

int EditListCtrl::editorRow(int column) const
{
    const ColumnDescriptor &descriptor = columns[column];
    return descriptor.editor && descriptor.cell.isValid() ? descriptor.cell.row() : -1;
}

QString EditListCtrl::cellText(int row, int column) const
{
    QTableWidgetItem *cell = item(row, column);
    return cell ? cell->data(Qt::DisplayRole).toString() : QString();
}

void EditListCtrl::setCellText(int row, int column, const QString &text)
{
    if (!validRow(row) || column < 0 || column >= columnCount())
        return;
    QScopedValueRollback<int> writing(writingCell, writingCell + 1);
    if (QTableWidgetItem *cell = item(row, column))
        cell->setData(Qt::DisplayRole, text);
    else
        setItem(row, column, new QTableWidgetItem(text));
}
