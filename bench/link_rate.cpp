// How fast the link engine polls a Modbus RTU PLC: one libmodbus slave on a pseudo-terminal pair
// is polled first by the simulator's own link engine (the online simulator running a screen of
// N word and N bit addresses through the delivered Modbus driver) and then, on the same line, by
// a libmodbus master reading the same addresses in a loop. Requests per second of both and their
// ratio are printed for each rate and N.
//
// A pseudo-terminal carries bytes at once whatever its rate, so the master also runs paced: after
// each request it waits out the time its frames would take on the wire at the rate (start, data,
// parity and stop bits of every byte of the request and the reply, and the 3.5-character silence
// before each frame). The engine is measured on the unpaced line; the reference it is held to is
// the lesser of the paced master and one request per link turn of the shortest period (12 ticks
// of 2 ms: 41.7 requests per second).
//
//   bench_link_rate [--seconds S] [--counts 1,10,50] [--bauds 9600,115200]
//
// Run by hand; it is not a test.
#include "compiledwriter.h"
#include "itemrecord.h"
#include "linebridge.h"
#include "modbusslave.h"
#include "onlinerun.h"
#include "projectload.h"

#include <modbus.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPeriodTicks = 12;     // the shortest period a link runs with
constexpr double kTickSeconds = 0.002;
constexpr uint32_t kTimeoutTicks = 500;
constexpr int kWordStep = 10;        // word addresses D0, D10, ...: no two share a read
constexpr int kBitStep = 16;         // bit addresses X0, X16, ...
constexpr int kWordBase = 40000;     // the Modbus register of D0 in the driver's map

int baudIndex(int baud)
{
    static const int rates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 187500, 230400};
    for (int i = 0; i < 10; ++i)
        if (rates[i] == baud)
            return i;
    return 3;
}

Bytes numericDisplay(int index, uint32_t address)
{
    Bytes r(ITEM_RECORD_SIZE, 0);
    r[0] = KIND_NUMERIC;
    putU16(r, 4, uint16_t((index % 4) * 110));
    putU16(r, 6, uint16_t((index / 4 % 8) * 32));
    putU16(r, 8, 100);
    putU16(r, 10, 30);
    putU16(r, 182, 16);
    putU16(r, 184, 5);
    putU16(r, 188, 1);  // unsigned 16-bit
    r[260] = 1;         // COM1
    r[261] = 'D';
    r[262] = 1;
    putU32(r, 268, address);
    return r;
}

// The online simulator on a project whose screen reads n words and n bits of the Modbus slave.
class Simulator {
public:
    Simulator(const std::string &port, int baud, int n)
    {
        OnlineProject project;
        project.period = kPeriodTicks;
        project.timeoutTicks = kTimeoutTicks;
        project.baudIndex = uint8_t(baudIndex(baud));
        project.retries = 3;
        for (int i = 0; i < n; ++i) {
            project.items.push_back(numericDisplay(i, uint32_t(kWordStep * i)));
            project.plan.push_back(onlinePlanEntry('D', 1, uint32_t(kWordStep * i)));
            project.plan.push_back(onlinePlanEntry('X', 1, uint32_t(kBitStep * i)));
        }
        project.write(dir);
        run.start(dir, port, TVN_DRIVER_DIR);
    }

private:
    SimWorkDir dir;
    OnlineRun run;
};

double engineRate(LineBridge &line, ModbusSlave &slave, int baud, int n, double seconds)
{
    Simulator sim(line.simulatorPath(), baud, n);
    const int before = slave.requests();
    // The link starts after its start wait; measuring begins with its polling.
    if (!waitFor([&] { return slave.requests() > before + 2 * n; }, 15000)) {
        std::fprintf(stderr, "the link engine does not poll the slave\n");
        return 0;
    }
    const int first = slave.requests();
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const int last = slave.requests();
    const double span = std::chrono::duration<double>(Clock::now() - start).count();
    return double(last - first) / span;
}

// Seconds a frame of `bytes` takes on the wire after the silence that goes before it.
double wireSeconds(int bytes, int baud)
{
    const double bitsPerChar = 10.0;  // start, 8 data bits, no parity, 1 stop bit
    return (bytes + 3.5) * bitsPerChar / baud;
}

struct MasterRates {
    double paced = 0;
    double unpaced = 0;
};

double masterRun(const std::string &port, int baud, int n, double seconds, bool paced)
{
    modbus_t *ctx = modbus_new_rtu(port.c_str(), baud, 'N', 8, 1);
    if (!ctx)
        return 0;
    modbus_set_slave(ctx, 1);
    modbus_set_response_timeout(ctx, 1, 0);
    if (modbus_connect(ctx) != 0) {
        std::fprintf(stderr, "modbus_connect: %s\n", modbus_strerror(errno));
        modbus_free(ctx);
        return 0;
    }
    // A register read: 8 bytes out, 7 back; a read of 8 coils: 8 out, 6 back.
    const double wordWire = wireSeconds(8, baud) + wireSeconds(7, baud);
    const double bitWire = wireSeconds(8, baud) + wireSeconds(6, baud);
    uint16_t reg = 0;
    uint8_t bits[8];
    long done = 0;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    auto pace = [&](double wire) {
        if (paced)
            std::this_thread::sleep_for(std::chrono::duration<double>(wire));
    };
    while (Clock::now() < end) {
        for (int i = 0; i < n && Clock::now() < end; ++i) {
            if (modbus_read_registers(ctx, kWordBase + kWordStep * i, 1, &reg) == 1)
                ++done;
            pace(wordWire);
            if (modbus_read_bits(ctx, kBitStep * i, 8, bits) == 8)
                ++done;
            pace(bitWire);
        }
    }
    const double span = std::chrono::duration<double>(Clock::now() - start).count();
    modbus_close(ctx);
    modbus_free(ctx);
    return double(done) / span;
}

std::vector<int> listOf(const char *text)
{
    std::vector<int> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty())
            out.push_back(std::atoi(item.c_str()));
    return out;
}

}  // namespace

int main(int argc, char **argv)
{
    double seconds = 10;
    std::vector<int> counts{1, 10, 50};
    std::vector<int> bauds{9600, 115200};
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seconds") == 0)
            seconds = std::atof(argv[i + 1]);
        else if (std::strcmp(argv[i], "--counts") == 0)
            counts = listOf(argv[i + 1]);
        else if (std::strcmp(argv[i], "--bauds") == 0)
            bauds = listOf(argv[i + 1]);
    }
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    const double turnCap = 1.0 / (kPeriodTicks * kTickSeconds);
    std::printf("%7s %3s %10s %10s %10s %10s %7s\n", "baud", "N", "engine/s", "master/s",
                "unpaced/s", "reference", "ratio");
    for (int baud : bauds) {
        for (int n : counts) {
            LineBridge line;
            if (!line.ok()) {
                std::fprintf(stderr, "no pseudo-terminals\n");
                return 1;
            }
            ModbusSlave slave(line.peerPath(), 1);
            if (!slave.start()) {
                std::fprintf(stderr, "%s\n", slave.error().c_str());
                return 1;
            }
            const double engine = engineRate(line, slave, baud, n, seconds);
            const double paced = masterRun(line.simulatorPath(), baud, n, seconds, true);
            const double unpaced = masterRun(line.simulatorPath(), baud, n, seconds, false);
            const double reference = paced < turnCap ? paced : turnCap;
            std::printf("%7d %3d %10.1f %10.1f %10.1f %10.1f %7.2f\n", baud, n, engine, paced, unpaced,
                        reference, reference > 0 ? engine / reference : 0.0);
            std::fflush(stdout);
        }
    }
    return 0;
}
