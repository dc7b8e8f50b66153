/*
 * Exercises the services the rest of the game leans on: hearts that refill with time, reminders,
 * network time, the scene loader, singletons, sound, and helpers for values and text. Tests that
 * need a player write a save first and then start the player from it, because catching up on lost
 * time happens during that start. Time away is simulated by entering the background and leaving it
 * with a number of seconds, so nothing really waits.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "game/core/AudioDisabler.h"
#include "game/core/AudioManager.h"
#include "game/core/GlobalDateTime.h"
#include "game/core/dev/GamePersistentData.h"
#include "game/core/extensions/Collections.h"
#include "game/core/extensions/Numbers.h"
#include "game/core/extensions/Objects.h"
#include "game/core/extensions/Strings.h"
#include "platform/device/Notifications.h"
#include "platform/device/TimeServer.h"
#include "scenes/startup/LoadingScreen.h"
#include "support/PlayerTest.h"
#include "support/PreparedSave.h"

#include <gmock/gmock.h>

namespace tc {
namespace {

using testing::ElementsAre;

class CoreServices : public PlayerTest {
protected:
    // Puts the hearts' clock the given seconds into the past, saves that and starts the player
    // from it. A negative number puts the clock in the future.
    DataSaver& startWithHearts(int hearts, double secondsOnTheClock) {
        SaveClass save;
        save.hearts = static_cast<float>(hearts);
        save.energy = {(GlobalDateTime::GetOnlineDateTime() - secondsOnTheClock).calendar(), hearts};
        writeSave(data, save);
        return startPlayer();
    }

    // The explicit UpdateTime settles the hearts for the time away before the caller looks at
    // them.
    void leaveFor(double seconds) {
        engine.enterBackground();
        engine.leaveBackground(seconds);
        runFrames();
        DataSaver::instance->energy.UpdateTime();
    }

    const log::Capture log;
};

TEST_F(CoreServices, HeartsCatchUpAtTheHandOver) {
    struct Case {
        int before, secondsAgo, after, nextIn;
    };
    // A heart takes 900 seconds. After 2750 seconds three hearts are due and 50 seconds carry
    // over, leaving 850 to the next. Three days are worth 288 hearts but stop at 10, while 60
    // hearts, already above full, are not cut down. A clock set in the future costs no hearts; it
    // only lengthens the wait.
    for (const Case& each : {Case{3, 2700, 6, 900}, Case{3, 2750, 6, 850}, Case{4, 1000, 5, 800}, Case{0, 890, 0, 10},
                             Case{3, 259'200, 10, 900}, Case{60, 5000, 60, 900}, Case{3, -101, 3, 1000}}) {
        const DataSaver& player = startWithHearts(each.before, each.secondsAgo);
        EXPECT_EQ(player.hearts, each.after) << each.secondsAgo;
        EXPECT_EQ(player.energy.GetTimeToRecharge(), each.nextIn) << each.secondsAgo;
        EXPECT_EQ(readSave(data).hearts, each.after);
    }
}

TEST_F(CoreServices, TheClockStartsWheneverTheHeartsLeaveFull) {
    for (const bool told : {true, false}) {
        for (const int full : {10, 13}) {
            // The old clock is 50,000 seconds behind. If it were still used when the hearts drop
            // to 7, the absence would refill them at once.
            DataSaver& player = startWithHearts(full, 50'000);
            player.hearts = 7;
            // The drop must be noticed either way: reported directly, or found by the frames that
            // follow.
            told ? player.heartsChanged() : runFrames();
            leaveFor(600);
            EXPECT_EQ(player.hearts, 7);
            // Three missing hearts take 2700 seconds, of which 600 have passed.
            EXPECT_EQ(player.energy.GetTimeToFullCharge(), 2100);

            player.hearts = 8;
            player.heartsChanged();
            leaveFor(300);
            // 600 and 300 seconds make up one full heart. Had the purchase restarted the clock,
            // only 300 would count and the hearts would stay at 8.
            EXPECT_EQ(player.hearts, 9) << "a purchase keeps the running clock";
        }
    }
}

TEST_F(CoreServices, NoGrantedHeartIsLostToARefill) {
    // One heart falls due during the 901 seconds away, and more are granted before UpdateTime sees
    // them. 3 + 2 + 1 makes 6; 3 + 20 is already above full, so the refill adds nothing and takes
    // nothing.
    for (const auto& [granted, expected] : {std::pair{2.0F, 6.0F}, std::pair{20.0F, 23.0F}}) {
        DataSaver& player = startWithHearts(3, 0);
        engine.enterBackground();
        engine.leaveBackground(901);
        player.hearts += granted;
        player.energy.UpdateTime();
        EXPECT_EQ(player.hearts, expected);
    }
}

TEST_F(CoreServices, RemindersExistOnlyInTheBackground) {
    // Returns -1 when no reminder with that icon is pending, which is what full hearts are
    // expected to give.
    const auto delayOf = [](std::string_view icon) {
        for (const auto& each : notifications().pending()) {
            if (each.notification.smallIcon == icon) return each.notification.delaySeconds;
        }
        return -1.0;
    };
    // Seven hearts with 600 seconds on the clock are full in 3 x 900 - 600 = 2100 seconds.
    for (const auto& [hearts, delay] : {std::pair{7, 2100}, std::pair{10, -1}}) {
        startWithHearts(hearts, 600);
        engine.enterBackground();
        EXPECT_EQ(delayOf("Lifes"), delay);
        EXPECT_EQ(delayOf("Tournament"), 7 * 24 * 3600);
        EXPECT_THAT(data.read("notifications.json"), testing::HasSubstr("The fans miss you"));
        engine.leaveBackground(1);
        EXPECT_EQ(data.read("notifications.json"), "");
    }
}

TEST(NetworkTime, TakesOnlyASynchronisedServersAnswer) {
    // Builds a time packet: header and stratum first, zeros up to byte 40, then the sending time
    // with its highest byte first. The final resize can cut the packet short.
    const auto answer = [](std::uint8_t header, std::uint8_t stratum, std::uint64_t time, std::size_t size = 48) {
        std::vector<std::uint8_t> packet{header, stratum};
        packet.resize(40);
        for (int shift = 56; shift >= 0; shift -= 8) packet.push_back(time >> shift);
        packet.resize(size);
        return packet;
    };
    // The upper 32 bits are whole seconds since 1900, the lower 32 a fraction, so 0x80000000 is
    // half a second.
    constexpr std::uint64_t kTime = 0xE0000000'80000000;
    EXPECT_EQ(readTimeAnswer(answer(0x1C, 2, kTime)), 3'758'096'384.5);
    // Seconds counted in 32 bits run out in February 2036. A small count such as 4 is therefore
    // read as four seconds after that point, not as 1900.
    EXPECT_EQ(GlobalDateTime::SecondsToDataTime(readTimeAnswer(answer(0x24, 1, 0x4'00000000))).calendar(),
              (SerializableDateTime{2036, 2, 7, 6, 28, 20}));
    // In turn: a byte short, no sending time, a client's packet instead of a server's, a server
    // that reports itself unsynchronised, and strata 0 and 16, outside the usable range.
    for (const auto& refused : {answer(0x1C, 2, kTime, 47), answer(0x1C, 2, 0), answer(0x1B, 2, kTime),
                                answer(0xDC, 2, kTime), answer(0x1C, 0, kTime), answer(0x1C, 16, kTime)}) {
        EXPECT_THROW(readTimeAnswer(refused), TimeServerError);
    }
}

TEST_F(CoreServices, TheLoaderSavesFirstAndLoadsOnce) {
    for (const char* name : {"First", "Second"}) scenes().define(name, [](World&) {});
    startPlayer().coins = 5;
    const Ref<LevelLoader> loader = addLoadingScreen(world());
    Object& hud = world().create("Hud");
    // The empty entry stands for an object that is no longer there; the loader has to step over
    // it.
    loader->ToDeactive = {nullptr, hud};

    // An unknown scene must change nothing on screen, or the player would be stuck behind the
    // loading screen.
    loader->LoadMyLevel("Nowhere");
    EXPECT_EQ(log.count("no scene named \"Nowhere\""), 1);
    EXPECT_TRUE(hud.activeSelf() && !loader->LoadingScreen->activeSelf());

    Time::setScale(0);
    loader->LoadMyLevel("First");
    // Arrives while the first load is under way and is ignored, which the single save and the
    // final scene name confirm.
    loader->LoadMyLevel("Second");
    EXPECT_TRUE(!hud.activeSelf() && loader->LoadingScreen->activeSelf());
    EXPECT_EQ(log.count("DataSaved"), 1);
    EXPECT_EQ(readSave(data).coins, 5);
    EXPECT_EQ(Time::scale(), 1);

    float bar = 0;
    // The loader disappears with its scene, so the bar is copied before each step and the last
    // copy is kept. The limit of 60 frames ends the loop if the load never finishes.
    for (int frame = 0; frame < 60 && loader; ++frame, runFrames()) bar = loader->LoadingBar->size;
    EXPECT_EQ(bar, 1);
    EXPECT_EQ(scenes().activeName(), "First");
}

struct Referee final : Singleton<Referee> {
    static constexpr PrefabAttribute prefab{"Referee", true};
};

TEST_F(CoreServices, ASingletonIsMadeOnceAndStaysGone) {
    EXPECT_FALSE(Referee::Instance());
    // A template that lacks the component: the singleton adds it itself and logs the message
    // checked below.
    world().storeTemplate("Referee", [](Object&) {});
    const Ref<Referee> made = Referee::Instance();
    EXPECT_EQ(log.count("No había un componente de tipo Referee en el Prefab Referee."), 1);

    scenes().define("Next", [](World&) {});
    scenes().load("Next");
    runFrames();
    ASSERT_TRUE(made);
    EXPECT_EQ(Referee::Instance(), made);

    // Once the instance has been destroyed, neither the template nor a newly added Referee brings
    // one back.
    world().destroyNow(made->object());
    world().create("Another").add<Referee>();
    EXPECT_FALSE(Referee::Instance());
}

TEST_F(CoreServices, ASingletonKeepsTheFirstOfSeveral) {
    const Ref<Referee> first = world().create("First").add<Referee>();
    // The later one does not survive: its reference is already empty when checked.
    const Ref<Referee> second = world().create("Second").add<Referee>();
    EXPECT_EQ(Referee::Instance(), first);
    EXPECT_FALSE(second);
    EXPECT_EQ(Referee::Instance(), first);
}

TEST_F(CoreServices, TheSwitchesDecideWhatIsHeardAndTheMusicPlaysOn) {
    startPlayer().audioBools = {true, false};
    Object& camera = world().create("Camera");
    const auto& music = camera.add<AudioSource>(assets::sound("Sound/BG_Football_Menu"));
    camera.add<AudioDisabler>();
    runFrames();
    // Silenced through the mixer and not stopped, so the music carries on from where it is when
    // the switch changes.
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(mixer().snapshot, (AudioSnapshot{.music = 0, .effects = 1}));

    DataSaver::instance->audioBools = {false, true};
    AudioDisabler::CheckAgain();
    EXPECT_EQ(mixer().snapshot, (AudioSnapshot{.music = 1, .effects = 0}));
}

TEST_F(CoreServices, MusicCrossFadesInHalfItsTimeEvenWhilePaused) {
    world().storeTemplate("Audio manager", [](Object& object) { object.add<AudioManager>(); });
    AudioManager& audio = *AudioManager::Instance();
    audio.PlayMusic(assets::sound("Sound/BG_Football_Menu"));
    Time::setScale(0);
    audio.PlayMusic(assets::sound("Sound/BG_Football_Fast"), 2);
    // A time of 2 gives a fade of one second, so after half a second both sources stand at the
    // same volume. The clock's scale is 0, so the fade has to run on real time.
    runSeconds(0.5F);
    EXPECT_NEAR(audio.MusicAudioSource().volume, 0.15, 0.01);
    EXPECT_NEAR(audio.MusicAudioSourceMix().volume, 0.15, 0.01);
    runSeconds(0.6F);
    // After 1.1 seconds the fade is over: the old source has let go of its clip and the second one
    // plays on.
    EXPECT_FALSE(audio.MusicAudioSource().clip);
    EXPECT_TRUE(audio.MusicAudioSourceMix().isPlaying());
}

TEST(GamePersistentDataTest, StartsOnTheFirstMatchdayAndKeepsEveryValueWithinItsLimits) {
    GamePersistentData fresh;
    EXPECT_EQ(fresh.Jornada(), 1);
    EXPECT_EQ(fresh.PeloIndex(), 1);
    EXPECT_EQ(fresh.Coins() + fresh.Edad() + fresh.Potencia(), 0);
    EXPECT_FALSE(fresh.Iniciado() || fresh.Cuerpo());

    struct Case {
        float written, read;
    };
    using Profile = GamePersistentData;
    // Takes a new profile for each case, so no value is left over from the one before.
    const auto check = [](const char* name, auto write, auto read, std::initializer_list<Case> cases) {
        for (const Case& each : cases) {
            Profile profile;
            write(profile, each.written);
            EXPECT_EQ(read(profile), each.read) << name << " = " << each.written;
        }
    };
    check(
        "Coins", [](Profile& p, float v) { p.Coins(static_cast<int>(v)); }, [](const Profile& p) { return p.Coins(); },
        {{-5, 0}, {0, 0}, {1234, 1234}});
    check(
        "Jornada", [](Profile& p, float v) { p.Jornada(static_cast<int>(v)); },
        [](const Profile& p) { return p.Jornada(); }, {{-1, 0}, {38, 38}});
    check(
        "XSueldo", [](Profile& p, float v) { p.XSueldo(v); }, [](const Profile& p) { return p.XSueldo(); },
        {{-0.5F, 0}, {1.5F, 1.5F}});
    check(
        "Entrenador", [](Profile& p, float v) { p.Entrenador(v); }, [](const Profile& p) { return p.Entrenador(); },
        {{-3, 0}, {42.5F, 42.5F}, {130, 100}});
    // Skills are stored as written, from zero up, and read as 100 at most.
    check(
        "Potencia", [](Profile& p, float v) { p.Potencia(static_cast<int>(v)); },
        [](const Profile& p) { return p.Potencia(); }, {{-7, 0}, {99, 99}, {150, 100}});

    Profile leader;
    leader.Entrenador(80);
    leader.Aficion(120);
    // 120 counts as 100, and the mean of 80 and 100 is 90; without the limit it would be 100.
    EXPECT_EQ(leader.Liderazgo(), 90);
    std::string name = "Iker";
    leader.Nombre(name);
    // The profile must hold its own copy, or this change would show up in the name read back.
    name += "!";
    EXPECT_EQ(leader.Nombre(), "Iker");
}

TEST_F(CoreServices, ExtensionsHoldAtTheirEdges) {
    using namespace Extensions2;
    // The limits come in reverse order and still work as the range from 1 to 5.
    EXPECT_EQ(ClampTo(9, 5, 1), 5);
    EXPECT_EQ(ToPrecision(1250, 2), 1200);
    EXPECT_EQ(GetDigits(-98765, 1, 3), -876);
    // The larger prime is the highest int, where a loop testing i * i in int would overflow. 49
    // catches a search that stops before the square root.
    EXPECT_TRUE(IsPrime(2) && IsPrime(2'147'483'647) && !IsPrime(1) && !IsPrime(49));

    // Works by characters, not bytes, as the inverted mark and the accented letter take two bytes
    // each: "café" is left, turned round to "éfac", then capitalised.
    EXPECT_EQ(Capitalize(Reverse(DropFirst(DropLast("¡café!", 1), 1))), "Éfac");
    for (const auto& [culture, capital] :
         {std::pair{"en-GB", "Istanbul"}, {"", "Istanbul"}, {"tr-TR", "İstanbul"}, {"az", "İstanbul"}})
        EXPECT_EQ(Capitalize("istanbul", {culture}), capital) << culture;
    EXPECT_EQ(DropFirst("ab", 5) + DropLast("ab", 5), "");
    EXPECT_THAT(SplitAndTrim(" a ,, b; c", {",", ";"}), ElementsAre("a", "", "b", "c"));
    // Empty parts are dropped without using up the count of two, and the last part keeps the rest
    // unsplit.
    EXPECT_THAT(SplitAndTrim(",a,,b,c ", {","}, {.count = 2, .dropEmpty = true}), ElementsAre("a", "b,c"));
    // 12, the fallback 100 for text that is no number, and 0 for a number too large for an int.
    EXPECT_EQ(ToInt(" +12 ") + ToInt("1x", 100) + ToInt("99999999999"), 112);

    std::vector list{1, 2, 3, 4};
    Move(list, 0, 2);
    // Index 4 is past the end of four items, so this move leaves the list alone.
    Move(list, 0, 4);
    EXPECT_THAT(list, ElementsAre(2, 3, 1, 4));
    EXPECT_EQ(MiddleItem(list), 1);
    EXPECT_FALSE(IndexInRange(std::vector{list, list}, 1, 4));
    Shuffle(list);
    // Pulling removes the item, so putting it back must restore the same four values in some
    // order.
    list.push_back(PullRandomItem(list));
    EXPECT_THAT(list, testing::UnorderedElementsAre(1, 2, 3, 4));

    RectTransform& rect = rectOf(addRect(world().create("Parent"), "Child", place::fill(5)));
    SetRightMargin(rect, -20);
    // Only the right edge has moved; the other three keep the margin of 5.
    EXPECT_EQ(rect.offsetMin(), Vec2(5, 5));
    EXPECT_EQ(rect.offsetMax(), Vec2(-20, -5));
}

} // namespace
} // namespace tc
