// The compact command queue: one buffer, one offset per line.
#include "line_queue.h"

#include <algorithm>

#include "MyFunc.h"
#include "platform/os.h"

void TJwwLineQueue::resize(size_t slots) {
    slots_ = slots;
    if (ends_.size() > slots) Store(slots, {});  // cut what no slot holds any more
}

bool TJwwLineQueue::MakeRoomAt(size_t index) {
    if (index < ends_.size()) {
        ends_.resize(index);
        buffer_.resize(index == 0 ? 0 : ends_.back());
    }
    return index == ends_.size() && index < slots_;
}

void TJwwLineQueue::Store(size_t index, std::u16string_view line) {
    StoreWith(index, [&](std::string& out) { platform::AppendUtf8(out, line); });
}

void AppendWithoutControls(std::string& out, std::u16string_view text) {
    const auto isControl = [](char16_t c) { return c < 0x20; };
    while (!text.empty()) {
        const auto control = std::find_if(text.begin(), text.end(), isControl);
        const auto kept = static_cast<size_t>(control - text.begin());
        platform::AppendUtf8(out, text.substr(0, kept));
        text.remove_prefix(std::min(kept + 1, text.size()));
    }
}

void AppendValues(std::string& out, std::initializer_list<double> values) {
    bool first = true;
    for (double v : values) {
        if (!first) out += ' ';
        AppendFloatStr(out, v);
        first = false;
    }
}

std::u16string TJwwLineQueue::operator[](size_t i) const {
    if (i >= ends_.size()) return {};
    const size_t start = i == 0 ? 0 : ends_[i - 1];
    return platform::DecodeUtf8(std::string_view(buffer_).substr(start, ends_[i] - 2 - start));
}

std::string_view TJwwLineQueue::Bytes(size_t n) const {
    if (n == 0 || ends_.empty()) return {};
    return std::string_view(buffer_).substr(0, ends_[std::min(n, ends_.size()) - 1]);
}

void TJwwLineQueue::clear() {
    std::string().swap(buffer_);
    std::vector<size_t>().swap(ends_);
    slots_ = 0;
}
