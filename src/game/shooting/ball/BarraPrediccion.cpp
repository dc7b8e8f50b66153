/*
 * Lays out a timing bar, judges where its needle stands and plays the matching lights.
 * SetPosPrediccion comes first: it stores the point and radii that GetResultado compares against,
 * and puts out the lights of the round before. DoTheAnim then lights the zone that was hit, and a
 * miss lights nothing.
 */
#include "game/shooting/ball/BarraPrediccion.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/ui/Slider.h"

namespace tc {

namespace {

/// `perUnit` is how many pixels of the bar one unit of its value takes.
void layOutZone(RectTransform& zone, const RectTransform& margin, float perUnit, int radius) {
    // The radius reaches to both sides of the point, and the picture's margins are added outside
    // it: at 2 pixels a unit, a radius of 30 and a margin of 5 give 120 + 10 = 130.
    const float width = perUnit * 2 * static_cast<float>(radius) + 2 * margin.anchoredPosition().x;
    zone.setSizeDelta({width, zone.sizeDelta().y});
    zone.object().require<Graphic>().color = kWhite;
}

} // namespace

void BarraPrediccion::SetPosPrediccion(int maxValue, int perfectValuePoint, int perfectZoneRadious,
                                       int goodZoneRadious) {
    // At least 1, since the bar's width is divided by it below.
    maxValue_ = std::max(maxValue, 1);
    myPerfectValuePoint = perfectValuePoint;
    myPerfectZoneRadious = perfectZoneRadious;
    myGoodZoneRadious = goodZoneRadious;

    const float perUnit = LimitesRelleno->size().x / static_cast<float>(maxValue_);
    PerfectPos->setAnchoredPosition(
        {perUnit * static_cast<float>(perfectValuePoint), PerfectPos->anchoredPosition().y});
    layOutZone(*RellenoPerfect, *RellenoPerfectLimiteIzq, perUnit, perfectZoneRadious);
    layOutZone(*RellenoGood, *RellenoGoodLimiteIzq, perUnit, goodZoneRadious);

    BarrasAnimator->setEnabled(false);
    RellenoFinalVerdeMask->object().setActive(false);
    RellenoFinalNaranjaMask->object().setActive(false);
    for (const auto& light :
         {BarraLlena, LucecitasAzules, LucecitasNaranjas, LucesHorizontalesAzules, LucesHorizontalesNaranjas}) {
        light->setActive(false);
    }
}

// The perfect zone is tested first because it lies inside the good one. With a maximum of 500, a
// point at 250 and radii of 30 and 80, a slider at 0.55 is 25 off and perfect, 0.6 is 50 off and
// good, and 0.7 is 100 off and fails.
BarraPrediccion::Resultado BarraPrediccion::GetResultado() const {
    // The needle stops anywhere, not only on whole units: a hair outside a zone is outside it.
    const float value = mySlider->value() * static_cast<float>(maxValue_);
    const float off = std::abs(value - static_cast<float>(myPerfectValuePoint));
    if (off <= static_cast<float>(myPerfectZoneRadious)) return Resultado::Perfect;
    return off <= static_cast<float>(myGoodZoneRadious) ? Resultado::Good : Resultado::Fail;
}

void BarraPrediccion::DoTheAnim(Resultado resultado) const {
    if (resultado == Resultado::Perfect) {
        fill(*RellenoFinalNaranjaMask, *RellenoFinalNaranja, *RellenoPerfect, "BarraNaranja");
        PompasAnimator->setFloat("Random", rng().value());
        LucecitasNaranjas->setActive(true);
        LucesHorizontalesNaranjas->setActive(true);
    } else if (resultado == Resultado::Good) {
        fill(*RellenoFinalVerdeMask, *RellenoFinalVerde, *RellenoGood, "BarraVerde");
        LucecitasAzules->setActive(true);
        LucesHorizontalesAzules->setActive(true);
    }
}

void BarraPrediccion::fill(RectTransform& mask, RectTransform& paint, const RectTransform& zone,
                           const char* trigger) const {
    mask.object().setPosition(LimitesRelleno->object().position());
    paint.object().setPosition(zone.object().position());
    mask.object().setActive(true);
    // SetPosPrediccion left the animator disabled, so it is woken before it gets its trigger.
    BarrasAnimator->setEnabled(true);
    BarrasAnimator->setTrigger(trigger);
    BarraLlena->setActive(true);
}

// These ranges keep the good zone wider than the perfect one and on the bar: 100 - 100 = 0 at one
// end, 400 + 100 = 500 at the other.
void BarraPrediccion::DebugRandomPos() {
    const int perfectPoint = rng().range(100, 400);
    const int perfectRadius = rng().range(20, 40);
    SetPosPrediccion(500, perfectPoint, perfectRadius, rng().range(60, 100));
}

} // namespace tc
