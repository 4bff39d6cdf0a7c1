#pragma once

#include "field.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

class QWidget;

// The widget a field is edited in. show, clear and adapt are a read's fill:
// they may be called from a job (they go through the thread-safe setters) and
// never mark the editor as the user's; value is read on the GUI thread.
//
// A page action the user started that puts a value into an editor (a button
// that fills it, a pick filling the fields beside it, a dialog's answer) is
// the user's edit: it goes through setForUser, which marks the editor, so the
// Save sends the code of what it holds. A page never sets a bound editor's
// widget itself outside a read's fill: once an editor has shown a read, a
// change of its widget's value that came from neither a read's fill, nor
// setForUser, nor the user's own input is recorded (strayChanges) with a
// warning.
class FieldEditor
{
public:
    virtual ~FieldEditor() = default;

    // The one widget that holds the editor (a radio group comes in a frame).
    virtual QWidget *widget() const = 0;
    // The read's fill: shows value, leaving the user's mark as it is.
    void show(const QVariant &value);
    virtual QVariant value() const = 0;
    void clear();
    // The field as the device now reads and writes it, after its firmware
    // was read (GUI thread): a combo takes that encoding's choices.
    void adapt(const Field &encoding);
    // GUI thread: shows value for the user, who started the page action that
    // brings it; the editor is touched from then on, as after an edit.
    void setForUser(const QVariant &value);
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

    // Brackets a read's fill beyond the editors' own shows (a block's hook
    // after its shows, called from the job): whatever the fill sets in a bound
    // editor's widget until it ends is the read's. Made and ended on one thread.
    class ReadFill
    {
    public:
        ReadFill();
        ~ReadFill();
        ReadFill(const ReadFill &) = delete;
        ReadFill &operator=(const ReadFill &) = delete;
    };

    // The check on pages (GUI thread): each bound editor whose widget changed
    // value outside a read's fill, setForUser and the user's input, once it
    // had shown a read. One line each: the page's object name, the group's
    // title, the widget's class and what it shows after the change. The
    // check is made once the events of the change are handled (after
    // QCoreApplication::processEvents).
    static QStringList strayChanges();
    static void forgetStrayChanges();

protected:
    virtual void showValue(const QVariant &value) = 0;
    virtual void clearValue() = 0;
    virtual void adaptTo(const Field &encoding) { Q_UNUSED(encoding) }

private:
    friend struct EditorWatch;
    struct Watch
    {
        // Set when a read's fill first reaches the editor: before that no
        // value was read and no Save is taken.
        bool armed = false;
        // The user's mark as last seen here: a mark above it came after.
        quint64 seen = 0;
        // A change waits for its look (GUI thread).
        bool looking = false;
    };
    std::shared_ptr<Watch> watch = std::make_shared<Watch>();
};
