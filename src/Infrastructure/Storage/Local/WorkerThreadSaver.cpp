/*
 * Hands profile records from the main thread to a worker thread that writes them, and keeps the
 * newest one until a write succeeds. Save stores the record and has an attempt requested at the
 * frame's end; the worker takes the request, writes without holding the lock and then drops the
 * record if it is still the newest. The pending record, the due flag and the busy marker are
 * shared under the mutex, while the retry and the held attempt belong to the main thread.
 */
#include "Infrastructure/Storage/Local/WorkerThreadSaver.h"

#include "Quandrel.Core/Threading/WorkerThread.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

// The thread starts here and uses the other members at once, so it has to stay the last one
// declared.
WorkerThreadSaver::WorkerThreadSaver(Write write, Ref<IQdLogger> logger, TimeSpan retryDelay)
    : write(std::move(write)), logger(std::move(logger)), retryDelay(retryDelay), thread([this](const std::stop_token& stop) {
          WorkerThread::Begin("WorkerThreadSaver");
          Worker(stop);
      }) {}

void WorkerThreadSaver::Save(Ref<UserProfileDto> dto) {
    // The line is made only when it is written, since a save runs in the frame that changes the profile.
    if (logger->Takes(LogSeverity::Debug)) {
        logger->Debug(Format("*** Save requested. {0}", dto->AppVersion()));
    }
    // After Stop there is no worker to share the record with, so no lock is taken. A record that
    // fails here stays pending for Flush to return.
    if (!thread.joinable()) {
        pendingDto = Save_OnWorkerThread(*dto) ? nullptr : dto;
        return;
    }

    {
        const std::lock_guard lock(mutex);
        pendingDto = std::move(dto);
    }
    // Several saves in one frame share one held attempt, which finds only the last record. The
    // lock above is released first, because the callback may run at once and takes it again.
    if (!std::exchange(isAttemptHeld, true)) {
        // Outside a frame, at once.
        heldAttempt = MainThread::AtFrameEnd([this] {
            isAttemptHeld = false;
            const std::lock_guard lock(mutex);
            RequestAttempt();
        });
    }
    ScheduleRetry();
}

// Flush blocks the main thread, so it cannot wait for the frame's end to make the request.
void WorkerThreadSaver::HandOverAttempt() {
    if (WithdrawHeldAttempt()) {
        const std::lock_guard lock(mutex);
        RequestAttempt();
    }
}

bool WorkerThreadSaver::WithdrawHeldAttempt() {
    if (!std::exchange(isAttemptHeld, false)) {
        return false;
    }
    heldAttempt.Complete();
    return true;
}

Ref<UserProfileDto> WorkerThreadSaver::Flush() {
    HandOverAttempt();
    std::unique_lock lock(mutex);
    // An attempt under way may have begun before what the caller changed, such as the disk freed: one more follows it, which
    // finds nothing to do if that one succeeded.
    const bool wasIdle = !busy;
    const bool isAttempted = pendingDto && thread.joinable();
    if (isAttempted) {
        RequestAttempt();
    }
    changed.wait(lock, [this] { return !busy; });
    Ref<UserProfileDto> unwritten = pendingDto;
    lock.unlock();
    if (isAttempted && wasIdle && unwritten) {
        ScheduleRetry();
    }
    return unwritten;
}

void WorkerThreadSaver::Discard() {
    retry.Complete();
    WithdrawHeldAttempt();
    std::unique_lock lock(mutex);
    // A write under way holds its own reference and finishes. If it fails, the record does not
    // come back.
    pendingDto = nullptr;
    changed.wait(lock, [this] { return !busy; });
}

void WorkerThreadSaver::Stop() {
    Flush();
    // Comes after Flush, which may have scheduled a new retry.
    retry.Complete();
    // Assigning an empty jthread requests the stop and joins the worker. From then on joinable()
    // is false, which Save, Flush and Retry check.
    thread = {};
}

void WorkerThreadSaver::RequestAttempt() {
    isAttemptDue = true;
    if (!busy) {
        busy.emplace();
    }
    changed.notify_all();
}

void WorkerThreadSaver::ScheduleRetry() {
    retry.Complete();
    retry = MainThread::PostAfter(retryDelay, [this] { Retry(); });
}

void WorkerThreadSaver::Retry() {
    {
        const std::lock_guard lock(mutex);
        if (!pendingDto || !thread.joinable()) {
            return;
        }
        // One that is under way when the delay ends is followed by another, which finds nothing to do if it succeeded.
        RequestAttempt();
    }
    ScheduleRetry();
}

void WorkerThreadSaver::Worker(const std::stop_token& stop) {
    logger->Debug(Format("**** Worker  {0}", !stop.stop_requested()));

    std::unique_lock lock(mutex);
    while (true) {
        logger->Debug("**** Worker  waiting");
        changed.wait(lock, stop, [this] { return isAttemptDue; });
        logger->Debug("**** Worker  waiting ended");
        if (stop.stop_requested()) {
            break;
        }

        // Cleared before the write, so that a request made during it is seen afterwards and leads
        // to another round.
        isAttemptDue = false;
        if (const auto dto = pendingDto) {
            lock.unlock();
            logger->Debug(Format("**** Worker  dto is not null  {0}", dto->AppVersion()));
            const bool isWritten = Save_OnWorkerThread(*dto);
            lock.lock();
            // If record B was saved while A was being written, pendingDto is B and must stay for
            // its own attempt.
            if (isWritten && pendingDto == dto) {
                pendingDto = nullptr;
            }
        } else {
            logger->Debug("**** Worker  dto is null");
        }

        // While another attempt is due the marker stays, so Flush keeps waiting for that one too.
        if (!isAttemptDue) {
            busy.reset();
            changed.notify_all();
        }
    }

    busy.reset();
    logger->Debug("**** Worker exited");
}

// Turns a failed write into false, so that the exception does not leave the worker's thread
// function and end the program.
bool WorkerThreadSaver::Save_OnWorkerThread(const UserProfileDto& dto) const {
    logger->Debug(Format("*** Save_OnWorkerThread. {0}", dto.AppVersion()));
    try {
        write(dto);
        return true;
    } catch (const SaveUserProfileException&) {
        // The step that failed has logged its error.
        logger->Debug(Format("*** Save_OnWorkerThread  SaveUserProfileException. {0}", dto.AppVersion()),
                      {Arg::Exception(std::current_exception())});
    } catch (const std::exception&) {
        logger->Error("Unable to save UserProfile on worker thread.", std::current_exception());
    }
    return false;
}

} // namespace Quandrel::Games::Vtx::Infrastructure
