#pragma once

#include <string>
#include <string_view>

#include "platform/desktop/folders.hpp"
#include "platform/headless/headless_engine.hpp"

namespace mornetta {

// A test's own data folder and assets. Several engines in turn may run on them.
class TestFolders {
 public:
  std::filesystem::path Data() const { return _root / "data"; }
  std::filesystem::path Assets() const { return _root / "assets"; }
  // For anything else that a test wants on disk.
  std::filesystem::path Scratch(const std::filesystem::path& name) const { return _root / name; }

  // The name is relative to the data folder.
  void WriteSaved(const std::filesystem::path& name, std::string_view bytes) const;
  std::string ReadSaved(const std::filesystem::path& name) const;

  // These count for engines made afterwards. A key is like "config/energy.json".
  void WriteAsset(const std::string& key, std::string_view bytes) const;
  // Lays a JSON merge patch (RFC 7386) over the shipped file, or over what the test has made of it so far.
  void PatchAsset(const std::string& key, std::string_view patch) const;

  // The options with these assets in front, and this data folder unless they name one.
  HeadlessOptions Complete(HeadlessOptions options = {}) const;

 private:
  TemporaryFolder _root;
};

// Keeps the log out of the tests' output, unless MORNETTA_TEST_LOG is set.
void QuietConsole();

}  // namespace mornetta
