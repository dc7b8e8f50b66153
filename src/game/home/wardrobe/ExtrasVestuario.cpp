/*
 * Runs the buttons of the two families of extras, where each button stands for one id and works on
 * its family's shared record. A tap shows the id on the model, and wears it as well when it is
 * owned; a purchase adds the viewed id to the record and wears it. After either, the row is
 * switched off and on so that its buttons redraw from the record, which must therefore change
 * first. Wearing only marks the record for a later save, while a purchase writes it at once.
 */
#include "game/home/wardrobe/ExtrasVestuario.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/backend/PlayfabLogger.h"
#include "game/core/DataSaver.h"
#include "game/home/menus/TopBarControl.h"
#include "game/worldcup/GameManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/Preferences.h"

namespace tc {

namespace {

constexpr float kBlendSeconds = 0.2F;

} // namespace

// Parsed once and then kept, so callers edit the same object in place and nothing reaches the
// preferences until a save.
Adquisitions& ExtrasFamily::record() {
    if (!record_) record_ = readAdquisitions(prefs().getString(key), count);
    return *record_;
}

void ExtrasFamily::save() { prefs().setString(key, toJson(record())); }

void ExtrasFamily::savePoint() {
    if (!needToSave) return;
    save();
    needToSave = false;
}

void ExtrasButton::awake() {
    if (!LockIcon) {
        if (Object* icon = object().find("LockIcon")) LockIcon = icon->get<Image>();
    }
}

void ExtrasButton::onEnable() {
    const Adquisitions& record = family_.record();
    if (!LockIcon) return;
    if (id == record.idSelected) {
        LockIcon->setEnabled(true);
        LockIcon->sprite = TickVerde;
        family_.idViewing = id;
        shownWorn();
        return;
    }
    LockIcon->setEnabled(!record.owns(id));
    LockIcon->sprite = Candado;
}

// Only the worn id's button acts here: it ends a preview that was left on the model and points the
// viewing id back at the worn one.
void ExtrasButton::onDisable() {
    if (id != family_.record().idSelected) return;
    hiddenWorn();
    family_.idViewing = id;
}

void ExtrasButton::refreshSiblings() const {
    // A hidden row is left alone, since switching it on could open it; its buttons redraw when
    // they next appear.
    Object* row = object().parent();
    if (!row || !row->activeInHierarchy()) return;
    row->setActive(false);
    row->setActive(true);
}

void ExtrasButton::Select() {
    tapped();
    // A repeated tap on the id in view gets no further than `tapped`.
    if (id == family_.idViewing) return;
    family_.idViewing = id;
    show();
    Adquisitions& record = family_.record();
    const bool owned = record.owns(id);
    if (BuyPanel) BuyPanel->setActive(!owned);
    if (!owned) return;
    record.idSelected = id;
    refreshSiblings();
    family_.needToSave = true;
}

void ExtrasButton::PurchaseSelected() {
    Adquisitions& record = family_.record();
    const int wanted = family_.idViewing;
    if (record.owns(wanted) || wanted < 0 || wanted >= family_.count) {
        log::warning("{} {} is not for sale", family_.key, wanted);
        return;
    }
    DataSaver& player = *DataSaver::instance;
    // With 2999 diamonds a kit at 3000 is refused, and nothing in the record has changed yet.
    if (player.diamonds < static_cast<float>(family_.price)) {
        if (DiamondsButton) DiamondsButton->click();
        return;
    }
    record.idsUnlocked.push_back(wanted);
    record.idSelected = wanted;
    family_.save();
    family_.needToSave = false;
    player.diamonds -= static_cast<float>(family_.price);
    player.SaveData();
    TopBarControl::UpdateTopBar(true);
    if (BuyPanel) BuyPanel->setActive(false);
    refreshSiblings();
    if (PlayfabLogger::Instance) PlayfabLogger::Instance->SyncUserData();
    analytics().logEvent(family_.event);
}

ExtrasFamily& PremiumVestuario::family() {
    static ExtrasFamily kits{PremiumAdquisitionKey, kKits, precioPremium, "PremiumEquipPurchased"};
    return kits;
}

void PremiumVestuario::dress(int kit) const {
    // As the game closes, the page may hide after the keeper of the kits is gone: there is no one left to dress.
    if (!GameManager::Instance()) return;
    const auto& kits = gameManager().equipacionPremium;
    // A kit outside the list, or one without a shirt texture, leaves the models as they are.
    if (kit < 0 || kit >= std::ssize(kits) || !kits[kit].Camiseta) return;
    for (const auto& model : models) {
        const std::array textures{kits[kit].Camiseta, kits[kit].Pantalones, kits[kit].Calcetines};
        for (std::size_t part = 0; part < model.size(); ++part) {
            if (model.at(part)) model.at(part)->texture = textures.at(part);
        }
    }
}

ExtrasFamily& VictoriaVestuario::family() {
    static ExtrasFamily dances{VictoriasAdquisitionKey, kDances, precioVictorias, "BailePurchased"};
    return dances;
}

void VictoriaVestuario::tapped() {
    if (PlayerAnimator) PlayerAnimator->crossFade(std::to_string(id), kBlendSeconds);
}

void VictoriaVestuario::shownWorn() { tapped(); }

void VictoriaVestuario::hiddenWorn() {
    if (PlayerAnimator && PlayerAnimator->activeAndEnabled()) PlayerAnimator->crossFade("Idle", kBlendSeconds);
}

} // namespace tc
