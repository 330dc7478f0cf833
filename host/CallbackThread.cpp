/*
 * Runs posted work on one thread in the order it came in, with one mutex guarding the queue and
 * both flags. post wakes the worker, and the worker wakes drain once the queue has run dry.
 */
#include "host/CallbackThread.h"

// thread_ is the last member declared, so the mutex, queue and flags exist before run() starts to
// use them.
CallbackThread::CallbackThread() : thread_([this] { run(); }) {}

CallbackThread::~CallbackThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void CallbackThread::post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void CallbackThread::call(std::function<void()> work) {
    post(std::move(work));
    drain();
}

void CallbackThread::drain() {
    std::unique_lock lock(mutex_);
    // The worker takes work off the queue before it runs it, so an empty queue alone would let
    // drain return in the middle of the last piece; busy_ covers that gap.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void CallbackThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return; // stopping with nothing left to do
        }
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        work();
        lock.lock();
        busy_ = false;
        if (queue_.empty()) {
            idle_.notify_all();
        }
    }
}
