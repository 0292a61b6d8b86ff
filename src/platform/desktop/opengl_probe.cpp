/*
 * Finds out whether OpenGL draws in hardware by letting a forked child load the driver, so that a
 * slow or crashing driver costs the caller a bounded wait at most. The constructor first settles
 * the cases that need no child, then starts one that sends a single byte through a pipe.
 * DrawsInHardware waits for that byte once and keeps the result. While _answer is empty, the read
 * end is open and the child is still to be reaped, which Finish does.
 */
#include "platform/desktop/opengl_probe.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include <SDL.h>
#include <drm.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/sdl/handles.hpp"

namespace mornetta {
namespace {

// A driver that takes longer counts as none.
constexpr int kPatience = 3000;  // milliseconds

// What OpenGL drivers that draw in software call themselves.
bool IsSoftware(std::string_view renderer) {
  return std::ranges::any_of(std::array<std::string_view, 4>{"llvmpipe", "softpipe", "swrast", "Software Rasterizer"},
                             [&](std::string_view name) { return renderer.find(name) != std::string_view::npos; });
}

// Asks the OpenGL driver what draws for it, in this process.
bool AsksDriver() {
  // Nothing set up here is taken down on the way out, as the child that calls this exits right
  // after.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const SdlPtr<SDL_Window> probe(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  if (!probe) return false;
  SDL_GLContext context = SDL_GL_CreateContext(probe.get());
  if (!context) return false;
  constexpr unsigned kRendererName = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
  return name && !IsSoftware(name);
}

}  // namespace

std::optional<std::string> KernelDriverOf(int device) {
  std::array<char, 64> name{};
  drm_version version{};
  version.name = name.data();
  version.name_len = name.size();
  if (ioctl(device, DRM_IOCTL_VERSION, &version) != 0) return std::nullopt;
  // The kernel gives the name's full length even when it copied less: a length of 70 is cut to the
  // 64 bytes held.
  return std::string(name.data(), std::min(version.name_len, name.size()));
}

bool CanRenderDirectly(const std::filesystem::path& devices, std::optional<std::string> (*driverOf)(int device)) {
  // Kernel drivers that only show pictures, for which OpenGL has no driver but one that draws in software.
  constexpr std::array<std::string_view, 17> kOnlyShow{
      "simpledrm",   "efidrm",     "vesadrm", "ofdrm", "vkms",    "vgem", "bochs-drm", "bochs", "cirrus",
      "cirrus-qemu", "hyperv_drm", "qxl",     "ast",   "mgag200", "udl",  "vboxvideo", "gud"};
  std::error_code error;
  // A missing folder sets the error at once, so the loop is skipped and the answer is false.
  for (std::filesystem::directory_iterator entry(devices, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename();
    if (!name.starts_with("card") && !name.starts_with("renderD")) continue;
    const int device = open(entry->path().c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (device < 0) continue;
    const auto driver = driverOf(device);
    close(device);
    // One capable device is enough: "ast" beside "i915" gives true. A device whose driver cannot
    // be named does not count.
    if (driver && std::ranges::find(kOnlyShow, std::string_view(*driver)) == kOnlyShow.end()) return true;
  }
  return false;
}

OpenGlProbe::OpenGlProbe() {
  const char* const chosen = std::getenv(SDL_HINT_RENDER_DRIVER);
  if ((chosen && *chosen) || !CanRenderDirectly("/dev/dri")) {
    _answer = false;
    return;
  }
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) {
    _answer = false;
    return;
  }
  _child = fork();
  if (_child == 0) {
    const char answer = AsksDriver() ? 'h' : 's';
    [[maybe_unused]] const auto written = write(ends[1], &answer, 1);
    // Skips the exit handlers and buffered output inherited from the parent, which would otherwise
    // run or be written twice.
    _exit(0);
  }
  // With the parent's copy closed, a child that dies without answering ends the pipe, and the wait
  // ends early.
  close(ends[1]);
  _reply = ends[0];
  if (_child < 0) Finish(0);
}

OpenGlProbe::~OpenGlProbe() {
  if (!_answer) Finish(0);
}

bool OpenGlProbe::DrawsInHardware() {
  if (!_answer) {
    char answer = 0;
    pollfd reply{.fd = _reply, .events = POLLIN, .revents = 0};
    // A timeout, a failed poll and an ended pipe all leave 0, which counts as no hardware.
    if (poll(&reply, 1, kPatience) != 1 || read(_reply, &answer, 1) != 1) answer = 0;
    Finish(answer);
  }
  return *_answer;
}

// A child that has not answered is stopped; either way it is reaped.
void OpenGlProbe::Finish(char answer) {
  close(_reply);
  // After a failed fork this is -1, which kill would take for every process it may signal.
  if (_child > 0) {
    if (answer == 0) kill(_child, SIGKILL);
    waitpid(_child, nullptr, 0);
  }
  _answer = answer == 'h';
}

}  // namespace mornetta
