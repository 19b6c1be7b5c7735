// Engine code must know nothing of the game.
#include "frontend/Sound.h"
