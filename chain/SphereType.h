#pragma once
// How many live normal balls of one colour are on the board, over every path. The shooter
// offers only the colours listed.
#include "chain/SphereKinds.h"

struct SphereType {
  SphereKind type = SphereKind::Sphere1;
  int number = 0;
};
