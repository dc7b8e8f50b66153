// The ranking window of the online panel, and the windows that a new season opens over the panel.
#pragma once

namespace tc {

class Button;
class MundialOnlineHome;

/// `open` shows it.
void addLeaderboards(MundialOnlineHome& online, Button& open);
/// The new season, the country's cosmetic and the player's bundle. They wait for the panel to show.
void addSeasonWindows(MundialOnlineHome& online);

} // namespace tc
