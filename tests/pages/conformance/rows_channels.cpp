// The channel pages of dimmer and relay modules: job 1 reads the areas and
// the per-channel lists (one value per channel of the device) with the
// channel comments; every write is a channel dialog's, opened by the page's
// buttons and answered here.
#include "rows_outputs.h"

#include "familyrows.h"
#include "mydialog.h"
#include "channelsettings.h"
#include "pagefixture.h"
#include "timectrl.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

namespace Conformance {

QString editorValue(QWidget *editor)
{
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        return combo->currentText();
    if (auto *time = qobject_cast<TimeCtrl *>(editor))
        return time->timeText();
    if (auto *time = qobject_cast<TimeCtrlEx *>(editor))
        return time->timeText();
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        return line->text();
    if (auto *line = editor ? editor->findChild<QLineEdit *>() : nullptr)
        return line->text();
    return QString();
}

void setEditorValue(QWidget *editor, const QString &value)
{
    // As the user does: an item picked, a text typed over what is shown.
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        PageFixture::pick(combo, qMax(0, combo->findText(value)));
    else if (auto *time = qobject_cast<TimeCtrl *>(editor))
        time->setTimeText(value);
    else if (auto *time = qobject_cast<TimeCtrlEx *>(editor))
        time->setTimeText(value);
    else if (auto *line = qobject_cast<QLineEdit *>(editor))
        PageFixture::typeInto(line, value);
    else if (auto *own = editor ? editor->findChild<QLineEdit *>() : nullptr)
        PageFixture::typeInto(own, value);
}

QString otherValue(QWidget *editor)
{
    const QString now = editorValue(editor);
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        return combo->itemText((combo->currentIndex() + 1) % qMax(1, combo->count()));
    if (qobject_cast<TimeCtrl *>(editor) && now.contains(QLatin1Char('.'))) {
        const int tenths = ChannelSettings::tenthsFromText(now);
        const int other = tenths > 0 ? tenths - 1 : tenths + 1;
        return QString::asprintf("%d.%d", other / 10, other % 10);
    }
    if (qobject_cast<TimeCtrl *>(editor) || qobject_cast<TimeCtrlEx *>(editor)) {
        // The last field one down (up from 0).
        QStringList fields = now.split(QLatin1Char(':'));
        const int last = fields.last().toInt();
        fields.last() = QString::number(last > 0 ? last - 1 : last + 1);
        return fields.join(QLatin1Char(':'));
    }
    const int value = now.toInt();
    return QString::number(value > 0 ? value - 1 : value + 1);
}

namespace {


const QByteArray f8(1, char(0xF8));
const QString areaGroup = QStringLiteral("Area");
const QString channelGroup = QStringLiteral("Channels Of Current Area");
const QString buttons = QStringLiteral("Channel Modification");

// A list of one byte per channel, each shown as field makes it but that of
// channel elsewhere (one of another area, not shown at rest).
QVector<FieldAt> eachChannel(int channels, FieldAt (*field)(int, int), int elsewhere = 0)
{
    QVector<FieldAt> out;
    for (int c = 0; c < channels; ++c) {
        if (c + 1 != elsewhere)
            out << field(c, 1);
    }
    return out;
}
FieldAt loadTypeAt(int offset, int)
{
    // 0 is "Undefined", 1 "Incandescent Lamp".
    return choiceAt(offset, 1);
}

// A setting dialog's edit: set on the page's Save as pending, done in the
// dialog once it shows (the first row's setting cell stepped, or put back;
// stepped and put back when both came before the dialog opened).
struct DialogEdit
{
    enum { None, Step, Back, StepBack } pending = None;
    QString was;
    // The black-out choice of the row when its level had no editor.
    int wasChoice = -1;
    // The page the edit was made on: a page closed before it pressed Save
    // leaves no edit for the next page's dialog.
    QPointer<QWidget> madeOn;
};

// Opens the dialog's first row, applies the pending edit to column through
// the row's editors, presses the dialog's Save, waits for its job and closes
// it. The dialog's messages go out through the page, as the window shows them.
std::function<bool(QWidget *)> answerSettingDialog(std::shared_ptr<DialogEdit> edit, int column)
{
    return [edit, column](QWidget *modal) {
        auto *dialog = qobject_cast<MyDialog *>(modal);
        if (!dialog)
            return false;
        if (auto *page = qobject_cast<MyDialog *>(dialog->parentWidget()))
            QObject::connect(dialog, &MyDialog::signalsMessage, page, &MyDialog::signalsMessage);
        if (!edit->madeOn || !dialog->parentWidget() || edit->madeOn != dialog->parentWidget()->window())
            edit->pending = DialogEdit::None;
        auto *table = dialog->findChild<QTableWidget *>();
        if (edit->pending != DialogEdit::None && table && table->rowCount() > 0 && table->item(0, column)) {
            // The row's editors, as a click opens them.
            emit table->itemClicked(table->item(0, column));
            auto *choice = column > 2 ? qobject_cast<QComboBox *>(table->cellWidget(0, 2)) : nullptr;
            if (edit->pending == DialogEdit::Step || edit->pending == DialogEdit::StepBack) {
                edit->wasChoice = -1;
                // A level without an editor is reached by choosing the other black-out choice.
                if (!table->cellWidget(0, column) && choice) {
                    edit->wasChoice = choice->currentIndex();
                    PageFixture::pick(choice, (choice->currentIndex() + 1) % qMax(1, choice->count()));
                }
                QWidget *editor = table->cellWidget(0, column);
                edit->was = editorValue(editor);
                setEditorValue(editor, otherValue(editor));
            }
            if (edit->pending == DialogEdit::Back || edit->pending == DialogEdit::StepBack) {
                setEditorValue(table->cellWidget(0, column), edit->was);
                if (edit->wasChoice >= 0 && choice)
                    PageFixture::pick(choice, edit->wasChoice);
            }
            edit->pending = DialogEdit::None;
        }
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("Save")) {
                button->click();
                break;
            }
        }
        PageFixture::waitIdle(dialog);
        // Left as the Save left it, asking nothing about changes kept.
        dialog->done(QDialog::Rejected);
        return true;
    };
}

// A page Save that opens the setting dialog of button and answers it: the
// write sends one value per channel, untouched values as read.
Save settingDialog(const QString &button, Write write, int column = 2)
{
    Save out = save(buttons, {std::move(write)});
    out.button = button;
    out.onlyChanged = true;
    auto edit = std::make_shared<DialogEdit>();
    out.edit = [edit](QWidget *box, bool back) {
        QWidget *page = box ? box->window() : nullptr;
        if (edit->madeOn != page)
            edit->pending = DialogEdit::None;
        edit->madeOn = page;
        if (back && edit->pending == DialogEdit::Step)
            edit->pending = DialogEdit::StepBack;
        else
            edit->pending = back ? DialogEdit::Back : DialogEdit::Step;
    };
    out.answer = answerSettingDialog(edit, column);
    return out;
}

// The area pages: the system configuration (three areas, channel inSecond
// in area 2, the others in area 1) and the areas' comments, then the lists
// (one value per channel of the device, area 1's shown) and the comments of
// area 1's channels. Area 2, picked in the area table, reads the lists again
// and its channel's comment; area 3 has no channel.
Row areaChannelPage(const char *pageClass, int type, int channels, bool limits, int inSecond)
{
    Row r{QString::fromLatin1(pageClass), type, {}, {}};
    r.selectors << Selector{areaGroup, QStringLiteral("area table"), 0, 1, -1};
    for (Read read : areaTabReads(channels, 3)) {
        read.group = areaGroup;
        for (ByteAt &fixed : read.fixed) {
            if (inSecond > 0 && r.reads.isEmpty() && fixed.first == 5 + inSecond - 1)
                fixed.second = 2;
        }
        r.reads << read;
    }
    r.reads.first().failed = QStringLiteral("Failed To Get System Configuration!");
    // The configuration's first four bytes are not used (the area count and
    // the channels' areas are fixed); each area's comment stands in its row.
    r.reads[0].showingNothing();
    const int load = r.reads.size();
    r.reads << read(0xF012, QByteArray(), channels, channelGroup, QStringLiteral("Failed To Get Load Type!"))
                   .showing(eachChannel(channels, loadTypeAt, inSecond));
    int lowest = -1;
    int highest = -1;
    int switchOn = -1;
    int protection = -1;
    if (limits) {
        lowest = r.reads.size();
        // Channel 1's lowest at 5A (90) on every device, under its highest
        // lowered by one: another window's device, whose records are
        // shifted, takes the same edit without its limits crossing.
        r.reads << read(0xF016, bytes("00"), channels, channelGroup, QStringLiteral("Failed To Get Lowest Limit!"))
                       .withFixed(0, 0x5A)
                       .showing(eachChannel(channels, numberAt, inSecond));
        highest = r.reads.size();
        // Channel 1 at full scale, so its lowest limit can be raised.
        r.reads << read(0xF016, bytes("01"), channels, channelGroup, QStringLiteral("Failed To Get Highest Limit!"))
                       .withFixed(0, 100)
                       .showing(eachChannel(channels, numberAt, inSecond));
    } else {
        // Switch-on delays in tenths of a second, protection delays in minutes.
        switchOn = r.reads.size();
        r.reads << read(0xF04D, QByteArray(), channels, channelGroup, QStringLiteral("Failed To Get Switch On Delay!"))
                       .showing(eachChannel(channels, numberAt, inSecond));
        protection = r.reads.size();
        r.reads << read(0xF03F, QByteArray(), channels, channelGroup,
                        QStringLiteral("Failed To Get Protection Delay!"))
                       .showing(eachChannel(channels, numberAt, inSecond));
    }
    for (int c = 1; c <= channels; ++c)
        (c == inSecond ? r.pickReads : r.reads)
            << read(0xF00E, QByteArray(1, char(c)), 20, channelGroup,
                    QStringLiteral("Get %1th Channel Comment (Time Out)!").arg(c))
                   .mayBeShort(0)
                   .showing({textAt(0, 20)});
    r.saves << settingDialog(QStringLiteral("Load Type"), write(0xF014, QByteArray(), load).answeredWith(f8));
    if (limits) {
        // A limit's reply repeats its selector and carries no status.
        r.saves << settingDialog(QStringLiteral("Lowest Limit"), write(0xF018, bytes("00"), lowest).anyAnswerSucceeds())
                << settingDialog(QStringLiteral("Highest Limit"), write(0xF018, bytes("01"), highest).anyAnswerSucceeds());
    } else {
        r.saves << settingDialog(QStringLiteral("Switching On Delay"),
                                 write(0xF04F, QByteArray(), switchOn).answeredWith(f8))
                << settingDialog(QStringLiteral("Protection Delay"),
                                 write(0xF041, QByteArray(), protection).answeredWith(f8));
    }
    return r;
}

// The relay module: channels 71 to 78 in one table, the lists of its eight
// channels and their black-out setting (a count, eight flags, eight levels).
// Row i (channel 71 + i) shows entry i of each list.
Row relayChannelPage()
{
    const int channels = 8;
    Row r{QStringLiteral("ChannelTemplate2"), 33102, {}, {}};
    const QString list = QStringLiteral("Channel List Information");
    QVector<FieldAt> blackOut;
    for (int i = 0; i < channels; ++i)
        blackOut << choiceAt(1 + i, 1) << numberAt(1 + channels + i);
    r.reads << read(0xF012, QByteArray(), channels, list, QStringLiteral("Failed To Get Load Type!"))
                   .showing(eachChannel(channels, loadTypeAt))
            << read(0xF04D, QByteArray(), channels, list, QStringLiteral("Failed To Get Switch On Delay!"))
                   .showing(eachChannel(channels, numberAt))
            << read(0xF03F, QByteArray(), channels, list, QStringLiteral("Failed To Get Protection Delay!"))
                   .showing(eachChannel(channels, numberAt))
            << read(0xA109, QByteArray(), 1 + 2 * channels, list, QStringLiteral("Failed To Get Black Out!"))
                   .list(0, 1, 2)
                   .showing(blackOut);
    for (int c = 71; c < 71 + channels; ++c)
        r.reads << read(0xF00E, QByteArray(1, char(c)), 20, list,
                        QStringLiteral("Get %1th Channel Comment (Time Out)!").arg(c))
                       .mayBeShort(0)
                       .showing({textAt(0, 20)});
    r.saves << settingDialog(QStringLiteral("Load Type"), write(0xF014, QByteArray(), 0).answeredWith(f8))
            << settingDialog(QStringLiteral("Switching On Delay"), write(0xF04F, QByteArray(), 1).answeredWith(f8))
            << settingDialog(QStringLiteral("Protection Delay"), write(0xF041, QByteArray(), 2).answeredWith(f8))
            // The specified value of channel 71.
            << settingDialog(QStringLiteral("Black Out"), write(0xA10B, QByteArray(), 3).answeredWith(f8), 3);
    return r;
}

} // namespace

QVector<Row> channelRows(bool oneInAreaTwo)
{
    QVector<Row> rows;
    // For the odd pattern: switch-on delays in tenths (7F: "12.7", C9:
    // "20.1"), protection delays in minutes (A4: "164"), limits in percent
    // (5A: "90", channel 6's 13: "19"); the relay module's black-out list of
    // eight carries its specified values from byte 9 (channel 76: byte 14,
    // 60 = 96).
    // Area 2 holds a channel whose values the odd pattern's texts do not
    // name: channel 1 of the dimmer, channel 2 of the six-channel one.
    rows << areaChannelPage("ChannelTemplate0", 424, 4, false, oneInAreaTwo ? 1 : 0);
    rows.last().shows = {{channelGroup, QStringLiteral("12.7")}, {channelGroup, QStringLiteral("20.1")},
                         {channelGroup, QStringLiteral("164")}};
    rows << areaChannelPage("ChannelTemplate1", 600, 6, true, oneInAreaTwo ? 2 : 0);
    rows.last().shows = {{channelGroup, QStringLiteral("90")}, {channelGroup, QStringLiteral("19")}};
    rows << relayChannelPage();
    const QString list = QStringLiteral("Channel List Information");
    rows.last().shows = {{list, QStringLiteral("1.9")}, {list, QStringLiteral("96")},
                         {list, QStringLiteral("To last status before power off")}};
    return rows;
}

} // namespace Conformance
