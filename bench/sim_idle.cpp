// What a simulator program costs while nothing happens: each program runs in a fresh working
// folder on the dummy video driver (or the one SDL_VIDEODRIVER names, e.g. x11 with DISPLAY set), once without a project and once with a small compiled
// project, and after a second to settle the CPU time of the whole process over the measured
// span is printed beside the wall time, with the threads' wake-ups per second.
//
//   bench_sim_idle [--seconds N] [PROGRAM ...]
//
// Without programs it measures the two 800x480 programs. Run by hand; it is not a test.
#include "compiledwriter.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Sample {
    double cpuSeconds = 0;
    long long switches = 0;
};

// utime + stime of every thread of the process, and the context switches of its live threads.
bool sample(pid_t pid, Sample *out)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return false;
    const size_t close = line.rfind(')');
    if (close == std::string::npos)
        return false;
    std::istringstream fields(line.substr(close + 2));
    std::string f;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i) {
        if (i == 14)
            utime = std::stoull(f);
        else if (i == 15)
            stime = std::stoull(f);
    }
    out->cpuSeconds = double(utime + stime) / double(sysconf(_SC_CLK_TCK));
    out->switches = 0;
    const std::string taskDir = "/proc/" + std::to_string(pid) + "/task";
    if (DIR *d = opendir(taskDir.c_str())) {
        while (dirent *e = readdir(d)) {
            if (e->d_name[0] == '.')
                continue;
            std::ifstream status(taskDir + "/" + e->d_name + "/status");
            while (std::getline(status, line)) {
                if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                    line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                    out->switches += std::atoll(line.substr(line.find(':') + 1).c_str());
            }
        }
        closedir(d);
    }
    return true;
}

// Two screens of the program's size with background pictures, the second the start screen, and
// a Modbus link on COM1.
void writeProject(SimWorkDir &dir, int width, int height)
{
    SysParaWriter sys;
    sys.screenCount(2).startScreen(1).link(0, 1, 0, 32, 20);
    dir.write("compile/SysPara.dat", sys.image);
    PicLenWriter lengths(2);
    Bytes table;
    for (int sheet = 0; sheet < 2; ++sheet) {
        const Bytes entry = sheetEntry(0, 0, uint8_t(sheet), "Sheet" + std::to_string(sheet),
                                       uint16_t(width), uint16_t(height));
        table.insert(table.end(), entry.begin(), entry.end());
        const Bytes picture = lzoCompress(solidPicture(width, height, sheet ? 0x867F : 0x07E0));
        dir.append("compile/SheetPixel.dat", picture);
        lengths.sheetLen[size_t(sheet)] = uint32_t(picture.size());
    }
    dir.write("compile/SheetPara.dat", table);
    dir.write("compile/PicLenPara.dat", lengths.bytes());
    dir.write("compile/Curve.dat", curveFile(0, 0));
    dir.markProject();
}

// "Simulation_800x480_raw" -> 800, 480.
bool programSize(const std::string &program, int *width, int *height)
{
    const size_t at = program.rfind("Simulation_");
    return at != std::string::npos &&
           std::sscanf(program.c_str() + at, "Simulation_%dx%d", width, height) == 2;
}

bool measure(const std::string &program, bool withProject, double seconds)
{
    int width = 0, height = 0;
    if (!programSize(program, &width, &height)) {
        std::fprintf(stderr, "%s: not a simulator program name\n", program.c_str());
        return false;
    }
    SimWorkDir dir;
    dir.linkFont();
    if (withProject)
        writeProject(dir, width, height);

    setenv("TOLVANE_SIM_DEBUG", "1", 1);  // the start-up reports what it loaded
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = dir.path() + "/stderr.txt";
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), std::strerror(spawned));
        return false;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    Sample before, after;
    const auto start = std::chrono::steady_clock::now();
    const bool ok = sample(pid, &before);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const bool ok2 = sample(pid, &after);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!ok || !ok2) {
        std::fprintf(stderr, "%s: ended during the run\n", program.c_str());
        return false;
    }
    // The start-up reports "init end" only when it loaded a project.
    std::ifstream logFile(log);
    const std::string output((std::istreambuf_iterator<char>(logFile)),
                             std::istreambuf_iterator<char>());
    if ((output.find("init end") != std::string::npos) != withProject) {
        std::fprintf(stderr, "%s: the project %s\n", program.c_str(),
                     withProject ? "did not load" : "loaded unasked");
        return false;
    }
    const double cpu = after.cpuSeconds - before.cpuSeconds;
    const size_t folder = program.rfind('/', program.rfind('/') - 1);
    std::printf("%-44s %-10s wall %6.2f s  cpu %6.3f s  %5.2f %% of one core  %7.0f wake-ups/s\n",
                program.substr(folder == std::string::npos ? 0 : folder + 1).c_str(),
                withProject ? "project" : "no project", wall, cpu, 100.0 * cpu / wall,
                double(after.switches - before.switches) / wall);
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    double seconds = 10;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else  // each run works in a folder of its own
            programs.push_back(std::filesystem::absolute(argv[i]).string());
    }
    if (programs.empty())
        programs = {TVN_BENCH_DEFAULT_PROGRAMS};
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::printf("video driver %s, %.0f s a run\n", std::getenv("SDL_VIDEODRIVER"), seconds);
    bool ok = true;
    for (const std::string &program : programs)
        for (bool withProject : {false, true})
            ok = measure(program, withProject, seconds) && ok;
    return ok ? 0 : 1;
}
