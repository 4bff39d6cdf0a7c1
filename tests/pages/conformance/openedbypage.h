#pragma once

// A dialog driven through the page that opens it, and the helpers of the rows
// built so (rows_handed.cpp, rows_areascenes.cpp).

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
// fills it (load: the dialog's initDevice unless given). A failed read opens
// nothing: a table dialog then shows no row. A dialog whose filling starts a
// read of its own (its refresh) makes that read after the page's.
template <typename Dialog>
class OpenedByPage : public Dialog
{
public:
    using Take = std::function<void(const Dialog &opened, Dialog &self)>;
    // The user's gesture on the page that opens the dialog.
    using Open = std::function<void(MyDialog *page)>;
    // What the page does with the dialog once it handed it over.
    using Load = std::function<void(Dialog &self)>;

    OpenedByPage(const QString &pageClass, const QString &button, Take take,
                 Load load = [](Dialog &self) { self.initDevice(); })
        : OpenedByPage(pageClass, clicking(button), std::move(take), std::move(load))
    {
    }
    OpenedByPage(const QString &pageClass, Open open, Take take, Load load = [](Dialog &self) { self.initDevice(); })
        : page(PageRegistry::create(pageClass, nullptr))
        , open(std::move(open))
        , take(std::move(take))
        , load(std::move(load))
    {
        QObject::connect(page.get(), &MyDialog::signalsMessage, this, &MyDialog::signalsMessage);
    }

    void refresh() override
    {
        if (loading) {
            // The dialog's own read, started by its filling.
            Dialog::refresh();
            return;
        }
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
        if (!handed)
            return;
        loading = true;
        load(*this);
        loading = false;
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

private:
    std::unique_ptr<MyDialog> page;
    Open open;
    Take take;
    Load load;
    bool loading = false;
};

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
