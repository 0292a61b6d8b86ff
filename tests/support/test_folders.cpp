/*
 * Keeps a test's saves and assets in folders of its own and puts them into the options for an
 * engine. The first asset has to be written before Complete, which looks for the asset folder at
 * the moment it is called.
 */
#include "support/test_folders.hpp"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/console.hpp"

namespace mornetta {

void TestFolders::WriteSaved(const std::filesystem::path& name, std::string_view bytes) const {
  DiskFiles(Data()).Write(Data() / name, bytes);
}

std::string TestFolders::ReadSaved(const std::filesystem::path& name) const {
  return DiskFiles(Data()).Read(Data() / name);
}

void TestFolders::WriteAsset(const std::string& key, std::string_view bytes) const {
  DiskFiles(Assets()).Write(Assets() / key, bytes);
}

void TestFolders::PatchAsset(const std::string& key, std::string_view patch) const {
  const DiskFiles disk(Assets());
  const auto root = disk.Exists(Assets() / key) ? Assets() : ShippedAssetsFolder();
  auto asset = nlohmann::ordered_json::parse(disk.Read(root / key));
  // A null in the patch removes its key, and an array replaces the old one whole.
  asset.merge_patch(nlohmann::ordered_json::parse(patch));
  WriteAsset(key, asset.dump());
}

HeadlessOptions TestFolders::Complete(HeadlessOptions options) const {
  if (options.dataFolder.empty()) options.dataFolder = Data();
  if (std::filesystem::exists(Assets())) options.assetFolders.insert(options.assetFolders.begin(), Assets());
  return options;
}

// Only the variable's presence counts: even set to 0 it turns tracing on.
void QuietConsole() { Console::SetPrintLevel(std::getenv("MORNETTA_TEST_LOG") ? LogLevel::Trace : LogLevel::Critical); }

}  // namespace mornetta
