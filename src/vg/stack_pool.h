// Hands out reusable scratch objects in stack order and takes them back in bulk. The pool never frees an object,
// and does not reset one: it comes back with whatever its last user left in it.
#pragma once

#include <deque>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

namespace VG {

template <class T>
class StackPool {
public:
    class Manager {
    public:
        virtual ~Manager() = default;
        virtual T newInstance() const = 0;
    };

    // Gives back, when it ends, everything that was required while it lived.
    class Scope {
    public:
        explicit Scope(StackPool& pool) : m_Pool(pool), m_SavedCount(pool.getSaveCount()) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { m_Pool.mIndex = m_SavedCount; }

        T& require() { return m_Pool.require(); }

    private:
        StackPool& m_Pool;
        int m_SavedCount;
    };

    explicit StackPool(std::unique_ptr<Manager> manager) : mManager(std::move(manager)) {}

    // The object is the caller's until the matching release.
    T& require() {
        if (mIndex == std::ssize(mArray)) mArray.push_back(mManager->newInstance());
        return mArray.at(mIndex++);
    }

    void release(int count) { releaseToCount(mIndex - count); }

    int getSaveCount() const { return mIndex; }

    void releaseToCount(int savedCount) {
        mIndex = savedCount;
        if (mIndex < 0) throw std::out_of_range(fmt::format("released index={}", mIndex));
    }

private:
    std::deque<T> mArray;  // Growing a deque moves none of the objects that are in use.
    int mIndex = 0;
    std::unique_ptr<Manager> mManager;
};

}  // namespace VG
