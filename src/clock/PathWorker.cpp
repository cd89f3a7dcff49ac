// The background thread and its list of paths to grow.
#include "clock/PathWorker.h"

#include <atomic>
#include <condition_variable>
#include <thread>
#include <vector>

namespace {

std::atomic<bool> inBackground{false};

struct Request {
    std::weak_ptr<PerturbedOrbit> path;
    const PerturbedOrbit* key;
    double jdTt;
};

struct Worker {
    std::mutex lock;
    std::condition_variable wake;
    std::vector<Request> pending; // one per path, its latest moment
    std::atomic<bool> stopping{false};
    std::thread thread;

    void run() {
        std::unique_lock<std::mutex> hold(lock);
        while (!stopping) {
            if (pending.empty()) {
                wake.wait(hold);
                continue;
            }
            Request next = pending.front();
            pending.erase(pending.begin());
            hold.unlock();
            if (std::shared_ptr<PerturbedOrbit> path = next.path.lock())
                path->extendTo(next.jdTt, &stopping);
            hold.lock();
        }
    }

    void ask(const std::shared_ptr<PerturbedOrbit>& path, double jdTt) {
        std::lock_guard<std::mutex> hold(lock);
        for (Request& r : pending)
            if (r.key == path.get()) {
                r.jdTt = jdTt;
                return;
            }
        pending.push_back({path, path.get(), jdTt});
        if (!thread.joinable())
            thread = std::thread([this] { run(); });
        wake.notify_one();
    }

    void stop() {
        {
            std::lock_guard<std::mutex> hold(lock);
            stopping = true;
            pending.clear();
        }
        wake.notify_one();
        if (thread.joinable())
            thread.join();
    }
};

// Never destroyed (its thread is joined by stopPathWorker or by the guard below).
Worker& worker() {
    static Worker* w = new Worker;
    return *w;
}

struct StopAtExit {
    ~StopAtExit() { stopPathWorker(); }
} stopAtExit;

} // namespace

void setPathsInBackground(bool on) {
    inBackground = on;
}

Vec3d placeOnPath(const std::shared_ptr<PerturbedOrbit>& path, double jdTt) {
    Vec3d place;
    if (path->storedPlace(jdTt, place))
        return place;
    if (!inBackground)
        return path->place(jdTt);
    worker().ask(path, jdTt);
    return keplerPosition(path->elements(), jdTt);
}

void stopPathWorker() {
    worker().stop();
}
