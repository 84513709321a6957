// The curves that shape the progress of tweens and of key-frame channels, and their text form ("ease-in-out 2").
#pragma once

#include <memory>
#include <string_view>

namespace lexivo {

class Interpolator {
public:
    virtual ~Interpolator() = default;
    // `t` runs from 0 to 1.
    virtual float Interpolate(float t) const = 0;
};

// None stands for linear.
using InterpolatorPtr = std::shared_ptr<const Interpolator>;

class EaseInInterpolator : public Interpolator {
public:
    explicit EaseInInterpolator(float power) : mPower(power) {}
    float Interpolate(float t) const override;

private:
    float mPower;
};

class EaseOutInterpolator : public Interpolator {
public:
    explicit EaseOutInterpolator(float power) : mPower(power) {}
    float Interpolate(float t) const override;

private:
    float mPower;
};

class EaseInOutInterpolator : public Interpolator {
public:
    explicit EaseInOutInterpolator(float power) : mPower(power) {}
    float Interpolate(float t) const override;

private:
    float mPower;
};

class SinInterpolator : public Interpolator {
public:
    explicit SinInterpolator(float periods) : mPeriods(periods) {}
    float Interpolate(float t) const override;

private:
    float mPeriods;
};

struct InterpolatorFactory {
    static constexpr std::string_view EASE_IN = "ease-in";
    static constexpr std::string_view EASE_OUT = "ease-out";
    static constexpr std::string_view EASE_IN_OUT = "ease-in-out";
    static constexpr std::string_view SIN = "sin";
    static constexpr char SPLIT_CHARS = ' ';

    // One of the four names and its parameter, which is 0 when missing or unreadable. Any other text gives none.
    static InterpolatorPtr Get(std::string_view text);
};

}  // namespace lexivo
