// kw62-cli's entry point on Windows: UTF-16 arguments and console, UTF-8 pipes and files.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "platform/os.h"

namespace {

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// UTF-8 out to a standard handle, passed on a line at a time.
class StdHandleOut : public std::streambuf {
  public:
    explicit StdHandleOut(DWORD which)
        : handle_(GetStdHandle(which)), console_(IsConsole(handle_)) {}
    ~StdHandleOut() override { Write(pending_.size()); }

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        pending_.push_back(traits_type::to_char_type(c));
        if (c == '\n') Write(pending_.size());
        return c;
    }

    std::streamsize xsputn(const char* s, std::streamsize n) override {
        pending_.append(s, static_cast<size_t>(n));
        // Hand on whole lines only, so no character is split for the console.
        if (pending_.size() >= kBlock) {
            const size_t end = pending_.rfind('\n');
            if (end != std::string::npos) Write(end + 1);
        }
        return n;
    }

    int sync() override {
        Write(pending_.size());
        return 0;
    }

  private:
    static constexpr size_t kBlock = 1 << 16;

    void Write(size_t count) {
        if (count == 0) return;
        DWORD written = 0;
        if (console_) {
            const std::u16string text =
                platform::FromUtf8(std::string_view(pending_).substr(0, count));
            std::wstring wide(text.begin(), text.end());
            WriteConsoleW(handle_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        } else {
            WriteFile(handle_, pending_.data(), static_cast<DWORD>(count), &written, nullptr);
        }
        pending_.erase(0, count);
    }

    HANDLE handle_;
    bool console_;
    std::string pending_;
};

// A console read as UTF-16 and handed on as UTF-8. Ctrl+Z at the start of a
// line ends the input, as for other console programs.
class ConsoleIn : public std::streambuf {
  public:
    explicit ConsoleIn(HANDLE handle) : handle_(handle) {}

  protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        wchar_t chunk[4096];
        DWORD read = 0;
        if (!ReadConsoleW(handle_, chunk, 4096, &read, nullptr) || read == 0) {
            return traits_type::eof();
        }
        std::u16string text = held_;
        text.append(chunk, chunk + read);
        held_.clear();
        // A high surrogate at the end waits for its partner in the next chunk.
        if (!text.empty() && text.back() >= 0xD800 && text.back() <= 0xDBFF) {
            held_ = text.back();
            text.pop_back();
        }
        if (!text.empty() && text.front() == u'\x1A' && atLineStart_) return traits_type::eof();
        atLineStart_ = !text.empty() && text.back() == u'\n';
        utf8_ = platform::ToUtf8(text);
        setg(utf8_.data(), utf8_.data(), utf8_.data() + utf8_.size());
        return utf8_.empty() ? underflow() : traits_type::to_int_type(*gptr());
    }

  private:
    HANDLE handle_;
    std::u16string held_;
    std::string utf8_;
    bool atLineStart_ = true;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::wstring_view arg(argv[i]);
        args.push_back(platform::ToUtf8(std::u16string(arg.begin(), arg.end())));
    }

    // Bytes as they are: no CR LF translation, no end at a Ctrl+Z byte.
    _setmode(_fileno(stdin), _O_BINARY);
    std::ios::sync_with_stdio(false);
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    ConsoleIn console(input);
    std::istream in(IsConsole(input) ? static_cast<std::streambuf*>(&console) : std::cin.rdbuf());

    StdHandleOut outBuffer(STD_OUTPUT_HANDLE);
    StdHandleOut errBuffer(STD_ERROR_HANDLE);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    const int status = cli::Run(args, in, out, err);
    out.flush();
    err.flush();
    return status;
}
