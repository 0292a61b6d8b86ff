#pragma once

#include <cstdint>
#include <string>

#include "engine/json/fields.hpp"

namespace mornetta {

// The A/B test that the player is in.
struct AbTest {
  int id = 0;
  std::string segmentTitle;

  void Describe(Fields& fields) {
    fields("id", id);
    fields("segmentTitle", segmentTitle);
  }
};

// The envelope in which a segment's configuration is fetched and cached.
template <class TConfigs>
struct RemoteData {
  struct UserData {
    std::int64_t id = 0;

    void Describe(Fields& fields) { fields("id", id); }
  };

  struct Data {
    TConfigs configs{};
    UserData user;
    AbTest abTest;

    void Describe(Fields& fields) {
      fields("configs", configs);
      fields("user", user);
      fields("abTest", abTest);
    }
  };

  Data data;

  void Describe(Fields& fields) { fields("data", data); }
};

}  // namespace mornetta
