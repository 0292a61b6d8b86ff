/*
 * Reads the folder options from the command line, sets up the platform, the engine and the game in
 * that order, and runs until the platform's loop returns. An exception thrown on the way ends as
 * one line on the error stream and a failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <random>

#include <fmt/format.h>

#include "app/game.hpp"
#include "engine/engine.hpp"
#include "platform/command_line.hpp"
#include "platform/desktop/desktop_platform.hpp"
#include "platform/net/curl_http.hpp"
#include "platform/sandbox/sandbox.hpp"

namespace mornetta {
namespace {

#ifdef MORNETTA_DEVELOPMENT
constexpr auto kProfile = BuildProfile::Development;
#else
constexpr auto kProfile = BuildProfile::Release;
#endif

void Play(const FolderOptions& folders) {
  EngineOptions options{folders.assets, folders.settings, kProfile, std::random_device()()};
  options.assetFolders.push_back(ShippedAssetsFolder());

  // Locals are destroyed in reverse order, so the game goes before the engine, and the engine
  // before the platform whose ports it was given.
  DesktopPlatform platform(folders.DataFolder());
  Engine engine(platform.GetPorts(), options);
  InstallHttp(engine.GetContainer());
  InstallSandbox(engine.GetContainer());
  const Game game(engine);
  platform.Run(engine);
  engine.Shutdown();
}

}  // namespace
}  // namespace mornetta

int main(int argc, char** argv) try {
  CLI::App program("Mornetta, a word puzzle of syllable tiles.", "mornetta");
  mornetta::FolderOptions folders;
  folders.AddTo(program);
  // The macro returns from main by itself on a parsing error, and also after printing the help, so
  // Play runs only with parsed options.
  CLI11_PARSE(program, argc, argv);

  mornetta::Play(folders);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "mornetta: {}\n", error.what());
  return EXIT_FAILURE;
}
