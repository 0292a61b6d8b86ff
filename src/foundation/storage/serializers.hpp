/*
 * Interfaces through which a persistence handler turns a record into text and packs that text
 * without knowing the format. The classes hold no data, so one instance can serve many records.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/json/fields.hpp"

namespace mornetta {

class BaseSerializer {
 public:
  virtual ~BaseSerializer() = default;

  virtual std::string Serialize(JsonSource value) const = 0;
  // The target may also be a record already in use: PersistenceHandler resets it, where its type
  // allows, before restoring it through this call.
  virtual void DeserializeInto(std::string_view text, JsonTarget newRecord) const = 0;

  template <class T>
  T Deserialize(std::string_view text) const {
    // Needs a type that can be made empty; if reading throws, the half-filled record is dropped
    // and the caller gets none.
    T record{};
    DeserializeInto(text, record);
    return record;
  }
};

// Indented JSON; what is absent is null.
class JsonRecordSerializer final : public BaseSerializer {
 public:
  std::string Serialize(JsonSource value) const override;
  void DeserializeInto(std::string_view text, JsonTarget newRecord) const override;
};

// Compact JSON; what is absent is empty.
class FieldJsonSerializer final : public BaseSerializer {
 public:
  std::string Serialize(JsonSource value) const override;
  void DeserializeInto(std::string_view text, JsonTarget newRecord) const override;
};

class BaseCompressor {
 public:
  virtual ~BaseCompressor() = default;

  virtual std::string Compress(std::string_view text) const = 0;
  virtual std::string Decompress(std::string_view text) const = 0;
};

// Base64 of gzip.
class ZipCompressor final : public BaseCompressor {
 public:
  std::string Compress(std::string_view text) const override;
  std::string Decompress(std::string_view text) const override;
};

}  // namespace mornetta
