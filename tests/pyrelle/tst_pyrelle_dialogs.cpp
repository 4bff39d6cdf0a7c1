// The main dialog (resizing, side list, the Data Parse gesture, captured
// packages), the Data Parse dialog and the drawn controls.
#include "cclassbtn.h"
#include "cdataparsedlg.h"
#include "ciappagedlg.h"
#include "clistctrlex.h"
#include "cpyrelledlg.h"
#include "textutil.h"

#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What the next modal dialog is, once one comes up; it is closed at once.
class ModalWatch
{
public:
    ModalWatch()
    {
        QObject::connect(&poll, &QTimer::timeout, [this]() {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                name = QString::fromLatin1(modal->metaObject()->className());
                if (auto *parse = qobject_cast<CDataParseDlg *>(modal))
                    text = parse->shownText();
                modal->close();
            }
        });
        poll.start(10);
    }

    QString name;
    QString text;

private:
    QTimer poll;
};

QPoint inLogo(const CPyrelleDlg &dialog, double fraction)
{
    const QRect logo = dialog.control(1021)->geometry();
    return QPoint(logo.left() + int(logo.width() * fraction), logo.center().y());
}

} // namespace

class PyrelleDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void enlargingMovesTheControls();
    void cannotShrinkBelowTheInitialSize();
    void sideList();
    void gesture_data();
    void gesture();
    void restoreFailedOnPackageC();
    void dataParseText();
    void dataParseBoxes();
    void buttonFrames_data();
    void buttonFrames();
    void currentSideItemIsBlue();

private:
    QTemporaryDir home;
};

void PyrelleDialogsTest::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("KEZ_HOME", home.path().toUtf8());
    setProgramFolder(home.path());
}

void PyrelleDialogsTest::enlargingMovesTheControls()
{
    CPyrelleDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect version = dialog.control(1020)->geometry();
    const QRect side = dialog.control(1030)->geometry();
    const QRect area = dialog.control(1031)->geometry();
    const QRect logo = dialog.control(1021)->geometry();
    QCOMPARE(dialog.page(0)->geometry(), area);

    dialog.resize(dialog.size() + QSize(100, 100));
    QTRY_COMPARE(dialog.control(1031)->geometry().size(), area.size() + QSize(100, 100));
    QCOMPARE(dialog.control(1020)->geometry(), version.translated(100, 0));
    QCOMPARE(dialog.control(1030)->geometry(), side.adjusted(0, 0, 0, 100));
    QCOMPARE(dialog.control(1031)->geometry(), area.adjusted(0, 0, 100, 100));
    QCOMPARE(dialog.control(1021)->geometry(), logo.translated(100, 100));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(dialog.page(i)->geometry(), area.adjusted(0, 0, 100, 100));

    // Twice more and back: no drift.
    dialog.resize(dialog.size() + QSize(37, 11));
    dialog.resize(dialog.size() - QSize(137, 111));
    QTRY_COMPARE(dialog.control(1031)->geometry(), area);
    QCOMPARE(dialog.control(1021)->geometry(), logo);
}

void PyrelleDialogsTest::cannotShrinkBelowTheInitialSize()
{
    CPyrelleDlg dialog;
    const QSize initial = dialog.size();
    QCOMPARE(dialog.minimumSize(), initial);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.resize(initial - QSize(50, 50));
    QCoreApplication::processEvents();
    QCOMPARE(dialog.size(), initial);
}

void PyrelleDialogsTest::sideList()
{
    CPyrelleDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *side = dialog.controlAs<CListCtrlEx>(1030);
    QCOMPARE(side->count(), 3);
    QCOMPARE(side->item(0)->text(), QStringLiteral("Com"));
    QCOMPARE(side->item(1)->text(), QStringLiteral("Network"));
    QCOMPARE(side->item(2)->text(), QStringLiteral("Indirect"));
    QCOMPARE(dialog.currentPage(), 0);
    QVERIFY(dialog.page(0)->isVisible());

    const auto press = [&](int row) {
        QTest::mouseClick(side->viewport(), Qt::LeftButton, {}, side->visualItemRect(side->item(row)).center());
    };
    press(1);
    QCOMPARE(dialog.currentPage(), 1);
    QVERIFY(dialog.page(1)->isVisible());
    QVERIFY(!dialog.page(0)->isVisible());
    QVERIFY(!dialog.page(2)->isVisible());
    press(1);
    QCOMPARE(dialog.currentPage(), 1);
    QVERIFY(dialog.page(1)->isVisible());

    // The arrow keys do not move the selection; the mouse still does.
    side->setFocus();
    QTest::keyClick(side, Qt::Key_Down);
    QTest::keyClick(side, Qt::Key_Up);
    QCOMPARE(side->currentRow(), 1);
    QCOMPARE(dialog.currentPage(), 1);
    press(2);
    QCOMPARE(dialog.currentPage(), 2);
    QVERIFY(dialog.page(2)->isVisible());
}

void PyrelleDialogsTest::gesture_data()
{
    QTest::addColumn<double>("where");
    QTest::addColumn<bool>("captured");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("released");
    QTest::addColumn<bool>("timing");
    QTest::addColumn<bool>("opens");
    QTest::newRow("held six seconds on the left third") << 0.1 << true << 6 << false << true << true;
    QTest::newRow("released after five seconds") << 0.1 << true << 5 << true << true << false;
    QTest::newRow("middle third") << 0.5 << true << 6 << false << false << false;
    QTest::newRow("right third") << 0.9 << true << 6 << false << false << false;
    QTest::newRow("beside the logo") << -0.2 << true << 6 << false << false << false;
    QTest::newRow("nothing captured") << 0.1 << false << 6 << false << true << false;
}

// The timer's ticks are given by hand: five count up, the sixth opens.
void PyrelleDialogsTest::gesture()
{
    QFETCH(double, where);
    QFETCH(bool, captured);
    QFETCH(int, ticks);
    QFETCH(bool, released);
    QFETCH(bool, timing);
    QFETCH(bool, opens);
    CPyrelleDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (captured) {
        dialog.OnPackageCaptured(0, QByteArray());
        dialog.OnPackageCaptured(1, QByteArray("\x0a\xff", 2));
        dialog.OnPackageCaptured(2, QByteArray("\x01", 1));
        dialog.OnPackageCaptured(3, QByteArray("\x02\x03", 2));
    }
    QCOMPARE(dialog.isCaptured(), captured);

    QTest::mousePress(&dialog, Qt::LeftButton, {}, inLogo(dialog, where));
    QCOMPARE(dialog.isGestureTimerActive(), timing);
    if (!timing)
        return;
    ModalWatch watch;
    for (int i = 0; i < ticks - 1; ++i)
        dialog.OnTimer();
    if (released) {
        QTest::mouseRelease(&dialog, Qt::LeftButton, {}, inLogo(dialog, where));
        QVERIFY(!dialog.isGestureTimerActive());
        return;
    }
    QVERIFY(watch.name.isEmpty());
    dialog.OnTimer();
    QCoreApplication::processEvents();
    QVERIFY(!dialog.isGestureTimerActive());
    QCOMPARE(watch.name, opens ? QStringLiteral("CDataParseDlg") : QString());
    if (opens)
        QCOMPARE(watch.text, QStringLiteral("A::\n0A FF \n\nB::\n01 \n\nC::\n02 03 \n\n"));
}

void PyrelleDialogsTest::restoreFailedOnPackageC()
{
    CPyrelleDlg dialog;
    dialog.OnPackageCaptured(1, QByteArray("a"));
    dialog.OnPackageCaptured(2, QByteArray("b"));
    dialog.OnPackageCaptured(3, QByteArray("c"));
    QVERIFY(dialog.isCaptured());
    // The next firmware restore forgets them and then fails on package C.
    dialog.OnPackageCaptured(0, QByteArray());
    dialog.OnPackageCaptured(1, QByteArray("A"));
    dialog.OnPackageCaptured(2, QByteArray("B"));
    QVERIFY(!dialog.isCaptured());
    QVERIFY(dialog.capturedPackages()[2].isEmpty());
    // Copies longer than a slot are cut to 6000 bytes.
    dialog.OnPackageCaptured(3, QByteArray(7000, 'x'));
    QVERIFY(dialog.isCaptured());
    QCOMPARE(dialog.capturedPackages()[2].size(), 6000);
}

void PyrelleDialogsTest::dataParseText()
{
    const std::array<QByteArray, 3> packages{QByteArray(), QByteArray("\x0a\xff", 2), QByteArray("\x00\xab", 2)};
    QCOMPARE(CDataParseDlg::sourceText(packages),
             QStringLiteral("A::\r\n\r\n\nB::\r\n0A FF \r\n\nC::\r\n00 AB \r\n\n"));
}

void PyrelleDialogsTest::dataParseBoxes()
{
    CDataParseDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Data Parse"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *group = dialog.findChild<QGroupBox *>();
    auto *text = dialog.findChild<QPlainTextEdit *>();
    QVERIFY(group && text);
    QCOMPARE(group->title(), QStringLiteral("Source Data"));
    QCOMPARE(group->geometry().bottom() + 1, dialog.height() - 20);
    QCOMPARE(text->geometry().bottom() + 1, dialog.height() - 25);
}

void PyrelleDialogsTest::buttonFrames_data()
{
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<QColor>("leftEdge");
    const QColor orange = CClassBTN::normalFrame().left;
    const QColor blue = CClassBTN::focusFrame().left;
    QTest::newRow("focus, no pointer") << true << false << blue;
    QTest::newRow("focus and pointer") << true << true << orange;
    QTest::newRow("pointer only") << false << true << orange;
    QTest::newRow("neither") << false << false << QColor();
}

void PyrelleDialogsTest::buttonFrames()
{
    QFETCH(bool, focus);
    QFETCH(bool, hover);
    QFETCH(QColor, leftEdge);
    QWidget window;
    window.resize(200, 100);
    auto *other = new QPushButton(QStringLiteral("other"), &window);
    other->setGeometry(100, 10, 80, 30);
    auto *button = new CClassBTN(QStringLiteral("Send"), &window);
    button->setGeometry(10, 10, 80, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    (focus ? static_cast<QWidget *>(button) : other)->setFocus();
    QTRY_COMPARE(button->hasFocus(), focus);
    if (hover) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(button, &enter);
    }
    QCOMPARE(button->isHovered(), hover);
    const QImage picture = button->grab().toImage();
    // Inside the 3-pixel left frame line, half-way down.
    const QColor pixel = picture.pixelColor(3, picture.height() / 2);
    if (leftEdge.isValid()) {
        QCOMPARE(pixel, leftEdge);
    } else {
        QVERIFY(pixel != CClassBTN::normalFrame().left);
        QVERIFY(pixel != CClassBTN::focusFrame().left);
    }
}

void PyrelleDialogsTest::currentSideItemIsBlue()
{
    CPyrelleDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *side = dialog.controlAs<CListCtrlEx>(1030);
    const QRect item = side->visualItemRect(side->item(0));
    const QImage picture = side->viewport()->grab().toImage();
    QCOMPARE(picture.pixelColor(item.left() + 1, item.bottom() - 1), CListCtrlEx::highlightColour());
    const QRect other = side->visualItemRect(side->item(1));
    QVERIFY(picture.pixelColor(other.left() + 1, other.bottom() - 1) != CListCtrlEx::highlightColour());
}

QTEST_MAIN(PyrelleDialogsTest)
#include "tst_pyrelle_dialogs.moc"
