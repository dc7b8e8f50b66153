/*
 * Keeps the cosmetic that the player wears and puts copies of it on the anchors of figures, either
 * the player's own or a rival's. A button changes the static record first, then has the dresser
 * remove the old copies and build new ones, because building does not clear an anchor and a colour
 * is applied only while building. The row then reopens so that its buttons redraw from the record.
 * Choices are only marked for saving, and the button's `SavePelo` writes them to the preferences.
 */
#include "game/home/wardrobe/RewardsDresser.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/backend/PlayfabLogger.h"
#include "platform/device/Preferences.h"

#include <algorithm>

namespace tc {

namespace {

/// Hair is a shade darker than its swatch, so that it does not glare.
constexpr float kHairShade = 0.3F;

/// Hair styles, and the caps that fit close, take the place of a figure's own hair.
bool hidesHair(std::string_view name) {
    constexpr std::array kCaps{"hipster", "tavrin", "trex", "quazzle"};
    return std::ranges::find(kHairStyles, name) != kHairStyles.end() || std::ranges::find(kCaps, name) != kCaps.end();
}

// Switching the row off and on runs `onEnable` on its buttons again, which is where they set their
// ticks and padlocks; a hidden row stays hidden.
void reopen(Object& row) {
    if (!row.activeInHierarchy()) return;
    row.setActive(false);
    row.setActive(true);
}

} // namespace

std::vector<std::string_view> knownCosmetics() {
    std::vector<std::string_view> names{kHairStyles.begin(), kHairStyles.end()};
    names.insert(names.end(), kSeasonRewards.begin(), kSeasonRewards.end());
    return names;
}

Pelo& RewardsDresser::CurrentPelo() {
    // Read on first use, not when a dresser first wakes: a profile sent to a rival wears it too, before any figure
    // has been dressed.
    static Pelo worn = [] {
        const std::string stored = prefs().getString(CurrentPelosKey);
        return stored.empty() ? Pelo{} : readPelo(stored, knownCosmetics());
    }();
    return worn;
}

std::vector<std::string> RewardsDresser::wonRewards() {
    return PlayfabLogger::Instance ? PlayfabLogger::Instance->userData.Rewards : std::vector<std::string>{};
}

// With nothing stored, the record in memory stays as it is.
void RewardsDresser::LoadPelo() {
    const std::string stored = prefs().getString(CurrentPelosKey);
    if (!stored.empty()) CurrentPelo() = readPelo(stored, knownCosmetics());
}

void RewardsDresser::SavePelo() { prefs().setString(CurrentPelosKey, toJson(CurrentPelo())); }

void RewardsDresser::awake() { Instance = this; }

void RewardsDresser::InstanciateSpecificRewards(const Pelo& reward, bool rival) {
    // An empty name stands for no cosmetic, so the figure gets its own hair back.
    if (reward.PeloName.empty()) return RemoveRewards(rival);
    const std::vector<std::string_view> known = knownCosmetics();
    const auto name = std::ranges::find(known, reward.PeloName);
    // Only a name from the known lists becomes an asset path; any other leaves the figure
    // unchanged.
    if (name == known.end()) {
        log::warning("No cosmetic is called \"{}\"", reward.PeloName);
        return;
    }
    const std::string path = "Rewards/" + std::string{*name};
    const Template* cosmetic = world().findTemplate(path);
    if (!cosmetic) return;
    for (const Ref<Object>& anchor : anchors(rival)) {
        if (!anchor) continue;
        // The copy carries the cosmetic's name because `showRewards` later judges by it whether
        // the hair must hide.
        Object& copy = world().instantiate(std::string{*name}, *cosmetic, anchor.get());
        copy.setLocalPosition({});
        copy.setLocalRotation({});
        copy.setLocalScale(1);
        copy.setLayer(anchor->layer());
        // Taken off before it was put on, it waits out of sight.
        copy.setActive(!hidden_.at(rival ? 1 : 0));
        if (Object* hair = anchor->parent() ? anchor->parent()->find("Hair") : nullptr)
            hair->setActive(!copy.activeSelf() || !hidesHair(*name));
        if (!reward.UseColor) continue;
        if (auto* renderer = copy.getInChildren<MeshRenderer>(); renderer && !renderer->materials.empty()) {
            // A swatch with a red of 0.8 gives a red of 0.5, and the alpha is kept.
            const Color tint = reward.Color;
            renderer->materials.front()->color = {tint.r - kHairShade, tint.g - kHairShade, tint.b - kHairShade,
                                                  tint.a};
        }
    }
}

void RewardsDresser::RemoveRewards(bool rival) {
    for (const Ref<Object>& anchor : anchors(rival)) {
        if (!anchor) continue;
        // Counting down keeps the remaining indices valid as children disappear.
        for (int child = anchor->childCount() - 1; child >= 0; --child) world().destroyNow(anchor->child(child));
        if (Object* hair = anchor->parent() ? anchor->parent()->find("Hair") : nullptr) hair->setActive(true);
    }
}

// The choice is remembered for each side, so a cosmetic built later starts out hidden or shown to
// match.
void RewardsDresser::showRewards(bool rival, bool shown) {
    hidden_.at(rival ? 1 : 0) = !shown;
    for (const Ref<Object>& anchor : anchors(rival)) {
        if (!anchor) continue;
        bool hairHidden = false;
        for (Object* child : anchor->children()) {
            child->setActive(shown);
            hairHidden = hairHidden || (shown && hidesHair(child->name));
        }
        // A head without its cosmetic wears its own hair again.
        if (Object* hair = anchor->parent() ? anchor->parent()->find("Hair") : nullptr) hair->setActive(!hairHidden);
    }
}

void PelosVestuario::awake() {
    if (!LockIcon) {
        if (Object* icon = object().find("LockIcon")) LockIcon = icon->get<Image>();
    }
}

bool PelosVestuario::won() const {
    const std::vector<std::string> rewards = RewardsDresser::wonRewards();
    return std::ranges::find(rewards, PelosName) != rewards.end();
}

void PelosVestuario::onEnable() {
    // Rewards that are won move to the front of the row, ahead of those still locked.
    if (IAmAReward && won()) object().setSiblingIndex(0);
    if (!LockIcon) return;
    if (PelosName == RewardsDresser::CurrentPeloName()) {
        LockIcon->setEnabled(true);
        LockIcon->sprite = TickVerde;
        // Colours are offered only for a worn style that is not a reward and has a name, so the
        // empty choice hides them.
        if (ColorSelector) ColorSelector->setActive(!IAmAReward && !PelosName.empty());
        return;
    }
    // Only a reward can be locked; other styles never show the padlock.
    LockIcon->setEnabled(IAmAReward && !won());
    LockIcon->sprite = Candado;
}

void PelosVestuario::Select() {
    if (IAmAReward && !won()) {
        if (WarningUnlockOnline) WarningUnlockOnline->setActive(true);
        return;
    }
    if (WarningUnlockOnline) WarningUnlockOnline->setActive(false);
    if (PelosName == RewardsDresser::CurrentPeloName()) return;
    RewardsDresser::setCurrentPeloName(PelosName);
    // A reward keeps the colours of its own material, while other styles take the chosen tint.
    RewardsDresser::CurrentPelo().UseColor = !IAmAReward;
    if (RewardsDresser::Instance) {
        RewardsDresser::Instance->RemoveRewards(false);
        RewardsDresser::Instance->InstanciateMyRewards();
    }
    if (Object* row = object().parent()) reopen(*row);
    needToSave = true;
}

void PelosVestuario::SavePelo() {
    if (!needToSave) return;
    RewardsDresser::SavePelo();
    needToSave = false;
}

void ColoresVestuario::onEnable() {
    if (Selected) Selected->setEnabled(RewardsDresser::CurrentColor() == myColor);
}

void ColoresVestuario::Select() {
    RewardsDresser::setCurrentColor(myColor);
    // The record keeps the colour even when no dresser exists, and the next tinted build applies
    // it.
    if (RewardsDresser::Instance) {
        RewardsDresser::Instance->RemoveRewards(false);
        RewardsDresser::Instance->InstanciateMyRewards();
    }
    if (Object* row = object().parent()) reopen(*row);
    // The colour belongs to the same record as the style, so it shares the save flag.
    PelosVestuario::needToSave = true;
}

} // namespace tc
