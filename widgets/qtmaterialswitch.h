#pragma once

#include <QAbstractButton>
#include <QColor>

// The kit's on/off switch: a track with a round thumb, and its text beside it.
class QtMaterialSwitch : public QAbstractButton
{
    Q_OBJECT

public:
    explicit QtMaterialSwitch(QWidget *parent = nullptr);
    explicit QtMaterialSwitch(const QString &text, QWidget *parent = nullptr);

    bool useThemeColors() const { return themeColors; }
    void setUseThemeColors(bool value);
    // Each: the set colour, else the thumb on the primary (0), the thumb off
    // the canvas colour (10), the text the text colour (8).
    QColor activeColor() const;
    void setActiveColor(const QColor &color);
    QColor inactiveColor() const;
    void setInactiveColor(const QColor &color);
    QColor textColor() const;
    void setTextColor(const QColor &color);

    // A number into the theme's font table.
    int fontSize() const { return fontNumber; }
    void setFontSize(int size);

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool themeColors = true;
    QColor active;
    QColor inactive;
    QColor label;
    int fontNumber = 9;
};
