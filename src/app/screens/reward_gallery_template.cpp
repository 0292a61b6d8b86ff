/*
 * Lays out the gallery as a title bar with a back button above a scrolling list of two blocks. The
 * grids are left empty here: the prototypes stored at the end let the gallery add its tiles when
 * it starts.
 */
#include <string>
#include <string_view>
#include <utility>

#include "app/screens/reward_gallery.hpp"
#include "foundation/ui/back_key_button.hpp"
#include "meta/ui/meta_kit.hpp"

namespace mornetta {

namespace {

// Returns the new component on the block's node, which knows the grid inside it. Through it the
// gallery can both hide the block and reach the place for its tiles.
RewardGalleryBlock& AddBlock(const ScrollList& list, std::string_view iconKey, std::string titleKey) {
  const auto block = list.Add(Column().Named("Block"));
  const auto heading = block.Add(WideRow(20).Aligned(Anchor::Left));
  heading.Add(Illustration(iconKey, 84));
  heading.Add(HeadingLabel(std::move(titleKey)).Tinted(Theme::kGold));
  return block.GetNode().Add<RewardGalleryBlock>(
      block.Add(CellGrid(GalleryTile::kSize, 2, 24)).Aligned(Anchor::TopLeft).GetNode());
}

}  // namespace

void BuildRewardGallery(RewardGallery& gallery) {
  const ScreenFrame frame(gallery);
  const auto close = frame.Add(TitleBar("gallery_title")).AddBackButton("Close");
  close.OnClick(gallery, &RewardGallery::Close).GetNode().Add<BackKeyButton>();
  // The top inset equals the height of the title bar, so the list begins below it.
  const auto list = frame.Add(ScrollList(Theme::kGap, {48, 48, 12, 40}).Stretched({.top = Theme::kTitleBarHeight}));
  gallery._dailyChallengeBlock = AddBlock(list, "icons/calendar", "gallery_months");
  gallery._periodicEventBlock = AddBlock(list, "icons/trophy", "gallery_events");
  gallery._dailyChallengeRewardPresenter =
      Prototype<DailyChallengeRewardPresenter>("Month Tile", BuildDailyChallengeRewardPresenter);
  gallery._periodicEventRewardPresenter =
      Prototype<PeriodicEventRewardPresenter>("Event Tile", BuildPeriodicEventRewardPresenter);
}

}  // namespace mornetta
