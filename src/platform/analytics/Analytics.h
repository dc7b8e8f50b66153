// Analytics: one JSON line for each event, in a file of bounded size in the data folder. Nothing leaves the device.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tc {

class Analytics {
public:
    struct Parameter {
        std::string name;
        std::variant<int, float, double, std::string> value;
    };

    static constexpr std::string_view kFileName = "analytics.jsonl";
    /// A file that has grown to this many bytes takes the place of the one before it, and a new one is begun.
    static constexpr std::uintmax_t kFileLimit = 256'000;

    /// Keeps nothing.
    Analytics() = default;
    /// Is the one that `analytics()` answers, for as long as it lives.
    explicit Analytics(const std::string& dataFolder);
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    void logEvent(std::string_view name, const std::vector<Parameter>& parameters = {}) const;
    /// Later events carry the name too.
    void setCurrentScreen(std::string name);
    void setCollectionEnabled(bool enabled) { collecting_ = enabled; }

    enum class Dependencies { Available, FolderMissing, FileNotWritable };
    /// Whether events can be kept at all. It makes the data folder if that is missing.
    Dependencies checkAndFixDependencies() const;
    static std::string_view nameOf(Dependencies status);

private:
    std::string file_;
    std::string screen_;
    bool collecting_ = true;
};

/// Outside a running game, one that keeps nothing.
Analytics& analytics();

} // namespace tc
