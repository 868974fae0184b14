#include "launch/ProgramModule.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace {
// The executable's own folder, through any link to it.
std::string executableFolder()
{
    char path[PATH_MAX];
    if (!::realpath("/proc/self/exe", path))
        return ".";
    const std::string executable(path);
    return executable.substr(0, executable.rfind('/'));
}
}

int ProgramModule::run(int argc, char **argv)
{
    const std::string path = executableFolder() + '/' + RelativePath;
    // Never unloaded: Qt leaves exit handlers behind in it.
    void *module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    using Entry = int (*)(int, char **);
    const auto entry = module ? reinterpret_cast<Entry>(::dlsym(module, EntryName)) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "tokalo: %s\n", ::dlerror());
        return 1;
    }
    return entry(argc, argv);
}
