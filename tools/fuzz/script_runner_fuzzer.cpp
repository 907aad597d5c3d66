// The script engine on any script and any keys (see script_run_check.h): a
// broken rule is a finding.
#include "fuzz_input_file.h"
#include "script_run_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScriptInput input;
    if (!ParseScriptInput(data, size, &input)) return 0;
    SetFuzzInput(input.script, input.scriptSize);
    if (const char* broken = RunScriptInput(input, kFuzzInputPath)) {
        std::fprintf(stderr, "script_run_check.cpp: broken at %s\n", broken);
        std::abort();
    }
    return 0;
}
