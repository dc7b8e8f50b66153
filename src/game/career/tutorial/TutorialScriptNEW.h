// Leads the first level from lesson to lesson, and ends it with three stars after the last or on a skip.
#pragma once

#include "engine/scene/Component.h"
#include "game/career/tutorial/TutorialPhases.h"

namespace tc {

class Button;
class Graphic;
class Text;
class TutorialScript;

class TutorialScriptNEW final : public Component {
public:
    std::vector<TutorialPhase> phases;
    /// The coach's panel. No kick is taken while it is shown.
    Ref<Object> Explicacion;
    Ref<Text> ExplicacionText;
    Ref<Object> SkipTutorialButton;
    std::vector<Ref<Object>> InterfacePoints;
    /// What means nothing in a level without an end: the shots left, the points for the stars.
    std::vector<Ref<Object>> levelLimits;
    std::vector<Ref<Graphic>> ButtonsImage;
    /// The highlights of the scoring areas, each with a `FadeOut`.
    std::vector<Ref<Object>> MarcadoresPuntuacion;

    void EnableTutNEW();
    void OnSkipTutorialButton();

private:
    void awake() override;
    void update() override;

    const TutorialPhase& lesson() const;
    void begin();
    void showMarkers(bool shown) const;
    void NewShoot();
    void teachFireball() const;
    bool objectiveReached();
    Routine NextPhase();
    void End();

    Ref<TutorialScript> oldTutorial;
    int initialSuperShoots = -1;
    int previousPoints = 0;
    float previousCurrentShoots = -1;
    /// From a lesson's objective until the ball lies ready for the next.
    bool betweenLessons = false;
    bool ended = false;
};

} // namespace tc
