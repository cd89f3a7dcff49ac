// The ffmpeg run of a recording.
#include "record/VideoEncoder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

std::string findFfmpeg() {
    const char* path = getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        const std::string candidate = (folder.empty() ? "." : folder) + "/ffmpeg";
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return "";
}

std::vector<std::string> ffmpegArguments(const RecordingPlan& plan, long long frames) {
    char rate[32];
    snprintf(rate, sizeof(rate), "%.9g", plan.fps);
    std::vector<std::string> arguments = {"-hide_banner",
                                          "-loglevel",
                                          "error",
                                          "-nostdin",
                                          "-y",
                                          "-framerate",
                                          rate,
                                          "-start_number",
                                          "0",
                                          "-i",
                                          recordingFrameFolder(plan) + "/frame-%06d.png",
                                          "-vf",
                                          "pad=ceil(iw/2)*2:ceil(ih/2)*2",
                                          "-pix_fmt",
                                          "yuv420p"};
    if (plan.output == RecordingOutput::webm)
        arguments.insert(arguments.end(),
                         {"-c:v", "libvpx-vp9", "-crf", "31", "-b:v", "0", "-row-mt", "1"});
    else
        arguments.insert(arguments.end(),
                         {"-c:v", "libx264", "-crf", "18", "-movflags", "+faststart"});
    arguments.insert(arguments.end(), {"-frames:v", std::to_string(frames), plan.file});
    return arguments;
}

bool runFfmpeg(const std::string& program, const std::vector<std::string>& arguments,
               std::string& why) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    fflush(stdout);
    fflush(stderr);
    const pid_t child = fork();
    if (child < 0) {
        why = std::string("could not be started: ") + strerror(errno);
        return false;
    }
    if (child == 0) {
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) {
            why = std::string("could not be waited for: ") + strerror(errno);
            return false;
        }
    if (WIFSIGNALED(status)) {
        why = "was stopped by signal " + std::to_string(WTERMSIG(status));
        return false;
    }
    if (WEXITSTATUS(status) != 0) {
        why = WEXITSTATUS(status) == 127
                  ? "could not be run"
                  : "ended with exit code " + std::to_string(WEXITSTATUS(status));
        return false;
    }
    return true;
}
