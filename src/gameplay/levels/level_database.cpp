#include "gameplay/levels/level_database.hpp"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "engine/assets/asset_store.hpp"
#include "engine/core/errors.hpp"
#include "engine/json/json.hpp"
#include "engine/locale/text.hpp"
#include "engine/ports/clock.hpp"
#include "engine/ports/files.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/services/localization_service.hpp"
#include "foundation/util/log_manager.hpp"
#include "gameplay/levels/level_info_factory.hpp"

namespace mornetta {

LevelDatabase::LevelDatabase(const LevelsConfig& levelsConfig, const ILocalizationService& localizationService)
    : _levelsConfig(levelsConfig),
      _localizationService(localizationService),
      _logger(LogManager::GetLogger<LevelDatabase>()) {}

namespace {

// One document of levels, read a part of its file at a time and a level at a time, each level packed as it is read,
// so that neither the text nor a parsed level stays: the text of 100,000 levels is 116 MB. All of it is read before
// any level is found. What tells its items apart is the rule of `Json::SplitItems`; where the two might part, as in a
// document that breaks off or is not in UTF-8, the whole text is read and split as that does.
class LevelDocument {
 public:
  LevelDocument(std::string_view addressableAssetKey, PackedLevels& levels)
      : _key(fmt::format("{}{}", LevelDatabase::kAssetFolder, addressableAssetKey)),
        _file(Assets().File(_key)),
        _levels(levels) {
    Refill();
    // Only UTF-8 is read a part at a time.
    if (_buffer.starts_with("\xFF\xFE") || _buffer.starts_with("\xFE\xFF") ||
        _buffer.starts_with(std::string_view("\0\0\xFE\xFF", 4))) {
      ReadWhole();
    } else if (_buffer.starts_with(kByteOrderMark)) {
      _at = kByteOrderMark.size();
    }
    FindNext();
  }
  LevelDocument(const LevelDocument&) = delete;
  LevelDocument& operator=(const LevelDocument&) = delete;

  void ReadAll() {
    while (_item) ReadNext();
    Publish();
  }

  // Reads one level at least, and more until the time is up. True while some are left; once none are, the levels are
  // found.
  bool ReadFor(Seconds budget) {
    const auto end = Clock().WorkTime() + std::chrono::duration_cast<std::chrono::nanoseconds>(budget);
    do {
      if (_item) ReadNext();
    } while (_item && Clock().WorkTime() < end);
    if (!_item) Publish();
    return _item.has_value();
  }

 private:
  static constexpr std::size_t kPart = std::size_t{1} << 20;
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  static constexpr std::string_view kBlanks = " \t\r\n";
  static constexpr std::string_view kTextStops{"\"\\\0", 3};

  void ReadNext() {
    try {
      if (auto plain = LevelInfoFactory::TryReadPlain(*_item)) {
        _levels.Add(*plain);
      } else if (auto level = LevelInfoFactory::TryCreate(Json::Parse(*_item))) {
        _levels.Add(*level);
      }
    } catch (const FormatException& failure) {
      LogManager::GetLogger<LevelDatabase>().LogError("{0}[{1}] is left out: {2}", _key, _count, failure.what());
    }
    ++_count;
    FindNext();
  }

  void Publish() {
    for (const auto& id : _levels.Publish()) {
      LogManager::GetLogger<LevelDatabase>().LogError("Current key already added, potential bug: {0}", id);
    }
  }

  // The next item's text, or none after the last.
  void FindNext() {
    _item.reset();
    while (!_item) {
      if (_at == _buffer.size()) {
        if (_ended && _atEnd) return;
        if (_atEnd) return Refuse();
        Refill();
        continue;
      }
      if (_inText && !_escaped) {
        // Nothing in a text but its end or an escape counts.
        _at = std::min(_buffer.find_first_of(kTextStops, _at), _buffer.size());
        if (_at == _buffer.size()) continue;
      }
      const char letter = _buffer[_at++];
      // The rest of a file after a zero byte is what a crash left, where the rest was to be.
      if (letter == '\0') {
        if (!_ended) return Refuse();
        _buffer.clear();
        _at = 0;
        _atEnd = true;
      } else if (_ended || !_began) {
        if (kBlanks.find(letter) != std::string_view::npos) continue;
        if (_ended || letter != '[') return Refuse();
        _began = true;
        _start = _at;
      } else if (_inText) {
        if (_escaped) {
          _escaped = false;
        } else if (letter == '\\') {
          _escaped = true;
        } else if (letter == '"') {
          _inText = false;
        }
      } else if (letter == '"') {
        _inText = true;
      } else if (letter == '[' || letter == '{') {
        ++_depth;
      } else if (letter == '}') {
        _depth -= _depth > 0 ? 1 : 0;
      } else if ((letter == ']' || letter == ',') && _depth > 0) {
        _depth -= letter == ']' ? 1 : 0;
      } else if (letter == ']' || letter == ',') {
        const auto item = std::string_view(_buffer).substr(_start, _at - 1 - _start);
        if (item.find_first_not_of(kBlanks) != std::string_view::npos) {
          _item = item;
        } else if (letter == ',' || _count > 0) {
          return Refuse();
        }
        _ended = letter == ']';
        _start = _at;
      }
    }
  }

  void Refill() {
    // What is kept is the item begun.
    const std::size_t kept = _began && !_ended ? std::min(_start, _at) : _at;
    _buffer.erase(0, kept);
    _at -= kept;
    _start -= std::min(_start, kept);
    auto part = Files().ReadPart(_file, _read, kPart);
    _read += part.size();
    _atEnd = part.size() < kPart;
    _buffer += part;
  }

  // The text whole, as `Assets().Text` and `Json::SplitItems` read it, which says best what is wrong.
  void Refuse() {
    if (_whole) throw FormatException(fmt::format("{}: the items of the list cannot be told apart", _key));
    _levels.Discard();
    ReadWhole();
    try {
      Json::SplitItems(_buffer);
    } catch (const FormatException& failure) {
      throw FormatException(fmt::format("{}: {}", _key, failure.what()));
    }
    FindNext();
  }

  void ReadWhole() {
    _buffer = Assets().Text(_key);
    _whole = true;
    _atEnd = true;
    _at = _buffer.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    _start = _count = _depth = 0;
    _began = _ended = _inText = _escaped = false;
  }

  std::string _key;
  std::filesystem::path _file;
  PackedLevels& _levels;
  std::string _buffer;
  std::uintmax_t _read = 0;  // of the file
  bool _atEnd = false;       // of the file
  bool _whole = false;
  std::size_t _at = 0;
  std::size_t _start = 0;  // of the item begun
  std::size_t _depth = 0;
  bool _began = false;
  bool _ended = false;
  bool _inText = false;
  bool _escaped = false;
  std::optional<std::string_view> _item;
  std::size_t _count = 0;  // items read
};

}  // namespace

void LevelDatabase::Initialize() {
  const auto code = ToUpper(_localizationService.SelectedLocale().code);
  _levels.Clear();
  LoadLevels(Format(LevelDatabaseAssetKey, code));
  if (_levelsConfig.IsRareLevelsEnabled()) LoadLevels(Format(RareLevelDatabaseAssetKey, code));
}

Task<> LevelDatabase::InitializeAsync() {
  const auto code = ToUpper(_localizationService.SelectedLocale().code);
  _levels.Clear();
  co_await LoadLevelsAsync(Format(LevelDatabaseAssetKey, code), kReadingPerFrame);
  if (_levelsConfig.IsRareLevelsEnabled()) {
    co_await LoadLevelsAsync(Format(RareLevelDatabaseAssetKey, code), kReadingPerFrame);
  }
}

void LevelDatabase::LoadLevels(std::string_view addressableAssetKey) {
  try {
    LevelDocument(addressableAssetKey, _levels).ReadAll();
  } catch (...) {
    _levels.Discard();
    throw;
  }
}

Task<> LevelDatabase::LoadLevelsAsync(std::string addressableAssetKey, Seconds budget) {
  try {
    LevelDocument document(addressableAssetKey, _levels);
    while (document.ReadFor(budget)) {
      ++_readingFrames;
      co_await NextShareOfWork();
    }
    ++_readingFrames;
  } catch (...) {
    _levels.Discard();
    throw;
  }
}

std::optional<LevelInfo> LevelDatabase::TryGetLevelInfo(std::string_view levelId) const {
  return _levels.Find(levelId);
}

}  // namespace mornetta
