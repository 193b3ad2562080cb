/*
 * Wraps a parsed document in light handles, each a node pointer plus the path that leads to it.
 * Lookups hand out further handles into the same tree, and the typed readers check kind and range
 * before they convert. Failures go through Fail, which puts the path in front of the problem. The
 * writer appends to one text and mends the last comma when a bracket closes.
 */
#include "engine/assets/json.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"

namespace engine {
namespace {

// Copying and printing a document recurse, so its depth is bounded.
constexpr int kMaxDepth = 64;

// Invalid UTF-8 is replaced, where the library's default would throw.
std::string Print(const nlohmann::json& node) {
  return node.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Tells whether a cast to T is defined. The upper limit is exclusive and one above the maximum, so
// for int 2147483647.5 still fits and is cut to 2147483647.
template <class T>
bool Fits(double number) {
  return number >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
         number < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
}

template <int N>
void ReadVector(const Json& json, Vec<N>& value) {
  if (json.IsObject()) {
    // Views a single letter of "xyz" as the key. A letter that the object lacks leaves that
    // component as it was, while the list form needs all N numbers.
    for (int i = 0; i < N; ++i) json[std::string_view(&"xyz"[i], 1)].ReadInto(value[i]);
    return;
  }
  const auto items = json.Items();
  if (items.size() != N) json.Fail(fmt::format("must be a list of {} numbers", N));
  for (int i = 0; i < N; ++i) value[i] = items[static_cast<std::size_t>(i)].As<float>();
}

}  // namespace

// A null node is stored as no node, so testing the pointer covers both missing and null.
Json::Json(std::shared_ptr<const nlohmann::json> node, std::string path)
    : node(node && !node->is_null() ? std::move(node) : nullptr), path(std::move(path)) {}

Json Json::Parse(std::string_view text, std::string source) {
  const auto checkDepth = [&source](int depth, auto, const auto&) {
    // JsonError is not one of the library's exceptions, so it passes the catch below unchanged.
    if (depth > kMaxDepth) throw JsonError(source + ": is nested too deeply");
    return true;
  };
  try {
    auto root = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text, checkDepth));
    return {std::move(root), source + ":"};
  } catch (const nlohmann::json::exception& error) {
    throw JsonError(source + ": " + error.what());
  }
}

Json Json::Load(std::string_view assetPath) { return Parse(Assets::Read(assetPath), std::string(assetPath)); }

bool Json::IsObject() const { return node && node->is_object(); }
bool Json::IsArray() const { return node && node->is_array(); }
bool Json::IsString() const { return node && node->is_string(); }
bool Json::IsNumber() const { return node && node->is_number(); }
bool Json::IsBool() const { return node && node->is_boolean(); }

Json Json::Child(const nlohmann::json* child, std::string childPath) const {
  // The pointer shares ownership of the whole document but points at the child. Nothing is copied,
  // and a child stays valid after its parent handle is gone.
  return {child ? std::shared_ptr<const nlohmann::json>(node, child) : nullptr, std::move(childPath)};
}

Json Json::operator[](std::string_view key) const {
  RequireObject();
  const nlohmann::json* child = nullptr;
  if (node) {
    if (const auto found = node->find(key); found != node->end()) child = &*found;
  }
  // The root path ends in a colon, so key "a" in "x.json:" gives "x.json: a", and "b" below that
  // gives "x.json: a.b".
  return Child(child, fmt::format("{}{}{}", path, path.ends_with(':') ? ' ' : '.', key));
}

std::vector<Json> Json::Items() const {
  std::vector<Json> items;
  if (!node) return items;
  if (!IsArray()) Fail("must be a list");
  // Null entries are kept as absent values, so positions still match the document.
  for (const auto& item : *node) items.push_back(Child(&item, fmt::format("{}[{}]", path, items.size())));
  return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  std::vector<std::pair<std::string, Json>> members;
  if (!node) return members;
  RequireObject();
  for (const auto& member : node->items()) members.emplace_back(member.key(), (*this)[member.key()]);
  return members;
}

Json Json::Merged(const Json& patch) const {
  if (!patch) return *this;
  auto merged = std::make_shared<nlohmann::json>(node ? *node : nlohmann::json());
  // Works on a full copy, as other handles may share the original. A null inside the patch removes
  // its key. The result carries the patch's path, so later errors name the patch.
  merged->merge_patch(*patch.node);
  return {std::move(merged), patch.path};
}

std::string Json::Dump() const { return node ? Print(*node) : "null"; }

void Json::Fail(std::string_view problem) const { throw JsonError(fmt::format("{} {}", path, problem)); }

void Json::RequireObject() const {
  if (node && !IsObject()) Fail("must be an object");
}

void Json::Read(bool& value) const {
  if (!IsBool()) Fail("must be true or false");
  value = node->get<bool>();
}

void Json::Read(int& value) const {
  const auto number = As<double>();
  if (!Fits<int>(number)) Fail("is out of range");
  // Drops any fraction: 2.7 reads as 2.
  value = static_cast<int>(number);
}

void Json::Read(std::int64_t& value) const {
  if (!Fits<std::int64_t>(As<double>())) Fail("is out of range");
  // The double serves only for the range check. Reading the node again keeps the digits of
  // integers above 2^53, which a double would round.
  value = node->get<std::int64_t>();
}

void Json::Read(float& value) const {
  const auto number = As<double>();
  if (!Fits<float>(number)) Fail("is out of range");
  value = static_cast<float>(number);
}

void Json::Read(double& value) const {
  if (!IsNumber()) Fail("must be a number");
  value = node->get<double>();
}

void Json::Read(std::string& value) const {
  if (!IsString()) Fail("must be a text");
  value = node->get<std::string>();
}

void Json::Read(Vec2& value) const { ReadVector(*this, value); }
void Json::Read(Vec3& value) const { ReadVector(*this, value); }

void Json::Read(Color& value) const {
  const auto text = As<std::string>();
  const bool hasAlpha = text.size() == 9;
  const char* end = text.data() + text.size();
  std::uint32_t digits = 0;
  // The length is tested first, so the character accesses stay in range. Parsing must reach the
  // end, which rejects anything but hex digits.
  if ((text.size() != 7 && !hasAlpha) || text[0] != '#' || std::from_chars(&text[1], end, digits, 16).ptr != end) {
    Fail("must be a colour such as \"#ff8800\"");
  }
  // With alpha the last two digits are split off: "#ff880080" gives ff8800 and 128 / 255, about
  // 0.5.
  value = hasAlpha ? Color::Hex(digits >> 8, static_cast<float>(digits & 0xff) / 255.f) : Color::Hex(digits);
}

void JsonWriter::Write(bool value) { text += value ? "true" : "false"; }
void JsonWriter::Write(std::int64_t value) { text += std::to_string(value); }
// JSON has no infinity or NaN. The null reads back as absent, so a reader keeps its default.
void JsonWriter::Write(float value) { text += std::isfinite(value) ? fmt::format("{}", value) : "null"; }
void JsonWriter::Write(double value) { text += std::isfinite(value) ? fmt::format("{}", value) : "null"; }
void JsonWriter::Write(const std::string& value) { text += Print(value); }

void JsonWriter::Close(char bracket) {
  // Each element leaves a comma behind: "[1,2," closes as "[1,2]". An empty list ends in its
  // opening bracket and loses nothing.
  if (text.back() == ',') text.pop_back();
  text += bracket;
}

}  // namespace engine
