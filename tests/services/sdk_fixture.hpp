#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/container/container.hpp"
#include "engine/json/json.hpp"
#include "support/test_engine.hpp"

namespace mornetta {

// The services that wrap the SDKs, over the stand-ins, with sheets that answer yes.
class SdkTest : public testing::Test {
 protected:
  // A second call is a restart. Bindings may be added in `Prepare`.
  void Launch(const HeadlessOptions& options = {});
  virtual void Prepare(Container&) {}

  template <class T>
  T& Get() {
    return engine->GetContainer().Resolve<T>();
  }
  std::optional<std::string> Sheet();

  // Each takes what has been received since the last call to either.
  std::vector<Json> Events();
  // "firebase inter_needed"
  std::vector<std::string> EventNames();

  TestFolders folders;
  std::optional<TestEngine> engine;
};

}  // namespace mornetta
