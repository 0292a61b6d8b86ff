#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/signals/signal_bus.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/signals/declarations.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/user_data.hpp"
#include "support/test_engine.hpp"

namespace mornetta {

// An engine, a bus with every signal, and configuration of the tests' own, so that tuning the game breaks none.
class RecordsTest : public testing::Test {
 protected:
  RecordsTest() {
    DeclareSignals(bus);
    levels.UpdateData({.IsRareLevelsEnabled = true, .RareLevelsStartLevel = 2, .RareLevelsInterval = 7});
    boosters.UpdateData({.EnableMultipleBoostersSystem = true,
                         .ShowWordSyllablesInitial = 9,
                         .ShowRandomSyllableEnabled = true,
                         .ShowRandomSyllableInitial = 5,
                         .MagnifierEnabled = true,
                         .MagnifierInitial = 1});
  }

  // A second call is a restart.
  UserData& LoadUser() {
    _user.emplace(bus, boosters, levels, paths).Initialize();
    return *_user;
  }

  bool IsSaved(const std::string& name) const { return std::filesystem::exists(folders.Data() / name); }

  TestFolders folders;
  TestEngine engine{folders.Complete()};
  SignalBus bus;
  PathService paths;
  LevelsConfig levels;
  BoosterConfig boosters;

 private:
  std::optional<UserData> _user;
};

}  // namespace mornetta
