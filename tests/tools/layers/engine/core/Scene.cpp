// Engine code must know nothing of the game.
#include "kit/sound/Sound.h"
