// A stored sound: 16-bit PCM in a WAV file. Its samples are read only when it is first heard.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tc {

class AudioClip {
public:
    /// Null when the file is missing or of another kind.
    static std::shared_ptr<AudioClip> open(const std::string& file);

    const std::string& file() const { return file_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    /// Seconds.
    float length() const;
    std::vector<std::int16_t> readSamples() const;

private:
    std::string file_;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::int64_t dataStart_ = 0;
    std::uint32_t dataBytes_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace tc
