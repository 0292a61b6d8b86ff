/*
 * Defines how sounds are named and grouped: identifiers for use in code, references that add a
 * volume to an identifier, and packs that link identifiers to sounds. AudioService fills its table
 * from packs and looks references up in it, so an identifier is heard only if an added pack has an
 * entry with that id.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/ordered_map.hpp"

namespace mornetta {

class Fields;

// The identifiers of the clips in "config/audio/".
namespace Sounds {
inline constexpr std::string_view kButtonClick = "button_click";
inline constexpr std::string_view kToggle = "toggle";
inline constexpr std::string_view kTilePickup = "tile_pickup";
inline constexpr std::string_view kTilePlace = "tile_place";
inline constexpr std::string_view kTilePutBack = "tile_put_back";
inline constexpr std::string_view kWordCorrect = "word_correct";
inline constexpr std::string_view kWordWrong = "word_wrong";
inline constexpr std::string_view kShuffle = "shuffle";
inline constexpr std::string_view kBooster = "booster";
inline constexpr std::string_view kFireworks = "fireworks";
inline constexpr std::string_view kLifeLost = "life_lost";
inline constexpr std::string_view kLevelWin = "level_win";
}  // namespace Sounds

class AudioClipReference {
 public:
  AudioClipReference() = default;
  // Not explicit, so a constant from Sounds can be passed where a reference is expected, at volume
  // 1. The id is copied, so the text passed in need not outlive the call.
  AudioClipReference(std::string_view id, float volume = 1) : _id(id), _volume(volume) {}

  const std::string& Id() const { return _id; }
  float Volume() const { return _volume; }

 private:
  std::string _id;
  float _volume = 1;
};

// The name serves the checks on the pack, the id serves to find the clip.
struct AudioClipPackEntry {
  std::string name;
  std::string audioClip;  // the sound's key
  std::string id;

  const std::string& Name() const { return name; }
  AudioClip Clip() const;
  const std::string& Id() const { return id; }
  void Describe(Fields& fields);
};

struct AudioClipPack {
  std::string name;
  std::vector<AudioClipPackEntry> entries;

  // By identifier. Repeated or empty names are an error.
  OrderedMap<std::string, AudioClip> GetAudioClipMap() const;
  void Describe(Fields& fields);
};

}  // namespace mornetta
