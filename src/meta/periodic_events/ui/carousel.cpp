/*
 * Builds one page per stage of an event and answers which page is in progress and which level is
 * chosen. SetPeriodicEvent must run first: the pages it builds add their toggles to
 * _levelIdByToggle, and the selection methods read that list. Scrolling is left to the paginator.
 */
#include "meta/periodic_events/ui/carousel.hpp"

#include "engine/tween/shortcuts.hpp"
#include "meta/periodic_events/periodic_event.hpp"
#include "meta/ui/paginators.hpp"

namespace mornetta {

PeriodicEventScreenCarousel::PeriodicEventScreenCarousel(Node& content, Paginator& paginator, ToggleGroup& toggleGroup)
    : _content(content), _paginator(paginator), _toggleGroup(toggleGroup) {}

void PeriodicEventScreenCarousel::SetPeriodicEvent(const PeriodicEvent& event) {
  // Stages are built in order, so on an empty carousel a page's place in _pages equals its stage
  // index; AnimateCardReward relies on that.
  for (int stageIndex = 0; stageIndex < event.Info().StageCount(); ++stageIndex) {
    _pages.emplace_back(_pageBuilder->Create(_content)
                            .WithPeriodicEvent(event)
                            .WithStageIndex(stageIndex)
                            .WithToggleGroup(*_toggleGroup, _levelIdByToggle)
                            .Build());
  }
  _paginator->SetPageCount(event.Info().StageCount());
}

int PeriodicEventScreenCarousel::GetPageInProgressIndex() const {
  // Walks back from the end. With pages open, open, locked, locked the search starts at 3 and
  // stops at 1; no pages at all also give -1.
  int index = static_cast<int>(_pages.size()) - 1;
  while (index >= 0 && _pages[index]->IsLocked()) --index;
  return index;
}

void PeriodicEventScreenCarousel::ScrollToPageInstant(int index) { _paginator->ScrollToPageInstant(index); }

Task<> PeriodicEventScreenCarousel::ScrollToCurrentPageAsync(CancellationToken token) {
  return _paginator->ScrollToPageAsync(GetPageInProgressIndex(), token);
}

std::optional<std::string> PeriodicEventScreenCarousel::TryGetSelectedLevelId() const {
  for (const auto& [toggle, levelId] : _levelIdByToggle) {
    if (toggle->IsOn()) return levelId;
  }
  return std::nullopt;
}

void PeriodicEventScreenCarousel::SelectFirstAvailableCell() {
  // Clears the earlier choice first, so that nothing stays selected when no toggle is
  // interactable.
  _toggleGroup->SetAllTogglesOff(false);
  for (const auto& [toggle, levelId] : _levelIdByToggle) {
    if (!toggle->IsInteractable()) continue;
    toggle->SetIsOnWithoutNotify(true);
    return;
  }
}

Task<> PeriodicEventScreenCarousel::AnimateCardReward(int stageIndex, CancellationToken token) {
  // A stage without a page gives a finished task, so the caller can await the result either way.
  if (stageIndex < 0 || stageIndex >= std::ssize(_pages)) return CompletedTask();
  return PunchScale(_pages[stageIndex]->GetNode(), Vec2(-0.35F), 1.2s, 3, 0.2F)
      .SetEase(Ease::InQuad)
      .SetDelay(0.75s)
      .SetLink(*this)
      .Wait(token);
}

}  // namespace mornetta
