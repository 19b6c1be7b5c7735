#pragma once
// The scene templates of the generic dialogs, drawn with the art library's panel and
// buttons. The pictures are taken from `art` when the template is made.
#include "engine/core/Scene.h"
#include "looks/art/ArtLibrary.h"

class DialogTemplates {
 public:
  // Title on the ribbon, the question below, "No" (orange) on the left and "Yes" (green)
  // on the right.
  static engine::Template YesNo(engine::ArtLibrary& art);
  // Title, message and one green "OK" button.
  static engine::Template Ok(engine::ArtLibrary& art);
};
