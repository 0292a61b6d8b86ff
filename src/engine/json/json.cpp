/*
 * Turns JSON text into trees of nodes and back. Text goes through Salvage, where a builder
 * collects the parser's events and keeps an error beside whatever came whole; Parse throws that
 * error, while SplitItems merely finds where a list's items begin and end. A value holds a shared
 * pointer to a node, so copies, and the children that Items, Members and Find hand out, share one
 * tree. Set and Add therefore go through Unshared, which copies a shared node before it is
 * changed. The typed readers check kind and range and throw a FormatException.
 */
#include "engine/json/json.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <ranges>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/errors.hpp"
#include "engine/locale/text.hpp"

namespace mornetta {
namespace {

using Tree = nlohmann::ordered_json;
using TreeMembers = std::vector<std::pair<std::string, Tree>>;

// Appends without the library's search for each name, which takes quadratic time on a large object.
Tree ObjectOf(TreeMembers members) {
  Tree tree = Tree::object();
  // An ordered object is a vector of pairs underneath, and this reference reaches that vector.
  // Nothing here looks for equal names, so duplicates stay side by side; Find and Set search from
  // the back to let the last one count.
  Tree::object_t::Container& entries = tree.get_ref<Tree::object_t&>();
  entries.reserve(members.size());
  for (auto& [name, value] : members) entries.emplace_back(std::move(name), std::move(value));
  return tree;
}

// Builds the tree from the parser's events, to bound its depth and to keep what came before an error.
class TreeBuilder final : public nlohmann::json_sax<Tree> {
 public:
  // A crash can leave zeros where the rest of a file was to be, and the parser ends there.
  explicit TreeBuilder(std::string_view text) : _text(text.substr(0, text.find('\0'))) {}

  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(number_integer_t value) override { return Put(value); }
  bool number_unsigned(number_unsigned_t value) override { return Put(value); }
  bool number_float(number_float_t value, const string_t&) override { return Put(value); }
  bool string(string_t& value) override { return Put(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  // The name waits in the open container until Put gets its value, even while a nested container
  // is read in between.
  bool key(string_t& name) override {
    _open.back().name = std::move(name);
    _justPut = false;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const Tree::exception& error) override {
    // Without the library's error number, and without its quotation, which may be huge or hold a secret.
    std::string_view message = error.what();
    // For a number that is too large, "[json.exception.out_of_range.406] number overflow parsing
    // '1e999'" comes out as "number overflow". Where neither marker is found, the minimum is npos
    // and the whole message stays.
    message.remove_prefix(message.find("] ") + 2);
    _error = message.substr(0, std::min(message.find("; last read"), message.find(" parsing '")));
    // A number ends only where something else begins, so one that ends the text may have lost digits.
    const bool endsInNumber = _justPut && _error->find("unexpected end of input") != std::string::npos &&
                              _text.back() >= '0' && _text.back() <= '9';
    // The text {"a":1,"b":12 keeps a and drops b, whose 12 may have been the start of 123. Deeper
    // down there is nothing to drop, as a container that was not closed has not reached its
    // parent.
    if (endsInNumber && _open.size() == 1 && _open[0].isObject && _open[0].members.back().second.is_number()) {
      _open[0].members.pop_back();
    }
    return false;
  }

  const std::optional<std::string>& Error() const { return _error; }
  // An outermost object that is still open gives the members it has so far. Otherwise the root is
  // given, which is null when nothing was finished or an outermost list broke off. This moves the
  // tree out, so it can be called just once.
  Tree TakeResult() {
    return !_open.empty() && _open[0].isObject ? ObjectOf(std::move(_open[0].members)) : std::move(_root);
  }

 private:
  // An object fills `members` and a list fills `items`; `name` belongs to the member whose value
  // is still to come.
  struct Container {
    bool isObject;
    std::string name;
    TreeMembers members;
    Tree::array_t items;
  };

  bool Put(Tree value) {
    _justPut = true;
    if (_open.empty()) {
      _root = std::move(value);
    } else if (auto& parent = _open.back(); parent.isObject) {
      parent.members.emplace_back(std::move(parent.name), std::move(value));
    } else {
      parent.items.push_back(std::move(value));
    }
    return true;
  }

  bool Open(bool isObject) {
    // With 64 containers open, the 65th is refused. Returning false stops the parser without a
    // call to parse_error, so the error has to be set here.
    if (_open.size() == Json::kMaxDepth) {
      _error = fmt::format("nested more than {} levels deep", Json::kMaxDepth);
      return false;
    }
    _open.push_back({isObject});
    if (isObject) _open.back().members.reserve(4);
    _justPut = false;
    return true;
  }

  bool Close() {
    // The container is moved out and popped first, so that Put sees its parent on top, or an empty
    // stack when this was the root.
    Container closed = std::move(_open.back());
    _open.pop_back();
    return Put(closed.isObject ? ObjectOf(std::move(closed.members)) : Tree(std::move(closed.items)));
  }

  std::string_view _text;
  Tree _root;
  std::vector<Container> _open;
  bool _justPut = false;
  std::optional<std::string> _error;
};

[[noreturn]] void ThrowWrongKind(Json::Kind expected, Json::Kind found) {
  // Indexed by Kind, so the names must stay in the order of that enumeration.
  static constexpr std::array kNames{"null",   "a boolean", "a whole number", "a number",
                                     "a text", "a list",    "an object"};
  throw FormatException(
      fmt::format("Expected {}, found {}.", kNames[static_cast<int>(expected)], kNames[static_cast<int>(found)]));
}

[[noreturn]] void ThrowOutOfRange(const Tree& number) {
  throw FormatException(fmt::format("The number {} is out of range.", number.dump()));
}

template <class Real>
Real Finite(Real value) {
  // Not-a-number is tested first because the comparisons in clamp would let it through.
  return std::isnan(value) ? 0
                           : std::clamp(value, std::numeric_limits<Real>::lowest(), std::numeric_limits<Real>::max());
}

// With the library's default handler, a text that is not valid UTF-8 would make dump throw. An
// indent of -1 puts everything on one line.
std::string Dump(const Tree& tree, int indent) { return tree.dump(indent, ' ', false, Tree::error_handler_t::replace); }

}  // namespace

Json::Json(bool value) : Json(Of(value)) {}
// Through its shortest text, so that 12.2f is written 12.2 rather than 12.199999809265137.
Json::Json(float value) : Json(ParseNumber<double>(fmt::to_string(Finite(value))).value()) {}
Json::Json(double value) : Json(Of(Finite(value))) {}
Json::Json(std::string_view text) : Json(Of(std::string(text))) {}
Json Json::Signed(std::int64_t value) { return Of(value); }
Json Json::Unsigned(std::uint64_t value) { return Of(value); }

Json Json::Of(Node node) {
  Json json;
  json._node = std::make_shared<Node>(std::move(node));
  return json;
}

Json Json::Array(std::vector<Json> items) {
  Json array = Of(Node::array());
  for (auto& item : items) array.Add(std::move(item));
  return array;
}

Json Json::Object(std::vector<Member> members) {
  TreeMembers nodes;
  // Take moves a node that has no other owner and copies one that is shared, so the caller's other
  // copies stay intact.
  for (auto& [name, value] : members) nodes.emplace_back(std::move(name), std::move(value).Take());
  return Of(ObjectOf(std::move(nodes)));
}

Json::Salvaged Json::Salvage(std::string_view text) {
  TreeBuilder builder(text);
  // The result can be ignored, since the builder has noted why it stopped.
  Node::sax_parse(text, &builder);
  Salvaged result{Of(builder.TakeResult())};
  if (builder.Error()) result.error = fmt::format("Not valid JSON: {}.", *builder.Error());
  return result;
}

Json Json::Parse(std::string_view text) {
  auto [value, error] = Salvage(text);
  if (error) throw FormatException(*error);
  return value;
}

// Scans for commas and brackets without checking the items themselves: "[1, [2,3]]" gives "1" and
// " [2,3]", blanks included. The views point into the caller's text, which must outlive them.
std::vector<std::string_view> Json::SplitItems(std::string_view whole) {
  // The parser ends at a zero byte, as a crash may leave them where the rest of a file was to be.
  const std::string_view text = whole.substr(0, whole.find('\0'));
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto isBlank = [&](std::string_view part) { return part.find_first_not_of(kBlanks) == std::string_view::npos; };
  // The parser says best what is wrong.
  const auto refuse = [&]() -> std::vector<std::string_view> {
    // Parse throws for broken text. What gets past it is valid JSON, such as an object where a
    // list was expected.
    const Json parsed = Parse(whole);
    if (!parsed.IsArray()) ThrowWrongKind(Kind::Array, parsed.GetKind());
    throw FormatException("Not valid JSON: the items of the list cannot be told apart.");
  };

  size_t at = text.find_first_not_of(kBlanks, text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
  if (at == std::string_view::npos || text[at] != '[') return refuse();
  std::vector<std::string_view> items;
  size_t start = at + 1;
  // Counts the brackets open inside the current item. The list's own bracket is left out, so a
  // comma or ']' at depth zero ends an item.
  size_t depth = 0;
  for (++at; at < text.size(); ++at) {
    switch (text[at]) {
      case '"':
        // Commas and brackets within a text do not count. A backslash skips the character after
        // it, so an escaped quote does not end the text.
        for (++at; at < text.size() && text[at] != '"'; ++at) at += text[at] == '\\' ? 1 : 0;
        break;
      case '[':
      case '{':
        ++depth;
        break;
      case '}':
        // Brackets are counted, not paired, and a stray '}' must not wrap the unsigned depth below
        // zero.
        depth -= depth > 0 ? 1 : 0;
        break;
      case ']':
      case ',':
        if (depth > 0) {
          depth -= text[at] == ']' ? 1 : 0;
          break;
        }
        if (const auto item = text.substr(start, at - start); !isBlank(item)) {
          // Nothing between the brackets is an empty list, but a blank item beside a comma is an
          // error, as in "[1,]" or "[,1]".
          items.push_back(item);
        } else if (text[at] == ',' || !items.empty()) {
          return refuse();
        }
        if (text[at] == ']') return isBlank(text.substr(at + 1)) ? items : refuse();
        start = at + 1;
        break;
      default:
        break;
    }
  }
  return refuse();
}

const Json::Node& Json::Get() const {
  // A default Json has no node at all; this one stands in for it, so that readers need no test for
  // a null pointer.
  static const Node null;
  return _node ? *_node : null;
}

const Json::Node& Json::Expect(Kind kind) const {
  if (GetKind() != kind) ThrowWrongKind(kind, GetKind());
  return Get();
}

Json Json::Child(const Node& node) const {
  Json child;
  // The pointer aims at the child but shares ownership of the whole tree, so the child stays valid
  // after the parent value is gone. Dropping the const is sound because Unshared copies the node
  // while it has other owners.
  child._node = std::shared_ptr<Node>(_node, const_cast<Node*>(&node));
  return child;
}

Json::Node& Json::Unshared(Kind kind) {
  // The check also rules out a value without a node, which could not be dereferenced below. The
  // copy then takes in this node and what lies under it, not the rest of the tree.
  Expect(kind);
  if (_node.use_count() > 1) _node = std::make_shared<Node>(*_node);
  return *_node;
}

Json::Node Json::Take() && {
  if (_node.use_count() == 1) return std::move(*_node);
  return Get();
}

Json::Kind Json::GetKind() const {
  const Node& node = Get();
  if (node.is_boolean()) return Kind::Boolean;
  // Holds for signed and unsigned numbers alike.
  if (node.is_number_integer()) return Kind::Integer;
  if (node.is_number_float()) return Kind::Real;
  if (node.is_string()) return Kind::Text;
  if (node.is_array()) return Kind::Array;
  return node.is_object() ? Kind::Object : Kind::Null;
}

bool Json::AsBool() const { return Expect(Kind::Boolean).get<bool>(); }
std::string Json::AsText() const { return Expect(Kind::Text).get<std::string>(); }

int Json::AsInt() const {
  return static_cast<int>(AsInt64(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// 3.0 is read as 3, while 3.5 falls through to Expect and is refused as not whole.
std::int64_t Json::AsInt64(std::int64_t min, std::int64_t max) const {
  const Node& node = Get();
  // Some writers give every number a fraction, as in 3.0.
  if (node.is_number_float() && std::trunc(AsDouble()) == AsDouble()) {
    // Must come before the conversion below, which is undefined for a real number that does not
    // fit. The unsigned branch likewise stops numbers that would wrap to negative ones.
    if (std::abs(AsDouble()) >= 0x1p63) ThrowOutOfRange(node);
  } else if (Expect(Kind::Integer).is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>())) {
    ThrowOutOfRange(node);
  }
  const auto value = node.get<std::int64_t>();
  if (value < min || value > max) ThrowOutOfRange(node);
  return value;
}

// An unsigned node is read directly, as it may exceed the signed range; any other goes through
// AsInt64, whose minimum of 0 refuses negative numbers.
std::uint64_t Json::AsUInt64() const { return Get().is_number_unsigned() ? Get().get<std::uint64_t>() : AsInt64(0); }

double Json::AsDouble() const {
  if (!IsNumber()) ThrowWrongKind(Kind::Real, GetKind());
  return Get().get<double>();
}

float Json::AsFloat() const {
  const auto value = static_cast<float>(AsDouble());
  // A number such as 1e300 fits a double but becomes infinite as a float.
  if (std::isinf(value)) ThrowOutOfRange(Get());
  return value;
}

std::vector<Json> Json::Items() const {
  std::vector<Json> items;
  items.reserve(Expect(Kind::Array).size());
  for (const Node& item : Expect(Kind::Array)) items.push_back(Child(item));
  return items;
}

std::vector<Json::Member> Json::Members() const {
  std::vector<Member> members;
  for (const auto& [name, value] : Expect(Kind::Object).get_ref<const Node::object_t&>()) {
    members.emplace_back(name, Child(value));
  }
  return members;
}

std::optional<Json> Json::Find(std::string_view name) const {
  for (const auto& member : Expect(Kind::Object).get_ref<const Node::object_t&>() | std::views::reverse) {
    if (member.first == name) return Child(member.second);
  }
  return std::nullopt;
}

Json Json::At(std::string_view name) const {
  if (auto member = Find(name)) return *member;
  throw FormatException(fmt::format("The member '{}' is missing.", name));
}

Json& Json::Set(std::string_view name, Json value) {
  auto& members = Unshared(Kind::Object).get_ref<Node::object_t&>();
  // A name that is found keeps its place and gets the new value; a new one goes to the end. The
  // search runs backwards to change the same duplicate that Find returns.
  const auto last = std::find_if(members.rbegin(), members.rend(), [&](const auto& it) { return it.first == name; });
  (last == members.rend() ? members[std::string(name)] : last->second) = std::move(value).Take();
  return *this;
}

Json& Json::Add(Json item) {
  Unshared(Kind::Array).push_back(std::move(item).Take());
  return *this;
}

std::string Json::Compact() const { return Dump(Get(), -1); }
std::string Json::Indented() const { return Dump(Get(), 2); }

// Members are compared in their order, so two objects that list the same members differently are
// unequal.
bool operator==(const Json& a, const Json& b) { return a.Get() == b.Get(); }

}  // namespace mornetta
