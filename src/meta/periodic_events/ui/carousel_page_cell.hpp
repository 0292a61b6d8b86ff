/*
 * Holds one level's tile and the builder that makes it. The builder's steps share a base with the
 * cell and the progress storage, and each step type has one method, which fixes the order of the
 * calls. The setters are private, so a tile is configured through the builder; the public methods
 * serve the page, which reads the level id and toggle and later reveals or locks the tile.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "meta/periodic_events/periodic_event_info.hpp"

namespace mornetta {

class GameObjectFactory;
class GridLayout;
class LevelProgressStorage;
class Text;

// One tile of a postcard: a level to choose until that is won, then its piece of the picture.
class PeriodicEventScreenCarouselPageCell final : public Component {
 public:
  using Cell = PeriodicEventScreenCarouselPageCell;
  static constexpr std::string_view kTemplateKey = "Periodic Event Screen Carousel Page Cell";

  // `Create(parent).WithIndex().WithLevelEntry().WithScale().WithArtwork().Build()`; each step offers only the next.
  class Builder {
   public:
    // What the steps hand on. Both are references, so the storage has to outlive the chain, and
    // the cell being filled is the same one throughout.
    struct Step {
      Cell& cell;
      const LevelProgressStorage& progress;
    };
    struct IBuildCell : Step {
      // Does real work, unlike the page's Build: it looks up the level's progress and sets the
      // bar, so a chain must not stop before it.
      Cell& Build() const;
    };
    struct ISpecifyArtwork : Step {
      IBuildCell WithArtwork(Sprite artwork, Vec2 availableSpace, const GridLayout& gridLayoutGroup) const;
    };
    struct ISpecifyScale : Step {
      ISpecifyArtwork WithScale(float scaleFactor) const;
    };
    struct ISpecifyLevelEntry : Step {
      ISpecifyScale WithLevelEntry(const StageLevelEntry& entry) const;
    };
    struct ISpecifyIndex : Step {
      ISpecifyLevelEntry WithIndex(int index) const;
    };

    Builder(GameObjectFactory& factory, const LevelProgressStorage& levelProgressStorage)
        : _factory(factory), _levelProgressStorage(levelProgressStorage) {}
    ISpecifyIndex Create(const Ref<Node>& parent) const;

   private:
    GameObjectFactory& _factory;
    const LevelProgressStorage& _levelProgressStorage;
  };

  // Taken from the level entry, so it has no use before WithLevelEntry has run.
  const std::string& LevelId() const { return _entry.Id; }
  Toggle& GetToggle() const { return *_toggle; }
  void SetToggleGroup(ToggleGroup& toggleGroup) { _toggle->SetGroup(toggleGroup); }
  void Lock();
  void Reveal();

 private:
  // A friend, because the private Refs and the colours have no setters.
  friend void BuildPeriodicEventScreenCarouselPageCell(Cell& cell);

  struct Colors {
    Color backdrop;
    Color selection;
  };

  void SetIndex(int index);
  void SetLevelEntry(const StageLevelEntry& entry);
  void SetScale(float scaleFactor);
  void SetArtwork(Sprite artwork, Vec2 availableSpace, const GridLayout& gridLayoutGroup);
  void AlignArtwork(const GridLayout& gridLayoutGroup);
  void SetProgress(float normalizedProgress);

  Ref<Toggle> _toggle;
  Ref<Node> _decoration;
  Ref<Image> _backdrop;
  Ref<Image> _selectionBorder;
  Ref<Node> _openLook;
  Ref<Node> _lockedLook;
  Ref<Text> _number;
  std::array<Ref<Node>, 3> _stars;  // the difficulty again, for those who cannot tell the colours
  Ref<Image> _artwork;
  Ref<Slider> _progressBar;
  Ref<Image> _progressBarBackground;
  // Indexed by the difficulty's numeric value. SetLevelEntry refuses a value of 3 or more, so a
  // further difficulty needs a larger array here and a look at _stars.
  std::array<Colors, 3> _colorsByDifficulty;
  // Counts from 0, while the number shown on the tile counts from 1.
  int _index = 0;
  StageLevelEntry _entry;
};

void BuildPeriodicEventScreenCarouselPageCell(PeriodicEventScreenCarouselPageCell& cell);

}  // namespace mornetta
