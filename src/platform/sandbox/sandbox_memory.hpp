#pragma once

#include <string_view>

#include "engine/json/json.hpp"
#include "engine/tasks/task.hpp"

namespace mornetta {

class JsonSource;
class JsonTarget;

// What the phone and its SDKs would remember between launches. It has a file of its own, since none of it is the
// game's to change or to wipe.
class SandboxMemory {
 public:
  static constexpr std::string_view kFile = "sandbox.json";

  // What cannot be read is forgotten, with a warning.
  SandboxMemory();
  ~SandboxMemory() { Flush(); }

  // Leaves the target alone when nothing is kept under the key.
  void Load(std::string_view key, const JsonTarget& target) const;
  // The changes of one frame are written together.
  void Store(std::string_view key, const JsonSource& value);
  void Flush();

 private:
  Task<> FlushNextFrame();

  Json _values = Json::Object();
  bool _changed = false;
};

}  // namespace mornetta
