#include "qtmaterialsnackbar.h"

#include "qtmaterialstyle.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace {
const int slideMs = 200;
const int barMargin = 12;     // gap to the parent's bottom and sides
const int textPadding = 16;
const int minimumBarWidth = 280;
const int minimumBarHeight = 44;
} // namespace

QtMaterialSnackbar::QtMaterialSnackbar(QWidget *parent)
    : QWidget(parent)
    , slide(new QVariantAnimation(this))
{
    slide->setDuration(slideMs);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        offset = value.toReal();
        updateGeometryForMessage();
    });
    connect(slide, &QVariantAnimation::finished, this, &QtMaterialSnackbar::slideFinished);

    hideTimer.setSingleShot(true);
    connect(&hideTimer, &QTimer::timeout, this, &QtMaterialSnackbar::dismiss);

    setAttribute(Qt::WA_NoSystemBackground);
    setVisible(false);
    watchParent();
}

QtMaterialSnackbar::~QtMaterialSnackbar() = default;

int QtMaterialSnackbar::slideDuration()
{
    return slideMs;
}

void QtMaterialSnackbar::setAutoHideDuration(int ms)
{
    hideAfterMs = qMax(0, ms);
}

void QtMaterialSnackbar::setClickToDismissMode(bool value)
{
    dismissOnClick = value;
}

void QtMaterialSnackbar::setUseThemeColors(bool value)
{
    themeColors = value;
}

QColor QtMaterialSnackbar::backgroundColor() const
{
    if (!themeColors && background.isValid())
        return background;
    return QtMaterialStyle::themeColor(Material::TextColor);
}

void QtMaterialSnackbar::setBackgroundColor(const QColor &color)
{
    background = color;
    themeColors = false;
}

QColor QtMaterialSnackbar::textColor() const
{
    if (!themeColors && foreground.isValid())
        return foreground;
    return QtMaterialStyle::themeColor(Material::CanvasColor);
}

void QtMaterialSnackbar::setTextColor(const QColor &color)
{
    foreground = color;
    themeColors = false;
}

void QtMaterialSnackbar::setFontSize(int size)
{
    fontNumber = size;
    setFont(QtMaterialStyle::themeFont(size));
    updateGeometryForMessage();
}

QString QtMaterialSnackbar::currentMessage() const
{
    return phase == Idle || queue.isEmpty() ? QString() : queue.first().text;
}

int QtMaterialSnackbar::pendingCount() const
{
    return phase == Idle ? queue.size() : queue.size() - 1;
}

void QtMaterialSnackbar::addMessage(const QString &message)
{
    Message entry;
    entry.text = message;
    entry.background = backgroundColor();
    entry.foreground = textColor();
    entry.hideAfterMs = hideAfterMs;
    entry.dismissOnClick = dismissOnClick;
    queue.append(entry);
    if (phase == Idle)
        showNext();
}

void QtMaterialSnackbar::dismiss()
{
    if (phase != SlidingIn && phase != Shown)
        return;
    hideTimer.stop();
    phase = SlidingOut;
    slideTo(0.0);
}

void QtMaterialSnackbar::showNext()
{
    // Without a parent the bar would be a window of its own; wait for one.
    if (queue.isEmpty() || !parentWidget())
        return;
    setFont(QtMaterialStyle::themeFont(fontNumber));
    phase = SlidingIn;
    offset = 0;
    updateGeometryForMessage();
    show();
    raise();
    emit messageShown(queue.first().text);
    slideTo(1.0);
}

void QtMaterialSnackbar::slideTo(qreal target)
{
    slide->stop();
    slide->setStartValue(offset);
    slide->setEndValue(target);
    slide->setDuration(int(slideMs * qAbs(target - offset)) + 1);
    slide->start();
}

void QtMaterialSnackbar::slideFinished()
{
    if (phase == SlidingIn) {
        phase = Shown;
        hideTimer.start(queue.first().hideAfterMs);
        return;
    }
    if (phase != SlidingOut)
        return;
    const QString text = queue.takeFirst().text;
    phase = Idle;
    hide();
    emit messageHidden(text);
    showNext();
}

bool QtMaterialSnackbar::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange) {
        watchParent();
        if (phase == Idle)
            showNext();
        else
            updateGeometryForMessage();
    } else if (event->type() == QEvent::StyleChange) {
        update();
    }
    return QWidget::event(event);
}

bool QtMaterialSnackbar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == watchedParent.data() && event->type() == QEvent::Resize)
        updateGeometryForMessage();
    return QWidget::eventFilter(watched, event);
}

void QtMaterialSnackbar::watchParent()
{
    if (watchedParent)
        watchedParent->removeEventFilter(this);
    watchedParent = parentWidget();
    if (watchedParent)
        watchedParent->installEventFilter(this);
}

void QtMaterialSnackbar::updateGeometryForMessage()
{
    QWidget *parent = parentWidget();
    if (!parent || queue.isEmpty() || phase == Idle)
        return;
    const QFontMetrics metrics(font());
    const int available = qMax(1, parent->width() - 2 * barMargin);
    const int textWidth = metrics.horizontalAdvance(queue.first().text) + 2 * textPadding;
    const int width = qMin(available, qMax(minimumBarWidth, textWidth));
    const QRect textArea = metrics.boundingRect(QRect(0, 0, width - 2 * textPadding, 10000),
                                                Qt::TextWordWrap, queue.first().text);
    const int height = qMax(minimumBarHeight, textArea.height() + textPadding);
    const int x = (parent->width() - width) / 2;
    const int y = parent->height() - int(offset * (height + barMargin));
    setGeometry(x, y, width, height);
    update();
}

void QtMaterialSnackbar::paintEvent(QPaintEvent *)
{
    if (queue.isEmpty() || phase == Idle)
        return;
    const Message &message = queue.first();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(message.background);
    painter.drawRoundedRect(rect(), 4, 4);
    painter.setPen(message.foreground);
    painter.setFont(font());
    painter.drawText(rect().adjusted(textPadding, 0, -textPadding, 0),
                     Qt::AlignCenter | Qt::TextWordWrap, message.text);
}

void QtMaterialSnackbar::mousePressEvent(QMouseEvent *event)
{
    if (!queue.isEmpty() && queue.first().dismissOnClick && (phase == SlidingIn || phase == Shown)) {
        dismiss();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}
