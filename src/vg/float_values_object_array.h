// A growable list of records that are each a fixed number of floats, stored back to back. Clearing it keeps the
// storage, so a list that is refilled every frame stops allocating once it has seen its largest content.
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace VG {

template <class T>
class FloatValuesObjectArray {
public:
    // Converts between a record and its floats, which start at array[index].
    class Serializer {
    public:
        virtual ~Serializer() = default;

        virtual void initObjectBufferIfNeed() = 0;
        virtual int getObjectSize() const = 0;
        virtual void toArray(const T& obj, std::span<float> array, int index) const = 0;
        // The result belongs to the serializer, which reuses it for a later call.
        virtual T& fromArray(std::span<const float> array, int index) = 0;
    };

    // `capacity` counts records.
    FloatValuesObjectArray(int capacity, std::unique_ptr<Serializer> serializer) : mListner(std::move(serializer)) {
        mListner->initObjectBufferIfNeed();
        mObjectSize = mListner->getObjectSize();
        if (mObjectSize <= 0) throw std::out_of_range("obj size <= 0");
        reset(capacity);
    }

    void add(const T& obj) { add(mObjectCount, obj); }

    // Overwrites a record, or lengthens the list to end with it. Records skipped over hold stale floats.
    void add(int index, const T& obj) {
        if (index < 0) throwOutOfRange(index);
        if (index >= mObjectCount) setLength(index + 1);
        mListner->toArray(obj, mArray, index * mObjectSize);
    }

    const T& get(int index) const {
        if (index < 0 || index >= mObjectCount) throwOutOfRange(index);
        return mListner->fromArray(mArray, index * mObjectSize);
    }

    const T& pop() {
        if (mObjectCount == 0) throwOutOfRange(mObjectCount);
        const T& last = get(mObjectCount - 1);
        --mObjectCount;
        return last;
    }

    int size() const { return mObjectCount; }
    void clear() { mObjectCount = 0; }

    void setLength(int count) {
        ensureCapacity(count * mObjectSize);
        mObjectCount = count;
    }

    // The size that the storage grows to when it has to. Both sizes count floats, as in ensureCapacity.
    int calculateCapacity(int minimumCapacity) const {
        return std::max(2 * static_cast<int>(mArray.size()), minimumCapacity);
    }

    void ensureCapacity(int minimumCapacity) {
        if (std::ssize(mArray) < minimumCapacity) mArray.resize(calculateCapacity(minimumCapacity));
    }

    // Starts again, empty, with new storage for `capacity` records.
    void reset(int capacity) {
        mArray = std::vector<float>(capacity * mObjectSize);
        mObjectCount = 0;
    }

    int getObjectSize() const { return mObjectSize; }

    // The whole storage, unused part included. It is valid until the list grows.
    std::span<float> getPrimitiveArray() { return mArray; }

    float getComponentNoCheck(int index, int compIndex) const { return mArray[index * mObjectSize + compIndex]; }
    void setComponentNoCheck(int index, int compIndex, float value) { mArray[index * mObjectSize + compIndex] = value; }
    float accumulateComponentNocheck(int index, int compIndex, float delta) {
        return mArray[index * mObjectSize + compIndex] += delta;
    }

private:
    [[noreturn]] void throwOutOfRange(int index) const {
        throw std::out_of_range(fmt::format("count={}; index={}", mObjectCount, index));
    }

    std::unique_ptr<Serializer> mListner;
    int mObjectSize = 0;
    int mObjectCount = 0;
    std::vector<float> mArray;
};

}  // namespace VG
