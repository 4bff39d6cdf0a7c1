// The modal boxes and dialogs of the program when their window is deleted by
// code while they run: no box is freed twice, the box ends as Escape would,
// and the caller still finds its window until it returns to the event loop.
#include "userprompt.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

enum class Ask { Question, QuestionCancel, Warning, Information, Critical, OpenFile, SaveFile, Directory, Colour,
                 OwnDialog };

// The answer, as text, of one prompt made with the given parent.
QString ask(Ask kind, QWidget *parent)
{
    using B = QMessageBox;
    auto button = [](B::StandardButton value) { return QString::number(int(value), 16); };
    switch (kind) {
    case Ask::Question: return button(UserPrompt::question(parent, "q", "Sure?"));
    case Ask::QuestionCancel:
        return button(UserPrompt::question(parent, "q", "Save?", B::Yes | B::No | B::Cancel, B::Yes));
    case Ask::Warning: return button(UserPrompt::warning(parent, "w", "The tableWidget doesn't support sorting!"));
    case Ask::Information: return button(UserPrompt::information(parent, "i", "Done"));
    case Ask::Critical: return button(UserPrompt::critical(parent, "c", "Failed"));
    case Ask::OpenFile: return UserPrompt::openFileName(parent, "Open", QDir::tempPath(), "*.bin");
    case Ask::SaveFile: return UserPrompt::saveFileName(parent, "Save", QDir::tempPath(), "*.bin");
    case Ask::Directory: return UserPrompt::existingDirectory(parent, "Folder", QDir::tempPath());
    case Ask::Colour: return UserPrompt::colour(Qt::red, parent).isValid() ? "valid" : "invalid";
    case Ask::OwnDialog: {
        // A caller's dialog on its own stack, as the pages make them.
        QDialog dialog(parent);
        return QString::number(UserPrompt::exec(dialog));
    }
    }
    return QString();
}

// A window that deletes itself when closed, as the device windows do, with
// the prompt's parent two levels down.
struct Window
{
    QPointer<QMainWindow> window = new QMainWindow;
    QPointer<QWidget> inner;

    Window()
    {
        window->setAttribute(Qt::WA_DeleteOnClose);
        auto *central = new QWidget(window);
        window->setCentralWidget(central);
        inner = new QWidget(central);
        window->show();
    }
    ~Window() { delete window.data(); }
};

// Runs the action once the prompt is up, from inside its event loop.
void whenModal(std::function<void()> action, QPointer<QWidget> *seen)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action, seen] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        *seen = modal;
        poll->deleteLater();
        action();
    });
    poll->start(5);
}

} // namespace

Q_DECLARE_METATYPE(Ask)

class TestUserPrompt : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void kinds_data()
    {
        QTest::addColumn<Ask>("kind");
        QTest::addColumn<QString>("answer");
        using B = QMessageBox;
        auto button = [](B::StandardButton value) { return QString::number(int(value), 16); };
        QTest::newRow("question") << Ask::Question << button(B::No);
        QTest::newRow("question with cancel") << Ask::QuestionCancel << button(B::Cancel);
        QTest::newRow("warning") << Ask::Warning << button(B::Ok);
        QTest::newRow("information") << Ask::Information << button(B::Ok);
        QTest::newRow("critical") << Ask::Critical << button(B::Ok);
        QTest::newRow("open file") << Ask::OpenFile << QString();
        QTest::newRow("save file") << Ask::SaveFile << QString();
        QTest::newRow("folder") << Ask::Directory << QString();
        QTest::newRow("colour") << Ask::Colour << "invalid";
        QTest::newRow("own dialog") << Ask::OwnDialog << QString::number(QDialog::Rejected);
    }

    // The window closed by code (a close with delete-on-close: closeAll, the
    // session's end, a timer): the prompt ends, the window goes after it.
    void kinds()
    {
        QFETCH(Ask, kind);
        QFETCH(QString, answer);
        Window shown;
        QPointer<QWidget> modal;
        bool opened = false;
        whenModal([&shown, &opened] { opened = true; shown.window->close(); }, &modal);
        QCOMPARE(ask(kind, shown.inner), answer);
        QVERIFY(opened);
        QVERIFY(!modal || !modal->isVisible());
        // The caller may still use its widgets before it returns.
        QVERIFY(shown.inner);
        QVERIFY(shown.window->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(shown.window.isNull());
        QVERIFY(modal.isNull());
    }

    // A parent deleted outright takes the program's own box with it, once.
    void parentDeletedOutright_data() { kinds_data(); }

    void parentDeletedOutright()
    {
        QFETCH(Ask, kind);
        QFETCH(QString, answer);
        if (kind == Ask::OwnDialog)
            QSKIP("a caller's stack dialog outlives no parent deleted outright; windows go by deleteLater");
        Window shown;
        QPointer<QWidget> modal;
        whenModal([&shown] { delete shown.window.data(); }, &modal);
        QCOMPARE(ask(kind, shown.inner), answer);
        QVERIFY(shown.window.isNull());
        QVERIFY(modal.isNull());
    }

    // Two prompts, the second asked from within the first: both end, and the
    // window waits for the outer one.
    void nested()
    {
        Window shown;
        QPointer<QWidget> outerBox;
        QPointer<QWidget> innerBox;
        QString inner;
        whenModal(
            [&] {
                whenModal([&shown] { shown.window->close(); }, &innerBox);
                inner = ask(Ask::Question, shown.inner);
                QVERIFY(shown.window);
            },
            &outerBox);
        QCOMPARE(ask(Ask::OwnDialog, shown.inner), QString::number(QDialog::Rejected));
        QCOMPARE(inner, QString::number(int(QMessageBox::No), 16));
        QVERIFY(innerBox.isNull());
        QVERIFY(shown.window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(shown.window.isNull());
    }

    // Answered by a person: the button pressed; Return presses the default asked for.
    void answered()
    {
        Window shown;
        QPointer<QWidget> modal;
        whenModal(
            [&modal] {
                qobject_cast<QMessageBox *>(modal.data())->button(QMessageBox::No)->click();
            },
            &modal);
        QCOMPARE(UserPrompt::question(shown.inner, "q", "Sure?"), QMessageBox::No);
        QVERIFY(modal.isNull());
        whenModal(
            [&modal] {
                QTest::keyClick(modal.data(), Qt::Key_Return);
            },
            &modal);
        QCOMPARE(UserPrompt::warning(shown.inner, "w", "Sure?", QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
                 QMessageBox::No);
        QVERIFY(shown.window);
    }
};

QTEST_MAIN(TestUserPrompt)
#include "tst_userprompt.moc"
