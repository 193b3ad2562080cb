#pragma once

#include "foundation/prelude.h"
#include "foundation/sound/sound_define.h"

namespace game {

/// Starts a track when its object is switched on. Added by a scene or a map.
class MusicTrigger : public Component {
 public:
  explicit MusicTrigger(SoundDefine define) : define(define) {}

  static MusicTrigger& OnShow(Object& object, SoundDefine define) { return object.Add<MusicTrigger>(define); }

  SoundDefine define;

 private:
  void OnEnable() override;
};

}  // namespace game
