#include "import/StepsAhead.h"

#include <exception>
#include <utility>

namespace tts::import {

StepsAhead::StepsAhead(const ImportContext& run, std::vector<Step> steps)
    : context_(run.carpetaSice, run.workFolder, run.host, report_) {
    context_.deferred = &effects_;
    context_.courseHours = run.courseHours;
    thread_ =
        std::thread([this, steps = std::move(steps)]() mutable { this->run(std::move(steps)); });
}

StepsAhead::~StepsAhead() {
    wait();
}

void StepsAhead::run(std::vector<Step> steps) {
    for (Step step : steps) {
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
    run.takeEffects(effects_);
}

} // namespace tts::import
