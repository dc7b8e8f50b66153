// The three matchday cards of one group, with the results so far.
#pragma once

#include "engine/scene/Component.h"
#include "game/worldcup/DataMundial.h"
#include "game/worldcup/TeamLabel.h"

namespace tc {

class Pager;

class PanelNextMatch final : public Component {
public:
    struct Line {
        TeamLabel first;
        Ref<Text> result;
        TeamLabel second;
    };

    /// In the order of the schedule, two to a card.
    std::array<Line, kMatchesPerGroup> partidos;
    Ref<Pager> scrollPartidos;
    Color destacarColor;

    /// Shows that group, at the card of the coming matchday.
    void ActuPanel(int grupo) const;
};

} // namespace tc
