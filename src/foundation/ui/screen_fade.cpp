/*
 * Fades a cover between clear and opaque, using the image's raycast target both to catch touches
 * and as the state that `IsCovering` reports.
 */
#include "foundation/ui/screen_fade.hpp"

#include "engine/tween/shortcuts.hpp"

namespace mornetta {

void ScreenFade::Awake() {
  _image = GetNode().Require<Graphic>();
  // Read before the next line clears the image, or the default would be transparent.
  _defaultColor = _image->GetColor();
  _image->SetColor(Color::Clear()).SetRaycastTarget(false).SetEnabled(true);
}

Task<> ScreenFade::FadeInAsync(std::optional<Color> color, std::optional<Seconds> duration,
                               const CancellationToken& cancellationToken) {
  return Fade(true, color, duration, cancellationToken);
}

Task<> ScreenFade::FadeOutAsync(std::optional<Color> color, std::optional<Seconds> duration,
                                const CancellationToken& cancellationToken) {
  return Fade(false, color, duration, cancellationToken);
}

Task<> ScreenFade::Fade(bool cover, std::optional<Color> color, std::optional<Seconds> duration,
                        const CancellationToken& token) {
  // An earlier fade would go on writing the alpha against the new one.
  KillTweens(*_image);
  // Touches are caught from the start of a fade-in and let through from the start of a fade-out.
  _image->SetColor(color.value_or(_defaultColor)).SetRaycastTarget(cover);
  return TweenAlpha(*_image, cover ? 1 : 0, duration.value_or(_fadeDuration))
      .From(cover ? 0 : 1)
      .SetEase(Ease::InCubic)
      .Wait(token);
}

}  // namespace mornetta
