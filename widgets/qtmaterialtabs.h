#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QList>

class QHBoxLayout;
class QtMaterialCanvas;
class QtMaterialGroupBox;
class QtMaterialRippleOverlay;

// One tab of the bar: an icon over its text, underlined while current.
class QtMaterialTab : public QAbstractButton
{
    Q_OBJECT

public:
    explicit QtMaterialTab(const QString &text, const QIcon &icon, QWidget *parent = nullptr);

    bool isActive() const { return active; }
    void setActive(bool value);

    void setColors(const QColor &text, const QColor &ink);

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool active = false;
    QColor textColor;
    QColor inkColor;
    QtMaterialRippleOverlay *ripples = nullptr;
};

// The kit's tab bar: a horizontally scrolling strip of tabs. The first tab
// added becomes current; after that only setCurrentTab and the user change
// it, and setCurrentTab announces the index even when it is current already,
// so pages can use it to re-enter the tab.
class QtMaterialTabs : public QWidget
{
    Q_OBJECT

public:
    explicit QtMaterialTabs(QWidget *parent = nullptr);

    void addTab(const QString &text, const QIcon &icon = QIcon());
    int count() const { return tabs.size(); }
    // -1 while the bar has no tab.
    int currentIndex() const { return current; }
    // Empty for an index outside the bar.
    QString tabText(int index) const;

    bool useThemeColors() const { return themeColors; }
    void setUseThemeColors(bool value);
    // Each: the set colour, else the bar the primary (0), the text the
    // alternate text colour (9), the underline the accent (4).
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    QColor inkColor() const;
    void setInkColor(const QColor &color);

public slots:
    // Ignored for an index outside the bar.
    void setCurrentTab(int index);

signals:
    void currentChanged(int index);

protected:
    bool event(QEvent *event) override;

private:
    void updateColors();

    QtMaterialCanvas *strip = nullptr;
    QtMaterialGroupBox *box = nullptr;
    QHBoxLayout *tabLayout = nullptr;
    QList<QtMaterialTab *> tabs;
    int current = -1;
    bool themeColors = true;
    QColor background;
    QColor foreground;
    QColor ink;
};
