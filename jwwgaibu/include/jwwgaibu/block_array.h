// TJwwBlockArray: the growable arrays of the model, in blocks of a thousand
// elements, the step by which the model's arrays grow.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// Growing never moves what the array holds, so a large selection never needs
// twice its size while an array grows, and a million lines take a thousand
// allocations rather than one for every few elements.
template <typename T>
class TJwwBlockArray {
  public:
    static constexpr size_t kBlock = 1000;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](size_t i) { return blocks_[i / kBlock][i % kBlock]; }
    const T& operator[](size_t i) const { return blocks_[i / kBlock][i % kBlock]; }
    T& back() { return (*this)[size_ - 1]; }

    // Elements beyond n are dropped; new ones start at their defaults.
    void resize(size_t n) {
        const size_t blocks = (n + kBlock - 1) / kBlock;
        for (size_t i = n; i < size_ && i < blocks * kBlock; ++i) (*this)[i] = T{};
        blocks_.resize(blocks);
        for (auto& block : blocks_) {
            if (!block) block = std::make_unique<T[]>(kBlock);
        }
        size_ = n;
    }
    // Drops every element and gives the memory back.
    void clear() {
        std::vector<std::unique_ptr<T[]>>().swap(blocks_);
        size_ = 0;
    }
    void swap(TJwwBlockArray& other) noexcept {
        blocks_.swap(other.blocks_);
        std::swap(size_, other.size_);
    }

  private:
    std::vector<std::unique_ptr<T[]>> blocks_;
    size_t size_ = 0;
};
