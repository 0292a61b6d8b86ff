/*
 * Replays fuzz inputs as ordinary tests. One test reads the seed files of each target name from
 * disk, the other walks a table of inputs built into the program. Both create the target by its
 * name, hand it raw bytes through Run and pass as long as nothing is thrown, so what counts as a
 * failure is decided inside the targets.
 */
#include <gtest/gtest.h>

#include "fuzz/fuzz_target.hpp"
#include "support/test_folders.hpp"

namespace mornetta {
namespace {

struct Finding {
  std::string_view target;
  std::string_view fault;
  // The view carries its own length, which matters for input with NULs: the list with a crash's
  // zeros is given a length of 17, where a view of the bare literal would end after 13 bytes, at
  // the first NUL.
  std::string_view input;
};

// Each of these once broke its reader.
constexpr Finding kFindings[] = {
    {"saved_records", "a negative daily index barred every new date",
     "daily_challenges_data.sav\n{\"level_index\": -1}"},
    {"saved_records", "an event without stages could not be shown",
     "periodic_event_data.sav\n"
     R"({"current_event": {"event_info": {"id": "ev_1", "stages": []}}})"},
    {"saved_records", "a reward of an unknown booster could not be shown",
     "periodic_event_data.sav\n"
     R"({"stashed_rewards": {"1": {"booster": 7, "amount": 3}}})"},
    {"saved_records", "a journal's record named with a backslash was written beside the data folder",
     "saves.journal\n"
     R"({"records": {"..\\victim.txt": "{}"}, "preferences": null})"},
    {"saved_records", "a journal's record named '.' could never be written out, and stayed",
     "saves.journal\n"
     R"({"records": {".": null, "currency_data.sav": "{\"coins\": 9}"}, "preferences": null})"},
    {"saved_records", "a journal's record with a NUL in its name was written without its temporary file",
     "saves.journal\n"
     R"({"records": {"currency_data.sav\u0000x": "{\"coins\": 9}"}, "preferences": null})"},
    {"level_database", "a hint order with no colour spoiled the clue and the saved progress",
     R"([{"id": "a", "syllables": [["a-b-c", "d-e-f", "g-h-i"]],
          "words": [{"syllables": "a-b-c-d"}, {"syllables": "e-f-g-h-i", "hint_order": 64}]}])"},
    {"level_database", "a crash's zeros within the list passed for the end of an item",
     std::string_view("[{\"id\": \"a\"}\n\0\0]\n", 17)},
    {"level_database", "an item that is not JSON, which the reader leaves out, passed for a refusal of the list",
     "[x]"},
};

TEST(FuzzTargets, SurviveTheirSeedsWholeAndCutShort) {
  QuietConsole();
  for (const auto name : FuzzTarget::kNames) {
    const auto target = FuzzTarget::Create(name);
    const auto seeds = Files().List(FuzzTarget::SeedFolder(name));
    // Without this, an empty folder would pass unnoticed, as the loop below would run nothing.
    EXPECT_FALSE(seeds.empty()) << name;
    for (const auto& seed : seeds) {
      const auto bytes = Files().Read(seed);
      EXPECT_NO_THROW(target->Run(bytes)) << seed;
      // The first half stands for a file cut off in mid-write: of 101 bytes, 50 are read.
      EXPECT_NO_THROW(target->Run(bytes.substr(0, bytes.size() / 2))) << seed;
    }
  }
}

TEST(FuzzTargets, SurviveWhatOnceBrokeThem) {
  QuietConsole();
  for (const auto& [target, fault, input] : kFindings) {
    // A new target for each input, so one finding leaves no state in the target for the next.
    EXPECT_NO_THROW(FuzzTarget::Create(target)->Run(input)) << fault;
  }
}

}  // namespace
}  // namespace mornetta
