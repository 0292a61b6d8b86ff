#pragma once

#include <optional>

#include "engine/core/time.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/tasks/task.hpp"

namespace mornetta {

// Covers the display with the image on its node, and swallows every touch from a fade-in to the next fade-out.
class ScreenFade final : public Component {
 public:
  explicit ScreenFade(Seconds fadeDuration = 0.55s) : _fadeDuration(fadeDuration) {}

  // Without a colour, the image's own is used.
  Task<> FadeInAsync(std::optional<Color> color = {}, std::optional<Seconds> duration = {},
                     const CancellationToken& cancellationToken = {});
  Task<> FadeOutAsync(std::optional<Color> color = {}, std::optional<Seconds> duration = {},
                      const CancellationToken& cancellationToken = {});
  bool IsCovering() const { return _image->IsRaycastTarget(); }

 private:
  void Awake() override;
  Task<> Fade(bool cover, std::optional<Color> color, std::optional<Seconds> duration, const CancellationToken& token);

  Seconds _fadeDuration;
  Ref<Graphic> _image;
  Color _defaultColor;
};

}  // namespace mornetta
