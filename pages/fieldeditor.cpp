#include "fieldeditor.h"

#include "allowemptyvalidators.h"
#include "choicereach.h"
#include "spinreach.h"
#include "textcut.h"
#include "threadwidgetcall.h"
#include "usermark.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>
#include <QtDebug>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIntValidator>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace {

// GUI thread: how many fills are under way (a read's, setForUser's, an
// editor's own answer to the user's input). A bound editor's widget that
// changes value meanwhile changes as it should.
int fillDepth = 0;
QStringList strays;

struct OwnChange
{
    OwnChange() { ++fillDepth; }
    ~OwnChange() { --fillDepth; }
    OwnChange(const OwnChange &) = delete;
    OwnChange &operator=(const OwnChange &) = delete;
};

// Runs call on the GUI thread after whatever the calling job posted there
// before (the posts of one thread keep their order).
template<typename Call>
void onGuiThread(Call call)
{
    ThreadWidgetCall::post(QCoreApplication::instance(), std::move(call));
}

// Device texts are shown as they are, never as markup.
void plainText(QLabel *label)
{
    label->setTextFormat(Qt::PlainText);
}

// A typed decimal number as a single-precision float can carry it: a comma
// is the decimal point of many installers' keyboards, and a number past the
// float's range (it would go out as infinity) is none.
bool floatFromText(const QString &text, double &number)
{
    bool ok = false;
    number = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && qAbs(number) <= double(std::numeric_limits<float>::max());
}

class LineEditor : public FieldEditor
{
public:
    LineEditor(const Field &field, QWidget *parent)
        : field(field)
        , edit(new ThreadLineEdit(parent))
    {
        if (field.codec() == Field::Codec::Text) {
            TextCut::capUtf8Bytes(edit, field.width());
            // A read may fill every byte (no NUL among them), and shows so.
            edit->setMaxLength(field.width());
        } else if (field.isNumber()) {
            // Digits only (a minus first where the range goes below 0): a
            // letter is never typed into a number, so what the edit shows is
            // what goes out.
            edit->setValidator(new AllowEmptyRegExpValidator(
                field.minimum() < 0 ? QStringLiteral("^-?[0-9]*$") : QStringLiteral("^[0-9]*$"), edit));
            // The range is the edit's cap: a number above it becomes the
            // maximum, an emptied edit the empty value when it is left. An
            // Enter in the text a read's fill left there changes nothing.
            ThreadLineEdit *line = edit;
            *cap = field.maximum();
            *floor = field.minimum();
            std::shared_ptr<int> maximum = cap;
            std::shared_ptr<int> minimum = floor;
            const QString empty = field.emptyValue().toString();
            // Never while a read's fill stands: a number past the range is
            // shown as read (and goes as read) until the user's first edit.
            *capNow = [line, maximum] {
                bool ok = false;
                const int number = line->text().toInt(&ok);
                if (ok && number > *maximum && !SpinReach::showsRead(line)) {
                    const OwnChange own;
                    line->setText(QString::number(*maximum));
                }
            };
            std::shared_ptr<std::function<void()>> capping = capNow;
            QObject::connect(edit, &QLineEdit::textChanged, edit, [capping] { (*capping)(); });
            // Left empty or holding no number (a lone minus), or left below
            // the range: the range's own end.
            std::shared_ptr<std::optional<QString>> left = fillText;
            QObject::connect(edit, &QLineEdit::editingFinished, edit, [line, empty, minimum, left] {
                if (!line->isModified() && *left == line->text())
                    return;
                bool ok = false;
                const int number = line->text().toInt(&ok);
                const OwnChange own;
                if (!ok)
                    line->setText(empty);
                else if (number < *minimum)
                    line->setText(QString::number(*minimum));
            });
        } else if (field.codec() == Field::Codec::Hex) {
            edit->setReadOnly(true);
        } else if (field.codec() == Field::Codec::BigEndianFloat) {
            // Letters but an exponent cannot be typed and a comma is a
            // decimal point; what is left half-typed ("-", "."), emptied or
            // past a float's range ("1e39") holds no number (hasValue), so
            // the save is refused, the field named.
            edit->setValidator(new AllowEmptyRegExpValidator(
                QStringLiteral("^[-+]?[0-9]*[.,]?[0-9]*([0-9][eE][-+]?[0-9]*)?$"), edit));
            // A field that may go out without a number sends 0 for one left
            // empty: it shows that 0 once it is left, as a number field shows
            // its empty value.
            if (!field.isRequired()) {
                ThreadLineEdit *line = edit;
                const QString zero = field.labelFormat().isEmpty()
                                         ? QStringLiteral("0")
                                         : QString::asprintf(qPrintable(field.labelFormat()), 0.0);
                std::shared_ptr<std::optional<QString>> left = fillText;
                QObject::connect(edit, &QLineEdit::editingFinished, edit, [line, zero, left] {
                    const OwnChange own;
                    if (line->text().isEmpty() && (line->isModified() || *left != line->text()))
                        line->setText(zero);
                });
            }
        }
    }
    QWidget *widget() const override { return edit; }
    void showValue(const QVariant &value) override { filled(textOf(value)); }
    QVariant value() const override
    {
        if (field.isNumber())
            return edit->text().isEmpty() ? field.emptyValue() : QVariant(edit->text().toInt());
        // An optional field left empty is 0 (a text that is no number is
        // refused first). Left untouched, the block sends the bytes read,
        // not this rounding.
        if (field.codec() == Field::Codec::BigEndianFloat) {
            double number = 0;
            return floatFromText(edit->text(), number) ? number : 0.0;
        }
        return edit->text();
    }
    bool hasValue() const override
    {
        if (field.codec() != Field::Codec::BigEndianFloat)
            return !edit->text().isEmpty();
        // Empty, an optional float goes out as 0.
        if (edit->text().isEmpty())
            return !field.isRequired();
        double number = 0;
        return floatFromText(edit->text(), number);
    }
    void clearValue() override { filled(QString()); }
    void adaptTo(const Field &encoding) override
    {
        field = encoding;
        *cap = field.maximum();
        *floor = field.minimum();
    }

private:
    Field field;
    ThreadLineEdit *edit;
    std::shared_ptr<int> cap = std::make_shared<int>(0);
    std::shared_ptr<int> floor = std::make_shared<int>(0);
    // The range's cap of a number field (empty for others).
    std::shared_ptr<std::function<void()>> capNow = std::make_shared<std::function<void()>>();
    // The text the last read's fill left (GUI thread); none before a fill.
    std::shared_ptr<std::optional<QString>> fillText = std::make_shared<std::optional<QString>>();
    void filled(const QString &text)
    {
        std::shared_ptr<std::function<void()>> capping = capNow;
        SpinReach::showRead(edit, text, [capping] {
            if (*capping)
                (*capping)();
        });
        std::shared_ptr<std::optional<QString>> left = fillText;
        QLineEdit *line = edit;
        ThreadWidgetCall::post(edit, [left, line] { *left = line->text(); });
    }
    QString textOf(const QVariant &value) const
    {
        if (value.type() == QVariant::Double && !format.isEmpty())
            return QString::asprintf(qPrintable(format), value.toDouble());
        return value.toString();
    }

    // Read by jobs; adapt leaves it alone.
    const QString format = field.labelFormat();
};

class LabelEditor : public FieldEditor
{
public:
    LabelEditor(const Field &field, QWidget *parent)
        : field(field)
        , label(new ThreadLabel(parent))
    {
        plainText(label);
        label->QLabel::setPalette(textPaletteForBackground(parent->palette().color(QPalette::Base), 0));
    }
    QWidget *widget() const override { return label; }
    void showValue(const QVariant &value) override
    {
        shown = value;
        QString text = value.toString();
        if (!field.labelFormat().isEmpty())
            text = value.type() == QVariant::Double ? QString::asprintf(qPrintable(field.labelFormat()), value.toDouble())
                                                     : QString::asprintf(qPrintable(field.labelFormat()), value.toInt());
        label->setText(text);
    }
    // A label is never edited: the value shown is the value.
    QVariant value() const override { return shown; }
    void clearValue() override
    {
        shown = QVariant();
        label->setText(QString());
    }

private:
    Field field;
    ThreadLabel *label;
    QVariant shown;
};

class CheckEditor : public FieldEditor
{
public:
    CheckEditor(const QString &text, QWidget *parent)
        : box(new ThreadCheckBox(text, parent))
    {
    }
    QWidget *widget() const override { return box; }
    void showValue(const QVariant &value) override { box->setChecked(value.toBool()); }
    QVariant value() const override { return box->isChecked(); }
    void clearValue() override { box->setChecked(false); }

private:
    ThreadCheckBox *box;
};

// The index of the choice for a wire value; -1 for a value no choice names.
int choiceIndex(const Field &field, const QVariant &value)
{
    const QVector<Choice> &items = field.choiceList();
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).wire == value.toInt())
            return i;
    }
    return -1;
}

// A code no choice names is said as its number, as the device keeps it.
QString codeSaid(const QVariant &value)
{
    return QString::number(value.toInt());
}

class ComboEditor : public FieldEditor
{
public:
    ComboEditor(const Field &field, QWidget *parent)
        : field(std::make_shared<Field>(field))
        , combo(new ThreadComboBox(parent))
    {
        combo->setEditable(false);
        for (const Choice &choice : field.choiceList())
            combo->QComboBox::addItem(choice.text);
    }
    QWidget *widget() const override { return combo; }
    // The index is found where the combo lives, against the choices it holds
    // by then (a job's read may follow a change of them). A code no choice
    // names is said as read, no item current, until the user picks one.
    void showValue(const QVariant &value) override
    {
        QComboBox *box = combo;
        std::shared_ptr<Field> now = field;
        std::shared_ptr<int> code = held;
        ThreadWidgetCall::post(combo, [box, now, value, code] {
            *code = value.toInt();
            ChoiceReach::showRead(box, choiceIndex(*now, value), codeSaid(value));
        });
    }
    // Said as read, the code read is the one held.
    QVariant value() const override
    {
        const int index = combo->currentIndex();
        if (index >= 0 && index < field->choiceList().size())
            return field->choiceList().at(index).wire;
        return ChoiceReach::saysAsRead(combo) ? *held : 0;
    }
    // No choice: the first would be a value nobody read. From a job, what
    // the job does next sees the combo cleared.
    void clearValue() override
    {
        QComboBox *box = combo;
        ThreadWidgetCall::settle(combo, [box] { ChoiceReach::showRead(box, -1, QString()); });
    }
    void adaptTo(const Field &encoding) override
    {
        const QVector<Choice> &before = field->choiceList();
        const QVector<Choice> &after = encoding.choiceList();
        const bool same = before.size() == after.size()
            && std::equal(before.cbegin(), before.cend(), after.cbegin(),
                          [](const Choice &a, const Choice &b) { return a.wire == b.wire && a.text == b.text; });
        if (!same) {
            // The choice made stays made where the new list has it; a code
            // said as read is said on, or shown where the new list names it.
            const int index = combo->currentIndex();
            const bool said = ChoiceReach::saysAsRead(combo);
            const int wire = index >= 0 && index < before.size() ? before.at(index).wire : said ? *held : -1;
            combo->QComboBox::clear();
            int keep = -1;
            for (int i = 0; i < after.size(); ++i) {
                combo->QComboBox::addItem(after.at(i).text);
                if ((index >= 0 || said) && keep < 0 && after.at(i).wire == wire)
                    keep = i;
            }
            if (said)
                ChoiceReach::showRead(combo, keep, codeSaid(wire));
            else
                combo->QComboBox::setCurrentIndex(keep);
        }
        *field = encoding;
    }
    // A code said as read goes as read: a value is given.
    bool hasValue() const override { return combo->currentIndex() >= 0 || ChoiceReach::saysAsRead(combo); }

private:
    std::shared_ptr<Field> field;
    ThreadComboBox *combo;
    // The code the last read's fill brought (the combo's thread).
    std::shared_ptr<int> held = std::make_shared<int>(0);
};

class RadioEditor : public FieldEditor
{
public:
    RadioEditor(const Field &field, QWidget *parent)
        : field(field)
        , frame(new QWidget(parent))
        , group(new QButtonGroup(frame))
        , said(new QLabel(frame))
    {
        auto *row = new QHBoxLayout(frame);
        row->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < field.choiceList().size(); ++i) {
            auto *radio = new ThreadRadioButton(field.choiceList().at(i).text, frame);
            group->addButton(radio, i);
            row->addWidget(radio);
            radios << radio;
        }
        // Tells a code no button names, beside the buttons, while it is said.
        row->addWidget(said);
        said->hide();
        if (!radios.isEmpty())
            radios.first()->QRadioButton::setChecked(true);
    }
    QWidget *widget() const override { return frame; }
    // A code no button names is said as read beside them, none ticked,
    // until the user clicks one.
    void showValue(const QVariant &value) override
    {
        std::shared_ptr<int> code = held;
        const int wire = value.toInt();
        ThreadWidgetCall::post(frame, [code, wire] { *code = wire; });
        ChoiceReach::showRead(group, choiceIndex(field, value), codeSaid(value), said);
    }
    QVariant value() const override
    {
        if (group->checkedId() < 0 && ChoiceReach::saysAsRead(group))
            return *held;
        const int index = qMax(0, group->checkedId());
        return index < field.choiceList().size() ? field.choiceList().at(index).wire : 0;
    }
    // No button ticked: a choice nobody read is not shown as made.
    void clearValue() override { ChoiceReach::showRead(group, -1, QString(), said); }
    bool hasValue() const override { return group->checkedId() >= 0 || ChoiceReach::saysAsRead(group); }

private:
    Field field;
    QWidget *frame;
    QButtonGroup *group;
    QLabel *said;
    QVector<ThreadRadioButton *> radios;
    std::shared_ptr<int> held = std::make_shared<int>(0);
};

// Any set of the choices: each box is ticked when its bits are all set. A
// box the user clicked changes its own bits alone; every other bit of the
// value (a bit no box names, a box left alone) goes as read.
class FlagChecksEditor : public FieldEditor
{
public:
    FlagChecksEditor(const Field &field, QWidget *parent)
        : field(field)
        , frame(new QWidget(parent))
    {
        auto *row = new QHBoxLayout(frame);
        row->setContentsMargins(0, 0, 0, 0);
        for (const Choice &choice : field.choiceList()) {
            auto *box = new ThreadCheckBox(choice.text, frame);
            row->addWidget(box);
            boxes << box;
            // clicked comes of the user's hand alone, never of setChecked.
            std::shared_ptr<QVector<bool>> marks = clicked;
            const int index = boxes.size() - 1;
            QObject::connect(box, &QAbstractButton::clicked, frame, [marks, index] { (*marks)[index] = true; });
        }
        clicked->fill(false, boxes.size());
    }
    QWidget *widget() const override { return frame; }
    void showValue(const QVariant &value) override
    {
        const int bits = value.toInt();
        std::shared_ptr<int> read = held;
        std::shared_ptr<QVector<bool>> marks = clicked;
        ThreadWidgetCall::post(frame, [read, marks, bits] {
            *read = bits;
            marks->fill(false);
        });
        for (int i = 0; i < boxes.size(); ++i) {
            const int wire = field.choiceList().at(i).wire;
            boxes.at(i)->setChecked((bits & wire) == wire);
        }
    }
    QVariant value() const override
    {
        int bits = *held;
        for (int i = 0; i < boxes.size(); ++i) {
            if (!clicked->at(i))
                continue;
            const int wire = field.choiceList().at(i).wire;
            bits = boxes.at(i)->isChecked() ? bits | wire : bits & ~wire;
        }
        return bits;
    }
    void clearValue() override
    {
        std::shared_ptr<int> read = held;
        std::shared_ptr<QVector<bool>> marks = clicked;
        ThreadWidgetCall::post(frame, [read, marks] {
            *read = 0;
            marks->fill(false);
        });
        for (ThreadCheckBox *box : boxes)
            box->setChecked(false);
    }

private:
    Field field;
    QWidget *frame;
    QVector<ThreadCheckBox *> boxes;
    // The value the last fill brought, and which boxes the user clicked
    // since (the frame's thread).
    std::shared_ptr<int> held = std::make_shared<int>(0);
    std::shared_ptr<QVector<bool>> clicked = std::make_shared<QVector<bool>>();
};

class SpinEditor : public FieldEditor
{
public:
    SpinEditor(const Field &field, QWidget *parent)
        : field(field)
        , spin(new ThreadSpinBox(parent))
    {
        spin->setRange(field.minimum(), field.maximum());
    }
    QWidget *widget() const override { return spin; }
    // A number past the range is shown as it came until the user touches
    // the box; so is a read that is no number (a text in its place).
    void showValue(const QVariant &value) override
    {
        if (value.type() == QVariant::String)
            SpinReach::showRead(spin, value.toString());
        else
            SpinReach::showRead(spin, value.toInt());
    }
    QVariant value() const override { return spin->value(); }
    void clearValue() override { SpinReach::showRead(spin, field.emptyValue().toInt()); }

private:
    Field field;
    ThreadSpinBox *spin;
};

// A horizontal slider; the page may narrow its range to what the device
// allows (a temperature range in the unit the device reports).
class SliderEditor : public FieldEditor
{
public:
    SliderEditor(const Field &field, QWidget *parent)
        : slider(new ThreadSlider(Qt::Horizontal, parent))
    {
        slider->setFocusPolicy(Qt::StrongFocus);
        slider->setTickPosition(QSlider::TicksBothSides);
        slider->setTickInterval(10);
        slider->setSingleStep(1);
        slider->QSlider::setRange(field.minimum(), field.maximum());
    }
    QWidget *widget() const override { return slider; }
    void showValue(const QVariant &value) override { slider->setValue(value.toInt()); }
    QVariant value() const override { return slider->value(); }
    void clearValue() override { slider->setValue(slider->minimum()); }

private:
    ThreadSlider *slider;
};

// A calendar day with its popup. The day before the field's first stands
// for none: shown blank while the editor is cleared. Bytes said as read
// take the field's day for none at the first touch, as a decode does.
class DateEditor : public FieldEditor
{
public:
    DateEditor(const Field &field, QWidget *parent)
        : first(field.firstDay())
        , forNone(field.dayForNone() >= first && field.dayForNone() <= field.lastDay() ? field.dayForNone() : first)
        , edit(new ThreadDateEdit(parent))
    {
        edit->setCalendarPopup(true);
        edit->setDateRange(first.addDays(-1), field.lastDay());
        edit->setSpecialValueText(QStringLiteral(" "));
        edit->QDateEdit::setDate(edit->minimumDate());
    }
    QWidget *widget() const override { return edit; }
    // A read's fill may come from a job: the edit's own calls go to its
    // thread, in order. The date leaves the blank minimum before the
    // minimum is a day again. A text in place of a date is a day the edit
    // cannot show, said as read until the user touches the edit.
    void showValue(const QVariant &value) override
    {
        const bool day = value.type() != QVariant::String;
        const QDate date = day ? value.toDate() : first;
        ThreadWidgetCall::post(edit, [this, date] {
            edit->QDateEdit::setDate(date);
            edit->setSpecialValueText(QString());
            edit->setMinimumDate(first);
        });
        SpinReach::showRead(edit, day ? date : QDate(), day ? QString() : value.toString(), forNone);
    }
    QVariant value() const override { return edit->date(); }
    void clearValue() override
    {
        // A day said as read no longer waits for its touch.
        SpinReach::showRead(edit, first, QString());
        ThreadWidgetCall::post(edit, [this] {
            edit->setSpecialValueText(QStringLiteral(" "));
            edit->setMinimumDate(first.addDays(-1));
            edit->QDateEdit::setDate(edit->minimumDate());
        });
    }

private:
    QDate first;
    QDate forNone;
    ThreadDateEdit *edit;
};

} // namespace

namespace {
std::unique_ptr<FieldEditor> makeEditor(const Field &field, const QString &text, QWidget *parent)
{
    switch (field.editor()) {
    case EditorKind::Label: return std::make_unique<LabelEditor>(field, parent);
    case EditorKind::Check: return std::make_unique<CheckEditor>(text, parent);
    case EditorKind::Combo: return std::make_unique<ComboEditor>(field, parent);
    case EditorKind::Radio: return std::make_unique<RadioEditor>(field, parent);
    case EditorKind::Spin: return std::make_unique<SpinEditor>(field, parent);
    case EditorKind::FlagChecks: return std::make_unique<FlagChecksEditor>(field, parent);
    case EditorKind::Slider: return std::make_unique<SliderEditor>(field, parent);
    case EditorKind::Date: return std::make_unique<DateEditor>(field, parent);
    default: return std::make_unique<LineEditor>(field, parent);
    }
}
} // namespace

namespace {

QString shownValue(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return spin->text();
    if (const auto *slider = qobject_cast<const QAbstractSlider *>(widget))
        return QString::number(slider->value());
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    QStringList ticked;
    for (const QAbstractButton *button : widget->findChildren<QAbstractButton *>()) {
        if (button->isChecked())
            ticked << button->text();
    }
    return ticked.join(QLatin1Char('+'));
}

QString strayText(const QWidget *widget)
{
    QString page;
    QString group;
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        const auto *box = qobject_cast<const QGroupBox *>(up);
        if (box && group.isEmpty())
            group = box->title();
        if (page.isEmpty() && !up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_")))
            page = up->objectName();
    }
    if (page.isEmpty())
        page = QString::fromLatin1(widget->window()->metaObject()->className());
    return QStringLiteral("%1 / %2: %3 now \"%4\"")
        .arg(page, group, QString::fromLatin1(widget->metaObject()->className()), shownValue(widget));
}

} // namespace

// Sees every value change of an editor's widget once it has shown a read.
struct EditorWatch
{
    static void watchChanges(QWidget *editor, const std::shared_ptr<FieldEditor::Watch> &watch)
    {
        QPointer<QWidget> watched(editor);
        const auto changed = [watched, watch] {
            if (!watched || !watch->armed || fillDepth > 0)
                return;
            // The user's own input marks the editor within the events that
            // change it, before or after the change itself is signalled.
            // One look per change, however many of its parts signal it (the
            // radio unticked and the one ticked).
            if (watch->looking)
                return;
            watch->looking = true;
            const quint64 before = watch->seen;
            QTimer::singleShot(0, watched, [watched, watch, before] {
                watch->looking = false;
                if (!watched)
                    return;
                const quint64 now = UserMark::serial(watched);
                if (now > before) {
                    watch->seen = qMax(watch->seen, now);
                    return;
                }
                const QString text = strayText(watched);
                qWarning().noquote() << "A page set an editor's value that no read, no action of the user's "
                                        "and no input brought:"
                                     << text;
                strays << text;
            });
        };
        QList<QWidget *> widgets{editor};
        widgets += editor->findChildren<QWidget *>();
        for (QWidget *widget : qAsConst(widgets)) {
            // The text inside a spin box or a combo changes with its owner.
            QWidget *owner = widget->parentWidget();
            if (widget != editor && (qobject_cast<QAbstractSpinBox *>(owner) || qobject_cast<QComboBox *>(owner)))
                continue;
            if (auto *line = qobject_cast<QLineEdit *>(widget))
                QObject::connect(line, &QLineEdit::textChanged, editor, changed);
            else if (auto *combo = qobject_cast<QComboBox *>(widget))
                QObject::connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), editor, changed);
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                QObject::connect(button, &QAbstractButton::toggled, editor, changed);
            else if (auto *spin = qobject_cast<QSpinBox *>(widget))
                QObject::connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), editor, changed);
            else if (auto *date = qobject_cast<QDateTimeEdit *>(widget))
                QObject::connect(date, &QDateTimeEdit::dateChanged, editor, changed);
            else if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
                QObject::connect(slider, &QAbstractSlider::valueChanged, editor, changed);
        }
    }

    // Posted ahead of and after a fill from a job, run at once on the GUI
    // thread: the changes between are the fill's.
    static void begin() { onGuiThread([] { ++fillDepth; }); }
    static void end(QWidget *editor, const std::shared_ptr<FieldEditor::Watch> &watch, bool arm)
    {
        QPointer<QWidget> filled(editor);
        onGuiThread([filled, watch, arm] {
            --fillDepth;
            watch->armed = watch->armed || arm;
            watch->seen = qMax(watch->seen, UserMark::serial(filled));
        });
    }
};

std::unique_ptr<FieldEditor> FieldEditor::make(const Field &field, const QString &text, QWidget *parent)
{
    std::unique_ptr<FieldEditor> editor = makeEditor(field, text, parent);
    // A label is never edited, so it is never marked.
    UserMark::watch(editor->widget());
    EditorWatch::watchChanges(editor->widget(), editor->watch);
    return editor;
}

void FieldEditor::show(const QVariant &value)
{
    EditorWatch::begin();
    showValue(value);
    EditorWatch::end(widget(), watch, true);
}

void FieldEditor::clear()
{
    EditorWatch::begin();
    clearValue();
    EditorWatch::end(widget(), watch, false);
}

void FieldEditor::adapt(const Field &encoding)
{
    EditorWatch::begin();
    adaptTo(encoding);
    EditorWatch::end(widget(), watch, false);
}

void FieldEditor::setForUser(const QVariant &value)
{
    {
        const OwnChange own;
        showValue(value);
    }
    UserMark::mark(widget());
    watch->seen = UserMark::serial(widget());
}

FieldEditor::ReadFill::ReadFill()
{
    EditorWatch::begin();
}

FieldEditor::ReadFill::~ReadFill()
{
    onGuiThread([] { --fillDepth; });
}

QStringList FieldEditor::strayChanges()
{
    return strays;
}

void FieldEditor::forgetStrayChanges()
{
    strays.clear();
}

bool FieldEditor::touched() const
{
    return UserMark::isMarked(widget());
}

quint64 FieldEditor::editSerial() const
{
    return UserMark::serial(widget());
}

void FieldEditor::untouch()
{
    UserMark::clear(widget());
}

void FieldEditor::untouchIf(quint64 serial)
{
    UserMark::clearIf(widget(), serial);
}
