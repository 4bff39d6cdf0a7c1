#pragma once

// A dialog driven through the page that opens it, for rows whose record the
// page reads and hands over.
#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"

#include <QApplication>
#include <QObject>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <type_traits>

namespace Conformance {

// A dialog as its page opens it. The runner's refresh of the dialog is the
// page's: the page reads, then its gesture opens the dialog as the page does;
// that dialog is taken for what the page handed it (its members, the page's
// tables) and closed, and this one takes the same and is filled as the page
// fills it. A failed read opens nothing: this one then shows nothing. A table
// dialog is emptied first and filled by its initDevice; other dialogs say how
// with Steps (static clear and fill of the dialog).
template <typename Dialog, typename Steps = void>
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
    // before: what the user does on the page before it reads (a list picked).
    OpenedByPage(const QString &pageClass, Open open, Take take, Open before = Open())
        : page(PageRegistry::create(pageClass, nullptr))
        , open(std::move(open))
        , take(std::move(take))
        , before(std::move(before))
    {
        QObject::connect(page.get(), &MyDialog::signalsMessage, this, &MyDialog::signalsMessage);
    }

    void refresh() override
    {
        if constexpr (std::is_void_v<Steps>) {
            this->clearRows();
            this->markUnchanged();
        } else {
            Steps::clear(*this);
        }
        this->handDeviceTo(*page);
        if (before)
            before(page.get());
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
        if constexpr (std::is_void_v<Steps>)
            this->initDevice();
        else
            Steps::fill(*this);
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
    Open before;
};

} // namespace Conformance
