#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"

namespace engine {

namespace detail {
struct TweenState;

/// What a tween does with its eased share of the way. Small functions are kept in place, so that starting a tween
/// needs no memory of its own once the pool of tweens has grown to the game's needs.
class TweenApply {
 public:
  TweenApply() = default;
  template <class Function>
    requires(!std::is_same_v<std::decay_t<Function>, TweenApply>)
  TweenApply(Function function) {  // NOLINT(google-explicit-constructor)
    using Stored = std::decay_t<Function>;
    if constexpr (sizeof(Stored) <= kRoom && alignof(Stored) <= alignof(std::max_align_t) &&
                  std::is_nothrow_move_constructible_v<Stored>) {
      new (room) Stored(std::move(function));
      ops = &kInPlace<Stored>;
    } else {
      *reinterpret_cast<Stored**>(room) = new Stored(std::move(function));
      ops = &kOnHeap<Stored>;
    }
  }
  TweenApply(TweenApply&& other) noexcept { Take(other); }
  TweenApply& operator=(TweenApply&& other) noexcept {
    if (this != &other) {
      Reset();
      Take(other);
    }
    return *this;
  }
  ~TweenApply() { Reset(); }

  explicit operator bool() const { return ops != nullptr; }
  void operator()(float share) { ops->call(room, share); }

 private:
  static constexpr std::size_t kRoom = 96;

  struct Ops {
    void (*call)(void* room, float share);
    void (*move)(void* from, void* to);  // and ends the one moved from
    void (*destroy)(void* room);
  };
  template <class Stored>
  static constexpr Ops kInPlace{[](void* room, float share) { (*static_cast<Stored*>(room))(share); },
                                [](void* from, void* to) {
                                  new (to) Stored(std::move(*static_cast<Stored*>(from)));
                                  static_cast<Stored*>(from)->~Stored();
                                },
                                [](void* room) { static_cast<Stored*>(room)->~Stored(); }};
  template <class Stored>
  static constexpr Ops kOnHeap{[](void* room, float share) { (**static_cast<Stored**>(room))(share); },
                               [](void* from, void* to) { *static_cast<Stored**>(to) = *static_cast<Stored**>(from); },
                               [](void* room) { delete *static_cast<Stored**>(room); }};

  void Take(TweenApply& other) {
    if (!other.ops) return;
    other.ops->move(other.room, room);
    ops = std::exchange(other.ops, nullptr);
  }
  void Reset() {
    if (ops) std::exchange(ops, nullptr)->destroy(room);
  }

  alignas(std::max_align_t) std::byte room[kRoom];
  const Ops* ops = nullptr;
};
}  // namespace detail

enum class LoopType { Restart, Yoyo };

/// Names a running change of some value. A tween starts by itself, on game time and with the ease OutQuad; it reads
/// its starting value when its delay is over, goes on while its target is switched off, and ends with its target.
/// Every operation is safe on an empty or finished one.
///
///     Tween::Scale(icon, 1.2f, 0.3f).Ease(Ease::OutBack).RealTime().OnComplete(this, &Shop::Reveal);
class Tween {
 public:
  static constexpr int kForever = -1;

  static Tween Move(Ref<Object> target, const Vec3& to, float seconds);
  static Tween Move(Ref<Object> target, Vec2 to, float seconds);
  static Tween MoveX(Ref<Object> target, float to, float seconds);
  static Tween MoveY(Ref<Object> target, float to, float seconds);
  static Tween LocalMove(Ref<Object> target, const Vec3& to, float seconds);
  static Tween LocalMove(Ref<Object> target, Vec2 to, float seconds);
  static Tween Scale(Ref<Object> target, const Vec3& to, float seconds);
  static Tween Scale(Ref<Object> target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
  /// The local angle about z, by the plain difference: from 0 to 720 is two turns.
  static Tween Rotate(Ref<Object> target, float toDegrees, float seconds);

  // These take a Ref, pointer or reference to any component with the accessors that they name.
  static Tween Tint(auto&& target, Color to, float seconds) {
    auto* self = Ref(target).Get();
    return To(self, [self] { return self->GetColor(); }, [self](Color v) { self->SetColor(v); }, to, seconds);
  }
  static Tween Fade(auto&& target, float to, float seconds) {
    auto* self = Ref(target).Get();
    return To(self, [self] { return self->Alpha(); }, [self](float v) { self->SetAlpha(v); }, to, seconds);
  }
  static Tween Fill(auto&& target, float to, float seconds) {
    auto* self = Ref(target).Get();
    return To(self, [self] { return self->FillAmount(); }, [self](float v) { self->SetFillAmount(v); }, to, seconds);
  }
  static Tween Size(auto&& target, Vec2 to, float seconds) {
    auto* self = Ref(target).Get();
    return To(self, [self] { return self->SizeDelta(); }, [self](Vec2 v) { self->SetSizeDelta(v); }, to, seconds);
  }
  static Tween AnchoredMove(auto&& target, Vec2 to, float seconds) {
    auto* self = Ref(target).Get();
    return To(
        self, [self] { return self->AnchoredPosition(); }, [self](Vec2 v) { self->SetAnchoredPosition(v); }, to,
        seconds);
  }
  static Tween MoveBody(auto&& target, Vec2 to, float seconds) {
    auto* self = Ref(target).Get();
    return To(self, [self] { return self->Position(); }, [self](Vec2 v) { self->MovePosition(v); }, to, seconds);
  }

  /// Any value that can be interpolated, from what `get` gives at the start.
  template <class T>
  static Tween To(Owner owner, auto get, auto set, T to, float seconds) {
    return Start(owner, seconds,
                 [get = std::move(get), set = std::move(set), ends = Ends<T>(to), begun = false](float share) mutable {
                   if (!std::exchange(begun, true)) ends.from = get();
                   set(share == 1.f ? ends.to : Lerp<T>(ends.from, ends.to, share));
                 });
  }
  static Tween Value(Owner owner, float from, float to, float seconds, auto set) {
    return To(owner, [from] { return from; }, std::move(set), to, seconds);
  }

  /// Delayed calls, on game time and on real time. `function` may be a member function of `owner`, or a callback
  /// that is kept to be used again, which is then not copied into a new one.
  template <class Function>
    requires(!std::is_same_v<std::decay_t<Function>, Callback<>>)
  static Tween CallAfter(auto&& owner, float seconds, Function function) {
    return Start(owner, seconds, {}).OnComplete(owner, std::move(function));
  }
  static Tween CallAfter(Owner owner, float seconds, Callback<> callback) {
    return Start(owner, seconds, {}).OnComplete(std::move(callback));
  }
  static Tween CallAfterReal(auto&& owner, float seconds, auto function) {
    return CallAfter(owner, seconds, std::move(function)).RealTime();
  }

  /// An empty timeline. Tweens that are put into it, in the frame that made them, run on its clock and end with it.
  static Tween Sequence(Owner owner);
  Tween Append(const Tween& step) const;
  /// Starts together with the step appended last.
  Tween Join(const Tween& step) const;
  Tween Insert(float atSeconds, const Tween& step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(auto&& owner, auto function) const { return Append(CallAfter(owner, 0.f, std::move(function))); }

  Tween Ease(engine::Ease ease) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  Tween On(Clock clock) const;
  Tween RealTime() const { return On(Clock::Real); }
  /// Spares it from KillAll: for machinery that must finish whatever the game does.
  Tween Protected() const;
  Tween OnUpdate(Callback<> callback) const;
  Tween OnUpdate(auto&& owner, auto function) const { return OnUpdate(Callback<>(owner, std::move(function))); }
  Tween OnComplete(Callback<> callback) const;
  Tween OnComplete(auto&& owner, auto function) const { return OnComplete(Callback<>(owner, std::move(function))); }

  /// Neither finished nor killed. To wait for it: `co_await Until([tween] { return !tween.IsActive(); })`.
  bool IsActive() const;
  /// Ends it where it stands, without its completion callback.
  void Kill() const;
  /// Jumps to its end and calls back. An endless one is only killed.
  void Complete() const;
  /// Puts its starting value back, and kills it.
  void Rewind() const;

  /// Makes room for `count` tweens to run at once, so that starting them asks nothing of the heap.
  static void MakeRoom(std::size_t count);

  /// Kills the tweens whose target, or owner, is exactly this one.
  static void KillOf(Owner target);
  /// Answers how many it has killed.
  static int KillAll();

 private:
  friend class App;

  /// Where a tween goes from and to. The vectors and colours are plain numbers whose copies cannot throw, but they do
  /// not say so; saying it here lets a tween of a position, scale or colour keep its function in place.
  template <class T>
  struct Ends {
    static_assert(std::is_trivially_destructible_v<T>);
    explicit Ends(T to) : to(to) {}
    Ends(Ends&& other) noexcept : to(other.to), from(other.from) {}
    T to;
    T from{};
  };

  static Tween Start(Owner owner, float seconds, detail::TweenApply apply);
  /// The tween itself, unless it has ended and its state serves another.
  std::shared_ptr<detail::TweenState> Lock() const;
  static void AdvanceAll();
  template <class Action>
  Tween With(Action action) const;

  std::weak_ptr<detail::TweenState> state;
  std::uint32_t generation = 0;
};

}  // namespace engine
