#pragma once

#include "foundation/util/base_controller.hpp"

namespace mornetta {

class IIAPService;
class ShopConfig;
class ShopService;
struct PurchaseEvent;

enum class RestoreType { All = 0, NoAds = 1 };

struct RestoreRequest {
  mornetta::RestoreType RestoreType{};
};

// While it runs, it grants the purchases that the store delivers with no buyer waiting: whole, or only their removal
// of adverts.
class RestoreController final : public BaseController<RestoreRequest> {
 public:
  RestoreController(IIAPService& iapService, const ShopConfig& shopConfig, ShopService& shopService)
      : _iapService(iapService), _shopConfig(shopConfig), _shopService(shopService) {}

  using BaseController::Run;
  // Takes the place of a restore that is running.
  Task<> Run(RestoreRequest request) override;
  Task<> Stop() override;
  void StopIfRunning();

 private:
  void RestoreItem(const PurchaseEvent& event);
  void RestoreNoAds(const PurchaseEvent& event);

  IIAPService& _iapService;
  const ShopConfig& _shopConfig;
  ShopService& _shopService;
  Subscription _deliveries;
};

}  // namespace mornetta
