// The run of --record: every frame drawn at an exact step of simulated and camera time, written
// as a PNG file, then made into a video by ffmpeg when the file asks for one.
#pragma once

#include "base/AppContext.h"
#include "record/RecordingPlan.h"

// Stops the engine's timer at 0 and hands the navigation a clock the recording sets, before the
// viewer is built: the animators and the camera then start from the same moment in every run.
void holdClocksForRecording(AppContext& context);

// Records the plan's frames from the moment jdUt at `rate` simulated seconds per second of video;
// while a tour plays, its steps set the date and the rate and every frame moves the clock on by
// one frame's step.
// The exit code: 0 when the frames (and the video, or the frames alone when ffmpeg is missing)
// were written, 1 when writing or ffmpeg failed or the window was closed; the frames written are
// kept and named on the terminal.
int recordVideo(AppContext& context, const RecordingPlan& plan, double jdUt, double rate);
