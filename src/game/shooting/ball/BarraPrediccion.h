// A timing bar with a perfect zone inside a good one, which lights up by where its needle has stopped.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class Animator;
class RectTransform;
class Slider;

class BarraPrediccion final : public Component {
public:
    enum class Resultado { Perfect, Good, Fail };

    /// Its whole length stands for the bar's `maxValue`.
    Ref<Slider> mySlider;
    Ref<Object> BarraLlena, LucecitasAzules, LucecitasNaranjas, LucesHorizontalesAzules, LucesHorizontalesNaranjas;
    Ref<Animator> BarrasAnimator, PompasAnimator;
    /// The room inside the bar, and the marker of the perfect point.
    Ref<RectTransform> LimitesRelleno, PerfectPos;
    /// The zones, and where their pictures' margins end.
    Ref<RectTransform> RellenoGood, RellenoPerfect, RellenoGoodLimiteIzq, RellenoPerfectLimiteIzq;
    /// The green and the orange that a result fills its zone with, each behind a mask.
    Ref<RectTransform> RellenoFinalVerdeMask, RellenoFinalVerde, RellenoFinalNaranjaMask, RellenoFinalNaranja;

    void SetPosPrediccion(int maxValue, int perfectValuePoint, int perfectZoneRadious, int goodZoneRadious);
    Resultado GetResultado() const;
    void DoTheAnim(Resultado resultado) const;
    void DoTheRightAnim() const { DoTheAnim(GetResultado()); }
    void DebugRandomPos();

private:
    void fill(RectTransform& mask, RectTransform& paint, const RectTransform& zone, const char* trigger) const;

    int maxValue_ = 1;
    int myPerfectValuePoint = 0;
    int myPerfectZoneRadious = 0;
    int myGoodZoneRadious = 0;
};

} // namespace tc
