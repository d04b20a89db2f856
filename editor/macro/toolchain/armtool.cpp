// The panel's compiler, linker and image converter as the macro makefiles call them: one
// program, installed under the names armcc, armlink and fromelf, that maps each call onto the
// GNU cross tools for the panel's ARM920T. Every tool is started with an argument list, never
// through a shell.
//
//   armcc   [-O0|-O2] [-g+] [-cpu ARM920T] -c [out.o] in.c
//   armlink -ro-base A -rw-base B -entry E [-map] [-symbols] [-list map] [-libpath dir]
//           inputs... -o out(.axf|.bin)
//   fromelf [-c] -bin -output out.bin in.axf

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifndef TVN_ARM_GCC
#error "TVN_ARM_GCC names the cross compiler"
#endif
#ifndef TVN_ARM_OBJCOPY
#error "TVN_ARM_OBJCOPY names the cross objcopy"
#endif

namespace {

const char *const kCpuFlags[] = {"-mcpu=arm920t", "-marm", "-mfloat-abi=soft"};

int runTool(const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }
    if (pid == 0) {
        execv(argv[0], argv.data());
        std::perror(argv[0]);
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

bool endsWith(const std::string &s, const char *suffix)
{
    const size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

std::string baseName(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string stem(const std::string &path)
{
    const std::string base = baseName(path);
    const size_t dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

// A work file beside the outputs, named after this process so that nothing else uses it.
std::string workFile(const char *tool, const char *suffix)
{
    return std::string(".") + tool + "-" + std::to_string(getpid()) + suffix;
}

// The source as written in the editor names its headers with backslashes; the copy that is
// compiled uses "/" in its #include lines and tells the compiler the original file name, so
// that its messages name the macro's own file and lines.
bool writeSourceCopy(const std::string &source, const std::string &copy)
{
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "armcc: cannot open %s\n", source.c_str());
        return false;
    }
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out << "#line 1 \"" << baseName(source) << "\"\n";
    std::string line;
    while (std::getline(in, line)) {
        size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line.compare(first, 1, "#") == 0) {
            const size_t word = line.find_first_not_of(" \t", first + 1);
            if (word != std::string::npos && line.compare(word, 7, "include") == 0)
                for (char &c : line)
                    if (c == '\\')
                        c = '/';
        }
        out << line << '\n';
    }
    return bool(out);
}

int armcc(const std::vector<std::string> &args)
{
    std::vector<std::string> cmd{TVN_ARM_GCC};
    for (const char *f : kCpuFlags)
        cmd.emplace_back(f);
    std::string source, object;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (a == "-cpu") {
            ++i; // the processor is always the panel's
        } else if (a == "-g+") {
            cmd.emplace_back("-g");
        } else if (a == "-c" || a == "-O0" || a == "-O1" || a == "-O2" || a == "-O3") {
            cmd.push_back(a);
        } else if (endsWith(a, ".o")) {
            object = a;
        } else if (endsWith(a, ".c")) {
            source = a;
        } else {
            std::fprintf(stderr, "armcc: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (source.empty()) {
        std::fprintf(stderr, "armcc: no source file\n");
        return 2;
    }
    if (object.empty())
        object = stem(source) + ".o";
    const std::string copy = workFile("armcc", ".c");
    if (!writeSourceCopy(source, copy)) {
        std::remove(copy.c_str());
        return 1;
    }
    for (const char *f : {"-ffunction-sections", "-fdata-sections", "-fno-common", "-I."})
        cmd.emplace_back(f);
    cmd.insert(cmd.end(), {copy, "-o", object});
    const int rc = runTool(cmd);
    std::remove(copy.c_str());
    return rc;
}

// Code from the read-only base, the entry function first; the read-write data runs at its
// own base and is loaded right behind the code, so a raw image is code followed by data.
std::string linkerScript(const std::string &roBase, const std::string &rwBase)
{
    std::ostringstream s;
    s << "SECTIONS\n{\n"
      << "  .text " << roBase << " : {\n"
      << "    KEEP(*(.text.Macro_Entry))\n"
      << "    *(.text .text.* .glue_7 .glue_7t .vfp11_veneer .v4_bx)\n"
      << "    *(.rodata .rodata.*)\n"
      << "    . = ALIGN(4);\n"
      << "  }\n"
      << "  .ARM.exidx : { *(.ARM.exidx* .gnu.linkonce.armexidx.*) }\n"
      << "  __code_end = .;\n"
      << "  .data " << rwBase << " : AT(__code_end) { *(.data .data.*) . = ALIGN(4); }\n"
      << "  .bss (NOLOAD) : { *(.bss .bss.* COMMON) . = ALIGN(4); }\n"
      << "  PROVIDE(end = .);\n  PROVIDE(_end = .);\n"
      << "  /DISCARD/ : { *(.comment) *(.ARM.attributes) }\n"
      << "}\n";
    return s.str();
}

int objcopyBinary(const std::string &elf, const std::string &bin)
{
    return runTool({TVN_ARM_OBJCOPY, "-O", "binary", elf, bin});
}

// Whether the linker's map names the symbol as a whole word: the C library's number
// formatter and reader are linked in only for a macro that formats or reads.
bool listsSymbol(const std::string &mapFile, const std::string &symbol)
{
    std::ifstream in(mapFile, std::ios::binary);
    std::string line;
    auto identifier = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    while (std::getline(in, line)) {
        for (size_t at = line.find(symbol); at != std::string::npos; at = line.find(symbol, at + 1)) {
            const size_t end = at + symbol.size();
            if ((at == 0 || !identifier(line[at - 1])) && (end == line.size() || !identifier(line[end])))
                return true;
        }
    }
    return false;
}

int armlink(const std::vector<std::string> &args)
{
    std::string roBase = "0", rwBase, entry, map, output;
    std::vector<std::string> libPaths, inputs;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "-ro-base" && hasValue) {
            roBase = args[++i];
        } else if (a == "-rw-base" && hasValue) {
            rwBase = args[++i];
        } else if (a == "-entry" && hasValue) {
            entry = args[++i];
        } else if (a == "-list" && hasValue) {
            map = args[++i];
        } else if (a == "-libpath" && hasValue) {
            libPaths.push_back(args[++i]);
        } else if (a == "-o" && hasValue) {
            output = args[++i];
        } else if (a == "-map" || a == "-symbols") {
            // the map file always lists sections and symbols
        } else if (!a.empty() && a[0] != '-') {
            inputs.push_back(a);
        } else {
            std::fprintf(stderr, "armlink: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (output.empty() || inputs.empty()) {
        std::fprintf(stderr, "armlink: no output or no input\n");
        return 2;
    }
    if (rwBase.empty())
        rwBase = "__code_end";
    const std::string script = workFile("armlink", ".ld");
    {
        std::ofstream out(script, std::ios::binary | std::ios::trunc);
        out << linkerScript(roBase, rwBase);
        if (!out) {
            std::fprintf(stderr, "armlink: cannot write the linker script\n");
            return 1;
        }
    }
    const bool rawImage = endsWith(output, ".bin");
    const std::string elf = rawImage ? workFile("armlink", ".elf") : output;
    const std::string listing = map.empty() ? workFile("armlink", ".map") : map;
    // The small variant of the C library: the full one alone brings some 2.5 KB of read-write
    // data along, more than a macro's data area on the panel holds. It formats and reads
    // floating-point numbers only when asked to, which costs a macro some 400 bytes of data;
    // a macro that formats or reads numbers at all is linked again with them, so that "%f"
    // works as the macro's author expects.
    auto link = [&](const std::vector<std::string> &extra) {
        std::vector<std::string> cmd{TVN_ARM_GCC};
        for (const char *f : kCpuFlags)
            cmd.emplace_back(f);
        cmd.insert(cmd.end(), {"--specs=nano.specs", "-nostartfiles", "-Wl,--gc-sections", "-T", script});
        cmd.insert(cmd.end(), extra.begin(), extra.end());
        if (!entry.empty())
            cmd.push_back("-Wl,-e," + entry);
        cmd.push_back("-Wl,-Map=" + listing);
        for (const std::string &dir : libPaths)
            cmd.push_back("-L" + dir);
        cmd.insert(cmd.end(), inputs.begin(), inputs.end());
        // The macro header includes <math.h> and <stdio.h>: what they declare links from the
        // C and maths libraries of the cross tool chain.
        cmd.insert(cmd.end(), {"-Wl,--start-group", "-lc", "-lm", "-lnosys", "-lgcc", "-Wl,--end-group", "-o", elf});
        return runTool(cmd);
    };
    int rc = link({});
    if (rc == 0) {
        std::vector<std::string> extra;
        if (listsSymbol(listing, "_printf_i"))
            extra.insert(extra.end(), {"-u", "_printf_float"});
        if (listsSymbol(listing, "_scanf_i"))
            extra.insert(extra.end(), {"-u", "_scanf_float"});
        if (!extra.empty())
            rc = link(extra);
    }
    std::remove(script.c_str());
    if (map.empty())
        std::remove(listing.c_str());
    if (rc == 0 && rawImage)
        rc = objcopyBinary(elf, output);
    if (rawImage)
        std::remove(elf.c_str());
    return rc;
}

int fromelf(const std::vector<std::string> &args)
{
    std::string input, output;
    bool binary = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (a == "-bin") {
            binary = true;
        } else if (a == "-c") {
            // a listing is not part of the image
        } else if (a == "-output" && i + 1 < args.size()) {
            output = args[++i];
        } else if (!a.empty() && a[0] != '-') {
            input = a;
        } else {
            std::fprintf(stderr, "fromelf: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (!binary || input.empty() || output.empty()) {
        std::fprintf(stderr, "fromelf: -bin, an input and -output are needed\n");
        return 2;
    }
    return objcopyBinary(input, output);
}

} // namespace

int main(int argc, char **argv)
{
    const std::string tool = baseName(argv[0]);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (tool == "armcc")
        return armcc(args);
    if (tool == "armlink")
        return armlink(args);
    if (tool == "fromelf")
        return fromelf(args);
    std::fprintf(stderr, "%s: start this program as armcc, armlink or fromelf\n", tool.c_str());
    return 2;
}
