/*
 * Drives the UI service through showing, hiding, fading and cancelling, with a page that takes a
 * payload and a dialog that is confirmed or cancelled. Install registers a prototype for each and
 * resolves the service from the engine's container; the tests then ask for screens by type.
 * Dialogs and listeners write to one shared list, so the order of its lines is the order of
 * events. Running the engine for part of a fade catches a screen half way, and TearDown demands
 * that no error is left.
 */
#include "foundation/ui/ui_service.hpp"

#include <gmock/gmock.h>

#include "engine/scene/factories.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/controls.hpp"
#include "foundation/ui/input_handler.hpp"
#include "foundation/ui/widgets.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Answers {
  std::vector<std::string> lines;
};

struct Page : UiScreen, IUiScreenPayloaded<std::shared_ptr<int>> {};
// Has no prototype and is not named in the service's template, so asking for it must fail.
struct Unlisted : UiScreen {};

// Both hooks write to the fixture's list, which reaches the dialog by injection, so it must be
// bound before a dialog is made.
struct Question : UiDialog {
  void SetDependencies(Answers& given) { answers = given; }
  void OnConfirm() override { answers->lines.emplace_back("yes"); }
  void OnCancel() override { answers->lines.emplace_back("no"); }
  Injected<Answers> answers;
};

void BuildPage(Page& page) {
  // The sorting order of 5 must not lift the button above a screen shown later; the test of
  // touches depends on that.
  auto& close = page.GetNode().AddChild("Close").SetSize({200, 200}).SetSortingOrder(5);
  close.Add<Button>();
  close.Add<CloseUiScreenButton>();
}

class UiServiceTest : public testing::Test {
 protected:
  IUiService& Install() {
    Templates().Add(Prototype<Page>("Page", BuildPage));
    // The hit box gives the otherwise empty dialog something to catch touches with.
    Templates().Add(Prototype<Question>("Question", [](Question& dialog) { dialog.GetNode().Add<HitBox>(); }));
    auto& container = engine.GetContainer();
    container.Bind<GameObjectFactory>();
    container.BindReference(answers);
    BindNewObject(container, UiService::Template({"Page", "Question"})).As<IUiService>();
    return container.Resolve<IUiService>();
  }
  void TearDown() override { EXPECT_THAT(engine.Errors(), IsEmpty()); }

  // The order of these members matters: Install runs while ui is initialised and uses the two
  // before it. On the way out the engine goes first, while the answers its container refers to
  // still exist.
  Answers answers;
  TestEngine engine;
  IUiService& ui = Install();
};

TEST_F(UiServiceTest, AShownScreenIsReusedWithTheNewPayload) {
  const auto shown = ui.ShowScreenAsync<Page>(std::make_shared<int>(1));
  // The screen counts as shown from the call on, before its fade has ended.
  EXPECT_TRUE(ui.IsScreenShown<Page>());
  engine.Run(0.3s);
  const auto page = shown.Result();
  EXPECT_EQ(page->GetCanvasGroup().Alpha(), 1);
  EXPECT_EQ(page->GetNode().Size(), kReferenceSize);

  // The same object comes back with the new payload, and its fade starts over from 0.
  EXPECT_EQ(&ui.ShowScreen<Page>(std::make_shared<int>(2)), page.Get());
  EXPECT_EQ(*page->Payload, 2);
  EXPECT_EQ(page->GetCanvasGroup().Alpha(), 0);
  EXPECT_EQ(ui.ShownScreens().Entries().size(), 1U);

  // An explicit null is refused, although the page may be shown with no payload at all, as other
  // tests do.
  EXPECT_THROW(ui.ShowScreen<Page>(nullptr), ArgumentNullException);
  EXPECT_THROW(ui.ShowScreenAsync<Unlisted>().Result(), ArgumentException);
}

TEST_F(UiServiceTest, ADialogClosesOnceHoweverItIsHidden) {
  struct Case {
    const char* name;
    std::function<void(Question&)> second;
  };
  const std::vector<Case> cases{
      {"nothing more", [](Question&) {}},
      {"confirmed again", [](Question& dialog) { dialog.Confirm(); }},
      {"cancelled too late", [](Question& dialog) { dialog.Cancel(); }},
      {"hidden again", [](Question& dialog) { dialog.HideAsync().Forget(); }},
      {"hidden at once", [](Question& dialog) { dialog.HideImmediately(); }},
      {"destroyed", [](Question& dialog) { dialog.GetNode().Destroy(); }},
  };
  // The second action comes 0.1 s after Confirm, while the dialog is still closing. Whatever it
  // is, the answer stays at one yes, and the waiter is released after it.
  for (const auto& [name, second] : cases) {
    SCOPED_TRACE(name);
    const Ref<Question> dialog = ui.ShowScreen<Question>();
    const auto closed = dialog->WaitUntilClosed();
    closed.State()->Then([&] { answers.lines.emplace_back("waiter"); });
    engine.Run(0.1s);
    dialog->Confirm();
    engine.Run(0.1s);
    second(*dialog);
    engine.Run(0.5s);

    EXPECT_THAT(std::exchange(answers.lines, {}), ElementsAre("yes", "waiter"));
    EXPECT_EQ(closed.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(dialog);
    // No routine may linger, not even when the node was destroyed in the middle of its fade.
    EXPECT_EQ(engine.Stats().routines, 0);
  }
}

TEST_F(UiServiceTest, OverlappingFadesAllEndAndSpareTheSuccessor) {
  const auto shown = ui.ShowScreenAsync<Page>();
  engine.Run(0.1s);
  const Ref<Page> old = ui.TryGetShownScreen<Page>();
  // The fade in is cut short, so the fade out has to go down from this value.
  const float alpha = old->GetCanvasGroup().Alpha();
  const auto first = ui.HideScreenAsync<Page>();
  // The old page is still fading but no longer counts as shown, so a new one is made instead of
  // reusing it.
  const Ref<Page> successor = ui.ShowScreen<Page>();
  engine.Run(0.1s);
  EXPECT_LT(old->GetCanvasGroup().Alpha(), alpha);
  const auto second = old->HideAsync();
  engine.Run(0.5s);

  // Even the show that was interrupted by a hide ends as succeeded, not as cancelled.
  for (const auto& task : std::vector<Task<>>{shown, first, second}) EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
  EXPECT_FALSE(old);
  EXPECT_TRUE(successor);
  EXPECT_EQ(ui.TryGetShownScreen<Page>(), successor.Get());
}

TEST_F(UiServiceTest, HidingAllReportsOneResetAndCancelsDialogs) {
  ui.ShowScreenImmediately<Page>();
  ui.ShowScreenImmediately<Question>();
  Subscriptions listening;
  listening += ui.ShownScreens().Reset.Subscribe([&] { answers.lines.emplace_back("reset"); });
  listening += ui.ShownScreens().Removed.Subscribe([&] { answers.lines.emplace_back("removed"); });

  // The list is emptied at once, before the fades, with one reset in place of a removal for each
  // screen.
  const auto hidden = ui.HideAllScreensAsync();
  EXPECT_FALSE(ui.IsScreenShown<Page>());
  engine.Run(0.3s);
  EXPECT_EQ(hidden.Status(), TaskStatus::Succeeded);

  ui.ShowScreen<Question>();
  // With the dialog alone on the list, the immediate form reports a removal instead, and does so
  // before the dialog answers no.
  ui.HideAllScreensImmediately();
  EXPECT_THAT(answers.lines, ElementsAre("reset", "no", "removed", "no"));
}

TEST_F(UiServiceTest, ACancelledHideOrTheEndOfTheGameAnswersNothing) {
  const Ref<Question> dialog = ui.ShowScreenImmediately<Question>();
  const CancellationTokenSource source;
  const auto hidden = dialog->HideAsync(source.Token());
  // The cancelled hide is given up for good: half a second later the dialog is still there.
  source.Cancel();
  engine.Run(0.5s);
  EXPECT_EQ(hidden.Status(), TaskStatus::Canceled);
  EXPECT_TRUE(dialog);

  // The dialog is still open here, and ending the game must not pass for a cancel.
  engine.Shutdown();
  EXPECT_THAT(answers.lines, IsEmpty());
}

TEST_F(UiServiceTest, TouchesStopAtLaterScreensTheCoverAndTheInputSwitch) {
  auto& input = CurrentScene().Root().AddChild("Input").Add<InputHandler>();
  ui.ShowScreenImmediately<Page>();
  // Runs frames first so that the latest change on screen counts for the tap. Once this returns
  // true the page is gone, so the blocked attempts have to come before the one that succeeds.
  const auto closesThePage = [&] {
    engine.RunFrames();
    engine.Tap(engine.Find("Close"));
    return !ui.IsScreenShown<Page>();
  };

  ui.ShowScreenImmediately<Question>();
  ASSERT_FALSE(closesThePage());
  ui.HideScreenImmediately<Question>();

  ui.FadeInAsync().Forget();
  ASSERT_FALSE(closesThePage());
  ui.FadeOutAsync().Forget();
  {
    // Input stays off while this object lives and comes back at the end of the block.
    const auto suspended = input.InputSuspended();
    ASSERT_FALSE(closesThePage());
  }
  EXPECT_TRUE(closesThePage());
}

}  // namespace
}  // namespace mornetta
