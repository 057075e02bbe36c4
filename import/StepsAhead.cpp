#include "import/StepsAhead.h"

#include <exception>
#include <system_error>
#include <utility>

namespace tts::import {

StepsAhead::StepsAhead(const ImportContext& run, std::vector<Step> steps,
                       std::function<void()> before)
    : context_(run.carpetaSice, run.workFolder, run.host, report_), steps_(std::move(steps)),
      before_(std::move(before)) {
    context_.deferred = &effects_;
    context_.courseHours = run.courseHours;
    try {
        thread_ = std::thread([this] { this->run(); });
    } catch (const std::system_error&) {
        // No thread to be had: the steps run when the run reaches the first of them.
    }
}

StepsAhead::~StepsAhead() {
    wait();
}

void StepsAhead::run() {
    ran_ = true;
    if (before_)
        before_(); // never fails: what it shares keeps its own failures
    for (Step step : steps_) {
        try {
            step(context_);
        } catch (...) {
            effects_.push_back(
                {DeferredEffect::Kind::Failure, {}, {}, {}, std::current_exception()});
            return;
        }
        effects_.push_back({DeferredEffect::Kind::StepEnd});
    }
}

void StepsAhead::wait() {
    if (thread_.joinable())
        thread_.join();
}

void StepsAhead::takeNext(ImportContext& run) {
    wait();
    if (!ran_)
        this->run();
    run.takeEffects(effects_);
}

} // namespace tts::import
