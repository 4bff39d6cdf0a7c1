/*
 * Turns a list of field descriptions into a group box of editors and moves a device record between
 * its bytes and those editors. The chained setters describe the block, build then creates the
 * widgets, and only after that can show, capture, the checks and clear work on the editors. Reads
 * and saves share readRecord, readOk and the editors' touched state: a field the user left alone
 * goes back as the bytes that were read, an edited one is encoded from its editor.
 */
#include "block.h"

#include "textcut.h"
#include "threadwidgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// Only this constructor sets writes, which build consults before it adds a Save button.
Block::Block(const QString &title, BusOperation read, BusOperation write, int saveJob)
    : heading(title)
    , readOperation(std::move(read))
    , writeOperation(std::move(write))
    , writes(true)
    , saveNumber(saveJob)
{
}

Block::Block(const QString &title, BusOperation read)
    : heading(title)
    , readOperation(std::move(read))
{
}

Block::~Block() = default;

// Row and column keep their defaults here, and build assigns the place. Fields and cells share one
// numbering, in the order they were added, which is the index that editor, widget, label and
// savedValue take.
Block &Block::field(const QString &label, Field field)
{
    Placed placed{std::move(field), label};
    fields.push_back(std::move(placed));
    return *this;
}

// A cell has no label and does not advance the row counter that build uses for field, so the
// caller has to keep the two from landing on the same grid place.
Block &Block::cell(int row, int column, Field field)
{
    Placed placed{std::move(field), QString(), row, column};
    fields.push_back(std::move(placed));
    return *this;
}

Block &Block::caption(int row, int column, const QString &text, Qt::Alignment alignment)
{
    captions << Caption{row, column, text, alignment};
    return *this;
}

Block &Block::inOneRow()
{
    oneRow = true;
    return *this;
}

Block &Block::length(int bytes)
{
    fixedLength = bytes;
    return *this;
}

Block &Block::anyLength()
{
    variable = true;
    return *this;
}

Block &Block::uncoveredAsZero()
{
    zeroUncovered = true;
    return *this;
}

Block &Block::atLeast(int bytes)
{
    minimumLength = bytes;
    return *this;
}

Block &Block::countChecked(int countOffset, int first, int itemWidth)
{
    listCountOffset = countOffset;
    listFirst = first;
    listItemWidth = itemWidth;
    return *this;
}

Block &Block::countOneWhen(int wire)
{
    listOneCount = wire;
    return *this;
}

int Block::announcedItems(const QByteArray &record) const
{
    // The cast keeps counts above 127 from turning negative. The record must reach past
    // listCountOffset. After countOneWhen(0), a byte of 0 means one item, while 5 still means
    // five.
    const int wire = uchar(record.at(listCountOffset));
    return wire == listOneCount ? 1 : wire;
}

Block &Block::gate(Gate gate)
{
    condition = std::move(gate);
    return *this;
}

Block &Block::readButton(const QString &text, int job, bool clearFirst)
{
    readText = text;
    readNumber = job;
    clearBeforeRead = clearFirst;
    return *this;
}

Block &Block::notInFirstJob()
{
    inFirstJob = false;
    return *this;
}

Block &Block::readFirst()
{
    early = true;
    return *this;
}

Block &Block::readInJob(int job)
{
    // Job 0: the page has no such job.
    if (job > 0)
        otherReadJobs << job;
    return *this;
}

Block &Block::writeFrom(int offset)
{
    writeOffset = offset;
    return *this;
}

Block &Block::keyedBy(std::function<QByteArray()> key, bool echoed)
{
    currentKey = std::move(key);
    keyEchoed = echoed;
    return *this;
}

Block &Block::keyOnlyWhen(Gate condition)
{
    keyCondition = std::move(condition);
    return *this;
}

Block &Block::statusAfterKey()
{
    keyLeadsStatus = true;
    return *this;
}

Block &Block::writeWithout(int offset, int count)
{
    skipOffset = offset;
    skipCount = count;
    return *this;
}

// Belongs after keyedBy in the chain: keyedBy sets keyEchoed from its argument and would undo the
// reset made here.
Block &Block::keyLeads()
{
    keyFirst = true;
    keyEchoed = false;
    return *this;
}

Block &Block::refuseReadWhen(Field field, std::function<bool(const QVariant &value)> refused)
{
    refusalField = std::move(field);
    readRefusal = std::move(refused);
    return *this;
}

Block &Block::keyAtRead()
{
    keyInJob = true;
    return *this;
}

Block &Block::savedByPage()
{
    pageSaves = true;
    return *this;
}

Block &Block::guard(std::function<bool()> check)
{
    saveGuard = std::move(check);
    return *this;
}

namespace {

// One hook after another, in the order they were added.
void appendHook(std::function<void(const QByteArray &)> &hooks, std::function<void(const QByteArray &)> hook)
{
    if (!hooks) {
        hooks = std::move(hook);
        return;
    }
    // The old chain moves into the new closure before hooks is assigned, so with a third hook the
    // first two run as one and then the third.
    hooks = [first = std::move(hooks), then = std::move(hook)](const QByteArray &record) {
        first(record);
        then(record);
    };
}

} // namespace

Block &Block::onShown(std::function<void(const QByteArray &)> hook)
{
    appendHook(shownHook, std::move(hook));
    return *this;
}

Block &Block::onHeld(std::function<void(const QByteArray &)> hook)
{
    appendHook(heldHook, std::move(hook));
    return *this;
}

void Block::hold(const QByteArray &record)
{
    // Stored before the hook runs, so a hook that looks at the block finds the new bytes. readOk
    // is not touched here.
    readRecord = record;
    if (heldHook)
        heldHook(record);
}

Block &Block::onCapture(std::function<void(QByteArray &)> hook)
{
    // A second call replaces the first hook, unlike onShown and onHeld, which chain theirs.
    captureHook = std::move(hook);
    return *this;
}

Block &Block::onSaved(std::function<bool(const QByteArray &)> hook)
{
    savedHook = std::move(hook);
    return *this;
}

Block &Block::hookWrites(std::function<QStringList()> names)
{
    hookWriteNames = std::move(names);
    return *this;
}

// The block's own write comes first. The hook's names are asked for on each call, so they may
// depend on the current state.
QStringList Block::writeNames() const
{
    QStringList names{writeOperation.name};
    if (hookWriteNames)
        names << hookWriteNames();
    return names;
}

Block &Block::onCleared(std::function<void()> hook)
{
    clearedHook = std::move(hook);
    return *this;
}

// Null for an index out of range and also before build, when the editors do not exist yet.
FieldEditor *Block::editor(int index) const
{
    return index >= 0 && index < int(fields.size()) ? fields.at(size_t(index)).editor.get() : nullptr;
}

QWidget *Block::widget(int index) const
{
    FieldEditor *fieldEditor = editor(index);
    return fieldEditor ? fieldEditor->widget() : nullptr;
}

QWidget *Block::label(int index) const
{
    return index >= 0 && index < int(fields.size()) ? fields.at(size_t(index)).labelWidget : nullptr;
}

void Block::build(QWidget *page)
{
    box = new ThreadGroupBox(heading, page);
    layout = new QGridLayout(box);
    int lastColumn = 0;
    int next = 0;
    for (Placed &placed : fields) {
        placed.editor = FieldEditor::make(placed.field, placed.label, box);
        // A check box shows its label itself, so it gets no separate QLabel; the label's column
        // stays empty beside it.
        const bool boxCarriesLabel = placed.field.editor() == EditorKind::Check;
        if (placed.row < 0) {
            placed.row = oneRow ? 0 : next;
            // In one row, fields 0, 1 and 2 put their editors in columns 1, 3 and 5, with the
            // labels in 0, 2 and 4. Otherwise editors stand below each other in column 1.
            placed.column = oneRow ? 2 * next + 1 : 1;
            ++next;
            if (!boxCarriesLabel && !placed.label.isEmpty()) {
                placed.labelWidget = new QLabel(placed.label, box);
                layout->addWidget(placed.labelWidget, placed.row, placed.column - 1);
            }
        }
        layout->addWidget(placed.editor->widget(), placed.row, placed.column);
        lastColumn = qMax(lastColumn, placed.column);
    }
    for (const Caption &text : qAsConst(captions)) {
        layout->addWidget(new QLabel(text.text, box), text.row, text.column, text.alignment);
        lastColumn = qMax(lastColumn, text.column);
    }
    if (writes && !pageSaves) {
        save = new QPushButton(QObject::tr("Save"), box);
        layout->addWidget(save, 0, lastColumn + 1, Qt::AlignRight);
    }
    // With lastColumn 3, Save sits in column 4 and this button in 5; a block that does not write
    // has it in column 4.
    if (readNumber) {
        reader = new QPushButton(readText, box);
        layout->addWidget(reader, 0, lastColumn + (writes ? 2 : 1), Qt::AlignRight);
    }
    layout->setColumnStretch(lastColumn, 1);
}

// A fixed length wins. Otherwise the record ends at the first field this device lacks, so fields
// missing on some devices must be added after those they follow in the record. With present fields
// ending at 1 and 3 and a missing one at offset 3, the length is 3; after atLeast(5) it is 5.
int Block::recordLength(const DeviceState &device) const
{
    if (fixedLength > 0)
        return fixedLength;
    int length = minimumLength;
    for (const Placed &placed : fields) {
        const Field field = placed.field.encodingFor(device);
        if (!field.isPresent(device))
            return qMax(minimumLength, qMin(length, field.offset()));
        length = qMax(length, field.end());
    }
    return length;
}

// Counts with needed() where recordLength uses end(), so a read may be shorter than the record
// that is saved. length(20) with atLeast(12) needs 12 bytes, and with atLeast(30) it needs 20.
int Block::neededLength(const DeviceState &device) const
{
    // A fixed record whose read may end sooner: the save sends the rest as 0.
    if (fixedLength > 0)
        return minimumLength > 0 ? qMin(minimumLength, fixedLength) : fixedLength;
    int length = minimumLength;
    for (const Placed &placed : fields) {
        const Field field = placed.field.encodingFor(device);
        if (!field.isPresent(device))
            break;
        length = qMax(length, field.needed());
    }
    return length;
}

void Block::show(const QByteArray &record, const DeviceState &device)
{
    for (Placed &placed : fields) {
        const Field field = placed.field.encodingFor(device);
        // A field the device lacks, or one whose bytes do not decode, leaves its editor as it was.
        const QVariant value = field.decode(record);
        if (!field.isPresent(device) || !value.isValid())
            continue;
        // A value its editor cannot show is said as it came.
        const QString unshown = field.unshownText(record);
        placed.editor->show(unshown.isEmpty() ? value : QVariant(unshown));
    }
}

QByteArray Block::capture(const DeviceState &device) const
{
    // Starting from the read record sends bytes that no field covers back unchanged. With one-byte
    // fields at 0 and 1 and a read of 5, 7, 9, changing the second to 8 gives 5, 8, 9, or 5, 8, 0
    // after uncoveredAsZero.
    QByteArray record = readOk && !zeroUncovered ? readRecord : QByteArray();
    // The record goes out at its full length even after a short read (a text
    // that arrived shorter than its width): the bytes that never came are
    // zero, as the text codec fills a field.
    const int length = recordLength(device);
    if (record.size() < length)
        record.append(QByteArray(length - record.size(), '\0'));
    for (const Placed &placed : fields) {
        const Field field = placed.field.encodingFor(device);
        if (!field.isPresent(device))
            continue;
        // Left alone since the read or the last save: the raw bytes go back,
        // never a round trip through the shown unit, also when the editor
        // could not show them.
        if (leftAsHeld(placed)) {
            // In this mode the record began as zeros, so the held bytes have to be copied in.
            if (zeroUncovered)
                record.replace(field.offset(), field.width(),
                               readRecord.mid(field.offset(), field.width()));
            continue;
        }
        field.encode(record, placed.editor->value());
    }
    // Runs last, so the hook sees the finished record and can overrule any field.
    if (captureHook)
        captureHook(record);
    return record;
}

bool Block::leftAsHeld(const Placed &placed) const
{
    // Without a good read there are no bytes to give back, so even an untouched field is then
    // taken from its editor.
    return readOk && !placed.editor->touched();
}

// Follows the same choice as capture, before its hook: a field left alone is decoded from the read
// bytes, since its editor may show a replacement text. The index must name an existing field.
QVariant Block::savedValue(int index, const DeviceState &device) const
{
    const Placed &placed = fields.at(size_t(index));
    const Field field = placed.field.encodingFor(device);
    return leftAsHeld(placed) ? field.decode(readRecord) : placed.editor->value();
}

// Returns the message of the first bus number entered above 254, so 254 passes and 255 does not;
// an empty string means there is none.
QString Block::broadcastNumber(const DeviceState &device) const
{
    for (const Placed &placed : fields) {
        // A number the page hides is not given (another address kind's).
        if (!placed.field.isBusNumber() || !placed.field.isPresent(device) || placed.editor->widget()->isHidden())
            continue;
        // One left as held goes back as read, a broadcast 255 included.
        if (leftAsHeld(placed))
            continue;
        if (placed.editor->value().toInt() > 254)
            return placed.field.busNumberMessage();
    }
    return QString();
}

// A snapshot in field order for untouch. An editor changed after the snapshot has a different
// serial and stays touched, so the newer edit is not taken for held bytes.
QVector<quint64> Block::editSerials() const
{
    QVector<quint64> serials;
    for (const Placed &placed : fields)
        serials << placed.editor->editSerial();
    return serials;
}

void Block::untouch(const QVector<quint64> &serials)
{
    for (size_t i = 0; i < fields.size() && int(i) < serials.size(); ++i)
        fields.at(i).editor->untouchIf(serials.at(int(i)));
}

// Returns the message of the first present field that demands a value and has none. The exemption
// for held bytes covers the float codec alone; other such fields are refused even when untouched.
QString Block::missingChoice(const DeviceState &device) const
{
    for (const Placed &placed : fields) {
        if (placed.field.refusalMessage().isEmpty() || !placed.field.isPresent(device) || placed.editor->hasValue())
            continue;
        // A number left as held goes back as its bytes, whatever it shows.
        if (placed.field.codec() == Field::Codec::BigEndianFloat && leftAsHeld(placed))
            continue;
        return placed.field.refusalMessage();
    }
    return QString();
}

// Forgets the read as well as the display, so a later capture takes its values from the editors.
// clearShown alone keeps readRecord and readOk.
void Block::clear()
{
    readOk = false;
    readRecord.clear();
    readKey.clear();
    clearShown();
}

void Block::clearShown()
{
    for (Placed &placed : fields) {
        placed.editor->clear();
        // Qt sets WA_ForceDisabled on a widget that was disabled itself, not on one that is grey
        // because its parent is disabled.
        QWidget *widget = placed.editor->widget();
        // One the page disabled itself stays the page's.
        if (placed.emptied || widget->testAttribute(Qt::WA_ForceDisabled))
            continue;
        widget->setEnabled(false);
        // Remembers who disabled the widget: enableEmptied turns on only those marked here, and a
        // second clearShown skips them.
        placed.emptied = true;
    }
    // Runs once the fields are emptied, so the hook does not find old values in them.
    if (clearedHook)
        clearedHook();
}

void Block::enableEmptied()
{
    for (Placed &placed : fields) {
        if (!placed.emptied)
            continue;
        placed.emptied = false;
        placed.editor->widget()->setEnabled(true);
    }
}
