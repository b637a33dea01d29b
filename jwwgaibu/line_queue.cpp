// The compact command queue: chunks of whole lines, a place for every 64th line.
#include "line_queue.h"

#include <algorithm>
#include <iterator>

#include "MyFunc.h"
#include "platform/os.h"

void TJwwLineQueue::resize(size_t slots) {
    slots_ = slots;
    if (count_ > slots) MakeRoomAt(slots);  // cut what no slot holds any more
}

std::string& TJwwLineQueue::OpenChunk() {
    // Room is left for a line of any usual length, so a chunk rarely grows.
    const size_t roomForALine = std::min<size_t>(4096, chunkBytes_ / 2);
    if (chunks_.empty() || chunks_.back().size() + roomForALine > chunkBytes_) {
        chunks_.emplace_back().reserve(chunkBytes_);
    }
    return chunks_.back();
}

TJwwLineQueue::Place TJwwLineQueue::LineStart(size_t i) const {
    const size_t mark = i / kLinesPerMark;
    Place place = mark == 0 ? Place{} : marks_[mark - 1];
    for (size_t k = mark * kLinesPerMark; k < i; ++k) {
        // A line that ended its chunk is followed by the first of the next.
        while (place.offset == chunks_[place.chunk].size()) place = {place.chunk + 1, 0};
        place.offset = chunks_[place.chunk].find('\n', place.offset) + 1;
    }
    return place;
}

bool TJwwLineQueue::MakeRoomAt(size_t index) {
    if (index < count_) {
        const Place start = LineStart(index);
        chunks_.resize(start.chunk + 1);
        chunks_.back().resize(start.offset);
        count_ = index;
        marks_.resize(index / kLinesPerMark);
    }
    return index == count_ && index < slots_;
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
    // Written to a buffer on the stack first: one append per command rather
    // than one per value.
    char buf[8 * (kFloatStrMax + 1)];
    char* p = buf;
    bool first = true;
    for (double v : values) {
        if (p + kFloatStrMax + 1 > std::end(buf)) {
            out.append(buf, p);
            p = buf;
        }
        if (!first) *p++ = ' ';
        p = WriteFloatStr(p, v);
        first = false;
    }
    out.append(buf, p);
}

std::u16string TJwwLineQueue::operator[](size_t i) const {
    if (i >= count_) return {};
    Place start = LineStart(i);
    while (start.offset == chunks_[start.chunk].size()) start = {start.chunk + 1, 0};
    const std::string& chunk = chunks_[start.chunk];
    const size_t end = chunk.find('\r', start.offset);  // the line's own CR LF
    return platform::DecodeUtf8(std::string_view(chunk).substr(start.offset, end - start.offset));
}

void TJwwLineQueue::clear() {
    std::vector<std::string>().swap(chunks_);
    std::vector<Place>().swap(marks_);
    count_ = 0;
    slots_ = 0;
}
