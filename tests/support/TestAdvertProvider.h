#pragma once
// A provider for the advert service whose adverts the test drives by hand (TestAdvert):
// each loads, never loads or fails to load as `fill` says, and every one made is kept.
#include <memory>
#include <string>
#include <vector>

#include "services/AdvertProvider.h"
#include "tests/support/TestAdverts.h"

namespace testsupport {

class TestAdvertProvider : public AdvertProvider {
 public:
  std::shared_ptr<Advert> Load(engine::GameObject&, AdvertKind kind, const std::string& id,
                               const AdvertRequest&) override {
    auto advert = std::make_shared<TestAdvert>();
    advert->FinishLoading(fill);
    made.push_back({kind, id, advert});
    return advert;
  }
  // The adverts of `kind` that have been shown, in order.
  std::vector<std::shared_ptr<TestAdvert>> Shown(AdvertKind kind) const {
    std::vector<std::shared_ptr<TestAdvert>> shown;
    for (const Made& m : made)
      if (m.kind == kind && m.advert->shown > 0) shown.push_back(m.advert);
    return shown;
  }

  struct Made {
    AdvertKind kind;
    std::string id;
    std::shared_ptr<TestAdvert> advert;
  };
  AdvertFill fill = AdvertFill::Loads;
  std::vector<Made> made;
};

}  // namespace testsupport
