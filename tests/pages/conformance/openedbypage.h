#pragma once

// A dialog driven through the page that opens it, for the rows of dialogs
// whose records are their pages' reads.
#include "channeldialog.h"
#include "conformancerow.h"
#include "multilistctrl.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "pagehands.h"
#include "pageregistry.h"

#include <QApplication>
#include <QMap>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <type_traits>

namespace Conformance {

// The page a dialog is opened from, made before the dialog: a dialog built on
// its page takes it when it is made.
struct OpeningPage
{
    explicit OpeningPage(const QString &pageClass) : openingPage(PageRegistry::create(pageClass, nullptr)) {}
    std::unique_ptr<MyDialog> openingPage;
};

// Built on the page that opens it (the dialog's constructor takes the page).
template <typename Page>
struct BuiltOn
{
};

// A dialog as its page opens it. The runner's refresh of the dialog is the
// page's: the page reads, then its button opens the dialog as the page does;
// that dialog is taken for what the page handed it (its members, the page's
// tables) and closed, and this one takes the same and is filled as the page's
// initDevice fills it (a channel dialog: its loadChannels, from the page it
// is built on). A failed read opens nothing: this one then shows no row, and
// none of its buttons can be pressed.
template <typename Dialog>
class OpenedByPage : private OpeningPage, public Dialog
{
public:
    using Take = std::function<void(const Dialog &opened, Dialog &self)>;

    // What the page calls on the dialog once it was handed its members
    // (none: as the page's initDevice fills it).
    using Fill = std::function<void(Dialog &self)>;

    // open: the user's gesture on the page that opens the dialog.
    using Open = std::function<void(MyDialog *page)>;

    OpenedByPage(const QString &pageClass, const QString &button, Take take, Fill fill = Fill())
        : OpenedByPage(pageClass, clicking(button), std::move(take), std::move(fill))
    {
    }
    // before: what the user does on the page before it reads (a list picked).
    OpenedByPage(const QString &pageClass, Open open, Take take, Fill fill = Fill(), Open before = Open())
        : OpeningPage(pageClass)
        , open(std::move(open))
        , take(std::move(take))
        , fill(std::move(fill))
        , before(std::move(before))
    {
        QObject::connect(openingPage.get(), &MyDialog::signalsMessage, this, &MyDialog::signalsMessage);
        nameOpener();
    }
    template <typename Page>
    OpenedByPage(BuiltOn<Page>, const QString &pageClass, const QString &button, Take take = Take())
        : OpeningPage(pageClass)
        , Dialog(qobject_cast<Page *>(openingPage.get()))
        , open(clicking(button))
        , take(std::move(take))
    {
        QObject::connect(openingPage.get(), &MyDialog::signalsMessage, this, &MyDialog::signalsMessage);
        nameOpener();
    }

    void refresh() override
    {
        if (loading) {
            // The dialog's own read, started by its filling.
            Dialog::refresh();
            return;
        }
        emptied();
        this->handDeviceTo(*openingPage);
        if (before)
            before(openingPage.get());
        openingPage->refresh();
        PageFixture::waitIdle(openingPage.get());
        bool handed = false;
        QString otherOpened;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [this, &poll, &handed, &otherOpened] {
            QWidget *modal = QApplication::activeModalWidget();
            auto *opened = qobject_cast<Dialog *>(modal);
            // Another dialog of the pages in its place would wait for the
            // user for ever: closed, and the opening fails.
            auto *other = qobject_cast<MyDialog *>(modal);
            if (!opened && other && other != this && other != openingPage.get()) {
                poll.stop();
                otherOpened = QString::fromLatin1(other->metaObject()->className());
                other->reject();
                return;
            }
            if (!opened || opened == this)
                return;
            poll.stop();
            opened->handDeviceTo(*this);
            if (take)
                take(*opened, *this);
            handed = true;
            opened->reject();
        });
        poll.start(5);
        {
            const DialogOpening opening;
            open(openingPage.get());
        }
        poll.stop();
        if (!otherOpened.isEmpty())
            QTest::qFail(qPrintable(QStringLiteral("%1 opened %2 where %3 was asked for")
                                        .arg(QString::fromLatin1(openingPage->metaObject()->className()), otherOpened,
                                             QString::fromLatin1(Dialog::staticMetaObject.className()))),
                         __FILE__, __LINE__);
        // A page that opened no dialog (its read failed) leaves the user no
        // dialog to press anything in: this one stands disabled until a
        // later opening hands it a record again.
        this->setEnabled(handed);
        if (handed)
            filled();
    }

    // A click on the page's button of that text.
    static Open clicking(const QString &text)
    {
        return [text](MyDialog *page) {
            QPushButton *opener = nullptr;
            for (QPushButton *button : page->findChildren<QPushButton *>()) {
                if (button->text() == text)
                    opener = button;
            }
            if (opener)
                opener->click();
        };
    }

    MyDialog *opener() const { return openingPage.get(); }

private:
    // The runner finds the page that opened the dialog by this name.
    void nameOpener()
    {
        this->setProperty("conformanceOpener", QVariant::fromValue(static_cast<QObject *>(openingPage.get())));
    }

    static constexpr bool channelDialog = std::is_base_of<ChannelDialog, Dialog>::value;

    void emptied()
    {
        if constexpr (channelDialog) {
            this->endRowEdit();
            this->channelTable()->QTableWidget::setRowCount(0);
            this->channelTable()->clearEdited();
            this->changed = false;
        } else if constexpr (HasClearRows<OpenedByPage>::value) {
            this->clearRows();
            this->markUnchanged();
        }
    }
    template <typename D, typename = void>
    struct HasClearRows : std::false_type
    {
    };
    template <typename D>
    struct HasClearRows<D, std::void_t<decltype(std::declval<D &>().clearRows())>> : std::true_type
    {
    };
    template <typename D, typename = void>
    struct HasInitDevice : std::false_type
    {
    };
    template <typename D>
    struct HasInitDevice<D, std::void_t<decltype(std::declval<D &>().initDevice())>> : std::true_type
    {
    };

    // A filling may start the dialog's own read (its refresh), which then
    // comes after the page's.
    void filled()
    {
        loading = true;
        if (fill)
            fill(*this);
        else if constexpr (channelDialog) {
            // The page makes its dialog once it has read: the dialog takes
            // the page's current area then.
            this->areaText = this->page->areaText();
            this->loadChannels();
        }
        else if constexpr (HasInitDevice<OpenedByPage>::value)
            this->initDevice();
        loading = false;
    }

    Open open;
    Take take;
    Fill fill;
    bool loading = false;
    Open before;
};

// A double click on the first row of the page's table in group (none when
// the table is empty): the table of that many columns, or the widest (a
// tab's preview table beside it has one column).
std::function<void(MyDialog *)> doubleClickingFirstRow(const QString &group, int columns = -1);

// The row of a dialog whose records are those of its page's row: the page's
// reads, each shown in the dialog's group; the page's own Saves are not the
// dialog's.
Row readsOfPage(const Row &page, const QString &dialog, const QString &group);
// A dialog shows of its row's reads those of the operations named: their
// fields (of each item of a list, when perItem), nothing of the page's
// others.
void showingOnly(Row &row, const QMap<quint16, QVector<FieldAt>> &shown, bool perItem = false);
// The row of pageClass among rows.
Row pageRow(const QVector<Row> &rows, const QString &pageClass);
// The rows of these classes among rows, in the order named (a long suite is
// run as several programs).
QVector<Row> pageRows(const QVector<Row> &rows, const QStringList &pageClasses);

// What a dialog shows of its page's reads of one operation whose key starts
// with key (an empty key: every read of the operation).
struct ShownRead
{
    quint16 operation;
    QByteArray key;
    QVector<FieldAt> fields;
    bool eachItem = false;
};

// Declares what the dialog shows of its page's reads: the fields of the
// first entry of shown that names a read, nothing of every other read.
void showsOnly(Row &r, const QVector<ShownRead> &shown);

// The Save of a table dialog under its table: it sends only the records of
// the rows the user edited (edit makes one such edit), nothing untouched.
Save editedRows(const QString &group, QVector<Write> writes, std::function<void(QWidget *, bool)> edit);

// Opens the first row's editors and types a number one off into the line
// edit of column (back: what it held).
std::function<void(QWidget *, bool)> typeIntoFirstRow(int column);

} // namespace Conformance
