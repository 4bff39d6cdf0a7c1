#pragma once

#include <QAbstractButton>
#include <QColor>

class QtMaterialRippleOverlay;

// What the kit's check box and radio button share: a painted mark beside the
// text, which may sit on either side of it, and the theme's colours.
class QtMaterialCheckable : public QAbstractButton
{
    Q_OBJECT

public:
    enum LabelPosition { LabelPositionLeft, LabelPositionRight };
    Q_ENUM(LabelPosition)

    LabelPosition labelPosition() const { return position; }
    void setLabelPosition(LabelPosition value);

    bool useThemeColors() const { return themeColors; }
    void setUseThemeColors(bool value);
    // Each: the set colour, else checked the primary (0), unchecked and text
    // the text colour (8), disabled the disabled colour (11).
    QColor checkedColor() const;
    void setCheckedColor(const QColor &color);
    QColor uncheckedColor() const;
    void setUncheckedColor(const QColor &color);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    QColor disabledColor() const;
    void setDisabledColor(const QColor &color);

    // A number into the theme's font table.
    int fontSize() const { return fontNumber; }
    void setFontSize(int size);

    QSize sizeHint() const override;

protected:
    enum class Mark { Box, Circle };
    QtMaterialCheckable(Mark mark, QWidget *parent);

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRect markRect() const;
    QColor pick(const QColor &own, int themeIndex) const;

    Mark mark;
    LabelPosition position = LabelPositionRight;
    bool themeColors = true;
    QColor onColor;
    QColor offColor;
    QColor labelColor;
    QColor greyColor;
    int fontNumber = 9;
    QtMaterialRippleOverlay *ripples = nullptr;
};
