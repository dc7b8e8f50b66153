// The lessons of the first level, from `content/tables/tutorial.csv`.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace tc {

enum class ObjetivosNewTuto {
    NoneOldTuto,
    MeterGol,
    Meter100Puntos, ///< At least 50 points with one shot.
    MeterFireBall,
};

struct TutorialPhase {
    bool hasGoalKeeper = false;
    bool hasGradas = true;
    bool hasSuperShoot = false;
    bool hasButtons = false;
    bool hasWall = false;
    /// Empty for no finger.
    std::string fingerAnimName = {};
    Vec3 shootingPos = {};
    bool hasPoints = true;
    ObjetivosNewTuto objetivo = ObjetivosNewTuto::NoneOldTuto;
    bool marcadoresPuntuacion = false;
    /// The key of the explanation, or empty.
    std::string tutorialText = {};
};

const std::vector<TutorialPhase>& tutorialPhases();

} // namespace tc
