#pragma once

// A dialog a page opens, driven through that page: the page's read is the
// dialog's record.

#include "conformancerow.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "tabledialogframe.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <type_traits>

namespace Conformance {

// A dialog as its page opens it. The runner's refresh of the dialog is the
// page's: the page reads, then its button opens the dialog as the page does;
// that dialog is taken for what the page handed it (its members, the page's
// tables) and closed, and this one takes the same and is filled as the page
// fills it (its initDevice, or fill). A failed read opens nothing: this one
// then shows no row.
template <typename Dialog>
class OpenedByPage : public Dialog
{
public:
    using Take = std::function<void(const Dialog &opened, Dialog &self)>;
    // What the page calls once it handed the dialog its members.
    using Fill = std::function<void(Dialog &self)>;

    // open: the user's gesture on the page that opens the dialog.
    using Open = std::function<void(MyDialog *page)>;

    OpenedByPage(const QString &pageClass, const QString &button, Take take)
        : OpenedByPage(pageClass, clicking(button), std::move(take))
    {
    }
    OpenedByPage(const QString &pageClass, Open open, Take take, Fill fill = initDeviceOf)
        : page(PageRegistry::create(pageClass, nullptr))
        , open(std::move(open))
        , take(std::move(take))
        , fill(std::move(fill))
    {
        QObject::connect(page.get(), &MyDialog::signalsMessage, this, &MyDialog::signalsMessage);
    }

    void refresh() override
    {
        // A table dialog starts with no row; a record dialog is filled anew.
        if constexpr (std::is_base_of<TableDialogFrame, Dialog>::value) {
            this->clearRows();
            this->markUnchanged();
        }
        this->handDeviceTo(*page);
        page->refresh();
        PageFixture::waitIdle(page.get());
        bool handed = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [this, &poll, &handed] {
            auto *opened = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            if (!opened)
                return;
            poll.stop();
            opened->handDeviceTo(*this);
            take(*opened, *this);
            handed = true;
            opened->reject();
        });
        poll.start(5);
        open(page.get());
        poll.stop();
        if (handed)
            fill(*this);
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

    static void initDeviceOf(Dialog &self) { self.initDevice(); }

private:
    std::unique_ptr<MyDialog> page;
    Open open;
    Take take;
    Fill fill;
};

// A double click on the first row of the page's table in group (none when
// the table is empty): the table of that many columns, or the widest (a
// tab's preview table beside it has one column).
std::function<void(MyDialog *)> doubleClickingFirstRow(const QString &group, int columns = -1);

// The row of a dialog whose records are those of its page's row: the page's
// reads, each shown in the dialog's group; the page's own Saves are not the
// dialog's.
Row readsOfPage(const Row &page, const QString &dialog, const QString &group);
Row pageRow(const QVector<Row> &rows, const QString &pageClass);

// The Save of a table dialog under its table: it sends only the records of
// the rows the user edited (edit makes one such edit), nothing untouched.
Save editedRows(const QString &group, QVector<Write> writes, std::function<void(QWidget *, bool)> edit);

// Opens the first row's editors and types a number one off into the line
// edit of column (back: what it held).
std::function<void(QWidget *, bool)> typeIntoFirstRow(int column);

} // namespace Conformance
