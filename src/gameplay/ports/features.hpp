#pragma once

#include <string>

#include "engine/tasks/task.hpp"
#include "gameplay/ports/analytics_literal.hpp"

// What the puzzle and the screens ask of the features that are built on top of them.
namespace mornetta {

struct SpecialOfferPackConfig;

struct StaticShopControllerRequest {
  AnalyticsLiteral::OpenShopPlacement Placement{};
};

class IShopController {
 public:
  virtual ~IShopController() = default;

  // False when the shop cannot open now, in which case the player has been told so.
  virtual bool RequireStore() = 0;
  // Shows the shop over the current screen, or says why it cannot. Ends when the shop has closed.
  virtual Task<> Run(StaticShopControllerRequest request) = 0;

  void Open(AnalyticsLiteral::OpenShopPlacement placement) { Run({placement}).Forget(); }
};

// Each `TryShow...` tells whether an offer was shown.
class ISpecialOffersService {
 public:
  virtual ~ISpecialOffersService() = default;

  // Once a launch, when start-up has finished.
  virtual void Initialize() = 0;
  // On every entry to the main menu.
  virtual Task<bool> TryShowSpecialOffers() = 0;
  // After the magnifier's introduction.
  virtual Task<bool> TryShowBeginnerOffer() = 0;
  // After an interstitial within a level.
  virtual Task<bool> TryShowInGameSpecialOffer() = 0;
  virtual bool IsStartSpecialOfferFlowCompleted() const = 0;
  // Null while no pack is on offer.
  virtual const SpecialOfferPackConfig* GetActiveNonShopSpecialOfferPackConfig() const = 0;
  virtual void ShowCurrentSpecialOfferPopup() = 0;
};

class ICurrentEventTitle {
 public:
  virtual ~ICurrentEventTitle() = default;

  // Localised; empty while no periodic event runs.
  virtual std::string GetCurrentEventTitle() const = 0;
};

// For whatever cannot be done offline.
class IConnectionNotice {
 public:
  virtual ~IConnectionNotice() = default;

  // False when the device is offline, in which case the player has been told so.
  virtual bool RequireConnection() = 0;
  // For a service that cannot be reached although the device is online.
  virtual void Show() = 0;
};

}  // namespace mornetta
