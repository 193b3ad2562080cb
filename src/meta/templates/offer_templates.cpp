/*
 * Builds the dialogs that offer a reward for watching an ad, and the toast that reports a status.
 * BuildOfferFrame makes the look the offers share and leaves the watch button unbound, so each
 * caller adds its own handler. The level-start offers differ only in class, strings and picture
 * and come from one function template, while the gold offer adds an amount and the toast is built
 * without the shared frame.
 */
#include "meta/templates/offer_templates.h"

#include "foundation/kit/kit.h"
#include "foundation/view/ui_view_id.h"
#include "meta/offers/level_start_offer.h"
#include "meta/offers/offer_gold_dialog.h"
#include "meta/toast/status_toast_dialog.h"

namespace game {
namespace {

// The parts of the shared frame that callers still have to wire or add to.
struct OfferFrame {
  kit::Widget<ui::Image> panel;
  kit::Widget<ui::Image> showcase;  // the card behind the picture
  kit::Widget<ui::Button> watch;
};

/// `id` names the strings: "offers.<id>" is the title, and "offers.<id>_message" the text.
OfferFrame BuildOfferFrame(Object& root, View& dialog, std::string_view id, std::string_view picture) {
  // Only the width is fixed; the height follows the contents, so a longer message makes the panel
  // taller.
  const auto frame = kit::DialogFrame(root, fmt::format("offers.{}", id), {880, kit::kFitContent});
  kit::CloseButton(frame.panel).OnClick(dialog, &View::Hide);
  const auto showcase = kit::Card(frame.body, "Showcase", kit::CardLook::SlotDark).High(400);
  // The rays are 720 across and the card 400 high, so without the mask they would spill over the
  // title and the message.
  showcase.Add<ui::Mask>();
  kit::Rays(showcase, 720);
  kit::Icon(showcase, "Picture", picture, 288).Add<kit::Bob>();
  kit::Paragraph(frame.body, "Message", fmt::format("offers.{}_message", id));
  const auto footer = kit::Box(frame.body, "Footer").High(152);
  return {frame.panel, showcase, kit::AdButton(footer, "Watch", "common.free").Sized({480, 152})};
}

// Makes a builder for one offer class, which must derive from LevelStartOffer for the handler to
// bind.
template <class Dialog>
Builder StartOffer(std::string_view id, std::string_view picture) {
  // The views are copied but not their characters, and the builder runs later, so the arguments
  // must outlive it. String literals, as passed below, do.
  return [id, picture](Object& root) {
    auto& dialog = root.Add<Dialog>();
    BuildOfferFrame(root, dialog, id, picture).watch.OnClick(dialog, &LevelStartOffer::WatchAdsBtnHandle);
  };
}

void BuildOfferGoldDialog(Object& root) {
  auto& dialog = root.Add<OfferGoldDialog>();
  const OfferFrame frame = BuildOfferFrame(root, dialog, "free_gold", "meta/coins_large");
  frame.watch.OnClick(dialog, &OfferGoldDialog::BuyAdOffer);
  dialog.offerAdsObj = frame.panel;
  // Added after the picture, so the amount lies over its lower part.
  dialog.adGoldTxt = kit::Amount(frame.showcase, "Gold", "ui/coin", kit::Outlined(72)).At(Anchor::Bottom, {0, 12});
}

void BuildStatusToastDialog(Object& root) {
  auto& dialog = root.Add<StatusToastDialog>();
  const auto screen = kit::Screen(root, kit::kOverallSorting);
  // Below the middle: clear of the tutorial's cards and speech, the lobby's strip and the level's counters; high
  // enough for the longest message in four lines.
  const auto toast = kit::Box(root, "Toast").CenterAt(Anchor::Center, {0, -300}, {920, 240});
  screen->Animate(toast, ui::Transition::Pop());
  screen->onShow.Add(SoundTrigger::OnCall(root, SoundDefine::sfxQuestion), &SoundTrigger::PlayWithEvent);

  // Makes one of the two looks and answers its card, icon and message in that order, which the
  // std::tie calls below must follow. Both cards share the toast's box, so only one is meant to be
  // seen at a time.
  const auto addLook = [&toast](const char* name, kit::CardLook look, const char* icon) {
    const auto card = kit::Card(toast, name, look);
    const auto message = kit::Label(card, "Message", {}, kit::Ink(44)).Stretch({168, 20, 32, 12}).Align(Anchor::Left);
    return std::tuple(card, kit::Icon(card, "Icon", icon, 112).At(Anchor::Left, {32, 4}), message);
  };
  std::tie(dialog.statusSuccess, dialog.successEmoji, dialog.statusSuccessTxt) =
      addLook("Success", kit::CardLook::Green, "ui/tick");
  std::tie(dialog.statusFailed, dialog.failedEmoji, dialog.statusFailedTxt) =
      addLook("Failure", kit::CardLook::Red, "ui/warning");
  // Maps each status to its string key; a status that is not listed has no message to look up.
  dialog.content = {{StatusToastDefine::AdNotAvailable, {.localizedContent = "offers.ad_not_available"}},
                    {StatusToastDefine::NoInternet, {.localizedContent = "offers.no_internet"}},
                    {StatusToastDefine::SaveFailed, {.localizedContent = "platform.save_failed"}}};
}

}  // namespace

void RegisterOffers(Catalog& catalog) {
  using enum UIViewId::Dialogs;
  // The first name is the enumerator for the path. The class needs the `game::` prefix, because
  // the using declaration above hides it behind the enumerator of the same name.
  catalog.AddTemplate(UIViewId::Path(AdsDoubleExpDialog),
                      StartOffer<game::AdsDoubleExpDialog>("double_exp", "ui/double_exp"));
  catalog.AddTemplate(UIViewId::Path(LoseStreakDialog),
                      StartOffer<game::LoseStreakDialog>("food_saver", "meta/food_saver"));
  catalog.AddTemplate(UIViewId::Path(OfferGoldDialog), BuildOfferGoldDialog);
  catalog.AddTemplate(UIViewId::Path(StatusToastDialog), BuildStatusToastDialog);
}

}  // namespace game
