/*
 * Builds the declarations that make individual schedule pages out of two shared page classes. A
 * constructor here has no logic of its own: it hands a Member, or a short braced list, to its base
 * class, which does the work. The builders are free functions because they run before the page
 * object exists, so their lambdas must not rely on a page. Functions left unset stay empty, and
 * calling an empty std::function throws, so code using a Member has to test them first.
 */
#include "lightscheduletemplates.h"

namespace {

using Status = ChannelSchedulePage::Status;

std::function<bool(const DeviceState &)> typeIn(const QVector<int> &types)
{
    // The list is captured by value, since callers pass a temporary that is gone before the
    // returned function runs.
    return [types](const DeviceState &device) { return types.contains(device.type); };
}

// Shared start for pages that read the output mode first; callers may still add a kind, a reply
// check or a numbering rule.
ChannelSchedulePage::Member modeMember(const char *name, const QVector<int> &modes,
                                       const QVector<int> &synchronousModes)
{
    ChannelSchedulePage::Member m;
    m.className = name;
    m.readsMode = true;
    m.modes = modes;
    m.synchronousModes = synchronousModes;
    // Output modules name their channels as the comments of keys 101 on.
    m.keyComments = [](const DeviceState &) { return true; };
    return m;
}

ChannelSchedulePage::Member template0()
{
    ChannelSchedulePage::Member m;
    m.className = "LightScheduleTemplate0";
    // Type 32849 gets key comments; for other types the function returns false, which selects
    // channel comments.
    m.keyComments = typeIn({32849});
    return m;
}

ChannelSchedulePage::Member template1()
{
    ChannelSchedulePage::Member m;
    m.className = "LightScheduleTemplate1";
    m.channelKind = [](int) { return Status::Level; };
    m.keyComments = typeIn({32798, 32814, 32832, 32850});
    return m;
}

ChannelSchedulePage::Member template3()
{
    ChannelSchedulePage::Member m = modeMember("LightScheduleTemplate3", {1, 4, 13, 14}, {1, 13});
    // The modes a module of this many channels can be in.
    m.replyCheck = [](int mode, int channels) {
        if (channels == 1 && mode != 1)
            return QStringLiteral(
                "Invalid mode,please select light mode in the tab with the name of digital outputs again!");
        if ((channels == 2 || channels == 3) && mode != 4 && mode != 1)
            return QStringLiteral("Invalid mode,please select light mode or curtain mode or 1curtain/light mode in "
                                  "the tab with the name of digital outputs again!");
        if (channels >= 4 && mode != 13 && mode != 14 && mode != 1)
            return QStringLiteral("Invalid mode,please select light mode or curtain mode or curtain/light mode in "
                                  "the tab with the name of digital outputs again!");
        return QString();
    };
    return m;
}

ChannelSchedulePage::Member template7()
{
    ChannelSchedulePage::Member m = modeMember("LightScheduleTemplate7", {1, 4}, {1});
    // Positions count from 0, so 0 to 2 are switches and the fourth channel is the first with a
    // level.
    m.channelKind = [](int position) { return position < 3 ? Status::Switch : Status::Level; };
    m.daliNumbering = [](const DeviceState &device) {
        return device.type == 0x814C || (device.type == 0x80D1 && device.version >= 1.07f);
    };
    return m;
}

ChannelSchedulePage::Member template4()
{
    ChannelSchedulePage::Member m;
    m.className = "LightScheduleTemplate4";
    // readsMode keeps its default of false, so the mode lists stay empty.
    m.rgbw = true;
    m.keyComments = [](const DeviceState &) { return true; };
    return m;
}

} // namespace

LightScheduleTemplate4::LightScheduleTemplate4(QWidget *parent)
    : ChannelSchedulePage(template4(), parent)
{
}

LightScheduleTemplate0::LightScheduleTemplate0(QWidget *parent)
    : ChannelSchedulePage(template0(), parent)
{
}

LightScheduleTemplate1::LightScheduleTemplate1(QWidget *parent)
    : ChannelSchedulePage(template1(), parent)
{
}

LightScheduleTemplate3::LightScheduleTemplate3(QWidget *parent)
    : ChannelSchedulePage(template3(), parent)
{
}

LightScheduleTemplate6::LightScheduleTemplate6(QWidget *parent)
    : ChannelSchedulePage(modeMember("LightScheduleTemplate6", {1, 4, 13, 15}, {1, 15}), parent)
{
}

LightScheduleTemplate7::LightScheduleTemplate7(QWidget *parent)
    : ChannelSchedulePage(template7(), parent)
{
}

// Accepts five modes but offers synchronous saving in mode 1 only, unlike the page above, which
// also has it in mode 15.
LightScheduleTemplate9::LightScheduleTemplate9(QWidget *parent)
    : ChannelSchedulePage(modeMember("LightScheduleTemplate9", {1, 4, 13, 15, 20}, {1}), parent)
{
}

// The braces fill the list page's declaration by position, so their order matters.
LightScheduleTemplate2::LightScheduleTemplate2(QWidget *parent)
    : ScheduleListPage({"LightScheduleTemplate2", ScheduleListPage::Numbering::ByRadioButton, 255}, parent)
{
}

LightScheduleTemplate5::LightScheduleTemplate5(QWidget *parent)
    : ScheduleListPage({"LightScheduleTemplate5", ScheduleListPage::Numbering::FirstFree, 100}, parent)
{
}

LightScheduleTemplate8::LightScheduleTemplate8(QWidget *parent)
    : ScheduleListPage({"LightScheduleTemplate8", ScheduleListPage::Numbering::FirstFree, 255,
                        ScheduleListPage::Colour::Rgbw},
                       parent)
{
}
