/*
 * Reads and writes records as JSON through describers, functions that name each field of a record
 * to a `Fields` object. The same describer serves for writing, reading, resetting and listing
 * names, and the pass decides which. Errors thrown inside nested values gather their path on the
 * way up, while values that are merely refused go to the innermost `ReadRefusals` of the thread.
 * The plain readers and writers at the end handle the basic types, and colours and vectors go back
 * through describers.
 */
#include "engine/json/fields.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "engine/locale/date_time.hpp"
#include "engine/locale/text.hpp"

namespace mornetta {
namespace {

// A failure on its way up through the document, gathering its path.
class FieldException : public FormatException {
 public:
  // The base is built before the members, so the message is formatted while both strings are still
  // whole.
  FieldException(std::string path, std::string reason)
      : FormatException(fmt::format("Field '{}': {}", path, reason)),
        _path(std::move(path)),
        _reason(std::move(reason)) {}

  FieldException Below(const std::string& step) const {
    // No dot goes before an index: "x" below "[2]" gives "[2].x", and that below "items" gives
    // "items[2].x".
    return {step + (_path.starts_with('[') ? "" : ".") + _path, _reason};
  }

 private:
  std::string _path;
  std::string _reason;
};

// Outside text, fit for a message.
std::string Excerpt(std::string_view text) { return FromCodePoints(ToCodePoints(text.substr(0, 80))); }

// Call it only from inside a catch block, since a bare `throw` with no current exception ends the
// program. The first call wraps the error with its step, and later calls put theirs in front.
[[noreturn]] void RethrowAt(const std::string& step) {
  try {
    throw;
  } catch (const FieldException& inner) {
    throw inner.Below(step);
  } catch (const std::exception& inner) {
    throw FieldException(step, inner.what());
  }
}

// The describer holds a reference, so the colour must outlive it.
Fields::Describer Channels(Color& color) {
  return [&color](Fields& fields) {
    fields("r", color.r);
    fields("g", color.g);
    fields("b", color.b);
    fields("a", color.a);
  };
}

template <class Vector>
Fields::Describer Axes(Vector& vector) {
  return [&vector](Fields& fields) {
    fields("x", vector.x);
    fields("y", vector.y);
  };
}

Color ParseHexColor(const std::string& text) {
  // A '#' with eight digits has alpha, with six it has none.
  const bool hasAlpha = text.size() == 9;
  if (text.starts_with('#') && (hasAlpha || text.size() == 7)) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, which rejects any character that is not a hex digit. Eight
    // digits fill 32 bits at most, so it cannot overflow.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr == end) {
      // "#FF000080" splits into 0xFF0000 and an alpha of 128 / 255, about 0.5.
      return hasAlpha ? Color::Rgb(bits >> 8, static_cast<float>(bits & 0xFF) / 255) : Color::Rgb(bits);
    }
  }
  throw FormatException(fmt::format("'{}' is not a colour.", Excerpt(text)));
}

}  // namespace

Json Fields::Write(const Describer& describe, JsonStyle style) {
  Fields fields(Pass::Write, style);
  describe(fields);
  return Json::Object(std::move(fields._output));
}

void Fields::Read(const Describer& describe, const Json& json, JsonStyle style) {
  Fields fields(Pass::Read, style);
  std::vector<std::string> known;
  std::vector<std::string> unknown;
  // The describer runs once for each member of the document, not once for the record, so it must
  // bear being repeated. An empty or null object does not run it here at all.
  detail::ReadMembers(json, [&](const Json::Member& member) {
    fields._input = &member;
    // Cleared for each member, or one match would make all later names count as known.
    fields._isKnown = false;
    describe(fields);
    (fields._isKnown ? known : unknown).push_back(member.first);
  });
  // Names are checked only while someone collects refusals. Null is left out, as it reads as no
  // members.
  if (ReadRefusals::Current() && json.IsObject()) CheckMembers(describe, known, unknown, style);
}

void Fields::CheckMembers(const Describer& describe, const std::vector<std::string>& known,
                          const std::vector<std::string>& unknown, JsonStyle style) {
  Fields listed(Pass::Names, style);
  describe(listed);
  // A describer that lists no names gives nothing to compare with.
  if (listed._names.empty()) return;
  if (known.empty()) {
    ReadRefusals::Current()->Note(unknown.empty() ? std::string("It holds none of the members of its record.")
                                                  : fmt::format("It holds none of the members of its record, but '{}'.",
                                                                Excerpt(unknown.front())));
    return;
  }
  const auto missing = std::ranges::find_if(
      listed._names, [&](const std::string& name) { return std::ranges::find(known, name) == known.end(); });
  // An unknown or a missing member alone is accepted; only both together are noted. For a record
  // of x and y, {"x": 1, "z": 2} reports 'z' as unknown and 'y' as missing.
  if (unknown.empty() || missing == listed._names.end()) return;
  ReadRefusals::Current()->Note(
      fmt::format("'{}' is not one of its members, and '{}' is missing.", Excerpt(unknown.front()), *missing));
}

void Fields::Reset(const Describer& describe, bool properties) {
  Fields fields(properties ? Pass::ResetAll : Pass::Reset, JsonStyle::Record);
  describe(fields);
}

void Fields::Refuse(std::string_view path, int value, int least) {
  // The bound completes "cannot": with a least of 0 it reads "cannot be negative", with 3 "cannot
  // be below 3".
  const auto bound = least == 0 ? std::string("be negative") : fmt::format("be below {}", least);
  auto reason = fmt::format("Field '{}' cannot {}, and {} is refused.", path, bound, value);
  // With a collector in scope the refusal goes there and is not logged.
  if (auto* refusals = ReadRefusals::Current()) return refusals->Note(std::move(reason));
  Console::LogError(reason);
}

namespace {

thread_local ReadRefusals* innermostRefusals = nullptr;

}  // namespace

// Collectors form a stack through `_outer`. They must be destroyed in reverse order and on the
// thread that made them, or the pointer is restored wrongly.
ReadRefusals::ReadRefusals() : _outer(std::exchange(innermostRefusals, this)) {}
ReadRefusals::~ReadRefusals() { innermostRefusals = _outer; }
ReadRefusals* ReadRefusals::Current() { return innermostRefusals; }

void Fields::Emit(std::string_view name, Json value) { _output.emplace_back(name, std::move(value)); }

void JsonTarget::Read(const Json& document, JsonStyle style) const {
  // Null is an error only for the whole document; a null array or object further down reads as
  // having nothing in it.
  if (document.IsNull()) throw FormatException("The document is null.");
  _read(document, _value, style);
}

std::string ToJson(JsonSource value) { return value.Write(JsonStyle::Record).Indented(); }
std::string ToCompactJson(JsonSource value) { return value.Write(JsonStyle::Record).Compact(); }
std::string ToFieldJson(JsonSource value) { return value.Write(JsonStyle::Field).Compact(); }

void PopulateJson(std::string_view text, JsonTarget target) {
  const auto [document, error] = Json::Salvage(text);
  // Damaged text is still read if an object could be salvaged, so the target may be partly filled
  // when the error below is thrown. An error from the reading itself takes precedence.
  if (!error || document.IsObject()) target.Read(document, JsonStyle::Record);
  if (error) throw FormatException(*error);
}

namespace detail {

void ReadItems(const Json& array, const std::function<void(const Json&)>& read) {
  if (array.IsNull()) return;
  for (std::size_t index = 0; const Json& item : array.Items()) {
    try {
      read(item);
    } catch (const std::exception&) {
      // The index is raised only after a successful read, so it still names the failed item.
      RethrowAt(fmt::format("[{}]", index));
    }
    ++index;
  }
}

void ReadMembers(const Json& object, const std::function<void(const Json::Member&)>& read) {
  if (object.IsNull()) return;
  for (const auto& member : object.Members()) {
    try {
      read(member);
    } catch (const std::exception&) {
      // The name comes from the document, so it is shortened before it joins the path.
      RethrowAt(Excerpt(member.first));
    }
  }
}

std::int64_t ParseIntegerKey(const std::string& name, std::int64_t min, std::int64_t max) {
  const auto key = ParseNumber<std::int64_t>(name);
  // Both bounds are allowed values.
  if (!key || *key < min || *key > max) throw FormatException("The name is not a whole number in range.");
  return *key;
}

void ThrowUnknownName(const std::string& name) {
  throw FormatException(fmt::format("'{}' is not a known name.", Excerpt(name)));
}

Json WritePlain(const Json& value) { return value; }
Json WritePlain(const DateTime& value) { return value.ToIso8601(); }
// The parameter is a copy, which gives the describer something it can refer to until the call
// ends.
Json WritePlain(Color value) { return Fields::Write(Channels(value), JsonStyle::Record); }
Json WritePlain(Vec2 value) { return Fields::Write(Axes(value), JsonStyle::Record); }
Json WritePlain(Vec2Int value) { return Fields::Write(Axes(value), JsonStyle::Record); }

void ReadPlain(const Json& json, bool& value) { value = json.AsBool(); }
void ReadPlain(const Json& json, float& value) { value = json.AsFloat(); }
void ReadPlain(const Json& json, double& value) { value = json.AsDouble(); }
void ReadPlain(const Json& json, std::string& value) { value = json.IsNull() ? std::string() : json.AsText(); }
void ReadPlain(const Json& json, Json& value) { value = json; }
// Null leaves the vector as it was.
void ReadPlain(const Json& json, Vec2& value) { Fields::Read(Axes(value), json, JsonStyle::Record); }
void ReadPlain(const Json& json, Vec2Int& value) { Fields::Read(Axes(value), json, JsonStyle::Record); }

void ReadPlain(const Json& json, DateTime& value) {
  const auto date = DateTime::ParseIso8601(json.AsText());
  if (!date) throw FormatException(fmt::format("'{}' is not a date.", Excerpt(json.AsText())));
  // Assigned only after parsing succeeds, so a bad date leaves the old value.
  value = *date;
}

void ReadPlain(const Json& json, Color& value) {
  // Text must be a hex colour; other values are read as channels, and null changes nothing.
  if (json.IsText()) {
    value = ParseHexColor(json.AsText());
  } else {
    Fields::Read(Channels(value), json, JsonStyle::Record);
  }
}

}  // namespace detail
}  // namespace mornetta
