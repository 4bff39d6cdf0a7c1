// The device-list workbook, read back by an independent reader (openpyxl).
#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "exceldlg.h"
#include "globals.h"
#include "projectarchive.h"
#include "simbushub.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingdatabase.h"
#include "workbookreader.h"
#include "xlsxworkbook.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

using namespace WorkbookReader;

const QHostAddress hubAddress(QStringLiteral("127.0.0.2"));
constexpr ushort commentRead = 0xF00E;

// The hub and the devices behind it, living as long as one test. The hub is declared first and so
// destroyed last, after the devices it was told about. The devices sit behind unique_ptr, so a
// pointer handed out by add() stays valid when the vector grows.
struct SimBus
{
    SimBusHub hub{hubAddress, TestEnv::busPort()};
    std::vector<std::unique_ptr<SimDevice>> devices;

    // Creates a device that answers comment reads from the given list, channel 1 taking the first
    // entry. The returned pointer stays owned by this object; a test uses it to replace the
    // responder, delay replies or look at the requests.
    SimDevice *add(uchar subnet, uchar device, quint16 type, const QStringList &comments)
    {
        const QHostAddress address(QStringLiteral("127.0.0.%1").arg(10 + devices.size()));
        devices.push_back(std::make_unique<SimDevice>(address, TestEnv::busPort(), subnet, device, type));
        // The list is captured by value because the responder runs long after the caller's
        // argument is gone. The reply is the channel byte followed by a field of exactly 20 bytes.
        devices.back()->setResponder(commentRead, [comments](const QByteArray &request) {
            const int channel = uchar(request.at(25));
            // The cut is made in bytes after the UTF-8 conversion, not in characters. "Hall" gives
            // 4 bytes and 16 of 0xFF, "Küche" 6 and 14. A channel beyond the list yields an empty
            // string and therefore 20 bytes of 0xFF.
            QByteArray field = comments.value(channel - 1).toUtf8().left(20);
            field.append(QByteArray(20 - field.size(), '\xff'));
            return QByteArray(1, char(channel)) + field;
        });
        hub.addDevice(address);
        return devices.back().get();
    }
};

// Texts start at column 1, so column 0 keeps no item; five texts fill columns 1 to 5 of a
// six-column table. The table takes ownership of the items.
void addRow(QTableWidget &table, const QStringList &texts)
{
    const int row = table.rowCount();
    table.insertRow(row);
    for (int column = 0; column < texts.size(); ++column)
        table.setItem(row, column + 1, new QTableWidgetItem(texts.at(column)));
}

// Status is fixed at 1. The type stored here is what ties a table row to its channel count in
// tbl_channel.
void addOnline(int subnet, int device, int type)
{
    workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type) values(1,?,?,?)"),
                         {subnet, device, type});
}

// The responder stays installed until cleanup() removes it.
void answerNo()
{
    UserPrompt::setResponder([](const UserPrompt::Request &) {
        UserPrompt::Answer answer;
        answer.button = QMessageBox::No;
        return answer;
    });
}

} // namespace

// Each export test fills a plain table widget, lets ExcelDlg write it on its job thread, and
// compares the cells read back from the saved file. The tests share one export folder, so each
// uses file names of its own. The channel types are added once for the whole run, while tbl_online
// starts empty in every test.
class TestExcelExport : public QObject
{
    Q_OBJECT

    QString folder;
    int fourChannels = 0;   // a type of tbl_channel with 4 channels
    int plainType = 0;      // a type without output channels

    // Runs one export to its end. The dialog is created here but belongs to the caller, who gets
    // it through out even when the wait fails. The result only says that the job ended within 60
    // seconds; whether the file was written is told by lastExportSaved().
    bool exportTo(QTableWidget &table, const QString &path, ExcelDlg *&out, QList<int> *progress = nullptr)
    {
        auto *dialog = new ExcelDlg;
        out = dialog;
        dialog->deviceTable = &table;
        dialog->fileName = path;
        // The spy has to be attached before the start, or the first progress values could be
        // missed.
        QSignalSpy bar(dialog->progressBar(), &QProgressBar::valueChanged);
        dialog->startExport();
        const bool done = QTest::qWaitFor([dialog] { return !dialog->isThreadRunning(); }, 60000);
        // Runs what is still queued when the job ends, so that a late progress change reaches the
        // spy before its calls are copied.
        QCoreApplication::processEvents();
        if (progress) {
            for (const QList<QVariant> &call : bar)
                progress->append(call.at(0).toInt());
        }
        return done;
    }

private slots:
    void initTestCase()
    {
        appDirPath = TestEnv::isolate();
        folder = appDirPath + QStringLiteral("/exports");
        QVERIFY(QDir().mkpath(folder));
        qRegisterMetaType<InfoAudioType>("InfoAudioType");
        openWorkingDatabase();
        // A failed check in initTestCase() makes Qt Test skip all test functions, so a missing
        // reader shows up once instead of as a failure of each export.
        QVERIFY2(!python().isEmpty(), "python3-openpyxl is missing (scripts/setup.sh installs it)");
        // Types of our own, so the test does not hang on the reference rows.
        fourChannels = 0x7101;
        // This type deliberately gets no row in tbl_channel. It differs from 0x7103 below, which
        // has a row saying zero channels: the first keeps a device off the light sheet, the second
        // still gives it a heading block.
        plainType = 0x7102;
        workDatabase.execDML(QStringLiteral("insert into tbl_channel(type,model,channel) values(?,'L4',4)"),
                             {fourChannels});
        workDatabase.execDML(QStringLiteral("insert into tbl_channel(type,model,channel) values(?,'L0',0)"), {0x7103});
        QVERIFY(TestEnv::openLoopbackBus(hubAddress.toString()));
    }

    void init()
    {
        workDatabase.execDML(QStringLiteral("delete from tbl_online"));
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
    }

    // A light device of four channels, one that stops answering after its
    // first channel, a plain device, one with no channels and one not online.
    void twoSheets()
    {
        SimBus bus;
        // The four comments cover a short text, one that fills the 20-byte field without padding,
        // one with a two-byte character and an empty one.
        bus.add(1, 10, quint16(fourChannels), {"Hall", "Twenty bytes exactly", QString::fromUtf8("Küche"), ""});
        SimDevice *failing = bus.add(1, 11, quint16(fourChannels), {"Only one"});
        // Channel 2 comes back without its comment: a failed read.
        failing->setResponder(commentRead, [](const QByteArray &request) {
            // Channel 1 gets a full reply of 21 bytes, 1 + 8 + 12. Any other channel gets its
            // number alone, which the export has to take as a failed read.
            const QByteArray channel(1, request.at(25));
            return channel.at(0) == 1 ? channel + QByteArray("Only one").append(QByteArray(12, '\xff')) : channel;
        });
        bus.add(1, 12, quint16(plainType), {});
        for (int device : {10, 11})
            addOnline(1, device, fourChannels);
        addOnline(1, 12, plainType);
        addOnline(1, 13, 0x7103);

        // Device 14 has a table row but none in tbl_online, so it may appear on the "All devices"
        // sheet only.
        QTableWidget table(0, 6);
        addRow(table, {"1", "10", "L4", "Lights", "Four channels"});
        addRow(table, {"1", "11", "L4", "Stairs", "Fails"});
        addRow(table, {"1", "12", "P", "Plain", "No channels"});
        addRow(table, {"1", "13", "L0", "Empty", "Zero channels"});
        addRow(table, {"1", "14", "X", "Gone", ""});
        const QString path = folder + QStringLiteral("/devices.xls");
        ExcelDlg *dialog = nullptr;
        QList<int> progress;
        QVERIFY(exportTo(table, path, dialog, &progress));
        // Takes over the dialog made by exportTo(), so it is also destroyed when a later check
        // leaves the function.
        std::unique_ptr<ExcelDlg> owner(dialog);
        QVERIFY(dialog->lastExportSaved());
        // Five rows give steps of 100 / 5 = 20, and rows that need no reading on the bus count
        // like the others.
        QCOMPARE(progress, QList<int>({20, 40, 60, 80, 100}));
        // After its failed channel the device is not asked again.
        int asked = 0;
        // Byte 24 of a request is the target device. Channels 1 and 2 make two requests; asking
        // for channels 3 and 4 as well would make four.
        for (const QByteArray &request : failing->requests())
            asked += uchar(request.at(24)) == 11 ? 1 : 0;
        QCOMPARE(asked, 2);

        const QJsonObject book = readBack(path);
        // A QJsonObject keeps its keys sorted, so the sheet order has to come in a separate array.
        QCOMPARE(book.value(QStringLiteral("__order__")).toArray(),
                 QJsonArray({QStringLiteral("Light devices"), QStringLiteral("All devices")}));
        // A block is comment, headings, values, an empty line and one line per channel, then
        // another empty line. Four channels fill rows 1 to 8, so the next block starts at 10 and
        // the third at 19. Cell B8 is absent because the fourth comment is empty, and device 12
        // has no block at all.
        const QMap<QString, QString> expectedLight = {
            {"A1", "Comment:"}, {"B1", "Lights"},
            {"A2", "Subnet ID"}, {"B2", "Device ID"}, {"C2", "Model"}, {"D2", "Description"},
            {"A3", "1"}, {"B3", "10"}, {"C3", "L4"}, {"D3", "Four channels"},
            {"A5", "CH1"}, {"B5", "Hall"}, {"A6", "CH2"}, {"B6", "Twenty bytes exactly"},
            {"A7", "CH3"}, {"B7", QString::fromUtf8("Küche")}, {"A8", "CH4"},
            {"A10", "Comment:"}, {"B10", "Stairs"},
            {"A11", "Subnet ID"}, {"B11", "Device ID"}, {"C11", "Model"}, {"D11", "Description"},
            {"A12", "1"}, {"B12", "11"}, {"C12", "L4"}, {"D12", "Fails"},
            {"A14", "CH1"}, {"B14", "Only one"}, {"A15", "CH2"}, {"B15", "Device is offline"},
            {"A16", "CH3"}, {"B16", "Device is offline"}, {"A17", "CH4"}, {"B17", "Device is offline"},
            {"A19", "Comment:"}, {"B19", "Empty"},
            {"A20", "Subnet ID"}, {"B20", "Device ID"}, {"C20", "Model"}, {"D20", "Description"},
            {"A21", "1"}, {"B21", "13"}, {"C21", "L0"}, {"D21", "Zero channels"},
        };
        QCOMPARE(cellsOf(book, QStringLiteral("Light devices")), expectedLight);
        QMap<QString, QString> expectedAll = {{"A1", "Subnet ID"}, {"B1", "Device ID"}, {"C1", "Model"},
                                              {"D1", "Comment"}, {"E1", "Description"}};
        // Table row r lands in sheet row r + 2, below the heading, and table column 1 in column A.
        // Row 4, column 3 holds "X" and is expected in C6. Empty texts are left out of the
        // expectation.
        for (int row = 0; row < table.rowCount(); ++row) {
            for (int column = 1; column <= 5; ++column) {
                const QString text = table.item(row, column)->text();
                if (!text.isEmpty())
                    expectedAll.insert(QStringLiteral("%1%2").arg(QChar('A' + column - 1)).arg(row + 2), text);
            }
        }
        QCOMPARE(cellsOf(book, QStringLiteral("All devices")), expectedAll);
    }

    // An existing file is replaced, even a read-only one; a failed save keeps
    // it and is reported.
    void replacingAndFailing()
    {
        QTableWidget table(0, 6);
        addRow(table, {"1", "12", "P", "Plain", "No channels"});
        const QString path = folder + QStringLiteral("/old.xlsx");
        {
            // The inner scope closes the file before its permissions change and the export
            // replaces it.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        ExcelDlg *dialog = nullptr;
        QVERIFY(exportTo(table, path, dialog));
        // The next exportTo() overwrites the pointer, so the first dialog has to go now.
        delete dialog;
        QCOMPARE(cellsOf(readBack(path), QStringLiteral("All devices")).value(QStringLiteral("D2")),
                 QStringLiteral("Plain"));
        // tbl_online is empty in this test, so no device qualifies for the light sheet.
        QVERIFY(cellsOf(readBack(path), QStringLiteral("Light devices")).isEmpty());

        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer(); });
        // The folder is never created, so saving must fail. The job itself still ends normally,
        // which is why exportTo() returns true here.
        const QString nowhere = folder + QStringLiteral("/missing-folder/book.xlsx");
        QVERIFY(exportTo(table, nowhere, dialog));
        std::unique_ptr<ExcelDlg> owner(dialog);
        QVERIFY(!dialog->lastExportSaved());
        QVERIFY(!QFile::exists(nowhere));
        QCOMPARE(UserPrompt::asked().size(), 1);
        QVERIFY(UserPrompt::asked().first().text.startsWith(QStringLiteral("Failed To Save Excel File: ")));
    }

    // Escape asks what closing asks; a No lets every channel be read.
    void escapeAsksFirst()
    {
        SimBus bus;
        // Slow replies keep the job running while Escape is pressed. Without them it might be over
        // before the key arrives, and no question would come.
        bus.add(1, 10, quint16(fourChannels), {"One", "Two", "Three", "Four"})->setReplyDelay(150);
        addOnline(1, 10, fourChannels);
        QTableWidget table(0, 6);
        addRow(table, {"1", "10", "L4", "Lights", "Four channels"});
        answerNo();
        const QString path = folder + QStringLiteral("/escape.xlsx");
        // exportTo() cannot be used here because it waits for the end of the job, and the key has
        // to arrive in the middle.
        ExcelDlg dialog;
        dialog.deviceTable = &table;
        dialog.fileName = path;
        dialog.show();
        dialog.startExport();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(UserPrompt::asked().size(), 1);
        QCOMPARE(UserPrompt::asked().first().text, QStringLiteral("Exporting..., are you sure to end export excel?"));
        QVERIFY(dialog.isVisible());
        QVERIFY(QTest::qWaitFor([&dialog] { return !dialog.isThreadRunning(); }, 20000));
        // The channel lines start at row 5, so B8 is the comment of channel 4, the last one read.
        QCOMPARE(cellsOf(readBack(path), QStringLiteral("Light devices")).value(QStringLiteral("B8")),
                 QStringLiteral("Four"));
    }

    // What the energy pages will need beyond plain text cells.
    void workbookWriter()
    {
        XlsxWorkbook book;
        const int sheet = book.addSheet(QStringLiteral("Energy"));
        // Sheets count from 0, and -1 means a refused name. The three refusals are a name that
        // differs only in case, a forbidden character and 32 characters where Excel allows 31.
        QCOMPARE(sheet, 0);
        QCOMPARE(book.addSheet(QStringLiteral("energy")), -1);
        QCOMPARE(book.addSheet(QStringLiteral("a/b")), -1);
        QCOMPARE(book.addSheet(QString(32, QLatin1Char('x'))), -1);
        XlsxCellFormat bold;
        bold.bold = true;
        bold.align = XlsxAlign::Center;
        bold.backgroundColor = Qt::yellow;
        // The arguments are first row, first column, last row and last column, so this is A1:C1.
        // The next call asks for B1:B2, which shares B1 with it and must be refused.
        QVERIFY(book.mergeCells(sheet, 1, 1, 1, 3, QStringLiteral("Title"), bold));
        QVERIFY(!book.mergeCells(sheet, 1, 2, 2, 2, QStringLiteral("overlap")));
        QVERIFY(book.writeNumber(sheet, 2, 1, 12.5));
        QVERIFY(book.writeText(sheet, 2, 2, QStringLiteral("kWh"), bold));
        // Rows and columns count from 1, unlike the sheet index.
        QVERIFY(!book.writeText(sheet, 0, 1, QStringLiteral("no row 0")));
        QVERIFY(book.setColumnWidth(sheet, 2, 3, 30));
        const QString path = folder + QStringLiteral("/energy.xlsx");
        QString error;
        QVERIFY2(book.save(path, &error), qPrintable(error));
        const QJsonObject read = readBack(path);
        const QJsonObject energy = read.value(QStringLiteral("Energy")).toObject();
        QCOMPARE(cellsOf(read, QStringLiteral("Energy")),
                 (QMap<QString, QString>{{"A1", "Title"}, {"A2", "12.5"}, {"B2", "kWh"}}));
        QCOMPARE(energy.value(QStringLiteral("merged")).toArray(), QJsonArray{QStringLiteral("A1:C1")});
        // The width is read back with a margin, since only its rough size matters here.
        QVERIFY(energy.value(QStringLiteral("widths")).toObject().value(QStringLiteral("B")).toDouble() > 29);

        // The project archives zip in the same program, with a zip library of their own.
        const QString source = folder + QStringLiteral("/zipped");
        QVERIFY(QDir().mkpath(source));
        QFile note(source + QStringLiteral("/note.txt"));
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.write("kept");
        note.close();
        QVERIFY(compressFolder(source, folder + QStringLiteral("/archive.zip")));
        // Saving again between packing and unpacking makes the two zip libraries take turns within
        // one process.
        QVERIFY(book.save(folder + QStringLiteral("/again.xlsx"), &error));
        QVERIFY(unzipToFolder(folder + QStringLiteral("/archive.zip"), folder + QStringLiteral("/unzipped")));
        QFile back(folder + QStringLiteral("/unzipped/note.txt"));
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), QByteArray("kept"));
    }
};

// Supplies main() with an application object for the widgets. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestExcelExport)
#include "tst_excelexport.moc"
