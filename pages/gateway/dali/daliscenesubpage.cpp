#include "daliscenesubpage.h"

#include "broadcastsocket.h"
#include "sceneprojectrows.h"
#include "threadwidgets.h"

namespace {

// The scenes a gateway names are scene type 1, outside any area.
constexpr int gatewaySceneType = 1;

} // namespace

bool DaliSceneSubPage::readSceneComments(const CommentEdits &edits)
{
    for (int scene = 1; scene <= Dali::scenes; ++scene) {
        BusReply reply = page->call(Dali::Ops::readSceneComment.numbered(scene), QByteArray(1, char(scene)));
        // A comment comes whole, or the scenes are not read.
        if (!reply.ok() || !reply.need(Dali::commentBytes))
            return false;
        const QString text = Dali::decodeComment(reply.content());
        edits[size_t(scene - 1)]->setText(text);
        sceneComments << text;
    }
    return true;
}

QStringList DaliSceneSubPage::commentTexts(const CommentEdits &edits)
{
    QStringList texts;
    for (ThreadLineEdit *edit : edits) {
        if (edit)
            texts << edit->text();
    }
    return texts;
}

bool DaliSceneSubPage::saveSceneComments(const QStringList &texts)
{
    SceneProjectRows::Numbered rows;
    bool complete = true;
    for (int i = 0; i < sceneComments.size() && i < texts.size(); ++i) {
        const QString &text = texts.at(i);
        if (text != sceneComments.at(i)) {
            if (!page->call(Dali::Ops::writeSceneComment.numbered(i + 1), char(i + 1) + Dali::encodeComment(text)).ok()) {
                complete = false;
                break;
            }
            sceneComments[i] = text;
        }
        rows << qMakePair(i + 1, text);
    }
    const bool written = BroadcastSocket::stopRequested()
        || SceneProjectRows::rewriteNamedScenes(target().subnetId, target().deviceId, 0, rows, gatewaySceneType);
    return complete && written;
}
