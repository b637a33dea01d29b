// The ANSI code page outside Windows: iconv's CP932, the table the host's files
// use (not SHIFT_JIS, which differs in 0x5C, 0x817C and the NEC/IBM rows).
#include <iconv.h>

#include <cerrno>

#include "platform/os.h"

namespace platform {
namespace {
constexpr const char* kAnsi = "CP932";
constexpr const char* kWide = "UTF-16LE";

// One iconv descriptor per direction for the life of the thread; opening one
// costs far more than a short conversion.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }
    void reset() const { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

  private:
    iconv_t cd_;
};

// Runs iconv over in, handing each stretch of whole converted characters to
// emit(bytes, count); at each input it cannot convert, calls onBad(in, left),
// which emits a replacement and returns how many input bytes to skip.
template <typename Emit, typename OnBad>
void Convert(const Converter& conv, const char* in, size_t left, Emit emit, OnBad onBad) {
    conv.reset();
    char buf[8192];
    while (left > 0) {
        char* dst = buf;
        size_t room = sizeof buf;
        const size_t r = iconv(conv.get(), const_cast<char**>(&in), &left, &dst, &room);
        emit(buf, static_cast<size_t>(dst - buf));
        if (r != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL (a sequence cut off at the end): replace and go on.
        const size_t skip = onBad(in, left);
        in += skip;
        left -= skip;
        conv.reset();
    }
}

// Little-endian UTF-16 bytes (whole units) added to out as its units.
void AppendLittleEndian(const char* bytes, size_t count, std::u16string& out) {
    const size_t at = out.size();
    out.resize(at + count / 2);
    for (size_t i = 0; i < count / 2; ++i) {
        out[at + i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                            (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    }
}
}  // namespace

std::u16string DecodeAnsi(std::string_view bytes) {
    std::u16string out;
    AppendDecodedAnsi(bytes, out);
    return out;
}

void AppendDecodedAnsi(std::string_view bytes, std::u16string& out) {
    thread_local const Converter conv(kWide, kAnsi);
    if (!conv.ok()) {
        out.append(bytes.begin(), bytes.end());
        return;
    }
    Convert(
        conv, bytes.data(), bytes.size(),
        [&out](const char* wide, size_t count) { AppendLittleEndian(wide, count, out); },
        [&out](const char*, size_t) {
            out.push_back(u'\uFFFD');
            return size_t{1};
        });
}

std::string EncodeAnsi(std::u16string_view text) {
    thread_local const Converter conv(kAnsi, kWide);
    std::string le;
    le.reserve(text.size() * 2);
    for (char16_t c : text) {
        le.push_back(static_cast<char>(c & 0xFF));
        le.push_back(static_cast<char>(c >> 8));
    }
    std::string out;
    if (!conv.ok()) return out;
    out.reserve(text.size() * 2);
    Convert(
        conv, le.data(), le.size(),
        [&out](const char* bytes, size_t count) { out.append(bytes, count); },
        [&out](const char* in, size_t left) {
            out.push_back('?');
            // A whole surrogate pair is one character and one "?".
            const auto unit = [&](size_t k) {
                return static_cast<char16_t>(static_cast<unsigned char>(in[2 * k]) |
                                             (static_cast<unsigned char>(in[2 * k + 1]) << 8));
            };
            if (left >= 4 && unit(0) >= 0xD800 && unit(0) <= 0xDBFF && unit(1) >= 0xDC00 &&
                unit(1) <= 0xDFFF) {
                return size_t{4};
            }
            return left >= 2 ? size_t{2} : left;
        });
    return out;
}

}  // namespace platform
