/*
 * Assembles a flight of coins or starfish whose icons are made once and hidden, and whose events
 * set off the sounds and the sparkle.
 */
#include "lobby/templates/coin_flight.h"

#include "engine/render/particle_system.h"
#include "foundation/feedback/vfx_trigger.h"
#include "foundation/kit/kit.h"
#include "lobby/widgets/collect_gold_anim.h"

namespace game {

CollectGoldAnim& BuildCoinFlight(Object& root, FlightKind kind) {
  auto& flight = root.Add<CollectGoldAnim>();
  // Comes first, because the sprites and the arrival sound below are chosen by it.
  flight.isStarfish = kind == FlightKind::Starfish;
  flight.radius = 130.f;
  // The whole pool is made here, so a flight can't use more than kMaxCoins icons without adding to
  // this list.
  for (int i = 0; i < CollectGoldAnim::kMaxCoins; ++i) {
    flight.golds.emplace_back(
        kit::Icon(root, "Coin", flight.isStarfish ? "ui/starfish" : "ui/coin").Hidden().Add<Gold>());
  }

  auto& sparkle = root.Add<VfxTrigger>();
  sparkle.vfxSample = engine::ParticleSystem::AttachToInterface(root, "sparkle_burst", false).GetObject();
  flight.vfxTrigger = sparkle;
  // Runs for each arrival, as the arrival sound does, while the appearing sound belongs to the
  // start of the flight.
  flight.on1GoldMoveDone.Add(sparkle, &VfxTrigger::PlayVfxTrigger);

  const SoundDefine arrival = flight.isStarfish ? SoundDefine::sfxGetStarfish : SoundDefine::sfxCoinCollect;
  flight.onAnimStart.Add(SoundTrigger::OnCall(root, SoundDefine::sfxCollectAppear), &SoundTrigger::PlayWithEvent);
  flight.on1GoldMoveDone.Add(SoundTrigger::OnCall(root, arrival), &SoundTrigger::PlayWithEvent);
  return flight;
}

}  // namespace game
