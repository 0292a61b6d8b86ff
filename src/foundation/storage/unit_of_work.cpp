#include "foundation/storage/unit_of_work.hpp"

#include <cstdint>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/application.hpp"
#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "engine/json/json.hpp"
#include "engine/locale/text.hpp"
#include "engine/ports/files.hpp"
#include "engine/storage/atomic_write.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/persistence_handler.hpp"

namespace mornetta {
namespace {

constexpr std::string_view kJournalName = "saves.journal";

// Every record and the preferences at their largest, each as a text in the journal, where escaping may double it.
std::uintmax_t MaxJournalSize() {
  return 2 * (PathService().RecordNames().size() + 1) * std::uintmax_t{PersistentDataUtils::kMaxRecordSize} + 4096;
}

// A name as the log can show it, whatever it holds.
std::string Quoted(std::string_view name) { return Json(std::string(name)).Compact(); }

using Texts = std::map<std::filesystem::path, std::optional<std::string>>;

struct JournalState {
  UnitOfWork* current = nullptr;
  // Of a journal whose records could not all be written out: until they are, every save goes through a journal that
  // holds these too, and every read takes them first.
  Texts pending;
};

JournalState& State() { return Application().PerRun<JournalState>(); }

std::filesystem::path NameOf(const std::filesystem::path& file) {
  return file.lexically_relative(Files().DataFolder());
}

std::string JournalText(const Texts& records, const std::optional<std::string>& preferences) {
  Json texts = Json::Object();
  for (const auto& [file, bytes] : records) {
    texts.Set(NameOf(file).generic_string(), bytes ? Json(*bytes) : Json());
  }
  Json journal = Json::Object();
  journal.Set("records", std::move(texts));
  journal.Set("preferences", preferences ? Json(*preferences) : Json());
  return journal.Compact();
}

// Every file that it can; false when one failed.
bool WriteOut(const Texts& records, const std::optional<std::string>& preferences) {
  bool whole = true;
  for (const auto& [file, bytes] : records) {
    try {
      FilePersistenceHandler::WriteRecord(file, bytes);
    } catch (const IoException& error) {
      Console::LogError(fmt::format("Failed to write file '{}': {}", file.string(), error.what()));
      whole = false;
    }
  }
  if (preferences) {
    try {
      WriteAtomically(Prefs().FilePath(), *preferences);
      Prefs().MarkWritten(*preferences);
    } catch (const IoException& error) {
      Console::LogError(fmt::format("Failed to write file '{}': {}", Prefs().FilePath().string(), error.what()));
      whole = false;
    }
  }
  return whole;
}

void RemoveJournal() {
  Files().Delete(UnitOfWork::JournalPath());
  Files().FlushFolder(Files().DataFolder());
}

}  // namespace

UnitOfWork::UnitOfWork(OnFailure onFailure)
    : _onFailure(onFailure), _outer(State().current), _preferences(Prefs().Take()) {
  if (!_outer) State().current = this;
}

UnitOfWork::~UnitOfWork() {
  if (!_done && !_outer) Fail();
}

UnitOfWork* UnitOfWork::Current() { return State().current; }

std::filesystem::path UnitOfWork::JournalPath() { return Files().DataFolder() / kJournalName; }

bool UnitOfWork::HasPending() { return !State().pending.empty(); }

std::optional<std::optional<std::string>> UnitOfWork::Pending(const std::filesystem::path& file) {
  const auto& pending = State().pending;
  const auto found = pending.find(file);
  if (found == pending.end()) return std::nullopt;
  return found->second;
}

void UnitOfWork::Stage(const std::filesystem::path& file, std::optional<std::string> bytes,
                       std::function<void()> restore) {
  // A start would refuse the journal that held it, and with it the rest of the change.
  if (file.parent_path() != Files().DataFolder() || !PersistentDataUtils::IsRecordFileName(NameOf(file).string())) {
    throw InvalidOperationException(fmt::format("'{}' is not a record that a journal may hold.", file.string()));
  }
  auto [entry, isNew] = _staged.try_emplace(file);
  entry->second.bytes = std::move(bytes);
  if (isNew) entry->second.restore = std::move(restore);
}

bool UnitOfWork::Commit() {
  if (std::exchange(_done, true) || _outer) return true;
  auto& state = State();
  state.current = nullptr;

  Texts records = state.pending;
  for (auto& [file, staged] : _staged) records.insert_or_assign(file, std::move(staged.bytes));
  const std::optional<std::string> preferences =
      Prefs().HasUnsavedChanges() ? std::optional(Prefs().Text()) : std::nullopt;
  if (records.empty() && !preferences) return true;

  try {
    WriteAtomically(JournalPath(), JournalText(records, preferences));
  } catch (const IoException& error) {
    Console::LogError(fmt::format("Failed to write file '{}': {}", JournalPath().string(), error.what()));
    Fail();
    return false;
  }
  // From here on the change is made: what fails to be written out now is written from the journal later.
  state.pending = records;
  if (WriteOut(records, preferences)) {
    try {
      RemoveJournal();
      state.pending.clear();
    } catch (const IoException& error) {
      Console::LogError(fmt::format("Failed to delete file '{}': {}", JournalPath().string(), error.what()));
    }
  }
  return true;
}

void UnitOfWork::Fail() {
  _done = true;
  if (State().current == this) State().current = nullptr;
  if (_onFailure == OnFailure::Keep) return;
  for (auto& [file, staged] : _staged) {
    if (staged.restore) staged.restore();
  }
  Prefs().Restore(std::move(_preferences));
}

void UnitOfWork::ApplyJournal() {
  const auto path = JournalPath();
  if (!Files().Exists(path)) return;
  Texts records;
  std::optional<std::string> preferences;
  try {
    const Json journal = Json::Parse(DecodeText(Files().Read(path, MaxJournalSize())));
    for (const auto& [name, text] : journal.At("records").Members()) {
      // Only the records that the game writes, by their very names: a journal is a file like any other, and may
      // have been tampered with. A name that a path would turn into another, or lead out of the folder, is refused.
      if (!PersistentDataUtils::IsRecordFileName(name)) {
        throw FormatException(fmt::format("Record {} is not one that the game writes.", Quoted(name)));
      }
      if (!text.IsNull() && text.AsText().size() > PersistentDataUtils::kMaxRecordSize) {
        throw FormatException(fmt::format("Record {} is larger than any record can be.", Quoted(name)));
      }
      records.insert_or_assign(Files().DataFolder() / name,
                               text.IsNull() ? std::nullopt : std::optional(text.AsText()));
    }
    if (const auto text = journal.At("preferences"); !text.IsNull()) preferences = text.AsText();
    if (preferences) Prefs().Reload(*preferences);
  } catch (const std::exception& error) {
    // Written atomically, a journal is whole or absent: this one was damaged after the fact.
    Console::LogError(fmt::format("Failed to read file '{}': {}", path.string(), error.what()));
    RunGuarded([&] { Files().Move(path, std::filesystem::path(path).replace_extension(".bad")); });
    return;
  }
  Console::LogWarning(fmt::format("Completing the changes in '{}'.", path.string()));
  const bool whole = WriteOut(records, preferences);
  if (whole) {
    try {
      RemoveJournal();
      return;
    } catch (const IoException& error) {
      Console::LogError(fmt::format("Failed to delete file '{}': {}", path.string(), error.what()));
    }
  }
  State().pending = std::move(records);
}

}  // namespace mornetta
