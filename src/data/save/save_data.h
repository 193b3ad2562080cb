#pragma once

#include <string>
#include <string_view>

namespace engine {
class Json;
}

namespace game {

/// A record of the save file, owned by LocalSaveData. Its hooks run before it can be reached through its accessor, so
/// they must not use that.
class SaveData {
 public:
  virtual ~SaveData() = default;

  /// Its key in the file.
  virtual std::string_view Id() const = 0;
  /// Takes the stored fields. One that does not fit keeps its value, and the answer is false.
  virtual bool Read(const engine::Json& stored) = 0;
  virtual std::string Write() const = 0;

  /// Gives a brand-new record its starting values.
  virtual void Init() {}
  /// Repairs the record, after it was created or read.
  virtual void Load() {}
  virtual void Focus(bool /*focus*/) {}
  /// Before its entry is deleted.
  virtual void Delete() {}
};

}  // namespace game
