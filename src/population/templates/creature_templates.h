#pragma once

#include "foundation/prelude.h"

namespace game {

class MermaidTrigger;
class OysterTrigger;

/// Makes `root` an oyster that stands on it.
OysterTrigger& BuildOyster(Object& root);
/// Makes `root` the trigger of a mermaid, who still needs her paths.
MermaidTrigger& BuildMermaid(Object& root);

/// Adds the pooled creatures: "Creatures/jellyfish", "Creatures/mine" and "Creatures/ink_cloud".
void RegisterCreatures(Catalog& catalog);

}  // namespace game
