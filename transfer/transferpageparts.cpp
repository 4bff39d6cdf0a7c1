#include "transferpageparts.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QThread>

#include <chrono>
#include <future>
#include <memory>

namespace TransferPage {

namespace {

// Calls back when a line edit loses the focus.
class FocusLossFilter : public QObject
{
public:
    FocusLossFilter(QObject *parent, std::function<void(QLineEdit *)> call)
        : QObject(parent)
        , onLoss(std::move(call))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            if (auto *edit = qobject_cast<QLineEdit *>(watched))
                onLoss(edit);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QLineEdit *)> onLoss;
};

} // namespace

void watchIdEdits(QObject *owner, const QList<QLineEdit *> &edits, std::function<void(QLineEdit *)> changed,
                  std::function<void(QLineEdit *)> lost)
{
    auto *focusLoss = new FocusLossFilter(owner, std::move(lost));
    for (QLineEdit *edit : edits) {
        if (!edit)
            continue;
        QObject::connect(edit, &QLineEdit::textChanged, owner, [changed, edit](const QString &) { changed(edit); });
        edit->installEventFilter(focusLoss);
    }
}

void showOperationType(bool backup, QLineEdit *sendEdit, QWidget *sendBrowse, QLineEdit *receiveEdit,
                       QWidget *receiveBrowse, QAbstractButton *sendButton)
{
    sendEdit->setEnabled(!backup);
    sendBrowse->setEnabled(!backup);
    receiveEdit->setEnabled(backup);
    receiveBrowse->setEnabled(backup);
    sendButton->setText(backup ? QStringLiteral("Read") : QStringLiteral("Send"));
}

void runOnThreadOf(QObject *owner, std::function<void()> call)
{
    if (QThread::currentThread() == owner->thread())
        call();
    else
        QMetaObject::invokeMethod(owner, std::move(call), Qt::QueuedConnection);
}

bool askFromWorker(QObject *owner, std::function<bool()> ask, const RunFlag &running)
{
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> reply = answer->get_future();
    QMetaObject::invokeMethod(
        owner, [answer, ask = std::move(ask)]() { answer->set_value(ask()); }, Qt::QueuedConnection);
    while (reply.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (!running)
            return true;
    }
    return reply.get();
}

} // namespace TransferPage
