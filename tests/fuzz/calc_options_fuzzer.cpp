// The command line of resotron-calc, one argument a line: every call ends
// with 0 and output, 2 and one message, or 64 and the usage, and nothing
// else. Calls that would compute for long are only parsed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"
#include "tools/calc_fit.h"
#include "tools/calc_options.h"
#include "tools/calc_run.h"
#include "tools/calc_variants.h"

using namespace resotron;

namespace {

// Everything a stream printed, read once it is closed.
class CapturedOutput {
public:
    // open_memstream allocates and grows its own buffer; text_ and size_ hold its contents only
    // after a flush or close.
    CapturedOutput() : stream_(open_memstream(&text_, &size_)) {}
    // The buffer belongs to this object once the stream exists; free(nullptr) does nothing if no
    // buffer was made.
    ~CapturedOutput() { std::free(text_); }
    // A copy would free the same buffer twice.
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    std::FILE* Stream() const { return stream_; }
    // Close is meant to be called once, before the text is read: fclose gives text_ and size_
    // their final values.
    std::string Close()
    {
        std::fclose(stream_);
        return std::string(text_, size_);
    }

private:
    char* text_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* stream_;
};

// Calls of more than 4 sweep points or over 40 seconds of total time are skipped, so each input
// stays fast.
bool Expensive(const CalcRequest& request)
{
    return request.sweepPoints > 4 || request.settings.totalTime > 40.0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments = SplitLines(data, size);
    // Inputs of more than 40 arguments are dropped, so one input cannot grow the command line
    // without bound.
    if (arguments.size() > 40)
        return 0;
    // The program name goes first, as argv[0] in a real call.
    arguments.insert(arguments.begin(), "resotron-calc");
    std::vector<const char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(a.c_str());
    // argv ends with a null pointer, as main receives it, while argc counts only the strings.
    argv.push_back(nullptr);
    const int argc = static_cast<int>(arguments.size());
    // Class mode is sorted out before the model parser, which is not asked about these calls.
    if (IsClassMode(argc, argv.data())) {
        // --variants writes a folder only with --out: not at random paths.
        for (const std::string& a : arguments)
            if (a.rfind("--out", 0) == 0)
                return 0;
        CapturedOutput out;
        CapturedOutput err;
        const int status = RunCalc(argc, argv.data(), out.Stream(), err.Stream());
        const std::string printed = out.Close();
        const std::string complaint = err.Close();
        switch (status) {
        case 0: break; // --help, or a grade sheet (its unreadable files said on stderr)
        case 2:
            Require(printed.empty(), "an invalid class prints no output");
            // The first newline being the last character means exactly one line, ending in a
            // newline.
            Require(!complaint.empty() && complaint.find('\n') == complaint.size() - 1, "one message, one line");
            break;
        case 64:
            Require(printed.empty() && complaint.rfind("resotron-calc: ", 0) == 0, "the usage error on stderr");
            break;
        default:
            Require(false, "exit status is 0, 2 or 64");
        }
        return 0;
    }

    CalcRequest request;
    std::string error;
    // The parse is done separately so the exit status can be checked against its outcome.
    const ParseOutcome outcome = ParseCalcArguments(argc, argv.data(), request, error);
    Require((outcome == ParseOutcome::UsageError) == !error.empty(), "a usage error, and only one, says what is wrong");
    // Only a call that would compute is checked for cost; help and usage errors go on to RunCalc.
    if (outcome == ParseOutcome::Run && Expensive(request))
        return 0;

    CapturedOutput out;
    CapturedOutput err;
    const int status = RunCalc(argc, argv.data(), out.Stream(), err.Stream());
    const std::string printed = out.Close();
    const std::string complaint = err.Close();
    // --fit and --fit-response have options of their own, which the
    // model's parser does not know.
    if (AsksForFit(argc, argv.data())) {
        // The model parser's outcome says nothing about fit calls, so only the exit status and the
        // two streams are checked against each other.
        Require(status == 0 || status == 2 || status == 64, "exit status is 0, 2 or 64");
        Require(status != 0 || complaint.empty(), "a good call says nothing on stderr");
        Require(status == 0 || printed.empty(), "a refused call prints no output");
        Require(status != 2 || (!complaint.empty() && complaint.find('\n') == complaint.size() - 1), "one message, one line");
        Require(status != 64 || complaint.rfind("resotron-calc: ", 0) == 0, "the usage error on stderr");
        return 0;
    }
    switch (status) {
    case 0:
        Require(complaint.empty(), "a good call says nothing on stderr");
        // A call the parser refused must not end with status 0.
        Require(outcome != ParseOutcome::UsageError, "a usage error never succeeds");
        break;
    case 2:
        // Status 2 comes only after a successful parse, for a value the run itself refuses.
        Require(outcome == ParseOutcome::Run, "an invalid value is found only in a call that parses");
        Require(printed.empty(), "an invalid value prints no output");
        Require(!complaint.empty() && complaint.find('\n') == complaint.size() - 1, "one message, one line");
        break;
    case 64:
        // Status 64 must agree with the parser: only a usage error gives it.
        Require(outcome == ParseOutcome::UsageError, "the usage status only for a usage error");
        Require(printed.empty() && complaint.rfind("resotron-calc: ", 0) == 0, "the usage error on stderr");
        break;
    default:
        Require(false, "exit status is 0, 2 or 64");
    }
    return 0;
}
