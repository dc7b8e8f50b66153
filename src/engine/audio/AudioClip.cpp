/*
 * Reads the headers of a WAV file to learn its format and where its samples lie, without loading
 * them. The samples are fetched by opening the file again, so it must still be there when
 * readSamples() is called.
 */
#include "engine/audio/AudioClip.h"

#include <array>
#include <fstream>
#include <string_view>

namespace tc {

namespace {

struct ChunkHeader {
    std::array<char, 4> id;
    std::uint32_t size;

    bool is(std::string_view name) const { return std::string_view{id.data(), id.size()} == name; }
};

// Filled straight from the file, so the fields must keep the order and widths of the first 16
// bytes of a "fmt " chunk.
struct FormatChunk {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

template <class Record> bool read(std::istream& in, Record& record) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&record), sizeof record));
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::open(const std::string& file) {
    std::ifstream in{file, std::ios::binary};
    ChunkHeader chunk{};
    if (!read(in, chunk) || !chunk.is("RIFF")) return nullptr;
    in.ignore(4);

    FormatChunk format{};
    while (read(in, chunk) && !chunk.is("data")) {
        // Chunks are padded to an even length: one of 5 bytes is followed by the next after 6.
        const auto next = in.tellg() + std::streamoff{chunk.size} + std::streamoff{chunk.size % 2};
        if (chunk.is("fmt ")) read(in, format);
        in.seekg(next);
    }
    const bool playable =
        format.bitsPerSample == 16 && format.sampleRate > 0 && (format.channels == 1 || format.channels == 2);
    // The stream has failed if no "data" chunk turned up, and a format still all zeros is not
    // playable.
    if (!in || !playable) return nullptr;

    auto clip = std::make_shared<AudioClip>();
    clip->file_ = file;
    clip->channels_ = format.channels;
    clip->sampleRate_ = static_cast<int>(format.sampleRate);
    clip->dataStart_ = in.tellg();
    clip->dataBytes_ = chunk.size;
    return clip;
}

float AudioClip::length() const {
    // Two bytes a sample: 176400 bytes in stereo at 44100 Hz last one second.
    return static_cast<float>(dataBytes_) / static_cast<float>(2 * channels_ * sampleRate_);
}

std::vector<std::int16_t> AudioClip::readSamples() const {
    std::vector<std::int16_t> samples(dataBytes_ / 2);
    std::ifstream in{file_, std::ios::binary};
    in.seekg(dataStart_);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    return samples;
}

} // namespace tc
