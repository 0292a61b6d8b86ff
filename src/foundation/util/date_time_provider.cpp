/*
 * Fills the fixed date from a JSON file through its field description. This happens once, at
 * construction, after the member defaults are set.
 */
#include "foundation/util/date_time_provider.hpp"

#include "engine/assets/asset_store.hpp"
#include "engine/json/fields.hpp"

namespace mornetta {

FakeDateTimeProvider::FakeDateTimeProvider() { Assets().LoadJson("config/fake_date_time.json", *this); }

void FakeDateTimeProvider::Describe(Fields& fields) {
  fields("year", _year);
  fields("month", _month);
  fields("day", _day);
  fields("hour", _hour);
  fields("minute", _minute);
}

}  // namespace mornetta
