/*
 * Builds a dialog and a pager from the UI kit in a test engine and checks what a player would
 * meet: text that fits, controls within reach, art that follows a button's state, and the sound
 * and routine behind a tap. ShowSample makes the shared dialog on a new canvas and runs the engine
 * for a second, so the tests start from a settled layout. The dialog lives in that engine's scene,
 * so the engine has to outlive the reference returned.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/container/container.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/services/audio_service.hpp"
#include "foundation/ui/kit/dialog_card.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

struct SampleDialog : Component {
  // Counts only after a frame has passed, so the total shows that the button keeps the routine
  // running beyond the tap itself.
  Task<> Buy() {
    co_await NextFrame();
    ++bought;
  }

  int bought = 0;
  Ref<Text> body;
  Ref<Button> buy;
};

// More paragraphs make a taller card. Each one overwrites body, which ends up at the last and
// would stay empty with none.
SampleDialog& ShowSample(TestEngine& engine, int paragraphs = 1) {
  const Prototype<SampleDialog> prototype("Sample", [paragraphs](SampleDialog& dialog) {
    const DialogCard card(dialog, "");
    card.Title().SetText("A title that is far too long for its header");
    card.AddCloseButton();
    for (int paragraph = 0; paragraph < paragraphs; ++paragraph) {
      dialog.body = card.Add(BodyLabel().WithText("Words enough to need a second line on the card."));
    }
    const auto buy = card.Add(PriceButton("Buy").WithText("Refill all of the energy right now"));
    buy.Price().SetText("12500");
    dialog.buy = buy.OnClick(dialog, &SampleDialog::Buy);
  });
  auto& dialog = prototype.Instantiate(engine.NewCanvas());
  engine.Run(1s);
  return dialog;
}

struct ClickCounter : IAudioService {
  void PopulateAudioClipContainer(const AudioClipPack&) override {}
  void PlayUiSfx(const AudioClipReference&, Volume) override { ++clicks; }
  void PlaySfx(const AudioClipReference&, Volume) override {}
  void PlaySfxAtPoint(const AudioClipReference&, Vec2, Volume) override {}
  void PlayRandomSfx(std::span<const AudioClipReference>, Volume) override {}

  int clicks = 0;
};

TEST(Kit, ATallDialogStaysReadableAndWithinReachOnAnyScreen) {
  // The flat screen is the tightest: the notches leave 720 - 60 - 30 = 630 of its height for
  // fourteen paragraphs, a header and the buttons.
  for (const Vec2Int size : {Vec2Int(540, 960), Vec2Int(360, 800), Vec2Int(1280, 720)}) {
    SCOPED_TRACE(size.x);
    TestEngine engine({.size = size});
    engine.display.notches = {.top = 60, .bottom = 30};
    auto& dialog = ShowSample(engine, 14);

    for (const Text* text : dialog.GetNode().GetAllInChildren<Text>())
      EXPECT_FALSE(text->IsClipped()) << text->GetText();
    EXPECT_EQ(dialog.body->GetColor(), Theme::kBrown);
    for (const char* name : {"Cancel", "Buy"}) {
      const Rect rect = engine.ScreenRect(engine.Find(name));
      EXPECT_TRUE(Display().SafeArea().Contains(rect.Min()) && Display().SafeArea().Contains(rect.Max())) << name;
      EXPECT_TRUE(Input().IsTappable(engine.Find(name))) << name;
    }

    // A settled dialog must leave the scene alone. A layout that kept correcting itself would
    // change the revision in these idle frames.
    const auto revision = CurrentScene().Revision();
    engine.RunFrames(3);
    EXPECT_EQ(CurrentScene().Revision(), revision);
    EXPECT_THAT(engine.Errors(), testing::IsEmpty());
  }
}

TEST(Kit, AButtonSoundsAndRunsItsRoutineUnlessGreyedOut) {
  // Declared before the engine, so that it is destroyed after the container that refers to it.
  ClickCounter audio;
  TestEngine engine;
  engine.GetContainer().BindReference<IAudioService>(audio);
  auto& dialog = ShowSample(engine);
  const auto& face = *dialog.buy->GetNode().GetInChildren<Image>();
  // What the display may make ready before it is shown.
  const auto ahead = [] {
    std::vector<std::string> keys;
    for (const auto& item : CurrentScene().Draw(CurrentScene().MainCamera(), Display().Size()).ahead)
      keys.push_back(std::get<DrawPicture>(item.shape).sprite->key);
    return keys;
  };

  dialog.buy->SetInteractable(false);
  EXPECT_EQ(face.GetSprite()->key, "ui/button_disabled");
  EXPECT_THAT(ahead(), testing::ElementsAre("ui/button_green"));
  // A tap on the greyed button must leave no trace: the totals at the end have room for the second
  // tap alone.
  engine.Tap(dialog.buy->GetNode());
  dialog.buy->SetInteractable(true);
  EXPECT_EQ(face.GetSprite()->key, "ui/button_green");
  EXPECT_THAT(ahead(), testing::IsEmpty());
  engine.Tap(dialog.buy->GetNode());
  // Gives the routine time to get past its wait for the next frame.
  engine.RunFrames(2);

  EXPECT_EQ(dialog.bought, 1);
  EXPECT_EQ(audio.clicks, 1);
}

TEST(Kit, APagerOpensOnAPageChosenBeforeItWasLaidOut) {
  TestEngine engine;
  const auto pager = ScreenFrame(engine.NewCanvas().AddChild("Screen")).Add(Pager({900, 600}));
  for (int page = 0; page < 3; ++page) pager.Add(Box());
  // No layout has run yet, so the pager has to keep this position until its content has a width.
  // With three pages, position 1 is the last one, child 2.
  pager.View().SetNormalizedPosition(1);
  engine.RunFrames();
  EXPECT_EQ(pager.Content().Child(2).WorldRect(), pager.View().GetNode().WorldRect());
}

}  // namespace
}  // namespace mornetta
