#pragma once

#include <string_view>
#include <vector>

#include "lobby/interface_fwd.h"

namespace game {

/// The number that floats away from the top bar's balance when gold is spent.
class UseGoldAnim : public Component {
 public:
  std::vector<Ref<ui::Text>> textAnim;  // used in turn
  Ref<Object> upPoint, downPoint;
  float timeAnim = 0.7f;  // real time
  Ease easeAnim = Ease::OutQuad;

  void PlayAnim(std::string_view content, bool flyUp);

 private:
  std::size_t idxTxt = 0;
};

}  // namespace game
