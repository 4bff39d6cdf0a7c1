#include "qtmaterialsnackbar.h"

#include "qtmaterialstyle.h"

#include <QAbstractButton>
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
    if (phase == Idle) {
        // Only the newest waits for a parent.
        queue = {entry};
        showNext();
        return;
    }
    // The newest message takes the bar at once; the one it replaces is gone.
    const QString replaced = queue.isEmpty() ? QString() : queue.first().text;
    queue = {entry};
    emit messageHidden(replaced);
    emit messageShown(message);
    if (phase == SlidingOut) {
        phase = SlidingIn;
        slideTo(1.0);
    } else if (phase == Shown) {
        hideTimer.start(entry.hideAfterMs);
    }
    updateGeometryForMessage();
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
    if (watched == watchedParent.data() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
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

// Where the bar rests: centred at the bottom of the parent, raised above
// any button it would cover there; with no free room at all it stays at the
// bottom and lets clicks through to what is below it.
QRect QtMaterialSnackbar::restingGeometry(bool *free) const
{
    QWidget *parent = parentWidget();
    const int available = qMax(1, parent->width() - 2 * barMargin);
    const QSize size = barSize(queue.first().text, available);
    const int width = size.width();
    const int height = size.height();
    const QRect bottom((parent->width() - width) / 2, parent->height() - barMargin - height, width, height);

    // A button its layout squeezed to no size (or below it) covers nothing;
    // taken, its reversed edges would hold the bar in place for ever.
    QList<QRect> buttons;
    for (QAbstractButton *button : parent->findChildren<QAbstractButton *>()) {
        const QRect area(button->mapTo(parent, QPoint(0, 0)), button->size());
        if (button->isVisibleTo(parent) && !isAncestorOf(button) && !area.isEmpty())
            buttons << area;
    }
    QRect place = bottom;
    for (;;) {
        const QRect *covered = nullptr;
        for (const QRect &button : qAsConst(buttons)) {
            if (place.intersects(button) && (!covered || button.top() < covered->top()))
                covered = &button;
        }
        if (!covered) {
            *free = true;
            return place;
        }
        place.moveBottom(covered->top() - barMargin / 2 - 1);
        if (place.top() < 0) {
            *free = false;
            return bottom;
        }
    }
}

QSize QtMaterialSnackbar::barSize(const QString &text, int available) const
{
    if (measured.available == available && measured.text == text && measured.font == font())
        return measured.size;
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(text) + 2 * textPadding;
    const int width = qMin(available, qMax(minimumBarWidth, textWidth));
    const QRect textArea =
        metrics.boundingRect(QRect(0, 0, width - 2 * textPadding, 10000), Qt::TextWordWrap, text);
    measured = Measured{text, font(), available, QSize(width, qMax(minimumBarHeight, textArea.height() + textPadding))};
    return measured.size;
}

void QtMaterialSnackbar::updateGeometryForMessage()
{
    QWidget *parent = parentWidget();
    if (!parent || queue.isEmpty() || phase == Idle)
        return;
    // Nobody sees the bar of a hidden page (a tab left during the slide);
    // it is placed again when the page shows.
    if (!parent->isVisible())
        return;
    bool free = true;
    const QRect rest = restingGeometry(&free);
    setAttribute(Qt::WA_TransparentForMouseEvents, !free);
    // It slides up into its place from just below it, and only the part
    // already in its place shows, so it never passes over what is below.
    const int y = rest.y() + int((1.0 - offset) * (rest.height() + barMargin));
    setGeometry(rest.x(), y, rest.width(), rest.height());
    const int shown = qBound(0, rest.bottom() - y + 1, rest.height());
    if (shown >= rest.height())
        clearMask();
    else
        setMask(QRegion(0, 0, rest.width(), qMax(1, shown)));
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
