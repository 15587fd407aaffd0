#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace hg::testing {

// The game's own program as a child process: its standard output is read line by line as it
// comes, its standard error goes to a file that can be read once it has ended.
struct ChildEnvironment {
    std::vector<std::string> unset;
    std::vector<std::string> set;  // "NAME=value"
    // Run as a user that permission bits bind, which root is not.
    bool plain_user = false;
};

class GameProcess {
public:
    using Environment = ChildEnvironment;

    GameProcess(const std::vector<std::string>& arguments, const std::filesystem::path& err_file,
                const Environment& environment = {})
        : err_file_(err_file) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) start(arguments, environment, out);
        close(out[1]);
        out_ = out[0];
    }
    ~GameProcess() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            wait();
        }
        if (out_ >= 0) close(out_);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }

    // The next line of standard output; none once the output has ended.
    std::optional<std::string> line() {
        while (true) {
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            char chunk[4096];
            const ssize_t got = read(out_, chunk, sizeof chunk);
            if (got <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }

    // Reads standard output up to a line that holds `text`; false when the output ends first.
    bool wait_for_line(std::string_view text) {
        while (auto next = line()) {
            lines_.push_back(*next);
            if (next->find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Every line read so far, and all the rest once the process has closed its output.
    std::vector<std::string> all_lines() {
        while (auto next = line()) lines_.push_back(*next);
        return lines_;
    }

    void signal(int number) const { kill(pid_, number); }

    // The exit code, or 128 + the signal that ended it.
    int wait() {
        if (status_) return *status_;
        int raw = 0;
        waitpid(pid_, &raw, 0);
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return *status_;
    }

    std::string err() const {
        std::ifstream in{err_file_};
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    [[noreturn]] void start(const std::vector<std::string>& arguments, const Environment& environment,
                            const int out[2]) const {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        const int err = open(err_file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(err, STDERR_FILENO);
        constexpr uid_t nobody = 65534;
        if (environment.plain_user && geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(126);
        for (const auto& name : environment.unset) unsetenv(name.c_str());
        for (const auto& pair : environment.set) putenv(const_cast<char*>(pair.c_str()));
        std::vector<char*> argv{const_cast<char*>(HG_HOLLOWGATE_BINARY)};
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(HG_HOLLOWGATE_BINARY, argv.data());
        _exit(127);
    }

    std::filesystem::path err_file_;
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    std::vector<std::string> lines_;
    std::optional<int> status_;
};

}  // namespace hg::testing
