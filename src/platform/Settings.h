// What whoever runs the game can set, in one TOML file or by flags. `content/settings.toml` explains each one.
#pragma once

#include "engine/core/Math.h"
#include "platform/ServiceMode.h"

#include <optional>
#include <string>
#include <string_view>

namespace tc {

struct Settings {
    /// Empty for the user's own, by the XDG convention.
    std::string dataFolder;
    bool developer = false;
    /// With `developer`: every start gives the current stage this many level slots, passed with these stars at this
    /// skill level. 0 leaves the progress alone.
    int refillLevels = 0;
    int refillStars = 3;
    int refillSkill = 0;

    Size windowSize{540, 960};

    int splashSeconds = 2;
    std::string mainScene = "Home";
    std::string privacySite = "https://topcorner.example";
    /// "host" or "host:port"; empty goes by the device's clock.
    std::string timeServer = "pool.ntp.org";

    /// Empty to run the server inside the game.
    std::string serverUrl;
    /// 0 for the port of the server's address.
    int roomsPort = 0;
    bool allowPlainHttp = false;
    /// Empty for the system's authorities.
    std::string trustedCertificate;

    ServiceMode adsMode = ServiceMode::Works;
    std::string adAppId;
    std::string adInterstitialId;
    std::string adRewardedId;
    std::string adBannerId;
    /// Real seconds from one interstitial to the next, and from the first start on a device to the first one.
    int adInterstitialGapSeconds = 120;
    int adFirstLaunchQuietSeconds = 180;
    ServiceMode storeMode = ServiceMode::Works;
    ServiceMode shareMode = ServiceMode::Works;

    /// Where a social player's progress from before may be found, for the download that reads it. Empty for none.
    std::string webDatabaseUrl;
    std::string webDatabaseFolder = "tolvacup/";
    std::string webDatabaseHost;
    std::string webDatabaseUser;
    std::string webDatabasePassword;
    std::string webDatabaseName;

    std::string storePage;
    /// A PNG to go with a share of the game. Empty for the game's own.
    std::string sharePicture;
    std::string packageId;
    std::string hoopsGamePage;
    std::string racingGamePage;
};

/// Those of the running game.
Settings& settings();

/// The defaults, changed by what `file` says. Anything wrong with the file is a `FatalError` that names it.
Settings readSettings(const std::string& file);
/// `$XDG_CONFIG_HOME/topcorner/settings.toml`, if there is such a file.
std::optional<std::string> usersSettingsFile();

/// A screen size such as "540x960".
std::optional<Size> parseSize(std::string_view text);

} // namespace tc
