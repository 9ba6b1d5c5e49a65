/*
 * Turns linear progress into eased progress. `EaseIn` holds the In form of each family; `Evaluate`
 * splits the `Ease` number into family and side, and derives Out and InOut by mirroring the In
 * form. The split holds only while `Ease`, `Family` and `Side` keep matching orders.
 */
#include "engine/tween/ease.hpp"

#include "engine/core/math.hpp"

namespace engine {
namespace {

// `Ease` lists each family as In, Out and InOut, in this order.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };

// Parabolas that meet at height 1: at t = 1 / 2.75 the first gives 1 and the second 0.25 + 0.75.
float BounceOut(float t) {
    const auto arc = [t](float top, float height) { return 7.5625F * (t - top / 2.75F) * (t - top / 2.75F) + height; };
    if (t < 1 / 2.75F) {
        return arc(0, 0);
    }
    if (t < 2 / 2.75F) {
        return arc(1.5F, 0.75F);
    }
    return t < 2.5F / 2.75F ? arc(2.25F, 0.9375F) : arc(2.625F, 0.984375F);
}

float ElasticIn(float t, float amplitude, float period) {
    if (t == 0 || t == 1) {
        return t;
    }
    // An amplitude below 1 would put `asin` out of its range. The phase makes the wave reach 1 at
    // t = 1.
    amplitude = std::max(amplitude, 1.0F);
    const float phase = period / (2 * PI) * std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1 - phase) * 2 * PI / period);
}

float EaseIn(Family family, float t, float overshoot, float period) {
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * PI / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return t == 0 ? 0 : std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(std::max(0.0F, 1 - t * t));
    case Family::Elastic: return ElasticIn(t, overshoot, period);
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    if (ease == Ease::Linear) {
        return t;
    }
    // InOutCubic is number 9: 8 / 3 gives family 2, Cubic, and 8 % 3 gives side 2, InOut.
    const auto family = static_cast<Family>((static_cast<int>(ease) - 1) / 3);
    const auto side = static_cast<Side>((static_cast<int>(ease) - 1) % 3);
    if (period <= 0) {
        period = side == Side::InOut ? 0.45F : 0.3F;
    }
    // InOut halves the In form and so its dip below 0; the factor brings the default dip back to
    // about 0.1.
    if (ease == Ease::InOutBack) {
        overshoot *= 1.525F;
    }
    const auto in = [&](float x) { return EaseIn(family, x, overshoot, period); };
    if (side == Side::InOut) {
        return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
    return side == Side::In ? in(t) : 1 - in(1 - t);
}

} // namespace engine
