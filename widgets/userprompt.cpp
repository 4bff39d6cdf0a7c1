#include "userprompt.h"

#include <QFileDialog>
#include <QMutex>

namespace UserPrompt {

namespace {

struct State
{
    QMutex mutex;
    Responder responder;
    QList<Request> asked;
};

State &state()
{
    static State instance;
    return instance;
}

// The responder's answer when one is set.
bool answered(const Request &request, Answer &answer)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    if (!s.responder)
        return false;
    s.asked << request;
    const Responder responder = s.responder;
    lock.unlock();
    answer = responder(request);
    return true;
}

QMessageBox::StandardButton box(Kind kind, QWidget *parent, const QString &title, const QString &text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    Answer answer;
    if (answered({kind, title, text, QString(), QString()}, answer))
        return answer.button;
    switch (kind) {
    case Kind::Question: return QMessageBox::question(parent, title, text, buttons, defaultButton);
    case Kind::Warning: return QMessageBox::warning(parent, title, text, buttons, defaultButton);
    case Kind::Critical: return QMessageBox::critical(parent, title, text, buttons, defaultButton);
    default: return QMessageBox::information(parent, title, text, buttons, defaultButton);
    }
}

} // namespace

void setResponder(Responder responder)
{
    QMutexLocker lock(&state().mutex);
    state().responder = std::move(responder);
    state().asked.clear();
}

void clearResponder()
{
    setResponder(Responder());
}

QList<Request> asked()
{
    QMutexLocker lock(&state().mutex);
    return state().asked;
}

QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return box(Kind::Question, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return box(Kind::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text)
{
    return box(Kind::Information, parent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text)
{
    return box(Kind::Critical, parent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    Answer answer;
    if (answered({Kind::OpenFile, caption, caption, folder, filter}, answer))
        return answer.path;
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString saveFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    Answer answer;
    if (answered({Kind::SaveFile, caption, caption, folder, filter}, answer))
        return answer.path;
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

QString existingDirectory(QWidget *parent, const QString &caption, const QString &folder)
{
    Answer answer;
    if (answered({Kind::Directory, caption, caption, folder, QString()}, answer))
        return answer.path;
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

} // namespace UserPrompt
