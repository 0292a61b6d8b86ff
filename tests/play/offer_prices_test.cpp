/*
 * Opens three offer dialogs in a running game and compares the prices they show: the three single
 * products must add up to the full price, and the bundle must cost less than that sum. Prices are
 * read as text from the screen and compared as whole cents, so no rounding enters the sums.
 */
#include <string>

#include "commerce/offers/offer_dialogs.hpp"
#include "foundation/ui/ui_service.hpp"
#include "play/commerce_fixture.hpp"

namespace mornetta {
namespace {

// "USD 1.99" as 199.
int Cents(const std::string& price) {
  // Without a space `rfind` gives `npos`, and adding 1 wraps to 0, so a bare "1.99" is read whole.
  const auto amount = price.substr(price.rfind(' ') + 1);
  const auto point = amount.find('.');
  // Two digits must follow the point: "1.05" gives 105.
  return std::stoi(amount.substr(0, point)) * 100 + std::stoi(amount.substr(point + 1));
}

class OfferPricesTest : public CommerceTest {
 protected:
  // The text inside the node of that name.
  std::string TextIn(std::string_view name) {
    const auto screen = Look();
    const NodeView* holder = screen.Find(name);
    if (!holder) throw Exception(fmt::format("No {} on the screen", name));
    for (const NodeView& view : screen.nodes) {
      if (!view.text || view.text->empty()) continue;
      // Climbs the parent indexes until they turn negative at the root, so text nested at any
      // depth counts. The first match in the screen's order wins.
      for (int parent = view.parent; parent >= 0; parent = screen.nodes[parent].parent) {
        if (screen.nodes[parent].node == holder->node) return *view.text;
      }
    }
    throw Exception(fmt::format("No text in {}", name));
  }

  template <class Dialog>
  void ExpectTheWholeToCostItsParts() {
    SCOPED_TRACE(TypeId::Of<Dialog>().Name());
    auto& dialog = Resolve<IUiService>().ShowScreen<Dialog>(SpecialOfferDialogPayload{});
    Wait(1s);
    const int parts = Cents(TextIn("BuyProduct1")) + Cents(TextIn("BuyProduct2")) + Cents(TextIn("BuyProduct3"));
    EXPECT_EQ(Cents(TextIn("FullPrice")), parts);
    EXPECT_LT(Cents(TextIn("BuyFullOffer")), parts);
    // The dialogs share node names such as "FullPrice", so one has to be gone before the next is
    // read.
    dialog.HideImmediately();
    Wait(0.5s);
  }
};

TEST_F(OfferPricesTest, TheCrossedOutPriceOfAllThreeIsWhatTheThreeCost) {
  StartAtLevel(50);
  ExpectTheWholeToCostItsParts<ChooseOneGoldBowlPackDialog>();
  ExpectTheWholeToCostItsParts<ChooseOneHintBucketPackDialog>();
  ExpectTheWholeToCostItsParts<ChooseOneYourFortunePackDialog>();
}

}  // namespace
}  // namespace mornetta
