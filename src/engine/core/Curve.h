// A value over time, given by keys in rising order. It holds its first and last values outside them.
#pragma once

#include "engine/core/Easing.h"
#include "engine/core/Math.h"

#include <initializer_list>
#include <vector>

namespace tc {

template <class Value> class BasicCurve {
public:
    struct Key {
        float time;
        Value value;
        Ease ease = Ease::Linear; ///< How the curve arrives at this key.
    };

    BasicCurve() = default;
    BasicCurve(std::initializer_list<Key> keys) : keys_(keys) {}
    explicit BasicCurve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    /// The same keys joined by one flowing line, which comes to rest only at the two ends.
    BasicCurve smoothed() const {
        BasicCurve curve = *this;
        curve.smooth_ = true;
        return curve;
    }

    bool empty() const { return keys_.empty(); }
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    Value evaluate(float time) const {
        if (keys_.empty()) return {};
        if (time <= keys_.front().time) return keys_.front().value;
        for (std::size_t i = 1; i < keys_.size(); ++i) {
            if (time < keys_[i].time) return between(i - 1, i, time);
        }
        return keys_.back().value;
    }

private:
    Value between(std::size_t a, std::size_t b, float time) const {
        const float span = keys_[b].time - keys_[a].time;
        const float t = (time - keys_[a].time) / span;
        const Value rise = keys_[b].value - keys_[a].value;
        if (!smooth_) return keys_[a].value + rise * ease(keys_[b].ease, t);
        const Value bend = slope(a) * (1 - t) - slope(b) * t;
        return keys_[a].value + rise * (t * t * (3 - 2 * t)) + bend * (span * t * (1 - t));
    }

    Value slope(std::size_t i) const {
        if (i == 0 || i + 1 == keys_.size()) return {};
        return (keys_[i + 1].value - keys_[i - 1].value) / (keys_[i + 1].time - keys_[i - 1].time);
    }

    std::vector<Key> keys_;
    bool smooth_ = false;
};

using Curve = BasicCurve<float>;
using Curve2 = BasicCurve<Vec2>;
using Curve3 = BasicCurve<Vec3>;

} // namespace tc
