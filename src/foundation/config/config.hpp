#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <utility>

namespace mornetta {

class Fields;

// A record of tunable values, read from a file in assets/config.
class Config {
 public:
  virtual ~Config() = default;

  bool IgnoreRemote() const { return _ignoreRemote; }
  // The record's section in the remote document; empty when it has none.
  virtual std::string_view RemoteKey() const { return {}; }
  virtual void Initialize() {}

  // Lays "config/<name>.json" over the record. A broken file is a `FormatException` that names it and the field.
  void Load(std::string_view name);
  // The members of that file.
  virtual void Describe(Fields&) {}

 private:
  bool _ignoreRemote = false;
};

// A record around one section of the remote document. Its file holds the section's shipped values under the same keys.
template <class Section>
class SectionConfig : public Config {
 public:
  const Section& Data() const { return _data; }
  void UpdateData(Section data) { _data = std::move(data); }

  void Describe(Fields& fields) override { _data.Describe(fields); }

 private:
  Section _data;
};

// A record names its own file in `kFile`, unless several files share its class.
template <std::derived_from<Config> T>
std::shared_ptr<T> LoadConfig(std::string_view name = T::kFile) {
  auto config = std::make_shared<T>();
  config->Load(name);
  return config;
}

}  // namespace mornetta
