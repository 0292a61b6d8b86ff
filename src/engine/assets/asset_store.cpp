/*
 * Indexes the files below the asset roots by key and reads them on demand as text, JSON or
 * pictures. Every read goes through `File`, which throws for an unknown key. For a picture,
 * `GetSprite` reads only the measurements from the root tag of the SVG and caches the result until
 * it is released. The helpers report bad content as a `FormatException`, to which the store's
 * methods add the key.
 */
#include "engine/assets/asset_store.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/text.hpp"
#include "engine/ports/files.hpp"

namespace mornetta {
namespace {

std::string ArtKey(std::string_view key) { return fmt::format("art/{}.svg", key); }

[[noreturn]] void ThrowBroken(std::string_view key, const FormatException& error) {
  throw FormatException(fmt::format("The asset '{}' is broken. {}", key, error.what()));
}

std::string_view RootTag(std::string_view svg) {
  const auto start = svg.find("<svg");
  // Without an "<svg" the search starts at `npos` and finds nothing, so one test covers both a
  // missing and an unclosed tag. The result is a view into `svg` and must not outlive it.
  const auto end = svg.find('>', start);
  if (end == std::string_view::npos) throw FormatException("It has no <svg> element.");
  return svg.substr(start, end - start);
}

std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
  // Split at the quotes, a tag alternates between `... name=` and a value.
  const auto pieces = Split(ReplaceAll(tag, "'", "\""), '"');
  // From `<svg width="96" height="48"` the pieces are `<svg width=`, `96`, ` height=`, `48`. Names
  // sit at even places with their values right after them, hence the step of two.
  for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
    const std::string before = Trim(pieces[i].substr(0, pieces[i].rfind('=')));
    // Comparing the whole last word keeps "width" from matching "stroke-width". With no whitespace
    // before the name, `npos + 1` wraps to 0 and the whole piece is compared.
    if (before.substr(before.find_last_of(" \t\r\n") + 1) == name) return pieces[i + 1];
  }
  return std::nullopt;
}

std::vector<float> Lengths(std::string_view tag, std::string_view name, std::size_t count) {
  std::vector<float> lengths;
  for (const auto& word : Split(Attribute(tag, name).value_or(""), ' ', EmptyPieces::Drop)) {
    // A word that is no number becomes -1, which the check below rejects along with real
    // negatives. "96px" counts as 96.
    lengths.push_back(ParseNumber<float>(ReplaceAll(word, "px", "")).value_or(-1));
  }
  const auto isBad = [](float length) { return !std::isfinite(length) || length < 0; };
  if (lengths.size() != count || std::ranges::any_of(lengths, isBad)) {
    throw FormatException(fmt::format("Its '{}' is missing or wrong.", name));
  }
  return lengths;
}

void Measure(Picture& picture, std::string_view svg) {
  const auto tag = RootTag(svg);
  picture.size = {Lengths(tag, "width", 1)[0], Lengths(tag, "height", 1)[0]};
  // `Lengths` lets zero through, because a slice border may be zero; a side of the picture may
  // not.
  if (picture.size.x == 0 || picture.size.y == 0) throw FormatException("It has no area.");
  if (!Attribute(tag, "data-slice")) return;
  const auto slice = Lengths(tag, "data-slice", 4);
  // The attribute runs left, top, right, bottom: "10 20 30 40" gives left 10, top 20, right 30 and
  // bottom 40.
  picture.slice = {.left = slice[0], .right = slice[2], .top = slice[1], .bottom = slice[3]};
}

// A square of plain, half-clear grey: what is laid out around a broken picture keeps its place, and a button that it
// was the face of can still be seen and pressed.
Picture PlainStandIn(std::string key) {
  constexpr std::uint8_t kGrey = 128;
  constexpr std::uint8_t kAlpha = 160;
  return {.key = std::move(key), .pixels = {.size = {1, 1}, .rgba = {kGrey, kGrey, kGrey, kAlpha}}, .size = {1, 1}};
}

}  // namespace

AssetStore::AssetStore(std::vector<std::filesystem::path> roots) {
  for (const auto& root : roots) {
    // `try_emplace` leaves an existing key alone, which is what makes the earlier root win.
    // `generic_string` gives forward slashes on every platform.
    for (const auto& file : Files().List(root))
      _files.try_emplace(file.lexically_relative(root).generic_string(), file);
  }
}

std::vector<std::string> AssetStore::Keys(std::string_view prefix) const {
  std::vector<std::string> keys;
  // The map is sorted, so the keys that share a prefix are neighbours and the walk can stop at the
  // first that lacks it. An empty prefix gives them all.
  for (auto it = _files.lower_bound(prefix); it != _files.end() && it->first.starts_with(prefix); ++it) {
    keys.push_back(it->first);
  }
  return keys;
}

const std::filesystem::path& AssetStore::File(std::string_view key) const {
  const auto found = _files.find(key);
  if (found == _files.end()) throw KeyNotFoundException(fmt::format("The asset '{}' is missing.", key));
  return found->second;
}

std::string AssetStore::Text(std::string_view key) const { return DecodeText(Files().Read(File(key))); }

void AssetStore::LoadJson(std::string_view key, const JsonTarget& target) const {
  try {
    target.Read(Json::Parse(Text(key)), JsonStyle::Field);
  } catch (const FormatException& error) {
    ThrowBroken(key, error);
  }
}

bool AssetStore::HasSprite(std::string_view key) const { return Contains(ArtKey(key)); }

Sprite AssetStore::GetSprite(std::string_view key) {
  if (const auto found = _sprites.find(key); found != _sprites.end()) return found->second;
  const std::string artKey = ArtKey(key);
  Picture picture{.key = std::string(key), .file = File(artKey)};
  ++_picturesRead;
  try {
    Measure(picture, Text(artKey));
  } catch (const FormatException& error) {
    // Kept, so that it is told once.
    Console::LogError(
        fmt::format("The asset '{}' is broken, and a plain grey stands in for it. {}", artKey, error.what()));
    picture = PlainStandIn(std::string(key));
  }
  return _sprites.emplace(key, std::make_shared<const Picture>(std::move(picture))).first->second;
}

const std::filesystem::path& AssetStore::SoundFile(std::string_view key) const {
  return File(fmt::format("sounds/{}.wav", key));
}

}  // namespace mornetta
