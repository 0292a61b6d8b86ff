#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/errors.hpp"

namespace mornetta {

class Fields;

class InvalidCastException : public Exception {
 public:
  using Exception::Exception;
};

// One text per name, in "<name>.dat" in the data folder, as an MS-NRBF stream that holds one string.
namespace LocalDataManger {

bool IsDataExist(std::string_view name);
// With `fromResources`, to "Resources/<name>.bytes" instead.
void Save(std::string_view name, std::string_view data, bool fromResources = false);
// A missing file is logged and gives none. One that is damaged, or holds no string, is an `InvalidCastException`.
std::optional<std::string> Load(std::string_view name);
void DeleteData(std::string_view name);
// Clears the preferences and deletes every file directly in the data folder.
void DeleteAll();

}  // namespace LocalDataManger

// MD5 of a prefix and the data, as 32 upper-case hexadecimal digits.
namespace CustomMD5Encryptor {

std::string GetMD5Hash(std::string_view data, std::string_view secretKey);
// With the built-in salt.
std::string GetMD5Hash(std::string_view data);

}  // namespace CustomMD5Encryptor

class JsonSerializedObject {
 public:
  virtual ~JsonSerializedObject() = default;

  virtual void Describe(Fields& fields) = 0;
  // Compact JSON.
  std::string GetSerializedData() const;
};

}  // namespace mornetta
