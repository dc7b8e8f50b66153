/*
 * Assembles the scene of an online match around one MultiplayerGameplayManager. buildOnlineMatch()
 * first gets the ground, with its pitch, loader, economy and level, and adds the manager to the
 * level's object; the helpers then build the rest and store references to it in the manager. The
 * match is not run here: the manager is given what it needs to fill, switch and animate. The order
 * matters, since the ending borrows the kicker's outfit and dresser from the pitch, and the canvas
 * draws its later children on top.
 */
#include "scenes/online/OnlineMatchScene.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/career/LevelManager.h"
#include "game/core/LevelLoader.h"
#include "game/home/wardrobe/RewardsDresser.h"
#include "game/shooting/Field.h"
#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/judge/GoalDetermine.h"
#include "game/shooting/targets/DianaScript.h"
#include "game/shooting/targets/circleScript.h"
#include "game/worldcup/online/MultiplayerGameplayManager.h"
#include "scenes/career/LevelHud.h"
#include "scenes/home/Economy.h"
#include "scenes/kit/Kit.h"
#include "scenes/online/OnlineMatchWindows.h"
#include "scenes/online/Performer.h"
#include "scenes/pitch/BallLook.h"
#include "scenes/pitch/Pitch.h"
#include "scenes/worldcup/CupLook.h"

#include <fmt/core.h>

namespace tc {

namespace {

using kit::literal;
using Match = MultiplayerGameplayManager;
using Fase = Match::MultiplayerFase;

/// The field changes after every goal, in this order.
const std::vector<Fase> kPhases{
    {.Portero = true},
    {.Diana = true},
    {.Barrera = true, .Portero = true},
    {.Aros = true},
    {.DianaMovil = true, .Portero = true},
    {.Diana = true, .Barrera = true},
    {.Aros = true, .Portero = true},
    {.DianaMovil = true, .Barrera = true},
};

/// One half of the score board: the player's on the left (-1), the rival's on the right (1).
struct BoardSide {
    Ref<Image> flag;
    Ref<Text> team, nick, points, shots, streak;
    Ref<Image> leader;
};

// Builds one half from a sign: offsets across the board are multiplied by side, so -1 puts the
// score tile at -40 and the flag at -148, and 1 puts them at 40 and 148. The parts are answered in
// a BoardSide, because the manager keeps the player's and the rival's in separate fields.
BoardSide addBoardSide(Object& board, const char* name, float side) {
    Object& half = addRect(board, name);
    const Align inwards = side < 0 ? Align::Start : Align::End;
    BoardSide made;
    made.team = kit::title(half, "Name", literal(), place::centre({side * 118, 18}, {86, 16}), 13).aligned(inwards);
    // A long name may shrink from 13, but not below 8.
    made.team->style.minSize = 8;
    made.nick = addNick(half, place::centre({side * 118, 2}, {86, 14}), 10);
    made.nick->aligned(inwards).colored(kit::kMist);
    made.nick->style.minSize = 6;
    made.flag = cupLook::flag(half, "Flag", {0.5F, 0.5F}, {side * 148, -18}, 24);
    made.shots = kit::counter(half, "Shots", "ball", place::centre({side * 110, -18}, {44, 20}));

    Object& tile =
        kit::shape(half, "Score", place::centre({side * 40, 2}, {62, 36}), side < 0 ? kit::kBlue : kit::kRed, 9)
            .object();
    kit::gloss(tile, 7);
    made.points = kit::title(tile, "Points", literal(), place::fill(2, 0, 2, 0), 22);
    made.points->style.wraps = false;
    made.leader = kit::icon(half, "Leader", "crown", place::centre({side * 40, 26}, {22, 22}));
    Text& streak = kit::title(half, "Streak", literal("x2"), place::centre({side * 40, -25}, {34, 16}), 14);
    streak.colored(kit::kGold).object().setActive(false);
    made.streak = streak;
    return made;
}

void addScoreBoard(Object& canvas, Match& match) {
    Object& board = kit::shape(canvas, "Marcador", place::top({0, -82}, {330, 66}), kit::kPanel, 14)
                        .outlined(kit::kPanelEdge, 1.5F)
                        .object();
    const BoardSide mine = addBoardSide(board, "Player", -1);
    const BoardSide rivals = addBoardSide(board, "Rival", 1);
    // The halves are handed over field by field; every field of mine has its twin in rivals, so a
    // new part needs both lines.
    match.banderaPlayer = mine.flag;
    match.namePlayer = mine.team;
    match.nickPlayer = mine.nick;
    match.pointsPlayer = mine.points;
    match.turnsPlayer = mine.shots;
    match.Multiplicador = mine.streak;
    match.GanandoLocal = mine.leader;
    match.banderaRival = rivals.flag;
    match.nameRival = rivals.team;
    match.nickRival = rivals.nick;
    match.pointsRival = rivals.points;
    match.turnsRival = rivals.shots;
    match.MultiplicadorRival = rivals.streak;
    match.GanandoVisit = rivals.leader;
    match.GanandoSprite = assets::texture("Icons/crown");
    match.PerdiendoSprite = assets::texture("Icons/chart-down");
    match.EmpateSprite = assets::texture("Icons/handshake");

    Object& clock = kit::well(board, "Clock", place::bottom({0, -16}, {62, 30}), 10).object();
    kit::icon(clock, "Icon", "stopwatch", place::left({4, 0}, {20, 20}));
    match.GameTimeText = kit::title(clock, "Time", literal("60"), place::fill(22, 0, 4, 0), 20).colored(kit::kGold);
}

void addStreakBar(Object& canvas, Match& match) {
    Object& bar = addRect(canvas, "BarraOnline", place::top({0, -168}, {212, 24}));
    match.BarraOnlineSlider = bar;
    kit::icon(bar, "Bolt", "bolt", place::left({-6, 0}, {28, 28}));
    Image& fill = kit::bar(bar, "Fill", place::fill(24, 5, 4, 5), kit::kGold);
    fill.object().parent()->require<Image>().outlined(kit::kPanelEdge, 1.2F);
    match.barraFill = fill;
    // The shares and the slots are indexed by streak - 2, so 2, 3 and 4 use 0, 1 and 2. A
    // kMaxStreak of 5 would make at() throw.
    for (int streak = 2; streak <= Match::kMaxStreak; ++streak) {
        // The well runs from 24 to 208 in a bar of 212, so it is 184 wide. The marks stand 8 short
        // of their share of it: x2 at 24 + 73.6 - 8 = 89.6, x3 at 144.8 and x4 at 200.
        const float x = 24 + 184 * std::array{0.4F, 0.7F, 1.0F}.at(static_cast<std::size_t>(streak - 2)) - 8;
        Text& label = kit::title(bar, fmt::format("X{}", streak), literal(fmt::format("x{}", streak)),
                                 place::left({x - 12, -19}, {30, 16}), 13);
        Object& holder = addRect(bar, fmt::format("Stop{}", streak), place::left({x - 4, 0}, {8, 18}));
        match.BarraX2X3X4.at(static_cast<std::size_t>(streak - 2)) =
            kit::shape(holder, "Tick", place::fill(), Gradient{kWhite}, 3);
        label.object().setParent(&holder);
    }
    // ribbon() answers its title, which sits in the face, which sits in the banner; two parents up
    // is the whole ribbon. It hangs on the canvas, so hiding the bar does not hide it.
    Object& full = kit::ribbon(canvas, "OnFire", literal("x4!"), place::top({0, -212}, {96, 26}), kit::kRed).object();
    kit::playWhenShown(*full.parent()->parent(), kit::pulse());
    match.ActiveSiBarraLlena = {full.parent()->parent()};
    bar.setActive(false);
}

/// It pops up over its side of the pitch, and goes by itself.
Text& addComment(Object& canvas, const char* name, float side) {
    // The holder is what is shown, scaled and hidden; the answer is the text inside it, so code
    // that wants to show a comment must turn on the text's parent.
    Object& holder = addRect(canvas, name, place::centre({side * 92, 50}, {150, 50}));
    Text& comment = kit::title(holder, "Text", literal(), place::fill(), 30);
    comment.style.wraps = false;
    const auto scale = [](Object& object, float size) { object.setLocalScale(size); };
    // The track falls from 1 to 0 in 1.5 s and the object stays on while the value is above 0, so
    // it turns itself off just as the scale reaches its last key.
    const auto linger = [](Object& object, float shown) { object.setActive(shown > 0); };
    kit::playWhenShown(holder, AnimationClip{"Comment"}
                                   .track({{0, 0.3F}, {0.15F, 1.2F}, {0.3F, 1}, {1.2F, 1}, {1.5F, 0.8F}}, scale)
                                   .track({{0, 1}, {1.5F, 0}}, linger));
    holder.setActive(false);
    return comment;
}

/// The two players face to face, before the first whistle: each flag over a name plate in its side's colour.
void addOpening(Object& canvas, Match& match) {
    Object& opening = addRect(canvas, "AnimationStart");
    kit::shape(opening, "Shade", place::fill(), Gradient{kit::kInk.withAlpha(0.55F)});
    Object& card = kit::card(opening, "Card", place::centre({0, 20}, {304, 236})).object();
    kit::playWhenShown(card, kit::popIn());
    kit::ribbon(card, "Title", "Busqueda.Title", place::top({0, 16}, {250, 42}), kit::kBlue);
    kit::rays(card, place::centre({0, 22}, {150, 150})).object().setSiblingIndex(1);
    Object& versus =
        kit::title(card, "Versus", literal("VS"), place::centre({0, 22}, {70, 48}), 42).colored(kit::kGold).object();
    kit::playWhenShown(versus, kit::pulse());
    Object& rules = kit::well(card, "Foot", place::bottom({0, 16}, {270, 30}), 10).object();
    kit::sentence(rules, "Rules", "Online.Rules", place::fill(8, 0, 8, 0), 14).colored(kit::kMist);
    for (const float side : {-1.0F, 1.0F}) {
        // The plates reach nearly to the middle, under the "VS", so that a long nickname keeps a size to be read.
        Object& seat = addRect(card, side < 0 ? "Player" : "Rival", place::centre({side * 78, 22}, {148, 130}));
        // Taken by reference, so the flag and the name go straight into the manager's own block.
        Match::TeamBlock& block = side < 0 ? match.openingPlayer : match.openingRival;
        block.flag = cupLook::flag(seat, "Flag", {0.5F, 0.5F}, {side * 10, 22}, 90);
        // As wide as its seat, which is centred 78 from the middle: the plate reaches from 4 to
        // 152, the edge of a card 304 wide, and leaves a gap of 8 between the two sides.
        Object& plate =
            kit::shape(seat, "Plate", place::centre({0, -38}, {148, 30}), side < 0 ? kit::kBlue : kit::kRed, 8)
                .object();
        kit::gloss(plate, 6);
        block.name = addNick(plate, place::fill(5, 2, 5, 2), 15);
        block.name->style.minSize = 10;
    }
    match.AnimationStartGO = opening;
}

/// A wide look at the stadium, for the opening.
Object& addOpeningCamera(World& world) {
    Object& holder = world.create("CameraAnimationStart", {-10, 8, -38});
    holder.setEuler({9, 14, 0});
    auto& camera = holder.add<Camera>();
    camera.fieldOfView = 52;
    // Drawn after a camera of order 0, so its view covers that one while this object is active.
    camera.drawOrder = 1;
    camera.background = Color::hex(0x6FA8DC);
    return holder;
}

/// A ball at a figure's feet, in both shapes; the manager shows the one of his ball.
void addBallAtFeet(Object& stage, const char* name, Vec3 at, Match::Gear& gear) {
    // The point is given on the ground, and the ball is raised by its radius to rest there and not
    // sink in.
    Object& ball = stage.addChild(name, at + Vec3{0, field::kBallRadius, 0});
    // Each call makes its own materials, so painting one player's ball leaves the other's alone.
    gear.hexBall = makeBallMaterial();
    gear.esfBall = makeBallMaterial({BallPattern::Swirl});
    gear.hexModel = addBallModel(ball, BallShape::Hexagonal, field::kBallRadius, gear.hexBall);
    gear.esfModel = addBallModel(ball, BallShape::Esferoidal, field::kBallRadius, gear.esfBall);
    // Both models occupy the same spot, so one of them must be off; the hexagonal one shows until
    // the manager chooses.
    gear.esfModel->setActive(false);
}

/// The two players on the pitch after the whistle: the winner celebrates and the loser hangs his head. The player
/// wears the kicker's own materials; the rival, fresh ones that his profile paints.
void addEnding(World& world, Match& match, const Pitch& pitch) {
    Object& stage = world.create("AnimationEnd");
    const auto addFigure = [&stage](const char* name, float x, const Outfit& outfit) -> Footballer {
        Object& figure = stage.addChild(name, {x, 0, -8});
        // 180 faces the camera, which stands at a lower z. The x term turns each figure 10.5
        // degrees towards the middle: 169.5 for the player at -0.75, 190.5 for the rival at 0.75.
        figure.setLocalEuler({0, 180 + x * 14, 0});
        return addPerformer(figure, outfit);
    };
    const Footballer player = addFigure("PlayerAfterGame", -0.75F, pitch.kickerOutfit);
    const Outfit rival = makeOutfit();
    const Footballer rivals = addFigure("RivalAfterGame", 0.75F, rival);
    match.PlayerAfterGame = player.rig.object().require<Animator>();
    match.RivalAfterGame = rivals.rig.object().require<Animator>();
    // These are the kicker's materials, so a kit painted through playerKit shows on the kicker and
    // on this figure.
    match.playerKit = {pitch.kickerOutfit.shirt, pitch.kickerOutfit.shorts, pitch.kickerOutfit.socks};
    match.rivalKit = {rival.shirt, rival.shorts, rival.socks};
    match.rivalGear.boots = rival.boots;
    match.rivalGear.skin = rival.skin;
    addBallAtFeet(stage, "PlayerBall", {-0.95F, 0, -8.6F}, match.playerGear);
    addBallAtFeet(stage, "RivalBall", {0.95F, 0, -8.6F}, match.rivalGear);

    // The dresser sits on the kicker, so the ball must already know its Player. The heads are
    // appended, and what the lists hold already stays.
    auto& dresser = pitch.ball.Player->require<RewardsDresser>();
    dresser.PlayersHeadEnd.emplace_back(player.headAnchor);
    dresser.RivalsHeadEnd.emplace_back(rivals.headAnchor);
    match.dresser = dresser;

    // A child of the stage, so this view comes on and goes off with the ending. It stands 7.5
    // units in front of the figures, at -15.5 against -8.
    auto& camera = stage.addChild("Camera", {0, 1.35F, -15.5F}).add<Camera>();
    camera.object().setLocalEuler({3, 0, 0});
    camera.fieldOfView = 34;
    camera.drawOrder = 1;
    camera.background = Color::hex(0x6FA8DC);
    match.AnimationEndGO = stage;
}

void addWarnings(Object& canvas, Match& match) {
    Object& waiting = kit::shape(canvas, "WaitingForPlayer", place::centre({0, -128}, {250, 50}), kit::kPanel, 14)
                          .outlined(kit::kPanelEdge, 1.5F)
                          .object();
    kit::title(waiting, "Label", "Online.Waiting", place::fill(12, 4, 12, 4), 17);
    kit::playWhenShown(waiting, kit::pulse());
    match.WaitingForPlayerWarning = waiting;

    Object& extra = kit::shape(canvas, "Prorroga", place::top({0, -246}, {236, 27}), kit::kRed, kit::kRound)
                        .outlined(kWhite, 1.5F)
                        .object();
    kit::title(extra, "Label", "Online.ExtraTime", place::fill(10, 1, 10, 1), 14);
    kit::playWhenShown(extra, kit::pulse());
    cupLook::soundWhenShown(extra, "Sound/whistle", 0.7F);
    extra.setActive(false);
    match.prorrogaText = extra;
}

} // namespace

void buildOnlineMatch(World& world) {
    const auto [pitch, loader, economy, level] = buildMatchGround(world);
    level.isMultiplayer = true;

    auto& match = level.object().add<Match>();
    // Linked by hand, since the ground was built before there was a manager.
    pitch.ball.mundialLMOnline = match;
    match.lvlManager = level;
    match.loader = loader;
    match.Fases = kPhases;
    match.MyDianaScript = pitch.targets.board;
    match.CirclesActivator = pitch.targets.hoops;
    match.keeper = pitch.keeper.object;
    match.AudioToStopAtEnd = pitch.crowd;
    match.CameraAnimationStart = addOpeningCamera(world);
    addEnding(world, match, pitch);
    match.AudioVictory = world.create("AudioVictory").add<AudioSource>(assets::sound("Sound/crowd_goal"));

    Object& canvas = kit::canvas(world);
    // Later children are drawn over earlier ones, so the order runs from the score board to the
    // windows, with the pause window on top.
    addScoreBoard(canvas, match);
    addStreakBar(canvas, match);
    match.ComentarioLocal = addComment(canvas, "ComentarioLocal", -1);
    match.ComentarioRival = addComment(canvas, "ComentarioRival", 1);
    addOpening(canvas, match);
    addWarnings(canvas, match);
    onlineMatch::addResults(canvas, match, economy);
    onlineMatch::addAlerts(canvas, match, economy);
    addPauseWindow(canvas, level, economy);
    match.SettingsButton = economy.bar.settingsButton;

    // A canvas of its own with order 10, above the main one at the default 0, so the black covers
    // the windows too.
    Object& fade = kit::canvas(world, "Transition", 10);
    Image& black = kit::shape(fade, "PanelTransition", place::fill(), Gradient{kBlack});
    black.object().setActive(false);
    match.PanelTransition = black;
}

} // namespace tc
