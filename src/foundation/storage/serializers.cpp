/*
 * Forwards to the JSON and codec functions.
 */
#include "foundation/storage/serializers.hpp"

#include "engine/locale/text.hpp"
#include "engine/storage/codecs.hpp"

namespace mornetta {

std::string JsonRecordSerializer::Serialize(JsonSource value) const { return ToJson(value); }

void JsonRecordSerializer::DeserializeInto(std::string_view text, JsonTarget newRecord) const {
  PopulateJson(text, newRecord);
}

std::string FieldJsonSerializer::Serialize(JsonSource value) const { return ToFieldJson(value); }

void FieldJsonSerializer::DeserializeInto(std::string_view text, JsonTarget newRecord) const {
  // The text is parsed in full before the record is touched, so text that does not parse leaves it
  // unchanged.
  newRecord.Read(Json::Parse(text), JsonStyle::Field);
}

std::string ZipCompressor::Compress(std::string_view text) const { return ToBase64(Gzip(text)); }
// Undoes Compress in reverse order: Base64 first, then gzip, and only the unpacked bytes are
// decoded as text.
std::string ZipCompressor::Decompress(std::string_view text) const { return DecodeText(Gunzip(FromBase64(text))); }

}  // namespace mornetta
