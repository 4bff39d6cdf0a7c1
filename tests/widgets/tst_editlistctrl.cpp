// The list table edited in place, and the validators that allow an empty
// field.
#include "allowemptyvalidators.h"
#include "editlistctrl.h"
#include "pagefixture.h"
#include "tableindialog.h"
#include "testenv.h"

#include <QDir>
#include <QHeaderView>
#include <QDialog>
#include <QLineEdit>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

struct Column
{
    uchar numeric;
    int min;
    int max;
    int maxLength;
    uchar hex;
};

} // namespace

Q_DECLARE_METATYPE(Column)

namespace {

// A shown table of three rows, every cell holding an item.
struct Table
{
    explicit Table(int descriptors = 4) : list(descriptors)
    {
        list.setColumnCount(4);
        list.setRowCount(3);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column)
                list.setItem(row, column, new QTableWidgetItem(QStringLiteral("r%1c%2").arg(row).arg(column)));
        }
        list.resize(640, 200);
        list.show();
        exposed = QTest::qWaitForWindowExposed(&list);
    }

    QString text(int row, int column) const { return list.item(row, column)->text(); }
    void setText(int row, int column, const QString &text) { list.item(row, column)->setText(text); }
    QLineEdit *editor(int row, int column) const { return qobject_cast<QLineEdit *>(list.cellWidget(row, column)); }

    // A person's double-click: press and release, then the second press.
    bool doubleClick(int row, int column)
    {
        QSignalSpy reported(&list, &QTableWidget::cellDoubleClicked);
        const QPoint point = list.visualRect(list.model()->index(row, column)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, point);
        return QTest::qWaitFor([&] { return !reported.isEmpty(); });
    }

    EditListCtrl list;
    bool exposed = false;
};

// Records what is written into it as its display text.
class RecordingItem : public QTableWidgetItem
{
public:
    explicit RecordingItem(QString *log) : log(log) {}
    void setData(int role, const QVariant &value) override
    {
        if (role == Qt::DisplayRole)
            *log = value.toString();
        QTableWidgetItem::setData(role, value);
    }

private:
    QString *log;
};

// Types like a keyboard, also characters beyond ASCII.
void typeText(QWidget *editor, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(editor, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Row 1's cell of column 2 described by column and holding cell, under a
// Save as a page has it: the editors closed, then the cell's text read.
struct CellWithSave
{
    CellWithSave(const Column &column, const QString &cell, const QString &ending) : page(3, 4)
    {
        save = page.addSave(ending);
        EditListCtrl *list = page.list;
        list->setColumnEditor(2, column.numeric, column.min, column.max, column.maxLength, 0, column.hex);
        list->item(1, 2)->setText(cell);
        QObject::connect(save, &QPushButton::clicked, list, [this, list] {
            list->closeEditors();
            sent = list->item(1, 2)->text();
        });
    }

    TableInDialog<EditListCtrl> page;
    QPushButton *save = nullptr;
    QString sent;
};

// The dialog shown and active, then a person's double-click on the cell:
// its editor, or null.
QLineEdit *openInDialog(TableInDialog<EditListCtrl> &page, int row, int column)
{
    EditListCtrl *list = page.list;
    page.dialog.resize(640, 300);
    page.dialog.show();
    QApplication::setActiveWindow(&page.dialog);
    if (!QTest::qWaitForWindowActive(&page.dialog))
        return nullptr;
    const QPoint point = list->visualRect(list->model()->index(row, column)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    if (!QTest::qWaitFor([&] { return list->cellWidget(row, column) != nullptr; }))
        return nullptr;
    return qobject_cast<QLineEdit *>(list->cellWidget(row, column));
}

bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
        }
    }
    return true;
}

} // namespace

class TestEditListCtrl : public QObject
{
    Q_OBJECT

private slots:
    void intValidator_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : {"5", "1", "10", "0", "11", "100", "-", "-3", "abc", " 5", "2a"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }

    // The empty text is accepted; anything else is judged as by the plain
    // validator.
    void intValidator()
    {
        QFETCH(QString, text);
        QObject parent;
        AllowEmptyIntValidator allowing(1, 10, &parent);
        QIntValidator plain(1, 10);
        QString a = text, b = text;
        int pa = 0, pb = 0;
        QCOMPARE(allowing.validate(a, pa), plain.validate(b, pb));
        QString empty;
        int pos = 0;
        QCOMPARE(allowing.validate(empty, pos), QValidator::Acceptable);
    }

    void regExpValidator_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : {"2", "ab", "AB", "0f", "abc", "g", "1g", " 1"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }

    void regExpValidator()
    {
        QFETCH(QString, text);
        QObject parent;
        AllowEmptyRegExpValidator allowing(QStringLiteral("[A-Fa-f0-9]{2}"), &parent);
        QRegExpValidator plain(QRegExp(QStringLiteral("[A-Fa-f0-9]{2}")));
        QString a = text, b = text;
        int pa = 0, pb = 0;
        QCOMPARE(allowing.validate(a, pa), plain.validate(b, pb));
        QString empty;
        int pos = 0;
        QCOMPARE(allowing.validate(empty, pos), QValidator::Acceptable);
        // The pattern is case-sensitive.
        AllowEmptyRegExpValidator lower(QStringLiteral("[a-f]{2}"), &parent);
        QString upper = QStringLiteral("AB");
        QCOMPARE(lower.validate(upper, pos), QValidator::Invalid);
    }

    // Each sort of column: the text the editor opens with, the text while
    // typing (the cell follows it), and the text left when editing ends.
    void columnSorts_data()
    {
        QTest::addColumn<Column>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("whileTyping");
        QTest::addColumn<QString>("finished");

        const Column percent{1, 0, 100, 0, 0};
        QTest::newRow("decimal above max") << percent << "50" << "50" << "101" << "100" << "100";
        QTest::newRow("decimal opens as read above max") << percent << "150" << "150" << "7" << "7" << "7";
        QTest::newRow("decimal empty gets min") << percent << "50" << "50" << "" << "" << "0";

        const Column byte{0, 1, 255, 0, 0};
        QTest::newRow("decimal opens as read below min") << byte << "0" << "0" << "300" << "255" << "255";
        QTest::newRow("decimal not a number opens at min") << byte << "abc" << "1" << "9" << "9" << "9";
        // Typing never raises; leaving does.
        QTest::newRow("decimal below min") << byte << "7" << "7" << "0" << "0" << "1";
        QTest::newRow("decimal beyond 32 bits") << byte << "7" << "7" << "99999999999" << "255" << "255";

        const Column hex{0, 1, 247, 0, 1};
        QTest::newRow("hex opens as read below min") << hex << "00" << "00" << "0a" << "0a" << "0a";
        QTest::newRow("hex opens as read above max") << hex << "ff" << "ff" << "" << "" << "01";
        QTest::newRow("hex above max") << hex << "10" << "10" << "fe" << "F7" << "F7";
        QTest::newRow("hex zero raised on leaving") << hex << "10" << "10" << "00" << "00" << "01";

        const Column text{0, 0, 255, 20, 0};
        QTest::newRow("text opens whole") << text << QString(25, QLatin1Char('x')) << QString(25, QLatin1Char('x'))
                                          << "" << "" << "";
        QTest::newRow("text 21st byte goes") << text << "" << "" << QString(21, QLatin1Char('y'))
                                             << QString(20, QLatin1Char('y')) << QString(20, QLatin1Char('y'));
        QTest::newRow("text two-byte characters") << text << "" << "" << QString(11, QChar(0xE4))
                                                  << QString(10, QChar(0xE4)) << QString(10, QChar(0xE4));

        const Column digits{1, 5, -1, 0, 0};
        QTest::newRow("digits without bound") << digits << "123" << "123" << "99999999999" << "9999999999"
                                              << "9999999999";
        QTest::newRow("digits empty gets min") << digits << "123" << "123" << "" << "" << "5";
        QTest::newRow("digits below min") << digits << "123" << "123" << "3" << "3" << "5";
    }

    void columnSorts()
    {
        QFETCH(Column, column);
        QFETCH(QString, cell);
        QFETCH(QString, opened);
        QFETCH(QString, typed);
        QFETCH(QString, whileTyping);
        QFETCH(QString, finished);

        Table t;
        t.list.setColumnEditor(2, column.numeric, column.min, column.max, column.maxLength, 0, column.hex);
        t.setText(1, 2, cell);
        QSignalSpy changes(&t.list, &EditListCtrl::listCtrlDataChanged);

        QVERIFY(t.doubleClick(1, 2));
        QLineEdit *editor = t.editor(1, 2);
        QVERIFY(editor);
        QCOMPARE(editor->text(), opened);
        // Opening reports nothing, and the cell stays empty until a change.
        QCOMPARE(changes.size(), 0);
        QCOMPARE(t.text(1, 2), QString());

        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        typeText(editor, typed);
        QCOMPARE(editor->text(), whileTyping);
        QCOMPARE(t.text(1, 2), whileTyping);
        if (!changes.isEmpty())
            QCOMPARE(changes.last(), (QList<QVariant>{whileTyping, 2}));

        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(editor->text(), finished);
        if (finished != whileTyping)
            QCOMPARE(changes.last(), (QList<QVariant>{finished, 2}));
        // The editor goes shortly after; its text stays in the cell.
        QTRY_VERIFY(!t.editor(1, 2));
        QCOMPARE(t.text(1, 2), finished);
        QCOMPARE(t.text(0, 2), QStringLiteral("r0c2"));
    }

    // Opened and left without typing, whatever the editor showed: the cell
    // gets its own text back and is not marked edited; typing marks it.
    void untouchedEditorGivesTheCellBack_data()
    {
        QTest::addColumn<Column>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("opened");
        QTest::newRow("decimal above max") << Column{1, 0, 100, 0, 0} << "150" << "150";
        QTest::newRow("decimal below min") << Column{0, 1, 255, 0, 0} << "0" << "0";
        QTest::newRow("hex below min") << Column{0, 1, 247, 0, 1} << "00" << "00";
        QTest::newRow("hex above max") << Column{0, 1, 247, 0, 1} << "ff" << "ff";
        QTest::newRow("text beyond its width") << Column{0, 0, 255, 20, 0} << QString(25, QLatin1Char('x'))
                                               << QString(25, QLatin1Char('x'));
        QTest::newRow("empty number") << Column{1, 5, 100, 0, 0} << "" << "5";
    }

    void untouchedEditorGivesTheCellBack()
    {
        QFETCH(Column, column);
        QFETCH(QString, cell);
        QFETCH(QString, opened);
        Table t;
        t.list.setColumnEditor(2, column.numeric, column.min, column.max, column.maxLength, 0, column.hex);
        t.setText(1, 2, cell);
        QSignalSpy changes(&t.list, &EditListCtrl::listCtrlDataChanged);

        QVERIFY(t.doubleClick(1, 2));
        QCOMPARE(t.editor(1, 2)->text(), opened);
        QTest::keyClick(t.editor(1, 2), Qt::Key_Return);
        QTRY_VERIFY(!t.editor(1, 2));
        QCOMPARE(t.text(1, 2), cell);
        QVERIFY(!t.list.cellEdited(1, 2));
        QCOMPARE(changes.size(), 0);

        // Closed by a double-click elsewhere, by the table disabled, or directly.
        QVERIFY(t.doubleClick(1, 2));
        QVERIFY(t.doubleClick(0, 2));
        QCOMPARE(t.text(1, 2), cell);
        t.list.setEnabled(false);
        QCOMPARE(t.text(0, 2), QStringLiteral("r0c2"));
        t.list.setEnabled(true);
        QVERIFY(!t.list.rowEdited(0) && !t.list.rowEdited(1));

        // Typing marks the cell, also while its editor is open.
        QVERIFY(t.doubleClick(1, 2));
        t.editor(1, 2)->selectAll();
        typeText(t.editor(1, 2), QStringLiteral("7"));
        QVERIFY(t.list.cellEdited(1, 2));
        t.list.closeEditors();
        QVERIFY(t.list.cellEdited(1, 2));
        QVERIFY(!t.list.cellEdited(0, 2));
        t.list.clearEdited();
        QVERIFY(!t.list.cellEdited(1, 2));
    }

    // The keyboard opens the current cell's editor: F2 and Return as it is,
    // a typed character in place of its text; a column without an editor
    // opens nothing.
    void keyboardOpensTheEditor_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("edited");
        QTest::newRow("F2") << int(Qt::Key_F2) << "42" << false;
        QTest::newRow("Return") << int(Qt::Key_Return) << "42" << false;
        QTest::newRow("digit") << int(Qt::Key_7) << "7" << true;
    }

    void keyboardOpensTheEditor()
    {
        QFETCH(int, key);
        QFETCH(QString, shown);
        QFETCH(bool, edited);
        Table t;
        t.list.setColumnEditor(2, 1, 0, 100, 0, 0, 0);
        t.setText(1, 2, QStringLiteral("42"));
        t.list.setCurrentCell(1, 2);
        t.list.setFocus();
        QTest::keyClick(&t.list, Qt::Key(key));
        QLineEdit *editor = t.editor(1, 2);
        QVERIFY(editor);
        QCOMPARE(editor->text(), shown);
        QCOMPARE(t.list.cellEdited(1, 2), edited);

        t.list.closeEditors();
        t.list.setCurrentCell(1, 1);
        QTest::keyClick(&t.list, Qt::Key_F2);
        QVERIFY(!t.editor(1, 1));
        QCOMPARE(t.text(1, 1), QStringLiteral("r1c1"));
    }

    // An edit of the last column ended by Return, by Tab or by a click on
    // another field of an active window: the editor goes, its text stays,
    // and the current cell stays where it was (the row shown is not moved
    // to the next one); the table takes back the focus the editor held,
    // while a click away leaves it where the click put it.
    void anEditEndedKeepsTheCurrentCell_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("tableFocused");
        QTest::newRow("Return") << "Return" << true;
        QTest::newRow("Tab") << "Tab" << true;
        QTest::newRow("click away") << "click away" << false;
    }

    void anEditEndedKeepsTheCurrentCell()
    {
        QFETCH(QString, ending);
        QFETCH(bool, tableFocused);
        TableInDialog<EditListCtrl> shown(3, 4);
        QDialog &window = shown.dialog;
        EditListCtrl *list = shown.list;
        auto *away = new QLineEdit(&window);
        window.layout()->addWidget(away);
        list->setColumnEditor(3, 0, 0, 255, 20, 0, 0);
        window.resize(640, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        list->setCurrentCell(1, 3);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(list->cellWidget(1, 3));
        QVERIFY(editor);
        QVERIFY(editor->hasFocus());
        QTest::keyClick(editor, 'Z');
        if (ending == QLatin1String("Return"))
            QTest::keyClick(editor, Qt::Key_Return);
        else if (ending == QLatin1String("Tab"))
            QTest::keyClick(editor, Qt::Key_Tab);
        else
            QTest::mouseClick(away, Qt::LeftButton);
        QTRY_VERIFY(!list->cellWidget(1, 3));
        QCoreApplication::processEvents();
        QCOMPARE(list->item(1, 3)->text(), QStringLiteral("r1c3Z"));
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(list->currentColumn(), 3);
        QCOMPARE(QApplication::focusWidget(), tableFocused ? static_cast<QWidget *>(list) : away);
    }

    // Escape in an editor cancels that cell's edit only: the cell shows its
    // own text again, keeps the mark it had, and the dialog around it stays
    // open with the table in it.
    void escapeCancelsTheCellOnly_data()
    {
        QTest::addColumn<bool>("editedBefore");
        QTest::newRow("cell untouched") << false;
        QTest::newRow("cell edited before") << true;
    }

    void escapeCancelsTheCellOnly()
    {
        QFETCH(bool, editedBefore);
        TableInDialog<EditListCtrl> shown(2, 4);
        QDialog &dialog = shown.dialog;
        EditListCtrl *list = shown.list;
        list->setColumnEditor(2, 0, 0, 0, 20, 0, 0);
        list->setCellEdited(1, 2, editedBefore);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        list->setCurrentCell(1, 2);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(list->cellWidget(1, 2));
        QVERIFY(editor);
        QVERIFY(editor->hasFocus());
        typeText(editor, QStringLiteral("xyz"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        QVERIFY(!list->cellWidget(1, 2));
        QCOMPARE(list->item(1, 2)->text(), QStringLiteral("r1c2"));
        QCOMPARE(list->cellEdited(1, 2), editedBefore);
        // With no editor open, Escape is the dialog's again.
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }

    void validators()
    {
        Table t;
        t.list.setColumnEditor(0, 1, 0, 100, 0, 0, 0);
        t.list.setColumnEditor(1, 0, 1, 247, 0, 0, 1);
        t.list.setColumnEditor(2, 1, 0, -1, 0, 0, 0);
        t.list.setColumnEditor(3, 0, 1, 255, 20, 0, 0);
        auto validatorOf = [&](int column) {
            t.list.openCellEditor(0, column);
            return t.editor(0, column)->validator();
        };
        QVERIFY(qobject_cast<const AllowEmptyIntValidator *>(validatorOf(0)));
        auto *hex = qobject_cast<const AllowEmptyRegExpValidator *>(validatorOf(1));
        QVERIFY(hex);
        QCOMPARE(hex->regExp().pattern(), QStringLiteral("[A-Fa-f0-9]{2}"));
        auto *digits = qobject_cast<const AllowEmptyRegExpValidator *>(validatorOf(2));
        QVERIFY(digits);
        QCOMPARE(digits->regExp().pattern(), QStringLiteral("^[0-9]{0,10}$"));
        QVERIFY(!validatorOf(3));
    }

    // A single hex digit is not finished text: Enter keeps the editor, the
    // next double-click closes it.
    void hexSingleDigit()
    {
        Table t;
        t.list.setColumnEditor(1, 0, 1, 247, 0, 0, 1);
        QVERIFY(t.doubleClick(0, 1));
        QLineEdit *editor = t.editor(0, 1);
        QVERIFY(editor);
        editor->clear();
        QTest::keyClicks(editor, QStringLiteral("2"));
        QCOMPARE(editor->text(), QStringLiteral("2"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(30);
        QVERIFY(t.editor(0, 1));

        QVERIFY(t.doubleClick(2, 0));
        QVERIFY(!t.editor(0, 1));
        QCOMPARE(t.text(0, 1), QStringLiteral("2"));
    }

    // A number below the column's range is half-typed text: Enter keeps the
    // editor, and when it goes the cell takes the minimum and reports it
    // (a "0" used to stay in a 1-254 cell).
    void belowRangeRaisedWhenTheEditorGoes()
    {
        Table t;
        t.list.setColumnEditor(1, 1, 1, 254, 0, 0, 0);
        QVERIFY(t.doubleClick(0, 1));
        QLineEdit *editor = t.editor(0, 1);
        QVERIFY(editor);
        editor->clear();
        QTest::keyClicks(editor, QStringLiteral("0"));
        QCOMPARE(editor->text(), QStringLiteral("0"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(30);
        QVERIFY(t.editor(0, 1));
        QSignalSpy changes(&t.list, &EditListCtrl::listCtrlDataChanged);
        QVERIFY(t.doubleClick(2, 0));
        QVERIFY(!t.editor(0, 1));
        QCOMPARE(t.text(0, 1), QStringLiteral("1"));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().at(0).toString(), QStringLiteral("1"));
        QVERIFY(t.list.cellEdited(0, 1));
    }

    // A number cell left every way a person leaves it (Return, Tab, a click
    // on another row, a click on Save with the editor still open, also on a
    // Save that takes no focus): the cell shows exactly the number the Save
    // reads from it. Letters, a number followed by letters, nothing and a
    // too small number give the minimum, a too large one the maximum; an
    // editor left untouched gives the cell back its own text, unmarked.
    void numberCellShowsWhatItsSaveSends_data()
    {
        QTest::addColumn<Column>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("typed");   // null: nothing typed
        QTest::addColumn<QString>("ending");  // "Return", "Tab", "row", "Save", "focusless Save"
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("edited");
        struct Entry
        {
            const char *name;
            Column column;
            const char *cell;
            QString typed;
            const char *shown;
            bool edited;
        };
        // "Mode Protect(m)": 0 to 10, no validator; an address: 1 to 254
        // with one.
        const Column minutes{0, 0, 10, 0, 0};
        const Column address{1, 1, 254, 0, 0};
        const Entry entries[] = {
            {"letters", minutes, "3", QStringLiteral("Q2"), "0", true},
            {"number then letters", minutes, "3", QStringLiteral("7x"), "0", true},
            {"emptied", minutes, "3", QStringLiteral(""), "0", true},
            {"too large", minutes, "3", QStringLiteral("15"), "10", true},
            {"valid", minutes, "3", QStringLiteral("7"), "7", true},
            {"leading zero", minutes, "3", QStringLiteral("07"), "7", true},
            {"untouched", minutes, "3", QString(), "3", false},
            {"untouched, the cell no number", minutes, "N/A", QString(), "N/A", false},
            {"validated, letters", address, "20", QStringLiteral("Q2"), "2", true},
            {"validated, emptied", address, "20", QStringLiteral(""), "1", true},
            {"validated, too small", address, "20", QStringLiteral("0"), "1", true},
        };
        for (const Entry &entry : entries) {
            for (const QString &ending : editEndings()) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(entry.name, ending)))
                    << entry.column << entry.cell << entry.typed << ending << entry.shown << entry.edited;
            }
        }
    }

    void numberCellShowsWhatItsSaveSends()
    {
        QFETCH(Column, column);
        QFETCH(QString, cell);
        QFETCH(QString, typed);
        QFETCH(QString, ending);
        QFETCH(QString, shown);
        QFETCH(bool, edited);
        CellWithSave saved(column, cell, ending);
        TableInDialog<EditListCtrl> &page = saved.page;
        EditListCtrl *list = page.list;
        QPushButton *save = saved.save;
        const QString &sent = saved.sent;
        QStringList reported;
        QObject::connect(list, &EditListCtrl::listCtrlDataChanged, list,
                         [&reported](const QString &text) { reported << text; });
        QLineEdit *editor = openInDialog(page, 1, 2);
        QVERIFY(editor);
        typeAndEnd(editor, list, typed, ending);
        // The edit ended: the cell, or an editor still open over a number
        // half-typed, shows the number that goes.
        if (!ending.endsWith(QLatin1String("Save")) && edited) {
            QTest::qWait(30);
            if (list->cellWidget(1, 2) && editor->text() != shown)
                QCOMPARE(editor->text(), QStringLiteral("0"));
            else
                QCOMPARE(list->item(1, 2)->text(), shown);
        }
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(!list->cellWidget(1, 2));
        QCOMPARE(list->item(1, 2)->text(), shown);
        QCOMPARE(sent, shown);
        QCOMPARE(list->cellEdited(1, 2), edited);
        // The last text reported is the cell's.
        if (edited)
            QCOMPARE(reported.value(reported.size() - 1), shown);
        else
            QCOMPARE(reported, QStringList());
    }

    // A value beyond the column's limits (a number or byte past the range,
    // a text longer than the column) opens as read; left untouched by any
    // road (Return and Tab end its edit as for any value), the cell and the
    // Save have it as read, unmarked. A key at its end that the editor
    // refuses changes nothing; one it takes makes the editor's text the
    // user's value, which the cell then shows and the Save reads.
    void beyondReachShownAsReadUntilTyped_data()
    {
        QTest::addColumn<Column>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("keys"); // at the text's end; "\b" a Backspace; null: none
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("edited");
        struct Entry
        {
            const char *name;
            Column column;
            QString cell;
            QString keys;
            QString shown;
            bool edited;
        };
        // An address 1 to 254 with a validator, "Mode Protect(m)" 0 to 10
        // without one, a hexadecimal byte 01 to F7, a 20-byte name.
        const Column address{1, 1, 254, 0, 0};
        const Column minutes{0, 0, 10, 0, 0};
        const Column hex{0, 1, 247, 0, 1};
        const Column name{0, 0, 255, 20, 0};
        const QString longName(25, QLatin1Char('n'));
        const Entry entries[] = {
            {"address above, untouched", address, QStringLiteral("255"), QString(), QStringLiteral("255"), false},
            {"address far above, untouched", address, QStringLiteral("300"), QString(), QStringLiteral("300"), false},
            {"address below, untouched", address, QStringLiteral("0"), QString(), QStringLiteral("0"), false},
            {"address above, a digit refused at its end", address, QStringLiteral("300"), QStringLiteral("5"),
             QStringLiteral("300"), false},
            {"address above, Backspace at its end", address, QStringLiteral("300"), QStringLiteral("\b"),
             QStringLiteral("30"), true},
            {"minutes above, untouched", minutes, QStringLiteral("15"), QString(), QStringLiteral("15"), false},
            {"minutes above, a digit at its end", minutes, QStringLiteral("15"), QStringLiteral("0"),
             QStringLiteral("10"), true},
            {"minutes above, Backspace at its end", minutes, QStringLiteral("15"), QStringLiteral("\b"),
             QStringLiteral("1"), true},
            {"byte above, untouched", hex, QStringLiteral("FF"), QString(), QStringLiteral("FF"), false},
            {"byte below, untouched", hex, QStringLiteral("00"), QString(), QStringLiteral("00"), false},
            {"byte above, a digit refused at its end", hex, QStringLiteral("FF"), QStringLiteral("1"),
             QStringLiteral("FF"), false},
            {"name longer, untouched", name, longName, QString(), longName, false},
            {"name longer, a letter at its end", name, longName, QStringLiteral("m"), QString(20, QLatin1Char('n')),
             true},
        };
        for (const Entry &entry : entries) {
            for (const QString &ending : editEndings()) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(entry.name), ending)))
                    << entry.column << entry.cell << entry.keys << ending << entry.shown << entry.edited;
            }
        }
    }

    void beyondReachShownAsReadUntilTyped()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(bool, edited);
        QFETCH(Column, column);
        QFETCH(QString, cell);
        QFETCH(QString, ending);
        CellWithSave saved(column, cell, ending);
        EditListCtrl *list = saved.page.list;
        QLineEdit *editor = openInDialog(saved.page, 1, 2);
        QVERIFY(editor);
        QCOMPARE(editor->text(), cell);

        PageFixture::typeAtEnd(editor, keys);
        QCOMPARE(editor->text(), shown);
        typeAndEnd(editor, list, QString(), ending);
        if (!ending.endsWith(QLatin1String("Save"))) {
            // The edit ended: the editor goes, and the cell shows what goes.
            QTRY_VERIFY(!list->cellWidget(1, 2));
            QCOMPARE(list->item(1, 2)->text(), shown);
        }
        QTest::mouseClick(saved.save, Qt::LeftButton);
        QVERIFY(!list->cellWidget(1, 2));
        QCOMPARE(list->item(1, 2)->text(), shown);
        QCOMPARE(saved.sent, shown);
        QCOMPARE(list->cellEdited(1, 2), edited);
    }

    void doubleClickElsewhere()
    {
        Table t;
        t.list.setColumnEditor(1, 1, 0, 100, 0, 0, 0);
        t.setText(0, 1, QStringLiteral("40"));
        QVERIFY(t.doubleClick(0, 1));
        QLineEdit *editor = t.editor(0, 1);
        QVERIFY(editor);
        editor->setText(QStringLiteral("41"));

        // A column never described opens nothing but closes the open editor.
        QVERIFY(t.doubleClick(1, 3));
        QVERIFY(!t.editor(0, 1));
        QVERIFY(!t.editor(1, 3));
        QCOMPARE(t.text(0, 1), QStringLiteral("41"));
        QCOMPARE(t.text(1, 3), QStringLiteral("r1c3"));

        // Closing writes no report.
        QSignalSpy changes(&t.list, &EditListCtrl::listCtrlDataChanged);
        QVERIFY(t.doubleClick(2, 1));
        QVERIFY(t.editor(2, 1));
        t.list.closeRowEditors(2);
        QCOMPARE(changes.size(), 0);
        QVERIFY(!t.editor(2, 1));
    }

    // An editor belongs to the cell it was opened over. Whatever happens to
    // the table while it is open, its text lands in that cell only, and the
    // view never keeps an editor that is gone.
    void editorKeepsItsCell_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QStringList>("column1");   // the cells of column 1 afterwards, top to bottom
        QTest::addColumn<bool>("stillOpen");

        const QStringList committed{"r0c1", "r1c1", "07"};
        // A page commits "every row" while only row 2 has an editor.
        QTest::newRow("commit of another row") << "commit row 0" << committed << true;
        QTest::newRow("close of another row") << "close row 0" << committed << true;
        QTest::newRow("click on another row") << "click row 0" << committed << false;
        QTest::newRow("table disabled") << "disable" << committed << false;
        QTest::newRow("parent disabled") << "disable parent" << committed << false;
        QTest::newRow("column described anew") << "describe" << committed << false;
        QTest::newRow("row inserted above") << "insert above" << QStringList{"new", "r0c1", "r1c1", "07"} << false;
        QTest::newRow("row removed above") << "remove above" << QStringList{"r1c1", "07"} << false;
        // The page's own text wins over the editor's.
        QTest::newRow("cell rewritten") << "rewrite" << QStringList{"r0c1", "r1c1", "0A"} << false;
        QTest::newRow("cell replaced") << "replace" << QStringList{"r0c1", "r1c1", "0B"} << false;
    }

    void editorKeepsItsCell()
    {
        QFETCH(QString, event);
        QFETCH(QStringList, column1);
        QFETCH(bool, stillOpen);

        QWidget parent;
        Table t;
        t.list.setParent(&parent);
        parent.resize(660, 220);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        t.list.setColumnEditor(1, 1, 1, 247, 0, 0, 1);
        QVERIFY(t.doubleClick(2, 1));
        QPointer<QLineEdit> editor = t.editor(2, 1);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("07"));
        QCOMPARE(t.text(2, 1), QStringLiteral("07"));

        if (event == QLatin1String("commit row 0")) {
            t.list.commitCellEditor(0, 1);
        } else if (event == QLatin1String("close row 0")) {
            t.list.closeRowEditors(0);
        } else if (event == QLatin1String("click row 0")) {
            const QPoint point = t.list.visualRect(t.list.model()->index(0, 2)).center();
            QTest::mouseClick(t.list.viewport(), Qt::LeftButton, Qt::NoModifier, point);
            // The editor lost the focus: it goes shortly after.
            QTRY_VERIFY(!t.list.cellWidget(2, 1));
        } else if (event == QLatin1String("disable")) {
            t.list.setEnabled(false);
        } else if (event == QLatin1String("disable parent")) {
            parent.setEnabled(false);
        } else if (event == QLatin1String("describe")) {
            t.list.setColumnEditor(1, 1, 1, 247, 0, 0, 0);
        } else if (event == QLatin1String("insert above")) {
            t.list.insertRow(0);
            t.list.setItem(0, 1, new QTableWidgetItem(QStringLiteral("new")));
            t.list.closeEditors();
        } else if (event == QLatin1String("remove above")) {
            t.list.removeRow(0);
            t.list.closeEditors();
        } else if (event == QLatin1String("rewrite")) {
            t.setText(2, 1, QStringLiteral("0A"));
        } else if (event == QLatin1String("replace")) {
            t.list.setItem(2, 1, new QTableWidgetItem(QStringLiteral("0B")));
        }

        QStringList cells;
        for (int row = 0; row < t.list.rowCount(); ++row)
            cells << t.text(row, 1);
        QCOMPARE(cells, column1);
        const int editorAt = column1.indexOf(QStringLiteral("07"));
        QCOMPARE(bool(t.list.cellWidget(editorAt < 0 ? 2 : editorAt, 1)), stillOpen);
        if (stillOpen) {
            // Its own row's commit still reaches it.
            t.list.closeRowEditors(2);
            QVERIFY(!t.list.cellWidget(2, 1));
        }
        QTRY_VERIFY(!editor);
        // The view holds nothing stale: cells are rewritten and drawn again.
        parent.setEnabled(true);
        for (int row = 0; row < t.list.rowCount(); ++row)
            t.setText(row, 1, QStringLiteral("%1").arg(row));
        QVERIFY(!t.list.grab().isNull());
        QCOMPARE(t.list.findChildren<QLineEdit *>().size(), 0);
    }

    // A close pending from one editor's end never closes the next editor.
    void pendingCloseSparesTheNextEditor()
    {
        Table t;
        t.list.setColumnEditor(1, 1, 0, 100, 0, 0, 0);
        QVERIFY(t.doubleClick(0, 1));
        QLineEdit *first = t.editor(0, 1);
        QVERIFY(first);
        QSignalSpy finished(first, &QLineEdit::editingFinished);
        first->selectAll();
        QTest::keyClick(first, '5');
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(finished.size(), 1);
        t.list.cellDoubleClicked(1, 1);
        QVERIFY(t.editor(1, 1));
        QTest::qWait(40);
        QVERIFY(t.editor(1, 1));
    }

    void columnsOutsideTheDescriptors()
    {
        // Two descriptors: a third column is never edited.
        Table t(2);
        t.list.setColumnEditor(2, 1, 0, 100, 0, 0, 0);
        QVERIFY(t.doubleClick(0, 2));
        QVERIFY(!t.editor(0, 2));
        // Out-of-range descriptor counts fall back to 15 columns.
        EditListCtrl wide(0);
        wide.setColumnCount(16);
        wide.setRowCount(1);
        for (int column = 0; column < 16; ++column) {
            wide.setItem(0, column, new QTableWidgetItem);
            wide.setColumnEditor(column, 0, 0, 9, 0, 0, 0);
            wide.openCellEditor(0, column);
        }
        QVERIFY(wide.cellWidget(0, 14));
        QVERIFY(!wide.cellWidget(0, 15));
    }

    // No call reaches past the rows there are.
    void emptyAndShortLists()
    {
        EditListCtrl list(3);
        list.setColumnCount(3);
        list.setColumnEditor(0, 1, 0, 100, 0, 0, 0);
        list.openCellEditor(0, 0);
        list.cellDoubleClicked(5, 0);
        list.commitCellEditor(0, 0);
        list.closeRowEditors(0);
        list.closeRowEditors(-1);
        list.delayDestory();
        QCOMPARE(list.rowCount(), 0);

        list.setRowCount(2);
        list.setItem(1, 0, new QTableWidgetItem(QStringLiteral("9")));
        list.openCellEditor(-1, 0);
        list.openCellEditor(2, 0);
        list.openCellEditor(1, -1);
        list.openCellEditor(1, 3);
        QVERIFY(!list.cellWidget(1, 0));

        // Rows dropped under an open editor: later calls find nothing stale.
        list.cellDoubleClicked(1, 0);
        QPointer<QWidget> editor = list.cellWidget(1, 0);
        QVERIFY(editor);
        list.setRowCount(0);
        QTRY_VERIFY(!editor);
        list.closeRowEditors(1);
        list.setRowCount(2);
        list.setItem(1, 0, new QTableWidgetItem(QStringLiteral("3")));
        list.cellDoubleClicked(1, 0);
        QVERIFY(list.cellWidget(1, 0));
        list.closeRowEditors(1);
        QCOMPARE(list.item(1, 0)->text(), QStringLiteral("3"));

        // A cell without an item gets one rather than losing the text.
        QVERIFY(!list.item(0, 0));
        list.cellDoubleClicked(0, 0);
        auto *lineEdit = qobject_cast<QLineEdit *>(list.cellWidget(0, 0));
        QVERIFY(lineEdit);
        lineEdit->setText(QStringLiteral("12"));
        list.closeRowEditors(0);
        QVERIFY(list.item(0, 0));
        QCOMPARE(list.item(0, 0)->text(), QStringLiteral("12"));
    }

    // A page may close the editors from its change handler, which removes
    // the line edit that is still signalling.
    void closingFromTheReport()
    {
        Table t;
        t.list.setColumnEditor(1, 1, 0, 100, 0, 0, 0);
        connect(&t.list, &EditListCtrl::listCtrlDataChanged, &t.list, [&](const QString &, int) {
            t.list.closeRowEditors(0);
        });
        QVERIFY(t.doubleClick(0, 1));
        QPointer<QLineEdit> editor = t.editor(0, 1);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClick(editor, '1');
        QVERIFY(!t.editor(0, 1));
        QCOMPARE(t.text(0, 1), QStringLiteral("1"));
        QTest::qWait(20);
        QVERIFY(!editor);
    }

    void destructionCommits()
    {
        QString written;
        {
            EditListCtrl list(2);
            list.setColumnCount(2);
            list.setRowCount(1);
            list.setItem(0, 1, new RecordingItem(&written));
            list.setColumnEditor(1, 1, 0, 9, 0, 0, 0);
            list.cellDoubleClicked(0, 1);
            qobject_cast<QLineEdit *>(list.cellWidget(0, 1))->setText(QStringLiteral("6"));
            written.clear();
        }
        QCOMPARE(written, QStringLiteral("6"));
    }

    void screenshot()
    {
        Table t;
        t.list.setHorizontalHeaderLabels({QStringLiteral("Channel"), QStringLiteral("Level"),
                                          QStringLiteral("Address"), QStringLiteral("Remark")});
        t.list.setColumnEditor(1, 1, 0, 100, 0, 0, 0);
        t.setText(1, 1, QStringLiteral("75"));
        QVERIFY(t.doubleClick(1, 1));
        QVERIFY(t.editor(1, 1));
        const QImage image = t.list.grab().toImage();
        QVERIFY(!isBlank(image));
        QVERIFY(image.save(TestEnv::screenshotPath(QStringLiteral("editlistctrl.png"))));
    }
};

QTEST_MAIN(TestEditListCtrl)
#include "tst_editlistctrl.moc"
