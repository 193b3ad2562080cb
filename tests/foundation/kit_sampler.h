#pragma once

#include "engine/core/object.h"

/// Screens that show every piece of the kit, for tests to drive and for people to look at.
namespace sampler {

void BuildControls(engine::Object& root);
void BuildPages(engine::Object& root);
void BuildNotice(engine::Object& root);

}  // namespace sampler
