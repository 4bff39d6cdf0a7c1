/*
 * Lays out the mood and app key tabs of panels, and reads and edits their pictures and comments.
 * Two of the pages are plain specs for KeyPage, while MoodsExtraTemplate1 changes its shape with
 * the panel. Its full read settles the tab size in readPictureType, then readKeys collects
 * pictures, comments and modes. The reads run in a job and hand their lists to the GUI members
 * through queued calls; the two button handlers edit those members, and setDlgChanged fits buttons
 * and tabs to the panel.
 */
#include "moodsextratemplates.h"

#include "keyoperations.h"
#include "moodpicturedialogs.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QPushButton>

#include <functional>

namespace {

constexpr int firstMoodKey = 13;
constexpr int moodPictures = 18;
// 0x2024 [0x9E]: status, then the key picture type.
const Field pictureTypeField = Field::u8(0);
const BusOperation readKeyPictureType =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Key Picture Type"), 0x2024, QByteArray(1, char(0x9E)), 1, 0}
        .replying(pictureTypeField.end());
// 0xA146 [0x02]: one picture number per mood key.
constexpr int moodPicturePage = 2;
inline Field moodPicture(int index)
{
    return Field::u8(index);
}

} // namespace

MoodsExtraTemplate0::MoodsExtraTemplate0(QWidget *parent)
    : KeyPage(
        [] {
            // The base of 18 puts the first row of "App" at device key 18 + 2 x 6 + 0 + 1 = 31.
            KeyPageSpec spec = groupedKeyPage("MoodsExtraTemplate0", {tr("Moods 1"), tr("Moods 2"), tr("App")}, 6, 18);
            // The app tab has twelve rows, but keysPerGroup stays 6 because the offset of each tab
            // is a multiple of it.
            spec.groupRows = {6, 6, 12};
            // Sub-command 4 holds both mood screens' pictures, 5 the app keys'.
            spec.picturePage = [](int tab) { return tab < 2 ? 4 : 5; };
            // Without this the dialog would get the default group, the tab index plus 1, instead
            // of the 4 or 5 the pictures were read with.
            spec.pictureGroup = spec.picturePage;
            spec.pictureRecordsOfTwo = true;
            spec.pictureDialog = KeyPageSpec::PictureDialog::Pexa;
            spec.upb = [](const DeviceState &d) { return !(d.type == 0x2332 && d.version < 1.99f); };
            return spec;
        }(),
        parent)
{
}

MoodsExtraTemplate2::MoodsExtraTemplate2(QWidget *parent)
    : KeyPage(groupedKeyPage("MoodsExtraTemplate2", {tr("Moods 1")}, 4, 8), parent)
{
}

MoodsExtraTemplate1::MoodsExtraTemplate1(QWidget *parent)
    : KeyPage(
        [] {
            // The base of 12 has to stay one below firstMoodKey: readKeys numbers its rows from
            // that constant and not from the spec.
            KeyPageSpec spec = groupedKeyPage("MoodsExtraTemplate1", {tr("Moods 1"), tr("Moods 2")}, 9, 12);
            spec.pictureDialog = KeyPageSpec::PictureDialog::Orvel;
            spec.commentButtonLast = true;
            return spec;
        }(),
        parent)
{
    // Hidden until setDlgChanged finds a four-tab panel.
    pushButtonComment->hide();
    // Has to come before the keys are read, since readKeys counts its rows by the keysPerGroup set
    // here.
    addEarlyReadStep([this] { return readPictureType(); });
}

MoodsExtraTemplate1::Panel MoodsExtraTemplate1::panelOf(const DeviceState &device)
{
    if (device.type == 0x802C && device.version >= 5.0f)
        return Panel::FourTabs;
    if (device.type == 0x8096 || (device.type == 0x802C && device.version < 2.1f))
        return Panel::Plain;
    return Panel::PictureType;
}

// Sets the tab size for the panel. When the reply fails, the size stays at 9, the type is still
// posted as 0 and the step returns false.
bool MoodsExtraTemplate1::readPictureType()
{
    // A full read starts from no type; only a picture-type panel reads one.
    int type = 0;
    const Panel panel = panelOf(target().state());
    keysPerGroup = panel == Panel::FourTabs ? 3 : 9;
    bool read = true;
    if (panel == Panel::PictureType) {
        const BusReply reply = call(readKeyPictureType);
        read = check(reply, readKeyPictureType);
        if (read) {
            type = KeyRecords::valueOf(pictureTypeField, reply.content());
            keysPerGroup = type == 1 ? 6 : 9;
        }
    }
    // The type travels by value to the GUI thread, which owns shownPictureType; the job does not
    // write it directly.
    QMetaObject::invokeMethod(this, [this, type] { shownPictureType = type; }, Qt::QueuedConnection);
    return read;
}

// Reads the pictures, then the comments, then the modes, and stops at the first reply that fails.
// Pictures or comments already posted by then stay in the GUI members.
bool MoodsExtraTemplate1::readKeys(int group)
{
    BusReply pictures = call(KeyOperations::readKeyPictures, QByteArray(1, char(moodPicturePage)));
    if (!check(pictures, KeyOperations::readKeyPictures))
        return false;
    QStringList names;
    for (int i = 0; i < moodPictures; ++i) {
        // A negative value ends the list, so there can be fewer names than moodPictures.
        const int number = KeyRecords::valueOf(moodPicture(i), pictures.content());
        if (number < 0)
            break;
        // Picture 7 becomes "07.jpg".
        names << QString::asprintf("%02d.jpg", number);
    }
    QMetaObject::invokeMethod(this, [this, names] { keyPictures = names; }, Qt::QueuedConnection);

    // Every mood key's comment, whichever tab is read.
    const int count = panelOf(target().state()) == Panel::FourTabs ? 12 : 18;
    QStringList comments;
    QVector<QByteArray> replies;
    for (int i = 0; i < count; ++i) {
        // The operation is numbered from 1 for its messages, while the request carries the device
        // key: i = 0 is number 1 and key 13.
        const BusOperation operation = KeyOperations::readKeyComment.numbered(i + 1);
        const BusReply comment = call(operation, QByteArray(1, char(firstMoodKey + i)));
        if (!check(comment, operation))
            return false;
        comments << commentText(comment.content());
        replies << comment.content();
    }
    QMetaObject::invokeMethod(this, [this, comments] { keyComments = comments; }, Qt::QueuedConnection);

    const BusReply modes = call(KeyOperations::readKeyModes);
    if (!check(modes, KeyOperations::readKeyModes))
        return false;
    QVector<Key> read;
    // On the second tab with nine keys, first is 9, so row 0 is device key 13 + 9 = 22 and takes
    // the tenth comment read. With six keys per tab it would be key 19 and the seventh comment.
    const int first = group * keysPerGroup;
    for (int r = 0; r < keysPerGroup; ++r) {
        const int device = firstMoodKey + first + r;
        // A tab past the comments read shows empty ones.
        addKeyRow(read, Key{r + 1, device, KeyRecords::valueOf(KeyRecords::modeOfKey(device), modes.content())},
                  replies.value(first + r));
    }
    return selectReadKey(read);
}

void MoodsExtraTemplate1::clearFields()
{
    KeyPage::clearFields();
    keyComments.clear();
}

void MoodsExtraTemplate1::setDlgChanged()
{
    const Panel panel = panelOf(deviceState());
    // A doubled ampersand shows as one; a single one would mark a keyboard shortcut.
    pushButtonPicture->setText(panel == Panel::PictureType ? tr("Picture&&Comment") : tr("Picture"));
    pushButtonComment->setVisible(panel == Panel::FourTabs);
    for (const QString &tab : {tr("Moods 3"), tr("Moods 4")}) {
        // Looking the tab up first makes this repeatable: a second call for the same panel neither
        // doubles a tab nor removes another one.
        const int at = groupCombo->QComboBox::findText(tab, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (panel == Panel::FourTabs && at < 0)
            groupCombo->QComboBox::addItem(tab);
        else if (panel != Panel::FourTabs && at >= 0)
            groupCombo->QComboBox::removeItem(at);
    }
}

void MoodsExtraTemplate1::pushButtonComment_clicked()
{
    if (panelOf(deviceState()) != Panel::FourTabs || pressWaitsForJob(sender()) || !keysAndCommandsRead())
        return;
    editMoodKeyComments(*this, keyTableWidget, groupOffset(), keyComments);
}

void MoodsExtraTemplate1::pushButtonPicture_clicked()
{
    if (pressWaitsForJob(sender()) || !keysAndCommandsRead())
        return;
    // The tabs and the picture type change only with the next full read.
    const auto edit = [this](MoodPictureDialog &dialog, const std::function<void()> &initDevice) {
        // The device and both lists must be in the dialog before initDevice runs. They come back
        // only when the dialog says it saved, so a cancelled dialog leaves the page's lists as
        // they were.
        handDeviceTo(dialog);
        dialog.pictureList = keyPictures;
        dialog.nameList = keyComments;
        initDevice();
        UserPrompt::exec(dialog);
        if (dialog.saved) {
            keyPictures = dialog.pictureList;
            keyComments = dialog.nameList;
        }
    };
    const Panel panel = panelOf(deviceState());
    if (panel == Panel::FourTabs) {
        EditOrvelMoodPictureNewDlg dialog(this);
        edit(dialog, [&] { dialog.initDevice(); });
        return;
    }
    EditOrvelMoodPictureDlg dialog(this);
    // This dialog also works on the rows of the shown tab, so it needs the key table and the tab's
    // offset, set before edit initialises it.
    dialog.keyTable = keyTableWidget;
    dialog.pictureTypeSupported = panel == Panel::PictureType;
    dialog.pictureType = shownPictureType;
    dialog.keyOffset = groupOffset();
    edit(dialog, [&] { dialog.initDevice(); });
}
