#pragma once
// The boss creatures, one per boss family, each told apart by shape and colour at a glance:
//
// | family       | creature                                             | boss kind           |
// |--------------|------------------------------------------------------|---------------------|
// | boss/slime   | a green jelly blob with a gold crown and two big eyes| BossManager         |
// | boss/storm   | a purple storm cloud with lightning horns            | BossManagerDacBiet  |
// | boss/shade   | a black bat-winged imp with one red eye              | BossManager2        |
// | boss/frost   | a pale blue ice crystal with icicle spikes           | BossManager3        |
// | boss/ghost   | a lilac sheet ghost with a clock on its belly        | BossManager4        |
//
// Each knows every clip of BossRig.
#include "looks/art/BossRig.h"

namespace engine {

class SlimeBossRig : public BossRig {
 public:
  SlimeBossRig();
  Raster Body() const override;
  Raster Mouth() const override;
};

class StormBossRig : public BossRig {
 public:
  StormBossRig();
  Raster Body() const override;
  Raster Mouth() const override;
};

class ShadeBossRig : public BossRig {
 public:
  ShadeBossRig();
  Raster Body() const override;
  Raster Mouth() const override;
};

class FrostBossRig : public BossRig {
 public:
  FrostBossRig();
  Raster Body() const override;
  Raster Mouth() const override;
};

class GhostBossRig : public BossRig {
 public:
  GhostBossRig();
  Raster Body() const override;
  Raster Mouth() const override;
};

}  // namespace engine
