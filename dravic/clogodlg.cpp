#include "clogodlg.h"

#include "cconfigurationdlg.h"
#include "cverifydlg.h"
#include "userprompt.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace dravic {

CLogoDlg::CLogoDlg(QWidget *parent)
    : CResizeDialog(parent, parent != nullptr)
{
    setObjectName(QStringLiteral("dialog142"));
    resize(dialogUnits(0, 0, 206, 68).size());

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(24);
    font.setWeight(QFont::Normal);
    const auto label = [&](const QString &text, int id) {
        auto *line = new QLabel(text, this);
        line->setFont(font);
        line->setAttribute(Qt::WA_TranslucentBackground);
        QPalette white = line->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        line->setPalette(white);
        line->adjustSize();
        setControlId(id, line);
        return line;
    };
    title = label(QStringLiteral("Kez"), 1020);
    title->setCursor(Qt::PointingHandCursor);
    title->installEventFilter(this);
    subtitle = label(QStringLiteral("Automation"), 1049);
    webAddress = label(QStringLiteral("www.kez.example"), 1060);

    runVerify = [](QWidget *owner) {
        CVerifyDlg dialog(owner);
        return UserPrompt::exec(dialog) == QDialog::Accepted;
    };
    runConfiguration = [](QWidget *owner) {
        CConfigurationDlg dialog(owner);
        UserPrompt::exec(dialog);
        return dialog.modelsChanged;
    };

    placeLabels();
    InitResize(false);
    initialised = true;
}

void CLogoDlg::placeLabels()
{
    const QRect client = rect();
    title->setGeometry(client.left() + 10, client.top() + 20, 40, title->sizeHint().height());
    subtitle->setGeometry(client.left() + 50, client.top() + 20, 200, subtitle->sizeHint().height());
    webAddress->setGeometry(client.right() + 1 - 250, client.top() + 20, 250, 30);
}

void CLogoDlg::resizeEvent(QResizeEvent *event)
{
    CResizeDialog::resizeEvent(event);
    if (initialised)
        placeLabels();
}

void CLogoDlg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 0, 0));
}

bool CLogoDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == title && title->isEnabled() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        OnClickTitle();
        return true;
    }
    return CResizeDialog::eventFilter(watched, event);
}

void CLogoDlg::OnClickTitle()
{
    if (!userVerified) {
        if (!runVerify(this))
            return;
        userVerified = true;
    }
    if (runConfiguration(this) && modelsChangedHandler)
        modelsChangedHandler();
}

} // namespace dravic
