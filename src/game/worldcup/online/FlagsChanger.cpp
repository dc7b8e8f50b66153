/*
 * Rolls two flags downwards and lifts each above the other once it has sunk a full spacing. Each
 * lift shows a new stranger until Stop has handed over the rival, who takes the next flag to be
 * lifted. The lift after that one ends the roll with the rival in the middle.
 */
#include "game/worldcup/online/FlagsChanger.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/backend/PlayfabLogger.h"
#include "game/core/Localization.h"
#include "game/worldcup/GameManager.h"

namespace tc {

namespace {

constexpr std::array<const char*, 51> RealNames{
    "Adam",  "Aiko",  "Alba",   "Amir",  "Ana",   "Andrea", "Bruno", "Carla", "Chloe", "Dario", "David",
    "Elena", "Emil",  "Emma",   "Fatou", "Felix", "Giulia", "Hana",  "Hugo",  "Ines",  "Ivan",  "Jin",
    "Joao",  "Jonas", "Julia",  "Karim", "Kenji", "Lars",   "Laura", "Leila", "Liam",  "Lucas", "Lucia",
    "Marco", "Marta", "Mateo",  "Mia",   "Nadia", "Nico",   "Noah",  "Olga",  "Omar",  "Pablo", "Paula",
    "Rafa",  "Samir", "Sandra", "Sofia", "Tomas", "Yusuf",  "Zoe"};

} // namespace

// Only notes the rival; the screen changes at the next lift in MoveFlag. It must come after
// onEnable, which clears rivalFound.
void FlagsChanger::Stop(int country, std::string nick) {
    rivalCountry = country;
    rivalNick = std::move(nick);
    rivalFound = true;
}

// Most players never choose a nick, so most of the strangers rolling past are guests too.
std::string FlagsChanger::GetRandomNick() {
    // A draw above 0.7 picks from the list, so about three nicks in ten are names.
    constexpr float kNamedShare = 0.3F;
    return rng().value() > 1 - kNamedShare ? rng().pick(RealNames) : PlayfabLogger::GetRandomGuestNick();
}

void FlagsChanger::awake() {
    // Flag2 has to sit above Flag1, as the step and the lift rely on a positive spacing.
    distanceBetweenFlags = Flag2->rect().anchoredPosition().y - Flag1->rect().anchoredPosition().y;
}

void FlagsChanger::onEnable() {
    stopped = rivalFound = rivalOnScreen = false;
    MyFlagImage->sprite = MyFlagReference->sprite;
    MyNickText->text = MyNickReference->text;
    // Both calls write the same NickText, so the second nick is the one that stays.
    showStranger(*Flag1);
    showStranger(*Flag2);
}

void FlagsChanger::update() {
    // No further than one flag, or a long frame would part the two.
    const float step = std::min(Speed * Time::delta(), distanceBetweenFlags);
    MoveFlag(*Flag1, step);
    MoveFlag(*Flag2, step);
}

void FlagsChanger::MoveFlag(Image& flag, float step) {
    if (stopped) return;
    RectTransform& rect = flag.rect();
    rect.setAnchoredPosition(rect.anchoredPosition() - Vec2{0, step});
    if (rect.anchoredPosition().y > -distanceBetweenFlags) return;

    RectTransform& other = GetOtherFlag(flag).rect();
    rect.setAnchoredPosition(other.anchoredPosition() + Vec2{0, distanceBetweenFlags});
    if (!rivalFound) return showStranger(flag);
    if (!std::exchange(rivalOnScreen, true)) {
        flag.sprite = gameManager().team(rivalCountry).bandera;
        NickText->text = rivalNick;
        return;
    }
    // This flag is the one below the rival's, so the other is centred and this one parked out of
    // the way above it.
    stopped = true;
    other.setAnchoredPosition({});
    rect.setAnchoredPosition({0, distanceBetweenFlags});
    if (TextConnected) TextConnected->text = localized("Busqueda.Finish");
}

void FlagsChanger::showStranger(Image& flag) const {
    flag.sprite = rng().pick(gameManager().equiposMundial).bandera;
    NickText->text = GetRandomNick();
}

} // namespace tc
