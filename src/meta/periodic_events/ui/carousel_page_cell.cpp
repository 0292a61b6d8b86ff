/*
 * Sets up one tile of a stage's grid and switches its look. The builder's steps call the private
 * setters in a fixed order that they depend on: the artwork is aligned by the index, and the
 * progress is looked up by the id from the level entry. The tile starts out as a level to choose,
 * with its picture hidden; afterwards the page may call Reveal, Lock or both.
 */
#include "meta/periodic_events/ui/carousel_page_cell.hpp"

#include <cstddef>
#include <utility>

#include "engine/scene/factories.hpp"
#include "engine/ui/layout.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "meta/ui/presentation.hpp"

namespace mornetta {

using CellBuilder = PeriodicEventScreenCarouselPageCell::Builder;

auto CellBuilder::Create(const Ref<Node>& parent) const -> ISpecifyIndex {
  // The inner braces fill the Step base with the new cell and the progress storage. The later
  // steps return {*this}, which copies that base into the next step.
  return {{_factory.Create<Cell>(kTemplateKey, RequireParent(parent)), _levelProgressStorage}};
}

auto CellBuilder::ISpecifyIndex::WithIndex(int index) const -> ISpecifyLevelEntry {
  cell.SetIndex(index);
  return {*this};
}

auto CellBuilder::ISpecifyLevelEntry::WithLevelEntry(const StageLevelEntry& entry) const -> ISpecifyScale {
  cell.SetLevelEntry(entry);
  return {*this};
}

auto CellBuilder::ISpecifyScale::WithScale(float scaleFactor) const -> ISpecifyArtwork {
  cell.SetScale(scaleFactor);
  return {*this};
}

auto CellBuilder::ISpecifyArtwork::WithArtwork(Sprite artwork, Vec2 availableSpace,
                                               const GridLayout& gridLayoutGroup) const -> IBuildCell {
  cell.SetArtwork(std::move(artwork), availableSpace, gridLayoutGroup);
  return {*this};
}

auto CellBuilder::IBuildCell::Build() const -> Cell& {
  // A level without stored progress counts as 0, which hides the bar.
  cell.SetProgress(progress.HasProgress(cell.LevelId()).value_or(0));
  return cell;
}

void PeriodicEventScreenCarouselPageCell::SetIndex(int index) {
  if (index < 0) throw ArgumentOutOfRangeException("index", "Index must be non-negative.");
  _index = index;
  _number->SetText(std::to_string(index + 1));
}

void PeriodicEventScreenCarouselPageCell::SetLevelEntry(const StageLevelEntry& entry) {
  // The cast to an unsigned type turns a negative value into a huge one, so the single comparison
  // below refuses both ends of the range before anything on the cell changes.
  const auto difficulty = static_cast<std::size_t>(entry.Difficulty);
  if (difficulty >= _colorsByDifficulty.size()) throw ArgumentOutOfRangeException("Difficulty");
  _entry = entry;
  _backdrop->SetColor(_colorsByDifficulty[difficulty].backdrop);
  _selectionBorder->SetColor(_colorsByDifficulty[difficulty].selection);
  // The bar's background takes the selection colour of the same difficulty.
  _progressBarBackground->SetColor(_selectionBorder->GetColor());
  // Difficulty 0 lights one star and difficulty 2 lights all three.
  for (std::size_t star = 0; star < _stars.size(); ++star) _stars[star]->SetActive(star <= difficulty);
}

void PeriodicEventScreenCarouselPageCell::SetScale(float scaleFactor) {
  if (scaleFactor <= 0) throw ArgumentOutOfRangeException("scaleFactor", "Scale factor must be positive.");
  // Multiplies the scale already there, so a second call would compound: 0.8 twice gives 0.64.
  _decoration->SetScale(_decoration->Scale() * scaleFactor);
}

void PeriodicEventScreenCarouselPageCell::SetArtwork(Sprite artwork, Vec2 availableSpace,
                                                     const GridLayout& gridLayoutGroup) {
  ShowPicture(*_artwork, std::move(artwork));
  // Each tile holds the whole picture at the size of the whole grid area, not just its own piece;
  // it stays hidden until Reveal.
  _artwork->GetNode().SetSize(availableSpace).SetActive(false);
  AlignArtwork(gridLayoutGroup);
}

void PeriodicEventScreenCarouselPageCell::AlignArtwork(const GridLayout& gridLayoutGroup) {
  _artwork->GetNode().SetAnchoredPosition(
      OffsetToTile(_index, gridLayoutGroup.Columns(), gridLayoutGroup.CellSize() + gridLayoutGroup.Spacing()));
}

void PeriodicEventScreenCarouselPageCell::SetProgress(float normalizedProgress) {
  _progressBar->SetValue(normalizedProgress).GetNode().SetActive(normalizedProgress > 0);
}

void PeriodicEventScreenCarouselPageCell::Lock() {
  // The decoration stays visible here, unlike in Reveal; the open look is exchanged for the locked
  // one.
  _toggle->SetInteractable(false);
  _backdrop->SetColor(Color::White());
  _openLook->SetActive(false);
  _lockedLook->SetActive(true);
}

void PeriodicEventScreenCarouselPageCell::Reveal() {
  // A won level cannot be chosen again, and SelectFirstAvailableCell passes over it because its
  // toggle is not interactable.
  _toggle->SetInteractable(false);
  _artwork->GetNode().SetActive(true);
  _decoration->SetActive(false);
}

}  // namespace mornetta
