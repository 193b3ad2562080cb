#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/enum_name.h"
#include "engine/core/math.h"

namespace engine {

/// Says which file and which key is wrong, and how.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A read-only place in a parsed document. It knows its own path, so every error names the file and the key. A key
/// that is missing or null gives an absent value, which tests false. Fit for untrusted text.
///
/// Reads numbers, flags, texts, enumerations (by name or number), Vec2, Vec3, Color ("#rrggbb[aa]"), optionals,
/// vectors, maps by text, types with a free `FromJson(const Json&, T&)`, and records that list their fields:
///
///     struct Price {
///       int gold = 10;
///       void Fields(auto& field) { field("gold", gold); }
///     };
class Json {
 public:
  Json() = default;

  /// `source` names the text in errors.
  static Json Parse(std::string_view text, std::string source);
  /// Parses a packaged file.
  static Json Load(std::string_view assetPath);

  explicit operator bool() const { return node != nullptr; }
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsNumber() const;
  bool IsBool() const;

  Json operator[](std::string_view key) const;
  /// Both are empty for an absent value. Members come in order of key.
  std::vector<Json> Items() const;
  std::vector<std::pair<std::string, Json>> Members() const;

  /// Throws when the value is absent or does not fit.
  template <class T>
  T As() const {
    if (!node) Fail("is missing");
    T value{};
    ReadInto(value);
    return value;
  }
  template <class T>
  T Or(T fallback) const {
    ReadInto(fallback);
    return fallback;
  }
  /// Leaves `value`, or a field of it, as it is where the document has nothing.
  template <class T>
  void ReadInto(T& value) const {
    if (node) Read(value);
  }

  /// A copy with `patch` laid over it: objects merge key by key, and anything else replaces.
  Json Merged(const Json& patch) const;
  std::string Dump() const;
  const std::string& Path() const { return path; }
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  Json(std::shared_ptr<const nlohmann::json> node, std::string path);
  Json Child(const nlohmann::json* child, std::string childPath) const;

  void Read(bool& value) const;
  void Read(int& value) const;
  void Read(std::int64_t& value) const;
  void Read(float& value) const;
  void Read(double& value) const;
  void Read(std::string& value) const;
  void Read(Vec2& value) const;
  void Read(Vec3& value) const;
  void Read(Color& value) const;
  void Read(Json& value) const { value = *this; }
  void RequireObject() const;

  template <class T>
  void Read(std::optional<T>& value) const {
    Read(value ? *value : value.emplace());
  }
  template <class T>
  void Read(std::vector<T>& values) const {
    values.clear();
    for (const Json& item : Items()) values.push_back(item.Or(T()));
  }
  template <class T, class Less>
  void Read(std::map<std::string, T, Less>& values) const {
    values.clear();
    for (const auto& [key, member] : Members()) member.ReadInto(values[key]);
  }
  template <class T>
  void Read(T& value) const {
    if constexpr (requires { FromJson(*this, value); }) {
      FromJson(*this, value);
    } else if constexpr (std::is_enum_v<T>) {
      const auto member = IsString() ? EnumFromName<T>(As<std::string>()) : static_cast<T>(As<int>());
      if (!member) Fail("is not a known name");
      value = *member;
    } else {
      RequireObject();
      auto field = [this](std::string_view key, auto& member) { (*this)[key].ReadInto(member); };
      value.Fields(field);
    }
  }

  std::shared_ptr<const nlohmann::json> node;
  std::string path;
};

/// Writes what Json reads. Enumerations are written as numbers; a type can supply `ToJson(JsonWriter&, const T&)`.
class JsonWriter {
 public:
  template <class T>
  static std::string ToText(const T& value) {
    JsonWriter writer;
    writer.Write(value);
    return std::move(writer.text);
  }

  void Write(bool value);
  void Write(int value) { Write(std::int64_t{value}); }
  void Write(std::int64_t value);
  void Write(float value);
  void Write(double value);
  void Write(const std::string& value);
  void Write(const Vec2& value) { Write(std::vector{value.x, value.y}); }
  void Write(const Vec3& value) { Write(std::vector{value.x, value.y, value.z}); }
  void Write(const Json& value) { text += value.Dump(); }

  template <class T>
  void Write(const std::optional<T>& value) {
    value ? Write(*value) : Write(Json());
  }
  template <class T>
  void Write(const std::vector<T>& values) {
    text += '[';
    for (const T& value : values) {
      Write(value);
      text += ',';
    }
    Close(']');
  }
  template <class T, class Less>
  void Write(const std::map<std::string, T, Less>& values) {
    text += '{';
    for (const auto& [key, value] : values) Member(key, value);
    Close('}');
  }
  template <class T>
  void Write(const T& value) {
    if constexpr (requires { ToJson(*this, value); }) {
      ToJson(*this, value);
    } else if constexpr (std::is_enum_v<T>) {
      Write(static_cast<int>(value));
    } else {
      text += '{';
      auto field = [this](std::string_view key, const auto& member) { this->Member(std::string(key), member); };
      const_cast<T&>(value).Fields(field);  // one list of fields serves reading and writing
      Close('}');
    }
  }

 private:
  template <class T>
  void Member(const std::string& key, const T& value) {
    Write(key);
    text += ':';
    Write(value);
    text += ',';
  }
  void Close(char bracket);

  std::string text;
};

}  // namespace engine
