#include "calibrationcommentpage.h"

#include "sensoroperations.h"
#include "temperaturecalibration.h"
#include "textcut.h"
#include "threadwidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QSlider>

namespace {

// How many comments the device keeps, then 20 bytes each; the save sends
// the same after its sub-command.
const Field commentCount = Field::u8(0);
constexpr int commentWidth = 20;

Field channelComment(int channel)
{
    return Field::text(commentCount.end() + commentWidth * channel, commentWidth);
}

} // namespace

CalibrationCommentPage::CalibrationCommentPage(QWidget *parent, ManualProgramming manual)
    : GeneralPage(parent, manual)
{
}

Block &CalibrationCommentPage::addCalibrationBroadcast(int job, const TemperatureCalibration::Form &form,
                                                       Gate hasComments)
{
    saveJob = job;
    commentsPresent = std::move(hasComments);
    Block declared = TemperatureCalibration::declaration(job, form);
    declared.onSaved([this](const QByteArray &) { return saveComments(); });
    declared.hookWrites([this] {
        return commentsPresent(target().state()) && commentsRead
                   ? QStringList{SensorOps::writeCalibrationComments.name}
                   : QStringList();
    });
    // The group's Save writes its comments too: not after a failed read of them.
    declared.guard([this] {
        if (commentsFailed)
            emit signalsMessage(notReadYet, InfoFailure);
        return !commentsFailed;
    });
    Block &added = addBlock(declared);
    TemperatureCalibration::attach(added, form);
    // The two targets.
    for (int index : {1, 2})
        limitEdit(added.widgetAs<QLineEdit>(index), 255);
    for (int channel = 0; channel < form.channels; ++channel) {
        auto *field = new ThreadLineEdit(added.group());
        TextCut::capUtf8Bytes(field, commentWidth);
        field->setMinimumWidth(150);
        added.grid()->addWidget(field, channel, TemperatureCalibration::channelExtraColumn);
        commentFields << field;
        heldComments << HeldValue(field);
    }
    // Room for the sliders' ticks.
    for (QSlider *slider : added.group()->findChildren<QSlider *>())
        slider->setMinimumWidth(120);
    // The comments are the next step of job 1, after the broadcast record;
    // their fields take no input until that step showed them.
    addReadStep([this] { return readComments(); });
    keepEditorsUntilRead({commentFields.begin(), commentFields.end()}, [this] { return commentsRead; });
    return added;
}

void CalibrationCommentPage::setDlgChanged()
{
    const bool comments = commentsPresent(deviceState());
    for (ThreadLineEdit *field : qAsConst(commentFields))
        field->setVisible(comments);
}

void CalibrationCommentPage::clearFields()
{
    GeneralPage::clearFields();
    commentsRead = false;
    commentsFailed = false;
    for (HeldValue &held : heldComments)
        held.clear();
    for (ThreadLineEdit *field : qAsConst(commentFields))
        field->QLineEdit::clear();
}

void CalibrationCommentPage::captureInputs(int job)
{
    GeneralPage::captureInputs(job);
    if (job != saveJob)
        return;
    pendingComments.clear();
    pendingMarks.clear();
    commentCount.encode(pendingComments, commentFields.size());
    for (int channel = 0; channel < commentFields.size(); ++channel) {
        const QString text = commentFields[channel]->text();
        QByteArray typed;
        Field::text(0, commentWidth).encode(typed, text);
        pendingComments.append(heldComments[channel].out(typed));
        pendingMarks << heldComments[channel].serial();
    }
}

bool CalibrationCommentPage::readComments()
{
    if (!commentsPresent(target().state()))
        return true;
    // A count of more comments than the reply carries is a short reply.
    const BusReply reply = call(SensorOps::readCalibrationComments);
    const int channels = commentFields.size();
    const int count = reply.ok() ? commentCount.decode(reply.content()).toInt() : 0;
    if (!check(reply, SensorOps::readCalibrationComments)) {
        commentsFailed = true;
        return false;
    }
    // Fewer than the inputs: nothing to show, and nothing the save may write back.
    if (count < channels)
        return true;
    const QByteArray kept = reply.content().left(channelComment(channels - 1).end());
    for (int channel = 0; channel < channels; ++channel)
        commentFields[channel]->setText(channelComment(channel).decode(kept).toString());
    // Once the texts are shown: the bytes are what the fields hold, unmarked.
    QMetaObject::invokeMethod(this, [this, kept] {
        for (int channel = 0; channel < heldComments.size(); ++channel) {
            const Field comment = channelComment(channel);
            heldComments[channel].read(kept.mid(comment.offset(), comment.width()));
        }
    }, Qt::QueuedConnection);
    commentsRead = true;
    return true;
}

bool CalibrationCommentPage::saveComments()
{
    // Comments that were never read are not written over.
    if (!commentsPresent(target().state()) || !commentsRead)
        return true;
    if (!check(call(SensorOps::writeCalibrationComments, pendingComments), SensorOps::writeCalibrationComments))
        return false;
    // The device now holds what was sent.
    const QByteArray sent = pendingComments;
    const QVector<quint64> marks = pendingMarks;
    QMetaObject::invokeMethod(this, [this, sent, marks] {
        for (int channel = 0; channel < heldComments.size() && channel < marks.size(); ++channel) {
            const Field comment = channelComment(channel);
            heldComments[channel].saved(sent.mid(comment.offset(), comment.width()), marks.at(channel));
        }
    }, Qt::QueuedConnection);
    return true;
}
