/*
 * Turns a target in the world into a finger stroke and sends it to the game as a text command. A
 * kick starts with look, which fills the state, ball, direction and view that the const planning
 * methods read, so planning before it would work on stale or empty data. Those methods aim a
 * stroke through the functions of Stroke.h and test its predicted flight against wall and hoops.
 * swipe then adds the hand's error and sends the points. verdict counts from the state stored
 * before the swipe, so it belongs between one kick and the next.
 */
#include "client/ScriptedPlayer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace tc {

namespace {

constexpr glm::vec3 kUp{0, 1, 0};
// Seconds; it bounds both the wait for a ready player and the wait for a verdict.
constexpr double kPatience = 30;

/// Where the ball's centre clears a man of the wall: over his head as he jumps, and past his shoulder.
constexpr float kOverTheWall = 2.3F;
constexpr float kPastAMan = 0.48F;
constexpr float kThroughAHoop = 0.55F;

/// From the plainest to the most contrived.
constexpr StrokeShape kShapes[] = {
    {0.25F},
    {0.14F},
    {0.3F, 0.1F},
    {0.3F, -0.1F},
    {0.45F, 0.2F, 0.08F},
    {0.45F, -0.2F, 0.08F},
    {0.6F, 0, 0.15F, true},
    {0.6F, 0.18F, 0, true},
    {0.6F, -0.18F, 0, true},
    {0.7F, 0, 0.3F, true},
    {0.8F, 0.32F, 0, true},
    {0.8F, -0.32F, 0, true},
    {0.8F, 0, 0.45F, true},
    {0.9F, 0.45F, 0, true},
    {0.9F, -0.45F, 0, true},
};

/// Online the game looks at the finger only now and then, so a stroke is one flick, with a rest before and after.
constexpr StrokeShape kFlick{0};
// Seconds of rest at each end; at 60 frames a second that is 12 extra points before the flick and
// 12 after.
constexpr float kOnlineRest = 0.2F;

glm::vec3 toVec3(const Json& point) { return {point[0].get<float>(), point[1].get<float>(), point[2].get<float>()}; }

} // namespace

ScriptedPlayer::ScriptedPlayer(Playtest& game, const PlayerSkill& skill)
    : game_(game), skill_(skill), random_(skill.seed) {}

glm::vec2 ScriptedPlayer::project(glm::vec3 point) {
    const Json answer = game_.run("project {} {} {}", point.x, point.y, point.z);
    return {answer["point"][0].get<float>(), answer["point"][1].get<float>()};
}

void ScriptedPlayer::look() {
    game_.run("until {} ready", kPatience);
    state_ = game_.state();
    ball_ = toVec3(state_["ball"]["position"]);
    // Its direction is the line of the kick and its length becomes the view's speed, so the length
    // must be read from this vector and not from the normalised one.
    const glm::vec3 forward = toVec3(state_["ball"]["forward"]);
    forward_ = glm::normalize(forward);

    // A stroke becomes a kick while the finger is still well below the goal.
    const glm::vec3 below = kUp * -3.0F;
    const glm::vec2 centre = project(below);
    // The share of the screen's width that one metre across the kick takes up near the goal. Its
    // inverse is the width in metres: 0.1 of the screen for a metre gives a goalPlaneWidth of 10.
    const float metreAcross = project(below + glm::cross(kUp, forward_)).x - centre.x;
    // Square to the line from the ball to the goal's centre at the origin. The same metre measured
    // upwards and along this gives the aspect: 0.05625 of the height against 0.1 of the width is
    // 0.5625, or 9:16.
    const glm::vec3 sideways = glm::normalize(glm::cross(kUp, -ball_));
    view_ = {.ballOnScreen = project(ball_),
             .goalOnScreen = project({}),
             .aspect = (project(below + kUp).y - centre.y) / (project(below + sideways).x - centre.x),
             .distance = toKickFrame({}).z,
             .goalAside = toKickFrame({}).x,
             .goalPlaneWidth = 1 / metreAcross,
             .speed = glm::length(forward),
             .framesPerSecond = skill_.framesPerSecond};
}

// Sideways and depth are measured from the ball, but the height stays that of the world. With the
// ball at (0, 0, -23) and forward along z, the point (2, 1.5, 0) becomes (2, 1.5, 23).
glm::vec3 ScriptedPlayer::toKickFrame(glm::vec3 point) const {
    return {glm::dot(point - ball_, glm::cross(kUp, forward_)), point.y, glm::dot(point - ball_, forward_)};
}

// Reads the stored state and does not ask the game, so the places are as old as the last look or
// glance.
std::vector<glm::vec3> ScriptedPlayer::seen(const char* kind) const {
    std::vector<glm::vec3> places;
    for (const Json& each : state_["targets"][kind]) places.push_back(toVec3(each));
    return places;
}

std::optional<ScriptedPlayer::Plan> ScriptedPlayer::plan(glm::vec3 target, const StrokeShape& shape) const {
    // The flick replaces the shape before aiming, so the plan holds the stroke that will really be
    // swiped and its flight matches it.
    const StrokeShape used = state_["level"]["EsOnline"] == true ? kFlick : shape;
    const auto end = aimStroke(view_, used, toKickFrame(target));
    if (!end) return std::nullopt;
    return Plan{used, *end, predictFlight(view_, traceStroke(view_, used, *end))};
}

// The first shape that fits wins, so the order of kShapes decides which stroke is used.
std::optional<ScriptedPlayer::Plan> ScriptedPlayer::plan(glm::vec3 target, Route route) const {
    for (const StrokeShape& shape : kShapes) {
        if (auto candidate = plan(target, shape); candidate && takes(*candidate, route)) return candidate;
    }
    return std::nullopt;
}

// A man matters if the ball is at most 0.48 m to his side when it reaches his depth. Below 2.3 m
// it would hit him, which rules out each route; higher up it counts as over. With a man at x 1 and
// the ball at x 1.3, a height of 2.5 is over and 2.0 is refused. If no man is crossed, Any and
// Round hold and Over does not.
bool ScriptedPlayer::takes(const Plan& plan, Route route) const {
    bool over = false;
    for (const glm::vec3& place : seen("wall")) {
        const glm::vec3 man = toKickFrame(place);
        const auto ball = flightAt(plan.flight, man.z);
        if (!ball || std::abs(ball->x - man.x) > kPastAMan) continue;
        if (ball->y < kOverTheWall) return false;
        over = true;
    }
    return route == Route::Any || over == (route == Route::Over);
}

int ScriptedPlayer::hoopsPassed(const Plan& plan) const {
    return static_cast<int>(std::ranges::count_if(seen("hoops"), [&](glm::vec3 place) {
        const glm::vec3 hoop = toKickFrame(place);
        const auto ball = flightAt(plan.flight, hoop.z);
        return ball && glm::distance(*ball, hoop) < kThroughAHoop;
    }));
}

bool ScriptedPlayer::kickAt(glm::vec3 target, Route route) {
    look();
    const auto found = plan(target, route);
    found ? swipe(*found) : swipeAnyway(target);
    return found.has_value();
}

bool ScriptedPlayer::kickAt(glm::vec3 target, const StrokeShape& shape) {
    look();
    const auto found = plan(target, shape);
    found ? swipe(*found) : swipeAnyway(target);
    return found.has_value();
}

// The strict comparison keeps the earlier target on a tie. On a level with no hoops the counts are
// all 0, so the first target with a plan is taken.
void ScriptedPlayer::kickWell() {
    look();
    const std::vector<glm::vec3> targets = bestTargets();
    std::optional<Plan> best;
    for (const glm::vec3& target : targets) {
        const auto found = plan(target, Route::Any);
        if (found && (!best || hoopsPassed(*found) > hoopsPassed(*best))) best = found;
    }
    // front needs at least one target, which each branch of bestTargets must go on providing.
    best ? swipe(*best) : swipeAnyway(targets.front());
}

/// The best first.
std::vector<glm::vec3> ScriptedPlayer::bestTargets() {
    if (!seen("holes").empty()) return seen("holes");
    if (!seen("boards").empty()) return {leadBoard()};
    if (auto boxes = seen("boxes"); !boxes.empty()) {
        // The one nearest to the middle of the foot of what still stands brings the most down with it.
        glm::vec3 foot{};
        // Dividing each box by their number sums to the mean, and the zero factor flattens the
        // height: boxes at x -1 and 3 put the foot at x 1, y 0.
        for (const glm::vec3& box : boxes) foot += box * glm::vec3{1, 0, 1} / static_cast<float>(boxes.size());
        std::ranges::sort(boxes, {}, [foot](glm::vec3 box) { return glm::distance(box, foot); });
        return boxes;
    }

    // Drawn from the same generator as the hand's tremor, so one more or one fewer draw here
    // changes the strokes that follow for a given seed.
    const float side = random_() % 2 == 0 ? 1 : -1;
    if (state_["level"]["LevelGameMode"] == "Palo") return {{side, 2.5F, 0}, {-side, 2.5F, 0}, {side * 3.72F, 1.5F, 0}};
    std::vector<glm::vec3> targets;
    for (const glm::vec2& point : {glm::vec2{2.95F, 1.92F}, {2.95F, 0.9F}, {1.6F, 1.92F}, {0.6F, 1.92F}}) {
        for (const float each : {side, -side}) targets.emplace_back(point.x * each, point.y, 0);
    }
    return targets;
}

/// Where the board will be when the ball gets there. One that moves is watched until it is heading clear of the keeper.
glm::vec3 ScriptedPlayer::leadBoard() {
    constexpr float kGlance = 0.1F;
    constexpr int kMostGlances = 40;
    constexpr float kClearOfKeeper = 2;
    constexpr float kFarthest = 2.5F;
    /// Inside the middle ring, on the board's far side from a keeper who would reach its centre.
    constexpr float kAwayFromKeeper = 0.45F;
    glm::vec3 aim{};
    // aim starts at x 0, so there is at least one glance. Running out of glances is no failure:
    // the last aim is used.
    for (int glance = 0; glance < kMostGlances && std::abs(aim.x) < kClearOfKeeper; ++glance) {
        const glm::vec3 before = seen("boards").front();
        game_.run("wait {}", kGlance);
        state_ = game_.state();
        const glm::vec3 now = seen("boards").front();
        // The speed seen over one glance, carried on for the time of flight. From x 0.5 to 0.6 in
        // 0.1 s is 1 m/s; with 20 m to go at 20 m/s the board will be at x 1.6, still short of 2,
        // so the watch goes on.
        const float ahead = now.x + (now.x - before.x) / kGlance * view_.distance / view_.speed;
        aim = {std::clamp(ahead, -kFarthest, kFarthest), now.y, 0};
    }
    return seen("keeper").empty() ? aim : aim + glm::vec3{std::copysign(kAwayFromKeeper, aim.x), 0, 0};
}

// Falls back on the plainest stroke without asking about the wall. If even that cannot be aimed,
// the finger goes to where the target appears, held inside the screen; the flight may stay empty
// because swipe does not read it.
void ScriptedPlayer::swipeAnyway(glm::vec3 target) {
    swipe(plan(target, StrokeShape{}).value_or(Plan{{}, glm::clamp(project(target), 0.05F, 0.95F), {}}));
}

// The error shifts the end before the stroke is traced, so the whole stroke follows the shifted
// end and does not jump to it in its last frame.
void ScriptedPlayer::swipe(Plan plan) {
    std::normal_distribution<float> tremor;
    plan.end += glm::vec2{tremor(random_), tremor(random_)} * skill_.error;
    std::vector<glm::vec2> stroke = traceStroke(view_, plan.shape, plan.end);
    const auto rate = static_cast<float>(skill_.framesPerSecond);
    if (state_["level"]["EsOnline"] == true) {
        const auto rest = static_cast<std::size_t>(kOnlineRest * rate);
        stroke.insert(stroke.begin(), rest, view_.ballOnScreen);
        stroke.insert(stroke.end(), rest, plan.end);
    }

    // The points are one more than the intervals between them: 0.25 s at 60 frames a second gives
    // 16 points, and 15 / 60 is 0.25 again.
    std::string command = fmt::format("swipe {}", static_cast<float>(stroke.size() - 1) / rate);
    for (const glm::vec2& point : stroke) command += fmt::format(" {:.5f} {:.5f}", point.x, point.y);
    game_.run(command);
}

Json ScriptedPlayer::verdict() {
    constexpr double kGlance = 0.2;
    // The number of verdicts before the kick is also the index of the one it will add. state_ is
    // left as it was, so asking twice after one kick gives the same verdict.
    const std::size_t earlier = state_["verdicts"].size();
    for (int glances = static_cast<int>(kPatience / kGlance); glances > 0; --glances) {
        const Json verdicts = game_.state()["verdicts"];
        if (verdicts.size() > earlier) return verdicts[earlier];
        game_.run("wait {}", kGlance);
    }
    throw std::runtime_error{"the kick got no verdict"};
}

} // namespace tc
