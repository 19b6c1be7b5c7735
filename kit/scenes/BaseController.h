#pragma once
// The base of the scene controllers (home, map, play). When created it makes the surviving
// service object from its template if none exists yet, switches the store's value
// encryption on and counts the entry into its scene; on its first frame it saves the store,
// tells JobWorker which scene was entered and plays the scene's music. The store is saved
// again whenever the application goes into the background or comes back.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "kit/sound/Music.h"

class BaseController : public engine::Component {
 public:
  // Builds the surviving object (it must carry a DonotDestroyOnLoad); may be empty.
  engine::Template donotDestroyOnLoad;
  std::string sceneName;
  Music::Type music = Music::Type::None;
  int numofEnterScene = 0;

  void Awake() override;
  void Start() override;
};
