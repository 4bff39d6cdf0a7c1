#include "qtmaterialstyle.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPointer>
#include <QWidget>

QtMaterialStyle::QtMaterialStyle()
    : currentTheme(new QtMaterialTheme(this))
{
    connect(currentTheme, &QtMaterialTheme::changed, this, &QtMaterialStyle::announceThemeChange);
}

QtMaterialStyle &QtMaterialStyle::instance()
{
    // Owned by the application object, so it goes before the GUI does.
    static QPointer<QtMaterialStyle> style;
    if (!style) {
        style = new QtMaterialStyle;
        style->setParent(qApp);
    }
    return *style;
}

void QtMaterialStyle::setTheme(QtMaterialTheme *theme)
{
    if (!theme || theme == currentTheme)
        return;
    QtMaterialTheme *old = currentTheme;
    currentTheme = theme;
    theme->setParent(this);
    connect(theme, &QtMaterialTheme::changed, this, &QtMaterialStyle::announceThemeChange);
    delete old;
    announceThemeChange();
}

QColor QtMaterialStyle::themeColor(int index)
{
    return instance().theme()->color(index);
}

QFont QtMaterialStyle::themeFont(int index)
{
    return instance().theme()->font(index);
}

QPixmap QtMaterialStyle::tintedPixmap(const QIcon &icon, const QSize &size, const QColor &color)
{
    QPixmap pixmap = icon.pixmap(size);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    return pixmap;
}

void QtMaterialStyle::announceThemeChange()
{
    // A handler may delete other widgets; skip those.
    QList<QPointer<QWidget>> widgets;
    const QWidgetList all = QApplication::allWidgets();
    for (QWidget *widget : all)
        widgets.append(widget);
    for (const QPointer<QWidget> &widget : qAsConst(widgets)) {
        if (!widget)
            continue;
        QEvent event(QEvent::StyleChange);
        QCoreApplication::sendEvent(widget, &event);
    }
}
