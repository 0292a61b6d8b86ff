/*
 * Registers the folder options with a CLI11 program and holds the values that parsing writes.
 */
#pragma once

#include <filesystem>
#include <vector>

#include <CLI/CLI.hpp>

#include "platform/desktop/folders.hpp"

namespace mornetta {

// The options that every program which runs the game takes.
struct FolderOptions {
  // The parser keeps references to these members, so this object must stay in place until parsing
  // is done.
  void AddTo(CLI::App& program) {
    program.add_option("--data-dir", data, "The folder for the player's data")->type_name("DIR");
    program.add_option("--settings", settings, "Deployment settings, as JSON")->check(CLI::ExistingFile);
    program.add_option("--assets", assets, "Looked in before the shipped assets")->check(CLI::ExistingDirectory);
  }

  // Falls back to the default folder when the option is not given or is empty.
  std::filesystem::path DataFolder() const { return data.empty() ? DefaultDataFolder() : data; }

  std::filesystem::path data;
  std::filesystem::path settings;
  std::vector<std::filesystem::path> assets;
};

}  // namespace mornetta
