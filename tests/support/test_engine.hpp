#pragma once

#include <string_view>

#include "engine/scene/node.hpp"
#include "engine/tasks/task.hpp"
#include "platform/headless/headless_engine.hpp"
#include "support/test_folders.hpp"

namespace mornetta {

namespace detail {
// A base, because the folders must be there before the engine and outlast it.
struct WithTestFolders {
  WithTestFolders() { QuietConsole(); }
  TestFolders folders;
};
}  // namespace detail

// A seeded headless engine with the shipped assets, on a temporary data folder unless it is given one:
//   TestEngine engine;
//   TestEngine engine({.profile = BuildProfile::Development, .locale = "es"});
//   TestEngine engine(folders.Complete());  // the test's own `TestFolders`: other assets, or a restart
// See `HeadlessEngine` for running frames and giving input, and `HeadlessPlatform` for the ports and `Errors()`.
class TestEngine : private detail::WithTestFolders, public HeadlessEngine {
 public:
  TestEngine() : TestEngine(HeadlessOptions()) {}
  explicit TestEngine(const HeadlessOptions& options);
  // Prints the logged errors when the test has failed.
  ~TestEngine();

  // Runs frames until the task ends, and gives its result or throws its failure.
  template <class T>
  T Await(const Task<T>& task, Seconds longest = 30s) {
    RunUntil([&task] { return task.IsCompleted(); }, longest);
    return task.Result();
  }

  // A new node that covers the screen.
  Node& NewCanvas();
  // The first node of that name in the scene; throws when there is none.
  Node& Find(std::string_view name) const;
};

}  // namespace mornetta
