// The material-style widget kit: theme, editor widgets, buttons, snackbar,
// tabs and the busy indicator, on a real (offscreen) window.
#include "busyindicator.h"
#include "qtmaterialcanvas.h"
#include "qtmaterialcheckbox.h"
#include "qtmaterialcombobox.h"
#include "qtmaterialflatbutton.h"
#include "qtmaterialgroupbox.h"
#include "qtmaterialiconbutton.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "qtmaterialradiobutton.h"
#include "qtmaterialrippleoverlay.h"
#include "qtmaterialscrollbar.h"
#include "qtmaterialslider.h"
#include "qtmaterialsnackbar.h"
#include "qtmaterialstyle.h"
#include "qtmaterialswitch.h"
#include "qtmaterialtabs.h"
#include "testenv.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Counts the presses that reach it, to see what its children let through.
class PressCounter : public QWidget
{
public:
    // Used as the parent of a label in labelPress(): a press the label ignores travels on to its
    // parent and is counted here.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        // Accepting ends the event's journey here, so one press counts once.
        event->accept();
    }
};

void sendMouse(QWidget *target, QEvent::Type type, Qt::MouseButton button, const QPoint &pos)
{
    // A release reports no button as still held, while presses and moves report the one given. The
    // event goes straight to the target, whatever the position, which lets a test send a move or
    // release that lies outside the widget. An ignored press still passes to the parent, as with
    // real input.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QColor windowTextOf(QWidget *widget)
{
    // The Active group is named explicitly, so the answer does not depend on whether the window
    // has the focus.
    return widget->palette().color(QPalette::Active, QPalette::WindowText);
}

QIcon drawnIcon()
{
    QPixmap pixmap(24, 24);
    // A new pixmap's contents are undefined, so it is cleared before the cross is drawn. Drawing
    // the icon in code spares the tests an image file.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(5, 5, 19, 19);
    painter.drawLine(19, 5, 5, 19);
    return QIcon(pixmap);
}

// Looks at one pixel in three in both directions, so the result is a lower bound that is quick to
// get. An evenly filled picture gives 1, and anything higher shows that something was drawn on it.
int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

} // namespace

class TestMaterialWidgets : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Every test starts from the stock theme.
        QtMaterialStyle::instance().setTheme(new QtMaterialTheme);
    }

    void themeColours_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("colour");
        // QColor::name() answers in lower case with a leading #, so the expected strings have to
        // be written the same way.
        QTest::newRow("0") << 0 << "#2196f3";
        QTest::newRow("1") << 1 << "#bbdefb";
        QTest::newRow("2") << 2 << "#1976d2";
        QTest::newRow("8") << 8 << "#212121";
        QTest::newRow("9") << 9 << "#ffffff";
        QTest::newRow("10") << 10 << "#ffffff";
    }

    void themeColours()
    {
        QFETCH(int, index);
        QFETCH(QString, colour);
        QCOMPARE(QtMaterialStyle::themeColor(index).name(), colour);
    }

    void themeFonts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("weight");
        // Indexed by the theme font number. Numbers 0 and 1 are light, 5, 7 and 10 medium and the
        // others normal, so number 7 is 14 points medium while number 9 is 14 points normal.
        const int sizes[] = {96, 60, 48, 34, 24, 20, 16, 14, 16, 14, 14, 12, 10};
        for (int i = 0; i < 13; ++i) {
            const int weight = i == 0 || i == 1 ? QFont::Light : i == 5 || i == 7 || i == 10 ? QFont::Medium : QFont::Normal;
            QTest::newRow(qPrintable(QString::number(i))) << i << sizes[i] << weight;
        }
        // Numbers outside the table give the default, number 8.
        QTest::newRow("13") << 13 << 16 << int(QFont::Normal);
        QTest::newRow("-1") << -1 << 16 << int(QFont::Normal);
    }

    void themeFonts()
    {
        QFETCH(int, index);
        QFETCH(int, points);
        QFETCH(int, weight);
        const QFont font = QtMaterialStyle::themeFont(index);
        QCOMPARE(font.family(), QStringLiteral("Roboto"));
        QCOMPARE(font.pointSizeF(), qreal(points));
        QCOMPARE(font.weight(), weight);
    }

    void themeDefaultFontSpacingAndIcons()
    {
        const QFont font = QtMaterialStyle::themeFont(8);
        QCOMPARE(font.letterSpacingType(), QFont::AbsoluteSpacing);
        QCOMPARE(font.letterSpacing(), 0.5);
        QCOMPARE(QtMaterialTheme::iconPath(QStringLiteral("navigation"), QStringLiteral("close")),
                 QStringLiteral(":/myImages/icons/qtmaterial/navigation/svg/production/ic_close_24px.svg"));
    }

    // Group box and label keep theme colours alike.
    void textColourFollowsTheme_data()
    {
        QTest::addColumn<bool>("label");
        QTest::newRow("group box") << false;
        QTest::newRow("label") << true;
    }

    void textColourFollowsTheme()
    {
        QFETCH(bool, label);
        QWidget window;
        // The label and the group box have setters of the same names but are handled here as plain
        // widgets. The same flag chooses the class built and the class cast to, and that is what
        // makes the static casts below valid.
        auto make = [&](QWidget *parent) -> QWidget * {
            if (label)
                return new QtMaterialLabel(QStringLiteral("Text"), parent);
            return new QtMaterialGroupBox(QStringLiteral("Title"), parent);
        };
        auto setColour = [&](QWidget *w, const QColor &c) {
            if (label)
                static_cast<QtMaterialLabel *>(w)->setTextColor(c);
            else
                static_cast<QtMaterialGroupBox *>(w)->setTextColor(c);
        };
        auto useTheme = [&](QWidget *w) {
            if (label)
                static_cast<QtMaterialLabel *>(w)->setUseThemeColors(true);
            else
                static_cast<QtMaterialGroupBox *>(w)->setUseThemeColors(true);
        };

        QWidget *plain = make(&window);
        QWidget *coloured = make(&window);
        QCOMPARE(windowTextOf(plain), QColor(Qt::white));
        setColour(coloured, Qt::red);
        QCOMPARE(windowTextOf(coloured), QColor(Qt::red));

        // A theme change reaches the widget that keeps theme colours only.
        QtMaterialStyle::instance().theme()->setColor(Material::CanvasColor, QColor(0x12, 0x34, 0x56));
        // No events are processed between the change and this check, so the theme has to tell its
        // widgets directly. The text colour of both classes is the theme's canvas colour.
        QCOMPARE(windowTextOf(plain), QColor(0x12, 0x34, 0x56));
        QCOMPARE(windowTextOf(coloured), QColor(Qt::red));

        // The new theme has the stock white again. A widget still bound to the theme being
        // replaced would keep 0x123456, so this checks that widgets follow the current theme
        // object.
        auto *replacement = new QtMaterialTheme;
        QtMaterialStyle::instance().setTheme(replacement);
        QCOMPARE(windowTextOf(plain), QColor(Qt::white));
        QCOMPARE(windowTextOf(coloured), QColor(Qt::red));

        // Going back to theme colours has to drop the red at once, without waiting for the next
        // theme change.
        useTheme(coloured);
        QCOMPARE(windowTextOf(coloured), QColor(Qt::white));
    }

    void fontSizeIsThemeNumber()
    {
        QWidget window;
        // The window is declared before its stack-allocated children, so they are destroyed first
        // and take themselves off its child list. In the opposite order the window would delete
        // objects it does not own.
        QtMaterialLabel label(QStringLiteral("x"), &window);
        // The size is a number in the theme's font table, not a point size: 8 gives 16 points and
        // 2 gives 48.
        QCOMPARE(label.fontSize(), 8);
        QCOMPARE(label.font().pointSizeF(), 16.0);
        label.setFontSize(2);
        QCOMPARE(label.font().family(), QStringLiteral("Roboto"));
        QCOMPARE(label.font().pointSizeF(), 48.0);

        // The argument after the text is the same theme number, so 5 gives 20 points here and 4
        // gives 24 for the group box.
        QtMaterialLabel sized(QStringLiteral("y"), 5, &window);
        QCOMPARE(sized.font().pointSizeF(), 20.0);
        QtMaterialGroupBox box(QStringLiteral("z"), 4, &window);
        QCOMPARE(box.fontSize(), 4);
        QCOMPARE(box.font().pointSizeF(), 24.0);
    }

    void labelLayoutAndRipple()
    {
        QWidget window;
        window.resize(300, 200);
        auto *label = new QtMaterialLabel(QStringLiteral("Press"), &window);
        label->setGeometry(100, 80, 40, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(label->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(label->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QVERIFY(!label->sizePolicy().hasHeightForWidth());
        // The label asks for width from height instead of height from width, so both flags are
        // checked.
        QVERIFY(label->sizePolicy().hasWidthForHeight());
        QCOMPARE(label->style(), static_cast<QStyle *>(&QtMaterialStyle::instance()));

        // The ripple layer sits in the parent, twice the label's size around it.
        const auto overlays = window.findChildren<QtMaterialRippleOverlay *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(overlays.size(), 1);
        QtMaterialRippleOverlay *overlay = overlays.first();
        QVERIFY(overlay->isVisible());
        // A label of 40 by 20 gets a layer of 80 by 40. Around the label at (100, 80) that puts
        // the layer at (80, 70), and both have their centre at (119, 89).
        QCOMPARE(overlay->size(), QSize(80, 40));
        QCOMPARE(overlay->geometry().center(), label->geometry().center());
        label->move(10, 10);
        // Compared straight after the move, with no wait, so the layer has to follow while the
        // label is being moved.
        QCOMPARE(overlay->geometry().center(), label->geometry().center());

        // Moving the label to another parent takes the layer along; deleting
        // the label removes it.
        QWidget other;
        label->setParent(&other);
        QCOMPARE(overlay->parentWidget(), &other);
        // The new parent is never shown, so isVisible() would be false in any case. isHidden()
        // tells whether the layer itself was left hidden by the change of parent.
        QVERIFY(!overlay->isHidden());
        // The layer belongs to the parent and not to the label, so Qt's ownership would not remove
        // it here. The label has to do that itself, and before the delete returns.
        delete label;
        QVERIFY(other.findChildren<QtMaterialRippleOverlay *>().isEmpty());
    }

    void labelPress_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moveOutside");
        QTest::addColumn<bool>("releaseInside");
        QTest::addColumn<int>("emitted");
        // The signal needs a left press and release inside with no move outside in between.
        // Leaving the label cancels the press for good, even if the pointer returns before the
        // release.
        QTest::newRow("left press and release inside") << int(Qt::LeftButton) << false << true << 1;
        QTest::newRow("left, move outside, release inside") << int(Qt::LeftButton) << true << true << 0;
        QTest::newRow("left, release outside") << int(Qt::LeftButton) << false << false << 0;
        QTest::newRow("right press and release") << int(Qt::RightButton) << false << true << 0;
    }

    void labelPress()
    {
        QFETCH(int, button);
        QFETCH(bool, moveOutside);
        QFETCH(bool, releaseInside);
        QFETCH(int, emitted);

        // The counting window is the label's parent, so it sees whether the press was passed on
        // after the label had dealt with it.
        PressCounter window;
        window.resize(300, 200);
        auto *label = new QtMaterialLabel(QStringLiteral("Press"), &window);
        label->setGeometry(100, 80, 60, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *overlay = window.findChild<QtMaterialRippleOverlay *>();
        QVERIFY(overlay);
        QSignalSpy pressed(label, &QtMaterialLabel::signalsPressed);

        const auto mouseButton = Qt::MouseButton(button);
        const QPoint inside(10, 10);
        // The label is 60 wide, so x = 200 lies well beyond its right edge.
        const QPoint outside(200, 10);
        sendMouse(label, QEvent::MouseButtonPress, mouseButton, inside);
        // Every press ripples, whatever the button.
        QCOMPARE(overlay->rippleCount(), 1);
        if (moveOutside) {
            sendMouse(label, QEvent::MouseMove, mouseButton, outside);
            sendMouse(label, QEvent::MouseMove, mouseButton, inside);
        }
        sendMouse(label, QEvent::MouseButtonRelease, mouseButton, releaseInside ? inside : outside);
        QCOMPARE(pressed.count(), emitted);
        // The label does not swallow the press.
        QCOMPARE(window.presses, 1);
    }

    void lineEditLook()
    {
        QWidget window;
        auto *edit = new QtMaterialLineEdit(&window);
        auto *withText = new QtMaterialLineEdit(QStringLiteral("abc"), &window);
        // The whole sheet is compared because the order of its rules matters. Hover and focus
        // weigh the same and the later one wins, so a focused field stays dark while the pointer
        // is over it.
        QCOMPARE(edit->styleSheet(),
                 QStringLiteral("QLineEdit{background-color: #263440;border: 1px solid lightGray;height:30px;"
                                "border-radius: 5px;color: white;}QLineEdit:hover{background-color: #557FA3;}"
                                "QLineEdit:focus{background-color: #263440;}"));
        QCOMPARE(withText->text(), QStringLiteral("abc"));
        QCOMPARE(edit->fontSize(), 8);
        QCOMPARE(edit->font().pointSizeF(), 16.0);
        // Number 11 of the theme's table is 12 points.
        edit->setFontSize(11);
        QCOMPARE(edit->font().pointSizeF(), 12.0);
    }

    void comboBoxIsEditableWithThemeFont()
    {
        QWidget window;
        auto *combo = new QtMaterialComboBox(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(combo->isEditable());
        QVERIFY(combo->lineEdit());
        QVERIFY(qobject_cast<QListView *>(combo->view()));
        QCOMPARE(combo->font().pointSizeF(), 16.0);
        // The inner line edit and the popup list are widgets of their own, so the theme font has
        // to reach them as well as the box.
        QCOMPARE(combo->lineEdit()->font().pointSizeF(), 16.0);
        QCOMPARE(combo->view()->font().pointSizeF(), 16.0);
        QVERIFY(combo->styleSheet().startsWith(QStringLiteral("QComboBox{background-color: #263440;")));
        QVERIFY(combo->styleSheet().endsWith(
            QStringLiteral("QComboBox QAbstractItemView::item:hover{background-color: #557FA3;color:#ffffff;}")));

        combo->setFocus();
        // The keys go to the inner line edit, which does the editing. The box has no items, so its
        // current text can only be what was typed.
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("Kitchen"));
        QCOMPARE(combo->currentText(), QStringLiteral("Kitchen"));

        // Only the box's own font follows the size.
        combo->setFontSize(4);
        QCOMPARE(combo->font().pointSizeF(), 24.0);
        QCOMPARE(combo->view()->font().pointSizeF(), 16.0);
    }

    void canvasPaintsItsBackground()
    {
        QtMaterialCanvas canvas;
        canvas.resize(120, 80);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        const QPoint middle(60, 40);
        // With theme colours on, the canvas paints 0x26, 0x34, 0x40, the same #263440 the line
        // edit and combo box sheets use. Reading a grabbed pixel checks the painting and not just
        // the stored colour.
        QCOMPARE(canvas.grab().toImage().pixelColor(middle), QColor(0x26, 0x34, 0x40));

        canvas.setBackgroundColor(QColor(200, 10, 10));
        // Setting a colour of one's own switches theme colours off, otherwise the theme would win
        // over it. Switching them on again, further down, brings the theme's colour back.
        QVERIFY(!canvas.useThemeColors());
        QCOMPARE(canvas.grab().toImage().pixelColor(middle), QColor(200, 10, 10));

        canvas.setUseThemeColors(true);
        QCOMPARE(canvas.grab().toImage().pixelColor(middle), QColor(0x26, 0x34, 0x40));
    }

    void canvasScrollsOneWay()
    {
        QtMaterialCanvas canvas;
        QCOMPARE(canvas.orientation(), Qt::Vertical);
        QCOMPARE(canvas.frameShape(), QFrame::NoFrame);
        QVERIFY(qobject_cast<QtMaterialScrollBar *>(canvas.verticalScrollBar()));
        // The canvas scrolls along its orientation and the other direction's bar is switched off
        // for good.
        QCOMPARE(canvas.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        canvas.setOrientation(Qt::Horizontal);
        QVERIFY(qobject_cast<QtMaterialScrollBar *>(canvas.horizontalScrollBar()));
        QCOMPARE(canvas.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // A turn has to undo the old setting as well as make the new one: the horizontal bar was
        // off while the canvas was vertical and must become available again.
        QCOMPARE(canvas.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

        QtMaterialCanvas across(Qt::Horizontal);
        QCOMPARE(across.orientation(), Qt::Horizontal);
        QCOMPARE(across.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    void snackbarDefaults()
    {
        QtMaterialSnackbar bar;
        QCOMPARE(bar.autoHideDuration(), 3000);
        QVERIFY(!bar.clickToDismissMode());
        // The bar reverses the page's colours: the theme's text colour is its background and the
        // canvas colour its text.
        QCOMPARE(bar.backgroundColor(), QtMaterialStyle::themeColor(Material::TextColor));
        QCOMPARE(bar.textColor(), QtMaterialStyle::themeColor(Material::CanvasColor));
        QCOMPARE(bar.state(), QtMaterialSnackbar::Idle);
        QVERIFY(bar.isHidden());
    }

    // A new message takes the bar at once: stale ones never queue up behind it.
    void snackbarShowsTheNewestMessage()
    {
        QWidget window;
        window.resize(400, 300);
        auto *bar = new QtMaterialSnackbar(&window);
        // A minute is far longer than the test takes, so the bar cannot hide by itself in the
        // middle of the checks.
        bar->setAutoHideDuration(60000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy shown(bar, &QtMaterialSnackbar::messageShown);
        QSignalSpy hidden(bar, &QtMaterialSnackbar::messageHidden);

        bar->addMessage(QStringLiteral("first"));
        // Added before the event loop runs again, so the first message is replaced while it is
        // still sliding in. The pending count stays 0 because the second took the bar and did not
        // wait.
        bar->addMessage(QStringLiteral("second"));
        QCOMPARE(bar->state(), QtMaterialSnackbar::SlidingIn);
        QCOMPARE(bar->currentMessage(), QStringLiteral("second"));
        QCOMPARE(bar->pendingCount(), 0);
        QTRY_COMPARE(bar->state(), QtMaterialSnackbar::Shown);

        // Also while shown, and while sliding out.
        bar->addMessage(QStringLiteral("third"));
        QCOMPARE(bar->currentMessage(), QStringLiteral("third"));
        bar->dismiss();
        QCOMPARE(bar->state(), QtMaterialSnackbar::SlidingOut);
        // A message takes its duration when it is added, so the 30 ms apply to the fourth one and
        // let it run out while the test waits.
        bar->setAutoHideDuration(30);
        bar->addMessage(QStringLiteral("fourth"));
        QCOMPARE(bar->state(), QtMaterialSnackbar::SlidingIn);
        QCOMPARE(bar->currentMessage(), QStringLiteral("fourth"));

        QTRY_COMPARE_WITH_TIMEOUT(bar->state(), QtMaterialSnackbar::Idle, 5000);
        // Replaced messages count too: each of the four is reported shown once and hidden once, in
        // the order they were added, although the first was never fully up.
        QCOMPARE(shown.count(), 4);
        QCOMPARE(hidden.count(), 4);
        QCOMPARE(hidden.at(0).at(0).toString(), QStringLiteral("first"));
        QCOMPARE(hidden.at(3).at(0).toString(), QStringLiteral("fourth"));
        QCOMPARE(bar->pendingCount(), 0);
        QVERIFY(bar->currentMessage().isEmpty());
        QVERIFY(bar->isHidden());
    }

    void snackbarMessageKeepsItsLook()
    {
        QWidget window;
        window.resize(400, 300);
        auto *bar = new QtMaterialSnackbar(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        bar->setAutoHideDuration(60000);
        bar->setBackgroundColor(Qt::red);
        bar->addMessage(QStringLiteral("Failed To Get Remark!"));
        QTRY_COMPARE(bar->state(), QtMaterialSnackbar::Shown);
        bar->setBackgroundColor(Qt::green);
        bar->setAutoHideDuration(10);

        // Changed settings do not repaint the message shown: it keeps its red and its duration.
        QTest::qWait(50);
        // The wait was longer than the new 10 ms, so a bar that took up the changed duration would
        // have begun to slide out by now.
        QCOMPARE(bar->state(), QtMaterialSnackbar::Shown);
        const QImage face = bar->grab().toImage();
        // Sampled 4 pixels from the left edge at half height, on the bar's background beside its
        // text.
        QCOMPARE(face.pixelColor(4, face.height() / 2), QColor(Qt::red));
        QCOMPARE(bar->backgroundColor(), QColor(Qt::green));

        // On the parent's bottom edge, centred.
        QVERIFY(bar->geometry().bottom() < window.height());
        // Centres are whole pixels, so an odd and an even width can differ by one even when the
        // bar is placed exactly.
        QVERIFY(qAbs(bar->geometry().center().x() - window.rect().center().x()) <= 1);

        // The next message brings its own green and short duration.
        bar->addMessage(QStringLiteral("Success!"));
        const QImage second = bar->grab().toImage();
        // Nothing waits between adding the message and taking this picture, so the new colour has
        // to be in place at once.
        QCOMPARE(second.pixelColor(4, second.height() / 2), QColor(Qt::green));
        QTRY_COMPARE_WITH_TIMEOUT(bar->state(), QtMaterialSnackbar::Idle, 5000);
    }

    // Buttons along the bottom edge, where the bar would rise: it stands
    // above them, and a click on a button still reaches the button.
    void snackbarNeverCoversAButton()
    {
        QWidget window;
        window.resize(400, 300);
        auto *layout = new QVBoxLayout(&window);
        // The stretch takes all the spare height and pushes the buttons to the bottom edge, which
        // is the bar's usual place.
        layout->addStretch(1);
        auto *row = new QHBoxLayout;
        QList<QPushButton *> buttons;
        for (const char *text : {"Read", "Save", "Close"}) {
            buttons << new QPushButton(QString::fromLatin1(text), &window);
            row->addWidget(buttons.constLast());
        }
        layout->addLayout(row);
        auto *bar = new QtMaterialSnackbar(&window);
        bar->setAutoHideDuration(60000);
        bar->setClickToDismissMode(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Asks which child lies at the centre of each button, as a click there would. childAt()
        // respects masks and passes over widgets that are transparent to the mouse, so this checks
        // who gets the click and not who is painted on top.
        const auto coversNothing = [&]() {
            for (QPushButton *button : qAsConst(buttons)) {
                const QPoint centre = button->geometry().center();
                if (window.childAt(centre) != button)
                    return false;
            }
            return true;
        };
        bar->addMessage(QStringLiteral("Failed To Get Remark!"));
        // Neither while it slides in nor once it is up.
        for (int i = 0; i < 20 && bar->state() == QtMaterialSnackbar::SlidingIn; ++i) {
            // Checked again every 10 ms while the bar moves, for 20 rounds at most. The cap keeps
            // the loop finite, and the state is polled for once more afterwards.
            QVERIFY(coversNothing());
            QTest::qWait(10);
        }
        QTRY_COMPARE(bar->state(), QtMaterialSnackbar::Shown);
        QVERIFY(coversNothing());
        for (QPushButton *button : qAsConst(buttons))
            QVERIFY(!bar->geometry().intersects(button->geometry()));
        QVERIFY(bar->geometry().top() >= 0);

        QSignalSpy clicked(buttons[1], &QPushButton::clicked);
        // Sent to the window and not to the button, so that Qt finds the receiver itself. A click
        // sent to the button directly would pass even with the bar on top. The buttons are direct
        // children, so their geometry is already in window coordinates.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, buttons[1]->geometry().center());
        QCOMPARE(clicked.count(), 1);
        // Dismiss mode is on, so a click that reached the bar would have sent it sliding out.
        QCOMPARE(bar->state(), QtMaterialSnackbar::Shown);

        // With no room left beside the buttons, clicks pass through the bar.
        window.resize(400, buttons[0]->height() + 4);
        // The resize leaves layout work pending, and the button's position is read for the next
        // click, so that work has to be done first.
        QCoreApplication::processEvents();
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, buttons[1]->geometry().center());
        QCOMPARE(clicked.count(), 2);
    }

    // A button its layout squeezed below nothing (a page laid out in less
    // room than it asks) covers nothing: the bar is placed all the same, as
    // over no button. Placing it never ending would hang the whole program,
    // so a watch on another thread ends it with words.
    void snackbarOverASqueezedButton_data()
    {
        QTest::addColumn<QRect>("squeezed");
        // In such a rectangle the far edge lies before the near one: with top 280 and height -8
        // the bottom is 280 - 8 - 1 = 271. A placement that moves the bar above a button step by
        // step must not rely on the bottom lying below the top.
        QTest::newRow("height -8 where the bar rests") << QRect(54, 280, 57, -8);
        QTest::newRow("width -5 where the bar rests") << QRect(150, 250, -5, 20);
    }

    void snackbarOverASqueezedButton()
    {
        QFETCH(QRect, squeezed);
        QWidget window;
        // The height of 300 fixes the last check: with a margin of 12 the bar's bottom row is 300
        // - 12 - 1 = 287, as QRect counts the last row inside the rectangle.
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Two, one just over the other, as a squeezed column of scenes.
        for (int i = 0; i < 2; ++i) {
            auto *box = new QCheckBox(QStringLiteral("Scene"), &window);
            // Shown first: a layout squeezes a widget already shown.
            box->show();
            // The second box lies 2 pixels below the first, so moving the bar clear of one brings
            // it to the other.
            box->setGeometry(squeezed.translated(0, 2 * i));
        }
        auto *bar = new QtMaterialSnackbar(&window);
        bar->setAutoHideDuration(60000);

        std::mutex mutex;
        std::condition_variable ended;
        bool placed = false;
        // Placement runs on the main thread, so an endless loop there would also stop QTRY_COMPARE
        // from timing out. This thread waits up to 30 seconds for the flag and ends the program if
        // it is not set. The predicate covers a wake-up without cause and a flag set before the
        // wait begins.
        std::thread watch([&] {
            std::unique_lock<std::mutex> lock(mutex);
            if (!ended.wait_for(lock, std::chrono::seconds(30), [&] { return placed; }))
                qFatal("the message bar over a squeezed button was never placed: its placement does not end");
        });
        // Runs on every way out, including a failed check that returns early, since destroying a
        // thread that was not joined ends the program. It is declared after the mutex, the
        // condition and the flag, so it finishes before they go.
        const auto stopWatch = qScopeGuard([&] {
            {
                // The inner block gives the lock back before the join. The watch needs the mutex
                // to wake and return, so joining with it still held would block both threads.
                std::lock_guard<std::mutex> lock(mutex);
                placed = true;
            }
            ended.notify_one();
            watch.join();
        });
        bar->addMessage(QStringLiteral("Failed To Get Scene!"));
        QTRY_COMPARE(bar->state(), QtMaterialSnackbar::Shown);
        // At the bottom, its margin of 12 below it.
        QCOMPARE(bar->geometry().bottom(), window.height() - 12 - 1);
    }

    // A page left while its bar slides (its tab changed) shows the bar in
    // its place when it comes back, sized for the message it holds then.
    void snackbarPlacedWhenItsPageShowsAgain()
    {
        QWidget window;
        window.resize(600, 400);
        // The bar sits on a page inside the window, so the page can be hidden as a tab page is
        // while the window stays up.
        auto *page = new QWidget(&window);
        page->setGeometry(0, 0, 600, 400);
        auto *bar = new QtMaterialSnackbar(page);
        bar->setAutoHideDuration(60000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // At rest means inside the page, at most 20 pixels from its bottom edge, centred to within
        // a pixel and without a mask, as a mask would still cut off part of the bar.
        const auto restsAtTheBottom = [&]() {
            const QRect placed = bar->geometry();
            return placed.bottom() < page->height() && page->height() - placed.bottom() <= 20
                && qAbs(placed.center().x() - page->width() / 2) <= 1 && bar->mask().isEmpty();
        };
        bar->addMessage(QStringLiteral("Read"));
        QCOMPARE(bar->state(), QtMaterialSnackbar::SlidingIn);
        page->hide();
        // The state has to go on to Shown while the page is hidden, so it may not depend on the
        // bar being painted.
        QTRY_COMPARE(bar->state(), QtMaterialSnackbar::Shown);
        const int shortWidth = bar->width();
        // The page's size and the message both change while nothing is visible, so the position
        // and width worked out earlier no longer fit when the page returns.
        page->resize(500, 300);
        bar->addMessage(QStringLiteral("Failed To Get Back Color Setting! Please read the device again and check it."));
        page->show();
        QCoreApplication::processEvents();
        QVERIFY(restsAtTheBottom());
        QVERIFY(bar->width() > shortWidth);

        // A shorter message takes a narrower bar again; a larger font a wider one.
        const int longWidth = bar->width();
        bar->addMessage(QStringLiteral("Read"));
        // Compared without processing events, so the bar has to be resized as part of taking the
        // message.
        QVERIFY(bar->width() < longWidth);
        bar->addMessage(QStringLiteral("Failed To Get Back Color Setting!"));
        const int before = bar->width();
        // Number 1 is the 60-point font. Unlike the background colour and the duration, the font
        // size acts on the message already shown, and the bar must be placed anew for it.
        bar->setFontSize(1);
        QVERIFY(bar->width() > before);
        QVERIFY(restsAtTheBottom());
    }

    void snackbarClickToDismiss_data()
    {
        QTest::addColumn<bool>("dismissMode");
        QTest::addColumn<int>("after");
        // The second column is the state expected right after the click. The minute-long duration
        // set in the test leaves the click as the sole cause of a change.
        QTest::newRow("dismiss mode") << true << int(QtMaterialSnackbar::SlidingOut);
        QTest::newRow("no dismiss mode") << false << int(QtMaterialSnackbar::Shown);
    }

    void snackbarClickToDismiss()
    {
        QFETCH(bool, dismissMode);
        QFETCH(int, after);
        QWidget window;
        window.resize(400, 300);
        auto *bar = new QtMaterialSnackbar(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        bar->setAutoHideDuration(60000);
        bar->setClickToDismissMode(dismissMode);
        bar->addMessage(QStringLiteral("Get Remark (Time Out)!"));
        // The mode is the message's: changing it later does not matter.
        bar->setClickToDismissMode(!dismissMode);
        // The click has to wait until the bar is fully up, as its state would otherwise be
        // SlidingIn whichever mode is tested.
        QTRY_COMPARE(bar->state(), QtMaterialSnackbar::Shown);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->rect().center());
        QCOMPARE(int(bar->state()), after);
    }

    void snackbarWaitsForParent()
    {
        QWidget window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *bar = new QtMaterialSnackbar;
        bar->addMessage(QStringLiteral("queued"));
        QCOMPARE(bar->state(), QtMaterialSnackbar::Idle);
        // Without a parent there is nowhere to show the message, so here it does wait in the queue
        // and the bar stays idle.
        QCOMPARE(bar->pendingCount(), 1);
        QVERIFY(!bar->isVisible());

        bar->setParent(&window);
        // Getting a parent has to start the waiting message by itself. Qt hides a widget when its
        // parent changes, so the bar must also show itself again, as a child and not as a window.
        QCOMPARE(bar->state(), QtMaterialSnackbar::SlidingIn);
        QCOMPARE(bar->currentMessage(), QStringLiteral("queued"));
        QVERIFY(bar->isVisible());
        QVERIFY(!bar->isWindow());
    }

    void flatButtonPresets_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("role");
        QTest::newRow("0") << 0 << int(Material::FlatButton) << int(Material::DefaultRole);
        // The rows fit groups of three: preset / 3 picks flat, outlined, contained or checkable,
        // and preset % 3 picks the default, primary or secondary role. Preset 5 gives 1 and 2,
        // outlined and secondary; preset 11 gives 3 and 2, checkable and secondary.
        QTest::newRow("4") << 4 << int(Material::OutlinedButton) << int(Material::PrimaryRole);
        QTest::newRow("5 cancel") << 5 << int(Material::OutlinedButton) << int(Material::SecondaryRole);
        QTest::newRow("7 action") << 7 << int(Material::ContainedButton) << int(Material::PrimaryRole);
        QTest::newRow("9") << 9 << int(Material::CheckableButton) << int(Material::DefaultRole);
        QTest::newRow("11") << 11 << int(Material::CheckableButton) << int(Material::SecondaryRole);
        // Numbers outside 0 to 11 fall back to preset 0 and are not clamped to the nearest one, so
        // 12 is flat and not checkable.
        QTest::newRow("12 out of range") << 12 << int(Material::FlatButton) << int(Material::DefaultRole);
        QTest::newRow("-1 out of range") << -1 << int(Material::FlatButton) << int(Material::DefaultRole);
    }

    void flatButtonPresets()
    {
        QFETCH(int, preset);
        QFETCH(int, type);
        QFETCH(int, role);
        QtMaterialFlatButton button(QStringLiteral("Save"), preset);
        QCOMPARE(int(button.buttonType()), type);
        QCOMPARE(int(button.role()), role);
        QCOMPARE(button.isCheckable(), type == Material::CheckableButton);
    }

    void flatButtonIsAPushButton()
    {
        QWidget window;
        auto *save = new QtMaterialFlatButton(QStringLiteral("Save"), 7, &window);
        save->setIcon(drawnIcon());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The page's busy lock finds it among the push buttons.
        QCOMPARE(window.findChildren<QPushButton *>().size(), 1);
        // Preset 7 is contained and primary, so the button is filled with the primary colour and
        // written in the colour meant for text on it.
        QCOMPARE(save->backgroundColor(), QtMaterialStyle::themeColor(Material::PrimaryColor));
        QCOMPARE(save->foregroundColor(), QtMaterialStyle::themeColor(Material::PrimaryTextColor));
        QVERIFY(save->sizeHint().width() > save->iconSize().width());
        QSignalSpy clicked(save, &QAbstractButton::clicked);
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);

        save->setEnabled(false);
        // The foreground is worked out from the enabled state when asked for, or updated with it,
        // so the disabled colour shows at once. The click that follows must leave the count at 1.
        QCOMPARE(save->foregroundColor(), QtMaterialStyle::themeColor(Material::DisabledColor));
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    void iconButton()
    {
        QWidget window;
        auto *close = new QtMaterialIconButton(drawnIcon(), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(close->color(), QtMaterialStyle::themeColor(Material::TextColor));
        QCOMPARE(close->iconSize(), QSize(24, 24));
        close->setColor(Qt::white);
        QCOMPARE(close->color(), QColor(Qt::white));
        // It is a button but not a push button, so a search for QPushButton children, like the one
        // in the flat button's test, does not find it.
        QVERIFY(!qobject_cast<QPushButton *>(close));
        QSignalSpy clicked(close, &QAbstractButton::clicked);
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    void checkBoxAndSwitchToggle_data()
    {
        QTest::addColumn<bool>("isSwitch");
        QTest::newRow("check box") << false;
        QTest::newRow("switch") << true;
    }

    void checkBoxAndSwitchToggle()
    {
        QFETCH(bool, isSwitch);
        QWidget window;
        // The two branches have different pointer types, so one is cast to the common base to give
        // the expression a single type.
        QAbstractButton *button = isSwitch ? static_cast<QAbstractButton *>(new QtMaterialSwitch(QStringLiteral("On"), &window))
                                           : new QtMaterialCheckBox(QStringLiteral("Hide"), &window);
        // No layout sizes the button here. Its preferred size puts the centre, where mouseClick()
        // presses, on the control.
        button->resize(button->sizeHint());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(button->isCheckable());
        QVERIFY(!button->isChecked());
        QSignalSpy toggled(button, &QAbstractButton::toggled);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(button->isChecked());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isChecked());
        // One signal for each of the two clicks; a click that also set the state a second time
        // must not be counted twice.
        QCOMPARE(toggled.count(), 2);
        // Pages set the state without a click and still hear of it.
        button->setChecked(true);
        QCOMPARE(toggled.count(), 3);
    }

    void checkBoxLabelSide()
    {
        QtMaterialCheckBox box(QStringLiteral("Lights"));
        QCOMPARE(box.labelPosition(), QtMaterialCheckable::LabelPositionRight);
        box.setLabelPosition(QtMaterialCheckable::LabelPositionLeft);
        QCOMPARE(box.labelPosition(), QtMaterialCheckable::LabelPositionLeft);
        QtMaterialCheckBox bare;
        QVERIFY(bare.text().isEmpty());
        // The width includes the label, so a box without text has to ask for less than one with
        // it.
        QVERIFY(bare.sizeHint().width() < box.sizeHint().width());
    }

    void radioButtonsAreExclusive()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *local = new QtMaterialRadioButton(QStringLiteral("Local"));
        auto *server = new QtMaterialRadioButton(QStringLiteral("Server"));
        layout->addWidget(local);
        layout->addWidget(server);
        // The group does not own its buttons; the window does. Declared after the window, it goes
        // first, while the buttons still exist.
        QButtonGroup group;
        group.setExclusive(true);
        group.addButton(local, 0);
        group.addButton(server, 1);
        local->setChecked(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTest::mouseClick(server, Qt::LeftButton);
        QCOMPARE(group.checkedId(), 1);
        QVERIFY(!local->isChecked());
        // Clicking the checked one keeps it checked.
        QTest::mouseClick(server, Qt::LeftButton);
        QCOMPARE(group.checkedId(), 1);

        // Siblings outside a group exclude each other too.
        QWidget loose;
        auto *a = new QtMaterialRadioButton(QStringLiteral("A"), &loose);
        auto *b = new QtMaterialRadioButton(QStringLiteral("B"), &loose);
        // These two have no group, so having the same parent is what makes them exclusive. The
        // change is made in code without a click, and the window is never shown.
        a->setChecked(true);
        b->setChecked(true);
        QVERIFY(!a->isChecked());
    }

    void slider()
    {
        QWidget window;
        auto *slider = new QtMaterialSlider(&window);
        // The width of 218 gives the positions used below: 0 and 217 are the first and last pixel,
        // and 109 is half of 218.
        slider->resize(218, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 99);

        slider->setRange(0, 100);
        QSignalSpy changed(slider, &QAbstractSlider::valueChanged);
        slider->setValue(40);
        slider->setValue(40);
        // Setting 40 a second time changes nothing, so there is a single signal. The 500 after it
        // is cut to the maximum of 100.
        QCOMPARE(changed.count(), 1);
        slider->setValue(500);
        QCOMPARE(slider->value(), 100);

        // Press at the track's ends and middle.
        QCOMPARE(slider->valueAt(QPoint(0, 15)), 0);
        QCOMPARE(slider->valueAt(QPoint(217, 15)), 100);
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(109, 15));
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(109, 15));
        // A press on the track moves the slider straight to that place and not by a page step: 109
        // of 218 pixels is half of 0..100, hence 50.
        QCOMPARE(slider->value(), 50);

        // Vertical sliders grow upwards.
        slider->setOrientation(Qt::Vertical);
        slider->resize(30, 218);
        // y grows downwards on the screen, so the top pixel has to give the maximum and the bottom
        // one the minimum.
        QCOMPARE(slider->valueAt(QPoint(15, 0)), 100);
        QCOMPARE(slider->valueAt(QPoint(15, 217)), 0);
    }

    void tabs()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *tabs = new QtMaterialTabs;
        layout->addWidget(tabs);
        QSignalSpy changed(tabs, &QtMaterialTabs::currentChanged);
        // With no tabs there is no current one, which reads as -1.
        QCOMPARE(tabs->currentIndex(), -1);
        tabs->addTab(QStringLiteral("Lighting"), drawnIcon());
        tabs->addTab(QStringLiteral("Curtain"), drawnIcon());
        tabs->addTab(QStringLiteral("AC"));
        window.resize(500, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The first tab becomes current quietly.
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->currentIndex(), 0);
        // The spy was there before the first tab was added, so it would have caught a signal from
        // that first automatic choice.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(tabs->tabText(1), QStringLiteral("Curtain"));
        QVERIFY(tabs->tabText(3).isEmpty());

        // Selecting the current tab still announces it.
        tabs->setCurrentTab(0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).toInt(), 0);
        tabs->setCurrentTab(2);
        QCOMPARE(tabs->currentIndex(), 2);
        QCOMPARE(changed.last().at(0).toInt(), 2);
        tabs->setCurrentTab(3);
        tabs->setCurrentTab(-1);
        // Three tabs have the numbers 0 to 2, so 3 and -1 are ignored: no signal, and tab 2 stays
        // current.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(tabs->currentIndex(), 2);

        // A click on a tab picks it.
        auto *curtain = tabs->findChildren<QtMaterialTab *>().at(1);
        QTest::mouseClick(curtain, Qt::LeftButton, Qt::NoModifier, curtain->rect().center());
        // Polled for, because the tab may become current only some time after the click returns.
        QTRY_COMPARE(tabs->currentIndex(), 1);
        QCOMPARE(changed.last().at(0).toInt(), 1);
        QVERIFY(curtain->isActive());
    }

    void busyIndicator()
    {
        QWidget window;
        window.resize(200, 200);
        auto *busy = new BusyIndicator(&window);
        busy->resize(40, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!busy->isAnimated());
        // Its parent has just been shown, which would show an ordinary child too, so the idle
        // indicator has to keep itself hidden.
        QVERIFY(!busy->isVisible());
        // Clicks pass through the indicator, so it can lie over controls without blocking them.
        QVERIFY(busy->testAttribute(Qt::WA_TransparentForMouseEvents));

        busy->setColor(Qt::green);
        QCOMPARE(busy->color(), QColor(Qt::green));
        busy->startAnimation();
        QVERIFY(busy->isAnimated());
        QVERIFY(busy->isVisible());
        // More than one colour in the picture shows that the indicator draws something and is not
        // just an empty visible widget.
        QVERIFY(distinctColours(busy->grab().toImage()) > 1);
        // Starting twice is harmless; one stop ends it.
        busy->startAnimation();
        // The two starts are not counted against each other: running is a yes or no state, and
        // this single stop ends it.
        busy->stopAnimation();
        QVERIFY(!busy->isAnimated());
        QVERIFY(!busy->isVisible());

        busy->setDisplayedWhenStopped(true);
        // The setting acts at once on an indicator that is already stopped: it appears but does
        // not start to turn.
        QVERIFY(busy->isVisible());
        QVERIFY(!busy->isAnimated());
    }

    // A picture of the kit for people to look at.
    void screenshot()
    {
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        // 38, 52, 64 is 0x26, 0x34, 0x40, the background the canvas paints, so the window and the
        // canvas match in the picture.
        pal.setColor(QPalette::Window, QColor(38, 52, 64));
        window.setPalette(pal);
        auto *grid = new QGridLayout(&window);
        grid->setSpacing(12);

        // Most parts are created without a parent; adding them to a layout gives them one, which
        // then deletes them.
        auto *tabs = new QtMaterialTabs;
        tabs->addTab(QStringLiteral("Lighting"), drawnIcon());
        tabs->addTab(QStringLiteral("Curtain"), drawnIcon());
        tabs->addTab(QStringLiteral("AC"), drawnIcon());
        grid->addWidget(tabs, 0, 0, 1, 3);

        auto *box = new QtMaterialGroupBox(QStringLiteral("Room"));
        auto *boxGrid = new QGridLayout(box);
        boxGrid->addWidget(new QtMaterialLabel(QStringLiteral("Room Name")), 0, 0);
        boxGrid->addWidget(new QtMaterialLineEdit(QStringLiteral("Kitchen")), 0, 1);
        boxGrid->addWidget(new QtMaterialLabel(QStringLiteral("Type")), 1, 0);
        auto *combo = new QtMaterialComboBox;
        combo->addItems({QStringLiteral("On/Off"), QStringLiteral("Dimmer")});
        boxGrid->addWidget(combo, 1, 1);
        auto *check = new QtMaterialCheckBox(QStringLiteral("Hide Room Temperature"));
        check->setTextColor(Qt::white);
        check->setChecked(true);
        boxGrid->addWidget(check, 2, 0, 1, 2);
        auto *radio = new QtMaterialRadioButton(QStringLiteral("Panel"));
        radio->setTextColor(Qt::white);
        radio->setChecked(true);
        boxGrid->addWidget(radio, 3, 0);
        auto *ir = new QtMaterialRadioButton(QStringLiteral("IR"));
        ir->setTextColor(Qt::white);
        boxGrid->addWidget(ir, 3, 1);
        auto *toggle = new QtMaterialSwitch(QStringLiteral("Exchange The Command"));
        toggle->setTextColor(Qt::white);
        toggle->setChecked(true);
        boxGrid->addWidget(toggle, 4, 0, 1, 2);
        auto *slider = new QtMaterialSlider;
        slider->setValue(60);
        boxGrid->addWidget(slider, 5, 0, 1, 2);

        auto *canvas = new QtMaterialCanvas;
        // Lets the box grow to the canvas's width; otherwise it would stay at its own preferred
        // size.
        canvas->setWidgetResizable(true);
        canvas->setWidget(box);
        // Done after setWidget(), because a scroll area turns on background filling for the widget
        // it is given. Left on, the box would paint its own colour over the canvas.
        box->setAutoFillBackground(false);
        grid->addWidget(canvas, 1, 0, 1, 3);

        auto *cancel = new QtMaterialFlatButton(QStringLiteral("Cancel"), 5);
        auto *save = new QtMaterialFlatButton(QStringLiteral("Save"), 7);
        save->setIcon(drawnIcon());
        auto *close = new QtMaterialIconButton(drawnIcon());
        close->setColor(Qt::white);
        grid->addWidget(cancel, 2, 0);
        grid->addWidget(save, 2, 1);
        grid->addWidget(close, 2, 2, Qt::AlignRight);
        // Room for the message bar below the buttons.
        grid->setRowMinimumHeight(3, 64);

        // Not part of the grid: it is placed by hand in the corner, and being created after the
        // tabs it lies above them.
        auto *busy = new BusyIndicator(&window);
        busy->setColor(Qt::green);
        busy->setGeometry(10, 10, 32, 32);
        auto *bar = new QtMaterialSnackbar(&window);
        // Long enough for the bar to be still up when the picture is taken.
        bar->setAutoHideDuration(60000);
        bar->setBackgroundColor(Qt::green);
        bar->setTextColor(Qt::black);

        window.resize(520, 620);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        busy->startAnimation();
        bar->addMessage(QStringLiteral("Success!"));
        QTRY_COMPARE(bar->state(), QtMaterialSnackbar::Shown);

        const QImage image = window.grab().toImage();
        // More than ten colours among the sampled pixels rules out a blank or barely drawn window.
        // The finer look is left to the person who opens the saved picture.
        QVERIFY(distinctColours(image) > 10);
        const QString path = TestEnv::screenshotPath(QStringLiteral("materialwidgets.png"));
        QVERIFY(image.save(path));
        qInfo("Kit screenshot: %s", qPrintable(path));
    }
};

QTEST_MAIN(TestMaterialWidgets)
#include "tst_materialwidgets.moc"
