/*
 * Makes the kit's text. Value and Paragraph both start from Label and then change how the text
 * wraps and what sizes it.
 */
#include "foundation/kit/labels.h"

#include "foundation/widgets/fix_content_size_fitter.h"

namespace kit {
namespace {

constexpr float kLineHeight = 1.4f;  // ems

}  // namespace

Widget<ui::Text> Label(Object& parent, std::string name, std::string_view key, const ui::TextStyle& style) {
  // With the anchors on the parent's left and right sides, a width of 0 means exactly as wide as
  // the parent. The height is one line: 67.2 at size 48.
  const auto label = Make<ui::Text>(parent, std::move(name), {0.f, style.size * kLineHeight}, style);
  label.GetRect().SetAnchors(Anchor::Left, Anchor::Right);
  if (!key.empty()) label->SetKey(key);
  return label;
}

Widget<ui::Text> Value(Object& parent, std::string name, std::string_view text, const ui::TextStyle& style) {
  // Passes no key, so the text is never looked up as a string of the language.
  const auto label = Label(parent, std::move(name), {}, style);
  label->NoWrap().SetText(text);
  return label;
}

Widget<ui::Text> Paragraph(Object& parent, std::string name, std::string_view key, const ui::TextStyle& style) {
  const auto label = Label(parent, std::move(name), key, style);
  label.Add<game::FixContentSizeFitter>();
  return label.FitHeight();
}

}  // namespace kit
