// The mood-picture grids: start pictures and names, setPictures with short,
// exact and long lists, and dragging one cell's picture onto another.
#include "dragorvelpicturectrl.h"
#include "globals.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Drives the 18-cell and 12-cell mood grids with simulated mouse presses and releases, then reads
// back the picture list, the cell labels, the description, the dataChanged count and the recorded
// prompts. Each test row gets a freshly shown 18-cell grid from init(); tests of the 12-cell grid
// build their own. Most tests call setPictures() first, because a drag swaps entries of that list
// and does nothing while it is too short. One numbering runs through all expectations: cell 0
// starts with picture 13, and picture n takes name n - 13.
QStringList numbered(int first, int count)
{
    QStringList pictures;
    // numbered(13, 18) gives "13.jpg" to "30.jpg". One-digit numbers are padded, 5 becoming
    // "05.jpg", and a count of 0 gives an empty list.
    for (int i = 0; i < count; ++i)
        pictures << QString::asprintf("%02d.jpg", first + i);
    return pictures;
}

// The number in a name is its index, so a cell's text tells which entry was looked up: "Mood 7" on
// a cell means picture 20.
QStringList names(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("Mood %1").arg(i);
    return list;
}

// Qt::ReturnByValue picks the pixmap() overload that returns an object, not a pointer, so a label
// without a picture gives a null image here.
QImage shown(const MoodPictureGrid &grid, int cell)
{
    return grid.pictureLabel(cell)->pixmap(Qt::ReturnByValue).toImage();
}

// The highlight of a cell shows as the text colour of its name, so tests compare this with the
// colour of a cell not taking part in the drag.
QColor nameColour(const MoodPictureGrid &grid, int cell)
{
    return grid.nameLabel(cell)->palette().color(QPalette::WindowText);
}

// The geometry is relative to the label's parent; the result is a point of the grid, the form
// drag() takes, as long as the label is a direct child of the grid.
QPoint centreOf(const MoodPictureGrid &grid, int cell)
{
    return grid.pictureLabel(cell)->geometry().center();
}

// Press on one cell's picture and release where the mouse is then; the
// release goes to the pressed picture, as the mouse grab does, and reaches
// the grid from there.
void drag(MoodPictureGrid &grid, int from, const QPoint &to, Qt::MouseButton pressButton = Qt::LeftButton,
          Qt::MouseButton releaseButton = Qt::LeftButton)
{
    QWidget *source = grid.pictureLabel(from);
    QTest::mousePress(source, pressButton, Qt::NoModifier, source->rect().center());
    // The target is given in grid coordinates and mapped into the pressed picture, where it may be
    // negative or beyond the picture's size. QTest replaces a null point by the widget's centre,
    // so a target mapping to exactly (0, 0) would be released in the middle instead.
    QTest::mouseRelease(source, releaseButton, Qt::NoModifier, source->mapFrom(&grid, to));
}

} // namespace

class TestMoodGrids : public QObject
{
    Q_OBJECT

    std::unique_ptr<DragOrvelPictureCtrl> grid;

private slots:
    void initTestCase()
    {
        TestEnv::isolate();
        buildGlobalPalettes();
        // Prompts are answered with Ok at once, so a refused list cannot leave a test waiting for
        // a user.
        UserPrompt::setResponder([](const UserPrompt::Request &) {
            UserPrompt::Answer answer;
            answer.button = QMessageBox::Ok;
            return answer;
        });
    }

    // Runs before each data row as well as each plain test, but after the _data function, where
    // the grid is still null. Waiting for exposure gives the cells their laid-out positions, which
    // the drags rely on.
    void init()
    {
        grid = std::make_unique<DragOrvelPictureCtrl>(nullptr);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    }

    void cleanup()
    {
        grid.reset();
    }

    void freshGrid()
    {
        // The start pictures are only displayed; the list behind them is empty until
        // setPictures(), which is why a drag on a fresh grid has nothing to swap.
        QVERIFY(grid->pictures().isEmpty());
        for (int cell = 0; cell < 18; ++cell) {
            const QString path = QString::asprintf(":/myImages/jpg/orvel_moods/%02d.jpg", cell + 13);
            const QImage picture(path);
            // Without this check a missing resource would go unnoticed: a null picture would equal
            // a cell that failed to load the same file.
            QVERIFY2(!picture.isNull(), qPrintable(path));
            // A pixmap may hold its pixels in another format than the decoded file, so the file is
            // converted to the cell's format before comparing.
            QCOMPARE(shown(*grid, cell), picture.convertToFormat(shown(*grid, cell).format()));
            QCOMPARE(grid->nameLabel(cell)->text(), QString::number(cell + 1));
            QCOMPARE(grid->pictureLabel(cell)->size(), QSize(80, 107));
        }
        DragOrvelPictureNewCtrl newer(nullptr);
        QCOMPARE(newer.cellCount(), 12);
        for (int cell = 0; cell < 12; ++cell) {
            const QImage picture(QString::asprintf(":/myImages/jpg/orvel_moods_new/%02d.jpg", cell + 13));
            QVERIFY(!picture.isNull());
            QCOMPARE(shown(newer, cell), picture.convertToFormat(shown(newer, cell).format()));
            QCOMPARE(newer.pictureLabel(cell)->size(), QSize(128, 128));
        }
        QStringList headings;
        // findChildren() returns the labels in the order of the child tree, so the comparison
        // below checks the order of the page headings as well as their texts.
        for (QLabel *label : newer.findChildren<QLabel *>()) {
            if (label->text().startsWith(QLatin1String("Page")))
                headings << label->text();
        }
        QCOMPARE(headings, QStringList({"Page 1", "Page 2", "Page 3", "Page 4"}));
    }

    void settingPictures_data()
    {
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<int>("nameCount");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("cellNames");   // of cells 0 and 1

        QStringList swapped = numbered(13, 18);
        // Cell 0 now holds picture 20, and 20 - 13 = 7 gives "Mood 7"; cell 1 still holds 14 and
        // shows "Mood 1". A name thus follows its picture, not its cell.
        swapped.swapItemsAt(0, 7);   // "20.jpg", "14.jpg", ...
        QTest::newRow("18 pictures") << swapped << 18 << true << QStringList{"Mood 7", "Mood 1"};
        QTest::newRow("20 pictures, first 18 shown") << numbered(13, 20) << 18 << true << QStringList{"Mood 0", "Mood 1"};
        QTest::newRow("17 pictures") << numbered(13, 17) << 18 << false << QStringList{"1", "2"};
        // Too few names refuse the list just as too few pictures do, and the cells keep their
        // start names "1" and "2".
        QTest::newRow("17 names") << numbered(13, 18) << 17 << false << QStringList{"1", "2"};
        QStringList outside = numbered(13, 18);
        // 35 - 13 = 22 is past the last of 18 names and 5 - 13 = -8 is before the first; both
        // leave the name empty without the list being refused.
        outside[0] = QStringLiteral("35.jpg");
        outside[1] = QStringLiteral("05.jpg");
        QTest::newRow("numbers outside the names") << outside << 18 << true << QStringList{"", ""};
    }

    void settingPictures()
    {
        QFETCH(QStringList, pictures);
        QFETCH(int, nameCount);
        QFETCH(bool, shown);
        QFETCH(QStringList, cellNames);
        // Setting the responder again also starts the record of prompts afresh: both rows with 17
        // entries expect exactly one.
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Ok, {}}; });
        // The fetched bool named shown hides the helper function, so the helper has to be called
        // with the leading ::.
        const QImage before = ::shown(*grid, 0);
        grid->setPictures(pictures, names(nameCount));
        // The list is stored as given in every case: all 20 entries when only 18 are displayed,
        // and also the 17 of a refused call, although the cells do not change.
        QCOMPARE(grid->pictures(), pictures);
        QCOMPARE(QStringList({grid->nameLabel(0)->text(), grid->nameLabel(1)->text()}), cellNames);
        QCOMPARE(grid->nameLabel(0)->textFormat(), Qt::PlainText);   // names from the device
        const QList<UserPrompt::Request> asked = UserPrompt::asked();
        if (shown) {
            QVERIFY(asked.isEmpty());
            const QImage expected(QStringLiteral(":/myImages/jpg/orvel_moods/") + pictures.first());
            // Only the presence of a picture is compared, because "35.jpg" and "05.jpg" need not
            // exist as resources; the cell must then be empty too.
            QCOMPARE(::shown(*grid, 0).isNull(), expected.isNull());
        } else {
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked.first().kind, UserPrompt::Kind::Warning);
            QCOMPARE(asked.first().title, QStringLiteral("warning"));
            QCOMPARE(asked.first().text,
                     QStringLiteral("Data have not been read yet,it can not be modified,Please read again!"));
            QCOMPARE(::shown(*grid, 0), before);
        }
    }

    void dragSwaps()
    {
        grid->setPictures(numbered(13, 18), names(18));
        // The spy is attached after setPictures(), so it counts signals from the drags alone.
        QSignalSpy changed(grid.get(), &MoodPictureGrid::dataChanged);
        const QColor normal = nameColour(*grid, 5);
        drag(*grid, 2, centreOf(*grid, 7));
        QCOMPARE(changed.size(), 1);
        QStringList expected = numbered(13, 18);
        expected.swapItemsAt(2, 7);
        QCOMPARE(grid->pictures(), expected);
        QCOMPARE(grid->nameLabel(2)->text(), QStringLiteral("Mood 7"));
        QCOMPARE(grid->nameLabel(7)->text(), QStringLiteral("Mood 2"));
        QCOMPARE(shown(*grid, 2), QImage(QStringLiteral(":/myImages/jpg/orvel_moods/20.jpg"))
                                      .convertToFormat(shown(*grid, 2).format()));
        // After a successful swap the highlight has moved from the source to the target.
        QCOMPARE(nameColour(*grid, 2), normal);
        QVERIFY(nameColour(*grid, 7) != normal);
        // The edge of a picture belongs to it.
        drag(*grid, 7, grid->pictureLabel(2)->geometry().topLeft());
        QCOMPARE(changed.size(), 2);
        // Swapping cells 7 and 2 a second time restores the original order.
        QCOMPARE(grid->pictures(), numbered(13, 18));
    }

    // The pictures are images only: the grid's description says which
    // picture stands in each cell, fresh, after a read, after a drag, and
    // keeps them when a short list is refused.
    void describedPictures()
    {
        // value() returns an empty string for a missing part, so a description that is too short
        // fails the comparison and does not assert.
        const auto cellOf = [this](int cell) {
            return grid->accessibleDescription().split(QStringLiteral("; ")).value(cell);
        };
        QCOMPARE(grid->accessibleDescription().count(QStringLiteral("cell ")), 18);
        QCOMPARE(cellOf(0), QStringLiteral("cell 1: picture 13"));
        QCOMPARE(cellOf(17), QStringLiteral("cell 18: picture 30"));
        QStringList read = numbered(13, 18);
        // The description takes the number from the file name as it is: three digits stay whole,
        // and "0.jpg" reads as picture 0. No name exists for these two, which does not matter to
        // the description.
        read[0] = QStringLiteral("14.jpg");
        read[1] = QStringLiteral("130.jpg");
        read[17] = QStringLiteral("0.jpg");
        grid->setPictures(read, names(18));
        QCOMPARE(cellOf(0), QStringLiteral("cell 1: picture 14"));
        QCOMPARE(cellOf(1), QStringLiteral("cell 2: picture 130"));
        QCOMPARE(cellOf(17), QStringLiteral("cell 18: picture 0"));
        drag(*grid, 0, centreOf(*grid, 2));
        QCOMPARE(cellOf(0), QStringLiteral("cell 1: picture 15"));
        QCOMPARE(cellOf(2), QStringLiteral("cell 3: picture 14"));
        const QString before = grid->accessibleDescription();
        // 17 entries are one too few, so the description must go on matching the pictures still on
        // display, not the refused list.
        grid->setPictures(numbered(20, 17), names(18));
        QCOMPARE(grid->accessibleDescription(), before);
        DragOrvelPictureNewCtrl newer(nullptr);
        newer.setPictures(numbered(24, 12), names(12));
        QCOMPARE(newer.accessibleDescription().split(QStringLiteral("; ")).value(11), QStringLiteral("cell 12: picture 35"));
    }

    void dragWithoutTarget_data()
    {
        QTest::addColumn<QPoint>("releaseAt");
        // The first two points are markers, not positions: no grid exists while the rows are
        // built, so the test works out the real points. The third is used as it stands.
        QTest::newRow("same cell") << QPoint(-1, -1);
        QTest::newRow("gap between cells") << QPoint(-2, -2);
        QTest::newRow("outside the grid") << QPoint(-5000, -5000);
    }

    void dragWithoutTarget()
    {
        QFETCH(QPoint, releaseAt);
        grid->setPictures(numbered(13, 18), names(18));
        const QColor normal = nameColour(*grid, 5);
        QPoint point = releaseAt;
        // right() is the last column inside a picture, so right() + 1 is the first one past it, in
        // the gap beside cell 2.
        if (releaseAt == QPoint(-1, -1))
            point = centreOf(*grid, 2);
        else if (releaseAt == QPoint(-2, -2))
            point = QPoint(grid->pictureLabel(2)->geometry().right() + 1, grid->pictureLabel(2)->geometry().center().y());
        QSignalSpy changed(grid.get(), &MoodPictureGrid::dataChanged);
        drag(*grid, 2, point);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(grid->pictures(), numbered(13, 18));
        // The source stays highlighted until the next left press.
        QVERIFY(nameColour(*grid, 2) != normal);
        QTest::mousePress(grid.get(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(nameColour(*grid, 2), normal);
    }

    void buttons()
    {
        grid->setPictures(numbered(13, 18), names(18));
        QSignalSpy changed(grid.get(), &MoodPictureGrid::dataChanged);
        drag(*grid, 2, centreOf(*grid, 7), Qt::RightButton, Qt::RightButton);
        QCOMPARE(changed.size(), 0);
        // Only the pressed button decides whether a drag starts; once started with the left one,
        // it is completed by the release of another button too.
        drag(*grid, 2, centreOf(*grid, 7), Qt::LeftButton, Qt::RightButton);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(grid->pictures().at(7), QStringLiteral("15.jpg"));
    }

    void disabledGrid()
    {
        // The list is complete here, so the disabled state alone stops the drag. Disabling the
        // grid disables its picture labels with it.
        grid->setPictures(numbered(13, 18), names(18));
        grid->setEnabled(false);
        QSignalSpy changed(grid.get(), &MoodPictureGrid::dataChanged);
        drag(*grid, 2, centreOf(*grid, 7));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(grid->pictures(), numbered(13, 18));
    }

    // Before a read (or after a refused one) the list is short: a drag
    // changes nothing and reads nothing past it.
    void dragOnShortList_data()
    {
        QTest::addColumn<int>("entries");
        // With no entries setPictures() is not called at all, which leaves the fresh state. With
        // five, entry 2 exists but entry 7 does not.
        QTest::newRow("empty") << 0;
        QTest::newRow("five entries") << 5;
    }

    void dragOnShortList()
    {
        QFETCH(int, entries);
        if (entries)
            grid->setPictures(numbered(13, entries), names(18));
        const QImage before = shown(*grid, 7);
        QSignalSpy changed(grid.get(), &MoodPictureGrid::dataChanged);
        // Both directions are tried so that the missing entry is once the target and once the
        // source of the swap.
        drag(*grid, 2, centreOf(*grid, 7));
        drag(*grid, 7, centreOf(*grid, 2));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(grid->pictures(), numbered(13, entries));
        QCOMPARE(shown(*grid, 7), before);
    }

    void newerGrid()
    {
        DragOrvelPictureNewCtrl newer(nullptr);
        newer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&newer));
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Ok, {}}; });
        newer.setPictures(numbered(13, 11), names(12));
        QCOMPARE(UserPrompt::asked().size(), 1);
        newer.setPictures(numbered(13, 12), names(12));
        // The count stays at 1: the limit follows this grid's 12 cells, so 11 pictures are refused
        // and 12 pass without another prompt.
        QCOMPARE(UserPrompt::asked().size(), 1);
        QSignalSpy changed(&newer, &MoodPictureGrid::dataChanged);
        drag(newer, 0, centreOf(newer, 11));
        QCOMPARE(changed.size(), 1);
        // Cell 11 held picture 13 + 11 = 24, which the swap brings to cell 0 together with its
        // name "Mood 11".
        QCOMPARE(newer.pictures().first(), QStringLiteral("24.jpg"));
        QCOMPARE(newer.nameLabel(0)->text(), QStringLiteral("Mood 11"));
    }

    void picturesFromAJob()
    {
        grid->setPictures(numbered(13, 18), names(18));
        QStringList copy;
        // The job writes into a local list by reference and the list is compared right after, so
        // runJob() must not return before the job has finished.
        QVERIFY(TestEnv::runJob([this, &copy] {
            copy = grid->pictures();
            return true;
        }));
        QCOMPARE(copy, numbered(13, 18));
    }

    void screenshots()
    {
        grid->setPictures(numbered(13, 18), names(18));
        QCoreApplication::processEvents();   // let the names' new sizes take effect
        // Only the saving is checked, not the look of the picture.
        QVERIFY(grid->grab().save(TestEnv::screenshotPath(QStringLiteral("dragorvelpicturectrl.png"))));
        DragOrvelPictureNewCtrl newer(nullptr);
        newer.show();
        QCoreApplication::processEvents();
        QVERIFY(newer.grab().save(TestEnv::screenshotPath(QStringLiteral("dragorvelpicturenewctrl.png"))));
    }
};

QTEST_MAIN(TestMoodGrids)
#include "tst_moodgrids.moc"
