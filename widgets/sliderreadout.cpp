/*
 * Writes a slider's value into a label, worded by the function passed in. A move of the slider, or
 * a user action that leaves it marked, leads to follow(), which words the slider's own value; the
 * read calls write what they were given. Each write is posted through ThreadWidgetCall.
 */
#include "sliderreadout.h"

#include "threadwidgetcall.h"
#include "usermark.h"

#include <QAbstractSlider>
#include <QLabel>

SliderReadout::SliderReadout(QAbstractSlider *slider, QLabel *label, Text words)
    : QObject(slider)
    , watched(slider)
    , shown(label)
    , text(std::move(words))
{
    connect(slider, &QAbstractSlider::valueChanged, this, [this] { follow(); });
    // A key or a wheel turn at the slider's end moves nothing, so no
    // valueChanged says the value going out is now the slider's.
    UserMark::afterAction(slider, this, [this] {
        if (watched && UserMark::isMarkedFor(watched))
            follow();
    });
}

void SliderReadout::showRead(int value)
{
    ThreadWidgetCall::post(this, [this, value] {
        // Checked when the posted call runs, since the slider or the label may be deleted by then.
        if (!watched || !shown)
            return;
        watched->setValue(value);
        shown->setText(text(value));
    });
}

void SliderReadout::tellRead(int value)
{
    ThreadWidgetCall::post(this, [this, value] {
        if (shown)
            shown->setText(text(value));
    });
}

void SliderReadout::tellText(const QString &told)
{
    ThreadWidgetCall::post(this, [this, told] {
        if (shown)
            shown->setText(told);
    });
}

void SliderReadout::follow()
{
    ThreadWidgetCall::post(this, [this] {
        if (watched && shown)
            shown->setText(text(watched->value()));
    });
}
