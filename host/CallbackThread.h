#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// The host's own thread, on which it calls the library's native callbacks the way the
// phone's Java side does. `call` waits until the callback has returned, so that runs stay
// reproducible frame by frame while the callbacks still cross threads.
class CallbackThread {
public:
    CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;
    ~CallbackThread();

    void call(std::function<void()> work);
    // Queues work without waiting (used to race the frame thread in tests).
    void post(std::function<void()> work);
    // Waits until everything posted so far has run.
    void drain();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
