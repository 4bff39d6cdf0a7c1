// The list table whose edited row carries an editor per column.
#include "allowemptyvalidators.h"
#include "cellkeys.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "scenehslctrl.h"
#include "scenetemperaturectrl.h"
#include "scrollbar.h"
#include "tableindialog.h"
#include "testenv.h"
#include "timectrl.h"
#include "userprompt.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QVBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

// A column description; the time-field ranges keep their usual values.
struct Description
{
    int kind;
    uchar warn;
    int min;
    int max;
    QString suffix;
    int maxLength;
    uchar textMode;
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

// A person typing over everything a cell's line edit shows.
void typeOver(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// A person stepping a combo to the item at index with the arrow keys.
void pickWithKeys(QComboBox *combo, int index)
{
    while (combo->currentIndex() < index)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index)
        QTest::keyClick(combo, Qt::Key_Up);
}

// A shown table of three rows and six columns, every cell holding an item.
struct Table
{
    Table() : list(6)
    {
        list.setColumnCount(6);
        list.setRowCount(3);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 6; ++column)
                list.setItem(row, column, new QTableWidgetItem(QStringLiteral("r%1c%2").arg(row).arg(column)));
        }
        list.resize(900, 200);
        list.show();
        exposed = QTest::qWaitForWindowExposed(&list);
    }

    void describe(int column, const Description &d, const QString &separator = QStringLiteral(":"))
    {
        list.setColumnEditor(column, d.warn, d.min, d.max, d.suffix, d.maxLength, separator, 0, 59, 0, 59, 0, 9,
                             d.textMode);
    }

    QString text(int row, int column) const { return list.item(row, column)->text(); }
    void setText(int row, int column, const QString &text) { list.item(row, column)->setText(text); }
    template<typename Editor>
    Editor *editor(int row, int column) const
    {
        return qobject_cast<Editor *>(list.cellWidget(row, column));
    }

    MultiListCtrl list;
    bool exposed = false;
};

// Every report of the table, in order, as "signal:arguments".
struct Reports
{
    explicit Reports(MultiListCtrl *list)
    {
        auto record = [this](const char *name) {
            return [this, name](auto... values) {
                QStringList parts;
                (parts << ... << QVariant(values).toString());
                log << QString::fromLatin1(name) + QLatin1Char(':') + parts.join(QLatin1Char(','));
            };
        };
        QObject::connect(list, &MultiListCtrl::cellWidgetTextChanged, list, record("text"));
        QObject::connect(list, &MultiListCtrl::cellWidgetTextEditingFinished, list, record("finished"));
        QObject::connect(list, &MultiListCtrl::cellWidgetTextCommitted, list, record("committed"));
        QObject::connect(list, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, list, record("combo"));
        QObject::connect(list, &MultiListCtrl::cellWidgetScrollBarValueChanged, list, record("scroll"));
        QObject::connect(list, &MultiListCtrl::cellWidgetTimeCtrlValueChanged, list, record("time"));
        QObject::connect(list, &MultiListCtrl::cellWidgetTimeCtrlExValueChanged, list, record("timeEx"));
        QObject::connect(list, &MultiListCtrl::cellWidgetTemperatureValueChanged, list, record("temperature"));
        QObject::connect(list, &MultiListCtrl::cellWidgetHSLValueChanged, list, record("hsl"));
        QObject::connect(list, &MultiListCtrl::cellWidgetKelvinScrollBarValueChanged, list, record("kelvin"));
    }

    QStringList log;
};

// The dialog shown as the active window, where the keys go.
bool showActive(QDialog &dialog)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    return QTest::qWaitForWindowActive(&dialog);
}

// What a user does to an editor without meaning a new value: the first
// field's value stepped away and back, or its last character taken out and
// typed again.
void touch(QWidget *editor)
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    for (QLineEdit *field : editor->findChildren<QLineEdit *>()) {
        if (!line && field->isEnabled())
            line = field;
    }
    QSpinBox *spin = editor->findChild<QSpinBox *>();
    QScrollBar *bar = editor->findChild<QScrollBar *>();
    if (spin || bar) {
        QAbstractSlider *slider = bar;
        const int value = spin ? spin->value() : slider->value();
        const int minimum = spin ? spin->minimum() : slider->minimum();
        const int away = value > minimum ? value - 1 : value + 1;
        if (spin) {
            spin->setValue(away);
            spin->setValue(value);
        } else {
            slider->setValue(away);
            slider->setValue(value);
        }
        return;
    }
    const QString text = line->text();
    line->setFocus();
    QTest::keyClick(line, Qt::Key_End);
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, text.right(1));
}

} // namespace

Q_DECLARE_METATYPE(Description)

class TestMultiListCtrl : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        UserPrompt::setResponder([](const UserPrompt::Request &) {
            UserPrompt::Answer answer;
            answer.button = QMessageBox::Ok;
            return answer;
        });
    }

    void cleanup() { UserPrompt::clearResponder(); }

    // Each kind opens from the cell text; closed unchanged it gives the cell
    // back its own text, also what the editor could not show, and the cell is
    // not marked edited. Touched by the user (a value stepped away and back,
    // a character taken out and typed again) it writes the editor's value in
    // its own form and the cell is marked edited. Opening reports nothing
    // and leaves the cell empty.
    void roundTrip_data()
    {
        QTest::addColumn<Description>("description");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("touched");

        const QString noSuffix;
        const Description number{1, 0, 1, 180, noSuffix, 0, 0};
        QTest::newRow("number") << number << "90" << "90";
        QTest::newRow("number at min") << number << "1" << "1";
        QTest::newRow("number below min") << number << "0" << "1";
        QTest::newRow("number above max") << number << "500" << "180";
        QTest::newRow("number not a number") << number << "abc" << "1";
        const Description seconds{1, 0, 1, 180, QStringLiteral("(Seconds)"), 0, 0};
        QTest::newRow("number with suffix") << seconds << "10(Seconds)" << "10(Seconds)";
        QTest::newRow("text cut to characters") << Description{1, 0, 0, 255, noSuffix, 5, 0} << "abcdefgh" << "abcde";
        QTest::newRow("hex list") << Description{1, 0, 0, 255, noSuffix, 3, 1} << "01,02,03" << "01,02,03";

        const Description intensity{3, 0, 0, 100, QStringLiteral("(Intensity %)"), 0, 0};
        QTest::newRow("slider") << intensity << "50(Intensity %)" << "50(Intensity %)";
        QTest::newRow("slider above max") << intensity << "150(Intensity %)" << "100(Intensity %)";
        QTest::newRow("slider without suffix in the cell") << intensity << "30" << "30(Intensity %)";

        const Description time{4, 0, 0, 255, noSuffix, 0, 0};
        QTest::newRow("time") << time << "12:30" << "12:30";
        QTest::newRow("time with leading zeros") << time << "08:05" << "8:5";
        QTest::newRow("time without numbers") << time << "off" << "0:0";
        QTest::newRow("time held to ranges") << time << "75:5" << "59:5";
        QTest::newRow("time three fields") << Description{5, 0, 0, 255, noSuffix, 0, 0} << "1:2:3" << "1:2:3";
        QTest::newRow("time three fields, third held") << Description{5, 0, 0, 255, noSuffix, 0, 0} << "1:2:30"
                                                       << "1:2:9";

        const Description hsl{6, 0, 0, 255, noSuffix, 0, 0};
        QTest::newRow("hsl") << hsl << "Level:50%;Hue:120;Saturation:240;" << "Level:50%;Hue:120;Saturation:240;";
        QTest::newRow("hsl partly readable") << hsl << "Level:20%;Hue:x" << "Level:20%;Hue:0;Saturation:0;";

        const Description scene{7, 0, 0, 255, noSuffix, 0, 0};
        QTest::newRow("temperature") << scene << "Level:30%;Temperature:4600(Kelvin);"
                                     << "Level:30%;Temperature:4600(Kelvin);";
        // 4000 K lies between two steps of the bar: the level bar touched,
        // the kelvin goes as read.
        QTest::newRow("temperature between steps") << scene << "Level:30%;Temperature:4000(Kelvin);"
                                                   << "Level:30%;Temperature:4000(Kelvin);";

        const Description kelvin{8, 0, 0, 100, noSuffix, 0, 0};
        QTest::newRow("kelvin") << kelvin << "4600" << "4600";
        QTest::newRow("kelvin below the scale") << kelvin << "2000" << "2700";
        QTest::newRow("kelvin above the scale") << kelvin << "7000" << "6500";
    }

    void roundTrip()
    {
        QFETCH(Description, description);
        QFETCH(QString, cell);
        QFETCH(QString, touched);

        Table t;
        t.describe(2, description);
        t.setText(1, 2, cell);
        Reports reports(&t.list);
        t.list.createCellEditor(1, 2, description.kind);
        QVERIFY(t.list.cellWidget(1, 2));
        QCOMPARE(reports.log, QStringList());
        QCOMPARE(t.text(1, 2), QString());
        QVERIFY(!t.list.cellEdited(1, 2));

        t.list.closeRowEditors(1);
        QCOMPARE(t.text(1, 2), cell);
        QVERIFY(!t.list.cellWidget(1, 2));
        QVERIFY(!t.list.cellEdited(1, 2));
        QVERIFY(!t.list.rowEdited(1));
        QCOMPARE(reports.log, QStringList());

        // The page's own code setting an open line edit is no edit of the user's.
        t.list.createCellEditor(1, 2, description.kind);
        if (auto *line = t.editor<QLineEdit>(1, 2)) {
            line->setText(QStringLiteral("7"));
            QVERIFY(!t.list.cellEdited(1, 2));
        }
        t.list.closeRowEditors(1);
        QCOMPARE(t.text(1, 2), cell);
        QVERIFY(!t.list.cellEdited(1, 2));
        reports.log.clear();

        t.list.createCellEditor(1, 2, description.kind);
        touch(t.list.cellWidget(1, 2));
        QVERIFY(t.list.cellEdited(1, 2));
        t.list.closeRowEditors(1);
        QCOMPARE(t.text(1, 2), touched);
        QVERIFY(t.list.cellEdited(1, 2));
        QVERIFY(t.list.rowEdited(1));
        // The other rows are not touched.
        QCOMPARE(t.text(0, 2), QStringLiteral("r0c2"));
        QCOMPARE(t.text(2, 2), QStringLiteral("r2c2"));
        QVERIFY(!t.list.rowEdited(0));

        // The mark stays through code writing the cell, until the page clears it.
        t.setText(1, 2, QStringLiteral("x"));
        QVERIFY(t.list.cellEdited(1, 2));
        t.list.clearEdited();
        QVERIFY(!t.list.cellEdited(1, 2));
    }

    // A value beyond its editor's reach: the open editor shows it as read
    // and, closed untouched, gives it back unmarked; a key or a wheel turn at
    // the end (a character typed into a line edit) is the user's touch: the
    // editor reports, shows its own value, and that value goes into the cell,
    // marked. part: the field of a time control touched (0 or 1), -1 for the
    // editor's own slider or line.
    void beyondReach_data()
    {
        QTest::addColumn<Description>("description");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("key");   // 0, -1: a wheel turn up, down
        QTest::addColumn<QString>("shownTouched");
        QTest::addColumn<QString>("touched");

        const Description device{1, 0, 0, 254, QString(), 0, 0};
        QTest::newRow("device 255, a digit typed") << device << "255" << "255" << -1 << int(Qt::Key_5) << "254"
                                                   << "254";
        const Description name{1, 0, 0, 255, QString(), 5, 0};
        QTest::newRow("text longer than 5, a letter typed") << name << "abcdefgh" << "abcdefgh" << -1
                                                            << int(Qt::Key_X) << "abcde" << "abcde";
        QTest::newRow("device 255, the wheel") << device << "255" << "255" << -1 << 0 << "255" << "255";
        const Description sceneNumber{1, 0, 1, 48, QString(), 0, 0};
        QTest::newRow("number 0 below 1-48, a digit typed")
            << sceneNumber << "0" << "0" << -1 << int(Qt::Key_7) << "07" << "7";
        const Description intensity{3, 0, 0, 100, QStringLiteral("(Intensity %)"), 0, 0};
        // A scroll bar steps down with Up and the wheel turned away.
        const QList<QPair<const char *, int>> barKeys = {{"Left", Qt::Key_Left}, {"Down", Qt::Key_Down},
                                                         {"PageDown", Qt::Key_PageDown}, {"End", Qt::Key_End},
                                                         {"wheel", -1}};
        for (const auto &key : barKeys) {
            QTest::newRow(qPrintable(QStringLiteral("intensity 150, %1").arg(QLatin1String(key.first))))
                << intensity << "150(Intensity %)" << "150" << -1 << key.second << "100" << "100(Intensity %)";
        }
        const Description time{4, 0, 0, 255, QString(), 0, 0};
        const QList<QPair<const char *, Qt::Key>> spinKeys = {{"Up", Qt::Key_Up}, {"PageUp", Qt::Key_PageUp},
                                                              {"wheel", Qt::Key(0)}};
        for (const auto &key : spinKeys) {
            QTest::newRow(qPrintable(QStringLiteral("3600 s as 60:0, %1").arg(QLatin1String(key.first))))
                << time << "60:0" << "60:0" << 0 << int(key.second) << "59:0" << "59:0";
        }
        QTest::newRow("3600 s as 60:0, Down") << time << "60:0" << "60:0" << 0 << int(Qt::Key_Down) << "58:0"
                                              << "58:0";
        // The control is one value: a touch of one field shows the other's
        // own value too.
        QTest::newRow("75:75, the seconds stepped") << time << "75:75" << "75:75" << 1 << int(Qt::Key_Up) << "59:59"
                                                    << "59:59";
        QTest::newRow("65535 s as 1092:15, Up") << time << "1092:15" << "1092:15" << 0 << int(Qt::Key_Up) << "59:15"
                                                << "59:15";
        const Description timeEx{5, 0, 0, 255, QString(), 0, 0};
        QTest::newRow("three fields, 1:2:30, Up") << timeEx << "1:2:30" << "1:2:30" << 2 << int(Qt::Key_Up)
                                                  << "1:2:9" << "1:2:9";
    }

    void beyondReach()
    {
        QFETCH(Description, description);
        QFETCH(QString, cell);
        QFETCH(QString, shown);
        QFETCH(int, part);
        QFETCH(int, key);
        QFETCH(QString, shownTouched);
        QFETCH(QString, touched);

        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *list = new MultiListCtrl(3);
        list->setColumnCount(3);
        list->setRowCount(1);
        for (int column = 0; column < 3; ++column)
            list->setItem(0, column, new QTableWidgetItem(QStringLiteral("c%1").arg(column)));
        list->setColumnWidth(1, 400);
        layout->addWidget(list);
        dialog.resize(700, 200);
        QVERIFY(showActive(dialog));
        list->setColumnEditor(1, description.warn, description.min, description.max, description.suffix,
                              description.maxLength, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, description.textMode);
        list->item(0, 1)->setText(cell);
        Reports reports(list);

        // What the editor shows: its line, the number beside its slider, its fields.
        const auto shownBy = [list] {
            QWidget *editor = list->cellWidget(0, 1);
            if (auto *line = qobject_cast<QLineEdit *>(editor))
                return line->text();
            QStringList fields;
            for (QSpinBox *spin : editor->findChildren<QSpinBox *>())
                fields << spin->text();
            if (!fields.isEmpty())
                return fields.join(QLatin1Char(':'));
            return editor->findChild<QLineEdit *>()->text();
        };

        list->createCellEditor(0, 1, description.kind);
        QCOMPARE(shownBy(), shown);
        list->closeRowEditors(0);
        QCOMPARE(list->item(0, 1)->text(), cell);
        QVERIFY(!list->cellEdited(0, 1));
        QCOMPARE(reports.log, QStringList());

        list->createCellEditor(0, 1, description.kind);
        QWidget *editor = list->cellWidget(0, 1);
        QWidget *target = editor;
        if (part >= 0)
            target = editor->findChildren<QSpinBox *>().value(part);
        else if (auto *slider = editor->findChild<QScrollBar *>())
            target = slider;
        QVERIFY(target);
        target->setFocus();
        if (key > 0) {
            QTest::keyClick(target, Qt::Key(key));
        } else {
            const QPoint at = target->rect().center();
            QWheelEvent turn(at, target->mapToGlobal(at), QPoint(), QPoint(0, key ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &turn);
        }
        QCOMPARE(shownBy(), shownTouched);
        const bool touchedCell = touched != cell;
        QCOMPARE(list->cellEdited(0, 1), touchedCell);
        QCOMPARE(reports.log.isEmpty(), !touchedCell);
        list->closeRowEditors(0);
        QCOMPARE(list->item(0, 1)->text(), touched);
        QCOMPARE(list->cellEdited(0, 1), touchedCell);
    }

    // The colour editors of a scene cell: a level, hue, saturation or kelvin
    // read beyond what their bars and fields reach is shown as read, and an
    // editor closed untouched gives the cell back unmarked. A key or wheel
    // turn at the end of one bar, or a key typed at the end of one field, is
    // the user's: that part shows and goes as the editor holds it, the
    // others go as read. part: the index of the bar, or of the field taking
    // input, touched. A scroll bar steps up with Left, down with Right.
    void colourEditorsBeyondReach_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("shown"); // the editor's fields, joined by "|"
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("key"); // 0: a wheel turn toward the bar's end
        QTest::addColumn<QString>("shownTouched");
        QTest::addColumn<QString>("touched");

        const QString warm = QStringLiteral("Level:150%;Temperature:4000(Kelvin);");
        const QString warmShown = QStringLiteral("Level:|150%|Temperature:|4000(Kelvin)");
        QTest::newRow("temperature, level at its end by End")
            << 7 << warm << warmShown << 0 << int(Qt::Key_End) << "Level:|100%|Temperature:|4000(Kelvin)"
            << "Level:100%;Temperature:4000(Kelvin);";
        QTest::newRow("temperature, level at its end by the wheel")
            << 7 << warm << warmShown << 0 << 0 << "Level:|100%|Temperature:|4000(Kelvin)"
            << "Level:100%;Temperature:4000(Kelvin);";
        QTest::newRow("temperature, kelvin stepped by Left")
            << 7 << warm << warmShown << 1 << int(Qt::Key_Left) << "Level:|150%|Temperature:|4030(Kelvin)"
            << "Level:150%;Temperature:4030(Kelvin);";
        QTest::newRow("temperature, kelvin off the scale by End")
            << 7 << "Level:30%;Temperature:7000(Kelvin);" << "Level:|30%|Temperature:|7000(Kelvin)" << 1
            << int(Qt::Key_End) << "Level:|30%|Temperature:|6500(Kelvin)" << "Level:30%;Temperature:6500(Kelvin);";

        const QString colour = QStringLiteral("Level:150%;Hue:250;Saturation:255;");
        const QString colourShown = QStringLiteral("Level:|150|Hue:|250|Saturation:|255");
        QTest::newRow("hsl, a digit at the hue's end")
            << 6 << colour << colourShown << 1 << int(Qt::Key_0) << "Level:|150|Hue:|240|Saturation:|255"
            << "Level:150%;Hue:240;Saturation:255;";
        QTest::newRow("hsl, a digit at the level's end")
            << 6 << colour << colourShown << 0 << int(Qt::Key_5) << "Level:|100|Hue:|250|Saturation:|255"
            << "Level:100%;Hue:250;Saturation:255;";

        QTest::newRow("kelvin between steps, Left") << 8 << "4000" << "4000" << 0 << int(Qt::Key_Left) << "4030"
                                                    << "4030";
        QTest::newRow("kelvin between steps, Right") << 8 << "4000" << "4000" << 0 << int(Qt::Key_Right) << "3954"
                                                     << "3954";
        QTest::newRow("kelvin above the scale, End") << 8 << "7000" << "7000" << 0 << int(Qt::Key_End) << "6500"
                                                     << "6500";
        QTest::newRow("kelvin above the scale, the wheel") << 8 << "7000" << "7000" << 0 << 0 << "6500" << "6500";
        QTest::newRow("kelvin below the scale, Home") << 8 << "2000" << "2000" << 0 << int(Qt::Key_Home) << "2700"
                                                      << "2700";
    }

    void colourEditorsBeyondReach()
    {
        QFETCH(int, kind);
        QFETCH(QString, cell);
        QFETCH(QString, shown);
        QFETCH(int, part);
        QFETCH(int, key);
        QFETCH(QString, shownTouched);
        QFETCH(QString, touched);

        Table t;
        QVERIFY(t.exposed);
        t.list.setColumnWidth(2, 600);
        t.describe(2, Description{kind, 0, 0, kind == 8 ? 100 : 255, QString(), 0, 0});
        t.setText(1, 2, cell);
        Reports reports(&t.list);
        const auto shownBy = [&t] {
            QStringList fields;
            for (QLineEdit *field : t.list.cellWidget(1, 2)->findChildren<QLineEdit *>())
                fields << field->text();
            return fields.join(QLatin1Char('|'));
        };

        t.list.createCellEditor(1, 2, kind);
        QCOMPARE(shownBy(), shown);
        t.list.closeRowEditors(1);
        QCOMPARE(t.text(1, 2), cell);
        QVERIFY(!t.list.cellEdited(1, 2));
        QCOMPARE(reports.log, QStringList());

        t.list.createCellEditor(1, 2, kind);
        QWidget *editor = t.list.cellWidget(1, 2);
        const QList<QScrollBar *> bars = editor->findChildren<QScrollBar *>();
        if (!bars.isEmpty()) {
            QVERIFY(part < bars.size());
            PageFixture::pressSlider(bars.at(part), Qt::Key(key));
        } else {
            QList<QLineEdit *> fields;
            for (QLineEdit *field : editor->findChildren<QLineEdit *>()) {
                if (field->isEnabled())
                    fields << field;
            }
            QVERIFY(part < fields.size());
            fields.at(part)->setFocus();
            QTest::keyClick(fields.at(part), Qt::Key_End);
            QTest::keyClick(fields.at(part), Qt::Key(key));
        }
        QCOMPARE(shownBy(), shownTouched);
        QVERIFY(t.list.cellEdited(1, 2));
        QVERIFY(!reports.log.isEmpty());
        t.list.closeRowEditors(1);
        QCOMPARE(t.text(1, 2), touched);
        QVERIFY(t.list.cellEdited(1, 2));
    }

    void editorKinds()
    {
        Table t;
        for (int column = 0; column < 6; ++column)
            t.describe(column, {0, 0, 0, 100, QString(), 0, 0});
        t.list.createCellEditor(0, 0, 1);
        t.list.createCellEditor(0, 1, 2);
        t.list.createCellEditor(0, 2, 3);
        t.list.createCellEditor(0, 3, 4);
        t.list.createCellEditor(0, 4, 5);
        t.list.createCellEditor(0, 5, 8);
        QVERIFY(t.editor<QLineEdit>(0, 0));
        QVERIFY(t.editor<QComboBox>(0, 1));
        QVERIFY(!t.editor<QComboBox>(0, 1)->isEditable());
        // A combo box keeps the cell text until it selects from it.
        QCOMPARE(t.text(0, 1), QStringLiteral("r0c1"));
        QVERIFY(t.editor<ScrollBar>(0, 2));
        QCOMPARE(t.editor<ScrollBar>(0, 2)->maximum(), 100);
        QVERIFY(t.editor<TimeCtrl>(0, 3));
        QVERIFY(t.editor<TimeCtrlEx>(0, 4));
        QVERIFY(t.editor<KelvinScrollBar>(0, 5));
        t.list.closeRowEditors(0);
        for (int column = 0; column < 6; ++column)
            QVERIFY(!t.list.cellWidget(0, column));
    }

    // The keyboard opens the current cell's editor as a click does (the page
    // opens a row's editors on a click): F2 as it is, a typed character over
    // its text; a row whose editors are open takes the key in its editor.
    void keyboardOpensTheEditor_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("edited");
        QTest::newRow("F2") << int(Qt::Key_F2) << "42" << false;
        QTest::newRow("digit") << int(Qt::Key_7) << "7" << true;
    }

    void keyboardOpensTheEditor()
    {
        QFETCH(int, key);
        QFETCH(QString, shown);
        QFETCH(bool, edited);
        Table t;
        QVERIFY(t.exposed);
        t.describe(2, {MultiListCtrl::LineEditEditor, 0, 0, 100, QString(), 0, 0});
        t.setText(1, 2, QStringLiteral("42"));
        int clicks = 0;
        QObject::connect(&t.list, &QTableWidget::itemClicked, &t.list, [&t, &clicks](QTableWidgetItem *item) {
            ++clicks;
            t.list.createCellEditor(item->row(), 2, MultiListCtrl::LineEditEditor);
        });
        t.list.setCurrentCell(1, 2);
        t.list.setFocus();
        QTest::keyClick(&t.list, Qt::Key(key));
        QCOMPARE(clicks, 1);
        auto *editor = t.editor<QLineEdit>(1, 2);
        QVERIFY(editor);
        QVERIFY(editor->hasFocus());
        QCOMPARE(editor->text(), shown);
        QCOMPARE(t.list.cellEdited(1, 2), edited);

        // Open already: the key goes to it, no second click.
        t.list.setFocus();
        QTest::keyClick(&t.list, Qt::Key_5);
        QCOMPARE(clicks, 1);
        QCOMPARE(editor->text(), QStringLiteral("5"));
        t.list.closeOpenEditors();
        QCOMPARE(t.text(1, 2), QStringLiteral("5"));
        QVERIFY(t.list.cellEdited(1, 2));
    }

    // A key typed on the table over a cell of every editor kind, the row's
    // editors opened by the click a page answers: the key reaches the editor
    // once. One the editor leaves (a time control, a slider, a colour
    // control: frames around their fields) is dropped, never handed back to
    // the table, which would hand it on again without end; the cell then
    // shows what it showed. A line edit takes what is typed (a text that is
    // no number ends as the minimum), a combo box the item its letter finds.
    void aKeyTypedOverEveryEditorKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        const struct
        {
            const char *name;
            int kind;
            const char *cell;
        } kinds[] = {
            {"slider", MultiListCtrl::ScrollBarEditor, "30"},
            {"time", MultiListCtrl::TimeCtrlEditor, "12:30"},
            {"time of three fields", MultiListCtrl::TimeCtrlExEditor, "1:2:3"},
            {"hue and saturation", MultiListCtrl::SceneHSLEditor, "Level:50%;Hue:120;Saturation:240;"},
            {"colour temperature", MultiListCtrl::SceneTemperatureEditor, "Level:30%;Temperature:4600(Kelvin);"},
            {"kelvin slider", MultiListCtrl::KelvinScrollBarEditor, "4600"},
        };
        for (const auto &kind : kinds) {
            for (const auto &key : CellKeys::typedKeys()) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kind.name), key.first)))
                    << kind.kind << kind.cell << key.second << kind.cell;
            }
        }
        const int line = MultiListCtrl::LineEditEditor;
        QTest::newRow("line edit, digit") << line << "42" << int(Qt::Key_5) << "5";
        QTest::newRow("line edit, letter") << line << "42" << int(Qt::Key_A) << "0";
        QTest::newRow("line edit, space") << line << "42" << int(Qt::Key_Space) << "0";
        QTest::newRow("line edit, F2") << line << "42" << int(Qt::Key_F2) << "42";
        QTest::newRow("line edit, return") << line << "42" << int(Qt::Key_Return) << "42";
        const int combo = MultiListCtrl::ComboBoxEditor;
        QTest::newRow("combo, its letter") << combo << "On" << int(Qt::Key_A) << "Auto";
        QTest::newRow("combo, a digit of no item") << combo << "On" << int(Qt::Key_5) << "On";
        QTest::newRow("combo, F2") << combo << "On" << int(Qt::Key_F2) << "On";
        QTest::newRow("combo, return") << combo << "On" << int(Qt::Key_Return) << "On";
    }

    void aKeyTypedOverEveryEditorKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, cell);
        QFETCH(int, key);
        QFETCH(QString, shown);
        TableInDialog<MultiListCtrl> page(3, 4);
        MultiListCtrl *list = page.list;
        list->setColumnEditor(2, 0, 0, 100, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
        list->item(1, 2)->setText(cell);
        QObject::connect(list, &QTableWidget::itemClicked, list, [list, kind](QTableWidgetItem *item) {
            list->createCellEditor(item->row(), 2, kind);
            if (kind == MultiListCtrl::ComboBoxEditor) {
                list->addComboItems(2, {QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Auto")});
                list->selectComboItemByText(item->row(), 2);
            }
        });
        QVERIFY(showActive(page.dialog));
        list->setCurrentCell(1, 2);
        list->setFocus();
        QTest::keyClick(list, Qt::Key(key));
        QCoreApplication::processEvents();
        // Return opens nothing: the table's own.
        QCOMPARE(list->cellWidget(1, 2) != nullptr, key != Qt::Key_Return);
        QVERIFY(page.dialog.isVisible());
        list->closeOpenEditors();
        QCOMPARE(list->item(1, 2)->text(), shown);
    }

    // Escape in a line editor cancels what was typed there (a text cut to
    // its field's bytes): the cell shows its own text again with the mark it
    // had, the row's other editors stay open, and so does the dialog.
    void escapeCancelsTheLineEditor_data()
    {
        QTest::addColumn<bool>("editedBefore");
        QTest::newRow("cell untouched") << false;
        QTest::newRow("cell edited before") << true;
    }

    void escapeCancelsTheLineEditor()
    {
        QFETCH(bool, editedBefore);
        TableInDialog<MultiListCtrl> shown(2, 4);
        QDialog &dialog = shown.dialog;
        MultiListCtrl *list = shown.list;
        for (int column : {2, 3})
            list->setColumnEditor(column, 0, 0, 255, QString(), 4, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
        list->setCellEdited(1, 2, editedBefore);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        list->createCellEditor(1, 2, MultiListCtrl::LineEditEditor);
        list->createCellEditor(1, 3, MultiListCtrl::LineEditEditor);
        auto *editor = qobject_cast<QLineEdit *>(list->cellWidget(1, 2));
        QVERIFY(editor);
        editor->setFocus();
        typeOver(editor, QStringLiteral("wxyz12"));
        QCOMPARE(editor->text(), QStringLiteral("wxyz"));
        QVERIFY(list->cellEdited(1, 2));
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QVERIFY(!list->cellWidget(1, 2));
        QVERIFY(list->cellWidget(1, 3));
        QCOMPARE(list->item(1, 2)->text(), QStringLiteral("r1c2"));
        QCOMPARE(list->cellEdited(1, 2), editedBefore);
        list->closeOpenEditors();
        QCOMPARE(list->item(1, 3)->text(), QStringLiteral("r1c3"));
        QVERIFY(!list->cellEdited(1, 3));
        // With no editor open, Escape is the dialog's again.
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }

    // Typing counts once committed: Return, the focus leaving or the editor
    // closed report it (once) and mark the cell, also for the text it
    // showed; a text taken back with Escape is never reported. After a
    // commit, Escape goes back to the committed text, which stays marked.
    void typingCountsOnceCommitted_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("commit");   // "Escape", "Return", "Focus", "Close"
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QStringList>("committed");
        QTest::newRow("escaped") << "7" << "Escape" << "r1c2" << false << QStringList();
        QTest::newRow("return") << "7" << "Return" << "7" << true << QStringList{"committed:2,7"};
        QTest::newRow("focus out") << "7" << "Focus" << "7" << true << QStringList{"committed:2,7"};
        QTest::newRow("editor closed") << "7" << "Close" << "7" << true << QStringList{"committed:2,7"};
        QTest::newRow("as shown, return") << "r1c2" << "Return" << "r1c2" << true << QStringList{"committed:2,r1c2"};
        QTest::newRow("return, then escape") << "7" << "Return Escape" << "7" << true << QStringList{"committed:2,7"};
        QTest::newRow("return, typed, escape") << "7" << "Return 8 Escape" << "7" << true
                                                << QStringList{"committed:2,7"};
    }

    void typingCountsOnceCommitted()
    {
        QFETCH(QString, typed);
        QFETCH(QString, commit);
        QFETCH(QString, cell);
        QFETCH(bool, marked);
        QFETCH(QStringList, committed);
        TableInDialog<MultiListCtrl> shown(2, 4);
        MultiListCtrl *list = shown.list;
        auto *other = new QLineEdit(&shown.dialog);
        list->setColumnEditor(2, 0, 0, 255, QString(), 8, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
        shown.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown.dialog));
        QApplication::setActiveWindow(&shown.dialog);
        list->createCellEditor(1, 2, MultiListCtrl::LineEditEditor);
        auto *editor = qobject_cast<QLineEdit *>(list->cellWidget(1, 2));
        QVERIFY(editor);
        editor->setFocus();
        Reports reports(list);
        typeOver(editor, typed);
        QVERIFY(list->holdsTyping());
        for (const QString &step : commit.split(QLatin1Char(' '))) {
            if (step == QLatin1String("Escape"))
                QTest::keyClick(editor, Qt::Key_Escape);
            else if (step == QLatin1String("Return"))
                QTest::keyClick(editor, Qt::Key_Return);
            else if (step == QLatin1String("Focus"))
                other->setFocus();
            else if (step == QLatin1String("Close"))
                list->closeOpenEditors();
            else
                QTest::keyClicks(editor, step);
        }
        list->closeOpenEditors();
        QVERIFY(!list->holdsTyping());
        QCOMPARE(list->item(1, 2)->text(), cell);
        QCOMPARE(list->cellEdited(1, 2), marked);
        QStringList said = reports.log.filter(QStringLiteral("committed:"));
        QCOMPARE(said, committed);
    }

    // The row's editors closed while one of the last column holds the
    // focus of an active window: the table takes the focus back and its
    // current cell stays (the view would step on to the next row).
    void closingAFocusedEditorKeepsTheCurrentCell_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("line edit") << int(MultiListCtrl::LineEditEditor);
        QTest::newRow("combo box") << int(MultiListCtrl::ComboBoxEditor);
    }

    void closingAFocusedEditorKeepsTheCurrentCell()
    {
        QFETCH(int, kind);
        TableInDialog<MultiListCtrl> shown(3, 4);
        MultiListCtrl *list = shown.list;
        list->setColumnEditor(3, 0, 0, 255, QString(), 8, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
        QVERIFY(showActive(shown.dialog));
        list->setCurrentCell(1, 3);
        list->createCellEditor(1, 3, kind);
        QWidget *editor = list->cellWidget(1, 3);
        QVERIFY(editor);
        editor->setFocus();
        QVERIFY(editor->hasFocus());
        list->closeOpenEditors();
        QVERIFY(!list->cellWidget(1, 3));
        QCoreApplication::processEvents();
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(list->currentColumn(), 3);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
    }

    // Tab and Backtab from a row's editors step through its cells and stop
    // at the row's ends: the row stays current, its editors stay open over
    // it and no other row gets one; nothing wraps from the last row to the
    // first. A row without editors keeps its row the same way.
    void tabKeepsTheRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("editors");
        QTest::addColumn<int>("key");
        QTest::newRow("Tab from the last editor") << 1 << 3 << true << int(Qt::Key_Tab);
        QTest::newRow("Tab from the last row's last editor") << 2 << 3 << true << int(Qt::Key_Tab);
        QTest::newRow("Backtab from the first editor") << 1 << 1 << true << int(Qt::Key_Backtab);
        QTest::newRow("Backtab from the first row's first editor") << 0 << 1 << true << int(Qt::Key_Backtab);
        QTest::newRow("Tab from the last cell, no editors") << 1 << 3 << false << int(Qt::Key_Tab);
        QTest::newRow("Backtab from the first cell, no editors") << 1 << 0 << false << int(Qt::Key_Backtab);
    }

    void tabKeepsTheRow()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, editors);
        QFETCH(int, key);
        TableInDialog<MultiListCtrl> shown(3, 4);
        MultiListCtrl *list = shown.list;
        list->setColumnEditor(2, 0, 0, 255, QString(), 8, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
        QVERIFY(showActive(shown.dialog));
        list->setCurrentCell(row, column);
        if (editors) {
            list->createCellEditor(row, 1, MultiListCtrl::ComboBoxEditor);
            list->addComboItems(1, {QStringLiteral("a"), QStringLiteral("b")});
            list->createCellEditor(row, 2, MultiListCtrl::LineEditEditor);
            list->createCellEditor(row, 3, MultiListCtrl::ComboBoxEditor);
            list->addComboItems(3, {QStringLiteral("c"), QStringLiteral("d")});
            list->cellWidget(row, column)->setFocus();
        } else {
            list->setFocus();
        }
        QCOMPARE(list->currentRow(), row);
        // Past the row's end, and once more from wherever the focus went.
        for (int press = 0; press < 2; ++press) {
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            QTest::keyClick(focused, Qt::Key(key));
            QCoreApplication::processEvents();
            QCOMPARE(list->currentRow(), row);
        }
        for (int other = 0; other < 3; ++other) {
            for (int cell = 1; cell < 4; ++cell)
                QCOMPARE(list->cellWidget(other, cell) != nullptr, editors && other == row);
        }
        QCOMPARE(list->editingRow(), editors ? row : -1);
    }

    void kindZeroAndRepeats()
    {
        Table t;
        t.describe(1, {1, 0, 0, 100, QString(), 0, 0});
        // Kind 0 and unknown kinds open nothing and change no cell.
        t.list.createCellEditor(1, 1, 0);
        t.list.createCellEditor(1, 1, 9);
        QVERIFY(!t.list.cellWidget(1, 1));
        QCOMPARE(t.text(1, 1), QStringLiteral("r1c1"));
        t.list.closeRowEditors(1);
        QCOMPARE(t.text(1, 1), QStringLiteral("r1c1"));

        // A second editor for an open column keeps the first one and its kind.
        t.setText(1, 1, QStringLiteral("40"));
        t.list.createCellEditor(1, 1, 1);
        auto *first = t.editor<QLineEdit>(1, 1);
        QVERIFY(first);
        t.list.createCellEditor(1, 1, 3);
        QCOMPARE(t.list.cellWidget(1, 1), first);
        typeOver(first, QStringLiteral("41"));
        t.list.closeRowEditors(1);
        QCOMPARE(t.text(1, 1), QStringLiteral("41"));
    }

    void sliderWithSuffix()
    {
        Table t;
        t.describe(3, {3, 0, 0, 100, QStringLiteral("(Intensity %)"), 0, 0});
        t.setText(2, 3, QStringLiteral("50(Intensity %)"));
        t.list.createCellEditor(2, 3, 3);
        auto *bar = t.editor<ScrollBar>(2, 3);
        QVERIFY(bar);
        QCOMPARE(bar->value(), 50);
        Reports reports(&t.list);
        bar->findChild<QScrollBar *>()->setValue(70);
        QCOMPARE(reports.log, QStringList{QStringLiteral("scroll:3,70")});
        t.list.closeRowEditors(2);
        QCOMPARE(t.text(2, 3), QStringLiteral("70(Intensity %)"));
        QCOMPARE(t.list.cellValue(2, 3), QStringLiteral("70"));
    }

    // Text put into a line-edit editor (as by pasting), the text it is
    // corrected to at once, and the warnings of a warning column.
    void lineEditCorrection_data()
    {
        QTest::addColumn<Description>("description");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<QStringList>("warnings");

        const Description number{1, 1, 1, 180, QString(), 0, 0};
        QTest::newRow("number above max") << number << "200" << "180"
                                          << QStringList{QStringLiteral("valid number range 1-180")};
        QTest::newRow("number in range") << number << "120" << "120" << QStringList();
        // Typing never raises to min.
        QTest::newRow("number below min") << number << "0" << "0" << QStringList();

        const Description text{1, 1, 0, 255, QString(), 20, 0};
        const QString twoByte(11, QChar(0xE4));
        QTest::newRow("text of two-byte characters") << text << twoByte << QString(10, QChar(0xE4))
                                                     << QStringList{QStringLiteral("valid utf-8 string length 20")};
        QTest::newRow("text that fits") << text << QString(20, QLatin1Char('a')) << QString(20, QLatin1Char('a'))
                                        << QStringList();
        // Characters beyond the 16-bit range leave whole.
        QTest::newRow("text of four-byte characters")
            << text << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(6) << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(5)
            << QStringList{QStringLiteral("valid utf-8 string length 20")};

        const Description hex{1, 1, 0, 255, QString(), 2, 1};
        const QString tooMany = QStringLiteral("valid utf-8 string length 2");
        const QString notAByte = QStringLiteral("valid hex value 0x00~0xFF");
        QTest::newRow("hex too many values") << hex << "01,02,03" << "01,02" << QStringList{tooMany};
        QTest::newRow("hex value too big") << hex << "1FF" << "1F" << QStringList{notAByte};
        QTest::newRow("hex empty value") << hex << "01,,02" << "01," << QStringList{notAByte};
        QTest::newRow("hex trailing comma stays") << hex << "01,02," << "01,02," << QStringList();
        QTest::newRow("hex one value") << hex << "ff" << "ff" << QStringList();
        QTest::newRow("hex second value too big") << hex << "01,100" << "01,10" << QStringList{notAByte};
        // A third value's comma is already one value too many.
        QTest::newRow("hex third value with comma") << hex << "01,02,03," << "01,02" << QStringList{tooMany};
        QTest::newRow("hex prefix") << hex << "0x1f,2" << "0x1f,2" << QStringList();
    }

    void lineEditCorrection()
    {
        QFETCH(Description, description);
        QFETCH(QString, pasted);
        QFETCH(QString, corrected);
        QFETCH(QStringList, warnings);

        Table t;
        t.describe(4, description);
        t.setText(0, 4, QString());
        t.list.createCellEditor(0, 4, 1);
        auto *editor = t.editor<QLineEdit>(0, 4);
        QVERIFY(editor);
        editor->clear();
        Reports reports(&t.list);
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Ok, {}}; });
        editor->insert(pasted);

        QCOMPARE(editor->text(), corrected);
        QCOMPARE(reports.log.last(), QStringLiteral("text:4,") + corrected);
        QStringList asked;
        for (const UserPrompt::Request &request : UserPrompt::asked()) {
            QCOMPARE(request.kind, UserPrompt::Kind::Warning);
            QCOMPARE(request.title, QStringLiteral("warning"));
            asked << request.text;
        }
        asked.removeDuplicates();
        QCOMPARE(asked, warnings);

        // Without the warn flag the same correction is silent.
        t.list.closeRowEditors(0);
        Description quiet = description;
        quiet.warn = 0;
        t.describe(4, quiet);
        t.list.createCellEditor(0, 4, 1);
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Ok, {}}; });
        t.editor<QLineEdit>(0, 4)->clear();
        t.editor<QLineEdit>(0, 4)->insert(pasted);
        QCOMPARE(t.editor<QLineEdit>(0, 4)->text(), corrected);
        QVERIFY(UserPrompt::asked().isEmpty());
    }

    void lineEditFinishing()
    {
        Table t;
        t.describe(1, {1, 1, 1, 180, QString(), 0, 0});
        t.setText(0, 1, QStringLiteral("90"));
        t.list.createCellEditor(0, 1, 1);
        auto *editor = t.editor<QLineEdit>(0, 1);
        Reports reports(&t.list);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Return);
        // Leaving an empty field shows the minimum and warns of nothing.
        QCOMPARE(editor->text(), QStringLiteral("1"));
        QCOMPARE(reports.log, (QStringList{QStringLiteral("text:1,"), QStringLiteral("text:1,1"),
                                           QStringLiteral("text:1,1"), QStringLiteral("committed:1,1"),
                                           QStringLiteral("finished:1,1")}));
        QVERIFY(UserPrompt::asked().isEmpty());
        t.list.closeRowEditors(0);
        QCOMPARE(t.text(0, 1), QStringLiteral("1"));

        // A text column reports the end of editing without correcting.
        t.describe(2, {1, 0, 5, 180, QString(), 8, 0});
        t.setText(0, 2, QString());
        t.list.createCellEditor(0, 2, 1);
        reports.log.clear();
        QTest::keyClick(t.editor<QLineEdit>(0, 2), Qt::Key_Return);
        QCOMPARE(reports.log, QStringList{QStringLiteral("finished:2,")});

        // A new description applies to the open editor at once.
        t.describe(2, {1, 0, 0, 50, QString(), 0, 0});
        typeOver(t.editor<QLineEdit>(0, 2), QStringLiteral("70"));
        QCOMPARE(t.editor<QLineEdit>(0, 2)->text(), QStringLiteral("50"));
    }

    // A number cell left every way a person leaves it (Return, Tab, a click
    // on another row, a click on Save with the editor still open, also on a
    // Save that takes no focus, such as a tool button): what was
    // typed becomes the number the Save sends, and the cell shows exactly
    // that number with the column's unit. Letters, a number followed by
    // letters, nothing and a too small number give the minimum, a too large
    // one the maximum; an editor left untouched gives the cell back its own
    // text, unmarked, whatever it held.
    void numberCellShowsWhatItsSaveSends_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("typed");   // null: nothing typed
        QTest::addColumn<QString>("ending");  // "Return", "Tab", "row", "Save", "focusless Save"
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("edited");
        struct Entry
        {
            const char *name;
            const char *cell;
            QString typed;
            const char *shown;
            const char *saved;
            bool edited;
        };
        // Prm3 "(Second)", 0 to 60.
        const Entry entries[] = {
            {"letters", "30(Second)", QStringLiteral("Q2"), "0(Second)", "0", true},
            {"number then letters", "30(Second)", QStringLiteral("7x"), "0(Second)", "0", true},
            {"emptied", "30(Second)", QStringLiteral(""), "0(Second)", "0", true},
            {"negative", "30(Second)", QStringLiteral("-5"), "0(Second)", "0", true},
            {"too large", "30(Second)", QStringLiteral("99"), "60(Second)", "60", true},
            {"valid", "30(Second)", QStringLiteral("45"), "45(Second)", "45", true},
            {"leading zero", "30(Second)", QStringLiteral("07"), "7(Second)", "7", true},
            {"untouched", "30(Second)", QString(), "30(Second)", "30", false},
            {"untouched, the cell no number", "N/A", QString(), "N/A", "N/A", false},
        };
        for (const Entry &entry : entries) {
            for (const QString &ending : editEndings()) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(entry.name, ending)))
                    << entry.cell << entry.typed << ending << entry.shown << entry.saved << entry.edited;
            }
        }
    }

    void numberCellShowsWhatItsSaveSends()
    {
        QFETCH(QString, cell);
        QFETCH(QString, typed);
        QFETCH(QString, ending);
        QFETCH(QString, shown);
        QFETCH(QString, saved);
        QFETCH(bool, edited);
        TableInDialog<MultiListCtrl> page(3, 4);
        MultiListCtrl *list = page.list;
        QPushButton *save = page.addSave(ending);
        list->setColumnEditor(2, 0, 0, 60, QStringLiteral("(Second)"), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
        list->item(1, 2)->setText(cell);
        // The page's ways: a click on a row opens its editors (the last
        // row's go), a commit is copied onto the other rows, Save closes the
        // editors and sends the cell's number.
        QObject::connect(list, &QTableWidget::itemClicked, list, [list](QTableWidgetItem *item) {
            if (item->row() == list->editingRow())
                return;
            list->closeOpenEditors();
            list->createCellEditor(item->row(), 2, MultiListCtrl::LineEditEditor);
        });
        QStringList copied;
        QObject::connect(list, &MultiListCtrl::cellWidgetTextCommitted, list,
                         [&copied](int, const QString &value) { copied << value; });
        QString sent;
        QObject::connect(save, &QPushButton::clicked, list, [list, &sent] {
            list->closeOpenEditors();
            sent = list->cellValue(1, 2);
        });
        page.dialog.resize(640, 300);
        QVERIFY(showActive(page.dialog));
        PageFixture::clickCell(list, 1, 0);
        auto *editor = qobject_cast<QLineEdit *>(list->cellWidget(1, 2));
        QVERIFY(editor);
        typeAndEnd(editor, list, typed, ending);
        // The edit ended: an editor still open shows the number that goes.
        if (!ending.endsWith(QLatin1String("Save")) && edited) {
            if (list->cellWidget(1, 2))
                QCOMPARE(editor->text() + QStringLiteral("(Second)"), shown);
            else
                QCOMPARE(list->item(1, 2)->text(), shown);
        }
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(!list->cellWidget(1, 2));
        QCOMPARE(list->item(1, 2)->text(), shown);
        QCOMPARE(sent, saved);
        QCOMPARE(list->cellEdited(1, 2), edited);
        // What a page copies onto other rows is the finished number too.
        QCOMPARE(copied, edited ? QStringList{saved} : QStringList());
    }

    void columnValidator()
    {
        Table t;
        t.list.createCellEditor(0, 1, 1);
        t.list.createCellEditor(0, 2, 2);
        t.list.setColumnValidator(1, QStringLiteral("[0-9]{0,3}"));
        t.list.setColumnValidator(2, QStringLiteral("[0-9]{0,3}"));
        auto *validator = qobject_cast<const AllowEmptyRegExpValidator *>(t.editor<QLineEdit>(0, 1)->validator());
        QVERIFY(validator);
        QCOMPARE(validator->regExp().pattern(), QStringLiteral("[0-9]{0,3}"));
        QCOMPARE(validator->regExp().caseSensitivity(), Qt::CaseSensitive);
        QCOMPARE(validator->parent(), t.editor<QLineEdit>(0, 1));
    }

    void comboByText()
    {
        Table t;
        t.describe(2, {2, 0, 0, 255, QStringLiteral("(mode)"), 0, 0});
        t.setText(1, 2, QStringLiteral("On(mode)"));
        t.list.createCellEditor(1, 2, 2);
        Reports reports(&t.list);
        t.list.addComboItems(2, {QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Auto")});
        t.list.selectComboItemByText(1, 2);
        QCOMPARE(reports.log, QStringList());
        QCOMPARE(t.list.comboCurrentIndex(2), 1);
        QCOMPARE(t.list.comboCurrentText(2), QStringLiteral("On"));
        QCOMPARE(t.text(1, 2), QString());

        // A choice of the user's is reported.
        pickWithKeys(t.editor<QComboBox>(1, 2), 2);
        QCOMPARE(reports.log, QStringList{QStringLiteral("combo:2,2")});
        t.list.closeRowEditors(1);
        QCOMPARE(t.text(1, 2), QStringLiteral("Auto(mode)"));
        QCOMPARE(t.list.comboCurrentIndex(2), -1);
        QCOMPARE(t.list.comboCurrentText(2), QString());

        // Letter case does not matter; an exact match comes first.
        t.setText(1, 2, QStringLiteral("auto(mode)"));
        t.list.createCellEditor(1, 2, 2);
        t.list.addComboItems(2, {QStringLiteral("Off"), QStringLiteral("AUTO"), QStringLiteral("Auto")});
        t.list.selectComboItemByText(1, 2);
        QCOMPARE(t.list.comboCurrentIndex(2), 1);
        // Only shown: the cell keeps its own text.
        t.list.closeRowEditors(1);
        QCOMPARE(t.text(1, 2), QStringLiteral("auto(mode)"));
        t.setText(1, 2, QStringLiteral("Auto(mode)"));
        t.list.createCellEditor(1, 2, 2);
        t.list.addComboItems(2, {QStringLiteral("Off"), QStringLiteral("AUTO"), QStringLiteral("Auto")});
        t.list.selectComboItemByText(1, 2);
        QCOMPARE(t.list.comboCurrentIndex(2), 2);
        t.list.closeRowEditors(1);

        // An empty box selects nothing and the cell keeps its text.
        t.setText(1, 2, QStringLiteral("On(mode)"));
        t.list.createCellEditor(1, 2, 2);
        t.list.selectComboItemByText(1, 2);
        QCOMPARE(t.list.comboCurrentIndex(2), -1);
        t.list.closeRowEditors(1);
        QCOMPARE(t.text(1, 2), QStringLiteral("On(mode)"));
    }

    // An editor writes into the cell it covers only: also when it is closed
    // through another row, or after rows moved under it; the view keeps no
    // editor that is gone.
    void editorKeepsItsCell_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QStringList>("column2");
        QTest::newRow("closed through another row") << "close row 0" << QStringList{"r0c2", "r1c2", "42"};
        QTest::newRow("committed through another row") << "commit row 0" << QStringList{"r0c2", "r1c2", "42"};
        QTest::newRow("row inserted above") << "insert above" << QStringList{"new", "r0c2", "r1c2", "42"};
    }

    void editorKeepsItsCell()
    {
        QFETCH(QString, event);
        QFETCH(QStringList, column2);
        Table t;
        t.describe(2, {1, 0, 0, 100, QString(), 0, 0});
        t.list.createCellEditor(2, 2, MultiListCtrl::LineEditEditor);
        QPointer<QLineEdit> editor = t.editor<QLineEdit>(2, 2);
        QVERIFY(editor);
        typeOver(editor, QStringLiteral("42"));
        if (event == QLatin1String("close row 0")) {
            t.list.closeRowEditors(0);
        } else if (event == QLatin1String("commit row 0")) {
            t.list.commitCellEditor(0, 2);
        } else {
            t.list.insertRow(0);
            t.list.setItem(0, 2, new QTableWidgetItem(QStringLiteral("new")));
            t.list.closeRowEditors(0);
        }
        QStringList cells;
        for (int row = 0; row < t.list.rowCount(); ++row) {
            cells << t.text(row, 2);
            QVERIFY(!t.list.cellWidget(row, 2));
        }
        QCOMPARE(cells, column2);
        QTRY_VERIFY(!editor);
        for (int row = 0; row < t.list.rowCount(); ++row)
            t.setText(row, 2, QString::number(row));
        QVERIFY(!t.list.grab().isNull());
    }

    // No item matches the cell: no item is current and the combo says the
    // cell's value as read; unless the user chooses an item the cell keeps
    // its own text.
    void comboFallbackIsNeverCommitted_data()
    {
        QTest::addColumn<bool>("byData");
        QTest::addColumn<QString>("choice");   // "", "other" (index 1), "same" (the shown item, by the popup)
        QTest::addColumn<QString>("closed");
        QTest::newRow("by text, untouched") << false << "" << "Manual(mode)";
        QTest::newRow("by text, other chosen") << false << "other" << "Auto(mode)";
        QTest::newRow("by text, shown item chosen") << false << "same" << "Off(mode)";
        QTest::newRow("by data, untouched") << true << "" << "Manual(mode)";
        QTest::newRow("by data, other chosen") << true << "other" << "Auto(mode)";
        // The page's own code choosing an item is no choice of the user's.
        QTest::newRow("by text, set by code") << false << "code" << "Manual(mode)";
    }

    void comboFallbackIsNeverCommitted()
    {
        QFETCH(bool, byData);
        QFETCH(QString, choice);
        QFETCH(QString, closed);
        Table t;
        QVERIFY(QTest::qWaitForWindowExposed(&t.list));
        t.describe(2, {2, 0, 0, 255, QStringLiteral("(mode)"), 0, 0});
        t.setText(1, 2, QStringLiteral("Manual(mode)"));
        t.list.item(1, 2)->setData(Qt::UserRole, 42);
        t.list.createCellEditor(1, 2, 2);
        t.list.addComboItemsWithData(2, {QStringLiteral("Off"), QStringLiteral("Auto")},
                                     {QStringLiteral("0"), QStringLiteral("1")});
        if (byData)
            t.list.selectComboItemByData(1, 2);
        else
            t.list.selectComboItemByText(1, 2);
        auto *combo = t.editor<QComboBox>(1, 2);
        QCOMPARE(t.list.comboCurrentIndex(2), -1);
        QCOMPARE(combo->placeholderText(), QStringLiteral("Manual"));
        QCOMPARE(t.text(1, 2), QString());
        if (choice == QLatin1String("other")) {
            pickWithKeys(combo, 1);
        } else if (choice == QLatin1String("code")) {
            combo->setCurrentIndex(1);
        } else if (choice == QLatin1String("same")) {
            // Opened and the shown item taken with the keyboard.
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Space);
            QTRY_VERIFY(combo->view()->isVisible());
            QTest::keyClick(combo->view(), Qt::Key_Return);
        }
        t.list.closeRowEditors(1);
        QCOMPARE(t.text(1, 2), closed);
        QCOMPARE(t.list.item(1, 2)->data(Qt::UserRole).toInt(), 42);
    }

    void comboItemsAndData()
    {
        Table t;
        t.list.createCellEditor(0, 1, 2);
        Reports reports(&t.list);
        // One item added alone to an empty box is reported like a choice.
        t.list.addComboItem(1, QStringLiteral("first"));
        QCOMPARE(reports.log, QStringList{QStringLiteral("combo:1,0")});

        // The data go to the box's first items, not to the appended ones.
        t.list.addComboItemsWithData(1, {QStringLiteral("a"), QStringLiteral("b")},
                                     {QStringLiteral("7"), QStringLiteral("x"), QStringLiteral("9")});
        auto *combo = t.editor<QComboBox>(0, 1);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemData(0, Qt::UserRole).toInt(), 7);
        QCOMPARE(combo->itemData(1, Qt::UserRole).toInt(), 0);
        QCOMPARE(combo->itemData(2, Qt::UserRole).toInt(), 9);

        // A longer list of values than items stops at the last item.
        t.list.addComboItemsWithData(1, {}, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                             QStringLiteral("4"), QStringLiteral("5")});
        QCOMPARE(combo->count(), 3);

        t.list.item(0, 1)->setData(Qt::UserRole, 3);
        t.list.selectComboItemByData(0, 1);
        QCOMPARE(t.list.comboCurrentIndex(1), 2);
        QCOMPARE(t.text(0, 1), QString());
        // A value no item holds: no item current.
        t.list.item(0, 1)->setData(Qt::UserRole, 42);
        t.list.selectComboItemByData(0, 1);
        QCOMPARE(t.list.comboCurrentIndex(1), -1);
        QCOMPARE(reports.log.size(), 1);

        // Combo helpers leave other kinds alone.
        t.list.createCellEditor(0, 2, 1);
        t.list.addComboItem(2, QStringLiteral("x"));
        t.list.selectComboItemByText(0, 2);
        QCOMPARE(t.list.comboCurrentIndex(2), -1);
        QVERIFY(t.editor<QLineEdit>(0, 2));
    }

    void changeReports()
    {
        Table t;
        t.describe(5, {8, 0, 0, 100, QString(), 0, 0});
        t.setText(0, 0, QStringLiteral("12:30"));
        t.setText(0, 1, QStringLiteral("1:2:3"));
        t.setText(0, 2, QStringLiteral("Level:10%;Hue:20;Saturation:30;"));
        t.setText(0, 3, QStringLiteral("Level:30%;Temperature:4600(Kelvin);"));
        t.setText(0, 5, QStringLiteral("4600"));
        t.list.createCellEditor(0, 0, 4);
        t.list.createCellEditor(0, 1, 5);
        t.list.createCellEditor(0, 2, 6);
        t.list.createCellEditor(0, 3, 7);
        t.list.createCellEditor(0, 5, 8);
        Reports reports(&t.list);

        t.editor<TimeCtrl>(0, 0)->findChildren<QSpinBox *>().at(1)->setValue(31);
        t.editor<TimeCtrlEx>(0, 1)->findChildren<QSpinBox *>().at(2)->setValue(4);
        t.editor<SceneHSLCtrl>(0, 2)->setValue(10, 20, 40);
        t.editor<SceneTemperatureCtrl>(0, 3)->findChildren<QScrollBar *>().at(1)->setValue(25);
        t.editor<KelvinScrollBar>(0, 5)->findChild<QScrollBar *>()->setValue(25);
        QCOMPARE(reports.log, (QStringList{QStringLiteral("time:0,12:31"), QStringLiteral("timeEx:1,1:2:4"),
                                           QStringLiteral("hsl:2,10,20,40"), QStringLiteral("temperature:3,30,3650"),
                                           QStringLiteral("kelvin:5,3650")}));

        t.list.closeRowEditors(0);
        QCOMPARE(t.text(0, 0), QStringLiteral("12:31"));
        QCOMPARE(t.text(0, 1), QStringLiteral("1:2:4"));
        QCOMPARE(t.text(0, 2), QStringLiteral("Level:10%;Hue:20;Saturation:40;"));
        QCOMPARE(t.text(0, 3), QStringLiteral("Level:30%;Temperature:3650(Kelvin);"));
        QCOMPARE(t.text(0, 5), QStringLiteral("3650"));
        QCOMPARE(t.list.cellValue(0, 3), QStringLiteral("Level:30%;Temperature:3650"));
    }

    void timeSeparator()
    {
        Table t;
        t.describe(1, {4, 0, 0, 255, QString(), 0, 0}, QStringLiteral("h"));
        t.setText(2, 1, QStringLiteral("2h30"));
        t.list.createCellEditor(2, 1, 4);
        t.list.closeRowEditors(2);
        QCOMPARE(t.text(2, 1), QStringLiteral("2h30"));
    }

    void cellValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");

        QTest::newRow("unit") << "10(Seconds)" << "10";
        QTest::newRow("scene temperature") << "Level:30%;Temperature:4600(Kelvin);" << "Level:30%;Temperature:4600";
        QTest::newRow("open bracket only") << "a(b" << "a(b";
        QTest::newRow("close bracket only") << "a)b" << "a)b";
        QTest::newRow("plain") << "12" << "12";
        QTest::newRow("empty") << "" << "";
    }

    void cellValue()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        Table t;
        t.setText(1, 1, text);
        QCOMPARE(t.list.cellValue(1, 1), value);
    }

    // No call reaches past the rows there are.
    void emptyAndShortLists()
    {
        MultiListCtrl list(4);
        list.setColumnCount(4);
        for (int kind = 0; kind <= 8; ++kind)
            list.createCellEditor(0, 1, kind);
        list.commitCellEditor(0, 1);
        list.closeRowEditors(0);
        list.selectComboItemByText(0, 1);
        list.selectComboItemByData(0, 1);
        QCOMPARE(list.cellValue(0, 1), QString());
        QCOMPARE(list.cellValue(-1, 1), QString());
        QCOMPARE(list.comboCurrentIndex(1), -1);
        QCOMPARE(list.rowCount(), 0);

        list.setRowCount(2);
        list.setItem(1, 1, new QTableWidgetItem(QStringLiteral("5")));
        list.createCellEditor(2, 1, 1);
        list.createCellEditor(1, 4, 1);
        list.createCellEditor(1, -1, 1);
        QVERIFY(!list.cellWidget(1, 1));
        QCOMPARE(list.cellValue(1, 4), QString());
        QCOMPARE(list.cellValue(2, 1), QString());

        // Rows dropped under open editors: later calls find nothing stale.
        list.createCellEditor(1, 1, 3);
        list.createCellEditor(1, 2, 2);
        QPointer<QWidget> editor = list.cellWidget(1, 1);
        QVERIFY(editor);
        list.setRowCount(0);
        QTRY_VERIFY(!editor);
        list.closeRowEditors(1);
        QCOMPARE(list.comboCurrentIndex(2), -1);
        list.setRowCount(2);
        list.setItem(1, 1, new QTableWidgetItem(QStringLiteral("7")));
        list.createCellEditor(1, 1, 3);
        QVERIFY(list.cellWidget(1, 1));
        list.closeRowEditors(1);
        QCOMPARE(list.item(1, 1)->text(), QStringLiteral("7"));

        // A cell without an item gets one when the editor goes: untouched,
        // it holds the empty text it had.
        QVERIFY(!list.item(0, 3));
        list.createCellEditor(0, 3, 4);
        list.closeRowEditors(0);
        QVERIFY(list.item(0, 3));
        QCOMPARE(list.item(0, 3)->text(), QString());
    }

    // A page may rebuild the editor that is reporting, from its handler.
    void committingTheReportingEditor()
    {
        Table t;
        t.list.createCellEditor(0, 1, 2);
        t.list.addComboItems(1, {QStringLiteral("a"), QStringLiteral("b")});
        QObject::connect(&t.list, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, &t.list,
                         [&](int column, int) {
                             t.list.commitCellEditor(0, column);
                             t.list.createCellEditor(0, column, 1);
                         });
        QPointer<QComboBox> combo = t.editor<QComboBox>(0, 1);
        pickWithKeys(combo, 1);
        QVERIFY(t.editor<QLineEdit>(0, 1));
        QCOMPARE(t.editor<QLineEdit>(0, 1)->text(), QStringLiteral("0"));
        QTRY_VERIFY(!combo);

        // The same for a line edit closed while it reports typing.
        QObject::connect(&t.list, &MultiListCtrl::cellWidgetTextChanged, &t.list,
                         [&](int, const QString &) { t.list.closeRowEditors(0); });
        QPointer<QLineEdit> line = t.editor<QLineEdit>(0, 1);
        // Pasted: the whole number comes in one edit.
        QApplication::clipboard()->setText(QStringLiteral("300"));
        line->selectAll();
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(t.text(0, 1), QStringLiteral("255"));
        QTRY_VERIFY(!line);
    }

    void destructionCommits()
    {
        QString written;
        {
            MultiListCtrl list(2);
            list.setColumnCount(2);
            list.setRowCount(1);
            list.setItem(0, 1, new RecordingItem(&written));
            list.setColumnEditor(1, 0, 0, 100, QStringLiteral("%"), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
            list.createCellEditor(0, 1, 3);
            qobject_cast<ScrollBar *>(list.cellWidget(0, 1))->setValue(42);
            written.clear();
        }
        QCOMPARE(written, QStringLiteral("42%"));
    }

    void screenshot()
    {
        Table t;
        t.list.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Mode"), QStringLiteral("Level"),
                                          QStringLiteral("Delay"), QStringLiteral("Colour"), QStringLiteral("Kelvin")});
        t.list.resize(1200, 200);
        for (int column = 0; column < 5; ++column)
            t.list.setColumnWidth(column, column == 4 ? 420 : 150);
        t.list.setRowHeight(1, 30);
        t.describe(0, {1, 0, 0, 255, QString(), 20, 0});
        t.describe(2, {3, 0, 0, 100, QStringLiteral("%"), 0, 0});
        t.describe(5, {8, 0, 0, 100, QString(), 0, 0});
        t.setText(1, 0, QStringLiteral("Hall"));
        t.setText(1, 1, QStringLiteral("On"));
        t.setText(1, 2, QStringLiteral("60%"));
        t.setText(1, 3, QStringLiteral("1:30"));
        t.setText(1, 4, QStringLiteral("Level:80%;Hue:40;Saturation:200;"));
        t.setText(1, 5, QStringLiteral("4600"));
        t.list.createCellEditor(1, 0, 1);
        t.list.createCellEditor(1, 1, 2);
        t.list.addComboItems(1, {QStringLiteral("Off"), QStringLiteral("On")});
        t.list.selectComboItemByText(1, 1);
        t.list.createCellEditor(1, 2, 3);
        t.list.createCellEditor(1, 3, 4);
        t.list.createCellEditor(1, 4, 6);
        t.list.createCellEditor(1, 5, 8);
        QCoreApplication::processEvents();
        const QImage image = t.list.grab().toImage();
        QVERIFY(!isBlank(image));
        QVERIFY(image.save(TestEnv::screenshotPath(QStringLiteral("multilistctrl.png"))));
    }
};

QTEST_MAIN(TestMultiListCtrl)
#include "tst_multilistctrl.moc"
