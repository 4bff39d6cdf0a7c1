// The user's mark on an editor: set by the user's own input, never by code.

#include "choicereach.h"
#include "heldvalue.h"
#include "pagefixture.h"
#include "sliderreadout.h"
#include "spinreach.h"
#include "textcut.h"
#include "threadwidgets.h"
#include "usermark.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// An editor of each kind, shown in a window of its own, with what the user
// does to it and what code does to it.
struct Kind
{
    std::function<QWidget *(QWidget *parent)> make;
    std::function<void(QWidget *)> byHand;
    std::function<void(QWidget *)> byCode;
};

QWidget *makeRadios(QWidget *parent)
{
    auto *frame = new QWidget(parent);
    auto *row = new QHBoxLayout(frame);
    for (int i = 0; i < 3; ++i)
        row->addWidget(new ThreadRadioButton(QString::number(i), frame));
    frame->findChildren<QRadioButton *>().first()->setChecked(true);
    row->addWidget(new QPushButton(QStringLiteral("Save"), frame));
    return frame;
}

QMap<QString, Kind> kinds()
{
    QMap<QString, Kind> all;
    all["line edit"] = {[](QWidget *p) { return new ThreadLineEdit(p); },
                        [](QWidget *w) {
                            auto *edit = static_cast<QLineEdit *>(w);
                            edit->selectAll();
                            QTest::keyClicks(edit, QStringLiteral("12"));
                        },
                        [](QWidget *w) { static_cast<ThreadLineEdit *>(w)->setText(QStringLiteral("12")); }};
    all["combo"] = {[](QWidget *p) {
                        auto *combo = new ThreadComboBox(p);
                        combo->QComboBox::addItems({"a", "b", "c"});
                        return combo;
                    },
                    [](QWidget *w) { QTest::keyClick(w, Qt::Key_Up); },
                    [](QWidget *w) { static_cast<ThreadComboBox *>(w)->setCurrentIndex(2); }};
    all["check box"] = {[](QWidget *p) { return new ThreadCheckBox(QStringLiteral("x"), p); },
                        [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); },
                        [](QWidget *w) { static_cast<ThreadCheckBox *>(w)->setChecked(true); }};
    all["spin box stepped"] = {[](QWidget *p) {
                                   auto *spin = new ThreadSpinBox(p);
                                   spin->setRange(0, 100);
                                   return spin;
                               },
                               [](QWidget *w) { QTest::keyClick(w, Qt::Key_Up); },
                               [](QWidget *w) { static_cast<ThreadSpinBox *>(w)->setValue(7); }};
    all["spin box typed"] = {[](QWidget *p) {
                                 auto *spin = new ThreadSpinBox(p);
                                 spin->setRange(0, 100);
                                 return spin;
                             },
                             [](QWidget *w) {
                                 static_cast<QSpinBox *>(w)->selectAll();
                                 QTest::keyClicks(w, QStringLiteral("42"));
                             },
                             [](QWidget *w) { static_cast<ThreadSpinBox *>(w)->setValue(42); }};
    all["slider"] = {[](QWidget *p) {
                         auto *slider = new ThreadSlider(Qt::Horizontal, p);
                         slider->setRange(0, 100);
                         return slider;
                     },
                     [](QWidget *w) { QTest::keyClick(w, Qt::Key_Right); },
                     [](QWidget *w) { static_cast<ThreadSlider *>(w)->setValue(60); }};
    all["radios in a frame"] = {makeRadios,
                                [](QWidget *w) {
                                    QRadioButton *last = w->findChildren<QRadioButton *>().last();
                                    QTest::mouseClick(last, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                                },
                                [](QWidget *w) { w->findChildren<QRadioButton *>().last()->setChecked(true); }};
    return all;
}

} // namespace

class TestUserMark : public QObject
{
    Q_OBJECT

private slots:
    void marks_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &name : kinds().keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    // Code, focus and a push button beside the editor leave it unmarked;
    // the user's own input marks it; clearing takes the mark away.
    void marks()
    {
        QFETCH(QString, kind);
        const Kind editor = kinds().value(kind);
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        QWidget *widget = editor.make(&window);
        layout->addWidget(widget);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        UserMark::watch(widget);
        editor.byCode(widget);
        widget->setFocus();
        for (QPushButton *button : widget->findChildren<QPushButton *>())
            button->click();
        QCoreApplication::processEvents();
        QVERIFY(!UserMark::isMarked(widget));
        editor.byHand(widget);
        QCoreApplication::processEvents();
        QVERIFY(UserMark::isMarked(widget));
        UserMark::clear(widget);
        QVERIFY(!UserMark::isMarked(widget));
        // A code setting right after the user's keys (the zero timer gone) marks nothing.
        QTest::qWait(10);
        editor.byCode(widget);
        QVERIFY(!UserMark::isMarked(widget));
    }

    // A save clears only the mark it sent: an edit typed while it ran stays.
    void aSaveClearsOnlyWhatItSent()
    {
        ThreadLineEdit edit;
        edit.show();
        HeldValue held(&edit);
        held.read(QByteArray::fromHex("ff"));
        QCOMPARE(held.out(QByteArray::fromHex("20")).toHex(), QByteArray("ff"));
        QTest::keyClicks(&edit, QStringLiteral("3"));
        const quint64 atSave = held.serial();
        QVERIFY(atSave != 0);
        QCOMPARE(held.out(QByteArray::fromHex("03")).toHex(), QByteArray("03"));
        QTest::keyClicks(&edit, QStringLiteral("4"));
        held.saved(QByteArray::fromHex("03"), atSave);
        QVERIFY(held.isTouched());
        QCOMPARE(held.out(QByteArray::fromHex("22")).toHex(), QByteArray("22"));
        held.saved(QByteArray::fromHex("22"), held.serial());
        QVERIFY(!held.isTouched());
        QCOMPARE(held.out(QByteArray::fromHex("00")).toHex(), QByteArray("22"));
    }

    // A text read as bytes no text gives again (a character cut at the
    // field's end, bytes after its NUL): left alone it goes back as those
    // bytes; typed away and back through the input method (a character no
    // key gives) to exactly what the read showed, it goes out as the code of
    // what its editor holds, also after a save of another text.
    void aTextTypedBackGoesOutAsItsCode_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QByteArray>("out");
        const QByteArray cut("Hall\xE9\0\0\0", 8);
        const QByteArray afterNul("Hall\0Oak", 8);
        const QString replaced = QStringLiteral("Hall\uFFFD");
        const QByteArray replacedCode("Hall\xEF\xBF\xBD\0", 8);
        const QByteArray hallCode("Hall\0\0\0\0", 8);
        QTest::newRow("cut character, left alone") << cut << replaced << QString() << cut;
        QTest::newRow("cut character, typed back") << cut << replaced << QStringLiteral("XB") << replacedCode;
        QTest::newRow("cut character, typed back after a save")
            << cut << replaced << QStringLiteral("XSB") << replacedCode;
        QTest::newRow("after the NUL, left alone") << afterNul << QStringLiteral("Hall") << QString() << afterNul;
        QTest::newRow("after the NUL, typed back") << afterNul << QStringLiteral("Hall") << QStringLiteral("XB")
                                                   << hallCode;
        QTest::newRow("after the NUL, typed back after a save")
            << afterNul << QStringLiteral("Hall") << QStringLiteral("XSB") << hallCode;
        QTest::newRow("typed other") << cut << replaced << QStringLiteral("X") << QByteArray("X\0\0\0\0\0\0\0", 8);
    }

    void aTextTypedBackGoesOutAsItsCode()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, shown);
        QFETCH(QString, steps);
        QFETCH(QByteArray, out);
        ThreadLineEdit edit;
        edit.show();
        HeldValue held(&edit);
        edit.setText(QString::fromUtf8(raw.left(raw.indexOf('\0'))));
        QCOMPARE(edit.text(), shown);
        held.read(raw);
        const auto code = [&edit] { return edit.text().toUtf8().leftJustified(8, '\0'); };
        for (const QChar step : steps) {
            edit.selectAll();
            if (step == QLatin1Char('X')) {
                QTest::keyClicks(&edit, QStringLiteral("X"));
            } else if (step == QLatin1Char('S')) {
                held.saved(code(), held.serial());
            } else {
                QInputMethodEvent typed;
                typed.setCommitString(shown);
                QCoreApplication::sendEvent(&edit, &typed);
                QCOMPARE(edit.text(), shown);
            }
        }
        QCOMPARE(held.out(code()).toHex(' '), out.toHex(' '));
    }

    // A text typed past the bytes of its record stops within them at a
    // whole character, so what the field shows is what its save sends; the
    // cut text is still the user's; a text code sets (a read) is shown whole.
    void typedPastItsBytes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        const QString e(QChar(0xE9));
        const QString euro(QChar(0x20AC));
        const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("plain letters") << QString(25, QLatin1Char('a')) << QString(20, QLatin1Char('a'));
        QTest::newRow("two-byte letters") << e.repeated(20) << e.repeated(10);
        QTest::newRow("three bytes, cut at a whole one") << euro.repeated(10) << euro.repeated(6);
        QTest::newRow("a surrogate pair never split") << QStringLiteral("abc") + face.repeated(6)
                                                      << QStringLiteral("abc") + face.repeated(4);
        QTest::newRow("within its bytes") << QStringLiteral("ab") + e.repeated(9) << QStringLiteral("ab") + e.repeated(9);
    }
    void typedPastItsBytes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        ThreadLineEdit edit;
        TextCut::capUtf8Bytes(&edit, 20);
        edit.show();
        HeldValue held(&edit);
        held.read(QByteArray(20, 'r'));
        edit.setText(QString(20, QLatin1Char('r')));
        edit.selectAll();
        // Typed through the input method, as letters no key gives.
        QInputMethodEvent input;
        input.setCommitString(typed);
        QCoreApplication::sendEvent(&edit, &input);
        QCOMPARE(edit.text(), shown);
        QVERIFY(edit.text().toUtf8().size() <= 20);
        QVERIFY(held.isTouched());
        // What code sets is shown as it came (the cap is on typing).
        const QString e(QChar(0xE9));
        edit.setText(e.repeated(20));
        QCOMPARE(edit.text(), e.repeated(20));
    }

    // A value read past an editor's reach: a slider at 100 whose label says
    // 150%, a 0-23 spin box showing 24, a time control saying 25:30. Until
    // the user touches it, it shows the value as read and is unmarked; a key
    // or a wheel turn (also at its end) marks what it is watched for (the
    // frame holding it) and shows what it holds. Code setting it, and focus,
    // are no touch.
    void aValueReadPastReachIsShownUntilTouched_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("key");   // -1 untouched (code and focus only), 0 a wheel turn up
        QTest::addColumn<QString>("shown");
        for (const char *editor : {"slider", "spin box", "time control"}) {
            const QString read = editor == QByteArray("slider") ? "150%" : editor == QByteArray("spin box") ? "24" : "25:30";
            QTest::addRow("%s untouched", editor) << editor << -1 << read;
        }
        QTest::newRow("slider End") << "slider" << int(Qt::Key_End) << "100%";
        QTest::newRow("slider wheel") << "slider" << 0 << "100%";
        QTest::newRow("slider Left") << "slider" << int(Qt::Key_Left) << "99%";
        QTest::newRow("spin box Up") << "spin box" << int(Qt::Key_Up) << "23";
        QTest::newRow("spin box wheel") << "spin box" << 0 << "23";
        // A step that brings a number back lands it on the nearest held.
        QTest::newRow("spin box Down") << "spin box" << int(Qt::Key_Down) << "23";
        QTest::newRow("time control Up") << "time control" << int(Qt::Key_Up) << "01:00";
        QTest::newRow("time control wheel") << "time control" << 0 << "01:00";
        QTest::newRow("time control Down") << "time control" << int(Qt::Key_Down) << "00:00";
    }

    void aValueReadPastReachIsShownUntilTouched()
    {
        QFETCH(QString, editor);
        QFETCH(int, key);
        QWidget window;
        auto *frame = new QWidget(&window);
        auto *layout = new QHBoxLayout(frame);
        QWidget *input = nullptr;
        std::function<QString()> shownNow;
        if (editor == "slider") {
            auto *slider = new ThreadSlider(Qt::Horizontal, frame);
            slider->QSlider::setRange(0, 100);
            auto *label = new QLabel(frame);
            layout->addWidget(label);
            auto *readout = new SliderReadout(slider, label, [](int value) { return QStringLiteral("%1%").arg(value); });
            readout->showRead(150);
            QCOMPARE(slider->value(), 100);
            input = slider;
            shownNow = [label] { return label->text(); };
        } else if (editor == "spin box") {
            auto *spin = new ThreadSpinBox(frame);
            spin->QSpinBox::setRange(0, 23);
            SpinReach::showRead(spin, 24);
            input = spin;
            shownNow = [spin] { return spin->text(); };
        } else {
            auto *time = new QTimeEdit(frame);
            time->setDisplayFormat(QStringLiteral("HH:mm"));
            SpinReach::showRead(time, QTime(25, 30), QStringLiteral("25:30"));
            input = time;
            shownNow = [time] { return time->text(); };
        }
        layout->insertWidget(0, input);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        UserMark::watch(input, frame);
        QApplication::setActiveWindow(&window);
        input->setFocus();
        QCoreApplication::processEvents();
        if (auto *slider = qobject_cast<QAbstractSlider *>(input); slider && key >= 0)
            PageFixture::pressSlider(slider, Qt::Key(key));
        else if (key >= 0)
            PageFixture::pressSpin(qobject_cast<QAbstractSpinBox *>(input), Qt::Key(key));
        QFETCH(QString, shown);
        QTRY_COMPARE(shownNow(), shown);
        QCOMPARE(UserMark::isMarked(frame), key >= 0);
    }

    // A spin box showing 150 as read under its 0-100 reach: only a key
    // that changes what it holds touches it (a step, a typed digit, a paste
    // or a cut: then it stands at 100, marked). Tab, a cursor move, a
    // modifier alone or a copy leave it showing 150, unmarked, so that its
    // Save sends the 150 read. A text selected first (Ctrl+A) stays selected:
    // a digit typed then replaces it.
    void keysPastReach_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("touched");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("then"); // a key typed after it (0: none)
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << false << "150" << 0;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << false << "150" << 0;
        QTest::newRow("Right") << int(Qt::Key_Right) << 0 << false << "150" << 0;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << false << "150" << 0;
        QTest::newRow("End") << int(Qt::Key_End) << 0 << false << "150" << 0;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << false << "150" << 0;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << false << "150" << 0;
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << true << "100" << 0;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << true << "100" << 0;
        QTest::newRow("5") << int(Qt::Key_5) << 0 << true << "100" << 0;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << true << "100" << 0;
        QTest::newRow("Ctrl+A, then 5") << int(Qt::Key_A) << int(Qt::ControlModifier) << true << "5"
                                        << int(Qt::Key_5);
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << true << "100" << 0;
    }

    void keysPastReach()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *spin = new QSpinBox(&window);
        spin->setRange(0, 100);
        layout->addWidget(spin);
        layout->addWidget(new QLineEdit(&window));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        UserMark::watch(spin, spin);
        SpinReach::showRead(spin, 150);
        QTRY_COMPARE(spin->value(), 150);
        QApplication::setActiveWindow(&window);
        spin->setFocus();
        QTRY_VERIFY(spin->hasFocus());
        QTest::keyClick(spin, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QFETCH(int, then);
        if (then)
            QTest::keyClick(spin, Qt::Key(then));
        QCoreApplication::processEvents();
        QFETCH(bool, touched);
        QFETCH(QString, shown);
        QCOMPARE(spin->text(), shown);
        QCOMPARE(UserMark::isMarked(spin), touched);
        QCOMPARE(spin->maximum(), touched ? 100 : 150);
    }

    // An hour and a minute shown as one time: with either past its box's
    // reach both show as read; a key or wheel turn on either box takes both
    // to the nearest time they hold (1092:15 and 24:60 to 23:59) before it
    // acts, and marks both; a time read in reach later
    // leaves both unmarked in their own ranges.
    void twoBoxesOfOneTime_data()
    {
        QTest::addColumn<QList<int>>("read");  // hour, minute
        QTest::addColumn<QString>("box");      // "": untouched
        QTest::addColumn<int>("key");          // 0: a wheel turn up
        QTest::addColumn<QStringList>("shown"); // hour, minute
        QTest::newRow("1092:15 untouched") << QList<int>{1092, 15} << "" << 0 << QStringList{"1092", "15"};
        QTest::newRow("24:60 untouched") << QList<int>{24, 60} << "" << 0 << QStringList{"24", "60"};
        QTest::newRow("1092:15, minute Up") << QList<int>{1092, 15} << "minute" << int(Qt::Key_Up)
                                            << QStringList{"23", "59"};
        QTest::newRow("1092:15, minute wheel") << QList<int>{1092, 15} << "minute" << 0 << QStringList{"23", "59"};
        // A step that brings the time back lands it on the nearest held.
        QTest::newRow("1092:15, hour Down") << QList<int>{1092, 15} << "hour" << int(Qt::Key_Down)
                                            << QStringList{"23", "59"};
        QTest::newRow("1092:15, minute Down") << QList<int>{1092, 15} << "minute" << int(Qt::Key_Down)
                                              << QStringList{"23", "59"};
        QTest::newRow("24:60, hour Up") << QList<int>{24, 60} << "hour" << int(Qt::Key_Up) << QStringList{"23", "59"};
        QTest::newRow("24:60, minute Down") << QList<int>{24, 60} << "minute" << int(Qt::Key_Down)
                                            << QStringList{"23", "59"};
    }

    void twoBoxesOfOneTime()
    {
        QFETCH(QList<int>, read);
        QFETCH(QString, box);
        QFETCH(int, key);
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *hour = new QSpinBox(&window);
        auto *minute = new QSpinBox(&window);
        hour->setRange(0, 23);
        minute->setRange(0, 59);
        layout->addWidget(hour);
        layout->addWidget(minute);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        UserMark::watch(hour, hour);
        UserMark::watch(minute, minute);
        SpinReach::showRead({hour, minute}, {read.at(0), read.at(1)});
        QTRY_COMPARE(hour->value(), read.at(0));
        QCOMPARE(minute->value(), read.at(1));
        QApplication::setActiveWindow(&window);
        if (!box.isEmpty()) {
            QSpinBox *touched = box == QLatin1String("hour") ? hour : minute;
            touched->setFocus();
            PageFixture::pressSpin(touched, Qt::Key(key));
        }
        QFETCH(QStringList, shown);
        QCOMPARE((QStringList{hour->text(), minute->text()}), shown);
        QCOMPARE(UserMark::isMarked(hour), !box.isEmpty());
        QCOMPARE(UserMark::isMarked(minute), !box.isEmpty());
        // Untouched, a read in reach puts both ranges back.
        if (box.isEmpty()) {
            SpinReach::showRead({hour, minute}, {5, 10});
            QTRY_COMPARE(hour->value(), 5);
            QCOMPARE((QList<int>{hour->maximum(), minute->maximum()}), (QList<int>{23, 59}));
            QVERIFY(!UserMark::isMarked(hour) && !UserMark::isMarked(minute));
        }
    }
    // A code no item of a combo or radio group names (7 over items 0-2): no
    // item current or ticked, the code said as read, unmarked, while focus,
    // Tab or a popup opened and left come and go; the user's pick (a key, a
    // wheel turn, a click) shows and marks the item and ends the saying.
    void aCodeNoItemNamesIsSaidUntilPicked_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("hand"); // "": untouched
        QTest::addColumn<int>("current");  // the item shown after (-1: none)
        QTest::addColumn<QString>("told"); // what tells the code
        for (const char *widget : {"combo", "radios"}) {
            QTest::addRow("%s untouched", widget) << widget << "" << -1 << "7";
            QTest::addRow("%s Tab", widget) << widget << "Tab" << -1 << "7";
        }
        QTest::newRow("combo popup left by Escape") << "combo" << "popup" << -1 << "7";
        QTest::newRow("combo Down") << "combo" << "Down" << 0 << "";
        QTest::newRow("combo wheel") << "combo" << "wheel" << 0 << "";
        QTest::newRow("radios click") << "radios" << "click" << 2 << "";
        QTest::newRow("combo read in reach after") << "combo" << "read 1" << 1 << "";
        QTest::newRow("radios read in reach after") << "radios" << "read 1" << 1 << "";
        QTest::newRow("combo item set by the page") << "combo" << "set 1" << 1 << "";
        QTest::newRow("radios button ticked by the page") << "radios" << "set 1" << 1 << "";
    }

    void aCodeNoItemNamesIsSaidUntilPicked()
    {
        QFETCH(QString, widget);
        QFETCH(QString, hand);
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *combo = new ThreadComboBox(&window);
        combo->QComboBox::addItems({"a", "b", "c"});
        auto *group = new QButtonGroup(&window);
        auto *radios = new QWidget(&window);
        auto *row = new QHBoxLayout(radios);
        for (int i = 0; i < 3; ++i) {
            auto *radio = new ThreadRadioButton(QString::number(i), radios);
            group->addButton(radio, i);
            row->addWidget(radio);
        }
        group->button(0)->setChecked(true);
        auto *said = new QLabel(radios);
        row->addWidget(said);
        layout->addWidget(combo);
        layout->addWidget(radios);
        layout->addWidget(new QLineEdit(&window));
        const bool isCombo = widget == QLatin1String("combo");
        QWidget *input = isCombo ? static_cast<QWidget *>(combo) : radios;
        UserMark::watch(input);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        if (isCombo)
            ChoiceReach::showRead(combo, -1, QStringLiteral("7"));
        else
            ChoiceReach::showRead(group, -1, QStringLiteral("7"), said);
        QCoreApplication::processEvents();
        QWidget *focused = isCombo ? static_cast<QWidget *>(combo) : group->button(2);
        focused->setFocus();
        if (hand == QLatin1String("Tab")) {
            QTest::keyClick(focused, Qt::Key_Tab);
        } else if (hand == QLatin1String("popup")) {
            combo->showPopup();
            QTRY_VERIFY(combo->view()->isVisible());
            QTest::keyClick(combo->view(), Qt::Key_Escape);
            QTRY_VERIFY(!combo->view()->isVisible());
        } else if (hand == QLatin1String("Down")) {
            QTest::keyClick(combo, Qt::Key_Down);
        } else if (hand == QLatin1String("wheel")) {
            QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(combo, &wheel);
        } else if (hand == QLatin1String("click")) {
            QTest::mouseClick(group->button(2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        } else if (hand == QLatin1String("set 1")) {
            if (isCombo)
                combo->setCurrentIndex(1);
            else
                group->button(1)->setChecked(true);
        } else if (hand == QLatin1String("read 1")) {
            if (isCombo)
                ChoiceReach::showRead(combo, 1, QStringLiteral("1"));
            else
                ChoiceReach::showRead(group, 1, QStringLiteral("1"), said);
        }
        QCoreApplication::processEvents();
        QFETCH(int, current);
        QFETCH(QString, told);
        const bool picked = hand != QLatin1String("Tab") && hand != QLatin1String("popup") && !hand.isEmpty()
                            && !hand.startsWith(QLatin1String("read")) && !hand.startsWith(QLatin1String("set"));
        if (isCombo) {
            QCOMPARE(combo->currentIndex(), current);
            QCOMPARE(combo->currentIndex() < 0 ? combo->placeholderText() : QString(), told);
            QCOMPARE(ChoiceReach::saysAsRead(combo), current < 0);
        } else {
            QCOMPARE(group->checkedId(), current);
            QCOMPARE(said->isVisible() ? said->text() : QString(), told);
            QCOMPARE(ChoiceReach::saysAsRead(group), current < 0);
        }
        QCOMPARE(UserMark::isMarked(input), picked);
    }

    // A line edit whose page caps it at 247 as the user types, filled by a
    // read with 250: shown "250", unmarked, through focus, Tab, cursor keys
    // and a copy; a key that changes the text acts on the text as shown, and
    // the cap then acts on the user's typing (a 1 typed at the end is 2501,
    // capped 247).
    void aLineEditFilledPastItsCapShowsTheRead_data()
    {
        QTest::addColumn<QList<int>>("keys"); // key, modifiers pairs
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("marked");
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("untouched") << QList<int>{} << "250" << false;
        QTest::newRow("Tab") << QList<int>{Qt::Key_Tab, 0} << "250" << false;
        QTest::newRow("Home, Left, End") << QList<int>{Qt::Key_Home, 0, Qt::Key_Left, 0, Qt::Key_End, 0} << "250" << false;
        QTest::newRow("Ctrl+C") << QList<int>{Qt::Key_C, ctrl} << "250" << false;
        QTest::newRow("Return") << QList<int>{Qt::Key_Return, 0} << "250" << false;
        QTest::newRow("End, Backspace") << QList<int>{Qt::Key_End, 0, Qt::Key_Backspace, 0} << "25" << true;
        QTest::newRow("Home, Delete") << QList<int>{Qt::Key_Home, 0, Qt::Key_Delete, 0} << "50" << true;
        QTest::newRow("Ctrl+A, 7") << QList<int>{Qt::Key_A, ctrl, Qt::Key_7, 0} << "7" << true;
        QTest::newRow("End, 1") << QList<int>{Qt::Key_End, 0, Qt::Key_1, 0} << "247" << true;
        QTest::newRow("Ctrl+A, Ctrl+V") << QList<int>{Qt::Key_A, ctrl, Qt::Key_V, ctrl} << "247" << true;
    }

    void aLineEditFilledPastItsCapShowsTheRead()
    {
        QFETCH(QList<int>, keys);
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *edit = new ThreadLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(new QLineEdit(&window));
        const auto cap = [edit] {
            if (!SpinReach::showsRead(edit) && edit->text().toInt() > 247)
                edit->setText(QStringLiteral("247"));
        };
        QObject::connect(edit, &QLineEdit::textChanged, edit, cap);
        UserMark::watch(edit);
        QApplication::clipboard()->setText(QStringLiteral("999"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        SpinReach::showRead(edit, QStringLiteral("250"), cap);
        QCOMPARE(edit->text(), QStringLiteral("250"));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        for (int i = 0; i + 1 < keys.size(); i += 2)
            QTest::keyClick(edit, Qt::Key(keys.at(i)), Qt::KeyboardModifiers(keys.at(i + 1)));
        QFETCH(QString, shown);
        QFETCH(bool, marked);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(UserMark::isMarked(edit), marked);
        QCOMPARE(SpinReach::showsRead(edit), !marked);
    }
};

QTEST_MAIN(TestUserMark)
#include "tst_usermark.moc"
