#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace mornetta {

// A JSON value as a tree of tokens, cheap to copy. Objects keep the order of their members. Bad text, and asking a
// value for what it is not, are `FormatException`s. Records are better served by "engine/json/fields.hpp".
class Json {
 public:
  enum class Kind { Null, Boolean, Integer, Real, Text, Array, Object };
  using Member = std::pair<std::string, Json>;
  struct Salvaged;

  static constexpr std::size_t kMaxDepth = 64;

  Json() = default;  // null
  Json(bool value);
  template <std::integral Integer>
  Json(Integer value) : Json(std::signed_integral<Integer> ? Signed(value) : Unsigned(value)) {}
  // JSON has only finite numbers: infinity becomes the largest one, and not-a-number zero.
  Json(float value);
  Json(double value);
  Json(std::string_view text);
  Json(const std::string& text) : Json(std::string_view(text)) {}
  Json(const char* text) : Json(std::string_view(text)) {}

  static Json Array(std::vector<Json> items = {});
  static Json Object(std::vector<Member> members = {});
  static Json Parse(std::string_view text);
  // The texts of a list's items, found without reading them, so that a long list can be parsed an item at a time and
  // is never in memory as a whole. A text that is not a list, or whose list is broken between its items, is the error
  // that `Parse` would give; a broken item is found when it is parsed.
  static std::vector<std::string_view> SplitItems(std::string_view text);
  // Of an object whose text breaks off, the members that came whole before the break.
  static Salvaged Salvage(std::string_view text);

  Kind GetKind() const;
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Real; }
  bool IsText() const { return GetKind() == Kind::Text; }
  bool IsArray() const { return GetKind() == Kind::Array; }
  bool IsObject() const { return GetKind() == Kind::Object; }

  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64(std::int64_t min = INT64_MIN, std::int64_t max = INT64_MAX) const;
  std::uint64_t AsUInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  std::string AsText() const;
  std::vector<Json> Items() const;
  std::vector<Member> Members() const;

  // Of an object. When the text named a member twice, the last one counts.
  std::optional<Json> Find(std::string_view name) const;
  Json At(std::string_view name) const;

  // These change this value alone, never a copy or the tree that it was taken from.
  Json& Set(std::string_view name, Json value);
  Json& Add(Json item);

  // Bytes that are not UTF-8 are written as U+FFFD.
  std::string Compact() const;
  std::string Indented() const;

  friend bool operator==(const Json& a, const Json& b);

 private:
  using Node = nlohmann::ordered_json;

  static Json Of(Node node);
  static Json Signed(std::int64_t value);
  static Json Unsigned(std::uint64_t value);
  const Node& Get() const;
  const Node& Expect(Kind kind) const;
  Json Child(const Node& node) const;
  Node& Unshared(Kind kind);
  Node Take() &&;

  std::shared_ptr<Node> _node;
};

struct Json::Salvaged {
  Json value;
  std::optional<std::string> error;  // none when the whole text was read
};

}  // namespace mornetta
