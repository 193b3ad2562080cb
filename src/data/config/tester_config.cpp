/*
 * Recognises a tester by looking up the device's unique identifier in the configured list.
 */
#include "data/config/tester_config.h"

#include "foundation/ext/list_ext.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {

bool TesterConfig::IsTester() const {
  return ListExt::Contains(testers, platform::Services::Get().device.UniqueIdentifier());
}

}  // namespace game
