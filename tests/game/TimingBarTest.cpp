/*
 * Checks how the shooting bar judges the needle as Perfect, Good or Fail. The fixture wires a
 * BarraPrediccion to plain rectangles, lights, animators and a slider; the test then lays out the
 * zones with SetPosPrediccion, moves the slider and asks GetResultado. The slider holds a fraction
 * of the bar, so 200 units of 500 are set as 0.4.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/shooting/ball/BarraPrediccion.h"
#include "support/EngineTest.h"

namespace tc {

namespace {

class TimingBar : public EngineTest {
protected:
    TimingBar() {
        Object& root = world().create("Bar");
        root.add<RectTransform>(Place{.size = {500, 40}});
        const auto rect = [&root](const char* name, float width = 0) -> RectTransform& {
            Object& part = addRect(root, name, Place{.size = {width, 20}});
            part.add<Image>(Gradient{});
            return part.require<RectTransform>();
        };
        bar.LimitesRelleno = rect("Limits", 500);
        for (auto* part : {&bar.PerfectPos, &bar.RellenoGood, &bar.RellenoPerfect, &bar.RellenoGoodLimiteIzq,
                           &bar.RellenoPerfectLimiteIzq, &bar.RellenoFinalVerdeMask, &bar.RellenoFinalVerde,
                           &bar.RellenoFinalNaranjaMask, &bar.RellenoFinalNaranja}) {
            *part = rect("Part");
        }
        for (auto* light : {&bar.BarraLlena, &bar.LucecitasAzules, &bar.LucecitasNaranjas, &bar.LucesHorizontalesAzules,
                            &bar.LucesHorizontalesNaranjas}) {
            *light = root.addChild("Light");
        }
        const auto controller = std::make_shared<AnimatorController>(AnimatorController{.states = {{.name = "Idle"}}});
        bar.BarrasAnimator = root.addChild("Bars").add<Animator>(controller);
        bar.PompasAnimator = root.addChild("Bubbles").add<Animator>(controller);
        bar.mySlider = slider;
        runFrames();
    }

    // Both members are initialized before the constructor's body, which fills the bar's references
    // and hands it this slider.
    Slider& slider = addRect(world().create("Needle"), "Track").add<Slider>();
    BarraPrediccion& bar = world().create("Prediction").add<BarraPrediccion>();
};

TEST_F(TimingBar, JudgesTheNeedleWhereverBetweenTheUnitsItStops) {
    // The centre is 200 with half widths of 20 and 60, so perfect runs from 180 to 220 and good
    // from 140 to 260.
    bar.SetPosPrediccion(500, 200, 20, 60);
    EXPECT_FLOAT_EQ(bar.PerfectPos->anchoredPosition().x, 200);
    EXPECT_FLOAT_EQ(bar.RellenoPerfect->sizeDelta().x, 40);

    using enum BarraPrediccion::Resultado;
    // The edges belong to their zones, and the needle isn't rounded: 220.4 is no longer perfect
    // and 260.4 no longer good.
    const struct {
        float needle;
        BarraPrediccion::Resultado result;
    } stops[] = {{200, Perfect}, {220, Perfect}, {220.4F, Good}, {179.6F, Good},
                 {260, Good},    {260.4F, Fail}, {0, Fail},      {500, Fail}};
    for (const auto& stop : stops) {
        slider.setValue(stop.needle / 500);
        EXPECT_EQ(bar.GetResultado(), stop.result) << stop.needle;
    }

    // Perfect now runs from 160 to 240, while good would end at 220. So 230 is perfect and 250
    // fails.
    bar.SetPosPrediccion(500, 200, 40, 20);
    slider.setValue(230.0F / 500);
    EXPECT_EQ(bar.GetResultado(), Perfect);
    slider.setValue(250.0F / 500);
    EXPECT_EQ(bar.GetResultado(), Fail) << "a good zone inside the perfect one is never reached";
}

} // namespace

} // namespace tc
