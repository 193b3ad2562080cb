/*
 * Compares sizes once per late update; a difference from the remembered size requests one more
 * layout.
 */
#include "foundation/widgets/fix_content_size_fitter.h"

namespace game {

void FixContentSizeFitter::SetDirty() {
  if (IsLive()) GetRect().MarkLayoutDirty();
}

void FixContentSizeFitter::OnLateUpdate() {
  if (std::exchange(lastSize, GetRect().Size()) != GetRect().Size()) SetDirty();
}

}  // namespace game
