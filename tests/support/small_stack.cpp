/*
 * Runs work on a thread of its own through pthreads, since std::thread offers no way to choose the
 * stack size.
 */
#include "support/small_stack.h"

#include <pthread.h>

#include <exception>
#include <stdexcept>

namespace QuorvaneFilters::Testing {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kFrameGrowth = 4;
#else
constexpr std::size_t kFrameGrowth = 1;
#endif

// Lives in RunOnStack's frame and only refers to the work; the join there keeps both alive until
// the thread is done.
struct Job {
    const std::function<void()>& work;
    std::exception_ptr failure = nullptr;
};

void* RunJob(void* address) {
    Job& job = *static_cast<Job*>(address);
    // An exception that left the thread's function would end the whole program, so it is kept for
    // the caller.
    try {
        job.work();
    } catch (...) {
        job.failure = std::current_exception();
    }
    return nullptr;
}

}  // namespace

void RunOnStack(std::size_t stackSize, const std::function<void()>& work) {
    Job job = {work};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_t thread;
    // A size the system refuses, such as one below its minimum, means no thread is created and
    // there is nothing to join.
    const bool started = pthread_attr_setstacksize(&attributes, stackSize * kFrameGrowth) == 0 &&
                         pthread_create(&thread, &attributes, RunJob, &job) == 0;
    pthread_attr_destroy(&attributes);
    if (!started)
        throw std::runtime_error("The thread could not be started.");
    pthread_join(thread, nullptr);
    if (job.failure)
        std::rethrow_exception(job.failure);
}

}  // namespace QuorvaneFilters::Testing
