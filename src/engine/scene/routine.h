// Waiting routines: coroutines that a component runs across frames.
//
//     Routine Chest::Open() {
//         m_Animator->SetTrigger("Open");
//         co_await Seconds(kOpenTime);
//         co_await PayOut();  // another routine
//     }
//     StartRoutine(Open());
//
// Take parameters by value and do not write routines as capturing lambdas: the caller's frame is gone after the
// first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct Wait {
    double seconds = 0;
    bool realTime = false;
};

// Every wait lasts at least until the next frame.
inline Wait NextFrame() {
    return {};
}
inline Wait Seconds(double seconds) {
    return {seconds, false};
}
inline Wait RealSeconds(double seconds) {
    return {seconds, true};
}

// Where a routine, or the innermost one that it awaits, has stopped and what for.
struct Suspension {
    std::coroutine_handle<> handle;
    Wait wait;
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Suspension* suspension = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            auto await_suspend(std::coroutine_handle<promise_type> self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait wait) {
            *suspension = {std::coroutine_handle<promise_type>::from_promise(*this), wait};
            return {};
        }
        Routine await_transform(Routine inner) { return inner; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_Handle, other.m_Handle);
        return *this;
    }
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

    // Points `suspension` at the routine's beginning. It must outlive the routine.
    void Prepare(Suspension& suspension) {
        m_Handle.promise().suspension = &suspension;
        suspension.handle = m_Handle;
    }
    bool IsDone() const { return !m_Handle || m_Handle.done(); }
    void RethrowError() const {
        if (m_Handle && m_Handle.promise().error) std::rethrow_exception(m_Handle.promise().error);
    }

    bool await_ready() const { return IsDone(); }
    Handle await_suspend(Handle caller) {
        m_Handle.promise().suspension = caller.promise().suspension;
        m_Handle.promise().caller = caller;
        return m_Handle;
    }
    void await_resume() const { RethrowError(); }

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

}  // namespace engine
