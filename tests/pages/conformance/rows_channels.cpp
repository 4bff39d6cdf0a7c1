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

#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));
const QString areaGroup = QStringLiteral("Area");
const QString channelGroup = QStringLiteral("Channels Of Current Area");
const QString buttons = QStringLiteral("Channel Modification");

// A setting dialog's edit: set on the page's Save as pending, done in the
// dialog once it shows (the first row's setting cell stepped, or put back).
struct DialogEdit
{
    enum { None, Step, Back } pending = None;
    QString was;
};

// Opens the dialog's first row, applies the pending edit to column, presses
// the dialog's Save, waits for its job and closes it. The dialog's messages
// go out through the page, as the window shows them.
std::function<bool(QWidget *)> answerSettingDialog(std::shared_ptr<DialogEdit> edit, int column)
{
    return [edit, column](QWidget *modal) {
        auto *dialog = qobject_cast<MyDialog *>(modal);
        if (!dialog)
            return false;
        if (auto *page = qobject_cast<MyDialog *>(dialog->parentWidget()))
            QObject::connect(dialog, &MyDialog::signalsMessage, page, &MyDialog::signalsMessage);
        auto *table = dialog->findChild<QTableWidget *>();
        if (edit->pending != DialogEdit::None && table && table->rowCount() > 0 && table->item(0, column)) {
            QTableWidgetItem *item = table->item(0, column);
            QString now;
            if (edit->pending == DialogEdit::Step) {
                edit->was = item->text();
                // The row's editor, as a click opens it, takes another value.
                emit table->itemClicked(item);
                QWidget *editor = table->cellWidget(0, column);
                if (auto *combo = qobject_cast<QComboBox *>(editor)) {
                    combo->setCurrentIndex((combo->currentIndex() + 1) % qMax(1, combo->count()));
                    now = combo->currentText();
                } else if (auto *slider = qobject_cast<QAbstractSlider *>(editor)) {
                    slider->setValue(slider->value() > slider->minimum() ? slider->value() - 1 : slider->value() + 1);
                    now = QString::number(slider->value());
                } else if (auto *time = qobject_cast<TimeCtrl *>(editor)) {
                    const int tenths = ChannelSettings::tenthsFromText(time->timeText());
                    const int other = tenths > 0 ? tenths - 1 : tenths + 1;
                    time->setTimeText(QString::asprintf("%d.%d", other / 10, other % 10));
                    now = time->timeText();
                } else if (auto *line = editor ? editor->findChild<QLineEdit *>() : nullptr) {
                    const int value = line->text().toInt();
                    line->setText(QString::number(value > 0 ? value - 1 : value + 1));
                    now = line->text();
                } else if (auto *own = qobject_cast<QLineEdit *>(editor)) {
                    const int value = own->text().toInt();
                    own->setText(QString::number(value > 0 ? value - 1 : value + 1));
                    now = own->text();
                } else {
                    // A cell without an editor of its own takes the text.
                    const int value = item->text().toInt();
                    item->setText(QString::number(value > 0 ? value - 1 : value + 1));
                    now = item->text();
                }
            } else {
                // Put back as it was shown: the dialog sends the value read.
                item->setText(edit->was);
                now = edit->was;
            }
            // The dialog saves only once something was edited.
            const char *slot = dialog->metaObject()->indexOfSlot("editorChanged(int,QString)") >= 0
                                   ? "editorChanged"
                                   : "cellWidgetTextChanged";
            QMetaObject::invokeMethod(dialog, slot, Q_ARG(int, column), Q_ARG(QString, now));
            edit->pending = DialogEdit::None;
        }
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("Save")) {
                button->click();
                break;
            }
        }
        PageFixture::waitIdle(dialog);
        dialog->reject();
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
    out.quietUntouched = true;
    auto edit = std::make_shared<DialogEdit>();
    out.edit = [edit](QWidget *, bool back) { edit->pending = back ? DialogEdit::Back : DialogEdit::Step; };
    out.answer = answerSettingDialog(edit, column);
    return out;
}

// The area pages: the system configuration (every channel in area 1) and
// area 1's comment, then the lists and the comments of area 1's channels.
Row areaChannelPage(const char *pageClass, int type, int channels, bool limits)
{
    Row r{QString::fromLatin1(pageClass), type, {}, {}};
    for (Read read : areaTabReads(channels)) {
        read.group = areaGroup;
        r.reads << read;
    }
    r.reads.first().failed = QStringLiteral("Failed To Get System Configuration!");
    const int load = r.reads.size();
    r.reads << read(0xF012, QByteArray(), channels, channelGroup, QStringLiteral("Failed To Get Load Type!"));
    int lowest = -1;
    int highest = -1;
    int switchOn = -1;
    int protection = -1;
    if (limits) {
        lowest = r.reads.size();
        r.reads << read(0xF016, bytes("00"), channels, channelGroup, QStringLiteral("Failed To Get Lowest Limit!"));
        highest = r.reads.size();
        // Channel 1 at full scale, so its lowest limit can be raised.
        r.reads << read(0xF016, bytes("01"), channels, channelGroup, QStringLiteral("Failed To Get Highest Limit!"))
                       .withFixed(0, 100);
    } else {
        // Switch-on delays in tenths of a second, protection delays in minutes.
        switchOn = r.reads.size();
        r.reads << read(0xF04D, QByteArray(), channels, channelGroup, QStringLiteral("Failed To Get Switch On Delay!"));
        protection = r.reads.size();
        r.reads << read(0xF03F, QByteArray(), channels, channelGroup,
                        QStringLiteral("Failed To Get Protection Delay!"));
    }
    for (int c = 1; c <= channels; ++c)
        r.reads << read(0xF00E, QByteArray(1, char(c)), 20, channelGroup,
                        QStringLiteral("Get %1th Channel Comment (Time Out)!").arg(c))
                       .mayBeShort(0);
    r.saves << settingDialog(QStringLiteral("Load Type"), write(0xF014, QByteArray(), load).answeredWith(f8));
    if (limits) {
        r.saves << settingDialog(QStringLiteral("Lowest Limit"), write(0xF018, bytes("00"), lowest))
                << settingDialog(QStringLiteral("Highest Limit"), write(0xF018, bytes("01"), highest));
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
Row relayChannelPage()
{
    const int channels = 8;
    Row r{QStringLiteral("ChannelTemplate2"), 33102, {}, {}};
    const QString list = QStringLiteral("Channel List Information");
    r.reads << read(0xF012, QByteArray(), channels, list, QStringLiteral("Failed To Get Load Type!"))
            << read(0xF04D, QByteArray(), channels, list, QStringLiteral("Failed To Get Switch On Delay!"))
            << read(0xF03F, QByteArray(), channels, list, QStringLiteral("Failed To Get Protection Delay!"))
            << read(0xA109, QByteArray(), 1 + 2 * channels, list, QStringLiteral("Failed To Get Black Out!"))
                   .list(0, 1, 2);
    for (int c = 71; c < 71 + channels; ++c)
        r.reads << read(0xF00E, QByteArray(1, char(c)), 20, list,
                        QStringLiteral("Get %1th Channel Comment (Time Out)!").arg(c))
                       .mayBeShort(0);
    r.saves << settingDialog(QStringLiteral("Load Type"), write(0xF014, QByteArray(), 0).answeredWith(f8))
            << settingDialog(QStringLiteral("Switching On Delay"), write(0xF04F, QByteArray(), 1).answeredWith(f8))
            << settingDialog(QStringLiteral("Protection Delay"), write(0xF041, QByteArray(), 2).answeredWith(f8))
            // The specified value of channel 71.
            << settingDialog(QStringLiteral("Black Out"), write(0xA10B, QByteArray(), 3).answeredWith(f8), 3);
    return r;
}

} // namespace

QVector<Row> channelRows()
{
    QVector<Row> rows;
    rows << areaChannelPage("ChannelTemplate0", 424, 4, false);
    rows << areaChannelPage("ChannelTemplate1", 600, 6, true);
    rows << relayChannelPage();
    return rows;
}

} // namespace Conformance
