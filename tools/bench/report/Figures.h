// What the report prints: each figure beside its limit.
#pragma once

#include <string>
#include <vector>

namespace tc {

struct Figure {
    std::string what;
    double measured = 0;
    /// How the figure is printed, such as "{:.1f} ms".
    std::string format;
    double limit = 0;
    /// A most, or else a least.
    bool limitIsMost = true;

    bool passes() const { return limitIsMost ? measured <= limit : measured >= limit; }
};

/// A line printed under the figures, that tells more about one of them.
struct Detail {
    std::string what;
    std::string shown;
};

struct Report {
    std::vector<Figure> figures;
    std::vector<Detail> details;

    void add(Figure figure) { figures.push_back(std::move(figure)); }
    void note(std::string what, std::string shown) { details.push_back({std::move(what), std::move(shown)}); }
};

/// A line on standard error, to show how far the report has got.
void progress(const std::string& stage);

/// The real game program, launched as a player would, in a display of its own: its first frame, and its sleep in
/// the background.
void measureLaunches(Report& report);

/// The game played in this process, drawn in a window as the program draws it: its scenes, frames, draw calls and
/// memory; and played again without drawing, for its speed against the clock.
void measureInProcess(Report& report);

} // namespace tc
