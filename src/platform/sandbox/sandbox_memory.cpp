/*
 * Keeps a JSON object in memory, read from its file on construction, from which `Load` answers.
 * `Store` changes it at once and leaves the writing to a flush in the next frame.
 */
#include "platform/sandbox/sandbox_memory.hpp"

#include <utility>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/json/fields.hpp"
#include "engine/ports/files.hpp"
#include "engine/storage/atomic_write.hpp"
#include "engine/tasks/frame_loop.hpp"

namespace mornetta {
namespace {

std::filesystem::path FilePath() { return Files().DataFolder() / SandboxMemory::kFile; }

void Warn(const Exception& failure) {
  Console::LogWarning(fmt::format("{}: {}", SandboxMemory::kFile, failure.what()));
}

}  // namespace

SandboxMemory::SandboxMemory() {
  try {
    if (Files().Exists(FilePath())) _values = Json::Object(Json::Parse(Files().Read(FilePath())).Members());
  } catch (const Exception& failure) {
    Warn(failure);
  }
}

void SandboxMemory::Load(std::string_view key, const JsonTarget& target) const {
  try {
    // A null counts as nothing kept.
    if (const auto value = _values.Find(key); value && !value->IsNull()) target.Read(*value, JsonStyle::Record);
  } catch (const FormatException& failure) {
    Warn(failure);
  }
}

void SandboxMemory::Store(std::string_view key, const JsonSource& value) {
  _values.Set(key, value.Write(JsonStyle::Record));
  // Only the first change starts a flush; three stores in one frame write the file once.
  if (!std::exchange(_changed, true)) FlushNextFrame().Forget();
}

Task<> SandboxMemory::FlushNextFrame() {
  co_await NextFrame();
  Flush();
}

void SandboxMemory::Flush() {
  // Clearing the flag first turns a flush still waiting into a no-op. If the write fails, the
  // values stay in memory and the next `Store` leads to another attempt.
  if (!std::exchange(_changed, false)) return;
  try {
    WriteAtomically(FilePath(), _values.Indented());
  } catch (const IoException& failure) {
    Warn(failure);
  }
}

}  // namespace mornetta
