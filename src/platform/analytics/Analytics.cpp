/*
 * Appends events to a file in the data folder, one JSON line each, with the time, the current
 * screen and the parameters. analytics() answers the instance last built with a folder, or else a
 * mute one whose empty path makes logEvent return at once.
 */
#include "platform/analytics/Analytics.h"

#include "engine/scene/Time.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace tc {

namespace {

Analytics* current = nullptr;

// Runs before each write, so the last line may carry a file past the limit. The rename replaces an
// earlier .old file, which leaves two files at most; if it fails, writing goes on in the full one.
void rotateIfFull(const std::string& file) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    if (!missing && size >= Analytics::kFileLimit) std::filesystem::rename(file, file + ".old", missing);
}

} // namespace

Analytics& analytics() {
    static Analytics mute;
    return current ? *current : mute;
}

Analytics::Analytics(const std::string& dataFolder) : file_(std::filesystem::path{dataFolder} / kFileName) {
    current = this;
}

Analytics::~Analytics() {
    // A newer instance may have taken over, and the end of an older one must not unset it.
    if (current == this) current = nullptr;
}

void Analytics::logEvent(std::string_view name, const std::vector<Parameter>& parameters) const {
    if (file_.empty() || !collecting_) return;
    using Json = nlohmann::ordered_json;
    Json values = Json::object();
    for (const Parameter& each : parameters) {
        std::visit([&](const auto& value) { values[each.name] = value; }, each.value);
    }
    const Json line{{"time", static_cast<std::int64_t>(Time::deviceUtc())},
                    {"event", name},
                    {"screen", screen_},
                    {"parameters", values}};
    rotateIfFull(file_);
    // A nickname may hold anything, so what is not UTF-8 is replaced.
    std::ofstream{file_, std::ios::app} << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

void Analytics::setCurrentScreen(std::string name) {
    // The name is set first, so the screen_view event already carries the new screen.
    screen_ = std::move(name);
    logEvent("screen_view");
}

Analytics::Dependencies Analytics::checkAndFixDependencies() const {
    const std::filesystem::path folder = std::filesystem::path{file_}.parent_path();
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (!std::filesystem::is_directory(folder, failed)) return Dependencies::FolderMissing;
    // Opening for append creates a missing file and leaves the lines of an existing one alone.
    return std::ofstream{file_, std::ios::app}.good() ? Dependencies::Available : Dependencies::FileNotWritable;
}

std::string_view Analytics::nameOf(Dependencies status) {
    switch (status) {
    case Dependencies::Available: return "Available";
    case Dependencies::FolderMissing: return "FolderMissing";
    case Dependencies::FileNotWritable: return "FileNotWritable";
    }
    return "Unknown";
}

} // namespace tc
