#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/type_id.hpp"
#include "engine/json/fields.hpp"
#include "foundation/storage/serializers.hpp"

namespace mornetta {

// A record that is checked after `TryLoad` has read it.
class IValidate {
 public:
  virtual ~IValidate() = default;

  virtual bool IsValid() const = 0;
};

// Keeps one record, whole, as one text in one store. Failures of the store are logged and never reach the owner.
class PersistenceHandler {
 public:
  virtual ~PersistenceHandler() = default;

  void Save(JsonSource target);

  // A new record; none when nothing is stored, or what is stored is unreadable or invalid.
  template <class T>
  std::optional<T> TryLoad() {
    std::optional<T> record(std::in_place);
    if (!Load(*record, NameOf<T>()) || !Validate(AsValidated(*record), NameOf<T>())) record.reset();
    return record;
  }

  // Merges what is stored into the target. True whenever a text was found, even one that failed half way.
  bool TryLoadInto(JsonTarget target);

  virtual void Clear() = 0;

 protected:
  // Without a serializer, a `JsonRecordSerializer`.
  PersistenceHandler(bool useCompression, std::unique_ptr<BaseSerializer> serializer);

  virtual std::optional<std::string> TryGetPersistentData() = 0;
  virtual void StorePersistentData(std::string_view data) = 0;
  // The text that was last fetched could not be read.
  virtual void KeepUnreadableData() {}
  // For messages.
  virtual std::string StoreName() const = 0;

 private:
  template <class T>
  static const IValidate* AsValidated(const T& record) {
    if constexpr (std::derived_from<T, IValidate>) {
      return &record;
    } else if constexpr (std::is_convertible_v<T, std::shared_ptr<const IValidate>>) {
      return record.get();
    } else {
      return nullptr;
    }
  }

  bool Load(JsonTarget newRecord, std::string_view typeName);
  static bool Validate(const IValidate* record, std::string_view typeName);
  std::string Unpack(const std::string& data) const;

  bool _useCompression;
  std::recursive_mutex _lockObject;
  std::unique_ptr<BaseSerializer> _serializer;
  std::unique_ptr<BaseCompressor> _compressor;
};

// Keeps its record in "<name>.sav" in the data folder.
class FilePersistenceHandler final : public PersistenceHandler {
 public:
  explicit FilePersistenceHandler(std::string fileName, bool useCompression = false,
                                  std::unique_ptr<BaseSerializer> serializer = nullptr);

  // Of all files, in this run: for a caller that must know whether what it did has reached the disk.
  static int FailedSaveCount();

  std::filesystem::path FilePath() const;
  std::filesystem::path BackupFilePath() const;
  std::filesystem::path TempFilePath() const;
  // Where a file that could not be read is kept.
  std::filesystem::path BadFilePath() const;

  void Clear() override;

 private:
  std::optional<std::string> TryGetPersistentData() override;
  void StorePersistentData(std::string_view data) override;
  std::string StoreName() const override;
  void KeepUnreadableData() override;

  std::string _fileName;
  std::filesystem::path _lastRead;
  bool _mustSetAside = false;  // `_lastRead` is unreadable and has no copy yet
};

// Keeps its record under one key of the preference store.
class PrefsPersistenceHandler final : public PersistenceHandler {
 public:
  explicit PrefsPersistenceHandler(std::string key, bool useCompression = false,
                                   std::unique_ptr<BaseSerializer> serializer = nullptr);

  void Clear() override;

 private:
  std::optional<std::string> TryGetPersistentData() override;
  void StorePersistentData(std::string_view data) override;
  std::string StoreName() const override;

  std::string _key;
};

// Members listed with `fields.Property` keep their values. Nothing is saved.
template <Described T>
void SetJsonPropertiesToDefaults(T& record) {
  ResetFields(record);
}

}  // namespace mornetta
