/*
 * Settles the settings folder before the tests start: a given XDG_CONFIG_HOME stays if it lies
 * inside the build's root, otherwise a fresh temporary folder replaces it. The new path is kept in
 * a static string, where the exit handler finds it.
 */
#include "testconfighome.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

std::string &madeFolder()
{
    static std::string folder;
    return folder;
}

void removeMadeFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(madeFolder(), ignored);
}

// Whether `folder` lies inside `root` (both made absolute and normal).
bool inside(const std::string &folder, const std::string &root)
{
    std::error_code ignored;
    const std::filesystem::path f = std::filesystem::weakly_canonical(folder, ignored);
    const std::filesystem::path r = std::filesystem::weakly_canonical(root, ignored);
    // Compares whole path components: under root /b/config, /b/config/t counts as inside but
    // /b/config2 does not.
    const auto mismatch = std::mismatch(r.begin(), r.end(), f.begin(), f.end());
    return !r.empty() && mismatch.first == r.end();
}

} // namespace

void useTestConfigHome()
{
    const char *given = std::getenv("XDG_CONFIG_HOME");
    if (given && *given && inside(given, TVN_TEST_CONFIG_ROOT))
        return;
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    std::string pattern = (error ? std::filesystem::path("/tmp") : temp) / "tvn-test-config-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        // Better no test than one writing into the user's settings.
        std::perror("no settings folder for the test program");
        std::exit(2);
    }
    // This first use builds the static string before atexit registers the handler, so at exit the
    // handler runs before the string is destroyed.
    madeFolder() = pattern;
    std::atexit(removeMadeFolder);
    setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
}
