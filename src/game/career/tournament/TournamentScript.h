// Shows a tournament level's bracket, and moves it on after each match that the player wins.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "game/career/tournament/Bracket.h"

namespace tc {

class Image;
class Text;

class TournamentScript final : public Component {
public:
    std::vector<std::string> Names;
    /// By round and slot. Child 0 of each is its entrant's initial.
    std::array<std::vector<Ref<Image>>, Bracket::kFinal + 2> lines;
    /// Beside the quarter-finals' slots.
    std::vector<Ref<Text>> nameTexts;
    TexturePtr rivalSprite, playerSprite;
    Ref<Text> EnemyName, EnemyLetter;
    Ref<Text> PhaseText;
    /// The round that a win leads to.
    Ref<Text> phaseContinueText;
    Ref<Text> PlayText;
    Ref<Object> RewardEffect;

    int PhaseNumber() const { return bracket.round; }
    void Phase();
    /// Shows the cup's reward, once it is won.
    void StartVictory() const;

private:
    void start() override;
    void update() override;
    void showRound() const;

    Bracket bracket;
};

} // namespace tc
