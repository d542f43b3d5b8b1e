#pragma once
// Coin sums that cannot overflow: a balance and a payout are 32-bit integers, but a save, a
// remote multiplier or many rewards can push a sum past the range, which would wrap a balance
// to a large loss. Sums saturate at the ends of the range instead.

#include <cstdint>

namespace CoinMath {

// `total` + `amount`, held within the 32-bit range.
std::int32_t Add(std::int32_t total, std::int64_t amount);
// A wide value held within the 32-bit range.
std::int32_t Saturate(std::int64_t value);
// A float's whole part toward zero, held within the 32-bit range (not a number: 0).
std::int32_t Truncate(float value);

}  // namespace CoinMath
