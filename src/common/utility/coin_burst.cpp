/*
 * Runs each coin through two stages: a burst of up to a second in which it grows, drifts off and
 * turns, then a flight to the target that ends in `landed` and the coin's destruction. The burst's
 * end and a delayed call both lead to the flight, and whichever comes first starts it. The
 * closures outlast the call to `Play`, so they hold copies, shared flags and `Ref`s, not the
 * options.
 */
#include "common/utility/coin_burst.h"

#include <memory>
#include <string>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"

namespace CoinBurst {
namespace {

constexpr int Coins = 12;

RandomGenerator& CoinRandom() {
    static RandomGenerator random(17);
    return random;
}

}  // namespace

void Play(const Options& options) {
    if (!options.parent) return;
    RandomGenerator& random = CoinRandom();
    // Shared by all twelve and cleared by the first to land, which need not be the first to leave:
    // coin 0 can land at 0.5 + 0.75 = 1.25 s, coin 1 at 0.55 + 0.5 = 1.05 s.
    auto first = std::make_shared<bool>(true);
    const Ref<SceneObject> target = options.target;
    const std::function<void(bool)> landed = options.landed;
    for (int i = 0; i < Coins; i++) {
        SceneObject& piece =
            options.coin ? Instantiate(options.coin, *options.parent) : options.parent->AddChild("Coin");
        piece.SetPosition(options.start);
        piece.SetLocalScale(0);
        piece.SetLocalEulerAngles({0, 0, random.Range(0.f, 360.f)});
        // Each quarter of the burst gets three coins.
        const bool right = i % 2 == 0, up = (i / 2) % 2 == 0;
        const float dx = right ? random.Range(0.25f, 1.5f) : random.Range(-1.5f, -0.25f);
        const float dy = up ? random.Range(0.25f, 1.5f) : random.Range(-1.5f, -0.25f);
        const float flight = random.Range(0.5f, 0.75f);
        Sequence burst = Tweens::NewSequence();
        burst.Append(Tweens::Scale(piece, 1.f, 0.25f).SetEase(Ease::OutBack));
        burst.Join(Tweens::Move(piece, piece.Position() + Vec3(dx, dy, 0), 1).SetEase(Ease::OutQuint));
        burst.Join(Tweens::RotateLocal(piece, piece.LocalEulerAngles() + Vec3(0, 0, 200), 1, RotateMode::Beyond360));
        burst.SetId("PopUpSeq" + std::to_string(i)).SetTarget(&piece).SetUnscaled();
        auto flown = std::make_shared<bool>(false);
        const Ref<SceneObject> self = &piece;
        auto fly = [self, target, first, flight, flown, landed] {
            // Coin 11 needs the flag: its burst completes at 1 s, and the delayed call at 0.5 + 11
            // * 0.05 = 1.05 s finds it set.
            if (*flown || !self) return;
            *flown = true;
            SceneObject& coin = *self;
            // With the target gone the coin vanishes without a call to `landed`, so fewer than
            // twelve calls may come.
            if (!target) {
                coin.Destroy();
                return;
            }
            const Vec3 end = target->Position();
            Tweens::RotateLocal(coin, {0, 0, 60}, flight).SetEase(Ease::Linear).SetUnscaled();
            Tweens::Move(coin, {end.x, end.y, coin.Position().z}, flight)
                .SetEase(Ease::InBack)
                .SetUnscaled()
                .OnComplete([self, first, landed] {
                    const bool isFirst = *first;
                    *first = false;
                    if (landed) landed(isFirst);
                    // `landed` has run by now and may have destroyed the coin itself.
                    if (self) self->Destroy();
                });
        };
        // A burst that has run its full second ends by itself; the others are cut short, each a little later.
        burst.OnComplete(fly);
        Tweens::DelayedCall(
            0.5f + 0.05f * float(i),
            [burst, fly]() mutable {
                burst.Kill();
                fly();
            },
            &piece)
            .SetUnscaled();
    }
}

}  // namespace CoinBurst
