/*
 * Each stage can end the command early: the arguments, the settings, the data folder, then the
 * event files, which are joined into one text for AnalyticsSummary to read. Faults found here go
 * to `err` with status 1, while a status from ParseCommand is returned as it is.
 */
#include "app/AnalyticsCommand.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <ostream>
#include <string>

#include "app/CommandLine.h"
#include "app/GameFolders.h"
#include "engine/core/SafeText.h"
#include "kit/scenes/CUtils.h"
#include "kit/store/Settings.h"
#include "services/AnalyticsFile.h"
#include "services/AnalyticsSettings.h"
#include "services/AnalyticsSummary.h"

namespace app {

int RunAnalyticsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App cli("Summarise the analytics events kept in the data folder.", "chainburst analytics");
  std::optional<std::string> dataDir;
  cli.add_option("--data-dir", dataDir, "Folder of the saved game (default: the player's data folder)");
  if (const std::optional<int> status = ParseCommand(cli, args, "analytics", out, err)) return *status;

  const SettingsLoadResult loaded = Settings::Load(FindSettingsFile());
  if (!loaded.settings) {
    err << "chainburst analytics: " << loaded.error << '\n';
    return 1;
  }
  std::string problem;
  const std::optional<AnalyticsSettings> settings =
      AnalyticsSettings::FromJson(loaded.settings->Section("analytics"), problem);
  if (!settings) {
    err << "chainburst analytics: " << loaded.settings->Source() << ": " << problem << '\n';
    return 1;
  }
  const DataFolderResult folder = ResolveDataFolder(dataDir);
  if (!folder.folder) {
    err << "chainburst analytics: " << folder.error << '\n';
    return 1;
  }
  const AnalyticsFile file(*folder.folder / settings->fileName, settings->maxFileBytes, settings->keptFiles);
  std::string text;
  bool found = false;
  // With keptFiles at 2 the order is Rotated(2), Rotated(1), then Path() at n = 0. A file that
  // gives no content is skipped, so gaps in the numbering do no harm.
  for (int n = settings->keptFiles; n >= 0; --n) {
    const std::optional<std::string> part = CUtils::ReadFileContent(n == 0 ? file.Path() : file.Rotated(n));
    if (!part) continue;
    found = true;
    text += *part;
    // A file that ends without a newline would otherwise run its last line into the first line of
    // the next one. The empty test comes first because back() needs at least one character.
    if (!text.empty() && text.back() != '\n') text += '\n';
  }
  if (!found) {
    err << "chainburst analytics: no events are kept in " << engine::SafeUtf8(folder.folder->string()) << '\n';
    return 1;
  }
  out << AnalyticsSummary::Read(text).Text();
  return 0;
}

}  // namespace app
