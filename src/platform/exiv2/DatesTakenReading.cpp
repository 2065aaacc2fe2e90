/*
 * Runs a date reader over a list of names on a detached thread that shares one State with its
 * owner. The thread alone touches the dates until it sets finished under the mutex; only then does
 * take() move them out.
 */
#include "platform/exiv2/DateTaken.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

struct DatesTakenReading::State {
    NameList names;
    DateReader dateOf;
    Dates dates;
    std::atomic<std::size_t> read = 0;
    std::atomic<bool> finished = false;
    std::atomic<bool> abandoned = false;
    std::mutex mutex;
    std::condition_variable ended;
};

DatesTakenReading::DatesTakenReading(NameList names, DateReader dateOf)
    : state_(std::make_shared<State>())
{
    state_->names = std::move(names);
    state_->dateOf = std::move(dateOf);
    // Sized before the thread starts, so each slot begins as nothing and a name without a date is
    // simply skipped.
    state_->dates.resize(state_->names.size());
    // Detached: the thread holds the state as long as it runs, and nobody waits for its end
    // but take().
    std::thread([state = state_] {
        std::string name;
        for (std::size_t at = 0;
             at < state->names.size() && !state->abandoned.load(std::memory_order_relaxed); ++at) {
            name.assign(state->names[at]);
            if (const std::optional<DateTaken> taken = state->dateOf(name)) {
                state->dates[at] = taken->time;
            }
            // Relaxed, as this count only shows progress and publishes no dates.
            state->read.store(at + 1, std::memory_order_relaxed);
        }
        // Without the lock, the notification could fall between take()'s check and its wait, and
        // take() would sleep on.
        const std::lock_guard lock(state->mutex);
        state->finished.store(true, std::memory_order_release);
        state->ended.notify_all();
    }).detach();
}

DatesTakenReading::~DatesTakenReading()
{
    state_->abandoned.store(true, std::memory_order_relaxed);
}

std::size_t DatesTakenReading::filesRead() const noexcept
{
    return state_->read.load(std::memory_order_relaxed);
}

bool DatesTakenReading::finished() const noexcept
{
    return state_->finished.load(std::memory_order_acquire);
}

const NameList& DatesTakenReading::names() const noexcept
{
    return state_->names;
}

DatesTakenReading::Dates DatesTakenReading::take()
{
    std::unique_lock lock(state_->mutex);
    state_->ended.wait(lock, [this] { return state_->finished.load(std::memory_order_acquire); });
    // Leaves the shared vector empty, so a second call returns at once with no dates.
    return std::move(state_->dates);
}
