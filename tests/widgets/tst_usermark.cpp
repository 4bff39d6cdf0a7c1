// The user's mark on an editor: set by the user's own input, never by code.

#include "heldvalue.h"
#include "threadwidgets.h"
#include "usermark.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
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

    // A text typed back to exactly what its read showed of bytes that are no
    // valid UTF-8 goes back as those bytes; any other typed text as its own.
    void aTextTypedBackGoesOutAsItsBytes()
    {
        ThreadLineEdit edit;
        edit.show();
        HeldValue held(&edit);
        const QByteArray raw = QByteArray::fromHex("41ff42");
        const QString shown = QString::fromUtf8(raw);
        edit.setText(shown);
        held.read(raw, shown);
        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("X"));
        QCOMPARE(held.outText(edit.text(), edit.text().toUtf8(), 3), QByteArray("X"));
        // Typed through the input method, as a character no key gives.
        edit.selectAll();
        QInputMethodEvent typed;
        typed.setCommitString(shown);
        QCoreApplication::sendEvent(&edit, &typed);
        QCOMPARE(edit.text(), shown);
        QCOMPARE(held.outText(edit.text(), edit.text().toUtf8(), 3).toHex(), raw.toHex());
        // Also after a save of another text: what the read showed stands for
        // the bytes read until the next read.
        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("Y"));
        held.saved(QByteArray("Y"), held.serial());
        edit.selectAll();
        QCoreApplication::sendEvent(&edit, &typed);
        QCOMPARE(held.outText(edit.text(), edit.text().toUtf8(), 3).toHex(), raw.toHex());
    }
};

QTEST_MAIN(TestUserMark)
#include "tst_usermark.moc"
