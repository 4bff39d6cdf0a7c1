// Dravic's dialogs: what the Configuration and Product dialogs leave in the
// database after New, Modify and Delete, the transfer pages' stored choices,
// lists, fields and Send checks, and the main dialog's page switching.
#include "cconfigurationdlg.h"
#include "cdravicdlg.h"
#include "cindirectdlg.h"
#include "clogodlg.h"
#include "cnetworkdlg.h"
#include "cproductdlg.h"
#include "cserialportdlg.h"
#include "dravicdatabase.h"
#include "testenv.h"
#include "textutil.h"
#include "userprompt.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QtEndian>
#include <QtTest>

using namespace dravic;

namespace {

// A 32-bit number as its four bytes, low byte first.
QByteArray littleEndian(quint32 value)
{
    // The shifts put the low byte first, so 512 becomes 00 02 00 00, as the info block in
    // userDefineTakesTheInfoBlock needs it.
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
    return bytes;
}

QStringList rows(const QString &sql)
{
    // The query runs on the program's own connection, so it sees what a dialog has just stored.
    // Each row becomes one text such as "2|STM8|0|512|115200", with NULL written out to tell it
    // from an empty text.
    QStringList lines;
    pyrelle::CppSQLite3Query query = database().execQuery(sql);
    for (; !query.eof(); query.nextRow()) {
        QStringList values;
        for (int i = 0; i < query.numFields(); ++i)
            values << query.getStringField(i, QStringLiteral("NULL"));
        lines << values.join(QLatin1Char('|'));
    }
    return lines;
}

QStringList column(QTreeWidget *list, int index)
{
    // Reads one column from top to bottom in the order shown, so comparing the result checks the
    // order as well as the texts.
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(index);
    return texts;
}

QStringList entries(QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

void pressRow(QTreeWidget *list, const QString &text, int textColumn)
{
    // Selects the first row with this text and no other, but does not run the dialog's click
    // handler. A test that needs the fields filled calls OnClickModelList or OnClickProductList
    // afterwards.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(textColumn) == text) {
            list->clearSelection();
            list->topLevelItem(i)->setSelected(true);
            return;
        }
    }
    // QFAIL records the failure but leaves only this helper, so the calling test still runs on
    // with its old selection.
    QFAIL(qPrintable(QStringLiteral("no row ") + text));
}

QStringList shownTexts()
{
    // Returns the texts of the recorded prompts in the order they were asked. Tests compare the
    // whole list when no further prompt may have come up, and constLast() when only the newest
    // matters.
    QStringList texts;
    const auto requests = UserPrompt::asked();
    for (const UserPrompt::Request &request : requests)
        texts << request.text;
    return texts;
}

// The model's operation objects, by name, as stored.
QStringList objectsOf(const QString &model)
{
    // Sorting by the link's ID gives the order in which the objects were stored. The model name is
    // pasted into the statement, so this helper only works for names without an apostrophe.
    return rows(QStringLiteral("select t.Type from tbl_DeviceOperation o join tbl_Device d on d.ID=o.DeviceID "
                               "join tbl_OperationType t on t.ID=o.TypeID where d.Model='%1' order by o.ID")
                    .arg(model));
}

} // namespace

// Each test gets a new database with the default rows, and its prompts are answered by a responder
// instead of a person. The tests call the dialogs' handlers directly and then check the fields,
// the recorded prompts and the tables.
class DravicDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void configurationShowsModelsAboveZero();
    void configurationNew_data();
    void configurationNew();
    void configurationNewStoresTheModel();
    void configurationModify();
    void configurationDelete_data();
    void configurationDelete();
    void configurationOperationLists();

    void productList();
    void productNewModifyDelete();
    void productIdenticalRows();
    void productDeviceTypeByPrefix();

    void pageListsAndFields();
    void pageStoresItsChoices();
    void pageWithDeletedModelPosition();
    void pageSendChecks_data();
    void pageSendChecks();
    void userDefineTakesTheInfoBlock();
    void dropRules();
    void networkPageChecks();

    void mainDialogSwitchesPagesOnClick();
    void changedModelsReloadThePages();

private:
    QString path(const QString &name) const { return QDir(home).filePath(name); }
    // Returns the full path of the written file, or an empty text when opening or writing failed.
    QString writeFile(const QString &name, const QByteArray &bytes);

    QString home;
    int fileNumber = 0;
    // The button given for each prompt. The responder reads it when the prompt comes up, so a test
    // can change it after init has run.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

void DravicDialogsTest::initTestCase()
{
    home = TestEnv::isolate();
    setProgramFolder(home);
}

void DravicDialogsTest::init()
{
    // A fresh database for each test.
    database().open(path(QStringLiteral("dialogs%1.db3").arg(++fileNumber)));
    openDatabase();
    answer = QMessageBox::Yes;
    // The responder keeps a pointer to this object, not a copy of the answer, so it must be
    // cleared before the object goes; cleanupTestCase does that.
    UserPrompt::setResponder([this](const UserPrompt::Request &) { return UserPrompt::Answer{answer, {}}; });
}

void DravicDialogsTest::cleanup()
{
    // Closing here frees the shared connection for the file that the next init opens.
    database().close();
}

void DravicDialogsTest::cleanupTestCase()
{
    UserPrompt::clearResponder();
}

QString DravicDialogsTest::writeFile(const QString &name, const QByteArray &bytes)
{
    // The object closes the file when the function returns, before a page reads it.
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path(name);
}

void DravicDialogsTest::configurationShowsModelsAboveZero()
{
    CConfigurationDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Configuration"));
    // Model 0, Network, is left out here; it appears only in the list of the network page.
    QCOMPARE(column(dialog.modelList(), 1), QStringList({"AVR", "STM8", "STM32 OLD", "STM32 NEW", "CS32L"}));
    QCOMPARE(column(dialog.modelList(), 0), QStringList({"1", "2", "3", "4", "5"}));
    QCOMPARE(column(dialog.fromList(), 1), QStringList({"Firmware", "Picture Data", "Config Data", "Command Data"}));

    pressRow(dialog.modelList(), QStringLiteral("STM32 OLD"), 1);
    // The handler copies the chosen model into the fields and its objects into the right-hand
    // list, which OnModify later stores.
    dialog.OnClickModelList();
    QCOMPARE(dialog.modelEdit()->text(), QStringLiteral("STM32 OLD"));
    QCOMPARE(dialog.typeEdit()->text(), QStringLiteral("9010"));
    QCOMPARE(dialog.sizeEdit()->text(), QStringLiteral("2048"));
    QCOMPARE(dialog.baudRateEdit()->text(), QStringLiteral("256000"));
    QCOMPARE(column(dialog.toList(), 1), QStringList({"Firmware", "Picture Data", "Config Data", "Command Data"}));
}

void DravicDialogsTest::configurationNew_data()
{
    // Each row is a New that must be refused, with the message it has to show.
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("withObjects");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty model") << "" << true << "Model can not be null!";
    QTest::newRow("existing model") << "STM8" << true << "The model has been added!";
    QTest::newRow("the wireless-bus model") << "Network" << true << "The model has been added!";
    // This name is the extra entry that the serial and gateway pages add after the stored models,
    // so a new model may not take it.
    QTest::newRow("reserved name") << "User Define" << true << "Special model, please re-enter!";
    QTest::newRow("no objects") << "Fresh" << false << "Operation type:please add an item you desired!";
}

void DravicDialogsTest::configurationNew()
{
    QFETCH(QString, model);
    QFETCH(bool, withObjects);
    QFETCH(QString, message);
    // Both tables are copied first, because New writes a model and its objects and a refusal must
    // leave neither behind.
    const QStringList before = rows(QStringLiteral("select * from tbl_Device"));
    const QStringList linksBefore = rows(QStringLiteral("select * from tbl_DeviceOperation"));
    CConfigurationDlg dialog;
    dialog.modelEdit()->setText(model);
    if (withObjects) {
        pressRow(dialog.fromList(), QStringLiteral("Firmware"), 1);
        dialog.OnAdd();
    }
    // A single message is expected, so checking ends at the first problem found.
    dialog.OnNew();
    QCOMPARE(shownTexts(), QStringList{message});
    QCOMPARE(rows(QStringLiteral("select * from tbl_Device")), before);
    QCOMPARE(rows(QStringLiteral("select * from tbl_DeviceOperation")), linksBefore);
    // The flag tells whether the pages have to load the models again. A refused New must not set
    // it.
    QVERIFY(!dialog.modelsChanged);
}

void DravicDialogsTest::configurationNewStoresTheModel()
{
    CConfigurationDlg dialog;
    // A model named "User Define" that exists is a duplicate, not a reserved name.
    database().execDML(QStringLiteral("update tbl_Device set Model='User Define' where ID=5"));
    dialog.modelEdit()->setText(QStringLiteral("User Define"));
    pressRow(dialog.fromList(), QStringLiteral("Firmware"), 1);
    dialog.OnAdd();
    dialog.OnNew();
    QCOMPARE(shownTexts(), QStringList{QStringLiteral("The model has been added!")});

    // Letters from several scripts show that the name survives the way into the database and back
    // into the list.
    dialog.modelEdit()->setText(QStringLiteral("Módulo ÄÖ 控制"));
    dialog.typeEdit()->setText(QStringLiteral("4660"));
    dialog.sizeEdit()->setText(QStringLiteral("256"));
    dialog.baudRateEdit()->setText(QStringLiteral("57600"));
    // The refused New left Firmware in the right-hand list. Adding Config Data makes two objects,
    // which is what the check below expects.
    pressRow(dialog.fromList(), QStringLiteral("Config Data"), 1);
    dialog.OnAdd();
    dialog.OnNew();
    QVERIFY(dialog.modelsChanged);
    // The default models end at 5, so the new one gets 6.
    QCOMPARE(rows(QStringLiteral("select * from tbl_Device where ID=6")),
             QStringList{QStringLiteral("6|Módulo ÄÖ 控制|4660|256|57600")});
    QCOMPARE(objectsOf(QStringLiteral("Módulo ÄÖ 控制")), QStringList({"Firmware", "Config Data"}));
    QCOMPARE(column(dialog.modelList(), 1).constLast(), QStringLiteral("Módulo ÄÖ 控制"));
    // The editor is emptied after a New.
    QCOMPARE(dialog.modelEdit()->text(), QString());
    QCOMPARE(dialog.typeEdit()->text(), QStringLiteral("0"));
    QCOMPARE(dialog.toList()->topLevelItemCount(), 0);

    // The next ID follows the largest; an edit without digits stores 0.
    database().execDML(QStringLiteral("update tbl_Device set ID=40 where ID=6"));
    dialog.modelEdit()->setText(QStringLiteral("Next"));
    // An empty field has no digits and is stored as type 0, the second value of the expected row
    // "41|0".
    dialog.typeEdit()->clear();
    pressRow(dialog.fromList(), QStringLiteral("Firmware"), 1);
    dialog.OnAdd();
    dialog.OnNew();
    QCOMPARE(rows(QStringLiteral("select ID,Type from tbl_Device where Model='Next'")), QStringList{"41|0"});
}

void DravicDialogsTest::configurationModify()
{
    CConfigurationDlg dialog;
    // No model chosen.
    dialog.OnModify();
    QCOMPARE(shownTexts(), QStringList{QStringLiteral("Please select an item you desired!")});

    // The same name: no duplicate message; the objects are replaced.
    pressRow(dialog.modelList(), QStringLiteral("STM8"), 1);
    // This loads STM8 with Firmware and Config Data. Taking Config Data out and putting Command
    // Data in leaves the two objects expected below.
    dialog.OnClickModelList();
    dialog.sizeEdit()->setText(QStringLiteral("512"));
    pressRow(dialog.toList(), QStringLiteral("Config Data"), 1);
    dialog.OnRemove();
    pressRow(dialog.fromList(), QStringLiteral("Command Data"), 1);
    dialog.OnAdd();
    dialog.OnModify();
    // The prompt from the start is still the only one, so a successful Modify shows no message.
    QCOMPARE(shownTexts(), QStringList{QStringLiteral("Please select an item you desired!")});
    QCOMPARE(rows(QStringLiteral("select * from tbl_Device where ID=2")), QStringList{"2|STM8|0|512|115200"});
    QCOMPARE(objectsOf(QStringLiteral("STM8")), QStringList({"Firmware", "Command Data"}));
    QVERIFY(dialog.modelsChanged);

    // Another model's name is refused; "User Define" is not reserved here.
    pressRow(dialog.modelList(), QStringLiteral("AVR"), 1);
    dialog.OnClickModelList();
    dialog.modelEdit()->setText(QStringLiteral("CS32L"));
    // The refusal leaves the model chosen, so the next Modify can go on with another name without
    // pressing the row again.
    dialog.OnModify();
    QCOMPARE(shownTexts().constLast(), QStringLiteral("The model has been added!"));
    dialog.modelEdit()->setText(QStringLiteral("User Define"));
    dialog.OnModify();
    QCOMPARE(rows(QStringLiteral("select ID,Model from tbl_Device where ID=1")), QStringList{"1|User Define"});
    // The objects are linked by the model's ID, so they are found under the new name too.
    QCOMPARE(objectsOf(QStringLiteral("User Define")), QStringList{"Firmware"});

    // An empty name or an empty object list changes nothing.
    const QStringList before = rows(QStringLiteral("select * from tbl_Device"));
    pressRow(dialog.modelList(), QStringLiteral("CS32L"), 1);
    dialog.OnClickModelList();
    dialog.modelEdit()->clear();
    dialog.OnModify();
    QCOMPARE(shownTexts().constLast(), QStringLiteral("Model can not be null!"));
    // The valid name is put back first, so that the empty object list is the only reason left for
    // a refusal.
    dialog.modelEdit()->setText(QStringLiteral("CS32L"));
    pressRow(dialog.toList(), QStringLiteral("Firmware"), 1);
    dialog.OnRemove();
    dialog.OnModify();
    QCOMPARE(shownTexts().constLast(), QStringLiteral("Operation type:please add an item you desired!"));
    QCOMPARE(rows(QStringLiteral("select * from tbl_Device")), before);
    // Add and Remove change only the lists in the dialog. The stored objects are replaced when a
    // Modify succeeds, so Firmware is still there.
    QCOMPARE(objectsOf(QStringLiteral("CS32L")), QStringList{"Firmware"});
}

void DravicDialogsTest::configurationDelete_data()
{
    // The button travels as a plain number in the data table and is turned back into a
    // StandardButton in the test.
    QTest::addColumn<int>("reply");
    QTest::newRow("answered Yes") << int(QMessageBox::Yes);
    QTest::newRow("answered No") << int(QMessageBox::No);
}

void DravicDialogsTest::configurationDelete()
{
    QFETCH(int, reply);
    // Set before the dialog asks, since the responder looks at this member when the question
    // arrives.
    answer = QMessageBox::StandardButton(reply);
    CConfigurationDlg dialog;
    // Without a selection the confirming question is not reached and the flag stays unset.
    dialog.OnDelete();
    QCOMPARE(shownTexts(), QStringList{QStringLiteral("Please select an item you desired!")});
    QVERIFY(!dialog.modelsChanged);

    const QStringList devices = rows(QStringLiteral("select * from tbl_Device"));
    const QStringList links = rows(QStringLiteral("select * from tbl_DeviceOperation"));
    const QStringList products = rows(QStringLiteral("select * from tbl_Product"));
    pressRow(dialog.modelList(), QStringLiteral("STM32 NEW"), 1);
    // Delete goes by the selected row; the fields do not have to be loaded by a click first.
    dialog.OnDelete();
    QCOMPARE(shownTexts().constLast(), QStringLiteral("You try to delete the item,are you sure?"));
    QCOMPARE(int(UserPrompt::asked().constLast().kind), int(UserPrompt::Kind::Warning));
    // The flag is set whichever answer is given, so a caller may reload the pages although nothing
    // was deleted.
    QVERIFY(dialog.modelsChanged);
    if (reply == QMessageBox::No) {
        QCOMPARE(rows(QStringLiteral("select * from tbl_Device")), devices);
        QCOMPARE(rows(QStringLiteral("select * from tbl_DeviceOperation")), links);
        QCOMPARE(rows(QStringLiteral("select * from tbl_Product")), products);
        return;
    }
    // The model with its objects and its products; nothing else.
    QCOMPARE(rows(QStringLiteral("select count(*) from tbl_Device where ID=4")), QStringList{"0"});
    QCOMPARE(rows(QStringLiteral("select count(*) from tbl_DeviceOperation where DeviceID=4")), QStringList{"0"});
    QCOMPARE(rows(QStringLiteral("select count(*) from tbl_Product where DeviceID=4")), QStringList{"0"});
    // The totals show that nothing more was removed: 6 - 1 models, 14 - 4 objects and 24 - 11
    // products.
    QCOMPARE(rows(QStringLiteral("select count(*) from tbl_Device")), QStringList{"5"});
    QCOMPARE(rows(QStringLiteral("select count(*) from tbl_DeviceOperation")), QStringList{"10"});
    QCOMPARE(rows(QStringLiteral("select count(*) from tbl_Product")), QStringList{"13"});
    QCOMPARE(column(dialog.modelList(), 1), QStringList({"AVR", "STM8", "STM32 OLD", "CS32L"}));
}

void DravicDialogsTest::configurationOperationLists()
{
    // This adds a fifth operation type that differs from Firmware only in its first letter, for
    // the check at the end.
    database().execDML(QStringLiteral("insert into tbl_OperationType(Type) values('firmware')"));
    CConfigurationDlg dialog;
    // Nothing is selected in either list, so Add and Remove each ask for a selection.
    dialog.OnAdd();
    dialog.OnRemove();
    QCOMPARE(shownTexts(), QStringList({"Please select an item you desired!", "Please select an item you desired!"}));
    for (const char *type : {"Firmware", "Picture Data", "Config Data"}) {
        pressRow(dialog.fromList(), QString::fromLatin1(type), 1);
        dialog.OnAdd();
    }
    // The second removed: the others keep their numbers, the next is 3.
    pressRow(dialog.toList(), QStringLiteral("Picture Data"), 1);
    dialog.OnRemove();
    QCOMPARE(column(dialog.toList(), 0), QStringList({"1", "3"}));
    // Firmware is already in the right-hand list, and a second one is refused.
    pressRow(dialog.fromList(), QStringLiteral("Firmware"), 1);
    dialog.OnAdd();
    QCOMPARE(shownTexts().constLast(), QStringLiteral("The item has been added!"));
    // A name differing only in case is another object.
    pressRow(dialog.fromList(), QStringLiteral("firmware"), 1);
    dialog.OnAdd();
    // The number of a new entry is the count before it plus one. After the removal two entries are
    // left, so the next one is 2 + 1 = 3, although a 3 is already there. These numbers are for
    // display and do not identify a row.
    QCOMPARE(column(dialog.toList(), 0), QStringList({"1", "3", "3"}));
    QCOMPARE(column(dialog.toList(), 1), QStringList({"Firmware", "Config Data", "firmware"}));
}

void DravicDialogsTest::productList()
{
    // A product of a model that is gone is not listed.
    database().execDML(QStringLiteral("insert into tbl_Product(DeviceID,ProductName,ModuleNo,Remark) values(9,'Orphan','O','')"));
    CProductDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Product"));
    QCOMPARE(dialog.productList()->topLevelItemCount(), 24);
    QVERIFY(!column(dialog.productList(), 2).contains(QStringLiteral("Orphan")));
    // By model: 1, 2, 3, then 4.
    const QStringList models = column(dialog.productList(), 1);
    QCOMPARE(models.first(), QStringLiteral("AVR"));
    QCOMPARE(models.at(12), QStringLiteral("STM32 OLD"));
    QCOMPARE(models.last(), QStringLiteral("STM32 NEW"));
    QCOMPARE(column(dialog.productList(), 0).last(), QStringLiteral("24"));
    // Every model above 0 can be chosen, even CS32L, which has no product yet.
    QCOMPARE(entries(dialog.deviceTypeList()), QStringList({"AVR", "STM8", "STM32 OLD", "STM32 NEW", "CS32L"}));
    QCOMPARE(dialog.deviceTypeList()->currentIndex(), 0);
}

void DravicDialogsTest::productNewModifyDelete()
{
    // Starting without products makes the counts and lists below depend on this test alone.
    database().execDML(QStringLiteral("delete from tbl_Product"));
    CProductDlg dialog;
    QCOMPARE(dialog.productList()->topLevelItemCount(), 0);

    dialog.OnNew();
    QCOMPARE(shownTexts().constLast(), QStringLiteral("Product name can not be null!"));
    // The list is searched by its text, so the test does not rely on a position in it.
    dialog.deviceTypeList()->setCurrentIndex(dialog.deviceTypeList()->findText(QStringLiteral("STM8")));
    dialog.productNameEdit()->setText(QStringLiteral("Schalter «Ü» 开关"));
    // The apostrophe must be stored as typed and must not end the SQL text.
    dialog.moduleNoEdit()->setText(QStringLiteral("M'1"));
    dialog.OnNew();
    QCOMPARE(shownTexts().constLast(), QStringLiteral("New successfully!"));
    // The remark left empty is stored as an empty text; a NULL would show as the word here.
    QCOMPARE(rows(QStringLiteral("select DeviceID,ProductName,ModuleNo,Remark from tbl_Product")),
             QStringList{QStringLiteral("2|Schalter «Ü» 开关|M'1|")});
    QCOMPARE(dialog.productNameEdit()->text(), QString());

    dialog.productNameEdit()->setText(QStringLiteral("Schalter «Ü» 开关"));
    dialog.OnNew();
    // The name alone decides: a product whose name exists is refused, though its module number
    // differs.
    QCOMPARE(shownTexts().constLast(), QStringLiteral("Product name has been added!"));
    dialog.productNameEdit()->setText(QStringLiteral("Second"));
    dialog.deviceTypeList()->setCurrentIndex(dialog.deviceTypeList()->findText(QStringLiteral("AVR")));
    dialog.OnNew();
    QCOMPARE(rows(QStringLiteral("select count(*) from tbl_Product")), QStringList{"2"});

    // Modify: nothing chosen, then the name kept and the model changed.
    dialog.productList()->clearSelection();
    dialog.OnModify();
    QCOMPARE(shownTexts().constLast(), QStringLiteral("Please select an item you desired!"));
    pressRow(dialog.productList(), QStringLiteral("Schalter «Ü» 开关"), 2);
    dialog.OnClickProductList();
    QCOMPARE(dialog.deviceTypeList()->currentText(), QStringLiteral("STM8"));
    QCOMPARE(dialog.moduleNoEdit()->text(), QStringLiteral("M'1"));
    // The product keeps its own name, which must not count as a duplicate of itself.
    dialog.deviceTypeList()->setCurrentIndex(dialog.deviceTypeList()->findText(QStringLiteral("CS32L")));
    dialog.remarkEdit()->setText(QStringLiteral("new remark"));
    dialog.OnModify();
    QCOMPARE(shownTexts().constLast(), QStringLiteral("Modify successfully!"));
    QCOMPARE(rows(QStringLiteral("select DeviceID,ProductName,ModuleNo,Remark from tbl_Product order by ID")),
             QStringList({QStringLiteral("5|Schalter «Ü» 开关|M'1|new remark"), QStringLiteral("1|Second||")}));
    // Patched in place: the row keeps its number and place.
    QCOMPARE(column(dialog.productList(), 1), QStringList({"AVR", "CS32L"}));
    QCOMPARE(column(dialog.productList(), 0), QStringList({"1", "2"}));

    // Another row's name is refused.
    pressRow(dialog.productList(), QStringLiteral("Second"), 2);
    dialog.OnClickProductList();
    dialog.productNameEdit()->setText(QStringLiteral("Schalter «Ü» 开关"));
    dialog.OnModify();
    QCOMPARE(shownTexts().constLast(), QStringLiteral("Product name has been added!"));
    // The refused Modify left the name of the chosen product as it was.
    QCOMPARE(rows(QStringLiteral("select ProductName from tbl_Product where DeviceID=1")), QStringList{"Second"});

    // Delete, without a question.
    pressRow(dialog.productList(), QStringLiteral("Schalter «Ü» 开关"), 2);
    dialog.OnDelete();
    QCOMPARE(shownTexts().constLast(), QStringLiteral("Delete successfully!"));
    QCOMPARE(rows(QStringLiteral("select ProductName from tbl_Product")), QStringList{"Second"});
    // The list is brought up to date together with the table, without opening the dialog again.
    QCOMPARE(column(dialog.productList(), 2), QStringList{"Second"});
}

void DravicDialogsTest::productIdenticalRows()
{
    database().execDML(QStringLiteral("delete from tbl_Product"));
    // The two rows are alike in everything but their ID, and their remark is NULL, which an
    // ordinary = in SQL would not match. The third row has another module number and an empty
    // remark.
    for (int i = 0; i < 2; ++i)
        database().execDML(QStringLiteral("insert into tbl_Product(DeviceID,ProductName,ModuleNo,Remark) values(3,'Twin','T',NULL)"));
    database().execDML(QStringLiteral("insert into tbl_Product(DeviceID,ProductName,ModuleNo,Remark) values(3,'Twin','T2','')"));
    CProductDlg dialog;
    QCOMPARE(dialog.productList()->topLevelItemCount(), 3);
    dialog.productList()->clearSelection();
    // Only the first of the two twins is selected, yet both are changed below.
    dialog.productList()->topLevelItem(0)->setSelected(true);
    dialog.OnClickProductList();
    dialog.productNameEdit()->setText(QStringLiteral("Twins"));
    dialog.OnModify();
    // Modify finds the rows to change by their contents and not by their ID, so both twins get the
    // new name. The third row stays, because its module number differs.
    QCOMPARE(rows(QStringLiteral("select ProductName,ModuleNo from tbl_Product order by ID")),
             QStringList({"Twins|T", "Twins|T", "Twin|T2"}));
    dialog.productList()->clearSelection();
    dialog.productList()->topLevelItem(0)->setSelected(true);
    // Delete works by contents as well: one selected row removes both twins and leaves T2 alone.
    dialog.OnDelete();
    QCOMPARE(rows(QStringLiteral("select ProductName,ModuleNo from tbl_Product")), QStringList{"Twin|T2"});
}

void DravicDialogsTest::productDeviceTypeByPrefix()
{
    // The models are replaced so that the longer name, "Alpha 2" with ID 3, stands before "Alpha"
    // with ID 4 in the list.
    database().execDML(QStringLiteral("delete from tbl_Device where ID>2"));
    database().execDML(QStringLiteral("insert into tbl_Device(ID,Model,Type,Size,BaudRate) values(3,'Alpha 2',0,64,9600)"));
    database().execDML(QStringLiteral("insert into tbl_Device(ID,Model,Type,Size,BaudRate) values(4,'Alpha',0,64,9600)"));
    database().execDML(QStringLiteral("delete from tbl_Product"));
    // This product belongs to model 4, "Alpha". Searching the list by the beginning of an entry
    // nevertheless stops at "Alpha 2".
    database().execDML(QStringLiteral("insert into tbl_Product(DeviceID,ProductName,ModuleNo,Remark) values(4,'P','','')"));
    database().execDML(QStringLiteral("insert into tbl_Product(DeviceID,ProductName,ModuleNo,Remark) values(1,'Q','','')"));
    CProductDlg dialog;
    QCOMPARE(entries(dialog.deviceTypeList()), QStringList({"AVR", "STM8", "Alpha 2", "Alpha"}));
    // "Alpha" is found in "Alpha 2" first, which comes earlier in the list.
    pressRow(dialog.productList(), QStringLiteral("P"), 2);
    dialog.OnClickProductList();
    QCOMPARE(dialog.deviceTypeList()->currentText(), QStringLiteral("Alpha 2"));
    // The first entry is looked at last.
    pressRow(dialog.productList(), QStringLiteral("Q"), 2);
    // AVR is the entry at position 0. It is found all the same, because the search comes round to
    // it after the other entries.
    dialog.OnClickProductList();
    QCOMPARE(dialog.deviceTypeList()->currentText(), QStringLiteral("AVR"));
}

void DravicDialogsTest::pageListsAndFields()
{
    // The tests reach controls by number: 1003 port, 1004 transfer mode, 1005 backup or restore,
    // 1006 and 1007 subnet and device, 1008 model, 1009 object, 1010 and 1011 send and receive
    // file, 1015 the send button, 1017 IP address, 1018 and 1019 target subnet and device, 1027
    // size, 1028 baud rate. The later tests use the same numbers.
    CSerialPortDlg serial;
    CNetworkDlg network;
    CIndirectDlg gateway;
    QCOMPARE(entries(serial.controlAs<QComboBox>(1008)),
             QStringList({"AVR", "STM8", "STM32 OLD", "STM32 NEW", "CS32L", "User Define"}));
    QCOMPARE(entries(gateway.controlAs<QComboBox>(1008)), entries(serial.controlAs<QComboBox>(1008)));
    // The network page offers only model 0, which the two other pages leave out, and no "User
    // Define".
    QCOMPARE(entries(network.controlAs<QComboBox>(1008)), QStringList{"Network"});
    QCOMPARE(entries(network.controlAs<QComboBox>(1017)), QStringList{"127.0.0.1"});
    QCOMPARE(entries(serial.controlAs<QComboBox>(1004)), QStringList({"Normal", "Continue"}));
    QCOMPARE(entries(serial.controlAs<QComboBox>(1005)), QStringList({"Backup", "Restore"}));
    // control() gives null for a number the page does not have. The network page has no size
    // field, and the gateway page has the two target fields.
    QVERIFY(!network.control(1027));
    QVERIFY(gateway.control(1018) && gateway.control(1019));
    // No send file stored yet.
    QCOMPARE(serial.messageText(), QStringLiteral("Invalid send file,please select again!"));

    // A model's objects, size and baud rate; "User Define" opens the fields.
    QComboBox *models = serial.controlAs<QComboBox>(1008);
    // The test sets the position and then calls the handler itself, which fills the object list
    // and the size and baud rate fields.
    models->setCurrentIndex(models->findText(QStringLiteral("STM8")));
    serial.OnSelchangeDeviceType();
    QCOMPARE(entries(serial.controlAs<QComboBox>(1009)), QStringList({"Firmware", "Config Data"}));
    QCOMPARE(serial.controlAs<QComboBox>(1009)->currentIndex(), 0);
    QCOMPARE(serial.controlAs<QLineEdit>(1027)->text(), QStringLiteral("128"));
    // A stored model dictates its size, so the field is locked; only "User Define" opens it.
    QVERIFY(!serial.controlAs<QLineEdit>(1027)->isEnabled());
    models->setCurrentIndex(models->findText(QStringLiteral("User Define")));
    serial.OnSelchangeDeviceType();
    // "User Define" has no stored objects of its own, so all four operation types are offered.
    QCOMPARE(serial.controlAs<QComboBox>(1009)->count(), 4);
    QCOMPARE(serial.controlAs<QLineEdit>(1027)->text(), QString());
    QVERIFY(serial.controlAs<QLineEdit>(1028)->isEnabled());

    // Addresses: above 255 at once, below 1 when the field is left.
    QLineEdit *device = serial.controlAs<QLineEdit>(1007);
    device->setText(QStringLiteral("300"));
    QCOMPARE(device->text(), QStringLiteral("255"));
    QLineEdit *target = gateway.controlAs<QLineEdit>(1019);
    target->setText(QStringLiteral("999"));
    QCOMPARE(target->text(), QStringLiteral("255"));
    // An emptied field is left empty at first, so that a new number can be typed. It is corrected
    // to 1 only when the focus leaves.
    device->clear();
    QCOMPARE(device->text(), QString());
    QFocusEvent leave(QEvent::FocusOut);
    // Sending the event directly avoids the need for a visible window that really has the focus.
    QCoreApplication::sendEvent(device, &leave);
    QCOMPARE(device->text(), QStringLiteral("1"));

    // Backup reads into the receive file: the button says so.
    serial.controlAs<QComboBox>(1005)->setCurrentIndex(0);
    serial.OnSelchangeOperationType();
    QCOMPARE(serial.controlAs<QPushButton>(1015)->text(), QStringLiteral("Read"));
    // A backup uses only the receive file, so the field for the send file is locked and the other
    // one is open.
    QVERIFY(!serial.controlAs<QLineEdit>(1010)->isEnabled());
    QVERIFY(serial.controlAs<QLineEdit>(1011)->isEnabled());
}

void DravicDialogsTest::pageStoresItsChoices()
{
    const QString send = writeFile(QStringLiteral("stored.bin"), QByteArray(100, 'b'));
    {
        // The page lives only inside this block. Its destructor stores the choices, so the row can
        // be checked right after the closing brace.
        CIndirectDlg gateway;
        gateway.controlAs<QComboBox>(1017)->setCurrentIndex(0);
        gateway.controlAs<QComboBox>(1004)->setCurrentIndex(1);
        gateway.controlAs<QComboBox>(1005)->setCurrentIndex(1);
        gateway.controlAs<QLineEdit>(1006)->setText(QStringLiteral("3"));
        gateway.controlAs<QLineEdit>(1007)->setText(QStringLiteral("4"));
        gateway.controlAs<QLineEdit>(1018)->setText(QStringLiteral("5"));
        gateway.controlAs<QLineEdit>(1019)->setText(QStringLiteral("6"));
        QComboBox *models = gateway.controlAs<QComboBox>(1008);
        models->setCurrentIndex(models->findText(QStringLiteral("User Define")));
        // The handler has to run before the object, size and baud rate are set, since it fills the
        // object list and the two fields anew.
        gateway.OnSelchangeDeviceType();
        gateway.controlAs<QComboBox>(1009)->setCurrentIndex(2);
        gateway.controlAs<QLineEdit>(1027)->setText(QStringLiteral("512"));
        gateway.controlAs<QLineEdit>(1028)->setText(QStringLiteral("9600"));
        // The file's hundred equal bytes contain no info block, so dropping it leaves the typed
        // size and baud rate alone.
        gateway.dropPaths({send});
        // The apostrophe in the path must reach the table unchanged.
        gateway.controlAs<QLineEdit>(1011)->setText(QStringLiteral("/tmp/x'y.bin"));
    }
    // Stored when the page went.
    QCOMPARE(rows(QStringLiteral("select IPAddress,TransferMode,OperationType,SubnetID,DeviceID,TargetSubnetID,"
                                 "TargetDeviceID,DeviceType,OperationObject,SendFile,RecvFile,InitData,TypeSize,"
                                 "TypeBaudRate from tbl_UserData where Type=2")),
             QStringList{QStringLiteral("0|1|1|3|4|5|6|5|2|%1|/tmp/x'y.bin|255|512|9600").arg(send)});
    // The other pages' rows are untouched.
    QCOMPARE(rows(QStringLiteral("select count(*) from tbl_UserData where Type<2 and SubnetID=1 and SendFile is null")),
             QStringList{"2"});

    // A new page reads the row back. The send file is checked again on loading, so the page starts
    // without the message about an invalid file.
    CIndirectDlg again;
    QCOMPARE(again.controlAs<QComboBox>(1004)->currentIndex(), 1);
    QCOMPARE(again.controlAs<QComboBox>(1005)->currentIndex(), 1);
    QCOMPARE(again.controlAs<QLineEdit>(1018)->text(), QStringLiteral("5"));
    QCOMPARE(again.controlAs<QComboBox>(1008)->currentText(), QStringLiteral("User Define"));
    QCOMPARE(again.controlAs<QComboBox>(1009)->currentText(), QStringLiteral("Config Data"));
    QCOMPARE(again.controlAs<QLineEdit>(1027)->text(), QStringLiteral("512"));
    // The stored size belongs to "User Define", so the field must be open again after loading.
    QVERIFY(again.controlAs<QLineEdit>(1027)->isEnabled());
    QCOMPARE(again.controlAs<QLineEdit>(1010)->text(), send);
    QVERIFY(again.isSendFileValid());
    QCOMPARE(again.messageText(), QString());
}

void DravicDialogsTest::pageWithDeletedModelPosition()
{
    // Position 5 is "User Define" as long as five models stand before it.
    database().execDML(QStringLiteral("update tbl_UserData set DeviceType=5,OperationObject=0 where Type=0"));
    {
        CSerialPortDlg serial;
        QCOMPARE(serial.controlAs<QComboBox>(1008)->currentText(), QStringLiteral("User Define"));
    }
    // The page above stored its choices when it went, so the row is set once more to start from
    // known values.
    database().execDML(QStringLiteral("update tbl_UserData set DeviceType=5,OperationObject=0 where Type=0"));
    database().execDML(QStringLiteral("delete from tbl_Device where ID>=4"));
    CSerialPortDlg serial;
    QCOMPARE(serial.controlAs<QComboBox>(1008)->count(), 4);
    // Three models and "User Define" take positions 0 to 3. Position 5 no longer exists, so
    // nothing is selected and no objects are offered, and the page does not fall back to another
    // model.
    QCOMPARE(serial.controlAs<QComboBox>(1008)->currentIndex(), -1);
    QCOMPARE(serial.controlAs<QComboBox>(1009)->count(), 0);
}

void DravicDialogsTest::pageSendChecks_data()
{
    // The steps are carried out in order before Send. Each row goes a little further than the one
    // before, so the message shows which check comes next: port, mode, operation, send file,
    // model, size and baud rate, object.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("message");
    QTest::newRow("no port") << QStringList() << "Please select an serial port!";
    QTest::newRow("no mode") << QStringList{"port"} << "Please select a transfer mode!";
    QTest::newRow("no operation") << QStringList{"port", "mode"} << "Please select an operation type!";
    // The new database has no send file stored, so choosing restore is enough to fail this check.
    QTest::newRow("restore without a valid file") << QStringList{"port", "mode", "restore"}
                                                  << "Invalid send file,please select again!";
    // A backup skips the check of the send file and gets as far as the model.
    QTest::newRow("backup needs no send file") << QStringList{"port", "mode", "backup"} << "Please select a device type!";
    // The two blanks in the message are part of the text, which is compared exactly.
    QTest::newRow("User Define without size")
        << QStringList{"port", "mode", "backup", "user"} << "Please input a valid  size and baudRate value!";
    QTest::newRow("size without baud rate")
        << QStringList{"port", "mode", "backup", "user", "size"} << "Please input a valid  size and baudRate value!";
    QTest::newRow("no object") << QStringList{"port", "mode", "backup", "user", "size", "baud", "noobject"}
                               << "Please select an operation object!";
}

void DravicDialogsTest::pageSendChecks()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    CSerialPortDlg page;
    for (const QString &step : qAsConst(steps)) {
        if (step == QLatin1String("port")) {
            // The port is only an entry in the list. The checks end before it would be opened, so
            // it does not have to exist.
            page.controlAs<QComboBox>(1003)->addItem(QStringLiteral("/dev/null-port"));
            page.controlAs<QComboBox>(1003)->setCurrentIndex(page.controlAs<QComboBox>(1003)->count() - 1);
        } else if (step == QLatin1String("mode")) {
            page.controlAs<QComboBox>(1004)->setCurrentIndex(0);
        } else if (step == QLatin1String("restore") || step == QLatin1String("backup")) {
            page.controlAs<QComboBox>(1005)->setCurrentIndex(step == QLatin1String("backup") ? 0 : 1);
        } else if (step == QLatin1String("user")) {
            QComboBox *models = page.controlAs<QComboBox>(1008);
            models->setCurrentIndex(models->findText(QStringLiteral("User Define")));
            page.OnSelchangeDeviceType();
        } else if (step == QLatin1String("size")) {
            page.controlAs<QLineEdit>(1027)->setText(QStringLiteral("1024"));
        } else if (step == QLatin1String("baud")) {
            page.controlAs<QLineEdit>(1028)->setText(QStringLiteral("115200"));
        } else if (step == QLatin1String("noobject")) {
            // Choosing a model also selects its first object, so this step takes the selection
            // away again.
            page.controlAs<QComboBox>(1009)->setCurrentIndex(-1);
        }
    }
    // Building the page and choosing a model can leave messages of their own, such as the one
    // about the send file. They are removed so that only those of OnSend are counted.
    page.clearMessages();
    page.OnSend();
    QCOMPARE(page.messages(), QStringList{message});
    // A refused Send must not leave a transfer running.
    QVERIFY(!page.isTransferActive());
}

void DravicDialogsTest::userDefineTakesTheInfoBlock()
{
    QByteArray image(2000, '\x11');
    // The block is 52 bytes: two texts at 0 and 16, then size, baud rate and device type as
    // numbers at 40, 44 and 48. The zero bytes end the texts.
    QByteArray block(52, '\0');
    block.replace(0, 12, "KezIAP-bV2.1");
    block.replace(16, 5, "Panel");
    block.replace(40, 4, littleEndian(quint32(512)));
    block.replace(44, 4, littleEndian(quint32(57600)));
    block.replace(48, 4, littleEndian(quint32(0x00AB)));
    // The block lies in the middle of the image at 700, so the page has to search for it.
    image.replace(700, 52, block);
    // 171 is 0xAB, the device type in the block, so the info text can show a name beside the
    // number.
    database().execDML(QStringLiteral("insert into tbl_map_type(type,model) values(171,'KZ-PNL')"));
    const QString withBlock = writeFile(QStringLiteral("block.bin"), image);
    // 730 bytes keep 30 of the block's 52, enough for both texts but not for the numbers.
    const QString cutBlock = writeFile(QStringLiteral("cut.bin"), image.left(730));

    CSerialPortDlg page;
    QComboBox *models = page.controlAs<QComboBox>(1008);
    // Another model is chosen first, so the change to "User Define" and to the new values must
    // come from the dropped file.
    models->setCurrentIndex(models->findText(QStringLiteral("STM8")));
    page.OnSelchangeDeviceType();
    page.dropPaths({withBlock});
    QVERIFY(page.isSendFileValid());
    QVERIFY(page.isInfoFound());
    QCOMPARE(page.infoText(), QStringLiteral("KezIAP-bV2.1;Panel;KZ-PNL(0X00AB);"));
    QCOMPARE(models->currentText(), QStringLiteral("User Define"));
    QCOMPARE(page.controlAs<QLineEdit>(1027)->text(), QStringLiteral("512"));
    QCOMPARE(page.controlAs<QLineEdit>(1028)->text(), QStringLiteral("57600"));

    // A block cut short by the end of the file is not found.
    page.dropPaths({cutBlock});
    // The shortened file is still an acceptable send file; only the information about it is
    // missing.
    QVERIFY(page.isSendFileValid());
    QVERIFY(!page.isInfoFound());
    QCOMPARE(page.infoText(), QString());
    models->setCurrentIndex(models->findText(QStringLiteral("User Define")));
    page.OnSelchangeDeviceType();
    // The 512 of the earlier file must not come back when "User Define" is chosen again.
    QCOMPARE(page.controlAs<QLineEdit>(1027)->text(), QString());
}

void DravicDialogsTest::dropRules()
{
    const QString bin = writeFile(QStringLiteral("dropped.bin"), QByteArray(64, 'd'));
    CIndirectDlg page;
    // Backup locks the send file field, which makes the accepted drop further down the harder
    // case.
    page.controlAs<QComboBox>(1005)->setCurrentIndex(0);
    page.OnSelchangeOperationType();
    page.clearMessages();
    // Paths are counted, not compared: the same file twice is still two files.
    page.dropPaths({bin, bin});
    // This file does not exist either, but the suffix is refused first, as the message shows.
    page.dropPaths({path(QStringLiteral("picture.png"))});
    QCOMPARE(page.messages(), QStringList({"Only one file can be dragged and dropped at a time.",
                                           "The file format is incorrect, and the bin suffix file is limited"}));
    // A ".bin" file becomes the send file even for a backup.
    page.dropPaths({bin});
    QCOMPARE(page.controlAs<QLineEdit>(1010)->text(), bin);
    QVERIFY(page.isSendFileValid());
    QCOMPARE(page.messageText(), QString());
    // A ".hex" name passes the suffix check and replaces the send file. The file is missing, so
    // the page then holds an invalid one.
    page.dropPaths({path(QStringLiteral("gone.hex"))});
    QVERIFY(!page.isSendFileValid());
    QCOMPARE(page.messageText(), QStringLiteral("Invalid send file,please select again!"));
}

void DravicDialogsTest::networkPageChecks()
{
    CNetworkDlg page;
    page.clearMessages();
    // Each Send stops at the first missing choice. The three calls in this test therefore leave
    // three messages, in the order in which the choices are checked.
    page.OnSend();
    page.controlAs<QComboBox>(1017)->setCurrentIndex(0);
    page.controlAs<QComboBox>(1004)->setCurrentIndex(0);
    page.controlAs<QComboBox>(1005)->setCurrentIndex(0);
    // Address, mode and backup are now set, so the model is the next thing missing.
    page.OnSend();
    page.controlAs<QComboBox>(1008)->setCurrentIndex(0);
    page.OnSelchangeDeviceType();
    QCOMPARE(entries(page.controlAs<QComboBox>(1009)), QStringList({"Firmware", "Config Data"}));
    // The network page fills the object list but selects nothing, unlike the serial page, so the
    // last Send still asks for an object.
    QCOMPARE(page.controlAs<QComboBox>(1009)->currentIndex(), -1);
    page.OnSend();
    QCOMPARE(page.messages(), QStringList({"Please select a ip address!", "Please select a device type!",
                                           "Please select an operation object!"}));
}

void DravicDialogsTest::mainDialogSwitchesPagesOnClick()
{
    CDravicDlg dialog;
    QCOMPARE(dialog.windowTitle(), CDravicDlg::caption());
    QCOMPARE(dialog.sideList()->count(), 3);
    QCOMPARE(dialog.sideList()->item(0)->text(), QStringLiteral("By Com Port"));
    // A page inside a hidden window does not count as visible, so the dialog has to be shown
    // before the checks.
    dialog.show();
    QVERIFY(dialog.serialPage()->isVisible());
    QVERIFY(!dialog.networkPage()->isVisible());
    // Controls 1002 and 1001 mark the areas in which the pages and the logo page lie.
    QCOMPARE(dialog.serialPage()->geometry(), dialog.control(1002)->geometry());
    QCOMPARE(dialog.logoPage()->geometry(), dialog.control(1001)->geometry());

    // A selection moved without a click switches nothing.
    dialog.sideList()->setCurrentRow(2);
    QVERIFY(dialog.serialPage()->isVisible());
    dialog.OnClickSideList();
    QVERIFY(dialog.gatewayPage()->isVisible());
    QVERIFY(!dialog.serialPage()->isVisible());
    // A click beside the entries leaves no current row; the page shown must stay.
    dialog.sideList()->setCurrentRow(-1);
    dialog.OnClickSideList();
    QVERIFY(dialog.gatewayPage()->isVisible());
    dialog.showPage(1);
    QVERIFY(dialog.networkPage()->isVisible());
    QVERIFY(!dialog.gatewayPage()->isVisible());
    // The pages are numbered 0 to 2. A number outside that range is ignored.
    dialog.showPage(7);
    QVERIFY(dialog.networkPage()->isVisible());

    // The pages follow the page area when the dialog grows.
    dialog.resize(dialog.size() + QSize(100, 100));
    // The new size takes effect through events, so these are handled before the positions are
    // compared.
    QCoreApplication::processEvents();
    QCOMPARE(dialog.networkPage()->geometry(), dialog.control(1002)->geometry());
    QCOMPARE(dialog.logoPage()->geometry(), dialog.control(1001)->geometry());
}

void DravicDialogsTest::changedModelsReloadThePages()
{
    CDravicDlg dialog;
    // Typed but not stored yet: the page would normally write it only when it goes.
    dialog.serialPage()->controlAs<QLineEdit>(1006)->setText(QStringLiteral("9"));
    // Both steps behind the title are replaced by functions, so no dialog opens and waits for
    // input. The first stands for a passed check, the second changes the models and returns true
    // to report it.
    dialog.logoPage()->runVerify = [](QWidget *) { return true; };
    dialog.logoPage()->runConfiguration = [](QWidget *) {
        database().execDML(QStringLiteral("insert into tbl_Device(ID,Model,Type,Size,BaudRate) values(6,'Fresh',0,64,9600)"));
        return true;
    };
    dialog.logoPage()->OnClickTitle();
    // The serial and gateway pages both list the stored models, so both must show the new one.
    QVERIFY(entries(dialog.serialPage()->controlAs<QComboBox>(1008)).contains(QStringLiteral("Fresh")));
    QVERIFY(entries(dialog.gatewayPage()->controlAs<QComboBox>(1008)).contains(QStringLiteral("Fresh")));
    // What was typed was stored first and comes back.
    QCOMPARE(dialog.serialPage()->controlAs<QLineEdit>(1006)->text(), QStringLiteral("9"));
    // The dialog is still open here, so the value was written by the reload itself and not by a
    // page being destroyed.
    QCOMPARE(rows(QStringLiteral("select SubnetID from tbl_UserData where Type=0")), QStringList{"9"});
}

// The dialogs are widgets and need a QApplication, which this main creates.
QTEST_MAIN(DravicDialogsTest)
#include "tst_dravic_dialogs.moc"
