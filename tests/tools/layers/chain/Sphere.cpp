// An include that points up, which the layer check must catch.
#include "chain/Sphere.h"
#include "engine/core/Scene.h"
#include "play/level/MainController.h"
