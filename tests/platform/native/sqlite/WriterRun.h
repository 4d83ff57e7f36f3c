#pragma once

// The crash test's side of the writer child: the groups it writes and a run of it to kill.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bw::platform::native {

namespace fs = std::filesystem;

// The two groups the child writes, by the parity of the iteration.
inline const std::vector<std::string>& groupNames(long iteration) {
    static const std::vector<std::string> world = [] {
        std::vector<std::string> names;
        for (int slot = 1; slot <= 30; ++slot) {
            names.push_back("Level1SavedData" + std::to_string(slot));
        }
        return names;
    }();
    static const std::vector<std::string> options = {"SoundData", "CSwitchData"};
    return iteration % 2 == 0 ? world : options;
}

// A run of the child writer, its output read through a pipe.
class WriterRun {
public:
    WriterRun(const fs::path& file, int run) {
        int pipeEnds[2] = {-1, -1};
        if (pipe(pipeEnds) != 0) {
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            const std::string runText = std::to_string(run);
            execl(BW_RECORD_WRITER_CHILD, BW_RECORD_WRITER_CHILD, file.c_str(), runText.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        m_pipe = pipeEnds[0];
    }

    WriterRun(const WriterRun&) = delete;
    WriterRun& operator=(const WriterRun&) = delete;
    ~WriterRun() { close(m_pipe); }

    /// Kills the child and waits for it; whether SIGKILL was what ended it.
    bool kill() {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    /// Waits until the child has reported its first write (or ended).
    void awaitFirstWrite() {
        while (m_output.find('\n') == std::string::npos && readSome()) {
        }
    }

    /// The last iteration the child reported as written, or -1; read after kill().
    long lastReported() {
        while (readSome()) {
        }
        // A line cut by the kill does not count.
        const auto end = m_output.rfind('\n');
        if (end == std::string::npos) {
            return -1;
        }
        const auto start = m_output.rfind('\n', end - 1);
        return std::stol(m_output.substr(start == std::string::npos ? 0 : start + 1));
    }

private:
    bool readSome() {
        char buffer[4096];
        const ssize_t got = read(m_pipe, buffer, sizeof buffer);
        if (got <= 0) {
            return false;
        }
        m_output.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t m_pid = -1;
    int m_pipe = -1;
    std::string m_output;
};

}  // namespace bw::platform::native
