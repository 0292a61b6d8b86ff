#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/frame_loop.hpp"
#include "meta/periodic_events/ui/carousel_page.hpp"

namespace mornetta {

class Paginator;

// An event's stages side by side. At most one level in them is selected.
class PeriodicEventScreenCarousel final : public Component {
 public:
  using Page = PeriodicEventScreenCarouselPage;

  PeriodicEventScreenCarousel(Node& content, Paginator& paginator, ToggleGroup& toggleGroup);
  void SetDependencies(const Page::Builder& pageBuilder) { _pageBuilder = pageBuilder; }

  void SetPeriodicEvent(const PeriodicEvent& event);
  // The last page that is not locked; -1 when the event is finished.
  int GetPageInProgressIndex() const;
  void ScrollToPageInstant(int index);
  void ScrollToCurrentPageInstant() { ScrollToPageInstant(GetPageInProgressIndex()); }
  Task<> ScrollToCurrentPageAsync(CancellationToken token);

  std::optional<std::string> TryGetSelectedLevelId() const;
  // The first level that can be played, if any can.
  void SelectFirstAvailableCell();
  Task<> AnimateCardReward(int stageIndex, CancellationToken token);

 private:
  Ref<Node> _content;
  Ref<Paginator> _paginator;
  Ref<ToggleGroup> _toggleGroup;
  std::vector<Ref<Page>> _pages;
  LevelIdByToggle _levelIdByToggle;
  Injected<const Page::Builder> _pageBuilder;
};

}  // namespace mornetta
