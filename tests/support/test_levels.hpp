#pragma once

#include <string_view>
#include <vector>

namespace mornetta {

class TestFolders;

// Small hand-made levels, each one element of a level database; `LevelInfoFactory::TryCreate(Json::Parse(kFlat))` gives
// the level itself.
namespace TestLevels {

// The centre tile, "cum", is locked until a neighbour goes.
inline constexpr std::string_view kFlat = R"({"id": "flat",
  "syllables": [["lem-ti-ger", "on-cum-cu", "pen-cil-ber"]],
  "words": [{"syllables": "ti-ger", "clue": "Big striped cat", "hint_order": 0},
            {"syllables": "lem-on", "clue": "Sour yellow fruit", "hint_order": 0},
            {"syllables": "pen-cil", "clue": "It needs sharpening", "hint_order": 0},
            {"syllables": "cu-cum-ber", "clue": "Long, green and cool", "hint_order": 0}]})";

// A repeated syllable; both "na" are free at the start.
inline constexpr std::string_view kBanana = R"({"id": "banana",
  "syllables": [["ba-na-ti", "ro-on-ger", "bot-lem-na"]],
  "words": [{"syllables": "ba-na-na", "clue": "Fruit to peel", "hint_order": 0},
            {"syllables": "ti-ger", "clue": "Big striped cat", "hint_order": 0},
            {"syllables": "ro-bot", "clue": "Metal helper", "hint_order": 0},
            {"syllables": "lem-on", "clue": "Sour yellow fruit", "hint_order": 0}]})";

// The flat level on top of a second layer of 3 x 3.
inline constexpr std::string_view kStacked = R"({"id": "stacked",
  "syllables": [["lem-ti-ger", "on-cum-cu", "pen-cil-ber"],
                ["ze-ro-bot", "bra-la-ko", "mu-sic-a"]],
  "words": [{"syllables": "ti-ger", "clue": "Big striped cat", "hint_order": 0},
            {"syllables": "lem-on", "clue": "Sour yellow fruit", "hint_order": 0},
            {"syllables": "pen-cil", "clue": "It needs sharpening", "hint_order": 0},
            {"syllables": "cu-cum-ber", "clue": "Long, green and cool", "hint_order": 0},
            {"syllables": "ro-bot", "clue": "Metal helper", "hint_order": 0},
            {"syllables": "ze-bra", "clue": "Striped horse", "hint_order": 0},
            {"syllables": "mu-sic", "clue": "Rock or jazz", "hint_order": 0},
            {"syllables": "ko-a-la", "clue": "Sleepy tree hugger", "hint_order": 0}]})";

// 3 x 3 on 4 x 4.
inline constexpr std::string_view kSmooth = R"({"id": "smooth",
  "syllables": [["lem-ti-ger", "on-cum-cu", "pen-cil-ber"],
                ["ze-bra-ro-bot", "pil-dow-rot-car", "low-la-ter-ko", "win-but-a-fly"]],
  "words": [{"syllables": "ti-ger", "clue": "Big striped cat", "hint_order": 0},
            {"syllables": "lem-on", "clue": "Sour yellow fruit", "hint_order": 0},
            {"syllables": "pen-cil", "clue": "It needs sharpening", "hint_order": 0},
            {"syllables": "cu-cum-ber", "clue": "Long, green and cool", "hint_order": 0},
            {"syllables": "ro-bot", "clue": "Metal helper", "hint_order": 0},
            {"syllables": "ze-bra", "clue": "Striped horse", "hint_order": 0},
            {"syllables": "pil-low", "clue": "Soft headrest", "hint_order": 0},
            {"syllables": "car-rot", "clue": "Orange root", "hint_order": 0},
            {"syllables": "win-dow", "clue": "Pane in the wall", "hint_order": 0},
            {"syllables": "ko-a-la", "clue": "Sleepy tree hugger", "hint_order": 0},
            {"syllables": "but-ter-fly", "clue": "Former caterpillar", "hint_order": 0}]})";

// Only "ti-ger" can be built at the start. The layer below holds a part of every other word, so a shuffle follows.
inline constexpr std::string_view kShuffle = R"({"id": "shuffle",
  "syllables": [["ti-ger-lem", "pen-ro-ze", "mu-cu-ko"],
                ["cum-a-bot", "bra-sic-on", "ber-cil-la"]],
  "words": [{"syllables": "ti-ger", "clue": "Big striped cat", "hint_order": 0},
            {"syllables": "lem-on", "clue": "Sour yellow fruit", "hint_order": 0},
            {"syllables": "pen-cil", "clue": "It needs sharpening", "hint_order": 0},
            {"syllables": "ro-bot", "clue": "Metal helper", "hint_order": 0},
            {"syllables": "ze-bra", "clue": "Striped horse", "hint_order": 0},
            {"syllables": "mu-sic", "clue": "Rock or jazz", "hint_order": 0},
            {"syllables": "cu-cum-ber", "clue": "Long, green and cool", "hint_order": 0},
            {"syllables": "ko-a-la", "clue": "Sleepy tree hugger", "hint_order": 0}]})";

// Makes these levels the whole English database, and each of the three sequences, for engines made afterwards.
void Write(const TestFolders& folders,
           const std::vector<std::string_view>& levels = {kFlat, kBanana, kStacked, kSmooth, kShuffle});

}  // namespace TestLevels

}  // namespace mornetta
