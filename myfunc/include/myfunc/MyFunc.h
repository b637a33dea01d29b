// MyFunc: text and number routines that never raise. Each turns bad input
// into a fixed result (0, -1, an empty text or false) so callers need no guards.
// Texts are UTF-16; positions are 0-based and count UTF-16 units.
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "words/allowances.h"

// Extended precision is the x87 80-bit type; results at exact decimal
// boundaries depend on its 64-bit significand.
static_assert(std::numeric_limits<long double>::digits == 64,
              "kw62 needs the x87 80-bit long double (64-bit significand)");

// Numbers
int StrToInt0(std::u16string_view s);
std::u16string IntStr(int n);
double StrToFloat0(std::u16string_view s);
// The same readers on text held as ASCII bytes (a byte of 0x80 or more is no
// digit, sign or point).
int StrToInt0(std::string_view s);
double StrToFloat0(std::string_view s);
// StrToFloat0 on ASCII bytes, for a caller whose buffer goes on for at least
// kNumberReadAhead bytes from s.data(), wherever s ends (words/allowances.h): the
// usual number, a sign and at most 16 digits and a point, is then read a word
// at a time.
using words::kNumberReadAhead;
double StrToFloat0ReadAhead(std::string_view s);
std::u16string FloatStr(double x);
double PointDist(double x1, double y1, double x2, double y2);
int MakeRGB(int r, int g, int b);
// FloatStr's text written to out, which has room for kFloatStrMax characters
// (those after the text may be overwritten: words/allowances.h); gives the end of
// the text.
using words::kFloatStrMax;
char* WriteFloatStr(char* out, double x);

// Number formatting for the value engine: at most `precision` significant
// digits, `decimals` places, trailing zeros kept when keepZeros is non-zero.
std::u16string FixedStr(int precision, int decimals, int keepZeros, double x);
std::u16string TrimZeros(std::u16string_view t);

// Texts
int LenOf(std::u16string_view s);
std::u16string CharAt(std::u16string_view s, int i);
int PosOf(std::u16string_view needle, std::u16string_view s);
std::u16string MidFrom(std::u16string_view s, int i);
std::u16string MidStr(std::u16string_view s, int i, int n);
std::u16string CopyByWidth(std::u16string_view s, int start, int limit, int& next);
std::u16string RemoveSpaces(std::u16string_view s);
bool IsHankaku(std::u16string_view c);
int SurrogateKind(std::u16string_view c);
