/*
 * Builds the settings pages from a few shared parts. PageList makes the frame, the back button,
 * the scrolling column and the header picture, and RowContent gives the link, switch, language and
 * level rows one look. Each builder then adds its rows and ties their presses to methods of the
 * page. Rows that the page later hides, switches or listens to are stored in it, so a builder must
 * finish before the page wakes.
 */
#include <string>
#include <string_view>
#include <utility>

#include "app/screens/settings_pages.hpp"
#include "commerce/store/store_buttons.hpp"
#include "foundation/services/ui_sounds.hpp"
#include "foundation/ui/kit/kit.hpp"
#include "foundation/ui/switcher.hpp"
#include "foundation/ui/widgets.hpp"
#include "gameplay/views/play_area.hpp"

namespace mornetta {
namespace {

// Shared by the rows built here; its width is also that of the page header.
constexpr Vec2 kRowSize{1000, 176};
// An emblem of 64 centred on the badge leaves a rim of (108 - 64) / 2 = 22 on each side.
constexpr float kBadgeSize = 108;

// The code serves as the name of the row and as the locale that is saved when the row is chosen.
struct Language {
  const char* code;
  // In the language itself, so that it can be found from any other.
  const char* name;
  Color color;
};
// The order here is the order on the page, and another entry is enough to add a row. The page
// finds the row to turn on by comparing codes, so they must be spelled as the localization service
// and the user data spell them.
constexpr Language kLanguages[] = {{"en", "English", Theme::kBlue}, {"es", "Español", Theme::kDeepRed}};

// The page's column, under its title and clear of a banner that a level has left on.
ScrollList PageList(SettingsPage& page, std::string titleKey, std::string_view picture, Vec2 pictureSize) {
  const ScreenFrame frame(page);
  frame.Add(TitleBar(std::move(titleKey))).AddBackButton("Close").OnClick(page, &SettingsPage::Close);
  const auto list = frame.Add(ScrollList(24, {.left = Theme::kMargin, .right = Theme::kMargin, .bottom = Theme::kGap}));
  // The height of the banner is kept free whether or not one is showing.
  list.Stretched({.top = Theme::kTitleBarHeight, .bottom = PlayArea::kBanner.height});

  // The header is an item of the list, so it scrolls away with the rows.
  const auto header = list.Add(Box("Header", {kRowSize.x, 540}));
  header.Add(Illustration("ui/glow", 540).Tinted(Theme::kGold.WithAlpha(0.22F)).At(Anchor::Center));
  header.Add(Illustration(picture, pictureSize).At(Anchor::Center));
  return list;
}

// Fills a row with a cream plate, a coloured badge and a label. What is added to the result goes on the right.
Box RowContent(const Widget& row, const Widget& emblem, Color color, const LabelWidget& label) {
  // The plate goes in before the content, so that it lies behind it.
  row.Add(Plate("ui/button_cream").Stretched());
  // In a row 176 high these insets leave 176 - 12 - 28 = 136, which holds the badge of 108. The
  // larger inset at the bottom lifts the content (28 - 12) / 2 = 8 above the middle.
  const auto content = row.Add(WideRow(32).Stretched({.left = 36, .right = 44, .top = 12, .bottom = 28}));
  content.Add(Illustration("ui/circle", kBadgeSize).Named("Badge").Tinted(color)).Add(emblem);
  // The label takes up the spare width, which pushes whatever the caller adds next to the right
  // edge.
  content.Add(label.WithFontSize(54).Tinted(Theme::kBrown).Aligned(Anchor::Left).Flexible());
  return content;
}

ImageWidget Emblem(std::string_view icon) { return Illustration(icon, 64).At(Anchor::Center); }

// Returns the row without a handler; the caller adds it to its list and attaches the click there.
// The arrow tells where a press leads: forward by default, another icon for links that leave the
// game.
ButtonWidget LinkRow(std::string name, std::string key, std::string_view icon, Color color,
                     std::string_view arrow = "icons/forward") {
  const ButtonWidget row(std::move(name), kRowSize);
  RowContent(row, Emblem(icon), color, HeadingLabel(std::move(key)))
      .Add(Illustration(arrow, 56).Tinted(Theme::kSoftBrown));
  return row;
}

Box Switch(std::string name) {
  constexpr float kKnob = 72;
  const Box root(std::move(name), {180, Theme::kTouchSize});
  // The pill is 28 lower than the root, 14 at the top and 14 at the bottom, so the root keeps its
  // full touch size around a slimmer picture.
  const auto track = root.Add(Plate("ui/pill", Theme::kSoftBrown).Stretched({.top = 14, .bottom = 14}));
  // The inset at each end is 72 / 2 + 10 = 46, which leaves 180 - 46 - 46 = 88 of rail. A knob
  // centred on either end of the rail thus stays 10 inside the track.
  const auto rail = track.Add(Box("Rail").Stretched({.left = kKnob / 2 + 10, .right = kKnob / 2 + 10}));
  const auto knob = rail.Add(Illustration("ui/circle", kKnob).Tinted(Theme::kCream));
  root.GetNode().Add<Switcher>().SetHandle(knob.GetNode()).SetBackground(track.Get<Image>(), Theme::kGreen);
  root.GetNode().Add<UISwitcherSound>();
  return root;
}

Box LanguageRow(const Language& language) {
  const Box row(language.code, kRowSize);
  const auto face = row.Add(Box("Face").Stretched());
  // Given as plain text and not as a key, so the name reads the same whichever language is on.
  const auto label = HeadingLabel().WithText(language.name);
  const auto emblem = Emblem("icons/globe");
  const auto socket = RowContent(face, emblem, language.color, label).Add(Illustration("ui/ring", 88));
  // The disc is 92 wide and the ring 88, so the mark covers the empty ring when it shows.
  const auto mark = socket.Tinted(Theme::kEdge).Add(Illustration("ui/circle", 92).Tinted(Theme::kGreen));
  mark.At(Anchor::Center).Add(Illustration("icons/check", 56).At(Anchor::Center));

  Node& node = row.GetNode();
  // The toggle goes on the node before the options, because SettingsOption requires it there when
  // it wakes.
  node.Add<Toggle>().SetCheckmark(mark.GetNode()).SetFace(face.GetNode());
  // The inner call makes the SettingsOption first, as the language option needs it to turn the row
  // on and off.
  node.Add<LanguageSelectionOption>(language.code, node.Add<SettingsOption>(emblem.Get<Image>(), label.GetText()));
  node.Add<UIToggleSound>(Sounds::kToggle, true, false);
  return row;
}

// The column is there for its padding, which keeps the text in from the edges of the list.
Box Note(std::string key) {
  const auto note = Column().Padded({.left = 50, .right = 50, .top = 16, .bottom = 16});
  note.Add(BodyLabel(std::move(key)).WithFontSize(42).Tinted(Theme::kMist));
  return note;
}

// Works on the node that already carries the component, so the row is not a new widget: its parts
// go in through a Widget wrapped around that node.
void BuildLevelSelectionButton(LevelSelectionButton& button) {
  button.GetNode().SetSize(kRowSize).Add<Button>();
  // The number takes the place of the icon in the badge. Like the label, it has no key and gets
  // its text from SetData.
  const auto number = BodyLabel().Tinted(Theme::kCream).Stretched();
  const auto id = HeadingLabel();
  RowContent(Widget(button.GetNode()), number, Theme::kBlue, id);
  button.levelNumberPresenter = number;
  button.levelInfoPresenter = id;
}

}  // namespace

void BuildSettingsMainPage(SettingsMainPage& page) {
  const auto list = PageList(page, "settings_title", "brand/mascot", Vec2(470));

  const auto sound = list.Add(Box("Sound", kRowSize));
  // RowContent returns the content of the row, so the switch lands to the right of the label. The
  // page keeps the Switcher that sits on the root of the switch.
  page._soundSwitcher = RowContent(sound, Emblem("icons/sound_on"), Theme::kGreen, HeadingLabel("settings_sound"))
                            .Add(Switch("ToggleSound"));
  // The page owns the subscription, so that the switch does not call a page that is gone.
  page.Own(page._soundSwitcher->onValueChanged.Subscribe(&page, &SettingsMainPage::ToggleSound));

  // Stored so that Awake can hide the row when localization is off.
  page._languageButton = list.Add(LinkRow("ShowLanguagePage", "settings_language", "icons/globe", Theme::kBlue))
                             .OnClick(page, &SettingsMainPage::ShowLanguagePage);
  list.Add(LinkRow("ShowTutorial", "settings_tutorial", "icons/help", Theme::kPurple))
      .OnClick(page, &SettingsMainPage::ShowTutorial);
  page._levelSelectionButton =
      list.Add(LinkRow("ShowLevelSelectionPage", "settings_levels", "icons/list", Theme::kSoftBrown))
          .OnClick(page, &SettingsMainPage::ShowLevelSelectionPage);
  page._restorePurchasesButton = list.Add(RestorePurchasesWidget());
  list.Add(LinkRow("ShowSettingsAboutPage", "settings_about", "icons/info", Theme::kLightTeal))
      .OnClick(page, &SettingsMainPage::ShowSettingsAboutPage);
}

void BuildSettingsLanguagePage(SettingsLanguagePage& page) {
  const auto list = PageList(page, "settings_language", "brand/languages", Vec2(470));
  // What is stored is the LanguageSelectionOption that LanguageRow put on the node of the row.
  for (const auto& language : kLanguages) page._languageOptions.push_back(list.Add(LanguageRow(language)));
  list.Add(Note("settings_language_note"));
}

void BuildSettingsLevelSelectionPage(SettingsLevelSelectionPage& page) {
  const auto list = PageList(page, "settings_levels", "brand/mascot", Vec2(470));
  list.Add(Note("settings_levels_note"));
  page.content = list.Content();
  page.buttonPrototype = Prototype<LevelSelectionButton>("Level Selection Button", BuildLevelSelectionButton);
}

void BuildSettingsAboutPage(SettingsAboutPage& page) {
  // The logo is wide, so it has its own size instead of the square of 470 used by the other pages.
  // At 940 by 355 it still fits the header of 1000 by 540.
  const auto list = PageList(page, "settings_about", "brand/logo", {940, 355});
  list.Add(LinkRow("OpenTermsOfServiceUrl", "gdpr_terms", "icons/document", Theme::kBlue, "icons/external"))
      .OnClick(page, &SettingsAboutPage::OpenTermsOfServiceUrl);
  list.Add(LinkRow("OpenPrivacyPolicyUrl", "gdpr_privacy", "icons/shield", Theme::kPurple, "icons/external"))
      .OnClick(page, &SettingsAboutPage::OpenPrivacyPolicyUrl);
  list.Add(LinkRow("ShowPrivacySettingsPage", "settings_privacy_settings", "icons/lock", Theme::kLightTeal))
      .OnClick(page, &SettingsAboutPage::ShowPrivacySettingsPage);
  list.Add(Spacer(8));
  list.Add(CaptionLabel().Named("Version")).GetNode().Add<AppVersion>();
}

void BuildSettingsPrivacyPage(SettingsPrivacyPage& page) {
  const auto list = PageList(page, "settings_privacy", "brand/privacy", Vec2(470));
  list.Add(LinkRow("ShowSettingsAdsPreferencesPage", "settings_ads", "icons/play", Theme::kBlue))
      .OnClick(page, &SettingsPrivacyPage::ShowSettingsAdsPreferencesPage);
  list.Add(LinkRow("ShowDeleteMyDataDialog", "settings_delete", "icons/trash", Theme::kDeepRed))
      .OnClick(page, &SettingsPrivacyPage::ShowDeleteMyDataDialog);
  list.Add(Note("settings_privacy_note"));
}

void BuildSettingsAdsPreferencesPage(SettingsAdsPreferencesPage& page) {
  const auto list = PageList(page, "settings_ads", "brand/privacy", Vec2(470));
  const auto card = list.Add(Panel(PanelStyle::Cream));
  // The heading starts without a key. The presenter on the same node picks one of the two keys
  // when it starts and writes the text there.
  card.Add(HeadingLabel().Named("Status"))
      .GetNode()
      .Add<AdsPreferencesPresenter>("settings_ads_on", "settings_ads_off");
  card.Add(BodyLabel("settings_ads_text"));
}

}  // namespace mornetta
