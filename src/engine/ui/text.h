#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/strings.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

/// A UTF-8 label that wraps and shrinks to fit its rectangle. Its colour is that of the letters' faces; only its alpha
/// also reaches the outline, the shadow and letters with a colour tag. Outside a canvas it stands in the world, with
/// its sizes in world units.
///
///     AddRect(panel, "Title").AlongTop(96).Add<Text>(TextStyle{.size = 64, .outline = 0.1f}).SetKey("shop.title");
class Text : public Graphic {
 public:
  static constexpr int kAllLetters = std::numeric_limits<int>::max();

  explicit Text(const TextStyle& style = {}, std::string_view text = {});

  int visibleLetters = kAllLetters;  // the rest keep their places, unseen
  bool showCaret = false;            // after the last letter

  /// With its tags.
  const std::string& GetText() const { return text; }
  /// Ends the binding to a key.
  Text& SetText(std::string_view value);
  /// Shows the string of that key, with "{0}", "{1}"... filled in, and follows the locale from now on.
  template <class... Args>
  Text& SetKey(std::string_view newKey, const Args&... args) {
    return Bind(newKey, {fmt::format("{}", args)...});
  }

  const TextStyle& Style() const { return style; }
  Text& SetStyle(const TextStyle& value);
  Text& SetSize(float size);
  Text& Align(Vec2 alignment);
  Text& NoWrap();
  Text& SetOutlineColor(Color value) { return style.outlineColor = value, *this; }
  /// Multiplies each letter's face by a colour that runs from its top to its bottom.
  Text& SetGradient(Color top, Color bottom) { return gradientTop = top, gradientBottom = bottom, *this; }

  std::string PlainText() const { return layout.PlainText(); }
  int LetterCount() const { return static_cast<int>(layout.Letters().size()); }
  /// As it stands in its rectangle now.
  const TextLayout& Arranged();
  /// At full size: unwrapped, and wrapped to the present width.
  float PreferredWidth() override;
  float PreferredHeight() override;

 private:
  Text& Bind(std::string_view newKey, std::vector<std::string> values);
  void Translate();
  void Show(std::string_view value);
  void Invalidate();
  void Draw(DrawList& list) override;

  TextStyle style;
  Color gradientTop;
  Color gradientBottom;
  std::string text;
  std::string key;
  std::vector<std::string> keyValues;
  bool followsLocale = false;
  TextLayout layout;
  std::optional<Vec2> arrangedFor;  // the size of the rectangle
};

}  // namespace engine::ui
