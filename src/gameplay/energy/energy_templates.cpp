/*
 * Builds the widget trees of the energy counter and the refill dialog. Each builder stores the
 * widgets that change later in the private references of its view or dialog, and connects the
 * buttons to the methods there. Amounts and prices are not set here: the view and the dialog write
 * them when they refresh or are enabled.
 */
#include "foundation/ui/kit/dialog_card.hpp"
#include "foundation/ui/kit/kit.hpp"
#include "gameplay/energy/energy_panel_view.hpp"
#include "gameplay/energy/no_energy_left_dialog.hpp"

namespace mornetta {

Box EnergyPanel() {
  const CounterPill pill("icons/energy", 250);
  const Box panel("Energy Panel", pill.GetNode().Size());
  auto& view = panel.GetNode().Add<EnergyPanelView>();
  // Starts hidden; `Refresh` shows it once energy is below the maximum.
  const Box timer = panel.Add(Box("Timer", {160, 54}).At(Anchor::BottomLeft, {70, -38}).Hidden());
  timer.Add(Plate("ui/pill", Theme::kDarkTeal).Stretched());
  view._timerHolder = timer;
  view._energyTimer = timer.Add(CaptionLabel().WithFontSize(Theme::kSmallestTextSize).Stretched({.top = 8}));
  view._energyCount = panel.Add(pill.Named("Energy").At(Anchor::Left)).Amount();
  view._energyCount->GetNode().Stretch({.left = 92, .right = 16});
  // The negative insets make the button reach 16 units past the pill above and below.
  pill.Add(ButtonWidget("GoToShop", {}).Stretched({.top = -16, .bottom = -16}))
      .OnClick(view, &EnergyPanelView::GoToShop);
  return panel;
}

void BuildNoEnergyLeftDialog(NoEnergyLeftDialog& dialog) {
  constexpr Vec2 kOfferButton{330, 140};
  auto card = DialogCard(dialog, "energy_title");
  card.AddCloseButton().OnClick(dialog, &UiDialog::Cancel);
  card.Add(Illustration("icons/energy", 220));
  card.Add(BodyLabel("energy_text"));

  const Box full = card.Add(Panel(PanelStyle::Inset)).Add(WideRow());
  full.Add(HeadingLabel("energy_full_refill").WithFontSize(50).Aligned(Anchor::Left).Flexible());
  const auto buy = full.Add(PriceButton("RefillForCoins").Sized(kOfferButton));
  // Kept so that `OnEnable` can disable the purchase when no energy is missing.
  dialog._purchaseButton = buy.OnClick(dialog, &NoEnergyLeftDialog::RefillForCoins);
  dialog._fullRefilPrice = buy.Price();

  const Box video = card.Add(Panel(PanelStyle::Inset)).Add(WideRow());
  const Box about = video.Add(Column(4).Flexible());
  const Box amount = about.Add(WideRow(4).Aligned(Anchor::Left));
  amount.Add(Illustration("icons/energy", 76));
  dialog._adrefillAmount = amount.Add(HeadingLabel().Named("Amount"));
  // The text comes from a key, and `OnEnable` supplies the number of tries left as its argument.
  dialog._adrefillChances = about.Add(CaptionLabel("energy_chances").Aligned(Anchor::Left));
  dialog._adsWatchedButton = video.Add(VideoButton("RefillForVideo", "energy_free").Sized(kOfferButton))
                                 .OnClick(dialog, &NoEnergyLeftDialog::RefillForVideo);
}

}  // namespace mornetta
