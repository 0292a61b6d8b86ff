#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
//
// Inside a `UnitOfWork`, a file record's save is staged in the unit. A record saved as a non-const object can be put
// back in memory when the unit fails; the handler remembers the text of the record as it last loaded or saved it.
class PersistenceHandler {
 public:
  virtual ~PersistenceHandler() = default;

  template <class T>
  void Save(T& record) {
    SaveText(record, [this, &record](const std::string& text) { RestoreInto(record, text); });
  }
  template <class T>
  void Save(const T& record) {
    SaveText(record, {});
  }

  // A new record; none when nothing is stored, or what is stored is unreadable or invalid. A store that keeps a
  // second copy is read from it when the first is unreadable, invalid or refused; when both are refused, the first
  // gives what it can. A copy that is not taken is kept as unreadable.
  template <class T>
  std::optional<T> TryLoad() {
    _wasWhole = false;
    const auto stored = TryGetPersistentData();
    std::optional<T> refused;
    for (std::size_t index = 0; index < stored.size(); ++index) {
      std::optional<T> record(std::in_place);
      const Verdict verdict = Load(stored[index], *record, NameOf<T>());
      const bool isValid = verdict != Verdict::Unreadable && Validate(AsValidated(*record), NameOf<T>());
      if (isValid && verdict == Verdict::Whole) {
        Adopt(*record);
        _wasWhole = true;
        return record;
      }
      KeepUnreadableData(index);
      if (isValid && !refused) refused = std::move(record);
    }
    if (refused) {
      Adopt(*refused);
      return refused;
    }
    if constexpr (std::default_initializable<T>) Adopt(T{});
    return std::nullopt;
  }

  // Merges what is stored into the target. True whenever a text was found, even one that failed half way. A copy
  // that is refused or fails gives way to the next, as for `TryLoad`; when none is whole, the first refused one, or
  // else the first, gives what it can.
  template <class T>
  bool TryLoadInto(T& target) {
    const auto before = TrySerialize(target);
    const bool found = LoadInto(target, [&] {
      if (before) RestoreInto(target, *before);
    });
    Adopt(target);
    return found;
  }

  // The record as its owner holds it when nothing could be loaded, for a unit of work to put back.
  template <class T>
  void Adopt(const T& record) {
    _known = TrySerialize(record);
  }

  virtual void Clear() = 0;

  // The last load found a text that it took whole: readable, with nothing in it refused, and valid.
  bool WasWhole() const { return _wasWhole; }

 protected:
  // A text as stored, and where it was found, for messages.
  struct StoredText {
    std::string text;
    std::string where;
  };

  // Without a serializer, a `JsonRecordSerializer`.
  PersistenceHandler(bool useCompression, std::unique_ptr<BaseSerializer> serializer);

  // What the store holds, the best copy first.
  virtual std::vector<StoredText> TryGetPersistentData() = 0;
  // `restore` puts the record in memory back where it stood before this text, if a unit of work fails.
  virtual void StorePersistentData(std::string_view data, std::function<void()> restore) = 0;
  // The copy that was fetched under that index could not be read.
  virtual void KeepUnreadableData(std::size_t /*index*/) {}
  // What the owner holds after a clear is not known here, so a failed unit of work leaves it as it is.
  void ForgetKnownRecord() { _known.reset(); }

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

  template <class T>
  void RestoreInto(T& record, const std::string& text) {
    if constexpr (std::default_initializable<T> && std::is_move_assignable_v<T>) {
      record = T{};
    } else if constexpr (Described<T>) {
      ResetFields(record, true);
    }
    _serializer->DeserializeInto(text, record);
  }

  enum class Verdict { Whole, Refused, Unreadable };

  void SaveText(JsonSource record, std::function<void(const std::string&)> restore);
  // None when the record cannot be written as it stands.
  std::optional<std::string> TrySerialize(JsonSource record) const;
  Verdict Load(const StoredText& stored, JsonTarget newRecord, std::string_view typeName);
  // `reset` puts the target back as it was before anything was merged into it.
  bool LoadInto(JsonTarget target, const std::function<void()>& reset);
  static bool Validate(const IValidate* record, std::string_view typeName);
  std::string Unpack(const std::string& data) const;

  bool _useCompression;
  std::recursive_mutex _lockObject;
  std::unique_ptr<BaseSerializer> _serializer;
  std::unique_ptr<BaseCompressor> _compressor;
  std::optional<std::string> _known;
  bool _wasWhole = false;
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

  // Deletes the record's files, but for what was kept as unreadable.
  void Clear() override;
  // The last load met a copy that the disk would not give: nothing is written in this run, and the next start reads it
  // again.
  bool HasUnreadCopy() const { return _isUnread; }

  // Puts the bytes in the place of the record's ".sav", or deletes its files for none. Wherever this stops, the old
  // record or the new can be read: the backup goes only once the new file reads back as written. A failure is an
  // `IoException`.
  static void WriteRecord(const std::filesystem::path& saveFile, std::optional<std::string_view> bytes);

 private:
  std::vector<StoredText> TryGetPersistentData() override;
  void StorePersistentData(std::string_view data, std::function<void()> restore) override;
  void KeepUnreadableData(std::size_t index) override;
  void KeepAsBad(const std::filesystem::path& file, const std::optional<std::string>& bytes);

  std::string _fileName;
  std::vector<std::filesystem::path> _read;
  std::optional<std::filesystem::path> _mustSetAside;  // refused, and its copy as ".bad" could not be written
  bool _isUnread = false;
};

// Reads one text as a record's own store would, and keeps nothing: a check of a text before it replaces the record's
// file.
//
//   TextPersistenceHandler check(text);
//   check.TryLoad<CurrencyData>();
//   if (!check.WasWhole()) ...
class TextPersistenceHandler final : public PersistenceHandler {
 public:
  explicit TextPersistenceHandler(std::string text, std::unique_ptr<BaseSerializer> serializer = nullptr)
      : PersistenceHandler(false, std::move(serializer)), _text(std::move(text)) {}

  void Clear() override {}

  // Whether the text would be taken whole as a T.
  template <class T>
  static bool Accepts(std::string text, std::unique_ptr<BaseSerializer> serializer = nullptr) {
    TextPersistenceHandler check(std::move(text), std::move(serializer));
    check.TryLoad<T>();
    return check.WasWhole();
  }
  // Likewise, read into a record that cannot be made empty.
  template <class T>
  static bool AcceptsInto(T& scratch, std::string text) {
    TextPersistenceHandler check(std::move(text));
    check.TryLoadInto(scratch);
    return check.WasWhole();
  }

 private:
  std::vector<StoredText> TryGetPersistentData() override { return {{_text, "a text under check"}}; }
  void StorePersistentData(std::string_view, std::function<void()>) override {}

  std::string _text;
};

// Keeps its record under one key of the preference store.
class PrefsPersistenceHandler final : public PersistenceHandler {
 public:
  explicit PrefsPersistenceHandler(std::string key, bool useCompression = false,
                                   std::unique_ptr<BaseSerializer> serializer = nullptr);

  void Clear() override;

 private:
  std::vector<StoredText> TryGetPersistentData() override;
  void StorePersistentData(std::string_view data, std::function<void()> restore) override;

  std::string _key;
};

// Members listed with `fields.Property` keep their values. Nothing is saved.
template <Described T>
void SetJsonPropertiesToDefaults(T& record) {
  ResetFields(record);
}

}  // namespace mornetta
