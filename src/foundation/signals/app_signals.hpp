#pragma once

#include "engine/locale/date_time.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

// The last start-up step is done.
struct InitializeFinished {};
// An analytics event went out.
struct EventSent {};
struct LocaleChanged {};
struct ConfigUpdated {};

// Energy.

struct EarnEnergy {
  int Count = 0;
  EnergySource Source = EnergySource::Restore;
};

struct SpendEnergy {
  int Count = 0;
};

// Daily challenges and periodic events.

struct CurrentMonthChanged {
  DateTime CurrentDate;
};

struct PlayLevelClicked {};

struct CalendarPageSwiped {
  int PageIndex = 0;
};

struct EventStagePageSwiped {
  int PageIndex = 0;
};

}  // namespace mornetta
