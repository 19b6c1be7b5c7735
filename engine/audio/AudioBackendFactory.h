#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>

namespace engine {

// The sound output for the windowed game: SDL_mixer when a device opens, otherwise the
// silent backend after one log line saying so. Never fails.
std::unique_ptr<AudioBackend> OpenAudioBackend();

}  // namespace engine
