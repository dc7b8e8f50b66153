/*
 * Reads a TOML file into a Settings object by way of one table, fieldsOf, which maps each dotted
 * name to a pointer to the member it fills. readSettings starts from the defaults and has apply
 * walk the parsed tables; Assign checks each value and stores it, or answers what was wanted,
 * which becomes a FatalError with file and line. The running game's values live apart in
 * settings(), and reading a file does not change them. A new setting needs a member in Settings
 * and a line in fieldsOf.
 */
#include "platform/Settings.h"

#include "engine/core/Fault.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <charconv>
#include <filesystem>
#include <map>
#include <variant>

namespace tc {

namespace {

/// A whole number that names a TCP or UDP port.
struct PortField {
    // The wrapper gives ports a type of their own; as a bare int* they would go to the overload
    // that checks no range.
    int* number;
};

using Field = std::variant<std::string*, bool*, int*, PortField, Size*, ServiceMode*>;
using Fields = std::map<std::string, Field>;

// The pointers reach into `all`, so the map must not be used after that object is gone. A value
// whose name is not listed here is refused by apply.
Fields fieldsOf(Settings& all) {
    return {
        {"data_folder", &all.dataFolder},
        {"developer", &all.developer},
        {"refill.levels", &all.refillLevels},
        {"refill.stars", &all.refillStars},
        {"refill.skill", &all.refillSkill},
        {"window.size", &all.windowSize},
        {"startup.splash_seconds", &all.splashSeconds},
        {"startup.main_scene", &all.mainScene},
        {"startup.privacy_site", &all.privacySite},
        {"time.server", &all.timeServer},
        {"server.url", &all.serverUrl},
        {"server.rooms_port", PortField{&all.roomsPort}},
        {"server.allow_plain_http", &all.allowPlainHttp},
        {"server.trusted_certificate", &all.trustedCertificate},
        {"ads.mode", &all.adsMode},
        {"ads.app_id", &all.adAppId},
        {"ads.interstitial_id", &all.adInterstitialId},
        {"ads.rewarded_id", &all.adRewardedId},
        {"ads.banner_id", &all.adBannerId},
        {"ads.interstitial_gap_seconds", &all.adInterstitialGapSeconds},
        {"ads.first_launch_quiet_seconds", &all.adFirstLaunchQuietSeconds},
        {"store.mode", &all.storeMode},
        {"web_database.url", &all.webDatabaseUrl},
        {"web_database.folder", &all.webDatabaseFolder},
        {"web_database.host", &all.webDatabaseHost},
        {"web_database.user", &all.webDatabaseUser},
        {"web_database.password", &all.webDatabasePassword},
        {"web_database.name", &all.webDatabaseName},
        {"share.mode", &all.shareMode},
        {"links.store_page", &all.storePage},
        {"links.share_picture", &all.sharePicture},
        {"links.package_id", &all.packageId},
        {"links.hoops_game", &all.hoopsGamePage},
        {"links.racing_game", &all.racingGamePage},
    };
}

std::optional<ServiceMode> parseMode(std::string_view name) {
    if (name == "works") return ServiceMode::Works;
    if (name == "fails") return ServiceMode::Fails;
    if (name == "stalls") return ServiceMode::Stalls;
    return std::nullopt;
}

/// Stores a value in a field, or answers what the field takes.
struct Assign {
    const toml::node& node;

    // Null means that the value was stored. Otherwise the field keeps what it had, and the text
    // returned completes the error message "must be ...".
    template <class Value>
    static const char* store(Value* field, const std::optional<Value>& value, const char* wanted) {
        if (value) *field = *value;
        return value ? nullptr : wanted;
    }

    const char* operator()(std::string* field) const {
        // value_exact converts nothing, so a bare 5 is refused here and does not become a text.
        return store(field, node.value_exact<std::string>(), "a text in quotes");
    }
    const char* operator()(bool* field) const { return store(field, node.value_exact<bool>(), "true or false"); }
    const char* operator()(int* field) const {
        // The type is checked first because node.value converts: without it 2.0 would pass as 2. A
        // number too large for an int gives no value and is refused as well.
        return store(field, node.is_integer() ? node.value<int>() : std::nullopt, "a whole number");
    }
    const char* operator()(PortField field) const {
        const std::optional<int> number = node.is_integer() ? node.value<int>() : std::nullopt;
        // 1 and 65535 pass, 0 and 65536 do not. In a file, the default 0 of roomsPort is therefore
        // had by leaving the line out.
        return store(field.number, number && *number >= 1 && *number <= 65535 ? number : std::nullopt,
                     "a port number from 1 to 65535");
    }
    const char* operator()(ServiceMode* field) const {
        return store(field, parseMode(node.value_or("")), R"("works", "fails" or "stalls")");
    }
    const char* operator()(Size* field) const {
        return store(field, parseSize(node.value_or("")), "a size such as \"540x960\"");
    }
};

// Calls itself for nested tables, with the path so far in `prefix`: `size` under `[window]` is
// looked up as "window.size".
void apply(const toml::table& table, const std::string& prefix, const Fields& fields, const std::string& file) {
    for (const auto& [key, node] : table) {
        const std::string name = prefix + std::string{key.str()};
        const auto field = fields.find(name);
        const std::string where = fmt::format("{}, line {}", file, node.source().begin.line);
        // Known names are tried before tables, so a table written where a value belongs is
        // reported as a wrong value of that setting.
        if (field != fields.end()) {
            // The variant's pointer type picks the overload of Assign, and with it the check.
            const char* wanted = std::visit(Assign{node}, field->second);
            if (wanted) throw FatalError{fmt::format("{}: {} must be {}", where, name, wanted)};
        } else if (node.is_table()) {
            apply(*node.as_table(), name + '.', fields, file);
        } else {
            throw FatalError{fmt::format("{}: there is no setting named {}", where, name)};
        }
    }
}

} // namespace

Settings& settings() {
    // Built with the defaults at the first call. Callers get a reference, so a change made through
    // it is seen by all of them.
    static Settings current;
    return current;
}

Settings readSettings(const std::string& file) {
    Settings read;
    try {
        apply(toml::parse_file(file), {}, fieldsOf(read), file);
    } catch (const toml::parse_error& problem) {
        const auto line = problem.source().begin.line;
        throw FatalError{
            fmt::format("{}{}: {}", file, line > 0 ? fmt::format(", line {}", line) : "", problem.description())};
    }
    return read;
}

std::optional<std::string> usersSettingsFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // A variable that is set but empty counts as unset. With only HOME=/home/player the file is
    // /home/player/.config/topcorner/settings.toml.
    const std::string folder = config && *config ? config : fmt::format("{}/.config", home ? home : "");
    const std::string file = folder + "/topcorner/settings.toml";
    std::error_code ignored;
    // With an error code, exists does not throw for a folder that cannot be read; that counts as
    // no file.
    return std::filesystem::exists(file, ignored) ? std::optional{file} : std::nullopt;
}

std::optional<Size> parseSize(std::string_view text) {
    // Answers 0 for a side that is refused. The end check turns down "960px", and a number too
    // large for an int leaves value at 0, which is below the 100 required.
    const auto side = [](std::string_view digits) {
        int value = 0;
        const auto result = std::from_chars(digits.begin(), digits.end(), value);
        return result.ptr == digits.end() && value >= 100 && value <= 8000 ? value : 0;
    };
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    // "540x960" is cut at index 3 into 540 and 960. A second x would fall into the second side and
    // fail there.
    const Size size{side(text.substr(0, cross)), side(text.substr(cross + 1))};
    return size.x > 0 && size.y > 0 ? std::optional{size} : std::nullopt;
}

} // namespace tc
