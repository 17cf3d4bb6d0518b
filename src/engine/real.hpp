#pragma once

#include <cmath>

namespace draskel {

// The game's number. Values closer than `tolerance` are equal, so a speed stepped by 0.1 meets its
// threshold on the step that decimal arithmetic says it should, and floors accordingly.
class Real {
public:
    static constexpr double tolerance = 1e-5;

    constexpr Real() = default;
    constexpr Real(double value) : value_(value) {}  // NOLINT(google-explicit-constructor)

    constexpr double value() const { return value_; }

    constexpr Real operator-() const { return -value_; }
    constexpr Real& operator+=(Real other) { return *this = *this + other; }
    constexpr Real& operator-=(Real other) { return *this = *this - other; }
    constexpr Real& operator*=(Real other) { return *this = *this * other; }
    constexpr Real& operator/=(Real other) { return *this = *this / other; }

    friend constexpr Real operator+(Real a, Real b) { return a.value_ + b.value_; }
    friend constexpr Real operator-(Real a, Real b) { return a.value_ - b.value_; }
    friend constexpr Real operator*(Real a, Real b) { return a.value_ * b.value_; }
    friend constexpr Real operator/(Real a, Real b) { return a.value_ / b.value_; }

    friend constexpr bool operator<(Real a, Real b) { return b.value_ - a.value_ >= tolerance; }
    friend constexpr bool operator>(Real a, Real b) { return b < a; }
    friend constexpr bool operator<=(Real a, Real b) { return !(b < a); }
    friend constexpr bool operator>=(Real a, Real b) { return !(a < b); }
    friend constexpr bool operator==(Real a, Real b) { return a <= b && b <= a; }

    friend constexpr int sign(Real a) { return a < 0 ? -1 : a > 0 ? 1 : 0; }
    friend constexpr Real abs(Real a) { return a.value_ < 0 ? -a : a; }
    friend constexpr Real min(Real a, Real b) { return b < a ? b : a; }
    friend constexpr Real max(Real a, Real b) { return a < b ? b : a; }
    // The low bound wins where the two cross.
    friend constexpr Real clamp(Real a, Real low, Real high) { return max(min(a, high), low); }
    // `a` moved by `step` towards `goal`, and no further.
    friend constexpr Real approach(Real a, Real goal, Real step) {
        return a < goal ? min(a + step, goal) : max(a - step, goal);
    }

    friend constexpr int floor(Real a) {
        const double nudged = a.value_ + tolerance;
        const int truncated = static_cast<int>(nudged);
        return truncated - (nudged < truncated ? 1 : 0);
    }
    friend constexpr int ceil(Real a) { return -floor(-a); }
    // Halves go away from zero.
    friend constexpr int round(Real a) { return a.value_ < 0 ? -floor(0.5 - a) : floor(a + 0.5); }
    friend Real hypot(Real a, Real b) { return std::sqrt((a * a + b * b).value_); }

private:
    double value_ = 0;
};

}  // namespace draskel
