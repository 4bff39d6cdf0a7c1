#pragma once

// A dialog driven through the page that opens it, and the builders of the
// rows of such dialogs (their records are the page's reads).

#include "conformancerow.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace Conformance {

// A dialog as its page opens it. The runner's refresh of the dialog is the
// page's: the page reads, then its button opens the dialog as the page does;
// that dialog is taken for what the page handed it (its members, the page's
// tables) and closed, and this one takes the same and is filled as the page's
// initDevice fills it. A failed read opens nothing: this one then shows no row.
template <typename Dialog>
class OpenedByPage : public Dialog
{
public:
    using Take = std::function<void(const Dialog &opened, Dialog &self)>;

    // open: the user's gesture on the page that opens the dialog.
    using Open = std::function<void(MyDialog *page)>;

    OpenedByPage(const QString &pageClass, const QString &button, Take take)
        : OpenedByPage(pageClass, clicking(button), std::move(take))
    {
    }
    OpenedByPage(const QString &pageClass, Open open, Take take)
        : page(PageRegistry::create(pageClass, nullptr))
        , open(std::move(open))
        , take(std::move(take))
    {
        QObject::connect(page.get(), &MyDialog::signalsMessage, this, &MyDialog::signalsMessage);
    }

    void refresh() override
    {
        empty(this);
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
            fill(this);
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
    // As the page fills the dialog after handing it over: its initDevice,
    // where it has one (else take fills it).
    template <typename D>
    static auto fill(D *dialog) -> decltype(dialog->initDevice(), void())
    {
        dialog->initDevice();
    }
    static void fill(const void *) {}
    // A table dialog shows no row before the page hands it over.
    template <typename D>
    static auto empty(D *dialog) -> decltype(dialog->clearRows(), dialog->markUnchanged(), void())
    {
        dialog->clearRows();
        dialog->markUnchanged();
    }
    static void empty(const void *) {}

    std::unique_ptr<MyDialog> page;
    Open open;
    Take take;
};

// The row of a dialog whose records are those of its page's row: the page's
// reads, each shown in the dialog's group; the page's own Saves are not the
// dialog's.
Row readsOfPage(const Row &page, const QString &dialog, const QString &group);
// The row of pageClass among rows (fatal when there is none).
Row pageRow(const QVector<Row> &rows, const QString &pageClass);
// The Save of a table dialog under its table: it sends only the records of
// the rows the user edited (edit makes one such edit), nothing untouched.
Save editedRows(const QString &group, QVector<Write> writes, std::function<void(QWidget *, bool)> edit);
// Opens the first row's editors and types a number one off into the line
// edit of column (back: what it held).
std::function<void(QWidget *, bool)> typeIntoFirstRow(int column);

} // namespace Conformance
