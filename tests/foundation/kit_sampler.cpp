/*
 * Builds three sample screens out of the kit's pieces, with fixed contents so that they come out
 * the same each time. BuildControls shows buttons, gauges and switches, with the help of
 * AddButtons and AddGauges; BuildPages shows tabs and scrolling lists; BuildNotice shows a small
 * dialog with a spotlight. KitTest::Open shows a screen through the ui::ViewContainer on its root,
 * so each builder has to leave one there. Tests look pieces up by the names given here, so
 * renaming "Ok", "Close", "Body" or "Spotlight" breaks them.
 */
#include "foundation/kit_sampler.h"

#include "engine/ui/inverse_mask.h"
#include "foundation/kit/kit.h"

namespace sampler {

using namespace kit;

namespace {

void AddButtons(Object& page) {
  const auto plain = Row(page, "Plain").High(144);
  Button(plain, "Play", "common.play").Flexible();
  Button(plain, "Skip", "common.skip", Hue::Purple).Flexible();
  // A button that can't be used, to show that look beside the others.
  Button(plain, "Spent", "common.claimed").Flexible()->SetInteractable(false);

  const auto offers = Row(page, "Offers").High(144);
  AdButton(offers, "Watch", "common.free").Flexible();
  PriceButton(offers, "Price").Wide(240).Text("Price").SetText("150");
  PriceButton(offers, "Buy", "common.buy").Wide(400).Text("Price").SetText("1,200");

  const auto round = Row(page, "Round").High(200);
  RoundButton(round, "Pause", "ui/icon_pause");
  Badge(RoundButton(round, "Home", "ui/icon_home", Hue::Orange), "Count")->SetText("3");
  RoundSwitch(round, "SoundOn", "ui/icon_sound")->SetUp(true, {});
  // Left without SetUp, so it shows a switch as it is first made; the one before it is turned on.
  RoundSwitch(round, "MusicOff", "ui/icon_music");
  Dot(PictureButton(round, "Shop", "meta/shop", 160, "common.buy"));
  Badge(PictureButton(round, "Book", "meta/book", 160), "News", "common.new", Hue::Green);
}

void AddGauges(Object& page) {
  const auto counters = Row(page, "Counters", 56).High(96);
  Counter(counters, "Gold", "ui/coin")->SetText("12,480");
  Counter(counters, "Lives", "ui/life", 180)->SetText("3");
  Amount(counters, "Reward", "ui/starfish", Outlined(48, kGold))->SetText("+250");
  Icon(counters, "Cooldown", "ui/circle").Tint(kDim)->Filled(ui::Fill::Clockwise, 0.7f);

  const auto bars = Row(page, "Bars").High(72);
  const auto progress = Bar(bars, "Progress").Flexible(2);
  progress->SetValue(0.6f);
  // The text is set apart from the value, so 0.6 and 6/10 have to be changed together.
  progress.Text().SetText("6/10");
  // 0.04 of 200 is 8 units, less than the bar's height of 32: the case of a fill that is shorter
  // than it is high.
  Bar(bars, "Thin", BarLook::Gold, {200, 32})->SetValue(0.04f);
  FillBar(bars, "Cut", BarLook::Red, {240, 72})->SetFillAmount(0.5f);
}

}  // namespace

void BuildControls(Object& root) {
  Screen(root);
  Wash(root, "Water", Color::Hex(0x1f8fd0));
  const auto page = Column(root, "Page").Stretch(kMargin);
  Ribbon(page, "common.try_again", 680, "ui/ribbon_blue");
  AddButtons(page);
  AddGauges(page);

  const auto panel = Panel(page, "Panel", {984, 540});
  const auto rows = Column(panel, "Rows", 12).Stretch(48);
  SwitchRow(rows, "Music", "ui/icon_music", "common.music")->SetUp(true, {});
  SwitchRow(rows, "Vibration", "ui/icon_vibration", "common.vibration");
  TextField(rows, "Name")->SetText("Player_4821");

  const auto talk = Row(page, "Talk").High(280);
  const auto gift = Box(talk, "Gift").Sized(Vec2(280));
  Rays(gift, 360);
  Icon(gift, "Picture", "meta/gift", 176);
  Hand(gift).CenterAt(Anchor::Center, {30, -30});
  // Mixes a colour tag with accented letters and Spanish punctuation, so one text tries both the
  // markup and the font's range.
  SpeechBubble(talk, "Speech", {}, {640, 200}, 0.2f)
      ->SetText("Eat the <color=#E8453C>small</color> fish, ¿sí? Größer!");
}

void BuildPages(Object& root) {
  const auto frame = DialogFrame(root, "common.locked", {984, 1600});
  CloseButton(frame.panel);
  const auto tabs = TabBar(frame.body, "Tabs");
  Tab(tabs, "First", "common.new");
  Tab(tabs, "Second", "common.claimed");
  Tab(tabs, "Third", "common.skip");

  // Ends 560 above the bottom of the body, 24 clear of the list below, which is 536 high.
  const auto sheet = Card(frame.body, "Sheet", CardLook::Sunken).Stretch({0, 560, 0, 116});
  const auto grid = ScrollGrid(sheet, "Grid", {256, 280}).Stretch(16);
  // The cells share this group, and each is set on or off once it is filled; only the first starts
  // on.
  auto& group = grid.Add<ui::ToggleGroup>();
  for (int i = 0; i < 18; ++i) {
    const auto cell = Choice(grid->Content(), fmt::format("Cell{}", i), group, {});
    // Eighteen cells go through the values 0 to 8 twice, starting at 3: cell 6 gets 0 and cell 17
    // gets 20 % 9 = 2. A change to the number of looks needs a change to the 9.
    const auto card = Card(cell.Child("Face"), "Card", static_cast<CardLook>((i + 3) % 9));
    Icon(card, "Fish", i % 2 ? "avatars/pip" : "avatars/shark", 176).At(Anchor::Top, {0, -16});
    Label(card, "Level").AlongBottom(56, 24, 16)->SetKey("common.level", i);
    cell->SetOn(i == 0);
  }

  const auto list = ScrollColumn(frame.body, "List").AlongBottom(536);
  for (int i = 0; i < 6; ++i) {
    const auto row = Card(list->Content(), fmt::format("Row{}", i)).High(152);
    Label(row, "Hint", {}, Ink(36, kSoftInk))
        .Stretch({32, 0, 300, 0})
        .Align(Anchor::Left)
        ->SetKey("common.unlocks_at", i);
    // Casts 0 to 5, so each row's button gets a different hue, and Hue needs at least six values.
    SetHue(*Button(row, "Claim", "common.claim").At(Anchor::Right, {-20, 2}, {260, 112}), static_cast<Hue>(i));
  }
}

void BuildNotice(Object& root) {
  const auto frame = DialogFrame(root, "platform.consent_title");
  // Closing only hides the container; the dialog's objects remain and can be shown again.
  CloseButton(frame.panel).OnClick(*frame.container, &ui::ViewContainer::Hide);
  Icon(frame.body, "Picture", "meta/bell", 320);
  Paragraph(frame.body, "Message", "platform.consent_body");
  const auto ok = Button(frame.body, "Ok", "common.ok");
  LinkButton(frame.body, "Later", "common.no_thanks");

  // Starts hidden, so that the dialog can be seen and used without it; tests switch it on by name.
  const auto spotlight = Make<ui::InverseMask>(root, "Spotlight", {}, kDim).Stretch().Hidden();
  // The hole is a child of the Ok button and so follows it through any layout. Its insets are
  // negative, which makes it larger than the button by 100 at the sides and 70 above and below.
  spotlight->holes = {Box(ok, "Hole").Stretch({-100, -70})};
}

}  // namespace sampler
