#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ambient.hpp"
#include "engine/ports/display.hpp"

namespace mornetta {

class JsonTarget;

// The game's content by key. The folders are scanned once, so a key is only ever looked up, never used as a path.
// A missing asset is a `KeyNotFoundException` and a broken one a `FormatException`; both name it. A broken picture is
// logged instead, and a plain grey square stands in for it.
class AssetStore {
 public:
  // Where two roots hold one key, the earlier wins.
  explicit AssetStore(std::vector<std::filesystem::path> roots);

  // These keys are a file's place below its root: "levels/Level Database EN.json".
  bool Contains(std::string_view key) const { return _files.contains(key); }
  // Sorted.
  std::vector<std::string> Keys(std::string_view prefix = {}) const;
  const std::filesystem::path& File(std::string_view key) const;
  std::string Text(std::string_view key) const;
  // Lays the file over any value that "engine/json/fields.hpp" maps; what the file lacks keeps its value.
  void LoadJson(std::string_view key, const JsonTarget& target) const;

  // "ui/card" is art/ui/card.svg.
  bool HasSprite(std::string_view key) const;
  Sprite GetSprite(std::string_view key);
  // Whoever still holds the sprite keeps it; the next `GetSprite` reads it anew.
  void ReleaseSprite(const std::string& key) { _sprites.erase(key); }
  // How many times a picture has been read from its file.
  int PicturesRead() const { return _picturesRead; }
  // "coins" is sounds/coins.wav.
  const std::filesystem::path& SoundFile(std::string_view key) const;

 private:
  std::map<std::string, std::filesystem::path, std::less<>> _files;
  std::map<std::string, Sprite, std::less<>> _sprites;
  int _picturesRead = 0;
  Ambient<AssetStore> _ambient{*this};
};

inline AssetStore& Assets() { return Ambient<AssetStore>::Get(); }

}  // namespace mornetta
