/*
 * Saves records as text, packed or plain, in files or preferences, and loads them back even when a
 * copy is damaged. The base class serializes, unpacks and picks among the stored copies; the
 * derived classes fetch and store the text. A file save joins the current unit of work if there is
 * one, and otherwise goes through a temporary file and a backup. On loading, the copies are tried
 * in the order in which they were fetched, and their index ties each one to the file it came from.
 */
#include "foundation/storage/persistence_handler.hpp"

#include <utility>

#include <fmt/format.h>

#include "engine/application.hpp"
#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "engine/json/json.hpp"
#include "engine/locale/text.hpp"
#include "engine/ports/files.hpp"
#include "engine/storage/preference_store.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/unit_of_work.hpp"

namespace mornetta {
namespace {

struct FailedSaves {
  int count = 0;
};

}  // namespace

// Without a serializer, records are written as JSON. The compressor is made even when compression
// is off, because Unpack may still meet a packed text.
PersistenceHandler::PersistenceHandler(bool useCompression, std::unique_ptr<BaseSerializer> serializer)
    : _useCompression(useCompression),
      _serializer(serializer ? std::move(serializer) : std::make_unique<JsonRecordSerializer>()),
      _compressor(std::make_unique<ZipCompressor>()) {}

void PersistenceHandler::SaveText(JsonSource record, std::function<void(const std::string&)> restore) {
  const std::scoped_lock lock(_lockObject);
  std::string text = _serializer->Serialize(record);
  const std::string data = _useCompression ? _compressor->Compress(text) : text;
  // The unpacked text becomes the known one before storing, and the previous one moves into the
  // callback. Undoing a save puts the record back to that text, if there was one, and then the
  // known text as well. The callback uses this handler, which must outlive it.
  auto before = std::exchange(_known, std::move(text));
  StorePersistentData(data, [this, before = std::move(before), restore = std::move(restore)] {
    if (before && restore) RunGuarded([&] { restore(*before); });
    _known = before;
  });
}

PersistenceHandler::Verdict PersistenceHandler::Load(const StoredText& stored, JsonTarget newRecord,
                                                     std::string_view typeName) {
  const std::scoped_lock lock(_lockObject);
  // "List<int>" is logged as "List"; a name without "<" stays whole, since substr accepts npos as
  // a length.
  const auto withoutArguments = typeName.substr(0, typeName.find('<'));
  // Must exist before the reading starts, as it gathers the values refused meanwhile. A text can
  // thus be read without an exception and still not be whole.
  const ReadRefusals refusals;
  try {
    _serializer->DeserializeInto(Unpack(stored.text), newRecord);
  } catch (const std::exception& error) {
    Console::LogError(
        fmt::format("Failed to deserialize '{0}': {1} (in {2})", withoutArguments, error.what(), stored.where));
    return Verdict::Unreadable;
  }
  if (refusals.Reasons().empty()) return Verdict::Whole;
  Console::LogError(
      fmt::format("Refused '{0}' (in {1}): {2}", withoutArguments, stored.where, Join(refusals.Reasons(), " ")));
  return Verdict::Refused;
}

bool PersistenceHandler::Validate(const IValidate* record, std::string_view typeName) {
  // No record to ask counts as valid, so only a record that can judge itself is turned down.
  if (!record || record->IsValid()) return true;
  Console::LogWarning(fmt::format("The deserialized object '{0}' is invalid.", typeName));
  return false;
}

// Fills the target from the first copy that is read whole. False means only that nothing was
// stored; a damaged record still gives true, and _wasWhole tells the two apart. If the save file
// is refused but the backup is whole, the backup wins and the save file is kept as bad.
bool PersistenceHandler::LoadInto(JsonTarget target, const std::function<void()>& reset) {
  const std::scoped_lock lock(_lockObject);
  _wasWhole = false;
  const auto stored = TryGetPersistentData();
  if (stored.empty()) return false;
  const auto fail = [&](std::size_t index, const std::string& why) {
    Console::LogError(fmt::format("{} (in {})", why, stored[index].where));
    KeepUnreadableData(index);
  };
  std::vector<std::string> texts;
  std::optional<std::size_t> refused;
  bool isMerged = false;
  for (std::size_t index = 0; index < stored.size(); ++index) {
    // Added even if unpacking then fails, so that indices here match those in the stored list.
    auto& text = texts.emplace_back();
    try {
      text = Unpack(stored[index].text);
      // Parsed once before the target is touched, so broken JSON never leaves it half filled.
      Json::Parse(text);
    } catch (const std::exception& error) {
      fail(index, error.what());
      continue;
    }
    // The first merge goes over the target as the caller left it. Later ones reset it first, or
    // values from a failed copy would mix with those of the next.
    if (std::exchange(isMerged, true)) reset();
    const ReadRefusals refusals;
    try {
      PopulateJson(text, target);
    } catch (const std::exception& error) {
      fail(index, error.what());
      continue;
    }
    if (refusals.Reasons().empty()) return _wasWhole = true;
    fail(index, fmt::format("Refused: {}", Join(refusals.Reasons(), " ")));
    // The earliest refused copy is preferred: if the file doesn't parse and the backup is refused,
    // this is 1 and the backup is used below.
    if (!refused) refused = index;
  }
  // None is whole: what was said of each has been logged already.
  if (isMerged) reset();
  const ReadRefusals quiet;
  try {
    // Reads again what could be salvaged. With no refused copy it falls back to the first text,
    // which exists because the stored list isn't empty. An exception here still leaves the target
    // usable for the caller, with whatever was read before it.
    PopulateJson(texts[refused.value_or(0)], target);
  } catch (const std::exception&) {
    return true;
  }
  return true;
}

std::optional<std::string> PersistenceHandler::TrySerialize(JsonSource record) const {
  try {
    return _serializer->Serialize(record);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Either form is read, whichever kind of build wrote it: Base64 never holds a brace.
std::string PersistenceHandler::Unpack(const std::string& data) const {
  const auto first = data.find_first_not_of(" \t\r\n");
  const bool isPlain = first != std::string::npos && (data[first] == '{' || data[first] == '[');
  // Plain JSON is returned as it is, even with compression on and blanks in front. With
  // compression off, other text is unpacked only if it has this prefix.
  return !isPlain && (_useCompression || data.starts_with("H4sI")) ? _compressor->Decompress(data) : data;
}

FilePersistenceHandler::FilePersistenceHandler(std::string fileName, bool useCompression,
                                               std::unique_ptr<BaseSerializer> serializer)
    : PersistenceHandler(useCompression, std::move(serializer)), _fileName(std::move(fileName)) {
  // Checks the member, since the parameter has been moved from.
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

void FilePersistenceHandler::Clear() {
  ForgetKnownRecord();
  // Empty data stands for a deletion. It has to go through the unit while texts are pending,
  // because loading prefers a pending text to the files and would bring the record back.
  if (UnitOfWork::Current() || UnitOfWork::HasPending()) return StorePersistentData({}, {});
  // The backup goes first, or a stop half way would bring an older record back.
  for (const auto& path : {BackupFilePath(), FilePath(), TempFilePath()}) {
    RunGuarded([&] { Files().Delete(path); });
  }
  _mustSetAside.reset();
}

std::vector<PersistenceHandler::StoredText> FilePersistenceHandler::TryGetPersistentData() {
  _read.clear();
  _isUnread = false;
  std::vector<StoredText> stored;
  // There are two levels here: the outer one says that the journal covers this file, the inner one
  // holds its text. An inner none is a pending deletion, so the result is empty and the files on
  // disk are not consulted.
  if (const auto pending = UnitOfWork::Pending(FilePath())) {
    if (*pending) stored.push_back({**pending, fmt::format("the journal '{}'", UnitOfWork::JournalPath().string())});
    if (*pending) _read.push_back(UnitOfWork::JournalPath());
    return stored;
  }
  // The save file comes before the backup because, when both exist, the backup is the older
  // record. After a stop between the two moves in WriteRecord, only the backup is there.
  for (const auto& path : {FilePath(), BackupFilePath()}) {
    try {
      if (!Files().Exists(path)) continue;
      if (std::string bytes = Files().Read(path, PersistentDataUtils::kMaxRecordSize); !bytes.empty()) {
        stored.push_back({DecodeText(std::move(bytes)), fmt::format("file '{}'", path.string())});
        // Kept in step with the stored list; KeepUnreadableData looks up the file by the same
        // index.
        _read.push_back(path);
        continue;
      }
      // Written whole or not at all, a record is never empty: something else emptied it.
      Console::LogWarning(fmt::format("File '{}' is empty.", path.string()));
      KeepAsBad(path, "");
    } catch (const FileRefusedException& error) {
      // For what it is: it goes aside as it stands when the record's files next change.
      Console::LogError(fmt::format("Failed to read file '{}': {}", path.string(), error.what()));
      // The first file marked stays marked, so a refused backup doesn't displace the save file.
      if (!_mustSetAside) _mustSetAside = path;
    } catch (const IoException& error) {
      // Not what it holds but the disk, which may give it next time: it is neither set aside nor written over, and
      // neither is anything else, or the next start would find this record older than the others.
      Console::LogError(fmt::format("Failed to read file '{}': {}", path.string(), error.what()));
      _isUnread = true;
      UnitOfWork::Freeze(fmt::format("'{}' could not be read", path.string()));
    }
  }
  return stored;
}

// A copy, so that what could be salvaged from the file is still there for the next load.
void FilePersistenceHandler::KeepUnreadableData(std::size_t index) {
  // The journal isn't this record's own file, so no bad copy is made of it.
  if (index >= _read.size() || _read[index] == UnitOfWork::JournalPath()) return;
  KeepAsBad(_read[index], std::nullopt);
}

// What the disk would not give is moved aside at the next save, before the record's files change.
void FilePersistenceHandler::KeepAsBad(const std::filesystem::path& file, const std::optional<std::string>& bytes) {
  try {
    // Bytes given by the caller are written as they are; none means reading them from the file
    // now.
    Files().Write(BadFilePath(), bytes ? *bytes : Files().Read(file, PersistentDataUtils::kMaxRecordSize));
  } catch (const IoException&) {
    if (!_mustSetAside) _mustSetAside = file;
  }
}

// Replaces the file so that a stop between steps leaves a whole copy to load. With A saved and B
// new, B goes to the temporary file, A becomes the backup, and B takes its place. A stop before
// that last move loads A, one after it loads B.
void FilePersistenceHandler::WriteRecord(const std::filesystem::path& saveFile, std::optional<std::string_view> bytes) {
  IFiles& files = Files();
  const auto backup = std::filesystem::path(saveFile).replace_extension(PersistentDataUtils::BackupFileExtension);
  const auto temporary = std::filesystem::path(saveFile).replace_extension(PersistentDataUtils::TempFileExtension);
  if (!bytes) {
    // The backup goes first here too, for the same reason as in Clear.
    for (const auto& path : {backup, saveFile, temporary}) files.Delete(path);
    files.FlushFolder(saveFile.parent_path());
    return;
  }
  files.Write(temporary, *bytes);
  // A backup left by an earlier stop may be the only good copy, so it stays until the new file is in place.
  if (files.Exists(saveFile) && !files.Exists(backup)) files.Move(saveFile, backup);
  files.Move(temporary, saveFile);
  files.FlushFolder(saveFile.parent_path());
  // A mismatch throws before the backup is deleted, so the older record is still there for the
  // next load.
  if (files.Read(saveFile, PersistentDataUtils::kMaxRecordSize) != *bytes) {
    throw IoException(fmt::format("'{}' does not read back as it was written", saveFile.string()));
  }
  files.Delete(backup);
}

// Takes one of three ways: staged in a unit of work, counted as failed while saving is frozen, or
// written straight to the file. Errors of a direct write are logged and counted, not thrown.
void FilePersistenceHandler::StorePersistentData(std::string_view data, std::function<void()> restore) {
  const bool deletes = data.empty();
  const auto path = FilePath();
  // Only the game's records can be held, and written in a journal.
  const bool isRecord =
      path.parent_path() == Files().DataFolder() && PersistentDataUtils::IsRecordFileName(path.filename().string());
  std::optional<UnitOfWork> own;
  // While earlier texts are pending, a record's save opens its own unit and so joins them. Written
  // directly, it would be hidden by an older pending text at the next load.
  if (!UnitOfWork::Current() && UnitOfWork::HasPending() && isRecord) own.emplace(UnitOfWork::OnFailure::Keep);
  if (auto* unit = UnitOfWork::Current()) {
    unit->Stage(path, deletes ? std::nullopt : std::optional<std::string>(data), std::move(restore));
    // Only the unit opened here is committed here; one opened by a caller is left for the caller
    // to commit.
    if (own && !own->Commit()) ++Application().PerRun<FailedSaves>().count;
    return;
  }
  if (UnitOfWork::IsFrozen()) {
    ++Application().PerRun<FailedSaves>().count;
    return;
  }
  try {
    // Moved before the write, which would otherwise replace or delete the very file that is to be
    // kept.
    if (_mustSetAside && Files().Exists(*_mustSetAside)) Files().Move(*_mustSetAside, BadFilePath());
    _mustSetAside.reset();
    WriteRecord(path, data);
  } catch (const std::exception& error) {
    Console::LogError(fmt::format("Failed to write file '{}': {}", path.string(), error.what()));
    ++Application().PerRun<FailedSaves>().count;
    // Written again with the next save, in the same journal.
    if (isRecord) UnitOfWork::Hold(path, deletes ? std::nullopt : std::optional<std::string>(data));
  }
}

int FilePersistenceHandler::FailedSaveCount() { return Application().PerRun<FailedSaves>().count; }

PrefsPersistenceHandler::PrefsPersistenceHandler(std::string key, bool useCompression,
                                                 std::unique_ptr<BaseSerializer> serializer)
    : PersistenceHandler(useCompression, std::move(serializer)), _key(std::move(key)) {
  if (_key.empty()) throw ArgumentException("The key cannot be null or empty.", "key");
}

void PrefsPersistenceHandler::Clear() {
  // Forgotten first, so that the deleted record no longer counts as the known one.
  ForgetKnownRecord();
  Prefs().DeleteKey(_key);
}

// Gives one text at most, so a damaged preference has no second copy to fall back on. An empty
// value is logged and treated like a missing key.
std::vector<PersistenceHandler::StoredText> PrefsPersistenceHandler::TryGetPersistentData() {
  if (!Prefs().HasKey(_key)) return {};
  if (std::string text = Prefs().GetString(_key); !text.empty()) return {{text, fmt::format("preference '{}'", _key)}};
  Console::LogError(fmt::format("The value stored under the key '{}' is empty.", _key));
  return {};
}

// The preferences are put back whole by a unit that fails.
void PrefsPersistenceHandler::StorePersistentData(std::string_view data, std::function<void()> /*restore*/) {
  Prefs().SetString(_key, data);
}

}  // namespace mornetta
