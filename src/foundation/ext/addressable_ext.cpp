/*
 * Loads asset references in coroutines and builds objects from them, waiting one frame first if
 * the reference is set but not yet loaded.
 */
#include "foundation/ext/addressable_ext.h"

namespace game::AddressableExt {

Task<Template> LoadAsync(engine::AssetReference reference) {
  if (reference && !reference.Asset()) co_await NextFrame();
  co_return reference.Load();
}

Task<Ref<Object>> InstantiateAssetAsync(engine::AssetReference reference, Vec3 position, Vec3 rotation,
                                        Ref<Object> parent) {
  // Noted before the wait, to tell a parent that ended meanwhile from a call that gave none.
  const bool hadParent = static_cast<bool>(parent);
  const Template source = co_await LoadAsync(reference);
  if (!source || (hadParent && !parent)) co_return Ref<Object>();
  co_return source.Instantiate(parent, [&](Object& root) {
    root.SetPosition(position);
    root.SetLocalAngles(rotation);
  });
}

}  // namespace game::AddressableExt
