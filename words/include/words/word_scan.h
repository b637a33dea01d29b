// Word-at-a-time scans: eight bytes or four UTF-16 units tested at once for
// the few characters that end a run (the selection reader's line ends and
// field stops, the ASCII runs of the code-page conversion).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace words {

// One in every byte (UTF-16 unit), and the top bit of every byte.
inline constexpr uint64_t kEachByte = 0x0101010101010101ULL;
inline constexpr uint64_t kEachUnit = 0x0001000100010001ULL;
inline constexpr uint64_t kTopBits = 0x8080808080808080ULL;

inline uint64_t Load8(const void* p) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Each sets the top bit of the lanes whose value is below `limit` (at most
// 0x80 for bytes, 0x8000 for units). A lane that passes may set a false top
// bit in the lanes above it through the borrow, never in those below, so only
// the first marked lane is to be trusted: see FirstByte and FirstUnit.
constexpr uint64_t BytesBelow(uint64_t x, uint8_t limit) {
    return (x - kEachByte * limit) & ~x & kTopBits;
}
constexpr uint64_t UnitsBelow(uint64_t x, uint16_t limit) {
    return (x - kEachUnit * limit) & ~x & 0x8000800080008000ULL;
}
constexpr uint64_t BytesEqual(uint64_t x, uint8_t value) {
    return BytesBelow(x ^ (kEachByte * value), 1);
}

// The position of the first marked lane in memory order: the lowest lane of a
// word loaded on a little-endian machine.
static_assert(std::endian::native == std::endian::little);
constexpr size_t FirstByte(uint64_t marks) {
    return static_cast<size_t>(std::countr_zero(marks)) / 8;
}
constexpr size_t FirstUnit(uint64_t marks) {
    return static_cast<size_t>(std::countr_zero(marks)) / 16;
}

// The same for text of either width, eight bytes or four UTF-16 units to a
// word: Lanes<Char> is the number of characters in one.
template <typename Char>
inline constexpr size_t Lanes = sizeof(uint64_t) / sizeof(Char);
template <typename Char>
constexpr uint64_t LanesBelow(uint64_t x, uint16_t limit) {
    if constexpr (sizeof(Char) == 1) {
        return BytesBelow(x, static_cast<uint8_t>(limit));
    } else {
        return UnitsBelow(x, limit);
    }
}
template <typename Char>
inline constexpr uint64_t kEachLane = sizeof(Char) == 1 ? kEachByte : kEachUnit;
template <typename Char>
constexpr uint64_t LanesEqual(uint64_t x, uint16_t value) {
    return LanesBelow<Char>(x ^ (kEachLane<Char> * value), 1);
}
template <typename Char>
constexpr size_t FirstLane(uint64_t marks) {
    return sizeof(Char) == 1 ? FirstByte(marks) : FirstUnit(marks);
}

// Exact tests for words of ASCII bytes (all below 0x80), where no byte's sum
// carries into the next: every byte is marked, not only the first.
// The top bit of every byte that is 0.
constexpr uint64_t ZeroBytes(uint64_t x) {
    return ~((x + 0x7F * kEachByte) | x) & kTopBits;
}
// Those top bits as one bit per byte, the first byte lowest.
constexpr uint64_t PackTopBits(uint64_t marks) {
    return ((marks >> 7) * 0x0102040810204080ULL) >> 56;
}

// The first byte of 0x80 or more at i or later, or n.
inline size_t FirstHighByte(const unsigned char* bytes, size_t i, size_t n) {
    for (; i + 8 <= n; i += 8) {
        const uint64_t high = Load8(bytes + i) & kTopBits;
        if (high != 0) return i + FirstByte(high);
    }
    while (i < n && bytes[i] < 0x80) ++i;
    return i;
}

static_assert(FirstByte(BytesBelow(0x41410D4141414141ULL, 0x0E)) == 5);
static_assert(FirstByte(BytesEqual(0x413D3D4141414141ULL, '=')) == 5);
static_assert(FirstLane<char16_t>(LanesEqual<char16_t>(0x0041003D003D0041ULL, u'=')) == 1);
static_assert(UnitsBelow(0x8000FFFF00230041ULL, 0x23) == 0);
static_assert(PackTopBits(ZeroBytes(0x4100410000414100ULL)) == 0b01011001);

}  // namespace words
