#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <sys/types.h>

namespace mornetta {

// The kernel's name for the driver of an open device for direct rendering, or none where the file is no such device.
std::optional<std::string> KernelDriverOf(int device);

// Whether the folder holds a device for direct rendering (card*, renderD*) that this process can open for reading and
// writing, and whose kernel driver may have one in OpenGL. Without one, OpenGL can only draw in software: a file of
// such a name that is no such device has no driver, nor has one that only shows pictures, as on a machine whose
// graphics driver is missing, where the firmware's screen or a virtual one stands in (`simpledrm`, `vkms`).
bool CanRenderDirectly(const std::filesystem::path& devices,
                       std::optional<std::string> (*driverOf)(int device) = KernelDriverOf);

// Asks the OpenGL driver whether it draws in hardware, in a process of its own: a driver that draws in software leaves
// its libraries and a thread for each core behind, 50 MB, which go with that process. It must be made before the
// display is opened and before any thread is started, and is best asked only when the renderer is chosen, so that the
// driver loads while the game starts. Where there is no device for direct rendering, or the player has chosen a
// renderer, nothing is asked.
class OpenGlProbe {
 public:
  OpenGlProbe();
  ~OpenGlProbe();
  OpenGlProbe(const OpenGlProbe&) = delete;
  OpenGlProbe& operator=(const OpenGlProbe&) = delete;

  // Waits for the answer the first time. A driver that takes too long counts as none.
  bool DrawsInHardware();

 private:
  void Finish(char answer);

  pid_t _child = -1;
  int _reply = -1;  // where the child's answer comes
  std::optional<bool> _answer;
};

}  // namespace mornetta
