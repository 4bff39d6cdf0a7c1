/*
 * Reads a channel's scene levels into rows of check box, slider and percentage, and writes them
 * back either as one gateway record or as single DALI frames. The frame path serves a page without
 * comments on a gateway that lacks gatewayFunctions. The bytes read stay in readLevels and the
 * widget handlers flag edited scenes in touched, so levelBytes can return unedited scenes exactly
 * as they came. captureSave must run before saveScenes, which sends the bytes held in inputs and
 * does not look at the level widgets.
 */
#include "dalilevelscenes.h"

#include "dalivaluerows.h"

#include "threadwidgets.h"
#include "usermark.h"
#include "utilities.h"

#include <QGridLayout>
#include <QLabel>

namespace {

const QString off = QStringLiteral("OFF");

QString percentText(int percent)
{
    return QString::asprintf("%d%%", percent);
}

} // namespace

DaliLevelScenes::DaliLevelScenes(DevicePage *frame, bool withComments, QWidget *parent)
    : DaliSceneSubPage(frame, parent)
    , comments(withComments)
{
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    const QPalette valuePalette = textPaletteForBackground(palette().color(QPalette::Base), 1);
    // A row takes five cells with a comment (box, label, comment, slider, level) and three
    // without. The ninth scene (i = 8) therefore starts at row 0, column 5 or 3, beside the first.
    const int columns = comments ? 5 : 3;
    for (int i = 0; i < Dali::scenes; ++i) {
        const int row = i % 8;
        int column = i < 8 ? 0 : columns;
        auto *box = new ThreadCheckBox(this);
        box->QCheckBox::setText(QString::asprintf("Scene-%02d", i + 1));
        checkBoxSceneLevel[size_t(i)] = box;
        grid->addWidget(box, row, column++);
        if (comments) {
            auto *comment = new ThreadLineEdit(this);
            Dali::capComment(comment);
            lineEditComment[size_t(i)] = comment;
            grid->addWidget(new QLabel(tr("Comment:"), this), row, column++);
            grid->addWidget(comment, row, column++);
        }
        ThreadSlider *slider = DaliRows::rowSlider(this);
        sliderSceneLevel[size_t(i)] = slider;
        grid->addWidget(slider, row, column++);
        auto *level = new ThreadLineEdit(this);
        level->setEnabled(false);
        level->QLineEdit::setPalette(valuePalette);
        lineEditSceneLevel[size_t(i)] = level;
        grid->addWidget(level, row, column);
        connect(box, &QCheckBox::toggled, this, &DaliLevelScenes::checkBoxScene_toggled);
        connect(slider, &QSlider::valueChanged, this, &DaliLevelScenes::valueChanged);
        // A key or a wheel turn at the slider's end moves nothing, but the
        // scene is now the level the slider holds.
        UserMark::afterAction(slider, this, [this, i] { levelMoved(i, sliderSceneLevel[size_t(i)]->value()); });
    }
    grid->setRowStretch(8, 1);
    if (comments)
        holdComments(lineEditComment);
}

// Maps a signal's sender to its scene index. The result is -1 for any other object, also for the
// null sender of a direct call, and the handlers then do nothing.
int DaliLevelScenes::sceneOf(QObject *widget) const
{
    for (int i = 0; i < Dali::scenes; ++i) {
        if (widget == checkBoxSceneLevel[size_t(i)] || widget == sliderSceneLevel[size_t(i)])
            return i;
    }
    return -1;
}

void DaliLevelScenes::checkBoxScene_toggled(bool checked)
{
    const int i = sceneOf(sender());
    if (i < 0 || !userEdit())
        return;
    touched[size_t(i)] = true;
    ThreadSlider *slider = sliderSceneLevel[size_t(i)];
    // Moving the slider runs levelMoved, which writes a percentage, so the text is set afterwards.
    // The box already has its new state there: unchecking a scene at 60% moves the slider to 0 but
    // leaves 60 in sceneLevels, and checking it again brings 60 back.
    slider->QSlider::setValue(checked ? sceneLevels[size_t(i)] : 0);
    lineEditSceneLevel[size_t(i)]->QLineEdit::setText(checked ? percentText(slider->value()) : off);
    slider->QSlider::setEnabled(checked);
}

void DaliLevelScenes::valueChanged(int value)
{
    levelMoved(sceneOf(sender()), value);
}

void DaliLevelScenes::levelMoved(int i, int value)
{
    if (i < 0 || !userEdit())
        return;
    lineEditSceneLevel[size_t(i)]->QLineEdit::setText(percentText(value));
    // Only a checked scene remembers the value; the 0 set by unchecking must not replace the level
    // kept for checking it again.
    if (checkBoxSceneLevel[size_t(i)]->isChecked()) {
        sceneLevels[size_t(i)] = value;
        touched[size_t(i)] = true;
    }
}

void DaliLevelScenes::clearScenes()
{
    sceneLevels.fill(0);
    touched.fill(false);
    readLevels.clear();
    sceneComments.clear();
    clearComments();
    for (int i = 0; i < Dali::scenes; ++i) {
        // The box goes before the slider and the text last, because the handlers of the first two
        // may write "OFF" or "0%" into the level field.
        checkBoxSceneLevel[size_t(i)]->QCheckBox::setChecked(false);
        sliderSceneLevel[size_t(i)]->QSlider::setValue(0);
        sliderSceneLevel[size_t(i)]->QSlider::setEnabled(false);
        // No level until one is read: "OFF" is a scene's value.
        lineEditSceneLevel[size_t(i)]->QLineEdit::setText(QString());
        if (lineEditComment[size_t(i)])
            lineEditComment[size_t(i)]->QLineEdit::setText(QString());
    }
    // The clear is no edit of the user's.
    touched.fill(false);
}

// Shows one level as read. Level 0 is still a stored value and shows a checked box with 0%; only
// noValue means that the channel is not in the scene and shows "OFF".
void DaliLevelScenes::showLevel(int scene, int level)
{
    const bool in = level != Dali::noValue;
    const int percent = in ? Dali::percentFromLevel(level) : 0;
    checkBoxSceneLevel[size_t(scene)]->setChecked(in);
    sliderSceneLevel[size_t(scene)]->setValue(percent);
    lineEditSceneLevel[size_t(scene)]->setText(in ? percentText(percent) : off);
    sliderSceneLevel[size_t(scene)]->setEnabled(in);
    sceneLevels[size_t(scene)] = percent;
    // The raw byte is kept beside the percentage, which is too coarse to restore it. readScenes
    // has sized the array before this write.
    readLevels[scene] = char(level);
}

bool DaliLevelScenes::readScenes(int channel)
{
    readLevels = QByteArray(Dali::scenes, char(Dali::noValue));
    sceneComments.clear();
    if (comments && commentsRefused())
        return false;
    const Dali::Caps caps = Dali::caps(page->target().deviceType, page->target().firmwareVersion);
    if (!comments && !caps.gatewayFunctions)
        return readByFrames(channel);
    // A copy, so the longer retry settings of the comment page do not reach other users of the
    // shared operation.
    BusOperation operation = Dali::Ops::readSceneLevels;
    if (comments) {
        operation.tries = 3;
        operation.waitMs = 2000;
    }
    const BusReply reply = page->call(operation, QByteArray(1, char(channel)));
    if (!reply.ok())
        return false;
    for (int i = 0; i < Dali::scenes; ++i)
        showLevel(i, Dali::Records::sceneLevel(i).decode(reply.content()).toInt());
    return !comments || readSceneComments(lineEditComment);
}

// Asks the channel itself, one query per scene, after checking that it answers at all. Status 2
// means that a backward frame came; anything else ends the read with no level shown.
bool DaliLevelScenes::readByFrames(int channel)
{
    const BusOperation operation = Dali::Ops::frame(BusOperation::Reads, QStringLiteral("Get Scene"));
    const int address = Dali::commandAddress(channel);
    BusReply present = Dali::sendFrame(page, operation, address, Dali::Command::queryPresent);
    if (!present.ok() || Dali::Records::frameStatus.decode(present.content()).toInt() != 2)
        return false;
    // A level's answer carries its backward frame; the levels show only
    // once all of them came.
    const BusOperation level = operation.replying(Dali::Records::backwardFrame.end());
    QVector<int> levels;
    for (int i = 0; i < Dali::scenes; ++i) {
        const BusReply reply = Dali::sendFrame(page, level, address, Dali::Command::querySceneLevel + i);
        if (!reply.ok() || Dali::Records::frameStatus.decode(reply.content()).toInt() != 2)
            return false;
        levels << Dali::Records::backwardFrame.decode(reply.content()).toInt();
    }
    for (int i = 0; i < Dali::scenes; ++i)
        showLevel(i, levels.at(i));
    return true;
}

// Builds one byte per scene: the byte read if the user left the scene alone, else the slider's
// level, or noValue for an unchecked box. Several levels share one percentage, so encoding an
// untouched scene anew could change it. Without a full set of read bytes every scene is encoded
// from its widgets.
QByteArray DaliLevelScenes::levelBytes() const
{
    QByteArray levels;
    for (int i = 0; i < Dali::scenes; ++i) {
        const bool edited = touched[size_t(i)] || readLevels.size() != Dali::scenes;
        if (!edited)
            levels += readLevels.at(i);
        else if (checkBoxSceneLevel[size_t(i)]->isChecked())
            levels += char(Dali::levelFromPercent(sliderSceneLevel[size_t(i)]->value()));
        else
            levels += char(Dali::noValue);
    }
    return levels;
}

void DaliLevelScenes::captureSave()
{
    inputs.levels = levelBytes();
    captureComments(lineEditComment);
}

// Sends the levels taken by captureSave, then the comments where the page has them.
bool DaliLevelScenes::saveScenes(int channel)
{
    if (comments && commentsRefused())
        return false;
    const Dali::Caps caps = Dali::caps(page->target().deviceType, page->target().firmwareVersion);
    if (!comments && !caps.gatewayFunctions)
        return saveByFrames(channel, inputs.levels);
    const BusReply reply = page->call(Dali::Ops::writeSceneLevels, char(channel) + inputs.levels);
    if (!reply.ok())
        return false;
    // The gateway has accepted the levels, so they become the new reference even if saving the
    // comments fails afterwards.
    readLevels = inputs.levels;
    return !comments || saveSceneComments();
}

// Stores the scenes one at a time. A failure midway returns false and leaves the scenes already
// sent changed in the device, while readLevels keeps its old bytes.
bool DaliLevelScenes::saveByFrames(int channel, const QByteArray &levels)
{
    const BusOperation operation = Dali::Ops::frame(BusOperation::Writes, QStringLiteral("Save Scene"));
    const int address = Dali::commandAddress(channel);
    BusReply present = Dali::sendFrame(page, operation, address, Dali::Command::queryPresent);
    if (!present.ok() || Dali::Records::frameStatus.decode(present.content()).toInt() != 2)
        return false;
    for (int i = 0; i < Dali::scenes; ++i) {
        const int level = uchar(levels.at(i));
        // The store command takes its level from the data transfer register, so the register must
        // be loaded first. Removing a scene needs no level.
        if (level != Dali::noValue) {
            if (!Dali::sendFrame(page, operation, Dali::Command::dataTransferRegister, level).ok())
                return false;
        }
        // The scene number is added to the command: the fourth scene (i = 3) uses storeScene + 3
        // or removeFromScene + 3.
        const int command = (level != Dali::noValue ? Dali::Command::storeScene : Dali::Command::removeFromScene) + i;
        // DALI devices carry out a configuration command only when they receive it twice in short
        // succession.
        for (int repeat = 0; repeat < 2; ++repeat) {
            if (!Dali::sendFrame(page, operation, address, command).ok())
                return false;
        }
    }
    readLevels = levels;
    return true;
}

DaliSceneTemplate0::DaliSceneTemplate0(DevicePage *frame, QWidget *parent)
    : DaliLevelScenes(frame, false, parent)
{
}

DaliSceneTemplate2::DaliSceneTemplate2(DevicePage *frame, QWidget *parent)
    : DaliLevelScenes(frame, true, parent)
{
}
