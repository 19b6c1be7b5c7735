#include "app/CheckLevelCommand.h"

#include <utility>

#include "chain/LevelLoader.h"
#include "engine/core/SafeText.h"
#include "play/level/LevelShapeCheck.h"
#include "play/level/PackLayout.h"

namespace app {

int RunCheckLevel(const std::vector<std::string>& files, std::ostream& out) {
  int status = 0;
  for (const std::string& file : files) {
    const std::string name = engine::SafeUtf8(file);
    const LevelLoad load = LevelLoader::LoadFile(file);
    if (!load) {
      // The loader's message already starts with the file's name.
      out << load.error << '\n';
      status = 1;
      continue;
    }
    std::vector<std::string> faults = LevelShapeCheck::Faults(*load.attacks);
    for (std::string& fault : PackLayout::Faults(*load.attacks)) faults.push_back(std::move(fault));
    for (const std::string& fault : faults) out << name << ": " << fault << '\n';
    if (faults.empty())
      out << name << ": ok\n";
    else
      status = 1;
  }
  return status;
}

}  // namespace app
