#pragma once
// The painted art the front-end tests build their screens with: one library for the whole
// test program, so each picture is painted once.
#include "looks/art/ArtLibrary.h"

namespace frontendtest {

inline engine::ArtLibrary& Art() {
  static engine::ArtLibrary art;
  return art;
}

}  // namespace frontendtest
