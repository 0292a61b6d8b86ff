/*
 * Plays levels by pressing the game's own buttons and compares the analytics events and reminders
 * that come of it with expected texts. Started, Finished and InLevel build the expected lines for
 * one fixed level, Received groups what the game sent by destination, and ExpectReported compares
 * the two. A read of the events uses them up, so a step whose events go unread leaks them into the
 * next comparison. The reminder tests read the pending notifications instead, and move the clock
 * to see them planned anew.
 */
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/locale/text.hpp"
#include "play/play_fixture.hpp"
#include "support/test_levels.hpp"

namespace mornetta {
namespace {

using namespace testing;

// The events of the fifth main level, "flat".
std::string Started(std::string_view status, int hints, std::string_view placement) {
  // Lines are compared whole, so the order of the parameters counts. Texts stand in quotes and
  // numbers bare, as Received prints each value in compact JSON.
  return fmt::format(R"(g_start_level locale_name="en" level_order=5 level_num=5 level_cum_num=5 level_type="standard")"
                     R"( postcard_name="" postcard_element_number="" postcards_solved="" postcard_size="")"
                     R"( is_fake="False" is_hard="False" level_id="flat" level_status="{}" hints_amount={})"
                     R"( balance_id="flat" placement="{}" ads_removed="false" balance_version="1.0")",
                     status, hints, placement);
}

// The level has four words, so progress is 25 for each one found: one word gives 25 and four give
// 100. The hint count is fixed at 10, which fits only an attempt that ends after one of the 11
// hints has been spent.
std::string Finished(std::string_view result, std::string_view status, int hintsUsed, int mistakes, int words) {
  return fmt::format(R"(g_finish_level locale_name="en" level_order=5 level_num=5 level_cum_num=5)"
                     R"( level_type="standard" postcard_name="" postcard_element_number="" hint_1_use={} hint_2_use=0)"
                     R"( hint_3_use=0 mistakes_done={} shuffles_count=0 is_fake="False" is_hard="False" result="{}")"
                     R"( balance_id="flat" level_id="flat" level_status="{}" hints_amount=10 sec_count)"
                     R"( ads_removed="false" object_completed={} progress={} balance_version="1.0")",
                     hintsUsed, mistakes, result, status, words, words * 25);
}

std::string InLevel(std::string_view name, std::string_view parameters) {
  return fmt::format(R"({} level_order=5 level_cum_num=5 level_type="standard" postcard_name="")"
                     R"( postcard_element_number="" {} ads_removed="false")",
                     name, parameters);
}

class ReportingTest : public PlayTest {
 protected:
  // What each destination received since the last call, an event a line. Times depend on the animations, so they
  // are left out.
  std::map<std::string, std::vector<std::string>> Received() {
    std::map<std::string, std::vector<std::string>> received;
    for (const Json& event : Do("events").At("events").Items()) {
      std::string line = event.At("name").AsText();
      for (const auto& [name, value] : event.At("params").Members()) {
        line += name == "sec_count" ? " sec_count" : fmt::format(" {}={}", name, value.Compact());
      }
      received[event.At("destination").AsText()].push_back(line);
    }
    return received;
  }

  // Exactly these went to the two destinations that get the game's events: to one as they stand, to the other as text.
  void ExpectReported(const std::vector<std::string>& events) {
    // Not const, since indexing the map adds an empty list for a destination that received
    // nothing; that is how an expectation of no events passes.
    auto received = Received();
    EXPECT_EQ(received["firebase"], events);
    ASSERT_EQ(received["appsflyer"].size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
      // The second destination gets numbers as text, so both sides lose their quotes first:
      // hints_amount=11 and hints_amount="11" then compare equal.
      EXPECT_EQ(ReplaceAll(received["appsflyer"][i], "\"", ""), ReplaceAll(events[i], "\"", ""));
    }
    EXPECT_THAT(received["facebook"], IsEmpty());
  }

  // "time title", to the minute.
  std::vector<std::string> Reminders() {
    Wait(0.1s);
    std::vector<std::string> reminders;
    for (const Json& item : Do("notifications").At("notifications").Items()) {
      // Drops the year and the seconds: of 2030-03-07T18:30:00, the 11 characters from index 5 on
      // are 03-07T18:30.
      reminders.push_back(item.At("time").AsText().substr(5, 11) + " " + item.At("title").AsText());
    }
    return reminders;
  }
};

TEST_F(ReportingTest, APlayedLevelYieldsExactlyItsEvents) {
  using namespace TestLevels;
  Write(folders, {kBanana, kStacked, kSmooth, kShuffle, kFlat});
  folders.PatchAsset("config/rate_us.json", R"({"level_indexes": [5]})");
  StartAtLevel(5, R"({"levels_before_rare": 9})");
  Wait(1s);
  ExpectReported({});  // there is no backend to log in to

  EnterLevel();
  ExpectReported({Started("new", 11, "main")});

  Press("TryUseBooster");
  SolveWord();
  for (int life = 0; life < 3; ++life) SubmitWrongWord();
  // The solved word and the three wrong ones send nothing of their own; they are counted in the
  // finish event that follows.
  ExpectReported(
      {InLevel("booster_used", R"(is_fake="False" is_hard="False" type=2 balance_id="flat" level_id="flat")")});

  Press("Restart");
  Press("Confirm");
  Wait(2s);
  // The lost attempt is closed before the new one opens. It counts one hint, three mistakes and
  // one word, hence a progress of 25.
  ExpectReported(
      {Finished("fail", "new", 1, 3, 1),
       InLevel("g_second_chance_action", R"(action="restart" is_fake="False" is_hard="False" balance_id="flat")"),
       Started("restart", 10, "restart")});

  // Counts begin anew with the restart: one mistake, no hint and four words, a progress of 100.
  SubmitWrongWord();
  SolveLevel();
  WaitForScreen("RateUsDialog");
  Back();
  WaitForScreen("StandardLevelResultScreen");
  const std::string rating = R"( level_order=5 level_order_rare=1 level_type="standard" ads_removed="false")";
  ExpectReported({Finished("win", "restart", 0, 1, 4), "g_rateus_shown" + rating,
                  "g_rateus_viewed" + rating + R"( action="False")", "ua_finish_level_5_d0", "ua_finish_level_5_d3",
                  "ua_finish_level_5_d7"});

  Press("Main menu");
  WaitForScreen("MainMenu");
  Wait(5s);
  ExpectReported({});
}

TEST_F(ReportingTest, AnEventsLevelsAreReportedWithTheirPostcard) {
  showsEvents = true;
  StartAtLevel(2);
  Do("clock 86400");
  EnterLevel();
  Back();
  Press("OnPlayEventClicked");
  for (int slide = 0; slide < 3; ++slide) Press("Continue");
  // Read and dropped, so that the comparison below starts with the first level of the event.
  Do("events");

  Press("PlayLevel");
  SolveLevel();
  Press("GoToNextLevel");
  WaitForPuzzle();
  // Checks only the start and two stretches of a line and leaves the values between them open. The
  // spaces around the number keep level_num=1 from matching level_num=10.
  const auto holds = [](const char* name, int number, std::string_view postcard) {
    return AllOf(StartsWith(name), HasSubstr(fmt::format(" level_order=2 level_num={} ", number)),
                 HasSubstr(fmt::format(R"(level_type="postcard" postcard_name="ev_1_1" {})", postcard)));
  };
  EXPECT_THAT(
      Received()["firebase"],
      ElementsAre(holds("g_start_level", 1, R"(postcard_element_number="0" postcards_solved="0" postcard_size="4")"),
                  holds("g_finish_level", 1, R"(postcard_element_number="0")"), StartsWith("ua_finish_level_1_d0"),
                  StartsWith("ua_finish_level_1_d3"), StartsWith("ua_finish_level_1_d7"),
                  holds("g_start_level", 2, R"(postcard_element_number="1" postcards_solved="1" postcard_size="4")")));
}

TEST_F(ReportingTest, EachStartAndEachWordReplacesTheReminders) {
  StartAtLevel(2);
  // Five are planned for the same time of day: the first, then 1, 2, 3 and 7 days after it.
  EXPECT_THAT(
      Reminders(),
      ElementsAre(StartsWith("03-07T18:30 One more level? "), StartsWith("03-08T18:30 A fresh puzzle is waiting "),
                  StartsWith("03-09T18:30 Time for a word break "), StartsWith("03-10T18:30 Stretch your mind "),
                  StartsWith("03-14T18:30 Your tiles are still here ")));

  EnterLevel();
  // An hour later the solved word moves them from 18:30 to 19:30. A count that is still five shows
  // that the old ones were replaced, not added to.
  Do("clock 3600");
  SolveWord();
  EXPECT_THAT(Reminders(), AllOf(SizeIs(5), Each(HasSubstr("T19:30 "))));

  // The next start takes the next messages, and what would come at night waits for the morning.
  Kill();
  options.now += 3h;
  Start();
  WaitForScreen("MainMenu");
  const auto reminders = Reminders();
  EXPECT_THAT(reminders, SizeIs(5));
  EXPECT_THAT(reminders.at(0), StartsWith("03-08T10:00 Take another look "));
  EXPECT_THAT(reminders.at(1), StartsWith("03-09T10:00 Time for a word break "));
  EXPECT_THAT(reminders, Each(Not(HasSubstr("["))));
}

TEST_F(ReportingTest, RemindersSpeakThePlayersLanguage) {
  options.locale = "es";
  StartAtLevel(2);
  EXPECT_THAT(Reminders(), Contains(StartsWith("03-07T18:30 ¿Un nivel más? ")));
}

}  // namespace
}  // namespace mornetta
