// The user check in front of the Configuration dialog: the Verify User
// dialog's answers for a table of names and passwords, older clear-text
// rows, and the logo page that asks the check once per run.
#include "clogodlg.h"
#include "cverifydlg.h"
#include "dravicdatabase.h"
#include "passwordhash.h"
#include "testenv.h"
#include "textutil.h"
#include "userprompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace dravic;

namespace {

// The texts of the boxes shown since the responder was set.
QStringList shownTexts()
{
    // The texts keep the order in which the boxes were shown, so a caller can compare the whole
    // list with one expected text. That comparison also fails when a second box appeared.
    QStringList texts;
    const auto requests = UserPrompt::asked();
    for (const UserPrompt::Request &request : requests)
        texts << request.text;
    return texts;
}

} // namespace

// The slots run in the order declared here and share one database, so a row changed by one test
// stays changed for the next. The recorded boxes do not carry over, because init() sets a fresh
// responder before each test.
class DravicVerifyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void check_data();
    void check();
    void clearTextRowIsAcceptedAndUpgraded();
    void boxesCarryTheDialogsCaption();

    void logoAsksTheCheckOncePerRun();
    void failedCheckOpensNothing();
    void unchangedModelsLeaveThePagesAlone();
};

// The isolated home has to be the program folder before databasePath() is asked, so that the
// test's own database is opened. The four rows inserted below, together with the one account
// already there after openDatabase(), make the count of 5 that check() compares with.
void DravicVerifyTest::initTestCase()
{
    const QString home = TestEnv::isolate();
    setProgramFolder(home);
    database().open(databasePath());
    openDatabase();
    // Older builds wrote clear-text passwords; and a name taken twice.
    database().execDML(QStringLiteral("insert into tbl_User(User,Password) values(?,?)"),
                       {QStringLiteral("legacy"), QStringLiteral("old'pass")});
    // A name of three spaces is a real row, so check() can tell a name that is looked up as typed
    // from an empty one, which gets its own message.
    database().execDML(QStringLiteral("insert into tbl_User(User,Password) values(?,?)"),
                       {QStringLiteral("   "), QStringLiteral("blank")});
    database().execDML(QStringLiteral("insert into tbl_User(User,Password) values(?,?)"),
                       {QStringLiteral("twice"), hashPassword(QStringLiteral("first"))});
    database().execDML(QStringLiteral("insert into tbl_User(User,Password) values(?,?)"),
                       {QStringLiteral("twice"), QStringLiteral("second")});
}

// Each test starts with no recorded boxes, and OK is answered at once so that no message box waits
// for a user.
void DravicVerifyTest::init()
{
    UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Ok, {}}; });
}

void DravicVerifyTest::cleanupTestCase()
{
    UserPrompt::clearResponder();
    database().close();
}

void DravicVerifyTest::check_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message"); // empty: the check passes

    QTest::newRow("built-in account") << "qorvu" << "qorvu" << "";
    QTest::newRow("empty name") << "" << "qorvu" << "User can not be null!";
    QTest::newRow("name in other case") << "Qorvu" << "qorvu" << "Invalid user!";
    QTest::newRow("unknown name") << "nobody" << "qorvu" << "Invalid user!";
    QTest::newRow("name of spaces is looked up") << "   " << "blank" << "";
    QTest::newRow("name of spaces, wrong password") << "   " << "qorvu" << "Password error!";
    QTest::newRow("wrong password") << "qorvu" << "Qorvu" << "Password error!";
    QTest::newRow("empty password") << "qorvu" << "" << "Password error!";
    // The typed text has the form of a stored hash but is not the hash in the table. What is
    // tested is that text of this form goes through the password check like other wrong input.
    QTest::newRow("the stored hash typed as password") << "qorvu" << "$argon2id$v=19$m=65536,t=2,p=1$x$y"
                                                       << "Password error!";
    QTest::newRow("quote in the name") << "qorvu' or '1'='1" << "x" << "Invalid user!";
    QTest::newRow("quote in the password") << "qorvu" << "' or '1'='1" << "Password error!";
    // The two rows of this name hold different passwords, one hashed and one in clear text. A
    // lookup that stopped at the first row would refuse one of these two cases.
    QTest::newRow("either row of a name taken twice: hash") << "twice" << "first" << "";
    QTest::newRow("either row of a name taken twice: clear") << "twice" << "second" << "";
    QTest::newRow("name taken twice, wrong password") << "twice" << "third" << "Password error!";
}

void DravicVerifyTest::check()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, message);
    CVerifyDlg dialog;
    dialog.userEdit()->setText(user);
    dialog.passwordEdit()->setText(password);
    // The slot is called directly and the dialog is not executed, so no event loop runs. result()
    // starts at 0 and becomes Accepted (1) only when the slot accepts the dialog, which is why 0
    // stands for "still open" in the failing cases.
    dialog.OnVerify();
    if (message.isEmpty()) {
        QVERIFY(shownTexts().isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    } else {
        QCOMPARE(shownTexts(), QStringList{message});
        QCOMPARE(dialog.result(), 0);
        // The dialog stays open with what was typed.
        QCOMPARE(dialog.userEdit()->text(), user);
        QCOMPARE(dialog.passwordEdit()->text(), password);
    }
    // No text of the users ever changed the table.
    QCOMPARE(database().execScalar(QStringLiteral("select count(*) from tbl_User")), 5);
}

// The first successful check replaces the clear text in the row by a hash. Reading the column back
// proves the change, and a second dialog proves that the same password still opens it.
void DravicVerifyTest::clearTextRowIsAcceptedAndUpgraded()
{
    CVerifyDlg dialog;
    dialog.userEdit()->setText(QStringLiteral("legacy"));
    dialog.passwordEdit()->setText(QStringLiteral("old'pass"));
    dialog.OnVerify();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    QString stored;
    QVERIFY(queryString(QStringLiteral("select Password from tbl_User where User=?"), QStringLiteral("Password"),
                        stored, {QStringLiteral("legacy")}));
    QVERIFY(isPasswordHash(stored));
    QVERIFY(passwordMatches(stored, QStringLiteral("old'pass")));

    // Still the same password after the upgrade.
    CVerifyDlg again;
    again.userEdit()->setText(QStringLiteral("legacy"));
    again.passwordEdit()->setText(QStringLiteral("old'pass"));
    again.OnVerify();
    QCOMPARE(again.result(), int(QDialog::Accepted));
    CVerifyDlg wrong;
    wrong.userEdit()->setText(QStringLiteral("legacy"));
    // The hash itself is typed as the password. A check that compared the column with the typed
    // text would accept it, so it has to be refused once the row is upgraded.
    wrong.passwordEdit()->setText(stored);
    wrong.OnVerify();
    // One text for three checks also shows that the two accepted ones put up no box.
    QCOMPARE(shownTexts(), QStringList{QStringLiteral("Password error!")});
}

void DravicVerifyTest::boxesCarryTheDialogsCaption()
{
    CVerifyDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Verify User"));
    QCOMPARE(dialog.passwordEdit()->echoMode(), QLineEdit::Password);
    // Both fields are still empty here, so the check fails at the name and yields the one box
    // whose caption and kind are compared.
    dialog.OnVerify();
    const auto requests = UserPrompt::asked();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.constFirst().title, QStringLiteral("Verify User"));
    QCOMPARE(int(requests.constFirst().kind), int(UserPrompt::Kind::Information));
}

void DravicVerifyTest::logoAsksTheCheckOncePerRun()
{
    CLogoDlg logo;
    int verifies = 0;
    int configurations = 0;
    int reloads = 0;
    logo.runVerify = [&](QWidget *) { return ++verifies > 0; };
    logo.runConfiguration = [&](QWidget *) { ++configurations; return true; };
    logo.modelsChangedHandler = [&]() { ++reloads; };
    QVERIFY(!logo.userVerified);
    logo.OnClickTitle();
    logo.OnClickTitle();
    QCOMPARE(verifies, 1);
    QCOMPARE(configurations, 2);
    QCOMPARE(reloads, 2);
    QVERIFY(logo.userVerified);

    // A new run of the program asks again.
    CLogoDlg next;
    next.runVerify = [&](QWidget *) { ++verifies; return false; };
    next.runConfiguration = [&](QWidget *) { ++configurations; return true; };
    next.OnClickTitle();
    // The second page starts unverified and its check fails. The check count goes from 1 to 2,
    // while the configuration count stays at the 2 reached by the first page.
    QCOMPARE(verifies, 2);
    QCOMPARE(configurations, 2);
}

void DravicVerifyTest::failedCheckOpensNothing()
{
    CLogoDlg logo;
    int configurations = 0;
    logo.runVerify = [](QWidget *) { return false; };
    logo.runConfiguration = [&](QWidget *) { ++configurations; return true; };
    logo.OnClickTitle();
    QVERIFY(!logo.userVerified);
    QCOMPARE(configurations, 0);
}

void DravicVerifyTest::unchangedModelsLeaveThePagesAlone()
{
    CLogoDlg logo;
    int reloads = 0;
    int configurations = 0;
    logo.runVerify = [](QWidget *) { return true; };
    // Returning false reports unchanged models. The check passes, so the configuration still opens
    // twice, once by the slot and once by the mouse click, and neither may reload the pages.
    logo.runConfiguration = [&](QWidget *) { ++configurations; return false; };
    logo.modelsChangedHandler = [&]() { ++reloads; };
    logo.OnClickTitle();
    // A click on the title label is the way in.
    QTest::mouseClick(logo.titleLabel(), Qt::LeftButton);
    QCOMPARE(configurations, 2);
    QCOMPARE(reloads, 0);
}

QTEST_MAIN(DravicVerifyTest)
#include "tst_dravic_verify.moc"
