/*
 * Puts a team's flag and localized name on whichever of its two widgets are set; the colour
 * applies to the name only.
 */
#include "game/worldcup/TeamLabel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Localization.h"
#include "game/worldcup/GameManager.h"

namespace tc {

void TeamLabel::show(int key, Color nameColor) const {
    const TeamInfo& team = gameManager().team(key);
    if (flag) flag->sprite = team.bandera;
    if (!name) return;
    name->text = localized(team.name);
    name->color = nameColor;
}

} // namespace tc
