// The compact command queue: one buffer, one offset per line.
#include "line_queue.h"

#include "platform/os.h"

void TJwwLineQueue::resize(size_t slots) {
    slots_ = slots;
    if (ends_.size() > slots) Store(slots, {});  // cut what no slot holds any more
}

void TJwwLineQueue::Store(size_t index, std::u16string_view line) {
    if (index < ends_.size()) {
        ends_.resize(index);
        buffer_.resize(index == 0 ? 0 : ends_.back());
    }
    if (index > ends_.size() || index >= slots_) return;
    buffer_ += platform::EncodeUtf8(line);
    buffer_ += "\r\n";
    ends_.push_back(buffer_.size());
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
