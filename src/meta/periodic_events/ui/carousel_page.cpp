/*
 * Fills a page with one stage of an event. The builder creates the page from its template,
 * SetStage does the main work, and SetToggleGroup then registers the cells that SetStage made, so
 * the stage has to come first. A completed stage shows its whole picture and gets no cells; any
 * other gets a grid of cells, of which those already won are revealed.
 */
#include "meta/periodic_events/ui/carousel_page.hpp"

#include "engine/scene/factories.hpp"
#include "engine/ui/layout.hpp"
#include "meta/periodic_events/periodic_event.hpp"
#include "meta/picture_providers.hpp"
#include "meta/ui/presentation.hpp"

namespace mornetta {

using PageBuilder = PeriodicEventScreenCarouselPage::Builder;

auto PageBuilder::Create(const Ref<Node>& parent) const -> ISpecifyPeriodicEvent {
  return {_factory.Create<Page>(kTemplateKey, RequireParent(parent))};
}

auto PageBuilder::ISpecifyStageIndex::WithStageIndex(int index) const -> ISpecifyToggleGroup {
  page.SetStage(event, index);
  return {page};
}

auto PageBuilder::ISpecifyToggleGroup::WithToggleGroup(ToggleGroup& toggleGroup, LevelIdByToggle& levelIdByToggle) const
    -> IBuildPage {
  page.SetToggleGroup(toggleGroup, levelIdByToggle);
  return {page};
}

void PeriodicEventScreenCarouselPage::SetDependencies(const PeriodicEventArtworkProvider& artworkProvider,
                                                      const Cell::Builder& cellBuilder) {
  _artworkProvider = artworkProvider;
  _cellBuilder = cellBuilder;
}

// The order of steps matters: SetArtwork provides the sprite that the cells take,
// UpdateGridParameters settles their scale and spacing, and revealing and locking walk the cells
// already made.
void PeriodicEventScreenCarouselPage::SetStage(const PeriodicEvent& event, int stageIndex) {
  const auto& stage = event.GetStageAt(stageIndex);
  const bool isCompleted = event.IsStageCompleted(stage);
  FillIn(*_stageNumber, stageIndex + 1, event.Info().StageCount());
  ShowBooster(stage.Reward, *_boosterCount, *_boosterIcon);
  _paidMark->SetActive(isCompleted);
  SetArtwork(stage, isCompleted);
  if (!isCompleted) {
    UpdateGridParameters(stage);
    CreateCells(stage);
    RevealFinishedCells(event);
  }
  // A finished event locks its completed pages too, which is how the carousel comes to report -1.
  if (event.IsFinished() || !event.IsStageUnlocked(stageIndex)) Lock();
}

void PeriodicEventScreenCarouselPage::SetArtwork(const PeriodicEventStage& stage, bool isCompleted) {
  ShowPicture(*_artwork, _artworkProvider->GetArtwork(stage.ArtworkLiteral));
  // Hidden while the stage is still to be won, but its sprite is set all the same, since
  // CreateCells reads it from here.
  _artwork->GetNode().SetActive(isCompleted);
  _artworkName->SetText(_artworkProvider->GetName(stage.ArtworkLiteral));
}

void PeriodicEventScreenCarouselPage::UpdateGridParameters(const PeriodicEventStage& stage) {
  const int dimension = stage.GetDimension();
  // Keeps the grid's extent while the number of columns changes. Four columns of 100 with spacing
  // 10 and a dimension of 5 give a scale of 0.8, so cells of 80 with spacing 8: 4 * 110 and 5 * 88
  // are both 440. The scale must be taken before SetColumns replaces the old count, and the casts
  // avoid integer division.
  _gridScale = static_cast<float>(_grid->Columns()) / static_cast<float>(dimension);
  _grid->SetColumns(dimension).SetCellSize(_grid->CellSize() * _gridScale).SetSpacing(_grid->Spacing() * _gridScale);
}

void PeriodicEventScreenCarouselPage::CreateCells(const PeriodicEventStage& stage) {
  for (int index = 0; index < stage.Count(); ++index) {
    _cells.emplace_back(_cellBuilder->Create(_grid->GetNode())
                            .WithIndex(index)
                            .WithLevelEntry(stage.GetLevelEntry(index))
                            .WithScale(_gridScale)
                            .WithArtwork(_artwork->GetSprite(), GetAvailableSpaceForArtwork(), *_grid)
                            .Build());
  }
}

void PeriodicEventScreenCarouselPage::RevealFinishedCells(const PeriodicEvent& event) {
  for (const auto& cell : _cells) {
    if (event.IsLevelCompleted(cell->LevelId())) cell->Reveal();
  }
}

void PeriodicEventScreenCarouselPage::Lock() {
  _isLocked = true;
  for (const auto& cell : _cells) cell->Lock();
}

void PeriodicEventScreenCarouselPage::SetToggleGroup(ToggleGroup& toggleGroup, LevelIdByToggle& levelIdByToggle) {
  for (const auto& cell : _cells) {
    cell->SetToggleGroup(toggleGroup);
    // Appends in cell order, and the carousel builds pages in stage order, which puts the shared
    // list in the order of play. The id is copied into the list.
    levelIdByToggle.emplace_back(cell->GetToggle(), cell->LevelId());
  }
}

Vec2 PeriodicEventScreenCarouselPage::GetAvailableSpaceForArtwork() const {
  // The grid's size without its padding: 500 by 500 with 10 on each side leaves 480 by 480.
  const Insets& padding = _grid->Padding();
  return _grid->GetNode().Size() - Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

}  // namespace mornetta
