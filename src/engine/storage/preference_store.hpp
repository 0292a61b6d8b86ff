#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/ambient.hpp"

namespace mornetta {

// Small values by key, kept in "preferences.json" in the data folder. A key that is absent, or holds another type,
// reads as the fallback.
class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  // A file that cannot be read is logged and kept as "preferences.bad".
  PreferenceStore();
  ~PreferenceStore() { Flush(); }

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return _values.contains(key); }
  const Values& All() const { return _values; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file, atomically, when something changed; the engine calls it as each frame ends. A failure is logged
  // once, and the next call tries again. With a writer, the writer is called instead, changed or not.
  void Flush();
  // For the owner of saves that must reach the disk together with the preferences: it decides when and how the file
  // is written, and calls `MarkWritten` when it is. None gives the writing back to `Flush`.
  void SetWriter(std::function<void()> writer) { _writer = std::move(writer); }
  bool HasUnsavedChanges() const { return _changed; }

  // For a change that must reach the disk together with others: what the file would hold, where it is, and a way to
  // take the values back to an earlier state.
  struct Snapshot {
    Values values;
    bool changed = false;
  };
  Snapshot Take() const { return {_values, _changed}; }
  void Restore(Snapshot snapshot);
  std::string Text() const;
  const std::filesystem::path& FilePath() const { return _file; }
  // The text was written to the file by someone else.
  void MarkWritten(std::string_view text);
  // Takes the values of a text that is to replace the file's; a failure is a `FormatException`, and changes nothing.
  void Reload(std::string_view text);

 private:
  void Load();
  static Values Parse(std::string_view text);
  void Set(std::string_view key, Value value);

  std::filesystem::path _file;
  Values _values;
  bool _changed = false;
  bool _failing = false;
  std::function<void()> _writer;
  Ambient<PreferenceStore> _ambient{*this};
};

inline PreferenceStore& Prefs() { return Ambient<PreferenceStore>::Get(); }

}  // namespace mornetta
