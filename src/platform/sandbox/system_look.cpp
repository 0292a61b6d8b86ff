/*
 * Builds the node trees of the question sheet, the two advert sheets and the banner strip.
 * Sheets::Show calls Build once on a fresh layer, then Advance with the time in view, until an
 * answer sets the outcome. Clicks reach the sheet through AnswerOnClick, and each sheet decides in
 * Answer whether to take them. Build has to come before Advance, which writes to nodes that Build
 * made.
 */
#include "platform/sandbox/system_look.hpp"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/scene/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "platform/sandbox/sheets.hpp"

namespace mornetta::SystemLook {
namespace {

constexpr Color kPaper = Color::Rgb(0xF6F7FB);
constexpr Color kInk = Color::Rgb(0x1B1C22);
constexpr Color kSoftInk = Color::Rgb(0x4A4D59);
constexpr Color kAccent = Color::Rgb(0x2456C9);
constexpr Color kPaleAccent = Color::Rgb(0xDDE5FA);
constexpr Color kAmber = Color::Rgb(0xFFC83D);
constexpr Color kNight = Color::Rgb(0x17131F);
constexpr Color kDusk = Color::Rgb(0x3A3350);
constexpr float kSmallestText = 36;

Text& AddText(Node& node, std::string text, float size, Color color) {
  return node.Add<Text>(std::move(text), size, color).SetMinFontSize(kSmallestText);
}

// For what must stay clear of notches and rounded corners. Scrims and backdrops go on the root
// instead, so that they reach the screen's edges.
Node& AddSafeArea(Node& root) {
  auto& area = root.AddChild("SafeArea").Stretch();
  area.Add<SafeArea>();
  return area;
}

Node& AddTestBadge(Node& parent) {
  auto& badge = parent.AddChild("TestBadge").SetSize({210, 64});
  badge.Add<Image>("ui/pill", kAmber);
  AddText(badge.AddChild("Label").Stretch(), Localize("sandbox_test"), kSmallestText, kInk);
  return badge;
}

// The node owns the subscription, and the handler refers to the sheet, so the node must go before
// the sheet does. Sheets::Show sees to that: its cover destroys the layer while the sheet is still
// held.
void AnswerOnClick(Node& node, Sheet& sheet, bool accept) {
  node.Own(node.Add<Button>().Clicked.Subscribe([&sheet, accept] { sheet.Answer(accept); }));
}

class QuestionSheet final : public Sheet {
 public:
  // The base is initialised first, so the name is copied before the question is moved from.
  explicit QuestionSheet(Question question) : Sheet(question.name), _question(std::move(question)) {}

  void Build(Node& root) override {
    root.AddChild("Scrim").Stretch().Add<Image>(Color::Black().WithAlpha(0.6F));
    // The height of 0 is only a start: the column layout fits the card to what it holds.
    auto& card = AddSafeArea(root).AddChild("Card").Place(Anchor::Bottom, {0, 36}, {1008, 0});
    card.Add<Image>("ui/rounded", kPaper).SetSliceScale(1.8F);
    card.Add<ColumnLayout>(28).SetPadding(Insets::All(56)).SetFit(Fit::Height);

    AddTestBadge(card);
    card.AddChild("Picture").SetSize({170, 170}).Add<Image>(_question.picture).SetMode(ImageMode::Fit);
    AddText(card.AddChild("Title").SetWidth(kWidth), _question.title, 60, kInk).SetFit(Fit::Height);
    AddText(card.AddChild("Body").SetWidth(kWidth), _question.body, 42, kSoftInk).SetFit(Fit::Height);
    card.AddChild("Gap");
    AddChoice(card.AddChild("Accept"), _question.accept, true);
    // Escape still declines a sheet that lacks this button.
    if (!_question.decline.empty()) AddChoice(card.AddChild("Decline"), _question.decline, false);
    root.UpdateLayout();
  }

 private:
  // Fits inside the card's padding: 1008 - 2 * 56 leaves 896.
  static constexpr float kWidth = 880;

  // AnswerOnClick adds the Button that is given its face at the end, so it has to come first.
  void AddChoice(Node& node, const std::string& label, bool accept) {
    node.SetSize({kWidth, 132});
    AnswerOnClick(node, *this, accept);
    auto& face = node.AddChild("Face").Stretch();
    face.Add<Image>("ui/rounded", accept ? kAccent : kPaleAccent).SetSliceScale(1.8F);
    AddText(face.AddChild("Label").Stretch(Insets::All(16)), label, 48, accept ? Color::White() : kAccent);
    node.Require<Button>().SetFace(face);
  }

  Question _question;
};

// An advert that runs for a set time. The format tells the two kinds apart: how long they last,
// whether they close early and which texts they show.
class AdvertSheet final : public Sheet {
 public:
  struct Format {
    const char* name;
    Seconds length;
    bool closesEarly;
    // This text is given the seconds left; the one for the end takes no argument.
    const char* runningKey;
    const char* overKey;
  };

  AdvertSheet(const Format& format, std::string caption)
      : Sheet(format.name), _format(format), _caption(std::move(caption)) {}

  void Build(Node& root) override {
    root.AddChild("Backdrop").Stretch().Add<Image>(kNight);
    auto& area = AddSafeArea(root);
    // Level with the close button: their middles lie 78 + 64 / 2 and 44 + 132 / 2 from the top,
    // both 110.
    AddTestBadge(area).Place(Anchor::TopLeft, {48, -78}, {210, 64});
    area.AddChild("Art").Place(Anchor::Center, {0, 200}, {900, 900}).Add<Image>("brand/advert");
    const auto line = [&area](const char* name, float y) -> Node& {
      return area.AddChild(name).Place(Anchor::Center, {0, y}, {960, 100});
    };
    AddText(line("Title", -350), Localize("sandbox_ad_title"), 76, Color::White());
    AddText(line("Body", -440), _caption.empty() ? Localize("sandbox_ad_body") : _caption, 42, kPaleAccent);
    // Empty only until the first Advance, which Sheets::Show calls before it first waits.
    _status = AddText(line("Status", -640), "", 48, kAmber);

    auto& track = area.AddChild("Progress").Place(Anchor::Center, {0, -730}, {900, 20});
    track.Add<Image>("ui/pill", kDusk);
    _progress = track.AddChild("Fill").Stretch().Add<Image>("ui/pill", kAmber);

    _close = area.AddChild("Close").Place(Anchor::TopRight, {-48, -44}, {132, 132});
    _close->Add<Image>("ui/circle", kDusk);
    _close->AddChild("Icon").Stretch(Insets::All(30)).Add<Image>("icons/close");
    AnswerOnClick(*_close, *this, false);
  }

  std::optional<Seconds> Advance(Seconds shown) override {
    _isOver = shown >= _format.length;
    // Rounded up, so that 0 is not shown while the advert runs: 1.2 s into a 5 s video leaves 3.8
    // s and shows 4, and at 4.9 s it still shows 1.
    const auto secondsLeft = static_cast<int>(std::ceil((_format.length - shown).count()));
    _status->SetText(_isOver ? Localize(_format.overKey) : Localize(_format.runningKey, secondsLeft));
    _progress->SetFillAmount(_isOver ? 1 : static_cast<float>(shown / _format.length));
    _close->SetActive(_isOver || _format.closesEarly);
    // The bar fills in every frame until the end.
    return _isOver ? std::nullopt : std::optional(shown);
  }

  // To accept an advert is to sit it out.
  void Answer(bool accept) override {
    // The outcome is whether the advert had ended, whichever answer came. Closing a 5 s video at 3
    // s gives false, and closing it at 5 s gives true. Before the end, accepting is ignored, and
    // so is declining an interstitial; Sheets::Show, when it answers by itself, tries again after
    // each Advance.
    if (_isOver || (!accept && _format.closesEarly)) Sheet::Answer(_isOver);
  }

 private:
  Format _format;
  std::string _caption;
  bool _isOver = false;
  Ref<Text> _status;
  Ref<Image> _progress;
  Ref<Node> _close;
};

constexpr AdvertSheet::Format kInterstitial{"interstitial", kInterstitialLength, false, "sandbox_ad_close_in",
                                            "sandbox_ad_closable"};
constexpr AdvertSheet::Format kVideo{"rewarded", kVideoLength, true, "sandbox_ad_reward_in", "sandbox_ad_rewarded"};

}  // namespace

// The layer belongs to the current scene. A sheet's order is above the banner's, so a sheet covers
// the banner.
Node& AddLayer(std::string name, int sortingOrder) {
  auto& layer = CurrentScene().Root().AddChild(std::move(name));
  layer.Add<Canvas>(sortingOrder);
  return layer;
}

std::shared_ptr<Sheet> NewQuestionSheet(Question question) {
  return std::make_shared<QuestionSheet>(std::move(question));
}

std::shared_ptr<Sheet> NewInterstitialSheet(std::string caption) {
  return std::make_shared<AdvertSheet>(kInterstitial, std::move(caption));
}

std::shared_ptr<Sheet> NewVideoSheet(std::string caption) {
  return std::make_shared<AdvertSheet>(kVideo, std::move(caption));
}

Node& BuildBanner(Node& layer, bool atTop) {
  auto& strip = AddSafeArea(layer).AddChild("Banner");
  strip.Place(atTop ? Anchor::Top : Anchor::Bottom, {0, 0}, {kReferenceSize.x, kBannerHeight});
  strip.Add<Image>(kNight);
  // Nothing listens to this button yet; the strip is returned so that the caller can.
  strip.Add<Button>();
  strip.AddChild("Art").Place(Anchor::Left, {24, 0}, {112, 112}).Add<Image>("brand/advert");
  // The text starts empty, and LocalizedText fills it from the key. Both lines fit the strip's
  // 140: with a height of 60, they reach from 26 + 30 = 56 above its middle to 28 + 30 = 58 below.
  const auto addLine = [&strip](const char* name, float y, const char* key, float size, Color color) {
    auto& line = strip.AddChild(name).Place(Anchor::Left, {164, y}, {860, 60});
    AddText(line, "", size, color).SetAlignment(Anchor::Left);
    line.Add<LocalizedText>().SetKey(key);
  };
  addLine("Title", 26, "sandbox_ad_title", 44, kAmber);
  addLine("Body", -28, "sandbox_ad_body", kSmallestText, kPaleAccent);
  return strip;
}

}  // namespace mornetta::SystemLook
