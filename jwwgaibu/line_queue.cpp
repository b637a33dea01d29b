// The compact command queue: chunks of whole lines, a place for every 64th line.
#include "jwwgaibu/line_queue.h"

#include <algorithm>

#include "myfunc/MyFunc.h"
#include "platform/os.h"

void TJwwLineQueue::OpenChunk(size_t room) {
    if (!chunks_.empty()) {
        if (end_ == LastBytes()) {
            chunks_.pop_back();  // an empty chunk too small for the line
        } else {
            chunks_.back().size = static_cast<size_t>(end_ - LastBytes());
        }
    }
    // Room is left for a line of any usual length, so a line rarely needs a
    // chunk of its own size.
    const size_t roomForALine = std::min<size_t>(4096, chunkBytes_ / 2);
    const size_t capacity = std::max(chunkBytes_, room + roomForALine);
    Chunk& chunk = chunks_.emplace_back();
    chunk.bytes = std::make_unique_for_overwrite<char[]>(capacity);
    chunk.capacity = capacity;
    end_ = chunk.bytes.get();
    limit_ = end_ + capacity;
}

void TJwwLineQueue::CutLastChunk(size_t offset) {
    end_ = LastBytes() + offset;
    limit_ = LastBytes() + chunks_.back().capacity;
}

TJwwLineQueue::Place TJwwLineQueue::LineStart(size_t i) const {
    const size_t mark = i / kLinesPerMark;
    Place place = mark == 0 ? Place{} : marks_[mark - 1];
    for (size_t k = mark * kLinesPerMark; k < i; ++k) {
        // A line that ended its chunk is followed by the first of the next.
        while (place.offset == ChunkSize(place.chunk)) place = {place.chunk + 1, 0};
        const std::string_view chunk(chunks_[place.chunk].bytes.get(), ChunkSize(place.chunk));
        place.offset = chunk.find('\n', place.offset) + 1;
    }
    return place;
}

void TJwwLineQueue::TakeBack(size_t count) {
    if (count >= count_) return;
    const Place start = LineStart(count);
    chunks_.resize(start.chunk + 1);
    CutLastChunk(start.offset);
    count_ = count;
    marks_.resize(count / kLinesPerMark);
}

char* WriteWithoutControls(char* out, std::u16string_view text) {
    const auto isControl = [](char16_t c) { return c < 0x20; };
    while (!text.empty()) {
        const auto control = std::find_if(text.begin(), text.end(), isControl);
        const auto kept = static_cast<size_t>(control - text.begin());
        out = platform::WriteUtf8(out, text.substr(0, kept));
        text.remove_prefix(std::min(kept + 1, text.size()));
    }
    return out;
}

char* WriteValues(char* out, std::span<const double> values) {
    if (values.size() == 0) return out;
    for (double v : values) {
        out = WriteFloatStr(out, v);
        *out++ = ' ';
    }
    return out - 1;  // no blank after the last
}

std::u16string TJwwLineQueue::operator[](size_t i) const {
    if (i >= count_) return {};
    Place start = LineStart(i);
    while (start.offset == ChunkSize(start.chunk)) start = {start.chunk + 1, 0};
    const std::string_view chunk(chunks_[start.chunk].bytes.get(), ChunkSize(start.chunk));
    const size_t end = chunk.find('\r', start.offset);  // the line's own CR LF
    return platform::DecodeUtf8(chunk.substr(start.offset, end - start.offset));
}

void TJwwLineQueue::clear() {
    std::vector<Chunk>().swap(chunks_);
    std::vector<Place>().swap(marks_);
    end_ = limit_ = nullptr;
    count_ = 0;
    slots_ = 0;
}
