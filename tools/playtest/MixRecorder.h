// Hears the game through the loopback: writes its whole mix to a WAV file, and notes each sound as it begins.
#pragma once

#include "engine/audio/Mixer.h"

#include <nlohmann/json_fwd.hpp>

#include <fstream>
#include <optional>

namespace tc {

class MixRecorder {
public:
    /// Stereo 32-bit float at `Mixer::kLoopbackRate`, so that a mix beyond full scale shows as it is.
    explicit MixRecorder(const std::string& file);
    ~MixRecorder();
    MixRecorder(const MixRecorder&) = delete;
    MixRecorder& operator=(const MixRecorder&) = delete;

    /// After each frame of `seconds`.
    void hear(double seconds);
    /// Each sound that began: its asset, its group, whether it loops, its volume and pitch, the frame of the file
    /// where it begins, and the one where it had ended, when it has.
    nlohmann::ordered_json soundings() const;

private:
    struct Sounding {
        std::string sound;
        AudioGroup group;
        bool loop;
        float volume;
        float pitch;
        std::int64_t at;
        std::optional<std::int64_t> until;
    };

    void writeHeader();

    std::ofstream out_;
    /// What was sounding after the last frame, and what each is in `soundings_`.
    std::vector<std::pair<std::shared_ptr<Voice>, std::size_t>> sounding_;
    std::vector<Sounding> soundings_;
    std::vector<float> buffer_;
    std::int64_t frames_ = 0;
    double due_ = 0;
};

} // namespace tc
