#include "engine/core/time.h"

namespace engine {

Static<Time::State> Time::state;

}  // namespace engine
