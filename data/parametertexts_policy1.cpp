// Parameter texts of the general command numbering (policy 1).
#include "commandtexts.h"

#include "parametertextrules.h"

using namespace ParameterTexts;

namespace {

// Each constant fixes both the wording and the bytes it reads; its place in a KindRule row only
// decides which text is written. In kind 4 the third column is fed by p3 and p4 together.
constexpr TextRule areaNo = number(Source::P1, "%d(Area NO.)");
constexpr TextRule switchNo = number(Source::P1, "%d(Switch NO.)");
constexpr TextRule channelNo = number(Source::P1, "%d(Channel NO.)");
constexpr TextRule sceneNo = number(Source::P2, "%d(Scene NO.)");
// The text is a printf format, so %% comes out as one percent sign: a p2 of 50 gives "50(Intensity
// %)".
constexpr TextRule intensity = number(Source::P2, "%d(Intensity %%)");
// The universal switch's status list names Off 0 and On 255.
constexpr TextRule switchStatus = onOffCodes(Source::P2, 255, "(Switch Status)");
// The address takes p1 and p2 together, so the second column of kinds 14 and 15 gets its value
// from p3 onwards.
constexpr TextRule addressNo = number(Source::P1P2, "%d(Address NO.)");

// The kind is the index of the command type's tbl_fnt_type row.
constexpr KindRule generalKinds[] = {
    {0, {number(Source::P1, "%d"), number(Source::P2, "%d"), keep(), keep()}},
    {1, {areaNo, sceneNo, keep(), keep()}},
    {2, {areaNo, number(Source::P2, "%d(Sequence NO.)"), keep(), keep()}},
    {3, {switchNo, switchStatus, number(Source::P3, "%d(Second)"), keep()}},
    {4, {channelNo, intensity, runningTime(Source::P3P4), keep()}},
    {5, {switchNo, item(Source::P2, "tbl_comp2_item", 2, "(Switch Status)"), keep(), keep()}},
    {6, {item(Source::P1, "tbl_fnt_prm1", 1), number(Source::P2, "%d(NO.)"), keep(), keep()}},
    {7, {item(Source::P1, "tbl_fnt_prm1", 2), keep(), keep(), keep()}, Special::PanelControl},
    {8, {fixed("All Areas"), sceneNo, keep(), keep()}},
    {9, {fixed("All Channels"), intensity, runningTime(Source::P3P4), keep()}},
    {10, {areaNo, item(Source::P2, "tbl_comp2_item", 7), keep(), keep()}},
    {11, {item(Source::P1, "tbl_fnt_prm1", 3), keep(), keep(), keep()}, Special::AudioPlayer},
    {12, {number(Source::P1, "%d(UID)"), number(Source::P2, "%d(Channel NO.)"), number(Source::P3, "%d(Level)"),
          number(Source::P4, "%d(Fade)")}},
    {13, {number(Source::P1, "%d(Scene ID)"), keep(), keep(), keep()}, Special::UpbScene},
    {14, {addressNo, onOff(Source::P3, "(Switch Status)"), keep(), keep()}, Special::ModbusTarget},
    {15, {addressNo, number(Source::P3P4, "%d"), keep(), keep()}, Special::ModbusTarget},
    {16, {channelNo, number(Source::P2, "%d(Percent %%)"), keep(), keep()}},
    {17, {channelNo, number(Source::P2, "%d(Percent %%)"), keep(), keep()}},
    {18, {channelNo, number(Source::P2, "%d(Level)"), number(Source::P3, "%d(Hue)"), number(Source::P4, "%d(Time)")}},
};

} // namespace

void policy1ParamTexts(int kind, quint8 subnet, quint8 device, quint8 p1, quint8 p2, quint8 p3, quint8 p4,
                       QString *subnetText, QString *deviceText, QString *p1Text, QString *p2Text, QString *p3Text,
                       QString *p4Text)
{
    // The search compares the kind field, not the position in the array, and the first match wins,
    // so each kind must stand once.
    const KindRule *rule = findKind(generalKinds, kind);
    // A kind outside 0 to 18 leaves all six texts as the caller had them; the input and sensor
    // numberings write "N/A" instead.
    if (!rule)
        return;
    Texts texts;
    texts.column[0] = p1Text;
    texts.column[1] = p2Text;
    texts.column[2] = p3Text;
    texts.column[3] = p4Text;
    applyKindRule(*rule, Params{p1, p2, p3, p4}, Numbering::General, texts);
    // A rule has cells for the four parameters only, so the two address texts are written here.
    // Kind 14 with subnet 1 and device 12 gives "1(IPPort DevID)" and "12(Modbus DevID)".
    if (rule->special == Special::ModbusTarget) {
        if (subnetText)
            *subnetText = QString::asprintf("%d(IPPort DevID)", subnet);
        if (deviceText)
            *deviceText = QString::asprintf("%d(Modbus DevID)", device);
    }
}
