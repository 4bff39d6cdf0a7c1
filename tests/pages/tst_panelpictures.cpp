// The touch panel's main-picture control, gallery and dialogs and its
// pages-lock dialog: the picture table both ways, the mouse edits of the
// grid, and what the dialogs write to the simulated panel.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "globals.h"
#include "orvelpanelpictures.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using namespace BusRequests;

// The bus socket is opened towards this address and the simulated device is created on it, so both
// must go on using the same constant.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// The using-declaration makes menuSlot public, so a test can choose the slot that menuDelete acts
// on without opening a context menu, which would wait for a user.
struct Control : OrvelMainPictureCtrl
{
    using OrvelMainPictureCtrl::menuSlot;
};

QStringList files(std::initializer_list<int> numbers)
{
    QStringList out;
    for (int number : numbers)
        out << QStringLiteral("%1.jpg").arg(number);
    return out;
}

// Goes by the first nine entries, as the grid has nine slots: twelve files give nine names and
// eight give eight. A number without a kind of its own, such as 10, comes out as "Empty".
QStringList namesOf(const QStringList &list)
{
    QStringList out;
    for (const QString &file : list.mid(0, 9))
        out << OrvelGalleryDlg::pictureKindName(MainPictures::numberOf(file));
    return out;
}

// Reads what the labels show, not the stored list. The result has nine entries even when the grid
// is blank, so a blank grid is compared with nine empty strings and not with an empty list.
QStringList captions(const OrvelMainPictureCtrl &control)
{
    QStringList out;
    for (int slot = 0; slot < 9; ++slot)
        out << control.captionCell(slot)->text();
    return out;
}

// geometry() is in the coordinates of the cell's parent, so the point fits mouse events sent to
// the control as long as the cells are its direct children. It means something once the control is
// laid out.
QPoint centre(const OrvelMainPictureCtrl &control, int slot)
{
    return control.pictureCell(slot)->geometry().center();
}

} // namespace

// Runs the picture control and the dialogs against a simulated panel that init() builds anew for
// each test and cleanup() removes. A test fills or reads a dialog, edits it and presses a button,
// then waits with waitIdle() before it compares the requests the device recorded with the expected
// bytes. What the user is told is caught by a spy on signalsMessage. The spies and the device's
// request list accumulate, so they are cleared between steps of a longer test.
class TestPanelPictures : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    // The panel's main picture dialog with the twelve pictures it read.
    static void loadTwelve(OrvelPagesShowDlg &dialog)
    {
        // The list is assigned before loadMainPictures(), which fills the grid from it. No read
        // request goes out, so a test can still expect the device's request list to be empty.
        dialog.setDeviceContext(1, 2, 0x802C, QStringLiteral("1-2-Panel"), QStringLiteral("X"), QString());
        dialog.mainPictures = files({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        dialog.loadMainPictures();
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        // Questions are answered No without a window, so none can hold up the run. The responder
        // stays in place for the tests that follow.
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::No, {}}; });
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        // The dialogs get the same 1, 2 and 0x802C through setDeviceContext(); these values have
        // to be changed together.
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 0x802C, this);
    }

    void cleanup()
    {
        // The test object is the device's parent and lives until the end of the run, so without
        // this delete the devices of earlier tests would remain beside the new one. The null
        // pointer keeps a later cleanup() from deleting the same device twice if init() returns
        // early.
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    void pictureTable()
    {
        QStringList kinds;
        for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 255, 0, 10})
            kinds << OrvelGalleryDlg::pictureKindName(number);
        QCOMPARE(kinds, QStringList({"Light", "AC", "Music", "Curtain", "Moods", "Security", "Weather", "Energy",
                                     "Health Sensor", "Empty", "Empty", "Empty"}));
        OrvelMainPictureCtrl control;
        // The way back from name to file is case-sensitive, and an unknown name falls to 255.jpg.
        // It doesn't undo the first mapping for all numbers: 10 is named "Empty", and "Empty"
        // leads to 255.
        QCOMPARE(control.pictureFileForKind(QStringLiteral("Weather")), QStringLiteral("7.jpg"));
        QCOMPARE(control.pictureFileForKind(QStringLiteral("weather")), QStringLiteral("255.jpg"));
        QCOMPARE(control.pictureFileForKind(QStringLiteral("Empty")), QStringLiteral("255.jpg"));
        // Each file name becomes one byte holding its number, in list order: 10.jpg is 0a, 255.jpg
        // is ff.
        QCOMPARE(MainPictures::tableContent(files({10, 255, 1})), hex("0a ff 01"));
        // Every built-in picture is there.
        for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 255})
            QVERIFY(!QPixmap(MainPictures::folder() + QStringLiteral("%1.jpg").arg(number)).isNull());
    }

    void dragExchangesTwoSlots()
    {
        Control control;
        control.resize(400, 500);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        const QStringList list = files({1, 2, 3, 4, 5, 6, 7, 8, 9});
        control.setPictures(list, namesOf(list));
        // Created after setPictures(), so the count covers the edits alone and not the filling.
        QSignalSpy changed(&control, &OrvelMainPictureCtrl::dataChanged);
        // The same slot, and a release between pictures, change nothing.
        QTest::mousePress(&control, Qt::LeftButton, {}, centre(control, 2));
        QTest::mouseRelease(&control, Qt::LeftButton, {}, centre(control, 2));
        QTest::mousePress(&control, Qt::LeftButton, {}, centre(control, 2));
        QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(control.width() - 2, control.height() - 2));
        QCOMPARE(changed.count(), 0);
        QTest::mousePress(&control, Qt::LeftButton, {}, centre(control, 2));
        QTest::mouseRelease(&control, Qt::LeftButton, {}, centre(control, 7));
        // An exchange counts as one change although two slots differ afterwards. Picture 3 from
        // slot 2 and picture 8 from slot 7 trade places, and their captions go with them.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(control.pictures(), files({1, 2, 8, 4, 5, 6, 7, 3, 9}));
        QCOMPARE(captions(control).at(2) + "/" + captions(control).at(7), QStringLiteral("Energy/Music"));
        QVERIFY(control.captionCell(7)->palette().color(QPalette::WindowText)
                != control.captionCell(2)->palette().color(QPalette::WindowText));

        // Cleared with the menu; replaced from the gallery.
        control.menuSlot = 4;
        control.menuDelete();
        control.replaceSlot(0, QStringLiteral("Weather"));
        // Slot 0 took Weather, which is 7; slot 2 still has the 8 from the drag; slot 4 was
        // cleared to 255. With the drag, that makes the three signals counted below.
        QCOMPARE(control.pictures().mid(0, 5), files({7, 2, 8, 4, 255}));
        QCOMPARE(captions(control).at(4), QStringLiteral("Empty"));
        QCOMPARE(changed.count(), 3);
        // A right-click beside every picture opens no menu and clears nothing.
        QContextMenuEvent outside(QContextMenuEvent::Mouse, QPoint(control.width() - 2, control.height() - 2));
        // sendEvent() delivers at once, so the result can be read on the next line. Slots count
        // from 0, which leaves -1 free to mean no slot.
        QCoreApplication::sendEvent(&control, &outside);
        QCOMPARE(control.menuSlot, -1);
    }

    void listsShorterOrLonger()
    {
        Control control;
        // The record of questions runs across tests, so the check is on the increase and not on
        // the total.
        const int before = UserPrompt::asked().size();
        const QStringList eight = files({2, 2, 2, 2, 2, 2, 2, 2});
        control.setPictures(eight, namesOf(eight));
        QCOMPARE(UserPrompt::asked().size(), before + 1);
        QCOMPARE(captions(control), QVector<QString>(9).toList());
        // The refused list takes no edit: the grid never showed it.
        QSignalSpy changed(&control, &OrvelMainPictureCtrl::dataChanged);
        control.replaceSlot(0, QStringLiteral("AC"));
        control.menuSlot = 1;
        control.menuDelete();
        QCOMPARE(changed.count(), 0);
        // The control keeps the refused list and hands it back unchanged, though it shows none of
        // it. A caller can't conclude from pictures() that the grid displays those entries.
        QCOMPARE(control.pictures(), eight);
        QCOMPARE(captions(control), QVector<QString>(9).toList());
        const QStringList twelve = files({10, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        control.setPictures(twelve, namesOf(twelve));
        QCOMPARE(captions(control).first(), QStringLiteral("Empty"));
        // A longer list is accepted: nine entries are shown, and the three beyond them stay in the
        // list so that a save can send them back.
        QCOMPARE(control.pictures(), twelve);
    }

    void gallery()
    {
        OrvelGalleryDlg gallery;
        // currentName is both input and output: it is set before loadPictures() to choose the
        // selected row, here the tenth (index 9), and after an accepted OK it holds the new
        // choice.
        gallery.currentName = QStringLiteral("Empty");
        gallery.loadPictures();
        QStringList texts;
        for (int row = 0; row < gallery.list()->count(); ++row)
            texts << gallery.list()->item(row)->text();
        QCOMPARE(texts, namesOf(files({1, 2, 3, 4, 5, 6, 7, 8, 9})) + QStringList{"Empty"});
        QCOMPARE(gallery.list()->currentRow(), 9);
        QSignalSpy said(&gallery, &MyDialog::signalsMessage);
        gallery.pushButtonOk_clicked();
        QCOMPARE(messages(said), QStringList{"The picture has not been changed!"});
        QCOMPARE(gallery.result(), int(QDialog::Rejected));
        gallery.list()->setCurrentRow(6);
        gallery.pushButtonOk_clicked();
        QCOMPARE(gallery.result(), int(QDialog::Accepted));
        QCOMPARE(gallery.currentName, QStringLiteral("Weather"));
    }

    void mainPictureDialogWrites()
    {
        device->setReply(0xA148, hex("f8"));
        OrvelPagesShowDlg dialog;
        loadTwelve(dialog);
        // Nothing edited: nothing sent, and the Save says so.
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QVERIFY(device->requests().isEmpty());
        QCOMPARE(messages(said), QStringList{MyDialog::nothingToSave()});

        dialog.control()->replaceSlot(0, QStringLiteral("AC"));
        dialog.control()->replaceSlot(1, QStringLiteral("Light"));
        said.clear();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        // The content is 21 followed by one byte per picture. The swapped first two give 02 01,
        // and 0a 0b 0c go along although the grid has no slots for them. The pages-lock dialog
        // saves with the same operation but starts its content with 23.
        QCOMPARE(sent(device, 0xA148), QList<QByteArray>{hex("21 02 01 03 04 05 06 07 08 09 0a 0b 0c")});
        // Byte 16 of the frame is 11 more than the content's length: 21 and twelve pictures make
        // 13 bytes, so 24.
        QCOMPARE(uchar(device->requests().last().at(16)), uchar(11 + 13));
        QVERIFY(dialog.pictureSaved && !dialog.pictureChanged);
        // Saved again untouched: the same.
        device->clearRequests();
        said.clear();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QVERIFY(device->requests().isEmpty());
        QCOMPARE(messages(said), QStringList{MyDialog::nothingToSave()});

        // Reset writes the default order and keeps the slots beyond the ninth.
        device->clearRequests();
        dialog.control()->replaceSlot(3, QStringLiteral("Empty"));
        dialog.pushButtonReset_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(sent(device, 0xA148), QList<QByteArray>{hex("21 01 02 03 04 05 06 07 08 09 0a 0b 0c")});
        QCOMPARE(dialog.mainPictures, files({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        QCOMPARE(captions(*dialog.control()).at(3), QStringLiteral("Curtain"));

        // A silent panel leaves the edit pending.
        device->setBehaviour(0xA148, SimDevice::Behaviour::Silent);
        dialog.control()->replaceSlot(8, QStringLiteral("Empty"));
        said.clear();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Save Main Picture (Time Out)!"});
        // The flag falls when the panel has answered, not when the request is sent, so after a
        // timeout the edit still counts as unsaved.
        QVERIFY(dialog.pictureChanged);
    }

    // Closed by its window while its save runs, the dialog lets the save
    // end and asks nothing over it: the save the user pressed is the answer.
    void mainPictureClosedDuringItsSave()
    {
        device->setReply(0xA148, hex("f8"));
        OrvelPagesShowDlg dialog;
        loadTwelve(dialog);
        dialog.show();
        dialog.control()->replaceSlot(0, QStringLiteral("AC"));
        // The hold has to be set before the OK, or the answer could arrive and end the save before
        // the window is closed.
        device->holdOperation(0xA148);
        dialog.pushButtonOk_clicked();
        QCOMPARE(PageFixture::closedDuringItsSave(dialog, *device, 0xA148), QString());
        QVERIFY(dialog.pictureSaved && !dialog.pictureChanged);
    }

    void mainPictureDialogRefusesAShortList()
    {
        // Neither Save nor Reset writes a list the panel did not give whole
        // (nor the empty one of a dialog never filled).
        device->setReply(0xA148, hex("f8"));
        for (const QStringList &list : {QStringList(), files({1, 2, 3, 4, 5, 6, 7, 8})}) {
            OrvelPagesShowDlg dialog;
            dialog.setDeviceContext(1, 2, 0x802C, QStringLiteral("1-2-Panel"), QStringLiteral("X"), QString());
            dialog.mainPictures = list;
            if (!list.isEmpty())
                dialog.loadMainPictures();
            dialog.control()->replaceSlot(0, QStringLiteral("AC"));
            QSignalSpy said(&dialog, &MyDialog::signalsMessage);
            dialog.pushButtonOk_clicked();
            dialog.pushButtonReset_clicked();
            QVERIFY(waitIdle(&dialog));
            QVERIFY(device->requests().isEmpty());
            const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");
            // Both buttons refuse on their own, hence the same message twice. The replaceSlot()
            // above has no effect on a list that isn't whole.
            QCOMPARE(messages(said), QStringList({notRead, notRead}));
            QVERIFY(!dialog.pictureSaved);
        }
    }

    // Over a list the panel did not give whole (eight pages, or none) the
    // grid shows no picture and no caption, a press on a picture highlights
    // none, and Save and Reset pressed say the list was not read and write
    // nothing. The grid once showed the built-in order over it.
    void mainPictureGridShowsNothingOverAShortList_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::newRow("eight") << files({1, 2, 3, 4, 5, 6, 7, 8});
        QTest::newRow("none") << QStringList();
    }

    void mainPictureGridShowsNothingOverAShortList()
    {
        QFETCH(QStringList, list);
        device->setReply(0xA148, hex("f8"));
        OrvelPagesShowDlg dialog;
        dialog.setDeviceContext(1, 2, 0x802C, QStringLiteral("1-2-Panel"), QStringLiteral("X"), QString());
        dialog.mainPictures = list;
        // Called for the empty list too, unlike in the test before, so loading nothing must also
        // leave the grid blank.
        dialog.loadMainPictures();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        OrvelMainPictureCtrl &grid = *dialog.control();
        QCOMPARE(captions(grid), QVector<QString>(9).toList());
        for (int slot = 0; slot < 9; ++slot) {
            // pixmap() returns a null pointer for a label that never had a picture, and one that
            // was cleared may hold a null pixmap; both count as blank.
            const QPixmap *shown = grid.pictureCell(slot)->pixmap();
            QVERIFY(!shown || shown->isNull());
        }
        // Taken before the press, as the reference for a caption that isn't highlighted.
        const QColor unpicked = grid.captionCell(0)->palette().color(QPalette::WindowText);
        QTest::mousePress(&grid, Qt::LeftButton, {}, centre(grid, 0));
        QTest::mouseRelease(&grid, Qt::LeftButton, {}, centre(grid, 1));
        QCOMPARE(grid.captionCell(0)->palette().color(QPalette::WindowText), unpicked);
        QCOMPARE(grid.captionCell(1)->palette().color(QPalette::WindowText), unpicked);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        for (const char *button : {"Save", "Reset"}) {
            QVERIFY(PageFixture::clickShown(&dialog, QString::fromLatin1(button)));
            QVERIFY(waitIdle(&dialog));
        }
        const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");
        QCOMPARE(messages(said), QStringList({notRead, notRead}));
        QVERIFY(device->requests().isEmpty());
        QVERIFY(!dialog.pictureChanged && !dialog.pictureSaved);
    }

    void pagesLockDialog()
    {
        QByteArray states(16, '\0');
        // A 2 and not a 1, so the test shows both that a value other than 1 ticks the box and that
        // it survives the save.
        states[8] = 2;
        device->setReply(0xA146, hex("23") + states);
        device->setReply(0xA148, hex("f8"));
        OrvelPagesLockDlg dialog;
        dialog.setDeviceContext(1, 2, 0x802C, QStringLiteral("1-2-Panel"), QStringLiteral("X"), QString());
        dialog.initDevice();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(sent(device, 0xA146), QList<QByteArray>{hex("23")});
        for (int page = 0; page < 16; ++page)
            QCOMPARE(dialog.box(page)->isChecked(), page == 8);
        QCOMPARE(dialog.box(8)->text(), QStringLiteral("Floor Heat"));
        // Every page not ticked is ticked by the user's click.
        for (int page = 0; page < 16; ++page) {
            // A click toggles, so one on the ticked page 8 would untick it and count as the user's
            // edit. click() also emits the signals that setChecked() would not.
            if (!dialog.box(page)->isChecked())
                dialog.box(page)->click();
        }
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        // Page 8 was left as read: its byte goes back as it came (it once
        // went out as 1).
        QByteArray locked(16, '\x01');
        locked[8] = 2;
        QCOMPARE(sent(device, 0xA148), QList<QByteArray>{hex("23") + locked});
        // The same rule as for the pictures: 23 and sixteen states make 17 bytes, and 11 more is
        // 28.
        QCOMPARE(uchar(device->requests().last().at(16)), uchar(28));
        QCOMPARE(messages(said), QStringList{"Success!"});

        device->setBehaviour(0xA146, SimDevice::Behaviour::Silent);
        said.clear();
        dialog.refresh();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Get Pages Lock Status (Time Out)!"});
        // Page 0 was ticked and saved before this read. When the read times out the box is
        // cleared, so old states aren't shown as if the panel had just reported them.
        QVERIFY(!dialog.box(0)->isChecked());
    }
};

// Supplies main() with the application object that widgets need. The .moc file is included below
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestPanelPictures)
#include "tst_panelpictures.moc"
