#pragma once

#include "import/ImportContext.h"

#include <functional>
#include <thread>
#include <vector>

namespace tts::import {

// Later steps run on a thread of their own while the run does the steps before them, on the
// other processor: what they do to the run (notices, result, report, new tables put in place)
// waits, in order, until the run reaches each of them. A failure ends the steps ahead there and
// is raised when the run reaches the step that failed. What the run never reaches (a step
// before failed) is dropped: the tables stay as they were.
//
// The steps ahead must not depend on what the steps before them do, except through
// ImportContext::pendingTable for one another's tables.
class StepsAhead {
public:
    using Step = void (*)(ImportContext&);

    // `before`, when given, runs on the thread before the steps: work the steps ahead share.
    StepsAhead(const ImportContext& run, std::vector<Step> steps,
               std::function<void()> before = {});
    ~StepsAhead(); // waits for the thread
    StepsAhead(const StepsAhead&) = delete;
    StepsAhead& operator=(const StepsAhead&) = delete;

    // Does what the next step ahead did, once the thread is done; raises its failure.
    void takeNext(ImportContext& run);

private:
    void run();
    void wait();

    ImportReport report_; // never read: the effects on the run's report are deferred
    ImportContext context_;
    std::vector<Step> steps_;
    std::function<void()> before_;
    DeferredEffects effects_;
    bool ran_ = false; // set by the thread before it does anything, read once it is joined
    std::thread thread_;
};

} // namespace tts::import
