#pragma once

#include <QtGlobal>

#include <functional>

class QAbstractSlider;
class QObject;
class QWidget;

// Whether the user changed an editor with their own hands (typed, picked,
// stepped, ticked, dragged) since it last showed what the device holds. Only
// input sets the mark: code setting a widget, a read landing, a device report,
// focus and opening or closing an editor leave it as it is. A good read or a
// good save clears it. GUI thread only.
//
// The mark is a serial that grows with every edit, so a save can clear the
// mark it sent without losing an edit typed while it ran.
namespace UserMark {

// Watches editor for the user's input and marks marked (the editor itself
// when null). A line edit, combo box, button, spin box, time edit or slider
// is watched itself; any other widget (a frame or group of radios or check
// boxes) through each of those it holds, push buttons left out.
void watch(QWidget *editor, QWidget *marked = nullptr);

bool isMarked(const QWidget *widget);
// 0 while untouched.
quint64 serial(const QWidget *widget);
// An edit of the user's that a page saw itself (a drag onto a picture).
void mark(QWidget *widget);
// The same for an editor: marks what watch marks for it (the editor itself
// when it is not watched).
void markFor(QWidget *editor);
// Whether what watch marks for editor is marked.
bool isMarkedFor(QWidget *editor);
void clear(QWidget *widget);
// Clears the mark only when no edit came after serial was taken.
void clearIf(QWidget *widget, quint64 serial);

// A key, a wheel turn or a press at a slider's end marks the slider but
// moves nothing, so no valueChanged tells the label beside it that the value
// going out is now what the slider holds, no longer a held one past its
// reach. shown runs after each action of the user's on slider, once the
// action has moved what it moves (in context's thread).
void afterAction(QAbstractSlider *slider, QObject *context, std::function<void()> shown);

} // namespace UserMark
