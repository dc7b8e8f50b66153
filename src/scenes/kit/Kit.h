// The shared look of every screen. Each function adds a named child to `parent` and answers what code may change.
#pragma once

#include "engine/scene/World.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Surfaces.h"
#include "scenes/kit/Window.h"
