#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QVariantAnimation;

// The message bar that slides up at the bottom of its parent, above any
// button there. It shows the newest message: one added while another is up
// takes its place at once, for its own auto-hide duration; in
// click-to-dismiss mode a press on the bar closes it early. Every message
// keeps the look (colours, duration, dismiss mode) that was set when it was
// added, so changing the settings never repaints a message already shown.
class QtMaterialSnackbar : public QWidget
{
    Q_OBJECT

public:
    enum State { Idle, SlidingIn, Shown, SlidingOut };
    Q_ENUM(State)

    explicit QtMaterialSnackbar(QWidget *parent = nullptr);
    ~QtMaterialSnackbar() override;

    int autoHideDuration() const { return hideAfterMs; }
    void setAutoHideDuration(int ms);

    bool clickToDismissMode() const { return dismissOnClick; }
    void setClickToDismissMode(bool value);

    bool useThemeColors() const { return themeColors; }
    void setUseThemeColors(bool value);

    // The set colour, else the theme's text colour (8).
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    // The set colour, else the theme's canvas colour (10).
    QColor textColor() const;
    void setTextColor(const QColor &color);

    // A number into the theme's font table.
    int fontSize() const { return fontNumber; }
    void setFontSize(int size);

    State state() const { return phase; }
    // The message on the bar now, empty when none.
    QString currentMessage() const;
    // Messages waiting: only one added before the bar had a parent.
    int pendingCount() const;

    // How long the bar takes to slide in or out.
    static int slideDuration();

public slots:
    void addMessage(const QString &message);
    // Starts closing the message shown now; the queue goes on.
    void dismiss();

signals:
    void messageShown(const QString &message);
    void messageHidden(const QString &message);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Message {
        QString text;
        QColor background;
        QColor foreground;
        int hideAfterMs = 0;
        bool dismissOnClick = false;
    };

    void watchParent();
    void showNext();
    void slideTo(qreal target);
    void slideFinished();
    void updateGeometryForMessage();
    QRect restingGeometry(bool *free) const;
    QSize barSize(const QString &text, int available) const;

    QList<Message> queue;    // at most one; on the bar while not Idle
    State phase = Idle;
    qreal offset = 0;        // 0 hidden below the parent's edge, 1 fully up
    QVariantAnimation *slide = nullptr;
    QTimer hideTimer;
    QPointer<QWidget> watchedParent;

    // The last bar measured: the slide places the same message every frame,
    // and shaping its text is most of the cost of a frame.
    struct Measured {
        QString text;
        QFont font;
        int available = -1;
        QSize size;
    };
    mutable Measured measured;

    int hideAfterMs = 3000;
    bool dismissOnClick = false;
    bool themeColors = true;
    QColor background;
    QColor foreground;
    int fontNumber = 9;
};
