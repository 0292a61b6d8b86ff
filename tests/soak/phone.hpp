#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.hpp"
#include "engine/container/container.hpp"
#include "engine/core/random.hpp"
#include "soak/memory_disk.hpp"
#include "support/test_folders.hpp"

namespace mornetta {

// One installation of the game, over any number of launches. The seed chooses its player, language, screen, date and
// features. It keeps a diary of what was done to it, which is printed if the process crashes.
class Phone {
 public:
  explicit Phone(int seed);
  ~Phone();

  // These count from the next launch.
  void SavePlayerAtLevel(int levelNumber);
  TestFolders folders;

  void Launch();
  void Quit();
  // Only what was on the disk at its death is left; it dies now if it has not yet.
  void Kill();
  bool IsRunning() const { return _driver != nullptr; }

  // Draws nothing, and throws when the game has logged an error that is not allowed.
  void RunFrame(Seconds elapsed = HeadlessEngine::kFrame);
  // In few, long frames.
  void Wait(Seconds duration);
  // One of the driver's commands.
  void Do(const std::string& command);
  std::function<void()> afterFrame;

  // Patches the record of that name in the assets, for the next launch.
  void Configure(const std::string& record, const std::string& patch);
  void AllowError(std::string text) { _allowed.push_back(std::move(text)); }
  bool HasLogged(std::string_view text) const;

  void Note(std::string entry);
  // The set-up, the last entries of the diary and what is on the screen.
  std::string Report() const;

  Driver& GetDriver() const { return *_driver; }
  HeadlessEngine& GetEngine() const { return _driver->GetEngine(); }
  template <class Service>
  Service& Resolve() const {
    return GetEngine().GetContainer().Resolve<Service>();
  }
  std::string State() const;

  MemoryDisk disk{folders.Data()};

 private:
  void ChooseFeatures(Random& random);
  void Judge(std::string error);
  std::string Diary() const;

  HeadlessOptions _options;
  std::unique_ptr<Driver> _driver;
  std::string _setUp;
  std::deque<std::string> _diary;
  std::vector<std::string> _allowed;
  std::vector<std::string> _logged;
};

}  // namespace mornetta
