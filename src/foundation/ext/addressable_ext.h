#pragma once

#include "engine/assets/asset_reference.h"
#include "foundation/prelude.h"

/// Loading by reference, to be awaited in a routine. A load takes a frame; a failure gives an empty result.
namespace game::AddressableExt {

/// Goes on at once when the reference is loaded already.
Task<Template> LoadAsync(engine::AssetReference reference);

/// `position` is in the world and `rotation` in Euler degrees. Nothing is made when the parent ends meanwhile.
Task<Ref<Object>> InstantiateAssetAsync(engine::AssetReference reference, Vec3 position, Vec3 rotation = {},
                                        Ref<Object> parent = {});

template <class T>
Task<Ref<T>> LoadMonoAsync(engine::AssetReference reference) {
  if (!co_await LoadAsync(reference)) co_return Ref<T>();
  co_return reference.Prototype()->Get<T>();
}

template <class T>
Task<Ref<T>> InstantiateMonoAssetAsync(engine::AssetReference reference, Vec3 position, Vec3 rotation = {},
                                       Ref<Object> parent = {}) {
  const Ref<Object> instance = co_await InstantiateAssetAsync(reference, position, rotation, parent);
  co_return instance ? instance->Get<T>() : Ref<T>();
}

inline void ReleaseAsset(const engine::AssetReference& reference) { reference.Release(); }

inline void RemoveAddressableIntance(Ref<Object> instance) {
  if (instance) instance->Destroy();
}

}  // namespace game::AddressableExt
