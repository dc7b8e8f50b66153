/*
 * Records what the game's mixer plays into a WAV file and keeps a list of which sounds began and
 * ended when. hear() is called once per frame, after the game has run it: it compares the voices
 * with those of the last call, then pulls that frame's samples and writes them. Both records share
 * frames_, the number of sample frames written so far, so a time in the list is a position in the
 * file.
 */
#include "MixRecorder.h"

#include "engine/assets/Assets.h"
#include "engine/core/Fault.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

constexpr std::uint16_t kChannels = 2;
constexpr std::uint16_t kFloatEncoding = 3;
constexpr std::uint32_t kBytesPerFrame = kChannels * sizeof(float);

// Writes the value's bytes as they lie in memory, so the argument's type decides the width of the
// field. Callers therefore spell it out.
template <class Value> void put(std::ostream& out, Value value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

/// "Sound/shoot" for the file of that asset.
std::string assetOf(const AudioClip& clip) {
    std::string name = clip.file();
    const std::string& folder = assets::folder();
    // The slash is part of the test, so a folder whose name merely begins alike is left alone.
    if (name.starts_with(folder + "/")) name.erase(0, folder.size() + 1);
    if (name.ends_with(".wav")) name.resize(name.size() - 4);
    return name;
}

} // namespace

MixRecorder::MixRecorder(const std::string& file) : out_(file, std::ios::binary) {
    if (!out_) throw FatalError{"cannot write " + file};
    // Holds the header's place with a length of 0, as the length is not known yet.
    writeHeader();
}

MixRecorder::~MixRecorder() {
    // The header has the same size each time, so it can be written over the first one without
    // touching the samples.
    out_.seekp(0);
    writeHeader();
}

void MixRecorder::writeHeader() {
    const auto dataBytes = static_cast<std::uint32_t>(frames_ * kBytesPerFrame);
    out_.write("RIFF", 4);
    // The 38 are the bytes after this field that are not samples: 4 for "WAVE", 26 for the format
    // chunk and 8 for the head of the data chunk. With 100 frames of 8 bytes the field says 838.
    put(out_, std::uint32_t{38 + dataBytes});
    out_.write("WAVEfmt ", 8);
    put(out_, std::uint32_t{18});
    put(out_, kFloatEncoding);
    put(out_, kChannels);
    put(out_, std::uint32_t{Mixer::kLoopbackRate});
    put(out_, std::uint32_t{Mixer::kLoopbackRate * kBytesPerFrame});
    put(out_, static_cast<std::uint16_t>(kBytesPerFrame));
    put(out_, std::uint16_t{32});
    put(out_, std::uint16_t{0});
    out_.write("data", 4);
    put(out_, dataBytes);
}

void MixRecorder::hear(double seconds) {
    // What began in this frame is first heard in the samples that follow it.
    std::vector<std::pair<std::shared_ptr<Voice>, std::size_t>> sounding;
    for (const auto& voice : mixer().voices()) {
        const auto known = std::ranges::find(sounding_, voice, &decltype(sounding)::value_type::first);
        if (known != sounding_.end()) {
            sounding.push_back(*known);
            continue;
        }
        // The index into soundings_ is kept, not a pointer, because that list grows and may move.
        sounding.emplace_back(voice, soundings_.size());
        soundings_.push_back(
            {assetOf(*voice->clip), voice->group, voice->loop, voice->volume, voice->pitch, frames_, std::nullopt});
    }
    // A voice that was there last time and is gone now ended where the samples written so far end.
    for (const auto& [voice, index] : sounding_) {
        if (std::ranges::find(sounding, voice, &decltype(sounding)::value_type::first) == sounding.end())
            soundings_[index].until = frames_;
    }
    sounding_ = std::move(sounding);

    // The fraction left over is carried on, so rounding does not add up. If a frame called for
    // 733.5 samples, the calls would take 733 and 734 in turn.
    due_ += seconds * Mixer::kLoopbackRate;
    const auto frames = static_cast<std::int64_t>(std::floor(due_));
    due_ -= static_cast<double>(frames);
    buffer_.resize(static_cast<std::size_t>(frames) * kChannels);
    mixer().listen(buffer_);
    out_.write(reinterpret_cast<const char*>(buffer_.data()),
               static_cast<std::streamsize>(buffer_.size() * sizeof(float)));
    frames_ += frames;
}

nlohmann::ordered_json MixRecorder::soundings() const {
    auto all = nlohmann::ordered_json::array();
    for (const auto& [sound, group, loop, volume, pitch, at, until] : soundings_) {
        all.push_back({{"sound", sound},
                       {"group", group == AudioGroup::Music ? "music" : "effects"},
                       {"loop", loop},
                       {"volume", volume},
                       {"pitch", pitch},
                       {"at", at},
                       {"until", until.value_or(frames_)}});
    }
    return {{"soundings", all}, {"frames", frames_}};
}

} // namespace tc
