// Stands in for a program Profilist starts: writes its arguments, one a
// line, and then its working folder to the file named by
// PROFILIST_TEST_RECORD.

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    const char* record = std::getenv("PROFILIST_TEST_RECORD");
    if (record == nullptr)
        return 2;
    // Written under another name first, so that the test never reads half.
    char partial[4096];
    std::snprintf(partial, sizeof partial, "%s.part", record);
    std::FILE* out = std::fopen(partial, "w");
    if (out == nullptr)
        return 1;
    for (int i = 1; i < argc; ++i)
        std::fprintf(out, "%s\n", argv[i]);
    char folder[4096];
    if (getcwd(folder, sizeof folder) != nullptr)
        std::fprintf(out, "%s\n", folder);
    if (std::fclose(out) != 0)
        return 1;
    return std::rename(partial, record) == 0 ? 0 : 1;
}
