#pragma once
// GraphicRaycaster: makes the graphics of the canvas on its object hit targets for the event
// system. A canvas without an enabled raycaster is drawn but never hit.

#include "engine/core/Component.h"

namespace engine {

class GraphicRaycaster : public Behaviour {};

}  // namespace engine
