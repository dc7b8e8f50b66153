/*
 * Shows the state of the match on the score board and dresses the two figures of the ending.
 * UpdateUI rebuilds the board from the current scores, kicks and streaks, so it has to run again
 * after one of them changes. MostrarComentario and AnimZoomInOut add short effects on single
 * texts. Vestir carries one player's profile over to the materials and ball models of his figure.
 */
#include "game/worldcup/online/MultiplayerGameplayManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Localization.h"
#include "game/home/wardrobe/CustomizationManager.h"
#include "game/home/wardrobe/ResourceLoader.h"
#include "game/home/wardrobe/RewardsDresser.h"
#include "game/worldcup/GameManager.h"

namespace tc {

namespace {

// The first colour is for a miss, the other six for goals of rising worth.
const std::array kCommentColours{
    kWhite, Color{0, 1, 1}, Color{0, 1, 0}, Color{1, 0.92F, 0.016F}, Color{1, 0.5F, 0}, Color{1, 0, 0}, Color{1, 0, 1}};
const Color kGreyedOut{0.5F, 0.5F, 0.5F, 0.5F};

} // namespace

// The score board.

void MultiplayerGameplayManager::UpdateUI() {
    const int mine = MyDynamicParameters().Puntos;
    const int theirs = RivalDynamicParameters().Puntos;
    pointsPlayer->text = std::to_string(mine);
    pointsRival->text = std::to_string(theirs);
    turnsPlayer->text = std::to_string(MyDynamicParameters().Tiros);
    turnsRival->text = std::to_string(RivalDynamicParameters().Tiros);
    GanandoLocal->sprite = mine > theirs ? GanandoSprite : mine < theirs ? PerdiendoSprite : EmpateSprite;
    GanandoVisit->sprite = mine < theirs ? GanandoSprite : mine > theirs ? PerdiendoSprite : EmpateSprite;

    const auto badge = [](Text& text, int streak) {
        text.text = "x" + std::to_string(streak);
        text.object().setActive(streak > 1);
    };
    badge(*Multiplicador, MultiplicadorOnline);
    UpdateBarraOnline();
    badge(*MultiplicadorRival, multiplicadorRivalOnline);
}

void MultiplayerGameplayManager::UpdateBarraOnline() const {
    // The end of the match switches the full bar's effects off, even at the top streak.
    const bool full = MultiplicadorOnline == kMaxStreak && !IsGameEnded();
    for (const Ref<Object>& each : ActiveSiBarraLlena) each->setActive(full);
    if (RayosBalon) RayosBalon->setActive(full);
    // Image 0 stands for streak 2, so a streak of 3 lights image 1 alone, and a streak of 1 lights
    // none.
    for (int at = 0; at < std::ssize(BarraX2X3X4); ++at)
        BarraX2X3X4.at(static_cast<std::size_t>(at))->color = MultiplicadorOnline == at + 2 ? kWhite : kGreyedOut;
}

void MultiplayerGameplayManager::MostrarComentario(Text& comment, int points) const {
    if (IsGameEnded()) return;
    comment.text = points == 0 ? localized("Online.Fail") : "+" + std::to_string(points);
    // One shade for every hundred points: 50 gives 1, 250 gives 3, and 500 or more stays at 6, the
    // last colour.
    const int shade = points == 0 ? 0 : std::min(points / 100 + 1, 6);
    comment.colored(Gradient{kCommentColours.at(static_cast<std::size_t>(shade))});
    // Its holder plays it from the start.
    Object& holder = *comment.object().parent();
    holder.setActive(false);
    holder.setActive(true);
}

Routine MultiplayerGameplayManager::AnimZoomInOut(Ref<Text> score) {
    Object& item = score->object();
    item.setLocalScale(1);
    co_await nextFrame();
    // At 5 units a second, growing from 1 to 3 takes about 0.4 s, and the way back takes as long.
    while (item.localScale().x < 3) {
        co_await endOfFrame();
        item.setLocalScale(item.localScale() + Vec3{5, 5, 0} * Time::realDelta());
    }
    while (item.localScale().x > 1) {
        co_await endOfFrame();
        item.setLocalScale(item.localScale() - Vec3{5, 5, 0} * Time::realDelta());
    }
    // The last step may overshoot and end below 1, so the scale is set back exactly.
    item.setLocalScale(1);
}

void MultiplayerGameplayManager::Vestir(bool rival) const {
    const PlayerParameters& profile = rival ? RivalParameters() : MyParameters();
    const TeamInfo& team = gameManager().team(profile.TeamKey);
    const auto& premium = gameManager().equipacionPremium;
    // 0, a negative number or one past the list means the team's own kit, so entry 0 of the
    // premium list is never worn from here.
    const bool ownKit = profile.PremiumCloth <= 0 || profile.PremiumCloth >= std::ssize(premium);
    // The reference keeps the kit alive to the end of the method, although the choice yields a
    // temporary.
    const EquipacionPremium& kit = ownKit ? EquipacionPremium{team.camiseta, team.pantalon, team.calcetines}
                                          : premium.at(static_cast<std::size_t>(profile.PremiumCloth));
    const auto& materials = rival ? rivalKit : playerKit;
    materials[0]->texture = kit.Camiseta;
    materials[1]->texture = kit.Pantalones;
    materials[2]->texture = kit.Calcetines;

    // The indices were bounded when the profile was read; an item with no picture keeps the figure's own.
    using Item = CustomizationManager::GearType;
    const auto put = [](const MaterialPtr& material, int type, int index) {
        if (!material) return;
        if (TexturePtr texture = ResourceLoader::GetGearTexture("WorldCup", type, index)) material->texture = texture;
    };
    const Gear& gear = rival ? rivalGear : playerGear;
    put(gear.boots, Item::BOOTS, profile.BotasUsing);
    put(gear.skin, Item::SKINS, profile.PielUsing);
    const bool smooth = isSpheroidalBall(profile.BallUsing);
    // Only the model that will show is painted; the other one is hidden below and keeps its paint.
    put(smooth ? gear.esfBall : gear.hexBall, Item::BALLS, profile.BallUsing);
    if (gear.hexModel) gear.hexModel->setActive(!smooth);
    if (gear.esfModel) gear.esfModel->setActive(smooth);
}

} // namespace tc
