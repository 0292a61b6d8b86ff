#include "foundation/storage/persistence_handler.hpp"

#include <utility>

#include <fmt/format.h>

#include "engine/application.hpp"
#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "engine/locale/text.hpp"
#include "engine/ports/files.hpp"
#include "engine/storage/preference_store.hpp"
#include "foundation/storage/path_service.hpp"

namespace mornetta {
namespace {

struct FailedSaves {
  int count = 0;
};

}  // namespace

PersistenceHandler::PersistenceHandler(bool useCompression, std::unique_ptr<BaseSerializer> serializer)
    : _useCompression(useCompression),
      _serializer(serializer ? std::move(serializer) : std::make_unique<JsonRecordSerializer>()),
      _compressor(std::make_unique<ZipCompressor>()) {}

void PersistenceHandler::Save(JsonSource target) {
  const std::scoped_lock lock(_lockObject);
  const std::string text = _serializer->Serialize(target);
  StorePersistentData(_useCompression ? _compressor->Compress(text) : text);
}

bool PersistenceHandler::Load(JsonTarget newRecord, std::string_view typeName) {
  const std::scoped_lock lock(_lockObject);
  const auto data = TryGetPersistentData();
  if (!data) return false;
  try {
    _serializer->DeserializeInto(Unpack(*data), newRecord);
    return true;
  } catch (const std::exception& error) {
    const auto withoutArguments = typeName.substr(0, typeName.find('<'));
    Console::LogError(fmt::format("Failed to deserialize '{0}': {1}", withoutArguments, error.what()));
    KeepUnreadableData();
    return false;
  }
}

bool PersistenceHandler::Validate(const IValidate* record, std::string_view typeName) {
  if (!record || record->IsValid()) return true;
  Console::LogWarning(fmt::format("The deserialized object '{0}' is invalid.", typeName));
  return false;
}

bool PersistenceHandler::TryLoadInto(JsonTarget target) {
  const std::scoped_lock lock(_lockObject);
  const auto data = TryGetPersistentData();
  if (!data) return false;
  try {
    PopulateJson(Unpack(*data), target);
  } catch (const std::exception& error) {
    Console::LogError(fmt::format("{} (in {})", error.what(), StoreName()));
    KeepUnreadableData();
  }
  return true;
}

std::string PersistenceHandler::Unpack(const std::string& data) const {
  return _useCompression ? _compressor->Decompress(data) : data;
}

FilePersistenceHandler::FilePersistenceHandler(std::string fileName, bool useCompression,
                                               std::unique_ptr<BaseSerializer> serializer)
    : PersistenceHandler(useCompression, std::move(serializer)), _fileName(std::move(fileName)) {
  if (_fileName.empty()) throw ArgumentException("File name cannot be null or empty.", "fileName");
}

std::filesystem::path FilePersistenceHandler::FilePath() const {
  return PersistentDataUtils::GetSaveFilePath(_fileName);
}
std::filesystem::path FilePersistenceHandler::BackupFilePath() const {
  return PersistentDataUtils::GetBackupPath(_fileName);
}
std::filesystem::path FilePersistenceHandler::TempFilePath() const {
  return PersistentDataUtils::GetTempPath(_fileName);
}
std::filesystem::path FilePersistenceHandler::BadFilePath() const { return PersistentDataUtils::GetBadPath(_fileName); }
std::string FilePersistenceHandler::StoreName() const { return fmt::format("file '{}'", _lastRead.string()); }

void FilePersistenceHandler::Clear() {
  // The backup goes first, or a stop half way would bring an older record back.
  for (const auto& path : {BackupFilePath(), FilePath(), TempFilePath(), BadFilePath()}) {
    RunGuarded([&] { Files().Delete(path); });
  }
  _mustSetAside = false;
}

std::optional<std::string> FilePersistenceHandler::TryGetPersistentData() {
  _mustSetAside = false;
  for (const auto& path : {FilePath(), BackupFilePath()}) {
    _lastRead = path;
    try {
      if (!Files().Exists(path)) continue;
      if (std::string bytes = Files().Read(path); !bytes.empty()) return DecodeText(std::move(bytes));
      Console::LogWarning(fmt::format("File '{}' is empty.", path.string()));
    } catch (const IoException& error) {
      Console::LogError(fmt::format("Failed to read file '{}': {}", path.string(), error.what()));
      _mustSetAside = true;
      break;
    }
  }
  return std::nullopt;
}

// A copy, so that what could be salvaged from the file is still there for the next load.
void FilePersistenceHandler::KeepUnreadableData() {
  try {
    Files().Write(BadFilePath(), Files().Read(_lastRead));
  } catch (const IoException&) {
    _mustSetAside = true;
  }
}

void FilePersistenceHandler::StorePersistentData(std::string_view data) {
  IFiles& files = Files();
  const auto path = FilePath();
  try {
    files.Write(TempFilePath(), data);
    if (_mustSetAside && files.Exists(_lastRead)) files.Move(_lastRead, BadFilePath());
    _mustSetAside = false;
    // A backup left by an earlier stop may be the only good copy, so it stays until the new file is in place.
    if (files.Exists(path) && !files.Exists(BackupFilePath())) files.Move(path, BackupFilePath());
    files.Move(TempFilePath(), path);
    files.FlushFolder(path.parent_path());
    files.Delete(BackupFilePath());
  } catch (const std::exception& error) {
    Console::LogError(fmt::format("Failed to write file '{}': {}", path.string(), error.what()));
    ++Application().PerRun<FailedSaves>().count;
  }
}

int FilePersistenceHandler::FailedSaveCount() { return Application().PerRun<FailedSaves>().count; }

PrefsPersistenceHandler::PrefsPersistenceHandler(std::string key, bool useCompression,
                                                 std::unique_ptr<BaseSerializer> serializer)
    : PersistenceHandler(useCompression, std::move(serializer)), _key(std::move(key)) {
  if (_key.empty()) throw ArgumentException("The key cannot be null or empty.", "key");
}

void PrefsPersistenceHandler::Clear() { Prefs().DeleteKey(_key); }
std::string PrefsPersistenceHandler::StoreName() const { return fmt::format("preference '{}'", _key); }

std::optional<std::string> PrefsPersistenceHandler::TryGetPersistentData() {
  if (!Prefs().HasKey(_key)) return std::nullopt;
  if (std::string text = Prefs().GetString(_key); !text.empty()) return text;
  Console::LogError(fmt::format("The value stored under the key '{}' is empty.", _key));
  return std::nullopt;
}

void PrefsPersistenceHandler::StorePersistentData(std::string_view data) { Prefs().SetString(_key, data); }

}  // namespace mornetta
