#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tc {

inline double steadyMilliseconds() {
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now().time_since_epoch()}.count();
}

/// `share` is 0.99 for the 99th percentile.
inline double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    const auto at = samples.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, at);
    return *at;
}

/// The most memory that a process has held so far.
inline double peakMegabytes(int pid) {
    std::ifstream status{"/proc/" + std::to_string(pid) + "/status"};
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// What the scheduler says of a process's threads so far: how long they ran, and how long they were ready to run but
/// waited for a core.
struct Schedule {
    double runMilliseconds = 0;
    double waitMilliseconds = 0;
};

inline Schedule schedule(int pid) {
    Schedule total;
    std::error_code missing;
    for (const auto& task : std::filesystem::directory_iterator{"/proc/" + std::to_string(pid) + "/task", missing}) {
        std::ifstream stat{task.path() / "schedstat"};
        double run = 0;
        double wait = 0;
        stat >> run >> wait;
        total.runMilliseconds += run / 1e6;
        total.waitMilliseconds += wait / 1e6;
    }
    return total;
}

} // namespace tc
