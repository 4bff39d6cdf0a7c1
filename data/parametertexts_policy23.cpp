// Parameter texts of the numberings of inputs and sensors (policies 2 and 3).
// They share the rules of the general numbering but write the sequence number
// as "Sequene", give the universal switch no time, add "Reverse Control" and
// lack the Modbus, dim and HSB kinds.
#include "commandtexts.h"

#include "parametertextrules.h"

using namespace ParameterTexts;

namespace {

constexpr TextRule plainP1 = number(Source::P1, "%d");
constexpr TextRule plainP2 = number(Source::P2, "%d");
constexpr TextRule areaNo = number(Source::P1, "%d(Area NO.)");
constexpr TextRule switchNo = number(Source::P1, "%d(Switch NO.)");
constexpr TextRule channelNo = number(Source::P1, "%d(Channel NO.)");
constexpr TextRule sceneNo = number(Source::P2, "%d(Scene NO.)");
constexpr TextRule sequenceNo = number(Source::P2, "%d(Sequene NO.)");
constexpr TextRule intensity = number(Source::P2, "%d(Intensity %%)");
// The universal switch's status list names Off 0 and On 255.
constexpr TextRule switchStatus = onOffCodes(Source::P2, 255, "(Switch Status)");
// The 2 here and the 7 below are the policy of the looked-up row and tell lists in the same table
// apart. They are not the command numbering: inputKinds and sensorKinds both use these constants.
constexpr TextRule curtainStatus = item(Source::P2, "tbl_comp2_item", 2, "(Switch Status)");
constexpr TextRule securityMode = item(Source::P2, "tbl_comp2_item", 7);
// Both bytes make one number of seconds, written in the third column while the fourth is kept: 90
// seconds give "1:30(Running Time(mm:ss))".
constexpr TextRule runTime = runningTime(Source::P3P4);

// Policy 2: the kind is the type after the display remapping.
constexpr KindRule inputKinds[] = {
    {0, {plainP1, plainP2, keep(), keep()}},
    {1, {areaNo, sequenceNo, keep(), keep()}},
    {2, {switchNo, switchStatus, keep(), keep()}},
    {3, {areaNo, sceneNo, keep(), keep()}},
    {4, {channelNo, intensity, runTime, keep()}},
    {5, {fixed("All Areas"), sceneNo, keep(), keep()}},
    {6, {fixed("All Channels"), intensity, runTime, keep()}},
    {7, {switchNo, curtainStatus, keep(), keep()}},
    {12, {number(Source::P1, "%d(Group NO.)"), number(Source::P2, "%d(Group Value)"),
          item(Source::P3P4Div60, "tbl_comp3_item", 6, "(Resend Times)"), keep()}},
    {13, {item(Source::P1, "tbl_fnt_prm1", 1), number(Source::P2, "%d(NO.)"), keep(), keep()}},
    {14, {item(Source::P1, "tbl_fnt_prm1", 2), keep(), keep(), keep()}, Special::PanelControl},
    {18, {item(Source::P1, "tbl_fnt_prm1", 3), keep(), keep(), keep()}, Special::AudioPlayer},
    {19, {plainP1, keep(), runTime, keep()}},
    {20, {areaNo, securityMode, keep(), keep()}},
    {112, {number(Source::P1, "%d(UID)"), number(Source::P2, "%d(Channel NO.)"), number(Source::P3, "%d(Level)"),
           number(Source::P4, "%d(Fade)")}},
    {113, {number(Source::P1, "%d(Scene ID)"), keep(), keep(), keep()}, Special::UpbScene},
};

// Policy 3: the kind is the type value.
constexpr KindRule sensorKinds[] = {
    {0, {areaNo, sceneNo, keep(), keep()}},
    {1, {areaNo, sequenceNo, keep(), keep()}},
    {2, {switchNo, switchStatus, keep(), keep()}},
    {3, {plainP1, plainP2, keep(), keep()}},
    {4, {channelNo, intensity, runTime, keep()}},
    {5, {fixed("All Areas"), sceneNo, keep(), keep()}},
    {6, {fixed("All Channels"), intensity, runTime, keep()}},
    {7, {switchNo, curtainStatus, keep(), keep()}},
    {11, {plainP1, plainP2, keep(), keep()}},
    {13, {item(Source::P1, "tbl_fnt_prm1", 1), number(Source::P2, "%d(NO.)"), keep(), keep()}},
    {14, {item(Source::P1, "tbl_fnt_prm1", 2), keep(), keep(), keep()}, Special::PanelControl},
    {17, {areaNo, securityMode, keep(), keep()}},
    {18, {item(Source::P1, "tbl_fnt_prm1", 3), keep(), keep(), keep()}, Special::AudioPlayer},
    {19, {plainP1, keep(), runTime, keep()}},
    {112, {number(Source::P1, "%d(UID)"), number(Source::P2, "%d(Channel NO.)"), number(Source::P3, "%d(Level)"),
           number(Source::P4, "%d(Fade)")}},
    {113, {number(Source::P1, "%d(Scene ID)"), keep(), keep(), keep()}, Special::UpbScene},
};

// Writes the wanted columns of kind; a kind without a rule marks each wanted
// text "N/A".
template<int N>
void writeColumns(const KindRule (&rules)[N], int kind, const Params &params, Texts texts)
{
    // N is deduced from the table passed, so one body serves both policies. The kinds have gaps, 8
    // to 11 in inputKinds for example, and such a kind gets null here.
    const KindRule *rule = findKind(rules, kind);
    // "N/A" marks an unknown kind, not an empty column: a keep() cell of a known kind leaves the
    // caller's text as it was, unless the special rule writes it.
    if (!rule) {
        for (QString *text : texts.column) {
            if (text)
                *text = QStringLiteral("N/A");
        }
        return;
    }
    applyKindRule(*rule, params, Numbering::InputsAndSensors, texts);
}

// The other three entries stay null and so are not written. The index must be 0 to 3 and is one
// less than the parameter's number: p2 is column 1.
Texts only(int column, QString *text)
{
    Texts texts;
    texts.column[column] = text;
    return texts;
}

Texts p3AndP4(QString *p3Text, QString *p4Text)
{
    Texts texts;
    texts.column[2] = p3Text;
    texts.column[3] = p4Text;
    return texts;
}

// Params is filled by position, so the order prm1 to prm4 decides which byte each Source reads.
Params paramsOf(const EasyCommand &command)
{
    return Params{command.prm1, command.prm2, command.prm3, command.prm4};
}

} // namespace

// The type is used as it comes, with no remapping here, so the command must already carry the
// display type that inputKinds is keyed by.
void policy2Param1Text(EasyCommand command, QString *p1Text)
{
    writeColumns(inputKinds, command.type, paramsOf(command), only(0, p1Text));
}

void policy2Param2Text(EasyCommand command, QString *p2Text)
{
    // All four bytes go along though one column is wanted, because a special rule can pick the
    // second text by the function in p1.
    writeColumns(inputKinds, command.type, paramsOf(command), only(1, p2Text));
}

void policy2Param34Texts(EasyCommand command, QString *p3Text, QString *p4Text)
{
    writeColumns(inputKinds, command.type, paramsOf(command), p3AndP4(p3Text, p4Text));
}

void policy3Param1Text(quint8 p1, quint8 kind, QString *p1Text)
{
    // The bytes this call does not have are passed as 0. That works because every first column in
    // sensorKinds is fixed or reads p1 alone; one that read further would see 0.
    writeColumns(sensorKinds, kind, Params{p1, 0, 0, 0}, only(0, p1Text));
}

// p1 is needed for kinds 14 and 18, whose later texts follow from the function it holds. The three
// bytes share one type, so swapped arguments still compile.
void policy3Param2Text(quint8 p1, quint8 p2, quint8 kind, QString *p2Text)
{
    writeColumns(sensorKinds, kind, Params{p1, p2, 0, 0}, only(1, p2Text));
}

void policy3Param34Texts(quint8 p1, quint8 p2, quint8 p3, quint8 p4, quint8 kind, QString *p3Text,
                         QString *p4Text)
{
    // Here all four bytes matter: p1 or p2 can choose the special rule's wording, and runTime
    // joins p3 and p4.
    writeColumns(sensorKinds, kind, Params{p1, p2, p3, p4}, p3AndP4(p3Text, p4Text));
}
