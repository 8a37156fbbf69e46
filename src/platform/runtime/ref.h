// Intrusive reference counting shared by strings, arrays, objects and code
// blocks. Counts are atomic: values cross between the window thread and job
// threads.
#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

namespace rt {

class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) : refs_(0) {}
    RefCounted& operator=(const RefCounted&) { return *this; }
    virtual ~RefCounted() = default;

    void add_ref() const noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
    void release() const noexcept {
        if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) free_last(this);
    }
    int32_t ref_count() const noexcept { return refs_.load(std::memory_order_relaxed); }
    // Takes a reference unless the object is being freed already (no
    // reference left): false then.
    bool try_add_ref() const noexcept {
        int32_t n = refs_.load(std::memory_order_relaxed);
        while (n > 0)
            if (refs_.compare_exchange_weak(n, n + 1, std::memory_order_acq_rel, std::memory_order_relaxed)) return true;
        return false;
    }

private:
    // Deletes what the last reference let go of. What that frees in turn
    // (an array's arrays, an object's members) is freed the same way; past
    // a few levels deep it waits on a list of the thread's, freed in turn
    // by the outermost call, so that a chain of any length is freed on a
    // stack of a few levels (ref.cpp).
    static void free_last(const RefCounted* p) noexcept;

    mutable std::atomic<int32_t> refs_{0};
};

// Smart pointer over any RefCounted type.
template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    explicit Ref(T* p) noexcept : p_(p) { if (p_) p_->add_ref(); }
    Ref(const Ref& o) noexcept : p_(o.p_) { if (p_) p_->add_ref(); }
    Ref(Ref&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    template <class U>
    Ref(const Ref<U>& o) noexcept : p_(o.get()) { if (p_) p_->add_ref(); }
    ~Ref() { if (p_) p_->release(); }

    Ref& operator=(Ref o) noexcept { std::swap(p_, o.p_); return *this; }

    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    void reset() noexcept { if (p_) p_->release(); p_ = nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.p_ == b.p_; }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

private:
    T* p_ = nullptr;
};

template <class T, class... A>
Ref<T> make(A&&... a) {
    return Ref<T>(new T(std::forward<A>(a)...));
}

template <class T, class U>
Ref<T> ref_cast(const Ref<U>& r) noexcept {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace rt
