#include "platform/sandbox/sheets.hpp"

#include <algorithm>

#include "engine/application.hpp"
#include "engine/locale/localization.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/event_system.hpp"
#include "platform/sandbox/system_look.hpp"

namespace mornetta {
namespace {

// How long a player takes to answer who has no need to think.
constexpr Seconds kReactionTime = 100ms;

}  // namespace

// Holds the game still for as long as it lives, and gives the next sheet its turn however this one ends.
class Sheets::Cover {
 public:
  Cover(Sheets& sheets, const Sheet& sheet)
      : _sheets(sheets),
        _root(SystemLook::AddLayer("Sheet", SystemLook::kSheetOrder)),
        _timeScale(Frames().TimeScale()) {
    _root->Add<HitBox>();
    _sheets._shown = &sheet;
    Input().CancelGesture();
    Input().SetModal(_root);
    Frames().SetTimeScale(0);
    Application().SetCovered(true);
  }
  Cover(const Cover&) = delete;
  Cover& operator=(const Cover&) = delete;

  ~Cover() {
    if (_root) _root->Destroy();
    _sheets._shown = nullptr;
    ++_sheets._closed;
    Frames().SetTimeScale(_timeScale);
    // A game that has saved itself to quit must not hear that it is running again.
    if (!_sheets._quitting) Application().SetCovered(false);
  }

  Node& Root() const { return *_root; }

 private:
  Sheets& _sheets;
  Ref<Node> _root;
  float _timeScale;
};

Question Question::Localized(const std::string& name, std::string picture) {
  const auto text = [&name](const char* part) { return Localize("sandbox_" + name + "_" + part); };
  return {name, std::move(picture), text("title"), text("body"), text("accept"), text("decline")};
}

Sheets::Sheets() : _quit(Application().Quitting.Subscribe([this] { _quitting = true; })) {}

std::optional<std::string> Sheets::ShownName() const { return _shown ? std::optional(_shown->Name()) : std::nullopt; }

Task<bool> Sheets::Show(std::shared_ptr<Sheet> sheet) {
  co_await Frames().Poll([this, turn = _asked++] { return _closed == turn; }, {});

  const Cover cover(*this, *sheet);
  sheet->Build(cover.Root());
  const auto escape = Input().ModalKeyPressed.Subscribe([&sheet](Key key) {
    if (key == Key::Escape) sheet->Answer(false);
  });

  for (Seconds shown{}; !sheet->Outcome();) {
    auto due = sheet->Advance(shown);
    if (_mode != SheetMode::Manual) {
      if (shown >= kReactionTime) sheet->Answer(_mode == SheetMode::Accept);
      if (sheet->Outcome()) break;
      if (shown < kReactionTime) due = std::min(due.value_or(kReactionTime), kReactionTime);
    }
    // Wakes for an answer, for the time that the sheet asked for, as the game leaves the screen or comes back, which
    // stops or starts the time in view, or as another comes to answer.
    const bool inView = !Application().IsInBackground;
    const SheetMode mode = _mode;
    const Seconds from = Frames().UnscaledTime();
    std::optional<Seconds> askBy;
    if (due) askBy = from + std::max(*due - shown, Seconds::zero());
    co_await Frames().Poll(
        [&] {
          return sheet->Outcome() || (askBy && Frames().UnscaledTime() >= *askBy) ||
                 Application().IsInBackground == inView || _mode != mode;
        },
        {}, askBy);
    if (inView) shown += Frames().UnscaledTime() - from;
  }
  co_return *sheet->Outcome();
}

Task<bool> Sheets::Ask(Question question) { return Show(SystemLook::NewQuestionSheet(std::move(question))); }

}  // namespace mornetta
