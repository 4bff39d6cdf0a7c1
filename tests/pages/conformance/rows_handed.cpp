// The dialogs whose records their pages hand over, driven through the page
// that opens them; and every dialog of the sources that sends with no row,
// with why (the census finds them in the sources).
#include "rows_handed.h"

#include "commandtabledialogs.h"
#include "familyrows.h"
#include "pagefixture.h"
#include "pageregistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace Conformance {

namespace {

// The command editor as a key page opens it. The runner's refresh of the
// dialog is the page's: the page reads its keys and the commands of its first
// key, then its "Command" button opens the editor as the page does; that
// editor is taken for what the page handed it (its members, the page's
// command table) and closed, and this one takes the same and is filled as
// the page's initDevice fills it. A failed read opens nothing: this one then
// shows no row.
class KeyPageFunctionDlg : public EditFunctionDlg
{
public:
    explicit KeyPageFunctionDlg(const QString &pageClass) : page(PageRegistry::create(pageClass, nullptr))
    {
        connect(page.get(), &MyDialog::signalsMessage, this, &MyDialog::signalsMessage);
    }

    void refresh() override
    {
        clearRows();
        markUnchanged();
        handDeviceTo(*page);
        page->refresh();
        PageFixture::waitIdle(page.get());
        QPushButton *command = nullptr;
        for (QPushButton *button : page->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Command"))
                command = button;
        }
        bool handed = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &poll, [this, &poll, &handed] {
            auto *opened = qobject_cast<EditFunctionDlg *>(QApplication::activeModalWidget());
            if (!opened)
                return;
            poll.stop();
            takeFrom(*opened);
            handed = true;
            opened->reject();
        });
        poll.start(5);
        if (command)
            command->click();
        poll.stop();
        if (handed)
            initDevice();
    }

private:
    void takeFrom(const EditFunctionDlg &opened)
    {
        opened.handDeviceTo(*this);
        srcTable = opened.srcTable;
        keyNo = opened.keyNo;
        commandNoOffset = opened.commandNoOffset;
        writeOpcode = opened.writeOpcode;
        recordLength = opened.recordLength;
        keyMode = opened.keyMode;
        checkReplyStatus = opened.checkReplyStatus;
        allowBroadcast = opened.allowBroadcast;
        allowAudio = opened.allowAudio;
        allowUPB = opened.allowUPB;
        prefixedWrite = opened.prefixedWrite;
        prefixByte = opened.prefixByte;
    }

    std::unique_ptr<MyDialog> page;
};

// Opens the first row's editors and types a number one off into the line
// edit of column (back: what it held).
std::function<void(QWidget *, bool)> typeIntoFirstRow(int column)
{
    auto was = std::make_shared<QString>();
    return [column, was](QWidget *group, bool back) {
        QWidget *editor = openFirstRowEditor(group, column);
        auto *line = qobject_cast<QLineEdit *>(editor);
        if (!line && editor)
            line = editor->findChild<QLineEdit *>();
        if (!line)
            return;
        if (!back) {
            *was = line->text();
            const int value = was->toInt();
            line->setText(QString::number(value > 0 ? value - 1 : value + 1));
        } else {
            line->setText(*was);
        }
    };
}

// The key-setting page of three keys: the key modes (0xE008, a byte per key;
// key 1 in mode 1, "Single On/Off", so the page reads one command and opens
// the editor), the comments (0xE004 [key]), then command 1 of key 1 (0xE000
// [1, 1] echoed: type, subnet, device, Prm1 to Prm4). The editor writes an
// edited row as the 10-byte record 0xE002 [key, number, type, subnet,
// device, Prm1 to Prm4, 0]; untouched, its Save sends nothing.
Row keyPageFunctionDialog()
{
    const QString commands = QStringLiteral("Modify Commands");
    Row r{QStringLiteral("EditFunctionDlg"), 7040, {}, {}};
    r.make = [] { return new KeyPageFunctionDlg(QStringLiteral("KeySettingTemplate0")); };
    r.reads << read(0xE008, QByteArray(), 3, commands, QStringLiteral("Get Key Mode (Time Out)!"))
                   .mayBeShort(0)
                   .withFixed(0, 1);
    for (int k = 1; k <= 3; ++k)
        r.reads << read(0xE004, QByteArray(1, char(k)), 20, commands,
                        QStringLiteral("Get %1th Key Comment (Time Out)!").arg(k))
                       .mayBeShort(0);
    r.reads << read(0xE000, bytes("0101"), 7, commands, QStringLiteral("Failed To Get 1th Command!"));
    Save rows = save(commands, {write(0xE002, bytes("0101"), 4).padded(1)});
    rows.onlyChanged = true;
    rows.quietUntouched = true;
    rows.buttonOutside = true;
    rows.edit = typeIntoFirstRow(4);
    r.saves << rows;
    // The odd pattern's command targets subnet 0x7F and device 0xA4.
    r.shows << Shown{commands, QStringLiteral("127")} << Shown{commands, QStringLiteral("164")};
    return r;
}

} // namespace

QVector<Row> handedRows()
{
    return {keyPageFunctionDialog()};
}

namespace {

// A base no page opens itself: its dialogs are the classes named.
Exemption base(const char *name, const QStringList &dialogs)
{
    return {QString::fromLatin1(name),
            QStringLiteral("a base, opened only as its dialogs: ") + dialogs.join(QStringLiteral(", "))};
}

// A dialog that sends and still needs its row (named so, to be found).
Exemption noRowYet(const char *name, const char *what)
{
    return {QString::fromLatin1(name), QStringLiteral("no row yet: ") + QString::fromLatin1(what)};
}

} // namespace

QVector<Exemption> handedExemptions()
{
    const char *handedTable = "its rows are the opener's table as the page read it; it writes the rows edited";
    const char *handedCommands = "a command table handed over by its page (the page's read is its record); it "
                                 "writes the rows edited";
    return {
        base("ChannelDialog", {"ChannelAutoReleaseDlg", "ChannelCommentDlg", "ChannelPatchDlg", "ChannelSettingDlg"}),
        base("ChannelSettingDlg", {"ChannelBlackOutDlg", "ChannelHigherLimitDlg", "ChannelLoadTypeDlg",
                                   "ChannelLowerLimitDlg", "ChannelProtectionDelayDlg", "ChannelSwitchOnDelayDlg"}),
        base("ChannelLinkingDialog", {"KezChannelLinkingDlg", "ZigbeeChannelLinkingDlg"}),
        base("CommandTableDialog", {"EditFunctionDlg", "EditACControlCommandDlg", "DigitalInputCommandDlg",
                                    "EditPIRCommandDlg", "EditSensorFunctionDlg", "SecurityCommandDlg",
                                    "ZigbeeEditFunctionDlg", "IPPortCBUSCommandDlg", "LogicTopoCommandDlg"}),
        base("CommentDialog", {"AreaCommentDlg", "SceneCommentDlg", "SequenceCommentDlg"}),
        base("ConverterLightDialog", {"ZigbeeLightColorDimmerDlg", "ZigbeeLightDimmerDlg", "ZigbeeLightOnOffDlg",
                                      "ZigbeeLightTemperatureDlg"}),
        base("DigitalInputEditDlg",
             {"DigitalInputCommentDlg", "DigitalInputDelayDlg", "DigitalInputModeDlg", "DigitalInputTypeDlg"}),
        base("DisbandDialog", {"KezDisbindNetworkDlg", "ZigbeeDisbindNetworkDlg"}),
        base("GatewayDeviceDialog", {"the gateway's and the converter's device dialogs"}),
        base("GatewayHomepageSecurityDialog", {"KezSecurityDlg", "KezSecuritySensorDlg"}),
        base("GatewayLightDialog", {"the gateway's light dialogs"}),
        base("GatewayLightRecordDialog", {"KezLightColorDimmerDlg", "KezLightDimmerDlg", "KezLightOnOffDlg",
                                          "KezLightTemperatureDlg", "KezPowerManagementDlg"}),
        base("GatewayLockDialog", {"KezSecurityLockDlg", "KezSecurityLockHarvaneDlg"}),
        base("GatewayRowDialog", {"IPPortCommentDlg", "IPPortSBUSCommandDlg", "SerialStringRowsDlg"}),
        base("SerialStringRowsDlg", {"IPPortRSCommandDlg", "IPPortSBUSRSCommandDlg"}),
        base("ModeDialog", {"EditModeDlg", "EditSensorModeDlg"}),
        base("MoodPictureDialog", {"EditOrvelMoodPictureDlg", "EditOrvelMoodPictureNewDlg"}),
        base("PageFlagDialog", {"OrvelPagesLockDlg", "PexaLockPageDlg", "PexaPageSettingDlg", "PexaPageShowDlg"}),
        base("SequenceSlotDialog", {"SequenceAddDlg", "SequenceDeleteDlg"}),
        base("SetFunctionDialog", {"the SetFunctionTemplate pages"}),
        base("SmsTableDialog", {"SMSCommandDlg", "SMSContentDlg", "SMSPhoneNODlg"}),
        {QStringLiteral("ValveControlDlg"),
         QStringLiteral("no tab creates it; job 1 reads only the firmware and its Save buttons send nothing")},

        // The handed-over command tables and row tables still without a row.
        noRowYet("EditACControlCommandDlg", handedCommands),
        noRowYet("DigitalInputCommandDlg", handedCommands),
        noRowYet("EditPIRCommandDlg", handedCommands),
        noRowYet("EditSensorFunctionDlg", handedCommands),
        noRowYet("SecurityCommandDlg", handedCommands),
        noRowYet("ZigbeeEditFunctionDlg", handedCommands),
        noRowYet("IPPortCBUSCommandDlg", handedCommands),
        noRowYet("LogicTopoCommandDlg", handedCommands),
        noRowYet("BypassCommandDlg", handedCommands),
        noRowYet("ZigbeeBypassCommandDlg", handedCommands),
        noRowYet("VacationCommandDlg", handedCommands),
        noRowYet("KezSceneSwitchDlg", "the gateway key's scene switch: reads and writes its commands itself"),
        noRowYet("ZigbeeRemoteKeyDlg", "the converter's remote key: reads and writes its commands itself"),
        noRowYet("EditCommentDlg", handedTable),
        noRowYet("EditSensorModeDlg", handedTable),
        noRowYet("AreaCommentDlg", handedTable),
        noRowYet("SMSCommandDlg", handedTable),
        noRowYet("SMSContentDlg", handedTable),
        noRowYet("SMSPhoneNODlg", handedTable),
        noRowYet("IPPortCommentDlg", handedTable),
        noRowYet("IPPortSBUSCommandDlg", handedTable),
        noRowYet("IPPortRSCommandDlg", handedTable),
        noRowYet("IPPortSBUSRSCommandDlg", handedTable),
        noRowYet("PushAlarmAppDlg", handedTable),
        noRowYet("EditPexaPictureDlg", "a picture dialog that writes the key pictures the page read"),
        noRowYet("EditOrvelPictureDlg", "a picture dialog that writes the key pictures the page read"),
        noRowYet("EditOrvelMoodPictureDlg", "a picture dialog that writes the mood pictures"),
        noRowYet("EditOrvelMoodPictureNewDlg", "a picture dialog that writes the mood pictures"),
        noRowYet("ChannelBlackOutDlg", "a channel setting list read and saved by the dialog"),
        noRowYet("ChannelHigherLimitDlg", "a channel setting list read and saved by the dialog"),
        noRowYet("ChannelLoadTypeDlg", "a channel setting list read and saved by the dialog"),
        noRowYet("ChannelLowerLimitDlg", "a channel setting list read and saved by the dialog"),
        noRowYet("ChannelProtectionDelayDlg", "a channel setting list read and saved by the dialog"),
        noRowYet("ChannelSwitchOnDelayDlg", "a channel setting list read and saved by the dialog"),
        noRowYet("AreaSetupDlg", "reads and writes the areas of its device"),
        noRowYet("ZigbeeAreaSetupDlg", "reads and writes the areas of its device"),
        noRowYet("ZigbeeSceneSetupDlg", "reads and writes the scenes of its area"),
        noRowYet("DaliHMLDlg", "reads and writes the DALI levels of an address"),
        noRowYet("IPPortEnergyMeterParameterDlg", "reads and writes a meter's parameters through the gateway"),
        noRowYet("IREmitterAutoDlg", "the IR emitter's automatic sending"),
        noRowYet("IREmitterCommentDlg", "the IR emitter's code comments"),
        noRowYet("LogicTopoCommentDlg", "the comment of a logic block in the diagram"),
        noRowYet("LogicTopoPinSetupDlg", "the pins of a logic block in the diagram"),
        noRowYet("KezCurtainDlg", "a gateway device record"),
        noRowYet("KezEnvironmentDlg", "a gateway device record"),
        noRowYet("KezSecurityAlarmDlg", "a gateway device record"),
        noRowYet("KezSecurityDlg", "a gateway device record"),
        noRowYet("KezSecuritySensorDlg", "a gateway device record"),
        noRowYet("KezSecurityLockDlg", "a gateway device record"),
        noRowYet("KezSecurityLockHarvaneDlg", "a gateway device record"),
        noRowYet("ZigbeeCurtainDlg", "a converter device record"),
        noRowYet("ZigbeeSecuritySensorDlg", "a converter device record"),
        noRowYet("ZigbeeLightColorDimmerDlg", "a converter device record"),
        noRowYet("ZigbeeLightDimmerDlg", "a converter device record"),
        noRowYet("ZigbeeLightOnOffDlg", "a converter device record"),
        noRowYet("ZigbeeLightTemperatureDlg", "a converter device record"),

        // Dialogs that send commands, no record read and saved back.
        {QStringLiteral("KezDisbindNetworkDlg"), QStringLiteral("sends the disband command; reads no record")},
        {QStringLiteral("ZigbeeDisbindNetworkDlg"), QStringLiteral("sends the disband command; reads no record")},
        {QStringLiteral("LogClearDlg"), QStringLiteral("sends the log clear behind its password; reads no record")},
        {QStringLiteral("LogPasswordDlg"), QStringLiteral("checks the log password on the device; saves no record")},
        {QStringLiteral("RestorePasswordModifyDlg"),
         QStringLiteral("sends a new restore password the user types; reads no record")},
        {QStringLiteral("SequenceAddDlg"), QStringLiteral("sends the add command of a sequence slot; reads no record")},
        {QStringLiteral("SequenceDeleteDlg"),
         QStringLiteral("sends the delete command of a sequence slot; reads no record")},
        {QStringLiteral("OTAUpgradeDlg"), QStringLiteral("sends a firmware image in frames; reads no record")},
        {QStringLiteral("ROTUpgradeDlg"), QStringLiteral("sends a firmware image in frames; reads no record")},
        {QStringLiteral("ROTDeviceAddressConflictDlg"),
         QStringLiteral("searches for devices sharing an address and readdresses one; reads no record")},
    };
}

} // namespace Conformance
