/*
 * Pins when work put off to the end of a frame runs, by letting each piece append a letter to a
 * trace. Inside a frame on the main thread it waits for EndFrame; elsewhere it runs at once, and a
 * frame left open is finished by the next BeginFrame or by Clear. The last test asks the same of
 * jobs that run on a writer's own thread.
 */
#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Support/MainLoop.h"
#include "Quandrel.Core/Threading/OrderedWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace Quandrel {
namespace {

TEST(AtFrameEndTest, RunsWhereTheFrameEndsInTheOrderGivenAndAtOnceOffTheMainThreadOrOutsideAFrame) {
    const Testing::MainLoop loop;
    std::string trace;
    const auto note = [&trace](char step) { return [&trace, step] { trace += step; }; };

    MainThread::AtFrameEnd(note('o'));
    MainThread::BeginFrame();
    MainThread::AtFrameEnd(note('a'));
    const CompleteToken withdrawn = MainThread::AtFrameEnd(note('x'));
    MainThread::AtFrameEnd([&] {
        trace += 'b';
        MainThread::AtFrameEnd(note('c')); // the frame has ended
    });
    // Completing the token takes the callback back, which is why x appears in no trace.
    withdrawn.Complete();
    // Joined at once, so the other thread's write to the trace is over before it is read.
    std::thread([&] { MainThread::AtFrameEnd(note('t')); }).join();
    EXPECT_EQ(trace, "ot");

    MainThread::EndFrame();
    EXPECT_EQ(trace, "otabc");
    MainThread::EndFrame();
    EXPECT_EQ(trace, "otabc") << "each runs once";
}

TEST(AtFrameEndTest, WhatAFrameThatDidNotEndLeftRunsAsTheNextBeginsOrAtAClear) {
    const Testing::MainLoop loop;
    std::string trace;

    MainThread::BeginFrame();
    MainThread::AtFrameEnd([&] { trace += 'a'; });
    MainThread::BeginFrame();
    EXPECT_EQ(trace, "a");
    MainThread::AtFrameEnd([&] { trace += 'b'; });
    MainThread::Clear();
    EXPECT_EQ(trace, "ab");
    MainThread::AtFrameEnd([&] { trace += 'c'; });
    EXPECT_EQ(trace, "abc") << "a clear ends the frame";
}

TEST(AtFrameEndTest, AWritersJobsPutOffToTheFramesEndKeepTheirOrderAndWaitingForThemHandsThemOver) {
    const Testing::MainLoop loop;
    OrderedWriter writer("writer");
    std::string trace; // written on the writer's thread, read after a flush

    MainThread::BeginFrame();
    writer.PostAfterFrame([&] { trace += 'a'; });
    // An ordinary post must not overtake the job put off before it, so b runs after a.
    writer.Post([&] { trace += 'b'; });
    writer.PostAfterFrame([&] { trace += 'c'; });
    writer.Flush(); // within the frame
    EXPECT_EQ(trace, "abc");

    writer.PostAfterFrame([&] { trace += 'd'; });
    // Hands over d although the frame is still open; e, posted after it, must still follow it.
    writer.HandOver();
    writer.PostAfterFrame([&] { trace += 'e'; });
    MainThread::EndFrame();
    writer.Flush();
    EXPECT_EQ(trace, "abcde");

    writer.PostAfterFrame([&] { trace += 'f'; }); // outside a frame
    writer.Flush();
    EXPECT_EQ(trace, "abcdef");
    EXPECT_FALSE(OutstandingWork::Any());
}

} // namespace
} // namespace Quandrel
