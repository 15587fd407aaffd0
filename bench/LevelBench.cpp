#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Play.h"

namespace {

using namespace hg;
using Stopwatch = std::chrono::steady_clock;

double seconds_since(Stopwatch::time_point start) {
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

// A fresh data folder, as on a first start, removed afterwards.
class DataDir {
public:
    DataDir() {
        std::random_device entropy;
        path_ = std::filesystem::temp_directory_path() / ("hollowgate-bench-" + std::to_string(entropy()));
        std::filesystem::create_directories(path_);
    }
    ~DataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The game program in a process of its own, its standard output read through a pipe.
class GameProcess {
public:
    // Traced, it stops as it exits, while its memory can still be read.
    GameProcess(const std::vector<std::string>& options, bool traced) {
        std::vector<std::string> arguments{HG_HOLLOWGATE_BINARY};
        arguments.insert(arguments.end(), options.begin(), options.end());
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) become_game(arguments, pipe_ends, traced);
        close(pipe_ends[1]);
        output_ = fdopen(pipe_ends[0], "r");
    }
    ~GameProcess() { std::fclose(output_); }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool read_line(std::string& line) {
        char buffer[512];
        if (!std::fgets(buffer, sizeof buffer, output_)) return false;
        line = buffer;
        return true;
    }

    // Waits for a traced process to end; its peak resident memory, in megabytes.
    double peak_megabytes() {
        int status = 0;
        waitpid(pid_, &status, 0);
        ptrace(PTRACE_SETOPTIONS, pid_, nullptr, PTRACE_O_TRACEEXIT);
        double peak = 0.0;
        ptrace(PTRACE_CONT, pid_, nullptr, nullptr);
        while (waitpid(pid_, &status, 0) == pid_ && WIFSTOPPED(status)) {
            const int pass_on = WSTOPSIG(status) == SIGTRAP ? 0 : WSTOPSIG(status);
            if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) peak = high_water_megabytes();
            ptrace(PTRACE_CONT, pid_, nullptr, pass_on);
        }
        check(status);
        return peak;
    }

    // Reads the rest of its output and waits for it to end.
    void wait() {
        for (std::string rest; read_line(rest);) {
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        check(status);
    }

private:
    [[noreturn]] static void become_game(std::vector<std::string>& arguments, const int pipe_ends[2],
                                         bool traced) {
        if (traced) ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        dup2(pipe_ends[1], STDOUT_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        close(pipe_ends[0]);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(argv.front(), argv.data());
        _exit(127);
    }

    double high_water_megabytes() const {
        std::ifstream status{"/proc/" + std::to_string(pid_) + "/status"};
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
        return 0.0;
    }

    static void check(int status) {
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the game failed");
    }

    pid_t pid_ = 0;
    std::FILE* output_ = nullptr;
};

// Simulated frames of a level while the autopilot plays it, the level being the benchmark's
// argument.
void level_frames(benchmark::State& state, Constants::GAME_MODE mode) {
    bench::LevelPlay play{mode, static_cast<int>(state.range(0)), true};
    play.until_guards_awake();
    for (auto _ : state) play.frame();
}

// One simulated frame of a riot level while the autopilot fights its guards: physics, the
// guards' decisions and sight rays, navigation, animators and the HUD together.
void BM_RiotLevelFrame(benchmark::State& state) { level_frames(state, Constants::GAME_MODE::RIOT); }
BENCHMARK(BM_RiotLevelFrame)->Arg(1)->Arg(10)->Iterations(600)->Unit(benchmark::kMicrosecond);

// One simulated frame of an escape level: the riot frame's work plus the partners, the fences,
// the cameras and the puzzle objects of the office prison. The busiest levels: the most guards,
// both partners, fences and cameras.
void BM_EscapeLevelFrame(benchmark::State& state) { level_frames(state, Constants::GAME_MODE::ESCAPE); }
BENCHMARK(BM_EscapeLevelFrame)->Arg(22)->Arg(24)->Iterations(600)->Unit(benchmark::kMicrosecond);

// The autopilot plays the last riot level of the first episode to its end, headless. One play
// takes a fraction of a second, so a few are run and their median read on a noisy machine.
void autopilot_riot_level_10(benchmark::State& state) {
    for (auto _ : state) {
        bench::LevelPlay play{Constants::GAME_MODE::RIOT, 10, true};
        const auto began = Stopwatch::now();
        std::optional<std::string> outcome;
        while (!outcome) outcome = play.frame();
        const double wall = seconds_since(began);
        state.counters["simulated_s_per_s"] = play.engine.clock().seconds() / wall;
        state.SetLabel(*outcome);
    }
}
BENCHMARK(autopilot_riot_level_10)->Iterations(1)->Repetitions(5)->Unit(benchmark::kSecond);

// From starting the program on a first run to its line for the menu scene.
void startup_to_menu(benchmark::State& state) {
    for (auto _ : state) {
        DataDir data;
        const auto began = Stopwatch::now();
        GameProcess game{{"--headless", "--data-dir", data.path().string(), "--seconds", "0.2"}, false};
        for (std::string line; game.read_line(line);)
            if (line.starts_with("scene \"Menu\"")) break;
        state.SetIterationTime(seconds_since(began));
        game.wait();
    }
}
BENCHMARK(startup_to_menu)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The peak resident memory of the game playing the last riot level headless.
void peak_memory_of_level_run(benchmark::State& state) {
    for (auto _ : state) {
        DataDir data;
        GameProcess game{{"--headless", "--data-dir", data.path().string(), "--seed", "7", "--mode", "riot",
                          "--level", "10", "--autoplay"},
                         true};
        state.counters["peak_MB"] = game.peak_megabytes();
    }
}
BENCHMARK(peak_memory_of_level_run)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
