#pragma once

#include "field.h"

#include <QVariant>
#include <QVector>

#include <memory>

class QWidget;

// The widget a field is edited in. show and clear may be called from a job
// (they go through the thread-safe setters); value is read on the GUI thread.
class FieldEditor
{
public:
    virtual ~FieldEditor() = default;

    // The one widget that holds the editor (a radio group comes in a frame).
    virtual QWidget *widget() const = 0;
    virtual void show(const QVariant &value) = 0;
    virtual QVariant value() const = 0;
    virtual void clear() = 0;
    // The field as the device now reads and writes it, after its firmware
    // was read (GUI thread): a combo takes that encoding's choices.
    virtual void adapt(const Field &encoding) { Q_UNUSED(encoding) }
    // Whether clear leaves the editor showing no value (a spin box or a
    // slider always shows one: the block disables it while it is cleared).
    virtual bool showsEmpty() const { return true; }
    // False while a required choice is not made.
    virtual bool hasValue() const { return true; }

    // Whether the user changed the value since the device's bytes were last
    // shown or saved (UserMark on widget()); 0 while untouched.
    bool touched() const;
    quint64 editSerial() const;
    void untouch();
    void untouchIf(quint64 serial);

    // The editor the field asks for, a child of parent; a check box carries
    // text itself.
    static std::unique_ptr<FieldEditor> make(const Field &field, const QString &text, QWidget *parent);
};
