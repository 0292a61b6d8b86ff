/*
 * Builds the headless engine on the test's folders, reports its logged errors when a test fails,
 * and offers shortcuts into the current scene.
 */
#include "support/test_engine.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/errors.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/scene.hpp"

namespace mornetta {

TestEngine::TestEngine(const HeadlessOptions& options) : HeadlessEngine(folders.Complete(options)) {}

TestEngine::~TestEngine() {
  // Shut down here, while the folders still exist: as a base listed first, they are destroyed
  // after the engine.
  Shutdown();
  if (!testing::Test::HasFailure()) return;
  for (const auto& error : Errors()) fmt::print("Logged error: {}\n", error);
}

Node& TestEngine::NewCanvas() {
  auto& node = CurrentScene().Root().AddChild("Canvas");
  node.Add<Canvas>();
  return node;
}

Node& TestEngine::Find(std::string_view name) const {
  if (auto* node = CurrentScene().Root().Find(name)) return *node;
  throw KeyNotFoundException(fmt::format("No node is named '{}'.", name));
}

}  // namespace mornetta
