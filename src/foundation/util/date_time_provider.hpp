#pragma once

#include "engine/locale/date_time.hpp"

namespace mornetta {

class Fields;

// The calendar of the daily challenges, the events and the offers.
class IDateTimeProvider {
 public:
  virtual ~IDateTimeProvider() = default;

  virtual DateTime Now() const = 0;
  virtual DateTime Today() const { return Now().Date(); }
};

class RealDateTimeProvider final : public IDateTimeProvider {
 public:
  DateTime Now() const override { return DateTime::Now(); }
};

// Stands still at the moment given in "config/fake_date_time.json", for trying out dated content.
class FakeDateTimeProvider final : public IDateTimeProvider {
 public:
  FakeDateTimeProvider();

  DateTime Now() const override { return {_year, _month, _day, _hour, _minute}; }
  void Describe(Fields& fields);

 private:
  int _year = 1;
  int _month = 1;
  int _day = 1;
  int _hour = 0;
  int _minute = 0;
};

}  // namespace mornetta
