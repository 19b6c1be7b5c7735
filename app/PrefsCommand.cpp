#include "app/PrefsCommand.h"

#include <map>
#include <memory>
#include <optional>
#include <system_error>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "app/CommandLine.h"
#include "app/GameFolders.h"
#include "app/StoredKeys.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Utf16.h"
#include "engine/storage/DeviceStore.h"
#include "kit/store/CPlayerPrefs.h"
#include "kit/store/NumberText.h"
#include "kit/store/Settings.h"

namespace app {
namespace {

enum class ValueType { INT, LONG, FLOAT, STRING, BOOL, DOUBLE };

const std::map<std::string, ValueType> TYPES = {
    {"int", ValueType::INT},       {"long", ValueType::LONG}, {"float", ValueType::FLOAT},
    {"string", ValueType::STRING}, {"bool", ValueType::BOOL}, {"double", ValueType::DOUBLE},
};

// Sends the store's messages to the command's error stream while it runs.
class LogToStream {
 public:
  explicit LogToStream(std::ostream& stream) : previous(spdlog::default_logger()) {
    auto logger = std::make_shared<spdlog::logger>("prefs", std::make_shared<spdlog::sinks::ostream_sink_st>(stream));
    logger->set_pattern("%v");
    logger->set_level(spdlog::level::warn);
    spdlog::set_default_logger(std::move(logger));
  }
  ~LogToStream() { spdlog::set_default_logger(previous); }
  LogToStream(const LogToStream&) = delete;
  LogToStream& operator=(const LogToStream&) = delete;

 private:
  std::shared_ptr<spdlog::logger> previous;
};

// CPlayerPrefs on the opened store for as long as the command runs.
class OpenPrefs {
 public:
  OpenPrefs(engine::DeviceStore& store, const StoreSettings& salts) { CPlayerPrefs::Open(store, salts); }
  ~OpenPrefs() { CPlayerPrefs::Close(); }
  OpenPrefs(const OpenPrefs&) = delete;
  OpenPrefs& operator=(const OpenPrefs&) = delete;
};

// One line per value: tabs, line breaks, backslashes and other control characters escaped.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          out += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        } else {
          out += c;
        }
    }
  }
  return out;
}

// Whether a stored text has the shape of an encrypted value: Base64 of whole AES blocks.
bool LooksProtected(const std::string& text) {
  const auto bytes = engine::Base64Decode(text);
  return bytes && !bytes->empty() && bytes->size() % 16 == 0;
}

// One line per row: key, form, value. The form says how the game reads the value: protected
// (decrypted), plain (a text), int, float, or unreadable, with what is wrong in place of
// the value, for a row the store does not read at all.
int List(const engine::DeviceStore& store, std::ostream& out, std::ostream& err) {
  std::string error;
  const std::optional<std::vector<StoredRow>> rows = ListStoredRows(store.Path(), error);
  if (!rows) {
    err << "chainburst prefs: " << error << '\n';
    return 1;
  }
  for (const StoredRow& row : *rows) {
    const std::string& key = row.key;
    std::string form;
    std::string value;
    const std::string text = store.GetString(key, "");
    // The store answers a read of another type with the default given.
    const bool isText = !(text.empty() && store.GetString(key, "-") == "-");
    if (!store.HasKey(key)) {
      form = "unreadable";
      value = engine::DeviceStore::DescribeEntry(row.kind, row.sqliteType);
    } else if (isText) {
      const PrefValue<std::string> decoded = LooksProtected(text) ? CPlayerPrefs::ReadString(key) : PrefValue<std::string>{};
      form = decoded.Found() ? "protected" : "plain";
      value = decoded.Found() ? decoded.value : text;
    } else if (store.GetInt(key, 0) == store.GetInt(key, 1)) {
      form = "int";
      value = NumberText::Of(store.GetInt(key, 0));
    } else {
      form = "float";
      value = NumberText::Of(store.GetFloat(key, 0.0f));
    }
    out << Escaped(key) << '\t' << form << '\t' << Escaped(value) << '\n';
  }
  return 0;
}

// A key the store holds no value for: nothing saved, or a row of the file that the store
// does not read (`skipped` says why).
int NotSaved(const std::string& key, const std::optional<std::string>& skipped, std::ostream& err) {
  const std::optional<std::string> read = GameDefault(key);
  err << "chainburst prefs: ";
  if (skipped) {
    err << "the entry saved under \"" << key << "\" is not read by the game (" << *skipped << ")";
  } else if (read) {
    err << "\"" << key << "\" is not saved";
  } else {
    err << "no value is saved under \"" << key << "\"";
  }
  if (read) {
    err << "; the game reads " << *read;
  }
  err << '\n';
  return 1;
}

// Why the file's row for `key` is not read, when the file has one.
std::optional<std::string> SkippedRow(const engine::DeviceStore& store, const std::string& key) {
  std::string error;
  const std::optional<std::vector<StoredRow>> rows = ListStoredRows(store.Path(), error);
  if (!rows) {
    return std::nullopt;
  }
  for (const StoredRow& row : *rows) {
    if (row.key == key) {
      return engine::DeviceStore::DescribeEntry(row.kind, row.sqliteType);
    }
  }
  return std::nullopt;
}

int Get(const engine::DeviceStore& store, const std::string& key, ValueType type, std::ostream& out,
        std::ostream& err) {
  PrefStatus status = PrefStatus::ABSENT;
  std::string shown;
  const auto take = [&](const auto& read, auto format) {
    status = read.status;
    if (read.Found()) {
      shown = format(read.value);
    }
  };
  switch (type) {
    case ValueType::INT: take(CPlayerPrefs::ReadInt(key), [](std::int32_t v) { return NumberText::Of(v); }); break;
    case ValueType::LONG: take(CPlayerPrefs::ReadLong(key), [](std::int64_t v) { return NumberText::Of(v); }); break;
    case ValueType::FLOAT: take(CPlayerPrefs::ReadFloat(key), [](float v) { return NumberText::Of(v); }); break;
    case ValueType::STRING: take(CPlayerPrefs::ReadString(key), [](const std::string& v) { return v; }); break;
    case ValueType::BOOL: take(CPlayerPrefs::ReadBool(key), [](bool v) { return std::string(v ? "true" : "false"); }); break;
    case ValueType::DOUBLE: take(CPlayerPrefs::ReadDouble(key), [](double v) { return NumberText::Of(v); }); break;
  }
  if (status == PrefStatus::ABSENT) {
    return NotSaved(key, CPlayerPrefs::UsingHashKey() ? std::nullopt : SkippedRow(store, key), err);
  }
  if (status == PrefStatus::UNREADABLE) {
    err << "chainburst prefs: the value saved under \"" << key << "\" cannot be read as that type\n";
    return 1;
  }
  out << shown << '\n';
  return 0;
}

// Writes `text` as a value of `type`; false when it is not one.
bool Set(const std::string& key, const std::string& text, ValueType type) {
  switch (type) {
    case ValueType::INT: {
      const auto number = NumberText::ToInt32(text);
      if (number) CPlayerPrefs::SetInt(key, *number);
      return number.has_value();
    }
    case ValueType::LONG: {
      const auto number = NumberText::ToInt64(text);
      if (number) CPlayerPrefs::SetLong(key, *number);
      return number.has_value();
    }
    case ValueType::FLOAT: {
      const auto number = NumberText::ToFloat(text);
      if (number) CPlayerPrefs::SetFloat(key, *number);
      return number.has_value();
    }
    case ValueType::DOUBLE: {
      const auto number = NumberText::ToDouble(text);
      if (number) CPlayerPrefs::SetDouble(key, *number);
      return number.has_value();
    }
    case ValueType::BOOL: {
      const bool on = text == "true" || text == "1";
      if (!on && text != "false" && text != "0") return false;
      CPlayerPrefs::SetBool(key, on);
      return true;
    }
    case ValueType::STRING:
      // Refused here rather than by the store, so that the command can say why.
      if (!engine::Utf8ToUtf16(text)) return false;
      CPlayerPrefs::SetString(key, text);
      return true;
  }
  return false;
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App cli("Read and change the game's saved values, as the game itself does.", "chainburst prefs");
  cli.require_subcommand(1);
  std::optional<std::string> dataDir;
  cli.add_option("--data-dir", dataDir, "Folder of the saved game (default: the player's data folder)");

  CLI::App* list = cli.add_subcommand("list", "Every saved key with its decoded value (key, form, value)");
  list->fallthrough();

  std::string key;
  std::string value;
  std::string typeName;
  bool plain = false;
  bool yes = false;
  const auto typeOption = [&](CLI::App* command) {
    command->add_option("--type", typeName, "int, long, float, string, bool or double")
        ->required()
        ->check(CLI::IsMember({"int", "long", "float", "string", "bool", "double"}));
    command->add_flag("--plain", plain, "With the encryption off, as the cached configuration is kept");
    command->fallthrough();
  };
  CLI::App* get = cli.add_subcommand("get", "Print one saved value");
  get->add_option("KEY", key, "The key")->required();
  typeOption(get);
  CLI::App* set = cli.add_subcommand("set", "Save one value");
  set->add_option("KEY", key, "The key")->required();
  set->add_option("VALUE", value, "The value")->required();
  typeOption(set);
  CLI::App* reset = cli.add_subcommand("reset", "Delete every saved value (progress, rubies, boosters, settings)");
  reset->add_flag("--yes", yes, "Confirm the deletion");
  reset->fallthrough();

  if (const std::optional<int> status = ParseCommand(cli, args, "prefs", out, err)) return *status;

  if (reset->parsed() && !yes) {
    err << "chainburst prefs: reset deletes every saved value of the game (progress, rubies, boosters, settings); "
           "run it again with --yes to go ahead\n";
    return 1;
  }

  const LogToStream log(err);
  const SettingsLoadResult settings = Settings::Load(FindSettingsFile());
  if (!settings.settings) {
    err << "chainburst prefs: " << settings.error << '\n';
    return 1;
  }
  const DataFolderResult folder = ResolveDataFolder(dataDir);
  if (!folder.folder) {
    err << "chainburst prefs: " << folder.error << '\n';
    return 1;
  }
  const std::filesystem::path file = *folder.folder / engine::DeviceStore::FILE_NAME;
  // Reading a game that was never saved answers from nothing, without making a store.
  std::error_code unknown;
  if ((list->parsed() || get->parsed()) && !std::filesystem::exists(file, unknown) && !unknown) {
    if (list->parsed()) {
      err << "chainburst prefs: no game is saved in " << folder.folder->string() << '\n';
      return 0;
    }
    return NotSaved(key, std::nullopt, err);
  }
  // The store itself reports, in the log shown on the error stream, a file it could not
  // open or found damaged and moved aside.
  engine::StoreOpenResult opened = engine::DeviceStore::Open(file);
  if (!opened.store) {
    return 1;
  }
  engine::DeviceStore& store = *opened.store;
  const OpenPrefs prefs(store, settings.settings->Store());
  CPlayerPrefs::UseRijndael(!plain);

  if (list->parsed()) {
    return List(store, out, err);
  }
  if (get->parsed()) {
    return Get(store, key, TYPES.at(typeName), out, err);
  }
  if (set->parsed()) {
    if (!Set(key, value, TYPES.at(typeName))) {
      err << "chainburst prefs: \"" << value << "\" is not a " << typeName << " value\n";
      return 2;
    }
  } else {
    CPlayerPrefs::DeleteAll();
  }
  if (!CPlayerPrefs::Save()) {
    err << "chainburst prefs: the change could not be saved to " << store.Path().string() << '\n';
    return 1;
  }
  if (reset->parsed()) {
    out << "Deleted every saved value in " << store.Path().string() << '\n';
  }
  return 0;
}

}  // namespace app
