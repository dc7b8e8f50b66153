#include "scenes/home/DailyWheel.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "game/core/LevelLoader.h"
#include "game/home/economy/AnimacionCobrar.h"
#include "game/home/economy/Products.h"
#include "game/home/economy/Purchaser.h"
#include "game/home/economy/Ruleta.h"
#include "game/shooting/Field.h"
#include "game/shooting/ball/ShootAI.h"
#include "scenes/figure/KeyPoses.h"
#include "scenes/home/Economy.h"
#include "scenes/home/shop/Goods.h"
#include "scenes/kit/Kit.h"
#include "scenes/pitch/Pitch.h"
#include "scenes/pitch/Unlit.h"

namespace tc {

namespace {

using kit::Currency;
using kit::literal;

struct Segment {
    Currency currency;
    int amount;
    Color paint;
};

/// Clockwise from the top, as the kicker sees it.
const std::array<Segment, 8> kSegments{{
    {Currency::Coins, 100, Color::hex(0xFFC83A)},
    {Currency::Hearts, 2, Color::hex(0xF0465A)},
    {Currency::Diamonds, 5, Color::hex(0x38B6F5)},
    {Currency::Coins, 250, Color::hex(0x4CD964)},
    {Currency::Fireballs, 1, Color::hex(0xFF7A1F)},
    {Currency::Coins, 500, Color::hex(0xB061F0)},
    {Currency::Hearts, 5, Color::hex(0xF0465A)},
    {Currency::Diamonds, 15, Color::hex(0x38B6F5)},
}};

/// Big enough that its prizes read from the spot, thirty metres off.
constexpr float kDiscRadius = 1.25F;
/// He holds it in front of him by its rim, at his waist: a straight kick from the spot, which peaks at about 2.6 m
/// there, then meets the wheel's middle.
constexpr float kDiscHeight = 0.98F + kDiscRadius;
/// In front of him.
constexpr float kDiscAhead = 0.3F;
/// Where he walks: ten metres out from the goal line, so that the wheel stands thirty metres from the daily shot's far
/// spot, and a ball that rides the wheel has not scored.
constexpr float kWalkZ = -10.2F;

/// Tells the kicker that the ball went past the wheel, as long as there is a shot to try again with.
class SaysMissed final : public Component {
public:
    Ref<Animation> banner;
    Ref<Object> rewardPanel;

private:
    void onTriggerEnter(Collider& other) override {
        if (other.object().tag != tags::kBall || !banner || rewardPanel->activeSelf()) return;
        banner->object().setActive(true);
        banner->play();
    }
};

GajoRuleta::Currency currencyOf(Currency currency) {
    switch (currency) {
    case Currency::Hearts: return GajoRuleta::Currency::Hearts;
    case Currency::Diamonds: return GajoRuleta::Currency::Diamonds;
    case Currency::Fireballs: return GajoRuleta::Currency::Fireballs;
    default: return GajoRuleta::Currency::Coins;
    }
}

// The man's clips. He faces the kicker, with the wheel's rim in his hands.

Stance holding() {
    const HandPlace low{{0.16F, 0.02F, 0.26F}, {10, 80, 0}};
    return {.hips{0, 0.96F, 0}, .chest{-4, 0, 0}, .head{-10, 0, 0}, .leftHand = low, .rightHand = low};
}

MotionPtr idleClip() {
    const Stance hold = holding();
    KeyPoses keys{hold};
    keys.at(0.9F).hips({0, 0.935F, 0}).chest({-2, 0, 0});
    return keys.at(1.8F).stance(hold).clip();
}

/// A quick shuffle to his left, which the wheel's travel carries: about a metre, less than the wheel's radius, so that
/// a ball aimed at its middle still finds it after a step.
KeyPoses stepKeys() {
    const Stance hold = holding();
    KeyPoses keys{hold};
    keys.at(0.08F).hips({-0.03F, 0.92F, 0}).leftFoot({-0.3F, 0.1F, 0}, {0, -9, 0}).plantedRight();
    keys.at(0.16F).hips({0, 0.95F, 0}).leftFoot({-0.24F, 0, 0}, {0, -9, 0}).rightFoot({0.02F, 0.08F, 0}, {0, 9, 0});
    keys.at(0.3F).stance(hold);
    return keys;
}

MotionPtr hereClip() {
    const Stance hold = holding();
    KeyPoses keys{hold};
    keys.at(0.2F).hips({0, 0.86F, 0}).plantedLeft().plantedRight();
    keys.at(0.4F).hips({0, 1.02F, 0}).head({-14, 0, 0});
    return keys.at(0.7F).stance(hold).clip();
}

MotionPtr shakeClip() {
    const Stance hold = holding();
    KeyPoses keys{hold};
    keys.at(0.2F).head({4, -28, 0});
    keys.at(0.4F).head({4, 28, 0});
    keys.at(0.6F).head({4, -22, 0});
    return keys.at(0.9F).stance(hold).clip();
}

MotionPtr hypeClip() {
    const Stance hold = holding();
    KeyPoses keys{hold};
    keys.at(0.18F).hips({0, 0.8F, 0}).pelvis({18, 0, 0}).plantedLeft().plantedRight();
    keys.at(0.45F).hips({0, 1.25F, 0}).pelvis({0, 0, 0}).head({-20, 0, 0}).feet({0.14F, 0.28F, -0.05F}, {40, 9, 0});
    keys.at(0.7F).hips({0, 0.88F, 0}).feet({0.14F, 0, 0}, {0, 9, 0});
    return keys.at(1.0F).stance(hold).clip();
}

const AnimatorControllerPtr& carrierController() {
    static const AnimatorControllerPtr controller = [] {
        AnimatorController plan;
        const KeyPoses step = stepKeys();
        plan.states = {{"Idle", idleClip(), true}, {"PasoIzq", step.clip()}, {"PasoDer", step.mirroredClip()},
                       {"Aqui", hereClip()},       {"NoDedo", shakeClip()},  {"Hype", hypeClip()}};
        for (const char* state : {"PasoIzq", "PasoDer", "Aqui", "NoDedo", "Hype"}) {
            plan.transitions.push_back({.to = state, .trigger = state, .fadeSeconds = 0.1F});
            plan.transitions.push_back({.from = state, .to = "Idle", .after = 1, .fadeSeconds = 0.15F});
        }
        return std::make_shared<const AnimatorController>(std::move(plan));
    }();
    return controller;
}

MeshPtr wedge(int index, float inner, float outer) {
    const float share = 2 * kPi / kSegments.size();
    MeshBuilder mesh;
    mesh.grid({8, 1}, [&](Vec2 at) {
        const float angle = (static_cast<float>(index) - 0.5F + at.x) * share;
        const Vec2 point = Vec2{std::sin(angle), std::cos(angle)} * lerp(inner, outer, at.y);
        return Vertex{{point, 0}, -kForward, at};
    });
    return mesh.finish();
}

/// Turned to the camera, a label must stand far enough off its segment not to dip into it.
constexpr float kLabelAhead = -0.1F;

/// An upright sign on the segment's middle line, this far out along it.
Object& addSign(Object& gajo, std::string name, float angle, float out, Vec2 size) {
    Object& sign = gajo.addChild(std::move(name));
    sign.add<WorldCanvas>().facesCamera = true;
    sign.add<RectTransform>(place::centre({}, size));
    sign.setLocalPosition({std::sin(angle) * out * kDiscRadius, std::cos(angle) * out * kDiscRadius, kLabelAhead});
    sign.setLocalScale(0.0085F);
    return sign;
}

/// The prize's icon near the rim, on a white token so that a heart shows on red paint and a diamond on blue, and
/// its amount nearer the hub: one above the other on the top segment, side by side on those at the sides.
void addLabel(Object& gajo, GajoRuleta& script, const Segment& segment, float angle) {
    Object& prize = addSign(gajo, "Prize", angle, 0.8F, {42, 42});
    Image& token = kit::shape(prize, "Token", place::fill(), {kWhite, Color::hex(0xDCE6F5)}, 21);
    token.outlined(kit::kInk, 2);
    script.RewardImage = kit::icon(token.object(), "Icon", kit::iconOf(segment.currency), place::centre({}, {32, 32}));
    Object& amount = addSign(gajo, "Label", angle, 0.5F, {58, 34});
    kit::title(amount, "Amount", literal(std::to_string(segment.amount)), place::fill(), 28);
}

void addSegments(Object& disc, RuletaLevel& wheel) {
    for (std::size_t i = 0; i < kSegments.size(); ++i) {
        const Segment& segment = kSegments[i];
        Object& gajo = disc.addChild("Gajo" + std::to_string(i));
        auto& script = gajo.add<GajoRuleta>();
        script.CurrencyReward = currencyOf(segment.currency);
        script.Amount = segment.amount;
        addMesh(gajo, "Face", wedge(static_cast<int>(i), 0.12F, kDiscRadius - 0.05F),
                makeMaterial({.color = segment.paint, .specular = 0.3F, .rim = 0.2F}));
        addLabel(gajo, script, segment, static_cast<float>(i) * 2 * kPi / kSegments.size());
        wheel.gajos.emplace_back(script);
    }
    // Just in front of the faces: it tells which segment the ball touches first.
    Object& front = disc.addChild("Front", {0, 0, -0.14F});
    front.setLayer(field::kUnaimedLayer);
    front.add<BoxCollider>(Vec3{2 * kDiscRadius, 2 * kDiscRadius, 0.2F}).isTrigger = true;
    front.add<WheelFace>();
}

Object& addDisc(Object& content, RuletaLevel& wheel) {
    Object& disc = content.addChild("Wheel", {0, kDiscHeight, -kDiscAhead});
    wheel.wheelCentre = disc;
    wheel.wheelRadius = kDiscRadius;
    MeshBuilder rim;
    rim.torus(kDiscRadius - 0.02F, 0.045F, 48, 8);
    addMesh(disc, "Rim", rim.finish(), makeMaterial({.color = Color::hex(0xFFE35C), .specular = 0.8F})).castsShadow =
        true;
    MeshBuilder back;
    back.cylinder({0, 0, 0.01F}, {0, 0, 0.06F}, kDiscRadius - 0.03F, 40);
    addMesh(disc, "Back", back.finish(), makeMaterial({.color = Color::hex(0x0B1B3A)})).castsShadow = true;
    MeshBuilder hub;
    hub.sphere(0.12F, {}, 16);
    addMesh(disc, "Hub", hub.finish(), makeMaterial({.color = Color::hex(0xFFE35C), .specular = 0.8F}));
    addSegments(disc, wheel);

    // Two squares, one turned on the other, stop the ball on the wheel. Untagged, they let a ball that rides the
    // wheel keep its hold.
    for (const float turn : {0.0F, 45.0F}) {
        Object& face = disc.addChild("Stop", {0, 0, 0.04F});
        face.setLocalEuler({0, 0, turn});
        face.setLayer(field::kUnaimedLayer);
        face.add<BoxCollider>(Vec3{1.41F * kDiscRadius, 1.41F * kDiscRadius, 0.08F}).bounciness = 0;
    }
    return disc;
}

Object& addCarrier(World& world, const Pitch& pitch, RuletaLevel& wheel) {
    Object& content = world.create("DailyWheel", {0, 0, kWalkZ});
    Object& man = content.addChild("Carrier");
    man.setLocalEuler({0, 180, 0});
    // Thirty metres away, he needs no close look.
    addFootballer(man, pitch.kickerOutfit, FigureBuild::Light);
    man.add<Animator>(carrierController());
    addDisc(content, wheel);

    // A ball that passes the wheel ends up here.
    Object& miss = content.addChild("Miss", {0, 2, 1.5F});
    miss.add<BoxCollider>(Vec3{30, 6, 1}).isTrigger = true;
    miss.setLayer(field::kUnaimedLayer);
    miss.add<TriggerRuletaFail>();
    miss.add<SaysMissed>();
    return content;
}

Object& addBanner(Object& canvas, const char* name, const kit::Caption& caption, Gradient tone) {
    // Over the grass between the two men, clear of the wheel.
    Text& ribbon = kit::ribbon(canvas, name, caption, place::centre({}, {262, 46}), tone);
    Object& banner = *ribbon.object().parent()->parent();
    kit::addClip(banner, AnimationClip{"Show"}.scale({{0, 0}, {0.35F, 1, Ease::OutBack}, {2.6F, 1}, {2.9F, 0}}));
    banner.setActive(false);
    return banner;
}

void addRewardPanel(Object& canvas, RuletaLevel& wheel) {
    Object& panel = kit::panel(canvas, "RewardPanel", place::bottom({0, 96}, {300, 150})).object();
    kit::addClip(panel, AnimationClip{"Won"}.scale({{0, 0.6F}, {0.35F, 1, Ease::OutBack}}));
    panel.setActive(false);
    wheel.RewardPanel = panel;

    Object& won = addRect(panel, "Won", place::top({0, -40}, {200, 56}));
    wheel.RewardImage = kit::icon(won, "Icon", "coin", place::left({30, 0}, {48, 48}));
    wheel.RewardAmount = kit::title(won, "Amount", literal(), place::fill(64, 0, 0, 0), 34).colored(kit::kGold);
    wheel.DailyShotUsed = kit::sentence(panel, "Used", "Daily.Used", place::band(1, -40, 50, 18), 14).object();

    // Side by side, and the one that buys alone in the middle.
    Object& buttons = addRect(panel, "Buttons", place::bottom({0, 38}, {280, 50}));
    buttons.add<LayoutGroup>(LayoutGroup::Flow::Row, 12);
    // What it buys over what it costs.
    Button& buy = kit::blankButton(buttons, "Buy", place::centre({}, {150, 50}), kit::kGold);
    kit::icon(*buy.face, "Icon", "ball", place::left({24, 0}, {30, 30}));
    kit::title(*buy.face, "Caption", "Daily.Another", place::fill(44, 21, 7, 2), 13).style.wraps = false;
    kit::title(*buy.face, "Label", literal(), place::fill(44, 3, 7, 19), 17).style.wraps = false;
    buy.onClick([] { Purchaser::BuyProductID("ruletin"); });
    kit::labelOf(buy).object().add<AutoPricer>().productIDandroid = "ruletin";

    Button& use = kit::labelledButton(buttons, "Use", "ball", "Daily.UseShot", place::centre({}, {118, 50}));
    use.onClick(wheel, &RuletaLevel::OnPremiumPurchased, false);
    wheel.PremiumButtonPurchasedTapadera = use.object();
    wheel.premiumCount = kit::badge(use.object(), "×0", kit::kRed);
}

} // namespace

RuletaHome& addDailyShotPopUp(Object& canvas, LevelLoader& loader) {
    const kit::Window window = kit::window(canvas, "DailyShot", "Daily.Title", {300, 300}, kit::kGold);
    kit::rays(window.body, place::top({0, -92}, {170, 170}), kWhite.withAlpha(0.45F)).object().setSiblingIndex(0);
    Object& wheel = kit::picture(window.body, "Wheel", "Home/daily-wheel", place::top({0, -92}, {124, 124})).object();
    kit::playWhenShown(wheel, AnimationClip{"Turn"}.spin({{0, 0}, {16, -360}}).looping());
    for (std::size_t i = 0; i < kSegments.size(); ++i) {
        const float angle = static_cast<float>(i) * 2 * kPi / kSegments.size();
        constexpr float kOut = 38;
        Object& prize = addRect(wheel, "Prize" + std::to_string(i),
                                place::centre(Vec2{std::sin(angle), std::cos(angle)} * kOut, {24, 24}));
        prize.setLocalEuler({0, 0, -glm::degrees(angle)});
        kit::shape(prize, "Token", place::fill(), {kWhite, Color::hex(0xDCE6F5)}, 12).outlined(kit::kInk, 1.5F);
        kit::icon(prize, "Icon", kit::iconOf(kSegments[i].currency), place::centre({}, {17, 17}));
    }
    kit::sentence(window.body, "Text", "Daily.Text", place::band(1, -178, 54, 18), 15);
    window.addCloseButton();
    auto& home = window.root.add<RuletaHome>();
    home.loader = loader;
    window.closeOn(kit::labelledButton(window.body, "Play", "ball", "Daily.Play", place::bottom({0, 38}, {180, 52}))
                       .onClick(home, &RuletaHome::LoadLevelRuleta));
    return home;
}

RuletaLevel& addDailyWheel(Object& canvas, const Pitch& pitch, const Economy& economy, LevelLoader& loader) {
    Object& root = addRect(canvas, "DailyWheel");
    auto& wheel = root.add<RuletaLevel>();
    Object& content = addCarrier(world(), pitch, wheel);
    root.add<AudioSource>(assets::sound("Sounds/reward"));
    wheel.Content = content;
    wheel.RuletinAnimator = content.find("Carrier")->require<Animator>();
    wheel.loader = loader;
    wheel.ToDeactivate = {pitch.keeper.object};
    pitch.ball.ruleta = wheel;

    wheel.TiradaDiariaText = addBanner(root, "DailyBanner", "Daily.Banner", kit::kGold).require<Animation>();
    wheel.TiradaPremiumText = addBanner(root, "PremiumBanner", "Daily.PremiumBanner", kit::kRed).require<Animation>();
    auto& missed = content.find("Miss")->require<SaysMissed>();
    missed.banner = addBanner(root, "MissBanner", "Daily.Missed", kit::kBlue).require<Animation>();
    Object& which = addRect(root, "Which", place::top({30, -92}, {240, 26}));
    wheel.RuletaDiaria = kit::title(which, "Daily", "Daily.Free", place::fill(), 16).object();
    wheel.RuletaPremium = kit::title(which, "Premium", "Daily.Premium", place::fill(), 16).object();
    addRewardPanel(root, wheel);
    missed.rewardPanel = wheel.RewardPanel;

    kit::iconButton(root, "Exit", "back", place::topLeft({34, -92}, {48, 48}), kit::kBlue)
        .onClick(wheel, &RuletaLevel::OnExitButton);
    // In the order of `GajoRuleta::Currency`.
    Object& from = addRect(root, "BurstFrom", place::centre({0, 40}, {}));
    const TopBar& bar = economy.bar;
    wheel.bursts = {addBurst(root, Currency::Hearts, from, bar.heartTarget),
                    addBurst(root, Currency::Coins, from, bar.coinTarget),
                    addBurst(root, Currency::Diamonds, from, bar.diamondTarget),
                    addBurst(root, Currency::Fireballs, from, bar.shopSign.object())};
    return wheel;
}

} // namespace tc
