#pragma once

// The kinds of curtain a row of tbl_project_curtain stands for (its
// curtain_type), as the app project and the panels' curtain slots number them.
// A one-channel kind keeps its channel (or a module's curtain number) in
// switch_no; relays/shutters keep the open channel in switch_no and the close
// channel in switch_no_2; the serial motor adds the stop channel in switch_no_3.
namespace ProjectCurtainType {

enum : int {
    SwitchOrOldMotor = 0,
    Blinds = 1,
    PositionFeedback = 2,
    RelaysShutters = 3,
    SerialMotor = 4,
};

} // namespace ProjectCurtainType
