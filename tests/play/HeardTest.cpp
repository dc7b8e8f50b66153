#include "client/ScriptedPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "support/PassAds.h"
#include "support/PreparedSave.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <fstream>
#include <numbers>

namespace tc {
namespace {

constexpr double kRate = 44100;

/// The stereo mix that the driver heard, as it wrote it.
struct Mix {
    std::vector<float> samples;

    explicit Mix(const std::string& file) {
        std::ifstream in{file, std::ios::binary};
        std::array<char, 4> id{};
        std::uint32_t size = 0;
        in.ignore(12);
        while (in.read(id.data(), 4) && in.read(reinterpret_cast<char*>(&size), 4)) {
            if (std::string_view{id.data(), 4} != "data") {
                in.ignore(size);
                continue;
            }
            samples.resize(size / sizeof(float));
            in.read(reinterpret_cast<char*>(samples.data()), size);
        }
    }

    std::int64_t frames() const { return static_cast<std::int64_t>(samples.size() / 2); }
    double at(std::int64_t frame, int side) const { return samples[static_cast<std::size_t>(frame * 2 + side)]; }
    float peak() const {
        float loudest = 0;
        for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
        return loudest;
    }
};

/// A stored sound in stereo: a mono one is the same on both sides.
struct Clip {
    std::vector<float> left;
    std::vector<float> right;

    explicit Clip(const std::string& sound) {
        const AudioClipPtr clip = AudioClip::open(assets::folder() + "/" + sound + ".wav");
        if (!clip) return;
        const std::vector<std::int16_t> stored = clip->readSamples();
        const auto channels = static_cast<std::size_t>(clip->channels());
        for (std::size_t at = 0; at + channels <= stored.size(); at += channels) {
            left.push_back(static_cast<float>(stored[at]) / 32768);
            right.push_back(static_cast<float>(stored[at + channels - 1]) / 32768);
        }
    }
};

/// Some stretch of one sound as it would be heard alone at full volume: its clip at its pitch, from where it began.
struct Part {
    Json sounding;
    std::int64_t from;
    std::int64_t to;
    std::vector<float> samples;
    /// Ended before its clip did.
    bool cut = false;

    Part(Json heard, const Clip& clip, std::int64_t first, std::int64_t last)
        : sounding(std::move(heard)), from(first), to(last) {
        const std::size_t length = clip.left.size();
        const double pitch = sounding["pitch"];
        const std::int64_t start = sounding["at"];
        for (std::int64_t frame = from; frame < to && length > 1; ++frame) {
            double along = static_cast<double>(frame - start) * pitch;
            if (sounding["loop"]) along = std::fmod(along, static_cast<double>(length));
            const auto before = static_cast<std::size_t>(along);
            if (before + 1 >= length && !sounding["loop"]) break;
            const std::size_t after = (before + 1) % length;
            const auto share = static_cast<float>(along - static_cast<double>(before));
            samples.push_back(std::lerp(clip.left[before], clip.left[after], share));
            samples.push_back(std::lerp(clip.right[before], clip.right[after], share));
        }
        to = from + static_cast<std::int64_t>(samples.size() / 2);
        cut = to == sounding["until"] && !sounding["loop"];
    }

    double seconds() const { return static_cast<double>(to - from) / kRate; }
    double at(std::int64_t frame, int side) const {
        return samples[static_cast<std::size_t>((frame - from) * 2 + side)];
    }

    float peak() const {
        float loudest = 0;
        for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
        return loudest;
    }
};

double overlap(const Part& one, const Part& other) {
    double sum = 0;
    for (std::int64_t frame = std::max(one.from, other.from); frame < std::min(one.to, other.to); ++frame) {
        for (const int side : {0, 1}) sum += one.at(frame, side) * other.at(frame, side);
    }
    return sum;
}

/// Each sound in the mix, split where the mix was changed, with the gain at which it is heard there.
struct Heard {
    Part part;
    float gain = 0;

    /// Of the volume that the game gave it. A mono sound is heard on each side at about 0.6 of it, a stereo one at
    /// about all of it; a silenced one at none.
    double share() const { return gain / part.sounding["volume"].get<double>(); }
    /// dB below full scale at its loudest.
    double level() const { return 20 * std::log10(std::max(1e-9, gain * static_cast<double>(part.peak()))); }
    std::string name() const {
        return fmt::format("{} at {:.2f} s", part.sounding["sound"].get<std::string>(),
                           static_cast<double>(part.from) / kRate);
    }
};

/// A second-order band-pass an octave wide.
class Band {
public:
    Band(double centre, double rate) {
        const double angle = 2 * std::numbers::pi * centre / rate;
        const double alpha = std::sin(angle) / (2 * std::numbers::sqrt2);
        const double norm = 1 + alpha;
        b0_ = alpha / norm;
        a1_ = -2 * std::cos(angle) / norm;
        a2_ = (1 - alpha) / norm;
    }

    double operator()(double in) {
        const double out = b0_ * (in - in2_) - a1_ * out1_ - a2_ * out2_;
        in2_ = in1_;
        in1_ = in;
        out2_ = out1_;
        out1_ = out;
        return out;
    }

private:
    double b0_, a1_, a2_;
    double in1_ = 0, in2_ = 0, out1_ = 0, out2_ = 0;
};

/// dB by which a sound stands out from the rest of the mix where it stands out most: in some octave, over some
/// twentieth of a second.
double standsOut(const Mix& mix, const Heard& sound) {
    constexpr std::int64_t kBlock = 2205;
    double best = -300;
    for (double centre = 125; centre < 16000; centre *= 2) {
        const std::int64_t blocks = (sound.part.to - sound.part.from + kBlock - 1) / kBlock;
        std::vector<double> own(static_cast<std::size_t>(blocks));
        std::vector<double> rest(static_cast<std::size_t>(blocks));
        for (const int side : {0, 1}) {
            Band ownBand{centre, kRate};
            Band restBand{centre, kRate};
            for (std::int64_t frame = sound.part.from; frame < sound.part.to; ++frame) {
                const auto block = static_cast<std::size_t>((frame - sound.part.from) / kBlock);
                const double alone = sound.gain * sound.part.at(frame, side);
                const double heard = ownBand(alone);
                const double others = restBand(mix.at(frame, side) - alone);
                own[block] += heard * heard;
                rest[block] += others * others;
            }
        }
        for (std::size_t block = 0; block < own.size(); ++block)
            best = std::max(best, 10 * std::log10(std::max(own[block], 1e-20) / std::max(rest[block], 1e-9)));
    }
    return best;
}

/// The gains at which each sound, and each stretch of a sound between `cuts`, best make up the mix together. Sounds
/// that overlap, even copies of the same one, are told apart, but copies that begin together at the same pitch are
/// one.
std::vector<Heard> hear(const Mix& mix, const Json& soundings, std::vector<std::int64_t> cuts = {}) {
    Json distinct = Json::array();
    for (const Json& sounding : soundings) {
        const auto twin = std::ranges::find_if(distinct, [&](const Json& each) {
            return each["sound"] == sounding["sound"] && each["at"] == sounding["at"] &&
                   each["pitch"] == sounding["pitch"];
        });
        if (twin == distinct.end()) {
            distinct.push_back(sounding);
        } else {
            (*twin)["volume"] = (*twin)["volume"].get<double>() + sounding["volume"].get<double>();
        }
    }

    std::map<std::string, Clip> clips;
    std::vector<Heard> heard;
    std::ranges::sort(cuts);
    for (const Json& sounding : distinct) {
        const Clip& clip = clips.try_emplace(sounding["sound"], sounding["sound"]).first->second;
        const std::int64_t until = sounding["until"];
        std::int64_t from = sounding["at"];
        for (const std::int64_t cut : cuts) {
            if (cut <= from || cut >= until) continue;
            heard.push_back({Part{sounding, clip, from, cut}});
            from = cut;
        }
        heard.push_back({Part{sounding, clip, from, until}});
    }
    std::erase_if(heard, [](const Heard& each) { return each.part.to <= each.part.from; });

    // The normal equations of least squares, solved by elimination.
    const std::size_t count = heard.size();
    std::vector<std::vector<double>> system(count, std::vector<double>(count + 1));
    for (std::size_t row = 0; row < count; ++row) {
        const Part& part = heard[row].part;
        for (std::size_t column = row; column < count; ++column)
            system[row][column] = system[column][row] = overlap(part, heard[column].part);
        for (std::int64_t frame = part.from; frame < part.to; ++frame) {
            for (const int side : {0, 1}) system[row][count] += mix.at(frame, side) * part.at(frame, side);
        }
    }
    for (std::size_t pivot = 0; pivot < count; ++pivot) {
        for (std::size_t row = pivot + 1; row < count; ++row) {
            const double factor = system[row][pivot] / system[pivot][pivot];
            for (std::size_t column = pivot; column <= count; ++column)
                system[row][column] -= factor * system[pivot][column];
        }
    }
    for (std::size_t row = count; row-- > 0;) {
        double rest = system[row][count];
        for (std::size_t column = row + 1; column < count; ++column) rest -= system[row][column] * heard[column].gain;
        heard[row].gain = static_cast<float>(rest / system[row][row]);
    }
    return heard;
}

/// Levels of the career, heard whole.
class HeardLevel : public testing::Test {
protected:
    // Where the ball's centre beats the keeper.
    static constexpr glm::vec3 kTopRight{2.95F, 1.92F, 0};
    static constexpr glm::vec3 kTopLeft{-2.95F, 1.92F, 0};

    /// How loud a sound was where it was quietest, and how far it stood out of the mix where it stood out least.
    struct Worst {
        double level = 0;
        double standing = 0;
    };

    /// Until the player can kick.
    void start(int level) {
        SaveClass save = careerSave(level - 1);
        // Past the first lessons, as a player who has come this far: the stars ask for a few goals.
        save.skillLevel = 3;
        writeSave(data, save);
        game.emplace(data, std::vector<std::string>{"--offline", "--level", std::to_string(level), "--listen", file});
        player.emplace(*game, PlayerSkill{.error = 0});
        passAdsUntil(*game, "ready");
    }

    /// The frame of the mix that is being heard now.
    std::int64_t now() { return game->run("heard")["frames"]; }

    template <class How> void kick(glm::vec3 target, How how) {
        player->kickAt(target, how);
        game->ask("until 8 ready");
    }
    bool playing() { return !game->state()["level"]["gameDone"]; }

    /// Pauses, flips these switches and plays on. Answers when each was flipped.
    std::vector<std::int64_t> flip(const std::vector<std::string>& switches) {
        game->tap("Economy/TopBar/Settings");
        std::vector<std::int64_t> flipped;
        for (const std::string& name : switches) {
            game->tap("Pause/Panel/Audio/" + name);
            flipped.push_back(now());
        }
        game->tap("Pause/Panel/Resume");
        return flipped;
    }

    /// Ends the run, and works out what was heard.
    std::vector<Heard> listen(std::vector<std::int64_t> cuts = {}) {
        const Json soundings = game->run("heard")["soundings"];
        EXPECT_EQ(game->quit(), 0);
        mix.emplace(file);
        return hear(*mix, soundings, std::move(cuts));
    }

    /// Ends the run. Every sound that began was heard at about its volume, and stood out of the rest somewhere.
    std::map<std::string, Worst> expectEachHeard() {
        std::map<std::string, Worst> worst;
        for (const Heard& sound : listen()) {
            // A sound cut off within a few frames by another sounding of its own can hardly be told from that one.
            if (sound.part.cut && sound.part.seconds() < 0.1) continue;
            EXPECT_GE(sound.share(), 0.3) << sound.name() << " is hardly heard";
            const double standing = standsOut(*mix, sound);
            EXPECT_GT(standing, -10) << sound.name() << " is drowned by the rest";
            const auto [each, first] = worst.try_emplace(sound.part.sounding["sound"], sound.level(), standing);
            each->second = {std::min(each->second.level, sound.level()), std::min(each->second.standing, standing)};
        }
        EXPECT_LT(mix->peak(), 1) << "the mix clips";
        return worst;
    }

    ScratchFolder data;
    std::string file = data.path() + "/mix.wav";
    std::optional<TestGame> game;
    std::optional<ScriptedPlayer> player;
    std::optional<Mix> mix;
};

TEST_F(HeardLevel, EachEventIsHeardAtItsVolumeOverTheRestAndTheWholeMixStaysBelowFullScale) {
    // A free kick past a wall and a keeper: a goal, a save, the bar, the wall and a goal again.
    start(4);
    kick(kTopRight, Route::Any);
    kick({0, 1.2F, 0}, Route::Over);
    kick({1.5F, 2.44F, 0}, StrokeShape{});
    const Json wall = game->state()["targets"]["wall"][0];
    kick({wall[0].get<float>(), 1.2F, wall[2].get<float>()}, StrokeShape{});
    kick(kTopLeft, Route::Any);
    // Three stars spin the prize wheel before the result is counted.
    if (game->ask("until 12 shown PrizeWheel/Buttons/Collect")["ok"]) {
        game->run("wait 0.5");
        game->tap("PrizeWheel/Buttons/Collect", 30);
    }
    game->run("until 30 shown Result/Panel/Collect");
    game->run("wait 0.5");
    game->tap("Result/Panel/Collect");
    passAdsUntil(*game, "scene Home");
    game->run("wait 1");

    const auto worst = expectEachHeard();
    for (const char* event : {"Sounds/click",
                              "Sounds/window",
                              "Sound/BG_Football_Menu",
                              "Sound/BG_Football_Fast",
                              "Sound/BG_crowd",
                              "Sound/new_turn",
                              "Sound/shoot",
                              "Sound/goalkeeper_catch",
                              "Sound/ball_hit_bar",
                              "Sound/post_ring",
                              "Sound/ball_out",
                              "Sound/ball_hit_player_wall",
                              "Sound/ball_hit_net",
                              "Sound/ball_hit_goal_extra_signal",
                              "Sound/points100",
                              "Sound/whistle",
                              "Sound/crowd_goal",
                              "Sound/crowd_out",
                              "Sounds/career/star",
                              "Sounds/career/count",
                              "Sounds/career/victory",
                              "Sounds/career/chest",
                              "Sounds/coin"}) {
        EXPECT_TRUE(worst.contains(event)) << event << " never sounded";
    }
    fmt::print("Peak {:.1f} dBFS over {:.1f} s. Each sound at its quietest, and where it least stands out:\n",
               20 * std::log10(mix->peak()), static_cast<double>(mix->frames()) / kRate);
    for (const auto& [sound, each] : worst)
        fmt::print("  {:<34} {:6.1f} dBFS {:6.1f} dB\n", sound, each.level, each.standing);
}

TEST_F(HeardLevel, TheBoxesTheHoopsAndADefeatAreHeardToo) {
    std::map<std::string, Worst> worst;
    for (const int level : {7, 9}) {
        start(level);
        while (playing()) {
            player->kickWell();
            game->ask("until 8 ready");
        }
        game->run("wait 3");
        worst.merge(expectEachHeard());
    }
    start(3);
    while (playing()) kick({1, 4.5F, 0}, StrokeShape{});
    game->tap("Continue/Panel/No");
    game->run("wait 3");
    worst.merge(expectEachHeard());
    for (const char* event : {"Sound/crate", "Sound/hoop", "Sounds/career/defeat"})
        EXPECT_TRUE(worst.contains(event)) << event << " never sounded";
}

TEST_F(HeardLevel, EachSwitchSilencesItsOwnGroupAndNoOther) {
    // Two goals are not yet three stars here.
    start(47);
    const std::int64_t musicOff = flip({"Music"}).front();
    kick(kTopRight, Route::Any);
    const auto flipped = flip({"Music", "Sounds"});
    const std::int64_t musicOn = flipped.front();
    const std::int64_t soundsOff = flipped.back();
    kick(kTopRight, Route::Any);
    // The switches hold in the next scene too.
    game->tap("Economy/TopBar/Settings");
    game->tap("Pause/Panel/GiveUp");
    passAdsUntil(*game, "scene Home");
    game->run("wait 2");
    const std::int64_t end = now();

    std::map<std::string, int> checked;
    for (const Heard& sound : listen({musicOff, musicOn, soundsOff, end})) {
        const std::int64_t from = sound.part.from;
        if (from < musicOff || (from >= musicOn && from < soundsOff) || from >= end) continue;
        const std::string group = sound.part.sounding["group"];
        const bool silenced = group == (from < musicOn ? "music" : "effects");
        if (silenced) {
            EXPECT_LT(sound.share(), 0.01) << sound.name() << " is heard with its switch off";
        } else {
            EXPECT_GE(sound.share(), 0.3) << sound.name() << " is silenced by the other switch";
        }
        ++checked[fmt::format("{} {}", group, silenced ? "off" : "on")];
        ++checked[sound.part.sounding["sound"]];
    }
    for (const char* kind : {"music off", "effects on", "music on", "effects off", "Sound/BG_Football_Menu"})
        EXPECT_GT(checked[kind], 0) << "nothing heard of " << kind;
}

} // namespace
} // namespace tc
