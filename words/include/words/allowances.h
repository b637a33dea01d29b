// The allowances of the word-at-a-time code: how far a scan may read, and a
// writer may store, past the end of the text it works on. Each is named once
// here, with who goes past what and why that is safe.
//
// A "Needs" figure says how far a piece of code goes; the others say what its
// callers give it. The static_asserts only keep the figures in step with each
// other: no assert can see how far the code really goes, and no product code
// reads kNumberReadNeeds or kFloatStrWriteNeeds. In the product the bytes of
// an allowance belong to the same buffer as the text, so AddressSanitizer
// cannot see a fault inside one either. The guards are the tests that put the
// text where a step too far is caught:
//   kNumberReadNeeds      StrToFloat0.ReadAheadLoadsNoMoreThanItsAllowanceSays
//   kFieldSplitReadNeeds  ReaderFields.WordwiseSplitReadsNoMoreThanItsAllowanceSays
//                         (both: each text at the start of a heap block of
//                         exactly that size, run under AddressSanitizer too)
//   kFloatStrWriteNeeds   WriteFloatStr.StaysWithinItsRoom (nothing stored past
//                         it, and the widest value reaches exactly that far)
//   kKeywordBytes         TJwwKeyword, whose one word is an array of this size
// Code changed to go further past a text's end fails its test until its figure
// here says how far; the asserts then check that its callers still give enough.
#pragma once

#include <cstddef>

namespace words {

// ---- Reading past a text's end ----------------------------------------------
// A scan loads whole words and masks off what lies past the text before any of
// it counts, so the bytes there may hold anything; they must only be readable.

// The number reader's fast path (StrToFloat0ReadAhead) loads a sign and two
// words of eight bytes from the number's start, whatever the number's length:
// 17 bytes at most. Its callers promise kNumberReadAhead readable bytes from
// the start of a number, wherever the number ends.
inline constexpr size_t kNumberReadNeeds = 1 + 2 * 8;
inline constexpr size_t kNumberReadAhead = 24;
static_assert(kNumberReadAhead >= kNumberReadNeeds);

// The field splitter of ASCII lines (SplitBetweenBlanks) loads a line's last,
// partial word whole: at most seven bytes past the line, whose marks it masks
// to the line before they count.
inline constexpr size_t kFieldSplitReadNeeds = 7;

// The line source hands out a line of bytes with this many readable bytes
// after it: its buffer is that much larger than anything it fills. The fields
// are read from the line and may end with it, so both scans above are covered.
inline constexpr size_t kReadableAfterLine = 32;
static_assert(kReadableAfterLine >= kFieldSplitReadNeeds);
static_assert(kReadableAfterLine >= kNumberReadAhead);

// ---- Writing past a text's end ----------------------------------------------
// A writer stores whole words and returns the end of its text; the bytes it
// stored after that end are garbage that whatever comes next overwrites.

// FloatStr's writer (WriteFloatStr) stores its digits as words: with the sign
// and a point after the seventh digit, its last word ends 25 bytes after
// where it began. Every caller gives it kFloatStrMax bytes of room.
inline constexpr size_t kFloatStrWriteNeeds = 25;
inline constexpr size_t kFloatStrMax = 32;
static_assert(kFloatStrMax >= kFloatStrWriteNeeds);

// A command line's keyword ("lc", "ci ") is copied as one word of kKeywordBytes,
// of which only its own length is counted in the line's room. The command
// queue gives every line kLineOvershoot bytes beyond the room it asks for, so
// the rest of the word lands there when the line is shorter than a word.
// (The values of a line are counted with a full kFloatStrMax each, so
// FloatStr's stores never reach past a line's room.)
inline constexpr size_t kKeywordBytes = 8;
inline constexpr size_t kLineOvershoot = 8;
static_assert(kLineOvershoot >= kKeywordBytes);

}  // namespace words
