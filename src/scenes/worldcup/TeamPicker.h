#pragma once

namespace tc {

class Object;
class StartSelectTeam;
struct Economy;

/// The hidden panel "PanelSelectTeam". What shows on it lies under its child "Column", and its windows over that.
StartSelectTeam& addTeamPicker(Object& canvas, const Economy& economy);

} // namespace tc
