/*
 * Works out coin amounts in a wider type and clamps them before narrowing to 32 bits.
 */
#include "core/CoinMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CoinMath {

namespace {
// Held as 64-bit values so that doubling them in Add cannot overflow.
constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
}  // namespace

std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp(value, kLowest, kHighest));
}

std::int32_t Add(std::int32_t total, std::int64_t amount) {
    // Amounts beyond the 32-bit range saturate first, so the sum stays inside 64 bits.
    return Saturate(static_cast<std::int64_t>(total) +
                    std::clamp(amount, 2 * kLowest, 2 * kHighest));
}

// Clamps in double, which holds both limits exactly; float would round 2147483647 up, out of
// range. 3.9 gives 3 and -3.9 gives -3.
std::int32_t Truncate(float value) {
    if (std::isnan(value)) return 0;
    const double whole = std::trunc(static_cast<double>(value));
    return static_cast<std::int32_t>(
        std::clamp(whole, static_cast<double>(kLowest), static_cast<double>(kHighest)));
}

}  // namespace CoinMath
