/*
 * Looks up texts by key, first in the current locale and then in English, and fills numbered
 * placeholders. Get goes through Find to FindIn, where TextsOf reads all of a locale's JSON files
 * on the first lookup and keeps them for later ones. Changing the locale only stores the code and
 * raises the event; its files are read by the next lookup.
 */
#include "engine/assets/strings.h"

#include <algorithm>
#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/json.h"

namespace engine {
namespace {

constexpr const char* kFallbackLocale = "en";

using Table = std::map<std::string, std::string, std::less<>>;

Static<std::string> locale{kFallbackLocale};
Static<std::map<std::string, Table>> loadedLocales;

const Table& TextsOf(const std::string& code) {
  const auto [entry, isNew] = loadedLocales->try_emplace(code);
  Table& texts = entry->second;
  // The entry is made before any file is read, so a locale without files keeps an empty table and
  // is not listed again.
  if (!isNew) return texts;
  for (const auto& table : Assets::List("strings/" + code)) {
    // Guarded for each file, so one that cannot be read does not keep the others from loading.
    Guarded("string table", [&] {
      for (const auto& [key, text] : Json::Load(fmt::format("strings/{}/{}.json", code, table)).Members()) {
        texts[fmt::format("{}.{}", table, key)] = text.As<std::string>();
      }
    });
  }
  return texts;
}

const std::string* FindIn(const std::string& code, std::string_view key) {
  const Table& texts = TextsOf(code);
  const auto found = texts.find(key);
  return found == texts.end() ? nullptr : &found->second;
}

}  // namespace

const std::string& Strings::Locale() { return *locale; }

void Strings::SetLocale(std::string code) {
  if (code == *locale) return;
  locale = std::move(code);
  OnLocaleChanged();
}

std::vector<std::string> Strings::Locales() { return Assets::List("strings", ""); }

const std::string* Strings::Find(std::string_view key) {
  const std::string* text = FindIn(*locale, key);
  return text ? text : FindIn(kFallbackLocale, key);
}

std::string Strings::Get(std::string_view key) {
  if (const std::string* text = Find(key)) return *text;
  Fault("strings/{} has no text \"{}\"", kFallbackLocale, key);
  return std::string(key);
}

std::string Strings::Fill(std::string_view text, const std::vector<std::string>& values) {
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool isPlaceholder = text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}';
    // Only one digit counts: "{1}" gives index 1, while "{10}" has no brace two places on and is
    // copied. A character below '0' wraps to a huge index and is copied too.
    const auto index = isPlaceholder ? static_cast<std::size_t>(text[i + 1] - '0') : values.size();
    if (index < values.size()) {
      filled += values[index];
      i += 2;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

}  // namespace engine
