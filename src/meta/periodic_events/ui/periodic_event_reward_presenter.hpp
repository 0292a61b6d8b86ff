/*
 * Puts a picture and a title into one gallery tile.
 */
#pragma once

#include <string>
#include <utility>

#include "meta/ui/presentation.hpp"

namespace mornetta {

// One postcard in the gallery.
class PeriodicEventRewardPresenter final : public Component {
 public:
  void SetArtwork(Sprite sprite) { ShowPicture(*_artwork, std::move(sprite)); }
  void SetTitle(std::string text) { _title->SetText(std::move(text)); }

 private:
  friend void BuildPeriodicEventRewardPresenter(PeriodicEventRewardPresenter& presenter);

  // Both references are filled by the builder, which therefore has to run before either setter is
  // called.
  Ref<Image> _artwork;
  Ref<Text> _title;
};

void BuildPeriodicEventRewardPresenter(PeriodicEventRewardPresenter& presenter);

}  // namespace mornetta
