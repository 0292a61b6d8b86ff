/*
 * Makes disk files over the working folder the ambient ones, then hands the arguments after the
 * program's name to `RunLevelsTool`.
 */
#include <filesystem>
#include <iostream>

#include "level_generator/command_line.hpp"
#include "platform/desktop/disk_files.hpp"

int main(int argc, char** argv) {
  mornetta::DiskFiles files(std::filesystem::current_path());
  const mornetta::Ambient<mornetta::IFiles> current(files);
  return mornetta::RunLevelsTool({argv + 1, argv + argc}, std::cout, std::cerr);
}
