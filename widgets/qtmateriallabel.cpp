#include "qtmateriallabel.h"

#include "qtmateriallabel_p.h"
#include "qtmaterialrippleoverlay.h"
#include "qtmaterialstyle.h"

#include <QEvent>
#include <QMouseEvent>

QtMaterialLabel::QtMaterialLabel(QWidget *parent, Qt::WindowFlags f)
    : QLabel(parent, f)
    , d(new QtMaterialLabelPrivate)
{
    init();
}

QtMaterialLabel::QtMaterialLabel(const QString &text, QWidget *parent, Qt::WindowFlags f)
    : QLabel(text, parent, f)
    , d(new QtMaterialLabelPrivate)
{
    init();
}

QtMaterialLabel::QtMaterialLabel(const QString &text, int fontSize, QWidget *parent)
    : QtMaterialLabel(text, parent)
{
    setFontSize(fontSize);
}

QtMaterialLabel::~QtMaterialLabel()
{
    // Lists that rebuild their tiles would otherwise pile up overlays in the
    // parent that stays.
    delete d->rippleOverlay.data();
}

void QtMaterialLabel::init()
{
    d->rippleOverlay = new QtMaterialRippleOverlay(parentWidget());
    d->rippleOverlay->installEventFilter(this);
    if (parentWidget())
        d->rippleOverlay->show();
    updateOverlayGeometry();

    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(false);
    policy.setWidthForHeight(true);
    setSizePolicy(policy);
    setStyle(&QtMaterialStyle::instance());

    updatePalette();
    updateFont();
}

int QtMaterialLabel::fontSize() const
{
    return d->fontSize;
}

void QtMaterialLabel::setFontSize(int size)
{
    d->fontSize = size;
    updateFont();
}

bool QtMaterialLabel::useThemeColors() const
{
    return d->useThemeColors;
}

void QtMaterialLabel::setUseThemeColors(bool value)
{
    if (d->useThemeColors == value)
        return;
    d->useThemeColors = value;
    updatePalette();
    updateFont();
}

QColor QtMaterialLabel::textColor() const
{
    if (!d->useThemeColors && d->textColor.isValid())
        return d->textColor;
    return QtMaterialStyle::themeColor(Material::CanvasColor);
}

void QtMaterialLabel::setTextColor(const QColor &color)
{
    d->textColor = color;
    d->useThemeColors = false;
    updatePalette();
}

void QtMaterialLabel::setBackgroundColor(const QColor &color)
{
    QPalette pal;
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
}

bool QtMaterialLabel::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        updateOverlayGeometry();
        break;
    case QEvent::ParentChange:
        if (d->rippleOverlay && parentWidget()) {
            d->rippleOverlay->setParent(parentWidget());
            d->rippleOverlay->show();
            updateOverlayGeometry();
        }
        break;
    case QEvent::StyleChange:
        updatePalette();
        updateFont();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}

bool QtMaterialLabel::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: the overlay also sends events while it is destroyed,
    // when it may no longer be taken as an overlay.
    if (event->type() == QEvent::Resize && watched == d->rippleOverlay.data())
        updateOverlayGeometry();
    return QLabel::eventFilter(watched, event);
}

void QtMaterialLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    if (d->rippleOverlay)
        d->rippleOverlay->addRipple(d->rippleOverlay->rect().center(), width());
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        pressed = true;
}

void QtMaterialLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    if (pressed && !rect().contains(event->pos()))
        pressed = false;
}

void QtMaterialLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (!pressed)
        return;
    pressed = false;
    if (rect().contains(event->pos()))
        emit signalsPressed();
}

void QtMaterialLabel::updatePalette()
{
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::WindowText, textColor());
    setPalette(pal);
}

void QtMaterialLabel::updateFont()
{
    setFont(QtMaterialStyle::themeFont(d->fontSize));
}

void QtMaterialLabel::updateOverlayGeometry()
{
    if (!d || !d->rippleOverlay)
        return;
    // Twice the label's size around the same centre, so ripples spill over.
    const QRect own = geometry();
    QRect area(0, 0, own.width() * 2, own.height() * 2);
    area.moveCenter(own.center());
    if (d->rippleOverlay->geometry() != area)
        d->rippleOverlay->setGeometry(area);
}
