#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// The pool of pre-drawn random numbers behind the rank choices of the card play. Each frame
// may add one number drawn right after reseeding the 48-bit generator from the processor
// clock, at a random place; the choices take numbers from the end, and draw a fresh one
// from the generator when the pool is empty.
class RandomPool {
public:
    static constexpr std::size_t kCapacity = 100;

    // One frame's refill: when (int)(idleTime * 20) mod 4 is 0 or 1 and the pool holds
    // fewer than 100 numbers, reseeds the generator from the processor clock, draws v and
    // then p, and inserts v before position p mod max(size, 1).
    void refill(float idleTime);
    // The last number, taken out of the pool; a fresh draw when the pool is empty.
    int next();

    std::size_t size() const { return numbers_.size(); }
    const std::vector<int>& numbers() const { return numbers_; }
    // Replaces the pool (the last number is taken first).
    void assign(std::vector<int> numbers) { numbers_ = std::move(numbers); }
    void clear() { numbers_.clear(); }

private:
    std::vector<int> numbers_;
};
