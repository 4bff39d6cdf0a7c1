#pragma once

#include "threadwidgetcall.h"

#include <QThread>
#include <QWidget>

// How every thread-safe widget applies a setter: on the widget's own thread at
// once; from any other thread (a job) posted to the widget's thread, in call
// order, and dropped if the widget is gone by then. Setters a job usually
// depends on next wait until the GUI thread has run them.
template<typename Widget>
class ThreadSafe : public Widget
{
public:
    using Widget::Widget;

    void setEnabled(bool enabled)
    {
        apply([this, enabled] { Widget::setEnabled(enabled); });
    }

    void setVisible(bool visible) override
    {
        apply([this, visible] { Widget::setVisible(visible); });
    }

protected:
    template<typename Fn>
    void apply(Fn fn, bool settle = false)
    {
        if (settle)
            ThreadWidgetCall::settle(this, std::move(fn));
        else
            ThreadWidgetCall::post(this, std::move(fn));
    }
};
