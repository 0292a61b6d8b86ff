#pragma once

#include "engine/locale/date_time.hpp"
#include "engine/scene/node.hpp"

namespace mornetta {

class Box;
class IDateTimeProvider;
class Image;
class ISpecialOffersService;
class NetworkConnectionService;
class Text;
class UserData;
struct SpecialOfferPackConfig;

// The main menu's way back to the pack on offer, with the time that it has left.
class SpecialOfferTimerButton final : public Component {
 public:
  void SetDependencies(ISpecialOffersService& specialOffersService, const IDateTimeProvider& dateTimeProvider,
                       const UserData& userData, const NetworkConnectionService& networkConnectionService);

  void ShowOffer();

 private:
  friend Box OfferTimerWidget();

  void Update() override;
  void SetButtonIcon();
  bool CheckButtonAvailability(const SpecialOfferPackConfig& pack) const;
  DateTime RechargeEnd(const SpecialOfferPackConfig& pack) const;

  Ref<Node> _button;
  Ref<Text> _timerText;
  Ref<Image> _offerImage;
  const SpecialOfferPackConfig* _config = nullptr;
  Injected<ISpecialOffersService> _specialOffersService;
  Injected<const IDateTimeProvider> _dateTimeProvider;
  Injected<const UserData> _userData;
  Injected<const NetworkConnectionService> _networkConnectionService;
};

// For templates. It is empty while there is no offer.
Box OfferTimerWidget();

}  // namespace mornetta
