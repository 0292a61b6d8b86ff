/*
 * Reads clip packs from JSON and turns a pack into a map from identifier to playable clip. The
 * sounds are looked up in the asset store while the map is built, after the names have passed the
 * checks.
 */
#include "foundation/services/audio_clips.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/asset_store.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/text.hpp"

namespace mornetta {

AudioClip AudioClipPackEntry::Clip() const { return {Assets().SoundFile(audioClip)}; }

void AudioClipPackEntry::Describe(Fields& fields) {
  fields("name", name);
  fields("audioClip", audioClip);
  fields("id", id);
}

OrderedMap<std::string, AudioClip> AudioClipPack::GetAudioClipMap() const {
  OrderedMap<std::string, int> uses;
  for (const auto& entry : entries) ++uses[entry.name];

  std::vector<std::string> repeated;
  for (const auto& [entryName, count] : uses) {
    if (count > 1) repeated.push_back(entryName);
  }
  // Repeats are tested first, so two entries with empty names are reported as duplicates, and a
  // single one by the check below.
  if (!repeated.empty()) {
    throw Exception(
        fmt::format("AudioClipPack \"{}\" contains duplicate names.\nNames:\n{}", name, Join(repeated, ",\n")));
  }
  if (uses.contains("")) throw Exception(fmt::format("AudioClipPack \"{}\" contains entries with empty names.", name));

  OrderedMap<std::string, AudioClip> clips;
  // The map is keyed by id, not by the names checked above; of two entries with one id, the later
  // clip is kept.
  for (const auto& entry : entries) clips.insert_or_assign(entry.id, entry.Clip());
  return clips;
}

void AudioClipPack::Describe(Fields& fields) {
  fields("name", name);
  fields("entries", entries);
}

}  // namespace mornetta
