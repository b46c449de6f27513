// Whole worksheet scripts run by the driver's interpreter: cell edits with
// any bytes, presses of any button in any order, separators, readings,
// writings and roundings.
//
// Properties: nothing but a failure ever leaves a command (the interpreter
// catches failures only, so anything else ends the run), and a script prints
// the same output when it runs a second time, so no command leaves state
// behind outside the worksheet it ran on.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz_check.h"
#include "script_runner.h"

namespace {

std::string run(const std::string& script)
{
    std::istringstream in(script);
    std::ostringstream out;
    matrices::script::ScriptRunner runner(out);
    runner.run(in);
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string script(reinterpret_cast<const char*>(data), size);
    if (run(script) != run(script))
        matrices::fuzz::fail("a script prints the same output every time it runs", script);
    return 0;
}
