// An integer that a segment callback keeps in its user data from one call to the next.
#pragma once

namespace VG {

class MutableInteger {
public:
    MutableInteger() = default;
    explicit MutableInteger(int value) : mValue(value) {}

    void set(int value) { mValue = value; }
    int get() const { return mValue; }

private:
    int mValue = 0;
};

}  // namespace VG
