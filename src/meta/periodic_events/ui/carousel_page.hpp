/*
 * Holds the page of one stage and the builder that makes it. The builder's steps pass on a
 * reference to the same page and call its private methods, so the page is filled by the time Build
 * is reached. The toggles of its cells go into a list that the caller owns. The lock flag is what
 * the carousel reads to find the page in progress.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "meta/periodic_events/ui/carousel_page_cell.hpp"

namespace mornetta {

class PeriodicEvent;
class PeriodicEventArtworkProvider;

// In the order of play.
using LevelIdByToggle = std::vector<std::pair<Ref<Toggle>, std::string>>;

// One stage: its postcard, under a grid of tiles until the stage is completed.
class PeriodicEventScreenCarouselPage final : public Component {
 public:
  using Page = PeriodicEventScreenCarouselPage;
  using Cell = PeriodicEventScreenCarouselPageCell;
  static constexpr std::string_view kTemplateKey = "Periodic Event Screen Carousel Page";

  // `Create(parent).WithPeriodicEvent().WithStageIndex().WithToggleGroup().Build()`; each step offers only the next.
  class Builder {
   public:
    struct IBuildPage {
      Page& page;
      // Nothing is left to do here but hand over the page.
      Page& Build() const { return page; }
    };
    struct ISpecifyToggleGroup {
      Page& page;
      IBuildPage WithToggleGroup(ToggleGroup& toggleGroup, LevelIdByToggle& levelIdByToggle) const;
    };
    struct ISpecifyStageIndex {
      Page& page;
      // Carried by reference, so the event must live until WithStageIndex has run; the page itself
      // does not keep it.
      const PeriodicEvent& event;
      ISpecifyToggleGroup WithStageIndex(int index) const;
    };
    struct ISpecifyPeriodicEvent {
      Page& page;
      ISpecifyStageIndex WithPeriodicEvent(const PeriodicEvent& event) const { return {page, event}; }
    };

    explicit Builder(GameObjectFactory& factory) : _factory(factory) {}
    ISpecifyPeriodicEvent Create(const Ref<Node>& parent) const;

   private:
    GameObjectFactory& _factory;
  };

  void SetDependencies(const PeriodicEventArtworkProvider& artworkProvider, const Cell::Builder& cellBuilder);
  bool IsLocked() const { return _isLocked; }

 private:
  // A friend, because the private Refs have no setters.
  friend void BuildPeriodicEventScreenCarouselPage(Page& page);

  void SetStage(const PeriodicEvent& event, int stageIndex);
  void SetArtwork(const PeriodicEventStage& stage, bool isCompleted);
  void UpdateGridParameters(const PeriodicEventStage& stage);
  void CreateCells(const PeriodicEventStage& stage);
  void RevealFinishedCells(const PeriodicEvent& event);
  void Lock();
  void SetToggleGroup(ToggleGroup& toggleGroup, LevelIdByToggle& levelIdByToggle);
  Vec2 GetAvailableSpaceForArtwork() const;

  Ref<Image> _artwork;
  Ref<GridLayout> _grid;
  Ref<Text> _artworkName;
  Ref<Text> _stageNumber;
  Ref<Image> _boosterIcon;
  Ref<Text> _boosterCount;
  Ref<Node> _paidMark;
  // In level order, and empty when the stage is completed.
  std::vector<Ref<Cell>> _cells;
  // The grid's original columns divided by the stage's dimension; it stays 1 when the stage is
  // completed, as no cells need it.
  float _gridScale = 1;
  // Lock sets it and no method clears it, so a page that is locked stays so.
  bool _isLocked = false;
  Injected<const PeriodicEventArtworkProvider> _artworkProvider;
  Injected<const Cell::Builder> _cellBuilder;
};

void BuildPeriodicEventScreenCarouselPage(PeriodicEventScreenCarouselPage& page);

}  // namespace mornetta
