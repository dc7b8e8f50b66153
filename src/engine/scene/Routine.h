// Timed behaviour as coroutines. A component starts a routine, which runs at once up to its first wait
// and ends when the component's object is deactivated or destroyed.
//
// A routine outlives the call that made it: take its parameters by value, and write it as a function
// or method, never as a lambda with captures.
#pragma once

#include "engine/scene/Time.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tc {

struct RoutineTask;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            static std::coroutine_handle<> await_suspend(Frame done) noexcept { return done.promise().caller; }
        };

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        static std::suspend_always initial_suspend() { return {}; }
        static ReturnToCaller final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { fault = std::current_exception(); }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr fault;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    // Awaiting a routine runs it to its end as a part of the one that waits.
    static bool await_ready() { return false; }
    Frame await_suspend(Frame caller) const {
        frame_.promise().task = caller.promise().task;
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().fault) std::rethrow_exception(frame_.promise().fault);
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// What a routine waits for. Make one with the functions below.
struct [[nodiscard]] Wait {
    bool endOfFrame = false;
    TimeBase base = TimeBase::Game;
    double wakeTime = 0;
    std::function<bool()> condition = nullptr;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Frame frame);
    static void await_resume() {}
};

inline Wait nextFrame() { return {}; }
inline Wait endOfFrame() { return {.endOfFrame = true}; }
inline Wait seconds(float duration, TimeBase base = TimeBase::Game) {
    return {.base = base, .wakeTime = Time::now(base) + duration};
}
inline Wait realSeconds(float duration) { return seconds(duration, TimeBase::Real); }
/// Goes straight on when the condition already holds; otherwise tests it once a frame.
inline Wait until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

/// A started routine, for whoever may want to stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    bool running() const;
    void stop() const;

private:
    std::weak_ptr<RoutineTask> task_;
};

} // namespace tc
