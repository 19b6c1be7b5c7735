#include "app/CheckLevelCommand.h"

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
    // The shipped levels' layout is judged on a shape that plays; on one that does not, it
    // would only say the same again.
    std::vector<std::string> faults = LevelShapeCheck::Faults(*load.attacks);
    if (faults.empty()) faults = PackLayout::Faults(*load.attacks);
    for (const std::string& fault : faults) out << name << ": " << fault << '\n';
    if (faults.empty())
      out << name << ": ok\n";
    else
      status = 1;
  }
  return status;
}

}  // namespace app
