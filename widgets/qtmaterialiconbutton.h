#pragma once

#include <QAbstractButton>
#include <QColor>

class QtMaterialRippleOverlay;

// A round, borderless button that shows one icon in one colour (close,
// delete, ...).
class QtMaterialIconButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit QtMaterialIconButton(const QIcon &icon, QWidget *parent = nullptr);

    bool useThemeColors() const { return themeColors; }
    void setUseThemeColors(bool value);
    // The set colour, else the theme's text colour (8).
    QColor color() const;
    void setColor(const QColor &color);
    // The set colour, else the theme's disabled colour (11).
    QColor disabledColor() const;
    void setDisabledColor(const QColor &color);

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool themeColors = true;
    QColor iconColor;
    QColor offColor;
    QtMaterialRippleOverlay *ripples = nullptr;
};
