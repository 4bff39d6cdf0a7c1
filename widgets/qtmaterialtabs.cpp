#include "qtmaterialtabs.h"

#include "qtmaterialcanvas.h"
#include "qtmaterialgroupbox.h"
#include "qtmaterialrippleoverlay.h"
#include "qtmaterialstyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace {
const int tabPadding = 12;
const int inkHeight = 2;
const int tabIconSize = 24;
} // namespace

QtMaterialTab::QtMaterialTab(const QString &text, const QIcon &icon, QWidget *parent)
    : QAbstractButton(parent)
    , ripples(new QtMaterialRippleOverlay(this))
{
    setText(text);
    setIcon(icon);
    setIconSize(QSize(tabIconSize, tabIconSize));
    setFont(QtMaterialStyle::themeFont(Material::ButtonFont));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void QtMaterialTab::setActive(bool value)
{
    active = value;
    update();
}

void QtMaterialTab::setColors(const QColor &text, const QColor &underline)
{
    textColor = text;
    inkColor = underline;
    update();
}

QSize QtMaterialTab::sizeHint() const
{
    const QFontMetrics metrics(font());
    int height = metrics.height() + 2 * tabPadding + inkHeight;
    if (!icon().isNull())
        height += iconSize().height() + 4;
    const int width = qMax(metrics.horizontalAdvance(text()), icon().isNull() ? 0 : iconSize().width());
    return QSize(width + 2 * tabPadding, height);
}

bool QtMaterialTab::event(QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        ripples->setGeometry(rect());
    else if (event->type() == QEvent::StyleChange)
        setFont(QtMaterialStyle::themeFont(Material::ButtonFont));
    return QAbstractButton::event(event);
}

void QtMaterialTab::mousePressEvent(QMouseEvent *event)
{
    ripples->addRipple(event->pos(), width(), textColor);
    QAbstractButton::mousePressEvent(event);
}

void QtMaterialTab::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fg = textColor;
    if (!active)
        fg.setAlphaF(0.7);

    const QFontMetrics metrics(font());
    int top = tabPadding;
    if (!icon().isNull()) {
        const QPixmap pixmap = QtMaterialStyle::tintedPixmap(icon(), iconSize(), fg);
        painter.drawPixmap((width() - iconSize().width()) / 2, top, pixmap);
        top += iconSize().height() + 4;
    }
    painter.setPen(fg);
    painter.setFont(font());
    painter.drawText(QRect(0, top, width(), metrics.height()), Qt::AlignCenter, text());

    if (active)
        painter.fillRect(QRect(0, height() - inkHeight, width(), inkHeight), inkColor);
}

QtMaterialTabs::QtMaterialTabs(QWidget *parent)
    : QWidget(parent)
    , strip(new QtMaterialCanvas(Qt::Horizontal, this))
    , box(new QtMaterialGroupBox(this))
    , tabLayout(new QHBoxLayout(box))
{
    box->setStyleSheet(QStringLiteral("QGroupBox{border:none;}"));
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->setSpacing(0);
    strip->setWidgetResizable(true);
    strip->setWidget(box);
    // The canvas paints the bar's colour; the box must not cover it.
    box->setAutoFillBackground(false);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(strip);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    updateColors();
}

void QtMaterialTabs::addTab(const QString &text, const QIcon &icon)
{
    auto *tab = new QtMaterialTab(text, icon, box);
    tabLayout->addWidget(tab);
    const int index = tabs.size();
    tabs.append(tab);
    connect(tab, &QAbstractButton::clicked, this, [this, index] { setCurrentTab(index); });
    if (current < 0) {
        current = 0;
        tab->setActive(true);
    }
    updateColors();

    int tallest = 0;
    for (const QtMaterialTab *each : qAsConst(tabs))
        tallest = qMax(tallest, each->sizeHint().height());
    setFixedHeight(tallest);
}

QString QtMaterialTabs::tabText(int index) const
{
    return index >= 0 && index < tabs.size() ? tabs.at(index)->text() : QString();
}

void QtMaterialTabs::setCurrentTab(int index)
{
    if (index < 0 || index >= tabs.size())
        return;
    if (current >= 0 && current < tabs.size())
        tabs.at(current)->setActive(false);
    current = index;
    tabs.at(current)->setActive(true);
    strip->ensureWidgetVisible(tabs.at(current), 0, 0);
    emit currentChanged(index);
}

void QtMaterialTabs::setUseThemeColors(bool value)
{
    themeColors = value;
    updateColors();
}

QColor QtMaterialTabs::backgroundColor() const
{
    return !themeColors && background.isValid() ? background : QtMaterialStyle::themeColor(Material::PrimaryColor);
}

void QtMaterialTabs::setBackgroundColor(const QColor &color)
{
    background = color;
    themeColors = false;
    updateColors();
}

QColor QtMaterialTabs::textColor() const
{
    return !themeColors && foreground.isValid() ? foreground
                                                : QtMaterialStyle::themeColor(Material::AlternateTextColor);
}

void QtMaterialTabs::setTextColor(const QColor &color)
{
    foreground = color;
    themeColors = false;
    updateColors();
}

QColor QtMaterialTabs::inkColor() const
{
    return !themeColors && ink.isValid() ? ink : QtMaterialStyle::themeColor(Material::AccentColor);
}

void QtMaterialTabs::setInkColor(const QColor &color)
{
    ink = color;
    themeColors = false;
    updateColors();
}

bool QtMaterialTabs::event(QEvent *event)
{
    if (event->type() == QEvent::StyleChange)
        updateColors();
    return QWidget::event(event);
}

void QtMaterialTabs::updateColors()
{
    strip->setBackgroundColor(backgroundColor());
    for (QtMaterialTab *tab : qAsConst(tabs))
        tab->setColors(textColor(), inkColor());
}
