#include "hostedwindow.h"

#include "mymainwindow.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QVariant>

namespace Conformance {

HostedWindow::HostedWindow(MyMainWindow *window, Read read)
    : window(window)
    , read(std::move(read))
{
    // A widget of the page: one window to activate, its events the page's.
    window->setParent(this, Qt::Widget);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(window);
    setProperty("hostedWindow", QVariant::fromValue(static_cast<QObject *>(window)));
    connect(window, &MyMainWindow::signalsMessage, this, &MyDialog::signalsMessage);
    window->show();
}

HostedWindow::~HostedWindow()
{
    // The window's job ends before the page that stands for it goes.
    if (window)
        window->threadStop();
    delete window;
}

void HostedWindow::refresh()
{
    if (!window)
        return;
    handDeviceTo(*window);
    read(window, !opened);
    opened = true;
}

namespace {

// The box layout of in (or of a layout inside it) that holds widget.
QBoxLayout *layoutHolding(QLayout *in, QWidget *widget, int *place)
{
    if (!in)
        return nullptr;
    if (auto *box = qobject_cast<QBoxLayout *>(in)) {
        const int at = box->indexOf(widget);
        if (at >= 0) {
            *place = at;
            return box;
        }
    }
    for (int i = 0; i < in->count(); ++i) {
        if (QBoxLayout *found = layoutHolding(in->itemAt(i)->layout(), widget, place))
            return found;
    }
    return nullptr;
}

} // namespace

QGroupBox *HostedWindow::gather(MyMainWindow *window, const QString &title, const QList<QWidget *> &widgets)
{
    QWidget *central = window->centralWidget();
    int place = -1;
    QBoxLayout *where = widgets.isEmpty() ? nullptr : layoutHolding(central->layout(), widgets.first(), &place);
    if (!where)
        return nullptr;
    auto *box = new QGroupBox(title, central);
    auto *inside = new QBoxLayout(where->direction(), box);
    where->insertWidget(place, box, where->stretch(place));
    // Moved into the box, each leaves the layout it stood in.
    for (QWidget *widget : widgets)
        inside->addWidget(widget, widget->sizePolicy().horizontalStretch() + widget->sizePolicy().verticalStretch());
    return box;
}

} // namespace Conformance
