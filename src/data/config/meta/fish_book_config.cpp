/*
 * Looks up the pages of a book by fish and level, and ranks them for display by what the player's
 * inventory says about them. The ranking reads the global save data, so its result changes as
 * pages are opened and claimed.
 */
#include "data/config/meta/fish_book_config.h"

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "foundation/ext/list_ext.h"

namespace game {
namespace {

/// 0 for a new page, 1 for a claimed one, 2 for a closed one.
int ShelfOf(const FishBookConfigData& page) {
  bool isClaimed = false;
  if (!UserSaveData::Ins()->inventory.IsOpenFishBook(page.NameFish(), isClaimed)) return 2;
  return isClaimed ? 1 : 0;
}

}  // namespace

const std::string& FishBookConfigData::BG() const { return bg.empty() ? Database::globalConfig()->defaultBgBook : bg; }

// Two pages on the same shelf compare as 0, which leaves their order to the sort.
int FishBookConfigData::CompareTo(const FishBookConfigData& other) const { return ShelfOf(*this) - ShelfOf(other); }

void FromJson(const Json& json, FishBookConfigData& page) {
  page.avatar = json["fish"].As<FishConfig*>()->avatarSpr;
  ReadFields(json, page);
}

const FishBookConfigData* FishBookConfig::FindFishBook(std::string_view nameFish) const {
  return FindRecord(data, &FishBookConfigData::NameFish, nameFish);
}

const FishBookConfigData* FishBookConfig::GetBookAtGameLevel(int gameLevel, std::string_view nameFish) const {
  // Both conditions are tested together, so a page that needs a higher level doesn't hide a later
  // one of the same fish.
  const auto found = std::ranges::find_if(
      data, [&](const auto& page) { return page.NameFish() == nameFish && page.LevelUnlock() <= gameLevel; });
  return found == data.end() ? nullptr : &*found;
}

std::vector<const FishBookConfigData*> FishBookConfig::GetListBookAtGameLevel(
    int gameLevel, const std::vector<FishConfig*>& lstNames) const {
  return SelectRecords(data, [&](const FishBookConfigData& page) {
    // Fish are compared by pointer, not by name.
    return page.LevelUnlock() <= gameLevel && ListExt::Contains(lstNames, page.fish);
  });
}

}  // namespace game
