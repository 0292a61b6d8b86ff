#include "foundation/storage/unit_of_work.hpp"

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/application.hpp"
#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "engine/json/json.hpp"
#include "engine/locale/text.hpp"
#include "engine/ports/clock.hpp"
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

// Not so often that a full disk is tried at every frame.
constexpr auto kRetryInterval = std::chrono::seconds(5);

struct JournalState {
  UnitOfWork* current = nullptr;
  // The texts that are not yet in their files, and whether the preferences are among them.
  Texts held;
  bool heldPreferences = false;
  // All that is held is in the journal on the disk too, and so sure to reach its files.
  bool journaled = false;
  // Why nothing may be written in this run, if so.
  std::optional<std::string> frozen;
  IClock::Instant lastTry{};
  bool mustTell = false;
  bool told = false;
  std::map<std::string, UnitOfWork::RecordCheck, std::less<>> checks;
  Subscription paused;
  Subscription quitting;
};

JournalState& State() { return Application().PerRun<JournalState>(); }

bool IsHolding(const JournalState& state) { return !state.held.empty() || state.heldPreferences; }

void Tell(JournalState& state) { state.mustTell = true; }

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

// Alone while nothing is held; otherwise with what is held, in a unit, and not at every frame.
void FlushPreferences() {
  auto& state = State();
  if (state.frozen) return;
  if (IsHolding(state)) {
    UnitOfWork::Retry(false);
    return;
  }
  if (!Prefs().HasUnsavedChanges()) return;
  const std::string text = Prefs().Text();
  try {
    WriteAtomically(Prefs().FilePath(), text);
    Prefs().MarkWritten(text);
  } catch (const IoException& error) {
    Console::LogError(fmt::format("Failed to write file '{}': {}", Prefs().FilePath().string(), error.what()));
    state.heldPreferences = true;
    state.journaled = false;
    state.lastTry = Clock().Now();
    Tell(state);
  }
}

// A journal's record must be one that the game writes, no larger than a record can be, and, when its record has a
// check, one that its record would read whole.
void CheckJournalRecord(const JournalState& state, const std::string& name, const Json& text) {
  if (!PersistentDataUtils::IsRecordFileName(name)) {
    throw FormatException(fmt::format("Record {} is not one that the game writes.", Quoted(name)));
  }
  if (text.IsNull()) return;
  if (text.AsText().size() > PersistentDataUtils::kMaxRecordSize) {
    throw FormatException(fmt::format("Record {} is larger than any record can be.", Quoted(name)));
  }
  const auto check = state.checks.find(std::filesystem::path(name).stem().string());
  if (check != state.checks.end() && !check->second(text.AsText())) {
    throw FormatException(fmt::format("Record {} holds what its record refuses.", Quoted(name)));
  }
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

bool UnitOfWork::HoldsWhatNoJournalHas() {
  const auto& state = State();
  return IsHolding(state) && !state.journaled;
}

bool UnitOfWork::HasPending() {
  const auto& state = State();
  return IsHolding(state) || state.frozen;
}

std::optional<std::optional<std::string>> UnitOfWork::Pending(const std::filesystem::path& file) {
  const auto& held = State().held;
  const auto found = held.find(file);
  if (found == held.end()) return std::nullopt;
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

void UnitOfWork::Hold(const std::filesystem::path& file, std::optional<std::string> bytes) {
  auto& state = State();
  state.held.insert_or_assign(file, std::move(bytes));
  state.journaled = false;
  state.lastTry = Clock().Now();
  Tell(state);
}

bool UnitOfWork::Commit() {
  if (std::exchange(_done, true) || _outer) return true;
  auto& state = State();
  state.current = nullptr;

  Texts records = state.held;
  for (const auto& [file, staged] : _staged) records.insert_or_assign(file, staged.bytes);
  const std::optional<std::string> preferences =
      Prefs().HasUnsavedChanges() || state.heldPreferences ? std::optional(Prefs().Text()) : std::nullopt;
  if (records.empty() && !preferences) return true;
  if (state.frozen) {
    Fail();
    return false;
  }

  try {
    WriteAtomically(JournalPath(), JournalText(records, preferences));
  } catch (const IoException& error) {
    Console::LogError(fmt::format("Failed to write file '{}': {}", JournalPath().string(), error.what()));
    Fail();
    return false;
  }
  // From here on the change is made: what fails to be written out now is held, and written from the journal later.
  state.held = std::move(records);
  state.heldPreferences = preferences.has_value();
  state.journaled = true;
  // What is not written out now is tried again later, not at the next frame: a name that the disk refuses stays so.
  state.lastTry = Clock().Now();
  if (WriteOut(state.held, preferences)) {
    try {
      RemoveJournal();
      state.held.clear();
      state.heldPreferences = false;
    } catch (const IoException& error) {
      Console::LogError(fmt::format("Failed to delete file '{}': {}", JournalPath().string(), error.what()));
    }
  }
  return true;
}

void UnitOfWork::Fail() {
  _done = true;
  auto& state = State();
  if (state.current == this) state.current = nullptr;
  state.lastTry = Clock().Now();
  if (_onFailure == OnFailure::Keep) {
    // Held with what was held before, to reach the disk with it.
    for (auto& [file, staged] : _staged) state.held.insert_or_assign(file, std::move(staged.bytes));
    if (!_staged.empty() || Prefs().HasUnsavedChanges()) state.journaled = false;
    state.heldPreferences |= Prefs().HasUnsavedChanges();
    if (IsHolding(state)) Tell(state);
    return;
  }
  for (auto& [file, staged] : _staged) {
    if (staged.restore) staged.restore();
  }
  Prefs().Restore(std::move(_preferences));
}

bool UnitOfWork::Retry(bool now) {
  auto& state = State();
  if (!IsHolding(state)) return true;
  if (state.frozen || state.current) return false;
  const auto time = Clock().Now();
  if (!now && time >= state.lastTry && time - state.lastTry < kRetryInterval) return false;
  UnitOfWork unit(OnFailure::Keep);
  return unit.Commit() && !IsHolding(state);
}

void UnitOfWork::Freeze(std::string_view why) {
  auto& state = State();
  if (!state.frozen) Console::LogError(fmt::format("Nothing is saved until the next start: {}", why));
  state.frozen = std::string(why);
  Tell(state);
}

bool UnitOfWork::IsFrozen() { return State().frozen.has_value(); }

bool UnitOfWork::TakeNotice() {
  auto& state = State();
  return state.mustTell && !std::exchange(state.told, true);
}

void UnitOfWork::AddRecordCheck(std::string name, RecordCheck check) {
  State().checks.insert_or_assign(std::move(name), std::move(check));
}

bool UnitOfWork::HasRecordCheck(std::string_view name) { return State().checks.contains(name); }

void UnitOfWork::ApplyJournal() {
  auto& state = State();
  Prefs().SetWriter(&FlushPreferences);
  state.paused = Application().PauseChanged.Subscribe([](bool paused) {
    if (paused) Retry(true);
  });
  state.quitting = Application().Quitting.Subscribe([] { Retry(true); });

  const auto path = JournalPath();
  if (!Files().Exists(path)) return;
  Texts records;
  std::optional<std::string> preferences;
  try {
    std::string bytes;
    try {
      bytes = Files().Read(path, MaxJournalSize());
    } catch (const FileRefusedException&) {
      throw;
    } catch (const IoException& error) {
      // The disk would not give it this time; it may next time. Until then a save would write a record's file beside
      // the journal's own text for it, which the next start applies over it: nothing is written in this run.
      Console::LogError(fmt::format("Failed to read file '{}': {}", path.string(), error.what()));
      return Freeze(fmt::format("the journal '{}' could not be read", path.string()));
    }
    const Json journal = Json::Parse(DecodeText(std::move(bytes)));
    for (const auto& [name, text] : journal.At("records").Members()) {
      // Only the records that the game writes, by their very names: a journal is a file like any other, and may
      // have been tampered with. A name that a path would turn into another, or lead out of the folder, is refused.
      CheckJournalRecord(state, name, text);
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
  state.journaled = true;
  state.held = std::move(records);
  state.heldPreferences = preferences.has_value();
}

}  // namespace mornetta
