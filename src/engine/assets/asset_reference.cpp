/*
 * Keeps path, loaded template and prototype in one shared state, so loading or releasing through
 * one copy shows in all of them.
 */
#include "engine/assets/asset_reference.h"

#include <utility>

#include "engine/assets/json.h"

namespace engine {

AssetReference::AssetReference(std::string path) {
  if (!path.empty()) state = std::make_shared<State>(State{std::move(path), {}, {}});
}

std::string AssetReference::Path() const { return state ? state->path : std::string(); }

Template AssetReference::Load() const {
  // A load that gave nothing is tried again on the next call.
  if (state && !state->asset) state->asset = Template::Load(state->path);
  return Asset();
}

Template AssetReference::Asset() const { return state ? state->asset : Template(); }

// Made on first request and only once a template is loaded; it does not load by itself.
Ref<Object> AssetReference::Prototype() const {
  if (!Asset()) return {};
  if (!state->prototype) {
    state->prototype = state->asset.Instantiate({}, [](Object& root) { root.SetActive(false); });
    state->prototype->KeepAcrossScenes();
  }
  return state->prototype;
}

void AssetReference::Release() const {
  if (!state) return;
  // Emptied first, so the shared state no longer refers to the object being destroyed.
  if (const auto prototype = std::exchange(state->prototype, {})) prototype->Destroy();
  state->asset = {};
}

void FromJson(const Json& json, AssetReference& reference) { reference = AssetReference(json.As<std::string>()); }

}  // namespace engine
