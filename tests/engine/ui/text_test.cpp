/*
 * Checks how Text breaks, shrinks, aligns and colours its letters, and how Typewriter and
 * FloatingNumber build on it. Tests add a text of a given size to the canvas and read the result
 * from Arranged(). Widths are first measured with PreferredWidth() on another text or on the same
 * one, so the expectations hold for whatever font is loaded.
 */
#include "engine/ui/text.h"

#include "engine/ui/floating_number.h"
#include "engine/ui/typewriter.h"
#include "ui_test.h"

namespace engine::ui {
namespace {

class TextTest : public UiTest {
 protected:
  Text& AddText(std::string_view text, Vec2 size, const TextStyle& style = {}) {
    return AddRect(canvas, "Text").Centered(size).Add<Text>(style, text);
  }
};

TEST_F(TextTest, LinesBreakAtGapsHyphensAndNewLines) {
  // Exactly two words fit this width. A trailing space doesn't start a line, a third word does,
  // "shark-sharks" is one letter too long and breaks after its hyphen, and the empty line between
  // two new lines counts.
  const float width = AddText("shark shark", {}).PreferredWidth();
  const std::pair<const char*, int> cases[] = {
      {"", 1}, {"shark shark", 1}, {"shark shark ", 1}, {"shark shark shark", 2}, {"shark-sharks", 2}, {"a\n\nb", 3}};
  for (const auto& [text, lines] : cases) {
    const TextLayout& layout = AddText(text, {width, 1000}).Arranged();
    EXPECT_EQ(layout.LineCount(), lines) << text;
    EXPECT_EQ(layout.TypeSize(), 40) << text;
  }
}

TEST_F(TextTest, TypeShrinksRatherThanSplitAWordButNotBelowItsLimit) {
  Text& text = AddText("Überspringen", {});
  const float width = text.PreferredWidth();
  text.GetRect().SetSize({width * 0.8f, 500});
  EXPECT_EQ(text.Arranged().LineCount(), 1);
  // At 0.8 of its width the word needs a size of 32 or less, and the layout settles on 30.
  EXPECT_EQ(text.Arranged().TypeSize(), 30);

  // Fitting 0.3 of the width on one line would take a size of 12. The type stops at 20 instead,
  // and the word is split over two lines.
  text.GetRect().SetWidth(width * 0.3f);
  EXPECT_EQ(text.Arranged().LineCount(), 2);
  EXPECT_EQ(text.Arranged().TypeSize(), 20);
}

TEST_F(TextTest, LinesStandWhereTheyAreAligned) {
  Text& text = AddText("Pip", {400, 200});
  EXPECT_NEAR(text.Align(Anchor::Left).Arranged().Letters().front().pen.x, 0, 0.01f);
  EXPECT_NEAR(text.Align(Anchor::TopRight).Arranged().EndPen().x, 400, 0.01f);
  // Pens are measured from the box's lower left corner with y going up, so a line at the top of a
  // box 200 high has a large y.
  EXPECT_GT(text.Arranged().EndPen().y, 160);
}

TEST_F(TextTest, CentredLinesAreBalanced) {
  Text& text = AddText("eel eel eel eel", {AddText("eel eel eel", {}).PreferredWidth(), 500});
  // Spaces count as letters, so the words start at 0, 4, 8 and 12. Three words would fit on a
  // line: centred text breaks two and two, with letter 8 below letter 4, while left-aligned text
  // fills the first line and keeps both on it.
  const auto& letters = text.Arranged().Letters();
  EXPECT_LT(letters[8].pen.y, letters[4].pen.y);
  text.Align(Anchor::Left).Arranged();
  EXPECT_EQ(letters[8].pen.y, letters[4].pen.y);
}

TEST_F(TextTest, ColourTagsNestAndAnythingElseIsPlain) {
  Text& text = AddText("a<color=#FF0000>b<color #00ff0080>c</color>d</color>e", {400, 100});
  EXPECT_EQ(text.PlainText(), "abcde");
  const auto& letters = text.Arranged().Letters();
  EXPECT_EQ(letters[1].color, Color::Hex(0xff0000));
  // The last two digits are alpha: 0x80 is 128 of 255, about 0.5.
  EXPECT_NEAR(letters[2].color->a, 0.5f, 0.01f);
  // Closing the inner tag brings back the outer colour; after the outer one closes, a letter has
  // no colour of its own.
  EXPECT_EQ(letters[3].color, letters[1].color);
  EXPECT_FALSE(letters[4].color);

  for (const char* plain : {"1 < 2 > 0", "<color=#GG0000>x", "<color", "<color=>", "<color>"}) {
    EXPECT_EQ(AddText(plain, {}).PlainText(), plain);
  }
  EXPECT_EQ(AddText("<color=red>", {}, {.richText = false}).PlainText(), "<color=red>");
  // Each byte that isn't valid UTF-8 counts as one letter rather than being dropped or ending the
  // text.
  EXPECT_EQ(AddText("a\xff\xc3", {}).LetterCount(), 3);
}

TEST_F(TextTest, AKeyFollowsTheLocaleUntilATextReplacesIt) {
  Text& text = AddText({}, {}).SetKey("common.level", 7);
  Strings::SetLocale("es");
  EXPECT_EQ(text.GetText(), "Nivel 7");
  // Setting a text drops the key, so the change of locale that follows must leave it alone.
  text.SetText("Pip");
  Strings::SetLocale("en");
  EXPECT_EQ(text.GetText(), "Pip");
}

TEST_F(TextTest, ATypewriterCountsLettersNotTagsAndReportsOnce) {
  Text& text = AddText({}, {400, 100});
  auto& writer = text.GetObject().Add<Typewriter>();
  int reports = 0;
  writer.onTextShown.Add(writer, [&] { ++reports; });
  writer.charactersPerSecond = 10;
  writer.ShowText("<color=red>12345</color>");
  // At 10 letters a second, 0.35 seconds show three of the five, and by 0.55 all are out. Had the
  // tag's characters been counted, no digit would show yet.
  RunSeconds(0.35f);
  EXPECT_EQ(text.visibleLetters, 3);
  RunSeconds(0.2f);
  EXPECT_EQ(reports, 1);
  writer.Skip();
  EXPECT_EQ(reports, 1);
}

TEST_F(TextTest, FinishedFloatingNumbersAreUsedAgain) {
  const Template sample("Test/Number", [](Object& root) { root.Add<Text>(), root.Add<FloatingNumber>(); });
  auto& first = FloatingNumber::Spawn(sample, canvas, {}, "+1", {});
  EXPECT_NE(&FloatingNumber::Spawn(sample, canvas, {}, "+2", {}), &first);
  RunSeconds(0.5f);
  EXPECT_GT(first.GetObject().LocalPosition().y, 50);
  // By 1.1 seconds both numbers have finished, so the third spawn takes one of their objects and
  // the canvas still has two children.
  RunSeconds(0.6f);
  FloatingNumber::Spawn(sample, canvas, {}, "+3", {});
  EXPECT_EQ(canvas.Children().size(), 2u);
}

}  // namespace
}  // namespace engine::ui
