/*
 * Ties one reference to the lifetime of a handle. Each assignment builds a temporary and swaps
 * with it, so the new object is held before the old one is released, and assigning a handle to
 * itself does no harm.
 */
#pragma once

#include <utility>

namespace engine {

// Owning handle that retains its object for as long as the handle lives.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    // Adds a reference of its own; the creator's reference still has to be released separately,
    // usually by the autorelease pool.
    RefPtr(T* object) : object_(object) { // NOLINT: implicit by design
        if (object_) {
            object_->retain();
        }
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    // Takes over the reference without touching the count and leaves the source null.
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) {
        RefPtr copy(other);
        swap(copy);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        RefPtr moved(std::move(other));
        swap(moved);
        return *this;
    }
    RefPtr& operator=(T* object) {
        RefPtr copy(object);
        swap(copy);
        return *this;
    }

    void reset() {
        if (object_) {
            // The pointer is cleared before the release, so a destructor that reaches back to this
            // handle finds it null and cannot release twice.
            std::exchange(object_, nullptr)->release();
        }
    }
    void swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const T* other) const { return object_ == other; }

private:
    T* object_ = nullptr;
};

} // namespace engine
